// Match grades from the players' match counters, and the evaluation of a matchday: the
// team of the matchday, the competition counters and the fine for playing short.
#include "club/bank.h"
#include "club/club.h"
#include "club/spieler.h"
#include "match/spielfeld_auswertung.h"
#include "match/spielfeld_auswertung_test.h"
#include "match_welt.h"
#include "season/news_test.h"
#include "season/spiele.h"
#include "season/wettbewerb_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>>& nachrichten()
{
    static std::vector<std::pair<int, std::string>> n;
    return n;
}

struct Auswertung : Live_Spiel {
    void SetUp() override
    {
        Live_Spiel::SetUp();
        Bank_Init();
        // The fixture's competition is its own family: its counters are kept under its id.
        static Wettbewerb_Tabellen_Hook hooks;
        hooks.wurzel = [](int w) { return w; };
        Wettbewerb_Tabellen_Hook_Setzen(&hooks);
        nachrichten().clear();
        News_Neu_Hook_Setzen([](int, int an, int, int, const void*, const char* t) { nachrichten().push_back({an, t}); });
    }
    void TearDown() override
    {
        News_Neu_Hook_Setzen(nullptr);
        Wettbewerb_Tabellen_Hook_Setzen(nullptr);
        Bank_DeInit();
        Live_Spiel::TearDown();
    }
    // The first entry on the pitch whose player is of type art; -1 none.
    int eintrag(int art, int seite = 0) const
    {
        for (int i = seite * SPIELFELD_SEITE; i < (seite + 1) * SPIELFELD_SEITE; ++i)
            if (d->spieler[i].spieler >= 0 && d->spieler[i].status == SF_STATUS_FELD &&
                Spieler_Wert(SP_ART, d->spieler[i].spieler, 0, READ) == art)
                return i;
        return -1;
    }
    void zaehler(int i, std::initializer_list<int> c)
    {
        std::memset(d->statistik[i], 0, 8);
        int k = 0;
        for (int v : c) d->statistik[i][k++] = static_cast<uint8_t>(v);
    }
};

// Goals: which side scores by goal and ends, a goal during a pending foul stop, the
// assist of an own goal, and the conceding keeper's count of shots on him.
TEST_F(Auswertung, GoalsAreCountedByTheRules)
{
    const int tor1 = eintrag(0, 1);
    ASSERT_GE(tor1, 0);
    d->objekt[tor1].torwart = 1;
    struct Fall {
        const char* name;
        int tor;            // goal at x = 10800 (1) or 0 (0)
        int getauscht;      // ends changed
        int unterbrechung;  // a foul stop pending, free kick to pfiff_seite
        int pfiff_seite;
        int ballbesitz;     // the side that touched the ball last
        int torwart_beruehrt;
        int schuetze, passgeber;
        int tore0, tore1, passgeber_nachher;
    };
    const Fall faelle[] = {
        {"home scores at 10800", 1, 0, 0, 0, 0, 0, 9, 8, 1, 0, 8},
        {"away scores at 0", 0, 0, 0, 0, 1, 0, 26, 25, 0, 1, 25},
        {"ends changed", 1, 1, 0, 0, 1, 0, 26, 25, 0, 1, 25},
        {"own goal: no assist", 1, 0, 0, 0, 1, 0, 9, 25, 1, 0, -1},
        {"own goal off the keeper keeps it", 1, 0, 0, 0, 1, 1, 9, 8, 1, 0, 8},
        {"scorer is no assist of his own", 1, 0, 0, 0, 0, 0, 9, 9, 1, 0, -1},
        {"stop pending, goal of the kick's side counts", 1, 0, 10, 1, 0, 0, 9, 8, 1, 0, 8},
        {"stop pending, the other goal does not", 0, 0, 10, 1, 1, 0, 26, 25, 0, 0, 25},
    };
    for (const Fall& f : faelle) {
        d->tore[0] = d->tore[1] = 0;
        d->seiten_getauscht = static_cast<uint8_t>(f.getauscht);
        d->unterbrechung = static_cast<uint8_t>(f.unterbrechung);
        d->pfiff_seite = static_cast<uint8_t>(f.pfiff_seite);
        d->pfiff_taeter = d->pfiff_opfer = -1;
        d->ballbesitz = static_cast<int8_t>(f.ballbesitz);
        d->torwart_beruehrt = static_cast<uint8_t>(f.torwart_beruehrt);
        d->schuetze = f.schuetze;
        d->passgeber = f.passgeber;
        const int c7 = d->statistik[tor1][7];
        Spielfeld_Tor(d, f.tor);
        EXPECT_EQ(d->tore[0], f.tore0) << f.name;
        EXPECT_EQ(d->tore[1], f.tore1) << f.name;
        EXPECT_EQ(d->passgeber, f.passgeber_nachher) << f.name;
        const bool gegen_gast = f.tore0 == 1;
        EXPECT_EQ(d->statistik[tor1][7], c7 + (gegen_gast ? 1 : 0)) << f.name;
        EXPECT_EQ(d->unterbrechung, f.tore0 + f.tore1 ? 0 : f.unterbrechung) << f.name;
    }
}

// Grades of a few fixed cases: a forward without a shot, the same with four, a keeper
// who saved two of three, a player who did nothing, and a longer match; the streak.
TEST_F(Auswertung, GradesFromTheMatchCounters)
{
    const int sturm = eintrag(3), tor = eintrag(0), abwehr = eintrag(1);
    ASSERT_GE(sturm, 0);
    ASSERT_GE(tor, 0);
    ASSERT_GE(abwehr, 0);
    d->laengenfaktor = 1.0f;
    struct Fall {
        const char* name;
        int e;
        std::initializer_list<int> c;  // c0..c7
        int note;
        float score;
    };
    const Fall faelle[] = {
        // 1.5 + 6 + 24.75 (no shot) + 9 lost: 58.75, a 4.0
        {"forward, no shot", sturm, {0, 0, 0, 0, 0, 1}, 40, 58.75f},
        // four shots take the 24.75 away: 83.5, a 2.0
        {"forward, four shots", sturm, {0, 0, 4, 0, 0, 1}, 20, 83.5f},
        // 3 + 3 + 8 (two of three saved) + 9 (save allowance): 77, a 3.0
        {"keeper, two of three", tor, {0, 0, 0, 0, 0, 0, 2, 3}, 30, 77.0f},
        // a defender who won every duel, passed well and was everywhere but never shot:
        // 25/11 + 40/11 + 6, a score of 88.09 and a 1.5
        {"defender, ten of ten", abwehr, {0, 10, 0, 0, 10, 20}, 15, 100.0f - (25.0f / 11 + 40.0f / 11 + 6.0f)},
        {"defender, nothing", abwehr, {0, 0, 0, 0, 0, 0}, -1, 0.0f},
    };
    for (const Fall& f : faelle) {
        zaehler(f.e, f.c);
        d->noten[f.e] = 77;
        float score = -5.0f;
        EXPECT_EQ(Spielfeld_Get_Spielernote(d, f.e, &score), f.note) << f.name;
        EXPECT_NEAR(score, f.score, 1e-3) << f.name;
        EXPECT_EQ(d->noten[f.e], f.note == -1 ? 77 : f.note) << f.name;
    }
    // 93 points are a 1.5 in a 90-minute match; a longer match raises the bar of the top
    // grades and eases the bottom ones.
    zaehler(sturm, {0, 0, 4, 0, 0, 1});
    d->laengenfaktor = 2.0f;
    float score = 0.0f;
    // 1.5 + 6 + 10.5 (contacts count half): 82 falls short of 82 + 2, a 2.5
    EXPECT_EQ(Spielfeld_Get_Spielernote(d, sturm, &score), 25);
    EXPECT_NEAR(score, 82.0f, 1e-3);
    EXPECT_EQ(Spielfeld_Get_Spielernote(nullptr, 0, nullptr), -1);
    // The streak of matches in a row stops at 9 and is cleared by a match missed.
    const int p = d->spieler[sturm].spieler;
    for (int k = 0; k < 12; ++k) Spielfeld_Spieler_Einsatzserie_Erhoehen(HEIM, p);
    EXPECT_EQ(Spieler_Wert(SP_EINSATZSERIE, p, 0, READ), 9);
    Spielfeld_Spieler_Einsatzserie_Loeschen(p);
    EXPECT_EQ(Spieler_Wert(SP_EINSATZSERIE, p, 0, READ), 0);
    EXPECT_EQ(Spielfeld_Get_Spielernote(d, 34, nullptr), -1);
}

// A fixture match evaluated: the best graded players of each type make the team of the
// matchday, the graded ones gain a graded match and the grade sum, those of the team
// one more team of the matchday; the away side, which played with ten, pays a fine.
TEST_F(Auswertung, TheMatchdayEvaluationPicksTheTeamOfTheMatchday)
{
    const int w = Spiele_Get_Spiel(handle, 1)->wettbewerb;
    std::memset(d->statistik, 0, sizeof d->statistik);
    std::vector<int> gespielt;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        Spielfeld_Spieler& sp = d->spieler[i];
        sp.form_merker = 0;
        sp.minuten_gespielt = 0;
        if (sp.spieler < 0 || sp.status != SF_STATUS_FELD || !sp.position) continue;
        if (i == SPIELFELD_SEITE + 10) continue;  // the away side is one short
        sp.minuten_gespielt = 90;
        gespielt.push_back(i);
        // Counters that differ from player to player: more contacts and shots, fewer
        // lost duels for the later entries.
        zaehler(i, {i % 3, 10 + i, i / 3, std::max(0, 17 - i) / 2, 12, 5 + 3 * i, i % 4, 4});
        Spiele_Set_Wettbewerb_Ereignis(w, sp.spieler, SPIELE_ZAEHLER_EINSAETZE, -1);
    }
    ASSERT_GE(gespielt.size(), 20u);
    d->spieler[gespielt[3]].form_merker = 64;
    const int kasse = Bank_Get_Kontostand(GAST, 0, -1);
    const int kasse_heim = Bank_Get_Kontostand(HEIM, 0, -1);

    // The expected team: the best scores of each type.
    struct Kandidat {
        float score;
        int spieler;
    };
    std::vector<Kandidat> nach_art[4];
    for (int i : gespielt) {
        float score = 0.0f;
        ASSERT_GT(Spielfeld_Get_Spielernote(d, i, &score), 0);
        nach_art[Spieler_Wert(SP_ART, d->spieler[i].spieler, 0, READ)].push_back({score, d->spieler[i].spieler});
    }

    Spielfeld_Spieltag_Auswertung(d->wettbewerb);

    Spielfeld_Elf_Platz elf[11];
    ASSERT_EQ(Spielfeld_Get_Elf_Des_Tages(w, elf), 1);
    const int erster[4] = {0, 1, 4, 8}, anzahl[4] = {1, 3, 4, 3};
    for (int art = 0; art < 4; ++art) {
        std::vector<Kandidat>& k = nach_art[art];
        std::stable_sort(k.begin(), k.end(), [](const Kandidat& a, const Kandidat& b) { return a.score > b.score; });
        std::vector<int> erwartet, bekommen;
        for (int j = 0; j < anzahl[art] && j < static_cast<int>(k.size()); ++j) erwartet.push_back(k[j].spieler);
        for (int j = erster[art]; j < erster[art] + anzahl[art]; ++j) {
            if (elf[j].spieler < 0) continue;
            bekommen.push_back(elf[j].spieler);
            EXPECT_EQ(Spieler_Wert(SP_ART, elf[j].spieler, 0, READ), art);
            EXPECT_TRUE(elf[j].team == HEIM || elf[j].team == GAST);
            EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(w, SPIELE_ZAEHLER_ELF_DES_TAGES, -1, elf[j].spieler, -1, -1), 1);
        }
        std::sort(erwartet.begin(), erwartet.end());
        std::sort(bekommen.begin(), bekommen.end());
        EXPECT_EQ(bekommen, erwartet) << "type " << art;
    }
    for (int i : gespielt) {
        const int p = d->spieler[i].spieler;
        EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(w, SPIELE_ZAEHLER_BENOTET, -1, p, -1, -1), 1);
        EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(w, SPIELE_ZAEHLER_NOTENSUMME, -1, p, -1, -1),
                  (d->noten[i] + 5) / 10);
    }
    EXPECT_EQ(d->spieler[gespielt[3]].form_merker, 64) << "a mark alone earns nothing yet";
    // One short of eleven: the away club pays the fine for one player, the home club nothing.
    EXPECT_EQ(Bank_Get_Kontostand(GAST, 0, -1), kasse - 25000);
    EXPECT_EQ(Bank_Get_Kontostand(HEIM, 0, -1), kasse_heim);
    int strafen = 0;
    for (const auto& [an, text] : nachrichten()) {
        if (text.find("nur mit 10 Spielern") == std::string::npos) continue;
        ++strafen;
        EXPECT_EQ(an, GAST);
    }
    EXPECT_EQ(strafen, 1);
}

} // namespace
