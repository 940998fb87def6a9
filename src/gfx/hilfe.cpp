/*
 * Shows a tooltip in two stages that share the box and the flag gezeigt. After a reset the first
 * output call only prepares an off-screen box; each later call works out size and position anew,
 * blends a filled box onto Screen_Rastport and writes the text over it. Deleting the text frees
 * the box and returns to the first stage.
 */
#include "gfx/hilfe.h"

#include "gfx/blit.h"
#include "gfx/font.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"

#include <cstring>

namespace {

Rastport* box = nullptr;
int gezeigt = 0;
int box_x = 0, box_y = 0;

int bildschirm_tiefe() { return Screen_Rastport && Screen_Rastport->bitmap ? Screen_Rastport->bitmap->depth : 16; }

void text_schreiben(Rastport* ziel, FONT* font, const char* text, int x, int y)
{
    // The help text is an argument, never the format.
    Font_Printf(ziel, font, "^c%05d%s", x + 1, y + 1, HILFE_FARBE_SCHATTEN, text);
    Font_Printf(ziel, font, "^c%05d%s", x, y, HILFE_FARBE_TEXT, text);
}

} // namespace

int Hilfe_Text_Zeilen(const char* text)
{
    if (!text) return 0;
    int n = 0;
    for (const char* p = text; *p; ++p)
        if (p[0] == '^' && p[1] == 'l') ++n;
    return n;
}

void Hilfe_Text_Ausgabe(const char* text, int x, int y)
{
    if (!text || !*text) return;
    FONT* font = Util_Get_Font(HILFE_FONT);
    const int w = Font_Text_Breite(font, text);
    const int d = 10 * Hilfe_Text_Zeilen(text);
    // One coordinate of -1 replaces both. With the pointer at y = 570, 590 exceeds 580, so y
    // becomes 550 and box_y 558.
    if (x == -1 || y == -1) {
        x = App_Mouse_X() - 4;
        y = App_Mouse_Y() + 20;
        if (y > 580) y = App_Mouse_Y() - 20;
    }
    box_x = x < 0 ? 0 : x;
    box_y = y + 8 < 0 ? 0 : y + 8;

    // gezeigt is set only once the box exists, so a failed allocation is tried again at the next
    // call.
    if (!gezeigt) {
        box = Rastport_Befreien(box);
        box = Rastport_Erzeugen_Leer(w + 13, d + 19, bildschirm_tiefe());
        if (!box) {
            Msg_Debug("Hilfe_Text_Ausgabe: Kein Speicher!");
            return;
        }
        if (box_x + w + 13 > 800) {
            box_x = 787 - w;
            if (box_x < 0) Msg_Debug("Hilfe_Text: zu lang!!");
        }
        if (box_y + d + 19 > 600) box_y = 581 - d;
        text_schreiben(box, font, text, 4, 9);
        gezeigt = 1;
        return;
    }

    // With w = 100 and box_x = 750 the right edge would be 857; box_x becomes 693 and the box ends
    // at 800.
    if (box_x + w + 7 > 800) box_x = 793 - w;
    if (box_y + d + 13 > 600) box_y = 587 - d;
    box = Rastport_Befreien(box);
    box = Rastport_Erzeugen(w + 7, d + 13, bildschirm_tiefe(), 0, 0);
    if (!box || !box->bitmap) {
        box = Rastport_Befreien(box);
        return;
    }
    Blit_Fill16(static_cast<uint16_t*>(box->bitmap->pixels), 0, 0, box->width, box->height, box->bitmap->width,
                HILFE_FARBE_BOX);
    Gfx_Blit_Transparent(box, 0, 0, box->width, box->height, Screen_Rastport, box_x, box_y, HILFE_DECKKRAFT);
    // Written after the blend and straight onto the screen, so the letters are not made
    // translucent with the box.
    text_schreiben(Screen_Rastport, font, text, box_x + 4, box_y + 9);
}

void Hilfe_Text_Loeschen()
{
    box = Rastport_Befreien(box);
    gezeigt = 0;
}
