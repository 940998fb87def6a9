// The data editor's face editor (icons 3796..3828): a player's face word composed part
// by part, with arrows or from a grid of sample faces; closing derives the hair and skin
// colours from the finished word.
#pragma once
#include <cstdint>

struct Screen_Icon;

constexpr int GESICHTSEDITOR_FENSTER = 3796;
constexpr int GESICHTSEDITOR_RASTER = 3804;

// The face word's parts: 0 the kind (bits 0-1), 1..5 the part selectors of bits 2-6,
// 7-12, 13-19, 20-25 and 26-31. Reading part 0 gives 0; writing a part keeps the others.
uint32_t Gesicht_Wort_Teil(uint32_t wort, int teil);
uint32_t Gesicht_Wort_Setzen(uint32_t wort, int teil, uint32_t wert);
// The choices of a part for a word of kind 1 or another kind: the editor's table, kept
// within what the face draws apart; -1 for part 0.
int Gesichtseditor_Auswahl_Anzahl(int art_1, int teil);
// A word's kind as the editor tells it: 1 for kind 1, else 0.
int Gesicht_Wort_Art_1(uint32_t wort);

int Gesichtseditor_Teil_Lesen(int teil);
void Gesichtseditor_Teil_Schreiben(int teil, int wert);
int Gesichtseditor_Art_Ist_1(int spieler);
void Gesichtseditor_Art_Wechseln();
void Gesichtseditor_Raster_Oeffnen(int teil);
void Gesichtseditor_Raster_Schliessen();
void Gesichtseditor_Farben_Setzen(int spieler);
// One step of a part (vor 1 next, 0 previous), as the arrows make it.
void Gesichtseditor_Teil_Schritt(int teil, int vor);
// The sample of the grid under the pointer, -1 none.
int Gesichtseditor_Raster_Probe(int x, int y);

void Gesichtseditor_Fenster_Klick(Screen_Icon* icon, int event);
void Gesichtseditor_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Gesichtseditor_Schliessen(Screen_Icon* icon, int event);
void Gesichtseditor_Zuruecksetzen(Screen_Icon* icon, int event);
void Gesichtseditor_Teil_Waehlen(Screen_Icon* icon, int event);
void Gesichtseditor_Teil_Zurueck(Screen_Icon* icon, int event);
void Gesichtseditor_Teil_Vor(Screen_Icon* icon, int event);
void Gesichtseditor_Rasterknopf_Klick(Screen_Icon* icon, int event);
void Gesichtseditor_Raster_Klick(Screen_Icon* icon, int event);
void Gesichtseditor_Raster_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Gesichtseditor_Raster_Scroll(Screen_Icon* knopf, int schritt, uint32_t event);
