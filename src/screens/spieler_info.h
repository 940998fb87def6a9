// The player card (icon 3302): a modal card over the dimmed screen with one player in
// full: face, club and crest, type and shirt number, name, fitness, stars, contract,
// injury or suspension, the attribute he learns, his season statistics, salary, market
// value and attributes. Two arrows step to the next or previous player in an order
// that depends on where the card was opened, and a button opens his talents.
#pragma once

struct Screen_Icon;

constexpr int KARTE_HINTERGRUND = 3301;
constexpr int KARTE = 3302;
constexpr int KARTE_LINKS = 3304;
constexpr int KARTE_RECHTS = 3305;
constexpr int KARTE_SCHLIESSEN = 3307;
constexpr int KARTE_TALENTE = 3308;

// Browse modes: the own club by line-up slot, another club by its list's order, no
// browsing, the transfer market's list.
constexpr int KARTE_MODUS_EIGENER_CLUB = 0;
constexpr int KARTE_MODUS_ANDERER_CLUB = 1;
constexpr int KARTE_MODUS_FEST = 2;
constexpr int KARTE_MODUS_TRANSFERLISTE = 3;

// Nothing when the card is open.
void Spieler_Info_Screen_Oeffnen(int spieler, int team, int modus);
// The transfer market's list as the card steps through it: the active club's transfer
// window, forwards first and keepers last, then the scouted player; its length.
int Spieler_Info_Screen_Transferliste(int liste[12]);
// One browse step, left (-1) or right (+1), as the arrows make it.
void Spieler_Info_Screen_Blaettern(int richtung);

void Spieler_Info_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Info_Screen_Ereignis(Screen_Icon* icon, int event);
