// Career statistics of the players: one record per player, sorted by player number,
// fed around every match (appearances, substitutions, goals, minutes and marks) and at
// every season change (league goals, strength). The module also keeps the archive of
// final league tables; both travel in one block of the save game.
#pragma once
#include "season/season.h"
#include <cstdio>

constexpr int STATISTIK_START = 1500;
// What a save game may claim: far more players than a game ever has.
constexpr int STATISTIK_MAX_SPIELER = 200000;
// The archive keeps 21 seasons of each competition.
constexpr int STATISTIK_MAX_ARCHIV = 200 * 21 * 2;
constexpr int STATISTIK_MAX_ARCHIV_BYTES = 64 * 1024;

// Set up for a new game (an earlier set-up is freed first), freed at the exit.
void Statistik_Init();
void Statistik_Free();
// The init flag; false with a debug line.
int Statistik_Ist_Init();
// Index of the player's record, -1 when he has none.
int Statistik_Spieler_Suchen(int spieler);
// The archive of final league tables (a registered list, newest first) while the module
// is set up, NULL otherwise.
struct Liste_Element;

// The archive of final league tables: each table in a compact form of 16-bit words
// (competition, team count, 15 words per place, the home bits and the 2-bit results per
// place and matchday), packed, under the key year * 1200 + competition; 21 years of
// each competition are kept.
struct Wettbewerb_Tabelle;
constexpr int STATISTIK_ARCHIV_JAHRE = 21;
// The most words the compact form of any table takes.
constexpr int STATISTIK_TABELLE_MAX_WORTE = 2 + 15 * 128 + (128 * 245 + 15) / 16 + (128 * 245 + 7) / 8;
// Archives a computed final table whose competition is set: false when the module is
// not set up, no table is given or the packing fails.
int Statistik_Tabelle_Archivieren(const Wettbewerb_Tabelle* tabelle);
// Fills the table from the archived one of that competition and year; false when there
// is none or it does not unpack.
int Statistik_Tabelle_Aus_Archiv(Wettbewerb_Tabelle* tabelle, int wettbewerb, int jahr);
// The compact form into a buffer of kapazitaet words: its size in bytes, 0 when the
// competition is unknown or the buffer too small.
int Statistik_Tabelle_Packen(const Wettbewerb_Tabelle* tabelle, int16_t* worte, int kapazitaet);
// Reads a compact form of laenge bytes back into the table: the bytes read, 0 when
// the form is damaged (counts, places or bits past its end), and the table unchanged.
int Statistik_Tabelle_Entpacken(Wettbewerb_Tabelle* tabelle, const int16_t* worte, int laenge);

// The save-game block: the table archive, then the records. Reading checks the counts,
// the capacity and the order of the records before it takes anything; a damaged block
// is refused (0) and the module stays as it was.
int Statistik_Speichern(FILE* stream);
int Statistik_Laden(FILE* stream);

// ---- a club's fixtures
// One fixture found for a club: its day number, the opponent (-1 while the pairing is
// not drawn), the competition, matchday and leg, and the side (0 home, 1 away, 2 a
// competition without home right).
struct Statistik_Spielplan_Eintrag {
    int32_t tag = -1;
    int32_t gegner = -1;
    int32_t wettbewerb = -1;
    int32_t spieltag = -1;
    int32_t durchgang = 0;
    int32_t seite = 0;
};
constexpr int STATISTIK_SPIELPLAN_MAX = 64;
// The club's next unplayed fixtures from today on, at most the capacity: the number
// found. They go to the given entries (room for the capacity) when there are any.
int Statistik_Spielplan_Von_Team(int team, int kapazitaet, Statistik_Spielplan_Eintrag* eintraege = nullptr);

// ---- the pre-match texts
// Each text of the pre-match presentation fits a buffer of this size.
constexpr int STATISTIK_TEXT_GROESSE = 256;
// Checks the screen texts of the head-to-head lines and the sentences against the
// arguments they are printed with; the number that do not fit (each a debug line; such
// a text prints as ""). Entries never read are not counted.
int Statistik_Texte_Pruefen();
// The head-to-head lines of the home club at home against the away club over all
// competitions: a summary (wins, draws, losses) and the latest results. Two clubs that
// never met get the texts for that. Both buffers hold STATISTIK_TEXT_GROESSE bytes.
void Statistik_Spiele_Gegen_Text(int heim, int gast, char* zusammenfassung, char* ergebnisse);
// Up to kapazitaet sentences about the club's season (side 1 its home matches, 2 its
// away matches, -1 all), each into the next buffer: the number written.
int Statistik_Vorbericht_Texte(int team, int seite, char (*texte)[STATISTIK_TEXT_GROESSE], int kapazitaet);
