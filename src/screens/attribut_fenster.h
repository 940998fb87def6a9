// The attribute window (header icon 3547): the developer's wide form of the attribute
// pop-up. It lists up to fifty learned attributes in two columns and the weaknesses,
// and a click switches a learned attribute on or off at once, without the limit of
// three active places; it works for every club. It opens in place of the pop-up while
// the developer test mark is set.
#pragma once

struct Screen_Icon;

constexpr int FENSTER_KOPF = 3547;
constexpr int FENSTER_ERSTE_ZEILE = 3548;  // 3548-3597 learned, 3598-3600 weaknesses
constexpr int FENSTER_ZEILEN = 53;
constexpr int FENSTER_FUSS = 3601;         // first value the player, second the number of rows
constexpr int FENSTER_SCHLIESSEN = 3602;   // first value the club
constexpr int FENSTER_ZURUECK = 3603;      // first value the line-up slot
constexpr int FENSTER_VOR = 3604;

// Nothing when it is open; opens for the player of the club, at x.
void Attribut_Fenster_Oeffnen(int spieler, int x, int y, int team);
void Attribut_Fenster_Schliessen();
// Lays the window out at x: for a new opening (nochmal 0) kept on the screen, else in place.
void Attribut_Fenster_Anordnen(int x, int nochmal);
// The slot the back (-1) or forward (+1) button steps to; 20 is a slot nobody holds.
int Attribut_Fenster_Platz_Weiter(int platz, int richtung, bool eigener_club);

void Attribut_Fenster_Kopf_Ereignis(Screen_Icon* icon, int event);
void Attribut_Fenster_Kopf_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Attribut_Fenster_Zeile_Ereignis(Screen_Icon* icon, int event);
void Attribut_Fenster_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Attribut_Fenster_Knopf_Ereignis(Screen_Icon* icon, int event);
