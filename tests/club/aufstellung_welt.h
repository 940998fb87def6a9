// Squads for the line-up tests: a club's players of given types and strengths, the
// built-in formations in its table, attribute thresholds that make "had" meaningful.
#pragma once
#include "club/attribut.h"
#include "club/aufstellung.h"
#include "club/global.h"
#include "club_welt.h"

#include <cstring>
#include <vector>

// Builds the starting state of a line-up test on top of the base fixture's clubs and players.
// SetUp puts the attributes under one uniform rule set; a test then fills a club through squad,
// for which arten can build the type list, and picks its formation with standard_tabelle. The
// getters at the end read back what the player tables hold afterwards.
struct Aufstellung_Welt : Club_Welt {
    static constexpr int SCHWELLE = 10;

    void SetUp() override
    {
        Club_Welt::SetUp();
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
            // A stored 10 thus counts as learned, 11 as learned and active.
            Attribut_Definition[a].noetige_punkte = SCHWELLE;
            // -1 marks an unused entry, so no attribute requires another.
            for (int& v : Attribut_Definition[a].voraussetzung) v = -1;
            for (int& v : Attribut_Definition[a].schutz_gegen_neg) v = -1;
            for (int& v : Attribut_Definition[a].positions_bezogenheit) v = 1;
        }
        Aufstellung_Ziehen = {};
    }
    void TearDown() override
    {
        Aufstellung_Ziehen = {};
        Club_Welt::TearDown();
    }

    // The club's squad: one player per type given, all of this many half stars.
    std::vector<int> squad(int team, const std::vector<int>& arten, int halbsterne = 6)
    {
        std::vector<int> p;
        for (size_t i = 0; i < arten.size(); ++i) {
            // Numbers come from the club's own block: team must be at least 1, the list no longer
            // than MAX_SPIELER_PRO_TEAM.
            int n = erster(team) + static_cast<int>(i);
            spieler(n, arten[i], halbsterne * 1000);
            Spieler_Struktur_Array[n].aufstellungsplatz = static_cast<int8_t>(i);
            p.push_back(n);
        }
        for (size_t i = 0; i < p.size(); ++i) Team_Spielerlisten[team][i] = p[i];
        Team_Struktur_Array[team].spieleranzahl = static_cast<int16_t>(p.size());
        return p;
    }
    static std::vector<int> arten(int tor, int abwehr, int mittel, int sturm)
    {
        // arten(1, 4, 4, 2) gives 0, four 1s, four 2s, two 3s; squad then puts the goalkeeper on
        // place 0.
        std::vector<int> a;
        a.insert(a.end(), static_cast<size_t>(tor), 0);
        a.insert(a.end(), static_cast<size_t>(abwehr), 1);
        a.insert(a.end(), static_cast<size_t>(mittel), 2);
        a.insert(a.end(), static_cast<size_t>(sturm), 3);
        return a;
    }
    static void standard_tabelle(int team, int formation, bool automatik = false)
    {
        std::memcpy(Team_Own_Array[team].formationen, Standard_Formationen, sizeof Standard_Formationen);
        // Bit 7 carries the automatic flag: formation 5 becomes 0x85, so formation must stay below
        // 128.
        Team_Own_Array[team].aktive_formation = static_cast<uint8_t>(formation | (automatik ? 0x80 : 0));
    }
    static int platz(int p) { return Spieler_Struktur_Array[p].aufstellungsplatz; }
    static uint32_t status(int p) { return Spieler_Struktur_Array[p].status; }
    static int spalte(int p) { return Spieler_Struktur_Array[p].raster_x; }
    static int zeile(int p) { return Spieler_Struktur_Array[p].raster_y; }
    static int art(int p) { return Spieler_Fix_Array[p].art; }
};
