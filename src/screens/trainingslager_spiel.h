// The training camp's game: the whole squad of the active club goes away while three
// bars (morale, recovery, strength) run through random plans shaped by the chosen
// camp. While it runs, players may gain half stars, raise their maximum strength or
// lose a weakness (the strength bar), and get injured when the recovery bar falls low;
// at the end the heights of the morale and recovery bars decide every player's morale
// gain and how much fresher he comes home. The camp screens start it, draw the bars
// and call its frame.
#pragma once

#include "club/trainingslager_lauf.h"

#include <cstdint>

constexpr int LAGER_MELDUNGEN = 20;

// What the strength bar and the injuries did to a player, shown one after another.
struct Trainingslager_Meldung {
    int spieler;  // -1: free
    int art;
    int wert;     // the weakness lost
    uint8_t gezeigt;
    uint32_t zeit;
};

// The bars of the camp under way (its run's).
extern Trainingslager_Balken (&Trainingslager_Balken_Block)[3];

// Starts the active club's camp (0..7), the season's next by its quota: builds the three
// plans, sets the bars to their start and takes the squad.
void Trainingslager_Spiel_Starten(int lager);
// The squad of the active club and, in line-up order, its morale, half exhaustion, half
// stars and maximum half stars as they were at the start.
void Trainingslager_Spiel_Schnappschuss();
// The list of messages emptied.
void Trainingslager_Spiel_Meldungen_Leeren();
// Every frame: the danger warning, the message under way, and a tick once LAGER_TICK_MS
// have passed since the last.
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

// A player's morale after a gain is Trainingslager_Neue_Moral (club/rueckgabe.h), the
// rule the server holds a client's camp to.
