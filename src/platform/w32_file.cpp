/*
 * Wraps POSIX file descriptors in Win32-style access, creation and seek constants, and moves whole
 * files to and from memory. The W32 open calls end in open_locked, which hands out a descriptor
 * that already holds its flock, or W32_FILE_INVALID. Reads, writes and seeks on a handle share one
 * file position, so their order matters, and W32_File_Close gives the lock up. IO_Load_File and
 * Sys_File_Size open the name themselves without asking for a lock, so a file held open through a
 * handle does not stop them.
 */
#include "platform/w32_file.h"
#include "platform/w32_file_test.h"

#include "os/os_file.h"
#include "platform/msg.h"
#include "platform/w32_memory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// Windows refuses a second open of a file opened without sharing; an exclusive
// flock does the same here, and since it belongs to the open file description it
// also refuses a second open inside this process.
int open_locked(const char* name, int flags, bool truncate, int lock)
{
    if (!name || !*name) return W32_FILE_INVALID;
    // O_CLOEXEC keeps the descriptor out of programs the game starts; an inherited copy would hold
    // the lock even after the game closed its own.
    int fd = ::open(name, flags | O_CLOEXEC, 0644);
    if (fd < 0) return W32_FILE_INVALID;
    struct stat st;
    // A plain open for reading succeeds on a directory, hence the S_ISDIR test. LOCK_NB makes a
    // conflicting lock fail at once instead of waiting for the other holder.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || ::flock(fd, lock | LOCK_NB) != 0) {
        ::close(fd);
        return W32_FILE_INVALID;
    }
    // Truncate only once the file is ours, so a refused open leaves it intact.
    if (truncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return W32_FILE_INVALID;
    }
    return fd;
}

} // namespace

int W32_File_Open(const char* name, uint32_t access, uint32_t creation, uint32_t)
{
    bool rd = access & W32_FILE_GENERIC_READ;
    bool wr = access & W32_FILE_GENERIC_WRITE;
    // With neither access bit set the file is opened for reading.
    int flags = rd && wr ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
    bool truncate = false;
    switch (creation) {
    case W32_FILE_CREATE_NEW:
        flags |= O_CREAT | O_EXCL;
        break;
    case W32_FILE_CREATE_ALWAYS:
        flags |= O_CREAT;
        // O_TRUNC would empty the file inside open, before the lock is held, so the wish is passed
        // on to open_locked instead.
        truncate = true;
        break;
    case W32_FILE_OPEN_EXISTING:
        break;
    case W32_FILE_OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case W32_FILE_TRUNCATE_EXISTING:
        truncate = true;
        break;
    default:
        Msg_Debug("W32_File_Open: unbekannte Erzeugungsart %u", creation);
        return W32_FILE_INVALID;
    }
    // ftruncate needs a writable descriptor. Refusing here, before the open, also keeps
    // CREATE_ALWAYS from leaving a new empty file behind.
    if (truncate && !wr) return W32_FILE_INVALID;
    return open_locked(name, flags, truncate, LOCK_EX);
}

int W32_File_Open_Read(const char* name)
{
    return W32_File_Open(name, W32_FILE_GENERIC_READ, W32_FILE_OPEN_EXISTING, W32_FILE_ATTRIBUTE_NORMAL);
}

int W32_File_Open_Read_Write(const char* name)
{
    return W32_File_Open(name, W32_FILE_GENERIC_READ | W32_FILE_GENERIC_WRITE, W32_FILE_OPEN_EXISTING,
                         W32_FILE_ATTRIBUTE_NORMAL);
}

int W32_File_Create(const char* name)
{
    return W32_File_Open(name, W32_FILE_GENERIC_WRITE, W32_FILE_CREATE_ALWAYS, W32_FILE_ATTRIBUTE_NORMAL);
}

int W32_File_Open_Shared_Read(const char* name) { return open_locked(name, O_RDONLY, false, LOCK_SH); }

int W32_File_Close(int handle)
{
    // A negative handle is ignored, so closing again after storing the returned -1 back does no
    // harm.
    if (handle >= 0) ::close(handle);
    return W32_FILE_INVALID;
}

size_t W32_File_Read(void* buffer, size_t element_size, size_t count, int handle)
{
    // element_size is tested for zero before it divides; the division keeps the product below from
    // overflowing.
    if (!buffer || handle < 0 || element_size == 0 || count > SIZE_MAX / element_size) return 0;
    size_t want = element_size * count;
    size_t done = 0;
    auto* p = static_cast<unsigned char*>(buffer);
    while (done < want) {
        ssize_t r = ::read(handle, p + done, want - done);
        if (r < 0 && errno == EINTR) continue;
        // End of file and a real error both end the loop, and the bytes read so far still count:
        // ten elements of 4 bytes with 25 bytes left return 25.
        if (r <= 0) break;
        done += static_cast<size_t>(r);
    }
    return done;
}

size_t W32_File_Write(const void* buffer, size_t element_size, size_t count, int handle)
{
    if (!buffer || handle < 0 || element_size == 0 || count > SIZE_MAX / element_size) return 0;
    size_t want = element_size * count;
    size_t done = 0;
    auto* p = static_cast<const unsigned char*>(buffer);
    // write may take only part of the data, so the rest is offered again; after an error the
    // result is less than element_size * count.
    while (done < want) {
        ssize_t w = ::write(handle, p + done, want - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
    return done;
}

// Removes only the name: a handle still open on the file keeps working until it is closed.
int W32_File_Delete(const char* name) { return name && ::unlink(name) == 0 ? 1 : 0; }

long W32_File_Seek(int handle, long distance, int origin)
{
    int whence;
    switch (origin) {
    case W32_FILE_BEGIN:
        whence = SEEK_SET;
        break;
    case W32_FILE_CURRENT:
        whence = SEEK_CUR;
        break;
    case W32_FILE_END:
        whence = SEEK_END;
        break;
    default:
        Msg_Debug("W32_File_Seek: unbekannter Ursprung %d", origin);
        return 0;
    }
    if (handle < 0 || ::lseek(handle, distance, whence) < 0) return 0;
    // The distance is returned, not the new position: -10 from the end of a 100-byte file moves to
    // 90 and returns -10.
    return distance;
}

long W32_File_Size(int handle)
{
    struct stat st;
    if (handle < 0 || ::fstat(handle, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

void W32_File_Callback(void (*function)(void*), void* user)
{
    if (function) function(user);
}

long IO_File_Length(FILE* file)
{
    if (!file) return -1;
    long pos = std::ftell(file);
    // Measures by moving to the end, then goes back to pos; a stream that cannot seek gives -1.
    if (pos < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(file);
    std::fseek(file, pos, SEEK_SET);
    return length;
}

void* IO_Load_File(const char* name, size_t* size)
{
    if (!name || !size) return nullptr;
    FILE* f = std::fopen(name, "rb");
    if (!f) return nullptr;
    long length = IO_File_Length(f);
    // An empty file and a failed length both skip the allocation and end as NULL with size 0. The
    // caller owns the block otherwise.
    void* block = length > 0 ? W32_Memory_H_Alloc(static_cast<size_t>(length), (const void*)&IO_Load_File) : nullptr;
    // A file that shrank or cannot be read to its end is not handed out with an
    // uninitialised tail.
    if (block && std::fread(block, 1, static_cast<size_t>(length), f) != static_cast<size_t>(length))
        block = W32_Memory_H_Free(block);
    std::fclose(f);
    *size = block ? static_cast<size_t>(length) : 0;
    return block;
}

int IO_Save_File(const char* name, const void* block, size_t size)
{
    // A null block is accepted only together with size 0.
    if (!name || !*name || (!block && size > 0)) return 0;
    return Os_File_Write_Safely(name, block, size) ? 1 : 0;
}

long Sys_File_Size(const char* name)
{
    if (!name) return -1;
    int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    long size = ::fstat(fd, &st) == 0 ? static_cast<long>(st.st_size) : -1;
    ::close(fd);
    return size;
}
