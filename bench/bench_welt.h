// The shipped world for the benchmarks: a registry home and work directory of their own
// with the clubs, players, texts and competitions of data/config read, the calendar
// started and the competitions' records created (not yet started).
#pragma once
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "os/os_registry.h"
#include "platform/w32_file.h"
#include "platform/w32_registry.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct Bench_Welt {
    std::filesystem::path dir;
    bool ok = false;
    explicit Bench_Welt(const char* name)
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / (std::string("tessarol_bench_") + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "work" / "config");
        ::setenv("TESSAROL_HOME", dir.c_str(), 1);
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg", "1_text.cfg", "1_wettbewerb.cfg",
                              "1_wettbewerb_alias.cfg", "1_ereignis.cfg"})
            fs::copy_file(fs::path(TESSAROL_SOURCE_DIR "/data/config") / n, dir / "work" / "config" / n);
        ok = Os_Registry_Create_Key(W32_REGISTRY_WERTE) &&
             Os_Registry_Set(W32_REGISTRY_WERTE, "Installation", "TRUE") == Os_Registry_Result::Ok &&
             Os_Registry_Set(W32_REGISTRY_WERTE, "Work_dir", (dir / "work").c_str()) == Os_Registry_Result::Ok &&
             W32_Dir_Init() == 1;
        if (!ok) return;
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Global_Config_Lesen();
        bool anzahl_ok = true;
        ok = Team(0) && Spieler(0, -1, false, &anzahl_ok);
        Text_cfg_Init();
        Kalender_Init(nullptr);
    }
    ~Bench_Welt() { std::filesystem::remove_all(dir); }
};
