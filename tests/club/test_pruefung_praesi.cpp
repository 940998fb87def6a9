// The union president in the players' save block is a player number, stored negated
// when he was chosen weakest first: either way it must name one of the saved players.
#include "box_capture.h"
#include "club/spielerdaten.h"
#include "club/teamspieler.h"
#include "club_welt.h"
#include "save_datei.h"

namespace {

using Praesi_Test = Club_Welt;

TEST_F(Praesi_Test, APresidentOutsideThePlayersIsRefusedEitherWay)
{
    const int anzahl = Spieler_Anzahl;
    for (int praesi : {anzahl, anzahl + 7, -anzahl, -(anzahl + 7)}) {
        SCOPED_TRACE(praesi);
        ASSERT_EQ(Spieler_Arrays_Anlegen(anzahl), 1);
        Spieler_Set_Gewerkschafts_Praesi(praesi);
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(Spieler_Write_Bin_Block), 1);
        Box_Capture cap;
        EXPECT_EQ(datei.lesen(Spieler_Read_Bin_Block), 0);
        EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), -1);
    }
    // Sound presidents, weakest first or not, are kept.
    for (int praesi : {-(anzahl - 1), anzahl - 1, -2, 2, -1}) {
        SCOPED_TRACE(praesi);
        ASSERT_EQ(Spieler_Arrays_Anlegen(anzahl), 1);
        Spieler_Set_Gewerkschafts_Praesi(praesi);
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben(Spieler_Write_Bin_Block), 1);
        EXPECT_EQ(datei.lesen(Spieler_Read_Bin_Block), 1);
        EXPECT_EQ(Spieler_Get_Gewerkschafts_Praesi(), praesi);
    }
    Spieler_Loesche_Gewerkschafts_Praesi();
}

} // namespace
