// What one turn of a manager's screens can do to his players' records: the rules the
// training screens work by, and the server's check of the records a network client sends
// back (request 1), which holds every changed field to the server's own record and to
// what this turn paid for on the server's bank (a training session, a camp), never to
// the client's word.
#pragma once
#include "club/spieler.h"
#include "club/training_einheit.h"

// A camp raises morale by at most this much, and only up to LAGER_MORAL_MAX.
constexpr int LAGER_MORAL_GEWINN_MAX = 3;
constexpr int LAGER_MORAL_MAX = 5;

// The morale a camp leaves a player with: raised by the gain up to LAGER_MORAL_MAX, never
// lowered (a player above it keeps his).
int Trainingslager_Neue_Moral(int moral, int gewinn);

// Server side. A payment in the training category a client made for its club through
// the bank request: a session or a camp this turn may use it once.
void Spieler_Rueckgabe_Bezahlt(int team, int betrag);
// Every payment not used yet is forgotten (a new game or one loaded).
void Spieler_Rueckgabe_Vergessen();
// The club's turn has ended: a fee is spent in its turn and buys nothing after. A camp paid
// whose result has not come is played to its end by the server and taken (it uses one of
// the season's camps); every other payment left unused is given back.
void Spieler_Rueckgabe_Zug_Ende(int team);
// Request 1: a client's block of its own players. Each record is taken as far as the
// turn explains it: the line-up screens' fields as they come; a session's change when
// the round had a session left, its fee was paid and the training's own writer, run on the
// server's record with points and a setback a session can end with, leaves the record
// so; a camp's result when a camp was
// paid, the season's camps allow it and the server's own run of that camp (the season's
// number the quota gives), ended at some tick, leaves the whole squad so (a failed try uses
// the payment up; a camp beyond the quota gets its fee back). What no screen
// changes stays the server's; a record with a change beyond that is not taken at all.
void Spieler_Internet_Server_Get_Data_Back(const void* block, int laenge);
