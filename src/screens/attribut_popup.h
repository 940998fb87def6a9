// The attribute pop-up (header icon 3509): a small panel, dragged by its header, that
// lists a player's learned attributes and his weaknesses and lets the manager of the
// club choose the active ones. A player has three active places; each weakness takes
// one, and choosing an attribute when the free places are taken drops the first of
// the list. Other clubs' players are only shown. It steps through the squad by line-up
// slot. While the developer test mark is set the attribute window opens instead.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;

constexpr int POPUP_KOPF = 3509;
constexpr int POPUP_ERSTE_ZEILE = 3510;
constexpr int POPUP_ZEILEN = 20;
constexpr int POPUP_SPIELER = 3531;  // first value the player, second the number of rows
constexpr int POPUP_SCHLIESSEN = 3532;  // first value the club
constexpr int POPUP_ZURUECK = 3533;  // first value the line-up slot
constexpr int POPUP_VOR = 3534;

// Nothing when it is open; at the pointer (x, y) for the player of the club.
void Attribut_Popup_Oeffnen(int spieler, int x, int y, int team);
// Closes the pop-up when it is open and clears the line-up screen's selections; true when it was open.
int Attribut_Popup_Schliessen();
// Lays the pop-up out for its player: for a new opening at the pointer (x, y), again
// (nochmal 1) where the header stands.
void Attribut_Popup_Anordnen(int x, int y, int nochmal);
// Attribut_Popup_Schliessen (in screens.h) closes it and clears the line-up screen's
// selections; true when it was open.

// The place of a new opening at the pointer for a list of `zeilen` rows with `gelernt`
// learned attributes: where the first row's line lies (the header stands 20 above).
void Attribut_Popup_Position(int maus_x, int maus_y, int zeilen, int gelernt, int* x, int* y);
// The header's place while it is dragged to (x, y).
void Attribut_Popup_Zieh_Position(int zeilen, int* x, int* y);
// The slot the back (-1) or forward (+1) button steps to.
int Attribut_Popup_Platz_Weiter(int platz, int richtung, bool eigener_club);
// The manager chooses an owned attribute of the shown player: switched off when it is
// active, else on in a free place or in place of the first one of the list.
void Attribut_Popup_Waehlen(int attribut);
// The player the pop-up shows, -1 when it is closed.
int Attribut_Popup_Spieler();
// The open pop-up shows another player of a club, laid out again where it stands.
void Attribut_Popup_Spieler_Wechseln(int spieler, int team);
// True while a panel lies over the line-up screen's tokens and holds them inactive.
bool Attribut_Popup_Verdeckt();

// Makes the line-up screen's tokens 2423-2433 inactive while a panel's header lies at
// (x, y) over them (left of 187, above 370), and active again once it has left.
void Attribut_Popup_Knoepfe_Abdecken(int x, int y);

// The event and draw handlers of its icons.
void Attribut_Popup_Kopf_Ereignis(Screen_Icon* icon, int event);
void Attribut_Popup_Kopf_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Attribut_Popup_Zeile_Ereignis(Screen_Icon* icon, int event);
void Attribut_Popup_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Attribut_Popup_Knopf_Ereignis(Screen_Icon* icon, int event);
