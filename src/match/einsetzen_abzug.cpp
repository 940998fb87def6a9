#include "match/einsetzen_abzug.h"

#include "club/aufstellung.h"
#include "club/spieler.h"

namespace {
constexpr int FENSTER_LAENGE = 257;
constexpr int FENSTER_BREITE = 153;

// The window shows a club attacking upwards: it is turned for the first club while
// the ends are not swapped and for the second club while they are.
bool gespiegelt(const Spielfeld_Daten* d, int team)
{
    if (!d) return false;
    return (team == d->team[0] && !d->seiten_getauscht) || (team == d->team[1] && d->seiten_getauscht);
}
} // namespace

void Einsetzen_Im_Spiel_Nach_Fenster(const Spielfeld_Daten* d, int team, int x, int y, int* h, int* v)
{
    int xs = (x - 1000) * SPIELFELD_LAENGE / 8800;
    int ys = SPIELFELD_BREITE - (y - 400) * SPIELFELD_BREITE / 6006;
    if (gespiegelt(d, team)) {
        xs = SPIELFELD_LAENGE - xs;
        ys = SPIELFELD_BREITE - ys;
    }
    xs = xs * FENSTER_LAENGE / SPIELFELD_LAENGE;
    ys = ys * FENSTER_BREITE / SPIELFELD_BREITE;
    if (xs > FENSTER_LAENGE) xs = FENSTER_LAENGE;
    if (ys > FENSTER_BREITE) ys = FENSTER_BREITE;
    if (h) *h = ys;
    if (v) *v = xs;
}

void Einsetzen_Im_Spiel_Nach_Spielfeld(const Spielfeld_Daten* d, int team, int h, int v, int* x, int* y)
{
    int laengs = v;
    int quer = FENSTER_BREITE - h;
    if (gespiegelt(d, team)) {
        laengs = FENSTER_LAENGE - laengs;
        quer = FENSTER_BREITE - quer;
    }
    laengs = laengs * SPIELFELD_LAENGE / FENSTER_LAENGE;
    quer = quer * SPIELFELD_BREITE / FENSTER_BREITE;
    if (laengs > SPIELFELD_LAENGE) laengs = SPIELFELD_LAENGE;
    if (quer > SPIELFELD_BREITE) quer = SPIELFELD_BREITE;
    if (x) *x = laengs * 8800 / SPIELFELD_LAENGE + 1000;
    if (y) *y = quer * 6006 / SPIELFELD_BREITE + 400;
}

int Einsetzen_Im_Spiel_Positions_Abzug(const Spielfeld_Daten* d, int team, int spieler, int x, int y)
{
    if (spieler < 0 || spieler >= Spieler_Anzahl) return 0;
    int laengs = 0;
    Einsetzen_Im_Spiel_Nach_Fenster(d, team, x, y, nullptr, &laengs);
    int reihe = (280 - laengs) / 22 - 1;
    if (reihe < 0) reihe = 0;
    if (reihe > 10) reihe = 10;
    const int typ = Spieler_Wert(SP_ART, spieler, 0, READ);
    const int halbsterne = Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ);
    // During a match the goal is the goalkeeper's alone: a field player whose zone lies
    // in the deepest row stands in the defence's band, where the line-up grid would count
    // him in goal. Only the row's class differs; the deduction is the club's.
    const int klasse = (reihe == 0 && typ != 0) ? 1 : Aufstellung_Zeilen_Klasse(reihe);
    return Aufstellung_Abzug(typ, klasse, halbsterne);
}
