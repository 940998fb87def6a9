// A training session: one attribute of one player, trained as a game of nerve. A bar
// climbs while the player collects development points; a safe run-up brings them to a
// goal worked out for him, then every further point is a risk: planned fast phases pay
// quickly, and in them (and whenever the bar reaches the top) the session can crash into
// a setback rolled against the global parameters' table: points lost, morale, exhaustion,
// half stars, an injury. Bonus symbols now and then add 25 to 100 points.
//
// The session screen owns the session: it opens it, applies the per-frame rules, calls
// the step, draws and applies the result. The steps are paced by the process clock
// (one per 50 ms whatever the frame rate) and roll on the game's random table.
#pragma once
#include "club/training_einheit.h"
#include "gfx/anim.h"

#include <cstdint>

struct Bink_Slot;

constexpr int SITZUNG_BALKEN_MAX = 219;     // the top of the bar
constexpr int SITZUNG_ANLAUF_MAX = 50;      // the run-up's bar never passes this
constexpr int SITZUNG_PHASEN = 6;           // entries of the phase plan
constexpr int SITZUNG_ERSTE_SCHWELLE = 52;  // the first fast phase always begins here
constexpr uint32_t SITZUNG_SCHRITT_MS = 50;
constexpr uint32_t SITZUNG_PAUSE_MS = 100;

// The session's states; there is no 8.
enum Sitzung_Zustand {
    SITZUNG_WARTET = 0,      // open, waiting for the start button
    SITZUNG_ANLAUF = 1,      // run-up to the goal
    SITZUNG_PAUSE = 2,       // 100 ms breath after the goal
    SITZUNG_LANGSAM = 3,     // slow climb
    SITZUNG_SCHNELL = 4,     // fast phase
    SITZUNG_RUNTER = 5,      // descent after a fast phase
    SITZUNG_HOCH = 6,        // climb into a fast phase
    SITZUNG_RUECKSCHLAG = 7, // a setback is shown
    SITZUNG_ENDE = 9,        // finished; the summary is shown
};

struct Training_Sitzung_Struct {
    int spieler = -1;
    int attribut = -1;
    int zustand = SITZUNG_WARTET;
    int balken = 0;           // 0..219
    int balken_ziel = -1;     // where the climb or descent aims, -1 none
    int startwert = 0;        // the attribute's progress at the opening
    int punkte = 0;           // development points of this session
    int ergebnis = -1;        // Training_Ergebnis of the setback, -1 none
    int abzug = 0;            // what the setback took away
    int ziel = 0;             // points of the safe run-up
    int phase = 0;            // fast phases finished; the setback table's row
    int schnelle_phase = 0;   // a fast phase runs (a stopwatch times it)
    uint8_t rueckschlag = 0;  // set by every setback roll
    uint32_t letzter_schritt = 0;
    int pause_laeuft = 0;     // the pause's stopwatch runs
};

struct Training_Phasenplan_Struct {
    struct {
        int schwelle;  // bar height where the fast phase begins, -1 unused
        int dauer;     // milliseconds
    } phase[SITZUNG_PHASEN];
    int anzahl;        // 2..6
    int ende;          // -1
};

extern Training_Sitzung_Struct Training_Sitzung;
extern Training_Phasenplan_Struct Training_Phasenplan;

// The animation groups the session and its screen draw: the bursts at every hundred
// points (10 slots), the bonus symbol and the bonus result.
constexpr int SITZUNG_EXPLOSIONEN = 10;
extern Anim_Slot Training_Sitzung_Explosionen[SITZUNG_EXPLOSIONEN];
extern Anim_Slot Training_Sitzung_Bonus_Symbol[1];
extern Anim_Slot Training_Sitzung_Bonus_Ergebnis[1];
constexpr int BONUS_SYMBOL_BILD = 28445;  // 56 frames
constexpr int BONUS_SYMBOL_BILDER = 56;
constexpr int BONUS_AUSZAHLUNG_FRAME = 15;
constexpr int BONUS_ERGEBNIS_BILD[4] = {28501, 28531, 28561, 28591};
constexpr int BONUS_ERGEBNIS_BILDER[4] = {30, 30, 30, 33};
constexpr int SITZUNG_ANIM_MS = 50;

// The session's films (of the animation container): the attribute being trained, the
// injury and the heart of a setback. The screen opens the first, the roll the others.
extern Bink_Slot* Training_Sitzung_Attribut_Film;
constexpr int FILM_KRANKENWAGEN = 9;
constexpr int FILM_HERZ = 10;
constexpr int SITZUNG_FILM_X = 565;
constexpr int SITZUNG_FILM_Y = 356;
// The container entry of an attribute's film: 11 + attribute for the field attributes,
// 52 for the keeper's, 51 for the star; -1 for the negative ones, which have none.
int Training_Sitzung_Film_Eintrag(int attribut);
void Training_Sitzung_Filme_Freigeben();
void Training_Sitzung_Animationen_Leeren();

// Opens the session for the player and attribute from the start value: points, bar and
// goal 0, state 0, then the goal and the phase plan.
void Training_Sitzung_Oeffnen(int spieler, int attribut, int startwert);
void Training_Sitzung_Ziel_Berechnen();
void Training_Sitzung_Phasen_Planen();
// One step (states 1, 3..6); works only when more than 50 ms passed since the last.
void Training_Sitzung_Tick();
bool Training_Sitzung_Pause_Abgelaufen();
int Training_Sitzung_Absturz_Wuerfeln();
bool Training_Sitzung_Bonus_Pruefen();
bool Training_Sitzung_Schritt_Runter(int ziel);
bool Training_Sitzung_Schritt_Hoch(int ziel);
bool Training_Sitzung_Absturz_Pruefen();
void Training_Sitzung_Bonus_Folgen();

// The needed points (threshold) of the session's attribute.
int Training_Sitzung_Schwelle();
// The rules the screen applies every frame before it draws, in their order (learned,
// auto-stop, goal, top, phase start, phase end, plan used up); true when the attribute
// was learned in this frame, so that the screen shows its film.
bool Training_Sitzung_Regeln(bool auto_stop);
// Then by state: the step, the pause, or the bonus check that clears the animations.
void Training_Sitzung_Weiter();
// The stop button: any running state ends in the summary.
void Training_Sitzung_Stoppen();
