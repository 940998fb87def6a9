// Exchanging teams in the competitions' team lists at the start of a new game: a human
// club swapped into the league its manager chose, and human clubs taken out of the
// international competitions they were drawn into.
#include "season/wettbewerb.h"

#include "club/team.h"
#include "net/net.h"
#include "platform/msg.h"

#include <vector>

namespace {

// Records up to the first unused one.
int benutzte()
{
    int n = 0;
    while (n < WETTBEWERB_ANZAHL && Wettbewerb_Array[n].name[0]) ++n;
    return n;
}

void tauschen(int16_t* liste, int laenge, int a, int b)
{
    for (int k = 0; k < laenge && liste[k] != -1; ++k) {
        if (liste[k] == a)
            liste[k] = static_cast<int16_t>(b);
        else if (liste[k] == b)
            liste[k] = static_cast<int16_t>(a);
    }
}

bool in_liste(const int16_t* liste, int laenge, int team)
{
    for (int k = 0; k < laenge && liste[k] != -1; ++k)
        if (liste[k] == team) return true;
    return false;
}

int slot_laenge(const Wettbewerb_Struktur& w)
{
    return w.teams < 0 ? 0 : w.teams > WETTBEWERB_MAX_TEAMS ? WETTBEWERB_MAX_TEAMS : w.teams;
}

} // namespace

// At the start of a game no competition has stored matches yet, so the lists are all
// there is to swap.
int Team_Tauschen(int liga_1, int liga_2, int team_1, int team_2)
{
    if (Netzwerk_Modus == 1) {
        Msg_Debug("Cl: Wettbewerb Team_Tauschen");
        return 0;
    }
    if (!Wettbewerb_Ist_Init() || (!Wettbewerb_Rec(liga_1) && !Wettbewerb_Rec(liga_2))) return 0;
    const int n = benutzte();
    for (int i = 0; i < n; ++i) {
        Wettbewerb_Struktur& w = Wettbewerb_Array[i];
        tauschen(w.slot_teams, slot_laenge(w), team_1, team_2);
        tauschen(w.reihenfolge, slot_laenge(w), team_1, team_2);
        tauschen(w.teilnehmer, WETTBEWERB_MAX_TEAMS, team_1, team_2);
    }
    return 0;
}

void Wettbewerb_Manager_Teams_Ersetzen()
{
    if (Netzwerk_Modus == 1 || !Wettbewerb_Ist_Init() || !Team_Ist_Initialisiert()) return;
    const int n = benutzte();
    std::vector<int> vereine(static_cast<size_t>(Team_Globale.anzahl_teams));
    for (int i = 0; i < n; ++i) {
        Wettbewerb_Struktur& w = Wettbewerb_Array[i];
        if (!Wettbewerb_Ist_International(w.id)) continue;
        // A club already in any list of the family cannot come in once more.
        auto in_familie = [&](int team) {
            for (int j = 0; j < n; ++j) {
                const Wettbewerb_Struktur& f = Wettbewerb_Array[j];
                if (j != i && (w.familie == WETTBEWERB_KEINE_FAMILIE || f.familie != w.familie)) continue;
                if (in_liste(f.slot_teams, slot_laenge(f), team) || in_liste(f.teilnehmer, WETTBEWERB_MAX_TEAMS, team))
                    return true;
            }
            return false;
        };
        auto ersatz = [&](int team) {
            if (team < 0 || team >= Team_Globale.anzahl_teams) return -1;
            const int m = Team_Get_Vereine_Von_Nation(Team_Fix_Array[team].nation, vereine.data(), 0, 0);
            for (int k = 0; k < m; ++k)
                if (!Team_Hat_Manager(vereine[static_cast<size_t>(k)]) && !in_familie(vereine[static_cast<size_t>(k)]))
                    return vereine[static_cast<size_t>(k)];
            return -1;
        };
        for (int k = 0; k < slot_laenge(w) && w.slot_teams[k] != -1; ++k) {
            if (!Team_Hat_Manager(w.slot_teams[k])) continue;
            const int neu = ersatz(w.slot_teams[k]);
            if (neu >= 0) w.slot_teams[k] = static_cast<int16_t>(neu);
        }
        for (int k = 0; k < WETTBEWERB_MAX_TEAMS && w.teilnehmer[k] != -1; ++k) {
            if (!Team_Hat_Manager(w.teilnehmer[k])) continue;
            const int neu = ersatz(w.teilnehmer[k]);
            if (neu < 0) continue;
            w.teilnehmer[k] = static_cast<int16_t>(neu);
            w.herkunft[k] = -1;
        }
    }
}
