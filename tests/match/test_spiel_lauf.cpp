// Whole matches in the full engine, headless, between two shipped computer-run clubs:
// the same match saved at minute 30 and loaded into a fresh engine, and the same match
// shown, against the uninterrupted unshown one.
#include "match/spielfeld_frame.h"
#include "match/spieltag_lauf.h"
#include "match_welt.h"
#include "platform/io.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int HEIM = 1, GAST = 2;
constexpr int FRAME_GRENZE = 100000;  // far more than a match of 90 minutes and added time takes

struct Ereignis {
    uint32_t art;
    int minute;
    int spieler;
    bool operator==(const Ereignis&) const = default;
};

struct Lauf {
    std::vector<Ereignis> ereignisse;
    std::vector<uint32_t> pruefsummen;  // the record at the first frame of each minute
    int frames = 0;
    int fertig = 0;
    int minute = -1;
    int tore[2] = {0, 0};
    bool angezeigt = false;
};

uint32_t fnv(const Spielfeld_Daten* d)
{
    uint32_t h = 2166136261u;
    const auto* b = reinterpret_cast<const uint8_t*>(d);
    for (size_t i = 0; i < sizeof *d; ++i) h = (h ^ b[i]) * 16777619u;
    return h;
}

void beobachten(Spielfeld_Daten* d, void* daten)
{
    Lauf& l = *static_cast<Lauf*>(daten);
    if (d->minute != l.minute) {
        l.minute = d->minute;
        l.pruefsummen.push_back(fnv(d));
    }
    // A shown match may make its sounds; they must not change its course.
    if (l.angezeigt) d->sound_erlaubt = 1;
}

// The first minute whose record differs.
std::string erste_abweichung(const Lauf& a, const Lauf& b)
{
    for (size_t i = 0; i < a.pruefsummen.size() && i < b.pruefsummen.size(); ++i)
        if (a.pruefsummen[i] != b.pruefsummen[i]) return "from minute " + std::to_string(i) + " on";
    return "in length";
}

struct Spiel_Lauf : Match_Welt {
    std::string seed_vorher;
    bool seed_gesetzt = false;

    void SetUp() override
    {
        if (const char* s = std::getenv("TESSAROL_SEED")) {
            seed_vorher = s;
            seed_gesetzt = true;
        }
        ::setenv("TESSAROL_SEED", "4711", 1);
        Match_Welt::SetUp();
    }
    void TearDown() override
    {
        Match_Welt::TearDown();
        if (seed_gesetzt)
            ::setenv("TESSAROL_SEED", seed_vorher.c_str(), 1);
        else
            ::unsetenv("TESSAROL_SEED");
        SortMisch_Init();
    }

    // The match of clubs 1 and 2 in a world read afresh, the random table filled from
    // its seed; with speichern_bei the engine's block is saved at that minute, the
    // engine started anew and the block loaded before play goes on.
    Lauf spielen(bool angezeigt, int speichern_bei = -1)
    {
        // The world's line-ups draw from the table too.
        Match_Welt::TearDown();
        SortMisch_Init();
        SortMisch_Set_Index(0, 0);
        Match_Welt::SetUp();
        SortMisch_Set_Index(0, 0);
        Lauf l;
        l.angezeigt = angezeigt;
        const int h = spiel(HEIM, GAST);
        Spiele_Ereignis_Speicher_Anlegen(h);
        Spielfeld_Daten* d = Spieltag_Lauf_Anpfiff(h, angezeigt ? 1 : 0, 20000, HEIM);
        if (!d) {
            ADD_FAILURE() << "the engine refused the match";
            return l;
        }
        if (speichern_bei >= 0) {
            l.frames += Spieltag_Lauf_Weiter(h, speichern_bei, FRAME_GRENZE, beobachten, &l, &l.fertig);
            // Through the game's own streams, which start clean whatever an earlier test
            // left in them.
            char* block = nullptr;
            size_t groesse = 0;
            FILE* f = IO_Open_Write_Memory(&block, &groesse);
            EXPECT_NE(f, nullptr);
            if (!f) return l;
            EXPECT_EQ(Spielfeld_Spielstand_Speichern(f), 1);
            IO_Close(f);
            Spielfeld_Beenden();
            Spielfeld_Init();
            // A different cursor meanwhile: the record brings its own.
            SortMisch_Set_Index(1234, 0);
            FILE* r = IO_Open_Read_Memory(block, groesse);
            EXPECT_NE(r, nullptr);
            if (r) {
                EXPECT_EQ(Spielfeld_Spielstand_Laden(r), 1);
                IO_Close(r);
            }
            std::free(block);
            // The engine holds the match again, from the block (the freed record's memory
            // may well be reused for it, so its address tells nothing).
            EXPECT_NE(Spielfeld_Suchen(h), nullptr) << "the loaded block brings the match back";
        }
        l.frames += Spieltag_Lauf_Weiter(h, -1, FRAME_GRENZE - l.frames, beobachten, &l, &l.fertig);
        Spiel_Ereignis e{};
        for (int ok = Spiele_Erstes_Ereignis(h, &e); ok; ok = Spiele_Naechstes_Ereignis(&e))
            l.ereignisse.push_back({e.art, e.minute, e.spieler});
        if (Spielfeld_Daten* z = Spielfeld_Suchen(h)) {
            l.tore[0] = z->tore[0];
            l.tore[1] = z->tore[1];
        }
        return l;
    }
};

// Saved at minute 30 and loaded into an engine started afresh, the match goes on exactly
// as the uninterrupted one; shown, it has the same events.
TEST_F(Spiel_Lauf, SavedAndLoadedOrShownTheMatchPlaysTheSame)
{
    const Lauf ganz = spielen(false);
    ASSERT_EQ(ganz.fertig, 1);
    ASSERT_GT(ganz.pruefsummen.size(), 31u);

    const Lauf geladen = spielen(false, 30);
    ASSERT_EQ(geladen.fertig, 1);
    EXPECT_EQ(geladen.ereignisse, ganz.ereignisse);
    EXPECT_EQ(geladen.pruefsummen, ganz.pruefsummen) << erste_abweichung(geladen, ganz);
    EXPECT_EQ(geladen.frames, ganz.frames);

    const Lauf gezeigt = spielen(true);
    ASSERT_EQ(gezeigt.fertig, 1);
    EXPECT_EQ(gezeigt.ereignisse, ganz.ereignisse);
    EXPECT_EQ(gezeigt.frames, ganz.frames);
}

} // namespace
