// What a client sends back about its own club is outside input: the server keeps it
// within what the club's screens can set.
#include "net/netzmanager.h"
#include "net/netzmanager_test.h"
#include "box_capture.h"
#include "club/manager.h"
#include "club/teamdaten.h"
#include "club/teamwertung.h"
#include "club_welt.h"
#include "platform/w32_memory.h"

#include <cstring>

namespace {

// Plays a server whose club 1 belongs to a client and feeds it data as that client would send it.
// The first two tests copy the club's record, change one field, hand the copy to the server and
// read the stored record back. The third binds a manager to club 2 through a peer and reads the
// portrait. SetUp must run the base fixture first, then give club 1 a manager block and make it
// the session's current club, since the data call itself names no club.
struct Anfragen_Test : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        for (int t = 1; t < TEAMS; ++t) Team_Fix_Array[t].liga = 1;
        Team_Zeiger(TEAM_MANAGER, 1, W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, 0), WRITE);
        Netzwerk_Modus_Setzen(Netzmodus::Server);
        Internet_Sitzung.aktuelles_team = 1;
    }
};

TEST_F(Anfragen_Test, Request15KeepsTacticsWithinTheirChoices)
{
    Team_Own neu = Team_Own_Array[1];
    // The expected row fits a clamp on signed bytes: 200 reads as -56 and 255 as -1, so both end
    // at 0, while 50 and 7 drop to the maxima 9 and 6.
    const uint8_t gesendet[TEAM_TAKTIK_BYTES] = {200, 1, 50, 255, 4, 7, 3};
    std::memcpy(neu.taktik, gesendet, sizeof neu.taktik);
    Box_Capture cap;
    Team_Internet_Server_Get_Data_Back(&neu, sizeof neu);
    const uint8_t erwartet[TEAM_TAKTIK_BYTES] = {0, 1, 9, 0, 4, 6, 3};
    for (int i = 0; i < TEAM_TAKTIK_BYTES; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Team_Own_Array[1].taktik[i], erwartet[i]);
        EXPECT_LE(Team_Own_Array[1].taktik[i], TEAM_TAKTIK_MAXIMUM[i]);
    }
}

TEST_F(Anfragen_Test, Request15KeepsAHumanClubsFormationReadable)
{
    Team_Own_Array[1].aktive_formation = 1;
    Team_Own_Array[1].freie_tausche = 2;
    Team_Own neu = Team_Own_Array[1];
    Box_Capture cap;
    // Without the top bit, 0x85 is formation 5, so that bit must not carry a bad number past the
    // check.
    for (uint8_t formation : {uint8_t{3}, uint8_t{15}, uint8_t{0x7F}, uint8_t{0x85}}) {
        SCOPED_TRACE(formation);
        neu.aktive_formation = formation;
        Team_Internet_Server_Get_Data_Back(&neu, sizeof neu);
        EXPECT_EQ(Team_Own_Array[1].aktive_formation, 1);
        EXPECT_EQ(Team_Wert(TEAM_FREIE_TAUSCHE, 1, 0, READ), 2); // the club's values stay readable
    }
    EXPECT_FALSE(cap.logged("Manager-Formation>2!"));
    // What the formation screens can set is taken: formations 0..2, with or without the automatic bit.
    for (uint8_t formation : {uint8_t{0}, uint8_t{2}, uint8_t{0x80}, uint8_t{0x82}}) {
        SCOPED_TRACE(formation);
        neu.aktive_formation = formation;
        Team_Internet_Server_Get_Data_Back(&neu, sizeof neu);
        EXPECT_EQ(Team_Own_Array[1].aktive_formation, formation);
    }
}

TEST_F(Anfragen_Test, Request19TakesOnlyAPortraitThatExists)
{
    // SetUp gives only club 1 a manager block, so club 2 needs its own before its portrait is
    // written.
    Team_Zeiger(TEAM_MANAGER, 2, W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, 0), WRITE);
    for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
    Internet_Sitzung.server_team = 1;
    Internet_Sitzung.anfragender_peer = 2;
    Verbindung_Peer[2].in_use = 1;
    Team_Struktur_Array[2].flags |= TEAM_FLAG_NETZ_USER;
    // 5 is none of the portraits sent below, so a refused one shows as an unchanged 5 although the
    // binding itself still returns 1.
    Team_Wert(TEAM_MANAGER_KOPF, 2, 5, WRITE);
    Box_Capture cap;
    // The club's manager binds again and again, showing the secret of his first time.
    uint8_t geheimnis[MANAGER_GEHEIMNIS_BYTES] = {};
    for (int portrait : {MANAGER_PORTRAITS, 200, 300, -7}) {
        SCOPED_TRACE(portrait);
        EXPECT_EQ(Team_Internet_Server_Set_User_Active(2, 2, "Chef", portrait, geheimnis), 1);
        EXPECT_EQ(Team_Wert(TEAM_MANAGER_KOPF, 2, 0, READ), 5);
    }
    Team_Internet_Server_Set_User_Active(2, 2, "Chef", MANAGER_PORTRAITS - 1, geheimnis);
    EXPECT_EQ(Team_Wert(TEAM_MANAGER_KOPF, 2, 0, READ), MANAGER_PORTRAITS - 1);
    Team_Internet_Server_Set_User_Active(2, 2, "Chef", -1, geheimnis); // -1 keeps the portrait
    EXPECT_EQ(Team_Wert(TEAM_MANAGER_KOPF, 2, 0, READ), MANAGER_PORTRAITS - 1);
    // The peer table is global, so it is emptied again for the tests that follow.
    for (auto& p : Verbindung_Peer) p = {};
        Verbindung_Peer_Vereine_Vergessen();
        Netzmanager_Anmelden();
}

} // namespace
