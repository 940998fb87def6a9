#include "menu/leerscreen.h"

#include "gfx/gfx.h"
#include "menu/texte.h"

#include <string>

void Leerscreen_Oeffnen(Leerscreen& s)
{
    if (Menue_Screen_Icon_Ist_Vorhanden(s.icon)) return;
    if (!s.gebaut) {
        s.gebaut = true;
        s.titel = Icon_Text_Eintrag{};
        s.titel.font = 14;
        s.titel.flags = ICON_TEXT_SCHATTEN;
        s.titel.x = 30;
        s.titel.y = 40;
        Screen_Icon& i = s.tabelle[0];
        i = Screen_Icon{};
        i.nummer = static_cast<int16_t>(s.icon);
        i.flags = ICON_FLAG_STANDARD | ICON_FLAG_TEXTE | ICON_FLAG_KEINE_EINGABE;
        i.status = ICON_TRANSPARENT;
        i.x = 0;
        i.y = 80;
        i.breite = 799;
        i.hoehe = 480;
        // The icon holds the work area, but its picture is blank (key colour only):
        // a clip rectangle it does not fit keeps the picture out of every frame,
        // which would be a keyed blit of 799 x 480 pixels for nothing. Its title, a
        // text item, is drawn all the same; the icon takes no input anyway.
        i.clip_links = i.clip_oben = i.clip_rechts = i.clip_unten = 0;
        i.extra = &s.titel;
        s.tabelle[1] = Screen_Icon{};
        s.tabelle[1].nummer = -1;
    }
    s.titel.text = Gfx_Text_Referenz(("*" + std::to_string(s.titel_eintrag)).c_str(), Screen_Texte[TEXT_MENUE_SCREEN]);
    Menue_Screen_Bereich_Loeschen(4, 0, 0, 799, 565);
    Gfx_Textcache_Leeren();
    Menue_Screen_Icon_Liste_Hinzufuegen(s.tabelle);
}

void Leerscreen_Schliessen(Leerscreen& s)
{
    if (s.gebaut) Menue_Screen_Icon_Liste_Loeschen(s.tabelle);
}
