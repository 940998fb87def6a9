/*
 * Works out how fast players run, where they stand to each other and to the ball, and which
 * animation fits a contact, for the code that decides their moves. Most routines read the shared
 * Spielfeld_Daten record and hand results back through pointers, but some write to it: they mark
 * opponents, set the ball's flight clock, turn an object or end the keeper's stance. Searches walk
 * the player array in index order, with the two sides in consecutive blocks, and skip whoever is
 * not on the field. KI_Ball_Treffpunkt ties the parts together: it finds the intercept, then lets
 * KI_Ballflug_Bis move it to where the ball is low enough. Random draws come from
 * SortMisch_Zufall, so changing their number or order changes every later draw.
 */
#include "match/ki_routinen.h"
#include "match/ki_routinen_test.h"

#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_entscheidung.h"
#include "platform/sortmisch.h"
#include "platform/util.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// The speeds are worked out in km/h and handed out in cm/s, as every instruction takes them.
constexpr float KMH_ZU_CMS = 27.7778f;
// In cm/s², matching positions in cm and speeds in cm/s.
constexpr float SCHWERKRAFT = 981.0f;


// Guards indexes into spieler[]. Routines that accept any object, the ball included, test against
// SPIELFELD_OBJEKTE instead.
bool gueltig(int e) { return e >= 0 && e < SPIELFELD_SPIELER; }


// The ball's height t seconds into its flight: a fast ball falls more slowly.
float flughoehe(const Anweisung& a, float t) { return t * a.steig_tempo - (SCHWERKRAFT - a.tempo / 10.0f) * t * t; }

// The first entry of a player search that is not p, has no task, plays, and stands
// nearer than r to the point.
int im_umkreis(const Spielfeld_Daten* d, int p, float x, float y, float r, int von, int bis)
{
    // An x of -1 means "around p himself", and y is then ignored. With an invalid p the point is
    // taken as given.
    if (gueltig(p) && x == -1.0f) {
        x = d->objekt[p].x;
        y = d->objekt[p].y;
    }
    for (int k = von; k < bis; ++k) {
        const Spielfeld_Objekt& ob = d->objekt[k];
        if (k == p || ob.aktion || d->spieler[k].status != SF_STATUS_FELD) continue;
        // The first hit by index is returned, not the nearest one.
        if (Util_Length(ob.x - x, ob.y - y) < r) return k;
    }
    return -1;
}

// The table of interception actions, tried in order.
struct Abfang {
    // spalt is the tolerance on the contact radius and hoehe the one on the contact height, before
    // heading skill widens it. erster and zweiter mark rows that need the caller's flag of the
    // same name.
    int animation;
    float spalt, hoehe;
    bool erster, zweiter;
};
// The first row that fits wins, so the order is a ranking.
constexpr Abfang ABFANGEN[] = {
    {ANIM_FALLRUECKZIEHER, 60.0f, 60.0f, true, true},
    {ANIM_KOPFBALL, 60.0f, 60.0f, false, false},
    {ANIM_FLUGKOPFBALL, 40.0f, 80.0f, false, false},
    {ANIM_VOLLEY, 60.0f, 40.0f, false, true},
};

// The keeper's saves, tried in order: gap tolerance, fastest ball, lowest height, dive,
// extra phase tolerance, and whether the save ends his set-piece stance.
struct Parade {
    int animation;
    float spalt, tempo, hoehe, hecht, phase;
    bool standard_aus;
};
// Two values do more than their column says: a spalt of 200 or more also admits a save with under
// two phases left, and a hecht of 1 lowers the largest contact radius allowed for a ball within 60
// from 1 to 0.
constexpr Parade PARADEN[] = {
    {45, 40.0f, 4600.0f, 90.0f, 0.0f, 0.0f, true},     {42, 30.0f, 4600.0f, -10.0f, 0.0f, 0.0f, true},
    {41, 20.0f, 3600.0f, 220.0f, 0.0f, 0.0f, true},    {36, 80.0f, 4800.0f, 220.0f, 0.0f, 0.0f, false},
    {166, 30.0f, 4100.0f, -10.0f, 1.0f, 0.0f, true},   {170, 30.0f, 4100.0f, 51.0f, 1.0f, 0.0f, true},
    {174, 30.0f, 4100.0f, 121.0f, 1.0f, 0.0f, true},   {178, 30.0f, 4100.0f, 191.0f, 1.0f, 0.0f, true},
    {182, 30.0f, 3900.0f, -10.0f, 1.0f, 0.0f, true},   {186, 30.0f, 3900.0f, 51.0f, 1.0f, 0.0f, true},
    {190, 30.0f, 3900.0f, 121.0f, 1.0f, 0.0f, true},   {194, 30.0f, 3900.0f, 191.0f, 1.0f, 0.0f, true},
    {206, 60.0f, 4800.0f, 200.0f, 0.0f, 0.0f, false},  {198, 200.0f, 4800.0f, -10.0f, 0.0f, 0.5f, false},
    {200, 200.0f, 4800.0f, 21.0f, 0.0f, 0.5f, false},  {202, 200.0f, 4800.0f, 121.0f, 0.0f, 0.5f, false},
    {204, 200.0f, 4800.0f, 211.0f, 0.0f, 0.5f, false},
};

// A search for a free spot gives up after this many tries (a crowded or broken record
// must not hold the frame); the last point tried is taken, kept on the pitch.
constexpr int FREIER_PUNKT_VERSUCHE = 1000;

} // namespace

// ---- speeds ---------------------------------------------------------------------------

float KI_Laufgeschwindigkeit(const Spielfeld_Spieler* e)
{
    if (!e) return 10.0f * KMH_ZU_CMS;
    // With a pace of 500, an einsatz of 4 and a stamina of 10000 this gives 5 + 24.88 + 0 = 29.88
    // km/h. The stamina factor is then exactly 1, so about 830 cm/s are returned.
    float v = static_cast<float>(e->faehigkeit[FAEHIGKEIT_TEMPO]) / 100.0f + 24.88f + static_cast<float>(4 - e->einsatz);
    const float k = static_cast<float>(e->kondition);
    // Tired players slow down more steeply below 3000; the steep part starts where it
    // meets the gentle one, so that nobody runs faster for having less stamina.
    const float sanft = (k + 50000.0f) / 60000.0f;
    if (e->kondition >= 3000) {
        v = v * sanft;
    } else {
        // At a stamina of 1000 the steep factor is 3000 / 5000 = 0.6. It reaches the limit of
        // 53000 / 60000 = 0.883 at about 2417, so from there up to 3000 the factor stays flat.
        const float steil = (k + 2000.0f) / 5000.0f;
        const float grenze = (3000.0f + 50000.0f) / 60000.0f;
        v = v * (steil < grenze ? steil : grenze);
    }
    // The floor of 10 km/h is applied before the conversion, so even an exhausted player gets
    // about 278 cm/s.
    return (v < 10.0f ? 10.0f : v) * KMH_ZU_CMS;
}

float KI_Sprintgeschwindigkeit(const Spielfeld_Spieler* e, int ohne_kondition, int t)
{
    if (!e) return 10.0f * KMH_ZU_CMS;
    // The sprint starts 2 km/h lower than the run and gains 1 km/h per 25 of t, so a t of 50 makes
    // up the difference.
    float v = static_cast<float>(e->faehigkeit[FAEHIGKEIT_TEMPO]) / 100.0f + 24.88f + static_cast<float>(4 - e->einsatz) - 2.0f +
              static_cast<float>(t) / 25.0f;
    // Stamina of 3000 or more costs nothing here, unlike in KI_Laufgeschwindigkeit. Just below
    // 3000 the factor is close to 1, so there is no jump at the limit.
    if (e->kondition < 3000 && !ohne_kondition) v = v * (static_cast<float>(e->kondition) + 2000.0f) / 5000.0f;
    // This returns before the duel bonus, so a player at the floor gets none.
    if (v < 10.0f) return 10.0f * KMH_ZU_CMS;
    // The marker is read as a signed byte: 1 to 127 add 8 km/h, while 128 to 255 read as negative
    // and add 3.
    if (e->duell_merker != 0) v += static_cast<int8_t>(e->duell_merker) < 0 ? 3.0f : 8.0f;
    return v * KMH_ZU_CMS;
}

// ---- distances and points ---------------------------------------------------------------

int KI_Abstand_Zum_Tor(const Spielfeld_Daten* d, int e)
{
    // Bad input gives 0, which a caller cannot tell from standing on the goal point.
    if (!d || !gueltig(e)) return 0;
    // The goal is picked by the side in possession of the ball, not by the side e plays for.
    const int s = Spielfeld_Ballbesitz_Seite(d);
    const Spielfeld_Objekt& ob = d->objekt[e];
    const float dx = static_cast<float>(d->tor_x[s]) - std::trunc(ob.x);
    const float dy = static_cast<float>(d->tor_y[s]) - std::trunc(ob.y);
    return static_cast<int>(Util_Length(dx, dy));
}

float KI_Objekt_Abstand(const Spielfeld_Daten* d, int a, int b)
{
    if (!d || a < 0 || a >= SPIELFELD_OBJEKTE || b < 0 || b >= SPIELFELD_OBJEKTE) return 0.0f;
    return Util_Length(d->objekt[a].x - d->objekt[b].x, d->objekt[a].y - d->objekt[b].y);
}

void KI_Punkt_Im_Anstosskreis(float mx, float my, float* x, float* y)
{
    // Points are drawn from a square, x 4500 to 6300 and y 2503 to 4303 in steps of 10, until one
    // lies within KI_ANSTOSSKREIS of (mx, my). If the tries run out, the last point stays, even if
    // it is too far away.
    for (int i = 0; i < KI_MAX_ZIEHUNGEN; ++i) {
        const int a = SortMisch_Zufall(0, 180);
        const int b = SortMisch_Zufall(0, 180);
        *x = static_cast<float>(4500 + 10 * a);
        *y = static_cast<float>(2503 + 10 * b);
        if (Util_Length(*x - mx, *y - my) <= KI_ANSTOSSKREIS) break;
    }
}

void KI_Spielfeld_Begrenzen(float* x, float* y)
{
    // Either pointer may be null, so one coordinate can be limited alone. The limits keep a point
    // at least 50 inside the pitch's near edges, which is stricter than Spielfeld_Auf_Platz, where
    // the edge itself still counts.
    if (x) *x = *x < 50.0f ? 50.0f : (*x > 10750.0f ? 10750.0f : *x);
    if (y) *y = *y < 50.0f ? 50.0f : (*y > 6756.0f ? 6756.0f : *y);
}

bool Spielfeld_Auf_Platz(float x, float y)
{
    return x >= 0.0f && x <= static_cast<float>(SPIELFELD_LAENGE) && y >= 0.0f &&
           y <= static_cast<float>(SPIELFELD_BREITE);
}

float KI_Gerade_Y(float x1, float y1, float x2, float y2, float X)
{
    // A vertical line has no slope; the nudge keeps the division finite, and X = x1 still gives
    // y1.
    if (x2 == x1) x2 = x1 + 0.001f;
    return y1 + (X - x1) * (y2 - y1) / (x2 - x1);
}

int KI_Winkel(int a, int b) { return Util_Angle(a, b); }

float KI_Lot_Auf_Bahn(float x1, float y1, float x2, float y2, float px, float py, float* fx, float* fy)
{
    // The foot is preset to (-1, -1), which the caller keeps when the foot falls outside the path
    // and -1 is returned.
    float lx = -1.0f, ly = -1.0f;
    if (fx) *fx = lx;
    if (fy) *fy = ly;
    // For a path parallel to an axis the midpoint is handed out as the foot, and the distance is
    // measured to it without the range check below.
    if (y1 == y2 || x1 == x2) {
        if (y1 == y2) {
            lx = (x1 + x2) / 2.0f;
            ly = y1;
        } else {
            lx = x1;
            ly = (y1 + y2) / 2.0f;
        }
        if (fx) *fx = lx;
        if (fy) *fy = ly;
        return Util_Length(px - lx, py - ly);
    }
    float m = (y2 - y1) / (x2 - x1);
    float c = y1 - m * x1;
    if (c == 0.0f) {
        // A line through the origin is moved a little off it.
        if (x1 + y1 == 0.0f)
            x1 += 0.001f;
        else
            y2 += 0.001f;
        m = (y2 - y1) / (x2 - x1);
        c = y1 - m * x1;
    }
    // For the path (0,100) to (100,200), m is 1 and c is 100. The point (100,100) gets the foot
    // (50,150) and a distance of 100 / sqrt(2), about 70.7.
    lx = (px + m * (py - c)) / (m * m + 1.0f);
    ly = m * lx + c;
    // The path counts a little beyond its end, a twenty-fifth of its extent across.
    const float rand = std::fabs(y2 - y1) / 25.0f;
    // The margin is added at the end (x2, y2) alone; the start is a hard limit. A path from y 100
    // to 200 accepts feet from 100 to 204.
    const float unten = y2 >= y1 ? y1 : y2 - rand;
    const float oben = y2 >= y1 ? y2 + rand : y1;
    if (ly < unten || ly > oben) return -1.0f;
    if (fx) *fx = lx;
    if (fy) *fy = ly;
    return std::fabs(m * px - py + c) / std::sqrt(m * m + 1.0f);
}

// ---- counts and searches ------------------------------------------------------------------

int Spielfeld_Gegner_Zaehlen(Spielfeld_Daten* d, int p, int art, float r, int bewegt, int markieren)
{
    if (!d || !gueltig(p)) return 0;
    // art 0 takes the first side, 1 the second, and any other value both.
    const int von = art == 1 ? SPIELFELD_SEITE : 0;
    const int bis = art == 0 ? SPIELFELD_SEITE : SPIELFELD_SPIELER;
    const Spielfeld_Objekt& po = d->objekt[p];
    const float vx = bewegt ? po.vx : 0.0f, vy = bewegt ? po.vy : 0.0f;
    int n = 0;
    for (int k = von; k < bis; ++k) {
        if (k == p || d->spieler[k].status != SF_STATUS_FELD) continue;
        Spielfeld_Objekt& ob = d->objekt[k];
        const float dx = std::fabs(ob.x + vx - po.x), dy = std::fabs(ob.y + vy - po.y);
        // The area is a square of half-width r, not a circle.
        if (dx >= r || dy >= r) continue;
        ++n;
        // Whoever is nearly level in y counts twice, so the result is a weight and not a head
        // count. With r = 600, a dy of 150 adds 2 and a dy of 200 adds 1.
        if (dy < r / 3.0f) ++n;
        if (markieren) {
            // Marking writes to the record: each counted player remembers p, and a later call for
            // another p overwrites that. In open play with no set piece running he is also told to
            // decide anew.
            d->spieler[k].ki_merker = static_cast<uint8_t>(p);
            if (d->phase == PHASE_SPIEL && d->standard_laeuft == 0 && !ob.entscheiden) ob.entscheiden = 1;
        }
    }
    return n;
}

namespace {

// Each bucket's count becomes the count of it and all nearer ones. A count of all players
// fits a byte, so eight buckets are run up in a word without a carry between them (on a
// little-endian machine), the word's last count is added to every bucket of the next
// one, and the rest go one by one.
void laufend_zaehlen(uint8_t* summen, int nb)
{
    static_assert(SPIELFELD_SPIELER < 256);
    uint8_t lauf = 0;
    int s = 0;
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t davor = 0;
        for (; s + 8 <= nb; s += 8) {
            // memcpy is used because the byte array need not be aligned for a 64-bit word.
            uint64_t w;
            std::memcpy(&w, summen + s, sizeof w);
            // The three shifts add up neighbours 1, 2 and 4 bytes away. Counts 1,0,2,0,0,0,0,0
            // become 1,1,2,2,0,0,0,0, then 1,1,3,3,2,2,0,0 and finally 1,1,3,3,3,3,3,3.
            w += w << 8;
            w += w << 16;
            w += w << 32;
            w += davor;
            std::memcpy(summen + s, &w, sizeof w);
            // The top byte holds the total so far; the multiplication copies it into all eight
            // bytes, ready to be added to the next word.
            davor = (w >> 56) * 0x0101010101010101u;
        }
        lauf = static_cast<uint8_t>(davor);
    }
    for (; s < nb; ++s) {
        lauf = static_cast<uint8_t>(lauf + summen[s]);
        summen[s] = lauf;
    }
}

} // namespace

int KI_Umgebung_Suchen(const Spielfeld_Daten* d, int R, int art, int hinten, int p, float x, float y, int* liste,
                       float* abstaende, int8_t* faecher, uint8_t* summen, int kapazitaet)
{
    if (!d) return 0;
    // Without a valid p the search runs around (x, y) for the side in possession; with one, his
    // own position and side replace both.
    int S = Spielfeld_Ballbesitz_Seite(d);
    if (gueltig(p)) {
        x = d->objekt[p].x;
        y = d->objekt[p].y;
        S = seite_von(p);
    }
    // One bucket covers 100, and a remainder is dropped: R = 1250 gives 12 buckets, so a player at
    // 1230 is listed but counted in no bucket. The caller must provide nb bytes in summen and nb
    // rows of SPIELFELD_SPIELER in faecher.
    const int nb = R / 100 > 0 ? R / 100 : 0;
    // A row ends at its first -1 and nothing reads past it, so a row is opened by its
    // first byte and every entry marks the end behind it; the rest of a row is not touched.
    if (faecher)
        for (int r = 0; r < nb; ++r) faecher[r * SPIELFELD_SPIELER] = -1;
    if (summen) std::memset(summen, 0, static_cast<size_t>(nb));
    int von = 0, bis = SPIELFELD_SPIELER;
    if (art == 1 || art == 2) {
        const int seite = art == 1 ? S : 1 - S;
        von = seite * SPIELFELD_SEITE;
        bis = von + SPIELFELD_SEITE;
    }
    // True when side S attacks towards larger x, which turns around when the sides are swapped.
    const bool nach_rechts = S == (d->seiten_getauscht ? 1 : 0);
    int n = 0;
    for (int k = von; k < bis; ++k) {
        if (k == p || d->spieler[k].status != SF_STATUS_FELD) continue;
        const Spielfeld_Objekt& ob = d->objekt[k];
        const float dist = Util_Length(ob.x - x, ob.y - y);
        // Written so that a distance of NaN is left out too: it would index the buckets
        // far outside them.
        if (!(dist < static_cast<float>(R))) continue;
        // n goes on counting past kapazitaet, so the return value can exceed the number of entries
        // stored. Players beyond the capacity are missing from the buckets and counts too.
        const int index = n++;
        if (index >= kapazitaet) continue;
        if (liste) liste[index] = k;
        // Behind means that his lead in playing direction is less than half his distance minus
        // 100. At a distance of 400 everyone less than 100 ahead is behind, including those level
        // with the point. The sign of the stored distance carries this.
        const bool dahinter =
            nach_rechts ? ob.x - dist / 2.0f + 100.0f < x : ob.x + dist / 2.0f - 100.0f > x;
        const float gezeichnet = dahinter ? -dist : dist;
        if (abstaende) abstaende[index] = gezeichnet;
        // The rows of faecher go by the gap in x alone, whereas summen goes by the straight
        // distance.
        const int fach = static_cast<int>(std::fabs(x - ob.x) / 100.0f);
        if (faecher && fach < nb) {
            int8_t* zeile = faecher + fach * SPIELFELD_SPIELER;
            int i = 0;
            while (i < SPIELFELD_SPIELER - 1 && zeile[i] != -1) ++i;
            zeile[i] = static_cast<int8_t>(index);
            if (i + 1 < SPIELFELD_SPIELER) zeile[i + 1] = -1;
        }
        // A counted player goes into the count of his own bucket here; the counts are
        // run up into "nearer than" after the loop.
        if (summen && !(hinten && dahinter && gezeichnet < -100.0f)) {
            // A player at 250 goes into bucket 2. After the run-up, summen[2] holds all counted
            // players nearer than 300.
            const int ab = static_cast<int>(dist / 100.0f);
            if (ab < nb) ++summen[ab];
        }
    }
    if (summen) laufend_zaehlen(summen, nb);
    return n;
}

void KI_Passweg_Ohne_Zaehlen(Spielfeld_Daten* d, int O)
{
    if (!d || O < 0 || O >= SPIELFELD_OBJEKTE) return;
    Spielfeld_Objekt& o = d->objekt[O];
    // An object already in motion keeps its velocity. A caller that skips the count can call this
    // to leave O as KI_Passweg_Zaehlen would.
    if (o.vx + o.vy != 0.0f) return;
    SetVel(&o, 138.89f);
    SetVel(&o, 0.0f);
}

int KI_Passweg_Zaehlen(Spielfeld_Daten* d, int, int O, float x, float y, int seite, float* naechster_abstand,
                       int* naechster, float W, int* nebenan, int* auf_linie)
{
    // If nobody is in the lane, the nearest distance stays W and the nearest player stays 0, so
    // *naechster means something only when the count is above zero.
    float bester = W;
    int wer = 0, neben = 0, linie = 0, n = 0;
    if (d && O >= 0 && O < SPIELFELD_OBJEKTE) {
        Spielfeld_Objekt& o = d->objekt[O];
        float ox = o.x, oy = o.y;
        // Both nudges keep the lane off the axes, so that the slope is neither infinite nor zero.
        if (x == ox) x += 0.001f;
        if (y == oy) y += 0.001f;
        float m = (y - oy) / (x - ox);
        float c = oy - m * ox;
        if (c == 0.0f) {
            if (ox == 0.0f && oy == 0.0f)
                ox += 0.001f;
            else
                oy += 0.001f;
            m = (y - oy) / (x - ox);
            c = oy - m * ox;
        }
        // The count reads nothing of O's motion, so O's aiming is done before it.
        KI_Passweg_Ohne_Zaehlen(d, O);
        if (m != 0.0f) {
            const float wurzel = std::sqrt(m * m + 1.0f);
            bool torwart_genommen = false;
            const int von = seite ? SPIELFELD_SEITE : 0;
            for (int k = von; k < von + SPIELFELD_SEITE; ++k) {
                if (d->spieler[k].status != SF_STATUS_FELD) continue;
                const Spielfeld_Objekt& ob = d->objekt[k];
                // e is the player's distance from the line, and (fx, fy) below is the foot of his
                // perpendicular on it.
                const float e = std::fabs(m * ob.x - ob.y + c) / wurzel;
                if (e >= W) continue;
                const float fx = (ob.x + m * (ob.y - c)) / (m * m + 1.0f);
                const float fy = m * fx + c;
                int nah = 0;
                const bool auf_bahn = (fy >= oy && fy <= y) || (fy <= oy && fy >= y);
                if (!auf_bahn) {
                    if (Util_Length(fx - ox, fy - oy) < 70.0f)
                        nah = 1;
                    else if (Util_Length(fx - x, fy - y) >= W)
                        continue;
                }
                // The lane narrows towards O.
                float t = (fx - ox) / (x - ox);
                // t is the share of the lane covered at the foot. With W = 300 a player at t =
                // 0.05 counts up to 15 from the line, and one at 0.2 is treated as 0.4 and counts
                // up to 120.
                if (t > 0.1f && t < 0.4f) t = 0.4f;
                if (t * W < e) continue;
                neben += nah;
                ++n;
                // Close to the line means within 120 near O, widening to 240 at the target; at t =
                // 0.5 the limit is 180.
                if (e < (t + 1.0f) * 120.0f) ++linie;
                // The first keeper in the lane is reported even if an outfield player is nearer,
                // and nobody replaces him afterwards.
                if (!torwart_genommen && (e < bester || ob.torwart)) {
                    bester = e;
                    wer = k;
                    if (ob.torwart) torwart_genommen = true;
                }
            }
        }
    }
    if (naechster_abstand) *naechster_abstand = bester;
    if (naechster) *naechster = wer;
    if (nebenan) *nebenan = neben;
    if (auf_linie) *auf_linie = linie;
    return n;
}

int KI_Zone_Gegner_Waehlen(const Spielfeld_Daten* d, int s, int x1, int y1, int x2, int y2, int* gewaehlt,
                           int* ref_x, int* ref_y, int prozent)
{
    if (gewaehlt) *gewaehlt = -1;
    if (!d) return 0;
    s = s ? 1 : 0;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const bool eigenes_tor_links = (s ^ (d->seiten_getauscht ? 1 : 0)) == 0;
    // The reference point lies on the zone's edge nearest side s's own goal, in y as near to the
    // middle of the pitch as the zone allows.
    const int rx = eigenes_tor_links ? x1 : x2;
    // The zone is shortened only when the caller asks for the reference point, and from the edge
    // away from the own goal. With x from 0 to 2000, 25 percent and the own goal on the left, it
    // ends at 1500.
    if (ref_x) {
        const int schub = (x2 - x1) * prozent / 100;
        if (eigenes_tor_links)
            x2 -= schub;
        else
            x1 += schub;
    }
    int ry = SPIELFELD_MITTE_Y;
    if (y2 < SPIELFELD_MITTE_Y)
        ry = y2;
    else if (y1 > SPIELFELD_MITTE_Y)
        ry = y1;
    if (ref_x) *ref_x = rx;
    if (ref_y) *ref_y = ry;
    const int von = s == 0 ? SPIELFELD_SEITE : 0;
    int n = 0;
    float bester = 21600.0f;
    for (int k = von; k < von + SPIELFELD_SEITE; ++k) {
        if (d->spieler[k].status != SF_STATUS_FELD) continue;
        const Spielfeld_Objekt& ob = d->objekt[k];
        if (!(ob.x > static_cast<float>(x1) && ob.x < static_cast<float>(x2) && ob.y > static_cast<float>(y1) &&
              ob.y < static_cast<float>(y2)))
            continue;
        ++n;
        // Such a player is still in the returned count, but three or more on him rule him out as a
        // choice.
        if (!gewaehlt || d->spieler[k].bedraengung >= 3) continue;
        // Each step of bedraengung weighs like 2000 of extra distance: a man 900 away with one on
        // him scores 2900 and loses to a free man at 2500.
        float wert = Util_Length(ob.x - static_cast<float>(rx), ob.y - static_cast<float>(ry)) +
                     2000.0f * static_cast<float>(d->spieler[k].bedraengung);
        // A ball holder with a scoring chance is rated as if he stood 1500 nearer.
        if (d->ballhalter == k && d->torchance) wert -= 1500.0f;
        if (wert < bester) {
            bester = wert;
            *gewaehlt = k;
        }
    }
    return n;
}

int KI_Spieler_In_Box(const Spielfeld_Daten* d, int p, float x1, float y1, float x2, float y2, int* letzter)
{
    if (letzter) *letzter = -1;
    if (!d) return 0;
    // The corners may come in any order. Players exactly on the border are left out.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    int n = 0;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        if (k == p || d->spieler[k].status != SF_STATUS_FELD) continue;
        const Spielfeld_Objekt& ob = d->objekt[k];
        if (ob.x > x1 && ob.x < x2 && ob.y > y1 && ob.y < y2) {
            ++n;
            // Overwritten at each hit, so the highest index in the box remains.
            if (letzter) *letzter = k;
        }
    }
    return n;
}

int KI_Gegner_Im_Umkreis(const Spielfeld_Daten* d, int p, float x, float y, float r)
{
    if (!d) return -1;
    // Indexes above 16 search the first side and all others the second, including a p of -1.
    const int von = p > 16 ? 0 : SPIELFELD_SEITE;
    return im_umkreis(d, p, x, y, r, von, von + SPIELFELD_SEITE);
}

int KI_Spieler_Im_Umkreis(const Spielfeld_Daten* d, int p, float x, float y, float r)
{
    if (!d) return -1;
    return im_umkreis(d, p, x, y, r, 0, SPIELFELD_SPIELER);
}

void KI_Freien_Punkt_Suchen(const Spielfeld_Daten* d, int p, int, int ball, float r, float* x, float* y,
                            int eigene_seite)
{
    if (!d || ball < 0 || ball >= SPIELFELD_OBJEKTE) return;
    const Spielfeld_Objekt& b = d->objekt[ball];
    // Points are drawn on a circle 10 wider than r around the ball, leaving room for rounding.
    const float rr = r + 10.0f;
    float c = 0.0f, px = b.x, py = b.y;
    // True when the own goal of p's side lies at large x, so that the point on that side of the
    // ball is taken.
    const bool plus_eigen = ((d->seiten_getauscht ? 1 : 0) ^ (p > 16 ? 1 : 0)) == 1;
    for (int versuch = 0; versuch < FREIER_PUNKT_VERSUCHE; ++versuch) {
        const int zufall = SortMisch_Zufall(0, 100);
        // A draw of 0 gives the circle's lowest y, 50 the ball's y and 100 the highest. With rr =
        // 500 a draw of 20 gives y - 300, and the x offset becomes 400.
        py = b.y - rr + rr * static_cast<float>(zufall) / 50.0f;
        // At the top and bottom of the circle rounding can leave a tiny negative square.
        const float o = std::sqrt(std::max(0.0f, rr * rr - (py - b.y) * (py - b.y)));
        const float minus = std::trunc(b.x + c - o), plus = std::trunc(b.x + c + o);
        bool nimm_plus = plus_eigen;
        // This second draw happens only when either side of the ball will do.
        if (!eigene_seite) nimm_plus = SortMisch_Zufall(0, 1) == 1;
        px = nimm_plus ? plus : minus;
        py = std::trunc(py);
        if (py < 0.0f || py > static_cast<float>(SPIELFELD_BREITE)) continue;
        if (px < 0.0f || px > static_cast<float>(SPIELFELD_LAENGE)) {
            // When x falls off the pitch, the circle's centre moves 50 back towards it for all
            // further tries, so a ball near the edge still finds a point.
            c += px > 0.0f ? -50.0f : 50.0f;
            continue;
        }
        // Passing -1 leaves nobody out, so p himself can block a spot; players busy with a task do
        // not.
        if (KI_Spieler_Im_Umkreis(d, -1, px, py, 50.0f) != -1) continue;
        break;
    }
    KI_Spielfeld_Begrenzen(&px, &py);
    if (x) *x = px;
    if (y) *y = py;
}

// ---- the ball's flight ----------------------------------------------------------------------

void KI_Flugzeit_Steigend(Spielfeld_Daten* d)
{
    if (!d) return;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& a = aktuell(ball);
    // The clock restarts at zero and is then searched in steps of 100 ms for the moment the rising
    // flight reaches the ball's present height.
    ball.flug_start = ball.flug_zeit = 0.0f;
    float vorher = 0.0f;
    // A flight rises for a few seconds at most; the bound only guards a broken speed.
    for (int schritt = 0; schritt < 1000; ++schritt) {
        ball.flug_zeit += 100.0f;
        const float h = flughoehe(a, ball.flug_zeit / 1000.0f);
        // The curve has passed its peak without reaching the ball's height, so the last step is
        // taken back and the clock stays near the peak. With a speed of 2000 and a climb of 1000,
        // 700 ms is lower than 600 ms, so 600 stays.
        if (h < vorher) {
            ball.flug_zeit -= 100.0f;
            return;
        }
        if (h >= ball.z) return;
        vorher = h;
    }
}

void KI_Flugzeit_Fallend(Spielfeld_Daten* d, float ms)
{
    if (!d) return;
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& a = aktuell(ball);
    ball.flug_start = 0.0f;
    // The search runs backwards from ms after the present clock, so ms should reach past the
    // wanted moment; going back along the falling part, the height grows until it meets the
    // ball's.
    ball.flug_zeit += ms;
    float vorher = flughoehe(a, ball.flug_zeit / 1000.0f);
    for (int schritt = 0; schritt < 1000 && ball.flug_zeit >= 100.0f; ++schritt) {
        ball.flug_zeit -= 100.0f;
        const float h = flughoehe(a, ball.flug_zeit / 1000.0f);
        // Height shrinking on the way back means the peak lies behind, so the step is undone.
        if (h < vorher) {
            ball.flug_zeit += 100.0f;
            return;
        }
        if (h >= ball.z) return;
        vorher = h;
    }
}

void KI_Ballflug_Bis(const Spielfeld_Daten* d, int O, float N, float v, float H, float* px, float* py, float* h)
{
    if (!d || O < 0 || O >= SPIELFELD_OBJEKTE || v <= 0.0f) return;
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& a = aktuell(ball);
    const float t0 = (ball.flug_zeit - ball.flug_start) / 1000.0f;
    // The moment O arrives after running N at speed v, on the ball's own flight clock.
    float t = N / v + t0;
    float hb = flughoehe(a, t);
    if (hb < 0.0f) hb = 0.0f;
    // *h is read here before it is written, so the caller must set it to a height first. A ball
    // above 220 with less than 0.11 s to go is met 0.15 s ahead instead.
    const bool hoch = h && *h > 220.0f && N / v < 0.11f;
    if (hb > H || hoch) {
        if (hoch) {
            t = t0 + 0.15f;
            if (px) *px = ball.x + 0.15f * ball.vx;
            if (py) *py = ball.y + 0.15f * ball.vy;
        }
        const float g = SCHWERKRAFT - a.tempo / 10.0f;
        // Solves the flight curve for height H; a negative D means that the ball does not climb
        // that high. With a climb of 1000, a speed of 2000 and H = 200 the ball passes H at about
        // 0.25 s and 1.03 s.
        const float D = a.steig_tempo * a.steig_tempo - 4.0f * g * H;
        if (D >= 0.0f) {
            const float w = std::sqrt(D);
            const float t1 = (a.steig_tempo - w) / (2.0f * g);
            const float t2 = (a.steig_tempo + w) / (2.0f * g);
            // On arrival the ball is between its two passes through H and thus too high, so the
            // point where it comes down to H is tried.
            if (t1 < t && t <= t2) {
                const float Px = ball.x + (t2 - t0) * ball.vx, Py = ball.y + (t2 - t0) * ball.vy;
                const Spielfeld_Objekt& o = d->objekt[O];
                // Compares the two travel times multiplied out, which avoids dividing by the
                // ball's speed. If O would come too late, the ball's target is taken and the
                // height on arrival is kept.
                if (Util_Length(o.x - Px, o.y - Py) * a.tempo > Util_Length(ball.x - Px, ball.y - Py) * v) {
                    if (px) *px = d->ball_ziel_x;
                    if (py) *py = d->ball_ziel_y;
                } else {
                    if (px) *px = Px;
                    if (py) *py = Py;
                    hb = H;
                }
            }
        }
    }
    if (h) *h = hb;
}

int KI_Ball_Treffpunkt(Spielfeld_Daten* d, int p, int O, float* abstand, const float* tempo, int* mx, int* my,
                       float* hoehe, float grenze)
{
    if (!d || !abstand || !tempo || O < 0 || O >= SPIELFELD_OBJEKTE) return -1;
    const Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    const Anweisung& b = aktuell(ball);
    const Spielfeld_Objekt& o = d->objekt[O];
    const float v = *tempo;
    const float vx_x = d->ball_ziel_x, vx_y = d->ball_ziel_y;
    const float a = Util_Length(vx_x - o.x, vx_y - o.y);
    // abstand is both input and output: it shrinks to the distance from the ball's target when
    // that is nearer and on the pitch. All later limits use the smaller value.
    if (a < *abstand && Spielfeld_Auf_Platz(vx_x, vx_y)) *abstand = a;
    const float d0 = *abstand;
    if (d0 >= grenze) return -1;

    const float laenge = static_cast<float>(SPIELFELD_LAENGE), breite = static_cast<float>(SPIELFELD_BREITE);
    const bool empfaenger = d->ball_empfaenger == p && gueltig(p);
    int ix = 0, iy = 0;
    int N = -1;
    // From far away, or with a ball at rest, the meeting point is sought on the way to the ball's
    // target; close up, along its present velocity.
    const bool erste = d0 > 1000.0f || b.tempo == 0.0f;
    if (erste) {
        float tx = vx_x, ty = vx_y;
        // The target lies between the ball and the end of its instruction, so the ball rolls on
        // past it and the path is drawn to that end.
        if ((ball.x < vx_x && vx_x < b.ziel_x) || (ball.x > vx_x && vx_x > b.ziel_x)) {
            tx = b.ziel_x;
            ty = b.ziel_y;
        }
        const float l = Util_Length(tx - ball.x, ty - ball.y);
        // O needs longer to the target than the ball does, so for an expected reception the path
        // is extended by two seconds of the ball's travel.
        if (a * b.tempo > l * v && ((d->ball_empfaenger != -1 && d->empfang_wert == -1.0f) || empfaenger)) {
            tx += 2.0f * ball.vx;
            ty += 2.0f * ball.vy;
        }
        N = Util_Find_Intercept(o.x, o.y, v, ball.x, ball.y, tx, ty, b.tempo, 50.0f, 25.0f, -1.0f, 1, &ix, &iy, laenge,
                                breite, 1, 1);
    }
    if (!erste || (N == -1 && empfaenger)) {
        // The time the ball needs for 1.2 times the distance: 500 away at a speed of 2000 gives
        // 0.3 s of path to search.
        const float f = b.tempo != 0.0f ? 1.2f * d0 / b.tempo : 0.0f;
        N = Util_Find_Intercept(o.x, o.y, v, ball.x, ball.y, ball.x + ball.vx * f, ball.y + ball.vy * f, b.tempo,
                                50.0f, 25.0f, -1.0f, 1, &ix, &iy, laenge, breite, 1, 1);
        const float summe = std::fabs(ball.vx) + std::fabs(ball.vy);
        // The intended receiver gets one more try along a path scaled by the sum of the velocity
        // parts, which must not be zero.
        if (N == -1 && empfaenger && summe != 0.0f) {
            const float g = 1.4f * d0 / summe;
            N = Util_Find_Intercept(o.x, o.y, v, ball.x, ball.y, ball.x + ball.vx * g, ball.y + ball.vy * g, b.tempo,
                                    50.0f, 25.0f, -1.0f, 1, &ix, &iy, laenge, breite, 1, 1);
        }
    }
    if (N == -1) {
        // Even without a meeting point the caller gets somewhere to run, the ball's target,
        // together with -1.
        if (mx) *mx = static_cast<int>(vx_x);
        if (my) *my = static_cast<int>(vx_y);
        return -1;
    }

    float px = static_cast<float>(ix), py = static_cast<float>(iy);
    if (ball.z == 0.0f && b.steig_tempo == 0.0f) {
        if (hoehe) *hoehe = 0.0f;
    } else {
        // H is the greatest height at which O can play the ball: 200 normally, 300 for a keeper,
        // and 235 plus a thirtieth of heading skill for a pressed player, so a skill of 600 gives
        // 255. The count in that test also marks the opponents around him.
        float H = 200.0f;
        if (o.torwart) {
            H = 300.0f;
        } else if (gueltig(p) && aktuell(o).merker == 0 && d->spieler[p].bedraengung != 0 &&
                   Spielfeld_Gegner_Zaehlen(d, p, p < SPIELFELD_SEITE ? 1 : 0, 600.0f, 0, 1) > 0) {
            H = static_cast<float>(d->spieler[p].faehigkeit[FAEHIGKEIT_KOPFBALL] / 30 + 235);
        }
        KI_Ballflug_Bis(d, O, static_cast<float>(N), v, H, &px, &py, hoehe);
        px = std::trunc(px);
        py = std::trunc(py);
    }
    // Looks 2 ms ahead to see whether the ball is coming closer. If it is, within 220, and the way
    // to the meeting point is longer than the present distance, O goes straight at the ball.
    const float naechstes = Util_Length(ball.x + ball.vx * 0.002f - o.x, ball.y + ball.vy * 0.002f - o.y);
    if (d0 < 220.0f && static_cast<float>(N) > d0 && naechstes < d0) {
        px = ball.x;
        py = ball.y;
    }
    if (mx) *mx = static_cast<int>(px);
    if (my) *my = static_cast<int>(py);
    return N;
}

// ---- choices ---------------------------------------------------------------------------------

int KI_Abfang_Animation(Spielfeld_Daten* d, int O, int p, float dd, float mh, float tm, int erster, int zweiter)
{
    if (!d || !gueltig(p) || O < 0 || O >= SPIELFELD_OBJEKTE) return -1;
    const float reichweite = static_cast<float>(d->spieler[p].faehigkeit[FAEHIGKEIT_KOPFBALL] / 30);
    for (const Abfang& z : ABFANGEN) {
        if (z.erster && !erster) continue;
        if (z.zweiter && !zweiter) continue;
        const Spielfeld_Animation* anim = Spielfeld_Animation_Zeile(z.animation);
        if (!anim || anim->ms_pro_phase <= 0.0f) continue;
        // Turns the time to contact into animation phases: 0.4 s at 50 ms per phase is 8, which
        // suits a contact phase of 7, 8 or 9. The check above keeps the divisor positive.
        if (std::fabs(tm * 1000.0f / anim->ms_pro_phase - static_cast<float>(anim->kontakt_phase)) >= 2.0f) continue;
        if (std::fabs(dd - anim->kontaktradius) >= z.spalt) continue;
        // Heading skill widens the height tolerance of every row, by a thirtieth of its value.
        if (std::fabs(mh - anim->kontakthoehe) >= reichweite + z.hoehe) continue;
        // The overhead kick also needs room: one opponent within 250 rules it out, and the next
        // rows are tried.
        if (z.animation == ANIM_FALLRUECKZIEHER &&
            Spielfeld_Gegner_Zaehlen(d, p, p < SPIELFELD_SEITE ? 1 : 0, 250.0f, 0, 0) != 0)
            continue;
        return z.animation;
    }
    return -1;
}

int KI_Torwart_Parade_Waehlen(Spielfeld_Daten* d, int, int, float g, float h, float T)
{
    if (!d) return -1;
    const float ball_tempo = aktuell(d->objekt[OBJ_BALL]).tempo;
    for (const Parade& z : PARADEN) {
        const Spielfeld_Animation* anim = Spielfeld_Animation_Zeile(z.animation);
        if (!anim || anim->ms_pro_phase <= 0.0f) continue;
        const float n = T * 1000.0f / anim->ms_pro_phase;
        const float kp = static_cast<float>(anim->kontakt_phase);
        // The time must fit the contact phase to within one phase, or one and a half for the rows
        // with extra tolerance. The rows with the widest gap also accept a ball less than two
        // phases away, provided g is not zero.
        if (!(std::fabs(n - kp) < z.phase + 1.0f || (n < 2.0f && z.spalt >= 200.0f && g != 0.0f))) continue;
        const float r = anim->kontaktradius;
        // The gap fits if it is up to 90 short of the contact radius, or within the row's
        // tolerance of it. For a gap of 60 or less, the second way needs an animation with almost
        // no reach.
        if (!((r - 90.0f < g && g < r + 1.0f) || (std::fabs(g - r) < z.spalt && (g > 60.0f || r <= 1.0f - z.hecht))))
            continue;
        // The lower height limit comes from the table and the upper one from the animation's own
        // contact height.
        if (!(z.hoehe <= h && h <= anim->kontakthoehe)) continue;
        if (!(ball_tempo <= z.tempo)) continue;
        // The stance ends only once a save is chosen; a search without a result leaves it alone.
        if (z.standard_aus) d->torwart_standard = 0;
        return z.animation;
    }
    return -1;
}

int KI_Ruhe_Animation(Spielfeld_Objekt* ob, int animation)
{
    if (!ob) return -1;
    Anweisung& a = aktuell(*ob);
    const int jetzt = animation >= 0 ? animation : a.animation;
    // Acts only on a standing picture whose repetitions are set to -1; otherwise nothing changes
    // and -1 is returned.
    if (a.wiederholungen != -1 || jetzt < 0 || jetzt >= ANIM_GEHEN) return -1;
    // Only the three standing pictures have frames; the draws go on until one of them comes.
    int wahl = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        wahl = SortMisch_Zufall(0, 6);
        const Spielfeld_Animation* z = Spielfeld_Animation_Zeile(wahl);
        if (z && z->geladen) break;
        // A rejected draw falls back to picture 0, so that one is left if all 100 tries fail.
        wahl = 0;
    }
    const Spielfeld_Animation* z = Spielfeld_Animation_Zeile(wahl);
    a.animation = wahl;
    a.anim_phase = 0;
    a.letzte_phase = 0;
    a.phasen = static_cast<uint8_t>(z ? z->phasen : 0);
    // With a count other than -1, further calls leave the new picture alone.
    a.wiederholungen = 10;
    return wahl;
}
