// The replay of a shown match: the frames played back are the frames the match showed
// live, in their order, slowed down or one per step with FAST, looping from the oldest;
// and the match after a replay goes on exactly as it would have without one.
#include "club/bank.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_wiederholung.h"
#include "match_welt.h"
#include "matchview/spielansicht.h"
#include "platform/sortmisch.h"
#include "match/spielfeld_test.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int HEIM = 1, GAST = 2;

// What the view draws of a frame, in whole centimetres.
struct Bild {
    std::array<int, SPIELFELD_OBJEKTE * 6> werte{};
    int minute = 0, tor_heim = 0, tor_gast = 0;
    bool operator==(const Bild&) const = default;
};

Bild bild(const Spielfeld_Daten& d)
{
    Bild b;
    for (int o = 0; o < SPIELFELD_OBJEKTE; ++o) {
        const Spielfeld_Objekt& ob = d.objekt[o];
        const Anweisung& a = ob.anweisungen[ob.slot >= 0 && ob.slot < SPIELFELD_ANWEISUNGEN ? ob.slot : 0];
        int* w = &b.werte[static_cast<size_t>(o) * 6];
        w[0] = static_cast<int>(std::trunc(ob.x));
        w[1] = static_cast<int>(std::trunc(ob.y));
        w[2] = static_cast<int>(std::trunc(ob.z));
        w[3] = a.animation;
        w[4] = a.anim_phase;
        w[5] = ob.aktiv;
    }
    b.minute = d.minute;
    b.tor_heim = d.tore[0];
    b.tor_gast = d.tore[1];
    return b;
}

// The record as far as the play goes: without the clock and the count of frames shown.
std::vector<uint8_t> spielstand(const Spielfeld_Daten& d)
{
    Spielfeld_Daten k;
    std::memcpy(&k, &d, sizeof k);
    k.letzter_frame = 0;
    k.frame_zaehler = 0;
    std::vector<uint8_t> b(sizeof k);
    std::memcpy(b.data(), &k, sizeof k);
    return b;
}

struct Wiederholung : Match_Welt {
    uint32_t jetzt = 1000;

    void SetUp() override
    {
        Match_Welt::SetUp();
        Spielfeld_Set_Fast(0);
        Spielfeld_Set_Pause(0);
    }
    void TearDown() override
    {
        Spielfeld_Set_Fast(0);
        Spielfeld_Set_Pause(0);
        Spielfeld_Anzeige_Liste_Leeren();
        if (Spielfeld_Ansicht_Ist_An()) Spielfeld_Ansicht_Aus();
        Spielansicht_Fenster_Loeschen(&Spielansicht_Fenster[0]);
        if (bank) Bank_DeInit();
        Match_Welt::TearDown();
    }

    bool bank = false;

    // A world read afresh with the random table and the crowd's generator at their start,
    // so that two runs play alike.
    void neue_welt()
    {
        Spielansicht_Fenster_Loeschen(&Spielansicht_Fenster[0]);
        Match_Welt::TearDown();
        SortMisch_Init();
        SortMisch_Set_Index(0, 0);
        Match_Welt::SetUp();
        SortMisch_Set_Index(0, 0);
        Bank_Init();
        bank = true;
    }

    // A shown match of the two clubs, in the view's main viewport.
    static Spielfeld_Daten* gezeigt(int heim, int gast)
    {
        const int h = spiel(heim, gast);
        Spiele_Ereignis_Speicher_Anlegen(h);
        if (!Spielfeld_Erzeugen(h, 1, 0, 20000, heim, 1)) return nullptr;
        Spielfeld_Daten* d = Spielfeld_Suchen(h);
        Spielansicht_Fenster[0].gueltig = 1;
        Spielansicht_Fenster[0].spiel = d;
        return d;
    }

    // One pass of the game loop over the match: the show list emptied, one frame step.
    // The record the view would be handed.
    Spielfeld_Daten* schritt(Spielfeld_Daten* d, uint32_t ms = SPIELFELD_FRAME_MS)
    {
        jetzt += ms;
        Spielfeld_Anzeige_Liste_Leeren();
        uint8_t ende = 0;
        Spielfeld_Frame(d, 0, &ende, jetzt);
        return Spielfeld_Anzeige_Eintrag(0);
    }

    // One pass of the match day over the shown match in the live view: the frame step
    // against the shared time base, which the pass then moves on.
    Spielfeld_Daten* im_lauf(Spielfeld_Daten* d, uint32_t ms)
    {
        Spielfeld_Daten* gezeigt = schritt(d, ms);
        Spielfeld_Zeitbasis(jetzt);
        return gezeigt;
    }

    // Plays n live frames and gives what each showed.
    std::vector<Bild> spielen(Spielfeld_Daten* d, int n)
    {
        std::vector<Bild> bilder;
        for (int guard = 0; static_cast<int>(bilder.size()) < n && guard < 4 * n; ++guard) {
            const int vorher = d->frame_zaehler;
            EXPECT_EQ(schritt(d), d);
            if (d->frame_zaehler != vorher) bilder.push_back(bild(*d));
        }
        EXPECT_EQ(static_cast<int>(bilder.size()), n);
        return bilder;
    }
};

// After a match shown before, the replay of the match now shown plays only its own
// frames; with FAST one recorded frame per step, in the order they were shown, and past
// the newest frame it starts again from the oldest with the view told to rebuild.
TEST_F(Wiederholung, FastReplayShowsTheLiveFramesInOrderAndLoops)
{
    Spielfeld_Daten* vorher = gezeigt(3, 4);
    ASSERT_NE(vorher, nullptr);
    spielen(vorher, 60);
    Spielfeld_Daten* d = gezeigt(HEIM, GAST);
    ASSERT_NE(d, nullptr);
    const std::vector<Bild> live = spielen(d, 100);
    ASSERT_EQ(live.size(), 100u);

    ASSERT_EQ(Spielfeld_Wiederholung_Start(d), 1);
    EXPECT_EQ(Spielfeld_Wiederholung_Quelle(), d);
    Spielfeld_Set_Fast(1);
    const Bild stand = bild(*d);
    Spielfeld_Daten* kopie = Spielfeld_Wiederholung_Kopie();
    for (int i = 1; i <= 100 + 5; ++i) {
        ASSERT_EQ(schritt(d), kopie) << "step " << i;
        const size_t erwartet = static_cast<size_t>(i % 100);
        EXPECT_EQ(bild(*kopie), live[erwartet]) << "step " << i;
        EXPECT_EQ(kopie->frame_zaehler, erwartet == 0 ? 50 : 1) << "step " << i;
    }
    EXPECT_EQ(bild(*d), stand) << "the live match waits while the replay runs";

    // Stopped, the live match is shown and goes on.
    Spielfeld_Wiederholung_Stopp(nullptr);
    EXPECT_EQ(Spielfeld_Wiederholung_Laeuft(), 0);
    spielen(d, 1);
}

// Without FAST the replay moves on by one recorded frame per 142 ms of the live clock;
// with PAUSE it holds its frame.
TEST_F(Wiederholung, SlowReplayAdvancesByTheClockAndHoldsInPause)
{
    Spielfeld_Daten* d = gezeigt(HEIM, GAST);
    ASSERT_NE(d, nullptr);
    const std::vector<Bild> live = spielen(d, 40);
    ASSERT_EQ(live.size(), 40u);
    ASSERT_EQ(Spielfeld_Wiederholung_Start(d), 1);
    Spielfeld_Daten* kopie = Spielfeld_Wiederholung_Kopie();

    // 45 ms a step: 30 steps are 1350 ms, nine or ten recorded frames.
    std::vector<size_t> gezeigt_index;
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(schritt(d), kopie);
        const Bild b = bild(*kopie);
        size_t k = 0;
        while (k < live.size() && !(live[k] == b)) ++k;
        ASSERT_LT(k, live.size()) << "step " << i << " shows a frame the match never showed";
        if (gezeigt_index.empty()) {
            EXPECT_EQ(k, 0u) << "the replay starts from the oldest frame";
            gezeigt_index.push_back(k);
        } else if (gezeigt_index.back() != k) {
            EXPECT_EQ(k, gezeigt_index.back() + 1) << "step " << i;
            EXPECT_EQ(kopie->frame_zaehler, 1) << "step " << i;
            gezeigt_index.push_back(k);
        } else {
            EXPECT_EQ(kopie->frame_zaehler, 0) << "step " << i;
        }
    }
    EXPECT_GE(gezeigt_index.size(), 9u);
    EXPECT_LE(gezeigt_index.size(), 11u);

    Spielfeld_Set_Pause(1);
    const Bild gehalten = bild(*kopie);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(schritt(d), kopie);
        EXPECT_EQ(bild(*kopie), gehalten) << "step " << i;
    }
}

// In the live view the frames run by the real-time clock that the match day moves on
// after every pass: a replay started there moves on with that clock, one recorded frame
// per 142 ms, instead of standing on its oldest frame.
TEST_F(Wiederholung, InTheViewTheReplayMovesOnWithTheClockOfThePasses)
{
    Spielfeld_Daten* d = gezeigt(HEIM, GAST);
    ASSERT_NE(d, nullptr);
    // Nothing of it recorded yet: there is nothing to replay.
    EXPECT_EQ(Spielfeld_Wiederholung_Moeglich(nullptr), 0);
    EXPECT_EQ(Spielfeld_Wiederholung_Start(nullptr), 0);
    Spielfeld_Ansicht_An();
    Spielfeld_Get_Steuerung()->frame_basis = static_cast<int32_t>(jetzt);
    std::vector<Bild> live;
    for (int i = 0; i < 400 && live.size() < 40; ++i) {
        const int vorher = d->frame_zaehler;
        ASSERT_EQ(im_lauf(d, 16), d);
        if (d->frame_zaehler != vorher) live.push_back(bild(*d));
    }
    ASSERT_EQ(live.size(), 40u);
    const int minute = d->minute;
    EXPECT_EQ(Spielfeld_Wiederholung_Moeglich(nullptr), 1);

    ASSERT_EQ(Spielfeld_Wiederholung_Start(nullptr), 1);
    Spielfeld_Daten* kopie = Spielfeld_Wiederholung_Kopie();
    // Two seconds in passes of 16 ms: fourteen recorded frames, one after the other.
    std::vector<size_t> folge;
    for (int i = 0; i < 125; ++i) {
        ASSERT_EQ(im_lauf(d, 16), kopie) << "pass " << i;
        const Bild b = bild(*kopie);
        size_t k = 0;
        while (k < live.size() && !(live[k] == b)) ++k;
        ASSERT_LT(k, live.size()) << "pass " << i << " shows a frame the match never showed";
        if (folge.empty() || folge.back() != k) folge.push_back(k);
    }
    EXPECT_EQ(folge.front(), 0u) << "the replay starts from the oldest frame";
    for (size_t i = 1; i < folge.size(); ++i) EXPECT_EQ(folge[i], folge[i - 1] + 1) << i;
    EXPECT_GE(folge.size(), 13u);
    EXPECT_LE(folge.size(), 15u);
    EXPECT_EQ(d->minute, minute) << "the live match waits meanwhile";
    Spielfeld_Wiederholung_Stopp(nullptr);
    Spielfeld_Ansicht_Aus();
}

// A replay in the middle of the match leaves its course as it was: the same frames, the
// same events and the same record afterwards as the run without one.
TEST_F(Wiederholung, TheMatchAfterAReplayGoesOnAsWithoutOne)
{
    struct Lauf {
        std::vector<Bild> danach;
        std::vector<uint8_t> stand;
        std::vector<std::array<int, 3>> ereignisse;
    };
    const auto lauf = [this](bool mit_wiederholung) {
        neue_welt();
        Lauf l;
        Spielfeld_Daten* d = gezeigt(HEIM, GAST);
        EXPECT_NE(d, nullptr);
        if (!d) return l;
        spielen(d, 300);
        if (mit_wiederholung) {
            // As the match bar starts it: the shown match.
            EXPECT_EQ(Spielfeld_Wiederholung_Start(nullptr), 1);
            EXPECT_EQ(Spielfeld_Wiederholung_Quelle(), d);
            for (int i = 0; i < 200; ++i) schritt(d, i % 7 * 20);
            Spielfeld_Wiederholung_Stopp(nullptr);
        }
        l.danach = spielen(d, 300);
        l.stand = spielstand(*d);
        Spiel_Ereignis e{};
        for (int ok = Spiele_Erstes_Ereignis(d->spiel, &e); ok; ok = Spiele_Naechstes_Ereignis(&e))
            l.ereignisse.push_back({static_cast<int>(e.art), e.minute, e.spieler});
        return l;
    };
    const Lauf ohne = lauf(false);
    const Lauf mit = lauf(true);
    ASSERT_EQ(mit.danach.size(), ohne.danach.size());
    for (size_t i = 0; i < ohne.danach.size(); ++i) ASSERT_EQ(mit.danach[i], ohne.danach[i]) << "frame " << i;
    EXPECT_EQ(mit.ereignisse, ohne.ereignisse);
    EXPECT_TRUE(mit.stand == ohne.stand) << "the records differ after the replay";
}

} // namespace
