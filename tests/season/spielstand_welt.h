// The shipped game world as a player starts it, in this process: the data set of
// data/config in a private work directory, the game-state loop from a new game through
// the start to the running days, the shell on the null display. The save game's tests
// play days on it and drive saving and loading through the calendar's key handler.
#pragma once
#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "config_home.h"
#include "game/ablauf.h"
#include "game/ablauf_test.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "match/spielfeld.h"
#include "match/spieltag_test.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "menu/menue.h"
#include "menu/shell_fixture.h"
#include "menu/texte.h"
#include "net/netzwerk.h"
#include "net/spielstart_test.h"
#include "platform/io.h"
#include "season/ereignis.h"
#include "season/kalender.h"
#include "season/news.h"
#include "season/rangliste.h"
#include "season/spiele.h"
#include "season/spielstand.h"
#include "season/statistik.h"
#include "season/wettbewerb.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace spielstand_test {

inline std::vector<char> bytes(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void schreiben(const std::string& pfad, const std::vector<char>& b)
{
    std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
}

inline std::string slot_pfad(int slot)
{
    char p[W32_DIR_LAENGE + 32];
    Spielstand_Pfad(p, sizeof p, slot);
    return p;
}

// The world of the play command: clubs, players and the competitions of data/config.
inline void welt_laden()
{
    bool anzahl_ok = true;
    if (!Team(0) || !Spieler(0, -1, false, &anzahl_ok)) return;
    Wettbewerb_Spielstart_Laden(0, 0);
}

struct Spielstand_Welt : shell_test::Shell_Fixture {
    std::unique_ptr<Config_Home> home;
    // How the new game reads its world; a fixture that wants the competitions played
    // sets its own before SetUp.
    Spielstart_Welt_Fn welt = welt_laden;

    void SetUp() override
    {
        home = std::make_unique<Config_Home>();
        for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg", "1_text.cfg", "1_wettbewerb.cfg",
                              "1_wettbewerb_alias.cfg", "1_ereignis.cfg"}) {
            std::ifstream in(std::string(TESSAROL_SOURCE_DIR "/data/config/") + n, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            home->config(n, ss.str());
        }
        Shell_Fixture::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Manager_Anzahl = 0; // a new game starts without the managers of an earlier one
        Spielstart_Welt_Hook_Setzen(welt);
        Ablauf_Neues_Spiel_Hook_Zuruecksetzen();
        Ablauf_Schleife_Zuruecksetzen();
        Kalender_Free();
        // The start screen's quick path stands in for the manager who would click
        // through the new-game wizard.
        ::setenv("TESSAROL_SCHNELLSTART", "1", 1);
        // The saved games are about the calendar, not the matches: every match is
        // simulated at its kick-off, the human club's too.
        Spieltag_Spielfeld_Hook_Setzen(0);
        // A new game, the start screen's pass, the first day: the first turn is open.
        for (int i = 0; i < 20 && !(Kalender_Get_Runmodus() == RM_TAG && zug_offen()); ++i) schleife();
        ASSERT_EQ(Kalender_Get_Runmodus(), RM_TAG);
        ASSERT_GT(Team_Globale.anzahl_teams, 200);
        ASSERT_GE(Team_Globale.aktives_team, 0);
    }

    void TearDown() override
    {
        ::unsetenv("TESSAROL_SCHNELLSTART");
        Spieltag_Spielfeld_Hook_Setzen(1);
        Ablauf_Module_Freigeben();
        Ablauf_Schleife_Zuruecksetzen();
        Kalender_Free();
        Spielstart_Welt_Hook_Zuruecksetzen();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Manager_Anzahl = 0;
        Shell_Fixture::TearDown();
        home.reset();
    }

    static bool zug_offen()
    {
        Screen_Icon* weiter = Menue_Screen_Icon_Aus_Nummer(707);
        return weiter && Menue_Screen_Icon_Ist_Vorhanden(707) && !(weiter->status & ICON_DEAKTIVIERT) &&
               !Menue_Ist_Modal();
    }

    // One frame of the game after ms of clock.
    static void schleife(uint32_t ms = 20)
    {
        W32_Win_Pump_Messages();
        W32_Win_Frame_Clock.mouse_x = W32_Win_Mouse_X_Now();
        W32_Win_Frame_Clock.mouse_y = W32_Win_Mouse_Y_Now();
        menu_test::jetzt += ms;
        Kalender_Hauptschleife();
    }

    // A key typed for the next frame.
    static void taste(char z)
    {
        Os_Event ev;
        ev.type = Os_Event_Type::Key_Down;
        ev.key = z >= 'a' && z <= 'z' ? z - 'a' + 'A' : z;
        Os_Video_Post(ev);
        ev.type = Os_Event_Type::Text;
        ev.key = static_cast<unsigned char>(z);
        Os_Video_Post(ev);
        ev.type = Os_Event_Type::Key_Up;
        ev.key = z >= 'a' && z <= 'z' ? z - 'a' + 'A' : z;
        Os_Video_Post(ev);
    }

    // Answers the message dialog when one is open; its text, empty when none was open.
    static std::string meldung_schliessen()
    {
        if (!Menue_Screen_Icon_Ist_Vorhanden(714)) return "";
        std::string text = Menue_Meldung_Text();
        Menue_Meldung_Klick(Menue_Screen_Icon_Aus_Nummer(714), 0);
        return text;
    }

    // The manager ends his turn and the game runs to his next one: the next day with a
    // match of his club (the days between pass by themselves, one a frame); false when no
    // later turn came.
    static bool tag()
    {
        const int heute = Kalender_Get_Tag();
        meldung_schliessen();
        Menue_Manager_Zug_Beenden();
        for (int i = 0; i < 1000 && !(Kalender_Get_Tag() > heute && zug_offen()); ++i) {
            schleife();
            meldung_schliessen();
        }
        const bool ok = Kalender_Get_Tag() > heute && zug_offen();
        if (!ok) {
            Screen_Icon* w = Menue_Screen_Icon_Aus_Nummer(707);
            ADD_FAILURE() << "Tag " << Kalender_Get_Tag() << " Runmodus " << Kalender_Get_Runmodus() << " modal "
                          << Menue_Ist_Modal() << " 707 " << (w ? w->status : -1) << " da "
                          << Menue_Screen_Icon_Ist_Vorhanden(707) << " Quit " << W32_Win_Quit_Status;
        }
        return ok;
    }
};

} // namespace spielstand_test
