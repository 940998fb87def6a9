#include "os/os_file.h"

#include <fcntl.h>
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

Os_Safe_File::Os_Safe_File(const std::string& path, unsigned mode) : path_(path)
{
    if (path.empty()) return;
    std::string pattern = path + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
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
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok) ok = std::rename(temp_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp_.c_str());
        return false;
    }
    sync_directory(path_);
    return true;
}

void Os_Safe_File::discard()
{
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(temp_.c_str());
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
