#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_bewegung_test.h"

#include "match/ki_routinen.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_ball.h"
#include "match/spielfeld_entscheidung.h"
#include "match/spielfeld_frame.h"
#include "match/spielfeld_intern.h"
#include "platform/msg.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>

// Every object follows the current instruction of its ring of four: it walks towards
// the target at the instruction's speed and plays its animation; when the animation's
// repeats run out the next instruction in the ring takes over, or, with none left, the
// object stands and asks for a decision. A change of target for a running player is
// not taken at once: the target walks over a few frames to the new one while the
// velocity turns, so that players run curves rather than corners.

namespace {

bool objekt_gueltig(const Spielfeld_Daten* d, int o, const char* name)
{
    if (!d) return false;
    if (o < 0 || o >= SPIELFELD_OBJEKTE) {
        Msg_Debug("%s:%d", name, o);
        return false;
    }
    return true;
}


// The first slot from start on (in ring order, up to but not including c) that is free
// or interruptible; the slot before it is the predecessor. -1 when the ring is full.
int slot_suchen(const Spielfeld_Objekt& ob, int start, int c, int* vorgaenger)
{
    for (int k = 0; k < SPIELFELD_ANWEISUNGEN; ++k) {
        const int s = (start + k) & 3;
        if (s == c) return -1;
        const Anweisung& a = ob.anweisungen[s];
        if (a.animation == -1 || a.merker == 0) {
            *vorgaenger = (s + 3) & 3;
            return s;
        }
    }
    return -1;
}

// No room: every instruction ends after its present cycle, so room comes soon.
int kein_platz(Spielfeld_Objekt& ob)
{
    for (Anweisung& a : ob.anweisungen) a.wiederholungen = 1;
    return -1;
}

// The ground covered since the last count, without the extra length of a longer match.
void laufweg_zaehlen(const Spielfeld_Daten* d, Spielfeld_Objekt& ob)
{
    if ((ob.x != ob.mess_x || ob.y != ob.mess_y) && ob.mess_x != 0.0f && ob.mess_x != -1.0f &&
        d->phase == PHASE_SPIEL) {
        const float weg = std::fabs(ob.x - ob.mess_x) + std::fabs(ob.y - ob.mess_y);
        ob.laufweg = static_cast<int32_t>(static_cast<float>(ob.laufweg) + weg / d->laengenfaktor);
    }
    ob.mess_x = ob.x;
    ob.mess_y = ob.y;
}

// The target walks from the object's position to (x, y) over glaett_rest + 1 frames;
// the first step is taken now.
void glaetten_ab(Spielfeld_Objekt& ob, Anweisung& a, float von_x, float von_y, float x, float y)
{
    ob.glaett_schritt = 0;
    if (ob.glaett_rest < ob.glaett_min) ob.glaett_rest = ob.glaett_min;
    const float n = static_cast<float>(ob.glaett_rest + 1);
    ob.dvx = ob.dvy = 0.0f;
    a.ziel_dx = (x - von_x) / n;
    a.ziel_dy = (y - von_y) / n;
    a.ziel_x = von_x + a.ziel_dx;
    a.ziel_y = von_y + a.ziel_dy;
}

// The rest of the smoothing at once: target and velocity take their end values.
void glaetten_beenden(Spielfeld_Objekt& ob, Anweisung& a)
{
    const int rest = ob.glaett_rest - ob.glaett_schritt;
    if (rest > 0) {
        const float r = static_cast<float>(rest);
        a.ziel_x += r * a.ziel_dx;
        a.ziel_y += r * a.ziel_dy;
        ob.vx += r * ob.dvx;
        ob.vy += r * ob.dvy;
    }
    ob.glaett_rest = 0;
}

// Stamina of one played phase: below 700 cm/s a player recovers, faster he tires, the
// more so the harder his side works and the weaker his stamina class.
[[gnu::always_inline]] inline void kondition(Spielfeld_Daten* d, int i, const Anweisung& a)
{
    Spielfeld_Spieler& e = d->spieler[i];
    const int seite = i >= SPIELFELD_SEITE ? 1 : 0;
    const int stufe = e.ausdauer_stufe;
    int k = e.kondition;
    float f = (a.tempo - 700.0f) / 180.0f;
    if (f < 0.0f) {
        f = f * static_cast<float>(12 - e.ermuedung / 120);
        k -= static_cast<int>(static_cast<float>(stufe + 6) * f);
    } else {
        f = f + (static_cast<float>(k >> 8) + static_cast<float>(e.einsatz) / 0.03f +
                 static_cast<float>(d->einsatzwert[seite] - 30) * 2.2f) /
                    200.0f;
        if (static_cast<float>(stufe) + 2.2f < f && k < 10000 / ((stufe + 1) * 2) && e.ermuedung < 1000)
            ++e.ermuedung;
        k -= static_cast<int>(static_cast<float>(6 - stufe) * f);
    }
    e.kondition = k < 0 ? 0 : (k > 10000 ? 10000 : k);
}

// The effects of one played phase on a player (in frames where the stamina clock ran
// out): the brake of a falling or sliding mover, a slide that wins the ball, a dribble
// that goes on only under pressure, and his stamina.
[[gnu::always_inline]] inline void phase_spieler(Spielfeld_Daten* d, int i, Spielfeld_Objekt& ob, Anweisung& a, int c)
{
    const Spielfeld_Animation* anim = Spielfeld_Animation_Zeile(a.animation);
    if (anim && anim->brems_phase != 0 && c >= anim->brems_phase && anim->brems_teiler > 0.0f) {
        ob.vx /= anim->brems_teiler;
        ob.vy /= anim->brems_teiler;
        if (ob.glaett_rest - ob.glaett_schritt > 0) glaetten_beenden(ob, a);
    }
    const bool halter = d->ballhalter == i;
    if (a.animation == ANIM_GRAETSCHE && c >= 10 && halter && d->halter_am_ball) ob.vx = ob.vy = 0.0f;
    if ((a.animation == ANIM_DRIBBLING || a.animation == ANIM_DRIBBLING_1) &&
        (d->spieler[i].bedraengung < 2 || !d->halter_am_ball || !halter)) {
        a.merker = 0;
        ob.entscheiden = 1;
    }
    kondition(d, i, a);
}

// The current instruction has ended; the next in the ring takes over, or the object
// stands. False when the ring advanced (the phase is not stepped in this pass).
void instruktion_beenden(Spielfeld_Daten* d, int i, Spielfeld_Objekt& ob)
{
    Anweisung& a = aktuell(ob);
    laufweg_zaehlen(d, ob);
    const int n = (ob.slot + 1) & 3;
    Anweisung& b = ob.anweisungen[n];
    if (b.animation == -1) {
        if (d->standard_laeuft == 0 || ob.aktion == AKTION_ELFMETER_ANLAUF)
            if (!ob.torwart || ob.reaktion == 0.0f) ob.entscheiden = 1;
        if (a.wiederholungen != -1 || ob.vx + ob.vy == 0.0f) {
            ob.vx = ob.vy = 0.0f;
            a.tempo = 0.0f;
            a.merker = 0;
            ob.glaett_rest = 0;
            a.phasendauer = 0.0f;
            if (ob.torwart) ob.entscheiden = 1;
        }
        a.wiederholungen = -1;
        ob.abbrechen = 0;
        return;
    }
    const int alt = a.animation;
    a.merker = 0;
    a.animation = -1;
    if (alt == ANIM_DRIBBLING) {
        Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
        ball.x = ob.x + ob.vx * 0.1f;
        ball.y = ob.y + ob.vy * 0.1f;
    }
    ob.slot = static_cast<int8_t>(n);
    if (b.phasendauer == 0.0f) ob.anim_zeit = 0.0f;
    const bool ist_ball = i == OBJ_BALL;
    if (ist_ball) {
        b.anim_phase = static_cast<int8_t>(b.erste_phase);
    } else {
        const Spielfeld_Animation* neu = Spielfeld_Animation_Zeile(b.animation);
        if (neu && (b.animation != alt || neu->link_animation >= 0)) {
            if (neu->kontaktradius != 0.0f) ob.entscheiden = 1;
            b.anim_phase = static_cast<int8_t>(neu->gangart >= 0 ? Spielfeld_Gangart_Startphase(neu->gangart)
                                                                 : b.erste_phase);
            if (ob.torwart) ob.ohne_ball_link = 0;
        }
    }
    if (b.ziel_x == ob.x && b.ziel_y == ob.y && b.ziel_z == ob.z) {
        if (b.merker && b.wiederholungen != -1) b.halten = 1;
        b.tempo = 0.0f;
        ob.glaett_rest = 0;
    } else {
        ob.abbrechen = 0;
        if (!ist_ball && ob.glaett_rest >= 0) glaetten_ab(ob, b, ob.x, ob.y, b.ziel_x, b.ziel_y);
    }
    SetVel(&ob, b.tempo);
}

} // namespace

void SetAnim(Spielfeld_Daten* d, int o, float x, float y, float z)
{
    if (!objekt_gueltig(d, o, "SetAnim")) return;
    Spielfeld_Objekt& ob = d->objekt[o];
    if (x == -1.0f) {
        const Anweisung& a = aktuell(ob);
        x = std::trunc(a.ziel_x);
        y = std::trunc(a.ziel_y);
        const int rest = ob.glaett_rest - ob.glaett_schritt;
        if (rest > 0) {
            x += static_cast<float>(rest) * a.ziel_dx;
            y += static_cast<float>(rest) * a.ziel_dy;
        }
        z = a.ziel_z;
    }
    ob.x = x;
    ob.y = y;
    ob.z = z;
    ob.glaett_rest = 0;
}

int SetZiel(Spielfeld_Daten* d, int o, float x, float y, float z, int offset, int flags)
{
    if (!objekt_gueltig(d, o, "SetZiel")) return -1;
    const bool erzwungen = offset == -1;
    if (offset < 0) offset = 0;
    Spielfeld_Objekt& ob = d->objekt[o];
    if (o == OBJ_BALL) {
        d->ball_ziel_x = x;
        d->ball_ziel_y = y;
        if (offset == 0) ob.luft_bremse_x = ob.boden_bremse_x = ob.luft_bremse_y = ob.boden_bremse_y = 1.0f;
        if (d->ballhalter >= 0 && d->ballhalter < SPIELFELD_SPIELER) d->objekt[d->ballhalter].entscheiden = 1;
    }
    const int c = ob.slot & 3;
    Anweisung& q = ob.anweisungen[c];
    int s = c;
    int vorgaenger = -1;
    if (offset == 0) {
        if (!erzwungen && q.merker != 0 && (q.tempo != 0.0f || q.phasendauer != 0.0f)) {
            // A busy instruction runs to its end; the new one waits behind it.
            if (q.wiederholungen == -1) q.wiederholungen = 1;
            s = (flags & 1) ? slot_suchen(ob, c + 1, c, &vorgaenger) : -1;
            if (s < 0) return kein_platz(ob);
        } else {
            ob.neu = 1;
            if (ob.aktion == 0) ob.reaktion = 0.0f;
        }
    } else {
        s = (c + offset) & 3;
        if (!(flags & 16) && ob.anweisungen[s].merker != 0 && q.phasendauer != 0.0f) {
            s = (flags & 1) ? slot_suchen(ob, s, c, &vorgaenger) : -1;
            if (s < 0) return kein_platz(ob);
        }
    }

    Anweisung& a = ob.anweisungen[s];
    if (o < SPIELFELD_SPIELER) {
        a.ziel_links = x < ob.x ? 1 : 0;
        a.ziel_unten = y < ob.y ? 1 : 0;
    }
    if (flags & 2)
        a.merker = (flags & 32) ? 42 : 10;
    else if (flags & 4)
        a.merker = 8;
    if (vorgaenger >= 0 && ob.anweisungen[vorgaenger].tempo == 0.0f) ob.anweisungen[vorgaenger].wiederholungen = 1;
    if (s == c && o != OBJ_BALL && ob.glaett_rest >= 0 && (ob.vx != 0.0f || ob.vy != 0.0f)) {
        glaetten_ab(ob, a, a.ziel_x, a.ziel_y, x, y);
    } else {
        if (s == c) ob.glaett_rest = 0;
        a.ziel_x = x;
        a.ziel_y = y;
        a.ziel_z = z;
    }
    if (!(ob.aktion && x == ob.x && y == ob.y)) ob.entscheiden = 0;
    return (s - c) & 3;
}

void SetVel(Spielfeld_Objekt* ob, float tempo)
{
    if (!ob) return;
    const Anweisung& a = aktuell(*ob);
    float tx = a.ziel_x, ty = a.ziel_y;
    const int rest = ob->glaett_rest - ob->glaett_schritt;
    if (rest > 0) {
        tx += static_cast<float>(rest) * a.ziel_dx;
        ty += static_cast<float>(rest) * a.ziel_dy;
    }
    const float dx = std::fabs(ob->x - tx), dy = std::fabs(ob->y - ty);
    const float weg = std::sqrt(dx * dx + dy * dy);
    const bool bremsen = ob->boden_bremse_x != 0.0f;
    float vx, vy;
    if (dy != 0.0f) {
        vx = tempo * dx / weg;
        vy = tempo * dy / weg;
        if (bremsen) {
            ob->boden_bremse_x = 90.0f * dx / weg;
            ob->luft_bremse_x = 5.0f * dx / weg;
            ob->boden_bremse_y = 90.0f * dy / weg;
            ob->luft_bremse_y = 5.0f * dy / weg;
        }
    } else {
        vx = tempo;
        vy = 0.0f;
        ob->boden_bremse_y = ob->luft_bremse_y = 0.0f;
        if (bremsen) {
            ob->boden_bremse_x = 90.0f;
            ob->luft_bremse_x = 5.0f;
        }
    }
    ob->vz = 0.0f;
    if (tx < ob->x) {
        vx = -vx;
        ob->boden_bremse_x = -ob->boden_bremse_x;
        ob->luft_bremse_x = -ob->luft_bremse_x;
    }
    if (ty < ob->y) {
        vy = -vy;
        ob->boden_bremse_y = -ob->boden_bremse_y;
        ob->luft_bremse_y = -ob->luft_bremse_y;
    }
    if (a.ziel_z < ob->z) ob->vz = -ob->vz;
    if (!ob->ist_ball) {
        const int n = ob->glaett_rest - ob->glaett_schritt + 1;
        if (n > 0) {
            ob->dvx = (vx - ob->vx) / static_cast<float>(n);
            ob->dvy = (vy - ob->vy) / static_cast<float>(n);
            vx = ob->vx + ob->dvx;
            vy = ob->vy + ob->dvy;
        }
    }
    ob->vx = vx;
    ob->vy = vy;
}

void SetSpeed(Spielfeld_Daten* d, int o, float tempo, int offset)
{
    if (!objekt_gueltig(d, o, "SetSpeed")) return;
    if (offset < 0) offset = 0;
    Spielfeld_Objekt& ob = d->objekt[o];
    Anweisung& a = ob.anweisungen[(ob.slot + offset) & 3];
    if (tempo < 0.0f) tempo = 0.0f;
    if (a.ziel_x == ob.x && a.ziel_y == ob.y && a.ziel_z == ob.z) tempo = 0.0f;
    a.tempo = tempo;
    if (offset == 0) SetVel(&ob, tempo);
}

int SpeedAnim(const Anweisung* a)
{
    if (!a || a->tempo == 0.0f) return ANIM_STEHEN;
    if (a->tempo <= 277.78f) return ANIM_GEHEN;
    if (a->tempo <= 444.44f) return ANIM_LAUFEN_1;
    if (a->tempo <= 555.56f) return ANIM_LAUFEN_2;
    if (a->tempo <= 833.33f) return ANIM_LAUFEN_3;
    return ANIM_SPRINT;
}

void SetNum(Spielfeld_Daten* d, int o, int animation, int phase, float phasendauer, int erste, int letzte,
            int schritt, int wiederholungen, int offset)
{
    if (!objekt_gueltig(d, o, "SetNum")) return;
    if (offset < 0) offset = 0;
    Spielfeld_Objekt& ob = d->objekt[o];
    const int s = (ob.slot + offset) & 3;
    Anweisung& a = ob.anweisungen[s];
    if (offset == 0) ob.neu = 1;
    a.blick = -1;
    if (animation == ANIM_SPRINT) {
        animation = SpeedAnim(&a);
        if (animation == ANIM_STEHEN) a.blick = OBJ_BALL;
        if (ob.torwart)
            animation = animation == ANIM_STEHEN ? ANIM_TW_STEHEN
                        : animation == ANIM_GEHEN ? ANIM_TW_GEHEN
                                                  : ANIM_TW_SPRINT;
    }
    if (animation == ANIM_STEHEN) {
        if (a.animation >= ANIM_GEHEN) {
            const int ruhe = KI_Ruhe_Animation(&ob, ANIM_STEHEN);
            animation = ruhe >= 0 ? ruhe : ANIM_STEHEN;
        } else if (a.animation >= 0) {
            // A player who stands already keeps his idle picture.
            animation = a.animation;
            wiederholungen = a.wiederholungen;
        }
    }
    if (ob.torwart && (animation == ANIM_BRUSTANNAHME || animation == ANIM_STEHEN)) animation = ANIM_TW_STEHEN;
    if (ob.torwart && offset == 0) ob.ohne_ball_link = 0;
    const Spielfeld_Animation* neu = Spielfeld_Animation_Zeile(animation);
    if (!neu) {
        Msg_Debug("SetNum:%d Animation %d", o, animation);
        return;
    }
    if (schritt == 0)
        phasendauer = 0.0f;
    else if (phasendauer == -1.0f)
        phasendauer = a.tempo != 0.0f ? neu->ms_pro_phase * neu->nenn_tempo / a.tempo : 0.0f;
    if (offset == 0) {
        if (a.animation == animation || o == OBJ_BALL) {
            phase = a.anim_phase;
        } else {
            const Spielfeld_Animation* alt = Spielfeld_Animation_Zeile(a.animation);
            if (alt && alt->gangart >= 0 && neu->gangart >= 0)
                phase = Spielfeld_Gangart_Wechsel(alt->gangart, neu->gangart, a.anim_phase);
            else if (neu->gangart >= 0)
                phase = Spielfeld_Gangart_Startphase(neu->gangart);
            ob.anim_zeit = phasendauer;
        }
    }
    laufweg_zaehlen(d, ob);
    a.animation = animation;
    if (a.merker & 8)
        a.merker = static_cast<uint8_t>(a.merker & ~8);
    else
        a.merker = neu->merker_vorgabe;
    a.phasendauer = phasendauer;
    a.anim_phase = static_cast<int8_t>(phase);
    a.erste_phase = static_cast<uint8_t>(erste);
    a.phasenschritt = static_cast<int8_t>(schritt);
    a.phasen = static_cast<uint8_t>(neu->phasen);
    a.letzte_phase = static_cast<uint8_t>(letzte == -1 ? neu->phasen : letzte);
    a.wiederholungen = static_cast<int8_t>(wiederholungen);
    ob.abbrechen = 0;
    const int naechster = (s + 1) & 3;
    if (naechster != (ob.slot & 3)) {
        ob.anweisungen[naechster].animation = -1;
        ob.anweisungen[naechster].merker = 0;
    }
}

int SetZSA(Spielfeld_Daten* d, int o, float x, float y, float z, float tempo, int animation, int phase,
           float phasendauer, int erste, int letzte, int schritt, int wiederholungen, int offset, int flags)
{
    if (!objekt_gueltig(d, o, "SetZSA")) return 0;
    if (x == -1.0f) {
        if (const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation)) {
            x = a->fix_x;
            y = a->fix_y;
            z = a->fix_z;
        }
    }
    const int s = SetZiel(d, o, x, y, z, offset, flags);
    if (s < 0) return 0;
    SetSpeed(d, o, tempo, s);
    SetNum(d, o, animation, phase, phasendauer, erste, letzte, schritt, wiederholungen, s);
    Spielfeld_Objekt& ob = d->objekt[o];
    ob.anweisungen[(ob.slot + s) & 3].halten = (tempo == 0.0f && wiederholungen >= 1) ? 1 : 0;
    return 1;
}

void SetSteig(Spielfeld_Daten* d, int o, float steig_tempo)
{
    if (!objekt_gueltig(d, o, "SetSteig")) return;
    Spielfeld_Objekt& ob = d->objekt[o];
    Anweisung& a = aktuell(ob);
    ob.z = 0.0f;
    a.steig_tempo = steig_tempo;
    a.tempo = 0.0f;
    ob.flug_start = ob.flug_zeit = 0.0f;
}

namespace {

// Whether a float is other than zero, read from its bits: the sign aside, only +0 and -0
// are all zero, and a NaN, which is unequal to everything, has bits. The same answer as
// f != 0.0f, without loading a zero to compare with.
constexpr bool nicht_null(float f) { return (std::bit_cast<uint32_t>(f) & 0x7FFFFFFFu) != 0; }
static_assert(!nicht_null(0.0f) && !nicht_null(-0.0f));
static_assert(nicht_null(1.0f) && nicht_null(-30.0f) && nicht_null(std::numeric_limits<float>::denorm_min()) &&
              nicht_null(-std::numeric_limits<float>::denorm_min()));
static_assert(nicht_null(std::numeric_limits<float>::infinity()) && nicht_null(-std::numeric_limits<float>::infinity()) &&
              nicht_null(std::numeric_limits<float>::quiet_NaN()) && nicht_null(-std::numeric_limits<float>::quiet_NaN()));

// The two steps of an object in a frame. The frame's loop over the objects plays them
// in place; StepAnim and StepMove are the same steps for one object.
// a is the object's current instruction; the animation step is true when it has ended,
// and then the ring may have moved on to another.
// uhr_abgelaufen: the stamina clock has run out this frame (nothing in the frame's loop
// winds it, so it is read once per frame).
[[gnu::always_inline]] inline bool anim_schritt(Spielfeld_Daten* d, int i, Spielfeld_Objekt* ob, Anweisung& a, int dt,
                                                bool uhr_abgelaufen)
{
    float zeit = ob->anim_zeit - static_cast<float>(dt);
    ob->anim_zeit = zeit;
    if (!(zeit < 0.0f)) return false;
    // Only the end of the instruction moves the ring on, and it leaves the loop: the
    // instruction and the stamina clock stay the same for every phase stepped here.
    const bool kondition_faellig = i < SPIELFELD_SPIELER && uhr_abgelaufen;
    // A phase lasts at least a few microseconds; a broken duration must not hold the frame.
    for (int runde = 0; zeit < 0.0f && runde < 1000; ++runde) {
        int c = a.anim_phase + a.phasenschritt;
        if (kondition_faellig) phase_spieler(d, i, *ob, a, c);
        const bool still = a.tempo == 0.0f && !a.halten && a.merker == 0;
        if (c > a.letzte_phase || c < 0 || (ob->abbrechen && a.merker == 0) || still) {
            if (a.wiederholungen != -1 || ob->abbrechen) {
                if (a.wiederholungen != -1) --a.wiederholungen;
                if (a.wiederholungen > 0) {
                    ob->abbrechen = 0;
                } else {
                    instruktion_beenden(d, i, *ob);
                    return true;
                }
            }
            c = c < 0 ? a.letzte_phase : 0;
        }
        if (a.phasendauer <= 0.0f) {
            a.anim_phase = static_cast<int8_t>(c);
            ob->anim_zeit = 0.0f;
            return false;
        }
        zeit += a.phasendauer;
        ob->anim_zeit = zeit;
        a.anim_phase = static_cast<int8_t>(c);
    }
    return false;
}

// a is the object's current instruction; nothing in the step moves the ring on.
[[gnu::always_inline]] inline void bewegungs_schritt(Spielfeld_Daten* d, int i, Spielfeld_Objekt* ob, Anweisung& a,
                                                     int dt, int ist_ball)
{
    const float alt_x = ob->x, alt_y = ob->y, alt_z = ob->z;
    const float zeit = static_cast<float>(dt);
    if (ist_ball) Spielfeld_Ball_Bremsen(d, ob, &a, dt);

    if (ob->glaett_rest > 0) {
        ob->vx += ob->dvx;
        ob->vy += ob->dvy;
        a.ziel_x += a.ziel_dx;
        a.ziel_y += a.ziel_dy;
        ++ob->glaett_schritt;
        if (ob->glaett_schritt >= ob->glaett_rest) {
            ob->glaett_rest = 0;
            SetVel(ob, a.tempo);
        }
    }

    const float nx = ob->x + ob->vx * zeit / 1000.0f;
    const float ny = ob->y + ob->vy * zeit / 1000.0f;
    if (nx == ob->x) ob->vx = 0.0f;
    if (ny == ob->y) ob->vy = 0.0f;
    ob->x = nx;
    ob->y = ny;

    if (ist_ball) Spielfeld_Ball_Vorausschau(d, ob);

    if (nicht_null(ob->z) || nicht_null(a.steig_tempo)) {
        ob->flug_zeit += zeit;
        const float t = (ob->flug_zeit - ob->flug_start) / 1000.0f;
        const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
        const float s = ball.anweisungen[ball.slot & 3].tempo;
        ob->z = t * a.steig_tempo - (981.0f - s / 10.0f) * t * t;
        if (ob->z < 0.0f) {
            ob->z = 0.0f;
            d->aufprall = 1;
            ob->flug_start = ob->flug_zeit = 0.0f;
            Spielfeld_Ball_Aufsetzen(d, &a);
        }
    }

    if (ob->glaett_rest == 0) {
        const auto halter_entscheidet = [d] {
            if (d->ballhalter >= 0 && d->ballhalter < SPIELFELD_SPIELER) d->objekt[d->ballhalter].entscheiden = 1;
        };
        if ((ob->vx < 0.0f && ob->x <= a.ziel_x) || (ob->vx >= 0.0f && ob->x >= a.ziel_x)) {
            if (ist_ball) {
                halter_entscheidet();
            } else if (ob->vx != 0.0f) {
                // A diving header flies on past its target.
                if (a.animation == ANIM_FLUGKOPFBALL) {
                    a.ziel_x += ob->vx * 0.5f;
                } else {
                    ob->x = a.ziel_x;
                    ob->vx = 0.0f;
                }
            }
        }
        if ((ob->vy < 0.0f && ob->y <= a.ziel_y) || (ob->vy >= 0.0f && ob->y >= a.ziel_y)) {
            if (ist_ball) {
                halter_entscheidet();
            } else if (ob->vy != 0.0f) {
                if (a.animation == ANIM_FLUGKOPFBALL) {
                    a.ziel_y += ob->vy * 0.5f;
                } else {
                    ob->y = a.ziel_y;
                    ob->vy = 0.0f;
                }
            }
        }
        constexpr float TOLERANZ = 2.89e-05f;
        if ((ob->vz > 0.0f && ob->z >= a.ziel_z - TOLERANZ) || (ob->vz < 0.0f && ob->z <= a.ziel_z + TOLERANZ)) {
            if (ist_ball) {
                halter_entscheidet();
            } else {
                ob->z = a.ziel_z;
                ob->vz = 0.0f;
            }
        }
    }

    if (ist_ball) Spielfeld_Ball_Regeln(d, ob, &a, alt_x, alt_y, alt_z, dt);

    Anweisung& r = a;
    if (ob->vx + ob->vy + r.steig_tempo + ob->z + r.ziel_z == 0.0f) {
        r.tempo = 0.0f;
        const bool endlos = r.wiederholungen == -1;
        if ((r.merker == 0 || endlos) && (ob->reaktion == 0.0f || !ob->torwart)) {
            ob->abbrechen = 1;
            if (ob->anweisungen[(ob->slot + 1) & 3].animation == -1) ob->entscheiden = 1;
        } else if (endlos) {
            // A keeper still waiting to react stands in his ready pose.
            const int anim = ob->torwart && d->phase != PHASE_SPIEL ? ANIM_TW_GESPANNT : ANIM_SPRINT;
            SetNum(d, i, anim, 0, 0.0f, 0, -1, 0, -1, 0);
            for (int k = 1; k < SPIELFELD_ANWEISUNGEN; ++k) {
                Anweisung& frei = ob->anweisungen[(ob->slot + k) & 3];
                frei.animation = -1;
                frei.merker = 0;
            }
        } else {
            r.halten = 1;
        }
    }
}

// The object's current instruction, taken once in its frame and handed on to the steps.
// The records are packed, so the alignment promised here (one byte) says nothing new; but
// the compiler keeps the address the builtin hands back as it is, where it would otherwise
// rebuild it from the object's number and slot at every use.
[[gnu::always_inline]] inline Anweisung* laufende(Spielfeld_Objekt& ob)
{
    return static_cast<Anweisung*>(__builtin_assume_aligned(&ob.anweisungen[ob.slot & 3], alignof(Anweisung)));
}

// An object with nothing to play stands: it recovers, and it takes its standing picture.
[[gnu::always_inline]] inline void ruhen(Spielfeld_Daten* d, int i, Spielfeld_Objekt& ob, Anweisung& a, float ergebnis,
                                         bool uhr_abgelaufen)
{
    if (uhr_abgelaufen && i < SPIELFELD_SPIELER && d->spieler[i].status == SF_STATUS_FELD) {
        Spielfeld_Spieler& e = d->spieler[i];
        e.kondition += static_cast<int>(ergebnis * 18.0f);
        if (e.kondition > 10000) e.kondition = 10000;
    }
    if (ob.entscheiden || i >= OBJ_BALL) return;
    if (ob.torwart) {
        if (a.animation != ANIM_TW_GESPANNT) a.animation = ANIM_TW_STEHEN;
    } else if (i >= SPIELFELD_SPIELER) {
        a.animation = ANIM_STEHEN;
    } else if (a.animation > 6) {
        a.animation = ANIM_STEHEN;
        a.letzte_phase = 0;
        a.merker = 0;
        KI_Ruhe_Animation(&ob, -1);
        if (a.wiederholungen > -1) --a.wiederholungen;
        a.blick = OBJ_BALL;
        a.anim_phase = 0;
        return;
    } else {
        return;
    }
    a.letzte_phase = 0;
    a.merker = 0;
    a.blick = OBJ_BALL;
    a.anim_phase = 0;
}

// One object's frame: its bars run down, a decision it asked for is taken, then its
// animation step and its motion step, then its reaction time runs on.
[[gnu::always_inline]] inline void objekt_frame(Spielfeld_Daten* d, int i, Spielfeld_Objekt& ob, float ergebnis,
                                                bool uhr_abgelaufen, bool& bewegt, bool& beansprucht)
{
    if (!ob.aktiv) return;
    // The bars run down by a frame; most objects have none, and a bar of +0 would
    // come out of the count as it went in. The two lie side by side and are tested at once.
    static_assert(offsetof(Spielfeld_Objekt, sperre_b) == offsetof(Spielfeld_Objekt, sperre_a) + sizeof(float));
    uint64_t sperren;
    std::memcpy(&sperren, &ob.sperre_a, sizeof sperren);
    if (sperren != 0) {
        ob.sperre_a = ob.sperre_a > 30.0f ? ob.sperre_a - 30.0f : 0.0f;
        ob.sperre_b = ob.sperre_b > 30.0f ? ob.sperre_b - 30.0f : 0.0f;
    }
    if (i < SPIELFELD_SPIELER && ob.am_ball && d->spieler[i].status == SF_STATUS_FELD) beansprucht = true;
    if (ob.entscheiden) {
        Spielfeld_Entscheidung(d, i);
        bewegt = true;
    }
    if (d->ball_traeger == i) d->ball_traeger = -1;
    // The current instruction; only the end of one in the animation step moves the
    // ring on (standing still keeps it).
    Anweisung* a = laufende(ob);
    if (nicht_null(a->phasendauer)) {
        if (anim_schritt(d, i, &ob, *a, SPIELFELD_OBJEKT_SCHRITT, uhr_abgelaufen)) a = laufende(ob);
        if (Spielfeld_Animation_Traegt_Ball(a->animation, a->anim_phase) && !ob.ohne_ball_link)
            d->ball_traeger = static_cast<int8_t>(i);
        bewegt = true;
    } else {
        ruhen(d, i, ob, *a, ergebnis, uhr_abgelaufen);
    }
    if (nicht_null(a->tempo) || nicht_null(a->steig_tempo)) {
        bewegungs_schritt(d, i, &ob, *a, SPIELFELD_OBJEKT_SCHRITT, i == OBJ_BALL);
        bewegt = true;
    }
    if (nicht_null(ob.reaktion)) {
        const float grenze = i == d->ball_empfaenger ? 0.7f : 1.0f;
        if (ob.reaktion > grenze) {
            ob.reaktion = 0.0f;
            ob.entscheiden = 1;
        } else {
            ob.reaktion += static_cast<float>(SPIELFELD_OBJEKT_SCHRITT) / 1000.0f;
        }
    }
}

// The objects VON..BIS-1 in turn. Each run of numbers holds one kind of object (players,
// officials, the ball, the fixtures), so the tests for the kind are settled at compile time.
template <int VON, int BIS>
[[gnu::always_inline]] inline void objekte_frame(Spielfeld_Daten* d, float ergebnis, bool uhr_abgelaufen, bool& bewegt,
                                                 bool& beansprucht)
{
    for (int i = VON; i < BIS; ++i) objekt_frame(d, i, d->objekt[i], ergebnis, uhr_abgelaufen, bewegt, beansprucht);
}

} // namespace

void StepAnim(Spielfeld_Daten* d, int i, Spielfeld_Objekt* ob, int dt)
{
    if (!d || !ob || i < 0 || i >= SPIELFELD_OBJEKTE) return;
    anim_schritt(d, i, ob, aktuell(*ob), dt, d->kondition_takt <= 0.0f);
}

void StepMove(Spielfeld_Daten* d, int i, Spielfeld_Objekt* ob, int dt, int ist_ball)
{
    if (!d || !ob || i < 0 || i >= SPIELFELD_OBJEKTE) return;
    bewegungs_schritt(d, i, ob, aktuell(*ob), dt, ist_ball);
}

bool Spielfeld_Objekte_Bewegen(Spielfeld_Daten* d, float ergebnis)
{
    const int phase_vorher = d->phase;
    d->kondition_takt -= d->phase == PHASE_SPIEL ? 1.0f : 0.1f;
    const bool uhr_abgelaufen = d->kondition_takt <= 0.0f;
    bool bewegt = false, beansprucht = false;
    objekte_frame<0, SPIELFELD_SPIELER>(d, ergebnis, uhr_abgelaufen, bewegt, beansprucht);
    objekte_frame<SPIELFELD_SPIELER, OBJ_BALL>(d, ergebnis, uhr_abgelaufen, bewegt, beansprucht);
    objekte_frame<OBJ_BALL, OBJ_BALL + 1>(d, ergebnis, uhr_abgelaufen, bewegt, beansprucht);
    objekte_frame<OBJ_BALL + 1, SPIELFELD_OBJEKTE>(d, ergebnis, uhr_abgelaufen, bewegt, beansprucht);
    if (((d->ballhalter < 0 && !beansprucht) || d->phase != phase_vorher) && (d->ballholer_frei || d->phase == 0))
        Spielfeld_Ballholer(d);
    if (d->kondition_takt <= 0.0f) d->kondition_takt += d->kondition_takt_neu;
    return bewegt;
}
