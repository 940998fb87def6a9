// The real-time match engine's records: the live record of each match in the engine,
// its set-up, the module's life and save block; the pitch geometry and team
// positions; the player zones; the match manager with FAST, PAUSE and the list of
// matches shown in this pass.
#pragma once
#include "match/match.h"
#include "match/spielfeld_daten.h"

#include <cstdint>
#include <cstdio>

struct Spiele_Datensatz;

constexpr int SPIELFELD_TABELLENPUFFER = 26508;
constexpr int SPIELFELD_WIEDERHOLUNGSRING = 175016;
constexpr int SPIELFELD_ANZEIGE_MAX = 4;
constexpr int SPIELFELD_FRAME_MS = 45;
constexpr int32_t SPIELFELD_KEINE_ZEITBASIS = 0x7FFFFFFF;

// ---- module life, records, set-up, save block --------------------------------------

// Starts the module (again): an empty record list, the animation table, the geometry,
// the replay ring and the live-table buffer, FAST and PAUSE off.
void Spielfeld_Init();
// Spielfeld_Beenden (below) ends the module: view off, show list empty, every record
// deleted; 0 when it was not started.
// Makes the record of a fixture (the match store's handle as its key). False when the
// module is not started, 200 records exist or the fixture has no stored match.
int Spielfeld_Erzeugen(int spiel, int angezeigt, int, int zuschauer, int stadion_team, int voll);
// Fills a freshly created record from the stored match and leaves it at its first kick-off.
// Every byte of the record is written (it is cleared first, `angezeigt` kept), so the
// record may come uncleared.
void Spielfeld_Daten_Eintragen(Spielfeld_Daten* d, const Spiele_Datensatz* spiel, int schluessel, int voll);
// The engine's block of the save game (its match records, FAST and PAUSE).
int Spielfeld_Spielstand_Speichern(FILE* stream);
int Spielfeld_Spielstand_Laden(FILE* stream);
// A record from outside (a save game, a server) is used only when every number the
// engine indexes with lies in range (phase, ball holder and receiver, entries, slots,
// animations, queues, bench seats) and its player numbers are -1 or below the player
// count (not checked for a count below 0); 1 when it passes, else 0 with a debug line.
int Spielfeld_Daten_Pruefen(const Spielfeld_Daten* d, int spieler_anzahl);
// The side (0 home, 1 away) a club plays in the record; -1 when neither or no record.
int Spielfeld_Team_Seite(const Spielfeld_Daten* d, int team);
// The record of a fixture, NULL when there is none (or the module is not started).
Spielfeld_Daten* Spielfeld_Suchen(int spiel);
// The number of match records.
int Spielfeld_Anzahl();
// The control block shared by all shown matches.
Spielfeld_Steuerung* Spielfeld_Get_Steuerung();

// ---- match manager and show list -----------------------------------------------------
// FAST, PAUSE, emptying and drawing the show list and the view switch's query are
// declared in match.h, since the menus and the game-state loop call them.

Spielfeld_Daten* Spielfeld_Get_Angezeigtes_Spiel();
void Spielfeld_Anzeige_Hinzufuegen(Spielfeld_Daten* d, int neu_zeichnen);
void Spielfeld_Anzeige_Entfernen(const Spielfeld_Daten* d);
int Spielfeld_Anzeige_Erlaubt(const Spielfeld_Daten* d);
int Spielfeld_Wettbewerb_Entfernen(int wettbewerb);

// ---- pitch geometry, team positions, utilities --------------------------------------

// The program's geometry block (filled at module start and after loading).
extern Spielfeld_Geometrie Spielfeld_Geo;
int Spielfeld_Geometrie_Init(Spielfeld_Geometrie* g);
void Spielfeld_Angriffstore_Setzen(Spielfeld_Daten* d);
void Spielfeld_Team_An_Positionen(Spielfeld_Daten* d, int seite, int spiegeln);
void Spielfeld_Tore_Aufbauen(Spielfeld_Daten* d);
void Spielfeld_Tore_Neu(Spielfeld_Daten* d);
void Spielfeld_Tornetz_Bewegen(Spielfeld_Daten* d, int tor);
int Spielfeld_Ist_Init();
void Spielfeld_Liste_Zuruecksetzen();
void Spielfeld_Ansicht_An();
void Spielfeld_Ansicht_Aus();

// ---- player zones --------------------------------------------------------------------

// Grid column R (across, 0..6) and row S (along, 0..10) to a pitch point.
void Spielfeld_Raster_Punkt(int r, int s, int* x, int* y);
void Spielfeld_Set_Spieler_Zone(Spielfeld_Daten* d, int team, int k, int x, int y);
void Spielfeld_Set_Spieler_Zone_Netz(Spielfeld_Daten* d, int team, int k, int x, int y);
int Spielfeld_Get_Zone_X(const Spielfeld_Daten* d, int k);
int Spielfeld_Get_Zone_X_Netz(const Spielfeld_Daten* d, int k);

// ---- what the game-state loop calls
// The list of matches drawn in this pass: emptied at the start of every pass of the
// game-state loop, drawn at its end.
void Spielfeld_Anzeige_Liste_Leeren();
void Spielfeld_Anzeige_Zeichnen();
// Whether the match view runs.
int Spielfeld_Ansicht_Ist_An();
// Ends the engine's module: every match record is freed; 0 when it was not started.
int Spielfeld_Beenden();
