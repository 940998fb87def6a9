#include "match/spielfeld_koerperkontakt.h"

#include "club/attribut.h"
#include "match/animation_tabelle.h"
#include "match/ki_routinen.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_meldung.h"
#include "match/spielfeld_wechsel.h"
#include "platform/msg.h"
#include "platform/sortmisch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int LOG_STUFE = 0xF0000;  // debug lines nobody reads in normal play
constexpr float NAH = 50.0f;        // pairs closer than this along both axes touch
constexpr float ABSTAND = 60.0f;    // bodies are pushed apart to this distance
constexpr float STRAFRAUM_TIEFE = 1632.0f;

constexpr int ANIM_DRIBBLING_2 = 128;
constexpr int ANIM_DRIBBLING_3 = 129;
constexpr int ANIM_DRIBBLING_4 = 130;





void log(const Spielfeld_Daten* d, const char* text)
{
    if (d->angezeigt) Msg_Log(LOG_STUFE, text);
}

float ms_pro_phase(int animation)
{
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    return a ? a->ms_pro_phase : 0.0f;
}

// Target, speed and animation; phase duration -1 plays it in step with the speed.
void zsa(Spielfeld_Daten* d, int o, float x, float y, float tempo, int animation, int mal, int offset, int modus,
         bool im_schritt = false)
{
    SetZSA(d, o, x, y, 0.0f, tempo, animation, 0, im_schritt ? -1.0f : ms_pro_phase(animation), 0, -1, 1, mal, offset,
           modus);
}

// Stands the object where it is with an animation played once.
void geste(Spielfeld_Daten* d, int o, int animation)
{
    const Spielfeld_Objekt& ob = d->objekt[o];
    zsa(d, o, ob.x, ob.y, 0.0f, animation, 1, 0, 1);
}

// The x of the goal line side s attacks and the index of that goal in the geometry.
int angriffs_tor(const Spielfeld_Daten* d, int s) { return (s ^ (d->seiten_getauscht ? 1 : 0)) == 0 ? 1 : 0; }

// Whether (x, y) lies in the penalty area at the goal side s attacks, widened by rand
// across and by tiefe_plus along the pitch.
bool im_strafraum(const Spielfeld_Daten* d, int s, float x, float y, float rand, float tiefe_plus)
{
    const int g = angriffs_tor(d, s);
    const float tor_x = g ? static_cast<float>(SPIELFELD_LAENGE) : 0.0f;
    return y >= static_cast<float>(Spielfeld_Geo.strafraum_y1[g]) - rand &&
           y <= static_cast<float>(Spielfeld_Geo.strafraum_y2[g]) + rand &&
           std::fabs(x - tor_x) <= STRAFRAUM_TIEFE + tiefe_plus;
}

// The ball is knocked on along x by the kicker's run; for the other two draws it
// stays where it is and only its speed is set.
void ball_wegstossen(Spielfeld_Daten* d, float kicker_vx, float kicker_tempo)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int k = SortMisch_Zufall(0, 2);
    const float tempo = static_cast<float>(SortMisch_Zufall(900, 1200)) + kicker_tempo;
    const float tx = k == 0 ? ball.x + kicker_vx : ball.x;
    zsa(d, OBJ_BALL, tx, ball.y, tempo, ANIM_BALL, -1, 0, 1, true);
}

void besitz_wechseln(Spielfeld_Daten* d)
{
    if (SortMisch_Zufall(0, 2) != 0) d->ballbesitz = static_cast<int8_t>(d->ballbesitz ? 0 : 1);
}

struct Paar {
    int a, b;
    bool gegner;
    int o = -1, c = -1;  // the holder among them and the other one
    bool reagiert = false, simulation = false, schwalbenkoenig = false;
    bool a_gefoult = false, b_gefoult = false;
    bool vorteil = false;
};

// The holder shields the ball against an opponent, or loses the contest; either way he
// may answer with a dribble, and a holder who can dive may go down in the box.
void abschirmen(Spielfeld_Daten* d, Paar& p)
{
    const int o = p.o, c = p.c, os = seite_von(o), cs = seite_von(c);
    Spielfeld_Objekt& O = d->objekt[o];
    Spielfeld_Objekt& C = d->objekt[c];
    const Spielfeld_Spieler& eo = d->spieler[o];
    const Spielfeld_Spieler& ec = d->spieler[c];
    Anweisung& Io = aktuell(O);

    int Ho = eo.faehigkeit[FAEHIGKEIT_BALLFUEHRUNG];
    if (SortMisch_Zufall(0, 100) > d->einsatzwert[os]) Ho += Ho >> 2;
    if (d->taktik[os][5] >= 100 - SortMisch_Zufall(0, 50) && SortMisch_Zufall(0, 100) < d->taktik_abgeleitet[os][5])
        Ho += Ho >> 2;
    int Hc = ec.faehigkeit[FAEHIGKEIT_ZWEIKAMPF];
    if (SortMisch_Zufall(0, 100) > d->einsatzwert[cs]) Hc += Hc >> 2;
    if (d->taktik[cs][5] <= SortMisch_Zufall(0, 50) && SortMisch_Zufall(0, 100) < d->taktik_abgeleitet[cs][5])
        Hc += Hc >> 2;

    float Z;
    if (SortMisch_Zufall(0, 999) <= Ho / 2 + 500) {
        const int schritte = SortMisch_Zufall(5, 12);
        Z = C.vy >= 0.0f ? C.y - 100.0f * static_cast<float>(schritte) : C.y + 100.0f * static_cast<float>(schritte);
        const int h = (500 - Hc) >> 2;
        if (C.sperre_a < static_cast<float>(h + 250)) C.sperre_a = static_cast<float>(h + 350);
        Anweisung& Ic = aktuell(C);
        if (Ic.merker == 0) {
            // The beaten challenger pulls up, stands or stumbles.
            const float c_tempo = Ic.tempo;
            const float vor_x = C.x + C.vx, vor_y = C.y + C.vy;
            if (SortMisch_Zufall(0, 10) <= 5) {
                if (c_tempo > 900.0f) {
                    zsa(d, c, vor_x, vor_y, Io.tempo / 3.0f, ANIM_LAUFEN_STOP, 1, 0, 2);
                    C.sperre_a = static_cast<float>(h / 15 + 5);
                } else if (c_tempo > 600.0f) {
                    zsa(d, c, C.x, C.y, 0.0f, ANIM_STEHEN_MUEDE, 8, 0, 1);
                }
            } else if (c_tempo > 600.0f) {
                zsa(d, c, vor_x, vor_y, Io.tempo / 3.0f, ANIM_STOLPERN, 1, 0, 2);
            }
        }
        p.schwalbenkoenig = gehoben(eo, FAEHIGKEIT_SCHWALBE);
        if (p.schwalbenkoenig && im_strafraum(d, os, O.x, O.y, 200.0f, 400.0f)) p.simulation = true;
    } else {
        Z = C.y + 10.0f * static_cast<float>(SortMisch_Zufall(0, 20)) - 100.0f;
        p.schwalbenkoenig = gehoben(eo, FAEHIGKEIT_SCHWALBE);
        if (p.schwalbenkoenig) log(d, "SCHWALBENKOENIG");
        const bool fallen = SortMisch_Zufall(0, 99) < d->taktik[os][3];
        if ((fallen || p.schwalbenkoenig) && im_strafraum(d, os, O.x, O.y, 200.0f, 400.0f)) p.simulation = true;
    }
    if (p.simulation || !d->halter_am_ball) return;

    // The holder answers the contact: a dribble past the challenger or a trick on the spot.
    Z = std::clamp(Z, 0.0f, static_cast<float>(SPIELFELD_BREITE));
    const float X = O.x + O.vx / 2.0f;
    const bool auf_ihn_zu = (O.x > C.x + 30.0f && O.vx < 0.0f) || (O.x < C.x - 30.0f && O.vx > 0.0f);
    if (auf_ihn_zu && eo.bedraengung > 2) {
        zsa(d, o, X, Z, std::max(Io.tempo / 2.0f, 450.0f), ANIM_DRIBBLING, -1, -1, 34, true);
        p.reagiert = true;
    } else if (SortMisch_Zufall(0, 10) > 5) {
        p.reagiert = true;
        if (C.sperre_a != 0.0f || SortMisch_Zufall(0, 10) < 6) {
            const float s = C.sperre_a == 0.0f ? std::max(Io.tempo / 2.0f, 450.0f) : std::max(Io.tempo / 1.5f, 650.0f);
            if (SortMisch_Zufall(0, 10) < 6) zsa(d, o, X, Z, s, ANIM_DRIBBLING_1, -1, 0, 2, true);
            else zsa(d, o, X, Z, s, ANIM_DRIBBLING_2, 2, 0, 2);
        } else {
            zsa(d, o, X, Z, 0.0f, SortMisch_Zufall(0, 10) < 6 ? ANIM_DRIBBLING_4 : ANIM_DRIBBLING_3, 2, 0, 2);
        }
    }

    // The ball stays at the holder's feet through the contact.
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (d->phase != PHASE_SPIEL || !d->halter_am_ball || o != d->ballhalter || ball.z >= 200.0f || O.sperre_a != 0.0f)
        return;
    if (std::hypot(O.x - ball.x, O.y - ball.y) >= 100.0f) return;
    const float tempo = aktuell(O).tempo + 19.444f;
    const int m = O.glaett_rest - O.glaett_schritt;
    if (O.glaett_rest != 0 && m != 0) {
        const float fm = static_cast<float>(m);
        ball.x = O.x + (fm / 2.0f * O.dvx + O.vx) / 11.0f;
        ball.y = O.y + (fm / 2.0f * O.dvy + O.vy) / 11.0f;
        zsa(d, OBJ_BALL, O.x + O.vx + fm * O.dvx, O.y + O.vy + fm * O.dvy, tempo, ANIM_BALL, -1, 0, 1, true);
    } else {
        ball.x = O.x + O.vx / 11.0f;
        ball.y = O.y + O.vy / 11.0f;
        zsa(d, OBJ_BALL, X, Z, tempo, ANIM_BALL, -1, 0, 1, true);
    }
}

// The tackle of t on v. Clean, it wins the ball; otherwise v goes down, unless he is
// too steady on his feet to fall. True when v was fouled.
bool tackling(Spielfeld_Daten* d, Paar& p, int t, int v, int sauber_ab, int stufe)
{
    Spielfeld_Objekt& T = d->objekt[t];
    Spielfeld_Objekt& V = d->objekt[v];
    const Anweisung& It = aktuell(T);
    const int anim = It.animation;
    bool los = p.simulation && v == p.o;
    if (!los && (anim == ANIM_AUSKICKEN || anim == ANIM_GRAETSCHE) && SortMisch_Zufall(0, 10) > 1)
        los = d->halter_am_ball || SortMisch_Zufall(0, 1) == 0;
    if (!los || V.aktion != 0 || aktuell(V).merker == 1 || !p.gegner) return false;

    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (!p.reagiert && SortMisch_Zufall(0, 10) > sauber_ab) {
        if (sauber_ab > 7) log(d, "HARMLOS");
        if (std::hypot(T.x - ball.x, T.y - ball.y) >= 100.0f || ball.z >= 200.0f) return false;
        const Anweisung iv = aktuell(V);
        if (anim == ANIM_GRAETSCHE && iv.merker == 0) {
            zsa(d, v, iv.ziel_x, iv.ziel_y, std::max(iv.tempo * 1.3f, 600.0f), ANIM_UEBERSPRINGEN, 1, -1, 18, true);
            V.sperre_a = 0.0f;
        }
        ball_wegstossen(d, T.vx, It.tempo);
        ball.boden_bremse_x *= 100.0f;
        ball.boden_bremse_y *= 100.0f;
        d->ballhalter = static_cast<int8_t>(t);
        d->ballbesitz_wert = 0;
        d->halter_am_ball = 0;
        V.sperre_a = 500.0f;
        Anweisung& jetzt = aktuell(V);
        if (jetzt.wiederholungen == -1) {
            jetzt.wiederholungen = 2;
            jetzt.merker = 1;
        }
        besitz_wechseln(d);
        return false;
    }
    const int sp = d->spieler[v].spieler;
    if (sp >= 0 && Attribute_Attribut_Aktief(sp, 32)) return false;
    const Anweisung iv = aktuell(V);
    if (SortMisch_Zufall(0, 1) == 0) {
        zsa(d, v, iv.ziel_x, iv.ziel_y, iv.tempo / 2.0f, ANIM_HINFALLEN, 1, -1, 1);
        zsa(d, v, iv.ziel_x, iv.ziel_y, 0.0f, ANIM_AUFSTEHEN, 1, 0, 1);
    } else {
        zsa(d, v, iv.ziel_x, iv.ziel_y, iv.tempo / 2.0f, ANIM_FOUL_HINFALLEN, 1, -1, 1);
        zsa(d, v, iv.ziel_x, iv.ziel_y, 0.0f, ANIM_FOUL_AUFSTEHEN, 1, 0, 1);
    }
    T.sperre_a = 0.0f;
    Spielfeld_Meldung_Foul(d, stufe, static_cast<int>(V.x));
    return true;
}

// A sliding tackle that missed its man makes him jump over it.
void springen(Spielfeld_Daten* d, int t, int v, bool gefoult)
{
    if (aktuell(d->objekt[t]).animation != ANIM_GRAETSCHE || gefoult) return;
    const Anweisung iv = aktuell(d->objekt[v]);
    if (iv.merker != 0) return;
    zsa(d, v, iv.ziel_x, iv.ziel_y, iv.tempo * 0.8f, ANIM_UEBERSPRINGEN, 1, -1, 18);
}

// A push that turns a velocity round leaves it barely moving its old way.
float schieben(float v, float dv)
{
    const float neu = v + dv;
    if (v > 0.0f && neu < 0.0f) return 0.1f;
    if (v < 0.0f && neu > 0.0f) return -0.1f;
    return neu;
}

void auseinander(Spielfeld_Daten* d, int a, int b)
{
    Spielfeld_Objekt& A = d->objekt[a];
    Spielfeld_Objekt& B = d->objekt[b];
    if (std::fabs(A.vy) > std::fabs(A.vx)) {
        Spielfeld_Objekt& erster = A.x > B.x ? A : B;
        Spielfeld_Objekt& zweiter = A.x > B.x ? B : A;
        const float dx = std::fabs(A.x - B.x);
        if (dx < ABSTAND) {
            const float p = (ABSTAND - dx) * 0.6f, w = (ABSTAND - dx) * 6.0f;
            if (erster.aktion == 0) {
                erster.x += p;
                erster.vx = schieben(erster.vx, w);
                erster.y -= p;
                erster.vy = schieben(erster.vy, -w);
            }
            if (zweiter.aktion == 0) {
                zweiter.vx = schieben(zweiter.vx, -30.0f);
                zweiter.x -= p;
            }
        }
    } else {
        Spielfeld_Objekt& erster = A.y > B.y ? A : B;
        Spielfeld_Objekt& zweiter = A.y > B.y ? B : A;
        const float dy = std::fabs(A.y - B.y);
        if (dy < ABSTAND) {
            const float p = (ABSTAND - dy) * 0.6f, w = (ABSTAND - dy) * 6.0f;
            erster.y += p;
            erster.vy = schieben(erster.vy, w);
            erster.x -= p;
            erster.vx = schieben(erster.vx, -w);
            zweiter.y -= p;
            zweiter.vy = schieben(zweiter.vy, -w);
        }
    }
    for (Spielfeld_Objekt* ob : {&A, &B}) {
        Anweisung& i = aktuell(*ob);
        if (ob->aktion != 0 || i.merker != 0) {
            // A player on a set-piece task walks on to his place at his own pace: a push
            // left him creeping at 0.1 cm/s, or moving without a pace of his own (which
            // nothing ever stops), and the set piece waited for him for ever. A body in
            // a busy action without a pace of its own is only shifted.
            if (i.merker == 0)
                SetVel(ob, i.tempo);
            else if (i.tempo == 0.0f && i.steig_tempo == 0.0f)
                ob->vx = ob->vy = 0.0f;
            continue;
        }
        if (d->phase != PHASE_SPIEL) {
            i.animation = ANIM_STEHEN;
            i.anim_phase = 0;
            i.tempo = 0.0f;
            ob->sperre_b = 500.0f;
            KI_Ruhe_Animation(ob, -1);
        }
        SetVel(ob, i.tempo);
    }
}

// Play goes on past a foul when the match is long enough to allow it.
bool vorteil(Spielfeld_Daten* d, const Paar& p, bool a_opfer)
{
    const int bis = std::max(1, static_cast<int>(d->laengenfaktor));
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const auto lage = [&] {
        return d->phase == PHASE_SPIEL && d->halter_am_ball && p.o >= 0 && p.o == d->ballhalter && ball.z < 200.0f;
    };
    if (a_opfer) {
        if (SortMisch_Zufall(1, bis) == 1 || !lage()) return false;
        const Spielfeld_Objekt& B = d->objekt[p.b];
        ball_wegstossen(d, B.vx, aktuell(d->objekt[p.b]).tempo);
        Spielfeld_Objekt& bl = d->objekt[OBJ_BALL];
        bl.boden_bremse_x *= 15.0f;
        bl.boden_bremse_y *= 15.0f;
    } else {
        if (!lage() || SortMisch_Zufall(1, bis) == 1) return false;
        const Spielfeld_Objekt& A = d->objekt[p.a];
        ball_wegstossen(d, A.vx, aktuell(d->objekt[p.a]).tempo);
        Spielfeld_Objekt& bl = d->objekt[OBJ_BALL];
        bl.boden_bremse_x *= static_cast<float>(SortMisch_Zufall(0, 20) + 10);
        bl.boden_bremse_y *= static_cast<float>(SortMisch_Zufall(0, 20) + 10);
    }
    besitz_wechseln(d);
    return true;
}

// The referee's view of a foul on v by f: seen or waved on, a dive found out, an injury.
void pfeifen(Spielfeld_Daten* d, const Paar& p, int v, int f)
{
    const Spielfeld_Spieler& ef = d->spieler[f];
    const bool ungesehen = gehoben(ef, FAEHIGKEIT_VERSTECKTE_FOULS);
    const Spielfeld_Objekt& A = d->objekt[p.a];
    bool gesehen = false;
    if (!ungesehen) {
        gesehen = SortMisch_Zufall(0, d->schiri_fouls + 2) < 3 + 2 * (sonder_flagge(ef, 46) ? 1 : 0);
        gesehen = gesehen || p.schwalbenkoenig;
    }
    if (!gesehen) {
        log(d, "FOUL SCHIRI SIEHT ES NICHT");
        geste(d, OBJ_SCHIRI, ANIM_SCHIRI_WEITER);
        return;
    }
    log(d, "FOUL SCHIRI SIEHT ES");
    for (int l : {OBJ_LINIENRICHTER_1, OBJ_LINIENRICHTER_2})
        if (std::hypot(d->objekt[l].x - A.x, d->objekt[l].y - A.y) < 2000.0f) geste(d, l, ANIM_FAHNE_HOCH);
    d->unterbrechung = 10;
    d->pfiff_x = A.x;
    d->pfiff_y = A.y;
    Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::PFIFFE, false, 3);
    d->pfiff_seite = static_cast<uint8_t>(seite_von(v));
    d->pfiff_taeter = static_cast<int8_t>(f);
    d->pfiff_opfer = static_cast<int8_t>(v);
    d->pfiff_schwalbe = p.simulation ? 1 : 0;
    Anweisung& iv = aktuell(d->objekt[v]);
    if (!p.simulation && iv.animation != ANIM_HINFALLEN && iv.animation != ANIM_FOUL_HINFALLEN) iv.merker = 0;

    // A side caught diving before loses even real fouls; a born diver is never found out.
    if (!p.schwalbenkoenig && (p.simulation || d->schwalben[d->pfiff_seite] > SortMisch_Zufall(4, 8))) {
        uint8_t& schwalben = d->schwalben[d->pfiff_seite];
        if (p.simulation && SortMisch_Zufall(0, 140) > d->taktik_abgeleitet[seite_von(p.o)][3] && schwalben < 255)
            ++schwalben;
        bool umkehren = schwalben > SortMisch_Zufall(1, 5);
        if (!umkehren) umkehren = d->schiri_fouls >= SortMisch_Zufall(5, 6);
        if (umkehren) {
            d->pfiff_taeter = d->pfiff_opfer;
            d->pfiff_opfer = -1;
            d->pfiff_seite = static_cast<uint8_t>(d->pfiff_seite ? 0 : 1);
        }
    }
    if (d->foul_zaehler < 255) ++d->foul_zaehler;

    const int opfer = d->pfiff_opfer;
    if (opfer < 0 || opfer >= SPIELFELD_SPIELER) return;
    const Spielfeld_Spieler& ev = d->spieler[opfer];
    Spielfeld_Objekt& V = d->objekt[opfer];
    int R = 2 * ev.faehigkeit[FAEHIGKEIT_ROBUSTHEIT] + 1000;
    if (gehoben(ev, FAEHIGKEIT_ROBUSTHEIT)) R += 1000;
    if (ev.faehigkeit[FAEHIGKEIT_ROBUSTHEIT] < ev.staerke) R -= 1000;
    bool verletzt = false;
    if (!V.torwart) {
        if (!p.simulation && SortMisch_Zufall(0, 2) == 0) verletzt = SortMisch_Zufall(0, 3000) > R;
        verletzt = verletzt || sonder_flagge(ev, 44);
    }
    if (!verletzt) {
        if (d->angezeigt) Msg_Log(LOG_STUFE, Msg_Format("VERLETZT?  NEIN %d", R));
        return;
    }
    if (d->angezeigt) Msg_Log(LOG_STUFE, Msg_Format("VERLETZT?   JA  %d", R));
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_VERLETZUNG;
    d->unterbrechung = 2;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    ball.vx /= 20.0f;
    ball.vy /= 20.0f;
    ball.vz /= 20.0f;
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    V.aktion = AKTION_VERLETZT;
    d->spieler[opfer].status |= SF_STATUS_VERLETZT;
}

// Two players without the ball run into each other: one of them stops.
void anrempeln(Spielfeld_Daten* d, int a, int b)
{
    Spielfeld_Objekt& A = d->objekt[a];
    Spielfeld_Objekt& B = d->objekt[b];
    const int w = SortMisch_Zufall(0, 1) ? a : b;
    if (aktuell(A).merker == 1 || aktuell(B).merker == 1) return;
    Spielfeld_Objekt& ob = d->objekt[w];
    if (ob.aktion != 0) return;
    ob.vx = ob.vy = 0.0f;
    ob.sperre_b = static_cast<float>((d->spieler[w].faehigkeit[FAEHIGKEIT_ZWEIKAMPF] + 200) >> 4);
    Anweisung& i = aktuell(ob);
    i.phasendauer = 0.0f;
    i.anim_phase = 0;
    i.letzte_phase = 0;
    i.animation = 0;
    i.tempo = 0.0f;
    i.merker = 0;
    ob.glaett_rest = 0;
}

void begegnung(Spielfeld_Daten* d, int a, int b)
{
    Paar p{a, b, seite_von(a) != seite_von(b)};
    const int h = d->ballhalter;
    if (h == a || h == b) {
        p.o = h;
        p.c = h == a ? b : a;
    }
    const Spielfeld_Objekt& O = d->objekt[p.o >= 0 ? p.o : a];
    if (p.gegner && p.o >= 0 && d->halter_am_ball && aktuell(d->objekt[p.o]).merker == 0 && O.aktion == 0)
        abschirmen(d, p);
    if (p.o >= 0) {
        p.b_gefoult = tackling(d, p, a, b, 7, 2);
        p.a_gefoult = tackling(d, p, b, a, 8, 4);
        springen(d, a, b, p.b_gefoult);
        springen(d, b, a, p.a_gefoult);
    }
    auseinander(d, a, b);
    if (p.a_gefoult || p.b_gefoult) {
        const int v = p.a_gefoult ? a : b;
        const int f = v == a ? b : a;
        bool pfiff = !vorteil(d, p, p.a_gefoult);
        p.vorteil = !pfiff;
        if (pfiff && d->laengenfaktor > 1.0f && im_strafraum(d, seite_von(v), d->objekt[a].x, d->objekt[a].y, 0.0f, 0.0f)) {
            const int bis = std::max(1, static_cast<int>(d->laengenfaktor / 2.0f));
            if (SortMisch_Zufall(1, bis) > 1) pfiff = false;
        }
        if (d->angezeigt)
            Msg_Log(LOG_STUFE, Msg_Format("FOUL: %d  %d  %d  %d", d->schiri_fouls, p.schwalbenkoenig ? 1 : 0,
                                          gehoben(d->spieler[f], FAEHIGKEIT_VERSTECKTE_FOULS) ? 1 : 0, p.vorteil ? 1 : 0));
        if (pfiff && d->unterbrechung == 0 && d->phase == PHASE_SPIEL) pfeifen(d, p, v, f);
    }
    const Spielfeld_Objekt& A = d->objekt[a];
    const Spielfeld_Objekt& B = d->objekt[b];
    if (p.o < 0 && p.gegner && ((A.vx != 0.0f && B.vx != 0.0f) || (A.vy != 0.0f && B.vy != 0.0f)))
        anrempeln(d, a, b);
}

} // namespace

namespace {

// The order along x that the last search found; players move little between two
// searches, so sorting from it costs about one pass. Any order gives the same pairs.
int reihe[SPIELFELD_SPIELER];
int reihe_anzahl = 0;

} // namespace

bool Spielfeld_Nahes_Paar(const float* x, const float* y, int n, int i0, int j0, int* pi, int* pj)
{
    if (!x || !y || !pi || !pj) return false;
    n = std::clamp(n, 0, SPIELFELD_SPIELER);
    if (reihe_anzahl != n) {
        for (int k = 0; k < n; ++k) reihe[k] = k;
        reihe_anzahl = n;
    }
    // Sorted from the kept order, with a copy of each position: a position that is no
    // number sorts last as infinity, and meets nobody either way.
    float xs[SPIELFELD_SPIELER], ys[SPIELFELD_SPIELER];
    for (int a = 0; a < n; ++a) {
        const int k = reihe[a];
        const float v = std::isnan(x[k]) ? std::numeric_limits<float>::infinity() : x[k];
        const float w = y[k];
        int b = a;
        for (; b > 0 && xs[b - 1] > v; --b) {
            xs[b] = xs[b - 1];
            ys[b] = ys[b - 1];
            reihe[b] = reihe[b - 1];
        }
        xs[b] = v;
        ys[b] = w;
        reihe[b] = k;
    }
    // In rising order xs[b] - xs[a] is the |x[i] - x[j]| of their two entries and grows
    // with b, rounded or not: the first at 50 cm or more (or no number) ends the run.
    // Most runs end at once, at the next along x: that is looked at first, alone.
    int bi = -1, bj = -1;
    for (int a = 0; a + 1 < n; ++a) {
        if (!(xs[a + 1] - xs[a] < NAH)) continue;
        for (int b = a + 1; b < n; ++b) {
            if (!(xs[b] - xs[a] < NAH)) break;
            if (!(std::fabs(ys[a] - ys[b]) < NAH)) continue;
            const int i = std::min(reihe[a], reihe[b]), j = std::max(reihe[a], reihe[b]);
            if (i < i0 || (i == i0 && j < j0)) continue;
            if (bi < 0 || i < bi || (i == bi && j < bj)) {
                bi = i;
                bj = j;
            }
        }
    }
    if (bi < 0) return false;
    *pi = bi;
    *pj = bj;
    return true;
}

void Spielfeld_Koerperkontakte(Spielfeld_Daten* d, const int* liste, int anzahl)
{
    if (!d || !liste) return;
    anzahl = std::clamp(anzahl, 0, SPIELFELD_SPIELER);
    // The pairs are found on the positions side by side, away from the large object
    // records; an entry that names no player stands nowhere (no number: no pair with it
    // is near). A contact is rare and may move anybody, so they are read again after each
    // and the next pair in list order is looked for from there.
    float x[SPIELFELD_SPIELER], y[SPIELFELD_SPIELER];
    const auto lesen = [&] {
        for (int i = 0; i < anzahl; ++i) {
            const int o = liste[i];
            const bool gueltig = o >= 0 && o < SPIELFELD_SPIELER;
            x[i] = gueltig ? d->objekt[o].x : std::numeric_limits<float>::quiet_NaN();
            y[i] = gueltig ? d->objekt[o].y : std::numeric_limits<float>::quiet_NaN();
        }
    };
    lesen();
    int i = 0, j = 1;
    while (Spielfeld_Nahes_Paar(x, y, anzahl, i, j, &i, &j)) {
        begegnung(d, liste[i], liste[j]);
        lesen();
        ++j;
    }
}
