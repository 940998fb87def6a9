// The stadium's sounds. Seventeen effects (shots, post, net, keeper, whistles, ouch,
// the bar's clicks) stay loaded while the view has its resources; the crowd's sounds
// come as a set: per situation a few variants, of which one is picked at random (from
// the plain generator; what is heard never moves the game). Background and chants
// loop until the set is freed; a held chant that already loops is not started twice.
//
// Effects are panned to where they happen: half the pitch (or half the screen) left of
// the centre is full left, as far right full right.
#include "matchview/spielansicht.h"
#include "matchview/spielansicht_sound.h"
#include "matchview/spielansicht_sound_test.h"

#include "gfx/gfx.h"
#include "gfx/resdateien.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"
#include "platform/sound.h"
#include "platform/w32_memory.h"
#include "platform/w32_win.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

struct Probe {
    int eintrag;
    int lautstaerke;
    uint8_t schleifbar;
    const char* name;
    // run time
    uint8_t schleife_laeuft = 0;
    void* daten = nullptr;
    W32_Sound_Slot* slot = nullptr;
};

Probe proben[STADION_SAMPLES] = {
    {0, 220, 0, "sound schuss 1"},
    {1, 160, 0, "sound schuss 2"},
    {2, 110, 0, "sound schuss 3"},
    {3, 100, 0, "sound schuss 4"},
    {4, 90, 0, "sound schuss 5"},
    {5, 130, 0, "sound latte 1"},
    {6, 130, 0, "sound latte 2"},
    {7, 130, 0, "sound netz"},
    {8, 200, 0, "sound torwart"},
    {9, 100, 0, "sound pfiff kurz"},
    {10, 100, 0, "sound pfiff lang"},
    {11, 255, 0, "sound ab-pfiff"},
    {12, 128, 0, "sound aua"},
    {13, 200, 0, "sound button klick"},
    {16, 0, 0, "sound beam"},
    {14, 200, 0, "sound wechsel"},
    {15, 200, 0, "sound button"},
    {17, 255, 1, "sound hintergrund 0"},
    {18, 255, 1, "sound hintergrund 1"},
    {19, 255, 1, "sound fangesang 1"},
    {20, 255, 1, "sound fangesang 2"},
    {24, 200, 0, "sound foul 1"},
    {25, 255, 0, "sound pfiffe 1"},
    {26, 255, 0, "sound pfiffe 2"},
    {27, 128, 0, "sound klatschen 1"},
    {28, 200, 0, "sound vorbei 1"},
    {29, 255, 0, "sound reaktion 1"},
    {30, 210, 0, "sound reaktion 2"},
    {31, 200, 0, "sound reaktion 3"},
    {33, 255, 0, "sound foul 2"},
    {32, 230, 0, "sound reaktion 4"},
    {21, 255, 1, "sound fangesang 3"},
    {22, 255, 1, "sound fangesang 4"},
    {23, 255, 0, "sound fangesang zugabe"},
    {34, 255, 0, "sound torschrei"},
};

struct Situation {
    int varianten[6];
    int anzahl;
};
using Set = Situation[ZUSCHAUER_SITUATIONEN];

// The three sets are alike; set 0 is the one the view loads. In the order of the
// situations (Zuschauer_Situation).
constexpr Set SET_VORLAGE = {
    {{17, 18, -1, -1, -1, -1}, 2},  // HINTERGRUND
    {{19, 20, 31, 32, -1, -1}, 4},  // FANGESANG
    {{24, -1, -1, -1, -1, -1}, 1},  // KLATSCHEN
    {{22, 23, -1, -1, -1, -1}, 2},  // PFIFFE
    {{21, 29, -1, -1, -1, -1}, 2},  // FOUL
    {{25, -1, -1, -1, -1, -1}, 1},  // VORBEI
    {{26, 27, 34, -1, -1, -1}, 3},  // JUBEL, the goal roar third
    {{28, 30, -1, -1, -1, -1}, 2},  // RAUNEN
    {{33, -1, -1, -1, -1, -1}, 1},  // ZUGABE
};
const Set* const SETS[ZUSCHAUER_SETS] = {&SET_VORLAGE, &SET_VORLAGE, &SET_VORLAGE};
const Set& set_von(int n) { return *SETS[n]; }

int aktuelles_set = -1;

void* eintrag_laden(int eintrag, uint32_t* laenge)
{
    *laenge = 0;
    return Resf_Laden(Resdateien_Tabelle.handle[RESDATEI_STADION_SOUND], eintrag, W32_Win_Display.depth, laenge);
}

void probe_laden(Probe& p, bool daten_behalten)
{
    if (p.slot) return;
    uint32_t laenge = 0;
    void* daten = eintrag_laden(p.eintrag, &laenge);
    if (!daten) {
        Msg_Debug("Spielansicht: %s (Eintrag %d) nicht geladen", p.name, p.eintrag);
        return;
    }
    p.slot = W32_Sound_Sample_Load(daten, laenge);
    // Without a sound the bytes are of no use (and the next load reads them again).
    if (daten_behalten && p.slot) p.daten = daten;
    else W32_Memory_H_Free(daten);
}

void probe_freigeben(Probe& p)
{
    if (p.slot) W32_Sound_Sample_Free(p.slot);
    p.slot = nullptr;
    if (p.daten) p.daten = W32_Memory_H_Free(p.daten);
    p.schleife_laeuft = 0;
}

// Variant v of situation s of the current set, -1 when it is empty.
int variante(int s, int v)
{
    if (aktuelles_set < 0 || s < 0 || s >= ZUSCHAUER_SITUATIONEN || v < 0 || v > 5) return -1;
    return set_von(aktuelles_set)[s].varianten[v];
}
int variante(Zuschauer_Situation s, int v) { return variante(zuschauer_situation(s), v); }

void einmal_spielen(int probe, int lautstaerke)
{
    if (probe < 0 || probe >= STADION_SAMPLES) return;
    W32_Sound_Sample_Play(proben[probe].slot, lautstaerke, 128, 0);
}

int stufe_begrenzen(int stufe) { return std::clamp(stufe, 0, 4); }

// The crowd's pairs, in the order of Zuschauer_Reaktion: the first sound (its situation
// and variant), then the second (variant 0 of its situation).
struct Reaktion {
    Zuschauer_Situation erste;
    int variante;
    Zuschauer_Situation zweite;
};
constexpr Reaktion REAKTIONEN[] = {
    {Zuschauer_Situation::RAUNEN, 0, Zuschauer_Situation::KLATSCHEN}, // BEIFALL
    {Zuschauer_Situation::RAUNEN, 2, Zuschauer_Situation::PFIFFE},    // UNMUT
    {Zuschauer_Situation::VORBEI, 0, Zuschauer_Situation::KLATSCHEN}, // VORBEI_BEIFALL
    {Zuschauer_Situation::VORBEI, 0, Zuschauer_Situation::PFIFFE},    // VORBEI_PFIFFE
    {Zuschauer_Situation::JUBEL, 2, Zuschauer_Situation::KLATSCHEN},  // TOR: the goal roar
};
static_assert(std::size(REAKTIONEN) == static_cast<size_t>(Zuschauer_Reaktion::TOR) + 1);

} // namespace

// ---- loading -------------------------------------------------------------------------------

int Spielansicht_Effekte_Laden()
{
    for (int i = 0; i < STADION_EFFEKTE; ++i) probe_laden(proben[i], true);
    return 1;
}

void Spielansicht_Effekte_Freigeben()
{
    for (int i = 0; i < STADION_EFFEKTE; ++i) probe_freigeben(proben[i]);
}

void Spielansicht_Zuschauer_Set_Laden(int set)
{
    if (set < 0 || set >= ZUSCHAUER_SETS) set = 0;
    if (set == aktuelles_set) return;
    Spielansicht_Zuschauer_Set_Freigeben();
    for (const Situation& s : set_von(set)) {
        for (int v : s.varianten)
            if (v >= 0 && v < STADION_SAMPLES) probe_laden(proben[v], false);
    }
    aktuelles_set = set;
    Spielansicht_Zuschauer_Sound(Zuschauer_Situation::HINTERGRUND, true, 0, 0);
}

void Spielansicht_Zuschauer_Set_Freigeben()
{
    if (aktuelles_set >= 0) {
        for (const Situation& s : set_von(aktuelles_set))
            for (int v : s.varianten)
                if (v >= 0 && v < STADION_SAMPLES) probe_freigeben(proben[v]);
    }
    for (Probe& p : proben) p.schleife_laeuft = 0;
    aktuelles_set = -1;
}

int Spielansicht_Zuschauer_Set() { return aktuelles_set; }

// ---- playing -------------------------------------------------------------------------------

void Spielansicht_Zuschauer_Sound(Zuschauer_Situation art, bool halten, int stufe, int v)
{
    if (aktuelles_set < 0) return;
    const int situation = zuschauer_situation(art);
    if (situation < 0 || situation >= ZUSCHAUER_SITUATIONEN) {
        Msg_Debug("Spielansicht_Zuschauer_Sound: Situation %d", situation);
        return;
    }
    stufe = stufe_begrenzen(stufe);
    if (v > 5) v = -1;
    const Situation& s = set_von(aktuelles_set)[situation];
    if ((v < 0 || s.varianten[v] < 0) && s.anzahl > 0) {
        const int z = SortMisch_Ansicht_Zufall(0, 32767);
        v = z % s.anzahl;
    }
    const int probe = variante(situation, v);
    if (probe < 0 || probe >= STADION_SAMPLES) return;
    Probe& p = proben[probe];
    if (halten) {
        if (!p.schleifbar) halten = false;
        else if (p.schleife_laeuft) return;
    }
    W32_Sound_Sample_Play(p.slot, p.lautstaerke - (4 - stufe) * 10, 128, halten);
    if (halten) p.schleife_laeuft = 1;
}

void Spielansicht_Zuschauer_Reaktion(Zuschauer_Reaktion reaktion, int stufe)
{
    if (aktuelles_set < 0) return;
    const int art = static_cast<int>(reaktion);
    stufe = stufe_begrenzen(stufe);
    if (art < 0 || art >= static_cast<int>(std::size(REAKTIONEN))) {
        Msg_Debug("Spielansicht_Zuschauer_Reaktion: Art %d", art);
        return;
    }
    const Reaktion& r = REAKTIONEN[art];
    // Set 0 has no groan in that slot: its whistles come alone.
    const int v = art == static_cast<int>(Zuschauer_Reaktion::UNMUT) && aktuelles_set != 0 ? 0 : r.variante;
    const int erste = variante(r.erste, v), zweite = variante(r.zweite, 0);
    if (erste >= 0) einmal_spielen(erste, proben[erste].lautstaerke - (4 - stufe) * 10);
    if (zweite >= 0) einmal_spielen(zweite, proben[zweite].lautstaerke);
}

int Spielansicht_Effekt_Pan(int x, int mitte_x)
{
    if (mitte_x <= 0) return 128;
    const int64_t pan = static_cast<int64_t>(x - static_cast<int64_t>(mitte_x)) * 127 / mitte_x + 128;
    return static_cast<int>(std::clamp<int64_t>(pan, 0, 255));
}

void Spielansicht_Effekt_Sound(Spielfeld_Effekt effekt, int x, int mitte_x)
{
    const int index = stadion_probe(effekt);
    if (aktuelles_set < 0 || index < 0 || index >= STADION_SAMPLES) return;
    const Probe& p = proben[index];
    W32_Sound_Sample_Play(p.slot, p.lautstaerke, Spielansicht_Effekt_Pan(x, mitte_x), 0);
}
