/*
 * Checks how the game's world settings are read from 1_global.cfg into global tables, and what the
 * player value and salary formulas make of them. A test writes a config text into its own config
 * home, calls Global_Config_Lesen and then compares the filled globals, the captured log lines and
 * the message boxes. Small invented texts pin down parsing, clamping and error reporting, while
 * the config files from the source tree are read for completeness. As results live in globals, the
 * order matters: config first, then the reader, then the checks or formulas.
 */
#include "box_capture.h"
#include "club/teamspieler.h"
#include "club_welt.h"
#include "config_home.h"
#include "menu/texte.h"
#include "platform/app.h"
#include "platform/app_test.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Lines joined with CR LF, as the game's config files are written.
std::string datei(std::initializer_list<const char*> zeilen)
{
    std::string s;
    for (const char* z : zeilen) s += std::string(z) + "\r\n";
    return s;
}

// Joins the club world with a config home of its own, so that a test decides which config files
// the reader finds.
struct Global_Test : Club_Welt {
    Config_Home home;
    void TearDown() override
    {
        // The quit status is a global that a failed read sets to 1. Left standing, it would break
        // the check for 0 in whichever test reads a good file next.
        W32_Win_Quit_Status = 0;
        Club_Welt::TearDown();
    }
};

// The six TRAINING_ABSTURZ_PROCENT_PARAM lines share one key, so only their order tells the rows
// apart. Their values encode their place: tens count the row from 0 and units the column from 1,
// so 47 belongs in row 4, column 6. Reordering these lines breaks the checks on the table.
const char* const PARAMETER[] = {
    "ALGEMEINE_PARAMETER",
    "  TRAINING_PUNKTE_SCHNELL_PARAM 12",
    "  TRAINING_PUNKTE_LANGZAM_PARAM 4",
    "  TRAINING_PUNKTE_MAX_ZEIT_SCHNELLE_FASE 10",
    "  TRAINING_ABSTURZ_PARAM 15",
    "  TRAINING_EXTRA_BONUS_PARAM 5",
    "  TRAINING_ABSTURZ_TR_PUNKTE_WEG_PARAM 30",
    "  TRAINING_ABSTURZ_PROCENT_PARAM 1,2,3,4,5,6,7",
    "  TRAINING_ABSTURZ_PROCENT_PARAM 11,12,13,14,15,16,17",
    "  TRAINING_ABSTURZ_PROCENT_PARAM 21,22,23,24,25,26,27",
    "  TRAINING_ABSTURZ_PROCENT_PARAM 31,32,33,34,35,36,37",
    "  TRAINING_ABSTURZ_PROCENT_PARAM 41,42,43,44,45,46,47",
    "  TRAINING_ABSTURZ_PROCENT_PARAM 51,52,53,54,55,56,57",
    "  TRAINING_ABSTURTZ_FORM_MIN_MAX 20,80",
    "  TRAINING_ABSTURTZ_ERSCHOEPFUNG_MIN_MAX 5,25",
    "  TRAINING_ABSTURTZ_STAERKE_MIN_MAX 0,1000",
    "  TRAINING_LAGER_STAERKE_PARAM 10",
    "  TRAINING_LAGER_MORAL_PARAM 15",
    "  TRAINING_LAGER_ERHOLUNG_PARAM 20",
    "  TRAINING_LAGER_VERLETZUNG_PARAM 3",
    "  TRAINING_LAGER_BALKEN_STAERKE_PARAM 50",
    "  TRAINING_LAGER_BALKEN_MORAL_PARAM 51",
    "  TRAINING_LAGER_BALKEN_ERHOLUNG_PARAM 52",
    "  TRAININGS_EINHEITEN_PRO_RUNDE 3",
    "  FAKTOR_0_100_TRAININGSLAGER_KOSTEN 100",
    "  FAKTOR_0_100_ATTRIBUT_TRAINING_KOSTEN 10",
    "  FAKTOR_0_100_ATTRIBUT_GEHALT_KOSTEN 20",
    "  FAKTOR_0_100_TRANSFERMARKTSPIELER_MAX_FORDERUNG_UEBER_MARKTWERT 60",
    "  FAKTOR_0_100_SCOUTSPIELER_MAX_FORDERUNG_UEBER_MARKTWERT 30",
    "  FAKTOR_0_100_TRAINING_STERN 20,25,30,40,50,60,75,90,110,130,150,180,220",
};

TEST_F(Global_Test, EverySectionFromAFixture)
{
    // Several entries are deliberately odd: a comma inside the quotes of a LAND entry, factors
    // outside their range, the key ALTR in the scout block, and an unknown key at the end.
    // Ordinary entries follow most of them, to show that reading carries on.
    std::string text = datei({
        "; a small world",
        "INFOTEXT \"nur ein Test\"",
        "FAKTOR_0_100_GEHALT 40",
        "FAKTOR_0_100_PROGRESSION 1500",
        "FAKTOR_0_100_PROGRESSION_GRENZE -3",
        "FAKTOR_0_100_STAERKE_SPIELE_ART_TRANSFER 100,50,20",
        "LAND Norvaland,7",
        "LAND \"Ost Mark,9\"",
        "NEUER_kontinent",
        "  ID 0",
        "  NAME \"Nordreich\"",
        "  ECHTER_KONTINENT 1",
        "NEUER_kontinent",
        "  ID 1",
        "  NAME \"Westlande\"",
        "  ECHTER_KONTINENT 0",
        "NEUER_SCOUT",
        "  VORNAME \"Arvid\"",
        "  NAME \"Holmqvist\"",
        "  ALTR 58",
        "  GRUNDPREIS_FACTOR 2",
        "  GEBIETSPREIS 10,11,12",
        "  WAHRSCHEINLICHKEITSFACTOR 40,41",
        "  UEBERREDUNGSKRAFT 30",
        "  SPIELER_STAERKE_FACTOR 50,51,52,53,54,55,56,57,58,59,60,61,62,63,64",
        "NEUER_ATTRIBUT",
        "  ID 0",
        "  NAME \"Kopfballstärke\"",
        "  INFO1 \"Gewinnt die Kopfballduelle.\"",
        "  INFO2 \"\"",
        "  VORAUSSETZUNG -1,-1,-1",
        "  MOEGLICH_WANN 100,40",
        "  NOETIGE_ENTWICKELUNGSPUNKTE 200",
        "  ENTWICKELUNGSPUNKTE_TRAINING 20",
        "  KOSTPREIS_PRO_TRAINING 4000",
        "  GEHALT_KOSTEN 10",
        "  SCHUTZ_GEGEN_NEG_ATTR 41,-1,-1",
        "  POSITIONS_BEZOGENHEIT 10,80,40,90",
        "  AUSWIRKUNG_1 \"Kopfbälle +\"",
        "  AUSWIRKUNG_2 \"\"",
        "  AUSWIRKUNG_3 \"zwei\"",
        "NEUER_TR_LAGER",
        "  TR_LAGER_NAME \"Bergcamp\"",
        "  TR_LAGER_ATTRIBUTE 8,18,11",
        "  TR_LAGER_KOSTEN 400",
        "  TR_LAGER_MORAL 10",
        "  TR_LAGER_ERHOLUNG 25",
        "  TR_LAGER_STAERKE 5",
        "  TR_LAGER_INFO1 \"Höhenluft.\"",
        "STADION_MODELL_1 \"Sportplatz\"",
        "  MIN_KAPAZITAET 0",
        "WERBUNG_SUCHPREIS 25000",
        "GANZ_UNBEKANNT 5",
    });
    // Appended behind the unknown key, so the parameter checks further down also prove that the
    // reader continues after reporting it.
    for (const char* z : PARAMETER) text += std::string(z) + "\r\n";
    home.config("1_global.cfg", text);
    // A marker set before the read: 77 differs from the 58 in the text, so finding it afterwards
    // shows that the age was neither parsed nor reset.
    Global_Scout[0].alter = 77;

    Box_Capture cap;
    Global_Config_Lesen();
    EXPECT_TRUE(cap.logged("Global Cfg ausgelesen !"));
    EXPECT_EQ(W32_Win_Quit_Status, 0);

    // Names are stored in upper case and the number is split off at the comma, with or without
    // quotes: "Ost Mark,9" becomes OST MARK and 9.
    ASSERT_EQ(Global_Land_Anzahl, 2);
    EXPECT_STREQ(Global_Land[0].name, "NORVALAND");
    EXPECT_EQ(Global_Land[0].nummer, 7);
    EXPECT_STREQ(Global_Land[1].name, "OST MARK");
    EXPECT_EQ(Global_Land[1].nummer, 9);

    EXPECT_EQ(Global_Kontinent_Anzahl, 2);
    EXPECT_EQ(Global_Get_Kontinent_Nr("Westlande"), 1);
    // Continent lookup is case-sensitive and answers -1 when no name matches; unlike country
    // names, these keep their spelling.
    EXPECT_EQ(Global_Get_Kontinent_Nr("westlande"), -1);
    EXPECT_EQ(Global_Kontinent[0].echter_kontinent, 1);

    // The misspelt third key is used up: the age stays, the following keys are read.
    ASSERT_EQ(Global_Scout_Anzahl, 1);
    EXPECT_STREQ(Global_Scout[0].name, "Holmqvist");
    EXPECT_EQ(Global_Scout[0].alter, 77);
    EXPECT_EQ(Global_Scout[0].grundpreis_factor, 2);
    EXPECT_EQ(Global_Scout[0].gebietspreis[2], 12);
    // Checking the last element, 64 at index 14, shows that the whole list of fifteen values was
    // taken.
    EXPECT_EQ(Global_Scout[0].spieler_staerke_factor[14], 64);
    EXPECT_TRUE(cap.logged("Fehler in Global cfg datei"));

    ASSERT_EQ(Attribut_Definition_Anzahl, 1);
    const Attribut_Definition_Struct& a = Attribut_Definition[0];
    EXPECT_STREQ(a.name, "Kopfballstärke");
    EXPECT_EQ(a.moeglich_wann[0], 100);
    EXPECT_EQ(a.moeglich_wann[1], 40);
    EXPECT_EQ(a.noetige_punkte, 200);
    EXPECT_EQ(a.schutz_gegen_neg[0], 41);
    EXPECT_EQ(a.positions_bezogenheit[3], 90);
    EXPECT_STREQ(a.auswirkung[2], "zwei");

    ASSERT_EQ(Global_Trainingslager_Anzahl, 1);
    EXPECT_EQ(Global_Trainingslager[0].attribute[2], 11);
    EXPECT_EQ(Global_Trainingslager[0].erholung, 25);

    EXPECT_EQ(Global_Parameter.training_absturz_procent[4][6], 47);
    // The sixth row is held in a separate field, not as row 5 of the table, so its first value 51
    // is looked up there.
    EXPECT_EQ(Global_Parameter.training_absturz_procent_6[0], 51);
    EXPECT_EQ(Global_Parameter.training_absturtz_staerke_min_max[1], 1000);
    EXPECT_EQ(Global_Parameter.training_lager_balken_erholung, 52);
    EXPECT_EQ(Global_Parameter.faktor_scoutspieler_max_forderung, 30);
    EXPECT_EQ(Global_Parameter.faktor_training_stern[12], 220);

    EXPECT_EQ(Faktor_0_100.gehalt, 40);
    // Out-of-range factors are clamped, not rejected: 1500 comes back as 999 and -3 as 0.
    EXPECT_EQ(Faktor_0_100.progression, 999);
    EXPECT_EQ(Faktor_0_100.progression_grenze, 0);
    EXPECT_EQ(Faktor_0_100.staerke_spiele_art_transfer[1], 50);

    // Only the unknown key reaches the manager; stadium and sponsor keys go to their handler.
    ASSERT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_NE(Box_Capture::boxes()[0].text.find("Syntax-Error in global.cfg:\n - (101) Unbekannter Befehl (GANZ_UNBEKANNT)"),
              std::string::npos)
        << Box_Capture::boxes()[0].text;
}

TEST_F(Global_Test, AMissingSalaryFactorGivesNoSalaryAndSaysSo)
{
    // Other factors are present, leaving the salary factor as the one whose absence is reported.
    home.config("1_global.cfg", datei({"FAKTOR_0_100_MARKTWERT_ABS 100000", "FAKTOR_0_100_STAERKE_SPIELE_ART_GEHALT 100,40,20"}));
    Box_Capture cap;
    Global_Config_Lesen();
    EXPECT_TRUE(cap.logged("FAKTOR_0_100_GEHALT fehlt"));
    const int p = erster(1);
    spieler(p, 2, 6000);
    Spieler_Struktur_Array[p].max_staerke = 8000;
    // The missing factor counts as 0 and the salary comes out as 0. It is logged twice, once on
    // reading and again when a salary is calculated.
    EXPECT_EQ(Spieler_Get_Gehalt(p), 0);
    EXPECT_TRUE(cap.logged("FAKTOR_0_100_GEHALT ist 0"));
}

TEST_F(Global_Test, AMissingFileEndsTheProgramWithAMessageNamingIt)
{
    home.remove_config("1_global.cfg");
    Box_Capture cap;
    Global_Config_Lesen();
    // A missing file does not throw or abort: the reader returns after requesting the end of the
    // program, so both the quit status and the exit code can be checked here.
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    EXPECT_EQ(App_Exit_Code(), 1);
    ASSERT_EQ(Box_Capture::boxes().size(), 1u);
    EXPECT_NE(Box_Capture::boxes()[0].text.find("Die Datei \"" + home.config_path("1_global.cfg") +
                                                 "\" fehlt oder kann nicht gelesen werden"),
              std::string::npos)
        << Box_Capture::boxes()[0].text;
    EXPECT_EQ(Attribut_Definition_Anzahl, 0);
}

// Reads a config file from the source tree as raw bytes; binary mode keeps line ends and umlauts
// as they are on disk. A file that cannot be opened yields an empty string, which then shows up as
// failed checks in the caller.
std::string quelle(const char* name)
{
    std::ifstream in(std::string(TESSAROL_SOURCE_DIR "/data/config/") + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(Global_Test, TheShippedFilesReadCleanly)
{
    home.config("1_global.cfg", quelle("1_global.cfg"));
    Box_Capture cap;
    Global_Config_Lesen();
    EXPECT_TRUE(Box_Capture::boxes().empty());
    EXPECT_FALSE(cap.logged("Fehler in Global cfg datei"));
    // The attribute table must be completely full, and each id must equal its index, so a
    // definition can be fetched directly by id.
    ASSERT_EQ(Attribut_Definition_Anzahl, GLOBAL_MAX_ATTRIBUTE);
    for (int i = 0; i < GLOBAL_MAX_ATTRIBUTE; ++i) {
        EXPECT_EQ(Attribut_Definition[i].id, i);
        EXPECT_GT(Attribut_Definition[i].noetige_punkte, 0) << i; // else every learnable one counts as had
        EXPECT_NE(Attribut_Definition[i].name[0], 0);
    }
    EXPECT_EQ(Global_Scout_Anzahl, GLOBAL_MAX_SCOUTS);
    EXPECT_GT(Global_Land_Anzahl, 0);
    EXPECT_GT(Global_Kontinent_Anzahl, 0);
    EXPECT_GT(Global_Trainingslager_Anzahl, 0);
    EXPECT_GT(Faktor_0_100.gehalt, 0);

    // Stronger players are worth more and earn more.
    const int a = erster(1), b = a + 1;
    spieler(a, 2, 6000);
    spieler(b, 2, 12000);
    for (int p : {a, b}) {
        Spieler_Struktur_Array[p].rest_einsaetze = 90;
        Spieler_Struktur_Array[p].max_staerke = Spieler_Struktur_Array[p].staerke;
    }
    EXPECT_GT(Spieler_Get_Marktwert(b), Spieler_Get_Marktwert(a));
    EXPECT_GT(Spieler_Get_Gehalt(b), Spieler_Get_Gehalt(a));
    EXPECT_GT(Spieler_Get_Gehalt(a), 0);

    // The screen texts give every injury its name and the news their formats.
    home.config("1_text.cfg", quelle("1_text.cfg"));
    // The texts have to be loaded before Spieler_Init_Texte, which sets up the player texts from
    // them.
    Text_cfg_Init();
    Spieler_Init_Texte();
    for (int i = 0; i < VERLETZUNG_ANZAHL; ++i) {
        EXPECT_NE(Spieler_Get_Verletzungsname(i)[0], 0) << i;
        // A name starting with '*' fails just like an empty one; the index is printed to show
        // which injury it was.
        EXPECT_NE(Spieler_Get_Verletzungsname(i)[0], '*') << i;
    }
    // The second argument has one s for each text to be inserted: three for the first two injury
    // formats, two for the third, one for a new attribute.
    EXPECT_NE(Spieler_Text_Format(SPIELER_TEXT_VERL_FORMAT_1, "sss")[0], 0);
    EXPECT_NE(Spieler_Text_Format(SPIELER_TEXT_VERL_FORMAT_2, "sss")[0], 0);
    EXPECT_NE(Spieler_Text_Format(SPIELER_TEXT_VERL_FORMAT_3, "ss")[0], 0);
    EXPECT_NE(Spieler_Text_Format(SPIELER_TEXT_ATTRIBUT_NEU, "s")[0], 0);
    Text_cfg_Befreien();
    // Run again after the release, so that the player texts are not left relying on the freed ones
    // when another test follows.
    Spieler_Init_Texte();
}

} // namespace
