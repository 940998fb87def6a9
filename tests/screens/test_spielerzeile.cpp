// The pieces every player list shares: the duel rate, the browse orders of the card and
// the attribute panels, the row stars with a position's deduction and the row tooltip.
#include "screen_welt.h"
#include "spalten.h"

#include "screens/attribut_fenster.h"
#include "screens/attribut_popup.h"

#include "gfx/hilfe.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace screen_test;

namespace {

using Spielerzeile = Screen_Welt;

TEST_F(Spielerzeile, TheDuelRateMultipliesBeforeItDivides)
{
    struct Fall {
        int zweikaempfe, gewonnen, prozent;
    };
    // Dividing first gave 0 % from a hundred duels on and 45 % for 15 of 30.
    const Fall faelle[] = {{0, 0, 0},      {30, 15, 50},   {15, 7, 46},   {3, 2, 66},     {101, 100, 99},
                           {150, 120, 80}, {200, 1, 0},    {250, 250, 100}, {10000, 9999, 99}};
    const int p = spieler(1, 3);
    for (const Fall& f : faelle) {
        Spieler_Wert(SP_ZWEIKAEMPFE, p, f.zweikaempfe, WRITE);
        Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, p, f.gewonnen, WRITE);
        EXPECT_EQ(Spielerzeile_Zweikampf_Prozent(p), f.prozent) << f.gewonnen << " of " << f.zweikaempfe;
    }
}

TEST_F(Spielerzeile, BrowseOrdersOfTheCardThePopUpAndTheWindow)
{
    // Own club: round the slots in both directions.
    EXPECT_EQ(Spielerzeile_Platz_Weiter(19, 1, true), 0);
    EXPECT_EQ(Spielerzeile_Platz_Weiter(0, -1, true), 19);
    EXPECT_EQ(Spielerzeile_Platz_Weiter(7, 1, true), 8);
    // Another club: the eleven, the reserves, the bench, and round.
    std::vector<int> weg;
    for (int s = 0, i = 0; i < 21; ++i, s = Spielerzeile_Platz_Weiter(s, 1, false)) weg.push_back(s);
    EXPECT_EQ(weg, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 11, 12, 13, 14, 15, 16, 0}));
    for (int s = 0; s < 20; ++s) EXPECT_EQ(Spielerzeile_Platz_Weiter(Spielerzeile_Platz_Weiter(s, 1, false), -1, false), s);

    // The pop-up's forward button goes back through another club's order.
    struct Schritt {
        int platz, richtung, erwartet;
    };
    for (Schritt s : {Schritt{0, 1, 16}, {11, 1, 19}, {17, 1, 10}, {5, 1, 4}, {10, -1, 17}, {16, -1, 0}, {19, -1, 11},
                      {5, -1, 6}})
        EXPECT_EQ(Attribut_Popup_Platz_Weiter(s.platz, s.richtung, false), s.erwartet) << s.platz << " " << s.richtung;
    EXPECT_EQ(Attribut_Popup_Platz_Weiter(19, 1, true), 0);
    EXPECT_EQ(Attribut_Popup_Platz_Weiter(0, -1, true), 19);

    // The window does not wrap for the own club, and stops at 17 and 10 for another.
    struct Fenster_Schritt {
        int platz, richtung;
        bool eigener;
        int erwartet;
    };
    for (Fenster_Schritt s : {Fenster_Schritt{19, 1, true, 20}, {20, 1, true, 20}, {0, -1, true, 0}, {4, -1, true, 3},
                              {0, 1, false, 16}, {11, 1, false, 19}, {17, 1, false, 17}, {19, -1, false, 11},
                              {16, -1, false, 0}, {10, -1, false, 10}, {3, -1, false, 4}})
        EXPECT_EQ(Attribut_Fenster_Platz_Weiter(s.platz, s.richtung, s.eigener), s.erwartet) << s.platz << " " << s.richtung;
}

TEST_F(Spielerzeile, RowStarsShowWhatThePositionCosts)
{
    struct Fall {
        int staerke, maximum, abzug;
        bool ausgewaehlt;
        std::vector<int> erwartet;  // the pictures in the order drawn
    };
    const Fall faelle[] = {
        {5, 6, 0, false, {8327, 8327, 8327, 8324, 8324, 8327, 8325}},
        {7, 10, 3, false, {8327, 8327, 8327, 8327, 8327, 8324, 8324, 8329, 8327, 8328}},
        {8, 8, 3, true, {8326, 8326, 8326, 8326, 8324, 8324, 8330, 8329}},
        {4, 4, 4, false, {8327, 8327, 8329, 8329}},
    };
    const int p = spieler(1, 0);
    for (const Fall& f : faelle) {
        Spieler_Wert(SP_HALBSTERN_STAERKE, p, f.staerke, WRITE);
        Spieler_Struktur_Array[p].max_staerke = static_cast<int16_t>(f.maximum * 1000);
        ASSERT_EQ(Spieler_Wert(SP_HALBSTERN_MAX_STAERKE, p, 0, READ), f.maximum);
        bilder.clear();
        Spielerzeile_Sterne(p, 100, 50, f.abzug, f.ausgewaehlt);
        std::vector<int> gesehen;
        for (const Gezeichnet& g : bilder) gesehen.push_back(g.bild);
        EXPECT_EQ(gesehen, f.erwartet) << f.staerke << "/" << f.abzug;
        // Stars step by 15 pixels from the row's x.
        for (const Gezeichnet& g : bilder) EXPECT_EQ((g.x - 100) % 15, 0);
    }
}

TEST_F(Spielerzeile, TheTooltipTellsInjurySuspensionAndTheSeason)
{
    const int p = spieler(1, 2);
    const auto e1 = [](int n) { return shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, n); };

    Spieler_Struktur_Array[p].status = SP_STATUS_VERLETZT;
    Spieler_Struktur_Array[p].verletzung = 3;
    Spieler_Struktur_Array[p].verletzt_wochen = 1;
    std::string t = Spielerzeile_Tooltip(p, 1, 116, SPIELERZEILE_TIP_LERNEN);
    EXPECT_NE(t.find(e1(44)), std::string::npos) << t;
    EXPECT_NE(t.find(e1(45) + " 1 " + e1(42)), std::string::npos) << t;
    EXPECT_EQ(t.find("^l"), std::string::npos) << "no lines without anything to tell: " << t;

    // A red-card ban in the club's competition: the matches it still lasts.
    Spieler_Struktur_Array[p].status = 0x200;
    sperre = 0x82;
    t = Spielerzeile_Tooltip(p, 1, 116, 0);
    EXPECT_NE(t.find(e1(39) + " 2 " + e1(43)), std::string::npos) << t;
    sperre = 0x41;
    EXPECT_NE(std::string(Spielerzeile_Tooltip(p, 1, 116, 0)).find(e1(40)), std::string::npos);

    // The duel rate at the tab stop, and the attribute being learned.
    Spieler_Struktur_Array[p].status = 0;
    Spieler_Wert(SP_ZWEIKAEMPFE, p, 150, WRITE);
    Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, p, 120, WRITE);
    setze(p, 4, 50);
    t = Spielerzeile_Tooltip(p, 1, 97, SPIELERZEILE_TIP_LERNEN);
    EXPECT_NE(t.find("^l^l" + e1(46) + "^tl009780%"), std::string::npos) << t;
    EXPECT_NE(t.find("^l" + e1(32) + "^tl0097Attr4"), std::string::npos) << t;
}

// The head of a player's tooltip is markup for the tooltip's printer: his country's flag
// as its code, his names from the files stripped of any code of theirs.
TEST_F(Spielerzeile, TheTooltipHeadCarriesTheFlagAsMarkupAndNamesWithoutCodes)
{
    const int p = spieler(1, 2);
    std::snprintf(Spieler_Fix_Array[p].nachname, sizeof Spieler_Fix_Array[p].nachname, "%s", "Lauf^crich");
    char kopf[32];
    std::snprintf(kopf, sizeof kopf, "^gll%04d ", Spieler_Wert(SP_NATION, p, 0, READ));
    const std::string t = Spielerzeile_Tooltip(p, 1, 116, 0);
    EXPECT_EQ(t.rfind(kopf, 0), 0u) << t;
    EXPECT_NE(t.find("Laufcrich"), std::string::npos) << t;
    EXPECT_EQ(t.find("^c"), std::string::npos) << t;
    EXPECT_EQ(std::string(Spielerzeile_Name_Mit_Land(p)).rfind(kopf, 0), 0u);
}

} // namespace

namespace {

// What the season statistics answer below: per kind a value for every player, the
// tooltip's player with his own numbers and everybody else with others.
int saison_spieler = -1, saison_tore = 0, saison_vorlagen = 0;

void saison_lesen(const int*, int, const int* masken, int anzahl, int, int, int, int, int* tabelle)
{
    for (int k = 0; k < anzahl; ++k) {
        const uint32_t maske = static_cast<uint32_t>(masken[k]);
        const int eigen = maske == 4u ? saison_tore : maske == 0x80000004u ? saison_vorlagen : 99;
        for (int p = 0; p < Spieler_Anzahl; ++p) tabelle[k * Spieler_Anzahl + p] = p == saison_spieler ? eigen : 77;
    }
}

struct Saison_Wache {
    Saison_Wache() { Spiele_Get_Statistik_Hook_Setzen(saison_lesen); }
    ~Saison_Wache() { Spiele_Get_Statistik_Hook_Setzen(nullptr); }
    Saison_Wache(const Saison_Wache&) = delete;
    Saison_Wache& operator=(const Saison_Wache&) = delete;
};

} // namespace

// The goals and assists lines come from the season's statistics of the player himself,
// each kind in its own line and only when it is not 0.
TEST_F(Spielerzeile, TheTooltipCountsThePlayersOwnGoalsAndAssists)
{
    const Saison_Wache wache;
    const auto e1 = [](int n) { return shell_test::Texte_Guard::name(TEXT_EINSETZEN_1_SCREEN, n); };
    const int p = spieler(2, 5);
    saison_spieler = p;
    struct Fall {
        int tore, vorlagen;
        const char* zeilen;  // what follows the head's line break
    };
    const std::string tore = "^l" + e1(29) + "^tl0116", vorlagen = "^l" + e1(30) + "^tl0116";
    const Fall faelle[] = {{3, 5, "T3V5"}, {0, 2, "V2"}, {12, 0, "T12"}, {0, 0, ""}};
    for (const Fall& f : faelle) {
        saison_tore = f.tore;
        saison_vorlagen = f.vorlagen;
        std::string erwartet;
        for (const char* z = f.zeilen; *z;) {
            const char art = *z++;
            std::string zahl;
            while (*z >= '0' && *z <= '9') zahl += *z++;
            erwartet += (art == 'T' ? tore : vorlagen) + zahl;
        }
        if (!erwartet.empty()) erwartet = "^l" + erwartet;
        const std::string kopf = Spielerzeile_Name_Mit_Land(p);
        EXPECT_EQ(std::string(Spielerzeile_Tooltip_Zeilen(kopf.c_str(), p, 2, 116, SPIELERZEILE_TIP_OHNE_ZWEIKAEMPFE)),
                  kopf + erwartet)
            << f.tore << "/" << f.vorlagen;
        // The single-kind query the player card uses reads the same numbers.
        EXPECT_EQ(Spielerzeile_Saisonwert(p, 4), f.tore);
        EXPECT_EQ(Spielerzeile_Saisonwert(p, static_cast<int>(0x80000004u)), f.vorlagen);
    }
}

// Every line of a player's tooltip below his name, drawn in the tooltip's own font and in
// the game's own words, has its label on the left and its value at one tab stop right of
// the label's end, however many lines the screen asks for and however wide its tab.
TEST_F(Spielerzeile, EveryValueOfTheTooltipStandsAtOneTabRightOfItsLabel)
{
    ASSERT_NO_FATAL_FAILURE(echte_fonts());
    ASSERT_NO_FATAL_FAILURE(echte_texte());
    const Saison_Wache wache;
    const int p = spieler(1, 2);
    saison_spieler = p;
    saison_tore = 7;
    saison_vorlagen = 4;
    Spieler_Wert(SP_ZWEIKAEMPFE, p, 150, WRITE);
    Spieler_Wert(SP_ZWEIKAEMPFE_GEWONNEN, p, 90, WRITE);
    Spieler_Struktur_Array[p].status = SP_STATUS_ROLLEN;
    for (int a : {0, 1, 2}) setze(p, a, T + 1);
    setze(p, 4, 50);
    struct Fall {
        const char* wo;
        int tab, was;
    };
    const Fall faelle[] = {
        {"training", 97, SPIELERZEILE_TIP_ERLOES | SPIELERZEILE_TIP_GELD | SPIELERZEILE_TIP_LERNEN},
        {"transfer market", 97, SPIELERZEILE_TIP_GELD | SPIELERZEILE_TIP_LERNEN},
        {"line-up row", 116, SPIELERZEILE_TIP_LERNEN | SPIELERZEILE_TIP_ROLLEN},
        {"line-up mark", 116,
         SPIELERZEILE_TIP_LERNEN | SPIELERZEILE_TIP_ROLLEN | SPIELERZEILE_TIP_AKTIVE | SPIELERZEILE_TIP_OHNE_ZWEIKAEMPFE},
        {"formation", 116, SPIELERZEILE_TIP_ZUSTAND | SPIELERZEILE_TIP_LERNEN | SPIELERZEILE_TIP_ROLLEN},
        {"every line at a narrow tab", 20, 0x3F},
    };
    FONT* font = Util_Get_Font(HILFE_FONT);
    ASSERT_NE(font, nullptr);
    for (const Fall& f : faelle) {
        const std::string text = Spielerzeile_Tooltip(p, 1, f.tab, f.was);
        laeufe.clear();
        laeufe_sammeln(font, text.c_str(), 0, 0);
        int zeilen = 0, wert_x = -1;
        for (const screen_test::Lauf& label : laeufe) {
            if (label.zeile == 0 || label.links != 0) continue;
            ++zeilen;
            const screen_test::Lauf* wert = nullptr;
            for (const screen_test::Lauf& l : laeufe)
                if (l.zeile == label.zeile && l.links > 0 && (!wert || l.links < wert->links)) wert = &l;
            ASSERT_NE(wert, nullptr) << f.wo << ": \"" << label.text << "\" without a value in " << text;
            EXPECT_GT(wert->links, label.rechts) << f.wo << ": \"" << label.text << "\" ends at " << label.rechts
                                                 << ", its value \"" << wert->text << "\" starts at " << wert->links;
            if (wert_x < 0) wert_x = wert->links;
            EXPECT_EQ(wert->links, wert_x) << f.wo << ": \"" << label.text << "\"";
        }
        EXPECT_GE(zeilen, 4) << f.wo << ": " << text;
        EXPECT_GE(wert_x, f.tab) << f.wo;
    }
}
