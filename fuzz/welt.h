// A small game world for the club targets: the transfer market (team 0) and three
// clubs with their squads, two of them with human managers. Made before a run and
// taken down after it, so that every run starts from the same records. Without
// managers the world is small enough for short seeds (a manager record is 33848 bytes).
#pragma once
#include "ziel.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/stadion.h"
#include "club/team.h"
#include "net/netzwerk.h"
#include "platform/w32_memory.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

constexpr int FUZZ_TEAMS = 4;
constexpr int FUZZ_KADER = 6;
constexpr int FUZZ_SPIELER = FUZZ_TEAMS * FUZZ_KADER + 8; // a few belong to no club

// kader: players per club; a match needs a squad of eleven and a bench.
inline bool Fuzz_Welt_Bauen(bool mit_managern = true, int kader = FUZZ_KADER)
{
    Fuzz_Behaltenes_Abbauen();
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
    for (auto& p : Verbindung_Peer) p = {};
    if (!Team_Arrays_Anlegen(FUZZ_TEAMS, FUZZ_TEAMS, 0) || !Spieler_Arrays_Anlegen(FUZZ_TEAMS * kader + 8))
        return false;
    std::strcpy(Team_Fix_Array[0].name, "Transfermarkt");
    for (int t = 0; t < FUZZ_TEAMS; ++t) {
        if (t > 0) {
            std::snprintf(Team_Fix_Array[t].name, sizeof Team_Fix_Array[t].name, "Verein %d", t);
            Team_Fix_Array[t].liga = 1;
        }
        int32_t* liste = Team_Spielerlisten[t];
        for (int i = 0; i < kader; ++i) {
            const int p = t * kader + i;
            liste[i] = p;
            std::snprintf(Spieler_Fix_Array[p].nachname, sizeof Spieler_Fix_Array[p].nachname, "Spieler%d", p);
            Spieler_Fix_Array[p].art = static_cast<int8_t>(i % 4);
            Spieler_Struktur_Array[p].staerke = static_cast<int16_t>(400 + 17 * p);
        }
        Team_Struktur_Array[t].spieleranzahl = static_cast<int16_t>(kader);
    }
    for (int t : {1, 2}) {
        if (!mit_managern) break;
        void* m = W32_Memory_H_Alloc_Fill(MANAGER_STRUKTUR_GROESSE, nullptr, 0);
        Team_Zeiger(TEAM_MANAGER, t, m, WRITE);
        Manager_String(MANAGER_NAME, static_cast<Manager_Struktur*>(m), t == 1 ? "Heiner Brandt" : "Gast", WRITE);
    }
    return true;
}

inline void Fuzz_Welt_Abbauen()
{
    Spieler_Free();
    Team_Freigeben(1);
    Netzwerk_Modus_Setzen(Netzmodus::Allein);
    Internet_Sitzung = {};
    for (auto& p : Verbindung_Peer) p = {};
}

// Every club of the small world with an account of 1,000,000 and a stadium of 10,000 places,
// for the targets that move money and seats; the bank and the stadiums must be open.
inline void Fuzz_Konten_Und_Stadien()
{
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        Bank_Konto_Eroeffnen(t, 1000000, 0);
        Stadion_Daten v{};
        v.sitze = 8000;
        v.stehplaetze = 2000;
        v.kapazitaet = 10000;
        v.komfort = 40;
        v.preis = 12;
        Stadion_Neu(t, &v);
    }
}
