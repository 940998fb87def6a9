// The save-game blocks of the club modules beside players and clubs: the managers'
// block, the bank (accounts, bookings, contracts), the stadiums with their histories and
// the sponsors. Each is read into a small world and then used as the game uses it.
#include "ziel.h"
#include "welt.h"

#include "club/bank.h"
#include "club/stadion.h"
#include "club/werbung.h"

namespace {

// Opens the modules on a freshly built world, and module_ab takes the same four steps back in
// reverse. Accounts and stadiums start at club 1, so club 0 has neither from here. Club 2, for
// example, gets 2000000 in the bank and 18000 seats plus 3000 standing places, a capacity of
// 21000.
void module_auf()
{
    Fuzz_Welt_Bauen();
    Bank_Init();
    Stadion_Init();
    Werbung_Init();
    for (int t = 1; t < FUZZ_TEAMS; ++t) {
        Bank_Konto_Eroeffnen(t, 1000000 * t, 0);
        Stadion_Daten v{};
        std::snprintf(v.name, sizeof v.name, "Arena %d", t);
        v.sitze = 9000 * t;
        v.stehplaetze = 3000;
        v.kapazitaet = v.sitze + v.stehplaetze;
        v.komfort = 40;
        v.preis = 12;
        Stadion_Neu(t, &v);
    }
}

void module_ab()
{
    Werbung_DeInit();
    Stadion_DeInit();
    Bank_DeInit();
    Fuzz_Welt_Abbauen();
}

using Block_Fn = int (*)(FILE*);
struct Block {
    Block_Fn lesen, schreiben;
};
// The row number is part of the input format: lauf takes byte 0 modulo the row count (6 % 4 = 2
// picks the stadiums) and saat stores the same index. Reordering the rows sends stored inputs to a
// different reader.
const Block BLOECKE[] = {
    {Manager_Read_Bin_Block, Manager_Write_Bin_Block},
    {Bank_Read_Bin_Block, Bank_Write_Bin_Block},
    {Stadion_Read_Bin_Block, Stadion_Write_Bin_Block},
    {Werbung_Read_Bin_Block, Werbung_Write_Bin_Block},
};
constexpr int BLOCK_ARTEN = sizeof BLOECKE / sizeof BLOECKE[0];

// Goes one index beyond the clubs at both ends, -1 and FUZZ_TEAMS, so each call is also made for
// clubs that do not exist.
void benutzen()
{
    for (int t = -1; t <= FUZZ_TEAMS; ++t) {
        if (Bank_Konto* k = Bank_Get_Konto(t)) (void)k;
        Bank_Einzahlung(t, 5000, 4, -1);
        Bank_Auszahlung(t, 7000, 27, 1, -1);
        int sitze = 0, steh = 0;
        Stadion_Get_Platzarten(t, &sitze, &steh);
        Stadion_Get_Historie(Stadion_Get_Stadion(t, 1));
        Werbung_Get_Vertraege(t);
        Bank_Vertraege_Pruefen(t);
    }
}

int lauf(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1) return 0;
    module_auf();
    // Byte 0 is spent on the choice of the row, so the reader sees the stream from byte 1 on.
    const int ok = Fuzz_Strom_Lesen(daten + 1, groesse - 1, BLOECKE[daten[0] % BLOCK_ARTEN].lesen, false);
    if (ok) benutzen();
    module_ab();
    return ok;
}

std::vector<Fuzz_Bytes> saat()
{
    std::vector<Fuzz_Bytes> s;
    module_auf();
    Bank_Einzahlung(1, 1234, 4, -1);
    Bank_Vertrag_Abschliessen(-1, 1, 2e6f, 24, 0, -1.0f, 7);
    for (uint8_t i = 0; i < BLOCK_ARTEN; ++i) {
        // The braces make a list of one byte with the value i; parentheses would make i zero bytes
        // instead.
        Fuzz_Bytes b{i};
        const Fuzz_Bytes strom = Fuzz_Strom_Schreiben(BLOECKE[i].schreiben, false);
        b.insert(b.end(), strom.begin(), strom.end());
        s.push_back(b);
    }
    module_ab();
    return s;
}

} // namespace

FUZZ_ZIEL(club_bloecke, lauf, saat)
