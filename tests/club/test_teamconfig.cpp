/*
 * Checks how the clubs configuration 1_team.cfg becomes the global team arrays and how those
 * arrays are written back as text. A test puts text into the home folder, calls Team(0) and
 * compares Team_Fix_Array, Team_Struktur_Array, Team_Own_Array and the stadium queries with what
 * the text should yield. A Meldungen object has to exist before the call whose warnings, traces
 * and boxes are examined. The writer tests run Convert_Team_Config_Speichern on loaded teams,
 * which overwrites the same file, then compare its bytes or load it again. Because the arrays are
 * global, a test that needs the earlier state copies it before the next load.
 */
#include "cfg_welt.h"
#include "club/teamconfig_test.h"
#include "club/teamspieler.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/io.h"
#include "platform/read_config.h"
#include "club/team_test.h"

#include <filesystem>
#include <set>

namespace {

using Teamconfig_Test = Cfg_Welt;

// Builds a quoted player list as the file expects it: von 1700 and anzahl 3 give "1700,1701,1702"
// including the quotes. An anzahl of 0 gives an empty pair of quotes.
std::string spieler_liste(int von, int anzahl)
{
    std::string s = "\"";
    for (int i = 0; i < anzahl; ++i) s += (i ? "," : "") + std::to_string(von + i);
    return s + "\"";
}

// Five teams: the market, two country teams, a club in German keys and one in English.
std::string fixture(bool aktuelle_daten)
{
    // With aktuelle_daten false the DATA_VERSION row turns into an empty line, which the loader
    // treats as old data. LETZTES_TEAM names the highest number, so 4 means five teams. Several
    // values are chosen to be changed on reading: 22 players for a club, GRAFIK_NR 12345, the
    // colour 259, the nation Atlantis and the key UNSINN.
    return crlf({
        "; Probe",
        "LETZTES_TEAM 4",
        aktuelle_daten ? "DATA_VERSION 1" : "",
        "NEUES_TEAM",
        "NUMMER 0",
        "NAME \"Transfermarkt\"",
        "SPIELER \"0,1,2\"",
        "NEUES_TEAM",
        "NUMMER 1",
        "NAME \"Deutschland\"",
        "LANDNAME",
        "NATIONALTEAM",
        "NATION Deutschland",
        "KONTINENT \"mitte\"",
        "KLIMA 10,20,3000",
        "NEUES_TEAM",
        "NUMMER 2",
        "NAME Nordland",
        "LANDNAME",
        "KONTINENT \"Norden\"",
        "NEUES_TEAM",
        "NUMMER 3",
        "NAME \"SV Kesselbach\"",
        "KURZNAME \"Kessel\"",
        "GRAFIK_NR 12345",
        "STAERKE 99",
        "STARTPLATZ 7",
        "SPIELER " + spieler_liste(1700, 22),
        "STADION_NAME \"Kesselarena\"",
        "STADT \"Kesselbach\"",
        "NATION \"nordland\"",
        "STADION_SITZPL 12345",
        "STADION_STEHPL 2000",
        "TRIKOT_ART 11",
        "TW_TRIKOT_ART 10",
        "AUSWEICH_TRIKOT_ART 12",
        "AUSWEICH_TW_TRIKOT_ART 40",
        "F_TRIKOT_SPIELER \"255,254,253\"",
        "F_HOSE_TRAINER 1,2,259",
        "ZWEITE_MANNSCHAFT",
        "NEW_TEAM",
        "NUMBER 4",
        "NAME \"Real Ockstow\"",
        "SHORT_NAME \"Ockstow\"",
        "NATION \"Atlantis\"",
        "F_SHIRT_PLAYER \"1,2,3\"",
        "STRENGTH_GOAL 5",
        "UNSINN 3",
    });
}

TEST_F(Teamconfig_Test, ReadsEveryKeyInBothLanguagesAndCompletesTheClubs)
{
    // The continents have to be known before Team(0), which stores KONTINENT as an index into
    // them: "mitte" matches Mitte despite the small letter and gives 0, Norden gives 1.
    kontinente({"Mitte", "Norden"});
    home.config("1_team.cfg", fixture(true));
    Meldungen m;
    ASSERT_TRUE(Team(0));

    EXPECT_EQ(Team_Globale.anzahl_teams, 5);
    EXPECT_EQ(Team_Globale.transfermarkt_team, 0);
    // The text has no BASE_NATION row, yet team 1, Deutschland, becomes the base nation. Team 4
    // relies on this further down.
    EXPECT_EQ(Team_Globale.basis_nation, 1);
    // The stored value is not the number in the file: DATA_VERSION 1 is kept as 0, while a file
    // without the row is kept as 1, as the test for old data expects.
    EXPECT_EQ(Team_Globale.daten_version, 0);
    EXPECT_EQ(Team_Fix_Array[0].listengroesse, MAX_TRANSFERMARKTSPIELER);
    EXPECT_EQ(Team_Struktur_Array[0].spieleranzahl, 3);
    EXPECT_EQ(Team_Struktur_Array[1].flags, TEAM_FLAG_NATIONALTEAM | TEAM_FLAG_LANDNAME);
    EXPECT_EQ(Team_Struktur_Array[2].flags, TEAM_FLAG_LANDNAME);
    EXPECT_EQ(Team_Struktur_Array[3].flags, TEAM_FLAG_ZWEITE_MANNSCHAFT);
    // The two country teams have an entry in the land map; a club is marked with -1.
    EXPECT_EQ(Team_Land_Map[1], 1);
    EXPECT_EQ(Team_Land_Map[2], 2);
    EXPECT_EQ(Team_Land_Map[3], -1);
    EXPECT_EQ(Team_Fix_Array[1].kontinent, 0);
    EXPECT_EQ(Team_Fix_Array[2].kontinent, 1);
    // The third climate value is stored divided by 100, so 3000 becomes 30 and fits a byte. The
    // writer multiplies it again and puts 3000 in the file.
    const uint8_t klima[3] = {10, 20, 30};
    EXPECT_EQ(std::memcmp(Team_Fix_Array[1].klima, klima, 3), 0);

    const Team_Fix& k = Team_Fix_Array[3];
    EXPECT_STREQ(k.name, "SV Kesselbach");
    EXPECT_STREQ(k.kurzname, "Kessel");
    EXPECT_STREQ(k.stadt, "Kesselbach");
    // GRAFIK_NR 12345 is kept as 2345, without its leading digit.
    EXPECT_EQ(k.wappen, 2345);
    EXPECT_EQ(k.startplatz, 7);
    EXPECT_EQ(k.nation, 2); // case-insensitive
    EXPECT_EQ(k.trikot, 11);
    EXPECT_EQ(k.trikot_torwart, 10);
    EXPECT_EQ(k.trikot_alternativ, 12);
    EXPECT_EQ(k.trikot_alternativ_torwart, 40);
    // The colours lie one after the other, three bytes per F_ key, in the order the writer lists
    // them. F_TRIKOT_SPIELER is first and starts at 0; F_HOSE_TRAINER is twelfth and starts at 11
    // * 3 = 33.
    EXPECT_EQ(k.farben[0], 255);
    EXPECT_EQ(k.farben[2], 253);
    EXPECT_EQ(k.farben[33], 1);
    EXPECT_EQ(k.farben[35], 3); // the low byte of 259
    // A list longer than the club's 20 places keeps its first 20.
    ASSERT_EQ(Team_Struktur_Array[3].spieleranzahl, 20);
    EXPECT_EQ(Team_Spielerlisten[3][0], 1700);
    // Places 0 to 19 hold 1700 to 1719, so 1720 and 1721 from the end of the list are dropped.
    EXPECT_EQ(Team_Spielerlisten[3][19], 1719);
    int sitze = 0, steh = 0;
    ASSERT_TRUE(Stadion_Get_Platzarten(3, &sitze, &steh));
    EXPECT_EQ(sitze, 12345);
    EXPECT_EQ(steh, 2000);
    EXPECT_STREQ(Stadion_Get_Name(3), "Kesselarena");
    // Seats and standing places keep their exact numbers, but the capacity is rounded down: 12345
    // + 2000 = 14345 becomes 14000.
    EXPECT_EQ(Stadion_Get_Stadion(3, 0)->kapazitaet, 14000);

    // English keys; an unknown nation falls back to the base nation; defaults.
    const Team_Fix& o = Team_Fix_Array[4];
    EXPECT_STREQ(o.kurzname, "Ockstow");
    EXPECT_EQ(o.nation, 1);
    EXPECT_EQ(o.farben[1], 2);
    EXPECT_STREQ(o.stadt, "Stadt Namenlos");
    EXPECT_STREQ(Stadion_Get_Name(4), "Stadion Namenlos");
    ASSERT_TRUE(Stadion_Get_Platzarten(4, &sitze, &steh));
    // Team 4 has no STADION_SITZPL or STADION_STEHPL row, so its places are chosen by the loader
    // and can be checked by range and step alone.
    for (int v : {sitze, steh}) {
        EXPECT_EQ(v % 1000, 0);
        EXPECT_GE(v, 3000);
        EXPECT_LE(v, 30000);
    }
    EXPECT_EQ(Stadion_Get_Stadion(4, 0)->kapazitaet, sitze + steh);
    EXPECT_FALSE(Stadion_Get_Platzarten(0, &sitze, &steh)); // the market has no stadium

    // Starts at 1 because the market is left out. The fixture has no key for these start values,
    // so they have to come from the loader.
    for (int t = 1; t < 5; ++t) {
        const Team_Own& w = Team_Own_Array[t];
        EXPECT_GE(Team_Struktur_Array[t].moral, 50);
        EXPECT_LE(Team_Struktur_Array[t].moral, 70);
        EXPECT_GE(w.bewertung, 10);
        EXPECT_LE(w.bewertung, 90);
        EXPECT_EQ(w.freie_tausche, 2);
        EXPECT_EQ(w.tausch_countdown, 3);
        EXPECT_EQ(w.verhandlung, -1);
        const uint8_t taktik[7] = {0, 0, 4, 1, 2, 3, 2};
        EXPECT_EQ(std::memcmp(w.taktik, taktik, 7), 0);
        for (int32_t f : w.transferfenster) EXPECT_EQ(f, -1);
        EXPECT_EQ(Team_Fix_Array[t].liga, -1);
    }

    // An unknown key is reported in the log and in a box but does not make Team(0) fail; the rows
    // around it still count.
    EXPECT_EQ(m.gezaehlt("Team: Falscher Eintrag im CFG-File: UNSINN"), 1);
    EXPECT_TRUE(m.box("UNSINN"));
    EXPECT_EQ(m.gezaehlt("Team Nr. 4: Nation unbekannt!"), 1);
    EXPECT_EQ(m.gezaehlt("STRENGTH_GOAL"), 0);
    EXPECT_EQ(m.gezaehlt("Kontinent nicht gefunden!"), 0);
    // Despite its name the function gives the number of teams, 5, and not the highest number, 4.
    EXPECT_EQ(Team_Get_Letztes_Team(0), 5);
}

TEST_F(Teamconfig_Test, OldDataMakesEveryCountryTeamItsOwnNationalTeam)
{
    kontinente({"Mitte", "Norden"});
    // The appended rows have no NEUES_TEAM before them. NUMMER 4 alone leads back to the team, and
    // the unknown continent "Mond" leaves it at index 0 with one message.
    home.config("1_team.cfg", fixture(false) + crlf({"NUMMER 4", "KONTINENT \"Mond\""}));
    Meldungen m;
    ASSERT_TRUE(Team(0));
    EXPECT_EQ(Team_Globale.daten_version, 1);
    // Nordland's block has LANDNAME but neither NATIONALTEAM nor NATION. With old data the loader
    // adds the flag and makes the team its own nation; with current data the flag stays off.
    EXPECT_EQ(Team_Struktur_Array[2].flags, TEAM_FLAG_NATIONALTEAM | TEAM_FLAG_LANDNAME);
    EXPECT_EQ(Team_Fix_Array[2].nation, 2);
    EXPECT_EQ(Team_Fix_Array[4].kontinent, 0);
    EXPECT_EQ(m.gezaehlt("Kontinent nicht gefunden!"), 1);
}

TEST_F(Teamconfig_Test, BrokenFilesFail)
{
    // A null meldung means that the result is checked and the wording is not.
    struct Fall {
        const char* name;
        std::string text;
        bool ergebnis;
        const char* meldung;
    };
    // LETZTES_TEAM 1 permits the numbers 0 and 1, so 2 is refused. Before LETZTES_TEAM has been
    // read the range is [0,-1], which refuses even 0; the row therefore has to come before the
    // first NUMMER. In the third case team 1 is counted but has no block, and so no name. A
    // repeated LANDNAME brings a box and the load still succeeds.
    const Fall faelle[] = {
        {"team number past the last", crlf({"LETZTES_TEAM 1", "NUMMER 0", "NAME Markt", "NUMMER 2", "NAME X"}), false,
         "Das Team mit der Nummer \"2\" aus der Konfigurationsdatei \"1_team.cfg\" liegt au"},
        {"team number before the count", crlf({"NUMMER 0", "NAME Markt", "LETZTES_TEAM 1"}), false, "[0,-1]"},
        {"a team without name", crlf({"LETZTES_TEAM 2", "NUMMER 0", "NAME Markt", "NUMMER 2", "NAME X"}), false, nullptr},
        {"a thousand teams and more", crlf({"LETZTES_TEAM 1000", "NUMMER 0", "NAME Markt"}), false, nullptr},
        {"a country team named twice", crlf({"LETZTES_TEAM 1", "NUMMER 0", "NAME Markt", "NUMMER 1", "NAME Land", "LANDNAME", "LANDNAME"}),
         true, "Nationalteam 1 2x definiert!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        home.config("1_team.cfg", f.text);
        Meldungen m;
        EXPECT_EQ(Team(0), f.ergebnis);
        if (f.meldung) {
            EXPECT_TRUE(m.box(f.meldung));
        }
    }
    // No file at all.
    home.remove_config("1_team.cfg");
    // The last case above loaded two teams, so the 0 shows that the missing file decides the
    // answer and not what is still in the arrays.
    EXPECT_EQ(Team_Get_Letztes_Team(0), 0);
}

// A clubs file the game changed and can no longer read: the start offers the shipped
// copy the installation keeps; on "Ja" that copy takes its place, the player's file stays
// beside it, and the clubs read. The shipped copy itself damaged offers nothing.
TEST_F(Teamconfig_Test, ADamagedClubsFileMayGiveWayToTheShippedOne)
{
    // Static because a lambda with an empty capture list cannot reach ordinary local variables.
    // Both are set anew in each round.
    static int gefragt;
    static bool antwort;
    Os_Frage_Box_Hook_Setzen([](const char*, const char*) {
        ++gefragt;
        return antwort;
    });
    // The two texts differ, so comparing file contents later shows which one ended up under which
    // name.
    const std::string kaputt = crlf({"LETZTES_TEAM 2", "NUMMER 0", "NAME Markt", "NUMMER 1", "NAME \"\"", "NUMMER 2", "NAME X"});
    const std::string heil = fixture(true);
    std::filesystem::create_directories(home.config_path("ausgeliefert"));
    // gefragt is the number of questions expected. In the last case it is 0, so the "Ja" set there
    // is not used. gelesen stands for the whole outcome: the offer's result, the second load and
    // the contents of both files.
    struct Fall {
        const char* name;
        bool ausgeliefert_heil, antwort;
        int gefragt;
        bool gelesen;
    } faelle[] = {
        {"Ja", true, true, 1, true},
        {"Nein", true, false, 1, false},
        {"the shipped copy is the damaged one", false, true, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        home.config("1_team.cfg", kaputt);
        home.config("ausgeliefert/1_team.cfg", f.ausgeliefert_heil ? heil : kaputt);
        // The "Ja" round leaves this file behind; without the removal the "Nein" round would find
        // it and fail.
        home.remove_config("1_team.cfg.beschaedigt");
        gefragt = 0;
        antwort = f.antwort;
        Meldungen m;
        // Clears the record of a damaged file, so that what the offer and the check after it see
        // comes from this round's failed load.
        Read_Config_Schaden_Loeschen();
        ASSERT_FALSE(Team(0));
        EXPECT_EQ(App_Ausgelieferte_Fassung_Anbieten(), f.gelesen);
        EXPECT_EQ(gefragt, f.gefragt);
        // The record of the damage goes away when the replacement has been read; after a refusal,
        // or with a damaged shipped copy, it stays.
        EXPECT_EQ(Read_Config_Schaden_Datei() == nullptr, f.gelesen);
        EXPECT_EQ(Team(0), f.gelesen);
        EXPECT_EQ(datei_lesen(home.config_path("1_team.cfg")), f.gelesen ? heil : kaputt);
        // Where nothing was replaced, the expected empty text stands for a file that was not
        // created.
        EXPECT_EQ(datei_lesen(home.config_path("1_team.cfg.beschaedigt")), f.gelesen ? kaputt : "");
        Read_Config_Schaden_Loeschen();
    }
    // The hook outlives the test, so it is taken out again here.
    Os_Frage_Box_Hook_Setzen(nullptr);
}

TEST_F(Teamconfig_Test, LongNamesAreCutUntilTheyFitTheListColumn)
{
    // A fixed 12 pixels per character makes the widths predictable: 22 characters are 264 pixels
    // and are still cut, 20 are 240 and fit.
    Team_Namensbreite_Hook_Setzen([](const char* t) { return static_cast<int>(std::strlen(t)) * 12; });
    home.config("1_team.cfg", crlf({"LETZTES_TEAM 2", "NUMMER 0", "NAME Transfermarkt", "NUMMER 1",
                                    "NAME \"Abcdefghijklmnopqrstuvwxyz\"", "NUMMER 2", "NAME \"Abcdefghijklmnopqrst\""}));
    Meldungen m;
    ASSERT_TRUE(Team(0));
    // 24 characters are taken (288 pixels), cut two at a time to 20 (240 pixels).
    EXPECT_STREQ(Team_Fix_Array[1].name, "Abcdefghijklmnopqrst");
    EXPECT_STREQ(Team_Fix_Array[2].name, "Abcdefghijklmnopqrst");
    int gekuerzt = 0;
    for (const std::string& s : m.spuren()) gekuerzt += s.find("zu lang, wird zu") != std::string::npos;
    // The second name has 20 characters from the start and must pass untouched, so one trace is
    // expected for the two names.
    EXPECT_EQ(gekuerzt, 1);
}

// The writer's layout: value columns, header, CR LF, the rows by kind of team.
TEST_F(Teamconfig_Test, WriterLayoutByteForByte)
{
    kontinente({"Mitte", "Norden"});
    home.config("1_team.cfg",
                crlf({"BASE_NATION Nordland", "LETZTES_TEAM 2", "DATA_VERSION 1", "NUMMER 0", "NAME Transfermarkt",
                      "SPIELER \"0,1\"", "NUMMER 1", "NAME Nordland", "GRAFIK_NR 1", "LANDNAME", "KLIMA 10,20,3000",
                      "KONTINENT Norden", "NUMMER 2", "NAME \"SV Kesselbach\"", "KURZNAME Kessel", "GRAFIK_NR 345",
                      "STARTPLATZ 7", "SPIELER \"1700,1701\"", "STADION_NAME Kesselarena", "STADT Kesselbach",
                      "NATION Nordland", "STADION_SITZPL 12345", "STADION_STEHPL 1999", "TRIKOT_ART 11",
                      "TW_TRIKOT_ART 10", "AUSWEICH_TRIKOT_ART 12", "AUSWEICH_TW_TRIKOT_ART 40",
                      "F_TRIKOT_SPIELER 255,254,253", "F_HOSE_TRAINER 1,2,3", "ZWEITE_MANNSCHAFT"}));
    ASSERT_TRUE(Team(0));
    // Room for the 1700 players of the market and 20 for each of the two other teams. The club's
    // players 1700 and 1701 need records before their strengths are set below.
    ASSERT_EQ(Spieler_Arrays_Anlegen(1740), 1);
    Spieler_Struktur_Array[1700].staerke = 5000;
    // The writer takes STAERKE from the players and not from the file read. In whole thousands,
    // 5000 and 6999 give the 11 in the expected text.
    Spieler_Struktur_Array[1701].staerke = 6999;
    Convert_Team_Config_Speichern(0, "Probe");
    // The kind of team decides the rows: the market stops after SPIELER, a country team adds
    // climate, continent and LANDNAME, a club gets the long block. An empty player list still
    // writes its key and the blanks after it. Places are rounded down to steps of 500: 12345 / 500
    // = 24 gives 12000, and 1999 / 500 = 3 gives 1500.
    const std::string erwartet = crlf({
        "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<VEREINE>> IN 'NOLP'.",
        "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!"_cp,
        "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE."_cp,
        "; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls ",
        ";          die Liste nicht in Anführungszeichen steht !!! "_cp,
        "; INFO: KO/TE/IN wird momentan NICHT von NOLP beachtet !",
        "",
        "INFOTEXT \"Probe\"",
        "",
        "",
        "        DATA_VERSION                1",
        "",
        "        BASE_NATION               \"Nordland\"",
        "",
        "        LETZTES_TEAM                2",
        "",
        "NEUES_TEAM",
        "        NUMMER                                  0",
        "        NAME                 \"Transfermarkt\"",
        "        GRAFIK_NR                               0",
        "        SPIELER                \"0,1\"",
        "",
        "NEUES_TEAM",
        "        NUMMER                                  1",
        "        NAME                 \"Nordland\"",
        "        GRAFIK_NR                               1",
        "        SPIELER                ",
        "        KLIMA                10,20,3000",
        "        KONTINENT            \"Norden\"",
        "        LANDNAME",
        "",
        "NEUES_TEAM",
        "        NUMMER                                  2",
        "        NAME                 \"SV Kesselbach\"",
        "        KURZNAME             \"Kessel\"",
        "        GRAFIK_NR                             345",
        "        STAERKE                                11",
        "        STARTPLATZ                              7",
        "        SPIELER                \"1700,1701\"",
        "        STADION_NAME         \"Kesselarena\"",
        "        STADT                \"Kesselbach\"",
        "        NATION               \"Nordland\"",
        "        STADION_SITZPL                      12000",
        "        STADION_STEHPL                       1500",
        "        TRIKOT_ART                         11",
        "        TW_TRIKOT_ART                      10",
        "        AUSWEICH_TRIKOT_ART                12",
        "        AUSWEICH_TW_TRIKOT_ART             40",
        "        F_TRIKOT_SPIELER                    \"255,254,253\"",
        "        F_AUSW_TRIKOT_SPIELER               \"  0,  0,  0\"",
        "        F_ALTERN_TRIKOT_SPIELER             \"  0,  0,  0\"",
        "        F_HOSE_SPIELER                      \"  0,  0,  0\"",
        "        F_AUSW_HOSE_SPIELER                 \"  0,  0,  0\"",
        "        F_ALTERN_HOSE_SPIELER               \"  0,  0,  0\"",
        "        F_TRIKOT_WERBUNG                    \"  0,  0,  0\"",
        "        F_HOSE_STREIFEN                     \"  0,  0,  0\"",
        "        F_TRIKOT_TORWART                    \"  0,  0,  0\"",
        "        F_HOSE_TORWART                      \"  0,  0,  0\"",
        "        F_TRIKOT_TRAINER                    \"  0,  0,  0\"",
        "        F_HOSE_TRAINER                      \"  1,  2,  3\"",
        "        ZWEITE_MANNSCHAFT",
        "",
    });
    EXPECT_EQ(datei_lesen(home.config_path("1_team.cfg")), erwartet);

    // The alias list of the competitions file beside it.
    EXPECT_EQ(datei_lesen(home.config_path("1_wettbewerb_alias.cfg")), "Nordland   \t\t  1\r\nKes   \t\t  2\r\n");
}

// A club's alias is the first three characters of its short name once blanks and dashes are gone,
// so "K-e s" becomes Kes like the two before it. The first Kes stays bare, the next ones get 1 and
// 2. A country team uses its full name instead, so "Land Nord" gives LandNord and the short name
// "Ort" plays no part. Team 0, the market, gets no row.
TEST_F(Teamconfig_Test, AliasesOfLikeShortNamesGetACounter)
{
    ASSERT_EQ(Team_Arrays_Anlegen(5, 5, 0), 1);
    const char* kurz[] = {"", "Kessel", "Kesselb.", "K-e s", "Ort"};
    for (int t = 1; t < 5; ++t) Team_String(TEAM_KURZNAME, t, kurz[t], WRITE);
    Team_String(TEAM_NAME, 4, "Land Nord", WRITE);
    Team_Struktur_Array[4].flags = TEAM_FLAG_LANDNAME;
    // Through the game's own stream, whose state an earlier failed read must not leave behind.
    const std::string pfad = home.config_path("alias_probe.cfg");
    FILE* f = IO_Open_Write(pfad.c_str());
    ASSERT_NE(f, nullptr);
    Team_Alias_Liste_Schreiben(f);
    IO_Close(f);
    // The second "Kes" gets its counter; blanks and dashes never reach an alias.
    EXPECT_EQ(datei_lesen(pfad), "Kes   \t\t  1\r\nKes1   \t\t  2\r\nKes2   \t\t  3\r\nLandNord   \t\t  4\r\n");
}

TEST_F(Teamconfig_Test, WrittenFileReadsBackToTheSameRecords)
{
    kontinente({"Mitte", "Norden"});
    home.config("1_team.cfg", fixture(true));
    {
        // Takes up the messages the fixture provokes, such as the one for UNSINN, and ends with
        // the block, so that the count of warnings further down belongs to the second load.
        Meldungen still;
        ASSERT_TRUE(Team(0));
    }
    ASSERT_EQ(Spieler_Arrays_Anlegen(1780), 1);
    const int teams = Team_Globale.anzahl_teams;
    // Real copies are needed, because the second Team(0) fills the same global arrays again.
    std::vector<Team_Fix> fix(Team_Fix_Array, Team_Fix_Array + teams);
    std::vector<Team_Struktur> struktur(Team_Struktur_Array, Team_Struktur_Array + teams);
    std::vector<std::vector<int32_t>> listen;
    std::vector<std::pair<int, int>> plaetze;
    for (int t = 0; t < teams; ++t) {
        listen.emplace_back(Team_Spielerlisten[t], Team_Spielerlisten[t] + struktur[t].spieleranzahl);
        // Set to 0 because Stadion_Get_Platzarten reports failure for a team without a stadium,
        // such as the market, and the values are stored regardless.
        int s = 0, h = 0;
        Stadion_Get_Platzarten(t, &s, &h);
        plaetze.emplace_back(s, h);
    }
    Convert_Team_Config_Speichern(0, "Zurueck");
    Meldungen m;
    ASSERT_TRUE(Team(0));
    // The one warning is for loading twice. The written file no longer has UNSINN, and Atlantis
    // was already replaced by the base nation on the first load, so neither is reported again.
    EXPECT_EQ(m.warnungen().size(), 1u);
    EXPECT_EQ(m.gezaehlt("Doppeltes Init: Team() !"), 1);
    for (int t = 0; t < teams; ++t) {
        SCOPED_TRACE(t);
        const Team_Fix& a = fix[static_cast<size_t>(t)];
        const Team_Fix& b = Team_Fix_Array[t];
        EXPECT_STREQ(a.name, b.name);
        EXPECT_STREQ(a.kurzname, b.kurzname);
        EXPECT_STREQ(a.stadt, b.stadt);
        EXPECT_EQ(a.nation, b.nation);
        EXPECT_EQ(a.kontinent, b.kontinent);
        EXPECT_EQ(a.wappen, b.wappen);
        EXPECT_EQ(a.startplatz, b.startplatz);
        EXPECT_EQ(std::memcmp(a.klima, b.klima, 3), 0);
        EXPECT_EQ(std::memcmp(a.farben, b.farben, sizeof a.farben), 0);
        EXPECT_EQ(a.trikot, b.trikot);
        EXPECT_EQ(a.trikot_torwart, b.trikot_torwart);
        EXPECT_EQ(a.trikot_alternativ, b.trikot_alternativ);
        EXPECT_EQ(a.trikot_alternativ_torwart, b.trikot_alternativ_torwart);
        EXPECT_EQ(struktur[static_cast<size_t>(t)].flags, Team_Struktur_Array[t].flags);
        EXPECT_EQ(listen[static_cast<size_t>(t)],
                  std::vector<int32_t>(Team_Spielerlisten[t], Team_Spielerlisten[t] + Team_Struktur_Array[t].spieleranzahl));
        // A country team without a national team keeps no stadium in the file.
        if (Team_Ist_Reines_Landteam(t)) continue;
        int s = 0, h = 0;
        Stadion_Get_Platzarten(t, &s, &h);
        // The writer rounds down to steps of 500, so the 12345 seats come back as 12000. The whole
        // thousands chosen for team 4 come back unchanged.
        EXPECT_EQ(s, plaetze[static_cast<size_t>(t)].first / 500 * 500);
        EXPECT_EQ(h, plaetze[static_cast<size_t>(t)].second / 500 * 500);
    }
}

TEST_F(Teamconfig_Test, ClientsReadNoClubsFile)
{
    home.config("1_team.cfg", fixture(true));
    // The file is present and loads in other tests, so the failure comes from the client mode
    // alone. The mode has to be set before Team(0), which then leaves the teams uninitialised.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Meldungen m;
    EXPECT_FALSE(Team(0));
    EXPECT_EQ(m.gezaehlt("Client-Zugriff: Team()"), 1);
    EXPECT_FALSE(Team_Ist_Initialisiert());
}

} // namespace
