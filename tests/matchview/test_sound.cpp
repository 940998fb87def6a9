// The stadium's sounds over a recording mixer: the crowd set's background loop, levels
// and held chants, random variants, the reactions' pairs, the effects' pan across the
// pitch and the screen, and freeing.
#include "ansicht_welt.h"

#include "club/bank.h"
#include "gfx/gfx.h"
#include "gfx/text_fixture.h"
#include "match/ansicht_rueckrufe.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "match/spielfeld_meldung.h"
#include "matchview/spielansicht_sound.h"
#include "matchview/spielansicht_sound_test.h"
#include "os/os_audio_backend.h"
#include "platform/sound.h"
#include "os/os_png.h"
#include "platform/w32_memory.h"
#include "os/os_audio_test.h"
#include "matchview/spielansicht_zuschauer_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace ansicht_test;

// A mixer that remembers every play with its volume and pan.
struct Abspiel {
    int sound;
    bool loop;
    int volume = -1, pan = -1;
};
struct Rec {
    std::vector<std::vector<uint8_t>> sounds; // bytes per handle - 1, empty when freed
    std::vector<int> channels;                // sound per channel, 0 free
    std::vector<size_t> channel_play;         // the play of each channel
    std::vector<Abspiel> plays;
    int freed = 0;
} rec;

bool rec_owned(int s, int c)
{
    return c >= 0 && c < int(rec.channels.size()) && s > 0 && rec.channels[size_t(c)] == s;
}

const Os_Audio_Backend rec_backend = {
    "rec",
    [](int, int n) {
        rec.channels.assign(size_t(n), 0);
        rec.channel_play.assign(size_t(n), 0);
        return true;
    },
    [] { rec.channels.clear(); },
    [](const void* d, size_t n) {
        const auto* p = static_cast<const uint8_t*>(d);
        rec.sounds.emplace_back(p, p + n);
        return int(rec.sounds.size());
    },
    [](const char*) { return 0; },
    [](int s) {
        if (s <= 0 || s > int(rec.sounds.size())) return;
        rec.sounds[size_t(s - 1)].clear();
        ++rec.freed;
        for (int& c : rec.channels)
            if (c == s) c = 0;
    },
    [](int s, bool loop) {
        for (size_t i = 0; i < rec.channels.size(); ++i)
            if (!rec.channels[i]) {
                rec.channels[i] = s;
                rec.channel_play[i] = rec.plays.size();
                rec.plays.push_back({s, loop});
                return int(i);
            }
        return -1;
    },
    [](int s, int c) {
        if (rec_owned(s, c)) rec.channels[size_t(c)] = 0;
    },
    [](int s, int c, int v) {
        if (!rec_owned(s, c)) return false;
        rec.plays[rec.channel_play[size_t(c)]].volume = v;
        return true;
    },
    [](int s, int c, int p) {
        if (!rec_owned(s, c)) return false;
        rec.plays[rec.channel_play[size_t(c)]].pan = p;
        return true;
    },
    [](int, int, bool) {},
};

template <class Basis>
struct Stadionklang_Von : Basis {
    int slot = -1;
    std::vector<std::vector<uint8_t>> eintraege; // the bytes of the file's entries 0..34

    void SetUp() override
    {
        Basis::SetUp();
        slot = Resf_Oeffnen(resfile("stadion_sound.res").c_str(), 0);
        ASSERT_GE(slot, 0);
        Resdateien_Tabelle.handle[RESDATEI_STADION_SOUND] = slot;
        for (int e = 0; e < STADION_SAMPLES; ++e) {
            uint32_t n = 0;
            auto* d = static_cast<uint8_t*>(Resf_Laden(slot, e, 16, &n));
            ASSERT_NE(d, nullptr) << e;
            eintraege.emplace_back(d, d + n);
            W32_Memory_H_Free(d);
        }
        W32_Sound_Close();
        rec = Rec{};
        Os_Audio_Set_Backend(&rec_backend);
        ASSERT_EQ(W32_Sound_Init(), 1);
    }
    void TearDown() override
    {
        Spielansicht_Zuschauer_Set_Freigeben();
        Spielansicht_Effekte_Freigeben();
        W32_Sound_Close();
        Os_Audio_Set_Backend(nullptr);
        Resf_Schliessen(slot);
        Resdateien_Tabelle.handle[RESDATEI_STADION_SOUND] = -1;
        Basis::TearDown();
    }
    // The file entry a play's sound was made from, -1 when none matches.
    int eintrag(const Abspiel& a) const
    {
        const std::vector<uint8_t>& b = rec.sounds[size_t(a.sound - 1)];
        for (size_t e = 0; e < eintraege.size(); ++e)
            if (!b.empty() && b == eintraege[e]) return int(e);
        return -1;
    }
    // Plays since the count n, as (entry, volume, pan, loop).
    struct Gehoert {
        int eintrag, volume, pan;
        bool loop;
        bool operator==(const Gehoert&) const = default;
    };
    std::vector<Gehoert> seit(size_t n) const
    {
        std::vector<Gehoert> g;
        for (size_t i = n; i < rec.plays.size(); ++i)
            g.push_back({eintrag(rec.plays[i]), rec.plays[i].volume, rec.plays[i].pan, rec.plays[i].loop});
        return g;
    }
    void laden()
    {
        ASSERT_EQ(Spielansicht_Effekte_Laden(), 1);
        Spielansicht_Zuschauer_Set_Laden(0);
    }
};

using Stadionklang = Stadionklang_Von<::testing::Test>;

// A shown match in the frame after its view drew it: what it reports is heard.
const Spielfeld_Daten* hoerbar()
{
    static const std::unique_ptr<Spielfeld_Daten> d = [] {
        auto p = std::make_unique<Spielfeld_Daten>();
        p->angezeigt = 1;
        p->sound_erlaubt = 1;
        p->frame_zaehler = 0;
        return p;
    }();
    return d.get();
}

void PrintTo(const Stadionklang::Gehoert& g, std::ostream* o)
{
    *o << "(entry " << g.eintrag << ", volume " << g.volume << ", pan " << g.pan << (g.loop ? ", loop)" : ")");
}

TEST_F(Stadionklang, TheCrowdSetStartsItsBackgroundOnce)
{
    Spielansicht_Zuschauer_Sound(Zuschauer_Situation::KLATSCHEN, false, 4, 0);
    Spielansicht_Effekt_Sound(Spielfeld_Effekt::SCHUSS_1, 100, 200);
    EXPECT_TRUE(rec.plays.empty()) << "nothing plays before a crowd set is loaded";
    laden();
    EXPECT_EQ(Spielansicht_Zuschauer_Set(), 0);
    // The first background loop at level 0.
    EXPECT_EQ(seit(0), (std::vector<Gehoert>{{17, 215, 128, true}}));
    // Loading the current set again, or a set number out of range (set 0), changes nothing.
    Spielansicht_Zuschauer_Set_Laden(0);
    Spielansicht_Zuschauer_Set_Laden(7);
    EXPECT_EQ(rec.plays.size(), 1u);
    // 17 effects and 18 crowd sounds made, the crowd's bytes given back.
    EXPECT_EQ(rec.sounds.size(), 35u);
    Spielansicht_Zuschauer_Set_Freigeben();
    EXPECT_EQ(Spielansicht_Zuschauer_Set(), -1);
    EXPECT_EQ(rec.freed, 18);
    EXPECT_EQ(rec.channels[0], 0) << "the loop stopped with its sound";
    Spielansicht_Effekt_Sound(Spielfeld_Effekt::SCHUSS_1, 100, 200);
    Spielansicht_Zuschauer_Reaktion(Zuschauer_Reaktion::TOR, 4);
    EXPECT_EQ(rec.plays.size(), 1u);
    Spielansicht_Effekte_Freigeben();
    EXPECT_EQ(rec.freed, 35);
}

// Without a sound device the view goes on silently and keeps no sound bytes.
TEST_F(Stadionklang, WithoutASoundDeviceNothingIsKept)
{
    W32_Sound_Close();
    int vorher = 0, nachher = 0;
    size_t bytes = 0;
    W32_Memory_H_Statistik(&vorher, &bytes);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Spielansicht_Effekte_Laden(), 1);
        Spielansicht_Zuschauer_Set_Laden(i);
    }
    Spielansicht_Effekt_Sound(Spielfeld_Effekt::SCHUSS_1, 5400, 5400);
    Spielansicht_Zuschauer_Reaktion(Zuschauer_Reaktion::TOR, 4);
    W32_Memory_H_Statistik(&nachher, &bytes);
    EXPECT_EQ(nachher, vorher);
    EXPECT_TRUE(rec.plays.empty());
    EXPECT_TRUE(rec.sounds.empty());
}

TEST_F(Stadionklang, LevelsHeldChantsAndVariants)
{
    laden();
    size_t n = rec.plays.size();
    // Clapping at levels 0, 2, 4 and beyond: 40, 20 and 0 below its base 128.
    for (int stufe : {0, 2, 4, 9}) Spielansicht_Zuschauer_Sound(Zuschauer_Situation::KLATSCHEN, false, stufe, 0);
    EXPECT_EQ(seit(n), (std::vector<Gehoert>{{27, 88, 128, false}, {27, 108, 128, false}, {27, 128, 128, false},
                                             {27, 128, 128, false}}));
    // A held chant loops once; held clapping cannot loop and plays each time.
    n = rec.plays.size();
    Spielansicht_Zuschauer_Sound(Zuschauer_Situation::FANGESANG, true, 4, 0);
    Spielansicht_Zuschauer_Sound(Zuschauer_Situation::FANGESANG, true, 4, 0);
    Spielansicht_Zuschauer_Sound(Zuschauer_Situation::KLATSCHEN, true, 4, 0);
    Spielansicht_Zuschauer_Sound(Zuschauer_Situation::KLATSCHEN, true, 4, 0);
    EXPECT_EQ(seit(n), (std::vector<Gehoert>{{19, 255, 128, true}, {27, 128, 128, false}, {27, 128, 128, false}}));
    // Random variants: an empty slot, a variant past 5 and -1 each pick one of the
    // situation's sounds; a situation outside 0..8 plays nothing.
    n = rec.plays.size();
    std::map<int, int> pfiffe;
    for (int i = 0; i < 60; ++i) Spielansicht_Zuschauer_Sound(Zuschauer_Situation::PFIFFE, false, 4, i % 3 == 0 ? 4 : i % 3 == 1 ? 9 : -1);
    for (const Gehoert& g : seit(n)) ++pfiffe[g.eintrag];
    EXPECT_EQ(pfiffe.size(), 2u);
    EXPECT_GT(pfiffe[25], 10);
    EXPECT_GT(pfiffe[26], 10);
    n = rec.plays.size();
    Spielansicht_Zuschauer_Sound(static_cast<Zuschauer_Situation>(9), false, 4, 0);
    Spielansicht_Zuschauer_Sound(static_cast<Zuschauer_Situation>(-1), false, 4, 0);
    EXPECT_EQ(rec.plays.size(), n);
}

TEST_F(Stadionklang, ReactionsPlayTheirPairs)
{
    laden();
    struct Fall {
        int art, stufe;
        std::vector<Gehoert> gehoert;
    };
    const Fall faelle[] = {
        {0, 4, {{31, 200, 128, false}, {27, 128, 128, false}}},
        // set 0 has no groan before the whistles
        {1, 4, {{25, 255, 128, false}}},
        {2, 1, {{28, 170, 128, false}, {27, 128, 128, false}}},
        {3, 4, {{28, 200, 128, false}, {25, 255, 128, false}}},
        // the goal roar at its level, the applause at full
        {4, 0, {{34, 215, 128, false}, {27, 128, 128, false}}},
        {4, 8, {{34, 255, 128, false}, {27, 128, 128, false}}},
        {5, 4, {}},
        {-1, 4, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.art << " " << f.stufe);
        const size_t n = rec.plays.size();
        Spielansicht_Zuschauer_Reaktion(static_cast<Zuschauer_Reaktion>(f.art), f.stufe);
        EXPECT_EQ(seit(n), f.gehoert);
    }
}

// Effects sit where they happen: the engine gives pitch centimetres with half the
// pitch length as the centre, the scene screen pixels with 320.
TEST_F(Stadionklang, EffectsArePannedAcrossThePitchAndTheScreen)
{
    laden();
    struct Fall {
        int index, x, mitte, eintrag, volume, pan;
    };
    const Fall faelle[] = {
        {0, 5400, 5400, 0, 220, 128},  {0, 0, 5400, 0, 220, 1},     {0, 10800, 5400, 0, 220, 255},
        {8, 2700, 5400, 8, 200, 65},   {8, 8100, 5400, 8, 200, 191}, {9, 5409, 5400, 9, 100, 128},
        {9, 5300, 5400, 9, 100, 126},  {12, -3000, 5400, 12, 128, 0}, {12, 14000, 5400, 12, 128, 255},
        {15, 0, 320, 14, 200, 1},      {15, 480, 320, 14, 200, 191}, {15, 640, 320, 14, 200, 255},
        {13, 100, 0, 13, 200, 128},
        // the crowd's samples play through here too
        {34, 5400, 5400, 34, 255, 128},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.index << " at " << f.x << " of " << f.mitte);
        const size_t n = rec.plays.size();
        Spielansicht_Effekt_Sound(static_cast<Spielfeld_Effekt>(f.index), f.x, f.mitte);
        EXPECT_EQ(seit(n), (std::vector<Gehoert>{{f.eintrag, f.volume, f.pan, false}}));
    }
    const size_t n = rec.plays.size();
    Spielansicht_Effekt_Sound(static_cast<Spielfeld_Effekt>(35), 5400, 5400);
    Spielansicht_Effekt_Sound(static_cast<Spielfeld_Effekt>(-1), 5400, 5400);
    EXPECT_EQ(rec.plays.size(), n);
}

// What a match reports by name is heard as the stadium file's sound of that name: the
// effects panned about the pitch's middle, the crowd at its level, a variant "1 to 3"
// from the situation's later variants (or any, where those are empty).
TEST_F(Stadionklang, WhatTheMatchReportsIsHeardAsTheSoundOfItsName)
{
    laden();
    Spielansicht_Anmelden();
    struct Fall {
        const char* was;
        void (*melden)();
        std::vector<Gehoert> gehoert;
    };
    const Fall faelle[] = {
        {"a parry left of the middle", [] { Spielfeld_Meldung_Effekt(hoerbar(), Spielfeld_Effekt::TORWART, 2700); },
         {{8, 200, 65, false}}},
        {"a corner's run-up", [] { Spielfeld_Meldung_Effekt(hoerbar(), Spielfeld_Effekt::PFIFF_KURZ, 5400); },
         {{9, 100, 128, false}}},
        {"a set piece taken", [] { Spielfeld_Meldung_Effekt(hoerbar(), Spielfeld_Effekt::PFIFF_LANG, 8100); },
         {{10, 100, 191, false}}},
        {"a fouled player", [] { Spielfeld_Meldung_Effekt(hoerbar(), Spielfeld_Effekt::AUA, 5400); }, {{12, 128, 128, false}}},
        {"the hardest kick", [] { Spielfeld_Meldung_Effekt(hoerbar(), Spielfeld_Effekt_Schuss(4), 5400); },
         {{0, 220, 128, false}}},
        {"a soft kick", [] { Spielfeld_Meldung_Effekt(hoerbar(), Spielfeld_Effekt_Schuss(1), 5400); }, {{3, 100, 128, false}}},
        {"applause for a good pass",
         [] {
             Spielfeld_Meldung_Zuschauer(hoerbar(), Zuschauer_Situation::KLATSCHEN, false, 2, Zuschauer_Variante::EINE_VON_1_BIS_3);
         },
         {{27, 108, 128, false}}},
        {"the goal roar", [] { Spielfeld_Meldung_Reaktion(hoerbar(), Zuschauer_Reaktion::TOR, 3); },
         {{34, 245, 128, false}, {27, 128, 128, false}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const size_t n = rec.plays.size();
        f.melden();
        EXPECT_EQ(rec.plays.size(), n) << "heard only when the view plays it";
        Spielansicht_Meldungen_Abspielen();
        EXPECT_EQ(seit(n), f.gehoert);
    }
    // The crowd's situations with several sounds: each report is one of its own.
    struct Situation {
        Zuschauer_Situation situation;
        std::set<int> eintraege;
    };
    for (const Situation& z : {Situation{Zuschauer_Situation::PFIFFE, {25, 26}},
                               Situation{Zuschauer_Situation::FOUL, {24, 33}},
                               Situation{Zuschauer_Situation::RAUNEN, {31, 32}}}) {
        std::fill(rec.channels.begin(), rec.channels.end(), 0); // what played before has ended
        const size_t n = rec.plays.size();
        for (int i = 0; i < 30; ++i)
            Spielfeld_Meldung_Zuschauer(hoerbar(), z.situation, false, 4,
                                        i % 2 ? Zuschauer_Variante::BELIEBIG : Zuschauer_Variante::EINE_VON_1_BIS_3);
        Spielansicht_Meldungen_Abspielen();
        std::set<int> gehoert;
        for (const Gehoert& g : seit(n)) gehoert.insert(g.eintrag);
        EXPECT_EQ(gehoert, z.eintraege) << zuschauer_situation(z.situation);
    }
    // The leading side's fans sing one of the later chants, held.
    std::fill(rec.channels.begin(), rec.channels.end(), 0);
    const size_t n = rec.plays.size();
    Spielfeld_Meldung_Zuschauer(hoerbar(), Zuschauer_Situation::FANGESANG, true, 4, Zuschauer_Variante::EINE_VON_1_BIS_3);
    Spielansicht_Meldungen_Abspielen();
    const std::vector<Gehoert> gesang = seit(n);
    ASSERT_EQ(gesang.size(), 1u);
    EXPECT_TRUE(gesang[0].eintrag >= 20 && gesang[0].eintrag <= 22) << gesang[0].eintrag;
    EXPECT_TRUE(gesang[0].loop);
    Ansicht_Rueckrufe_Setzen({});
}

// The view hears a match only while it is shown and only in the first frame after the
// main viewport drew it; a fouled player's cry is drawn from the crowd's generator only
// when the whistles are heard, so an unheard foul leaves that generator as it was.
TEST_F(Stadionklang, OnlyAShownMatchIsHeardInTheFrameAfterItWasDrawn)
{
    Spielansicht_Anmelden();
    struct Fall {
        uint8_t angezeigt, sound_erlaubt;
        int32_t frame_zaehler;
        bool gehoert;
    };
    const Fall faelle[] = {
        {1, 1, 0, true}, {1, 1, 1, true}, {1, 1, 2, false}, {1, 0, 0, false}, {0, 1, 0, false}, {0, 0, 5, false},
    };
    auto d = std::make_unique<Spielfeld_Daten>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << int(f.angezeigt) << " " << int(f.sound_erlaubt) << " " << f.frame_zaehler);
        d->angezeigt = f.angezeigt;
        d->sound_erlaubt = f.sound_erlaubt;
        d->frame_zaehler = f.frame_zaehler;
        EXPECT_EQ(Ansicht_Hoerbar(d.get()), f.gehoert);
        Spielfeld_Meldungen_Leeren();
        Spielfeld_Meldung_Effekt(d.get(), Spielfeld_Effekt::TORWART, 5400);
        Spielfeld_Meldung_Zuschauer(d.get(), Zuschauer_Situation::RAUNEN, false, 3);
        Spielfeld_Meldung_Reaktion(d.get(), Zuschauer_Reaktion::TOR, 4);
        EXPECT_EQ(Spielfeld_Meldungen().size(), f.gehoert ? 3u : 0u);
        // Fifty fouls, then the generator's next number against a fresh start's.
        Spielfeld_Meldungen_Leeren();
        Bank_Init();
        for (int i = 0; i < 50; ++i) Spielfeld_Meldung_Foul(d.get(), 3, 5400);
        const int danach = Bank_Zufallszahl(0, 32767);
        size_t schreie = 0;
        for (const Spielfeld_Meldung& m : Spielfeld_Meldungen())
            if (const auto* e = std::get_if<Meldung_Effekt>(&m)) schreie += e->effekt == Spielfeld_Effekt::AUA;
        Bank_Init();
        if (f.gehoert) {
            EXPECT_EQ(Spielfeld_Meldungen().size(), 50 + schreie);
            EXPECT_GT(schreie, 0u);
            EXPECT_LT(schreie, 25u);
        } else {
            EXPECT_TRUE(Spielfeld_Meldungen().empty());
            EXPECT_EQ(danach, Bank_Zufallszahl(0, 32767)) << "an unheard foul drew from the crowd's generator";
        }
    }
    Spielfeld_Meldungen_Leeren();
    // Without a view nothing is heard.
    Ansicht_Rueckrufe_Setzen({});
    d->angezeigt = d->sound_erlaubt = 1;
    d->frame_zaehler = 0;
    EXPECT_FALSE(Ansicht_Hoerbar(d.get()));
    Spielfeld_Meldung_Effekt(d.get(), Spielfeld_Effekt::TORWART, 5400);
    EXPECT_TRUE(Spielfeld_Meldungen().empty());
    Bank_DeInit();
}

// A shown match in the rain: the view loads the effects and the crowd, the crowd's
// background loops while the crowd in the stands and the rain are drawn, and switching
// the view off silences and frees every sound.
struct Gezeigter_Stadionklang : Stadionklang_Von<Match_Welt> {
    Stadion_Dateien dateien;
    Bildschirm bildschirm;
    Font_Tabelle_Guard fonts{FONT_ANZAHL, 12};
};

TEST_F(Gezeigter_Stadionklang, TheCrowdIsHeardWhileTheMatchIsShown)
{
    ASSERT_TRUE(dateien.ok);
    ASSERT_TRUE(bildschirm.ok);
    ansicht_leeren();
    int handle = -1;
    Spielfeld_Daten* d = live_spiel(1, 2, handle);
    ASSERT_NE(d, nullptr);
    d->angezeigt = 1; // the engine plays its sounds only for a shown match
    d->regen = 80;
    d->frost = 0;
    for (int32_t& f : d->fuellung) f = 95;
    uint32_t jetzt = 1000;
    auto schritt = [&] {
        uint8_t ende = 0;
        jetzt += 45;
        Spielfeld_Frame(d, 0, &ende, jetzt);
        return Spielansicht_Prozedur(&d, 1, &Spielfeld_Steuerungsblock, 0);
    };
    schritt();
    ASSERT_EQ(Spielansicht_Geladen, 1);
    ASSERT_EQ(Spielansicht_Zuschauer_Set(), 0);
    ASSERT_EQ(Spielansicht_Zuschaueranimationen_Geladen(), 1);
    ASSERT_FALSE(rec.plays.empty());
    EXPECT_EQ(seit(0)[0], (Gehoert{17, 215, 128, true})) << "the crowd's background";
    for (int f = 0; f < 200; ++f) ASSERT_EQ(schritt(), 1) << f;
    const Spielansicht_Daten& v = Spielansicht_Fenster[0];
    EXPECT_GT(v.zuschauer_anzahl, 300);
    EXPECT_EQ(v.wetter_begonnen, 1);
    // Set TESSAROL_CAPTURE to a directory to keep a frame for looking at: the far stand
    // above the right half of the pitch, with its crowd, in the rain.
    if (const char* dir = std::getenv("TESSAROL_CAPTURE")) {
        Spielansicht_Daten& w = Spielansicht_Fenster[0];
        w.scroll[0] = 1900;
        w.scroll[1] = 0;
        for (int f = 0; f < 3; ++f) {
            Spielansicht_Rasen_Zeichnen(&w);
            Spielansicht_Zuschauer_Zeichnen(&w);
            Spielansicht_Szene_Zeichnen(&w, &Spielfeld_Steuerungsblock, 0);
            Spielansicht_Wetter(&w, &Spielfeld_Steuerungsblock, 0, d->regen, d->frost);
        }
        EXPECT_TRUE(Os_Png_Write(std::string(dir) + "/stadion_regen.png", Bildschirm::pixel(), 800, 600, false));
    }
    // Whatever the play made the crowd and the ball do stayed within the mixer's range.
    for (const Gehoert& g : seit(1)) {
        EXPECT_GE(g.eintrag, 0);
        EXPECT_GE(g.volume, 0);
        EXPECT_LE(g.volume, 255);
        EXPECT_GE(g.pan, 0);
        EXPECT_LE(g.pan, 255);
    }
    Spielansicht_Resourcen_Freigeben();
    EXPECT_EQ(Spielansicht_Zuschauer_Set(), -1);
    EXPECT_EQ(rec.freed, 35);
    for (int c : rec.channels) EXPECT_EQ(c, 0);
    ansicht_leeren();
}

// The engine plays nothing itself: a shown match writes down what it wants heard, and the
// game loop's draw step has the view play it, effects panned to where they happened.
// Without a view, nothing is written down and nothing is heard.
TEST_F(Gezeigter_Stadionklang, TheMatchWritesItsSoundsDownAndTheViewPlaysThem)
{
    ansicht_leeren();
    int handle = -1;
    Spielfeld_Daten* d = live_spiel(1, 2, handle);
    ASSERT_NE(d, nullptr);
    d->angezeigt = 1;
    this->laden();
    uint32_t jetzt = 1000;
    // One frame after the view drew (it allows the sounds and takes the frames counted);
    // what the frame played.
    auto frame = [&] {
        d->sound_erlaubt = 1;
        d->frame_zaehler = 0;
        const size_t vorher = rec.plays.size();
        uint8_t ende = 0;
        jetzt += 45;
        Spielfeld_Frame(d, 0, &ende, jetzt);
        return rec.plays.size() - vorher;
    };
    int effekte = 0, zuschauer = 0;
    for (int f = 0; f < 4000 && (effekte < 3 || zuschauer < 3); ++f) {
        ASSERT_EQ(frame(), 0u) << "frame " << f << ": the engine played a sound itself";
        std::vector<Gehoert> erwartet;
        for (const Spielfeld_Meldung& m : Spielfeld_Meldungen()) {
            if (std::holds_alternative<Meldung_Zuschauer>(m) || std::holds_alternative<Meldung_Reaktion>(m))
                ++zuschauer;
            // Effects 0..12 are the file's entries of the same number.
            const auto* e = std::get_if<Meldung_Effekt>(&m);
            if (!e || stadion_probe(e->effekt) > 12) continue;
            ++effekte;
            // The engine places an effect in pitch centimetres (10800 long), centred on
            // the halfway line; the pan runs from 1 at one goal line through 128 at the
            // halfway line to 255 at the other, 127 steps to each side, and stays there
            // for a ball beyond them.
            erwartet.push_back({stadion_probe(e->effekt), -1, std::clamp((e->x - 5400) * 127 / 5400 + 128, 0, 255), false});
        }
        const bool geschrieben = !Spielfeld_Meldungen().empty();
        const size_t n = rec.plays.size();
        Spielfeld_Anzeige_Zeichnen();
        EXPECT_TRUE(Spielfeld_Meldungen().empty());
        if (geschrieben) {
            EXPECT_GT(rec.plays.size(), n) << "frame " << f;
        }
        std::vector<Gehoert> effekt_gehoert;
        for (const Gehoert& g : seit(n))
            if (g.eintrag >= 0 && g.eintrag <= 12) effekt_gehoert.push_back({g.eintrag, -1, g.pan, g.loop});
        EXPECT_EQ(effekt_gehoert, erwartet) << "frame " << f;
    }
    EXPECT_GE(effekte, 3);
    EXPECT_GE(zuschauer, 3);

    Ansicht_Rueckrufe_Setzen({});
    const size_t n = rec.plays.size();
    for (int f = 0; f < 1500; ++f) {
        ASSERT_EQ(frame(), 0u);
        ASSERT_TRUE(Spielfeld_Meldungen().empty()) << "frame " << f << ": written down for no view";
        Spielfeld_Anzeige_Zeichnen();
    }
    EXPECT_EQ(rec.plays.size(), n);
    ansicht_leeren();
}


// Six shown matches, each from its kick-off, in the order their sounds are heard: every
// match hears the ball and the crowd, within the mixer's range. Set TESSAROL_KLANGPROTOKOLL
// to a file to keep the sounds (match, frame, entry, volume, pan, loop), one a line.
TEST_F(Gezeigter_Stadionklang, SixShownMatchesHearTheBallAndTheCrowd)
{
    ASSERT_TRUE(dateien.ok);
    ASSERT_TRUE(bildschirm.ok);
    std::FILE* protokoll = nullptr;
    if (const char* pfad = std::getenv("TESSAROL_KLANGPROTOKOLL")) protokoll = std::fopen(pfad, "w");
    const int paare[6][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {2, 1}, {9, 10}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ansicht_leeren();
        int handle = -1;
        Spielfeld_Daten* d = live_spiel(paare[i][0], paare[i][1], handle);
        ASSERT_NE(d, nullptr);
        d->angezeigt = 1;
        uint32_t jetzt = 1000;
        int effekte = 0, zuschauer = 0;
        for (int f = 0; f < 6000; ++f) {
            const size_t n = rec.plays.size();
            uint8_t ende = 0;
            jetzt += 45;
            Spielfeld_Frame(d, 0, &ende, jetzt);
            // The first pass loads the view; from then on every pass draws.
            const int gezeichnet = Spielansicht_Prozedur(&d, 1, &Spielfeld_Steuerungsblock, 0);
            if (f > 0) {
                ASSERT_EQ(gezeichnet, 1) << f;
            }
            for (const Gehoert& g : seit(n)) {
                EXPECT_GE(g.eintrag, 0);
                EXPECT_GE(g.volume, 0);
                EXPECT_LE(g.volume, 255);
                EXPECT_GE(g.pan, 0);
                EXPECT_LE(g.pan, 255);
                if (g.eintrag <= 12) ++effekte;
                else if (g.eintrag != 17 && g.eintrag != 18) ++zuschauer;
                if (protokoll)
                    std::fprintf(protokoll, "%d %d %d %d %d %d\n", i, f, g.eintrag, g.volume, g.pan, g.loop ? 1 : 0);
            }
        }
        EXPECT_GT(effekte, 0);
        EXPECT_GT(zuschauer, 0);
        Spielansicht_Resourcen_Freigeben();
    }
    if (protokoll) std::fclose(protokoll);
    ansicht_leeren();
}

} // namespace
