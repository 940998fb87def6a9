// The talents panel of a player: a full-screen map of the 40 field attributes (or the
// six keeper attributes), each marked as held, within reach or out of reach; pointing
// at one shows its description, cost, window, threshold, prerequisites, effects and
// what it protects against. For a player of the own club a click starts the training
// session of that attribute. Two arrows browse the own club, the next opponent or the
// transfer list.
#pragma once

struct Screen_Icon;

constexpr int TALENTE_HINTERGRUND = 3414;
constexpr int TALENTE_INFO = 3415;
constexpr int TALENTE_SCHLIESSEN = 3416;
constexpr int TALENTE_ZURUECK = 3457;
constexpr int TALENTE_VOR = 3458;

// Browse modes: the own club (only here can attributes be trained), the next opponent,
// the transfer list, no browsing.
constexpr int TALENTE_MODUS_EIGENER_CLUB = 0;
constexpr int TALENTE_MODUS_GEGNER = 1;
constexpr int TALENTE_MODUS_TRANSFERLISTE = 2;
constexpr int TALENTE_MODUS_FEST = 3;

// What the map shows for an attribute of a player.
enum Talent_Zustand { TALENT_AUSSER_REICHWEITE = 0, TALENT_ERREICHBAR = 1, TALENT_GELERNT = 2 };

// Opens the panel for the player; the mode says where it was opened (0 own club,
// 1 another club, 2 the transfer list, 3 no browsing). Nothing when it is open.
void Spieler_Talente_Screen_Oeffnen(int spieler, int modus);
// Takes the panel off the screen (the training session does so when it opens).
void Spieler_Talente_Screen_Schliessen();
// The attribute's state on the map for the player.
Talent_Zustand Spieler_Talente_Zustand(int spieler, int attribut);
// Whether the player can train the attribute now: trainable, not injured, trainings
// left this round and the money for the training.
bool Spieler_Talente_Trainierbar_Jetzt(int attribut, int spieler);
// One browse step, back (-1) or forward (+1), as the arrows make it.
void Spieler_Talente_Screen_Blaettern(int richtung);

void Spieler_Talente_Screen_Knopf(Screen_Icon* icon, int event);
void Spieler_Talente_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Spieler_Talente_Screen_Attribut(Screen_Icon* icon, int event);
void Spieler_Talente_Screen_Attribut_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
const char* Spieler_Talente_Screen_Tooltip(Screen_Icon* icon);
