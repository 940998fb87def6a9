// The match view on the shipped world (bench_welt.h: clubs, players, texts read from
// data/config into a private home), with the stadium's resource files, the fonts and the
// crests of the build's work directory, the null display and the null mixer.
//
// Spielansicht_Vier_Fenster: a stretch of 10 view frames with four shown matches per
// iteration, always the same 10 (the matches and the viewports are put back to their
// start outside the timing, and each stretch must draw the last frame as the first one
// did). Before each frame the engine steps each match one frame (outside the measured
// time), then every viewport's camera follows its match and the view draws pitch window,
// boards, goals, figures, banner, bar, frame and ticker of all four into the frame buffer
// (goal < 4 ms a frame: the counter je_frame). Every frame must have shown four
// viewports of the four matches; the counter "viewports" is their mean per frame.
// Spielansicht_Ganzes_Spiel: one whole shown match, kick-off to final whistle, through
// the engine's frame step and its display step with the view on, one drawn frame per
// engine frame; the time is the whole match, items per second are frames per second.
// The random table is filled from a fixed seed and read from its start, so every run
// of every build plays the same match.
// The run stops with an error on any debug line that reports a fault. With
// TESSAROL_CAPTURE set to a directory it keeps three frames there: the kick-off, the first corner (one is put down midway through the first half
// when play has brought none by then), and a frame of a second half played in rain.
#include "bench_welt.h"
#include "spielfeld_stand.h"

#include "club/aufstellung.h"
#include "club/stadion.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "gfx/font.h"
#include "gfx/rastport.h"
#include "gfx/resdateien.h"
#include "gfx/resf.h"
#include "match/spielfeld.h"
#include "match/animation_tabelle.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_frame.h"
#include "matchview/spielansicht.h"
#include "os/os_png.h"
#include "os/os_video.h"
#include "platform/msg_test.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"
#include "platform/sound.h"
#include "platform/w32_win.h"
#include "season/spiele.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped world with the view's files open and four matches set up live.
struct Ansichtwelt : Bench_Welt {
    std::vector<Spielfeld_Daten*> spiele;
    std::vector<int> schluessel;

    Ansichtwelt() : Bench_Welt("ansicht")
    {
        if (!ok) return;
        ok = false;
        ::setenv("TESSAROL_VIDEO", "null", 1);
        if (!Os_Video_Open("Bench", 800, 600) || W32_Win_Init_Display(&W32_Win_Display) != 1 || Rastport_Screen_Init() != 1)
            return;
        // The resource files of the build's work directory, opened as the game opens them.
        const fs::path res = fs::path(TESSAROL_BINARY).parent_path() / "work" / "resfile";
        std::error_code ec;
        fs::remove_all(dir / "work" / "resfile", ec);
        fs::create_directory_symlink(res, dir / "work" / "resfile", ec);
        if (ec || !Resdateien_Oeffnen()) return;
        if (!Font_Alle_Laden(Resdateien_Tabelle.handle[RESDATEI_FONTS], 0, FONT_ANZAHL)) return;
        W32_Sound_Init();
        Team_Globale.aktives_team = -1;
        Stadion_Init();
        Team_Nach_Spieler(0);
        for (int t = 0; t < Team_Globale.anzahl_vereinsteams; ++t)
            if (t != Team_Globale.transfermarkt_team) Team_Init_Computerteam(t);
        Team_Alle_Aufstellungen_Bauen();
        Spiele_Init();
        Spielfeld_Init();
        for (int i = 0; i < 4; ++i) {
            const int plan = Spiele_Spielplan_Anlegen(1, 2, 1, 1, 50, 1);
            const int spiel = Spiele_Lock_Index(plan, 0);
            Spiele_Set_Teams(spiel, 1 + 2 * i, 2 + 2 * i);
            Spiele_Set_Zuschauer(spiel, 20000);
            Spiele_Ereignis_Speicher_Anlegen(spiel);
            if (!Spielfeld_Erzeugen(spiel, 0, 0, 20000, 1 + 2 * i, 1)) return;
            schluessel.push_back(spiel);
            spiele.push_back(Spielfeld_Suchen(spiel));
            if (!spiele.back()) return;
        }
        ok = true;
    }
    ~Ansichtwelt()
    {
        Spielfeld_Ansicht_Aus();
        Spielansicht_Resourcen_Freigeben();
        Spielfeld_Beenden();
        Spiele_Free();
        Team_Freigeben(1);
        Stadion_DeInit();
        W32_Sound_Close();
        Font_Alle_Befreien();
        Resdateien_Schliessen();
        W32_Win_Release_Display(&W32_Win_Display);
        Screen_Rastport = Screen_Rastport_Spiel = nullptr;
    }
};

constexpr int STRECKE = 10;

void Spielansicht_Vier_Fenster(benchmark::State& state)
{
    // The same matches and the same crowd in every run and every repetition: the table
    // from a fixed seed, read from its start, and the plain generator from the state it
    // had at the first repetition.
    ::setenv("TESSAROL_SEED", "4711", 1);
    SortMisch_Init();
    SortMisch_Set_Index(0, 0);
    static const uint32_t ansicht_zufall_anfang = SortMisch_Ansicht_Zustand();
    SortMisch_Ansicht_Zustand_Setzen(ansicht_zufall_anfang);
    Ansichtwelt welt;
    if (!welt.ok) {
        state.SkipWithError("the matches or the view's resources could not be set up");
        return;
    }
    uint32_t jetzt = 1000;
    // One engine frame of every match; a half that has ended is followed by the next.
    const auto schritt = [&] {
        for (size_t i = 0; i < welt.spiele.size(); ++i) {
            Spielfeld_Daten* d = welt.spiele[i];
            uint8_t ende = 0;
            jetzt += 45;
            if (Spielfeld_Frame(d, 0, &ende, jetzt) == 1000.0f && d->halbzeit_ende == 2)
                Spielfeld_Halbzeit_Start(welt.schluessel[i]);
        }
    };
    // Some play, so that the figures stand spread over the pitch.
    for (int f = 0; f < 200; ++f) schritt();
    Spielfeld_Steuerung steuerung{};
    // The first call loads, the second builds the four viewports.
    Spielansicht_Prozedur(welt.spiele.data(), 4, &steuerung, 0);
    if (!Spielansicht_Prozedur(welt.spiele.data(), 4, &steuerung, 0)) {
        state.SkipWithError("the view drew nothing");
        return;
    }
    const uint32_t start = jetzt;
    Spielfeld_Stand stand;
    for (Spielfeld_Daten* d : welt.spiele) stand.merken(d);
    stand.merken(Spielansicht_Fenster, SPIELANSICHT_FENSTER);
    stand.merken(&steuerung);
    // The crowd, the boards and the weather draw from the plain generator.
    const uint32_t ansicht_zufall = SortMisch_Ansicht_Zustand();
    const auto* bild = static_cast<const uint16_t*>(Screen_Rastport_Spiel->bitmap->pixels);
    int64_t fenster = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stand.zuruecksetzen();
        SortMisch_Ansicht_Zustand_Setzen(ansicht_zufall);
        jetzt = start;
        for (int f = 0; f < STRECKE; ++f) {
            schritt();
            state.ResumeTiming();
            benchmark::DoNotOptimize(Spielansicht_Prozedur(welt.spiele.data(), 4, &steuerung, 0));
            state.PauseTiming();
            // The viewports this frame showed, and which of the four matches they showed.
            int gezeigt = 0;
            unsigned spiele = 0;
            for (const Spielansicht_Daten& v : Spielansicht_Fenster) {
                if (!v.gezeigt) continue;
                ++gezeigt;
                for (size_t i = 0; i < welt.spiele.size(); ++i)
                    if (v.spiel == welt.spiele[i]) spiele |= 1u << i;
            }
            fenster += gezeigt;
            if (gezeigt != 4 || spiele != 0xFu) {
                state.SkipWithError("a frame did not show the four matches");
                return;
            }
        }
        if (!stand.wie_beim_ersten_mal(bild, sizeof(uint16_t) * 800 * 600)) {
            state.SkipWithError("a stretch drew otherwise than the first");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["viewports"] = static_cast<double>(fenster) / static_cast<double>(state.iterations() * STRECKE);
    state.counters["je_frame"] = Spielfeld_Je_Frame(STRECKE);
}
BENCHMARK(Spielansicht_Vier_Fenster)->Unit(benchmark::kMillisecond);

// Debug lines that report a fault; the first one seen.
std::string warnung;
void log_pruefen(int, const char* text)
{
    if (!warnung.empty() || !text) return;
    for (const char* w : {"Fehler", "NULL", "nicht initialisiert", "fehlt", "nicht geladen", "beschaedigt", "ungueltig",
                          "Falscher Aufruf", "falscher Aufruf", "nicht aufgebaut", "Overflow"})
        if (std::string(text).find(w) != std::string::npos) warnung = text;
}

void festhalten(const char* name)
{
    if (const char* dir = std::getenv("TESSAROL_CAPTURE"))
        Os_Png_Write(std::string(dir) + "/" + name + ".png", static_cast<const uint16_t*>(Screen_Rastport_Spiel->bitmap->pixels),
                     800, 600, false);
}

void ecke_legen(Spielfeld_Daten* d)
{
    const float x = d->seiten_getauscht ? 0.0f : static_cast<float>(SPIELFELD_LAENGE);
    SetZSA(d, OBJ_BALL, x, 8.0f, 0.0f, 0.0f, ANIM_BALL, 0, 0.0f, 0, -1, 0, -1, -1, 0);
    SetAnim(d, OBJ_BALL, x, 8.0f, 0.0f);
    SetSteig(d, OBJ_BALL, 0.0f);
    d->ballbesitz = 1;
    d->ballhalter = -1;
    d->ballholer_frei = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    ++d->ecken[0];
    d->phase = PHASE_ECKE;
    // The camera goes straight to the corner, as it does for a new viewport.
    d->frame_zaehler = 50;
}

void Spielansicht_Ganzes_Spiel(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The clubs' line-ups and the match draw from the table from here on.
        ::setenv("TESSAROL_SEED", "4711", 1);
        SortMisch_Init();
        SortMisch_Set_Index(0, 0);
        Ansichtwelt welt;
        if (!welt.ok) {
            state.SkipWithError("the match or the view's resources could not be set up");
            return;
        }
        Spielfeld_Daten* d = welt.spiele[0];
        const int spiel = welt.schluessel[0];
        d->angezeigt = 1;
        Spielfeld_Set_Fast(1); // a frame on every call, as fast as the machine draws
        warnung.clear();
        Msg_Log_Hook_Setzen(log_pruefen);
        state.ResumeTiming();

        uint32_t jetzt = 1000;
        long frames = 0, gezeichnet = 0;
        bool ecke = false, fertig = false;
        int ecke_frames = 0;
        long regen_ab = -1;
        while (!fertig && frames < 40000 && warnung.empty()) {
            jetzt += 45;
            uint8_t ende = 0;
            Spielfeld_Anzeige_Liste_Leeren();
            const float r = Spielfeld_Frame(d, 1, &ende, jetzt);
            Spielfeld_Zeitbasis(jetzt);
            Spielfeld_Anzeige_Zeichnen();
            ++frames;
            if (Spielansicht_Fenster[0].spiel == d && Spielansicht_Fenster[0].gezeigt) ++gezeichnet;
            if (frames == 60) festhalten("anstoss");
            // Midway through the first half the home side gets a corner at the goal it
            // attacks, put down as the engine puts one down when the ball goes out.
            if (frames == 1200) ecke_legen(d);
            // The corner while its taker goes to the ball.
            if (!ecke && d->phase == PHASE_ECKE && ++ecke_frames == 3) {
                festhalten("ecke");
                ecke = true;
            }
            if (regen_ab >= 0 && frames == regen_ab + 300) festhalten("regen");
            if (r != 1000.0f || d->halbzeit_ende != 2) continue;
            if (d->halbzeit == 1) {
                // The second half is played in rain.
                d->frost = 0;
                d->regen = 40;
                Spielfeld_Halbzeit_Start(spiel);
                regen_ab = frames;
            } else {
                Spielfeld_Spiel_Stoppen(spiel);
                fertig = true;
            }
        }
        state.PauseTiming();
        Msg_Log_Hook_Setzen(nullptr);
        if (!warnung.empty()) {
            state.SkipWithError(("a debug line reported a fault: " + warnung).c_str());
            return;
        }
        if (!fertig) {
            state.SkipWithError("the match did not end");
            return;
        }
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["drawn"] = static_cast<double>(gezeichnet);
        state.counters["goals"] = d->tore[0] + d->tore[1];
        state.counters["corner_seen"] = ecke ? 1 : 0;
        state.SetItemsProcessed(frames);
        state.ResumeTiming();
    }
}
BENCHMARK(Spielansicht_Ganzes_Spiel)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
