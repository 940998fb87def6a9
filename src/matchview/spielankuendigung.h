// The announcements before and around a match: the queue of twenty entries the match day
// and the competitions fill, the one announcement shown at a time with its zoom and its
// time limit, the live table and results windows, and the queue's save-game block.
#pragma once
#include "matchview/matchview.h"

#include <cstddef>
#include <cstdint>

struct Rastport;
struct Spieltag_Ergebnis_Daten;

constexpr int SPIELANKUENDIGUNG_PLAETZE = 20;
constexpr int SPIELANKUENDIGUNG_DATEN = 292;
constexpr uint32_t SPIELANKUENDIGUNG_LIMIT_MS = 50000;
constexpr int SPIELANKUENDIGUNG_SCHRITTE = 7;
constexpr uint32_t SPIELANKUENDIGUNG_SCHRITT_MS = 28;

// The kinds: 0 before the menus, 1 before the match, 2 goals, 3 statistics, 4 the day's
// finances, 5 the round's results, 6 the table, 7 nothing, 8 a competition's winner,
// 9 the newspaper.
constexpr int ANKUENDIGUNG_VOR_MENUE = 0;
constexpr int ANKUENDIGUNG_VOR_SPIEL = 1;
constexpr int ANKUENDIGUNG_TORE = 2;
constexpr int ANKUENDIGUNG_STATISTIK = 3;
constexpr int ANKUENDIGUNG_FINANZEN = 4;
constexpr int ANKUENDIGUNG_ERGEBNISSE = 5;
constexpr int ANKUENDIGUNG_TABELLE = 6;
constexpr int ANKUENDIGUNG_SIEGER = 8;
constexpr int ANKUENDIGUNG_ZEITUNG = 9;

// One entry: a queue slot, the current announcement and the news item a server sends
// to a client all have this layout.
#pragma pack(push, 1)
struct Spielankuendigung {
    int32_t art;
    int32_t prioritaet;  // 0: a free slot; the highest is shown first
    int32_t wettbewerb;
    int32_t heim;        // the club the entry is for
    int32_t gast;        // -1 none
    int32_t runde;       // -1 the competition's current round
    int32_t index;
    int32_t gruppe;
    int32_t tag;         // the day it was filled on
    int32_t heim_fern;   // 0x20 when the club is managed on a network client
    int32_t gast_fern;
    uint8_t daten[SPIELANKUENDIGUNG_DATEN];
};
#pragma pack(pop)
static_assert(sizeof(Spielankuendigung) == 336);
static_assert(offsetof(Spielankuendigung, prioritaet) == 4);
static_assert(offsetof(Spielankuendigung, wettbewerb) == 8);
static_assert(offsetof(Spielankuendigung, heim) == 12);
static_assert(offsetof(Spielankuendigung, gast) == 16);
static_assert(offsetof(Spielankuendigung, runde) == 20);
static_assert(offsetof(Spielankuendigung, index) == 24);
static_assert(offsetof(Spielankuendigung, gruppe) == 28);
static_assert(offsetof(Spielankuendigung, tag) == 32);
static_assert(offsetof(Spielankuendigung, heim_fern) == 36);
static_assert(offsetof(Spielankuendigung, gast_fern) == 40);
static_assert(offsetof(Spielankuendigung, daten) == 44);

// What the panels share with the sequence that shows them.
struct Spielankuendigung_Tafel {
    Rastport* bild = nullptr;   // the composed panel, NULL while none is built
    int breite = 0, hoehe = 0;  // its animated size
    int blocker = 0;            // set by a builder: the end is refused until it is drawn whole
    int klang = 0;              // the panel's sound effect has been started
    // The greeting last shown: the club it greeted, its opponent and the day. Managers on one
    // computer take turns, so the opponent alone would pass over one who meets the club the
    // manager before him met on an earlier day.
    struct Gruss {
        int team = -1, gegner = -1, tag = -1;
        bool operator==(const Gruss&) const = default;
    } vor_menue;
};
extern Spielankuendigung_Tafel Spielankuendigung_Panel;

// The queue and the current record (read-only for the panels and the tests).
const Spielankuendigung* Spielankuendigung_Aktuell();
// Whether an entry may be queued or shown: the kind, the clubs and the competition exist,
// the goals of an after-match payload are 0..99. Entries from a peer or a save game pass
// this before anything reads them.
int Spielankuendigung_Gueltig(const Spielankuendigung* e);
// Sends a copy of the entry to a club managed on a client, as binary news.
void Spielankuendigung_An_Team_Senden(const Spielankuendigung* e, int team);
// A client takes an announcement that came as binary news; false when it is dropped.
int Spielankuendigung_Aus_News_Uebernehmen(const void* eintrag, int laenge);
// Ends the shown announcement and frees its pictures (refused while the blocker is set).
void Spielankuendigung_Ende();
// Marks both live windows for redrawing after a match event.
void Spielankuendigung_Livefenster_Aktualisieren();
// Queues the current announcement with its kind and value; false when it cannot.
int Spielankuendigung_In_Buffer(int art, int wert);
// Fills the current announcement: competition, the two teams, round, index and leg of
// the match, and the result payload of 292 bytes (or none).
void Spielankuendigung_Daten_Setzen(int wettbewerb, int team_1, int team_2, int runde, int index, int durchgang,
                                    const void* daten);
// The priority of an announcement of the kind for the club (after-match kinds: the club in
// whose name they are made; the winner page: the winner). Every after-match panel of any
// club comes before every result list and table, and every result list and table before
// every winner page: the day's results stand before the ceremony, whoever won it and
// whichever managers' clubs played that day.
int Spielankuendigung_Prioritaet(int art, int team);
// The panels after the match of a human manager's team t against o (the goals, the
// statistics, the finances, for o's manager too when he sees them), then the results
// and the table; the match's result data, round, index and leg.
void Spielankuendigung_Ergebnis(const Spieltag_Ergebnis_Daten& e, int t, int o, int runde, int index, int durchgang,
                                bool gegner_auch);
// Clears the running announcement's start time: a page that closed itself has ended it.
void Spielankuendigung_Startzeit_Loeschen();
// Takes the entry of the highest priority and starts it; false when there is none or the
// start is refused.
int Spielankuendigung_Aus_Buffer(uint32_t jetzt_ms);

// ---- the panels (spielankuendigung_tafel.cpp) ----
// Each builds the kind's panel into Spielankuendigung_Panel.bild, or leaves none.
void Spielankuendigung_Vor_Menue_Bauen();
void Spielankuendigung_Vor_Spiel_Bauen();
void Spielankuendigung_Nach_Spiel_Bauen(int art);
// Up to three sentences on the club's season (side 1 its home matches, 2 its away
// matches, then all) from y down, 17 pixels apart; a line that there is nothing yet
// when there is none.
void Spielankuendigung_Vorbericht_Zeichnen(Rastport* panel, int team, int seite, int wettbewerb, int y);

// ---- what the game's top floor calls
// The queue's block of the save game; true when written or taken.
int Spielankuendigung_Speichern(FILE* stream);
int Spielankuendigung_Laden(FILE* stream);
// One step of the announcement sequence: 0 finished or nothing to show, 1 running, 2 a
// panel waits for a click.
int Spielankuendigung_Ablauf(unsigned jetzt_ms);
// True when no announcement is queued.
int Spielankuendigung_Buffer_Leer();
// True while a result page of the sequence is on screen.
int Spielankuendigung_Ergebnisfenster_Offen();
// True while an announcement runs, waits in the queue or has its result page on screen:
// they belong to the day they were made on, so the calendar holds that day until they are
// through. Under the autopilot nothing is shown, and nothing holds the day.
int Spielankuendigung_Steht_Aus();
