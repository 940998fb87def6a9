// The random table as a save game's last block or a server's answer to a client's table
// request hands it over: a table the game cannot have filled is refused. Draws on such a
// table, put in place all the same, still come to an end: every loop that draws until a
// draw fits (an injury and its news text, the four players a squad's weakening picks, a
// new player's skills) runs on it.
//
// The input: its 4-byte groups are the table's values, repeated over its 6000 places
// when there are fewer (one value makes every draw the same); the byte left over after
// the groups, if any, places the cursor.
#include "ziel.h"
#include "welt.h"

#include "club/spielergen.h"
#include "club/teamaufbau.h"
#include "club/teamspieler.h"
#include "platform/sortmisch.h"
#include "platform/sortmisch_test.h"

#include <memory>

namespace {

std::unique_ptr<SortMisch_Block> block_aus(const uint8_t* daten, size_t groesse)
{
    const size_t werte = groesse / 4;
    if (werte == 0) return nullptr;
    auto b = std::make_unique<SortMisch_Block>();
    for (size_t i = 0; i < SORTMISCH_ANZAHL; ++i) std::memcpy(&b->table[i], daten + 4 * (i % werte), 4);
    b->cursor = b->saved_cursor = b->reference_cursor = groesse % 4 ? daten[4 * werte] * 23 : 0;
    return b;
}

int lauf(const uint8_t* daten, size_t groesse)
{
    const auto block = block_aus(daten, groesse);
    if (!block) return 0;
    const int ok = SortMisch_Block_Setzen(*block);
    SortMisch_Test_Jede_Tabelle(true);
    SortMisch_Block_Setzen(*block);
    SortMisch_Test_Jede_Tabelle(false);
    if (Fuzz_Welt_Bauen(false)) {
        const int spieler = Team_Spielerlisten[1][0];
        for (int flags : {1, 2, 4, 16}) {
            Spieler_Struktur_Array[spieler].verletzt_wochen = 0;
            Spieler_Verletzen(1, spieler, flags);
        }
        Team_Schwaeche_Vier_Spieler(1);
        for (int i = 0; i < FUZZ_KADER; ++i) Spieler_Init_Start_Dummies(Team_Spielerlisten[2][i], 100);
    }
    Fuzz_Welt_Abbauen();
    SortMisch_Init();
    return ok;
}

// The table the game fills, with its cursor moved on.
std::vector<Fuzz_Bytes> saat()
{
    SortMisch_Init();
    SortMisch_Block b;
    SortMisch_Block_Holen(&b);
    Fuzz_Bytes s(reinterpret_cast<const uint8_t*>(b.table), reinterpret_cast<const uint8_t*>(b.table + SORTMISCH_ANZAHL));
    s.push_back(77);
    return {s};
}

} // namespace

FUZZ_ZIEL(zufallstabelle, lauf, saat)
