// Markup text: printf-formatted texts with "^" codes for colour, pitch, weight, tab
// stops, new lines, font switches and inline crests and pictures, and the two
// measures that screens use to align them.
//
// Codes take fixed-width arguments: N4 and N5 are four or five decimal digits, H8
// eight lowercase hexadecimal digits. A code cut off by the end of the text ends
// the text there.
#pragma once
#include "gfx/gfx.h"
#include <cstdint>

struct FONT;
struct Rastport;

constexpr int FONT_PRINTF_PUFFER = 1024;

// Formats into the print buffer (cut at 1,023 characters) and draws it with the
// font's current colour; y is the baseline of the first line. 1 when drawn, 0 when
// refused (missing or empty arguments, no glyph strip, a strip of another depth
// than the target in a font that is not a coverage font).
int Font_Printf(Rastport* target, FONT* font, const char* format, int x, int y, ...)
    __attribute__((format(printf, 3, 6)));

// Draws a markup text as it stands (never formats it). colour (a pixel in the low 16
// bits) is the base colour that "^y" and the font switch return to; the drawing starts
// in the font's current colour. 1 when drawn, 0 for a missing target, font or text.
int Font_Markup_Ausgabe(Rastport* target, FONT* font, int colour, const char* text, int x, int y);

// Draws what Font_Printf(target, font, "^c%05d%s", x, y, farbe, text) draws, without
// formatting it: the colour code is taken as the text's first code. Same result and
// same refusals; a missing text is refused (0).
int Font_Printf_Farbig(Rastport* target, FONT* font, int farbe, const char* text, int x, int y);

// Width from the start to the next "^t" or "^z" code or the end.
int Font_Text_Breite_Bis_Tab(FONT* font, const char* text);

// Removes every "^" from a text in place, so that a name from a file or a peer draws
// as the letters it holds and starts no code. Returns the text.
char* Font_Codes_Entfernen(char* text);
// The same for a name that must stay as it is: a copy (at most 127 characters) without
// its "^", valid for the next three calls.
const char* Font_Name_Ohne_Codes(const char* name);

uint32_t Font_Hex_Lesen(const char* text, int n);

// Handles for "^x" (font switch) and "^g" (picture inline). A text names a font or a
// picture only through a handle given out here; any other value is refused, so no
// text can make the drawer read or free memory it does not own. Handles are small
// numbers, never addresses; 0 is never given out. A picture drawn with keep flag "l"
// is freed after drawing and its handle is dropped.
FONT* Font_Handle_Font(uint32_t handle);
