// Screen texts: the words on the screens, read from 1_text.cfg to 5_text.cfg.
// Each file holds sections named after a screen ("SCREEN name") with their texts
// in order ("TEXT value"); a screen finds text N of its section by position, and
// its icon tables name texts as "*N".
#pragma once
#include "menu/menu.h"

constexpr int SCREEN_TEXTE_FILES = 5;
constexpr int SCREEN_TEXTE_BLOCK = 100000;
// A file stops taking texts once this much of its block is used.
constexpr int SCREEN_TEXTE_BLOCK_LIMIT = 99744;

// The sections. The message dialog of the platform layer takes its caption from
// array 6, entry 147, and that is the sponsor screen's section.
// The sponsor screen's section also keeps the plain "Ja" and "Nein" that the
// questions of the bar and of the news answer with.
constexpr int TEXT_WERBUNG_JA = 60;
constexpr int TEXT_WERBUNG_NEIN = 61;

// Entry n of a section, "" when the section or the entry is out of range or was never filled.
const char* Screen_Text(int section, int n);

// Reads file 0..4 into its block of SCREEN_TEXTE_BLOCK bytes.
void Text_cfg_Datei_Lesen(int file, char* block);

// The name of a section ("MENUE_SCREEN"), NULL outside 0..26.
const char* Text_cfg_Section_Name(int section);

// A text "*N" in *text is replaced by entry N of the section; other texts and
// NULL stay. An N outside 0..199 or a missing entry gives "" and a debug line.
const char* Gfx_Text_Referenz_Aufloesen(const char** text, const char* const* section);

// A screen text that a module prints with arguments must not be able to change
// what printf reads: returns the text when its conversions are exactly the
// expected letters in order ("sd" for a %s then a %d; "%%" is not one), else ""
// and a debug line. '*' widths, length modifiers, %n and unknown conversions
// are refused.
const char* Gfx_Text_Format(const char* text, const char* conversions);
// The check alone: true when the text's conversions are the expected letters in order
// (with kuerzer also when they stop before the last ones: printf leaves the rest unread).
bool Gfx_Text_Format_Passt(const char* text, const char* conversions, bool kuerzer);

// Entry N of a section printed with arguments into the scratch ring, after its
// conversions passed Gfx_Text_Format (a text that does not fit prints as "").
const char* Gfx_Text_Drucken(const char* const* section, int entry, const char* conversions, ...);
