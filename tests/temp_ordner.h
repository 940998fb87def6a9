// A directory of one test's own in the system's temporary directory (TMPDIR): its
// name is unique even among the tests of one process, and it goes with everything in
// it when the test ends, whatever the test left there.
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

struct Temp_Ordner {
    std::filesystem::path dir;

    explicit Temp_Ordner(const std::string& praefix = "tessarol")
    {
        std::string muster = (std::filesystem::temp_directory_path() / (praefix + "_XXXXXX")).string();
        if (::mkdtemp(muster.data()))
            dir = muster;
        else
            ADD_FAILURE() << "no temporary directory " << muster;
    }
    ~Temp_Ordner()
    {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    Temp_Ordner(const Temp_Ordner&) = delete;
    Temp_Ordner& operator=(const Temp_Ordner&) = delete;

    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string str() const { return dir.string(); }
};
