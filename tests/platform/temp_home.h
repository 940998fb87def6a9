// A private TESSAROL_HOME and scratch directory for one test.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The constructor points TESSAROL_HOME at the new directory, and the destructor puts the old state
// back and deletes the tree. The variable belongs to the whole process, so nested instances must
// end in reverse order, and a copy would delete the same directory twice.
struct Temp_Home {
    std::filesystem::path dir;
    std::string old_home;
    // Tells an unset variable from one set to an empty text.
    bool had_home = false;

    Temp_Home()
    {
        static int counter = 0;
        auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tessarol_" + std::string(info ? info->name() : "x") + "_" + std::to_string(::getpid()) + "_" +
               std::to_string(counter++));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (const char* h = std::getenv("TESSAROL_HOME")) {
            had_home = true;
            old_home = h;
        }
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
    }
    ~Temp_Home()
    {
        if (had_home)
            ::setenv("TESSAROL_HOME", old_home.c_str(), 1);
        else
            ::unsetenv("TESSAROL_HOME");
        // The error_code overload does not throw when deletion fails, as an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};
