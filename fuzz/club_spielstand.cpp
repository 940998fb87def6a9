// The players' and the clubs' blocks of a save game and of the settings cache, read in
// the order the save game reads them (players first). What was read is then served as
// the server serves it to a client: every club's players and the squad lists.
#include "ziel.h"
#include "welt.h"

#include "club/spielerdaten.h"
#include "club/teamdaten.h"
#include "club/teamspieler.h"
#include "net/spielstart.h"

namespace {

int spielstand_lesen(FILE* f) { return Spieler_Read_Bin_Block(f) == 1 && Team_Read_Bin_Block(f) == 1; }
int spielstand_schreiben(FILE* f) { return Spieler_Write_Bin_Block(f) && Team_Write_Bin_Block(f); }
int cache_lesen(FILE* f) { return Spieler_Read_Config_Bin(f) == 1 && Team_Read_Config_Bin(f) == 1; }
int cache_schreiben(FILE* f) { return Spieler_Write_Config_Bin(f) && Team_Write_Config_Bin(f); }

void bedienen()
{
    void* block = nullptr;
    for (int t = -1; t <= Team_Globale.anzahl_teams; ++t) {
        if (Spieler_Internet_Server_Send(&block, SPIELER_NETZ_STRUKTUR, -1, t, -1) && block)
            block = W32_Memory_H_Free(block);
        int feld[MAX_TRANSFERMARKTSPIELER];
        Teamspieler_Ins_Array(t, feld, MAX_TRANSFERMARKTSPIELER, 0);
    }
    if (Team_Internet_Server_Send_Spielerblock(&block, -1, -1) && block) W32_Memory_H_Free(block);
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    const bool cache = daten[0] & 1;
    const int ok = Fuzz_Strom_Lesen(daten + 1, groesse - 1, cache ? cache_lesen : spielstand_lesen, false);
    if (ok) bedienen();
    Fuzz_Welt_Abbauen();
    Spieler_Set_Gewerkschafts_Praesi(-1);
    Spielstart_Set_Spiel_Gestartet(0);
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    struct Art {
        uint8_t cache;
        bool manager;
    };
    for (Art a : {Art{0, false}, Art{0, true}, Art{1, false}}) {
        const uint8_t art = a.cache;
        Fuzz_Welt_Bauen(a.manager);
        Fuzz_Bytes b{art};
        Fuzz_Bytes strom = Fuzz_Strom_Schreiben(art ? cache_schreiben : spielstand_schreiben, false);
        b.insert(b.end(), strom.begin(), strom.end());
        s.push_back(b);
        Fuzz_Welt_Abbauen();
    }
    return s;
}

} // namespace

FUZZ_ZIEL(club_spielstand, lauf, saat)
