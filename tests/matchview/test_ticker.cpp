// The ticker: every kind of match event gives its line of names and texts, only the
// first kind set counts and taking the event consumes it; names are drawn as letters and
// a line is cut to its buffer; a line shows for three seconds of match time, in two
// lines broken at a space before the middle when it is too wide for its viewport.
#include "ansicht_welt.h"

#include "club/club_welt.h"
#include "club/spieler.h"
#include "club/teamspieler.h"
#include "gfx/text_fixture.h"
#include "match/spielfeld_meldung.h"
#include "menu/texte.h"
#include "platform/util.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace ansicht_test;

struct Ticker : Club_Welt {
    std::unique_ptr<Spielfeld_Daten> spiel = std::make_unique<Spielfeld_Daten>();
    Spielansicht_Daten& v = Spielansicht_Fenster[0];
    std::array<std::string, 200> texte;
    std::array<const char*, 200> vorher{};

    void SetUp() override
    {
        Club_Welt::SetUp();
        ansicht_leeren();
        std::memset(spiel.get(), 0, sizeof *spiel);
        for (Spielfeld_Spieler& s : spiel->spieler) s.spieler = -1;
        const int a = erster(1), b = erster(2);
        Spieler_String(SP_NACHNAME, a, "Ad^ler", WRITE);
        Spieler_String(SP_NACHNAME, b, "Brandt", WRITE);
        spiel->spieler[4].spieler = a;
        spiel->spieler[20].spieler = b;
        spiel->letzter_frame = 50000;
        v.spiel = spiel.get();
        for (int n = 165; n <= 197; ++n) {
            vorher[static_cast<size_t>(n)] = Screen_Texte[TEXT_REST_QUILLE][n];
            texte[static_cast<size_t>(n)] = "T" + std::to_string(n);
            Screen_Texte[TEXT_REST_QUILLE][n] = texte[static_cast<size_t>(n)].c_str();
        }
    }
    void TearDown() override
    {
        for (int n = 165; n <= 197; ++n) Screen_Texte[TEXT_REST_QUILLE][n] = vorher[static_cast<size_t>(n)];
        ansicht_leeren();
        Club_Welt::TearDown();
    }
    void ereignis(uint32_t bits, int slot, int andere)
    {
        const int16_t zweiter = static_cast<int16_t>(andere), minute = 12;
        std::memcpy(spiel->letztes_ereignis, &bits, 4);
        std::memcpy(spiel->letztes_ereignis + 4, &minute, 2);
        std::memcpy(spiel->letztes_ereignis + 8, &zweiter, 2);
        spiel->letztes_ereignis[10] = static_cast<uint8_t>(slot);
        spiel->letztes_ereignis[11] = 1;
    }
};

TEST_F(Ticker, EveryEventKindGivesItsLineAndIsTakenOnce)
{
    const std::string verletzung = Spieler_Get_Verletzungsname(3);
    struct Fall {
        uint32_t bits;
        int andere;
        uint8_t gefaehrlich;
        std::string zeile;
        bool gemerkt;
    };
    const Fall faelle[] = {
        {512 | 4, -1, 0, "T181 Adler!", true}, // an own goal is not a goal of the scorer
        {4, -1, 0, "T182 Adler", true},
        {32 | 16, -1, 0, "T183 Adler.", true},
        {64, -1, 0, "T184 Adler.", true},
        {16, -1, 0, "T185 Adler.", true},
        {0x10000 | 16, 20, 0, "T185 Adler.", true},
        {0x10000, 20, 0, "Brandt T186 Adler T187", false},
        {0x10000, -1, 0, "Adler T188", false},
        {0x20000, 3, 0, "Adler T189 " + verletzung, false},
        {0x20000, 42, 0, "Adler T190", false},
        {0x20000, -1, 0, "Adler T190", false},
        {0x40000, 20, 0, "Adler T191 Brandt T192", true},
        {0x40000, -1, 0, "Adler T193", true},
        {0x80000, -1, 1, "T194 (Adler)", false},
        {0x80000, -1, 0, "T195 (Adler)", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        std::memset(&v.ticker, 0, sizeof v.ticker);
        spiel->duell_anzeige = f.gefaehrlich;
        ereignis(f.bits, 4, f.andere);
        ASSERT_EQ(Spielansicht_Tickertext_Bauen(&v), 1);
        EXPECT_EQ(std::string(v.ticker.bau), f.zeile);
        EXPECT_EQ(spiel->letztes_ereignis[11], 0) << "the event is taken";
        EXPECT_EQ(v.ticker.ereignis_zeit, f.gemerkt ? 50000 : 0);
        EXPECT_EQ(std::memcmp(v.ticker.ereignis, &f.bits, 4) == 0, f.gemerkt);
        // Taken once: the same event does not come again.
        EXPECT_EQ(Spielansicht_Tickertext_Bauen(&v), 0);
    }
    // An event of no ticker kind waits untouched.
    ereignis(0x8, 4, -1);
    EXPECT_EQ(Spielansicht_Tickertext_Bauen(&v), 0);
    EXPECT_EQ(spiel->letztes_ereignis[11], 1);
}

TEST_F(Ticker, ALineLongerThanItsBufferIsCut)
{
    const std::string lang(400, 'x');
    Screen_Texte[TEXT_REST_QUILLE][182] = lang.c_str();
    ereignis(4, 4, -1);
    ASSERT_EQ(Spielansicht_Tickertext_Bauen(&v), 1);
    EXPECT_EQ(std::strlen(v.ticker.bau), sizeof v.ticker.bau - 1);
    Spielansicht_Tickertext_Uebernehmen(&v, lang.c_str());
    EXPECT_EQ(std::strlen(v.ticker.text), sizeof v.ticker.text - 1);
}

// A text set by the engine goes to the viewports of its match only.
TEST_F(Ticker, AnEngineTextReachesTheViewportsOfItsMatch)
{
    Spielfeld_Daten anderes{};
    Spielansicht_Fenster[1].spiel = &anderes;
    Spielansicht_Tickertext_Setzen(spiel.get(), "Warte", spiel->letzter_frame);
    EXPECT_STREQ(v.ticker.text, "Warte");
    EXPECT_EQ(v.ticker.text_zeit, 50000);
    EXPECT_STREQ(Spielansicht_Fenster[1].ticker.text, "");
}

// The text a match writes down while it waits for its peer reaches its viewports when the
// view plays what was written, stamped with the match time it was written at; a later
// text of the same match takes the place of one not yet shown.
struct Ticker_Meldung : Match_Welt {};

TEST_F(Ticker_Meldung, AWaitingMatchsTextReachesItsViewportWithTheTimeItWasWritten)
{
    ansicht_leeren();
    int handle = -1;
    Spielfeld_Daten* d = live_spiel(1, 2, handle);
    ASSERT_NE(d, nullptr);
    Spielansicht_Daten& v = Spielansicht_Fenster[0];
    v.spiel = d;
    d->letzter_frame = 1000;
    Spielfeld_Meldung_Ticker(d, "Warte");
    d->letzter_frame = 7000;
    Spielfeld_Meldung_Ticker(d, "Warte auf den Mitspieler ...");
    ASSERT_EQ(Spielfeld_Meldungen().size(), 1u);
    d->letzter_frame = 9000;
    EXPECT_STREQ(v.ticker.text, "") << "nothing shows before the view plays it";
    Spielansicht_Meldungen_Abspielen();
    EXPECT_STREQ(v.ticker.text, "Warte auf den Mitspieler ...");
    EXPECT_EQ(v.ticker.text_zeit, 7000);
    EXPECT_TRUE(Spielfeld_Meldungen().empty());
    ansicht_leeren();
}

struct Ticker_Bild : Ticker {
    Bildschirm bildschirm;
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};

    // Columns from the first to the last drawn pixel of the rows y0..y1 (-1, -1 for none).
    static std::pair<int, int> spalten(int y0, int y1)
    {
        int links = -1, rechts = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 800; ++x)
                if (Bildschirm::pixel()[y * 800 + x]) {
                    if (links < 0 || x < links) links = x;
                    rechts = std::max(rechts, x);
                }
        return {links, rechts};
    }
    static void leeren() { std::memset(Bildschirm::pixel(), 0, 800 * 600 * 2); }
};

TEST_F(Ticker_Bild, ALineShowsForThreeSecondsOfMatchTimeAndBreaksAtASpaceWhenTooWide)
{
    ASSERT_TRUE(bildschirm.ok);
    ASSERT_TRUE(fonts.ok);
    FONT* font = Util_Get_Font(11);
    ASSERT_NE(font, nullptr);
    // A quarter viewport at the bottom right.
    v.groesse = ANSICHT_VIERTEL;
    v.fenster[0] = 400;
    v.fenster[1] = 282;
    v.fenster[2] = 400;
    v.fenster[3] = 282;
    const int fuss = 282 + 282;

    // A short line: one line centred on the viewport, shown while younger than 3000 ms.
    Spielansicht_Tickertext_Uebernehmen(&v, "Kurz und gut");
    for (const int alter : {0, 2999, 3000}) {
        SCOPED_TRACE(alter);
        leeren();
        spiel->letzter_frame = 50000 + alter;
        Spielansicht_Tickertext_Zeichnen(Screen_Rastport_Spiel, &v);
        const auto [links, rechts] = spalten(0, 599);
        if (alter == 3000) {
            EXPECT_EQ(links, -1) << "hidden after three seconds";
            continue;
        }
        const int w = Font_Text_Breite(font, "Kurz und gut");
        EXPECT_NEAR((links + rechts) / 2, 600, 2) << "centred on the viewport";
        EXPECT_GE(rechts - links + 1, w);
        EXPECT_EQ(spalten(0, fuss - 30).first, -1) << "a single line sits at the foot";
    }

    // Too wide for 400 pixels: broken at the last space before the middle; the space is
    // not shown and the stored text stays whole.
    std::string lang;
    for (int i = 0; lang.size() < 60; ++i) lang += (i % 2 ? "abcdefghijklm " : "nopqrstuvw ");
    lang += std::string(40, 'z');
    ASSERT_GT(Font_Text_Breite(font, lang.c_str()) + 20, 390);
    size_t teil = lang.size() / 2;
    while (lang[teil] != ' ') --teil;
    const std::string erste = lang.substr(0, teil), zweite = lang.substr(teil + 1);
    spiel->letzter_frame = 60000;
    Spielansicht_Tickertext_Uebernehmen(&v, lang.c_str());
    leeren();
    Spielansicht_Tickertext_Zeichnen(Screen_Rastport_Spiel, &v);
    const auto oben = spalten(fuss - 22 - font->ascent, fuss - 22);
    const auto unten = spalten(fuss - 8 - font->ascent, fuss - 8);
    ASSERT_GE(oben.first, 400);
    ASSERT_GE(unten.first, 400);
    EXPECT_NEAR(oben.second - oben.first + 1, Font_Text_Breite(font, erste.c_str()), 2);
    EXPECT_NEAR(unten.second - unten.first + 1, Font_Text_Breite(font, zweite.c_str()), 2);
    EXPECT_EQ(std::string(v.ticker.text), lang);
}

} // namespace
