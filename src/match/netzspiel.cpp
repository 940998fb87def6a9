#include "match/netzspiel.h"

#include <cstring>

void Netzspiel_Server_Signal_Beantworten(int, void*, int) {}
void Netzspiel_Client_Signal_Empfangen(void*, int) {}

void Spielfeld_Netz_Befehl_Vorbereiten(Spielfeld_Daten* d)
{
    if (!d) return;
    Netz_Befehl& b = d->befehl_neu;
    std::memcpy(b.wechsel_ki, d->wechsel_ki, sizeof b.wechsel_ki);
    std::memcpy(b.taktik, d->taktik, sizeof b.taktik);
    std::memcpy(b.einsatzwert, d->einsatzwert, sizeof b.einsatzwert);
    std::memcpy(b.auto_wechsel, d->auto_wechsel, sizeof b.auto_wechsel);
    std::memcpy(b.ki_taktik, d->ki_taktik, sizeof b.ki_taktik);
    std::memcpy(b.einwechseln, d->einwechseln, sizeof b.einwechseln);
    std::memcpy(b.auswechseln, d->auswechseln, sizeof b.auswechseln);
    for (int i = 0; i < SPIELFELD_SPIELER; ++i)
        for (int k = 0; k < 4; ++k) b.aktionszone[i][k] = d->spieler[i].aktionszone[k];
    b.aenderung[0] = b.aenderung[1] = 0;
}
