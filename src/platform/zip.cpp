/*
 * Packs a memory block into a password-protected zip archive and back, going through files because
 * the archive functions take paths. Packing writes the source to a temporary member file, has it
 * archived and reads the archive back behind a four-byte length; estimating stops at the archive's
 * size. Unpacking writes the archive bytes to a file, extracts them into a fresh directory and
 * reads the member from there by its fixed name. Guard objects own these paths and remove them on
 * every return, while an empty path or a zero carries a failure up to the caller.
 */
#include "platform/zip.h"
#include "platform/zip_test.h"

#include "os/os_zip.h"
#include "platform/msg.h"
#include "platform/w32_registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string password_set;
bool password_is_set = false;

// Unique names in the temp directory: the directory is shared, so fixed names
// would let two runs (or a planted link) collide.
std::string temp_dir()
{
    const char* dir = W32_Dir_Tabelle[W32_DIR_TEMP];
    if (!dir[0]) Msg_Debug("Compress_Zip: kein Temp-Verzeichnis");
    return dir;
}

// Owns a file that mkstemps has already created empty. The path stays empty when there is no
// directory or the creation failed, so users test it first, and the destructor then has nothing to
// remove.
struct Temp_File {
    std::string path;
    Temp_File(const std::string& dir, const char* stem, const char* suffix)
    {
        if (dir.empty()) return;
        std::string p = dir + "/" + stem + "_XXXXXX" + suffix;
        // mkstemps replaces the six X in place and needs the suffix length, 4 for ".zip", to find
        // them in front of it.
        const int fd = mkstemps(p.data(), static_cast<int>(std::strlen(suffix)));
        if (fd < 0) return;
        close(fd);
        path = p;
    }
    ~Temp_File()
    {
        if (!path.empty()) unlink(path.c_str());
    }
};

struct Temp_Dir {
    std::string path;
    explicit Temp_Dir(const std::string& dir)
    {
        if (dir.empty()) return;
        std::string p = dir + "/w32cmp_XXXXXX";
        if (mkdtemp(p.data())) path = p;
    }
    ~Temp_Dir()
    {
        if (path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec); // holds only the plain files extracted into it
    }
};

bool write_all(const std::string& path, const void* data, size_t size)
{
    // Without O_CREAT the file must exist already, as Temp_File leaves it.
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    bool ok = true;
    for (size_t done = 0; ok && done < size;) {
        const ssize_t w = write(fd, p + done, size - done);
        if (w <= 0) ok = false;
        else done += static_cast<size_t>(w);
    }
    // close stands first so that the descriptor is released after a failed write too; an error it
    // reports also counts as failure.
    return close(fd) == 0 && ok;
}

// Reads the whole file when it fits into capacity; its size, or -1.
long long read_all(const std::string& path, void* destination, size_t capacity)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    long long result = -1;
    // Checking the size before reading makes a file larger than capacity give -1 instead of a
    // truncated block.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) <= capacity) {
        const size_t size = static_cast<size_t>(st.st_size);
        size_t done = 0;
        while (done < size) {
            const ssize_t r = read(fd, static_cast<char*>(destination) + done, size - done);
            if (r <= 0) break;
            done += static_cast<size_t>(r);
        }
        if (done == size) result = static_cast<long long>(size);
    }
    close(fd);
    return result;
}

long long file_size(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

// Makes the archive of the source; its path is in `archive` on success.
bool make_archive(const void* source, size_t length, const Temp_File& archive, const std::string& dir)
{
    if (!source || length == 0 || archive.path.empty()) return false;
    // The plain copy lives only until this function returns, so it is gone before the caller reads
    // the archive. Its own name is random, which is why the fixed member name is handed over
    // separately.
    Temp_File member(dir, "w32cmp02", ".mem");
    if (member.path.empty() || !write_all(member.path, source, length)) return false;
    return Os_Zip_Create(archive.path.c_str(), member.path.c_str(), COMPRESS_ZIP_MEMBER, Compress_Zip_Password()) == 1;
}

} // namespace

void Compress_Zip_Set_Password(const char* password)
{
    password_is_set = password != nullptr;
    password_set = password ? password : "";
}

const char* Compress_Zip_Password()
{
    // An empty password set here is passed over like none. The registry result sits in one static
    // buffer that the next call may overwrite.
    if (password_is_set && !password_set.empty()) return password_set.c_str();
    static char from_registry[128];
    from_registry[0] = 0;
    W32_Win_Registry_Read(COMPRESS_ZIP_PASSWORD_VALUE, from_registry, sizeof from_registry);
    return from_registry[0] ? from_registry : COMPRESS_ZIP_DEFAULT_PASSWORD;
}

size_t Compress_Zip_Pack(const void* source, void* destination, size_t length, size_t capacity)
{
    if (!destination) return 0;
    const std::string dir = temp_dir();
    Temp_File archive(dir, "w32cmp01", ".zip");
    if (!make_archive(source, length, archive, dir)) return 0;
    const long long n = file_size(archive.path);
    // capacity < 4 is tested before the subtraction, which would wrap round otherwise. An archive
    // of 180 bytes needs a capacity of 184, and 184 is returned.
    if (n <= 0 || n > UINT32_MAX || capacity < 4 || static_cast<unsigned long long>(n) > capacity - 4) return 0;
    if (read_all(archive.path, static_cast<uint8_t*>(destination) + 4, capacity - 4) != n) return 0;
    const uint32_t size = static_cast<uint32_t>(n);
    std::memcpy(destination, &size, 4);
    return static_cast<size_t>(n) + 4;
}

size_t Compress_Zip_Estimate(const void* source, size_t length)
{
    const std::string dir = temp_dir();
    Temp_File archive(dir, "w32cmp01", ".zip");
    if (!make_archive(source, length, archive, dir)) return 0;
    const long long n = file_size(archive.path);
    return n > 0 && n <= UINT32_MAX ? static_cast<size_t>(n) + 4 : 0;
}

size_t Compress_Zip_Unpack(const void* block, size_t block_length, void* destination, size_t capacity)
{
    if (!block || !destination || block_length < 4) return 0;
    uint32_t n;
    std::memcpy(&n, block, 4);
    // With a block_length of 100, n may be 1 to 96; bytes after the archive are ignored.
    if (n == 0 || n > block_length - 4) return 0;
    const std::string dir = temp_dir();
    Temp_File archive(dir, "w32cmp01", ".zip");
    if (archive.path.empty() || !write_all(archive.path, static_cast<const uint8_t*>(block) + 4, n)) return 0;
    Temp_Dir out(dir);
    if (out.path.empty()) return 0;
    if (!Os_Zip_Extract_All(archive.path.c_str(), out.path.c_str(), Compress_Zip_Password(), capacity)) return 0;
    const long long got = read_all(out.path + "/" + COMPRESS_ZIP_MEMBER, destination, capacity);
    return got > 0 ? static_cast<size_t>(got) : 0;
}
