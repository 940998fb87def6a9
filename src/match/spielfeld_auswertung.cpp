#include "match/spielfeld_auswertung.h"

#include "match/spielfeld_ereignis.h"
#include "platform/sortmisch.h"

void Spielfeld_Tor(Spielfeld_Daten* d, int g)
{
    if (!d) return;
    if (d->seiten_getauscht) g = 1 - g;
    g = g ? 1 : 0;
    const int s = 1 - g;
    // A goal of the side that was fouled first waits for the free kick.
    if (d->unterbrechung && g != d->pfiff_seite) return;
    uint32_t art = 6;
    if (d->hoher_ball) art |= 0x80;
    if (d->ballbesitz != s) {
        if (!d->torwart_beruehrt) d->passgeber = -1;
        d->ballbesitz = static_cast<int8_t>(s);
    }
    ++d->tore[s];
    if (g == 1) art += 1;
    if (d->schuetze == d->passgeber) d->passgeber = -1;
    Spielfeld_Ereignis(d, art, d->schuetze, d->passgeber);
    for (int k = g * SPIELFELD_SEITE; k < (g + 1) * SPIELFELD_SEITE; ++k)
        if (d->objekt[k].torwart && d->spieler[k].status == SF_STATUS_FELD) ++d->statistik[k][7];
    d->unterbrechung = 0;
    const int liegend[2] = {d->pfiff_taeter, d->pfiff_opfer};
    for (const int k : liegend) {
        if (k < 0 || k >= SPIELFELD_SPIELER) continue;
        Spielfeld_Objekt& ob = d->objekt[k];
        if (ob.aktion == 43 || ob.aktion == 44) {
            ob.aktion = 0;
            d->spieler[k].status &= SF_STATUS_BEHALTEN;
        }
    }
}
// No match is played in the full engine yet, so no match has grades to evaluate.
void Spielfeld_Spieltag_Auswertung(int) {}

void Spielfeld_Attribut_Merken(int v, Spielfeld_Daten* d, int e)
{
    if (!d || e < 0 || e >= SPIELFELD_SPIELER) return;
    uint8_t& merker = d->spieler[e].form_merker;
    if (SortMisch_Zufall(0, 10) == 2 && (merker & 0x40)) {
        merker = static_cast<uint8_t>(v + 1);
        return;
    }
    if (SortMisch_Zufall(0, 1) == 1 && merker == 0) merker = 64;
}
