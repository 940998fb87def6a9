// The match store: every fixture of the running game, one schedule per competition
// (a list of 32-byte match records in round, leg, index order), reached only through
// lock handles 1..500. Beside the fixtures it keeps the events of every match with
// the players' counters per competition family (cards, appearances, grades, bans),
// and four long-term records that outlive the yearly reset: the all-time tables,
// the teams' series, the head-to-head records and the winners of every season.
// Everything travels as one block of the save game.
#pragma once
#include "season/season.h"
#include "season/wettbewerb.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int SPIELE_LOCKS = 500;
constexpr int SPIELE_EREIGNISSE_PRO_SPIEL = 160;
constexpr int SPIELE_SCHEDULE_KOPF = 20;

// Start capacities; each array grows by a fifth when full.
constexpr int SPIELE_EREIGNIS_START = 60000;
constexpr int SPIELE_ZAEHLER_START = 7000;
constexpr int SPIELE_EWIGE_START = 2500;
constexpr int SPIELE_SERIEN_START = 3000;
constexpr int SPIELE_GEGEN_START = 2500;
constexpr int SPIELE_SIEGER_START = 500;

// What a save game or a peer may claim, far above what a game of decades reaches
// (a season reserves some 10^5 event slots and makes a few 10^4 counter entries).
// The arrays do not grow past them either, so every saved store loads again.
constexpr int SPIELE_MAX_SPIELPLAENE = 200;
constexpr int SPIELE_MAX_SPIELE_PRO_PLAN = 65536;
constexpr int SPIELE_MAX_EREIGNISSE = 4000000;
constexpr int SPIELE_MAX_EINTRAEGE = 2000000;

// Result state bits; the highest set bit gives the suffix text.
constexpr uint8_t SPIELE_STATUS_VERLAENGERUNG = 1;
constexpr uint8_t SPIELE_STATUS_ELFMETER = 2;
constexpr uint8_t SPIELE_STATUS_ABBRUCH = 4;
constexpr uint8_t SPIELE_STATUS_FREI = 8;
constexpr uint8_t SPIELE_STATUS_PROGNOSE = 16;

// Kind flags of a match event; a card also carries the foul bit.
constexpr uint32_t SPIEL_EREIGNIS_HEIM = 0x1;
constexpr uint32_t SPIEL_EREIGNIS_SCHUSS = 0x2;
constexpr uint32_t SPIEL_EREIGNIS_TOR = 0x4;
constexpr uint32_t SPIEL_EREIGNIS_GELB = 0x10;
constexpr uint32_t SPIEL_EREIGNIS_GELBROT = 0x20;
constexpr uint32_t SPIEL_EREIGNIS_ROT = 0x40;
constexpr uint32_t SPIEL_EREIGNIS_KARTEN = 0x70;
constexpr uint32_t SPIEL_EREIGNIS_HOCH = 0x80;
constexpr uint32_t SPIEL_EREIGNIS_PFOSTEN = 0x100;
constexpr uint32_t SPIEL_EREIGNIS_EIGENTOR = 0x200;
constexpr uint32_t SPIEL_EREIGNIS_GEHALTEN = 0x400;
constexpr uint32_t SPIEL_EREIGNIS_VORBEI = 0x800;
constexpr uint32_t SPIEL_EREIGNIS_ECKE = 0x2000;
constexpr uint32_t SPIEL_EREIGNIS_FREISTOSS = 0x4000;
constexpr uint32_t SPIEL_EREIGNIS_ELFMETER = 0x8000;
constexpr uint32_t SPIEL_EREIGNIS_FOUL = 0x10000;
constexpr uint32_t SPIEL_EREIGNIS_VERLETZUNG = 0x20000;
constexpr uint32_t SPIEL_EREIGNIS_WECHSEL = 0x40000;
// Bits of a live match's events that the store never keeps: the referee's warning (a
// card mark of the player), the half-time mark and the whistled set piece (the ticker's).
constexpr uint32_t SPIEL_EREIGNIS_VERWARNUNG = 0x8;
constexpr uint32_t SPIEL_EREIGNIS_HALBZEIT = 0x1000;
constexpr uint32_t SPIEL_EREIGNIS_STANDARD = 0x80000;
constexpr int SPIEL_EREIGNIS_KEIN_SPIELER = 32767;

// The counters of a player in a competition family.
constexpr int SPIELE_ZAEHLER_GELB = 1;
constexpr int SPIELE_ZAEHLER_GELBROT = 2;
constexpr int SPIELE_ZAEHLER_ROT = 3;
constexpr int SPIELE_ZAEHLER_EINSAETZE = 4;
constexpr int SPIELE_ZAEHLER_NOTENSUMME = 5;
constexpr int SPIELE_ZAEHLER_BENOTET = 6;
constexpr int SPIELE_ZAEHLER_ELF_DES_TAGES = 7;
constexpr int SPIELE_ZAEHLER_SPERRE = 8;
// Counter 1: booked in the player's latest match. Counter 8: matches still to serve
// and the kind of the ban.
constexpr uint8_t SPIELE_GELB_IM_LETZTEN_SPIEL = 0x80;
constexpr uint8_t SPIELE_SPERRE_SPIELE = 0x1f;
constexpr uint8_t SPIELE_SPERRE_GELB = 0x20;
constexpr uint8_t SPIELE_SPERRE_GELBROT = 0x40;
constexpr uint8_t SPIELE_SPERRE_ROT = 0x80;

// Status marks of a player ('K') the cards and bans set.
constexpr uint32_t SPIELE_MARKE_GELBROT = 0x100;
constexpr uint32_t SPIELE_MARKE_ROT = 0x200;
constexpr uint32_t SPIELE_MARKE_GESPERRT_GELB = 0x80;
constexpr uint32_t SPIELE_MARKE_GESPERRT_GELBROT = 0x100;
constexpr uint32_t SPIELE_MARKE_GESPERRT_ROT = 0x200;
constexpr uint32_t SPIELE_MARKE_GESPERRT_ANDERS = 0x400;
constexpr uint32_t SPIELE_MARKE_EINE_GELBE_VOR_SPERRE = 0x8000;

#pragma pack(push, 1)
// The head of a schedule, followed by its match records.
struct Spiele_Spielplan {
    int32_t liga;        // non-zero: the same number of pairs every round; 0 knock-out
    int32_t teams;
    int32_t runden;
    int32_t durchgaenge; // legs per round
    int32_t anzahl;      // match records that follow
};
// One match event.
struct Spiel_Ereignis {
    int16_t spieler;     // -1 or 32767: none
    int16_t spieler_2;   // the fouling player, the one substituted off, ...
    uint32_t art;        // kind flags; 0 an empty slot
    uint8_t minute;
};
// The eight counters of a player in a competition family. The key is
// family * SPIELE_ZAEHLER_SPIELER + player + 1: it does not depend on how many
// players exist, so the order of the keys survives new players.
struct Wettbewerb_Ereignis {
    int32_t schluessel;
    uint8_t zaehler[8];
};
// A team's all-time record in a competition family; [0] home, [1] away.
struct Ewige_Tabelle {
    int32_t schluessel;  // family * team count + team + 1
    uint16_t punkte[2];
    uint16_t tore[2];
    uint16_t gegentore[2];
    uint16_t siege[2];
    uint16_t unentschieden[2];
    uint16_t niederlagen[2];
};
// A team's current streaks; [k][0] home, [k][1] away, [k][2] all matches.
struct Spiele_Serie {
    int32_t schluessel;  // family * team count + team + 1, family 1000 for all competitions
    uint8_t serie[7][3];
};
// The record of one team at home against another in a competition family.
struct Spiele_Gegen {
    int32_t schluessel;  // away + team count * (home + family * team count) + 1
    uint8_t siege;
    uint8_t unentschieden;
    uint8_t niederlagen;
    uint8_t letzte[5];   // newest first: home goals + 16 * away goals (each at most 15), 255 none
};
// The winner of a competition family in a season.
struct Wettbewerb_Sieger {
    int32_t schluessel;  // season * 1000 + family + 1, the season being the year it ends
    int16_t sieger;
    int16_t zweiter;     // -1 for a league
    uint8_t tore_sieger;
    uint8_t tore_zweiter;
};
#pragma pack(pop)
static_assert(sizeof(Spiele_Spielplan) == SPIELE_SCHEDULE_KOPF);
static_assert(offsetof(Spiele_Spielplan, teams) == 4);
static_assert(offsetof(Spiele_Spielplan, runden) == 8);
static_assert(offsetof(Spiele_Spielplan, durchgaenge) == 12);
static_assert(offsetof(Spiele_Spielplan, anzahl) == 16);
static_assert(sizeof(Spiel_Ereignis) == 9);
static_assert(offsetof(Spiel_Ereignis, spieler_2) == 2);
static_assert(offsetof(Spiel_Ereignis, art) == 4);
static_assert(offsetof(Spiel_Ereignis, minute) == 8);
static_assert(sizeof(Wettbewerb_Ereignis) == 12);
static_assert(offsetof(Wettbewerb_Ereignis, zaehler) == 4);
static_assert(sizeof(Ewige_Tabelle) == 28);
static_assert(offsetof(Ewige_Tabelle, punkte) == 4);
static_assert(offsetof(Ewige_Tabelle, tore) == 8);
static_assert(offsetof(Ewige_Tabelle, gegentore) == 12);
static_assert(offsetof(Ewige_Tabelle, siege) == 16);
static_assert(offsetof(Ewige_Tabelle, unentschieden) == 20);
static_assert(offsetof(Ewige_Tabelle, niederlagen) == 24);
static_assert(sizeof(Spiele_Serie) == 25);
static_assert(offsetof(Spiele_Serie, serie) == 4);
static_assert(sizeof(Spiele_Gegen) == 12);
static_assert(offsetof(Spiele_Gegen, siege) == 4);
static_assert(offsetof(Spiele_Gegen, letzte) == 7);
static_assert(sizeof(Wettbewerb_Sieger) == 10);
static_assert(offsetof(Wettbewerb_Sieger, sieger) == 4);
static_assert(offsetof(Wettbewerb_Sieger, zweiter) == 6);
static_assert(offsetof(Wettbewerb_Sieger, tore_sieger) == 8);
static_assert(offsetof(Wettbewerb_Sieger, tore_zweiter) == 9);

// The streaks in their stored order.
enum Spiele_Serien_Art {
    SERIE_OHNE_TOR = 0,
    SERIE_OHNE_GEGENTOR = 1,
    SERIE_NIEDERLAGEN = 2,
    SERIE_SIEGE = 3,
    SERIE_UNENTSCHIEDEN = 4,
    SERIE_OHNE_SIEG = 5,
    SERIE_OHNE_NIEDERLAGE = 6,
};
constexpr int SPIELE_SERIEN_ALLE = 1000;

// The key space of one family in the counter array: player numbers 0..65534.
constexpr int32_t SPIELE_ZAEHLER_SPIELER = 65536;
constexpr int SPIELE_MAX_FAMILIE = 32766;
// The counter key of a player in a family; -1 when either lies outside the key space.
int32_t Spiele_Zaehler_Schluessel(int familie, int spieler);

// The texts the store resolves at set-up: the seven series names (each "%d ...%s":
// the length, then the part word), the two part words (home, away) and the five
// result suffixes.
extern const char* Spiele_Serien_Namen[7];
extern const char* Spiele_Serien_Teile[2];

// ---------------------------------------------------------------- lifecycle

// Frees a store that is set up, then sets everything up empty.
void Spiele_Init();
void Spiele_Free();
// The save-game block. Reading checks every count, capacity, schedule and handle
// against the block before it takes anything; a damaged block is refused (0) and the
// store stays as it was.
int Spiele_Speichern(FILE* stream);
int Spiele_Laden(FILE* stream);

// ---------------------------------------------------------------- schedules

// A new schedule of teams, rounds and legs (pairs per round, -1: (teams + 1) / 2);
// knock-out pairs halve every round. The schedule id, -1 on failure.
int Spiele_Spielplan_Anlegen(int8_t liga, int teams, int runden, int durchgaenge, int wettbewerb, int paare);
// Adds one match to the competition's schedule (made when it has none): after the
// round's matches, or as index 0 of a new round in front of it. The schedule id; the
// match's round, leg and index through the pointers that are not NULL.
int Spiele_Spiel_Einfuegen(int8_t liga, int wettbewerb, int runde, int neue_runde, int heim, int gast, int* runde_aus,
                           int* durchgang_aus, int* index_aus);
void Spiele_Wettbewerb_Loeschen(int spielplan);
void Spiele_Team_Tausch(int spielplan, int team_a, int team_b);
// Every match of the competition back to unplayed and undrawn.
void Spiele_Ergebnisse_Loeschen(int wettbewerb);

// ---------------------------------------------------------------- handles

int Spiele_Lock(int wettbewerb, int runde, int durchgang, int index);
int Spiele_Lock_Index(int spielplan, int n);
// With direct set the record itself, else a copy in one static record.
Spiele_Datensatz* Spiele_Get_Spiel(int handle, int direkt);
// -1 frees every handle.
void Spiele_Unlock(int handle);
int Spiele_Freier_Lock();

void Spiele_Set_Teams(int handle, int heim, int gast);
void Spiele_Set_Anpfiff(int handle);
void Spiele_Set_Zuschauer(int handle, int zuschauer);
void Spiele_Set_Ergebnis(int handle, int heimtore, int gasttore, int status);
// -1 adds one minute.
void Spiele_Set_Minute(int handle, int minute);
// The goals (a forecast for an unplayed match: the result is then true) and the suffix
// text. With null_ungespielt a match with 0 home goals counts as unplayed.
int Spiele_Get_Ergebnis(int handle, int* heimtore, int* gasttore, const char** text, int flag, int null_ungespielt);
const char* Spiele_Get_Ergebnis_Text_Kurz(int handle, int ungespielt_markieren);
// The goals of a played match or the forecast of an unplayed one (then true). The
// forecast is the same on every call and leaves the game's random sequence alone.
int Spiele_Get_Ergebnis_Werte(const Spiele_Datensatz* spiel, int* heimtore, int* gasttore, const char** text);
const char* Spiele_Ergebnis_Zusatz_Text(int status);

// ---------------------------------------------------------------- events

void Spiele_Ereignis_Speicher_Anlegen(int handle);
// One event; minute -1 takes the record's minute. Goals count in the score, cards in
// the players' counters and status.
void Spiele_Ereignis_Eintragen(int handle, uint32_t art, int minute, int spieler, int spieler_2);
int Spiele_Erstes_Ereignis(int handle, Spiel_Ereignis* ereignis);
int Spiele_Naechstes_Ereignis(Spiel_Ereignis* ereignis);
void Spiele_Ereignisse_Packen_Alle();
void Spiele_Ereignisse_Reset();

// ---------------------------------------------------------------- counters

// A competition's counter of a player (1 yellow cards, 2 yellow-red, 3 red, 4
// appearances, 5 grade sum, 6 matches graded, 7 teams of the matchday, 8 suspension),
// summed over a team's players (status filter as the player lists take it) when the
// player is -1; -1 for bad arguments.
int Spiele_Get_Wettbewerb_Ereignis(int wettbewerb, int zaehler, int team, int spieler, int status_filter,
                                   int art_filter);
// Value -1 adds one, any other value is stored as a byte.
void Spiele_Set_Wettbewerb_Ereignis(int wettbewerb, int spieler, int zaehler, int wert);
// -1 empties the array, else removes the counters of the family numbered so.
void Spiele_Loesche_Wettbewerb_Ereignis(int wettbewerb);
void Spiele_Check_Wettbewerb_Ereignis();

// ---------------------------------------------------------------- long-term records

void Spiele_Set_Nachspiel_Statistik(int handle);
void Spiele_Set_Ewige_Tabelle(int wettbewerb, int team, int, int punkte, int tore, int gegentore, int ergebnis,
                              int seite);
int Spiele_Get_Ewige_Tabelle(int spielplan, int team, int* punkte, int* tore, int* gegentore, int* siege,
                             int* unentschieden, int* niederlagen, int teil);
void Spiele_Set_Serien(int wettbewerb, int team, int ohne_tor, int ohne_gegentor, int gewonnen, int unentschieden,
                       int verloren, int ohne_sieg, int ohne_niederlage, int seite);
int Spiele_Get_Serien(int wettbewerb, int team, int* ohne_tor, int* ohne_gegentor, int* gewonnen, int* unentschieden,
                      int* verloren, int* ohne_sieg, int* ohne_niederlage, int teil);
void Spiele_Set_Spiele_Gegen(int wettbewerb, int heim, int gast, int heimtore, int gasttore);
// Each list item is three ints: home goals, away goals, family.
int Spiele_Get_Spiele_Gegen(int wettbewerb, int heim, int gast, int* siege, int* unentschieden, int* niederlagen,
                            int* liste, int kapazitaet);
void Spiele_Set_Wettbewerb_Sieger(int wettbewerb, int sieger, int saison, int zweiter, int tore_sieger,
                                  int tore_zweiter);
int Spiele_Get_Wettbewerb_Sieger(int wettbewerb, int saison, int* zweiter, int* tore_sieger, int* tore_zweiter);
int Spiele_Get_Wettbewerb_Sieger_Liste(int team, const int* wettbewerbe, int* gewonnen, int* saisons, int kapazitaet);

// The marks before a match: appearances in the competition, the career statistics of
// a match in the full engine, and the bans and card marks (at the preparation, or
// refreshed after a match).
void Spiele_Setze_Eingesetzte_Spieler_Vor_Spiel(int wettbewerb, int team);
void Spiele_Setze_Eingesetzte_Spieler_Gesamtstatistik_Vor_Spiel(int wettbewerb, int team);
void Spiele_Setze_Sperren_Spieler_Vor_Spiel(int wettbewerb, int team, int vorbereitung);

// ---------------------------------------------------------------- the table computation

// What a table computation counts and how; the defaults give the whole table of all
// rounds by the competition's points rule.
struct Tabelle_Optionen {
    int erste_runde = -1;       // the first round counted (-1: 0)
    int letzte_runde = -1;      // the last round counted (-1: all)
    int drei_punkte = -1;       // three points for a win (1), two (0), the competition's rule (-1)
    int flags = TABELLE_NORMAL; // what the sort key weighs (TABELLE_...)
    int team = 0;               // the team whose sort key is returned
    int variante = 1;           // only part of the cache key
    int erste_minute = -1;      // only goals inside this minute window (-1: open)
    int letzte_minute = -1;
    int prognose = 0;           // 1 forecasts for unplayed matches; only 0 and 1 are cached
    int ewig = 0;               // the all-time table of the competition family
    int end_minute = -1;        // the last round only up to this minute (live tables)
};

// Fills a prepared table (teams entered, values zero) from the stored matches of the
// rounds asked for, counting goals inside a minute window when one is given and, in the
// last round, up to an end minute. Forecasts stand in for unplayed matches when asked; a
// live table (forecast other than 0 and 1) is not kept in the cache. The sort key of the
// team, -1 when it is not in the table or nothing was computed. The all-time table holds
// the best 24 of the competition family's all-time records.
int Spiele_Tabelle_Berechnen(int wettbewerb, Wettbewerb_Tabelle* tabelle, const Tabelle_Optionen& optionen = {});
// The same table for a caller that only reads it: vorbereiten(tabelle, daten) prepares the
// given table, as a caller of Spiele_Tabelle_Berechnen does first, only when the table is
// not in the cache. *gelesen points at the table: the cached one, left where it is, or the
// given one, computed.
int Spiele_Tabelle_Lesen(int wettbewerb, Wettbewerb_Tabelle* tabelle, const Tabelle_Optionen& optionen,
                         void (*vorbereiten)(Wettbewerb_Tabelle*, const void*), const void* daten,
                         const Wettbewerb_Tabelle** gelesen);
// The 16 remembered tables: all of them, those of one schedule, or storing off (1) and on (0).
void Spiele_Tabellen_Cache_Leeren();
void Spiele_Tabellen_Cache_Loeschen(int spielplan);
void Spiele_Tabellen_Cache_Aus(int aus);

// What a team did in the matches of a season: per minute and in total, sent to a
// network client as it is.
#pragma pack(push, 1)
struct Spiele_Teamstatistik {
    int32_t tore_minute[200];
    int32_t schuesse_minute[200];
    int32_t gegentore_minute[200];
    int32_t gegenschuesse_minute[200];
    int32_t tore;
    int32_t schuesse;
    int32_t gegentore;
    int32_t gegenschuesse;
    int32_t spiele;
    int32_t siege;
    int32_t unentschieden;
    int32_t niederlagen;
    int32_t spiele_mit_toren[10];      // matches with 0..9 goals scored
    int32_t spiele_mit_gegentoren[10];
    int32_t letzter_sieg;              // number of the newest win, newest match first; -1 none
    int32_t letzter_sieg_position;     // its record's position in the schedule
    int32_t letzte_niederlage;
    int32_t letzte_niederlage_position;
    int32_t fuehrung_zuerst;           // matches in which the team scored first
    int32_t fuehrung_zuerst_position;
    int32_t rueckstand_zuerst;         // matches in which the opponent scored first
    int32_t rueckstand_zuerst_position;
    int32_t siege_nach_rueckstand;
    int32_t siege_nach_rueckstand_position;
    int32_t niederlagen_nach_fuehrung;
    int32_t niederlagen_nach_fuehrung_position;
    int32_t minuten_ohne_tor;          // minutes played since the team last scored
    int32_t minuten_ohne_gegentor;
};
#pragma pack(pop)
static_assert(sizeof(Spiele_Teamstatistik) == 3368);
static_assert(offsetof(Spiele_Teamstatistik, schuesse_minute) == 800);
static_assert(offsetof(Spiele_Teamstatistik, gegentore_minute) == 1600);
static_assert(offsetof(Spiele_Teamstatistik, gegenschuesse_minute) == 2400);
static_assert(offsetof(Spiele_Teamstatistik, tore) == 3200);
static_assert(offsetof(Spiele_Teamstatistik, spiele) == 3216);
static_assert(offsetof(Spiele_Teamstatistik, spiele_mit_toren) == 3232);
static_assert(offsetof(Spiele_Teamstatistik, spiele_mit_gegentoren) == 3272);
static_assert(offsetof(Spiele_Teamstatistik, letzter_sieg) == 3312);
static_assert(offsetof(Spiele_Teamstatistik, letzte_niederlage) == 3320);
static_assert(offsetof(Spiele_Teamstatistik, fuehrung_zuerst) == 3328);
static_assert(offsetof(Spiele_Teamstatistik, rueckstand_zuerst) == 3336);
static_assert(offsetof(Spiele_Teamstatistik, siege_nach_rueckstand) == 3344);
static_assert(offsetof(Spiele_Teamstatistik, niederlagen_nach_fuehrung) == 3352);
static_assert(offsetof(Spiele_Teamstatistik, minuten_ohne_tor) == 3360);
static_assert(offsetof(Spiele_Teamstatistik, minuten_ohne_gegentor) == 3364);

// A team's statistics (or one player's share of them) over one competition's chain or
// every competition of the season (-1), inside the round and leg filters (-1 open), in
// all (0), home (1), away (2) or both (3) matches. True when a match was counted.
int Spiele_Get_Teamstatistik(int team, int spieler, int wettbewerb, int erste_runde, int letzte_runde,
                             int durchgang, int seite, Spiele_Teamstatistik* statistik);

// The event counts of Spiele_Get_Statistik for one player over the competitions, every
// round, minute and side: kind k lands at werte[k], zeroed first. 1 on success; no
// table of every player is made.
int Spiele_Get_Spielerstatistik(int spieler, const int* wettbewerbe, int wettbewerb_anzahl, const int* arten,
                                int arten_anzahl, int* werte);

// ---------------------------------------------------------------- network client

// A client's store is a copy that the server's answers fill: match records through a
// ring cache of 5000 entries filled round by round, events in blocks of 100 slots when
// first read, counters in blocks of 100 keys. Everything else is computed on the server.

// At connect: reset, then refresh; false when an answer of the refresh was not taken.
bool Spiele_Internet_Client_Init();
// Frees every handle and marks the copy stale (a new day on the client).
void Spiele_Internet_Client_Reset();
// The refresh of a stale copy, unless a handle is taken: competitions' running state,
// the cache emptied, the event array as large as the server's, the counters empty. False
// when an answer was not taken (the copy stays stale, nothing more is asked).
bool Spiele_Internet_Client_Vor_Menue();
// The client side of Spiele_Lock: a miss fetches the whole round and leg.
int Spiele_Internet_Client_Lock(int wettbewerb, int runde, int durchgang, int index);
void Spiele_Internet_Client_Suche_Wettbewerb_Ereignis(int32_t schluessel);
// Fetches the events from the slot on unless the slot holds one already.
void Spiele_Internet_Client_Get_Spielereignisse(Spiel_Ereignis* slot, int index);
// Request 1010: the server computes the table, the client unpacks it into the caller's
// table; the computation's result, -1 when the answer did not fit.
int Spiele_Internet_Client_Tabelle_Berechnen(int wettbewerb, Wettbewerb_Tabelle* tabelle,
                                             const Tabelle_Optionen& optionen);
// The live scores of a round and leg up to a minute (-1 all) into the cached records,
// leaving out the client's own running match; the number of records updated.
int Spiele_Internet_Client_Get_Spielstaende(int wettbewerb, int runde, int durchgang, int minute,
                                            const Spiele_Datensatz* eigenes);
// The client side of the series, head-to-head, statistics and winner queries.
int Spiele_Internet_Client_Get_Serien(int wettbewerb, int team, int* werte[7], int teil);
int Spiele_Internet_Client_Get_Spiele_Gegen(int wettbewerb, int heim, int gast, int* siege, int* unentschieden,
                                            int* niederlagen, int* liste, int kapazitaet);
int Spiele_Internet_Client_Get_Teamstatistik(int team, int spieler, int wettbewerb, int erste_runde, int letzte_runde,
                                             int durchgang, int seite, Spiele_Teamstatistik* statistik);
int Spiele_Internet_Client_Get_Sieger(int wettbewerb, int saison);

// The cache key of a match: index + 256 round + 32768 leg + 524288 competition + 1.
int32_t Spiele_Cache_Schluessel(int wettbewerb, int runde, int durchgang, int index);
// Stores a copy of the record (NULL: a match that does not exist) as the newest entry.
Spiele_Datensatz* Spiele_Cache_Eintragen(int32_t schluessel, const Spiele_Datensatz* satz);
// The newest entry of the key, NULL when the cache has none.
Spiele_Datensatz* Spiele_Cache_Suchen(int32_t schluessel);

// The server's answers to the match-store requests. Every value a client sends is
// checked first; a value out of range gives an empty answer. The thirteen values of a
// table computation travel as one list (competition, schedule id, first and last
// round, points rule, flags, team, variant, first and last minute, forecast, all-time,
// end minute).
constexpr int SPIELE_TABELLE_WERTE = 13;
// The records of a round and leg from the index on (at most 50) as a block; their bytes.
int Spiele_Internet_Server_Lock_Add(void** ausgabe, int* anzahl, int wettbewerb, int runde, int gruppe, int index);
void Spiele_Internet_Server_Vor_Menue(int* kapazitaet, int* benutzt);
void Spiele_Internet_Server_Init(int* kapazitaet, int* benutzt);
void Spiele_Internet_Server_Send_Spielereignisse(void* ereignisse, int erstes, int anzahl);
int Spiele_Internet_Server_Tabelle_Berechnen(void** ausgabe, const int32_t* werte, int* ergebnis);
int Spiele_Internet_Server_Send_Spielstaende(void** ausgabe, int wettbewerb, int runde, int gruppe, int minute,
                                             int* anzahl);
int Spiele_Internet_Server_Send_Serien(int wettbewerb, int team, int32_t* serien[7], int teil);
int Spiele_Internet_Server_Send_Spiele_Gegen(int wettbewerb, int heim, int gast, int32_t* siege,
                                             int32_t* unentschieden, int32_t* niederlagen, void* liste,
                                             int listen_laenge, int kapazitaet);
// The seven values team, player, competition, first and last round, leg, side.
int Spiele_Internet_Server_Send_Teamstatistik(const int32_t* werte, void* statistik);
int Spiele_Internet_Server_Send_Tabellenplaetze(const int32_t* werte, void* plaetze);
int Spiele_Internet_Server_Get_Sieger(int wettbewerb, int saison);
int Spiele_Internet_Server_Suche_Wettbewerb_Ereignis(void** ausgabe, int* anzahl, int schluessel);
