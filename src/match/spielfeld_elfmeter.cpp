#include "match/spielfeld_elfmeter.h"

#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_wechsel.h"

#include <cmath>

namespace {

// The ball rests on the spot.
void ball_hinlegen(Spielfeld_Daten* d, float x, float y)
{
    SetZSA(d, OBJ_BALL, x, y, 0.0f, 0.0f, ANIM_BALL, 0, 0.0f, 0, -1, 0, -1, -1, 0);
    SetAnim(d, OBJ_BALL, -1.0f, 0.0f, 0.0f);
    SetSteig(d, OBJ_BALL, 0.0f);
}

} // namespace

void Spielfeld_Aktionen_Loeschen(Spielfeld_Daten* d)
{
    if (!d) return;
    for (int k = 0; k < SPIELFELD_SPIELER; ++k) {
        Spielfeld_Objekt& ob = d->objekt[k];
        ob.sperre_b = 0.0f;
        ob.am_ball = 0;
        const int a = ob.aktion;
        if (a != 36 && a != 37 && a != 38 && a != 39 && a != 46 && a != 48) ob.aktion = 0;
    }
}

void Spielfeld_Elfmeter(Spielfeld_Daten* d)
{
    if (!d) return;
    Spielfeld_Aktionen_Loeschen(d);
    d->foul = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    const int h = d->objekt[OBJ_BALL].x > SPIELFELD_MITTE_X ? 1 : 0;
    const int a = (1 - h) ^ d->seiten_getauscht;
    ball_hinlegen(d, static_cast<float>(Spielfeld_Geo.elfmeter_x[h]), static_cast<float>(Spielfeld_Geo.elfmeter_y[h]));
    d->ballbesitz = static_cast<int8_t>(1 - a);
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_ELFMETER;
    d->jubel = 0;
    d->ballholer_frei = 0;
    d->torwart_standard = 2;
}

// Until the defenders line up in a wall, a free kick is laid and taken without one.
void Spielfeld_Freistoss(Spielfeld_Daten* d, float x, float y, int s)
{
    if (!d) return;
    s = s ? 1 : 0;
    Spielfeld_Aktionen_Loeschen(d);
    d->foul = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    d->jubel = 0;
    ball_hinlegen(d, std::trunc(x), std::trunc(y));
    d->mauer = 0;
    d->ballbesitz = static_cast<int8_t>(1 - s);
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_FREISTOSS;
    d->ballholer_frei = 0;
}

// Until set pieces are played on the pitch, a shoot-out kick is not set up: the match
// day draws the kicks of every shoot-out itself.
int Spielfeld_Elferschiessen_Schuss(int spiel, int, int) { return Spielfeld_Suchen(spiel) ? 1 : 0; }
