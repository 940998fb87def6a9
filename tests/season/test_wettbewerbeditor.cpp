// The editor's editing state of the competitions and the writer of the competitions
// file: the exact lines it writes, that the written file reads back into the same
// records (with the mends: every round name, identifications of their own), the league places that feed a cup from the league
// tree, and a set-up that fails leaving nothing to write.
#include "wettbewerb_welt.h"

#include "platform/read_config.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace {

const char* const WOCHENTAGE[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

struct Editor_Test : Wettbewerb_Welt {
    void SetUp() override
    {
        Wettbewerb_Welt::SetUp();
        for (int i = 0; i < 7; ++i) Screen_Texte[TEXT_KALENDER_SCREEN][i] = WOCHENTAGE[i];
        teams({1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, -1, -2});
    }
    void TearDown() override
    {
        Config_Modify_Free();
        Kalender_Free();
        for (int i = 0; i < 7; ++i) Screen_Texte[TEXT_KALENDER_SCREEN][i] = nullptr;
        Wettbewerb_Welt::TearDown();
    }
    std::string datei() const
    {
        std::ifstream in(home.config_path("1_wettbewerb.cfg"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The lines of the block of one competition (after its NEUER_WETTBEWERB).
    static std::vector<std::string> block(const std::string& text, int nummer)
    {
        size_t p = 0;
        for (int k = 0; k <= nummer; ++k) p = text.find("NEUER_WETTBEWERB\r\n", p) + 18;
        std::vector<std::string> z;
        for (size_t e; (e = text.find("\r\n", p)) != std::string::npos && e > p; p = e + 2) z.push_back(text.substr(p, e - p));
        return z;
    }
    static std::string zeile(const std::string& schluessel, const std::string& wert)
    {
        return "\t" + schluessel + std::string(35 - schluessel.size(), ' ') + wert;
    }
    // Opens the editing state on the text, writes the file, opens it again.
    std::string schreiben_und_lesen(const std::string& text)
    {
        home.config("1_wettbewerb.cfg", text);
        EXPECT_EQ(Config_Modify_Init(0, 0), 1);
        EXPECT_EQ(Config_Modify_Schreiben(0, 0, nullptr), 1);
        const std::string geschrieben = datei();
        EXPECT_EQ(Config_Modify_Init(0, 0), 1);
        return geschrieben;
    }
};

} // namespace

// The head of the file; a record like the template writes five lines; the checksum
// the reader counts is the one written.
TEST_F(Editor_Test, AWrittenFileStartsWithItsHeadAndPassesItsChecksum)
{
    const std::string text = schreiben_und_lesen(crlf({"VERSION 201", "NEUER_WETTBEWERB", "IDENTIFIKATION EINS",
                                                       "NAME \"Eins\"", "TEAMS 6", "SPIELTAGE 10"}));
    const std::string kopf = "; DIESES FILE ERLAUBT DIE KONFIGURATION DER AUSGESPIELTEN WETTBEWERBE\r\n; IM 'TESSAROL'.\r\n"
                             "; \xC4NDERUNGEN K\xD6NNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES F\xDCHREN!\r\n"
                             "; BITTE SICHERN SIE SICH VOR EVENTUELLEN \xC4NDERUNGEN DIESES ORIGINALFILE.\r\n\r\n";
    ASSERT_EQ(text.compare(0, kopf.size(), kopf), 0);
    const size_t c = kopf.size();
    ASSERT_EQ(text.compare(c, 11, "CHECKSUMME "), 0);
    const std::string feld = text.substr(c + 11, 17);
    const size_t ziffern = feld.find(' ');
    ASSERT_GT(ziffern, 0u);
    EXPECT_EQ(feld.substr(ziffern), std::string(17 - ziffern, ' '));
    EXPECT_EQ(text.compare(c + 28, 17, "\r\nVERSION \"201\"\r\n"), 0);
    EXPECT_EQ(block(text, 0), (std::vector<std::string>{zeile("NAME", "\"Eins\""), zeile("IDENTIFIKATION", "EINS"),
                                                         zeile("TEAMS", "6"), zeile("WOCHENTAG", "Sonntag"),
                                                         zeile("SPIELTAGE", "10")}));

    ASSERT_TRUE(Read_Config_Open(READ_CONFIG_WETTBEWERB, 0, -1));
    while (*Read_Config_Next_Entry(nullptr, true)) {
    }
    uint32_t summe = 0;
    EXPECT_TRUE(Read_Config_Check_Checksum(&summe));
    Read_Config_Close();
    EXPECT_EQ(std::to_string(static_cast<int32_t>(summe)), feld.substr(0, ziffern));
}

// Lists and the values that leave lines out: a two-legged knock-out's best of 2, the
// places of a qualification list up to its last target, entrants up to team 0, the
// pairings a line per team count, every round name, and the leagues' ticket price percentages.
TEST_F(Editor_Test, WrittenRecordsReadBackAsTheyWere)
{
    std::vector<std::string> zeilen = {"VERSION 201",
                                       "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA_A", "NAME \"Liga A\"", "TEAMS 18",
                                       "BASISLIGA JA", "LAND 13", "QUALI_FUER POKAL,NIX,LIGA_B", "KALENDER_POSITION 120",
                                       "STARTTEILNEHMER 1,2,3,4,5,6,7,8", "SUPER_ART LIGA",
                                       "NEUER_WETTBEWERB", "IDENTIFIKATION LIGA_B", "NAME \"Liga B\"", "TEAMS 4",
                                       "BASISLIGA JA", "LAND 14", "STARTTEILNEHMER 9,10,11,12", "SUPER_ART LIGA",
                                       "NEUER_WETTBEWERB", "IDENTIFIKATION POKAL", "NAME Pokal", "TEAMS 18",
                                       "MODUS KO_SYSTEM", "MODUS RUECKSPIELE", "SPIELTAGE 4", "SUPER_ART POKAL"};
    std::string paarungen = "WER_GEGEN_WEN ";
    for (int k = 0; k < 36; ++k) paarungen += std::to_string(k % 18) + (k < 35 ? "," : "");
    zeilen.push_back(paarungen);
    for (int k = 0; k < 20; ++k) zeilen.push_back(k % 2 ? "RUNDENTEXT FINALE" : "RUNDENTEXT 1.RUNDE");
    home.config("1_wettbewerb.cfg", crlf({}));
    std::string alle;
    for (const std::string& z : zeilen) alle += z + "\r\n";
    const std::string text = schreiben_und_lesen(alle);

    const auto pokal = block(text, 2);
    EXPECT_EQ(std::count_if(pokal.begin(), pokal.end(), [](const std::string& z) { return z.find("BEST_OF_X") != std::string::npos; }), 0);
    EXPECT_EQ(w(2).best_of, 2);
    EXPECT_EQ(std::count_if(pokal.begin(), pokal.end(), [](const std::string& z) { return z.find("WER_GEGEN_WEN") != std::string::npos; }), 2);
    EXPECT_EQ(w(2).anzahl_paarungen, 36);
    EXPECT_EQ(std::count_if(pokal.begin(), pokal.end(), [](const std::string& z) { return z.find("RUNDENTEXT") != std::string::npos; }), 20);
    EXPECT_EQ(w(2).rundentext[19], 7);
    const auto liga = block(text, 0);
    EXPECT_NE(std::find(liga.begin(), liga.end(), zeile("QUALI_FUER", "POKAL,NIX,LIGA_B")), liga.end());
    EXPECT_EQ(w(0).quali_ziele[0][0], 2);
    EXPECT_EQ(w(0).quali_ziele[0][1], -1);
    EXPECT_EQ(w(0).quali_ziele[0][2], 1);
    // The leagues keep their ticket price percentages: 120 as written, the template's 5 without a line.
    EXPECT_NE(std::find(liga.begin(), liga.end(), zeile("KALENDER_POSITION", "120")), liga.end());
    EXPECT_EQ(w(0).kalender_position, 120);
    EXPECT_EQ(w(1).kalender_position, 5);
    const auto liga_b = block(text, 1);
    EXPECT_EQ(std::count_if(liga_b.begin(), liga_b.end(), [](const std::string& z) { return z.find("KALENDER_POSITION") != std::string::npos; }), 0);
    EXPECT_EQ(w(1).anzahl_teilnehmer, 4);

    // Team 0 in the slots ends the entrants there.
    w(1).slot_teams[3] = 0;
    ASSERT_EQ(Config_Modify_Schreiben(0, 0, nullptr), 1);
    const auto b = block(datei(), 1);
    EXPECT_NE(std::find(b.begin(), b.end(), zeile("STARTTEILNEHMER", "9,10,11")), b.end());
}

// Identifications longer than ten characters, equal in their first ten, or missing:
// each record gets one of its own, and links still find their records.
TEST_F(Editor_Test, EveryRecordGetsAnIdentificationOfItsOwn)
{
    const std::string text = schreiben_und_lesen(crlf({
        "VERSION 201",
        "NEUER_WETTBEWERB", "IDENTIFIKATION LANGER_NAME_A", "NAME A", "TEAMS 4", "NACHFOLGERUNDE LANGER_NAME_B",
        "NEUER_WETTBEWERB", "IDENTIFIKATION LANGER_NAME_B", "NAME B", "TEAMS 2", "MODUS KO_SYSTEM",
    }));
    EXPECT_STRNE(w(0).alias, w(1).alias);
    EXPECT_EQ(w(0).naechste_runde, 1);
    EXPECT_EQ(w(1).vorige_runde, 0);
    EXPECT_NE(text.find(zeile("IDENTIFIKATION", "LANGER_NAM")), std::string::npos);
    EXPECT_NE(text.find(zeile("IDENTIFIKATION", "LANGER_N_1")), std::string::npos);
}

// Two base leagues of one country on one level below a third, and a cup fed from the
// league tree with eight places: the cup takes the teams of the eight lowest-numbered
// places, and the leagues' fifth qualification lists name the cup there.
TEST_F(Editor_Test, ACupFromTheLeagueTreeTakesTheLowestPlaces)
{
    home.config("1_wettbewerb.cfg",
                crlf({"VERSION 201",
                      "NEUER_WETTBEWERB", "IDENTIFIKATION OBEN", "NAME Oben", "TEAMS 4", "BASISLIGA JA", "LAND 13",
                      "VISUELL_NACHFOLGER NORD", "STARTTEILNEHMER 1,2,3,4",
                      "NEUER_WETTBEWERB", "IDENTIFIKATION NORD", "NAME Nord", "TEAMS 4", "BASISLIGA JA", "LAND 13",
                      "VISUELL_PARALLEL SUED", "STARTTEILNEHMER 5,6,7,8",
                      "NEUER_WETTBEWERB", "IDENTIFIKATION SUED", "NAME Sued", "TEAMS 4", "BASISLIGA JA", "LAND 13",
                      "STARTTEILNEHMER 9,10,11,12",
                      "NEUER_WETTBEWERB", "IDENTIFIKATION CUP", "NAME Cup", "TEAMS 8", "LAND 13",
                      "MODUS KO_SYSTEM", "MODUS QUALIFIKANTEN_AUS_LIGABAUM", "ANZ_QUALI_AUS_LIGABAUM 8"}));
    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    ASSERT_EQ(Config_Modify_Schreiben(0, 0, nullptr), 1);
    // Places in order: Oben 0..3, then Nord and Sued place by place. The cup's eight are
    // the first eight of them, its first slot taking the lowest-ranked of those.
    const std::vector<int> soll = {10, 6, 9, 5, 4, 3, 2, 1};
    EXPECT_EQ(std::vector<int>(w(3).slot_teams, w(3).slot_teams + 8), soll);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(w(0).quali_ziele[4][p], 3) << p;
        EXPECT_EQ(w(1).quali_ziele[4][p], p < 2 ? 3 : -1) << p;
        EXPECT_EQ(w(2).quali_ziele[4][p], p < 2 ? 3 : -1) << p;
    }
    // Read back, the cup's entrants and the leagues' single list are there.
    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    EXPECT_EQ(std::vector<int>(w(3).teilnehmer, w(3).teilnehmer + 8), soll);
    EXPECT_EQ(w(1).quali_ziele[0][1], 3);
    EXPECT_EQ(w(1).quali_ziele[0][2], -1);
    EXPECT_EQ(w(0).anzahl_quali_listen, 1);
}

// Editing ends cleanly: closing twice, and writing after the close, do nothing. A set-up
// whose file cannot be read leaves nothing open and nothing is written; the file is
// as it was.
TEST_F(Editor_Test, AFailedSetUpLeavesNothingToWrite)
{
    const std::string text = crlf({"VERSION 201", "NEUER_WETTBEWERB", "IDENTIFIKATION X", "NAME X", "TEAMS 4",
                                   "STARTTEILNEHMER 1,2,3,4"});
    home.config("1_wettbewerb.cfg", text);
    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    EXPECT_EQ(Config_Modify_Offen(), 1);
    EXPECT_EQ(Config_Modify_Free(), 1);
    EXPECT_EQ(Config_Modify_Free(), 0);
    EXPECT_EQ(Config_Modify_Schreiben(0, 0, nullptr), 0);
    EXPECT_EQ(datei(), text);

    // The second record has no identification: the reader gives up.
    const std::string kaputt = text + crlf({"NEUER_WETTBEWERB", "NAME Y", "TEAMS 4", "NEUER_WETTBEWERB", "NAME Z"});
    home.config("1_wettbewerb.cfg", kaputt);
    EXPECT_EQ(Config_Modify_Init(0, 0), 0);
    EXPECT_EQ(Config_Modify_Offen(), 0);
    EXPECT_EQ(Wettbewerb_Ist_Init(), 0);
    EXPECT_EQ(Config_Modify_Schreiben(0, 0, nullptr), 0);
    EXPECT_EQ(datei(), kaputt);
    W32_Win_Quit_Status = 0;

    home.remove_config("1_wettbewerb.cfg");
    EXPECT_EQ(Config_Modify_Init(1, 1), 0);
    EXPECT_EQ(Config_Modify_Offen(), 0);
}

// A file as the writer writes it, with every line it can write, reads and writes back
// byte for byte: each keyword reaches its field and comes back from it, in its place,
// with its value in the same form.
TEST_F(Editor_Test, AFileAsTheWriterWritesItComesBackByteForByte)
{
    std::strcpy(Global_Kontinent[1].name, "Mitteleuropa");
    Global_Kontinent_Anzahl = 2;
    home.config("1_wettbewerb_alias.cfg", crlf({"NORD\t\t 1", "SUED\t\t 2", "HEIMAT\t\t 13"}));
    using Zeilen = std::vector<std::pair<std::string, std::string>>;
    const std::vector<Zeilen> saetze = {
        {{"NAME", "\"Liga A\""},
         {"GRUPPEN_NAME", "\"Gruppe Nord\""},
         {"IDENTIFIKATION", "LIGA_A"},
         {"TEAMS", "4"},
         {"MODUS", "HEIMRECHT"},
         {"MODUS", "ENGLISCHE_TABELLE"},
         {"SUPER_ART", "LIGA"},
         {"WOCHENTAG", "Samstag"},
         {"QUOTE_WOCHENTAG", "85"},
         {"STARTWOCHE", "5"},
         {"ENDWOCHE", "43"},
         {"SPIELFREI_START", "20"},
         {"SPIELFREI_ENDE", "22"},
         {"SPIELTAGE", "6"},
         {"ANZ_PARALLEL_GRUPPEN", "2"},
         {"WEITERKOMM_ANZ", "2"},
         {"WEITERKOMM_ANZ", "1"},
         {"QUALI_FUER", "LIGA_A,LIGA_A,LIGA_B,LIGA_B"},
         {"QUALI_FUER", "NIX,POKAL_1"},
         {"SIEGER", "3"},
         {"VISUELL_NACHFOLGER", "LIGA_B"},
         {"STARTTEILNEHMER", "#NORD,#SUED,3,4"},
         {"AUFFUELL_MIT_TEAMS", "#NORD,#SUED,2"},
         {"QUALI_LAND", "#HEIMAT,2"},
         {"BEST_OF_X", "3"},
         {"HALBZEIT_LAENGE", "40"},
         {"HALBZEIT_LAENGE_VERL", "10"},
         {"ANZ_HALBZEITEN", "3"},
         {"ANZ_HALBZEITEN_VERL", "1"},
         {"ALLE_X_JAHRE", "2"},
         {"STARTJAHR", "1"},
         {"LAND", "#HEIMAT"},
         {"WER_GEGEN_WEN", "0,1,2,3"},
         {"WER_GEGEN_WEN", "3,2,1,0"},
         {"RUNDENTEXT", "HEUTIGE_SPIELE"},
         {"RUNDENTEXT", "ZWISCHENRUNDE"},
         {"ERSTE_GELBSPERRE", "5"},
         {"INTERVALL_GELBSPERRE", "4"},
         {"GRAFIK_NUMMER", "7"},
         {"AUDIO_NUMMER", "8"},
         {"AUSRICHTER", "#NORD"},
         {"AUSRICHTER_STADION", "12"},
         {"WICHTIG", "70"},
         {"SIEG_PRAEMIE", "1000"},
         {"UNENTSCHIEDEN_PRAEMIE", "500"},
         {"POKAL_PRAEMIE", "JA"},
         {"ANTRITTS_PRAEMIE", "200"},
         {"BASISLIGA", "JA"},
         {"AMATEUR_LIGA", "JA"},
         {"QUALIFIKANTEN_MISCHEN", "JA"},
         {"ANZ_QUALI_AUS_LIGABAUM", "2"},
         {"QUALI_ZU_SAISONSTART", "JA"},
         {"MEHRMALS_PRO_JAHR", "JA"},
         {"GOLDEN_GOAL", "JA"},
         {"RUECKSPIEL_NACH_ZWEI_WOCHEN", "JA"},
         {"KALENDER_POSITION", "120"},
         {"QUALIWOCHE", "3"},
         {"KONTINENT", "Mitteleuropa"}},
        {{"NAME", "\"Liga B\""},
         {"IDENTIFIKATION", "LIGA_B"},
         {"TEAMS", "4"},
         {"SUPER_ART", "LIGA"},
         {"WOCHENTAG", "Sonntag"},
         {"SPIELTAGE", "6"},
         {"VISUELL_PARALLEL", "LIGA_C"},
         {"STARTTEILNEHMER", "5,6,7,8"},
         {"LAND", "#HEIMAT"},
         {"BASISLIGA", "JA"}},
        {{"NAME", "\"Liga C\""},
         {"IDENTIFIKATION", "LIGA_C"},
         {"TEAMS", "4"},
         {"SUPER_ART", "LIGA"},
         {"WOCHENTAG", "Sonntag"},
         {"SPIELTAGE", "6"},
         {"VISUELL_PARALLEL", "LIGA_C"},
         {"STARTTEILNEHMER", "9,10,11,12"},
         {"LAND", "#HEIMAT"},
         {"BASISLIGA", "JA"}},
        {{"NAME", "\"Pokal\""},
         {"IDENTIFIKATION", "POKAL_1"},
         {"TEAMS", "4"},
         {"MODUS", "RUECKSPIELE"},
         {"MODUS", "KO_SYSTEM"},
         {"MODUS", "ELFMETERSCHIESSEN"},
         {"SUPER_ART", "POKAL"},
         {"WOCHENTAG", "Mittwoch"},
         {"SPIELTAGE", "2"},
         {"NACHFOLGERUNDE", "POKAL_2"},
         {"RUNDENTEXT", "HALBFINALE"},
         {"RUNDENTEXT", "FINALE"}},
        {{"NAME", "\"Pokal\""},
         {"IDENTIFIKATION", "POKAL_2"},
         {"TEAMS", "2"},
         {"MODUS", "KO_SYSTEM"},
         {"MODUS", "ELFMETERSCHIESSEN"},
         {"SUPER_ART", "POKAL"},
         {"WOCHENTAG", "Mittwoch"},
         {"SPIELTAGE", "1"},
         {"VISUELL_PARALLEL", "POKAL_3"},
         {"PARALLELGRUPPE", "POKAL_3"}},
        {{"NAME", "\"Pokal\""},
         {"IDENTIFIKATION", "POKAL_3"},
         {"TEAMS", "2"},
         {"MODUS", "KO_SYSTEM"},
         {"MODUS", "ELFMETERSCHIESSEN"},
         {"SUPER_ART", "POKAL"},
         {"WOCHENTAG", "Mittwoch"},
         {"SPIELTAGE", "1"},
         {"VISUELL_PARALLEL", "POKAL_3"}},
    };
    std::string text = "; DIESES FILE ERLAUBT DIE KONFIGURATION DER AUSGESPIELTEN WETTBEWERBE\r\n; IM 'TESSAROL'.\r\n"
                       "; \xC4NDERUNGEN K\xD6NNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES F\xDCHREN!\r\n"
                       "; BITTE SICHERN SIE SICH VOR EVENTUELLEN \xC4NDERUNGEN DIESES ORIGINALFILE.\r\n\r\n"
                       "CHECKSUMME " + std::string(17, ' ') + "\r\nINFOTEXT \"test01\"\r\nVERSION \"201\"\r\n";
    for (const Zeilen& satz : saetze) {
        text += "\r\nNEUER_WETTBEWERB\r\n";
        for (const auto& [schluessel, wert] : satz) text += zeile(schluessel, wert) + "\r\n";
    }
    const std::string summe = std::to_string(
        static_cast<int32_t>(Read_Config_Checksum_Of_Text(text.data(), static_cast<int>(text.size()))));
    text.replace(text.find("CHECKSUMME ") + 11, summe.size(), summe);
    home.config("1_wettbewerb.cfg", text);

    ASSERT_EQ(Config_Modify_Init(0, 0), 1);
    EXPECT_TRUE(boxen().empty()) << boxen().front();
    ASSERT_EQ(Config_Modify_Schreiben(0, 0, "test01"), 1);
    EXPECT_EQ(datei(), text);
}
