// Test seams of the markup printer: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once
#include "gfx/font_printf.h"

struct FONT;
struct Rastport;

// Tests watch every markup text the printers put on a target (Font_Printf and the
// shadow printer, a cached text too) with its place: x is the start, y the baseline.
// nullptr removes the hook.
using Font_Printf_Text_Fn = void (*)(const Rastport* target, FONT* font, const char* text, int x, int y);
void Font_Printf_Text_Hook_Setzen(Font_Printf_Text_Fn fn);

uint32_t Font_Handle_Font_Anmelden(FONT* font);
uint32_t Font_Handle_Bild_Anmelden(Rastport* bild);
void Font_Handle_Abmelden(uint32_t handle);
Rastport* Font_Handle_Bild(uint32_t handle);

// The game itself does not call these; only the tests do.
// The same checks and formatting without drawing.
int Font_Printf_Ohne_Ausgabe(Rastport* target, FONT* font, const char* format, int x, int y, ...)
    __attribute__((format(printf, 3, 6)));

int Font_Zahl4_Lesen(const char* text);
int Font_Zahl5_Lesen(const char* text);
