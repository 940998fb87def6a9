#include "match/spielfeld_frame.h"

#include "match/netzspiel.h"
#include "match/spielfeld.h"
#include "match/spielfeld_bewegung.h"
#include "match/spieltag.h"
#include "platform/sortmisch.h"

#include <cstring>

// A period starts with the clock reset, the ends changed, the players back at their
// places and the ball on the centre spot, ready for the kick-off. The kick-off itself
// is played by the frame step once it runs.

void Spielfeld_Halbzeit_Start(int spiel)
{
    Spielfeld_Daten* d = Spielfeld_Suchen(spiel);
    if (!d) return;
    SortMisch_Set_Index(d->zufall_index, 0);
    ++d->halbzeit;
    d->tor_reaktion = 0;
    d->minuten_rest = static_cast<float>(Spieltag_Get_Spiellaenge());
    d->periode_begonnen = 1;
    d->jubel = d->foul_zaehler = 0;
    d->wechsel_laeuft = 0;
    d->halbzeit_ende = d->halbzeit_neu = d->foul = 0;
    d->standard_zaehler[0] = d->standard_zaehler[1] = 0;
    d->standard_laeuft = d->unterbrechung = 0;

    d->seiten_getauscht ^= 1;
    Spielfeld_Angriffstore_Setzen(d);
    Spielfeld_Objekt& ball = d->objekt[OBJ_BALL];
    ball.z = 0.0f;
    ball.anweisungen[ball.slot & 3].steig_tempo = 0.0f;
    d->ball_zustand = 0;
    Spielfeld_Objekt& schiri = d->objekt[OBJ_SCHIRI];
    schiri.anweisungen[schiri.slot & 3].merker = 0;

    // A player regains a quarter to a half of what he lacks.
    for (Spielfeld_Spieler& e : d->spieler) {
        const int fehlt = 10000 - e.kondition;
        const int erholung = SortMisch_Zufall(fehlt / 4, fehlt / 2);
        e.kondition += erholung;
    }

    for (int seite = 0; seite < 2; ++seite) Spielfeld_Team_An_Positionen(d, seite, 0);
    Spielfeld_Netz_Befehl_Vorbereiten(d);

    d->ballhalter = -1;
    d->ballbesitz_wert = 0;
    d->ballbesitz = static_cast<int8_t>(1 - d->anstoss_seite);
    d->anstoss_seite ^= 1;
    d->anstoss_offen = 1;
    d->phase = PHASE_ANSTOSS;
    d->ballholer_frei = 0;
    SetAnim(d, OBJ_BALL, SPIELFELD_MITTE_X, SPIELFELD_MITTE_Y, 0.0f);
    ball.vx = ball.vy = ball.vz = 0.0f;
    ball.anweisungen[ball.slot & 3].tempo = 0.0f;
    ball.anweisungen[ball.slot & 3].steig_tempo = 0.0f;

    if (d->halbzeit == 1) {
        for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
            std::memset(d->spieler[i].spielwerte, 0, sizeof d->spieler[i].spielwerte);
            d->statistik[i][5] = 0;
            d->objekt[i].laufweg = 0;
        }
    }
    d->zufall_index = SortMisch_Get_Index();
}
