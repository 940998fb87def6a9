// The tactics screen: the own club's seven tactic values and the special roles of its
// eleven. Three values are switches (the offside trap, going down in the box, and
// man-marking, which also gives the next opponent's best players a marker), four are
// graded and stepped with arrows that wrap round; four role columns beside the list of
// the eleven hand out the corners, the free kicks, the penalties and the captaincy.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;

constexpr int TAKTIK_TAFEL = 2505;
constexpr int TAKTIK_ERSTES_BILD = 2507;  // 2507..2513: the pictures of bytes 0..6
constexpr int TAKTIK_ERSTE_ZEILE = 2525;  // rows of slots 0..10
constexpr int TAKTIK_ERSTE_ROLLE = 2536;  // row k's buttons: 2536 + 4k .. 2539 + 4k

// The number of values of each of the seven bytes (their maxima plus one).
constexpr int TAKTIK_WERTE[7] = {2, 2, 10, 2, 5, 7, 5};

// The headings, labels and role names into place.
void Taktik_Screen_Texte_Setzen();
// Texts into place, then the seven bytes into the word data of 2507..2513.
void Taktik_Screen_Werte_Holen();
// Lays the screen out for the club's eleven and its seven bytes.
void Taktik_Screen_Anordnen(int team);
// The role buttons follow the players' role marks; an unavailable player's are disabled.
void Taktik_Screen_Rollen_Setzen();
// One step of a graded value: the value after `wert` stepped down (-1) or up (+1)
// among `anzahl` values, wrapping round at both ends.
int Taktik_Screen_Schritt(int wert, int richtung, int anzahl);

void Taktik_Screen_Wert_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Taktik_Screen_Zeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Taktik_Screen_Schalter_Bild(Screen_Icon* icon, int event);
void Taktik_Screen_Schalter(Screen_Icon* icon, int event);
void Taktik_Screen_Wert_Stellen(Screen_Icon* icon, int event);
void Taktik_Screen_Zeile_Ereignis(Screen_Icon* icon, int event);
void Taktik_Screen_Rolle_Ereignis(Screen_Icon* icon, int event);
const char* Taktik_Screen_Tooltip(Screen_Icon* icon);
// Opens the screen (main icon 2505) unless it is on the screen already.
void Taktik_Screen_Oeffnen();
