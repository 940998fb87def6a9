// Match events into the match store and the ticker, the card decision with its send-off
// queue, and the crowd's and players' reaction to a goal.
#include "club/spieler.h"
#include "match/spielfeld_ereignis.h"
#include "match_welt.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Ereignis : Live_Spiel {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Live_Spiel::SetUp());
        d->minute = 23;
        d->sekunde = 17;
        d->seiten_getauscht = 0;
        d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
        d->standard_laeuft = 0;
    }

    std::vector<Spiel_Ereignis> gespeichert_alle()
    {
        std::vector<Spiel_Ereignis> alle;
        Spiel_Ereignis e{};
        for (int ok = Spiele_Erstes_Ereignis(handle, &e); ok; ok = Spiele_Naechstes_Ereignis(&e)) alle.push_back(e);
        return alle;
    }
    uint32_t ticker_art() const
    {
        uint32_t f = 0;
        std::memcpy(&f, d->letztes_ereignis, 4);
        return f;
    }
    int16_t ticker_feld(int offset) const
    {
        int16_t v = 0;
        std::memcpy(&v, d->letztes_ereignis + offset, 2);
        return v;
    }
    int spieler(int e) const { return d->spieler[e].spieler; }
};

// The side of a shot comes from the half the ball is in; a goal into a side's own net is
// an own goal without a second player. Set pieces mark the goal; a penalty has no assist.
TEST_F(Ereignis, ShotsAndGoalsGetTheirSideAndOwnGoals)
{
    struct Fall {
        float ball_x;
        int getauscht, schuetze, vorlage;
        uint8_t ecke, freistoss, elfmeter;
        uint32_t gesetzt, nicht;
        int zweiter;
    };
    const Fall faelle[] = {
        {10000.0f, 0, 20, 21, 0, 0, 0, 0x1 | 0x200, 0, -1},       // side 1 scores into the goal side 0 attacks
        {10000.0f, 0, 5, 6, 0, 0, 0, 0x1, 0x200, 6},
        {1000.0f, 0, 5, 6, 0, 0, 0, 0x200, 0x1, -1},
        {1000.0f, 0, 20, 21, 0, 0, 0, 0, 0x1 | 0x200, 21},
        {10000.0f, 1, 20, 21, 0, 0, 0, 0, 0x1 | 0x200, 21},           // the ends changed
        {10000.0f, 0, 5, 6, 1, 0, 0, 0x1 | 0x2000, 0x4000 | 0x8000, 6},
        {10000.0f, 0, 5, 6, 0, 2, 0, 0x1 | 0x4000, 0x2000 | 0x8000, 6},
        {10000.0f, 0, 5, 6, 0, 0, 1, 0x1 | 0x8000, 0x2000 | 0x4000, -1}, // penalty: no assist
    };
    // The store counts on from what it holds.
    int heim = gespeichert(handle).heimtore, gast = gespeichert(handle).gasttore;
    for (const Fall& f : faelle) {
        d->objekt[OBJ_BALL].x = f.ball_x;
        d->seiten_getauscht = static_cast<uint8_t>(f.getauscht);
        d->standard_zaehler[0] = f.ecke;
        d->standard_zaehler[1] = f.freistoss;
        d->standard_laeuft = f.elfmeter;
        d->letztes_ereignis[11] = 0; // the ticker has shown the last one
        EXPECT_EQ(Spielfeld_Ereignis(d, 0x6, f.schuetze, f.vorlage), 1);
        const uint32_t art = ticker_art();
        EXPECT_EQ(art & f.gesetzt, f.gesetzt) << f.ball_x << " " << f.schuetze;
        EXPECT_EQ(art & f.nicht, 0u) << f.ball_x << " " << f.schuetze;
        EXPECT_EQ(ticker_feld(8), f.zweiter);
        EXPECT_EQ(static_cast<int8_t>(d->letztes_ereignis[10]), f.schuetze);
        EXPECT_EQ(ticker_feld(4), 23);
        EXPECT_EQ(ticker_feld(6), 17);
        EXPECT_EQ(d->letztes_ereignis[11], 1);
        EXPECT_EQ(d->ereignis_art, 1);
        const Spiel_Ereignis e = gespeichert_alle().back();
        EXPECT_EQ(e.art, art);
        EXPECT_EQ(e.minute, 23);
        EXPECT_EQ(e.spieler, spieler(f.schuetze));
        EXPECT_EQ(e.spieler_2, f.zweiter == -1 ? -1 : spieler(f.zweiter));
        ++((art & 0x1) ? heim : gast);
    }
    EXPECT_EQ(gespeichert(handle).heimtore, heim);
    EXPECT_EQ(gespeichert(handle).gasttore, gast);
}

// Which kinds go where: shots into the store only, fouls and the like into both, the
// whistled free kick only into the ticker; an unconsumed goal stays in the ticker.
TEST_F(Ereignis, KindsGoToTheStoreAndTheTicker)
{
    struct Fall {
        uint32_t art;
        int e, e2;
        bool gespeichert, ticker;
    };
    const Fall faelle[] = {
        {0x802, 5, -1, true, false},     {0x102, 20, -1, true, false}, {0x10000, 4, 22, true, true},
        {0x20000, 22, -1, true, true},   {0x40000, 14, 3, true, true}, {0x80000, 25, -1, false, true},
        {0x1000, -1, -1, false, false},  {0x8, 3, -1, false, false},   {0x100000, 3, -1, false, false},
        {0x10010, 3, 20, true, true},
    };
    d->objekt[OBJ_BALL].x = 8000.0f;
    for (const Fall& f : faelle) {
        std::memset(d->letztes_ereignis, 0, sizeof d->letztes_ereignis);
        d->ereignis_art = 0;
        const size_t vorher = gespeichert_alle().size();
        EXPECT_EQ(Spielfeld_Ereignis(d, f.art, f.e, f.e2), 0) << std::hex << f.art;
        EXPECT_EQ(gespeichert_alle().size(), vorher + (f.gespeichert ? 1 : 0)) << std::hex << f.art;
        EXPECT_EQ(d->letztes_ereignis[11], f.ticker ? 1 : 0) << std::hex << f.art;
        EXPECT_EQ(d->ereignis_art, f.ticker ? 1 : 0) << std::hex << f.art;
        if (!f.ticker) continue;
        // Not a shot: the side is the entry's.
        EXPECT_EQ(ticker_art() & 0x1, f.e < 17 ? 1u : 0u) << std::hex << f.art;
    }

    // A goal waits in the ticker; a foul after it is stored but does not replace it.
    d->letztes_ereignis[11] = 0;
    Spielfeld_Ereignis(d, 0x6, 7, -1);
    const uint32_t tor = ticker_art();
    ASSERT_TRUE(tor & 0x4);
    const size_t vorher = gespeichert_alle().size();
    Spielfeld_Ereignis(d, 0x10000, 22, 7);
    EXPECT_EQ(ticker_art(), tor);
    EXPECT_EQ(gespeichert_alle().size(), vorher + 1);
    EXPECT_EQ(gespeichert_alle().back().art & 0x10000, 0x10000u);
    // Once shown, the next event takes its place.
    d->letztes_ereignis[11] = 0;
    Spielfeld_Ereignis(d, 0x20000, 22, -1);
    EXPECT_EQ(ticker_art() & 0x20000, 0x20000u);
}

// A red card marks the player in the match and takes him out of the starting line-up;
// a network client leaves the club data to the server. (Without a stored match, so that
// only the engine's own part is seen; the store keeps its own card rules.)
TEST_F(Ereignis, ASendingOffChangesTheClubDataOnlyWhereItIsOwned)
{
    d->spiel = -1;
    for (const Netzmodus modus : {Netzmodus::Allein, Netzmodus::Client}) {
        const bool client = modus == Netzmodus::Client;
        const int e = client ? 4 : 3;
        Netzwerk_Modus_Setzen(modus);
        Spieler_Wert(SP_STATUS, spieler(e), static_cast<int>(SP_STATUS_STARTELF), OR_FLAG);
        Spielfeld_Ereignis(d, 0x10040, e, 20);
        Netzwerk_Modus_Setzen(Netzmodus::Allein);
        EXPECT_TRUE(d->spieler[e].status & 0x200);
        const int k = Spieler_Wert(SP_STATUS, spieler(e), 0, READ);
        EXPECT_EQ((k & 0x10) != 0, client) << "client " << client;
        EXPECT_EQ((k & 0x200) != 0, !client) << "client " << client;
    }
}

TEST_F(Ereignis, BadStatisticsArgumentsAreRefused)
{
    Meldungen meldungen;
    Spielfeld_Statistik(d, 5, 2);
    Spielfeld_Statistik(d, 5, 8);
    Spielfeld_Statistik(d, 34, 2);
    Spielfeld_Statistik(nullptr, 5, 2);
    EXPECT_EQ(d->statistik[5][2], 1);
    EXPECT_EQ(Meldungen::gezaehlt("Falsches Statistik-Element"), 2);
    EXPECT_EQ(Meldungen::gezaehlt("Falscher Statistik-Spieler"), 1);
}

// ---- cards -----------------------------------------------------------------------------

struct Karte : Ereignis {
    // A foul of entry p on entry v, decided from random place n.
    void foul(int p, int v, int strenge, bool chance, bool schwalbe, uint8_t vorher, int n)
    {
        d->pfiff_taeter = static_cast<int8_t>(p);
        d->pfiff_opfer = static_cast<int8_t>(v);
        d->schiri_karten = static_cast<uint8_t>(strenge);
        d->torchance = chance ? 1 : 0;
        d->pfiff_schwalbe = schwalbe ? 1 : 0;
        d->spieler[p].karten = vorher;
        d->spieler[p].status = SF_STATUS_FELD;
        std::memset(d->karten_zaehler, 0, sizeof d->karten_zaehler);
        wechsel_leeren(d);
        for (Anweisung& a : d->objekt[OBJ_SCHIRI].anweisungen) a.animation = -1;
        std::memset(d->letztes_ereignis, 0, sizeof d->letztes_ereignis);
        SortMisch_Set_Index(n, 0);
        Spielfeld_Karte(d);
    }
    bool schiri_zeigt(int animation) const
    {
        for (const Anweisung& a : d->objekt[OBJ_SCHIRI].anweisungen)
            if (a.animation == animation) return true;
        return false;
    }
};

// Over many draws: a card only ever climbs (a warning aside), each card is counted for its
// side, stored with the foul and shown by the referee; sent-off players queue to leave.
TEST_F(Karte, CardsFollowTheirMarksAndAreCountedStoredAndShown)
{
    struct Fall {
        int p, strenge;
        bool chance, schwalbe;
        uint8_t vorher;
    };
    const Fall faelle[] = {{4, 3, false, false, 0}, {4, 6, true, false, 0x10}, {20, 1, true, false, 8},
                           {20, 5, false, true, 0x10}, {0, 6, true, false, 0}};
    for (const Fall& f : faelle) {
        int gesehen[5] = {};
        for (int n = 0; n < 300; ++n) {
            foul(f.p, 9, f.strenge, f.chance, f.schwalbe, f.vorher, n * 7);
            const int s = f.p >= 17 ? 1 : 0;
            const uint8_t k = d->spieler[f.p].karten;
            // Card or plain foul, it goes to the ticker with both players.
            ASSERT_EQ(d->letztes_ereignis[11], 1);
            EXPECT_EQ(static_cast<int8_t>(d->letztes_ereignis[10]), f.p);
            EXPECT_EQ(ticker_feld(8), 9);
            const uint32_t art = ticker_art();
            const uint32_t karte = art & 0x70;
            if (karte == 0x40) {
                ++gesehen[4];
                EXPECT_EQ(k, 0x40);
                EXPECT_FALSE(f.schwalbe) << "no straight red for a dive";
                EXPECT_FALSE(d->objekt[f.p].torwart) << "no straight red for a keeper";
                EXPECT_EQ(d->karten_zaehler[s], 1);
                EXPECT_EQ(art, 0x10040u | (s == 0 ? 1u : 0u));
                EXPECT_TRUE(d->spieler[f.p].status & 0x200);
                EXPECT_TRUE(schiri_zeigt(91));
                EXPECT_EQ(d->auswechseln[s * 7], f.p);
                EXPECT_EQ(d->befehl_neu.auswechseln[s * 7], f.p);
            } else if (karte == 0x20) {
                ++gesehen[3];
                EXPECT_EQ(k, 0x20);
                EXPECT_EQ(f.vorher, 0x10);
                EXPECT_EQ(d->karten_zaehler[4 + s], 1);
                EXPECT_TRUE(d->spieler[f.p].status & 0x100);
                EXPECT_TRUE(schiri_zeigt(90) && schiri_zeigt(91));
                EXPECT_EQ(d->auswechseln[s * 7], f.p);
            } else if (karte == 0x10) {
                ++gesehen[2];
                EXPECT_EQ(k, 0x10);
                EXPECT_NE(f.vorher, 0x10) << "a second yellow is yellow-red";
                EXPECT_EQ(d->karten_zaehler[4 + s], 1);
                EXPECT_EQ(art, 0x10010u | (s == 0 ? 1u : 0u));
                EXPECT_TRUE(schiri_zeigt(90));
                EXPECT_FALSE(schiri_zeigt(91));
                EXPECT_EQ(d->auswechseln[s * 7], -1);
            } else {
                ++gesehen[k == 8 ? 1 : 0];
                EXPECT_TRUE(k == 8 || k == f.vorher) << int(k);
                EXPECT_EQ(art, 0x10000u | (s == 0 ? 1u : 0u)) << "a plain foul";
                EXPECT_FALSE(schiri_zeigt(90) || schiri_zeigt(91));
                for (uint8_t z : d->karten_zaehler) EXPECT_EQ(z, 0);
            }
        }
        // Every outcome the rules allow for the case turns up.
        EXPECT_GT(gesehen[f.vorher == 0x10 ? 3 : 2], 0) << f.p << " " << f.strenge;
        // A clear chance always brings a card.
        EXPECT_EQ(gesehen[0] + gesehen[1] > 0, !f.chance) << f.p << " " << f.strenge;
        if (!f.schwalbe && !d->objekt[f.p].torwart) {
            EXPECT_GT(gesehen[4], 0) << f.p << " " << f.strenge;
        }
    }
}

// Without an offender there is no card and nothing is drawn; without a victim no foul is
// recorded either.
TEST_F(Karte, NoOffenderNoCardNoVictimNoRecord)
{
    d->pfiff_taeter = -1;
    d->pfiff_opfer = 9;
    d->schiri_karten = 6;
    d->torchance = 1;
    const int index = SortMisch_Get_Index();
    const size_t vorher = gespeichert_alle().size();
    Spielfeld_Karte(d);
    EXPECT_EQ(SortMisch_Get_Index(), index);
    std::vector<Spiel_Ereignis> alle = gespeichert_alle();
    ASSERT_EQ(alle.size(), vorher + 1);
    EXPECT_EQ(alle.back().art, 0x10001u);
    EXPECT_EQ(alle.back().spieler, -1);
    EXPECT_EQ(alle.back().spieler_2, spieler(9));
    for (uint8_t z : d->karten_zaehler) EXPECT_EQ(z, 0);
    d->pfiff_opfer = -1;
    Spielfeld_Karte(d);
    EXPECT_EQ(gespeichert_alle().size(), vorher + 1);
}

// A player sent off goes to his own queued place (his paired substitute dropped) or to the
// first free one; with all seven places taken by others he is not queued and nothing is
// written past the queue.
TEST_F(Karte, TheSendOffQueue)
{
    // Find a random place that shows a red card to entry 20.
    int rot = -1;
    for (int n = 0; n < 2000 && rot < 0; ++n) {
        foul(20, 3, 1, true, false, 0, n);
        if (d->spieler[20].karten == 0x40) rot = n;
    }
    ASSERT_GE(rot, 0);
    const auto nochmal = [&](auto vorbereiten) {
        d->pfiff_taeter = 20;
        d->pfiff_opfer = 3;
        d->spieler[20].karten = 0;
        d->spieler[20].status = SF_STATUS_FELD;
        std::memset(d->karten_zaehler, 0, sizeof d->karten_zaehler);
        vorbereiten();
        SortMisch_Set_Index(rot, 0);
        Spielfeld_Karte(d);
        ASSERT_EQ(d->spieler[20].karten, 0x40);
    };

    // Already queued at place 2 with a substitute: the substitute goes, he stays.
    nochmal([&] {
        std::memset(d->auswechseln, 0xFF, sizeof d->auswechseln);
        std::memset(d->einwechseln, 0xFF, sizeof d->einwechseln);
        for (int i = 0; i < 2; ++i) d->auswechseln[7 + i] = static_cast<int8_t>(18 + i);
        d->auswechseln[9] = 20;
        d->einwechseln[9] = 30;
        d->befehl_neu.einwechseln[9] = 30;
    });
    EXPECT_EQ(d->auswechseln[9], 20);
    EXPECT_EQ(d->einwechseln[9], -1);
    EXPECT_EQ(d->befehl_neu.einwechseln[9], -1);
    EXPECT_EQ(d->befehl_neu.auswechseln[9], 20);
    EXPECT_EQ(d->auswechseln[10], -1);

    // Full of others.
    Meldungen meldungen;
    nochmal([&] {
        for (int i = 0; i < 7; ++i) {
            d->auswechseln[7 + i] = static_cast<int8_t>(21 + i);
            d->einwechseln[7 + i] = static_cast<int8_t>(28 + (i % 6));
        }
    });
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d->auswechseln[7 + i], 21 + i);
        EXPECT_EQ(d->einwechseln[7 + i], 28 + (i % 6));
    }
    EXPECT_EQ(Meldungen::gezaehlt("Platzverweis: Auswechselschlange voll, Spieler 20 nicht eingereiht"), 1);
    // The card itself stands.
    EXPECT_TRUE(d->spieler[20].status & 0x200);
    EXPECT_EQ(d->karten_zaehler[1], 1);
}

// ---- goal reaction ---------------------------------------------------------------------

int belegte_anweisungen(const Spielfeld_Daten* d, int o)
{
    int n = 0;
    for (const Anweisung& a : d->objekt[o].anweisungen) n += a.animation >= 0 ? 1 : 0;
    return n;
}

// In a league match a goal stirs the crowd by how it leaves the score: level or ahead by
// one counts most. Nobody celebrates, since only a knock-out tie gives the players reason.
TEST_F(Ereignis, TheCrowdReactsToTheScore)
{
    struct Fall {
        int heimtore, gasttore, seite, stimmung, andere, anlass;
    };
    const Fall faelle[] = {{1, 0, 0, 75, 38, 3}, {1, 1, 1, 70, 41, 3}, {3, 0, 0, 60, 47, 2}, {0, 4, 1, 60, 47, 2}};
    for (const Fall& f : faelle) {
        gespeichert(handle).heimtore = static_cast<int8_t>(f.heimtore);
        gespeichert(handle).gasttore = static_cast<int8_t>(f.gasttore);
        d->stimmung[0] = d->stimmung[1] = 50;
        d->stimmung_anlass[0] = d->stimmung_anlass[1] = 0;
        std::vector<int> vorher;
        for (int o = 0; o < SPIELFELD_OBJEKTE; ++o) vorher.push_back(belegte_anweisungen(d, o));
        Spielfeld_Tor_Reaktion(d, f.seite);
        EXPECT_EQ(d->stimmung[f.seite], f.stimmung) << f.heimtore << ":" << f.gasttore;
        EXPECT_EQ(d->stimmung[1 - f.seite], f.andere) << f.heimtore << ":" << f.gasttore;
        EXPECT_EQ(d->stimmung_anlass[f.seite], f.anlass);
        for (int o = 0; o < SPIELFELD_OBJEKTE; ++o) EXPECT_EQ(belegte_anweisungen(d, o), vorher[o]) << o;
    }
    // The mood stays within 0..100.
    d->stimmung[0] = 95;
    d->stimmung[1] = 2;
    gespeichert(handle).heimtore = 1;
    gespeichert(handle).gasttore = 0;
    Spielfeld_Tor_Reaktion(d, 0);
    EXPECT_EQ(d->stimmung[0], 100);
    EXPECT_EQ(d->stimmung[1], 0);

    // Without the stored match nothing happens.
    d->spiel = -1;
    d->stimmung[0] = d->stimmung[1] = 50;
    Spielfeld_Tor_Reaktion(d, 0);
    EXPECT_EQ(d->stimmung[0], 50);
    EXPECT_EQ(d->stimmung[1], 50);
}

} // namespace
