// What a training session does to a player's record: its start, a setback and its end.
// The session screen plays the session (the bar, the points, the roll of a setback) and
// writes its result through these; the server checks a client's session by writing the
// same on its own records.
#pragma once
#include "club/spieler.h"

#include <functional>

// A player's strength and its maximum are counted in half stars, twelve at most; the
// training and the camp never leave more.
constexpr int SPIELER_HALBSTERNE_MAX = 12;
static_assert(spieler_intern::grenzen.g[SP_HALBSTERN_STAERKE].max == SPIELER_HALBSTERNE_MAX);
static_assert(spieler_intern::grenzen.g[SP_HALBSTERN_MAX_STAERKE].max == SPIELER_HALBSTERNE_MAX);
// The exhaustion a session's setback can raise a player to.
constexpr int TRAINING_ERSCHOEPFUNG_MAX = 9;
// A setback costs one to this much morale, or one or two half stars.
constexpr int TRAINING_MORAL_ABZUG_MAX = 3;
constexpr int TRAINING_HALBSTERNE_ABZUG_MAX = 2;

// What a setback did.
enum Training_Ergebnis {
    ERGEBNIS_PUNKTE_WEG = 0,
    ERGEBNIS_VERLETZUNG = 1,
    ERGEBNIS_MORAL = 2,
    ERGEBNIS_ERSCHOEPFUNG = 3,
    ERGEBNIS_HALBSTERNE = 4,
    ERGEBNIS_NICHTS = 5,
};

// Whether the player has a training session left this round (his count 'b' below
// TRAININGS_EINHEITEN_PRO_RUNDE).
bool Training_Einheit_Frei(int spieler);
// The progress a session on the attribute starts from, given its state: a state below 2
// (locked, not begun, begun without points) or at the threshold and beyond counts as 0.
int Training_Startwert(int stand, int attribut);

// Where a setback takes its draws (von, bis), in their order: its amount from `abzug`, an
// injury's from `verletzung`. Without `melden` no news and no debug line tell of it.
struct Training_Ziehen {
    std::function<int(int, int)> abzug;
    std::function<int(int, int)> verletzung;
    bool melden = true;
};

// The session's start: the attribute's progress becomes the start value the session
// counts from (Training_Startwert of the progress when it opened).
void Training_Einheit_Beginnen(int spieler, int attribut, int startwert);
// A setback of the kind rolled (Training_Ergebnis) on the player of club `team`: morale
// down by a draw of 1..TRAINING_MORAL_ABZUG_MAX (not below 0), exhaustion up to a draw of
// 2..8 plus twice its half (at most TRAINING_ERSCHOEPFUNG_MAX), one half star or, one time
// in five, two, or an injury of the training's kind. Returns the kind that happened: one
// that finds nothing to take is ERGEBNIS_NICHTS. What it took goes to *abzug (left alone
// when nothing was taken).
int Training_Einheit_Rueckschlag(int team, int spieler, int ergebnis, const Training_Ziehen& ziehen, int* abzug);
// The session's end with `gesamt` = start value + points: at the threshold the star gives a
// half star (its progress back to 0), another attribute is learned (with its news when
// `melden`) and takes an active place; below it the progress is `gesamt`. The fee booked at
// the start is added to the money spent on the player, a progress left at 0 counts as
// begun, and the round's count of sessions goes up by one.
void Training_Einheit_Abschliessen(int spieler, int attribut, int gesamt, int gebucht, bool melden);
// A newly learned attribute of a field player takes the active place of a lower one.
void Spieler_Training2_Attribut_Aktivieren(int spieler, int attribut);
