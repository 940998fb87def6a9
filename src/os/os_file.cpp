#include "os/os_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string directory_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes the rename itself durable. The new file is already in place under its name
// when this runs, so a failure here is not reported as a failed write.
void sync_directory(const std::string& path)
{
    const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace {

constexpr char TEMP_SUFFIX[] = ".tmp";
constexpr size_t TEMP_SUFFIX_LEN = sizeof TEMP_SUFFIX - 1;

// A new temporary file beside path, locked; -1 when none could be made.
int make_temp(const std::string& path, std::string* name)
{
    // A start that tidies up may take a file between its creation and its lock; then
    // the name no longer holds it and another one is made.
    for (int versuch = 0; versuch < 8; ++versuch) {
        std::string pattern = path + ".XXXXXX" + TEMP_SUFFIX;
        const int fd = ::mkostemps(pattern.data(), static_cast<int>(TEMP_SUFFIX_LEN), O_CLOEXEC);
        if (fd < 0) return -1;
        if (Os_File_Lock(fd, pattern)) {
            *name = pattern;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

} // namespace

bool Os_File_Lock(int fd, const std::string& path)
{
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
    struct stat offen {}, benannt {};
    if (::fstat(fd, &offen) == 0 && ::stat(path.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
        offen.st_ino == benannt.st_ino)
        return true;
    ::flock(fd, LOCK_UN);
    return false;
}

bool Os_Safe_File_Is_Temp(const char* name)
{
    if (!name) return false;
    const size_t n = std::strlen(name);
    // "<target>.XXXXXX.tmp" with a target name of at least one character.
    if (n < 1 + 1 + 6 + TEMP_SUFFIX_LEN || std::strcmp(name + n - TEMP_SUFFIX_LEN, TEMP_SUFFIX) != 0) return false;
    const char* zufall = name + n - TEMP_SUFFIX_LEN - 6;
    if (zufall[-1] != '.') return false;
    for (int i = 0; i < 6; ++i) {
        const char c = zufall[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

int Os_File_Remove_Leftovers(const std::string& dir, bool (*is_ours)(const char* name))
{
    if (dir.empty() || !is_ours) return 0;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int entfernt = 0;
    while (const dirent* e = ::readdir(d)) {
        if (!is_ours(e->d_name)) continue;
        const std::string path = dir + "/" + e->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // Only plain files; whoever holds one locked is still at work in it.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Os_File_Lock(fd, path) && ::unlink(path.c_str()) == 0)
            ++entfernt;
        ::close(fd);
    }
    ::closedir(d);
    return entfernt;
}

Os_Safe_File::Os_Safe_File(const std::string& path, unsigned mode) : path_(path)
{
    if (path.empty()) return;
    std::string pattern;
    const int fd = make_temp(path, &pattern);
    if (fd < 0) return;
    // mkostemp makes the file private; the finished file gets the permissions asked for.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, static_cast<mode_t>(mode) & ~mask);
    file_ = ::fdopen(fd, "w+b");
    if (!file_) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return;
    }
    temp_ = pattern;
    // A save game is megabytes written in pieces of a few kilobytes: with the stream's
    // own buffer of one block every piece would be a system call of its own.
    constexpr size_t PUFFER = 64 * 1024;
    puffer_ = std::make_unique_for_overwrite<char[]>(PUFFER);
    std::setvbuf(file_, puffer_.get(), _IOFBF, PUFFER);
}

Os_Safe_File::~Os_Safe_File() { discard(); }

bool Os_Safe_File::write(const void* data, size_t size)
{
    if (!file_) return false;
    return size == 0 || std::fwrite(data, 1, size, file_) == size;
}

bool Os_Safe_File::commit()
{
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0;
    ok = ::fsync(::fileno(file_)) == 0 && ok;
    // The file is closed, and its lock let go, only once its temporary name is gone.
    if (ok) ok = std::rename(temp_.c_str(), path_.c_str()) == 0;
    if (!ok) ::unlink(temp_.c_str());
    // Flushed and synced, the file is complete in its place whatever the close says.
    std::fclose(file_);
    file_ = nullptr;
    if (!ok) return false;
    sync_directory(path_);
    return true;
}

void Os_Safe_File::discard()
{
    if (!file_) return;
    ::unlink(temp_.c_str());
    std::fclose(file_);
    file_ = nullptr;
}

void Os_Safe_File::remove_temp()
{
    if (file_) ::unlink(temp_.c_str());
}

bool Os_File_Write_Safely(const std::string& path, const void* data, size_t size, unsigned mode)
{
    Os_Safe_File f(path, mode);
    return f.ok() && f.write(data, size) && f.commit();
}
