// A club's player count from a save game or the settings cache must fit the list that
// comes with it: the list walks read (and clear) entries up to the count.
#include "box_capture.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "club_welt.h"
#include "save_datei.h"

namespace {

struct Listen_Test : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        std::snprintf(Team_Fix_Array[0].name, sizeof Team_Fix_Array[0].name, "Transfermarkt");
        kader(1, {1700, 1701, 1702, 1703, 1704});
    }
};

TEST_F(Listen_Test, ACountBeyondTheListSizeIsRefused)
{
    struct Weg {
        int (*schreiben)(FILE*);
        int (*lesen)(FILE*);
    };
    for (Weg w : {Weg{Team_Write_Bin_Block, Team_Read_Bin_Block}, Weg{Team_Write_Config_Bin, Team_Read_Config_Bin}}) {
        // A list of 5 entries that claims 18 players.
        Team_Fix_Array[1].listengroesse = 5;
        Team_Struktur_Array[1].spieleranzahl = 18;
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(w.schreiben), 1);
        Box_Capture cap;
        EXPECT_EQ(datei.lesen(w.lesen), 0);
        EXPECT_EQ(Team_Struktur_Array, nullptr);
        // Back to a sound world for the other way, and a count that fits reads.
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        std::snprintf(Team_Fix_Array[0].name, sizeof Team_Fix_Array[0].name, "Transfermarkt");
        kader(1, {1700, 1701, 1702, 1703, 1704});
        Team_Fix_Array[1].listengroesse = 5;
        Save_Datei gut;
        ASSERT_EQ(gut.schreiben(w.schreiben), 1);
        ASSERT_NE(gut.lesen(w.lesen), 0);
        int feld[MAX_SPIELER_PRO_TEAM];
        EXPECT_EQ(Teamspieler_Ins_Array(1, feld, MAX_SPIELER_PRO_TEAM, 0), 5);
        EXPECT_EQ(feld[4], 1704);
        ASSERT_EQ(Team_Arrays_Anlegen(TEAMS, TEAMS, 0), 1);
        std::snprintf(Team_Fix_Array[0].name, sizeof Team_Fix_Array[0].name, "Transfermarkt");
        kader(1, {1700, 1701, 1702, 1703, 1704});
    }
}

} // namespace
