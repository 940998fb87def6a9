// The shipped game world through the save game and the settings cache: every player
// and team record, every list and the globals come back byte for byte.
#include "cfg_welt.h"
#include "club/spielerconfig.h"
#include "club/spielerdaten.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "save_datei.h"

#include <cstring>
#include <vector>

namespace {

// Reads a shipped file from the source tree. TESSAROL_SOURCE_DIR must be a macro that expands to a
// string literal, because it is joined to the path at compile time.
std::string quelle(const char* name) { return datei_lesen(std::string(TESSAROL_SOURCE_DIR "/data/config/") + name); }

// Deep snapshot of the world. The constructor copies every record out of the global arrays, so it
// must be built once the world is complete, and it stays valid after those arrays are freed.
struct Welt_Bild {
    std::vector<Spieler_Struktur> s;
    std::vector<Spieler_Fix> f;
    std::vector<Spieler_Client_Egal> c;
    std::vector<Team_Struktur> ts;
    std::vector<Team_Fix> tf;
    std::vector<Team_Own> to;
    std::vector<std::vector<int32_t>> listen;
    int praesi;
    Welt_Bild()
    {
        s.assign(Spieler_Struktur_Array, Spieler_Struktur_Array + Spieler_Anzahl);
        f.assign(Spieler_Fix_Array, Spieler_Fix_Array + Spieler_Anzahl);
        c.assign(Spieler_Client_Egal_Array, Spieler_Client_Egal_Array + Spieler_Anzahl);
        const int n = Team_Globale.anzahl_teams;
        ts.assign(Team_Struktur_Array, Team_Struktur_Array + n);
        tf.assign(Team_Fix_Array, Team_Fix_Array + n);
        to.assign(Team_Own_Array, Team_Own_Array + n);
        // Each list sits behind a pointer of its own, with its length in the fixed record, so a
        // copy of the team arrays alone would miss the contents.
        for (int t = 0; t < n; ++t)
            listen.emplace_back(Team_Spielerlisten[t], Team_Spielerlisten[t] + Team_Fix_Array[t].listengroesse);
        praesi = Spieler_Get_Gewerkschafts_Praesi();
    }
    // The ASSERT macros need a void function and leave only this one, so the calling test runs on
    // after a failure here. Both counts are asserted before their loops because the global arrays
    // are indexed up to the snapshot's size.
    void vergleichen(bool mit_managerfeld) const
    {
        ASSERT_EQ(Spieler_Anzahl, static_cast<int>(s.size()));
        EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), praesi);
        for (size_t p = 0; p < s.size(); ++p) {
            ASSERT_EQ(std::memcmp(&Spieler_Struktur_Array[p], &s[p], sizeof s[p]), 0) << p;
            ASSERT_EQ(std::memcmp(&Spieler_Fix_Array[p], &f[p], sizeof f[p]), 0) << p;
            ASSERT_EQ(std::memcmp(&Spieler_Client_Egal_Array[p], &c[p], sizeof c[p]), 0) << p;
        }
        ASSERT_EQ(Team_Globale.anzahl_teams, static_cast<int>(ts.size()));
        for (size_t t = 0; t < ts.size(); ++t) {
            Team_Fix fix = tf[t];
            // Without the manager field the expected value is 0, not "ignored": only the local
            // copy is changed, so the snapshot can be compared again.
            if (!mit_managerfeld) fix.manager = 0;
            ASSERT_EQ(std::memcmp(&Team_Struktur_Array[t], &ts[t], sizeof ts[t]), 0) << t;
            ASSERT_EQ(std::memcmp(&Team_Fix_Array[t], &fix, sizeof fix), 0) << t;
            ASSERT_EQ(std::memcmp(&Team_Own_Array[t], &to[t], sizeof to[t]), 0) << t;
            ASSERT_NE(Team_Spielerlisten[t], nullptr) << t;
            ASSERT_EQ(std::memcmp(Team_Spielerlisten[t], listen[t].data(), listen[t].size() * 4), 0) << t;
        }
    }
};

struct Spielstand_Welt : Cfg_Welt {};

TEST_F(Spielstand_Welt, TheShippedWorldComesBackWholeFromTheSaveGameAndTheCache)
{
    for (const char* n : {"1_global.cfg", "1_team.cfg", "1_spieler.cfg"}) home.config(n, quelle(n));
    Global_Config_Lesen();
    ASSERT_TRUE(Team(0));
    bool anzahl_ok = false;
    ASSERT_TRUE(Spieler(0, -1, false, &anzahl_ok));
    // The links between players and teams need both files loaded, and the line-ups are built from
    // the linked squads.
    Team_Nach_Spieler(0);
    Team_Alle_Aufstellungen_Bauen();
    for (int t : {1, Team_Globale.anzahl_vereinsteams - 1}) {
        int elf = Teamspieler_Ins_Array(t, nullptr, -1, static_cast<int>(SP_STATUS_STARTELF));
        EXPECT_EQ(elf, 11) << t;
    }
    // A deliberately chosen player, so that the comparison after loading has a known value to
    // find.
    Spieler_Setze_Gewerkschafts_Praesi(1);
    ASSERT_GT(Spieler_Anzahl, 1000);
    const Welt_Bild bild;
    const auto globale = Team_Globale;

    {
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben([](FILE* f) { return Spieler_Write_Bin_Block(f) && Team_Write_Bin_Block(f); }), 1);
        // Freeing first keeps a load that does nothing from passing on the old records. The blocks
        // have no selector here, so they are read in the order written: players, then teams.
        Spieler_Free();
        Team_Freigeben(1);
        ASSERT_EQ(datei.lesen([](FILE* f) { return Spieler_Read_Bin_Block(f) && Team_Read_Bin_Block(f) == 1; }), 1);
        bild.vergleichen(true);
        EXPECT_EQ(Team_Globale.transfermarkt_team, globale.transfermarkt_team);
        EXPECT_EQ(Team_Globale.basis_nation, globale.basis_nation);
        EXPECT_EQ(Team_Globale.saison_zaehler, globale.saison_zaehler);
    }
    {
        Save_Datei datei;
        // This round saves what the first one loaded, which the comparison above has just matched
        // against the snapshot.
        ASSERT_EQ(datei.schreiben([](FILE* f) { return Spieler_Write_Config_Bin(f) && Team_Write_Config_Bin(f); }), 1);
        Spieler_Free();
        Team_Freigeben(1);
        ASSERT_EQ(datei.lesen([](FILE* f) { return Spieler_Read_Config_Bin(f) && Team_Read_Config_Bin(f); }), 1);
        bild.vergleichen(false);
    }
}

} // namespace
