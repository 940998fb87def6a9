// Files replaced whole and safely: the new content goes into a temporary file of a
// unique name in the target's directory, is flushed and synced to the disk, and is
// renamed over the target only when complete (then the directory is synced too), so a
// reader, a crash or a full disk leaves either the old file or the complete new one.
// On any failure the temporary file is removed.
#pragma once
#include <cstddef>
#include <cstdio>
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
    std::string temp_;
    std::string path_;
};

// The whole content in one go; false when the target was not replaced.
bool Os_File_Write_Safely(const std::string& path, const void* data, size_t size, unsigned mode = 0666);
