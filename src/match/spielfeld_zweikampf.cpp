#include "match/spielfeld_zweikampf.h"

#include "club/bank.h"
#include "club/spieler.h"
#include "match/ki_routinen.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_entscheidung.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_koerperkontakt.h"
#include "match/spielfeld_meldung.h"
#include "platform/sortmisch.h"
#include "season/spiele.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

float ball_alt[2];

constexpr int ANIM_STEHEN_MUEDE = 125;
constexpr int ANIM_BRUSTANNAHME = 72;
constexpr int ANIM_FUSSANNAHME_HOCH = 73;
constexpr int ANIM_FALLRUECKZIEHER = 134;
constexpr int ANIM_FAHNE_HOCH = 92;
constexpr int ANIM_PFEIFT = 88;





// A shot the keeper held (the event sets its home bit anew by the ball's half).
uint32_t gehalten(const Spielfeld_Daten* d)
{
    return static_cast<uint32_t>(1 - d->ballbesitz) | SPIEL_EREIGNIS_SCHUSS | SPIEL_EREIGNIS_GEHALTEN;
}

void stimmung_plus(Spielfeld_Daten* d, int s, int n)
{
    d->stimmung[s] = d->stimmung[s] + n > 100 ? 100 : d->stimmung[s] + n;
}

// The x of the goal line side s attacks.
float angriffs_linie(const Spielfeld_Daten* d, int s)
{
    return (s ^ (d->seiten_getauscht ? 1 : 0)) == 0 ? static_cast<float>(SPIELFELD_LAENGE) : 0.0f;
}

// The x of side s's own goal line.
float eigene_linie(const Spielfeld_Daten* d, int s)
{
    return angriffs_linie(d, s) == 0.0f ? static_cast<float>(SPIELFELD_LAENGE) : 0.0f;
}

float abstand(float ax, float ay, float bx, float by) { return Spielfeld_Zweikampf_Abstand(ax, ay, bx, by); }

// Stands the object where it is with an animation played a number of times.
void anhalten(Spielfeld_Daten* d, int o, int animation, int mal)
{
    const Spielfeld_Objekt& ob = d->objekt[o];
    const Spielfeld_Animation* a = Spielfeld_Animation_Zeile(animation);
    SetZSA(d, o, ob.x, ob.y, 0.0f, 0.0f, animation, 0, a ? a->ms_pro_phase : 0.0f, 0, -1, 1, mal, 0, 1);
}

void karriere(const Spielfeld_Daten* d, int e, int code)
{
    if (d->spieler[e].spieler >= 0) Spieler_Wert(code, d->spieler[e].spieler, 1, ZAEHLE_HOCH);
}

// A duel that changed possession: counters 4 (duels) for both, 3 (lost) for the loser.
void duell_zaehlen(Spielfeld_Daten* d, int sieger, int verlierer)
{
    Spielfeld_Statistik(d, sieger, 4);
    Spielfeld_Statistik(d, verlierer, 4);
    Spielfeld_Statistik(d, verlierer, 3);
    karriere(d, sieger, SP_ZWEIKAEMPFE);
    karriere(d, sieger, SP_ZWEIKAEMPFE_GEWONNEN);
    karriere(d, verlierer, SP_ZWEIKAEMPFE);
}

// Each listed player's distance from the ball is kept as abstand() would root it: the sum
// of squares in double, and the distance itself only where that sum is no finite number.
// Most players are far from the ball and are only compared with a limit, which the sum
// mostly answers without the root.
struct Scan {
    int liste[SPIELFELD_SPIELER];
    double summe[SPIELFELD_SPIELER];
    float ohne_summe[SPIELFELD_SPIELER];
    int anzahl = 0;
    float abseits = 0.0f;
};

// The distance of listed entry i from the ball, to the last bit as abstand() gives it.
float abstand_von(const Scan& s, int i)
{
    const double q = s.summe[i];
    return q <= std::numeric_limits<double>::max() ? static_cast<float>(std::sqrt(q)) : s.ohne_summe[i];
}

// abstand_von(s, i) < grenze: a sum that is no finite number comes from a point that is
// no number or infinitely far, whose distance is below no limit either.
bool naeher_als(const Scan& s, int i, float grenze) { return Spielfeld_Zweikampf_Unter(s.summe[i], grenze); }

// Who is on the pitch, how far each is from the ball, each side's nearest player and
// the defenders' distances to the goal line the holder's side attacks. The nearest so far
// and the deepest defender are kept here and written when all are seen.
void umschau(Spielfeld_Daten* d, Scan& s, float bx, float by)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int h = d->ballhalter;
    const bool halter = h >= 0 && h < SPIELFELD_SPIELER;
    const int hs = halter ? seite_von(h) : 0;
    const float G = halter ? angriffs_linie(d, hs) : 0.0f;
    float erster = halter ? 10800.0f : 0.0f, zweiter = erster;
    float linie_x = 5400.0f;
    int linie_p = -1;
    const int deckung[2] = {d->deckung[0], d->deckung[1]};
    int naechster[2] = {-1, -1};
    float naechster_abstand[2] = {10800.0f, 10800.0f};
    // The nearest distance so far squared, exact in double: a sum of squares at or above
    // it has a root at or above that distance, and rounding it to float keeps it there.
    double naechster_quadrat[2] = {10800.0 * 10800.0, 10800.0 * 10800.0};
    const float vx = bx + ball.vx, vy = by + ball.vy;
    for (int p = 0; p < SPIELFELD_SPIELER; ++p) {
        const Spielfeld_Spieler& e = d->spieler[p];
        const Spielfeld_Objekt& ob = d->objekt[p];
        if (!(e.status & SF_STATUS_FELD) || !ob.aktiv || ob.y < 0.0f) continue;
        const int i = s.anzahl++;
        s.liste[i] = p;
        if ((e.status & 0xFF) != SF_STATUS_FELD) {
            s.summe[i] = 10800.0 * 10800.0;  // 108 m, rooted exactly
            continue;
        }
        s.summe[i] = Spielfeld_Zweikampf_Quadratsumme(ob.x, ob.y, bx, by);
        if (!(s.summe[i] <= std::numeric_limits<double>::max())) s.ohne_summe[i] = abstand(ob.x, ob.y, bx, by);
        const int ps = seite_von(p);
        if (halter) {
            if (ps != hs) {
                const float g = std::fabs(G - ob.x);
                if (g < erster) {
                    zweiter = erster;
                    erster = g;
                } else if (g < zweiter) {
                    zweiter = g;
                }
            } else if (p != h && ((G == 0.0f && ob.x < linie_x) || (G != 0.0f && ob.x > linie_x))) {
                linie_x = ob.x;
                linie_p = p;
            }
        }
        float n;
        if (deckung[ps] == p) {
            n = abstand_von(s, i);
        } else {
            if (Spielfeld_Zweikampf_Quadratsumme(ob.x, ob.y, vx, vy) >= naechster_quadrat[ps]) continue;
            n = abstand(ob.x, ob.y, vx, vy);
        }
        if (n < naechster_abstand[ps]) {
            naechster[ps] = p;
            naechster_abstand[ps] = n;
            naechster_quadrat[ps] = static_cast<double>(n) * n;
        }
    }
    d->abwehrlinie_x = linie_x;
    if (linie_p >= 0) {
        d->abwehrlinie_y = d->objekt[linie_p].y;
        d->foul_spieler = linie_p;
    }
    for (int k = 0; k < 2; ++k) {
        d->naechster[k][0] = naechster[k];
        d->naechster_abstand[k][0] = naechster_abstand[k];
    }
    s.abseits = zweiter > 5400.0f ? 5400.0f : zweiter;
}

// The dangerous play of an overhead kick among opponents: the linesman of the ball's half
// raises his flag.
void gefaehrliches_spiel(Spielfeld_Daten* d, int p, int A, float bx)
{
    d->duell_anzeige = 0;
    if (A != ANIM_FALLRUECKZIEHER) return;
    const Spielfeld_Objekt& P = d->objekt[p];
    const int s = seite_von(p);
    int gewaehlt = -1, rx = 0, ry = 0;
    const int n = KI_Zone_Gegner_Waehlen(d, s, static_cast<int>(P.x - 100.0f), static_cast<int>(P.y - 40.0f),
                                         static_cast<int>(P.x + 100.0f), static_cast<int>(P.y + 40.0f), &gewaehlt, &rx,
                                         &ry, 100);
    if (n < 1) return;
    d->foul = 1;
    d->duell_anzeige = 1;
    const int l = bx <= 5400.0f ? OBJ_LINIENRICHTER_1 : OBJ_LINIENRICHTER_2;
    anhalten(d, l, ANIM_FAHNE_HOCH, 1);
    d->foul_x = P.x;
    d->foul_y = P.y;
    d->foul_spieler = p;
    d->foul_seite = 1 - s;
}

// A beaten challenger close enough to his own goal may poke the ball away.
void wegspitzeln(Spielfeld_Daten* d, int p, const Anweisung& I)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int s = seite_von(p);
    const Spielfeld_Spieler& e = d->spieler[p];
    const float weg = std::fabs(ball.x - eigene_linie(d, s));
    if (!(weg < static_cast<float>(e.faehigkeit[FAEHIGKEIT_TACKLING] + 2000 + 10 * d->einsatzwert[s]))) return;
    int bis = static_cast<int>(2.0f * d->laengenfaktor);
    if (bis < 1) bis = 1;
    if (!(SortMisch_Zufall(1, bis) > 2 && ball.z < 100.0f)) return;
    const int k = SortMisch_Zufall(0, 2);
    const float dx = static_cast<float>(SortMisch_Zufall(0, 200)) + d->objekt[p].vx - 100.0f;
    SortMisch_Zufall(0, 200);  // the sideways share, kept in the sequence of draws
    const float tx = k == 0 ? ball.x + dx : ball.x;
    const float ty = ball.y;
    const float tempo = static_cast<float>(SortMisch_Zufall(1200, 1800)) + I.tempo;
    SetZSA(d, OBJ_BALL, tx, ty, 0.0f, tempo, ANIM_BALL, 0, -1.0f, 0, -1, 1, -1, 0, 1);
    ball.boden_bremse_x *= 20.0f;
    ball.boden_bremse_y *= 20.0f;
    if (SortMisch_Zufall(0, 3) != 0) d->ballbesitz = static_cast<int8_t>(1 - (d->ballbesitz ? 1 : 0));
    if (d->ballhalter >= 0 && d->ballhalter < SPIELFELD_SPIELER) d->objekt[d->ballhalter].sperre_a = 150.0f;
    d->objekt[p].sperre_a = 150.0f;
    d->objekt[p].entscheiden = 0;
}

struct Kontakt {
    int p;
    float d, R, H;
    bool parade;
    float qx, qy;
};

// The ball comes off player p.
void abprall(Spielfeld_Daten* d, const Kontakt& k)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    Anweisung& b = aktuell(ball);
    const int p = k.p, s = seite_von(p);
    Spielfeld_Objekt& P = d->objekt[p];
    const Anweisung& I = aktuell(P);
    if (k.parade && d->angezeigt) {
        Spielfeld_Meldung_Effekt(d, Spielfeld_Effekt::TORWART, static_cast<int>(ball.x));
        d->stimmung_anlass[s] = 3;
        d->stimmung_anlass[1 - s] = 1;
        stimmung_plus(d, s, 10);
        stimmung_plus(d, 1 - s, 5);
    }
    const int r1 = SortMisch_Zufall(1, 4);
    const bool x_gedreht = SortMisch_Zufall(0, 1) == 1 || k.d < 20.0f;
    if (x_gedreht) ball.vx = -ball.vx;
    const float vx0 = ball.vx, vy0 = ball.vy;
    ball.vx = static_cast<float>(r1) * ball.vx / static_cast<float>(r1 + 3);
    const int r2 = SortMisch_Zufall(1, 4);
    if (k.parade) {
        if (P.torwart && d->ball_zustand == 0) {
            Spielfeld_Ereignis(d, gehalten(d), p, d->schuetze);
            Spielfeld_Statistik(d, p, 6);
            Spielfeld_Statistik(d, p, 7);
        }
        if (d->ball_zustand == 0) {
            ball.x = k.qx;
            if (ball.x >= 0.0f && ball.x < static_cast<float>(SPIELFELD_LAENGE)) {
                d->ball_zustand = 0;
                d->tor_reaktion = 0;
            }
            if (d->ball_zustand == 0) ball.y = k.qy;
        }
        const float fy = I.ziel_unten == 1 ? 1.0f : -1.0f;
        if (fy * ball.vy >= 0.0f) ball.vy = -ball.vy;
        else if (!x_gedreht) ball.vx = -ball.vx;
    } else if (SortMisch_Zufall(0, 1) == 1) {
        ball.vy = -ball.vy;
    }
    ball.vy = static_cast<float>(r2) * ball.vy / static_cast<float>(r2 + 3);
    if (d->ball_zustand == 0) {
        ball.x += ball.vx * 0.022f;
        ball.y += ball.vy * 0.022f;
    }
    b.ziel_x = d->ball_ziel_x = ball.x + 2.0f * ball.vx;
    b.ziel_y = d->ball_ziel_y = ball.y + 2.0f * ball.vy;
    b.tempo = b.tempo * Spielfeld_Abprall_Anteil(vx0, vy0, ball.vx, ball.vy) / 100.0f;
    d->ballbesitz = static_cast<int8_t>(s);
    if (P.torwart) {
        d->torwart_beruehrt = 1;
        if (d->minute_halten > 1) --d->minute_halten;
    } else {
        d->torwart_beruehrt = 0;
    }
}

// An offence the linesman flagged (offside, dangerous play) may be whistled by the referee,
// by a draw made at every touch; one he does not whistle now is forgotten.
void foul_pfeifen(Spielfeld_Daten* d, bool gegner_am_start)
{
    const int pfiff = SortMisch_Zufall(0, 6 - d->schiri_fouls);
    if (pfiff < 3 && d->foul == 1 && !gegner_am_start) {
        anhalten(d, OBJ_SCHIRI, ANIM_PFEIFT, 1);
        d->foul = 2;
    }
    if (d->foul != 2) d->foul = 0;
}

// The holder whom the ball has left, and who is farther from it than the newcomer, lets
// it go (not while a set piece is taken). True when the holder was near the ball.
bool halter_loesen(Spielfeld_Daten* d, const Kontakt& k)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int h0 = d->ballhalter;
    bool h0_nah = false;
    if (h0 >= 0 && h0 < SPIELFELD_SPIELER) {
        const float e = abstand(d->objekt[h0].x, d->objekt[h0].y, ball.x, ball.y);
        h0_nah = e < 200.0f;
        if (e > 90.0f && k.d < e && d->phase != PHASE_ECKE && d->phase != PHASE_ANSTOSS &&
            d->phase != PHASE_FREISTOSS) {
            d->ballhalter = -1;
            d->ballbesitz_wert = 0;
        }
    }
    return h0_nah;
}

// The holder who lost the duel to p: an opponent stands, shaken off, and is barred from
// the ball for a while his duelling and tackling set.
void verlierer_sperren(Spielfeld_Daten* d, int h, int p)
{
    d->debug_werte[5] = p;
    const Spielfeld_Spieler& eh = d->spieler[h];
    const int v = (500 - ((eh.faehigkeit[FAEHIGKEIT_ZWEIKAMPF] - eh.faehigkeit[FAEHIGKEIT_TACKLING]) >> 1)) >> 1;
    if (seite_von(h) != seite_von(p)) {
        Spielfeld_Objekt& H0 = d->objekt[h];
        if (aktuell(H0).merker == 0) anhalten(d, h, ANIM_STEHEN_MUEDE, 2);
        H0.sperre_a = static_cast<float>(v + 250);
        H0.entscheiden = 1;
    }
}

// p takes the ball: a keeper's catch of the other side's ball is a save; an outfield
// player standing still takes a high ball on his chest or his foot. True for the chest.
bool ball_annehmen(Spielfeld_Daten* d, const Kontakt& k, const Anweisung& I, const Spielfeld_Animation* anim, float fx,
                   float fy)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int p = k.p, s = seite_von(p);
    Spielfeld_Objekt& P = d->objekt[p];
    bool brust = false;
    if (Spielfeld_Ball_Annehmen(d, p)) {
        if (P.torwart && d->ballbesitz != s) {
            Spielfeld_Ereignis(d, gehalten(d), p, d->passgeber);
            Spielfeld_Statistik(d, p, 6);
            Spielfeld_Statistik(d, p, 7);
            d->torwart_beruehrt = 1;
            if ((anim && anim->link_animation == -1) || P.ohne_ball_link) {
                ball.x = P.x - fx * k.R / 2.0f;
                ball.y = P.y - fy * k.R / 2.0f;
            }
        } else if (!P.torwart) {
            d->torwart_beruehrt = 0;
            if (P.vx + P.vy == 0.0f && I.merker == 0) {
                if (ball.z > 150.0f && ball.z < 200.0f) {
                    anhalten(d, p, ANIM_BRUSTANNAHME, 1);
                    brust = true;
                } else if (ball.z > 50.0f && ball.z <= 150.0f && ball.vx + ball.vy != 0.0f) {
                    anhalten(d, p, ANIM_FUSSANNAHME_HOCH, 1);
                }
            }
        }
        d->ballbesitz = static_cast<int8_t>(s);
    }
    return brust;
}

// The ball goes to the new holder: into a keeper's hands at his reach (a ball pushed well
// over a line keeps its state from before the touch), else 20 cm in front of the player
// on the side it came from.
void ball_an_den_mann(Spielfeld_Daten* d, const Kontakt& k, float fx, float fy, int zustand)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Spielfeld_Objekt& P = d->objekt[k.p];
    if (P.torwart && k.R > 60.0f) {
        ball.x = P.x - fx * k.R / 2.0f;
        ball.y = P.y - fy * k.R / 2.0f;
        if (ball.x > static_cast<float>(SPIELFELD_LAENGE)) {
            if (ball.x < static_cast<float>(SPIELFELD_LAENGE + 100)) ball.x = static_cast<float>(SPIELFELD_LAENGE);
            else d->ball_zustand = zustand;
        } else if (ball.x < 0.0f) {
            if (ball.x > -100.0f) ball.x = 0.0f;
            else d->ball_zustand = zustand;
        }
    } else {
        ball.x = ball_alt[0] >= P.x ? P.x + 20.0f : P.x - 20.0f;
        ball.y = ball_alt[1] > P.y ? P.y + 20.0f : P.y - 20.0f;
    }
    d->halter_am_ball = 1;
    if (ball.vy < 0.0f) ball.y += 2.0f;
}

// The ball in play stops at the holder's feet. A ball still rising that he takes neither
// on the chest nor with a move that reaches for it bounces up off him, the lower and
// softer the better his ball control, which may also take pace off it.
void ball_stoppen(Spielfeld_Daten* d, bool brust, const Spielfeld_Animation* anim)
{
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    Anweisung& b = aktuell(ball);
    ball.vx = ball.vy = 0.0f;
    if (!brust && anim && anim->kontakthoehe == 0.0f && b.steig_tempo > 200.0f) {
        const int neu = d->ballhalter;
        const int kk = d->spieler[neu].faehigkeit[FAEHIGKEIT_BALLANNAHME];
        ball.z = 150.0f - static_cast<float>(kk) / 10.0f;
        const float grenze = 1300.0f - static_cast<float>(kk) / 1.5f;
        if (b.steig_tempo > grenze) b.steig_tempo = grenze;
        KI_Flugzeit_Steigend(d);
        if (SortMisch_Zufall(0, 999) < kk) {
            ball.vx *= 0.8f;
            ball.vy *= 0.8f;
            b.tempo *= 0.8f;
            ball.luft_bremse_x *= 15.0f;
            ball.luft_bremse_y *= 15.0f;
        }
    }
    b.ziel_x = ball.x;
    b.ziel_y = ball.y;
    b.ziel_z = 0.0f;
}

// p lost the duel to holder h: an opponent's challenge leaves him standing, barred from
// the ball for a while his duelling and tackling shorten; he may still poke it away.
void zweikampf_verloren(Spielfeld_Daten* d, int p, int h, const Anweisung& I)
{
    Spielfeld_Objekt& P = d->objekt[p];
    const Spielfeld_Spieler& ep = d->spieler[p];
    const int v = (650 - ((ep.faehigkeit[FAEHIGKEIT_ZWEIKAMPF] + ep.faehigkeit[FAEHIGKEIT_TACKLING]) >> 1)) >> 1;
    if (seite_von(h) != seite_von(p) && I.merker == 0) anhalten(d, p, ANIM_STEHEN_MUEDE, 2);
    P.sperre_a = static_cast<float>(v + 250);
    P.entscheiden = 1;
    if (p != h) wegspitzeln(d, p, I);
}

// A player other than the holder gets to the ball: he takes it loose, or challenges its
// holder for it. True when a loose ball was taken.
bool annehmen(Spielfeld_Daten* d, const Kontakt& k, int start_halter_seite)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const int p = k.p, s = seite_von(p);
    Spielfeld_Objekt& P = d->objekt[p];
    // The instruction he arrived with, also when a stop below gives him a new one.
    const Anweisung& I = aktuell(P);
    const int A = I.animation;
    const Spielfeld_Animation* anim = Spielfeld_Animation_Zeile(A);

    gefaehrliches_spiel(d, p, A, ball.x);
    if (P.sperre_a != 0.0f) return false;
    const bool gegner_am_start = start_halter_seite >= 0 && s != start_halter_seite;
    if (d->foul != 0 && !P.torwart && gegner_am_start) return false;
    foul_pfeifen(d, gegner_am_start);

    d->naechster[0][0] = d->naechster[1][0] = -1;
    const int h0 = d->ballhalter;
    const bool h0_nah = halter_loesen(d, k);
    const int zustand = d->ball_zustand;
    if (P.torwart && P.aktion == 0) {
        d->ball_zustand = 0;
        d->tor_reaktion = 0;
    }
    const int h = d->ballhalter;
    const bool mit_halter = h >= 0 && h < SPIELFELD_SPIELER;
    const bool frei = !mit_halter;
    if (frei || Spielfeld_Zweikampf_Gewinnt(d, h, p)) {
        const float fx = I.ziel_links == 1 ? 1.0f : -1.0f;
        const float fy = I.ziel_unten == 1 ? 1.0f : -1.0f;
        if (mit_halter) verlierer_sperren(d, h, p);
        const bool brust = ball_annehmen(d, k, I, anim, fx, fy);
        if (P.aktion != AKTION_PARTNER_BALL) P.entscheiden = 1;
        P.sperre_b = 0.0f;
        if ((P.aktion == 0 || P.torwart) && d->ballhalter >= 0) {
            ball_an_den_mann(d, k, fx, fy, zustand);
            if (d->ball_zustand == 0) ball_stoppen(d, brust, anim);
        }
    } else {
        zweikampf_verloren(d, p, h, I);
    }

    // A duel that changed the side in possession is counted for both.
    if (h0 >= 0 && h0 < SPIELFELD_SPIELER && (d->ballhalter >= 0 || h0_nah) && d->ballbesitz != seite_von(h0)) {
        const int w = d->ballhalter >= 0 ? d->ballhalter : h0;
        duell_zaehlen(d, w, w == h0 ? p : h0);
    }
    return frei;
}

// Players the ball comes near, or whose zone it enters, are asked to think again.
void anstossen(Spielfeld_Daten* d, const Scan& s, int naechster_vorher[2], bool frei_genommen, float bx, float by)
{
    const int h = d->ballhalter;
    const bool ohne = h < 0 || h >= SPIELFELD_SPIELER;
    for (int seite = 1; seite >= 0; --seite) {
        if (!ohne && seite_von(h) == seite) continue;
        const int n = d->naechster[seite][0];
        if (n < 0 || n == naechster_vorher[seite] || d->objekt[n].aktion != 0) continue;
        if (d->standard_zaehler[1] || d->standard_laeuft) continue;
        d->objekt[n].entscheiden = 1;
    }
    if (!frei_genommen) return;
    for (int i = 0; i < s.anzahl; ++i) {
        Spielfeld_Objekt& ob = d->objekt[s.liste[i]];
        if (ob.aktion == 0 && std::fabs(ob.x - bx) < 1000.0f && std::fabs(ob.y - by) < 1000.0f) ob.entscheiden = 1;
    }
}

// Every fourth frame: the crowd's mood and the players whose zone holds the ball.
void langsamer_schritt(Spielfeld_Daten* d, const Scan& s)
{
    if (d->zweikampf_takt[0] > 0 && --d->zweikampf_takt[0] > 0) return;
    if (d->angezeigt) {
        if (Bank_Zufallszahl(0, 4) < 2)
            for (int k = 0; k < 2; ++k) d->stimmung[k] += d->stimmung[k] < 40 ? 1 : d->stimmung[k] > 40 ? -1 : 0;
        const int g = std::abs(d->tore[0] - d->tore[1]);
        if (g > 1 && Bank_Zufallszahl(0, 199 - (g > 2 ? 150 : 0)) == 0) {
            const int fuehrt = d->tore[0] > d->tore[1] ? 0 : 1;
            Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::FANGESANG, true, fuehrt == 0 ? 4 : 1,
                                        Zuschauer_Variante::EINE_VON_1_BIS_3);
            stimmung_plus(d, fuehrt, 3);
            d->stimmung[1 - fuehrt] = d->stimmung[1 - fuehrt] < 10 ? 0 : d->stimmung[1 - fuehrt] - 10;
        }
    }
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const float bx = ball.x, by = ball.y;
    d->zweikampf_takt[0] = 4;
    if (d->phase != PHASE_SPIEL) return;
    for (int i = 0; i < s.anzahl; ++i) {
        const int p = s.liste[i];
        const Spielfeld_Spieler& e = d->spieler[p];
        Spielfeld_Objekt& ob = d->objekt[p];
        if (static_cast<float>(e.laufzone[0]) <= bx && bx <= static_cast<float>(e.laufzone[1]) &&
            static_cast<float>(e.laufzone[2]) <= by && by <= static_cast<float>(e.laufzone[3]) && ob.reaktion == 0.0f &&
            !ob.entscheiden && e.status == SF_STATUS_FELD)
            ob.reaktion = 0.8f;
    }
}

// Every third frame: the body contacts between players.
void koerperkontakte(Spielfeld_Daten* d, const Scan& s)
{
    if (d->zweikampf_takt[1] > 0 && --d->zweikampf_takt[1] > 0) return;
    d->zweikampf_takt[1] = 3;
    Spielfeld_Koerperkontakte(d, s.liste, s.anzahl);
}

} // namespace

float Spielfeld_Abprall_Anteil(float vx0, float vy0, float vx, float vy)
{
    const float ax = vx0 == 0.0f ? 100.0f : std::fabs(100.0f * vx / vx0);
    const float ay = vy0 == 0.0f ? 100.0f : std::fabs(100.0f * vy / vy0);
    return (ax + ay) / 2.0f;
}

int Spielfeld_Zweikampf_Haltechance(Spielfeld_Daten* d, int h, int p)
{
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Spielfeld_Spieler& eh = d->spieler[h];
    const Spielfeld_Spieler& ep = d->spieler[p];
    const int ps = seite_von(p), hs = 1 - ps;
    int Vh, Vc;
    bool staerker;
    if (ball.z > 160.0f) {
        Vh = eh.faehigkeit[FAEHIGKEIT_KOPFBALL];
        Vc = ep.faehigkeit[FAEHIGKEIT_KOPFBALL];
        staerker = Vh >= Vc;
    } else {
        Vh = eh.faehigkeit[FAEHIGKEIT_BALLFUEHRUNG];
        Vc = ep.faehigkeit[FAEHIGKEIT_ZWEIKAMPF];
        staerker = Vh >= Vc;
        if (gehoben(ep, FAEHIGKEIT_WEITE_BAELLE) && std::fabs(ball.x - eigene_linie(d, ps)) > 5400.0f) Vh += 250;
    }
    if (d->taktik[hs][9] == 1) Vh -= 400;
    if (ep.deckt == h) {
        Vc += ep.faehigkeit[FAEHIGKEIT_MANNDECKUNG] >> 1;
        if (gehoben(ep, FAEHIGKEIT_MANNDECKUNG)) Vc += 400;
    }
    if (SortMisch_Zufall(0, 100) > d->einsatzwert[hs]) {
        Vh += Vh >> 4;
        if (eh.duell_merker) Vh += 100;
    }
    if (d->taktik[hs][5] >= 100 - SortMisch_Zufall(0, 50) && SortMisch_Zufall(0, 100) < d->taktik_abgeleitet[hs][5])
        Vh += Vh >> 3;
    if (SortMisch_Zufall(0, 100) > d->einsatzwert[ps]) {
        Vc += Vc >> 4;
        if (ep.duell_merker) Vc += 100;
    }
    if (d->taktik[ps][5] <= SortMisch_Zufall(0, 50) && SortMisch_Zufall(0, 100) < d->taktik_abgeleitet[ps][5])
        Vc += Vc >> 3;
    const int D = Vh - Vc;
    d->debug_werte[0] = h;
    d->debug_werte[1] = p;
    d->debug_werte[2] = Vh;
    d->debug_werte[3] = Vc;
    const float L = d->laengenfaktor;
    int K;
    if (L == 1.0f) {
        K = D > 0 ? 1250 + D : D > -150 ? 1100 + 5 * D : 900 + 2 * D;
    } else {
        const int l = static_cast<int>(L);
        if (D > 0 && D < 50) K = 1100 - 30 * l + D * (6 - l);
        else if (D >= 50) K = 1200 - 40 * l + D;
        else if (D > -50) K = 1000 + D * (6 - l);
        else K = 700 + 50 * l + D;
    }
    if (K > 1500) K = 1500;
    if (!staerker && K > 1200) K = 1200;
    if (K < 700) K = 700;
    if (staerker && K < 800) K = 800;
    if (d->angezeigt) {
        Spielfeld_Meldung_Zuschauer(d, Zuschauer_Situation::RAUNEN, false, 2, Zuschauer_Variante::EINE_VON_1_BIS_3);
        d->stimmung_anlass[hs] = 2;
        stimmung_plus(d, hs, 10);
    }
    int a = 0;
    if (sonder_flagge(eh, 39)) a += 2;
    if (sonder_flagge(eh, 38)) a += 1;
    if (sonder_flagge(ep, 35)) a -= 1;
    if (sonder_flagge(ep, 39)) a -= 2;
    if (sonder_flagge(ep, 43) && SortMisch_Zufall(0, 100) < 20) a -= 1;
    if (a > 0) K = 1700;
    else if (a < 0) K = 0;
    d->debug_werte[0] = h;
    d->debug_werte[4] = K;
    return K;
}

bool Spielfeld_Zweikampf_Gewinnt(Spielfeld_Daten* d, int h, int p)
{
    const int K = Spielfeld_Zweikampf_Haltechance(d, h, p);
    return SortMisch_Zufall(0, 1700) > K && d->objekt[h].aktion != AKTION_FREISTOSS_WARTEN;
}

void Spielfeld_Zweikampf_Ball_Merken(float x, float y)
{
    ball_alt[0] = x;
    ball_alt[1] = y;
}

void Spielfeld_Zweikaempfe(Spielfeld_Daten* d)
{
    if (!d) return;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    Anweisung& b = aktuell(ball);
    const int start_halter = d->ballhalter;
    const int start_seite = start_halter >= 0 && start_halter < SPIELFELD_SPIELER ? seite_von(start_halter) : -1;
    int naechster_vorher[2] = {d->naechster[0][0], d->naechster[1][0]};

    const float bx = ball.x, by = ball.y;
    d->halter_am_ball = 0;
    Scan s;
    umschau(d, s, bx, by);

    bool frei_genommen = false;
    d->scan_richtung = d->scan_richtung ? 0 : 1;
    const bool vorwaerts = d->scan_richtung;
    for (int j = 0; j < s.anzahl; ++j) {
        const int i = vorwaerts ? j : s.anzahl - 1 - j;
        const int p = s.liste[i];
        const int ps = seite_von(p);
        Spielfeld_Objekt& P = d->objekt[p];
        Anweisung& I = aktuell(P);
        const Spielfeld_Spieler& e = d->spieler[p];
        if (!(e.status & SF_STATUS_FELD) || !(d->ball_frei || P.torwart)) continue;

        // A player 2.30 m or more from the ball, without a move that reaches for it and
        // not put at 20 m by a dead ball or a keeper's lost link, keeps that distance
        // through the tests below: his reach is 60 cm at most, he is not the holder at
        // the ball, and the ball's path is not swept for him. All that can happen to him
        // is the wake-up under 35 m, so he gets only that.
        const Spielfeld_Animation* A = Spielfeld_Animation_Zeile(I.animation);
        if (!naeher_als(s, i, 230.0f) && !(A && A->kontakt_phase > 0) &&
            !((!P.torwart && !ball.aktiv) || (P.torwart && P.ohne_ball_link))) {
            if (!d->angestossen[p] && P.aktion == 0 && P.reaktion == 0.0f && !d->standard_laeuft &&
                naeher_als(s, i, 3500.0f)) {
                P.entscheiden = 1;
                d->angestossen[p] = 1;
            }
            continue;
        }
        const int h = d->ballhalter;
        const bool mit_halter = h >= 0 && h < SPIELFELD_SPIELER;
        const bool gegner = mit_halter && ps != seite_von(h);

        Kontakt k{p, abstand_von(s, i), 60.0f, I.animation == ANIM_TW_FAUST ? 0.0f : 210.0f, false, -1.0f, -1.0f};
        const int n = d->ballbesitz_wert;
        if (d->standard_zaehler[1] && !P.torwart && gegner) k.R = 6.0f;
        else if (b.tempo > 3300.0f || (n != 0 && gegner)) k.R = 60.0f / static_cast<float>(n + 1);

        if (A && A->kontakt_phase > 0) {
            const int c = A->kontakt_phase;
            const int f = std::abs(I.anim_phase - c);
            if (f < 3) {
                k.H = A->kontakthoehe + (P.torwart ? 40.0f : 10.0f) + static_cast<float>(e.faehigkeit[FAEHIGKEIT_KOPFBALL] / 30);
                const float t = KI_Lot_Auf_Bahn(ball_alt[0], ball_alt[1], ball.x, ball.y, P.x, P.y, &k.qx, &k.qy);
                if (t != -1.0f) {
                    k.R = static_cast<float>(100 - 30 * f) * A->kontaktradius / 100.0f + 60.0f;
                    k.d = t;
                    k.parade = t < k.R && A->link_animation == -1 && A->kontaktradius >= 150.0f;
                } else {
                    k.R = 70.0f - 10.0f * static_cast<float>(P.torwart ? 1 : 0);
                    if (f > 1) {
                        k.H = A->kontakthoehe / static_cast<float>(f);
                        k.R = 20.0f;
                    }
                }
            } else if (A->kontaktradius > 150.0f) {
                k.H = k.R = 20.0f;
            } else {
                k.H = 210.0f;
                k.R = 60.0f;
            }
            if (I.anim_phase >= c && A->link_animation != -1 && P.ohne_ball_link == 0 && p != h) {
                float fx = 0.0f, fy = 0.0f;
                const float t2 = KI_Lot_Auf_Bahn(ball.x, ball.y, ball.x + ball.vx * 0.022f, ball.y + ball.vy * 0.022f, P.x,
                                                 P.y, &fx, &fy);
                if (k.d < 140.0f ||
                    (t2 >= 0.0f && t2 <= static_cast<float>(100 - 20 * (f + 1)) * A->kontaktradius / 100.0f + 60.0f)) {
                    k.d = 0.0f;
                    k.H = ball.z;
                } else {
                    if (A->kontaktradius <= 1.0f) I.merker = 0;
                    P.ohne_ball_link = 1;
                    d->ball_traeger = -1;
                    for (int o = 1; o < SPIELFELD_ANWEISUNGEN; ++o) P.anweisungen[(P.slot + o) & 3].animation = -1;
                }
            }
        }
        if ((!P.torwart && !ball.aktiv) || (P.torwart && P.ohne_ball_link)) k.d = 2000.0f;

        if (k.R <= k.d && k.d < 3500.0f && !d->angestossen[p] && P.aktion == 0 && P.reaktion == 0.0f &&
            !d->standard_laeuft) {
            P.entscheiden = 1;
            d->angestossen[p] = 1;
        }
        if (k.d < 230.0f) {
            if (p == h) d->halter_am_ball = 1;
            if (k.d >= k.R && ball.z - 5.0f < k.H &&
                ((P.x - ball.x) * (P.x - ball_alt[0]) <= 0.0f || (P.y - ball.y) * (P.y - ball_alt[1]) <= 0.0f)) {
                float fx = 0.0f, fy = 0.0f;
                const float t = KI_Lot_Auf_Bahn(ball_alt[0], ball_alt[1], ball.x, ball.y, P.x, P.y, &fx, &fy);
                if (t != -1.0f) k.d = t;
            }
        }
        if (d->phase != PHASE_SPIEL && !(P.aktion != 0 && ps != d->ballbesitz)) continue;
        if (!(ball.z - 5.0f < k.H && k.d < k.R)) continue;

        // A ball just over a goal line can still be played: it goes back onto the line.
        const float laenge = static_cast<float>(SPIELFELD_LAENGE);
        if (ball.x > laenge && ball.x - 30.0f <= laenge && ball_alt[0] <= laenge) {
            ball.x = laenge;
            d->ball_zustand = 0;
            d->tor_reaktion = 0;
        } else if (ball.x < 0.0f && ball.x + 30.0f >= 0.0f && ball_alt[0] >= 0.0f) {
            ball.x = 0.0f;
            d->ball_zustand = 0;
            d->tor_reaktion = 0;
        }

        float V = static_cast<float>(2750 + e.faehigkeit[FAEHIGKEIT_BALLFUEHRUNG] / 3);
        if (p == d->ball_empfaenger) V += 200.0f;
        bool abprallen = k.parade;
        if (!abprallen && ((b.tempo > V && ball.z < 200.0f) ||
                           (ball.z > 150.0f && ps != d->ballbesitz && p != d->ball_empfaenger)) &&
            !P.torwart && p != h && P.sperre_a == 0.0f)
            abprallen = std::fabs(ball.vx) + std::fabs(ball.vy) > 2800.0f;
        if (abprallen) {
            abprall(d, k);
            continue;
        }
        if (p == h) {
            if (k.d < 30.0f && std::fabs(P.vx) + std::fabs(P.vy) < std::fabs(ball.vx) + std::fabs(ball.vy) &&
                P.aktion == 0)
                P.entscheiden = 1;
            continue;
        }
        if (annehmen(d, k, start_seite)) frei_genommen = true;
    }

    d->abseits_spieler = s.abseits;
    anstossen(d, s, naechster_vorher, frei_genommen, bx, by);
    langsamer_schritt(d, s);
    koerperkontakte(d, s);
}
