#include "match/netzspiel.h"

#include "club/spieler.h"
#include "club/team.h"
#include "net/net.h"

#include <cmath>
#include <cstring>

// The minute lock-step of a shown network match comes with the network match: until
// then the server leaves a signal as it came and the client takes nothing from it.
int Spielfeld_Netz_Server_Sync(void*, void*, int) { return 0; }
void Spielfeld_Netz_Client_Sync(void*, int) {}
int Spielfeld_Netz_Server_Spielfeld_Senden(void*, int*, float*, int*, int*) { return 0; }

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

namespace {

// The hundredths of a coordinate (the remainder keeps the sign); a coordinate that is
// not a number counts nothing.
int32_t hundertstel(float wert)
{
    const float v = std::trunc(wert * 100.0f);
    if (!(v > -2.0e9f && v < 2.0e9f)) return 0;
    return static_cast<int32_t>(v) % 100;
}

} // namespace

int32_t Spielfeld_Netz_Checksumme(const Spielfeld_Daten* d)
{
    if (!d) return 0;
    int32_t summe = 0;
    const auto zaehlen = [&](const Spielfeld_Objekt& ob) { summe += hundertstel(ob.x) + hundertstel(ob.y); };
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) zaehlen(d->objekt[i]);
    zaehlen(d->objekt[OBJ_BALL]);
    return summe;
}

void Spielfeld_Netz_Warte_Bits(Spielfeld_Daten* d)
{
    if (!d || (d->warte_bits & 3) == 3) return;
    for (int s = 0; s < 2; ++s) {
        const int team = d->team[s];
        const bool vom_client = (Team_Wert(TEAM_FLAGS, team, 0, READ) & TEAM_FLAG_NETZ_AKTIV) != 0;
        const bool selbst = Netzwerk_Modus == 1 ? vom_client : (!Team_Hat_Manager(team) || !vom_client);
        if (!selbst) continue;
        if (d->netz_halbzeit[s] != d->halbzeit || d->netz_minute[s] != d->minute + 2) {
            d->netz_halbzeit[s] = d->halbzeit;
            d->netz_minute[s] = d->minute + 2;
        }
    }
    d->warte_bits = 0;
    for (int s = 0; s < 2; ++s)
        if (d->netz_minute[s] >= d->minute || d->netz_halbzeit[s] > d->halbzeit)
            d->warte_bits = static_cast<uint8_t>(d->warte_bits | (1 << s));
}

// The minute signals and the command queue travel once the network match runs: until
// then no signal is sent and no command is queued or applied.
int Spielfeld_Netz_Min_Signal_Senden(Spielfeld_Daten*) { return 0; }
void Spielfeld_Netz_Befehle_Ausfuehren(Spielfeld_Daten*) {}
void Spielfeld_Netz_Befehl_Puffern(Spielfeld_Daten*, Netz_Befehl*) {}
// The lock-step of network matches comes later: a client has no record to fetch and
// never needs a resync.
int Spielfeld_Netz_Client_Spielfeld_Holen(const Spiele_Datensatz*, int) { return 0; }
int Spielfeld_Netz_Neu_Holen(Spielfeld_Daten*) { return 0; }
