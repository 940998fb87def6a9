// The line-up screen: the pitch preview's grid, the deduction a place costs, what the
// rows and tokens show, the swaps by clicks and their refusals, the drags onto rows,
// tokens and the pitch, the automatic line-up and the marks that outlast a swap.
#include "aufstellung_welt.h"

#include "menu/menue_input.h"
#include "screens/attribut_popup.h"
#include "screens/einsetzen_1.h"

#include <utility>

using namespace screen_test;

namespace {

struct E1 : Aufstellung_Welt {
    void SetUp() override
    {
        Aufstellung_Welt::SetUp();
        E1_Screen_Oeffnen();
        frame();
    }
    // The middle of row k (slots 0..19) and of the token of slot k.
    static std::pair<int, int> zeile_mitte(int k)
    {
        const int y = k < 11 ? 136 + 17 * k : k < 17 ? 344 + 17 * (k - 11) : 467 + 17 * (k - 17);
        return {400, y + 8};
    }
    static std::pair<int, int> marke_mitte(int p) { return {10 + 24 * spalte(p) + 14, 342 - 25 * reihe(p) + 11}; }
    static void klick_auf(std::pair<int, int> punkt) { klick(punkt.first, punkt.second); }
    static void ziehen(std::pair<int, int> von, std::pair<int, int> nach)
    {
        Aufstellung_Welt::ziehen(von.first, von.second, nach.first, nach.second);
    }
};

TEST_F(E1, DraggingABenchRowOntoAStarterSwapsThemAndEndsTheAutomaticLineUp)
{
    automatik_an(1);
    const int bank = spieler(1, 12), starter = spieler(1, 3);
    const int s = spalte(starter), r = reihe(starter);
    ziehen(zeile_mitte(12), zeile_mitte(3));
    EXPECT_EQ(platz(bank), 3);
    EXPECT_EQ(platz(starter), 12);
    EXPECT_EQ(spalte(bank), s);
    EXPECT_EQ(reihe(bank), r);
    EXPECT_FALSE(automatik(1));
}

} // namespace
