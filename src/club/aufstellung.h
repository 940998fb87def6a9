// Line-ups and formations: the 16 built-in formations, the first line-ups of human
// and computer clubs, swaps, moves on the formation grid, the check before matches,
// the deduction for playing out of position and the random face of a new player.
// A club's line-up lives in its players' records (slot 'W', flags 'K', grid cell
// 'R'/'S'); its formations live in the team record (Team_Zeiger 705, Team_Wert 8).
#pragma once
#include <cstdint>

constexpr int AUFSTELLUNG_ELF = 11;
constexpr int AUFSTELLUNG_BANK_ENDE = 17; // slots 11..16 are the substitutes
constexpr int AUFSTELLUNG_FORMATIONEN = 16;
constexpr int AUFSTELLUNG_AUTOMATIK = 0x80; // the automatic bit of Team_Wert 8
constexpr uint32_t AUFSTELLUNG_FLAGS = 0xFFF0;

// The built-in formations: per formation 11 columns, then 11 rows; cell 10 the goalkeeper.
extern const int16_t Standard_Formationen[AUFSTELLUNG_FORMATIONEN][22];

// Row class of a grid row: 0 goalkeeper, 1 defence, 2 midfield, 3 attack.
int Aufstellung_Zeilen_Klasse(int zeile);
// The active formation number of a team (automatic bit removed), 0 for a bad team.
int Aufstellung_Aktive_Formation(int team);
// True while the team's line-up is built automatically (bit 7 of Team_Wert 8).
bool Aufstellung_Ist_Automatisch(int team);

void Manager_Init_Aufstellung(int team);
void Team_Init_Computerteam(int team);
void Manager_Setze_Aa_Formationen(int team);
void Manager_Waehle_Formation(int team);
void Manager_Setze_Formation_Buttons(int team);
void Manager_Aufstellung_Nach_Formation(int team);
void Team_Setze_Startformationen(int team);
void Brann_Team_Setze_Startaufstellung(int team);
void Brann_Team_Setze_Startpositionen(int team);
void Brann_Spieler_Formation_Zuruecksetzen(int team);
void Team_Automatik_Aus(int team);
void Aufstellung_Positionen_Setzen(int team);
// The first eleven of the n players given in slot order take the cells of the club's
// active formation, as Aufstellung_Positionen_Setzen hands them out.
void Aufstellung_Zellen_Geben(int team, const int* alle, int n);

// One player's part in his club's line-up: his status word and his slot.
struct Aufstellung_Stand {
    uint32_t status;
    int platz;
};
// Whether the line-up of a squad of n stands as it may play: eleven starters (a squad with
// fewer available players: all of them), each available and on a slot of his own among the
// eleven's (0..10); the bench at most its six, each available and on a slot of his own among
// the bench's (11..16); nobody both.
bool Aufstellung_Steht(const Aufstellung_Stand* kader, int n);
// Before a match (the end of a turn, the kick-off): when the club's line-up does not stand
// (Aufstellung_Elf_Steht), the automatic line-up builds the eleven and the club's manager is
// told. True when built.
bool Aufstellung_Elf_Sichern(int team);

// 1 when the two players changed places, 0 when refused.
int Spieler_Tauschen_Intern(int spieler_1, int spieler_2, int team_1, int team_2);
// Drops a starter of the active human club on a grid cell; 1 when done.
int Team_Spieler_Auf_Rasterfeld(int spieler, int spalte, int zeile);
void Check_Und_Set_Aa(int team);

// The deduction for playing out of position, in half stars, for a player of type art
// (0 goalkeeper .. 3 forward) with h half stars in a place of row class klasse: nothing
// in his own class; a goalkeeper in the field or a field player in goal loses 80 % of h;
// otherwise two half stars per class between them. Every deduction in half stars
// (the club's, the line-up screens', the match's) is this one; what each asks first
// is said beside it.
int Aufstellung_Abzug(int art, int klasse, int halbsterne);
// The deduction of a player at his own grid row, or at the row a line-up screen's drag
// would give him; a substitute or a reserve (slot 11 and up) loses nothing.
int Spieler_Get_Positionsabzug(int spieler, int modus);
// The line-up screens' deduction for a player in a grid row: an unavailable player loses
// all of his strength, whatever the row. `deckeln`: at most his strength (the line-up
// screen caps it, the formation screen does not).
int Aufstellung_Positionsabzug(int spieler, int zeile, bool deckeln);

// What a line-up screen is dragging, so that the stars it shows are those the drop
// would give. The screens resolve the pointer to a grid row themselves (pitch
// preview or formation grid); -1 marks what is not there.
struct Aufstellung_Ziehen_Struct {
    int gezogener_spieler = -1;   // the player whose icon is dragged
    int zeile_unter_zeiger = -1;  // the grid row under the pointer
    int spieler_unter_zeiger = -1; // the player whose icon is under the pointer
};
extern Aufstellung_Ziehen_Struct Aufstellung_Ziehen;
