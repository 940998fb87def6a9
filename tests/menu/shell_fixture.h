// The menu fixture with the game's own menu pictures (the build's menue_res.res in the
// first slot of the resource-file table), the standard test fonts in the font table and
// the screen texts the dialog and the shell name.
#pragma once
#include "game/ablauf.h"
#include "gfx/text_fixture.h"
#include "menu/menu_fixture.h"
#include "menu/menue_icon.h"
#include "menu/texte.h"

#include <filesystem>
#include <string>

namespace shell_test {

inline std::filesystem::path resfile(const char* name)
{
    return std::filesystem::path(TESSAROL_BINARY).parent_path() / "work" / "resfile" / name;
}

// Texts "M<n>" for MENUE_SCREEN and the other sections' entries the shell uses.
struct Texte_Guard {
    std::string speicher[SCREEN_TEXTE_SECTIONS][SCREEN_TEXTE_ENTRIES];
    const char* alt[SCREEN_TEXTE_SECTIONS][SCREEN_TEXTE_ENTRIES];
    Texte_Guard()
    {
        for (int s = 0; s < SCREEN_TEXTE_SECTIONS; ++s)
            for (int e = 0; e < SCREEN_TEXTE_ENTRIES; ++e) {
                alt[s][e] = Screen_Texte[s][e];
                speicher[s][e] = "S" + std::to_string(s) + "E" + std::to_string(e);
                Screen_Texte[s][e] = speicher[s][e].c_str();
            }
    }
    ~Texte_Guard()
    {
        for (int s = 0; s < SCREEN_TEXTE_SECTIONS; ++s)
            for (int e = 0; e < SCREEN_TEXTE_ENTRIES; ++e) Screen_Texte[s][e] = alt[s][e];
    }
    static std::string name(int s, int e) { return "S" + std::to_string(s) + "E" + std::to_string(e); }
};

struct Shell_Fixture : menu_test::Menu_Fixture {
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};
    Texte_Guard texte;
    int echter_slot = -1;
    int weitere[2] = {-1, -1};  // global_res (dimming) and vosk_res (match bar, portraits)

    void SetUp() override
    {
        menu_test::Menu_Fixture::SetUp();
        ASSERT_TRUE(fonts.ok);
        echter_slot = Resf_Oeffnen(resfile("menue_res.res").c_str(), 0);
        ASSERT_GE(echter_slot, 0);
        Resdateien_Tabelle.handle[0] = echter_slot;
        weitere[0] = Resf_Oeffnen(resfile("global_res.res").c_str(), 0);
        weitere[1] = Resf_Oeffnen(resfile("vosk_res.res").c_str(), 0);
        ASSERT_GE(weitere[0], 0);
        ASSERT_GE(weitere[1], 0);
        Resdateien_Tabelle.handle[1] = weitere[0];
        Resdateien_Tabelle.handle[2] = weitere[1];
        Menue_Slave_Rastports_Init();
        // The bar opens the game's screens and ends the game's turn, as in the program.
        Ablauf_Menue_Anmelden();
        // A turn that a test before ended stays ended in the bar's registry: the next turn
        // would open no shell.
        Menue_Registry.zug_beendet = 0;
    }
    void TearDown() override
    {
        Menue_Alles_Loeschen();
        Resdateien_Tabelle.handle[0] = -1;
        Resdateien_Tabelle.handle[1] = -1;
        Resdateien_Tabelle.handle[2] = -1;
        Resf_Schliessen(echter_slot);
        for (int s : weitere)
            if (s >= 0) Resf_Schliessen(s);
        menu_test::Menu_Fixture::TearDown();
    }
};

} // namespace shell_test
