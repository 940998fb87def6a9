// The substitution window of a shown match: the list of the chosen club's 17 match
// players (11 on the pitch, 6 on the bench) with the queue of substitutions, and a
// small pitch whose shirts the manager drags to move a player's zone. Everything goes
// into the live match record; in a network game into its pending command, which the
// lock-step sends and applies on both computers, and only for the peer's own club.
#pragma once
#include "matchview/matchview.h"

struct Spielfeld_Daten;
struct Screen_Icon;

constexpr int EINSETZEN_ZEILEN = 17;
constexpr int EINSETZEN_FELDZEILEN = 11;
constexpr int EINSETZEN_TRIKOTS = 11;

// Icons: the two windows, the rows, the keeper's and the field players' shirts and the
// warm-up toggle.
constexpr int EINSETZEN_LISTE = 2580;
constexpr int EINSETZEN_FELD = 2581;
constexpr int EINSETZEN_ZEILE = 2582;    // 2582..2598
constexpr int EINSETZEN_TRIKOT = 2599;   // 2599 the keeper, 2600..2609
constexpr int EINSETZEN_AUFWAERMEN = 2610;

// What the list window tells about a refused click.
enum Einsetzen_Meldung {
    EINSETZEN_MELDUNG_KEINE = 0,
    EINSETZEN_MELDUNG_KEIN_WECHSEL = 1,   // no substitution allowed (any more)
    EINSETZEN_MELDUNG_VOLL = 2,           // the queue is full
    EINSETZEN_MELDUNG_NICHT_MOEGLICH = 3, // the player cannot be brought on or taken off
};
// Frames a message stays.
constexpr int EINSETZEN_MELDUNG_FRAMES = 101;

// The chosen club, -1 none.
int Einsetzen_Im_Spiel_Get_Team();
// The side (0, 1) of the chosen club in the shown match; -1 when it does not play in it.
int Einsetzen_Im_Spiel_Seite();
// Whether this computer may change the chosen club's match: a club of a manager playing
// here, and on a network client only its own club.
int Einsetzen_Im_Spiel_Darf_Aendern();

// The point of entry k's zone that the windows show: its x along the pitch and the
// middle of its y range (in a network game from the pending command).
void Einsetzen_Im_Spiel_Zonenpunkt(const Spielfeld_Daten* d, int k, int* x, int* y);
// Queues the pair (incoming entry, outgoing entry or -1) for the side in the queues the
// game mode uses; nothing when the incoming player is queued already.
void Einsetzen_Im_Spiel_Wechsel_Eintragen(Spielfeld_Daten* d, int rein, int raus, int seite);
