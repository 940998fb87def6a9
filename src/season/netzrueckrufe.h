// What the season's network requests need of the floor above it: the match day's table.
// Network play registers these operations with Netzwerk_Init, before any request runs;
// what is not registered is not done.
#pragma once

struct Saison_Netz_Rueckrufe {
    // The club's opponent today, else in its next fixture; -1 when it has none. The
    // news requests carry it, so that a client sees when its server's day has moved on.
    int (*gegner)(int team) = nullptr;
    // On a client: its club's slot of today's matches fetched anew from its server.
    void (*spieltag_auffrischen)(int team) = nullptr;
    // On a client: its mark of no match today cleared.
    void (*kein_spiel_loeschen)() = nullptr;
};
void Saison_Netz_Rueckrufe_Setzen(const Saison_Netz_Rueckrufe& rueckrufe);

// The registered operations as the season's modules call them (the opponent is -1
// while none is registered).
int Saison_Netz_Gegner(int team);
void Saison_Netz_Spieltag_Auffrischen(int team);
void Saison_Netz_Kein_Spiel_Loeschen();
