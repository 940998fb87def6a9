// Running text laid out into a box: words wrapped at the box's width, long German
// words hyphenated by a small syllable rule, lines justified or centred, and the block
// cut at the box's bottom. Each laid-out line is drawn as markup text.
#pragma once
#include <cstdint>

struct FONT;
struct Rastport;

// Style flags.
constexpr int TEXTBLOCK_ZENTRIERT = 1;
constexpr int TEXTBLOCK_NACH_OBEN = 2; // after each line, a baseline beyond 93 moves up by 7
constexpr int TEXTBLOCK_BLOCKSATZ = 4;
constexpr int TEXTBLOCK_TRENNEN = 8;

constexpr int TEXTBLOCK_ZEILE = 1000; // pending line, with its terminator
constexpr int TEXTBLOCK_WORT = 400;   // one word, with its terminator
constexpr int TEXTBLOCK_WOERTER = 300;

// Lays out and draws the text; returns the baseline after the last line. A text that
// starts with "#" is not centred and the "#" is not drawn. line_spacing -1 takes the
// font's height less one. A bottom of 0 or less sets no bottom.
int16_t Textblock_Ausgabe(Rastport* target, FONT* font, const char* text, int left_x, int right_x, int top_y,
                          int bottom_y, uint16_t colour, int flags, int line_spacing);

void Textblock_Absatz(Rastport* target, const char* text, int width, uint16_t colour, int line_spacing);
// mode 1 starts a block, 0 adds a word, 2 ends the pending line. Returns the baseline.
int16_t Textblock_Wort(Rastport* target, const char* word, int width, int left_x, int start_y, int mode, int flags,
                       uint16_t colour, int line_spacing);

// Looks for the rightmost allowed split of the word whose first part fits: used plus
// the width of characters 0..k less than max_width. 1 and *position = k when found; a
// "ck" split there turns the "c" into "k" in the word.
int Textblock_Trennstelle_Suchen(char* word, int max_width, int used, int* position);
int Textblock_Trennstelle_Pruefen(const char* word, int position, int last);
int Textblock_Trennung_Erlaubt(const char* word, int position);
int Textblock_Hat_Vokal(const char* text, int n);
int Textblock_Ist_Vokal(unsigned char c);

// Width of the first n characters in the layout font.
int Textblock_Breite(const char* text, int n);
void Textblock_Zeile_Ausgeben(Rastport* target, const char* line, int x, int baseline, uint16_t colour);
void Textblock_Zeile_Zentriert(Rastport* target, const char* line, int start_x, int right_x, int baseline,
                               uint16_t colour);
