// The game-state loop: the run states from a new game to the exit, the new day with the
// season change on 3 July, the human managers' turns with the turn timer, and the actions
// and keys. What lower folders call of it is declared in the face, game/game.h.
#pragma once
#include "game/game.h"
#include "season/kalender.h"

// One frame of the game; always -1.
int Kalender_Hauptschleife();
// The developer pauses of the platform stay off.
int Kalender_Debug_Pause_Aktiv();
// Registers with the platform what it asks of the game: the loop's pass in every frame,
// the developer pauses and the options the sound follows. The program does it before it
// starts; a test that drives the platform's frame or its sound the game's way does it too.
void Ablauf_Anmelden();
// Registers with the menu what its bar opens and the end of a turn (Ablauf_Anmelden
// does it; a test that clicks through the bar does it too).
void Ablauf_Menue_Anmelden();

// ---- new day ---------------------------------------------------------------------------

int Kalender_Tag_Starten();
int Kalender_Neuer_Tag();

// ---- manager turns ---------------------------------------------------------------------

void Kalender_Neue_Runde();
// A manager's turn: the bar's part (menu/menue.h), the manager made current, and unless
// his turn has ended his last screen; its end: the bar cleared, on a client the records
// sent back and the readiness reported, in a network game the other managers told, and
// the loop's next manager or the day's matches.
void Menue_Manager_Zug_Starten(int team, int unbenutzt);
void Menue_Manager_Zug_Beenden();
// The reason as the debug log names it.
const char* Ablauf_Zugende_Text(Zugende grund);
int Kalender_Weiterer_Manager();
int K_Setze_Manager_Im_Menue();
int Kalender_Pruefe_Spieltag();
void Kalender_Pruefe_Zugzeit();
void Kalender_Zeichne_Zugzeit();
// A news came in between two frames (from a peer): the active manager's news are looked
// at in the next frame of his menus, not only when the judge next runs.
void Ablauf_News_Pruefen();

// ---- actions and keys ------------------------------------------------------------------

int Kalender_Tastatur(int zeichen);
// The developer actions and switches; the actions exist only in developer builds. An
// action's number is the entry of its key sequence; 11, 13 and 14 do nothing.
enum Entwickler_Aktion : int {
    ENTWICKLER_GELD = 1,              // a million for the active club
    ENTWICKLER_VIEL_GELD = 2,         // ten millions
    ENTWICKLER_GLOBAL_LESEN = 3,      // global.cfg read anew
    ENTWICKLER_FAST = 4,              // the match manager's FAST switch
    ENTWICKLER_SPIEL_FAST = 5,        // the fast setting of shown matches
    ENTWICKLER_ATTRIBUT_TEST = 6,     // the attribute check over the test teams
    ENTWICKLER_OHNE_SPIELGRAFIK = 7,  // matches played without their graphics
    ENTWICKLER_STAERKE_SCREEN = 8,    // the strength statistics
    ENTWICKLER_ZUGZEIT_HALTEN = 9,    // the turn timer stands
    ENTWICKLER_DAUERSPIEL = 10,       // the computer clubs' endurance run
    ENTWICKLER_AUTOPILOT = 12,        // every human club played by the computer
    ENTWICKLER_NETZ_TEST = 15,        // the network read test
};
void Kalender_Debug_Aktion(int aktion);
