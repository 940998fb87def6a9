/*
 * Draws pictures and formatted text straight onto Screen_Rastport, with a choice of whole,
 * partial, pulsing or translucent pictures. Each call first tells an observer, if one is set, and
 * then draws if picture and screen exist. The observers thus learn of a call even when nothing
 * appears.
 */
#include "menu/menue_zeichnen.h"
#include "menu/menue_zeichnen_test.h"

#include "gfx/blit.h"
#include "gfx/font_printf.h"
#include "gfx/gfx.h"
#include "gfx/rastport.h"
#include "menu/menu.h"
#include "platform/util.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr int WEISS = 65535;

// Null means nobody is listening; both are replaced together by Spielerzeile_Beobachter_Setzen.
Spielerzeile_Bild_Fn bild_beobachter = nullptr;
Spielerzeile_Text_Fn text_beobachter = nullptr;

} // namespace

void Spielerzeile_Bild(int bild, int x, int y, bool plain)
{
    if (bild_beobachter) bild_beobachter(bild, x, y);
    Rastport* rp = Menue_Get_Slave_Rastport(bild, nullptr);
    if (!rp || !Screen_Rastport) return;
    Blit_Draw(rp, 0, 0, rp->width, rp->height, Screen_Rastport, x, y, Blit_Preset[plain ? 0 : 1]);
}

void Spielerzeile_Bild_Oben(int bild, int x, int y, int hoehe) { Spielerzeile_Bild_Teil(bild, 0, 0, -1, hoehe, x, y); }

// A negative width or height means the whole picture. The part is cut at the picture's edge: from
// sx 30 in a picture 100 wide, 70 columns remain. A negative sx or sy becomes 0 without moving the
// target.
void Spielerzeile_Bild_Teil(int bild, int sx, int sy, int breite, int hoehe, int x, int y)
{
    if (bild_beobachter) bild_beobachter(bild, x, y);
    Rastport* rp = Menue_Get_Slave_Rastport(bild, nullptr);
    if (!rp || !Screen_Rastport) return;
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    const int w = std::min(breite < 0 ? static_cast<int>(rp->width) : breite, static_cast<int>(rp->width) - sx);
    const int h = std::min(hoehe < 0 ? static_cast<int>(rp->height) : hoehe, static_cast<int>(rp->height) - sy);
    if (w <= 0 || h <= 0) return;
    Blit_Draw(rp, sx, sy, w, h, Screen_Rastport, x, y, Blit_Preset[1]);
}

void Spielerzeile_Bild_Pulsierend(int bild, int x, int y)
{
    if (bild_beobachter) bild_beobachter(bild, x, y);
    Rastport* rp = Menue_Get_Slave_Rastport(bild, nullptr);
    if (!rp || !Screen_Rastport) return;
    Gfx_Blit_Transparent_Pulsierend(rp, 0, 0, rp->width, rp->height, Screen_Rastport, x, y);
}

void Spielerzeile_Bild_Durchscheinend(int bild, int x, int y, int stufe)
{
    if (bild_beobachter) bild_beobachter(bild, x, y);
    Rastport* rp = Menue_Get_Slave_Rastport(bild, nullptr);
    if (!rp || !Screen_Rastport) return;
    Gfx_Blit_Transparent(rp, 0, 0, rp->width, rp->height, Screen_Rastport, x, y, stufe);
}

void Spielerzeile_Text(int font, int x, int y, const char* format, ...)
{
    // Longer text is cut to this buffer. The observer gets the finished text, but the pointer is
    // valid only during its call.
    char text[FONT_PRINTF_PUFFER];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (text_beobachter) text_beobachter(font, x, y, text);
    if (Screen_Rastport) Font_Markup_Ausgabe(Screen_Rastport, Util_Get_Font(font), WEISS, text, x, y);
}

void Spielerzeile_Beobachter_Setzen(Spielerzeile_Bild_Fn bild, Spielerzeile_Text_Fn text)
{
    bild_beobachter = bild;
    text_beobachter = text;
}
