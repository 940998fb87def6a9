// The training camp: the three plans drawn from a fixed random table, the final bands
// of morale and exhaustion, morale that a camp never lowers nor lifts past 5, and the
// screens: the selection wraps, the quota of two camps a season, the booking, the camp
// window and the result table that hides the rows beyond the squad.
#include "screen_welt.h"

#include "box_capture.h"

#include "club/bank.h"
#include "club/rueckgabe.h"
#include "club/teamspieler.h"
#include "club/teamspieler_test.h"
#include "menu/meldung.h"
#include "menu/meldung_test.h"
#include "net/net.h"
#include "screens/trainingslager.h"
#include "screens/trainingslager_test.h"
#include "screens/trainingslager_spiel.h"
#include "screens/trainingslager_spiel_test.h"
#include "spalten.h"

using namespace screen_test;

namespace {

struct Lager : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 5000000, 0), 1);
        trainingslager_definieren();
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) {
            const int p = spieler(1, k);
            Spieler_Struktur_Array[p].staerke = 6000;
            Spieler_Struktur_Array[p].max_staerke = 10000;
        }
        Manager_Wert(MANAGER_FORMATION, manager(), 2, WRITE);
    }
    static Manager_Struktur* manager() { return static_cast<Manager_Struktur*>(Team_Zeiger(TEAM_MANAGER, 1, nullptr, READ)); }
    static int quote() { return Manager_Wert(MANAGER_FORMATION, manager(), 0, READ); }
    static int konto() { return Bank_Get_Kontostand(1, 0, -1); }
    static std::string meldung() { return offen(712) ? Menue_Meldung_Text() : ""; }
    static const Trainingslager_Balken& balken(int i) { return Trainingslager_Balken_Block[i]; }
};

TEST_F(Lager, PlansClimbToTheTopAndSlideDownWithShortHolds)
{
    Global_Trainingslager[0].erholung = 0;
    Trainingslager_Spiel_Starten(0);
    // Recovery 0: the top is 180 - 20..180 + 20, the bar starts at 200..240, targets from 40.
    const Trainingslager_Balken& e = balken(LAGER_ERHOLUNG);
    EXPECT_GE(e.position, 200);
    EXPECT_LE(e.position, 240);
    EXPECT_EQ(e.zustand, LAGER_STEIGT);
    EXPECT_GE(e.eintraege, 4);
    EXPECT_LE(e.eintraege, 10);
    EXPECT_GE(e.plan[0][0], 160);
    EXPECT_LE(e.plan[0][0], 200);
    for (int i = 1; i < e.eintraege; ++i) EXPECT_GE(e.plan[i][0], 40);
    // Morale 50 with parameter 3: holds of 50 x 3 x 70 for the first two, x 20 after.
    const Trainingslager_Balken& m = balken(LAGER_MORAL);
    EXPECT_EQ(m.plan[0][1], 10500);
    EXPECT_EQ(m.plan[1][1], 10500);
    EXPECT_EQ(m.plan[2][1], 3000);
    EXPECT_GE(m.plan[1][0], 100);
    // Strength waits at 180 for the first hold of another bar.
    const Trainingslager_Balken& s = balken(LAGER_STAERKE);
    EXPECT_EQ(s.position, 180);
    EXPECT_EQ(s.zustand, LAGER_WARTET);
    EXPECT_EQ(s.phase, -1);
    EXPECT_GE(s.plan[0][0], 60 * 270 / 100 + 90 + 10);
    EXPECT_LE(s.plan[0][0], 60 * 270 / 100 + 90 + 80);
    EXPECT_EQ(s.plan[0][1], 6 * 60 * 100);
    EXPECT_EQ(s.plan[2][1], 6 * 60 * 30);

    // Every camp: targets fall, the tops stay on the bar, the first holds are the long ones.
    Global_Trainingslager[0].erholung = 100;
    for (int lager = 0; lager < 8; ++lager) {
        Trainingslager_Spiel_Starten(lager);
        for (int b = 0; b < 3; ++b) {
            const Trainingslager_Balken& k = balken(b);
            ASSERT_GE(k.eintraege, b == LAGER_STAERKE ? 5 : 4) << lager;
            ASSERT_LE(k.eintraege, 10) << lager;
            EXPECT_LE(k.plan[0][0], LAGER_BALKEN_MAX) << lager;
            for (int i = 1; i < k.eintraege; ++i) EXPECT_LE(k.plan[i][0], k.plan[i - 1][0]) << lager << " " << b;
            EXPECT_EQ(k.plan[1][1], k.plan[0][1]);
        }
    }
}

TEST_F(Lager, BarsClimbHoldAndSlideAndTheStrengthBarStartsAfterTheFirstHold)
{
    Trainingslager_Spiel_Starten(0);
    Trainingslager_Spiel_Schnappschuss();
    const int ziel = balken(LAGER_MORAL).plan[0][0];
    int ticks = 0;
    while (balken(LAGER_MORAL).zustand == LAGER_STEIGT && ticks < 200) {
        Trainingslager_Spiel_Tick();
        ++ticks;
    }
    EXPECT_EQ(balken(LAGER_MORAL).zustand, LAGER_HAELT);
    EXPECT_GE(balken(LAGER_MORAL).position, ziel - 3);
    EXPECT_EQ(balken(LAGER_MORAL).phase, 1);
    Trainingslager_Spiel_Tick();
    EXPECT_NE(balken(LAGER_STAERKE).zustand, LAGER_WARTET) << "the strength bar starts with the first hold";
    // After the long hold (more than 10500 ms of the camp's clock: 104 ticks of 101 ms from
    // the tick it began) the bar slides down to its next target.
    int gehalten = 1;
    while (balken(LAGER_MORAL).zustand == LAGER_HAELT && gehalten < 200) {
        Trainingslager_Spiel_Tick();
        ++gehalten;
    }
    EXPECT_EQ(gehalten, 104);
    EXPECT_EQ(balken(LAGER_MORAL).zustand, LAGER_SINKT);
    EXPECT_EQ(balken(LAGER_MORAL).phase, 2);
}

TEST_F(Lager, TheFeeIsLoggedWhenItChangesNotEveryFrame)
{
    Box_Capture cap;
    const auto zeilen = [] {
        int n = 0;
        for (const std::string& l : Box_Capture::log()) n += l.rfind("factor kosten ", 0) == 0;
        return n;
    };
    Trainingslager_Screen_Oeffnen();
    const int l = Trainingslager_Screen_Lager();
    // The first frame tells the fee unless an earlier one told the same; later frames do not.
    zeichnen();
    const int erste = zeilen();
    EXPECT_LE(erste, 1);
    for (int f = 0; f < 5; ++f) zeichnen();
    EXPECT_EQ(zeilen(), erste);
    // A fee ten times as high is told once.
    Global_Trainingslager[l].kosten *= 10;
    for (int f = 0; f < 5; ++f) zeichnen();
    EXPECT_EQ(zeilen(), erste + 1);
}

TEST(Lager_Baender, MoraleAndExhaustionByTheBarsHeights)
{
    struct Fall {
        int prozent, wurf, moral, erholung;
    } faelle[] = {
        {0, 0, 1, -1},    {54, 9, 1, -1},   {54, 10, 0, -1},  {54, 15, 0, 0},   {55, 14, 2, -2},  {55, 15, 1, -1},
        {69, 39, 1, -1},  {69, 40, 0, 0},   {70, 24, 2, -2},  {70, 25, 1, -1},  {84, 59, 1, -1},  {84, 60, 0, 0},
        {85, 9, 3, -3},   {85, 10, 2, -2},  {99, 39, 2, -2},  {99, 59, 1, -1},  {99, 60, 0, 0},   {100, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Trainingslager_Spiel_Moral_Gewinn(f.prozent, f.wurf), f.moral) << f.prozent << " " << f.wurf;
        EXPECT_EQ(Trainingslager_Spiel_Erholung(f.prozent, f.wurf), f.erholung) << f.prozent << " " << f.wurf;
    }
}

TEST(Lager_Baender, ACampLiftsMoraleToFiveAtMostAndNeverLowersIt)
{
    struct Fall {
        int moral, gewinn, neu;
    } faelle[] = {{0, 1, 1}, {3, 0, 3}, {3, 3, 5}, {4, 3, 5}, {5, 2, 5}, {6, 0, 6}, {6, 3, 6}, {9, 1, 6}, {-2, 1, 1}};
    for (const Fall& f : faelle) EXPECT_EQ(Trainingslager_Neue_Moral(f.moral, f.gewinn), f.neu) << f.moral << "+" << f.gewinn;
}

TEST_F(Lager, TheEndAppliesTheBandsToEveryPlayerButTheInjured)
{
    Trainingslager_Spiel_Starten(0);
    Trainingslager_Spiel_Schnappschuss();
    int kader[LAGER_KADER];
    ASSERT_EQ(Trainingslager_Spiel_Kader(kader), MAX_SPIELER_PRO_TEAM);
    EXPECT_EQ(kader[0], spieler(1, 0)) << "in line-up order";
    const int a = spieler(1, 0), b = spieler(1, 1), c = spieler(1, 2), verletzt = spieler(1, 3);
    Spieler_Wert(SP_MORAL, a, 6, WRITE);
    Spieler_Wert(SP_MORAL, b, 4, WRITE);
    Spieler_Wert(SP_MORAL, c, 1, WRITE);
    Spieler_Wert(SP_EINSATZSERIE, a, 9, WRITE);
    Spieler_Wert(SP_EINSATZSERIE, b, 3, WRITE);
    Spieler_Wert(SP_MORAL, verletzt, 2, WRITE);
    Spieler_Wert(SP_EINSATZSERIE, verletzt, 8, WRITE);
    Spieler_Struktur_Array[verletzt].status |= SP_STATUS_VERLETZT;
    // Both bars at 90 %: a gain of 0..3 and the exhaustion down by 0..3 halves.
    Trainingslager_Balken_Block[LAGER_MORAL].position = 325;
    Trainingslager_Balken_Block[LAGER_ERHOLUNG].position = 325;
    Trainingslager_Spiel_Abschluss();
    EXPECT_EQ(Spieler_Wert(SP_MORAL, a, 0, READ), 6) << "a player at 6 keeps it";
    EXPECT_GE(Spieler_Wert(SP_MORAL, b, 0, READ), 4);
    EXPECT_LE(Spieler_Wert(SP_MORAL, b, 0, READ), 5);
    EXPECT_GE(Spieler_Wert(SP_MORAL, c, 0, READ), 1);
    EXPECT_LE(Spieler_Wert(SP_MORAL, c, 0, READ), 4);
    const int ea = Spieler_Wert(SP_EINSATZSERIE, a, 0, READ), eb = Spieler_Wert(SP_EINSATZSERIE, b, 0, READ);
    EXPECT_TRUE(ea == 9 || ea == 6 || ea == 4 || ea == 2) << ea;
    EXPECT_TRUE(eb == 3 || eb == 0) << eb;
    EXPECT_EQ(Spieler_Wert(SP_MORAL, verletzt, 0, READ), 2);
    EXPECT_EQ(Spieler_Wert(SP_EINSATZSERIE, verletzt, 0, READ), 8);

    // A morale bar at the very top gives nothing: the bands end at 99 %.
    Spieler_Wert(SP_MORAL, b, 2, WRITE);
    Trainingslager_Balken_Block[LAGER_MORAL].position = 360;
    Trainingslager_Spiel_Abschluss();
    EXPECT_EQ(Spieler_Wert(SP_MORAL, b, 0, READ), 2);
}

TEST_F(Lager, SelectionWrapsAndTheQuotaAllowsTwoCampsASeason)
{
    Trainingslager_Screen_Oeffnen();
    ASSERT_TRUE(offen(LAGER_AUSWAHL));
    zeichnen();
    EXPECT_TRUE(gezeichnet(28330 + Trainingslager_Screen_Lager()));
    const int start = Trainingslager_Screen_Lager();
    for (int k = 0; k < 8; ++k) {
        Trainingslager_Screen_Blaettern(icon(LAGER_VOR), MENUE_EVENT_KLICK);
        jetzt += 301;
    }
    EXPECT_EQ(Trainingslager_Screen_Lager(), start) << "eight steps forward come round";
    while (Trainingslager_Screen_Lager() != 0) {
        Trainingslager_Screen_Blaettern(icon(LAGER_VOR), MENUE_EVENT_KLICK);
        jetzt += 301;
    }
    Trainingslager_Screen_Blaettern(icon(LAGER_ZURUECK), MENUE_EVENT_KLICK);
    EXPECT_EQ(Trainingslager_Screen_Lager(), 7);
    Trainingslager_Screen_Blaettern(icon(LAGER_VOR), MENUE_EVENT_KLICK);
    EXPECT_EQ(Trainingslager_Screen_Lager(), 7) << "a second step within 300 ms is ignored";
    jetzt += 301;
    Trainingslager_Screen_Blaettern(icon(LAGER_VOR), MENUE_EVENT_KLICK);
    EXPECT_EQ(Trainingslager_Screen_Lager(), 0);

    // Two camps are booked and run to their result; the third is refused, whatever the balance.
    for (int lauf = 0; lauf < 2; ++lauf) {
        if (!offen(LAGER_AUSWAHL)) Trainingslager_Screen_Oeffnen();
        const int vorher = konto();
        const int kosten = Global_Get_Trainingslager_Kosten(0);
        Trainingslager_Screen_Start_Klick(icon(LAGER_START), MENUE_EVENT_KLICK);
        ASSERT_TRUE(offen(LAGER_FENSTER)) << lauf;
        EXPECT_EQ(konto(), vorher - kosten);
        EXPECT_EQ(quote(), 1 - lauf);
        for (int f = 0; f < 20; ++f) zeichnen();
        Trainingslager_Screen_Ende_Klick(icon(LAGER_ENDE), MENUE_EVENT_KLICK);
        EXPECT_FALSE(offen(LAGER_FENSTER));
        ASSERT_TRUE(offen(LAGER_ERGEBNIS));
        zeichnen();
        EXPECT_TRUE(gezeichnet(24039) || gezeichnet(24037)) << "the result rows draw the squad";
        Trainingslager_Screen_Ergebnis_Klick(icon(LAGER_ERGEBNIS), MENUE_EVENT_KLICK);
        EXPECT_FALSE(offen(LAGER_ERGEBNIS));
        EXPECT_TRUE(offen(LAGER_AUSWAHL)) << "closed, the result gives way to the camps again";
    }
    Trainingslager_Screen_Oeffnen();
    const int vorher = konto();
    Trainingslager_Screen_Start_Klick(icon(LAGER_START), MENUE_EVENT_KLICK);
    EXPECT_FALSE(offen(LAGER_FENSTER));
    EXPECT_EQ(konto(), vorher);
    EXPECT_EQ(quote(), 0);
    EXPECT_NE(meldung().find("Keine Trainingslager mehr in dieser Saison"), std::string::npos) << meldung();
    EXPECT_NE(meldung().find("Saison m\xf6glich!"), std::string::npos) << "the word once";
}

TEST_F(Lager, ABookingTheBankRefusesStartsNothingAndTheResultHidesRowsBeyondTheSquad)
{
    Global_Trainingslager[0].kosten = 1000000;  // 100 million: more than the account holds
    Trainingslager_Screen_Oeffnen();
    ASSERT_TRUE(offen(LAGER_VOR));
    while (Trainingslager_Screen_Lager() != 0) {
        Trainingslager_Screen_Blaettern(icon(LAGER_VOR), MENUE_EVENT_KLICK);
        jetzt += 301;
    }
    Trainingslager_Screen_Start_Klick(icon(LAGER_START), MENUE_EVENT_KLICK);
    EXPECT_FALSE(offen(LAGER_FENSTER));
    EXPECT_EQ(quote(), 2) << "nothing booked, nothing counted";

    // A squad of 17: the last three rows of the result are hidden.
    Global_Trainingslager[0].kosten = 300;
    Team_Struktur_Array[1].spieleranzahl = 17;
    for (int k = 17; k < MAX_SPIELER_PRO_TEAM; ++k) Team_Spielerlisten[1][k] = -1;
    Trainingslager_Screen_Start_Klick(icon(LAGER_START), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(LAGER_FENSTER));
    Trainingslager_Screen_Beenden();
    ASSERT_TRUE(offen(LAGER_ERGEBNIS));
    for (int i = 0; i < LAGER_ZEILEN; ++i) {
        const Screen_Icon* z = icon(LAGER_ERSTE_ZEILE + i);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ((z->status & ICON_VERSTECKT) != 0, i >= 17) << i;
    }
}

// A result row's name uses the room up to the morale column: a name that fits there stands
// whole; two long names of the squad that a plain cut would make alike stay apart.
TEST_F(Lager, TheResultShowsNamesInTheirColumnsRoomAndKeepsCutNamesApart)
{
    ASSERT_NO_FATAL_FAILURE(echte_fonts());
    const char* const namen[3][2] = {{"Z.", "Schmiednecker"},
                                     {"M.", "Wimmerwammermummenberger"},
                                     {"M.", "Wimmerwammermummenbergen"}};
    std::string voll[3];
    for (int k = 0; k < 3; ++k) {
        Spieler_String(SP_VORNAME, spieler(1, k), namen[k][0], WRITE);
        Spieler_String(SP_NACHNAME, spieler(1, k), namen[k][1], WRITE);
        voll[k] = std::string(namen[k][0]) + " " + namen[k][1];
    }
    FONT* f = Util_Get_Font(9);
    ASSERT_GT(Font_Text_Breite(f, voll[0].c_str()), 102) << "the short name is wider than the old cut";
    ASSERT_LT(Font_Text_Breite(f, voll[0].c_str()), 180);
    char a[64], b[64];
    Util_Text_Einpassen(voll[1].c_str(), a, sizeof a, 9, 195);
    Util_Text_Einpassen(voll[2].c_str(), b, sizeof b, 9, 195);
    ASSERT_STREQ(a, b) << "a plain cut makes the two long names alike: " << Font_Text_Breite(f, voll[1].c_str());

    Global_Trainingslager[0].kosten = 300;
    Trainingslager_Screen_Oeffnen();
    Trainingslager_Screen_Start_Klick(icon(LAGER_START), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(LAGER_FENSTER));
    Trainingslager_Screen_Beenden();
    ASSERT_TRUE(offen(LAGER_ERGEBNIS));
    zeichnen();
    bild_sichern("trainingslager_ergebnis");
    EXPECT_TRUE(text_da("^tl0059" + voll[0])) << "the name fits its column and stands whole";
    std::vector<std::string> kurz;  // the two long names as their rows print them
    for (const std::string& t : geschrieben) {
        const size_t at = t.find("^tl0059M. Wim");
        if (at != std::string::npos) kurz.push_back(t.substr(at + 7));
    }
    ASSERT_EQ(kurz.size(), 2u);
    EXPECT_NE(kurz[0], kurz[1]) << "the two long names stay apart";
    for (int k = 0; k < 2; ++k) {
        EXPECT_NE(kurz[k].find("..."), std::string::npos) << kurz[k];
        EXPECT_LE(Font_Text_Breite(f, kurz[k].c_str()), 195) << kurz[k];
    }
}

} // namespace

namespace {

TEST_F(Lager, InDangerAPlayerIsInjuredAndABarAtItsEndWithNoRecoveryEndsTheCampEarly)
{
    // The injury's name comes from texts of this test that outlive it.
    static const char* texte[SCREEN_TEXTE_ENTRIES] = {};
    for (int v = 0; v < VERLETZUNG_ANZAHL; ++v) texte[SPIELER_TEXT_VERLETZUNG + v] = "Zerrung";
    Spieler_Texte_Quelle_Setzen(texte);
    Spieler_Init_Texte();
    Spieler_Texte_Quelle_Setzen(nullptr);
    Trainingslager_Screen_Starten(0);
    ASSERT_TRUE(offen(LAGER_FENSTER));
    // The recovery bar held at the bottom: danger, and a roll of 0..3500 against the injury
    // parameter's 300 every tick.
    int kader[LAGER_KADER];
    const int n = Trainingslager_Spiel_Kader(kader);
    ASSERT_GT(n, 0);
    int opfer = -1;
    for (int t = 0; t < 1000 && opfer < 0; ++t) {
        Trainingslager_Balken_Block[LAGER_ERHOLUNG].position = 1;
        ASSERT_TRUE(Trainingslager_Spiel_Gefahr());
        Trainingslager_Spiel_Meldungen_Leeren();
        Trainingslager_Spiel_Tick();
        for (int k = 0; k < n; ++k)
            if (Spieler_Wert(SP_STATUS, kader[k], 0, READ) & SP_STATUS_VERLETZT) opfer = kader[k];
    }
    ASSERT_GE(opfer, 0);
    bool gemeldet = false;
    for (int s = 0; s < LAGER_MELDUNGEN; ++s) {
        const Trainingslager_Meldung* m = Trainingslager_Spiel_Meldung(s);
        gemeldet = gemeldet || (m->spieler == opfer && m->art == LAGER_VERLETZT);
    }
    EXPECT_TRUE(gemeldet);

    // A bar whose plan is used up while recovery lies at the bottom: the camp ends at once.
    Trainingslager_Balken_Block[LAGER_MORAL].zustand = LAGER_FERTIG;
    Trainingslager_Balken_Block[LAGER_ERHOLUNG].position = 0;
    Trainingslager_Spiel_Tick();
    EXPECT_FALSE(offen(LAGER_FENSTER));
    EXPECT_TRUE(offen(LAGER_ERGEBNIS));
    const char* frueh = Screen_Texte[TEXT_TRAININGS_LAGER_SCREEN][10];
    ASSERT_TRUE(frueh && *frueh);
    EXPECT_NE(meldung().find(frueh), std::string::npos) << meldung();
}

} // namespace

namespace {

// In danger the warning blinks under the bars: it ends inside the camp window (66 + 668,
// less its frame) and starts right of the messages' place (80).
TEST_F(Lager, TheWarningStaysInsideTheCampWindow)
{
    ASSERT_NO_FATAL_FAILURE(echte_fonts());
    // The game's own wording of the warning, for the width it has there.
    const char* alt = Screen_Texte[TEXT_TRAININGS_LAGER_SCREEN][5];
    const char* warnung = "Achtung: Die Spieler sind am Ende ihrer Kraefte!";
    Screen_Texte[TEXT_TRAININGS_LAGER_SCREEN][5] = const_cast<char*>(warnung);
    ASSERT_GT(Font_Text_Breite(Util_Get_Font(11), warnung), 800 - 500 - 66) << "the text is wider than room from 500";
    Trainingslager_Screen_Starten(0);
    ASSERT_TRUE(offen(LAGER_FENSTER));
    Trainingslager_Balken_Block[LAGER_ERHOLUNG].position = 100;
    ASSERT_TRUE(Trainingslager_Spiel_Gefahr());
    Spalten_Wache wache;
    Trainingslager_Spiel_Frame();
    int gefunden = 0;
    for (const screen_test::Lauf& l : screen_test::laeufe) {
        if (l.text.find(std::string(warnung).substr(0, 8)) == std::string::npos) continue;
        ++gefunden;
        EXPECT_LE(l.rechts, 66 + 668 - 14) << l.text;
        EXPECT_GT(l.links, 80) << l.text;
        EXPECT_LE(l.links, 500) << l.text;
    }
    EXPECT_EQ(gefunden, 1);
    Screen_Texte[TEXT_TRAININGS_LAGER_SCREEN][5] = const_cast<char*>(alt);
}

} // namespace
