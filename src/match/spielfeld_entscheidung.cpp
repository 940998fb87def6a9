/*
 * Picks the behaviour routine each object on the pitch runs next, and settles who chases the ball,
 * who takes a set piece and what a change of holder brings with it. Spielfeld_Ballholer ranks the
 * players of both sides by their cost to reach the ball and leaves its choice in the aktion and
 * am_ball fields, which Spielfeld_Entscheidung then reads to dispatch to the KI functions.
 * Spielfeld_Standard_Start runs that chain once per interruption, while Spielfeld_Ball_Annehmen
 * handles a new holder and starts a new chase when the ball comes loose in open play. The match
 * state lives in Spielfeld_Daten; only the observer hook is shared by all matches.
 */
#include "match/spielfeld_entscheidung.h"
#include "match/spielfeld_entscheidung_test.h"

#include "match/ki_abwehr.h"
#include "match/ki_angriff.h"
#include "match/ki_ballfuehrer.h"
#include "match/ki_offizielle.h"
#include "match/ki_routinen.h"
#include "match/ki_standard.h"
#include "match/ki_torwart.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_wechsel.h"

#include "match/spielfeld_meldung.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cmath>
#include <cstring>

namespace {

// Set-piece and walk tasks (aktion) that the choice of takers gives or tests.

constexpr int STAT_FEHLPASS = 0;
constexpr int STAT_BALLKONTAKT = 5;

// While ball_zustand is anything but 0, Spielfeld_Ball_Annehmen leaves the holder as he is.
constexpr int ZUSTAND_SEITENAUS = 4;
constexpr int ZUSTAND_ERZWUNGEN = 5;

// First index into spezialist; the second is the side that takes the set piece.
constexpr int SPIEL_SPEZIALIST_FREISTOSS = 0;
constexpr int SPIEL_SPEZIALIST_ELFMETER = 1;
constexpr int SPIEL_SPEZIALIST_ECKE = 2;

constexpr float ANSTOSSKREIS = 915.0f;  // no player of the side not kicking off may be nearer
// One below the starting cost in Kandidaten, so a keeper with this cost can still be chosen, but a
// cheaper team-mate goes before him.
constexpr int TORWART_WEIT = SPIELFELD_LAENGE - 1;

// Whether the objects of an interruption are settled on their targets at once, by phase.
constexpr bool SOFORT_HINSTELLEN[SPIELFELD_PHASEN] = {true, true, true, true, true, false,
                                                       true, true, true, false, false, false};

// One observer for the whole process; null switches reporting off.
Spielfeld_Entscheidung_Hook beobachter = nullptr;

// Called before the behaviour runs, so the observer sees the state the choice was based on.
void melden(int o, Spielfeld_Verhalten v)
{
    if (beobachter) beobachter(o, v);
}



bool laeuft(const Spielfeld_Objekt& ob) { return ob.vx != 0.0f || ob.vy != 0.0f; }

// The player numbers of the preferred chasers and the set-piece takers name entries
// through the line-up; -1 matches nobody.
bool ist_spieler(const Spielfeld_Daten* d, int e, int32_t nummer)
{
    return nummer >= 0 && d->spieler[e].spieler == nummer;
}

// Makes e the holder for a set piece directly, without halter_wechseln: no pass is judged, no mood
// changes and letzter_ballhalter stays as it was.
void ballhalter_werden(Spielfeld_Daten* d, int e)
{
    d->ballhalter = static_cast<int8_t>(e);
    Spielfeld_Statistik(d, e, STAT_BALLKONTAKT);
    d->ballbesitz_wert = 0;
}

// The two cheapest players of one side; -1 means the place is empty. A cost of SPIELFELD_LAENGE or
// more never gets in. Costs 500, 300, 400 in that order leave 300 as best and 400 as second: the
// 500 first moves down to second and is then pushed out.
struct Kandidaten {
    int bester = -1, zweiter = -1;
    int kosten_bester = SPIELFELD_LAENGE, kosten_zweiter = SPIELFELD_LAENGE;
    void nehmen(int e, int kosten)
    {
        // A tie for second place leaves the earlier entry in; a tie with the best only takes
        // second place.
        if (kosten >= kosten_zweiter) return;
        if (kosten < kosten_bester) {
            zweiter = bester;
            kosten_zweiter = kosten_bester;
            bester = e;
            kosten_bester = kosten;
        } else {
            zweiter = e;
            kosten_zweiter = kosten;
        }
    }
};

// The running distance of entry e to the ball, -1 when he cannot reach it.
int kosten_zum_ball(Spielfeld_Daten* d, int e)
{
    Spielfeld_Objekt& ob = d->objekt[e];
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& b = aktuell(ball);
    const float tempo = ball.vx + ball.vy == 0.0f ? 0.0f : b.tempo;
    // The meeting point is not used; only the returned distance counts.
    int mx = 0, my = 0;
    return Util_Find_Intercept(ob.x, ob.y, KI_Laufgeschwindigkeit(&d->spieler[e]), ball.x, ball.y, b.ziel_x, b.ziel_y,
                               tempo, 50.0f, 25.0f, -1.0f, 1, &mx, &my, static_cast<float>(SPIELFELD_LAENGE),
                               static_cast<float>(SPIELFELD_BREITE), 1, 1);
}

// Gives the kick-off to the best candidate and finds him a partner: the second candidate or,
// without one, the first player of side s on the pitch who is not about to go off. If nobody fits,
// the kicker is left without a partner.
void anstoss_vergeben(Spielfeld_Daten* d, int s, const Kandidaten& k)
{
    // Tasks left from an earlier choice go first, otherwise two players could hold the same
    // kick-off task.
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        const uint8_t a = d->objekt[i].aktion;
        if (a == AKTION_ANSTOSS || a == AKTION_ANSTOSS_PARTNER || a == AKTION_ANSTOSS_PUNKT) d->objekt[i].aktion = 0;
    }
    Spielfeld_Objekt& ob = d->objekt[k.bester];
    ob.aktion = AKTION_ANSTOSS;
    ob.vx = ob.vy = 0.0f;
    Anweisung& a = aktuell(ob);
    // His target becomes his own position, so he stays where he stands.
    a.ziel_x = ob.x;
    a.ziel_y = ob.y;
    a.merker = 0;
    ballhalter_werden(d, k.bester);
    int partner = k.zweiter;
    if (partner >= 0) {
        aktuell(d->objekt[partner]).merker = 0;
    } else {
        for (int i = s * SPIELFELD_SEITE; i < (s + 1) * SPIELFELD_SEITE; ++i) {
            if (i == k.bester || d->spieler[i].status != SF_STATUS_FELD) continue;
            if (Spielfeld_Auswechsel_Platz(d, i, nullptr)) continue;
            partner = i;
            break;
        }
    }
    if (partner < 0) return;
    Spielfeld_Objekt& p = d->objekt[partner];
    p.aktion = AKTION_ANSTOSS_PARTNER;
    p.am_ball = 1;
    p.entscheiden = 1;
}

// The best of side s becomes the chaser and, in an interruption, takes the set piece.
void ballholer_setzen(Spielfeld_Daten* d, int s, const Kandidaten& k)
{
    // k.bester must be a valid entry; Spielfeld_Ballholer skips a side without candidates.
    Spielfeld_Objekt& ob = d->objekt[k.bester];
    ob.am_ball = 1;
    ob.entscheiden = 1;
    switch (d->phase) {
    case PHASE_EINWURF:
        ob.aktion = AKTION_EINWURF;
        ballhalter_werden(d, k.bester);
        if (k.zweiter >= 0) {
            d->objekt[k.zweiter].aktion = AKTION_EINWURF_PARTNER;
            d->objekt[k.zweiter].entscheiden = 1;
        }
        break;
    case PHASE_ABSTOSS:
        ob.aktion = AKTION_ABSTOSS;
        ballhalter_werden(d, k.bester);
        break;
    case PHASE_ECKE:
        ob.aktion = AKTION_ECKE;
        ballhalter_werden(d, k.bester);
        break;
    case PHASE_ANSTOSS:
        anstoss_vergeben(d, s, k);
        break;
    case PHASE_FREISTOSS:
        ob.aktion = AKTION_FREISTOSS;
        ballhalter_werden(d, k.bester);
        // Spielfeld_Freistoss has drawn mauer. A value other than 0 needs a partner, so without a
        // second candidate it falls back to 0.
        if (k.zweiter >= 0 && d->mauer != 0) {
            Spielfeld_Objekt& p = d->objekt[k.zweiter];
            p.aktion = AKTION_PARTNER;
            p.am_ball = 1;
            p.entscheiden = 1;
        } else {
            d->mauer = 0;
        }
        break;
    case PHASE_ELFMETER:
    case PHASE_ELFERSCHIESSEN: {
        // Once a player holds a penalty task the kick is not given again, so a repeated choice
        // cannot produce a second taker.
        bool vergeben = false;
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            const uint8_t a = d->objekt[i].aktion;
            if (a == AKTION_ELFMETER || a == AKTION_ELFMETER_WARTEN) vergeben = true;
        }
        if (vergeben) break;
        ob.aktion = AKTION_ELFMETER;
        Anweisung& a = aktuell(ob);
        a.merker = 0;
        a.wiederholungen = 1;
        ballhalter_werden(d, k.bester);
        break;
    }
    default:
        break;
    }
}

// A good pass reaches a team-mate: the crowd likes it.
void guter_pass(Spielfeld_Daten* d, int s)
{
    if (!d->angezeigt) return;
    // The variant only colours the sound: the view draws it from the plain generator, so
    // that watching a match does not change its course.
    Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::KLATSCHEN, false, 2, Zuschauer_Variante::EINE_VON_1_BIS_3);
    d->stimmung_anlass[s] = 3;
    // The mood stops at 100: 97 becomes 99, 99 becomes 100.
    d->stimmung[s] = d->stimmung[s] + 2 > 100 ? 100 : d->stimmung[s] + 2;
}

// Acts only in the state ZUSTAND_SEITENAUS and leaves it at once, so a second call changes
// nothing.
void seitenaus_erledigt(Spielfeld_Daten* d)
{
    if (d->ball_zustand != ZUSTAND_SEITENAUS) return;
    d->ball_zustand = ZUSTAND_ERZWUNGEN;
    d->wechsel_stand[0] = d->wechsel_stand[1] = 0;
    d->tor_reaktion = 0;
}

// The new holder p stops a slide, and a keeper who still holds the ball in his
// animation lets go of it.
void annahme_vorbereiten(Spielfeld_Daten* d, int p)
{
    d->torchance = 0;
    Spielfeld_Objekt& ob = d->objekt[p];
    Anweisung& a = aktuell(ob);
    if (a.animation == ANIM_GRAETSCHE) {
        ob.vx = ob.vy = 0.0f;
        ob.glaett_rest = 0;
        // Only in phases 0 to 4 does the phase step change its sign.
        if (a.anim_phase < 5) {
            a.halten = 1;
            a.phasenschritt = static_cast<int8_t>(-a.phasenschritt);
        }
    }
    d->hoher_ball = d->objekt[OBJ_BALL].z >= 200.0f ? 1 : 0;
    // Values above 2 are left alone here; Spielfeld_Ballholer counts those down.
    if (d->standard_zaehler[0] == 1 || d->standard_zaehler[0] == 2) --d->standard_zaehler[0];
    if (d->standard_zaehler[1]) --d->standard_zaehler[1];
    if (d->standard_laeuft) --d->standard_laeuft;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        Spielfeld_Objekt& tw = d->objekt[k];
        if (k == p || !tw.torwart) continue;
        const Anweisung& ta = aktuell(tw);
        const Spielfeld_Animation* anim = Spielfeld_Animation_Zeile(ta.animation);
        if (!anim || anim->link_animation < 0) continue;
        if (anim->kontaktradius <= 1.0f) aktuell(tw).merker = 0;
        tw.ohne_ball_link = 1;
        d->ball_traeger = -1;
        // Drops the animations in the other slots of the ring and keeps the current one. The mask
        // wraps the index: from slot 3, i = 1 gives slot 0.
        for (int i = 1; i < SPIELFELD_ANWEISUNGEN; ++i) tw.anweisungen[(tw.slot + i) & 3].animation = -1;
    }
}

// The holder changes from the old one to p (or to nobody).
void halter_wechseln(Spielfeld_Daten* d, int p)
{
    // p must be -1 or a player index, as Spielfeld_Ball_Annehmen ensures. Until the last line
    // d->ballhalter still names the old holder.
    d->objekt[OBJ_SCHIRI].entscheiden = 1;
    d->ball_empfaenger = -1;
    const int alt = d->ballhalter;
    if (alt >= 0 && alt < SPIELFELD_SPIELER) {
        Spielfeld_Objekt& ob = d->objekt[alt];
        // In open play the old holder loses his task along with the ball, unless wechsel_laeuft is
        // above 0; his status keeps only the bits in SF_STATUS_BEHALTEN.
        if (ob.aktion && d->phase == PHASE_SPIEL && d->wechsel_laeuft <= 0) {
            ob.aktion = 0;
            d->spieler[alt].status &= SF_STATUS_BEHALTEN;
        }
        if (ob.aktion == AKTION_BALL_1 || ob.aktion == AKTION_BALL_2) ob.aktion = 0;
        ob.entscheiden = 1;
    }
    // A pass usually passes through a spell without a holder. Then alt is -1 and the last holder
    // counts as the one who gave the ball, so the pass can still be judged.
    const int abgeber = alt >= 0 ? alt : d->letzter_ballhalter;
    if (p >= 0 && abgeber >= 0 && abgeber < SPIELFELD_SPIELER) {
        d->ballplan_merker = 0;
        d->abwehr_wert = 0;
        if (seite_von(abgeber) != seite_von(p)) {
            d->abwehrlinie_x = 5400.0f;
            if (d->pass_unterwegs) {
                // The ball went to the other side while a pass was on its way: the passer is
                // charged with a misplaced pass and his side's mood falls by 6, not below 0 (10
                // becomes 4, 4 becomes 0).
                const int von = d->pass_von;
                Spielfeld_Statistik(d, von, STAT_FEHLPASS);
                if (d->angezeigt && von >= 0 && von < SPIELFELD_SPIELER) {
                    int32_t& s = d->stimmung[seite_von(von)];
                    s = s < 6 ? 0 : s - 6;
                }
            }
            d->pass_unterwegs = 0;
            d->passgeber = -1;
        } else {
            if (d->pass_unterwegs) {
                d->pass_unterwegs = 0;
                // langer_ball still describes this pass, because Spielfeld_Ball_Annehmen clears it
                // only after this function returns.
                if (d->langer_ball) guter_pass(d, seite_von(p));
            }
            d->passgeber = abgeber;
        }
    }
    if (p < 0) {
        // Nobody holds the ball now. In open play new chasers are chosen at once; in an
        // interruption that is left to Spielfeld_Standard_Start.
        d->ballholer_ziel = -1;
        if (d->phase == PHASE_SPIEL) Spielfeld_Ballholer(d);
        seitenaus_erledigt(d);
    } else {
        Spielfeld_Statistik(d, p, STAT_BALLKONTAKT);
        // Spielfeld_Elferschiessen_Schuss sets the countdown to 15 and each new holder takes one
        // off. When it reaches 0, elfmeterschiessen becomes 2 and Spielfeld_Kein_Elfmeterschuss
        // returns true. A countdown already at 0 is not touched.
        if (d->minute_halten && --d->minute_halten == 0) d->elfmeterschiessen = 2;
        // Keepers and chasers without a task must decide afresh, and the old chase ends; players
        // with a task keep it.
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            Spielfeld_Objekt& ob = d->objekt[i];
            if (d->spieler[i].status != SF_STATUS_FELD || ob.aktion) continue;
            if (!ob.torwart && !ob.am_ball) continue;
            ob.entscheiden = 1;
            ob.am_ball = 0;
        }
        d->angriffs_torlinie = d->tor_x[seite_von(p)];
        d->letzter_ballhalter = static_cast<int8_t>(p);
    }
    d->ballhalter = static_cast<int8_t>(p);
}

} // namespace

void Spielfeld_Entscheidung_Hook_Setzen(Spielfeld_Entscheidung_Hook hook) { beobachter = hook; }

// The order of the tests is the priority: officials and trainers, players off the pitch, the end
// of a half, set-piece tasks, and last the behaviours that depend on who has the ball. At most one
// behaviour runs per call.
void Spielfeld_Entscheidung(Spielfeld_Daten* d, int o)
{
    if (!d || o < 0 || o >= SPIELFELD_OBJEKTE) return;
    Spielfeld_Objekt& ob = d->objekt[o];
    if (o == OBJ_SCHIRI) {
        melden(o, VERHALTEN_SCHIRI);
        KI_Schiedsrichter(d, o);
        return;
    }
    if (o == OBJ_LINIENRICHTER_1 || o == OBJ_LINIENRICHTER_2 || o == OBJ_OFFIZIELLER) {
        melden(o, VERHALTEN_LINIENRICHTER);
        KI_Linienrichter(d, o);
        return;
    }
    if (o >= SPIELFELD_SPIELER) {
        ob.entscheiden = 0;
        if (o == OBJ_TRAINER || o == OBJ_TRAINER + 1) {
            melden(o, VERHALTEN_TRAINER);
            KI_Trainer(d, o, 0);
        }
        return;
    }

    const int32_t status = d->spieler[o].status;
    // A player off the pitch who has a task passes this test, so that substitutes can walk on and
    // off.
    if (!(status & SF_STATUS_FELD) && ob.aktion == 0) {
        if (status == SF_STATUS_BANK) {
            melden(o, VERHALTEN_BANK);
            KI_Ersatzspieler(d, o, 0);
        }
        return;
    }
    if (d->phase == PHASE_HALBZEITENDE) {
        melden(o, VERHALTEN_RAUSLAUFEN);
        KI_Rauslaufen(d, o);
        return;
    }
    Spielfeld_Aufenthalt_Zaehlen(d, o, static_cast<int>(ob.x), static_cast<int>(ob.y));

    const int s = seite_von(o);
    // In open play a task counts only off the pitch (walking on or off); in an
    // interruption it always does.
    if (d->phase != PHASE_SPIEL || ob.y < -0.3f) {
        if (ob.aktion) {
            melden(o, VERHALTEN_STANDARD);
            KI_Standard_Situation(d, o, s);
            return;
        }
        // A player without a task does not go on chasing through an interruption.
        ob.am_ball = 0;
    }
    if (ob.aktion && d->phase != PHASE_SPIEL) return;
    // The lock holds back only the behaviours below; set-piece tasks have already run by now.
    if (ob.sperre_b != 0.0f) return;

    if (d->ballhalter == o || ob.am_ball) {
        // A keeper who merely chases the ball stays with the keeper routine; once he holds it he
        // acts as ball carrier.
        if (ob.torwart && d->ballhalter != o) {
            melden(o, VERHALTEN_TORWART_ANGRIFF);
            KI_Torwart(d, o, s);
        } else {
            melden(o, VERHALTEN_BALLFUEHRER);
            KI_Ballfuehrer(d, o, s);
        }
    } else if (Spielfeld_Ballbesitz_Seite(d) == s || d->ball_empfaenger == o) {
        // The intended receiver of a ball acts as an attacker even when possession is read as the
        // other side's.
        if (ob.torwart) {
            melden(o, VERHALTEN_TORWART_ANGRIFF);
            KI_Torwart(d, o, s);
        } else {
            melden(o, VERHALTEN_ANGRIFF);
            KI_Angriff(d, o);
        }
    } else if (ob.torwart) {
        melden(o, VERHALTEN_TORWART_ABWEHR);
        KI_Torwart(d, o, s);
    } else {
        melden(o, VERHALTEN_ABWEHR);
        KI_Abwehr(d, o);
    }
}

// Without a holder (-1) the answer is side 0, so a loose ball counts as that side's possession.
int Spielfeld_Ballbesitz_Seite(const Spielfeld_Daten* d)
{
    if (!d) return 0;
    return d->ballhalter >= SPIELFELD_SEITE ? 1 : 0;
}

// Does its work once per interruption: ballholer_frei blocks repeats, and it waits until the
// ball's merker is 0. Returns 1 if a moving object was dealt with at once, otherwise 2 if a player
// on the pitch is, or is heading, more than 915 from the centre spot, otherwise 0.
int Spielfeld_Standard_Start(Spielfeld_Daten* d)
{
    if (!d || d->ballholer_frei) return 0;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (aktuell(ball).merker) return 0;
    int ergebnis = 0;
    if (d->phase != PHASE_HALBZEITENDE) {
        const bool verletzung = d->phase == PHASE_VERLETZUNG;
        if (!verletzung) Spielfeld_Auswechseln(d);
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            Spielfeld_Objekt& ob = d->objekt[i];
            ob.am_ball = 0;
            Anweisung& a = aktuell(ob);
            // A fouled player finishes his fall.
            if (!verletzung || (a.animation != ANIM_HINFALLEN && a.animation != ANIM_FOUL_HINFALLEN))
                a.merker = 0;
            if (!ob.aktion) ob.sperre_b = 0.0f;
        }
        // Has to follow the loop above, which clears the chase marks, and precede the decisions
        // below, which carry out the tasks it hands out.
        if (!verletzung) Spielfeld_Ballholer(d);

        for (int i = 0; i <= OBJ_LINIENRICHTER_2; ++i) {
            Spielfeld_Objekt& ob = d->objekt[i];
            if (ob.aktion == AKTION_EINLAUFEN || ob.aktion == AKTION_AUSLAUFEN) continue;
            if (!ob.aktion) {
                Anweisung& a = aktuell(ob);
                // Without a task the old target is void; unless the decision sets a new one, the
                // object stays where it is.
                a.ziel_x = ob.x;
                a.ziel_y = ob.y;
                ob.glaett_rest = 0;
            }
            Spielfeld_Entscheidung(d, i);
        }

        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            if (d->spieler[i].status != SF_STATUS_FELD) continue;
            const Spielfeld_Objekt& ob = d->objekt[i];
            const Anweisung& a = ob.anweisungen[ob.slot & 3];
            // Someone running is measured by where he is going, someone standing by where he is.
            const float px = laeuft(ob) ? a.ziel_x : ob.x, py = laeuft(ob) ? a.ziel_y : ob.y;
            if (Util_Length(px - SPIELFELD_MITTE_X, py - SPIELFELD_MITTE_Y) > ANSTOSSKREIS) ergebnis = 2;
        }

        // A phase outside the table falls back to a valid index.
        const int phase = d->phase >= 0 && d->phase < SPIELFELD_PHASEN ? d->phase : PHASE_HALBZEITENDE;
        if (d->wechsel_laeuft < 1 && SOFORT_HINSTELLEN[phase]) {
            for (int i = 0; i <= OBJ_LINIENRICHTER_2; ++i) {
                Spielfeld_Objekt& ob = d->objekt[i];
                if (!laeuft(ob)) continue;
                Anweisung& a = aktuell(ob);
                // Except at a corner, an object whose target lies within 10 of either goal line is
                // not settled there; its present position becomes its target.
                if (d->phase == PHASE_ECKE || (a.ziel_x > 10.0f && a.ziel_x < 10790.0f)) {
                    SetAnim(d, i, -1.0f, 0.0f, 0.0f);
                } else {
                    a.ziel_x = ob.x;
                    a.ziel_y = ob.y;
                    ob.glaett_rest = 0;
                }
                ergebnis = 1;
            }
        }
    }
    d->ballholer_frei = 1;
    return ergebnis;
}

// Chooses the cheapest player of each side. In open play both sides send a chaser; in an
// interruption only the side taking the set piece gets one.
void Spielfeld_Ballholer(Spielfeld_Daten* d)
{
    if (!d) return;
    const int phase = d->phase;
    if (d->standard_zaehler[0] == 0 && phase != PHASE_ECKE && phase != PHASE_ELFMETER &&
        phase != PHASE_ELFERSCHIESSEN && phase != PHASE_FREISTOSS)
        d->ballholer[0] = d->ballholer[1] = -1;
    // Works as a delay: 4 becomes 3 and the function returns; on the next call 3 becomes 2,
    // ballholer_frei is cleared and the choice goes ahead.
    if (d->standard_zaehler[0] > 2) {
        if (--d->standard_zaehler[0] > 2) return;
        d->ballholer_frei = 0;
    }

    // In an interruption ballbesitz names the side that does not take the set piece. A free kick
    // for side 1 stores 0, so vergeben is 1.
    const int besitz = d->ballbesitz ? 1 : 0;
    const int vergeben = 1 - besitz;
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    if (phase == PHASE_FREISTOSS && d->ballholer[0] == -1) {
        // The goal line defended by the side in besitz. With side 1 and ends not swapped, 1 ^ 0 =
        // 1 gives the far line; a ball 3000 in front of it is under 3100 and calls for the
        // specialist.
        const float linie = (besitz ^ (d->seiten_getauscht ? 1 : 0)) == 1 ? static_cast<float>(SPIELFELD_LAENGE) : 0.0f;
        if (std::fabs(ball.x - linie) < 3100.0f) d->ballholer[0] = d->spezialist[SPIEL_SPEZIALIST_FREISTOSS][vergeben];
    }
    // In a shoot-out the taker is named beforehand, so the specialist must not replace him.
    if (phase == PHASE_ELFMETER && d->ballholer[0] == -1 && !d->elfmeterschiessen)
        d->ballholer[0] = d->spezialist[SPIEL_SPEZIALIST_ELFMETER][vergeben];
    if (phase == PHASE_ECKE) {
        d->standard_zaehler[0] = 0;
        if (d->ballholer[0] == -1) d->ballholer[0] = d->spezialist[SPIEL_SPEZIALIST_ECKE][vergeben];
    }

    Kandidaten seite[2];
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        if (d->spieler[i].status != SF_STATUS_FELD) continue;
        if (Spielfeld_Auswechsel_Platz(d, i, nullptr) || Spielfeld_Einwechsel_Platz(d, i, nullptr)) continue;
        const Spielfeld_Objekt& ob = d->objekt[i];
        if (ob.aktion >= AKTION_EINLAUFEN && ob.aktion <= AKTION_AUSGELAUFEN) continue;
        int kosten = kosten_zum_ball(d, i);
        // Comes before the named takers get their cost, so even a specialist is passed over if he
        // cannot reach the ball.
        if (kosten == -1) continue;
        // Keeps 0 and 1 free for the two named players, who thus beat everyone else.
        kosten += 2;
        if (ob.torwart) {
            // At a goal kick the keeper gets the lowest ordinary cost. In open play and at
            // penalties his real distance counts; in other phases he is the last resort.
            if (phase == PHASE_ABSTOSS)
                kosten = 2;
            else if (phase != PHASE_SPIEL && phase != PHASE_ELFMETER && phase != PHASE_ELFERSCHIESSEN)
                kosten = TORWART_WEIT;
        }
        if (ist_spieler(d, i, d->ballholer[0])) kosten = 0;
        if (ist_spieler(d, i, d->ballholer[1])) kosten = 1;
        seite[seite_von(i)].nehmen(i, kosten);
    }
    // The names hold for one choice only.
    d->ballholer[0] = d->ballholer[1] = -1;

    for (int s = 0; s < 2; ++s) {
        if (phase != PHASE_SPIEL && s == besitz) continue;
        if (seite[s].bester < 0) continue;
        ballholer_setzen(d, s, seite[s]);
    }
    // On equal cost side 0 provides the target. A side without candidates still has its starting
    // cost and loses to any candidate of the other.
    d->ballholer_ziel = seite[0].bester;
    if (seite[1].kosten_bester < seite[0].kosten_bester) d->ballholer_ziel = seite[1].bester;
}

// Gives the ball to p, or to nobody with -1. Returns 1 only if the holder changed; the same
// holder, a ball_zustand other than 0 or an index out of range gives 0.
int Spielfeld_Ball_Annehmen(Spielfeld_Daten* d, int p)
{
    if (!d || p < -1 || p >= SPIELFELD_SPIELER) return 0;
    if (p >= 0) annahme_vorbereiten(d, p);
    int ergebnis = 0;
    if (p != d->ballhalter && d->ball_zustand == 0) {
        halter_wechseln(d, p);
        ergebnis = 1;
    } else {
        Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
        Anweisung& a = aktuell(ball);
        a.phasendauer = 0.0f;
        if (a.tempo == 0.0f) {
            a.tempo = 20.0f;
            ball.vx = ball.vy = 20.0f;
        }
        seitenaus_erledigt(d);
    }
    // Must come after halter_wechseln, which still reads it to judge the pass.
    d->langer_ball = 0;
    d->ballbesitz_wert = 0;
    return ergebnis;
}

// Counts how often a player enters each cell of a 10 by 10 grid, two bits per cell and four cells
// to a byte. At (5400, 3400) he is in column 5, row 5, cell 55: byte 13, shifted by 6.
void Spielfeld_Aufenthalt_Zaehlen(Spielfeld_Daten* d, int e, int x, int y)
{
    if (!d || e < 0 || e >= SPIELFELD_SPIELER) return;
    // A player walking beside the pitch counts in its edge cells.
    const auto begrenzt = [](int v) { return v < 0 ? 0 : v > 9 ? 9 : v; };
    const int spalte = begrenzt(x / 1080), zeile = begrenzt(y / 680);
    Spielfeld_Spieler& s = d->spieler[e];
    // Staying in the same cell does not count again.
    if (s.aufenthalt_zelle[0] == spalte && s.aufenthalt_zelle[1] == zeile) return;
    s.aufenthalt_zelle[0] = static_cast<uint8_t>(spalte);
    s.aufenthalt_zelle[1] = static_cast<uint8_t>(zeile);
    const int zelle = spalte + 10 * zeile;
    uint8_t& byte = s.spielwerte[zelle / 4];
    const int schiebe = 2 * (zelle % 4);
    const int zaehler = (byte >> schiebe) & 3;
    // The count stops at 3; one more would spill into the neighbouring cell's bits.
    if (zaehler < 3) byte = static_cast<uint8_t>((byte & ~(3 << schiebe)) | ((zaehler + 1) << schiebe));
}

// Turns each player's grid by half a turn. Cell 55, in byte 13 at shift 6, lands in cell 44, in
// byte 11 at shift 0.
void Spielfeld_Aufenthalt_Drehen(Spielfeld_Daten* d)
{
    if (!d) return;
    // Cell c goes to cell 99 - c. Four cells fill a byte exactly, so byte b goes to byte
    // 24 - b with its four 2-bit counts in reverse order.
    static_assert(sizeof d->spieler[0].spielwerte * 4 == 100);
    constexpr int BYTES = sizeof d->spieler[0].spielwerte;
    for (Spielfeld_Spieler& s : d->spieler) {
        // An empty grid turns into itself. Most are empty: a match nobody watches never
        // fills them, and they are emptied after the first kick-off.
        uint8_t belegt = 0;
        for (int b = 0; b < BYTES; ++b) belegt |= s.spielwerte[b];
        if (belegt == 0) continue;
        // A separate buffer is needed, since writing in place would overwrite bytes not yet read.
        uint8_t neu[BYTES];
        for (int b = 0; b < BYTES; ++b) {
            const unsigned x = s.spielwerte[b];
            neu[BYTES - 1 - b] =
                static_cast<uint8_t>(((x & 0x03u) << 6) | ((x & 0x0Cu) << 2) | ((x & 0x30u) >> 2) | ((x & 0xC0u) >> 6));
        }
        std::memcpy(s.spielwerte, neu, sizeof neu);
    }
}
