// Whole matches in the full engine, headless, between two shipped computer-run clubs:
// a golden match whose events, per-minute record checksums and frame count are kept in
// spiel_lauf_golden.inc, the same match saved at minute 30 and loaded into a fresh
// engine, and the same match shown with the view drawing every frame into the null
// display, against the uninterrupted unshown one.
#include "match/ki_standard_test.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "match/spieltag.h"
#include "match/spieltag_test.h"
#include "match/spieltag_intern.h"
#include "match/spieltag_lauf.h"
#include "match_welt.h"
#include "matchview/ansicht_welt.h"
#include "platform/io.h"
#include "platform/io_test.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int HEIM = 1, GAST = 2;
constexpr int FRAME_GRENZE = 100000;  // far more than a match of 90 minutes and added time takes
// Drawing is slow under the sanitizers: the shown match is drawn through the first half,
// the second half's kick-off and into minute 51.
constexpr int GEZEIGT_BIS = 51;

struct Ereignis {
    uint32_t art;
    int minute;
    int spieler;
    bool operator==(const Ereignis&) const = default;
};
void PrintTo(const Ereignis& e, std::ostream* os)
{
    char b[48];
    std::snprintf(b, sizeof b, "{0x%05X, %d, %d}", e.art, e.minute, e.spieler);
    *os << b;
}

#include "spiel_lauf_golden.inc"

constexpr const char* GOLDEN_DATEI = TESSAROL_SOURCE_DIR "/tests/match/spiel_lauf_golden.inc";
constexpr const char* GOLDEN_BEFEHL =
    "TESSAROL_GOLDEN_NEU=1 build-test/test_match --gtest_filter=Spiel_Lauf.TheGoldenMatchPlaysAsItAlwaysHas";

struct Lauf {
    std::vector<Ereignis> ereignisse;
    std::vector<uint32_t> pruefsummen;  // the record at the first frame of each minute
    // The course of play at the first frame of each minute: the frames so far, the random
    // cursor and where every object is, none of which the view writes.
    std::vector<uint32_t> verlauf;
    int beobachtet = 0;  // frames seen so far
    int frames = 0;
    int fertig = 0;
    int minute = -1;
    int tore[2] = {0, 0};
    bool angezeigt = false;
    int gezeichnet = 0;  // passes in which the view drew the match
};

uint32_t fnv(const void* p, size_t n, uint32_t h = 2166136261u)
{
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 16777619u;
    return h;
}
uint32_t fnv(const Spielfeld_Daten* d) { return fnv(d, sizeof *d); }

uint32_t verlauf(const Spielfeld_Daten* d, int frames)
{
    uint32_t h = fnv(&frames, sizeof frames);
    h = fnv(&d->zufall_index, sizeof d->zufall_index, h);
    for (const Spielfeld_Objekt& o : d->objekt) {
        const float ort[3] = {o.x, o.y, o.z};
        h = fnv(ort, sizeof ort, h);
    }
    return h;
}

void beobachten(Spielfeld_Daten* d, void* daten)
{
    Lauf& l = *static_cast<Lauf*>(daten);
    ++l.beobachtet;
    if (d->minute != l.minute) {
        l.minute = d->minute;
        l.pruefsummen.push_back(fnv(d));
        l.verlauf.push_back(verlauf(d, l.beobachtet));
    }
    // A shown match may make its sounds; they must not change its course.
    if (l.angezeigt) d->sound_erlaubt = 1;
}

// Where the records first differ (one checksum a minute).
std::string erste_abweichung(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return "from checksum " + std::to_string(i) + " (a minute) on";
    return "in length";
}
std::string erste_abweichung(const Lauf& a, const Lauf& b) { return erste_abweichung(a.pruefsummen, b.pruefsummen); }

// The golden values of a run, as the include holds them.
bool golden_schreiben(const Lauf& l, const char* pfad)
{
    std::ofstream f(pfad, std::ios::trunc);
    f << "// The golden match: clubs 1 and 2 of the shipped data, both run by the computer, seed 4711,\n"
         "// unshown, from the kick-off to the final whistle. Written by the test; after a deliberate\n"
         "// change of the engine's play record it anew from the source tree with\n"
         "//   "
      << GOLDEN_BEFEHL
      << "\n"
         "// rebuild, run the test, and say in the commit why the match changed.\n"
         "// Events: kind bits, minute, player.\n"
         "const std::vector<Ereignis> GOLDEN_EREIGNISSE = {\n";
    char b[64];
    for (const Ereignis& e : l.ereignisse) {
        std::snprintf(b, sizeof b, "    {0x%05X, %d, %d},\n", e.art, e.minute, e.spieler);
        f << b;
    }
    f << "};\n// FNV-1a of the whole record at the first frame of each minute.\n"
         "const std::vector<uint32_t> GOLDEN_PRUEFSUMMEN = {";
    for (size_t i = 0; i < l.pruefsummen.size(); ++i) {
        std::snprintf(b, sizeof b, "%s0x%08X,", i % 6 == 0 ? "\n    " : " ", l.pruefsummen[i]);
        f << b;
    }
    f << "\n};\nconstexpr int GOLDEN_FRAMES = " << l.frames << ";\n";
    return static_cast<bool>(f);
}

// The shown match as the game's loop runs it: every pass empties the show list, steps
// the match with the view switched on, and lets the view draw the pass into the null
// display (FAST: a frame on every pass instead of waiting for the clock); the breaks as
// the headless match day takes them. Through the first half and up to the start of minute
// bis_minute of the second; the frames computed.
int gezeigt_spielen(int spiel, int bis_minute, Lauf& l)
{
    Spielfeld_Set_Fast(1);
    uint32_t jetzt = 1000;
    int frames = 0;
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    while (d && frames < FRAME_GRENZE && !(d->halbzeit >= 2 && d->minute >= bis_minute)) {
        if (d->angehalten) {
            l.fertig = 1;
            break;
        }
        jetzt += SPIELFELD_FRAME_MS;
        Spielfeld_Anzeige_Liste_Leeren();
        uint8_t ende = 0;
        const int vorher = d->minute;
        const float r = Spielfeld_Frame(d, 1, &ende, jetzt);
        if (r == 2.0f) {
            ++frames;
            beobachten(d, &l);
        }
        if (d->minute != vorher) Spiele_Set_Minute(spiel, d->minute);
        Spielfeld_Zeitbasis(jetzt);
        Spielfeld_Anzeige_Zeichnen();
        l.gezeichnet += Spielansicht_Fenster[0].spiel == d && Spielansicht_Fenster[0].gezeigt;
        if (r != 1000.0f || d->halbzeit_ende != 2) continue;
        const Spiele_Datensatz* m = Spiele_Get_Spiel(spiel, 1);
        const int periode = d->halbzeit - 1;
        if (!m || spieltag::anzahl_perioden(m->wettbewerb) <= periode + 1) {
            Spielfeld_Spiel_Stoppen(spiel);
            l.fertig = 1;
            break;
        }
        const int p = spieltag::periode_ende(m->wettbewerb, d->minute, periode);
        if (p >= 0) {
            Spiele_Set_Minute(spiel, p);
            d->minute = static_cast<int16_t>(p);
            d->sekunde = 0;
        }
        Spielfeld_Halbzeit_Start(spiel);
    }
    Spielfeld_Set_Fast(0);
    return frames;
}

struct Spiel_Lauf : Match_Welt_Saat {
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
        if (angezeigt) {
            // The view on the null display with the stadium's files of the build.
            ansicht_test::Bildschirm bildschirm;
            ansicht_test::Stadion_Dateien dateien;
            EXPECT_TRUE(bildschirm.ok && dateien.ok) << "no display or stadium files for the view";
            if (bildschirm.ok && dateien.ok) l.frames += gezeigt_spielen(h, GEZEIGT_BIS, l);
            Spielfeld_Ansicht_Aus();
            ansicht_test::ansicht_leeren();
        } else {
            l.frames += Spieltag_Lauf_Weiter(h, -1, FRAME_GRENZE - l.frames, beobachten, &l, &l.fertig);
        }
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

// The golden match plays as it always has: the same events, the same record at the start
// of every minute and the same number of frames. TESSAROL_GOLDEN_NEU=1 records it anew.
TEST_F(Spiel_Lauf, TheGoldenMatchPlaysAsItAlwaysHas)
{
    // Whatever a game loaded earlier left in the engine's module is not this match's.
    Spielfeld_Modul.schwellen[0] = Spielfeld_Modul.schwellen[1] = 0.0f;
    const Lauf l = spielen(false);
    ASSERT_EQ(l.fertig, 1) << "no final whistle within " << FRAME_GRENZE << " frames";
    ASSERT_GE(l.minute, 90);
    if (std::getenv("TESSAROL_GOLDEN_NEU")) {
        ASSERT_TRUE(golden_schreiben(l, GOLDEN_DATEI)) << GOLDEN_DATEI;
        GTEST_SKIP() << "recorded anew in " << GOLDEN_DATEI << "; rebuild and run again";
    }
    const char* neu = "; if the engine now plays differently on purpose, record it anew with ";
    EXPECT_EQ(l.ereignisse, GOLDEN_EREIGNISSE) << neu << GOLDEN_BEFEHL;
    EXPECT_EQ(l.pruefsummen, GOLDEN_PRUEFSUMMEN)
        << erste_abweichung(l.pruefsummen, GOLDEN_PRUEFSUMMEN) << neu << GOLDEN_BEFEHL;
    EXPECT_EQ(l.frames, GOLDEN_FRAMES) << neu << GOLDEN_BEFEHL;
}

// Saved at minute 30 through the engine's block of the save game and loaded into an
// engine started afresh, the match goes on exactly as the uninterrupted one; shown and
// drawn by the view, it plays the same.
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

    // Shown, the view draws the match on nearly every pass, from its own random numbers
    // and into its own fields of the record: the play is the same.
    const Lauf gezeigt = spielen(true);
    ASSERT_GE(gezeigt.minute, GEZEIGT_BIS - 1);
    ASSERT_GT(gezeigt.verlauf.size(), 46u);
    ASSERT_LT(gezeigt.verlauf.size(), ganz.verlauf.size());
    EXPECT_GT(gezeigt.gezeichnet, gezeigt.frames * 9 / 10);
    // Its events are those of the unshown match up to where it stopped: every one of the
    // first 45 minutes, in the same order.
    size_t erste_halbzeit = 0;
    while (erste_halbzeit < ganz.ereignisse.size() && ganz.ereignisse[erste_halbzeit].minute < 45) ++erste_halbzeit;
    EXPECT_GE(gezeigt.ereignisse.size(), erste_halbzeit);
    EXPECT_LE(gezeigt.ereignisse.size(), ganz.ereignisse.size());
    const size_t n = std::min(gezeigt.ereignisse.size(), ganz.ereignisse.size());
    EXPECT_EQ(std::vector<Ereignis>(gezeigt.ereignisse.begin(), gezeigt.ereignisse.begin() + static_cast<long>(n)),
              std::vector<Ereignis>(ganz.ereignisse.begin(), ganz.ereignisse.begin() + static_cast<long>(n)));
    const std::vector<uint32_t> verlauf_bis(ganz.verlauf.begin(),
                                            ganz.verlauf.begin() + static_cast<long>(gezeigt.verlauf.size()));
    EXPECT_EQ(gezeigt.verlauf, verlauf_bis) << erste_abweichung(gezeigt.verlauf, verlauf_bis);
}

// The golden match on the match day's table, taken over at its break: the second half's
// kick-off is played out at once and can take minutes of its own (here the taker is
// held on the spot); those minutes belong to the new period. Checked against the first period's end,
// they ended the second half with its kick-off while the match day waited for minute 90,
// and the day never finished.
TEST_F(Spiel_Lauf, TheMinutesOfTheSecondHalfKickOffBelongToTheSecondHalf)
{
    constexpr int KICKOFF_GEHALTEN = 600;
    Match_Welt::TearDown();
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);
    Match_Welt::SetUp();
    Spieltag_Init();
    SortMisch_Set_Index(0, 0);
    const int h = spiel(HEIM, GAST);
    Spiele_Ereignis_Speicher_Anlegen(h);
    Spielfeld_Daten* d = Spieltag_Lauf_Anpfiff(h, 0, 20000, HEIM);
    ASSERT_NE(d, nullptr);
    // The first half to its whistle.
    float r = 0.0f;
    for (int n = 0; n < FRAME_GRENZE && !(r == 1000.0f && d->halbzeit_ende == 2); ++n) {
        uint8_t ende = 0;
        r = Spielfeld_Frame(d, 0, &ende, 1000u + static_cast<uint32_t>(d->frame_zaehler + 1) * SPIELFELD_FRAME_MS);
    }
    ASSERT_EQ(d->halbzeit_ende, 2);
    ASSERT_EQ(d->halbzeit, 1);
    Spieltag_Slot* s = Spieltag_Get_Slot(0);
    *s = Spieltag_Slot{};
    s->spiel = static_cast<int16_t>(h);
    s->zustand = SLOT_PAUSE;
    s->bereit[0] = s->bereit[1] = 2;
    // The taker waits on the spot long enough for the clock to run on.
    KI_Standard_Anstoss_Halten_Hook_Setzen(KICKOFF_GEHALTEN);
    Spieltag_Naechste_Periode(h);
    KI_Standard_Anstoss_Halten_Hook_Setzen(0);
    EXPECT_EQ(s->periode, 1);
    ASSERT_EQ(s->zustand, SLOT_LAEUFT);
    EXPECT_EQ(d->halbzeit, 2);
    EXPECT_GT(d->minute, 45) << "the kick-off took minutes";
    EXPECT_NE(d->halbzeit_ende, 2) << "the second half ended with its kick-off";
    // The match day plays it to the final whistle.
    for (int n = 0; n < FRAME_GRENZE && s->zustand == SLOT_LAEUFT; ++n) Spieltag_Run(0);
    EXPECT_EQ(s->zustand, SLOT_BEENDET);
    EXPECT_GE(Spiele_Get_Spiel(h, 1)->minute, 90);
    Spieltag_Beenden();
}

} // namespace
