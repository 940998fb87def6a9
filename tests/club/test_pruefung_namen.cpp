// Names that come from a save game, the settings cache or the server are texts the
// game prints with %s; a damaged or hostile block must not leave one without its end.
#include "club/spielerdaten.h"
#include "club/teamdaten.h"
#include "club_welt.h"
#include "net/netzwerk.h"
#include "transport/fernaufruf_test.h"
#include "platform/w32_memory.h"
#include "save_datei.h"

#include <cstdarg>
#include <cstring>

namespace {

using Namen_Test = Club_Welt;

// Overwrites the whole field, its last byte included, so that no terminator is left. N comes from
// the array type, so the fill cannot run into the next member; a plain pointer would not compile
// here.
template <size_t N> void ohne_ende(char (&feld)[N]) { std::memset(feld, 'A', N); }
// The search is bounded by N. strlen would run past a field without an end, which is the very case
// this has to report.
template <size_t N> bool hat_ende(const char (&feld)[N]) { return std::memchr(feld, 0, N) != nullptr; }

TEST_F(Namen_Test, PlayerNamesFromTheSaveAndCacheBlocksEndInsideTheirFields)
{
    // Both readers are given the same block, the one Spieler_Write_Bin_Block writes, and both have
    // to end the names.
    for (auto lesen : {Spieler_Read_Bin_Block, Spieler_Read_Config_Bin}) {
        const int letzter = Spieler_Anzahl - 1;
        ohne_ende(Spieler_Fix_Array[letzter].nachname);
        ohne_ende(Spieler_Fix_Array[letzter].vorname);
        std::strcpy(Spieler_Fix_Array[0].nachname, "Berger");
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(Spieler_Write_Bin_Block), 1);
        ASSERT_EQ(datei.lesen(lesen), 1);
        EXPECT_TRUE(hat_ende(Spieler_Fix_Array[letzter].nachname));
        EXPECT_TRUE(hat_ende(Spieler_Fix_Array[letzter].vorname));
        // The surname keeps all it can hold; a sound name is untouched.
        EXPECT_EQ(std::strlen(Spieler_Fix_Array[letzter].nachname), sizeof Spieler_Fix_Array[letzter].nachname - 1);
        EXPECT_STREQ(Spieler_Fix_Array[0].nachname, "Berger");
    }
}

TEST_F(Namen_Test, PlayerRecordsFromTheServerCarryEndedNames)
{
    // Everything but the two names is zero, so only the texts of this record are damaged.
    Spieler_Fix satz{};
    ohne_ende(satz.nachname);
    ohne_ende(satz.vorname);
    // The block is a two byte player number followed directly by the record. It is put together
    // with memcpy because the record then starts at offset 2, where a struct pointer might be
    // misaligned.
    unsigned char block[2 + sizeof satz];
    const int16_t nummer = 7;
    std::memcpy(block, &nummer, 2);
    std::memcpy(block + 2, &satz, sizeof satz);
    ASSERT_EQ(Spieler_Client_Block_Uebernehmen(block, sizeof block, SPIELER_NETZ_FIX), 1);
    EXPECT_TRUE(hat_ende(Spieler_Fix_Array[7].nachname));
    EXPECT_TRUE(hat_ende(Spieler_Fix_Array[7].vorname));
}

TEST_F(Namen_Test, TeamNamesFromTheSaveAndCacheBlocksEndInsideTheirFields)
{
    struct Weg {
        int (*schreiben)(FILE*);
        int (*lesen)(FILE*);
    };
    // Each reader is paired with its own writer, unlike the players above.
    for (Weg w : {Weg{Team_Write_Bin_Block, Team_Read_Bin_Block}, Weg{Team_Write_Config_Bin, Team_Read_Config_Bin}}) {
        std::strcpy(Team_Fix_Array[0].name, "Transfermarkt");
        // Taken before the block is read. The read replaces the count, so the check against TEAMS
        // has to hold before the index is used again.
        const int letztes = Team_Globale.anzahl_teams - 1;
        ohne_ende(Team_Fix_Array[letztes].name);
        ohne_ende(Team_Fix_Array[letztes].kurzname);
        ohne_ende(Team_Fix_Array[letztes].stadt);
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(w.schreiben), 1);
        ASSERT_EQ(datei.lesen(w.lesen), 1);
        ASSERT_EQ(Team_Globale.anzahl_teams, TEAMS);
        EXPECT_TRUE(hat_ende(Team_Fix_Array[letztes].name));
        EXPECT_TRUE(hat_ende(Team_Fix_Array[letztes].kurzname));
        EXPECT_TRUE(hat_ende(Team_Fix_Array[letztes].stadt));
        EXPECT_STREQ(Team_Fix_Array[0].name, "Transfermarkt");
    }
}

// The test's server sends club records and a start table whose texts have no end.
int server_ohne_enden(int request, const char*, va_list werte)
{
    // The arguments must be taken in the order the caller passed them: here the array of club
    // records, for the start table the rows first and then the address of their count.
    if (request == Anfrage_Id(Anfrage::TEAM_T_FIX_BLOCK)) {
        auto* f = static_cast<Team_Fix*>(va_arg(werte, void*));
        for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
            ohne_ende(f[t].name);
            ohne_ende(f[t].kurzname);
            ohne_ende(f[t].stadt);
        }
    } else if (request == Anfrage_Id(Anfrage::TEAM_STARTTEAMS)) {
        auto* tabelle = static_cast<Mitspieler_Zeile*>(va_arg(werte, void*));
        for (int i = 0; i < MITSPIELER_ZEILEN; ++i) {
            ohne_ende(tabelle[i].name);
            ohne_ende(tabelle[i].manager);
        }
        *va_arg(werte, int*) = MITSPIELER_ZEILEN;
    }
    return 0;
}

TEST_F(Namen_Test, ClubRecordsAndTheStartTableFromTheServerCarryEndedNames)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    // The hook answers both client calls below, so it stays set until the start table has been
    // fetched.
    Internet_Client_Read_Hook_Setzen(server_ohne_enden);
    Team_Internet_Client_Fix_Neu_Holen();
    for (int t = 0; t < TEAMS; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(hat_ende(Team_Fix_Array[t].name));
        EXPECT_TRUE(hat_ende(Team_Fix_Array[t].kurzname));
        EXPECT_TRUE(hat_ende(Team_Fix_Array[t].stadt));
    }
    Team_Internet_Client_Get_Startteams();
    Internet_Client_Read_Hook_Setzen(nullptr);
    EXPECT_TRUE(hat_ende(Mitspieler_Tabelle[0].name));
    EXPECT_TRUE(hat_ende(Mitspieler_Tabelle[MITSPIELER_ZEILEN - 1].manager));
    // The table is global and outlives the test, so the rows filled here are wiped.
    std::memset(Mitspieler_Tabelle, 0, sizeof(Mitspieler_Zeile) * MITSPIELER_ZEILEN);
}

} // namespace
