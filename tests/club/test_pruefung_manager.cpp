// The managers' save block carries the difficulty level, which the training fees
// multiply by: a block with a level or a count no game can have is refused.
#include "box_capture.h"
#include "club/manager.h"
#include "club_welt.h"
#include "save_datei.h"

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

} // namespace
