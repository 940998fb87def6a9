#include "match/spielfeld_elfmeter.h"

#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "match/spielfeld_animation.h"
#include "match/spielfeld_bewegung.h"
#include "match/spielfeld_wechsel.h"

#include "platform/netzmodus.h"

#include "platform/sortmisch.h"
#include "platform/util.h"

#include <cmath>

namespace {


// The ball rests on the spot.
void ball_hinlegen(Spielfeld_Daten* d, float x, float y)
{
    SetZSA(d, OBJ_BALL, x, y, 0.0f, 0.0f, ANIM_BALL, 0, 0.0f, 0, -1, 0, -1, -1, 0);
    SetAnim(d, OBJ_BALL, -1.0f, 0.0f, 0.0f);
    SetSteig(d, OBJ_BALL, 0.0f);
}

// The wall: one at a time, the defender nearest to the ball who is on the pitch, does not
// keep goal and is not about to go off; the k-th takes up wall place 29 + k.
void mauer_stellen(Spielfeld_Daten* d, int seite, int n, float bx, float by)
{
    const int basis = seite * SPIELFELD_SEITE;
    bool drin[SPIELFELD_SEITE] = {};
    for (int k = 0; k < n; ++k) {
        int wahl = -1;
        float naechster = 10800.0f;
        for (int i = 0; i < SPIELFELD_SEITE; ++i) {
            const int e = basis + i;
            const Spielfeld_Objekt& ob = d->objekt[e];
            if (drin[i] || ob.torwart || d->spieler[e].status != SF_STATUS_FELD) continue;
            if (Spielfeld_Auswechsel_Platz(d, e, nullptr)) continue;
            const float a = Util_Length(ob.x - bx, ob.y - by);
            if (a < naechster) {
                naechster = a;
                wahl = i;
            }
        }
        if (wahl < 0) continue;
        drin[wahl] = true;
        d->objekt[basis + wahl].aktion = static_cast<uint8_t>(AKTION_MAUER_0 + k);
    }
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
        if (a != AKTION_EINLAUFEN && a != AKTION_EINGELAUFEN && a != AKTION_AUSLAUFEN && a != AKTION_AUSGELAUFEN &&
            a != AKTION_VERLETZT_GEHT && a != AKTION_VERLETZT_RAUS)
            ob.aktion = AKTION_KEINE;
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

// A free kick close to goal gets a wall of the defenders nearest to the ball; how it is
// played (straight at goal, with a partner, or short to him first) is drawn near goal.
void Spielfeld_Freistoss(Spielfeld_Daten* d, float x, float y, int s)
{
    if (!d) return;
    s = s ? 1 : 0;
    Spielfeld_Aktionen_Loeschen(d);
    d->foul = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    d->jubel = 0;
    const float bx = std::trunc(x), by = std::trunc(y);
    ball_hinlegen(d, bx, by);
    d->ballbesitz = static_cast<int8_t>(1 - s);

    const float abstand = Util_Length(bx - static_cast<float>(d->tor_x[s]), by - static_cast<float>(d->tor_y[s]));
    int n = 1;
    if (abstand <= 4900.0f && std::fabs(3403.0f - by) < 2500.0f && std::fabs(bx - static_cast<float>(d->tor_x[s])) > 1200.0f) {
        if (abstand < 3200.0f) n = 2;
        if (abstand < 2700.0f) n = 3;
        if (abstand < 2000.0f) n = 4;
    }
    mauer_stellen(d, 1 - s, n, bx, by);
    if (abstand > 3500.0f) {
        d->mauer = 0;
    } else {
        d->mauer = static_cast<uint8_t>(SortMisch_Zufall(0, 2));
        if (SortMisch_Zufall(0, 5) > 3) d->mauer = 2;
    }

    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_FREISTOSS;
    d->ballholer_frei = 0;
}

// Every kick of a shoot-out is taken at the goal on the line x = 0: the kicking side is
// made to attack it, and the kick counts as over once the ball has left the spot and its
// countdown ran out.
int Spielfeld_Elferschiessen_Schuss(int spiel, int seite, int schuetze)
{
    if (!Spielfeld_Ist_Init()) return 0;
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!d) return 0;
    seite = seite ? 1 : 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = 0;
    d->wechsel_laeuft = -1;
    d->passgeber = -1;
    d->jubel = 0;
    Spielfeld_Aktionen_Loeschen(d);
    d->halbzeit_ende = 0;
    d->halbzeit_neu = 0;

    d->seiten_getauscht = static_cast<uint8_t>(1 - seite);
    d->tor_reaktion = 0;
    d->ball_zustand = 0;
    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    Spielfeld_Angriffstore_Setzen(d);

    ball_hinlegen(d, static_cast<float>(Spielfeld_Geo.elfmeter_x[0]), static_cast<float>(Spielfeld_Geo.elfmeter_y[0]));
    d->ballbesitz = static_cast<int8_t>(1 - seite);
    Spielfeld_Spiel_Fortsetzen(d);
    d->phase = PHASE_ELFERSCHIESSEN;
    d->minute_halten = 15;
    d->elfmeterschiessen = 1;
    d->ballholer[0] = schuetze;
    d->ballholer_frei = 0;
    d->torwart_standard = 2;
    if (Netzwerk_Ist_Client()) Spielfeld_Netz_Min_Signal_Senden(d);
    return 1;
}

int Spielfeld_Kein_Elfmeterschuss(int spiel)
{
    if (!Spielfeld_Ist_Init()) return 1;
    const Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    return !d || d->elfmeterschiessen != 1;
}
