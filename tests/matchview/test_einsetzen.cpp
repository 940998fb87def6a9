// The substitution and tactics windows on a live match between two shipped clubs: the
// queue of substitutions and its refusals, a shirt dragged to a zone, the warm-up and
// tactic changes reaching the match record (or, in a network game, the pending
// command), and a network client kept to its own club.
#include "match/match_welt.h"

#include "club/manager.h"
#include "club/team.h"
#include "match/einsetzen_abzug.h"
#include "match/spielfeld_wechsel.h"
#include "matchview/einsetzen_im_spiel.h"
#include "matchview/einsetzen_im_spiel_test.h"
#include "matchview/taktik_im_spiel.h"
#include "matchview/taktik_im_spiel_test.h"
#include "menu/menue_icon.h"
#include "menu/menue_zeichnen_test.h"
#include "screens/spalten.h"
#include "net/net.h"
#include "os/os_clock_test.h"
#include "platform/w32_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

uint32_t uhr_ms = 100000;
uint32_t uhr() { return uhr_ms; }

struct Einsetzen : Live_Spiel {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Live_Spiel::SetUp());
        for (int t : {HEIM, GAST}) Team_Zeiger(TEAM_MANAGER, t, W32_Memory_H_New<Manager_Struktur>(1, this), WRITE);
        Team_Globale.aktives_team = HEIM;
        Os_Clock_Hook_Setzen(uhr);
        uhr_ms = 100000;
        Spielfeld_Anzeige_Hinzufuegen(d, 0);
        ASSERT_EQ(Spielfeld_Get_Angezeigtes_Spiel(), d);
        d->wechsel_laeuft = 0;
        wechsel_leeren(d);
        Einsetzen_Im_Spiel_Zuruecksetzen();
        Taktik_Im_Spiel_Zuruecksetzen();
        Einsetzen_Im_Spiel_Team_Waehlen(HEIM);
        Einsetzen_Im_Spiel_Aufbauen();
    }
    void TearDown() override
    {
        Einsetzen_Im_Spiel_Zuruecksetzen();
        Taktik_Im_Spiel_Zuruecksetzen();
        Os_Clock_Hook_Setzen(nullptr);
        Internet_Sitzung = Internet_Sitzung_Struct{};
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        Live_Spiel::TearDown();
    }
    static int eintrag(int zeile) { return Einsetzen_Im_Spiel_Zeile_Eintrag(zeile); }
    // The row of entry k, -1 none.
    static int zeile_von(int k)
    {
        for (int z = 0; z < EINSETZEN_ZEILEN; ++z)
            if (eintrag(z) == k) return z;
        return -1;
    }
    static void klick(int zeile) { Einsetzen_Im_Spiel_Zeile_Klicken(zeile); }
    // The pairs of the side's queue in the record: (in, out) per place.
    std::vector<std::pair<int, int>> paare(int seite, bool netz = false) const
    {
        const int8_t* ein = (netz ? d->befehl_neu.einwechseln : d->einwechseln) + seite * SPIELFELD_WECHSEL_PLAETZE;
        const int8_t* aus = (netz ? d->befehl_neu.auswechseln : d->auswechseln) + seite * SPIELFELD_WECHSEL_PLAETZE;
        std::vector<std::pair<int, int>> p;
        for (int i = 0; i < SPIELFELD_WECHSEL_PLAETZE; ++i)
            if (ein[i] != -1 || aus[i] != -1) p.emplace_back(ein[i], aus[i]);
        return p;
    }
    static bool keine_gewaehlt()
    {
        for (int z = 0; z < EINSETZEN_ZEILEN; ++z)
            if (Einsetzen_Im_Spiel_Zeile_Gewaehlt(z)) return false;
        return true;
    }
};

TEST_F(Einsetzen, TheListHoldsTheElevenOnThePitchThenTheBench)
{
    for (int z = 0; z < EINSETZEN_ZEILEN; ++z) {
        const int k = eintrag(z);
        ASSERT_GE(k, 0) << z;
        ASSERT_LT(k, SPIELFELD_SEITE) << "the home side's entries only";
        EXPECT_EQ(d->spieler[k].status, z < EINSETZEN_FELDZEILEN ? SF_STATUS_FELD : SF_STATUS_BANK) << z;
    }
    // Every entry once.
    for (int k = 0; k < SPIELFELD_SEITE; ++k) EXPECT_GE(zeile_von(k), 0) << k;
    // The pitch rows run from the front to the goal: the keeper is last.
    EXPECT_TRUE(d->objekt[eintrag(EINSETZEN_FELDZEILEN - 1)].torwart);
}

// The windows come back where the manager left them, but never off the screen; the rows
// and the warm-up box follow the list window.
TEST_F(Einsetzen, StoredWindowPlacesAreKeptOnTheScreen)
{
    struct Fall {
        int icon, x, y, erwartet_x, erwartet_y;
    };
    const Fall faelle[] = {
        {EINSETZEN_LISTE, 200, 100, 200, 100},
        {EINSETZEN_LISTE, 2000, 900, 758, 565 - 357},
        {EINSETZEN_LISTE, -900, 5, -345, 31},
        {EINSETZEN_FELD, 2000, 900, 758, 565 - 280},
        {EINSETZEN_FELD, -900, 5, -142, 31},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.icon);
        Manager_Icon_Button_An_Aus(HEIM, f.icon, f.x);
        Manager_Icon_Word_Data_Schreiben(HEIM, f.icon, f.y);
        Einsetzen_Im_Spiel_Aufbauen();
        const Screen_Icon* s = Einsetzen_Im_Spiel_Icon(f.icon);
        EXPECT_EQ(s->x, f.erwartet_x);
        EXPECT_EQ(s->y, f.erwartet_y);
    }
    const Screen_Icon* liste = Einsetzen_Im_Spiel_Icon(EINSETZEN_LISTE);
    EXPECT_EQ(Einsetzen_Im_Spiel_Icon(EINSETZEN_ZEILE + 10)->y, liste->y + 17 * 10 + 46);
    EXPECT_EQ(Einsetzen_Im_Spiel_Icon(EINSETZEN_ZEILE + 11)->y, liste->y + 17 * 11 + 67);
    EXPECT_EQ(Einsetzen_Im_Spiel_Icon(EINSETZEN_AUFWAERMEN)->x, liste->x + 127);
    for (int icon : {EINSETZEN_LISTE, EINSETZEN_FELD}) {
        Manager_Icon_Button_An_Aus(HEIM, icon, 0);
        Manager_Icon_Word_Data_Schreiben(HEIM, icon, 0);
    }
}

// Three pairs are queued (bench player in, pitch player out); then the queue is full.
TEST_F(Einsetzen, ThreeSubstitutionsAreQueuedThenTheQueueIsFull)
{
    std::vector<std::pair<int, int>> erwartet;
    for (int i = 0; i < 3; ++i) {
        const int bank = eintrag(EINSETZEN_FELDZEILEN + i), feld = eintrag(i);
        // Either order of the two clicks pairs them.
        if (i == 1) {
            klick(i);
            klick(zeile_von(bank));
        } else {
            klick(EINSETZEN_FELDZEILEN + i);
            EXPECT_TRUE(Einsetzen_Im_Spiel_Zeile_Gewaehlt(EINSETZEN_FELDZEILEN + i));
            klick(zeile_von(feld));
        }
        erwartet.emplace_back(bank, feld);
        EXPECT_EQ(paare(0), erwartet) << i;
        EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), EINSETZEN_MELDUNG_KEINE);
        EXPECT_TRUE(keine_gewaehlt());
    }
    EXPECT_TRUE(paare(1).empty()) << "the other side is left alone";
    klick(zeile_von(eintrag(EINSETZEN_FELDZEILEN + 4)));
    EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), EINSETZEN_MELDUNG_VOLL);
    EXPECT_TRUE(keine_gewaehlt());
    EXPECT_EQ(paare(0).size(), 3u);

    // The engine brings them on at the next stoppage.
    Spielfeld_Auswechseln(d);
    for (const auto& [ein, aus] : erwartet) EXPECT_EQ(d->spieler[ein].status, SF_STATUS_FELD) << ein;
    EXPECT_EQ(d->wechsel_zahl[0], 3);
    EXPECT_TRUE(paare(0).empty());
    // Once they have walked, nothing more can be queued.
    d->wechsel_laeuft = 0;
    Einsetzen_Im_Spiel_Aufbauen();
    klick(0);
    EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), EINSETZEN_MELDUNG_KEIN_WECHSEL);
}

TEST_F(Einsetzen, ClickingAQueuedPlayerAgainTakesBackHisPair)
{
    const int bank = eintrag(EINSETZEN_FELDZEILEN), feld = eintrag(3);
    klick(EINSETZEN_FELDZEILEN);
    klick(3);
    ASSERT_EQ(paare(0).size(), 1u);
    d->auto_wechsel[0] = 1;
    klick(zeile_von(feld));
    EXPECT_TRUE(paare(0).empty());
    EXPECT_EQ(d->auto_wechsel[0], 0) << "a click in the list ends the automatic substitutions";
    EXPECT_FALSE(Spielfeld_Ist_Einwechselspieler(d, bank));
}

TEST_F(Einsetzen, TwoPitchOrTwoBenchPlayersQueueNothing)
{
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{EINSETZEN_FELDZEILEN, EINSETZEN_FELDZEILEN + 1}}) {
        klick(a);
        klick(b);
        EXPECT_TRUE(paare(0).empty()) << a << " " << b;
        EXPECT_TRUE(keine_gewaehlt());
        EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), EINSETZEN_MELDUNG_KEINE);
    }
    // A row clicked twice is unselected again.
    klick(2);
    klick(2);
    EXPECT_TRUE(keine_gewaehlt());
}

// Each case sets the match up, clicks a row and expects the message; nothing is queued.
TEST_F(Einsetzen, RefusedClicksTellWhy)
{
    struct Fall {
        const char* name;
        int zeile;
        int32_t status;     // for the clicked row's player, 0 unchanged
        int erlaubt, gemacht, vorgemerkt;
        int meldung;
    };
    const Fall faelle[] = {
        {"no substitutions in this match", 0, 0, 0, 0, 0, EINSETZEN_MELDUNG_KEIN_WECHSEL},
        {"three made", 0, 0, 3, 3, 0, EINSETZEN_MELDUNG_KEIN_WECHSEL},
        {"two made, one queued", 1, 0, 3, 2, 1, EINSETZEN_MELDUNG_VOLL},
        {"one left, one queued", 1, 0, 1, 0, 1, EINSETZEN_MELDUNG_VOLL},
        {"sent off", 2, SF_STATUS_FELD | 0x200, 3, 0, 0, EINSETZEN_MELDUNG_NICHT_MOEGLICH},
        {"second yellow", 2, SF_STATUS_FELD | 0x100, 3, 0, 0, EINSETZEN_MELDUNG_NICHT_MOEGLICH},
        {"booked before the match", 2, SF_STATUS_FELD | 0x80, 3, 0, 0, EINSETZEN_MELDUNG_NICHT_MOEGLICH},
        {"injured on the bench", 12, SF_STATUS_BANK | SF_STATUS_VERLETZT, 3, 0, 0, EINSETZEN_MELDUNG_NICHT_MOEGLICH},
        {"taken off already", 12, SF_STATUS_BANK | SF_STATUS_AUSGEWECHSELT, 3, 0, 0, EINSETZEN_MELDUNG_NICHT_MOEGLICH},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Einsetzen_Im_Spiel_Zuruecksetzen();
        Einsetzen_Im_Spiel_Team_Waehlen(HEIM);
        wechsel_leeren(d);
        Einsetzen_Im_Spiel_Aufbauen();
        const int k = eintrag(f.zeile);
        const int32_t alt = d->spieler[k].status;
        if (f.status) d->spieler[k].status = f.status;
        d->wechsel_frei[0] = static_cast<uint8_t>(f.erlaubt);
        d->wechsel_zahl[0] = static_cast<uint8_t>(f.gemacht);
        if (f.vorgemerkt) {
            Einsetzen_Im_Spiel_Wechsel_Eintragen(d, eintrag(EINSETZEN_FELDZEILEN + 5), eintrag(10), 0);
            ASSERT_EQ(paare(0).size(), 1u);
        }
        const auto vorher = paare(0);
        klick(f.zeile);
        EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), f.meldung);
        EXPECT_TRUE(keine_gewaehlt());
        EXPECT_EQ(paare(0), vorher);
        d->spieler[k].status = alt;
    }
    d->wechsel_frei[0] = 3;
    d->wechsel_zahl[0] = 0;
    // While substitutes walk on, a click does nothing at all.
    d->wechsel_laeuft = 1;
    klick(0);
    EXPECT_TRUE(keine_gewaehlt());
    EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), EINSETZEN_MELDUNG_KEINE);
}

// A player sent off keeps his pitch row (greyed, his shirt gone); his place can be
// filled only by bringing a substitute on for somebody else.
TEST_F(Einsetzen, ASentOffPlayerKeepsHisRowButNotHisShirt)
{
    const int k = eintrag(4);
    d->spieler[k].status = SF_STATUS_FELD | 0x200;
    Einsetzen_Im_Spiel_Aufbauen();
    const int zeile = zeile_von(k);
    ASSERT_GE(zeile, 0);
    EXPECT_LT(zeile, EINSETZEN_FELDZEILEN);
    for (int i = 0; i < EINSETZEN_TRIKOTS; ++i)
        if (Einsetzen_Im_Spiel_Trikot_Eintrag(i) == k) { EXPECT_TRUE(Einsetzen_Im_Spiel_Trikot(i)->status & ICON_VERSTECKT); }
    // Bench player for the sent-off one: refused; for a team-mate: queued.
    klick(EINSETZEN_FELDZEILEN);
    klick(zeile);
    EXPECT_EQ(Einsetzen_Im_Spiel_Meldung(), EINSETZEN_MELDUNG_NICHT_MOEGLICH);
    EXPECT_TRUE(paare(0).empty());
    klick(zeile_von(eintrag(5)));
    EXPECT_EQ(paare(0), (std::vector<std::pair<int, int>>{{eintrag(EINSETZEN_FELDZEILEN), eintrag(5)}}));
}

// A field player's shirt dragged up the small pitch moves his zone forward: a defender
// there loses four half stars; dragged back to his goal line, none. The shirt stays in
// the window and is laid out again where it was put.
TEST_F(Einsetzen, ADraggedShirtMovesThePlayersZone)
{
    int i = -1;
    for (int t = 1; t < EINSETZEN_TRIKOTS && i < 0; ++t) {
        const int k = Einsetzen_Im_Spiel_Trikot_Eintrag(t);
        if (k >= 0 && Spieler_Wert(SP_ART, d->spieler[k].spieler, 0, READ) == 1) i = t;
    }
    ASSERT_GE(i, 1) << "a defender's shirt";
    const int k = Einsetzen_Im_Spiel_Trikot_Eintrag(i);
    const int sp = d->spieler[k].spieler;
    const Screen_Icon* feld = Einsetzen_Im_Spiel_Icon(EINSETZEN_FELD);
    const Screen_Icon* s = Einsetzen_Im_Spiel_Trikot(i);
    const auto abzug = [&] {
        int x = 0, y = 0;
        Einsetzen_Im_Spiel_Zonenpunkt(d, k, &x, &y);
        return Einsetzen_Im_Spiel_Positions_Abzug(d, HEIM, sp, x, y);
    };
    EXPECT_EQ(abzug(), 0) << "in his own line at kick-off";

    const int32_t vorher = d->spieler[k].aktionszone[1];
    Einsetzen_Im_Spiel_Trikot_Setzen(i, feld->x + 80, feld->y + 5);
    EXPECT_NE(d->spieler[k].aktionszone[1], vorher);
    EXPECT_EQ(abzug(), 4);
    Einsetzen_Im_Spiel_Aufbauen();
    EXPECT_NEAR(s->x, feld->x + 80, 3);
    EXPECT_NEAR(s->y, feld->y + 5, 3);

    // Far outside the window: kept on its edge, at the own goal line.
    Einsetzen_Im_Spiel_Trikot_Setzen(i, feld->x - 300, feld->y + 900);
    EXPECT_EQ(s->x, feld->x);
    EXPECT_EQ(s->y, feld->y + 257);
    EXPECT_EQ(abzug(), 0);
    // The keeper's shirt cannot be moved.
    const int torwart = Einsetzen_Im_Spiel_Trikot_Eintrag(0);
    ASSERT_GE(torwart, 0);
    EXPECT_TRUE(d->objekt[torwart].torwart);
    int32_t zone[4];
    std::memcpy(zone, d->spieler[torwart].aktionszone, sizeof zone);
    Einsetzen_Im_Spiel_Trikot_Setzen(0, feld->x + 80, feld->y + 5);
    EXPECT_EQ(std::memcmp(zone, d->spieler[torwart].aktionszone, sizeof zone), 0);
}

TEST_F(Einsetzen, TheWarmUpToggleFlipsTheSidesFlag)
{
    const uint8_t alt = d->wechsel_ki[0];
    Einsetzen_Im_Spiel_Aufwaermen_Klicken();
    EXPECT_EQ(d->wechsel_ki[0], alt ? 0 : 1);
    Einsetzen_Im_Spiel_Aufwaermen_Klicken();
    EXPECT_EQ(d->wechsel_ki[0], alt);
    EXPECT_EQ(d->wechsel_ki[1], 0);
}

// Each button's change of the side's block; clicks less than 50 ms apart count once.
TEST_F(Einsetzen, TacticButtonsChangeTheMatchRecord)
{
    uint8_t andere[12];
    std::memcpy(andere, d->taktik[1], sizeof andere);
    uint8_t* t = d->taktik[0];
    t[0] = 50;
    t[2] = 100;
    t[3] = 0;
    t[5] = 5;
    t[6] = 0;
    d->einsatzwert[0] = 65;
    d->ki_taktik[0] = 1;
    const auto knopf = [&](int n) {
        uhr_ms += 60;
        Taktik_Im_Spiel_Knopf(n);
    };
    knopf(TAKTIK_SCHALTER_1);
    EXPECT_EQ(t[6], 1);
    EXPECT_EQ(d->ki_taktik[0], 0) << "the manager takes the tactics over";
    knopf(TAKTIK_SCHALTER_2);
    EXPECT_EQ(t[3], 100);
    knopf(TAKTIK_A_RUNTER + 1);
    EXPECT_EQ(d->einsatzwert[0], 70);
    knopf(TAKTIK_A_RUNTER + 3);
    EXPECT_EQ(t[0], 55);
    EXPECT_EQ(t[1], 52);
    knopf(TAKTIK_D_HOCH);
    EXPECT_EQ(t[2], 100) << "kept at 100";
    knopf(TAKTIK_D_HOCH - 1);
    EXPECT_EQ(t[2], 95);
    // C down to 0 marks it; up again clears the mark.
    knopf(TAKTIK_A_RUNTER + 4);
    EXPECT_EQ(t[5], 0);
    EXPECT_EQ(t[9], 1);
    EXPECT_EQ(t[4], 25);
    knopf(TAKTIK_A_RUNTER + 4);
    EXPECT_EQ(t[5], 0);
    knopf(TAKTIK_A_RUNTER + 5);
    EXPECT_EQ(t[5], 5);
    EXPECT_EQ(t[9], 0);
    // A second click within 50 ms is the same press.
    Taktik_Im_Spiel_Knopf(TAKTIK_A_RUNTER + 1);
    EXPECT_EQ(d->einsatzwert[0], 70);
    EXPECT_EQ(std::memcmp(andere, d->taktik[1], sizeof andere), 0) << "the other side's block is left alone";
    EXPECT_EQ(d->befehl_neu.aenderung[0], 0) << "no network command in a game on one computer";
}

// Pushing up (C) re-derives every player's zone from his place.
// The tactics window as drawn: every slider (its track 36 wide, its knob 6, at the value's
// place) lies inside the window and apart from the value, the arrows and the label of its
// row, at the smallest and the largest value.
struct Gezeichnet_Bild {
    int bild, x, y;
};
std::vector<Gezeichnet_Bild> taktik_bilder;

TEST_F(Einsetzen, TheSlidersStandInsideTheWindowApartFromTheirValuesAndArrows)
{
    ASSERT_NO_FATAL_FAILURE(screen_test::echte_fonts());
    Spielerzeile_Beobachter_Setzen([](int bild, int x, int y) { taktik_bilder.push_back({bild, x, y}); },
                                   [](int font, int x, int y, const char* t) {
                                       screen_test::laeufe_sammeln(Util_Get_Font(font), t, x, y);
                                   });
    Taktik_Im_Spiel_Oeffnen();
    Screen_Icon* f = Menue_Screen_Icon_Aus_Nummer(TAKTIK_FENSTER);
    ASSERT_NE(f, nullptr);
    for (int wert : {0, 100}) {
        SCOPED_TRACE(wert);
        d->einsatzwert[0] = static_cast<uint8_t>(wert);
        for (int b : {0, 2, 5}) d->taktik[0][b] = static_cast<uint8_t>(wert);
        taktik_bilder.clear();
        screen_test::laeufe.clear();
        f->draw_handler(f, f->x, f->y, 0);
        int regler = 0;
        for (const Gezeichnet_Bild& g : taktik_bilder) {
            if (g.bild != 24016 && g.bild != 24017) continue;
            ++regler;
            const int x0 = g.x, x1 = g.x + (g.bild == 24016 ? 36 : 6), y0 = g.y, y1 = g.y + 12;
            EXPECT_GE(x0, f->x + 2) << g.bild;
            EXPECT_LE(x1, f->x + f->breite - 2) << g.bild;
            for (const screen_test::Lauf& l : screen_test::laeufe) {
                if (l.zeile < y0 || l.zeile > y1 + 2) continue;  // a text of another row
                EXPECT_FALSE(l.links < x1 && l.rechts > x0)
                    << "\"" << l.text << "\" [" << l.links << ", " << l.rechts << "] on picture " << g.bild << " ["
                    << x0 << ", " << x1 << "]";
            }
            for (int n = TAKTIK_A_RUNTER; n <= TAKTIK_D_HOCH; ++n) {
                const Screen_Icon* k = Menue_Screen_Icon_Aus_Nummer(n);
                ASSERT_NE(k, nullptr);
                const bool darauf = k->x < x1 && k->x + k->breite > x0 && k->y < y1 && k->y + k->hoehe > y0;
                EXPECT_FALSE(darauf) << "arrow " << n << " on picture " << g.bild;
            }
        }
        EXPECT_EQ(regler, 8) << "four tracks, four knobs";
        EXPECT_GE(screen_test::laeufe.size(), 4u) << "the values";
    }
    Spielerzeile_Beobachter_Setzen(nullptr, nullptr);
    Taktik_Im_Spiel_Schliessen();
    Font_Alle_Befreien();
}

TEST_F(Einsetzen, PushingUpMovesTheZones)
{
    d->taktik[0][5] = 10;
    // A defender: a forward's zone may already reach as far up as any zone goes.
    const int k = eintrag(EINSETZEN_FELDZEILEN - 2);
    ASSERT_FALSE(d->objekt[k].torwart);
    Einsetzen_Im_Spiel_Aufbauen();
    const int32_t vorher = d->spieler[k].aktionszone[1];
    for (int i = 0; i < 10; ++i) {
        uhr_ms += 60;
        Taktik_Im_Spiel_Knopf(TAKTIK_A_RUNTER + 5);
    }
    EXPECT_EQ(d->taktik[0][5], 60);
    EXPECT_NE(d->spieler[k].aktionszone[1], vorher);
}

// In a network game every change goes into the pending command with its change bits;
// the record itself waits for the lock-step.
TEST_F(Einsetzen, ANetworkGameWritesThePendingCommand)
{
    Netzwerk_Modus_Setzen(Netzmodus::Server);
    Internet_Sitzung.server_team = HEIM;
    std::memcpy(d->befehl_neu.taktik, d->taktik, sizeof d->taktik);
    d->befehl_neu.einsatzwert[0] = d->einsatzwert[0];
    Einsetzen_Im_Spiel_Zuruecksetzen();
    Einsetzen_Im_Spiel_Team_Waehlen(HEIM);
    Einsetzen_Im_Spiel_Aufbauen();
    const uint8_t a = d->einsatzwert[0];

    struct Fall {
        const char* name;
        void (*tun)();
        uint8_t bits;
    };
    const Fall faelle[] = {
        {"effort", [] { Taktik_Im_Spiel_Knopf(TAKTIK_A_RUNTER + 1); }, 0x1},
        {"switch", [] { Taktik_Im_Spiel_Knopf(TAKTIK_SCHALTER_1); }, 0x2},
        {"pushing up", [] { Taktik_Im_Spiel_Knopf(TAKTIK_A_RUNTER + 5); }, 0x22},
        {"warm-up", [] { Einsetzen_Im_Spiel_Aufwaermen_Klicken(); }, 0x2},
        {"substitution", [] {
             Einsetzen_Im_Spiel_Zeile_Klicken(EINSETZEN_FELDZEILEN);
             Einsetzen_Im_Spiel_Zeile_Klicken(0);
         }, 0x4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        d->befehl_neu.aenderung[0] = d->befehl_neu.aenderung[1] = 0;
        uhr_ms += 60;
        f.tun();
        EXPECT_EQ(d->befehl_neu.aenderung[0], f.bits);
        EXPECT_EQ(d->befehl_neu.aenderung[1], 0);
    }
    EXPECT_EQ(d->befehl_neu.einsatzwert[0], a + 5);
    EXPECT_EQ(d->einsatzwert[0], a) << "the record waits for the lock-step";
    EXPECT_EQ(paare(0, true).size(), 1u);
    EXPECT_TRUE(paare(0).empty());
    // A dragged shirt: the pending command's zone and its bit.
    d->befehl_neu.aenderung[0] = 0;
    const int k = Einsetzen_Im_Spiel_Trikot_Eintrag(3);
    ASSERT_GE(k, 0);
    int32_t zone[4];
    std::memcpy(zone, d->spieler[k].aktionszone, sizeof zone);
    const Screen_Icon* feld = Einsetzen_Im_Spiel_Icon(EINSETZEN_FELD);
    Einsetzen_Im_Spiel_Trikot_Setzen(3, feld->x + 20, feld->y + 20);
    EXPECT_EQ(d->befehl_neu.aenderung[0], 0x10);
    EXPECT_EQ(std::memcmp(zone, d->spieler[k].aktionszone, sizeof zone), 0);
    EXPECT_NE(std::memcmp(zone, d->befehl_neu.aktionszone[k], sizeof zone), 0);
}

// A network client chooses and changes only its own club: asked for the other club of
// the match, it keeps to its own; watching a match without it, it changes nothing.
TEST_F(Einsetzen, AClientCannotChangeTheOtherClub)
{
    Netzwerk_Modus_Setzen(Netzmodus::Client);
    Internet_Sitzung.aktuelles_team = GAST;
    for (int t : {HEIM, GAST}) Team_Wert(TEAM_FLAGS, t, TEAM_FLAG_NETZ_AKTIV, SET_FLAG);
    Einsetzen_Im_Spiel_Zuruecksetzen();
    Einsetzen_Im_Spiel_Team_Waehlen(HEIM);
    EXPECT_EQ(Einsetzen_Im_Spiel_Team_Waehlen(-1), GAST);
    Einsetzen_Im_Spiel_Aufbauen();
    EXPECT_GE(eintrag(0), SPIELFELD_SEITE) << "the list shows the away side";

    uint8_t heim_block[12];
    std::memcpy(heim_block, d->befehl_neu.taktik[0], sizeof heim_block);
    const uint8_t heim_a = d->befehl_neu.einsatzwert[0];
    for (int n = TAKTIK_SCHALTER_1; n <= TAKTIK_D_HOCH; ++n) {
        uhr_ms += 60;
        Taktik_Im_Spiel_Knopf(n);
    }
    Einsetzen_Im_Spiel_Zeile_Klicken(EINSETZEN_FELDZEILEN);
    Einsetzen_Im_Spiel_Zeile_Klicken(0);
    Einsetzen_Im_Spiel_Aufwaermen_Klicken();
    EXPECT_EQ(std::memcmp(heim_block, d->befehl_neu.taktik[0], sizeof heim_block), 0);
    EXPECT_EQ(d->befehl_neu.einsatzwert[0], heim_a);
    EXPECT_EQ(d->befehl_neu.aenderung[0], 0);
    EXPECT_TRUE(paare(0, true).empty());
    EXPECT_EQ(paare(1, true).size(), 1u) << "its own side took the substitution";
    EXPECT_NE(d->befehl_neu.aenderung[1], 0);

    // A match of two other clubs: nothing to choose, nothing changes.
    Internet_Sitzung.aktuelles_team = 3;
    Einsetzen_Im_Spiel_Team_Waehlen(HEIM);
    EXPECT_EQ(Einsetzen_Im_Spiel_Team_Waehlen(-1), -1);
    EXPECT_FALSE(Einsetzen_Im_Spiel_Darf_Aendern());
    uint8_t bloecke[2][12];
    std::memcpy(bloecke, d->befehl_neu.taktik, sizeof bloecke);
    d->befehl_neu.aenderung[0] = d->befehl_neu.aenderung[1] = 0;
    uhr_ms += 60;
    Taktik_Im_Spiel_Knopf(TAKTIK_A_RUNTER + 5);
    Einsetzen_Im_Spiel_Zeile_Klicken(0);
    Einsetzen_Im_Spiel_Aufwaermen_Klicken();
    EXPECT_EQ(std::memcmp(bloecke, d->befehl_neu.taktik, sizeof bloecke), 0);
    EXPECT_EQ(d->befehl_neu.aenderung[0] | d->befehl_neu.aenderung[1], 0);
}

} // namespace
