// Scouting: the prospects a continent offers, the log, the progress, and the search
// driven through the scouting screen's pages over fixed random tables: a prospect
// found, studied and persuaded, then signed into the transfer list; one who refuses;
// one who is lost; the end at 100 %.
#include "screen_welt.h"
#include "spalten.h"

#include "club/bank.h"
#include "club/bank_test.h"
#include "club/teamwertung.h"
#include "menu/meldung.h"
#include "platform/sortmisch.h"
#include "screens/spieler_suche.h"
#include "screens/spieler_suche_test.h"
#include "screens/transfer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace screen_test;

namespace {

constexpr int NATION = 2;        // the nation team of the prospects: continent 3
constexpr int ANDERE = 0;        // the market team stands in for another nation: continent 0

struct Suche : Screen_Welt {
    void SetUp() override
    {
        Screen_Welt::SetUp();
        Bank_Init();
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 20000000, 0), 1);
        Global_Kontinent_Anzahl = GLOBAL_MAX_KONTINENTE;
        for (int k = 0; k < GLOBAL_MAX_KONTINENTE; ++k) {
            Global_Kontinent[k].id = k;
            std::snprintf(Global_Kontinent[k].name, sizeof Global_Kontinent[k].name, "Gebiet %d", k);
        }
        // Two records of one name count as one continent.
        std::snprintf(Global_Kontinent[5].name, sizeof Global_Kontinent[5].name, "Gebiet 3");
        Global_Scout_Anzahl = GLOBAL_MAX_SCOUTS;
        for (int s = 0; s < GLOBAL_MAX_SCOUTS; ++s) {
            Global_Scout_Struct& g = Global_Scout[s];
            std::snprintf(g.vorname, sizeof g.vorname, "Vor%d", s);
            std::snprintf(g.name, sizeof g.name, "Scout%d", s);
            g.grundpreis_factor = 2;
            for (int k = 0; k < GLOBAL_MAX_KONTINENTE; ++k) {
                g.gebietspreis[k] = 10;
                g.wahrscheinlichkeitsfactor[k] = 40;
                g.ueberredungskraft[k] = 30;
                g.spieler_staerke_factor[k] = 4;
            }
        }
        Team_Wert(TEAM_KONTINENT, NATION, 3, WRITE);
        Team_Wert(TEAM_KONTINENT, ANDERE, 0, WRITE);
        Team_Wert(TEAM_KONTINENT, 1, 5, WRITE);
        // Market: 0..13 scout players of continent 3 (maxima 2..15 half stars), 14 and
        // 15 of the club's nation (continent 5, the same name), 16..19 of continent 0,
        // 20..24 ordinary market players of continent 3.
        for (int p = 0; p < 25; ++p) {
            Team_Spielerlisten[0][p] = p;
            Spieler_Fix_Array[p].art = static_cast<int8_t>(p % 4);
            Spieler_Struktur_Array[p].max_staerke = static_cast<int16_t>(1000 * (2 + p % 14));
            Spieler_Struktur_Array[p].staerke = 1000;
            Spieler_Struktur_Array[p].rest_einsaetze = static_cast<int16_t>(40 + p);
            Spieler_Struktur_Array[p].status = p < 20 ? SP_STATUS_SCOUT : 0;
            Spieler_Fix_Array[p].nation = static_cast<int16_t>(p < 14 || p >= 20 ? NATION : p < 16 ? 1 : ANDERE);
        }
        Team_Struktur_Array[0].spieleranzahl = 25;
        for (int k = 0; k < MAX_SPIELER_PRO_TEAM; ++k) Spieler_Struktur_Array[spieler(1, k)].staerke = 6000;
        Team_Own_Array[1].verhandlungs_spieler = -1;
        Team_Own_Array[1].verhandlung = -1;
    }
    void TearDown() override
    {
        Bank_DeInit();
        Global_Tabellen_Leeren();
        Screen_Welt::TearDown();
    }
    static void tabelle(int32_t wert) { zufallstabelle(wert); }
    static Spieler_Suche_Zustand& s() { return Spieler_Suche_Zustand_Holen(); }
    static void knopf(int n)
    {
        Screen_Icon* i = icon(n);
        ASSERT_NE(i, nullptr) << n;
        klick(i->x + i->breite / 2, i->y + i->hoehe / 2);
    }
    static std::string log_text()
    {
        std::string t;
        for (int i = 0; i < s().zeilen; ++i) t += std::string(s().log[i].text) + "|";
        return t;
    }
    // Opens the screen, chooses continent 3 and pays: the search starts.
    static void losschicken(int scout = 0)
    {
        Spieler_Suche_Screen_Oeffnen(scout);
        frame();
        ASSERT_EQ(Spieler_Suche_Seite(), 1);
        Spieler_Suche_Kontinent(icon(SUCHE_ERSTER_KONTINENT + 3), MENUE_EVENT_KLICK);
        ASSERT_EQ(Spieler_Suche_Seite(), 2);
        frame();
        knopf(SUCHE_WEITER);
        ASSERT_EQ(Spieler_Suche_Seite(), 3);
    }
    // The mean colour (red, green, blue of 0..255) of a rectangle of the screen.
    static std::array<int, 3> farbe(int x0, int y0, int x1, int y1)
    {
        const auto* px = static_cast<const uint16_t*>(Screen_Rastport->bitmap->pixels);
        std::array<long, 3> summe{};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint16_t c = px[y * 800 + x];
                summe[0] += ((c >> 11) & 31) * 255 / 31;
                summe[1] += ((c >> 5) & 63) * 255 / 63;
                summe[2] += (c & 31) * 255 / 31;
            }
        const long n = static_cast<long>(x1 - x0) * (y1 - y0);
        return {static_cast<int>(summe[0] / n), static_cast<int>(summe[1] / n), static_cast<int>(summe[2] / n)};
    }
    // The upper band of a button, above its caption.
    static std::array<int, 3> knopf_farbe(int n)
    {
        const Screen_Icon* i = icon(n);
        return farbe(i->x + 10, i->y + 2, i->x + i->breite - 10, i->y + 9);
    }
    // Frames until the sub-state is reached, the clock moving on by `ms` each.
    static bool bis(int unterzustand, int frames = 400, uint32_t ms = 100)
    {
        for (int i = 0; i < frames && s().unterzustand != unterzustand; ++i) frame(ms);
        return s().unterzustand == unterzustand;
    }
};

TEST_F(Suche, TheListTakesTheContinentsScoutPlayersAndPrefersTheTargetWindow)
{
    tabelle(7);
    s().scout = 0;
    s().kontinent = 3;
    Spieler_Suche_Liste_Fuellen();
    // The club's twenty players stand at 6 half stars, the scout's factor is 4: the window
    // is centred on (4 + 6) / 2 = 5 half stars and takes maxima of 3 to 7 half stars, the
    // players 1..5 and 15 (maxima 2 + p % 14; 14 and 15 count for continent 3 by its name,
    // 16..24 do not). The ten places first hold the strongest, 13 down to 4 (15 down to 6
    // half stars); the window's six overwrite the first six of them, so 4 and 5 come twice.
    std::vector<int> plaetze(std::begin(s().plaetze), std::end(s().plaetze));
    std::sort(plaetze.begin(), plaetze.end());
    EXPECT_EQ(plaetze, (std::vector<int>{1, 2, 3, 4, 4, 5, 5, 6, 7, 15}));
    // A continent without scout players leaves every place empty.
    s().kontinent = 9;
    Spieler_Suche_Liste_Fuellen();
    for (int p : s().plaetze) EXPECT_EQ(p, -1);
    EXPECT_EQ(Spieler_Suche_Naechster(), -1);
}

TEST_F(Suche, TheLogKeepsFiveLines)
{
    Spieler_Suche_Log_Leeren();
    for (int i = 0; i < 7; ++i) Spieler_Suche_Log_Zeile(("Zeile " + std::to_string(i)).c_str(), -1, -1);
    EXPECT_EQ(s().zeilen, 5);
    EXPECT_EQ(log_text(), "Zeile 2|Zeile 3|Zeile 4|Zeile 5|Zeile 6|");
    Spieler_Suche_Log_Zeile(std::string(300, 'x').c_str(), 50055, 6);
    EXPECT_EQ(std::string(s().log[4].text).size(), 254u);
    EXPECT_EQ(s().log[4].farbe, 50055);

}

TEST_F(Suche, TheFifteenthContinentOnlyEverySixMonthsForAMonth)
{
    static constexpr int TAGE[][2] = {{500, 0}, {501, 1}, {529, 1}, {530, 0}, {679, 0},
                                      {680, 1}, {709, 1}, {710, 0}, {860, 1}, {889, 1}};
    for (const auto& t : TAGE) EXPECT_EQ(Spieler_Suche_Kontinent_Angeboten(14, t[0]), t[1] == 1) << t[0];
    EXPECT_TRUE(Spieler_Suche_Kontinent_Angeboten(13, 1));
    Spieler_Suche_Screen_Oeffnen(0);
    EXPECT_TRUE(icon(SUCHE_KONTINENT_14)->status & ICON_VERSTECKT) << "day 0";
}

TEST_F(Suche, AProspectIsFoundStudiedPersuadedAndSigned)
{
    tabelle(21008);  // finds (40), keeps him (30), persuades (30)
    const int vorher = Bank_Get_Kontostand(1, 0, -1);
    const int gebuehr = Global_Get_Scout_Grundpreis(2) + Global_Get_Scout_Gebietspreis(2, 3);
    losschicken(2);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), vorher - gebuehr);
    ASSERT_TRUE(bis(0, 3)) << "found at the first ticks";
    const int p = icon(SUCHE_FUND)->wert1;
    ASSERT_GE(p, 0);
    EXPECT_LT(p, 16);
    EXPECT_FALSE(icon(SUCHE_FUND)->status & ICON_VERSTECKT);
    EXPECT_TRUE(icon(SUCHE_VERPFLICHTEN)->status & ICON_DEAKTIVIERT) << "not persuaded yet";
    // The stages come 1500 ms apart.
    for (int stufe = 1; stufe <= 3; ++stufe) {
        ASSERT_TRUE(bis(stufe)) << stufe;
        frame(1300);
        frame(50);
        EXPECT_EQ(s().unterzustand, stufe) << "not before 1500 ms";
    }
    ASSERT_TRUE(bis(SUCHE_UEBERREDET));
    EXPECT_EQ(icon(SUCHE_FUND)->wert2, 0);
    EXPECT_FALSE(icon(SUCHE_VERPFLICHTEN)->status & (ICON_DEAKTIVIERT | ICON_VERSTECKT));
    const int fortschritt = s().fortschritt;
    frame(3000);
    frame(3000);
    EXPECT_EQ(s().fortschritt, fortschritt) << "the search waits for the manager";

    Spieler_Struktur_Array[p].rest_einsaetze = 50;
    knopf(SUCHE_VERPFLICHTEN);
    ASSERT_TRUE(offen(712));
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    EXPECT_EQ(Team_Own_Array[1].verhandlungs_spieler, p);
    EXPECT_EQ(Team_Own_Array[1].verhandlung, 2) << "the scout who found him";
    EXPECT_EQ(Spieler_Wert(SP_REST_EINSAETZE, p, 0, READ), 125);
    EXPECT_FALSE(offen(SUCHE_SEITE_3));
    ASSERT_TRUE(offen(TRANSFER_HINTERGRUND));
    EXPECT_EQ(icon(TRANSFER_SCOUT_ZEILE)->wert1, p) << "the market shows him in the scouted row";
    EXPECT_FALSE(icon(TRANSFER_SCOUT_ZEILE)->status & ICON_VERSTECKT);
}

// Until the prospect is persuaded the sign button cannot be pressed, and it looks like the
// other buttons that cannot: the skip button before anybody is found. Once he is
// persuaded it stands out.
TEST_F(Suche, TheSignButtonLooksInactiveUntilTheProspectIsPersuaded)
{
    tabelle(1000);  // never finds anybody: the skip button stays inactive
    losschicken();
    bewegen(5, 590);  // no pointer over a button, no help text over them
    frame();
    ASSERT_TRUE(icon(SUCHE_AUSLASSEN)->status & ICON_DEAKTIVIERT);
    const std::array<int, 3> inaktiv = knopf_farbe(SUCHE_AUSLASSEN);

    tabelle(21008);  // finds, keeps and persuades
    Spieler_Suche_Knopf(icon(SUCHE_VERLASSEN), MENUE_EVENT_KLICK);
    if (offen(712)) Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    losschicken();
    bewegen(5, 590);
    ASSERT_TRUE(bis(0, 3));
    frame();
    ASSERT_TRUE(icon(SUCHE_VERPFLICHTEN)->status & ICON_DEAKTIVIERT);
    ASSERT_FALSE(icon(SUCHE_VERPFLICHTEN)->status & ICON_VERSTECKT);
    const std::array<int, 3> wartend = knopf_farbe(SUCHE_VERPFLICHTEN);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(wartend[k], inaktiv[k], 6) << "channel " << k << ": drawn as an inactive button";

    ASSERT_TRUE(bis(SUCHE_UEBERREDET));
    frame();
    const std::array<int, 3> bereit = knopf_farbe(SUCHE_VERPFLICHTEN);
    EXPECT_GT(bereit[1], bereit[2] + 20) << "green once it can be pressed";
    EXPECT_GT(bereit[1], wartend[1] + 20);
}

TEST_F(Suche, ARefusalAndALossSendTheScoutBackToSearching)
{
    // 14004: found and kept, but a persuasion of 66 is not enough.
    tabelle(14004);
    for (auto& g : Global_Scout)
        for (int& u : g.ueberredungskraft) u = 66;
    losschicken();
    ASSERT_TRUE(bis(SUCHE_ABGELEHNT));
    const int platz = s().naechster_platz;
    frame(1600);
    frame(20);
    EXPECT_EQ(s().unterzustand == SUCHE_SUCHT || s().unterzustand == 0, true);
    EXPECT_GE(s().naechster_platz, platz + 1) << "hiding him used up a place";
    Spieler_Suche_Knopf(icon(SUCHE_VERLASSEN), MENUE_EVENT_KLICK);
    ASSERT_TRUE(offen(712));
    Menue_Meldung_Klick(icon(713), MENUE_EVENT_KLICK);
    EXPECT_TRUE(offen(TRANSFER_HINTERGRUND));
    EXPECT_EQ(Team_Own_Array[1].verhandlungs_spieler, -1);

    // 0: every studied prospect is lost at his first stage, and the scout, searching
    // again in the same tick, comes up with the next one at once.
    tabelle(0);
    losschicken();
    ASSERT_TRUE(bis(0, 3));
    const int platz_vorher = s().naechster_platz;
    frame(1600);
    EXPECT_NE(log_text().find(Screen_Texte[TEXT_SPIELER_SUCHE_SCREEN][38]), std::string::npos) << log_text();
    EXPECT_EQ(s().naechster_platz, platz_vorher + 2) << "hiding the lost one and presenting the next take a place each";
    EXPECT_GE(icon(SUCHE_FUND)->wert1, 0);
}

TEST_F(Suche, TheSearchEndsAtAHundredPercentAndTheProgressOnlyGrows)
{
    tabelle(1000);  // never finds anybody
    losschicken();
    int vorher = 0;
    for (int i = 0; i < 400 && Spieler_Suche_Prozent() < 100; ++i) {
        frame(500);
        EXPECT_GE(s().fortschritt, vorher);
        vorher = s().fortschritt;
    }
    frame();
    EXPECT_EQ(s().fortschritt, SUCHE_FORTSCHRITT_MAX);
    EXPECT_EQ(s().fertig, 1);
    ASSERT_EQ(s().zeilen, 1) << log_text();
    const std::string ende = log_text();
    bool bekannt = false;
    for (int e = 93; e <= 95; ++e) bekannt |= ende == std::string(Screen_Texte[TEXT_SPIELER_SUCHE_SCREEN][e]) + "|";
    EXPECT_TRUE(bekannt) << ende;
    // At 100 % the leave button leaves without asking.
    Spieler_Suche_Knopf(icon(SUCHE_VERLASSEN), MENUE_EVENT_KLICK);
    EXPECT_FALSE(offen(712));
    EXPECT_TRUE(offen(TRANSFER_HINTERGRUND));
}

// At 100 % the closing band leaves the percentage beside it readable, and the head no
// longer says that the scout is on his way.
TEST_F(Suche, AtTheEndThePercentageStaysInSightAndTheScoutIsOnHisWayHome)
{
    echte_texte();
    echte_fonts();
    tabelle(1000);  // never finds anybody
    losschicken();
    for (int i = 0; i < 400 && Spieler_Suche_Prozent() < 100; ++i) frame(500);
    ASSERT_EQ(Spieler_Suche_Prozent(), 100);
    bewegen(5, 590);
    frame();
    // The screen's own texts go through the player-row printer: measured as they are written.
    Spalten_Wache wache;
    Spielerzeile_Beobachter_Setzen(bild_merken, [](int font, int x, int y, const char* t) {
        text_merken(font, x, y, t);
        screen_test::laeufe_sammeln(Util_Get_Font(font), t, x, y);
    });
    zeichnen();
    const auto band = std::find_if(bilder.begin(), bilder.end(), [](const Gezeichnet& g) { return g.bild == 28227; });
    ASSERT_NE(band, bilder.end()) << "the closing band";
    const Rastport* rp = Menue_Get_Slave_Rastport(28227, nullptr);
    ASSERT_NE(rp, nullptr);
    const int x1 = band->x + static_cast<int>(rp->width), y1 = band->y + static_cast<int>(rp->height);
    int prozent = 0;
    for (const screen_test::Lauf& l : laeufe) {
        if (l.text.find("100") == std::string::npos) continue;
        ++prozent;
        const bool darauf = l.links < x1 && l.rechts > band->x && l.oben + 2 < y1 && l.unten - 2 > band->y;
        EXPECT_FALSE(darauf) << "\"" << l.text << "\" [" << l.links << ", " << l.rechts << "] x [" << l.oben << ", "
                             << l.unten << "] under the band [" << band->x << ", " << x1 << "] x [" << band->y << ", "
                             << y1 << "]";
    }
    EXPECT_EQ(prozent, 1) << "the percentage is drawn";
    EXPECT_TRUE(text_da(Screen_Texte[TEXT_SPIELER_SUCHE_SCREEN][6]));
    EXPECT_TRUE(text_da(Screen_Texte[TEXT_SPIELER_SUCHE_SCREEN][7]));
    EXPECT_FALSE(text_da(Screen_Texte[TEXT_SPIELER_SUCHE_SCREEN][4])) << "the search is over";
}

// The continent's name and fee stand at the pointer; near the map's right edge they move
// left and end on the map.
TEST_F(Suche, TheContinentsLabelStaysOnTheMap)
{
    for (int k = 0; k < GLOBAL_MAX_KONTINENTE; ++k) {
        std::snprintf(Global_Kontinent[k].name, sizeof Global_Kontinent[k].name, "Ozeanien und Pazifik");
        Global_Scout[0].gebietspreis[k] = 9999;
    }
    Spieler_Suche_Screen_Oeffnen(0);
    frame();
    // South America, Africa, Australia, and the east of Asia right at the map's edge.
    int gezeigt = 0, am_rand = 0;
    for (auto [x, y] : {std::pair{180, 310}, {400, 300}, {600, 320}, {641, 201}, {650, 196}}) {
        bewegen(x, y);
        frame();
        Spalten_Wache wache;
        frame();
        ASSERT_EQ(Spieler_Suche_Seite(), 1);
        for (const screen_test::Lauf& l : laeufe) {
            if (l.zeile != y && l.zeile != y - 15) continue;
            ++gezeigt;
            am_rand += x >= 600;
            EXPECT_LE(l.rechts, 655) << "\"" << l.text << "\" at pointer " << x << ", " << y;
            EXPECT_GE(l.links, 35) << "\"" << l.text << "\" at pointer " << x << ", " << y;
        }
    }
    EXPECT_GE(gezeigt, 4) << "the labels were drawn";
    EXPECT_GE(am_rand, 2) << "the labels were drawn near the right edge";
}

TEST_F(Suche, WithoutTheMoneyForTheFeeTheScreenStaysOnTheFee)
{
    Bank_Ueberweisung(1, -1, static_cast<float>(Bank_Get_Kontostand(1, 0, -1)) + Bank_Get_Kreditlinie(1, -1),
                      BANK_KAT_SONSTIGES, 1, -1);
    const int vorher = Bank_Get_Kontostand(1, 0, -1);
    Spieler_Suche_Screen_Oeffnen(0);
    frame();
    Spieler_Suche_Kontinent(icon(SUCHE_ERSTER_KONTINENT + 3), MENUE_EVENT_KLICK);
    frame();
    knopf(SUCHE_WEITER);
    EXPECT_EQ(Spieler_Suche_Seite(), 2);
    EXPECT_EQ(Bank_Get_Kontostand(1, 0, -1), vorher);
    if (offen(712)) Menue_Meldung_Klick(icon(714), MENUE_EVENT_KLICK);  // the bank's notice
    // Back twice closes the overlay.
    knopf(SUCHE_ZURUECK);
    EXPECT_EQ(Spieler_Suche_Seite(), 1);
    knopf(SUCHE_ZURUECK);
    EXPECT_FALSE(offen(SUCHE_HINTERGRUND));
}

} // namespace
