// Random events: texts whose conversions do not fit their category refused, the
// grammar's messages, and the triggers drawn from the game's random table in their order.
#include "news_welt.h"

#include "club/stadion.h"
#include "config_home.h"
#include "menu/texte.h"
#include "platform/sortmisch.h"
#include "platform/app.h"
#include "season/ereignis.h"
#include "season/ereignis_test.h"
#include "season/richter.h"
#include "season/news_test.h"

#include <fstream>
#include <iterator>

namespace {

// Opens in binary mode so that the CRLF line ends and single bytes arrive unchanged. A file that
// can't be opened gives an empty string, not an error.
std::string quelle(const char* name)
{
    std::ifstream in(std::string(TESSAROL_SOURCE_DIR "/data/config/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The length is passed along with the text, so the reading doesn't depend on a closing zero. The
// tests compare the result with the number of events that were kept.
int laden(const std::string& text) { return Ereignis_Aus_Text(text.data(), static_cast<int>(text.size())); }

// Two managed clubs, 3 and 7, each with 1000000 in the bank. The tests measure an event by the
// change of these balances, by the news it adds and by the message boxes.
struct Ereignis : News_Welt {
    Box_Capture cap;
    void SetUp() override
    {
        News_Welt::SetUp();
        Bank_Init();
        manager(3);
        manager(7);
        Bank_Konto_Eroeffnen(3, 1000000, 0);
        Bank_Konto_Eroeffnen(7, 1000000, 0);
        // Cleared last, so that boxes and log lines from the setup above don't count as messages
        // of the test.
        cap.boxes().clear();
        cap.log().clear();
    }
    void TearDown() override
    {
        Ereignis_Free();
        Bank_DeInit();
        News_Welt::TearDown();
    }
    // Without a manager a reading's messages go to the error box, where a test sees them.
    static void ohne_manager()
    {
        Manager_Entferne_Mitspieler(3);
        Manager_Entferne_Mitspieler(7);
    }
    // Copies the texts out, so the result stays valid when the boxes are cleared for the next
    // case.
    static std::vector<std::string> meldungen()
    {
        std::vector<std::string> m;
        for (const auto& b : Box_Capture::boxes()) m.push_back(b.text);
        return m;
    }
    static int konto(int team) { return Bank_Get_Kontostand(team, 0, -1); }
};

TEST_F(Ereignis, TextsThatWouldReadOtherArgumentsAreRefusedWithAMessage)
{
    struct Fall {
        const char* kategorie;
        const char* schluessel;
        const char* text;
        const char* werte;
        bool genommen;
    };
    // What fits depends on the category, the key and the values set. SERIEN_SIEGE offers one
    // string: a single %s or no conversion passes, and %% is not one, but "50 % mehr" reads as a
    // conversion with a space flag. RANDALE offers a string for WERT1 and a number for WERT2, so
    // "Komfort %d" fits with WERT2 alone and is refused with WERT1 alone. ZUSCHAUER_EUPHORIE
    // offers nothing even with WERT1 set, while the MANAGER_WECHSEL text is taken whatever it
    // contains.
    const std::vector<Fall> faelle = {
        {"SERIEN_SIEGE", "TEXT", "Prämie: %s", "WERT1 1000", true},
        {"SERIEN_SIEGE", "TEXT", "Prämie ohne Betrag, 100%%", "WERT1 1000", true},
        {"SERIEN_SIEGE", "TEXT", "Prämie: %d", "WERT1 1000", false},
        {"SERIEN_SIEGE", "TEXT", "%s und %s", "WERT1 1000", false},
        {"SERIEN_SIEGE", "TEXT", "%n", "WERT1 1000", false},
        {"SERIEN_SIEGE", "TEXT", "%*d", "WERT1 1000", false},
        {"SERIEN_SIEGE", "TEXT", "%ls", "WERT1 1000", false},
        {"SERIEN_SIEGE", "TEXT", "50 % mehr", "WERT1 1000", false},
        {"SPIELER_MAXSTAEKE_VERAENDERT", "TEXT", "%s: %d -> %d für %s", "", true},
        {"SPIELER_MAXSTAEKE_VERAENDERT", "JA_TEXT", "%s: %s", "", false},
        {"SPIELER_MAXSTAEKE_VERAENDERT", "JA_TEXT", "%s: %-3d Sterne", "", true},
        {"RANDALE", "TEXT", "Kosten %s, Komfort %d", "WERT1 5 WERT2 5", true},
        {"RANDALE", "TEXT", "Komfort %d", "WERT2 5", true},
        {"RANDALE", "TEXT", "Komfort %d", "WERT1 5", false},
        {"ZUSCHAUER_EUPHORIE", "TEXT", "Begeisterung %s", "WERT1 120", false},
        {"MANAGER_WECHSEL", "TEXT", "nie gedruckt %n", "", true},
    };
    ohne_manager();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        cap.boxes().clear();
        // An empty value field leaves a blank line at the end, which must be read without a
        // message.
        const std::string text = std::string("NEUES_EREIGNIS\r\nKATEGORIE ") + f.kategorie + "\r\n" + f.schluessel +
                                 " \"" + f.text + "\"\r\n" + f.werte + "\r\n";
        EXPECT_EQ(laden(text), f.genommen ? 1 : 0);
        if (f.genommen) {
            EXPECT_TRUE(meldungen().empty());
        } else {
            ASSERT_EQ(meldungen().size(), 1u);
            EXPECT_NE(meldungen()[0].find("(903)"), std::string::npos) << meldungen()[0];
            EXPECT_NE(meldungen()[0].find(f.kategorie), std::string::npos);
        }
    }
}

TEST_F(Ereignis, TheFileGrammarAndItsMessages)
{
    const std::string text = "INFOTEXT \"egal\"\r\n"
                             "NEUES_EREIGNIS\r\nKATEGORIE SPIELER_NICHT_EINGESETZT\r\nTEXT \"erster %s\"\r\n"
                             "TEXT \"zweiter\"\r\nFARBE 3\r\n"
                             "NEUES_EREIGNIS\r\nkategorie Gibt_Es_Nicht\r\nTEXT \"weg\"\r\n"
                             "NEUES_EREIGNIS\r\nKATEGORIE ZUSCHAUER_EUPHORIE\r\nTEXT \"" +
                             std::string(400, 'x') + "\"\r\nWERT1 130\r\nSOUND 7\r\n"
                             "NEUES_EREIGNIS\r\nTEXT \"ohne Kategorie\"\r\n";
    ohne_manager();
    // Of the four blocks, the one with the unknown category and the one without a category are
    // dropped with no message, so the euphoria event moves up to index 1.
    EXPECT_EQ(laden(text), 2);
    const auto m = meldungen();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "[5] Warning in ereignis.cfg:\n - (801) mehr als eine Text in einem Ereignis\n\n");
    EXPECT_EQ(m[1], "[6] Syntax-Error in ereignis.cfg:\n - (902) Unbekannter Befehl (FARBE)\n\n");
    EXPECT_STREQ(Ereignis_Get(0)->text, "erster %s");
    EXPECT_EQ(Ereignis_Get(1)->kategorie, EREIGNIS_ZUSCHAUER_EUPHORIE);
    // The 400 characters are cut to 300, again with no message, and the values after the long text
    // are still read.
    EXPECT_EQ(std::string(Ereignis_Get(1)->text).size(), 300u);
    EXPECT_EQ(Ereignis_Get(1)->wert1, 130);
    EXPECT_EQ(Ereignis_Get(1)->sound, 7);
    EXPECT_EQ(Ereignis_Get(2), nullptr);
    EXPECT_EQ(Ereignis_Zufall(EREIGNIS_RANDALE), nullptr);
    Ereignis_Free();
    EXPECT_EQ(Ereignis_Get(0), nullptr);
    EXPECT_TRUE(cap.logged("Ereignismodul nicht initialisiert"));
}

TEST(Ereignis_Datei, AMissingEventFileEndsTheProgram)
{
    Config_Home home;
    // The quit status is global, so it is cleared before each start; otherwise the second check
    // would see the result of the first.
    W32_Win_Quit_Status = 0;
    Ereignis_Init();
    EXPECT_EQ(W32_Win_Quit_Status, 1);
    W32_Win_Quit_Status = 0;
    home.config("1_ereignis.cfg", quelle("1_ereignis.cfg"));
    Ereignis_Init();
    EXPECT_EQ(W32_Win_Quit_Status, 0);
    EXPECT_GT(Ereignis_Anzahl(), 40);
    Ereignis_Free();
}

TEST_F(Ereignis, ASeriesOfFiveOrTenWinsPaysABonusInOneMatchOfFour)
{
    laden("NEUES_EREIGNIS\r\nKATEGORIE SERIEN_SIEGE\r\nTEXT \"Bonus %s\"\r\nWERT1 100000\r\n"
          "NEUES_EREIGNIS\r\nKATEGORIE SERIEN_NIEDERLAGEN\r\nTEXT \"Strafe %s\"\r\nWERT1 50000\r\n");
    int boni = 0;
    // Each pass starts at another place in the random table, draws ahead what the call will draw,
    // then sets the index back so that the call meets the same numbers.
    for (int p = 0; p < 400; ++p) {
        // What the draws from here give: the trigger, the pick of the only event, the level.
        SortMisch_Set_Index(p, 0);
        const int ausloeser = SortMisch_Zufall(0, 3);
        // The result is of no interest, but the draw keeps the level below in step with the call.
        SortMisch_Zufall(0, 0);
        const int stufe = SortMisch_Zufall(0, 4);
        // The level scales WERT1 from 80 to 120 percent in steps of ten: level 0 pays 80000, level
        // 4 pays 120000.
        const int preis = (80 + 10 * stufe) * 100000 / 100;
        const int vorher = konto(3), nachrichten = News_Anzahl();
        SortMisch_Set_Index(p, 0);
        Ereignis_Nach_Spiel(3, 10, 0);
        if (ausloeser == 2) {
            ++boni;
            EXPECT_EQ(konto(3), vorher + preis) << p;
            ASSERT_EQ(News_Anzahl(), nachrichten + 1);
            EXPECT_EQ(std::string(News_Get_Text(nachrichten)), std::string("Bonus ") + Bank_Geld_Zu_Text(static_cast<float>(preis), 3, -1));
        } else {
            EXPECT_EQ(konto(3), vorher) << p;
        }
        // Seven wins are no multiple of five: nothing, whatever the draws.
        SortMisch_Set_Index(p, 0);
        const int davor = konto(3);
        Ereignis_Nach_Spiel(3, 7, 0);
        EXPECT_EQ(konto(3), davor);
    }
    // One trigger in four gives about 100 bonuses in 400 passes. The bounds are wide, but they
    // fail if the bonus hardly ever or nearly always comes.
    EXPECT_GT(boni, 60);
    EXPECT_LT(boni, 140);
}

TEST_F(Ereignis, AnsweredOffersAreCarriedOutForTheClubsOwnPlayerOnly)
{
    laden("NEUES_EREIGNIS\r\nKATEGORIE SPIELER_MAXSTAEKE_VERAENDERT\r\nTEXT \"%s %d %d %s?\"\r\n"
          "JA_TEXT \"%s jetzt bis %d Sterne\"\r\n");
    const int p = erster(3);
    Team_Spielerlisten[3][0] = p;
    Team_Struktur_Array[3].spieleranzahl = 1;
    Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 6, WRITE);
    const Richter_Anfrage ja{RICHTER_EREIGNIS, 3, p, 40, EREIGNIS_MAXSTAERKE, 10, 0, 50000, 0, 1};
    // Each copy differs from the valid request in one field only, so each refusal can be put down
    // to that field. They run first because they must find the balance and the 6 half stars
    // untouched.
    Richter_Anfrage nein = ja, fremd = ja, andere_art = ja;
    nein.antwort = 0;
    // Despite its name the field carries a player here, one of club 7 in place of club 3's own.
    fremd.anderes_team = erster(7);
    andere_art.wert_16 = EREIGNIS_TRAINING_BEENDET;
    for (const Richter_Anfrage* a : {&nein, &fremd, &andere_art}) {
        Ereignis_Antwort(a);
        EXPECT_EQ(konto(3), 1000000);
        EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ), 6);
        EXPECT_EQ(News_Anzahl(), 0);
    }
    Ereignis_Antwort(&ja);
    EXPECT_EQ(konto(3), 950000);
    EXPECT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ), 10);
    ASSERT_EQ(News_Anzahl(), 1);
    // The value is kept in half stars and printed in whole ones: 10 becomes "5 Sterne".
    EXPECT_EQ(std::string(News_Get_Text(0)), std::string(Spieler_String(SP_NACHNAME, p, nullptr, READ)) + " jetzt bis 5 Sterne");
}

TEST_F(Ereignis, TheEuphoriaRaisesThePriceLevelOnceWithANewsForEveryManager)
{
    laden("NEUES_EREIGNIS\r\nKATEGORIE ZUSCHAUER_EUPHORIE\r\nTEXT \"Fieber\"\r\nWERT1 130\r\n");
    int p = 0;
    // Looks for a table position whose first draw sets off the euphoria, one value out of 251, so
    // that the call below is certain to meet it.
    for (; p < 6000; ++p) {
        SortMisch_Set_Index(p, 0);
        if (SortMisch_Zufall(0, 250) == 50) break;
    }
    ASSERT_LT(p, 6000);
    Stadion_Preisniveau = 100;
    SortMisch_Set_Index(p, 0);
    Ereignis_Jeden_Tag();
    EXPECT_EQ(Stadion_Preisniveau, 130);
    ASSERT_EQ(News_Anzahl(), 1);
    EXPECT_GE(News_Get_Flags(0, 3), 0);
    EXPECT_GE(News_Get_Flags(0, 7), 0);
    // The level stands away from 100 now: no second news.
    SortMisch_Set_Index(p, 0);
    Ereignis_Jeden_Tag();
    EXPECT_EQ(News_Anzahl(), 1);
    // The price level is global and goes back to 100, the only level from which this test sees the
    // euphoria start.
    Stadion_Preisniveau = 100;
}

TEST_F(Ereignis, StadiumWearHitsTheClubItselfNeverTheClubNumberedLikeItsSide)
{
    laden("NEUES_EREIGNIS\r\nKATEGORIE STADIONALTER\r\nTEXT \"Kosten %s, Komfort %d\"\r\nWERT1 20000\r\nWERT2 10\r\n");
    Stadion_Init();
    Stadion_Daten vorlage{};
    vorlage.kapazitaet = 20000;
    vorlage.modell = 5;
    vorlage.komfort = 80;
    // Club 1 gets a stadium as well because the call below passes 1 as the side: a mix-up of side
    // and club would show in its comfort.
    ASSERT_TRUE(Stadion_Neu(1, &vorlage));
    ASSERT_TRUE(Stadion_Neu(3, &vorlage));
    Stadion_Get_Stadion(1, 1)->komfort = 80;
    Stadion_Get_Stadion(3, 1)->komfort = 80;
    int getroffen = 0;
    for (int p = 0; p < 3000; ++p) {
        // The club has no players: after the first draw only the wear runs.
        SortMisch_Set_Index(p, 0);
        const bool laeuft = SortMisch_Zufall(0, 2) == 1;
        SortMisch_Zufall(0, 0);
        const int r = SortMisch_Zufall(0, 100);
        const bool faellig = r == 0 || r == 50 || r == 100;
        // The order of the conditions matters: the draw against the model is made only when the
        // wear is due, as in the call. With model 5 a draw from 0 to 5 always passes.
        const bool trifft = laeuft && faellig && SortMisch_Zufall(0, 5) <= Stadion_Get_Stadion(3, 1)->modell;
        // Means something only when the wear strikes. The loss lies around the 10 of WERT2, so the
        // comfort falls from 80 to between 65 and 75, while the cost is the full 20000.
        const int minus = SortMisch_Zufall(5, 15);
        const int vorher = konto(3);
        SortMisch_Set_Index(p, 0);
        Ereignis_Spielerentwicklung(3, 1, 0, 3);
        EXPECT_EQ(Stadion_Get_Stadion(1, 1)->komfort, 80);
        if (trifft) {
            ++getroffen;
            EXPECT_EQ(Stadion_Get_Stadion(3, 1)->komfort, 80 - minus);
            EXPECT_EQ(konto(3), vorher - 20000);
        } else {
            EXPECT_EQ(Stadion_Get_Stadion(3, 1)->komfort, 80);
        }
        // Back to 80, so that losses don't add up over the passes. The balance does keep falling,
        // which is why it is read anew each time.
        Stadion_Get_Stadion(3, 1)->komfort = 80;
    }
    // Without a single hit the loop would only have shown that nothing happens. About one pass in
    // a hundred strikes, hence the 3000 passes.
    EXPECT_GT(getroffen, 0);
    Stadion_DeInit();
}

} // namespace
