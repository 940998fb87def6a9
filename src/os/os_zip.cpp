// The zip library is loaded the first time an archive is made or read, not linked:
// with its cryptography it costs the loader more than any other library the game
// needs at start-up, and most games never touch an archive. A zip library that
// cannot be loaded means no archives (every call answers 0).
#include "os/os_zip.h"
#include "os/os_zip_test.h"

#include "os/os_lib.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every function of the zip library the game calls.
#define OS_ZIP_FUNKTIONEN(X)                                                                                          \
    X(zip_open)                                                                                                       \
    X(zip_close)                                                                                                      \
    X(zip_discard)                                                                                                    \
    X(zip_source_file)                                                                                                \
    X(zip_source_free)                                                                                                \
    X(zip_file_add)                                                                                                   \
    X(zip_file_set_encryption)                                                                                        \
    X(zip_encryption_method_supported)                                                                                \
    X(zip_set_default_password)                                                                                       \
    X(zip_get_num_entries)                                                                                            \
    X(zip_stat_init)                                                                                                  \
    X(zip_stat_index)                                                                                                 \
    X(zip_fopen_index)                                                                                                \
    X(zip_fread)                                                                                                      \
    X(zip_fclose)

OS_LIB_TABELLE(Zip_Lib, OS_ZIP_FUNKTIONEN)

// The library by the name the build read from the one it was built against.
const Zip_Lib* zip_lib() { return Os_Lib_Laden<Zip_Lib>(TESSAROL_LIBZIP_NAME); }

bool plain_name(const char* name)
{
    if (!name || !*name) return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    for (const char* p = name; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    }
    return std::strlen(name) < 256;
}

struct Archive {
    zip_t* za = nullptr;
    ~Archive()
    {
        if (za) zip_lib()->zip_discard(za); // an archive was opened, so the library is there
    }
};

struct Member {
    zip_file_t* f = nullptr;
    ~Member()
    {
        if (f) zip_lib()->zip_fclose(f);
    }
};

// Writes one member into a file created new in the directory; false on any fault.
bool extract_member(const Zip_Lib* zl, zip_t* za, zip_uint64_t index, const std::string& path, zip_uint64_t expected, bool* created)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    *created = fd >= 0;
    if (fd < 0) return false;
    Member m{zl->zip_fopen_index(za, index, 0)};
    bool ok = m.f != nullptr;
    zip_uint64_t total = 0;
    std::vector<char> buf(1 << 16);
    while (ok) {
        const zip_int64_t n = zl->zip_fread(m.f, buf.data(), buf.size());
        if (n < 0) ok = false; // also a wrong password or a CRC mismatch
        if (n <= 0) break;
        total += static_cast<zip_uint64_t>(n);
        if (total > expected) ok = false;
        for (zip_int64_t done = 0; ok && done < n;) {
            const ssize_t w = write(fd, buf.data() + done, static_cast<size_t>(n - done));
            if (w <= 0) ok = false;
            else done += w;
        }
    }
    if (total != expected) ok = false;
    if (close(fd) != 0) ok = false;
    return ok;
}

} // namespace

int Os_Zip_Available()
{
    const Zip_Lib* zl = zip_lib();
    return zl && zl->zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? 1 : 0;
}

int Os_Zip_Create(const char* archive_path, const char* member_path, const char* member_name, const char* password)
{
    const Zip_Lib* zl = zip_lib();
    if (!zl || !archive_path || !member_path || !plain_name(member_name) || !password || !*password) return 0;
    int err = 0;
    Archive a{zl->zip_open(archive_path, ZIP_CREATE | ZIP_TRUNCATE, &err)};
    if (!a.za) return 0;
    zip_source_t* src = zl->zip_source_file(a.za, member_path, 0, -1);
    if (!src) return 0;
    const zip_int64_t index = zl->zip_file_add(a.za, member_name, src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zl->zip_source_free(src);
        return 0;
    }
    if (zl->zip_file_set_encryption(a.za, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password) != 0) return 0;
    const int rc = zl->zip_close(a.za);
    if (rc != 0) return 0; // the archive stays open and is discarded
    a.za = nullptr;
    return 1;
}

int Os_Zip_Extract_All(const char* archive_path, const char* directory, const char* password, size_t max_total)
{
    const Zip_Lib* zl = zip_lib();
    if (!zl || !archive_path || !directory || !password) return 0;
    int err = 0;
    Archive a{zl->zip_open(archive_path, ZIP_RDONLY | ZIP_CHECKCONS, &err)};
    if (!a.za) return 0;
    if (zl->zip_set_default_password(a.za, password) != 0) return 0;
    const zip_int64_t count = zl->zip_get_num_entries(a.za, 0);
    if (count < 0) return 0;

    // Check every name and size before anything is written.
    std::vector<std::pair<std::string, zip_uint64_t>> members;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zl->zip_stat_init(&st);
        if (zl->zip_stat_index(a.za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0) return 0;
        if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) || !plain_name(st.name)) return 0;
        // A member sealed by a method this library cannot undo is refused before it is
        // opened: opening it fails anyway, and on that path the library keeps the member's
        // reader (and through it the archive) for good.
        if (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || !zl->zip_encryption_method_supported(st.encryption_method, 0))
            return 0;
        for (const auto& m : members)
            if (m.first == st.name) return 0;
        if (st.size > max_total - total) return 0;
        total += st.size;
        members.emplace_back(st.name, st.size);
    }

    std::vector<std::string> written;
    bool ok = true;
    for (size_t i = 0; ok && i < members.size(); ++i) {
        const std::string path = std::string(directory) + "/" + members[i].first;
        bool created = false;
        ok = extract_member(zl, a.za, i, path, members[i].second, &created);
        if (created) written.push_back(path);
    }
    if (!ok)
        for (const auto& p : written) unlink(p.c_str());
    return ok ? 1 : 0;
}
