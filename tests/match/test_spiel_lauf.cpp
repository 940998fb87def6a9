// Whole matches in the full engine, headless, between two shipped computer-run clubs:
// a golden match whose events and per-minute record checksums are kept here, the same
// match saved at minute 30 and loaded into a fresh engine, and the same match shown.
// When the engine's play changes on purpose, the golden values are refreshed from the
// failure's printout and the commit says why.
#include "match/spielfeld_frame.h"
#include "match/spieltag_lauf.h"
#include "match_welt.h"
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

std::string ausgabe(const Lauf& l)
{
    std::string s = "ereignisse {";
    char b[64];
    for (const Ereignis& e : l.ereignisse) {
        std::snprintf(b, sizeof b, "{0x%X, %d, %d}, ", e.art, e.minute, e.spieler);
        s += b;
    }
    s += "}\npruefsummen {";
    for (uint32_t p : l.pruefsummen) {
        std::snprintf(b, sizeof b, "0x%08X, ", p);
        s += b;
    }
    std::snprintf(b, sizeof b, "}\nframes %d tore %d:%d", l.frames, l.tore[0], l.tore[1]);
    return s + b;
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
            FILE* f = std::tmpfile();
            EXPECT_NE(f, nullptr);
            if (!f) return l;
            EXPECT_EQ(Spielfeld_Spielstand_Speichern(f), 1);
            Spielfeld_Beenden();
            Spielfeld_Init();
            // A different cursor meanwhile: the record brings its own.
            SortMisch_Set_Index(1234, 0);
            std::rewind(f);
            EXPECT_EQ(Spielfeld_Spielstand_Laden(f), 1);
            std::fclose(f);
            EXPECT_NE(Spielfeld_Suchen(h), d) << "the loaded record is a new one";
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

// The golden match. Its values change only when the engine plays differently on purpose.
const std::vector<Ereignis> GOLDEN_EREIGNISSE = {
    {0x7, 9, 1700},
    {0x206, 54, 1700},
};
const std::vector<uint32_t> GOLDEN_PRUEFSUMMEN = {
    0xD78D2162, 0x1A4ED180, 0x0E49334F, 0x22B271DC, 0x512AB3AE, 0xB3AD0B22,
    0xC5A3A925, 0x49BF9100, 0xFD2B505E, 0x5CAA1AC3, 0x0852F37A, 0xB40966E7,
    0x37A3566D, 0x8697866B, 0x380B3AB3, 0xF4D8A421, 0x0E91DD42, 0x76B6E1AC,
    0x3E7078C2, 0x0F5DC051, 0x75D72BEA, 0x15D0A194, 0xB033BA5A, 0x6BA60535,
    0xF9058EF5, 0x19ED4C19, 0xA7ABA061, 0xB9B6BFA8, 0xF669F3A6, 0x44191421,
    0x2AF9739E, 0xE6CDD06A, 0x0792AF55, 0xE0FB4572, 0xA2DD8264, 0x3D2C52E8,
    0x32AD18B5, 0x7C134802, 0x74CE3261, 0xC4C759D1, 0x273F30E0, 0x703F051E,
    0xB5E588E0, 0xADB9103F, 0xF49F2485, 0xAEC6E4EF, 0xDFE394E1, 0xB784522F,
    0x1BDF0C8E, 0xC5A52056, 0x7994D5E7, 0xCC298FFD, 0x873B1364, 0xEFEA7FAA,
    0x1335B8A7, 0xE2DCC288, 0x8EB07637, 0x87DE70CE, 0x6378D3F7, 0x15FBE03B,
    0xFE8D89C4, 0x192CF671, 0xD16EA5FF, 0x9804385A, 0xECC53453, 0x5B87E2AA,
    0x2EE46F37, 0x1E5E09E9, 0xE4E9D416, 0xB48F3134, 0x28B6D244, 0x36BFAF86,
    0x1BED1BA2, 0x36F9E7DD, 0xCC05571A, 0xA75305DA, 0x052D9FAF, 0x831F71A5,
    0xC6471419, 0x94808802, 0x6A34F81A, 0x45D8C135, 0x962BBEAC, 0xF1C7111A,
    0x89AA3759, 0x9D63D0AE, 0x54AE0AFD, 0x19F1A4F0, 0xDE27C93A, 0x36058367,
    0x9FB7E6AB,
};
constexpr int GOLDEN_FRAMES = 36535;

TEST_F(Spiel_Lauf, TheGoldenMatchPlaysAsItAlwaysHas)
{
    const Lauf l = spielen(false);
    ASSERT_EQ(l.fertig, 1) << "no final whistle within " << FRAME_GRENZE << " frames";
    EXPECT_GE(l.minute, 90);
    EXPECT_EQ(l.ereignisse, GOLDEN_EREIGNISSE) << ausgabe(l);
    EXPECT_EQ(l.pruefsummen, GOLDEN_PRUEFSUMMEN) << ausgabe(l);
    EXPECT_EQ(l.frames, GOLDEN_FRAMES) << ausgabe(l);
}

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
