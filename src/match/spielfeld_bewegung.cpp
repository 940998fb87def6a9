#include "match/spielfeld_bewegung.h"

#include "match/spielfeld_animation.h"
#include "platform/msg.h"

#include <cmath>

// The instruction calls as the set-up and the placing of the squads need them: a
// target, a speed and an animation written into the addressed slot, the object
// placed. The busy-slot rules, the smoothing of a change of target and the idle
// pictures come with the full motion.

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

Anweisung& slot_von(Spielfeld_Objekt& ob, int offset) { return ob.anweisungen[(ob.slot + offset) & 3]; }

void geschwindigkeit_setzen(Spielfeld_Objekt& ob, const Anweisung& a, float tempo)
{
    const float dx = a.ziel_x - ob.x, dy = a.ziel_y - ob.y;
    const float weg = std::sqrt(dx * dx + dy * dy);
    ob.vz = 0.0f;
    if (weg == 0.0f) {
        ob.vx = ob.vy = 0.0f;
        return;
    }
    ob.vx = tempo * dx / weg;
    ob.vy = tempo * dy / weg;
}

} // namespace

void SetAnim(Spielfeld_Daten* d, int o, float x, float y, float z)
{
    if (!objekt_gueltig(d, o, "SetAnim")) return;
    Spielfeld_Objekt& ob = d->objekt[o];
    if (x == -1.0f) {
        const Anweisung& a = slot_von(ob, 0);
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
    if (offset < 0) offset = 0;
    if (offset > 3) offset = 3;
    Spielfeld_Objekt& ob = d->objekt[o];
    if (o == OBJ_BALL) {
        d->ball_ziel_x = x;
        d->ball_ziel_y = y;
        if (offset == 0) ob.luft_bremse_x = ob.boden_bremse_x = ob.luft_bremse_y = ob.boden_bremse_y = 1.0f;
        if (d->ballhalter >= 0 && d->ballhalter < SPIELFELD_SPIELER) d->objekt[d->ballhalter].entscheiden = 1;
    }
    if (offset == 0) {
        ob.neu = 1;
        if (ob.aktion == 0) ob.reaktion = 0.0f;
        ob.glaett_rest = 0;
    }
    Anweisung& a = slot_von(ob, offset);
    if (o < SPIELFELD_SPIELER) {
        a.ziel_links = x < ob.x;
        a.ziel_unten = y < ob.y;
    }
    if (flags & 2)
        a.merker = (flags & 32) ? 42 : 10;
    else if (flags & 4)
        a.merker = 8;
    a.ziel_x = x;
    a.ziel_y = y;
    a.ziel_z = z;
    a.ziel_dx = a.ziel_dy = 0.0f;
    ob.entscheiden = (ob.aktion && x == ob.x && y == ob.y) ? ob.entscheiden : 0;
    return offset;
}

void SetSpeed(Spielfeld_Daten* d, int o, float tempo, int offset)
{
    if (!objekt_gueltig(d, o, "SetSpeed")) return;
    if (offset < 0) offset = 0;
    Spielfeld_Objekt& ob = d->objekt[o];
    Anweisung& a = slot_von(ob, offset);
    if (tempo < 0.0f) tempo = 0.0f;
    if (a.ziel_x == ob.x && a.ziel_y == ob.y && a.ziel_z == ob.z) tempo = 0.0f;
    a.tempo = tempo;
    if (offset == 0) geschwindigkeit_setzen(ob, a, tempo);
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
        const Spielfeld_Animation* alt = Spielfeld_Animation_Zeile(a.animation);
        if (a.animation == animation || o == OBJ_BALL)
            phase = a.anim_phase;
        else if (alt && alt->gangart >= 0 && neu->gangart >= 0)
            phase = Spielfeld_Gangart_Wechsel(alt->gangart, neu->gangart, a.anim_phase);
        else if (neu->gangart >= 0)
            phase = Spielfeld_Gangart_Startphase(neu->gangart);
        ob.anim_zeit = phasendauer;
    }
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
    Anweisung& a = slot_von(d->objekt[o], s);
    a.halten = (tempo == 0.0f && wiederholungen >= 1) ? 1 : 0;
    return 1;
}
