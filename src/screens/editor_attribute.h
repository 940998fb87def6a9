// The data editor's attribute window (icons 3736..3793): a player's special attributes,
// each row cycled through not held, held and locked.
#pragma once

struct Screen_Icon;

constexpr int EDITOR_ATTRIBUT_ZEILEN = 47;         // a field player: attributes 0..46
constexpr int EDITOR_ATTRIBUT_TORWART_ZEILEN = 13; // a keeper: 40..52

// Lays the rows out for the shown player and reads their states.
void Editor_Screen_Attribute_Aufbauen();
void Editor_Screen_Attribute_Schliessen();
// Counts, over the whole prerequisite tree of the attribute, the prerequisites the
// player does not hold (one reached twice counts twice), into the module's counter.
void Editor_Screen_Voraussetzungen_Zaehlen(int spieler, int attribut);
// Gives the missing prerequisites of the tree, the deepest first.
void Editor_Screen_Voraussetzungen_Geben(int spieler, int attribut);
int Editor_Screen_Fehlende_Voraussetzungen(int spieler, int attribut);
// Clears the field attributes the player has or learns whose prerequisites he lacks.
void Editor_Screen_Voraussetzungen_Pruefen(int spieler);
// One click on the attribute's row: its next state (0 not held, 1 held, 2 locked) as the
// setter left it.
int Editor_Screen_Attribut_Weiter(int spieler, int attribut);

void Editor_Attribut_Klick(Screen_Icon* icon, int event);
void Editor_Attribut_Blaettern(Screen_Icon* icon, int event);
void Editor_Attribut_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
