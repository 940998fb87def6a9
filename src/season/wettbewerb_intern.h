// What the source files of the competitions module (wettbewerb*.cpp) share: the records'
// small readers, the seams a test may have set in place of the tables and the league
// values, and the pairings kept for a stretch. Nothing else includes it but the module's
// test seams (wettbewerb_test.h), which set those seams.
#pragma once
#include "season/wettbewerb.h"

namespace wettbewerb_intern {

// Whether i is an index into the records.
inline bool index_ok(int i) { return i >= 0 && i < WETTBEWERB_ANZAHL; }
// The record at index i (a valid index).
inline Wettbewerb_Struktur& rec(int i) { return Wettbewerb_Array[i]; }
// Whether index i holds a competition: a record with a name.
inline bool benutzt(int i) { return index_ok(i) && rec(i).name[0] != 0; }
inline bool benutzt(const Wettbewerb_Struktur& w) { return w.name[0] != 0; }

} // namespace wettbewerb_intern

// A test's stand-ins for the tables and the league values (Wettbewerb_Tabellen_Hook_Setzen,
// Wettbewerb_Liga_Wert_Hook_Setzen); a member left nullptr keeps the module's own.
struct Wettbewerb_Tabellen_Hook {
    int (*ligastufe_prozent)(int team) = nullptr;
    float (*tabellen_prozent)(int team, int* platz) = nullptr;
    int (*wichtigkeit)(int team) = nullptr;
    int (*wert_nach_teamzahl)(int team, int wert) = nullptr;
    int (*von_team)(int team, int nur_basisligen) = nullptr;
    int (*wurzel)(int wettbewerb) = nullptr;
};
using Wettbewerb_Team_Fn = int (*)(int);
// The stand-ins in force.
const Wettbewerb_Tabellen_Hook& Wettbewerb_Tabellen_Hook_Stand();
Wettbewerb_Team_Fn Wettbewerb_Liga_Wert_Hook_Stand();

// While one lives, the pairings of a group's matchday are read once and then kept, for the
// questions whether a team plays then (Wettbewerb_Team_Noch_Dabei, Wettbewerb_Team_In_Paarungen,
// Wettbewerb_Team_Wichtigkeit). Only for a stretch in which no record and no stored match
// changes: the settlement of a league asks the same for each of its teams. They nest.
class Paarungen_Merken {
public:
    Paarungen_Merken();
    ~Paarungen_Merken();
    Paarungen_Merken(const Paarungen_Merken&) = delete;
    Paarungen_Merken& operator=(const Paarungen_Merken&) = delete;
};
