#include "match/spieltag.h"

#include "club/spieler.h"
#include "club/team.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_frame.h"
#include "platform/io.h"
#include "platform/msg.h"

#include <algorithm>
#include <vector>

void Spieltag_Server_Team_Bereit(int team) { Team_Wert(TEAM_FLAGS, team, TEAM_FLAG_BEREIT, OR_FLAG); }

// No fixtures are drawn up yet: no club has an opponent.
int Spieltag_Get_Gegner(int, int* seite, int* wichtigkeit, int* slot, int* wettbewerb)
{
    if (seite) *seite = -1;
    if (wichtigkeit) *wichtigkeit = 0;
    if (slot) *slot = -1;
    if (wettbewerb) *wettbewerb = -1;
    return -1;
}

// No match table is drawn up yet, so nobody plays today.
int Spieltag_Spielt_Heute(int) { return 0; }

// A client has nothing to announce until the network game exists.
void Spieltag_Client_Bereit_Melden() {}

// Until the fixtures exist, the day's table holds one stand-in entry for every human
// club: its day's business, which the calendar waits for until the managers' round is
// over and which is processed as soon as the day's matches start. So every day gives
// the human managers one turn, as a match day will.
namespace {
std::vector<int> offen;
}

void Spieltag_Init() { offen.clear(); }
void Spieltag_Beenden() { offen.clear(); }

void Spieltag_Neuer_Tag()
{
    offen.clear();
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t)
        if (Team_Hat_Manager(t)) offen.push_back(t);
}

int Spieltag_Run() { return 0; }
int Spieltag_Spiele_Offen() { return offen.empty() ? 0 : 1; }
void Spieltag_Spiele_Starten() { offen.clear(); }
int Spieltag_Team_Spielbereit(int) { return 0; }

int Spieltag_Team_Hat_Offenes_Spiel(int team)
{
    return std::find(offen.begin(), offen.end(), team) != offen.end() ? 1 : 0;
}

void Spieltag_Ankuendigung_Setzen(int) {}

// The save block keeps the day's stand-in entries: their count and the clubs.
int Spieltag_Speichern(FILE* stream)
{
    const int32_t n = static_cast<int32_t>(offen.size());
    if (!IO_Write(stream, &n, sizeof n)) return 0;
    for (int t : offen) {
        const int32_t team = t;
        if (!IO_Write(stream, &team, sizeof team)) return 0;
    }
    return 1;
}

int Spieltag_Laden(FILE* stream)
{
    int32_t n = 0;
    if (!IO_Read(stream, &n, sizeof n)) return 0;
    if (n < 0 || n > TEAM_MAX_ANZAHL) {
        Msg_Debug("Spieltag_Laden: %d Eintraege!", n);
        return 0;
    }
    std::vector<int> neu;
    for (int i = 0; i < n; ++i) {
        int32_t team = 0;
        if (!IO_Read(stream, &team, sizeof team)) return 0;
        if (team < 0 || team >= TEAM_MAX_ANZAHL) {
            Msg_Debug("Spieltag_Laden: Team %d!", team);
            return 0;
        }
        neu.push_back(team);
    }
    offen = std::move(neu);
    return 1;
}
int Spieltag_Client_Kein_Spiel() { return 1; }

// The match length is a setting of the match day that no operation changes.
int Spieltag_Get_Spiellaenge() { return 90; }

// Until the competitions' period rules are asked, a match has two periods of half its
// length. A period's time is up one minute before its end, and a minute later for
// every foul whistled in it; the next restart ends it then, at the latest five minutes
// past its end.
int Spieltag_Periode_Ende_Pruefen(Spielfeld_Daten* d)
{
    if (!d || !d->voll) return 0;
    if (d->halbzeit_ende == 2) return 1;
    const int ende = d->halbzeit * (Spieltag_Get_Spiellaenge() / 2);
    if (d->minute - d->foul_zaehler + 1 >= ende) d->halbzeit_ende = 1;
    if (d->minute < ende + 5) return 0;
    Spielfeld_Halbzeit_Beenden(d->spiel);
    return 1;
}
