// The player screens' small world with line-ups for the team screens: both clubs play
// formation 0 of the built-in table, slot k's player stands on that formation's cell k,
// the eleven carry the starter mark and slots 11..16 the substitute mark; every player
// has three and a half stars of four, and the screens' texts are their section and
// entry names.
#pragma once
#include "screen_welt.h"

#include "club/aufstellung.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"

#include <cstring>

namespace screen_test {

struct Aufstellung_Welt : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        aufstellen();
    }

    // Both clubs back to the starting line-up: slot k for player k, every mark and
    // injury gone.
    static void aufstellen()
    {
        for (int team = 1; team <= 2; ++team) {
            Team_Zeiger(TEAM_FORMATIONSTABELLE, team, const_cast<int16_t*>(&Standard_Formationen[0][0]), WRITE);
            Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, WRITE);
            for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
                const int p = spieler(team, k);
                Spieler_Struktur_Array[p].aufstellungsplatz = static_cast<int8_t>(k);
                Spieler_Struktur_Array[p].staerke = 7000;
                Spieler_Struktur_Array[p].max_staerke = 8000;
                Spieler_Wert(SP_STATUS, p, 0xFFF0, CLR_FLAG);
                if (k < 11) Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_STARTELF), OR_FLAG);
                else if (k < 17) Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_BANK), OR_FLAG);
            }
            Aufstellung_Positionen_Setzen(team);
        }
    }

    static int platz(int p) { return Spieler_Wert(SP_AUFSTELLUNGSPLATZ, p, 0, READ); }
    static int spalte(int p) { return Spieler_Wert(SP_RASTER_SPALTE, p, 0, READ); }
    static int reihe(int p) { return Spieler_Wert(SP_RASTER_ZEILE, p, 0, READ); }
    static void verletzen(int p) { Spieler_Wert(SP_STATUS, p, static_cast<int>(SP_STATUS_VERLETZT), OR_FLAG); }
    static bool automatik(int team) { return (Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ) & 0x80) != 0; }
    static void automatik_an(int team) { Team_Wert(TEAM_AKTIVE_FORMATION, team, 0x80, WRITE); }
    static bool meldung_offen() { return Menue_Screen_Icon_Ist_Vorhanden(712) != 0; }
    static std::string meldung() { return meldung_offen() ? Menue_Meldung_Text() : ""; }

    // A drag with the left button from (x0, y0) to (x1, y1), a few frames on the way.
    static void ziehen(int x0, int y0, int x1, int y1)
    {
        bewegen(x0, y0);
        frame();
        frame();
        druecken(1, x0, y0);
        frame();
        bewegen(x0 + 3, y0 + 2);
        frame();
        bewegen(x1, y1);
        frame();
        frame();
        loslassen(1, x1, y1);
        frame();
    }
};

} // namespace screen_test
