/*
 * Gives the office screens ready-made icons, button labels and a checked player name. The icon
 * builders return by value, and the caller stores the icon in its own list. Player look-ups
 * compare the number with the size of the players file before reading a record.
 */
#include "screens/buero.h"

#include "club/club.h"
#include "club/spieler.h"
#include "gfx/font_printf.h"
#include "menu/menue_icon.h"
#include "menu/menue_refresh.h"

void Buero_Knopf_Label(Screen_Icon& knopf, Icon_Text_Eintrag& label)
{
    // The reset also clears the text, so the caller sets it afterwards. The button keeps the
    // label's address, so the label must live as long as the button.
    label = Icon_Text_Eintrag{};
    label.font = 9;
    label.flags = ICON_TEXT_ZENTRIERT_X | ICON_TEXT_ZENTRIERT_Y;
    label.farbe_an = label.farbe_aus = 0xFFFF;
    knopf.extra = &label;
}

Screen_Icon Buero_Decke(int nummer)
{
    Screen_Icon i =
        Menue_Icon_Neu(nummer, -1, ICON_FLAG_STANDARD | ICON_FLAG_MODAL | ICON_FLAG_ABGEDUNKELT, ICON_TRANSPARENT, 0, 0, 16);
    i.breite = 800;
    i.hoehe = 600;
    return i;
}

Screen_Icon Buero_Editor_Knopf(int nummer, int bild, int bild_an, int x, int y, Menue_Event_Fn handler)
{
    Screen_Icon i = Menue_Icon_Neu(nummer, bild, ICON_FLAG_STANDARD | ICON_FLAG_MODAL, ICON_GEDRUECKT_BILD, x, y, 18);
    i.bild_gedrueckt = bild_an;
    i.event_handler = handler;
    return i;
}

void Buero_Ziehbar(Screen_Icon& i, int breite, int hoehe, Menue_Event_Fn ereignis, Menue_Draw_Fn zeichnen, Icon_Raster* raster,
                   Move_Struktur* move)
{
    i.breite = static_cast<int16_t>(breite);
    i.hoehe = static_cast<int16_t>(hoehe);
    i.event_handler = ereignis;
    i.draw_handler = zeichnen;
    i.raster = raster;
    i.move = move;
    i.drop_gruppe = 0;
    // -1 stands for empty because 0 is a valid player number.
    i.wert1 = -1;
}

bool Buero_Spieler_Gueltig(int spieler) { return spieler >= 0 && spieler < Spieler_Anzahl; }

const char* Buero_Spieler_Name(int spieler)
{
    if (!Buero_Spieler_Gueltig(spieler)) return "";
    return Font_Name_Ohne_Codes(Spieler_String(SP_VOLLNAME, spieler, nullptr, READ));
}
