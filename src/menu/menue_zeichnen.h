// The painters every screen, the match view's panels and the start screens draw with:
// a picture of the resource files or a markup text put onto the screen at a point.
// Tests can watch what is drawn.
#pragma once

// Draws a picture of the resource files onto the screen: keyed on colour 0, or plain.
void Spielerzeile_Bild(int bild, int x, int y, bool plain = false);
// Only the picture's first `hoehe` rows.
void Spielerzeile_Bild_Oben(int bild, int x, int y, int hoehe);
// The part from (sx, sy) of the size given (-1: to the picture's edge), keyed, at (x, y).
void Spielerzeile_Bild_Teil(int bild, int sx, int sy, int breite, int hoehe, int x, int y);
// Draws a picture translucent at the level in percent (colour 0 stays transparent).
void Spielerzeile_Bild_Durchscheinend(int bild, int x, int y, int stufe);
// Draws a picture with the pulsing translucency of a hover mark.
void Spielerzeile_Bild_Pulsierend(int bild, int x, int y);
// Formats a markup text (the format is the caller's own, never a screen text) and
// draws it in the font with its baseline at y.
void Spielerzeile_Text(int font, int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));

// Tests watch the pictures and texts drawn (drawing goes on); nullptr ends it.
using Spielerzeile_Bild_Fn = void (*)(int bild, int x, int y);
using Spielerzeile_Text_Fn = void (*)(int font, int x, int y, const char* text);
