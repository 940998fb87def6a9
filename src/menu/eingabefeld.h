// The text input field: where a manager types a save-game name, a host address or a
// number in the editor. The screen calls Eingabefeld_Bearbeiten once per frame for the
// field it edits; the call edits the caller's buffer in place, draws the field with
// caret and selection over the screen and says when and how editing ended. One field is
// edited at a time, known by its position.
#pragma once

struct FONT;
struct Rastport;

// Flags.
constexpr int EINGABE_NAME = 0x1;          // name characters
constexpr int EINGABE_ZAHL = 0x2;          // number characters; with a reference, the number is edited
constexpr int EINGABE_TEXT = 0x4;          // text characters (also when no set is named)
constexpr int EINGABE_ALLES_MARKIEREN = 0x10;
constexpr int EINGABE_NUR_TASTATUR = 0x20; // the mouse and the right button never end editing
constexpr int EINGABE_MAUS = 0x80;         // a left press places the caret, holding it selects
constexpr int EINGABE_RECHTS_ENDE = 0x100; // the right button ends editing
constexpr int EINGABE_KOMPAKT = 0x200;     // height 14, text at (4, 1)
constexpr int EINGABE_DATEI = 0x400;       // text characters a configuration file can hold as a name
constexpr int EINGABE_AUSSEN_ENDE = 0x1000; // with 0x80: a press outside ends editing

// Results.
constexpr int EINGABE_LAEUFT = 0;
constexpr int EINGABE_FERTIG = 35;
constexpr int EINGABE_TAB = 9;
constexpr int EINGABE_SHIFT_TAB = 37;
constexpr int EINGABE_ABBRUCH = 27;
constexpr int EINGABE_ERSETZT = 1;
constexpr int EINGABE_KEIN_SPEICHER = -1;

// The keyboard's auto-repeat of a held key is taken at most once within this time;
// new presses are never held back.
constexpr unsigned EINGABE_WIEDERHOLSPERRE_MS = 150;

int Eingabefeld_Bearbeiten(FONT* font, char* buffer, int size, int max_laenge, int flags, int x, int y, int breite,
                           int hoehe, int text_x, int text_y, Rastport* hintergrund, int hintergrund_x,
                           int hintergrund_y, unsigned int* zahl, int farbe);
// A field is open and has been serviced within the last half second.
bool Eingabefeld_Ist_Aktiv();
void Eingabefeld_Beenden();
// Pixels of the first n characters: glyph widths plus the letter spacing.
int Eingabefeld_Textbreite(FONT* font, const char* text, int n);
// The character index under the pointer for a text that starts at field_x.
int Eingabefeld_Position_Aus_Maus(FONT* font, const char* text, int field_x);
