// The calendar: the day numbers with their dates, the season's frame, the calendar slots
// the competitions play in and their match dates, the calendar's block of the save game
// (with the run state of the game-state loop, which lives one floor up in game/) and its
// network requests.
#pragma once
#include "season/season.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- dates -----------------------------------------------------------------------------

constexpr int KALENDER_STARTJAHR_VORGABE = 2009;
constexpr int KALENDER_SAISONTAGE = 366;
constexpr int KALENDER_SLOT_WORTE = 7;
constexpr int KALENDER_SLOTS = KALENDER_SLOT_WORTE * 32; // calendar slots 0..223
constexpr int KALENDER_ZUG_MAX = 1000;                   // entries of the turn order

// A date made from a day number; stored inside the calendar block, so its bytes are
// part of the save game. The weekday index runs from 0 Sunday to 6 Saturday.
#pragma pack(push, 1)
struct Datum {
    int32_t tag_nummer;
    int32_t tag;       // day of the month 1..31
    int32_t wochentag; // 0..6
    int32_t monat;     // 1..12
    int32_t jahr;
    uint8_t schalt; // 1 from July to December of a year before a leap year (kept, not read)
    char text_lang[50];
    char text_kurz[30];
    char wochentag_name[15];
    char monat_name[16];
};
#pragma pack(pop)
static_assert(sizeof(Datum) == 132);
static_assert(offsetof(Datum, tag) == 4);
static_assert(offsetof(Datum, wochentag) == 8);
static_assert(offsetof(Datum, monat) == 12);
static_assert(offsetof(Datum, jahr) == 16);
static_assert(offsetof(Datum, schalt) == 20);
static_assert(offsetof(Datum, text_lang) == 21);
static_assert(offsetof(Datum, text_kurz) == 71);
static_assert(offsetof(Datum, wochentag_name) == 101);
static_assert(offsetof(Datum, monat_name) == 116);

// The calendar block: the season's frame, today's date and which calendar slots play on
// which season day. Saved raw and sent whole to network clients.
#pragma pack(push, 1)
struct Kalender_Daten {
    int32_t saisonstart;           // day number of the season's first day (a 3 July)
    int32_t saisonstart_wochentag; // its weekday index
    int32_t saison;                // season counter, 0 in the first season
    Datum datum;                   // today
    int32_t slot_zaehler;          // the next free calendar slot
    int32_t spieltage[KALENDER_SLOT_WORTE][KALENDER_SAISONTAGE]; // bit k of word j: slot 32j+k plays
    int32_t tag_besitzer[KALENDER_SAISONTAGE];                   // the family owning a day, -1 free
};
#pragma pack(pop)
static_assert(sizeof(Kalender_Daten) == 11860);
static_assert(offsetof(Kalender_Daten, datum) == 12);
static_assert(offsetof(Kalender_Daten, slot_zaehler) == 144);
static_assert(offsetof(Kalender_Daten, spieltage) == 148);
static_assert(offsetof(Kalender_Daten, tag_besitzer) == 10396);

// Clears the slots and day owners, sets today to the given date (NULL: day 0) and marks
// the calendar initialised.
void Kalender_Init(const Datum* datum);
void Kalender_Free();
int Kalender_Ist_Init();

int Kalender_Get_Saisonstart();
// A copy of today's date in a static record.
Datum* Kalender_Get_Datum();
// The whole block (network clients receive it; the competitions read their days).
Kalender_Daten* Kalender_Get_Daten();

// 2000..2050; any other year is taken as 2009. Not part of the calendar block.
int Kalender_Set_Startjahr(int jahr);
int Kalender_Get_Startjahr();

// The date of a day number (-1 today), its texts with or without the weekday. The
// record stays valid until the call after the next.
Datum* Kalender_Tag_Zu_Datum(int tag, int mit_wochentag);
const char* Kalender_Datum_Text(int tag, int mit_wochentag);
// The weekday name of index mod 7.
const char* Kalender_Wochentag_Text(int index);

// The calendar's block of the save game; reading refuses a damaged block and keeps the
// running calendar then.
int Kalender_Speichern(FILE* stream);
int Kalender_Laden(FILE* stream);

// Calendar slots: a new slot number, -1 (with a debug line) when all 224 are taken.
int Kalender_Neue_Id();
// Marks the slot on a season day (a day above 365 is taken as a day number); refused
// when the slot's word already carries a bit there and the owner is another family's.
int Kalender_Setze_Spieltag(int tag, int slot, int besitzer);
int Kalender_Spieltag_Eintragen(int tag, int slot, int besitzer);
// The owner of a season day, -1 for day 0 and outside the season.
int Kalender_Get_Tag_Besitzer(int saisontag);
// Whether the slot plays on the season day.
int Kalender_Slot_Am_Tag(int saisontag, int slot);
// The competitions playing on a season day (-1 today): the count, the numbers into the
// calendar list or the caller's array.
int Kalender_Get_Wettbewerbe(int saisontag, int in_aufrufer, int* liste);

// The same for a day number (-1 today).
int Kalender_Wettbewerbe_Am_Tag(int tag, int in_aufrufer, int* liste);
// Clears the competition's slot on every day of the season.
void Kalender_Wettbewerb_Austragen(int wettbewerb);
// The competition's matchday (and leg) reached on a day number (-1 today): its dates up
// to that day counted; -1 before the first date.
int Kalender_Spieltag_Von_Tag(int tag, int wettbewerb, int* durchgang);
// The day number of a matchday's leg; the season's first day when it has no date.
int Kalender_Tag_Von_Spieltag(int wettbewerb, int spieltag, int durchgang);

// ---- match dates of a competition -------------------------------------------------------

constexpr int KALENDER_ANGEBOTE = 104; // days one placement may offer

// Whether the day lies in one of the closed intervals (list[0], list[1]), (list[2], list[3]) ...
int Kalender_Im_Intervall(const int* liste, int anzahl, int tag);
// Offers a season day to the list: 0 refused, 1 the day added, 2 the day and its return
// leg two weeks later added.
int Kalender_Termin_Pruefen(int* liste, int* anzahl, int tag, int besitzer, int zwei_wochen);
// Sets the slot on n of the b offered days, spread over the list; each offered day is
// tried once. 0 (with a debug line, and the days set here taken back) when the calendar
// refuses one so that fewer than n are set.
int Kalender_Termine_Streuen(int n, int slot, int angebote, int* liste, int besitzer);
// Where and how a competition's dates are placed.
struct Termin_Optionen {
    int vorher_slot = -1;   // the previous round's slot: the dates come after its last one (-1 none)
    int spaeter = 0;        // dates of later rounds that must still find room in these weeks
    int wochentag = 0;      // the competition's weekday (-1: 0)
    int quote = 100;        // the share in percent of its dates on that weekday
    int erste_woche = 0;    // the weeks of the season it plays in (the last outside 1..52: 52)
    int letzte_woche = 52;
    int besitzer = -1;      // the family whose days it plays on (-1 none)
    int pause_von = -1;     // the weeks of the break
    int pause_bis = -1;
    int slot = -1;          // the calendar slot (-1: a new one)
    int nicht_mischen = 0;  // the days kept in the order found
    int zwei_wochen = 0;    // return legs two weeks after the first legs
};
// Places n dates of a competition on the weeks of the season (after the previous slot's
// last date, on the weekday with its share, outside the break, leaving room for the
// later dates of following rounds). The slot used (slot -1: a new one), -1 when the
// dates do not fit.
int Kalender_Termine_Verteilen(int n, const Termin_Optionen& optionen);

// ---- the run state ---------------------------------------------------------------------

// The run states of the game-state loop; their numbers are stored in the save block.
constexpr int RM_NEUER_TAG = 0;
constexpr int RM_TAG = 1;
constexpr int RM_ERGEBNISSE = 17;
constexpr int RM_TABELLE = 18;
constexpr int RM_NEUES_SPIEL = 20;
constexpr int RM_ENDE = 21;
constexpr int RM_ANKUENDIGUNG = 22;
constexpr int RM_STARTSCREEN = 23;
constexpr int RM_SIEGER = 24;

// The game-state loop (one floor up) keeps its run state in the calendar's save block.
int Kalender_Get_Runmodus();
// Only the announcement sequence's result screens (RM_ERGEBNISSE, RM_TABELLE, RM_SIEGER)
// are accepted.
int Kalender_Set_Runmodus(int modus);
// The day stops running on by itself: the managers' menus come back.
void Kalender_Stop_Tageslauf();
// Fast play while a match is shown (the match bar's hold button, the global
// parameters' SPIEL_FAST); not in the save block. Set in the face.
int Kalender_Get_Spiel_Fast();
// The developer's switch of the autopilot (the loop's developer key); off at a new start
// of the loop. Asked in the face.
void Kalender_Set_Autopilot(int an);

// ---- season change, settlement, network requests -------------------------------------------

void Kalender_Jedes_Jahr();
void Kalender_Re_Init();
void Kalender_Jeden_Tag_Leer(int tag, int monat, int jahr);
void Kalender_Spiel_Abrechnen(int team, void* spiel);
void Kalender_Client_Team_Holen(int team);
// A client fetches the calendar block from its server again. False when it did not take
// an answer of the server's (it then keeps the day it had).
bool Kalender_Internet_Client_Auffrischen();
// A client's fetch of the server's calendar (its season, the competitions, the calendar
// block) when it has connected; false when it did not take an answer, and then it asks
// nothing after it.
bool Kalender_Internet_Client_Init();
// The server's answers to the calendar requests: season, day and the options block
// (140 bytes); the day list as variable output with the date (132 bytes), its count, the
// state and 0; the day list with the calendar block (11860 bytes) and its count; the
// schedule (nothing). The outputs' lengths are returned.
void Kalender_Internet_Server_Send_Saison(int* saison, int* tag, void* optionen);
int Kalender_Internet_Server_Send_Datum(void** ausgabe, void* datum, int* anzahl, int* zustand, int* null);
int Kalender_Internet_Server_Send_Kalender(void** ausgabe, void* kalender, int* anzahl);
int Kalender_Internet_Server_Send_Zeitplan();
// Hook when a team is set up; nothing to do.
void Kalender_Team_Init(int team);
// A client's developer command to its server (request 1043: command and value, an int
// answered).
void Kalender_Internet_Client_Befehl(int befehl, int wert);

// ---- for tests -----------------------------------------------------------------------------
