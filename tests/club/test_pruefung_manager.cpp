// The managers' save block carries the difficulty level, which the training fees
// multiply by: a block with a level or a count no game can have is refused.
#include "box_capture.h"
#include "club/manager.h"
#include "club_welt.h"
#include "platform/sortmisch.h"
#include "save_datei.h"

#include <algorithm>
#include <cstring>

namespace {

using Manager_Block_Test = Club_Welt;

TEST_F(Manager_Block_Test, ALevelOrCountOutsideItsRangeIsRefusedAndChangesNothing)
{
    struct Fall {
        int32_t anzahl, schwierigkeit;
        int ergebnis;
    };
    for (Fall f : {Fall{1, 9, 0}, Fall{1, -1, 0}, Fall{-3, 2, 0}, Fall{1, 4, 1}, Fall{0, 0, 1}}) {
        SCOPED_TRACE(f.schwierigkeit);
        Manager_Anzahl = 5;
        Spiel_Schwierigkeit = 2;
        Save_Datei datei;
        ASSERT_EQ(datei.schreiben([&](FILE* s) {
            Manager_Block b{};
            b.anzahl = f.anzahl;
            b.schwierigkeit = f.schwierigkeit;
            return IO_Write(s, &b, sizeof b);
        }), 1);
        Box_Capture cap;
        EXPECT_EQ(datei.lesen(Manager_Read_Bin_Block), f.ergebnis);
        EXPECT_EQ(Spiel_Schwierigkeit, f.ergebnis ? f.schwierigkeit : 2);
        EXPECT_EQ(Manager_Anzahl, f.ergebnis ? f.anzahl : 5);
    }
    Manager_Anzahl = 0;
    Spiel_Schwierigkeit = 2;
}

// A server names its game once: the id its first client asks for stays the same for every
// later one, is drawn without a draw from the game's random table, and goes into the save
// with the game, so that a loaded game has it again. A game that never served a client
// writes zeros where the block always had them.
TEST_F(Manager_Block_Test, TheGameIdIsDrawnOnceOutsideTheRandomTableAndKeptInTheSave)
{
    auto gezogen = [](const uint8_t* k) { return std::any_of(k, k + SPIEL_KENNUNG_BYTES, [](uint8_t b) { return b != 0; }); };
    Manager_Spiel_Kennung_Loeschen();
    Save_Datei ohne;
    ASSERT_EQ(ohne.schreiben(Manager_Write_Bin_Block), 1);
    Manager_Block b{};
    ASSERT_EQ(ohne.lesen([&](FILE* s) { return IO_Read(s, &b, sizeof b); }), 1);
    EXPECT_FALSE(gezogen(b.spiel_kennung));

    SortMisch_Block zufall_vorher{}, zufall_nachher{};
    SortMisch_Block_Holen(&zufall_vorher);
    uint8_t erste[SPIEL_KENNUNG_BYTES], wieder[SPIEL_KENNUNG_BYTES];
    Manager_Spiel_Kennung(erste);
    Manager_Spiel_Kennung(wieder);
    SortMisch_Block_Holen(&zufall_nachher);
    EXPECT_TRUE(gezogen(erste));
    EXPECT_EQ(std::memcmp(erste, wieder, sizeof erste), 0) << "drawn once";
    EXPECT_EQ(std::memcmp(&zufall_vorher, &zufall_nachher, sizeof zufall_vorher), 0) << "no draw from the game's table";

    Save_Datei mit;
    ASSERT_EQ(mit.schreiben(Manager_Write_Bin_Block), 1);
    Manager_Spiel_Kennung_Loeschen();  // a new game meanwhile names itself anew
    Manager_Spiel_Kennung(wieder);
    EXPECT_NE(std::memcmp(erste, wieder, sizeof erste), 0);
    ASSERT_EQ(mit.lesen(Manager_Read_Bin_Block), 1);
    Manager_Spiel_Kennung(wieder);
    EXPECT_EQ(std::memcmp(erste, wieder, sizeof erste), 0) << "the loaded game keeps its id";
    Manager_Spiel_Kennung_Loeschen();
}

} // namespace
