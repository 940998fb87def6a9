// The settings cache (<n>_config.bin) as a whole, as the start of a new game reads it:
// its marker and name, then the players, the clubs, the competitions and the stadiums.
// What got in is then made into the start of a game (every club set up as a computer
// club) and asked what the game asks it.
#include "ziel.h"
#include "welt.h"
#include "wettbewerbe.h"

#include "club/global.h"
#include "club/stadion.h"
#include "club/aufstellung.h"
#include "club/teamaufbau.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "net/spielstart.h"
#include "season/spielstand.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr int SATZ = 0;

std::string pfad()
{
    char p[W32_DIR_LAENGE + 32];
    Spielstand_Config_Pfad(p, sizeof p, SATZ);
    return p;
}

void auf()
{
    Fuzz_Wettbewerbe_Auf();
    Stadion_Init();
}

void ab()
{
    Stadion_DeInit();
    Fuzz_Wettbewerbe_Ab();
    Fuzz_Welt_Abbauen();
    Spieler_Set_Gewerkschafts_Praesi(-1);
    Spielstart_Set_Spiel_Gestartet(0);
}

void benutzen()
{
    void* block = nullptr;
    for (int t = 0; t < Team_Globale.anzahl_teams; ++t) {
        Stadion_Get_Kapazitaet(t);
        Stadion_Get_Name(t);
        if (t == Team_Globale.transfermarkt_team) continue;
        Team_Init_Computerteam(t);
        int feld[MAX_TRANSFERMARKTSPIELER];
        Teamspieler_Ins_Array(t, feld, MAX_TRANSFERMARKTSPIELER, 0);
    }
    if (Team_Internet_Server_Send_Spielerblock(&block, -1, -1) && block) W32_Memory_H_Free(block);
    Fuzz_Wettbewerbe_Befragen();
}

int lauf(const uint8_t* daten, size_t groesse)
{
    auf();
    std::ofstream(pfad(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    char name[SPIELSTAND_CONFIG_NAME_LAENGE];
    const int ok = Spielstand_Config_Bin_Laden(SATZ, name);
    if (ok) benutzen();
    std::filesystem::remove(pfad());
    ab();
    return ok;
}

// The cache of the small world with its competitions and two stadiums.
std::vector<Fuzz_Bytes> saat()
{
    auf();
    Fuzz_Welt_Bauen(false);
    Fuzz_Wettbewerbe_Lesen();
    for (int t = 1; t < 3; ++t) {
        Stadion_Daten v{};
        std::snprintf(v.name, sizeof v.name, "Arena %d", t);
        v.sitze = 9000 * t;
        v.kapazitaet = v.sitze;
        Stadion_Neu(t, &v);
    }
    std::vector<Fuzz_Bytes> s;
    if (Spielstand_Config_Bin_Speichern(SATZ, "Probe")) s.push_back(Fuzz_Datei_Lesen(pfad()));
    std::filesystem::remove(pfad());
    ab();
    return s;
}

} // namespace

FUZZ_ZIEL(einstellungen, lauf, saat)
