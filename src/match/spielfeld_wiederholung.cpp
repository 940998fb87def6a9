#include "match/spielfeld_wiederholung.h"

#include "match/spielfeld_intern.h"
#include "platform/msg.h"

#include <cmath>
#include <cstddef>
#include <cstring>

// While a match is watched, every frame computed of the match in the main viewport goes
// into a ring of the last 175 frames. A replay plays the ring back slowly, one recorded
// frame per 142 ms of the live clock, over and over, into a copy of the live record that
// the show list then hands to the view; the live match waits meanwhile. Positions are
// kept in whole centimetres, which is all the view needs.

namespace {

constexpr int RING_FRAMES = 175;
constexpr int32_t ZEITLUPE_MS = 142;
constexpr int NEUSTART = 50;  // the view rebuilds its viewports at this frame count

#pragma pack(push, 1)
struct Wiederholung_Frame {
    uint64_t spiel;          // the record's address, 0 an empty frame
    int32_t schluessel;      // the record's fixture, so that a new record at a freed address is no match
    int32_t kamera_ist[2];
    int16_t animation[SPIELFELD_OBJEKTE];
    int8_t phase[SPIELFELD_OBJEKTE];
    uint8_t ohne_ball[SPIELFELD_OBJEKTE];
    int16_t x[SPIELFELD_OBJEKTE], y[SPIELFELD_OBJEKTE], z[SPIELFELD_OBJEKTE];
    int16_t ziel_x[SPIELFELD_OBJEKTE], ziel_y[SPIELFELD_OBJEKTE];
    int16_t blick[SPIELFELD_OBJEKTE];
    uint8_t torwart_merker[SPIELFELD_OBJEKTE];
    uint8_t aktiv[SPIELFELD_OBJEKTE];
    int16_t kamera[2];
    int16_t minute;
    uint8_t tore[2];
    uint8_t sekunde;
    int8_t ansicht;
    uint8_t frei[16];
};

struct Wiederholung_Ring {
    int32_t uhr;             // the live clock up to which the playback has advanced
    Wiederholung_Frame frames[RING_FRAMES];
    int16_t schreiben;       // the frame recorded next
    int16_t lesen;           // the frame being played
    uint8_t laeuft;
    uint8_t frei[3];
    int32_t quelle_schluessel;
};
#pragma pack(pop)
static_assert(sizeof(Wiederholung_Frame) == 1000);
static_assert(offsetof(Wiederholung_Frame, animation) == 20);
static_assert(offsetof(Wiederholung_Frame, kamera) == 974);
static_assert(sizeof(Wiederholung_Ring) == SPIELFELD_WIEDERHOLUNGSRING);
static_assert(offsetof(Wiederholung_Ring, schreiben) == 175004);

Spielfeld_Daten kopie;
Spielfeld_Daten* quelle = nullptr;  // the live match being replayed

Wiederholung_Ring* ring() { return reinterpret_cast<Wiederholung_Ring*>(Spielfeld_Modul.ring); }

int naechster(int i) { return i + 1 >= RING_FRAMES ? 0 : i + 1; }

// Whole centimetres toward zero, held to what a frame can keep.
int16_t ganz(float v)
{
    if (!(v > -32768.0f)) return -32768;
    if (v > 32767.0f) return 32767;
    return static_cast<int16_t>(std::trunc(v));
}

bool gehoert(const Wiederholung_Frame& f, const Spielfeld_Daten* d)
{
    return d && f.spiel == reinterpret_cast<uintptr_t>(d) && f.schluessel == d->spiel;
}

// The signed time from a to b on a clock that may wrap.
int32_t abstand(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a)); }

void frame_einspielen(const Wiederholung_Frame& f, const Spielfeld_Daten* live, int vorschub)
{
    std::memcpy(&kopie, live, sizeof kopie);
    kopie.minute = f.minute;
    kopie.sekunde = f.sekunde;
    kopie.tore[0] = f.tore[0];
    kopie.tore[1] = f.tore[1];
    kopie.kamera_ist_x = f.kamera_ist[0];
    kopie.kamera_ist_y = f.kamera_ist[1];
    kopie.ansicht_merker = f.ansicht;
    kopie.kamera_x = f.kamera[0];
    kopie.kamera_y = f.kamera[1];
    for (int o = 0; o < SPIELFELD_OBJEKTE; ++o) {
        Spielfeld_Objekt& ob = kopie.objekt[o];
        ob.slot = 0;
        ob.aktiv = f.aktiv[o];
        ob.x = f.x[o];
        ob.y = f.y[o];
        ob.z = f.z[o];
        Anweisung& a = ob.anweisungen[0];
        a.ziel_x = f.ziel_x[o];
        a.ziel_y = f.ziel_y[o];
        a.blick = f.blick[o];
        a.animation = f.animation[o];
        a.anim_phase = f.phase[o];
        ob.torwart_merker = f.torwart_merker[o];
        ob.ohne_ball_link = f.ohne_ball[o];
    }
    kopie.frame_zaehler = vorschub;
}

} // namespace

int Spielfeld_Wiederholung_Laeuft()
{
    const Wiederholung_Ring* r = ring();
    return r && r->laeuft ? 1 : 0;
}

Spielfeld_Daten* Spielfeld_Wiederholung_Kopie() { return &kopie; }

Spielfeld_Daten* Spielfeld_Wiederholung_Quelle()
{
    const Wiederholung_Ring* r = ring();
    if (!r || !quelle) return nullptr;
    // The record may have gone meanwhile (its competition ended, a game was loaded).
    if (Spielfeld_Suchen(r->quelle_schluessel) != quelle) return nullptr;
    return quelle;
}

void Spielfeld_Wiederholung_Aufnehmen(Spielfeld_Daten* d)
{
    if (!d) {
        Msg_Debug("ACHTUNG: KEIN AKTIVES SPIELFELD!!");
        return;
    }
    Wiederholung_Ring* r = ring();
    if (!r || r->laeuft || d == &kopie) return;
    if (r->schreiben < 0 || r->schreiben >= RING_FRAMES) r->schreiben = 0;
    Wiederholung_Frame& f = r->frames[r->schreiben];
    std::memset(&f, 0, sizeof f);
    f.spiel = reinterpret_cast<uintptr_t>(d);
    f.schluessel = d->spiel;
    f.kamera_ist[0] = d->kamera_ist_x;
    f.kamera_ist[1] = d->kamera_ist_y;
    for (int o = 0; o < SPIELFELD_OBJEKTE; ++o) {
        const Spielfeld_Objekt& ob = d->objekt[o];
        const int s = ob.slot >= 0 && ob.slot < SPIELFELD_ANWEISUNGEN ? ob.slot : 0;
        const Anweisung& a = ob.anweisungen[s];
        f.animation[o] = static_cast<int16_t>(a.animation);
        f.phase[o] = a.anim_phase;
        f.ohne_ball[o] = ob.ohne_ball_link;
        f.x[o] = ganz(ob.x);
        f.y[o] = ganz(ob.y);
        f.z[o] = ganz(ob.z);
        f.ziel_x[o] = ganz(a.ziel_x);
        f.ziel_y[o] = ganz(a.ziel_y);
        f.blick[o] = a.blick;
        f.torwart_merker[o] = ob.torwart_merker;
        f.aktiv[o] = ob.aktiv;
    }
    f.kamera[0] = ganz(d->kamera_x);
    f.kamera[1] = ganz(d->kamera_y);
    f.minute = d->minute;
    f.tore[0] = d->tore[0];
    f.tore[1] = d->tore[1];
    f.sekunde = static_cast<uint8_t>(d->sekunde);
    f.ansicht = static_cast<int8_t>(d->ansicht_merker & 0xFF);
    r->schreiben = static_cast<int16_t>(naechster(r->schreiben));
}

namespace {
// The live match meant: the one given, the replayed one for the replay's copy, else the
// shown one.
Spielfeld_Daten* gemeintes_spiel(void* spiel)
{
    auto* m = static_cast<Spielfeld_Daten*>(spiel);
    if (m == &kopie) m = Spielfeld_Wiederholung_Quelle();
    return m ? m : Spielfeld_Get_Angezeigtes_Spiel();
}
} // namespace

int Spielfeld_Wiederholung_Moeglich(void* spiel)
{
    const Wiederholung_Ring* r = ring();
    const Spielfeld_Daten* m = gemeintes_spiel(spiel);
    if (!r || !m) return 0;
    for (const Wiederholung_Frame& f : r->frames)
        if (gehoert(f, m)) return 1;
    return 0;
}

int Spielfeld_Wiederholung_Start(void* spiel)
{
    Wiederholung_Ring* r = ring();
    if (!r) return 0;
    Spielfeld_Daten* m = gemeintes_spiel(spiel);
    if (!m) return 0;
    if (r->schreiben < 0 || r->schreiben >= RING_FRAMES) r->schreiben = 0;
    // From the oldest frame on to the first one of the match.
    int i = naechster(r->schreiben);
    while (!gehoert(r->frames[i], m) && i != r->schreiben) i = naechster(i);
    r->lesen = static_cast<int16_t>(i);
    if (i == r->schreiben) {
        r->laeuft = 0;
        return 0;
    }
    r->laeuft = 1;
    r->uhr = m->letzter_frame;
    quelle = m;
    r->quelle_schluessel = m->spiel;
    // What is left of other matches would only interrupt the loop.
    for (Wiederholung_Frame& f : r->frames)
        if (f.spiel && !gehoert(f, m)) std::memset(&f, 0, sizeof f);
    return 1;
}

void Spielfeld_Wiederholung_Stopp(void*)
{
    if (Wiederholung_Ring* r = ring()) r->laeuft = 0;
}

int Spielfeld_Wiederholung_Abspielen(Spielfeld_Daten* d, int neu_zeichnen)
{
    Wiederholung_Ring* r = ring();
    if (!r || !r->laeuft || !d || d != quelle || d->spiel != r->quelle_schluessel) return 0;
    const Spielfeld_Steuerung& st = Spielfeld_Steuerungsblock;
    if (r->lesen < 0 || r->lesen >= RING_FRAMES) r->lesen = 0;
    const int32_t t = d->letzter_frame;
    if (abstand(r->uhr, t) < 0) r->uhr = t - ZEITLUPE_MS;
    int vorschub = 0;
    const bool schnell = (st.fast & 1) != 0;
    if (schnell || abstand(r->uhr, t) > ZEITLUPE_MS || !gehoert(r->frames[r->lesen], d)) {
        r->uhr += ZEITLUPE_MS;
        if (abstand(r->uhr, t) > ZEITLUPE_MS) r->uhr = t - ZEITLUPE_MS;
        vorschub = 1;
        if (!st.pause) {
            r->lesen = static_cast<int16_t>(naechster(r->lesen));
            // Past the newest frame: once more from the oldest.
            if (r->lesen == r->schreiben) {
                if (Spielfeld_Wiederholung_Start(d))
                    vorschub = NEUSTART;
                else
                    r->laeuft = 0;
            }
        }
    }
    if (r->laeuft && gehoert(r->frames[r->lesen], d)) {
        frame_einspielen(r->frames[r->lesen], d, vorschub);
        if (neu_zeichnen) Spielfeld_Tore_Neu(&kopie);
    } else if (r->laeuft && !Spielfeld_Wiederholung_Start(d)) {
        r->laeuft = 0;
    }
    return 1;
}

void Spielfeld_Wiederholung_Leeren()
{
    Spielfeld_Wiederholung_Stopp(nullptr);
    quelle = nullptr;
    if (Spielfeld_Modul.ring) std::memset(Spielfeld_Modul.ring, 0, SPIELFELD_WIEDERHOLUNGSRING);
}
