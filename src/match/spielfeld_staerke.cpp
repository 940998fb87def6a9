#include "match/spielfeld_staerke.h"

#include "club/spieler.h"
#include "club/teamspieler.h"
#include "match/einsetzen_abzug.h"
#include "match/spielfeld_intern.h"
#include "platform/msg.h"

// Until the special attributes, form, morale and difficulty enter the match values, a
// player's match strength is his half stars less the deduction for where he stands,
// on the engine's scale, and every skill equals it.

int Spielfeld_Get_Spielerstaerke(Spielfeld_Daten* d, int team, int p)
{
    if (!Spielfeld_Ist_Init()) return 0;
    if (!d || p < 0 || p >= SPIELFELD_SPIELER) {
        Msg_Debug("Spielfeld_Get_Spielerstaerke %d", p);
        return 0;
    }
    Spielfeld_Spieler& e = d->spieler[p];
    const int abzug = Einsetzen_Im_Spiel_Positions_Abzug(d, team, e.spieler, Spielfeld_Get_Zone_X(d, p),
                                                         e.aktionszone[2]);
    int staerke = (Spieler_Wert(SP_HALBSTERN_STAERKE_MIT_ABZUG, e.spieler, 0, READ) - abzug) * 999 / 12;
    if (staerke < 0) staerke = 0;
    if (staerke > 1300) staerke = 1300;
    e.staerke = static_cast<int16_t>(staerke);
    for (int16_t& f : e.faehigkeit) f = static_cast<int16_t>(staerke);
    Spielfeld_Modul.einzel_spiel = d;
    Spielfeld_Steuerungsblock.einzel_spiel = 1;
    return 1;
}

int Spielfeld_Spielmacher_Zaehlen(Spielfeld_Daten*, int) { return 0; }
int Spielfeld_Strafraumspieler_Zaehlen(Spielfeld_Daten*, int) { return 0; }
int Spielfeld_Nervenschwache_Zaehlen(Spielfeld_Daten*, int) { return 0; }

void Spielfeld_Team_Trainingszaehler_Loeschen(int team)
{
    int liste[MAX_SPIELER_PRO_TEAM];
    int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
    if (n > MAX_SPIELER_PRO_TEAM) n = MAX_SPIELER_PRO_TEAM;
    for (int i = 0; i < n; ++i) Spieler_Wert(SP_ATTRIBUT_TRAININGS, liste[i], 0, WRITE);
}
