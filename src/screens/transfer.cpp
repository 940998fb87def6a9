#include "screens/transfer.h"

#include "club/global.h"
#include "club/spieler.h"
#include "menu/leerscreen.h"
#include "platform/sortmisch.h"
#include "season/kalender.h"

#include <cstdint>

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_3310 = {3310, 4, {}, {}, false};
} // namespace

void Transfer_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_3310); }

int Transfer_Screen_Verkaufserloes(int spieler)
{
    if (spieler < 0 || spieler >= Spieler_Anzahl) return 0;
    if (Spieler_Wert(SP_HALBSTERN_STAERKE, spieler, 0, READ) == 0) return 0;
    // The reference sequence keeps the proceeds for the day without moving the game's own draws.
    SortMisch_Referenz_An();
    SortMisch_Set_Index(spieler * Kalender_Get_Tag(), 0);
    int r = SortMisch_Zufall(-5, 5);
    SortMisch_Referenz_Aus();
    int64_t m = Spieler_Get_Marktwert(spieler);
    int64_t erloes = m - m * Faktor_0_100.compi_transfer_verkauf_abzug / 100 + m * r / 100;
    if (erloes < 0) erloes = 0;
    if (erloes > INT32_MAX) erloes = INT32_MAX;
    return Global_Runde_Preis(static_cast<int>(erloes));
}
