// A prepared registry and work directory for tests of the config reader and the
// modules that read config files: files go into <work>/config, containers into the
// resource directory, registry values can be set directly.
#pragma once
#include "os/os_registry.h"
#include "platform/res.h"
#include "platform/w32_registry.h"
#include "platform/temp_home.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

struct Config_Home : Temp_Home {
    std::string work;
    Config_Home()
    {
        std::memcpy(dirs_vorher, W32_Dir_Tabelle, sizeof dirs_vorher);
        work = (dir / "work").string();
        EXPECT_TRUE(Os_Registry_Create_Key(W32_REGISTRY_WERTE));
        EXPECT_EQ(Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE"), Os_Registry_Result::Ok);
        EXPECT_EQ(Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", work.c_str()), Os_Registry_Result::Ok);
        EXPECT_EQ(W32_Dir_Init(), 1);
        std::filesystem::create_directories(work + "/config");
    }
    // The directories point where they pointed before: this home is deleted with the
    // fixture, and a later test's files must not go looking for it.
    ~Config_Home() { std::memcpy(W32_Dir_Tabelle, dirs_vorher, sizeof dirs_vorher); }
    Config_Home(const Config_Home&) = delete;
    Config_Home& operator=(const Config_Home&) = delete;
    std::string config_path(const std::string& name) const { return work + "/config/" + name; }
    void config(const std::string& name, const std::string& text) const
    {
        std::ofstream(config_path(name), std::ios::binary) << text;
    }
    void remove_config(const std::string& name) const { std::filesystem::remove(config_path(name)); }
    void set(const char* name, const char* value) const
    {
        EXPECT_EQ(Os_Registry_Set(W32_REGISTRY_WERTE, name, value), Os_Registry_Result::Ok);
    }
    std::string get(const char* name) const
    {
        std::string v;
        Os_Registry_Get(W32_REGISTRY_WERTE, name, &v);
        return v;
    }
    // config.res in the resource directory, one text per entry.
    void container(const std::vector<std::string>& entries, bool scrambled = false) const
    {
        std::vector<Res_Quelle> q;
        for (const std::string& e : entries) q.push_back({e.data(), e.size()});
        std::string path = std::string(W32_Dir_Tabelle[W32_DIR_RESFILE]) + "/config.res";
        EXPECT_EQ(Res_Write(path.c_str(), scrambled, q.data(), static_cast<int>(q.size())), 1);
    }

private:
    char dirs_vorher[W32_DIR_ANZAHL][W32_DIR_LAENGE];
};
