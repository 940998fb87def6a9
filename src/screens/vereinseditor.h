// The data editor's club window (icons 3830..3860): a club's crest and its three shirts
// stepped or picked from a grid of samples, its names, its stadium's name and capacity
// and its city typed in; every change goes into the club at once.
#pragma once
#include <cstdint>

struct Screen_Icon;

constexpr int VEREINSEDITOR_FENSTER = 3830;
constexpr int VEREINSEDITOR_RASTER = 3839;
// The crests the window offers: arrows, grid and clicks alike.
constexpr int VEREINSEDITOR_WAPPEN_MIN = 1;
constexpr int VEREINSEDITOR_WAPPEN_MAX = 999;
constexpr int VEREINSEDITOR_TRIKOTS = 80;
// Field codes of the window's inputs (4 is the stadium's capacity).
constexpr int VEREINSEDITOR_FELD_KAPAZITAET = 4;

// Whether the design may be chosen for the selected item: a shirt no other of the
// club's three kinds wears; the crest item takes every number.
bool Vereinseditor_Trikot_Frei(int design);
// One arrow step of the item (0 crest, 1..3 first, second and keeper shirt).
void Vereinseditor_Schritt(int item, int vor);
void Vereinseditor_Feld_Starten(int feld);
void Vereinseditor_Eingabe_Bearbeiten();
void Vereinseditor_Eingabe_Uebernehmen();
void Vereinseditor_Naechstes_Feld(int rueckwaerts);
void Vereinseditor_Eingabe_Zuruecksetzen();
void Vereinseditor_Auswahl_Oeffnen_Item(int item);
void Vereinseditor_Auswahl_Schliessen();
// The sample of the grid under the pointer: its crest or design, -1 none.
int Vereinseditor_Auswahl_Probe(int x, int y);

void Vereinseditor_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Vereinseditor_Schliessen(Screen_Icon* icon, int event);
void Vereinseditor_Zuruecksetzen(Screen_Icon* icon, int event);
void Vereinseditor_Zurueck(Screen_Icon* icon, int event);
void Vereinseditor_Vor(Screen_Icon* icon, int event);
void Vereinseditor_Einzeln_Zuruecksetzen(Screen_Icon* icon, int event);
void Vereinseditor_Auswahl_Oeffnen(Screen_Icon* icon, int event);
void Vereinseditor_Feld_Klick(Screen_Icon* icon, int event);
void Vereinseditor_Felder_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Vereinseditor_Auswahl_Klick(Screen_Icon* icon, int event);
void Vereinseditor_Auswahl_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Vereinseditor_Auswahl_Scroll(Screen_Icon* knopf, int schritt, uint32_t event);
