// The sponsor keys of the global parameters may be set anywhere within their ranges;
// the attractiveness and the offers built on it must stay whole numbers of their kind.
#include "club/bank.h"
#include "club/manager.h"
#include "club/werbung.h"
#include "club_welt.h"
#include "platform/sortmisch.h"
#include "season/rangliste.h"
#include "season/rangliste_welt.h"

#include <cstring>

namespace {

struct Werbung_Grenzen_Test : Club_Welt {
    void SetUp() override
    {
        Club_Welt::SetUp();
        Werbung_Konfig = Werbung_Konfig_Struct{};
        Werbung_Konfig_Setzen("WERBUNG_GRUNDPREIS", 100);
        for (const char* k : {"WERBUNG_TV_AUFPREIS", "WERBUNG_HAUPTSPONSOR_AUFPREIS", "WERBUNG_BANDE_AUFPREIS",
                              "WERBUNG_ERSATZPARTNER_AUFPREIS"})
            Werbung_Konfig_Setzen(k, 500);
        Werbung_Konfig_Setzen("WERBUNG_VERTRAGSDAUER", 10);
        // The top of both progression ranges.
        Werbung_Konfig_Setzen("WERBUNG_RANGLISTEN_PROGRESSION", 999);
        Werbung_Konfig_Setzen("WERBUNG_RANGLISTEN_PROGRESSION_GRENZE", 500);
        ASSERT_NE(rangliste_setzen(1, 1, 0), nullptr);
        Bank_Init();
        Werbung_Init();
        Manager_Anzahl = 0;
        Manager_Neuer_Mitspieler(1, "Anna", -1);
        ASSERT_EQ(Bank_Konto_Eroeffnen(1, 5000000, -1), 1);
    }
    void TearDown() override
    {
        Werbung_DeInit();
        Bank_DeInit();
        Rangliste_Free();
        Werbung_Konfig = Werbung_Konfig_Struct{};
        Club_Welt::TearDown();
        Manager_Anzahl = 0;
    }
};

TEST_F(Werbung_Grenzen_Test, TheTopOfTheProgressionRangesGivesTheLargestAttractivenessNotAnOverflow)
{
    // First of ten, no players, no league: h = 30, of which 150 are made progressive;
    // 150 ^ 9.99 stops at the largest int, and the 120 below h are still taken off.
    EXPECT_EQ(Werbung_Get_Attraktivitaet(1), 2147483647 - 120);
    Werbung_Vertraege* v = Werbung_Get_Vertraege(1);
    ASSERT_NE(v, nullptr);
    for (int start = 0; start < 200; start += 13) {
        SortMisch_Set_Index(start, 0);
        std::memset(v, 0, sizeof *v);
        ASSERT_EQ(Werbung_Neues_Angebot(1, 0), 1);
        if (v->angebot_art == 3) continue;
        EXPECT_GT(v->angebot_betrag, 0);
        EXPECT_EQ(v->angebot_betrag % 1000, 0);
    }
}

} // namespace
