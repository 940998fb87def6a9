#include "screens/disk.h"

#include "menu/leerscreen.h"
#include "menu/menu.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"
#include "menu/texte.h"
#include "platform/msg.h"
#include "season/season.h"

#include <cstring>
#include <string>

// Until the panels are built each shows its title over the empty work area; the load
// panel has its load and back buttons, so that whoever opened it can take its answer
// (the start screen puts its own handlers on them).
namespace {
Leerscreen screen_1701 = {1701, 18, {}, {}, false};
Leerscreen screen_1715 = {1715, 19, {}, {}, false};

Screen_Icon knoepfe[3];
Icon_Text_Eintrag beschriftung[2];

void knopf_klick(Screen_Icon* icon, int event);

void knoepfe_bauen()
{
    static bool gebaut = false;
    if (!gebaut) {
        gebaut = true;
        for (int k = 0; k < 2; ++k) {
            Screen_Icon& i = knoepfe[k];
            i = Screen_Icon{};
            i.nummer = static_cast<int16_t>(1703 + k);
            i.bild = k == 0 ? 4017 : 4019;
            i.bild_gedrueckt = k == 0 ? 4016 : 4018;
            i.flags = ICON_FLAG_STANDARD | ICON_FLAG_TEXTE;
            i.status = ICON_TRANSPARENT | ICON_GEDRUECKT_BILD;
            i.x = static_cast<int16_t>(600 + 96 * k);
            i.y = 520;
            i.prioritaet = 3;
            i.extra = &beschriftung[k];
            Icon_Text_Eintrag& e = beschriftung[k];
            e = Icon_Text_Eintrag{};
            e.font = 9;
            e.flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
        }
        knoepfe[2] = Screen_Icon{};
        knoepfe[2].nummer = -1;
    }
    beschriftung[0].text = Gfx_Text_Referenz("*18", Screen_Texte[TEXT_MENUE_SCREEN]);
    beschriftung[1].text = Gfx_Text_Referenz("*95", Screen_Texte[TEXT_VOSK_ZUSATZ]);
    for (int k = 0; k < 2; ++k) knoepfe[k].event_handler = knopf_klick;
}

// No slot can be chosen yet: loading asks for one, back closes the panel.
void knopf_klick(Screen_Icon* icon, int)
{
    if (!icon) return;
    if (icon->nummer == 1703) {
        Menue_Meldung_Anzeigen(1, -1, Gfx_Text_Referenz("*10", Screen_Texte[TEXT_DISK_SCREEN]), nullptr,
                               Gfx_Text_Referenz("*27", Screen_Texte[TEXT_MENUE_SCREEN]), nullptr, nullptr, 0,
                               nullptr, 0, nullptr);
        return;
    }
    Menue_Screen_Icon_Liste_Loeschen(knoepfe);
    Leerscreen_Schliessen(screen_1701);
}
} // namespace

void Disk_Screen_Laden_Oeffnen()
{
    if (Menue_Screen_Icon_Ist_Vorhanden(1701)) return;
    Leerscreen_Oeffnen(screen_1701);
    knoepfe_bauen();
    Menue_Screen_Icon_Liste_Hinzufuegen(knoepfe);
}
void Disk_Screen_Speichern_Oeffnen() { Leerscreen_Oeffnen(screen_1715); }

// Until the panel takes a description from the manager, a save is described by its day.
void Disk_Screen_Get_Spielstand_Name(int, char* name)
{
    if (!name) return;
    std::memset(name, 0, 30);
    std::strncpy(name, Kalender_Datum_Text_Kurz(-1, 1), 29);
}
