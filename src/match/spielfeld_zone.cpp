#include "match/spielfeld.h"
#include "match/spielfeld_test.h"

#include "club/teamwertung.h"
#include "match/spielfeld_staerke.h"
#include "platform/netzmodus.h"
#include "platform/util.h"

#include <cstdlib>
#include <cstring>

// A player's two home points (where he stands when his side defends and when it
// attacks) and his running box follow from his place in the line-up grid and from how
// far the side pushes up (tactic byte 5 as f = 0..100). All formulas are written for
// a side attacking towards x = 10800; a side attacking towards 0 stores every value
// turned through the centre, so that its attacking x lies below its defending x.

namespace {

// How far a player falls back (h), pushes up (g) and half the height of his box (l).
struct Zonenmass {
    int g, h, l;
};

bool zentral(int x, int y) { return x < 3240 && std::abs(SPIELFELD_MITTE_Y - y) <= 1700; }
int vorruecken(bool zentral, int f)
{
    if (zentral) return f <= 50 ? 10 * f + 300 : 10 * f + 800;
    return f <= 50 ? 15 * f + 1450 : 10 * f + 2400;
}
int zurueckfallen(int f) { return f < 50 ? 10 * f + 1600 : 2000; }
Zonenmass zonenmass(int x, int y, int f)
{
    const bool z = zentral(x, y);
    return {vorruecken(z, f), zurueckfallen(f), z ? 2200 : 1400};
}

bool gespiegelt(const Spielfeld_Daten* d, int seite) { return (seite ^ d->seiten_getauscht) != 0; }

// The home points of entry k for the base point (x, y) and push-up f, turned when the
// side plays mirrored: defending x, attacking x, defending y, attacking y.
void heimpunkte(const Spielfeld_Daten* d, int k, int x, int y, int f, int punkte[4], Zonenmass* m)
{
    const bool spiegel = gespiegelt(d, seite_von(k));
    if (spiegel) {
        x = SPIELFELD_LAENGE - x;
        y = SPIELFELD_BREITE - y;
    }
    *m = zonenmass(x, y, f);
    const bool torwart = d->objekt[k].torwart != 0;
    punkte[0] = Util_Clamp(x - m->h + 700, torwart ? 0 : 1100, torwart ? SPIELFELD_LAENGE : 9600, -1);
    punkte[1] = Util_Clamp(x + m->g - 700, torwart ? 0 : 1200, torwart ? SPIELFELD_LAENGE : 9700, -1);
    punkte[2] = punkte[3] = Util_Clamp(y, 0, SPIELFELD_BREITE, -1);
    if (spiegel) {
        punkte[0] = Spielfeld_Geo.laenge - punkte[0];
        punkte[1] = Spielfeld_Geo.laenge - punkte[1];
        punkte[2] = Spielfeld_Geo.breite - punkte[2];
        punkte[3] = Spielfeld_Geo.breite - punkte[3];
    }
}

// The base x back from the home points a (defending) and b (attacking).
int basis_x(int a, int b, int verteidigung_y, int f)
{
    const bool spiegel = b < a;
    if (spiegel) {
        a = SPIELFELD_LAENGE - a;
        b = SPIELFELD_LAENGE - b;
    }
    const int h = zurueckfallen(f);
    const int schaetzung = a < b ? a + h - 700 : a + 700 - h;
    const int g = vorruecken(zentral(schaetzung, verteidigung_y), f);
    const int x = a <= 0 ? b - g + 700 : a + h - 700;
    return spiegel ? SPIELFELD_LAENGE - x : x;
}

} // namespace

void Spielfeld_Raster_Punkt(int r, int s, int* x, int* y)
{
    if (x) *x = s * 7560 / 10 + 1620;
    if (y) *y = r * 4764 / 6 + 1020;
}

int Spielfeld_Vorruecken(int team)
{
    int8_t taktik[7] = {};
    Team_Get_Aktuelle_Taktik(team, taktik);
    return taktik[5] * 100 / 6;
}

namespace {

// The zone records worked out last, by push-up and grid cell: every kick-off asks for
// both squads' records again, mostly for cells and push-ups asked for before.
struct Zonen_Merker {
    bool belegt = false;
    int f = 0, r = 0, s = 0;
    int16_t zone[8] = {};
};
constexpr uint32_t ZONEN_MERKER = 256;
static_assert((ZONEN_MERKER & (ZONEN_MERKER - 1)) == 0);
Zonen_Merker zonen_merker[ZONEN_MERKER];

void zone_rechnen(int f, int16_t* zone, int r, int s)
{
    // Util_Clamp with no replacement, written out: eight of them for every player of
    // both squads at every kick-off.
    const auto klemmen = [](int v, int min, int max) { return v >= min && v <= max ? v : (v > max ? max : min); };
    int x = 0, y = 0;
    Spielfeld_Raster_Punkt(r, s, &x, &y);
    // Back players are drawn towards the middle, the deepest ones more.
    if (x < 4320) {
        int abstand = (y - SPIELFELD_MITTE_Y) * 70 / 100;
        if (x < 2700) abstand = abstand * 80 / 100;
        y = SPIELFELD_MITTE_Y + abstand;
    }
    const Zonenmass m = zonenmass(x, y, f);
    const int werte[8] = {
        klemmen(x - m.h + 700, 1100, 10000), klemmen(y, 0, SPIELFELD_BREITE),
        klemmen(x + m.g - 700, 1200, 10000), klemmen(y, 0, SPIELFELD_BREITE),
        klemmen(x - m.h, 200, SPIELFELD_LAENGE), klemmen(y - m.l, 0, SPIELFELD_BREITE),
        klemmen(x + m.g, 0, SPIELFELD_LAENGE),   klemmen(y + m.l, 0, SPIELFELD_BREITE),
    };
    for (int i = 0; i < 8; ++i) zone[i] = static_cast<int16_t>(werte[i]);
}

} // namespace

void Spielfeld_Spieler_Zone_Bei(int f, int16_t* zone, int r, int s)
{
    uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(f)) << 32 ^
                 static_cast<uint64_t>(static_cast<uint32_t>(r)) << 16 ^ static_cast<uint32_t>(s);
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    Zonen_Merker& m = zonen_merker[(h ^ (h >> 33)) & (ZONEN_MERKER - 1)];
    if (!m.belegt || m.f != f || m.r != r || m.s != s) {
        zone_rechnen(f, m.zone, r, s);
        m.belegt = true;
        m.f = f;
        m.r = r;
        m.s = s;
    }
    std::memcpy(zone, m.zone, sizeof m.zone);
}

int Spielfeld_Spieler_Zone_Berechnen(int team, int16_t* zone, int r, int s)
{
    if (!zone) return 0;
    Spielfeld_Spieler_Zone_Bei(Spielfeld_Vorruecken(team), zone, r, s);
    return 1;
}

void Spielfeld_Set_Spieler_Zone(Spielfeld_Daten* d, int team, int k, int x, int y)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return;
    const int seite = seite_von(k);
    Zonenmass m{};
    int punkte[4];
    heimpunkte(d, k, x, y, d->taktik[seite][5], punkte, &m);
    Spielfeld_Spieler& e = d->spieler[k];
    for (int i = 0; i < 4; ++i) e.aktionszone[i] = punkte[i];
    if (gespiegelt(d, seite)) {
        x = SPIELFELD_LAENGE - x;
        y = SPIELFELD_BREITE - y;
    }
    int box[4] = {Util_Clamp(x - m.h, 0, SPIELFELD_LAENGE, -1), Util_Clamp(x + m.g, 0, SPIELFELD_LAENGE, -1),
                  Util_Clamp(y - m.l, 0, SPIELFELD_BREITE, -1), Util_Clamp(y + m.l, 0, SPIELFELD_BREITE, -1)};
    if (gespiegelt(d, seite)) {
        const int b0 = box[0], b2 = box[2];
        box[0] = Spielfeld_Geo.laenge - box[1];
        box[1] = Spielfeld_Geo.laenge - b0;
        box[2] = Spielfeld_Geo.breite - box[3];
        box[3] = Spielfeld_Geo.breite - b2;
    }
    for (int i = 0; i < 4; ++i) e.laufzone[i] = box[i];
    Spielfeld_Get_Spielerstaerke(d, team, k);
}

void Spielfeld_Set_Spieler_Zone_Netz(Spielfeld_Daten* d, int team, int k, int x, int y)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return;
    if (!Netzwerk_Ist_Netzspiel()) {
        Spielfeld_Set_Spieler_Zone(d, team, k, x, y);
        return;
    }
    Zonenmass m{};
    int punkte[4];
    heimpunkte(d, k, x, y, d->befehl_neu.taktik[seite_von(k)][5], punkte, &m);
    for (int i = 0; i < 4; ++i) d->befehl_neu.aktionszone[k][i] = punkte[i];
}

int Spielfeld_Get_Zone_X(const Spielfeld_Daten* d, int k)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return 0;
    const Spielfeld_Spieler& e = d->spieler[k];
    return basis_x(e.aktionszone[0], e.aktionszone[1], e.aktionszone[2], d->taktik[seite_von(k)][5]);
}

int Spielfeld_Get_Zone_X_Netz(const Spielfeld_Daten* d, int k)
{
    if (!d || k < 0 || k >= SPIELFELD_SPIELER) return 0;
    if (!Netzwerk_Ist_Netzspiel()) return Spielfeld_Get_Zone_X(d, k);
    const int32_t* z = d->befehl_neu.aktionszone[k];
    return basis_x(z[0], z[1], z[2], d->befehl_neu.taktik[seite_von(k)][5]);
}
