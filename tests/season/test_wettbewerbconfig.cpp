// The competitions file: the reader on small files, one group of keywords at a time,
// with the messages it shows for what it cannot take.
#include "wettbewerb_welt.h"

#include "os/os_text.h"
#include "platform/read_config.h"

using namespace std::string_literals;

namespace {

using Config_Test = Wettbewerb_Welt;

// A competition block: NEUER_WETTBEWERB, its identification and the given lines.
std::string block(const std::string& id, std::initializer_list<std::string> zeilen)
{
    // NEUER_WETTBEWERB and IDENTIFIKATION come first in each block, so a block takes two lines
    // more than the lines given to it. Tests that need a record without an identification write
    // their text by hand instead.
    std::string s = "NEUER_WETTBEWERB\r\nIDENTIFIKATION " + id + "\r\n";
    for (const std::string& z : zeilen) s += z + "\r\n";
    return s;
}

const std::string KOPF = "; Wettbewerbe der Tests\r\nVERSION 201\r\n";

} // namespace

// Several MODUS lines in one record add up as bits, as record C shows with three of them. An
// unknown mode is reported, yet the read still returns 1.
TEST_F(Config_Test, ModesAreReadInEitherLanguageAndAnyCase)
{
    ASSERT_EQ(lesen(KOPF + block("A", {"NAME A", "MODUS ko_system"}) +
                    block("B", {"NAME B", "MODUS QUALIFIKANTEN_AUS_LIGABAUM"}) +
                    block("C", {"NAME C", "MODE RETURN_GAMES", "MODUS Losen", "MODUS ENGLISH_TABLE"}) +
                    block("D", {"NAME D", "MODUS dummy", "MODUS REPLAY_IF_DRAW", "MODUS NUR_ERSTE_RUNDE_LOSEN"}) +
                    block("E", {"NAME E", "MODUS GIBTESNICHT"})),
              1);
    // The file gives A one mode, but the knock-out mode brings the penalty shoot-out bit with it.
    // The same holds for B, whose qualifiers come from the league tree.
    EXPECT_EQ(w(0).modus, WETTBEWERB_KO_SYSTEM | WETTBEWERB_ELFMETERSCHIESSEN);
    EXPECT_EQ(w(1).modus, WETTBEWERB_QUALI_AUS_LIGABAUM | WETTBEWERB_ELFMETERSCHIESSEN);
    EXPECT_EQ(w(2).modus, WETTBEWERB_RUECKSPIELE | WETTBEWERB_LOSEN | WETTBEWERB_ENGLISCHE_TABELLE);
    // dummy and REPLAY_IF_DRAW are accepted without a message and leave no bit behind, so the
    // third mode stands alone.
    EXPECT_EQ(w(3).modus, WETTBEWERB_NUR_ERSTE_RUNDE_LOSEN);
    EXPECT_EQ(w(4).modus, 0u);
    EXPECT_EQ(boxen_mit("[26] Syntax-Error in wettbewerb.cfg:\n - (100) Unbekannter Modus (GIBTESNICHT)"), 1);
    EXPECT_EQ(boxen().size(), 1u);
}

TEST_F(Config_Test, ValuesOutsideTheirRangeTakeTheBoundOrTheirReplacement)
{
    // Some keywords stand twice in A on purpose: the second line carries a value that must not
    // undo the first. B mixes German and English keywords to show that both reach the same fields.
    ASSERT_EQ(lesen(KOPF + block("A", {"NAME A", "QUOTE_WOCHENTAG 5", "TEAMS 1", "KALENDER_POSITION 600",
                                       "BEST_OF_X 2", "BEST_OF_X 1", "POKAL_PRAEMIE JA", "POKAL_PRAEMIE NEIN",
                                       "STARTWOCHE 60", "ANZ_PARALLEL_GRUPPEN 0", "WICHTIG 150", "ERSTE_GELBSPERRE 0",
                                       "AUSRICHTER -5", "ANZ_QUALI_AUS_LIGABAUM 8", "ANZ_QUALI_AUS_LIGABAUM 0"}) +
                    block("B", {"NAME B", "QUOTE_WEEKDAY 150", "WIN_BONUS 9000000", "HALFTIME_PERIOD_EXT. 10",
                                "EVERY_X_YEARS 4", "STARTYEAR 2", "SPIELTAGE 50", "GOLDEN_GOAL JA",
                                "QUALI_AT_SEASONSTART YES", "LAND 7", "HOST 12", "GRAFIK_NUMMER 17"}) +
                    block("C", {"NAME C", "QUOTE_WOCHENTAG 50", "TEAMS 24", "KALENDER_POSITION 4"}) +
                    block("D", {"NAME D", "KALENDER_POSITION 100"}) + block("E", {"NAME E"})),
              1);
    // A weekday quota out of range becomes 100 and not the nearer bound: 5 here and 150 in B both
    // end at 100, while 50 in C is kept.
    EXPECT_EQ(w(0).quote_wochentag, 100);
    EXPECT_EQ(w(0).teams, 2);
    // The working team count follows the corrected TEAMS value, so the two fields agree after
    // TEAMS 1 was raised to 2.
    EXPECT_EQ(w(0).anzahl_teams, 2);
    EXPECT_EQ(w(0).kalender_position, 500);
    EXPECT_EQ(w(0).best_of, 2);
    // NEIN does not clear the flag that the JA before it has set.
    EXPECT_EQ(w(0).pokal_praemie, 1);
    EXPECT_EQ(w(0).startwoche, 51);
    EXPECT_EQ(w(0).parallelgruppen, 1);
    EXPECT_EQ(w(0).wichtig, 100);
    EXPECT_EQ(w(0).erste_gelbsperre, 1);
    EXPECT_EQ(w(0).ausrichter, -1);
    // The later line with 0 leaves the 8 in place.
    EXPECT_EQ(w(0).quali_aus_ligabaum, 8);
    EXPECT_EQ(w(1).quote_wochentag, 100);
    EXPECT_EQ(w(1).sieg_praemie, 5000000);
    EXPECT_EQ(w(1).halbzeit_laenge_verl, 10);
    EXPECT_EQ(w(1).alle_x_jahre, 4);
    EXPECT_EQ(w(1).startjahr, 2);
    // 46 is also the number of round names a record can hold, so each matchday that is kept has a
    // place for its name.
    EXPECT_EQ(w(1).spieltage, 46);
    EXPECT_EQ(w(1).golden_goal, 1);
    EXPECT_EQ(w(1).quali_zu_saisonstart, 1);
    EXPECT_EQ(w(1).land, 7);
    EXPECT_EQ(w(1).ausrichter, 12);
    EXPECT_EQ(w(1).grafik, 17);
    EXPECT_EQ(w(2).quote_wochentag, 50);
    EXPECT_EQ(w(2).teams, 24);
    // The calendar position is a ticket price percentage: 50 at least, the template's 5 without a line.
    EXPECT_EQ(w(2).kalender_position, 50);
    EXPECT_EQ(w(3).kalender_position, 100);
    EXPECT_EQ(w(4).kalender_position, 5);
    // These corrections are made without a message. The text of the first box is streamed when the
    // check fails, so front() is not called on an empty list.
    EXPECT_TRUE(boxen().empty()) << boxen().front();
}

TEST_F(Config_Test, RoundNamesFillTheMatchdaysInLineOrder)
{
    // These lines are put behind block B and so belong to it, B being the last record begun. There
    // are 47 of them, one more than a record has places for.
    std::string runden;
    for (int i = 0; i < 47; ++i) runden += "RUNDENTEXT 1.RUNDE\r\n";
    ASSERT_EQ(lesen(KOPF + block("A", {"NAME A", "RUNDENTEXT FINAL", "RUNDENTEXT FINALE", "RUNDENTEXT ROUND",
                                       "RUNDENTEXT prelim", "RUNDENTEXT 6.RUNDE", "RUNDENTEXT ENDSPIEL"}) +
                    block("B", {"NAME B"}) + runden),
              1);
    // Each known name is stored as a number, in the order of the lines. FINAL and FINALE are two
    // spellings of one round and share the 7.
    EXPECT_EQ(w(0).rundentext[0], 7);
    EXPECT_EQ(w(0).rundentext[1], 7);
    EXPECT_EQ(w(0).rundentext[2], 10);
    EXPECT_EQ(w(0).rundentext[3], 9);
    EXPECT_EQ(w(0).rundentext[4], 15);
    // ENDSPIEL is the sixth line but is no known name, so place 5 keeps the -1 of an unused
    // matchday.
    EXPECT_EQ(w(0).rundentext[5], -1);
    EXPECT_EQ(boxen_mit("(100) Unbekannter Modus (ENDSPIEL)"), 1);
    // The 47th name has no matchday left in the record: it is left out, with a warning.
    for (int i = 0; i < WETTBEWERB_RUNDENTEXTE; ++i) EXPECT_EQ(w(1).rundentext[i], 1);
    EXPECT_EQ(boxen_mit("(205) RUNDENTEXT in B: mehr als 46 Spieltage"), 1);
    EXPECT_EQ(boxen().size(), 2u);
}

TEST_F(Config_Test, RecordsTakeTheirIdentificationNamesAndNumbersInFileOrder)
{
    ASSERT_EQ(lesen("; Kommentar\r\nINFOTEXT \"Eine Beschreibung\"\r\nVERSION 201\r\n" +
                    block("ERSTELIGA", {"NAME \"Eine sehr lange Bezeichnung der Liga\"", "IDENTIFIKATION ZWEITE",
                                        "GRUPPEN_NAME \"Gruppe Nord und Sued mit Anhang\""}) +
                    block("ZWEITE", {"QUATSCH 3"}) + block("DRITTE", {"NAME Dritte"})),
              1);
    // The name is cut to 24 characters and the group name below to 19, both without a message.
    EXPECT_STREQ(w(0).name, "Eine sehr lange Bezeichn");
    EXPECT_STREQ(w(0).gruppen_name, "Gruppe Nord und Sue");
    // The first identification wins; the second line, ZWEITE, does not rename the record.
    EXPECT_STREQ(w(0).alias, "ERSTELIGA");
    // Ids run from 50 in file order: record 0 has 50, record 1 has 51, and record 198 of a full
    // table has 248.
    EXPECT_EQ(w(0).id, 50);
    // The second identification of a record is not counted: ZWEITE names record 1.
    EXPECT_EQ(w(1).id, 51);
    // Block ZWEITE has no NAME line, and its record then carries the name of the record before it.
    EXPECT_STREQ(w(1).name, w(0).name);
    EXPECT_EQ(w(2).id, 52);
    EXPECT_STREQ(w(2).name, "Dritte");
    EXPECT_EQ(w(3).name[0], 0);
    Liste_Element* ids = Wettbewerb_Alias_Liste(WETTBEWERB_ALIAS_IDENTIFIKATION);
    // The file has four IDENTIFIKATION lines but the list has three entries, one for each record,
    // with the record's index as key.
    ASSERT_EQ(Liste_Count(ids), 3);
    EXPECT_EQ(Liste_First_Element(ids)->next->key, 1);
    EXPECT_STREQ(static_cast<const char*>(Liste_First_Element(ids)->next->data), "ZWEITE");
    // INFOTEXT is skipped; an unknown keyword is named.
    EXPECT_EQ(boxen_mit("[11] Syntax-Error in wettbewerb.cfg:\n - (101) Unbekannter Befehl (QUATSCH)"), 1);
    EXPECT_EQ(boxen().size(), 1u);
}

TEST_F(Config_Test, AFileOfTooManyCompetitionsFillsAllButTheLastRecord)
{
    std::string text = KOPF;
    // 250 blocks are offered and records 0 to 198 are filled. The other 51 blocks are dropped with
    // a single message, and record 199 keeps its empty name.
    for (int i = 0; i < 250; ++i) text += block("W" + std::to_string(i), {"NAME W" + std::to_string(i), "TEAMS 4"});
    ASSERT_EQ(lesen(text), 1);
    EXPECT_STREQ(w(198).name, "W198");
    EXPECT_EQ(w(198).id, 50 + 198);
    EXPECT_EQ(w(199).name[0], 0);
    EXPECT_EQ(boxen_mit("Zu viele Wettbewerbe...\rWettbewerbe werden teilweise ignoriert."), 1);
    EXPECT_EQ(boxen().size(), 1u);
}

// The order of the reads matters here, because the reader remembers which set it last read without
// a fatal error. The first read has no such set to turn to, the later ones do.
TEST_F(Config_Test, AMissingIdentificationFallsBackToTheLastGoodSetOrEndsTheProgram)
{
    const std::string gut = KOPF + block("GUT", {"NAME Gut"});
    // The last record may lack its identification: nothing follows that would notice.
    const std::string ohne_letzte = gut + "NEUER_WETTBEWERB\r\nNAME Ohne\r\n";
    const std::string kaputt = KOPF + "NEUER_WETTBEWERB\r\nNAME Ohne\r\n" + block("X", {"NAME X"});

    ASSERT_EQ(lesen(kaputt, "", 1), 0);
    EXPECT_EQ(boxen_mit("[5] Syntax-Error in wettbewerb.cfg:\n - (102) Identifikation fue Wettbewerb fehlt"), 1);
    EXPECT_EQ(boxen_mit("Schwerer Syntaxfehler in wettbewerb.cfg !!!"), 1);
    EXPECT_NE(W32_Win_Quit_Status, 0);
    // The quit status outlives the call, so it is set back here; otherwise the check for 0 after
    // the successful fallback would see the old value.
    W32_Win_Quit_Status = 0;
    boxen().clear();

    // Besides showing that the read succeeds, this makes set 0 the one to fall back to in the
    // reads below.
    ASSERT_EQ(lesen(ohne_letzte), 1);
    EXPECT_TRUE(boxen().empty());
    EXPECT_STREQ(w(1).name, "Ohne");

    // Set 1 is broken: set 0, read last, is read instead.
    ASSERT_EQ(lesen(kaputt, "", 1), 1);
    // One message, from set 1. Reading set 0 in its place adds none, although its last record has
    // no identification either.
    EXPECT_EQ(boxen_mit("(102)"), 1);
    EXPECT_EQ(W32_Win_Quit_Status, 0);
    EXPECT_STREQ(w(0).name, "Gut");
    EXPECT_STREQ(w(1).name, "Ohne");
    // When the set fallen back to is broken as well, the program ends.
    home.config("1_wettbewerb.cfg", kaputt);
    // File names count from 1 while sets count from 0, so the file just replaced is the one of set
    // 0. Both sets are now broken and the fallback fails too.
    ASSERT_EQ(lesen(kaputt, "", 1), 0);
    EXPECT_NE(W32_Win_Quit_Status, 0);
}

TEST_F(Config_Test, ANewerVersionAndAChangedFileAreReported)
{
    const std::string rumpf = block("A", {"NAME A"});
    ASSERT_EQ(lesen("; eins\r\n; zwei\r\n; drei\r\n; vier\r\nVERSION 202\r\n" + rumpf), 1);
    EXPECT_EQ(boxen_mit("(204) Wettbewerb-Konfiguration neuer als Programmversion (5)"), 1);
    boxen().clear();

    const std::string text = "; Wettbewerbe\r\nVERSION 201\r\n" + rumpf;
    // The sum is taken over the text without its CHECKSUMME line. Since the file passes once that
    // line is put in front, the line itself does not count towards the sum.
    const uint32_t summe = Read_Config_Checksum_Of_Text(text.data(), static_cast<int>(text.size()));
    // The file holds the sum as a signed number: a sum of 4294967295 would be written as -1. The
    // message further down shows it unsigned.
    ASSERT_EQ(lesen("CHECKSUMME " + std::to_string(static_cast<int32_t>(summe)) + "\r\n" + text), 1);
    // A file with no CHECKSUMME line is not checked. The boxes are looked at after both reads, so
    // neither of them may have left one.
    ASSERT_EQ(lesen(text), 1);
    EXPECT_TRUE(boxen().empty()) << boxen().front();
    ASSERT_EQ(lesen("CHECKSUMME " + std::to_string(static_cast<int32_t>(summe + 1)) + "\r\n" + text), 1);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_NE(boxen()[0].find("entspricht nicht dem Urzustand"), std::string::npos);
    // The number quoted is the sum counted from the text, not the one the file claims, which is
    // greater by one.
    EXPECT_NE(boxen()[0].find("'" + std::to_string(summe) + "'"), std::string::npos) << boxen()[0];
    // A changed file is read all the same.
    EXPECT_STREQ(w(0).name, "A");
}

TEST_F(Config_Test, ListsAndValuesBeyondARecordAreLeftOutWithAWarning)
{
    std::string zwanzig, lang;
    for (int t = 1; t <= 20; ++t) zwanzig += (t > 1 ? "," : "") + std::to_string(t);
    // 120 numbers of three digits, from 100 to 219, each with its comma. At four characters
    // apiece, 90 of them fill 360 characters exactly.
    for (int t = 0; t < 120; ++t) lang += (t ? "," : "") + std::to_string(100 + t);
    std::string weiter, quali;
    for (int i = 0; i < 6; ++i) weiter += "WEITERKOMM_ANZ " + std::to_string(i + 1) + "\r\n";
    for (int i = 0; i < 6; ++i) quali += "QUALI_FUER A\r\n";
    // weiter and quali stand between B and C and therefore belong to B. Each has six lines where a
    // record takes five.
    ASSERT_EQ(lesen(KOPF +
                    block("A", {"NAME A", "TEAMS 18", "STARTTEILNEHMER " + zwanzig, "AUFFUELL_MIT_TEAMS 40,60,2,9",
                                "QUALI_LAND 3,4,5", "SIEGER 0"}) +
                    block("B", {"NAME B", "TEAMS 200", "STARTTEILNEHMER 5,0,6", "AUSRICHTER 0"}) + weiter + quali +
                    block("C", {"NAME C", "TEAMS 128", "STARTTEILNEHMER " + lang})),
              1);
    // Twenty entrants for eighteen places: the first eighteen.
    EXPECT_EQ(w(0).anzahl_teilnehmer, 18);
    EXPECT_EQ(w(0).teilnehmer[17], 18);
    EXPECT_EQ(w(0).reihenfolge[17], 18);
    EXPECT_EQ(w(0).herkunft[17], -1);
    EXPECT_EQ(boxen_mit("(205) STARTTEILNEHMER in A: mehr als 18 Teams"), 1);
    // The fourth value is dropped but the entry stays, made of the first three: 40, 60 and 2.
    EXPECT_EQ(w(0).anzahl_auffuellen, 1);
    EXPECT_EQ(w(0).auffuellen[0][2], 2);
    EXPECT_EQ(boxen_mit("(205) AUFFUELL_MIT_TEAMS in A: mehr als 3 Werte"), 1);
    EXPECT_EQ(w(0).anzahl_quali_land, 1);
    EXPECT_EQ(w(0).quali_land[0][1], 4);
    EXPECT_EQ(boxen_mit("(205) QUALI_LAND in A: mehr als 2 Werte"), 1);
    // The transfer market never takes part.
    EXPECT_EQ(w(0).sieger, 0);
    EXPECT_EQ(boxen_mit("(206) Team 0 ist kein Verein und spielt nicht mit (SIEGER in A)"), 1);
    EXPECT_EQ(w(1).teams, 128);
    EXPECT_EQ(boxen_mit("(205) TEAMS in B: mehr als 128 Teams"), 1);
    // Team 0 is skipped without leaving a gap: 5,0,6 becomes 5 and 6 in places 0 and 1.
    EXPECT_EQ(w(1).anzahl_teilnehmer, 2);
    EXPECT_EQ(w(1).teilnehmer[0], 5);
    EXPECT_EQ(w(1).teilnehmer[1], 6);
    EXPECT_EQ(boxen_mit("(206) Team 0 ist kein Verein und spielt nicht mit (STARTTEILNEHMER in B)"), 1);
    // A refused host leaves the field at -1, whereas the refused winner in A leaves it at 0.
    EXPECT_EQ(w(1).ausrichter, -1);
    EXPECT_EQ(boxen_mit("(206) Team 0 ist kein Verein und spielt nicht mit (AUSRICHTER in B)"), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w(1).weiterkommen[i], i + 1);
    EXPECT_EQ(boxen_mit("(205) WEITERKOMM_ANZ in B: mehr als 5 Zeilen"), 1);
    EXPECT_EQ(w(1).anzahl_quali_listen, 5);
    EXPECT_EQ(boxen_mit("(205) QUALI_FUER in B: mehr als 5 Zeilen"), 1);
    // A list line of more than 360 characters ends after its last whole value.
    EXPECT_EQ(w(2).anzahl_teilnehmer, 90); // "100," .. "189," are 360 characters
    EXPECT_EQ(w(2).teilnehmer[89], 189);
    EXPECT_EQ(boxen_mit("(205) STARTTEILNEHMER in C: mehr als 360 Zeichen"), 1);
    // Four warnings for A, five for B and one for C. A list gives one warning however many values
    // it loses.
    EXPECT_EQ(boxen().size(), 10u);
}

TEST_F(Config_Test, NamesOfTheAliasFileStandForTeamNumbers)
{
    // The last argument is the content of the alias file, a name and its number on each line.
    // #sued finds Sued, so case does not matter, and LAND shows that aliases also work for fields
    // other than teams.
    ASSERT_EQ(lesen(KOPF + block("A", {"NAME A", "TEAMS 4", "STARTTEILNEHMER #Nord,#sued,12", "LAND #Heimat"}) +
                        block("B", {"NAME B", "STARTTEILNEHMER #Niemand"}),
                    "Nord\t\t 41\r\nSued\t\t 42\r\nHeimat\t\t  3\r\n"),
              1);
    EXPECT_EQ(w(0).anzahl_teilnehmer, 3);
    EXPECT_EQ(w(0).teilnehmer[0], 41);
    EXPECT_EQ(w(0).teilnehmer[1], 42);
    EXPECT_EQ(w(0).teilnehmer[2], 12);
    EXPECT_EQ(w(0).land, 3);
    // An undefined name reads as 1 and is reported by the reader.
    EXPECT_EQ(boxen_mit("Alias 'NIEMAND' nicht definiert"), 1);
    EXPECT_EQ(w(1).teilnehmer[0], 1);
}

TEST_F(Config_Test, WeekdaysAndContinentsAreMatchedByName)
{
    // The weekday names are global screen texts, so the old pointers are kept here and put back
    // after the read.
    const char* alt[7];
    const char* tage[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    for (int i = 0; i < 7; ++i) {
        alt[i] = Screen_Texte[TEXT_KALENDER_SCREEN][i];
        Screen_Texte[TEXT_KALENDER_SCREEN][i] = tage[i];
    }
    std::strcpy(Global_Kontinent[0].name, "Mitteleuropa");
    std::strcpy(Global_Kontinent[4].name, "Südeuropa"_cp);
    // The continents are searched up to this count, so it has to reach past index 4, which was
    // filled above.
    Global_Kontinent_Anzahl = 5;
    const int ok = lesen(KOPF + block("A", {"NAME A", "WOCHENTAG Mittwoch", "KONTINENT "s + "Südeuropa"_cp}) +
                         block("B", {"NAME B", "WOCHENTAG samstag", "KONTINENT Atlantis", "WOCHENTAG Feiertag"}));
    // Restored before the result is asserted: a failed ASSERT leaves the test at once and would
    // hand the changed texts on to later tests.
    for (int i = 0; i < 7; ++i) Screen_Texte[TEXT_KALENDER_SCREEN][i] = alt[i];
    ASSERT_EQ(ok, 1);
    // The value is the index in the list of day names, with Sonntag as 0, so Mittwoch is 3 and
    // Samstag 6.
    EXPECT_EQ(w(0).wochentag, 3);
    EXPECT_EQ(w(0).kontinent, 4);
    // The unknown day Feiertag comes after samstag and leaves the 6 untouched, without a message.
    EXPECT_EQ(w(1).wochentag, 6);
    // An unknown continent ends as 0, which is also the index of Mitteleuropa, so the record does
    // not show the difference.
    EXPECT_EQ(w(1).kontinent, 0);
    EXPECT_TRUE(boxen().empty());
}

TEST_F(Config_Test, AQualificationWeekAfterTheStartWeekIsMovedToIt)
{
    ASSERT_EQ(lesen(KOPF + block("A", {"NAME A", "STARTWOCHE 5", "QUALIWOCHE 9"}) +
                    block("B", {"NAME B", "STARTWOCHE 5", "QUALIWOCHE 4"})),
              1);
    // The message quotes the 9 from the file, while the record already holds the start week 5. B,
    // with 4 before 5, is left alone and gives no message.
    EXPECT_EQ(w(0).qualiwoche, 5);
    EXPECT_EQ(w(1).qualiwoche, 4);
    EXPECT_EQ(boxen_mit("(203) Im Wettbewerb A ist die Variable Qualiwoche(9) "s + "größer"_cp +
                        " als die Startwoche(5)."),
              1);
}

TEST_F(Config_Test, AMissingFileEndsTheProgramAndAClientReadsNothing)
{
    // The reader is called directly here and not through lesen, so the test sets up the alias
    // lists itself.
    Wettbewerb_Alias_Listen_Init();
    EXPECT_EQ(Wettbewerb_Config_Lesen(5, 5), 0);
    EXPECT_EQ(boxen_mit("Die Datei \"" + home.config_path("6_wettbewerb.cfg") + "\" fehlt oder kann nicht gelesen werden"), 1);
    EXPECT_EQ(boxen().size(), 1u);
    EXPECT_NE(W32_Win_Quit_Status, 0);
    W32_Win_Quit_Status = 0;

    // A network client takes its competitions from the server.
    home.config("1_wettbewerb.cfg", KOPF + block("A", {"NAME A"}));
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    // The same file and the same call are used twice, and just the network mode differs. That the
    // second call fills record 0 proves that the mode, and not the file, kept it empty before.
    Wettbewerb_Spielstart_Laden(0, 0);
    EXPECT_EQ(Wettbewerb_Config_Lesen(0, 0), 0);
    EXPECT_EQ(w(0).name[0], 0);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Wettbewerb_Spielstart_Laden(0, 0);
    EXPECT_STREQ(w(0).name, "A");
    EXPECT_EQ(w(0).id, 50);
    // Without the record block nothing is read.
    Wettbewerb_Free();
    EXPECT_EQ(Wettbewerb_Config_Lesen(0, 0), 0);
}

// A line the reader cannot take, in either language: the message names the line's number
// and what it did not know, and a keyword or mode it does not know marks the file as
// damaged at that line. Lines it takes with a warning leave the file whole.
TEST_F(Config_Test, ALineItCannotTakeIsNamedWithItsNumber)
{
    // One line put into an otherwise good record, with the exact box and the exact damage text it
    // must give.
    struct Fall {
        std::string zeile;
        std::string meldung; // the message box, empty for none
        std::string schaden; // the damage report, empty for none
    };
    // The tested line is the sixth of the file: two lines of head, NEUER_WETTBEWERB,
    // IDENTIFIKATION and NAME stand before it.
    const std::string syntax = "[6] Syntax-Error in wettbewerb.cfg:\n - ";
    const std::string warnung = "[6] Warning in wettbewerb.cfg:\n - ";
    // The literal is split after \xE4 because a hex escape takes in all hex digits that follow,
    // and the d of the next part is one.
    const std::string schaden = "ist besch\xE4" "digt (Zeile 6: ";
    // The English keywords are there for their messages: WINNER 0 is reported under the German
    // SIEGER, while an unknown mode is quoted as it was typed.
    const Fall faelle[] = {
        {"QUATSCH 3", syntax + "(101) Unbekannter Befehl (QUATSCH)\n\n", schaden + "unbekannter Eintrag \"QUATSCH\")"},
        {"MODUS GIBTESNICHT", syntax + "(100) Unbekannter Modus (GIBTESNICHT)\n\n",
         schaden + "unbekannter Modus \"GIBTESNICHT\")"},
        {"MODE nope", syntax + "(100) Unbekannter Modus (nope)\n\n", schaden + "unbekannter Modus \"nope\")"},
        {"RUNDENTEXT ENDSPIEL", syntax + "(100) Unbekannter Modus (ENDSPIEL)\n\n",
         schaden + "unbekannter Modus \"ENDSPIEL\")"},
        {"ROUNDTEXT FINALE_2", syntax + "(100) Unbekannter Modus (FINALE_2)\n\n",
         schaden + "unbekannter Modus \"FINALE_2\")"},
        {"VERSION 202", "Warning in wettbewerb.cfg:\n - (204) Wettbewerb-Konfiguration neuer als Programmversion (6)\n\n",
         ""},
        {"TEAMS 300", warnung + "(205) TEAMS in A: mehr als 128 Teams, der Rest wird ignoriert\n\n", ""},
        {"WINNER 0", warnung + "(206) Team 0 ist kein Verein und spielt nicht mit (SIEGER in A)\n\n", ""},
        {"AUSRICHTER 0", warnung + "(206) Team 0 ist kein Verein und spielt nicht mit (AUSRICHTER in A)\n\n", ""},
        {"INFOTEXT \"Eine Beschreibung\"", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        boxen().clear();
        // Boxes and damage report both carry over from one read to the next, so they are emptied
        // before each case.
        Read_Config_Schaden_Loeschen();
        ASSERT_EQ(lesen(KOPF + block("A", {"NAME A", f.zeile, "TEAMS 4"})), 1);
        // The whole list is compared, so a second box fails the case just as a wrong text does.
        EXPECT_EQ(boxen(), f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
        EXPECT_EQ(Read_Config_Schaden_Text(), f.schaden);
        // The lines after it are read all the same.
        EXPECT_EQ(w(0).teams, 4);
    }
}
