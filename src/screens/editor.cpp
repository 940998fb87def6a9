#include "screens/editor.h"

#include "menu/leerscreen.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/app.h"

// Until the editor is built it shows its title and its quit button; as the editor
// itself, it is the only screen while it is open and quitting ends the program.
namespace {
Leerscreen screen_3631 = {3631, 30, {}, {}, false};
Screen_Icon beenden[2];
Icon_Text_Eintrag beschriftung;

void beenden_klick(Screen_Icon*, int) { W32_Win_Quit_Status = 1; }
} // namespace

void Editor_Screen_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(3631)) return;
    Leerscreen_Oeffnen(screen_3631);
    Screen_Icon& i = beenden[0];
    i = Screen_Icon{};
    i.nummer = 3725;
    i.bild = 4019;
    i.bild_gedrueckt = 4018;
    i.flags = ICON_FLAG_STANDARD | ICON_FLAG_TEXTE;
    i.status = ICON_TRANSPARENT | ICON_GEDRUECKT_BILD;
    i.x = 710;
    i.y = 569;
    i.prioritaet = 3;
    i.event_handler = beenden_klick;
    beschriftung = Icon_Text_Eintrag{};
    beschriftung.font = 9;
    beschriftung.flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
    beschriftung.text = Gfx_Text_Referenz("*21", Screen_Texte[TEXT_MENUE_SCREEN]);
    i.extra = &beschriftung;
    beenden[1] = Screen_Icon{};
    beenden[1].nummer = -1;
    Menue_Screen_Icon_Liste_Hinzufuegen(beenden);
}
