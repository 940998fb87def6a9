// PENDING: stand-in declarations until the drawing helpers land.
#pragma once
#include <cstdint>
struct Rastport;
struct FONT;
int Font_Printf(Rastport* target, FONT* font, const char* format, int x, int y, ...)
    __attribute__((format(printf, 3, 6)));
int Font_Text_Breite(FONT* font, const char* text);
void Gfx_Blit_Transparent(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y, int level);
void Gfx_Blit_Alpha(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y, int level);
void Gfx_Blit_Alpha_Pulsierend(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y);
void Gfx_Blit_Transparent_Pulsierend(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y);
void Gfx_Schatten_Zeichnen(Rastport* q, int sx, int sy, int w, int h, Rastport* z, int x, int y, int kernel);
int Gfx_Text_Schatten_Printf(Rastport* target, FONT* font, const char* format, int x, int y, ...)
    __attribute__((format(printf, 3, 6)));
void Gfx_Textcache_Leeren();
void Hilfe_Text_Ausgabe(const char* text, int x, int y);
void Hilfe_Text_Loeschen();
