/*
 * Exercises the W32 file layer on real files, each test working in its own Temp_Home directory.
 * The handle calls are checked for exclusive and shared opening, for return values and for
 * position tracking; the whole-file calls for load, overwrite and a save that breaks off half-way.
 * Exclusion is tested twice, with a second open in the same process and with one from a forked
 * child. Handles must be closed before the next exclusive open of the same path, so the order of
 * steps within a test matters.
 */
#include "platform/w32_file.h"
#include "platform/w32_file_test.h"
#include "platform/w32_memory.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Result of trying to open the file from a second process: 1 opened, 0 refused.
int open_from_other_process(const std::string& path)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        // The child reports only through its exit code. It leaves with _exit so that it neither
        // runs the parent's exit handlers nor flushes copied stream buffers.
        int h = W32_File_Open_Read(path.c_str());
        ::_exit(h >= 0 ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal gives -1, which matches neither expected answer and so fails the
    // check.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(Files, OpenIsExclusiveInThisProcessAndAgainstOthers)
{
    Temp_Home home;
    std::string path = home.path("spiel.dat");
    home.write("spiel.dat", "0123456789");

    int h = W32_File_Open_Read_Write(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(W32_File_Open_Read(path.c_str()), -1);
    EXPECT_EQ(W32_File_Open_Read_Write(path.c_str()), -1);
    EXPECT_EQ(W32_File_Open_Shared_Read(path.c_str()), -1);
    // A refused create must not have emptied the file on its way.
    EXPECT_EQ(W32_File_Create(path.c_str()), -1);
    EXPECT_EQ(W32_File_Size(h), 10);
    EXPECT_EQ(open_from_other_process(path), 0);

    EXPECT_EQ(W32_File_Close(h), -1);
    EXPECT_EQ(open_from_other_process(path), 1);
    h = W32_File_Open_Read(path.c_str());
    EXPECT_GE(h, 0);
    // Close hands back -1, so assigning its result leaves h holding an invalid handle instead of a
    // stale one.
    h = W32_File_Close(h);

    // Readers may share; a writer then waits its turn.
    int r1 = W32_File_Open_Shared_Read(path.c_str());
    int r2 = W32_File_Open_Shared_Read(path.c_str());
    EXPECT_GE(r1, 0);
    EXPECT_GE(r2, 0);
    EXPECT_EQ(W32_File_Open_Read_Write(path.c_str()), -1);
    W32_File_Close(r1);
    W32_File_Close(r2);

    EXPECT_EQ(W32_File_Open_Read(home.path("fehlt").c_str()), -1);
    EXPECT_EQ(W32_File_Open_Read(home.dir.c_str()), -1);
    EXPECT_EQ(W32_File_Close(-1), -1);
}

TEST(Files, ReadWriteSeekAndSize)
{
    Temp_Home home;
    std::string path = home.path("daten.bin");
    int h = W32_File_Open(path.c_str(), W32_FILE_GENERIC_READ | W32_FILE_GENERIC_WRITE, W32_FILE_CREATE_NEW,
                          W32_FILE_ATTRIBUTE_NORMAL);
    ASSERT_GE(h, 0);
    const char text[] = "ABCDEFGHIJ";
    // The result counts bytes, not items: 2 times 5 gives 10.
    EXPECT_EQ(W32_File_Write(text, 2, 5, h), 10u);
    EXPECT_EQ(W32_File_Size(h), 10);

    char buf[8] = {};
    EXPECT_EQ(W32_File_Seek(h, 3, W32_FILE_BEGIN), 3);
    EXPECT_EQ(W32_File_Read(buf, 1, 4, h), 4u);
    EXPECT_EQ(std::string(buf, 4), "DEFG");
    // Seek returns the offset it was given, not the new position. The read before ended at 7, so
    // going back 2 lands on 5, the 'F'.
    EXPECT_EQ(W32_File_Seek(h, -2, W32_FILE_CURRENT), -2);
    EXPECT_EQ(W32_File_Read(buf, 1, 1, h), 1u);
    EXPECT_EQ(buf[0], 'F');
    EXPECT_EQ(W32_File_Seek(h, -1, W32_FILE_END), -1);
    EXPECT_EQ(W32_File_Read(buf, 1, 8, h), 1u) << "a short read reports what it got";
    EXPECT_EQ(buf[0], 'J');
    // Both calls yield 0 instead of their offset: one has 2004 as its origin, the other a target
    // before the start of the file.
    EXPECT_EQ(W32_File_Seek(h, 1, 2004), 0);
    EXPECT_EQ(W32_File_Seek(h, -50, W32_FILE_BEGIN), 0);
    W32_File_Close(h);

    // The first open created the file, so CREATE_NEW must now refuse it.
    EXPECT_EQ(W32_File_Open(path.c_str(), W32_FILE_GENERIC_WRITE, W32_FILE_CREATE_NEW, 0x80), -1);
    EXPECT_EQ(W32_File_Delete(path.c_str()), 1);
    EXPECT_EQ(W32_File_Delete(path.c_str()), 0);
    EXPECT_EQ(W32_File_Size(-1), -1);

    int called = 0;
    W32_File_Callback([](void* p) { ++*static_cast<int*>(p); }, &called);
    // A null function is skipped, so the counter stays at 1.
    W32_File_Callback(nullptr, &called);
    EXPECT_EQ(called, 1);
}

TEST(Files, WholeFileLoadAndSave)
{
    Temp_Home home;
    std::string path = home.path("text.cfg");
    // 70000 bytes is more than 16 bits can count, so a truncated length would show.
    std::vector<unsigned char> data(70000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 31 + 7);
    ASSERT_EQ(IO_Save_File(path.c_str(), data.data(), data.size()), 1);
    EXPECT_EQ(Sys_File_Size(path.c_str()), 70000);

    size_t size = 0;
    void* block = IO_Load_File(path.c_str(), &size);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(size, data.size());
    EXPECT_EQ(std::memcmp(block, data.data(), size), 0);
    W32_Memory_H_Free(block);

    // Overwriting replaces the whole file.
    ASSERT_EQ(IO_Save_File(path.c_str(), "kurz", 4), 1);
    EXPECT_EQ(home.read("text.cfg"), "kurz");

    // The 99 tells two null results apart: a missing file leaves size alone, an empty one sets it
    // to 0.
    size = 99;
    EXPECT_EQ(IO_Load_File(home.path("fehlt").c_str(), &size), nullptr);
    EXPECT_EQ(size, 99u);
    home.write("leer", "");
    EXPECT_EQ(IO_Load_File(home.path("leer").c_str(), &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(Sys_File_Size(home.path("leer").c_str()), 0);
    EXPECT_EQ(Sys_File_Size(home.path("fehlt").c_str()), -1);

    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Measuring the length must put the position back to 2.
    std::fseek(f, 2, SEEK_SET);
    EXPECT_EQ(IO_File_Length(f), 4);
    EXPECT_EQ(std::ftell(f), 2);
    std::fclose(f);
}

TEST(Files, FailedSaveLeavesThePreviousFile)
{
    Temp_Home home;
    std::string path = home.path("liga.cfg");
    home.write("liga.cfg", "alte Daten");

    // The disk "fills up" after 4 KB: the write of 64 KB fails half-way.
    std::vector<unsigned char> big(65536, 'n');
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, once the limit and the handler are restored.
    int result = IO_Save_File(path.c_str(), big.data(), big.size());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(home.read("liga.cfg"), "alte Daten");
    int files = 0;
    for (auto& e : fs::directory_iterator(home.dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file is left behind";

    // The parent directory does not exist, and saving does not create it.
    EXPECT_EQ(IO_Save_File(home.path("fehlt/liga.cfg").c_str(), "x", 1), 0);
}
