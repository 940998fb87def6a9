// The training camp's game: the whole squad of the active club goes away while three
// bars (morale, recovery, strength) run through random plans shaped by the chosen
// camp. While it runs, players may gain half stars, raise their maximum strength or
// lose a weakness (the strength bar), and get injured when the recovery bar falls low;
// at the end the heights of the morale and recovery bars decide every player's morale
// gain and how much fresher he comes home. The camp screens start it, draw the bars
// and call its frame.
#pragma once

#include <cstdint>

constexpr int LAGER_BALKEN_MAX = 360;
constexpr int LAGER_PLAN_EINTRAEGE = 10;
constexpr int LAGER_GEFAHR = 120;  // the recovery bar at or below this: danger
constexpr int LAGER_KADER = 20;
constexpr int LAGER_MELDUNGEN = 20;
constexpr uint32_t LAGER_TICK_MS = 100;  // a tick once more than this has passed

enum Lager_Balken_Nr { LAGER_MORAL = 0, LAGER_ERHOLUNG = 1, LAGER_STAERKE = 2 };

// Bar states: waiting (the strength bar until another bar has held once), climbing,
// holding, sliding down to the next target, and the plan used up.
constexpr int LAGER_WARTET = -1;
constexpr int LAGER_STEIGT = 0;
constexpr int LAGER_SINKT = 3;
constexpr int LAGER_HAELT = 5;
constexpr int LAGER_FERTIG = 6;

struct Trainingslager_Balken {
    int32_t position;      // 0..360
    int32_t phase;         // the current entry of the plan
    int32_t eintraege;     // planned targets + 1
    int32_t plan[LAGER_PLAN_EINTRAEGE][2];  // {target position, hold in ms}
    int32_t phase_zeit;    // clock time when the current hold began
    int32_t zustand;
};
static_assert(sizeof(Trainingslager_Balken) == 25 * 4);

// What the strength bar and the injuries did to a player, shown one after another.
enum Lager_Meldung_Art { LAGER_HALBSTERN = 0, LAGER_MAXIMUM = 1, LAGER_SCHWAECHE_WEG = 2, LAGER_VERLETZT = 3 };
struct Trainingslager_Meldung {
    int spieler;  // -1: free
    int art;
    int wert;     // the weakness lost
    uint8_t gezeigt;
    uint32_t zeit;
};

// The bars of the camp under way.
extern Trainingslager_Balken Trainingslager_Balken_Block[3];

// Builds the three plans for the camp (0..7) and sets the bars to their start.
void Trainingslager_Spiel_Starten(int lager);
// The squad of the active club and, in line-up order, its morale, half exhaustion, half
// stars and maximum half stars as they were at the start.
void Trainingslager_Spiel_Schnappschuss();
// The list of messages emptied.
void Trainingslager_Spiel_Meldungen_Leeren();
// Every frame: the danger warning, the message under way, and a tick when its time has come.
void Trainingslager_Spiel_Frame();
// One tick: the early end, the three bars and the strength effects, injuries in danger.
void Trainingslager_Spiel_Tick();
// The final effects on morale and exhaustion.
void Trainingslager_Spiel_Abschluss();
// The recovery bar is at or below 120.
bool Trainingslager_Spiel_Gefahr();

// The squad taken at the start, in line-up order, and the snapshot of row i: 0 morale,
// 1 half exhaustion, 2 half stars, 3 maximum half stars.
int Trainingslager_Spiel_Kader(int* liste);
int Trainingslager_Spiel_Schnappschuss_Wert(int zeile, int was);

// The final bands: the morale gain for the morale bar's percentage and a roll of
// 0..100 (the gain of the lowest band needs a roll below 10); the exhaustion change
// (0 or negative) for the recovery bar's percentage and its roll.
int Trainingslager_Spiel_Moral_Gewinn(int prozent, int wurf);
int Trainingslager_Spiel_Erholung(int prozent, int wurf);
// A player's morale after a gain is Trainingslager_Neue_Moral (club/rueckgabe.h), the
// rule the server holds a client's camp to.
