// Substitution queues carried out at a stoppage, and the automatic request for an
// injured player.
#include "match/ki_offizielle.h"
#include "match/spielfeld_wechsel.h"
#include "match_welt.h"
#include "season/spiele.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Wechsel : Live_Spiel {
    Feld_Ruhe ruhe;  // the players stand where the cases put them
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Live_Spiel::SetUp());
        d->phase = PHASE_FREISTOSS;
        d->wechsel_laeuft = 0;
        wechsel_leeren(d);
    }
    int bank(int seite, int nach = -1) const { return bankspieler(d, seite, nach); }
    void paar(int seite, int platz, int ein, int aus)
    {
        const int q = seite * SPIELFELD_WECHSEL_PLAETZE + platz;
        d->einwechseln[q] = d->befehl_neu.einwechseln[q] = static_cast<int8_t>(ein);
        d->auswechseln[q] = d->befehl_neu.auswechseln[q] = static_cast<int8_t>(aus);
    }
    const Anweisung* ziel(int o, float x, float y) const
    {
        for (const Anweisung& a : d->objekt[o].anweisungen)
            if (a.animation >= 0 && a.ziel_x == x && a.ziel_y == y) return &a;
        return nullptr;
    }
    std::vector<Spiel_Ereignis> gespeichert_alle()
    {
        std::vector<Spiel_Ereignis> alle;
        Spiel_Ereignis e{};
        for (int ok = Spiele_Erstes_Ereignis(handle, &e); ok; ok = Spiele_Naechstes_Ereignis(&e)) alle.push_back(e);
        return alle;
    }
};

// The pair at place 2 of side 1 meets at x = 4600 + 900 + 200; the substitute takes over
// the running box of the player he replaces, and the match waits until both have walked.
TEST_F(Wechsel, APairIsCarriedOutAtTheStoppage)
{
    const int ein = bank(1), aus = 20;
    ASSERT_GE(ein, 0);
    ASSERT_EQ(d->spieler[aus].status, SF_STATUS_FELD);
    int32_t laufzone[4];
    std::memcpy(laufzone, d->spieler[aus].laufzone, sizeof laufzone);
    paar(1, 2, ein, aus);
    Spielfeld_Auswechseln(d);

    EXPECT_EQ(d->wechsel_zahl[1], 1);
    EXPECT_EQ(d->wechsel_frei[1], 2);
    EXPECT_EQ(d->wechsel_frei[0], 3);
    EXPECT_EQ(d->wechsel_laeuft, 2);
    EXPECT_EQ(d->spieler[ein].status, SF_STATUS_FELD);
    EXPECT_EQ(d->spieler[ein].bankplatz, 0);
    EXPECT_EQ(d->objekt[ein].aktiv, 1);
    EXPECT_EQ(d->objekt[ein].aktion, AKTION_EINLAUFEN);
    EXPECT_EQ(d->objekt[aus].aktion, AKTION_AUSLAUFEN);
    EXPECT_EQ(d->kamera_objekt, aus);
    const Anweisung* rein = ziel(ein, 5700.0f, 0.0f);
    const Anweisung* raus = ziel(aus, 5700.0f, 200.0f);
    ASSERT_NE(rein, nullptr);
    ASSERT_NE(raus, nullptr);
    EXPECT_EQ(rein->wiederholungen, -1);
    EXPECT_EQ(raus->wiederholungen, -1);
    EXPECT_EQ(std::memcmp(d->spieler[ein].laufzone, laufzone, sizeof laufzone), 0);
    for (int q = 0; q < 14; ++q) {
        EXPECT_EQ(d->einwechseln[q], -1);
        EXPECT_EQ(d->auswechseln[q], -1);
        EXPECT_EQ(d->befehl_neu.einwechseln[q], -1);
        EXPECT_EQ(d->befehl_neu.auswechseln[q], -1);
    }
    const Spiel_Ereignis e = gespeichert_alle().back();
    EXPECT_EQ(e.art, 0x40000u);
    EXPECT_EQ(e.spieler, d->spieler[ein].spieler);
    EXPECT_EQ(e.spieler_2, d->spieler[aus].spieler);
    Spielfeld_Spiel_Fortsetzen(d);
    EXPECT_EQ(d->phase, PHASE_WECHSEL);
}

// A sent-off player alone leaves without an event and without using a substitution; he
// walks once, not endlessly.
TEST_F(Wechsel, ASentOffPlayerLeavesWithoutASubstitution)
{
    d->spieler[3].status = SF_STATUS_FELD | 0x200;
    paar(0, 0, -1, 3);
    const size_t vorher = gespeichert_alle().size();
    Spielfeld_Auswechseln(d);
    EXPECT_EQ(gespeichert_alle().size(), vorher);
    EXPECT_EQ(d->wechsel_frei[0], 3);
    EXPECT_EQ(d->wechsel_zahl[0], 0);
    EXPECT_EQ(d->wechsel_laeuft, 1);
    const Anweisung* raus = ziel(3, 4600.0f, 200.0f);
    ASSERT_NE(raus, nullptr);
    EXPECT_EQ(raus->wiederholungen, 1);
    EXPECT_EQ(d->auswechseln[0], -1);
}

// During a kick-off the change is made at once: nobody walks, the player goes to a free
// bench seat and is marked as substituted.
TEST_F(Wechsel, AtAKickOffNobodyWalks)
{
    d->phase = PHASE_ANSTOSS;
    const int ein = bank(0), aus = 6;
    ASSERT_GE(ein, 0);
    paar(0, 1, ein, aus);
    Spielfeld_Auswechseln(d);
    EXPECT_EQ(d->wechsel_laeuft, 0);
    EXPECT_EQ(d->spieler[ein].status, SF_STATUS_FELD);
    EXPECT_EQ(d->spieler[aus].status, 0x100000);
    EXPECT_EQ(d->objekt[aus].aktiv, 0);
    EXPECT_EQ(d->objekt[aus].aktion, 0);
    int x = 0, y = 0;
    KI_Bank_Punkt(0, d->spieler[aus].bankplatz, &x, &y);
    EXPECT_FLOAT_EQ(d->objekt[aus].x, static_cast<float>(x));
    EXPECT_FLOAT_EQ(d->objekt[aus].y, static_cast<float>(y));
    // The seat is one no bench player of the side sits on.
    for (int k = 0; k < SPIELFELD_SEITE; ++k)
        if (d->spieler[k].status == SF_STATUS_BANK) {
            EXPECT_NE(d->spieler[k].bankplatz, d->spieler[aus].bankplatz) << k;
        }
    EXPECT_EQ(d->wechsel_zahl[0], 1);
}

// Stale pairs are dropped without a trace; a broken entry is logged and skipped at once.
TEST_F(Wechsel, StaleAndBrokenEntries)
{
    const int ein = bank(0);
    paar(0, 0, 5, ein);   // the substitute is on the pitch, the other one on the bench
    paar(1, 3, 40, -1);   // not an entry at all
    paar(1, 4, -1, -7);
    Meldungen meldungen;
    const size_t vorher = gespeichert_alle().size();
    Spielfeld_Auswechseln(d);
    EXPECT_EQ(gespeichert_alle().size(), vorher);
    EXPECT_EQ(d->einwechseln[0], -1);
    EXPECT_EQ(d->auswechseln[0], -1);
    EXPECT_EQ(d->befehl_neu.einwechseln[0], -1);
    EXPECT_EQ(Meldungen::gezaehlt("raus:-1 rein:40 3"), 1);
    EXPECT_EQ(Meldungen::gezaehlt("raus:-7 rein:-1 4"), 1);
    EXPECT_EQ(d->wechsel_laeuft, 0);
    EXPECT_EQ(d->wechsel_zahl[0] + d->wechsel_zahl[1], 0);
    EXPECT_EQ(d->spieler[5].status, SF_STATUS_FELD);
    EXPECT_EQ(d->spieler[ein].status, SF_STATUS_BANK);
}

// A keeper coming on while the side's keeper stays on the pitch plays in the field; one
// who replaces the only keeper keeps goal.
TEST_F(Wechsel, AKeeperSubstituteKeepsGoalOnlyWithoutAnother)
{
    ASSERT_TRUE(d->objekt[0].torwart);
    const int ein = bank(0);
    d->objekt[ein].torwart = 1;
    paar(0, 0, ein, 4);
    Spielfeld_Auswechseln(d);
    EXPECT_EQ(d->objekt[ein].torwart, 0);

    // The keeper himself goes off. While he walks he still counts as the side's keeper;
    // changed at a kick-off he is gone at once and his substitute takes over.
    const int zweiter = bank(0, ein);
    ASSERT_GE(zweiter, 0);
    for (int k = 0; k < SPIELFELD_SEITE; ++k)
        if (d->spieler[k].status == SF_STATUS_BANK) d->objekt[k].torwart = 0;
    paar(0, 1, zweiter, 0);
    Spielfeld_Auswechseln(d);
    EXPECT_EQ(d->objekt[zweiter].torwart, 0);
    const int dritter = bank(0, zweiter);
    ASSERT_GE(dritter, 0);
    d->spieler[0].status = SF_STATUS_FELD;
    d->objekt[0].aktiv = 1;
    d->objekt[zweiter].torwart = 0;
    d->phase = PHASE_ANSTOSS;
    paar(0, 2, dritter, 0);
    Spielfeld_Auswechseln(d);
    EXPECT_EQ(d->objekt[dritter].torwart, 1);
}

// The automatic request takes the strongest bench player of a line at the first free
// place, and nothing once the side's free substitutions are all queued.
TEST_F(Wechsel, TheAutomaticRequestForAnInjuredPlayer)
{
    d->auto_wechsel[1] = 1;
    d->ball_zustand = 0;
    d->phase = PHASE_VERLETZUNG;
    d->wechsel_ki[1] = 1;
    d->pfiff_taeter = -1;
    // One bench player is made far stronger than the others, all in one line.
    int staerkster = -1;
    for (int k = SPIELFELD_SEITE; k < 2 * SPIELFELD_SEITE; ++k) {
        Spielfeld_Spieler& e = d->spieler[k];
        if (e.status != SF_STATUS_BANK || d->objekt[k].torwart) continue;
        d->objekt[k].aktion = 0;
        e.aktionszone[0] = e.aktionszone[1] = 4000;
        for (int16_t& f : e.faehigkeit) f = 100;
        if (staerkster < 0) staerkster = k;
    }
    ASSERT_GE(staerkster, 0);
    for (int16_t& f : d->spieler[staerkster].faehigkeit) f = 900;
    paar(1, 0, -1, 25); // a sent-off player already waits at place 0
    Spielfeld_Wechsel_Anfordern(d, 1, 22);
    EXPECT_EQ(d->auswechseln[8], 22);
    EXPECT_EQ(d->einwechseln[8], staerkster);
    EXPECT_EQ(d->wechsel_ki[1], 0);

    // Three queued substitutes use up the three free substitutions.
    paar(1, 2, bank(1, staerkster), 23);
    paar(1, 3, bank(1, bank(1, staerkster)), 24);
    const std::vector<int8_t> vorher(d->einwechseln, d->einwechseln + 14);
    Spielfeld_Wechsel_Anfordern(d, 1, 21);
    EXPECT_EQ(std::vector<int8_t>(d->einwechseln, d->einwechseln + 14), vorher);

    // A side without automatic substitutions, or in open play with the ball in the air, asks nothing.
    std::memset(d->einwechseln, 0xFF, sizeof d->einwechseln);
    std::memset(d->auswechseln, 0xFF, sizeof d->auswechseln);
    d->auto_wechsel[1] = 0;
    Spielfeld_Wechsel_Anfordern(d, 1, 21);
    d->auto_wechsel[1] = 1;
    d->phase = PHASE_FREISTOSS;
    Spielfeld_Wechsel_Anfordern(d, 1, 21);
    for (int q = 0; q < 14; ++q) EXPECT_EQ(d->auswechseln[q], -1);
}

} // namespace
