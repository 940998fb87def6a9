/*
 * Checks the reading and writing of the players' configuration files. Each test writes team files
 * with vereine and mostly a player file with spieler, then lets Spieler read the set and looks at
 * the records and the counted messages. The teams have to be read first, because the number of
 * players comes from them. The reader also fills in what the file leaves out, partly with drawn
 * numbers, so such values are checked by range or from a fixed place in the random sequence.
 * Whether a read was the first one is module state, which Spieler_Config_Zuruecksetzen puts back.
 */
#include "cfg_welt.h"
#include "club/spielerconfig.h"
#include "club/spielerconfig_test.h"
#include "os/os_text.h"
#include "platform/sortmisch.h"
#include "platform/w32_registry.h"

#include <filesystem>
#include <set>

namespace {

// Every attribute learned at 200 points, without prerequisites.
struct Spielerconfig_Test : Cfg_Welt {
    // With 200 points needed for every attribute, a learned and active one reads as 201 in the
    // tests below. The entries set to -1 name no attribute, so nothing stands in the way of
    // learning.
    void SetUp() override
    {
        Cfg_Welt::SetUp();
        for (int a = 0; a < GLOBAL_MAX_ATTRIBUTE; ++a) {
            Attribut_Definition_Struct& d = Attribut_Definition[a];
            d.id = a;
            d.noetige_punkte = 200;
            for (int& v : d.voraussetzung) v = -1;
            for (int& v : d.moeglich_wann) v = -1;
            for (int& v : d.schutz_gegen_neg) v = -1;
        }
        Attribut_Definition_Anzahl = GLOBAL_MAX_ATTRIBUTE;
    }
    // Two teams (1720 players): the market and the base nation's country team.
    void vereine(int satz = 0, bool aktuelle_daten = true)
    {
        // Sets count from 0 in the code and from 1 in the file name: set 0 is 1_team.cfg.
        // LETZTES_TEAM is the last number and not a count, so 1 means two teams. Without the
        // DATA_VERSION line the data count as old.
        home.config(std::to_string(satz + 1) + "_team.cfg",
                    crlf({"LETZTES_TEAM 1", aktuelle_daten ? "DATA_VERSION 1" : "", "NUMMER 0", "NAME Transfermarkt",
                          "NUMMER 1", "NAME Deutschland", "LANDNAME", "NATIONALTEAM"}));
        // Takes up the messages of the team read, so they stay out of what a test counts
        // afterwards.
        Meldungen still;
        // Reads set 0 whatever satz says; a call with 1 only adds the second set's file.
        ASSERT_TRUE(Team(0));
    }
    void spieler(const std::string& text, int satz = 0)
    {
        home.config(std::to_string(satz + 1) + "_spieler.cfg", text);
    }
};

// LETZTER_SPIELER is the highest number, one less than the count: 1719 stands for 1720 players.
std::string kopf(int letzter = 1719) { return crlf({"DATA_VERSION 1", "LETZTER_SPIELER " + std::to_string(letzter)}); }

TEST_F(Spielerconfig_Test, TheCountComesFromTheClubsFile)
{
    vereine();
    // One matching value, one too small and one far too large. A wrong one does not stop the read:
    // it is reported once and clears ok, and the count stays at the 1720 that follow from the
    // teams.
    for (int letzter : {1719, 1718, 5000}) {
        SCOPED_TRACE(letzter);
        spieler(kopf(letzter));
        Meldungen m;
        bool ok = false;
        EXPECT_TRUE(Spieler(0, -1, false, &ok));
        EXPECT_EQ(Spieler_Anzahl, 1720);
        EXPECT_EQ(ok, letzter == 1719);
        EXPECT_EQ(m.gezaehlt("Falsche Spielerzahl!"), letzter == 1719 ? 0 : 1);
        EXPECT_EQ(Spieler_Config_Satz, 0);
    }
}

TEST_F(Spielerconfig_Test, KeywordsInBothLanguages)
{
    vereine();
    spieler(kopf() + crlf({
                         "NEUER_SPIELER", "NUMMER 1700", "NAME \"Torwartsohn\"", "VORNAME \"Hans\"",
                         "LIEBLINGSPOS 99,99", "GESICHT 0", "RUECKENNUMMER 7", "SCOUT_SPIELER", "REST_EINSÄTZE 5"_cp,
                         "NEW_PLAYER", "NUMBER 1701", "NAME Stuermer", "FIRST_NAME Karl", "FAVOURITE_POS 20,10",
                         "STRENGTH 5999", "FACE 12345", "HEIGHT 190", "NATION deutschland",
                         "NEUER_SPIELER", "NUMMER 1702", "NAME \"Abwehr\"", "STÄRKE 5999"_cp, "MAX_STÄRKE 7999"_cp,
                         "LIEBLINGSPOS_X 2", "LIEBLINGSPOS_Y 3", "ART 1", "ERLERNT", "ERLERNT 4,60", "GESPERRT 3,5",
                         "GESPERRT", "VEREINSTREUE 150", "KRAFT 3", "QUATSCH 1", "HAUTFARBE 65269", "HAARFARBE 33280",
                         "NEUER_SPIELER", "NUMMER 1703",
                     }));
    Meldungen m;
    ASSERT_TRUE(Spieler(0, -1, false, nullptr));

    // 99,99 is the goalkeeper's position and ends up as column 3, row 0 and kind 0, without an ART
    // line.
    const Spieler_Fix& tw = Spieler_Fix_Array[1700];
    EXPECT_STREQ(tw.nachname, "Torwartsohn");
    // Only the initial and a point are kept of "Hans".
    EXPECT_STREQ(tw.vorname, "H.");
    EXPECT_EQ(tw.lieblings_x, 3);
    EXPECT_EQ(tw.lieblings_y, 0);
    EXPECT_EQ(tw.art, 0);
    EXPECT_EQ(tw.gesicht, 0);
    EXPECT_EQ(tw.nation, 1); // the base nation by default
    // One line fills two fields, the number from the file and the one the player wears.
    EXPECT_EQ(Spieler_Wert(SP_RUECKENNUMMER_DATEI, 1700, 0, READ), 7);
    EXPECT_EQ(Spieler_Wert(SP_RUECKENNUMMER, 1700, 0, READ), 7);
    EXPECT_TRUE(Spieler_Struktur_Array[1700].status & SP_STATUS_SCOUT);

    const Spieler_Fix& st = Spieler_Fix_Array[1701];
    EXPECT_STREQ(st.vorname, "K.");
    // The position 20,10 is turned into column 4, row 8, and the kind 3 follows from it, as this
    // record has no ART line.
    EXPECT_EQ(st.lieblings_y, 8);
    EXPECT_EQ(st.lieblings_x, 4);
    EXPECT_EQ(st.art, 3);
    EXPECT_EQ(st.gesicht, 12345);
    EXPECT_EQ(st.groesse, 190);
    EXPECT_EQ(st.nation, 1);
    // Strength goes down to whole thousands: 5999 becomes 5000.
    EXPECT_EQ(Spieler_Struktur_Array[1701].staerke, 5000);

    const int ab = 1702;
    EXPECT_EQ(Spieler_Struktur_Array[ab].staerke, 5000);
    // The maximum goes down to whole steps of 2000, so 7999 becomes 6000, and the start value
    // beside it gets the reduced number.
    EXPECT_EQ(Spieler_Struktur_Array[ab].max_staerke, 6000);
    EXPECT_EQ(Spieler_Client_Egal_Array[ab].max_staerke_start, 6000);
    EXPECT_EQ(Spieler_Fix_Array[ab].lieblings_x, 2);
    EXPECT_EQ(Spieler_Fix_Array[ab].lieblings_y, 3);
    EXPECT_EQ(Spieler_Fix_Array[ab].hautfarbe, 65269);
    EXPECT_EQ(Spieler_Fix_Array[ab].haarfarbe, 33280);
    // Learned means the 200 needed points and one more, which marks the attribute as active.
    // Locked ones, as 3 and 5 below, hold -1.
    EXPECT_EQ(Spieler_Wert(4, ab, 0, READ), 201);
    EXPECT_EQ(Spieler_Wert(3, ab, 0, READ), -1);
    EXPECT_EQ(Spieler_Wert(5, ab, 0, READ), -1);
    // GESPERRT without a value names no attribute: attribute 0 is not locked.
    EXPECT_EQ(Spieler_Wert(0, ab, 0, READ), 0);
    EXPECT_EQ(Spieler_Wert(SP_VEREINSTREUE, ab, 0, READ), 150);
    // The start values are copies of what the player has.
    EXPECT_EQ(Spieler_Client_Egal_Array[ab].start_attribute[4], 201);

    // Completion: a record the file names without anything, and one it never names.
    for (int p : {1703, 5}) {
        // Completion has to give both the same kind of content. The name is the player's own
        // number as text, and the drawn row starts at 1, so neither lands on row 0, where the
        // goalkeeper above stands.
        SCOPED_TRACE(p);
        EXPECT_STREQ(Spieler_Fix_Array[p].nachname, std::to_string(p).c_str());
        EXPECT_STREQ(Spieler_Fix_Array[p].vorname, "J.");
        EXPECT_GE(Spieler_Fix_Array[p].lieblings_x, 0);
        EXPECT_LE(Spieler_Fix_Array[p].lieblings_x, 6);
        EXPECT_GE(Spieler_Fix_Array[p].lieblings_y, 1);
        EXPECT_LE(Spieler_Fix_Array[p].lieblings_y, 10);
        EXPECT_GE(Spieler_Fix_Array[p].groesse, 150);
        EXPECT_LE(Spieler_Fix_Array[p].groesse, 214);
        EXPECT_EQ(Spieler_Fix_Array[p].gesicht, 0);
    }
    // Every record has to be complete, not just those the file names. ASSERT stops at the first
    // bad player, which avoids up to 1720 repeats of one failure.
    for (int p = 0; p < Spieler_Anzahl; ++p) {
        ASSERT_NE(Spieler_Fix_Array[p].nachname[0], 0) << p;
        ASSERT_GE(Spieler_Struktur_Array[p].rest_einsaetze, 12) << p;
        ASSERT_LE(Spieler_Struktur_Array[p].rest_einsaetze, 150) << p;
        ASSERT_GE(Spieler_Struktur_Array[p].moral, 2) << p;
        ASSERT_EQ(Spieler_Struktur_Array[p].status & ~SP_STATUS_SCOUT, 0u) << p;
    }

    // An unknown keyword is reported and skipped. The read goes on: the colours that follow
    // QUATSCH in the file were taken over above.
    EXPECT_EQ(m.gezaehlt("Spieler: Falscher Eintrag im CFG-File: KRAFT"), 1);
    EXPECT_EQ(m.gezaehlt("Spieler: Falscher Eintrag im CFG-File: QUATSCH"), 1);
    EXPECT_EQ(m.gezaehlt("STARS:0"), 1);
}

// A new game draws the remaining appearances of every player; the editor's reading keeps
// those the file gives, and draws the same numbers, so that the game's sequence after it
// is the one it always was.
TEST_F(Spielerconfig_Test, TheEditorsReadingKeepsTheFilesAppearances)
{
    vereine();
    spieler(kopf() + crlf({"NEUER_SPIELER", "NUMMER 1700", "NAME \"Eins\"", "REST_EINSÄTZE 77"_cp, "NEUER_SPIELER",
                           "NUMMER 1701", "NAME \"Zwei\"", "REST_EINSÄTZE 0"_cp, "NEUER_SPIELER", "NUMMER 1702",
                           "NAME \"Drei\"", "REST_EINSÄTZE 151"_cp, "NEUER_SPIELER", "NUMMER 1719", "NAME \"Vier\""}));
    // Holds the appearances of the four players and the place in the random sequence after the
    // read, once for each way of reading.
    struct Lauf {
        int einsaetze[4];
        int danach;
    } lauf[2];
    // Both runs start from this place, otherwise their drawn numbers could not be compared.
    const int start = SortMisch_Get_Index();
    for (int behalten = 0; behalten < 2; ++behalten) {
        // Makes each read a first one, so that both runs begin with the module in the same state.
        Spieler_Config_Zuruecksetzen();
        SortMisch_Set_Index(start, 0);
        Spieler_Einsaetze_Aus_Datei(behalten != 0);
        Meldungen m;
        ASSERT_TRUE(Spieler(0, -1, false, nullptr));
        // The switch is turned off as soon as the read is done, so that it cannot reach into a
        // later one.
        Spieler_Einsaetze_Aus_Datei(false);
        int i = 0;
        for (int p : {1700, 1701, 1702, 1719}) lauf[behalten].einsaetze[i++] = Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ);
        lauf[behalten].danach = SortMisch_Get_Index();
    }
    // Only the second run is held to 77. The first one draws this player's number, which may be
    // anything in the range.
    EXPECT_EQ(lauf[1].einsaetze[0], 77);
    // No valid value in the file: drawn as for a new game.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(lauf[1].einsaetze[i], lauf[0].einsaetze[i]) << i;
    EXPECT_EQ(lauf[1].danach, lauf[0].danach);
}

TEST_F(Spielerconfig_Test, ABadPlayerNumberFallsBackToSetZeroOnce)
{
    // Both sets need their team file. The player file of set 1 then names 1720, one past the last
    // valid number.
    vereine(0);
    vereine(1);
    spieler(kopf() + crlf({"NUMMER 1710", "NAME Standard"}), 0);
    spieler(kopf() + crlf({"NUMMER 1720", "NAME Falsch"}), 1);
    {
        Meldungen m;
        bool ok = false;
        // False says that the asked set was not read, although usable records are there: those of
        // set 0, as the name "Standard" and Spieler_Config_Satz show. ok is still true, because
        // the player count of the set that was read fits.
        EXPECT_FALSE(Spieler(1, -1, false, &ok));
        EXPECT_TRUE(ok);
        EXPECT_EQ(Spieler_Anzahl, 1720);
        EXPECT_STREQ(Spieler_Fix_Array[1710].nachname, "Standard");
        EXPECT_EQ(Spieler_Config_Satz, 0);
        // The message names the file of the refused set, and the count of one shows that the
        // fallback did not report again.
        EXPECT_EQ(m.gezaehlt("Der Spieler mit der Nummer \"1720\" aus der Konfigurationsdatei \"2_spieler.cfg\""), 1);
    }
    // Set 0 itself bad, here by a number before the count: the read fails instead of starting over.
    for (const std::string& text : {kopf() + crlf({"NUMMER -1"}), crlf({"NUMMER 3", "LETZTER_SPIELER 1719"})}) {
        spieler(text, 0);
        Meldungen m;
        EXPECT_FALSE(Spieler(0, -1, false, nullptr));
        // There is no other set to fall back to, so no records are left and the count says so with
        // -1.
        EXPECT_EQ(Spieler_Anzahl, -1);
        EXPECT_EQ(m.gezaehlt("Der Spieler mit der Nummer"), 1);
    }
}

TEST_F(Spielerconfig_Test, OldDataRescalesStrengthsAndGeneratesTheRest)
{
    // Neither the team file nor the player file below carries a DATA_VERSION line.
    vereine(0, false);
    std::string text = crlf({"LETZTER_SPIELER 1719"});
    for (int p = 1700; p < 1720; ++p)
        text += crlf({"NUMMER " + std::to_string(p), "STÄRKE 800"_cp, "ART 2", "MAX_STÄRKE 2000"});
    spieler(text);
    ASSERT_TRUE(Spieler(0, -1, false, nullptr));
    std::set<int> gesehen;
    for (int p = 1700; p < 1720; ++p) {
        const int s = Spieler_Struktur_Array[p].staerke;
        // The four results traced: 800 x 9 = 7200 becomes 7000, x 10 stays 8000, x 11 = 8800
        // becomes 8500 and x 12 = 9600 becomes 9500.
        EXPECT_TRUE(s == 7000 || s == 8000 || s == 8500 || s == 9500) << s; // 800 x 9..12, down to 500
        gesehen.insert(s);
        const int m = Spieler_Struktur_Array[p].max_staerke;
        EXPECT_EQ(m % 2000, 0);
        // The lower limit is the strength cut to a step of 2000, so 7000 demands at least 6000 and
        // 9500 at least 8000.
        EXPECT_GE(m, s / 2000 * 2000);
        EXPECT_LE(m, 12000);
        EXPECT_EQ(Spieler_Client_Egal_Array[p].max_staerke_start, m);
        int aktiv = 0;
        // Above 200 an attribute counts as active; at most three may have been given out.
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a) aktiv += Spieler_Struktur_Array[p].attribute[a] > 200;
        EXPECT_LE(aktiv, 3);
    }
    // Twenty players who all came out equal would mean that the factor is not drawn for each of
    // them.
    EXPECT_GT(gesehen.size(), 1u);
}

TEST_F(Spielerconfig_Test, WriterLayoutAndWhatReadsBack)
{
    vereine();
    spieler(kopf());
    ASSERT_TRUE(Spieler(0, -1, false, nullptr));
    // Completion drew values for these two, so every field that the expected text shows and that
    // could vary is fixed here. Player 1 keeps the completed name, which is his number.
    for (int p : {0, 1}) {
        Spieler_Struktur& s = Spieler_Struktur_Array[p];
        Spieler_Fix& f = Spieler_Fix_Array[p];
        std::memset(s.attribute, 0, sizeof s.attribute);
        s.staerke = 5000;
        // Deliberately not a multiple of 2000: the file has to show 6000.
        s.max_staerke = 7000;
        s.rest_einsaetze = 90;
        f.groesse = 181;
        f.lieblings_x = 4;
        f.lieblings_y = 9;
        f.hautfarbe = 65139;
        f.haarfarbe = 0;
        Spieler_Client_Egal_Array[p].rueckennummer_datei = 9;
    }
    std::strcpy(Spieler_Fix_Array[0].nachname, "Kesselmohr");
    std::strcpy(Spieler_Fix_Array[0].vorname, "W.");
    Spieler_Fix_Array[0].art = 3;
    Spieler_Fix_Array[0].gesicht = static_cast<int32_t>(0x80000000u | 4711u); // a picture of his own
    Spieler_Struktur_Array[0].attribute[4] = 120;  // learning: written as learned
    Spieler_Struktur_Array[0].attribute[12] = 250;
    Spieler_Struktur_Array[0].attribute[3] = -1;
    Spieler_Struktur_Array[0].attribute[48] = 300; // a goalkeeper's skill is not a striker's
    Spieler_Struktur_Array[0].status = SP_STATUS_SCOUT;
    Spieler_Fix_Array[1].art = 0;
    Spieler_Struktur_Array[1].attribute[2] = 300;
    Spieler_Struktur_Array[1].attribute[48] = 300;
    // A lock is written for the goalkeeper too, in a GESPERRT line of its own.
    Spieler_Struktur_Array[1].attribute[41] = -1;
    Spieler_Struktur_Array[1].status = 0;
    Convert_Spieler_Config_Speichern(0, "Probe");

    const std::string datei = datei_lesen(home.config_path("1_spieler.cfg"));
    const std::string erwartet = crlf({
        "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<SPIELER>> IM 'NOLP'.",
        "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!"_cp,
        "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE."_cp,
        "; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls ",
        ";          die Liste nicht in Anführungszeichen steht !!! "_cp,
        "INFOTEXT \"Probe\"",
        "",
        "",
        "        DATA_VERSION                1",
        "",
        "",
        "        LETZTER_SPIELER             1719",
        "",
        "NEUER_SPIELER",
        "  NUMMER                           0",
        "  NAME          \"Kesselmohr\"",
        "  VORNAME       \"W.\"",
        "  STÄRKE                         5000"_cp,
        "  MAX_STÄRKE                     6000"_cp,
        "  NATION        \"Deutschland\"",
        "  GROESSE                        181",
        "  ART                            3",
        "  REST_EINSÄTZE                  90"_cp,
        "  LIEBLINGSPOS_X                 4",
        "  LIEBLINGSPOS_Y                 9",
        "  RUECKENNUMMER                    9",
        "  GESICHT                       4711",
        "  HAUTFARBE                        65139",
        "  HAARFARBE                        0",
        "  ERLERNT          4,12",
        "  GESPERRT         3",
        "  SCOUT_SPIELER",
        "",
        "",
        "NEUER_SPIELER",
        "  NUMMER                           1",
        "  NAME          \"1\"",
        "  VORNAME       \"J.\"",
        "  STÄRKE                         5000"_cp,
        "  MAX_STÄRKE                     6000"_cp,
        "  NATION        \"Deutschland\"",
        "  GROESSE                        181",
        "  ART                            0",
        "  REST_EINSÄTZE                  90"_cp,
        "  LIEBLINGSPOS_X                 4",
        "  LIEBLINGSPOS_Y                 9",
        "  RUECKENNUMMER                    9",
        "  GESICHT                          0",
        "  HAUTFARBE                        65139",
        "  HAARFARBE                        0",
        "  ERLERNT          48",
        "  GESPERRT         41",
        "  ",
        "",
        "",
    });
    // Only the head of the file and the first two records are compared. The rest holds drawn
    // values and is checked by its number of records.
    ASSERT_GE(datei.size(), erwartet.size());
    EXPECT_EQ(datei.substr(0, erwartet.size()), erwartet);
    size_t records = 0;
    // Each search starts one character behind the last hit, so every record is counted once.
    for (size_t i = datei.find("NEUER_SPIELER"); i != std::string::npos; i = datei.find("NEUER_SPIELER", i + 1)) ++records;
    EXPECT_EQ(records, 1720u);
    // The first line feed has to be the second half of a carriage return pair.
    EXPECT_EQ(datei.find('\n'), datei.find("\r\n") + 1);

    // Learning progress comes back as learned and active; the picture mark is not in the file.
    Meldungen m;
    ASSERT_TRUE(Spieler(0, -1, false, nullptr));
    // 120 and 250 both come back as 201, since the file names learned attributes without their
    // points.
    EXPECT_EQ(Spieler_Wert(4, 0, 0, READ), 201);
    EXPECT_EQ(Spieler_Wert(12, 0, 0, READ), 201);
    EXPECT_EQ(Spieler_Wert(3, 0, 0, READ), -1);
    EXPECT_EQ(Spieler_Wert(48, 1, 0, READ), 201);
    EXPECT_EQ(Spieler_Wert(41, 1, 0, READ), -1);
    EXPECT_EQ(Spieler_Fix_Array[0].gesicht, 4711);
    EXPECT_TRUE(Spieler_Struktur_Array[0].status & SP_STATUS_SCOUT);
    EXPECT_FALSE(Spieler_Struktur_Array[1].status & SP_STATUS_SCOUT);
    EXPECT_EQ(m.gezaehlt("Falscher Eintrag"), 0);
}

TEST_F(Spielerconfig_Test, PlayersWithAPictureOfTheirOwnAreMarked)
{
    vereine();
    // These records have no NEUER_SPIELER line; a NUMMER alone is enough to choose the player.
    spieler(kopf() + crlf({"NUMMER 5", "GESICHT 4711", "NUMMER 6", "GESICHT 99"}));
    const std::filesystem::path bilder = W32_Dir_Tabelle[W32_DIR_SPIELERBILDER];
    std::filesystem::create_directories(bilder);
    // One byte is no picture, yet the mark is expected, so the file's presence and name decide and
    // not its content.
    std::ofstream(bilder / "5.jpg") << "x";
    // A number far beyond the 1720 players; such a file must not lead to a write outside the
    // records.
    std::ofstream(bilder / "99999.tga") << "x";
    ASSERT_TRUE(Spieler(0, -1, false, nullptr));
    // The mark is bit 31 on top of the face code, so 4711 itself is kept below it.
    EXPECT_EQ(static_cast<uint32_t>(Spieler_Fix_Array[5].gesicht), 0x80000000u | 4711u);
    EXPECT_EQ(Spieler_Fix_Array[6].gesicht, 99);
    std::filesystem::remove(bilder / "5.jpg");
    // Marking again also takes marks away: with the picture gone, only the plain code is left.
    Spieler_Markiere_Gesichter();
    EXPECT_EQ(Spieler_Fix_Array[5].gesicht, 4711);
    std::filesystem::remove(bilder / "99999.tga");
}

TEST_F(Spielerconfig_Test, ClientsReadNoPlayersFile)
{
    vereine();
    spieler(kopf());
    // Set only after vereine has read the teams. From then on the player read is refused with a
    // message, although a sound file lies ready.
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Meldungen m;
    EXPECT_FALSE(Spieler(0, -1, false, nullptr));
    EXPECT_EQ(m.gezaehlt("Client-Zugriff: Spieler()"), 1);
    EXPECT_EQ(Spieler_Anzahl, -1);
}

// The first read of a process is quiet; a second one frees the records first and
// says so. Putting the module back makes the next read a first one again.
TEST_F(Spielerconfig_Test, ASecondReadIsADoubleInitUntilTheModuleIsReset)
{
    vereine();
    spieler(kopf());
    {
        // One collector spans both reads, so the count has to go from 0 to 1 with the second.
        Meldungen m;
        ASSERT_TRUE(Spieler(0, -1, false, nullptr));
        EXPECT_EQ(m.gezaehlt("Doppeltes Init: Spieler() !"), 0);
        ASSERT_TRUE(Spieler(0, -1, false, nullptr));
        EXPECT_EQ(m.gezaehlt("Doppeltes Init: Spieler() !"), 1);
        EXPECT_EQ(Spieler_Anzahl, 1720);
    }
    // Frees the records as well as forgetting the earlier read, so pointers into the arrays must
    // not be used after it.
    Spieler_Config_Zuruecksetzen();
    EXPECT_EQ(Spieler_Anzahl, -1);
    EXPECT_EQ(Spieler_Struktur_Array, nullptr);
    Meldungen m;
    // The file is still there, so the same records can be built again, this time without the
    // message.
    ASSERT_TRUE(Spieler(0, -1, false, nullptr));
    EXPECT_EQ(m.gezaehlt("Doppeltes Init: Spieler() !"), 0);
    EXPECT_EQ(Spieler_Anzahl, 1720);
}

} // namespace
