/*
 * Drives the team module through its access functions, which take a code, a team number and a
 * mode: Team_Wert for numbers, Team_Zeiger for blocks and Team_String for names. The tests write
 * through these calls, then read back through them or straight from the global team arrays.
 * Results also depend on shared globals such as the network mode, the session's own team, the
 * active team and the number of club teams, so a test sets those before the call it checks.
 * Refusals are judged by return value and by the logged message, and for the message a Box_Capture
 * has to be alive before the call. Team 0 is the transfer market and follows rules of its own.
 */
#include "box_capture.h"
#include "club/manager.h"
#include "club/team_test.h"
#include "club_welt.h"
#include "platform/w32_memory.h"
#include "platform/w32_memory_test.h"

#include <cstring>
#include <string>

namespace {

using Team_Test = Club_Welt;

// A manager record stand-in: the team module only keeps and frees the block.
Manager_Struktur* neuer_manager()
{
    // The block has to come from this heap because the team module gives it back there; memory
    // from new or a local variable would not do. No test frees it by hand.
    return static_cast<Manager_Struktur*>(
        W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, reinterpret_cast<const void*>(&neuer_manager), 0));
}

TEST_F(Team_Test, ValueCodesClampReadAndRefuse)
{
    Box_Capture cap;
    // An out-of-range write still stores something: 120 is cut to 99, the message is logged and
    // the call returns -1.
    EXPECT_EQ(Team_Wert(TEAM_MORAL, 1, 120, WRITE), -1);
    EXPECT_EQ(Team_Wert(TEAM_MORAL, 1, 0, READ), 99);
    EXPECT_TRUE(cap.logged("Team_Wert: Wert nicht innerhalb der Grenzen, wert=120,modus=2"));

    Team_Struktur_Array[1].spieleranzahl = 17;
    EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, 1, 0, READ), 17);
    EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, 1, 0, COPY_OUT), -1);
    EXPECT_TRUE(cap.logged("Team_Wert: WRITE verboten!"));
    EXPECT_EQ(Team_Wert(TEAM_LISTENGROESSE, 1, 0, READ), 20);
    EXPECT_EQ(Team_Wert(TEAM_LISTENGROESSE, 0, 0, READ), 1700);

    // This write returns 1, while others return -1 even when the value was stored, so the result
    // of a write is no general sign of success.
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 2, 7, WRITE), 1);
    EXPECT_EQ(Team_Wert(TEAM_LIGA, 2, 0, READ), 7);
    EXPECT_EQ(Team_Wert(TEAM_LIGA_WETTBEWERB, 2, 3, WRITE), -1);
    EXPECT_TRUE(cap.logged("Team_Wert: Liga nicht beschreibbar!"));
    EXPECT_EQ(Team_Wert(TEAM_STADION_STEHPLAETZE, 2, 3, WRITE), -1);
    EXPECT_TRUE(cap.logged("TEAM_STADION_STEHPLAETZE: Write nicht erlaubt!"));

    // A computer team keeps no swaps.
    EXPECT_EQ(Team_Wert(TEAM_FREIE_TAUSCHE, 3, 4, WRITE), -1);
    EXPECT_EQ(Team_Wert(TEAM_FREIE_TAUSCHE, 3, 0, READ), 0);
    // The same write of 4 is dropped before this line and kept after it. The manager pointer has
    // to be set first.
    Team_Zeiger(TEAM_MANAGER, 3, neuer_manager(), WRITE);
    Team_Wert(TEAM_FREIE_TAUSCHE, 3, 4, WRITE);
    EXPECT_EQ(Team_Wert(TEAM_FREIE_TAUSCHE, 3, 0, READ), 4);

    // The automatic bit makes the formation byte negative.
    Team_Wert(TEAM_AKTIVE_FORMATION, 1, 0x80 | 5, WRITE);
    // 0x80 | 5 is 133, which a signed byte holds as -123. The low four bits are still 5, so a
    // reader masks with 0xF to get the formation.
    EXPECT_LT(Team_Wert(TEAM_AKTIVE_FORMATION, 1, 0, READ), 0);
    EXPECT_EQ(Team_Wert(TEAM_AKTIVE_FORMATION, 1, 0, READ) & 0xF, 5);

    // Every code gets its own capture, so a message logged for one code cannot pass the check for
    // the next.
    for (int code : {12, 14, 25, 305}) {
        Box_Capture c;
        EXPECT_EQ(Team_Wert(code, 1, 0, READ), -1);
        EXPECT_TRUE(c.logged("Team_Wert: Falscher Parameter!")) << code;
    }
}

// The flag word goes from 0x9 to 0x1009 and back to 0x9, as two XORs cancel out. OR with 0x30 then
// gives 0x39, and clearing 0x18 leaves 0x21.
TEST_F(Team_Test, FlagModes)
{
    Team_Wert(TEAM_FLAGS, 1, 0x1 | 0x8, SET_FLAG);
    Team_Wert(TEAM_FLAGS, 1, 0x1000, XOR_FLAG);
    Team_Wert(TEAM_FLAGS, 1, 0x1000, XOR_FLAG);
    EXPECT_EQ(Team_Wert(TEAM_FLAGS, 1, 0, READ), 0x9);
    Team_Wert(TEAM_FLAGS, 1, 0x20 | 0x10, OR_FLAG);
    Team_Wert(TEAM_FLAGS, 1, 0x8 | 0x10, CLR_FLAG);
    EXPECT_EQ(Team_Wert(TEAM_FLAGS, 1, 0, READ), 0x21);
    Box_Capture cap;
    // Flags change only through the flag modes; a plain WRITE of 0 is refused and does not wipe
    // the word.
    Team_Wert(TEAM_FLAGS, 1, 0, WRITE);
    EXPECT_TRUE(cap.logged("Team_Wert: WRITE bei Status!"));
    EXPECT_EQ(Team_Wert(TEAM_FLAGS, 1, 0, READ), 0x21);
}

TEST_F(Team_Test, ChecksComeInTheirOrder)
{
    // Each row is refused by an earlier check although a later one would refuse it too.
    Team_Zeiger(TEAM_MANAGER, 2, neuer_manager(), WRITE);
    // Together with the manager set above, formation 3 makes even plain reads of team 2 fail. The
    // READ_PROZENT row for team 2 relies on this: the mode is refused before the formation is
    // looked at.
    Team_Own_Array[2].aktive_formation = 3;
    using enum Netzmodus;
    struct Fall {
        Netzmodus netz;
        int code, team, modus, ergebnis;
        const char* log;
    };
    // Rows pair up to prove the order. NATION of team 0 is refused on a client with 0, but alone
    // with -1 as a transfer market call, so the client check comes first. Team 4 with READ_PROZENT
    // reports the team number, although team 2 shows that the mode is refused as well.
    const Fall faelle[] = {
        {Client, TEAM_FREIE_TAUSCHE, 3, WRITE, 0, "Team_Wert: CLIENT-WRITE!"},
        {Client, TEAM_NATION, 0, WRITE, 0, "Team_Wert: CLIENT-WRITE!"},
        {Allein, TEAM_MORAL, 4, READ_PROZENT, -1, "Fehler: Aufruf von Team_Wert mit teamnr = 4"},
        {Allein, TEAM_MORAL, 2, READ_PROZENT, -1, "Warning: Team_Wert-Aufruf READ_PROZENT nicht erlaubt!n"},
        {Allein, TEAM_SPIELERANZAHL, 2, READ, -1, "Warning: Manager-Formation>2!"},
        {Allein, TEAM_AKTIVE_FORMATION, 2, READ, -1, "Warning: Manager-Formation>2!"},
        {Allein, TEAM_NATION, 0, READ, -1, "Warning: Team_Wert-Aufruf mit Transfermarkt-/Jugend-Team, modus=6"},
        {Allein, TEAM_MORAL, 0, WRITE, -1, "Transfermarkt-/Jugend-Team, modus=2"},
        {Allein, TEAM_LISTENGROESSE, 1, WRITE, -1, "Team_Wert: WRITE verboten!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.log);
        Netzwerk_Modus_Setzen(f.netz);
        Internet_Sitzung.aktuelles_team = 1;
        Box_Capture cap;
        EXPECT_EQ(Team_Wert(f.code, f.team, 500, f.modus), f.ergebnis);
        // front() on an empty log would be undefined, hence the ASSERT. The size of exactly 1
        // shows that the first failed check ends the call without running into later ones.
        ASSERT_FALSE(Box_Capture::log().empty());
        EXPECT_NE(Box_Capture::log().front().find(f.log), std::string::npos) << Box_Capture::log().front();
        EXPECT_EQ(Box_Capture::log().size(), 1u);
    }
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    // The transfer market reads its crest, flags and counts without clamping.
    Team_Fix_Array[0].wappen = 12;
    EXPECT_EQ(Team_Wert(TEAM_WAPPEN, 0, 0, READ), 12);
    // 20000 is stored in full although the call returns -1.
    EXPECT_EQ(Team_Wert(TEAM_WAPPEN, 0, 20000, WRITE), -1);
    EXPECT_EQ(Team_Fix_Array[0].wappen, 20000);
}

TEST_F(Team_Test, ClientMayOnlySetShirtsAndColoursOfOtherTeams)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = 1;
    // Team 2 is not the client's own team, yet the shirt value arrives. The -1 is no refusal here;
    // a refused client write returns 0, as the swaps below show.
    EXPECT_EQ(Team_Wert(TEAM_TRIKOT_ALTERNATIV, 2, 5, WRITE), -1);
    EXPECT_EQ(Team_Fix_Array[2].trikot_alternativ, 5);
    Box_Capture cap;
    EXPECT_EQ(Team_Wert(TEAM_FREIE_TAUSCHE, 2, 1, WRITE), 0);
    EXPECT_TRUE(cap.logged("Team_Wert: CLIENT-WRITE!"));
    uint8_t farben[36];
    // The values run from 1 to 36, so none is zero and an untouched, zeroed colour field could not
    // pass the comparison.
    for (int i = 0; i < 36; ++i) farben[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(Team_Zeiger(TEAM_FARBEN, 2, farben, WRITE), nullptr);
    EXPECT_EQ(std::memcmp(Team_Fix_Array[2].farben, farben, 36), 0);
    uint8_t klima[3] = {1, 2, 3};
    Team_Zeiger(TEAM_KLIMA, 2, klima, WRITE);
    EXPECT_TRUE(cap.logged("Team_Zeiger: CLIENT-WRITE!"));
    EXPECT_EQ(Team_Fix_Array[2].klima[0], 0);
    EXPECT_EQ(Team_String(TEAM_NAME, 2, "Fremd", WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Team_String: CLIENT-WRITE!"));
    // The own team stays writable.
    Team_String(TEAM_NAME, 1, "Eigen", WRITE);
    EXPECT_STREQ(Team_Fix_Array[1].name, "Eigen");
}

// A short name a reader knows: whole, whole words from the front, or a word shortened
// before a vowel with a dot; never a word cut anywhere without a sign.
TEST(Team_Kurzname, WholeWordsOrAShorteningWithADot)
{
    // Deutschland is cut before its last a, giving Deutschl. with the dot, and Oesterreich before
    // the e of its last syllable. Strzcklmnpq has no vowel, so nine letters and the dot fill the
    // ten characters. Names of several words lose whole words from the end and get no dot.
    struct Fall {
        const char *name, *kurz;
    } const faelle[] = {
        {"Kessel", "Kessel"},           {"Oesterreich", "Oesterr."},   {"Deutschland", "Deutschl."},
        {"Kesselingen", "Kesseling."},  {"Umbenannt Nord", "Umbenannt"}, {"Neue Stadt Nord", "Neue Stadt"},
        {"Strzcklmnpq", "Strzcklmn."},  {"  Ulm  ", "Ulm"},
    };
    for (const Fall& f : faelle) {
        char k[TEAM_KURZNAME_MAX + 1];
        Team_Kurzname_Bilden(f.name, k, sizeof k);
        EXPECT_STREQ(k, f.kurz) << f.name;
    }
    // Room for three letters and the terminator. At this size the name is simply cut, without the
    // dot.
    char eng[4];
    Team_Kurzname_Bilden("Deutschland", eng, sizeof eng);
    EXPECT_STREQ(eng, "Deu");  // a small buffer is never overrun
}

TEST_F(Team_Test, NameFormsAndMarking)
{
    Team_String(TEAM_NAME, 1, "Abcdefghijklmnopqrstuvwxyz1234", WRITE);
    EXPECT_EQ(std::strlen(Team_Fix_Array[1].name), 23u);
    Team_String(TEAM_NAME, 2, "Rotweiler SV", WRITE);
    Team_String(TEAM_KURZNAME, 2, "Rotweiler", WRITE);
    Team_Wert(TEAM_NATION, 2, 3, WRITE);
    // Marking depends on this global: names of the active team come back between ^ub and ^ue. Once
    // team 1 is active, the same read returns the bare name.
    Team_Globale.aktives_team = 2;
    EXPECT_STREQ(Team_String(TEAM_NAME, 2, nullptr, READ), "^ubRotweiler SV^ue");
    // Compares addresses, not text: this code hands out the stored field itself, so no marking is
    // added even for the active team.
    EXPECT_EQ(Team_String(TEAM_NAME_ZEIGER, 2, nullptr, READ), Team_Fix_Array[2].name);
    EXPECT_STREQ(Team_String(TEAM_NAME_LAND, 2, nullptr, READ), "^ub^gll0003Rotweiler SV^ue");
    Team_Globale.aktives_team = 1;
    EXPECT_STREQ(Team_String(TEAM_NAME, 2, nullptr, READ), "Rotweiler SV");
    // The four digits after ^gll are the team number 2 for the crest and the nation 3 for the
    // country, each placed on the side the code asks for.
    EXPECT_STREQ(Team_String(TEAM_NAME_WAPPEN_LAND, 2, nullptr, READ), "^gll0002Rotweiler SV^gll0003");
    EXPECT_STREQ(Team_String(720, 2, nullptr, READ), "^gll0003^gll0002Rotweiler");
    EXPECT_STREQ(Team_String(714, 2, nullptr, READ), "^gll0002Rotweiler");

    Box_Capture cap;
    EXPECT_EQ(Team_String(TEAM_NAME_WAPPEN, 2, "x", WRITE), nullptr);
    EXPECT_TRUE(cap.logged("Team_String(TEAM_NAME_WAPPEN..): Write verboten!"));
    // A failed read returns an error text, so callers can print it without a null test. A
    // forbidden write returns nullptr instead.
    EXPECT_STREQ(Team_String(999, 2, nullptr, READ), "FEHLER in Team_String: falscher Modus!");
    EXPECT_STREQ(Team_String(TEAM_NAME, 9, nullptr, READ), "Team_String_Error");
    // The transfer market has no stadium: its stadium name is empty.
    EXPECT_STREQ(Team_String(TEAM_STADION_NAME, 0, nullptr, READ), "");
}

TEST_F(Team_Test, BlocksThroughTheirCodes)
{
    int32_t fenster[TEAM_TRANSFERFENSTER];
    for (int i = 0; i < TEAM_TRANSFERFENSTER; ++i) fenster[i] = 100 + i;
    Box_Capture cap;
    // This block gives out no pointer; its contents can only be copied in and out, with a buffer
    // supplied by the caller.
    EXPECT_EQ(Team_Zeiger(TEAM_TRANSFERFENSTER_BLOCK, 1, nullptr, READ), nullptr);
    EXPECT_TRUE(cap.logged("Team_Zeiger: READ verboten!"));
    Team_Zeiger(TEAM_TRANSFERFENSTER_BLOCK, 1, fenster, WRITE);
    int32_t aus[TEAM_TRANSFERFENSTER] = {};
    EXPECT_EQ(Team_Zeiger(TEAM_TRANSFERFENSTER_BLOCK, 1, aus, COPY_OUT), nullptr);
    EXPECT_EQ(aus[10], 110);

    EXPECT_EQ(Team_Zeiger(TEAM_SPIELERLISTE, 1, nullptr, READ), Team_Spielerlisten[1]);
    EXPECT_EQ(Team_Zeiger(TEAM_SPIELERLISTE, 1, fenster, WRITE), nullptr);
    EXPECT_EQ(Team_Zeiger(TEAM_FORMATIONSTABELLE, 1, nullptr, COPY_OUT), nullptr);
    EXPECT_TRUE(cap.logged("Team_Zeiger: Write && Zeiger=NULL!!!"));
    // The second team's block is handed out only while its flag is set, so callers have to expect
    // nullptr.
    EXPECT_EQ(Team_Zeiger(TEAM_ZWEITE_MANNSCHAFT, 1, nullptr, READ), nullptr);
    Team_Wert(TEAM_FLAGS, 1, TEAM_FLAG_ZWEITE_MANNSCHAFT, OR_FLAG);
    EXPECT_NE(Team_Zeiger(TEAM_ZWEITE_MANNSCHAFT, 1, nullptr, READ), nullptr);

    // A manager pointer may be cleared with NULL; the stored marker follows it.
    Manager_Struktur* m = neuer_manager();
    Team_Zeiger(TEAM_MANAGER, 1, m, WRITE);
    // The record holds a marker of 1 rather than the address; the pointer itself comes back
    // through Team_Zeiger.
    EXPECT_EQ(Team_Fix_Array[1].manager, 1u);
    EXPECT_EQ(Team_Zeiger(TEAM_MANAGER, 1, nullptr, READ), m);
    EXPECT_EQ(Team_Hat_Manager(1), 1);
    Team_Manager_Entfernen(1, 0);
    EXPECT_EQ(Team_Fix_Array[1].manager, 0u);
    EXPECT_EQ(Team_Hat_Manager(1), 0);
}

TEST_F(Team_Test, KindTests)
{
    // Team 1 a club with a league, 2 a club without, 3 a country team that is also a national team.
    Team_Fix_Array[1].liga = 3;
    Team_Fix_Array[2].liga = -1;
    Team_Struktur_Array[3].flags = TEAM_FLAG_LANDNAME | TEAM_FLAG_NATIONALTEAM;
    struct Fall {
        int team, optionen, erwartet;
    };
    // Without options only team 1, the club with a league, counts as normal. 0x1 admits team 0,
    // 0x8 or 0x40 the club without a league, 0x4 or 0x20 team 3. 0x10 turns the result to 0 for
    // team 1, and for team 0 even when 0x1 is given.
    const Fall faelle[] = {
        {0, 0x1, 1}, {0, 0x11, 0}, {0, 0, 0},   {1, 0, 1},    {1, 0x10, 0}, {2, 0, 0},
        {2, 0x40, 1}, {2, 0x8, 1}, {3, 0, 0},   {3, 0x4, 1},  {3, 0x20, 1}, {3, 0x48, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Team_Ist_Normal(f.team, f.optionen), f.erwartet) << f.team << " " << f.optionen;
    // Teams beyond the club teams are none of the kinds.
    Team_Globale.anzahl_vereinsteams = 2;
    // With a count of 2 the club teams are 0 and 1, so team 2 is refused although the same option
    // admitted it in the table.
    EXPECT_EQ(Team_Ist_Normal(2, 0x40), 0);
    Team_Globale.anzahl_vereinsteams = TEAMS;

    EXPECT_EQ(Team_Get_Art(0), 1);
    // 36 is 0x4 plus 0x20, the same two bits that admit team 3 as options above.
    EXPECT_EQ(Team_Get_Art(3), 36);
    EXPECT_EQ(Team_Get_Art(1), 8); // no competitions yet: its nation has no league
    Box_Capture cap;
    EXPECT_EQ(Team_Get_Art(7), 0);
    EXPECT_TRUE(cap.logged("Team_Get_Art: ERROR - teamnr=7"));
    EXPECT_EQ(Team_Ist_Normal(-1, 0), 0);
    EXPECT_TRUE(cap.logged("Team_Ist_Normal: ERROR - teamnr=-1"));
    EXPECT_EQ(Team_Ist_Reines_Landteam(3), 0);
    int liste[TEAMS];
    EXPECT_EQ(Team_Get_Nationalteams(liste, 1), 1);
    EXPECT_EQ(Team_Get_Laenderteams(liste), 1);
    EXPECT_EQ(liste[0], 3);

    // Clubs of a nation, sorted by league with the league-less last.
    Team_Fix_Array[1].nation = Team_Fix_Array[2].nation = 3;
    // A null list is allowed when only the count is wanted. Team 2 still has league -1 here and is
    // not counted.
    EXPECT_EQ(Team_Get_Vereine_Von_Nation(3, nullptr, 0, 0), 1);
    Team_Fix_Array[1].liga = 9;
    Team_Fix_Array[2].liga = 4;
    EXPECT_EQ(Team_Get_Vereine_Von_Nation(3, liste, 1, 1), 2);
    // League 4 sorts before league 9, so team 2 comes ahead of team 1 despite its higher number.
    EXPECT_EQ(liste[0], 2);
    EXPECT_EQ(liste[1], 1);
}

TEST_F(Team_Test, ManagersOnAClientAndFreeing)
{
    Team_Zeiger(TEAM_MANAGER, 3, neuer_manager(), WRITE);
    Team_Zeiger(TEAM_MANAGER, 2, neuer_manager(), WRITE);
    // Moves team 3 out of the club teams. Its manager still counts when playing alone, but no
    // longer on a client.
    Team_Globale.anzahl_vereinsteams = 3;
    EXPECT_EQ(Team_Hat_Manager(3), 1);
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    EXPECT_EQ(Team_Hat_Manager(3), 0);
    EXPECT_EQ(Team_Hat_Aktiven_Manager(2), 0); // not active in the session
    Team_Wert(TEAM_FLAGS, 2, TEAM_FLAG_NETZ_AKTIV, OR_FLAG);
    EXPECT_EQ(Team_Hat_Aktiven_Manager(2), 1);
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = 1;
    EXPECT_EQ(Team_Hat_Aktiven_Manager(2), 0); // a remote user plays it
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    int liste[TEAMS];
    EXPECT_EQ(Team_Get_Manager_Teams(liste), 2);

    // From here on the arrays are gone. Queries have to notice this and return 0 or -1 with a
    // message, and the heap check at the end covers the manager blocks handed over above.
    Team_Freigeben(1);
    EXPECT_EQ(Team_Globale.anzahl_teams, -1);
    EXPECT_EQ(Team_Ist_Initialisiert(), 0);
    Box_Capture cap;
    EXPECT_EQ(Team_Hat_Manager(1), 0);
    EXPECT_TRUE(cap.logged("Team_Hat_Manager: NULL-Pointer!"));
    EXPECT_EQ(Team_Wert(TEAM_MORAL, 1, 0, READ), -1);
    EXPECT_TRUE(W32_Memory_H_Check_All());
}

TEST_F(Team_Test, TeamCountStaysBelowTheLimit)
{
    Box_Capture cap;
    EXPECT_EQ(Team_Arrays_Anlegen(TEAM_MAX_ANZAHL + 1, 10, 0), 0);
    EXPECT_EQ(Team_Ist_Initialisiert(), 0);
    EXPECT_EQ(Team_Arrays_Anlegen(TEAM_MAX_ANZAHL, TEAM_MAX_ANZAHL, 0), 1);
    // The highest valid team number is one below the count; the count itself is already refused.
    EXPECT_EQ(Team_Wert(TEAM_LISTENGROESSE, TEAM_MAX_ANZAHL - 1, 0, READ), 20);
    EXPECT_EQ(Team_Wert(TEAM_LISTENGROESSE, TEAM_MAX_ANZAHL, 0, READ), -1);
}

} // namespace

#include "config_home.h"
#include "club/team_test.h"

namespace {

// As a member, home exists before SetUp runs and until after TearDown, so it spans everything the
// test writes.
struct Wappen_Test : Club_Welt {
    Config_Home home;
};

TEST_F(Wappen_Test, CrestFlagsFollowThePictureFiles)
{
    const std::string verzeichnis = W32_Dir_Tabelle[W32_DIR_WAPPENBILDER];
    // Without the directory the streams below would fail silently and no picture would be found.
    std::filesystem::create_directories(verzeichnis);
    // One name is padded with zeros and one is not, with different endings; both have to be
    // matched to their team number. Each temporary stream closes at the end of its statement, so
    // the files are complete before the scan.
    std::ofstream(verzeichnis + "/00002.jpg") << "x";
    std::ofstream(verzeichnis + "/3.tga") << "x";
    Team_Struktur_Array[1].flags = TEAM_FLAG_WAPPEN | 0x40 | 0x80 | TEAM_FLAG_NATIONALTEAM;
    Team_Struktur_Array[2].flags = 0x80;

    Netzwerk_Modus_Setzen(Netzmodus::Server); // a server keeps the flags it has
    Team_Wappen_Flags_Setzen();
    EXPECT_EQ(Team_Struktur_Array[1].flags, TEAM_FLAG_WAPPEN | 0x40 | 0x80 | TEAM_FLAG_NATIONALTEAM);

    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Team_Wappen_Flags_Setzen();
    // Team 1 has no picture, so its crest bit goes, along with 0x40 and 0x80, while the unrelated
    // national team bit stays. Teams 2 and 3 gain the crest bit, and team 2 loses its old 0x80.
    EXPECT_EQ(Team_Struktur_Array[1].flags, TEAM_FLAG_NATIONALTEAM);
    EXPECT_EQ(Team_Struktur_Array[2].flags, TEAM_FLAG_WAPPEN);
    EXPECT_EQ(Team_Struktur_Array[3].flags, TEAM_FLAG_WAPPEN);
    EXPECT_EQ(Team_Struktur_Array[0].flags, 0);
}

} // namespace
