// Files replaced whole and safely: the new content goes into a temporary file of a
// unique name in the target's directory, is flushed and synced to the disk, and is
// renamed over the target only when complete (then the directory is synced too), so a
// reader, a crash or a full disk leaves either the old file or the complete new one.
// On any failure the temporary file is removed. The temporary file is locked while it
// is written, so that a later start can tell one left behind by a crash from one that
// another running copy is still writing (Os_File_Remove_Leftovers).
#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

class Os_Safe_File {
public:
    // Opens the temporary file beside path; mode gives the finished file's permissions
    // (less the process's umask). ok() tells whether that worked.
    explicit Os_Safe_File(const std::string& path, unsigned mode = 0666);
    ~Os_Safe_File(); // discards what was not committed
    Os_Safe_File(const Os_Safe_File&) = delete;
    Os_Safe_File& operator=(const Os_Safe_File&) = delete;

    bool ok() const { return file_ != nullptr; }
    // The open temporary file (read and write, binary) for writers that stream into it.
    std::FILE* file() const { return file_; }
    bool write(const void* data, size_t size);
    // Flush, sync, close, rename into place, sync the directory. False when the target
    // was not replaced (the temporary file is gone then too).
    bool commit();
    // Closes and removes the temporary file; the target stays as it was.
    void discard();
    // Removes the temporary file at once but leaves it open for its writer, who still
    // writes and discards it; a commit fails afterwards.
    void remove_temp();

private:
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> puffer_; // the stream's buffer, freed after its close
    std::string temp_;
    std::string path_;
};

// The whole content in one go; false when the target was not replaced.
bool Os_File_Write_Safely(const std::string& path, const void* data, size_t size, unsigned mode = 0666);

// True for the name (without directory) of an Os_Safe_File's temporary file,
// "<target>.XXXXXX.tmp".
bool Os_Safe_File_Is_Temp(const char* name);

// A file that a program works in for as long as it runs (a temporary file, a scratch
// file) is locked by it. Takes the lock on fd, the open file at path, without waiting;
// false when another program holds it or path no longer names this file (another run
// removed it as left over).
bool Os_File_Lock(int fd, const std::string& path);

// Removes the files of directory dir whose names `is_ours` accepts and that no running
// program holds locked: a run that ended without its clean-up (a crash, a kill) left
// them. Returns how many were removed.
int Os_File_Remove_Leftovers(const std::string& dir, bool (*is_ours)(const char* name));
