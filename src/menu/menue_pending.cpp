// PENDING: stand-ins until the drawing helpers land.
#include "menu/menue_pending.h"
#include "gfx/blit.h"
int Font_Printf(Rastport*, FONT*, const char*, int, int, ...) { return 0; }
int Font_Text_Breite(FONT*, const char*) { return 0; }
void Gfx_Blit_Transparent(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y, int)
{
    Blit_Draw(q, sx, sy, w, h, z, x, y, Blit_Preset[1]);
}
void Gfx_Blit_Alpha(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y, int)
{
    Blit_Draw(q, sx, sy, w, h, z, x, y, Blit_Preset[0]);
}
void Gfx_Blit_Alpha_Pulsierend(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y)
{
    Gfx_Blit_Alpha(q, sx, sy, w, h, z, x, y, 50);
}
void Gfx_Blit_Transparent_Pulsierend(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y)
{
    Gfx_Blit_Transparent(q, sx, sy, w, h, z, x, y, 50);
}
void Gfx_Schatten_Zeichnen(Rastport*, int, int, int, int, Rastport*, int, int, int) {}
int Gfx_Text_Schatten_Printf(Rastport*, FONT*, const char*, int, int, ...) { return 0; }
void Gfx_Textcache_Leeren() {}
void Hilfe_Text_Ausgabe(const char*, int, int) {}
void Hilfe_Text_Loeschen() {}
