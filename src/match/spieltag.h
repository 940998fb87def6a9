// The match day: the table of today's matches, moved tick by tick from waiting through
// the kick-off, the periods and a penalty shoot-out to the end and the processing after
// it; the quick simulation of matches nobody watches; the weather, venue, attendance and
// line-ups at the kick-off; morale, bonuses and result announcements after a match.
#pragma once
#include "match/match.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Spiele_Datensatz;
struct Spielfeld_Daten;

constexpr int SPIELTAG_SLOTS = 300;
constexpr int SPIELTAG_SPIELLAENGE = 90;

// Slot states.
constexpr uint8_t SLOT_WARTET = 0;
constexpr uint8_t SLOT_ANGEPFIFFEN = 1;
constexpr uint8_t SLOT_LAEUFT = 2;
constexpr uint8_t SLOT_PAUSE = 4;
constexpr uint8_t SLOT_BEENDET = 8;
constexpr uint8_t SLOT_FERTIG = 16;
constexpr uint8_t SLOT_ELFMETER = 32;

// ---- the table and its tick --------------------------------------------------------

// Ends the break of a start group: a shoot-out where one is due, else the next period.
// Always false.
int Spieltag_Naechste_Periode(int spiel);
// Finishes an ended slot once its start group is over.
void Spieltag_Spiel_Beenden(int spiel);
// The frame step of a full-engine match asks at the end of each minute whether its
// period is over; true when it is (the record's period has then ended).
int Spieltag_Periode_Ende_Pruefen(Spielfeld_Daten* d);
// Appends the handle of every slot of the competition to the counted list (first int
// the count); the number appended.
int Spieltag_Get_Spiele_Wettbewerb(int wettbewerb, int* liste);
// The state of the match's slot (0 without one).
int Spieltag_Get_Slot_Zustand(int spiel);
// Sets one side (0 home, 1 away) of a match ready once both sides have announced
// themselves; true when it did.
int Spieltag_Seite_Laden(int spiel, int seite);
// True when the team has no match of today's table left to play: none waiting with its
// side announced, kicked off, running, at a break or in a shoot-out (an ended or processed
// one has its result; one still waiting for the team's turn comes after any it waits for).
int Spieltag_Team_Spiel_Vorbei(int team);
// The match length in minutes (90; the engine's clock and stamina scale with it).
int Spieltag_Get_Spiellaenge();

// ---- requests of a network game ----------------------------------------------------

// The team's network user is ready for today's matches.
void Spieltag_Server_Team_Bereit(int team);
// On a server whose client left: the club's sides in the day's matches that have not
// kicked off wait for it no longer (they go on as a computer club's).
void Spieltag_Server_Team_Gegangen(int team);
// On a server that takes the turn of a client's club (its turn clock ran out, or its
// client went quiet): the club's sides of today's matches that have not kicked off are
// ready, the server plays them as a computer club's and its client gets no match of
// today; its announcement is no longer needed. Until the next day.
void Spieltag_Server_Zug_Abnehmen(int team);
// Whether the server took the club's turn today.
int Spieltag_Server_Zug_Abgenommen(int team);
// What today's matches wait for of a club a client plays, on a server: nothing, the end of
// its turn (a match started with the day's others, its side not announced), or its
// client's taking its match (kicked off, its side announced and not yet taken).
constexpr int SPIELTAG_WARTET_NICHT = 0;
constexpr int SPIELTAG_WARTET_ZUG = 1;
constexpr int SPIELTAG_WARTET_LADEN = 2;
int Spieltag_Server_Wartet_Auf(int team);
// The server's answer to a client asking for its entry of today's match table (24 bytes,
// all 0xFF without one) and its match's competition, round, group and index.
void Spieltag_Server_Spieltag_Senden(void* slot, int* wettbewerb, int* runde, int* gruppe, int* index, int team);
// The team's announcement for today (readiness 1) is withdrawn again from a match still
// waiting for kick-off; a side the lock-step has already raised to 2, or of a match that
// kicked off, keeps it.
void Spieltag_Bereitschaft_Zuruecknehmen(int team);
// On a client: fetches its team's slot of today into slot 0 of an emptied table, with its
// own lock of the match; marks "no match" when the server has none for it.
void Spieltag_Client_Spieltag_Holen(int team);
// On a network client: the refresh of its slot of today (announcement withdrawn, slot
// fetched anew), and clearing its mark of no match today.
void Spieltag_Client_Aktualisieren(int team);
// On a client once its day's matches are over, or the server has none for it (a day without
// one, a turn the server took): their locks and records go and the table is emptied, while
// the table stays up for the rest of the day, so that the loop, which asks about today's
// matches in every frame, hears "none" until the next day's refresh fills it.
void Spieltag_Client_Tag_Leeren();
void Spieltag_Client_Kein_Spiel_Loeschen();

// ---- quick simulation ---------------------------------------------------------------

// The work record of a match without a match record, kept for its 90 minutes.
struct Spieltag_Schnell {
    int staerke[2];           // 0..99
    int spieler[2][20];       // the starters at the kick-off; -1 once sent off
    uint8_t gebucht[2][20];   // booked in this match
    int anzahl[2];
};
// One minute of a match without a match record.
void Spieltag_Schnellsimulation(int slot, Spieltag_Schnell* w);
// One minute of a match whose record plays without the full engine: the slot's match as
// the match store holds it and its record, as the minute step has looked them up.
void Spieltag_Minutensimulation(int slot, const Spiele_Datensatz* m, const Spielfeld_Daten* d);
// The strength the quick simulation gives a team: 0..99.
int Spieltag_Schnell_Staerke(int team);

// ---- preparation and kick-off ------------------------------------------------------

// A match newly in the table: weather, suspensions, line-ups.
void Spieltag_Spiel_Vorbereiten(int slot);
// Both sides ready: squads, venue, attendance, man-marking, the match record or the
// whole match simulated at once.
void Spieltag_Anpfiff_Vorbereiten(int slot);
// Whether a kick-off makes a match record, so that the match plays minute by minute with
// its periods, extra time and shoot-out (in the full engine when a human club's
// competition is played), or is simulated whole at once. On, unless the environment
// sets TESSAROL_SCHNELLSIMULATION (scripted test runs of the other screens; with 2 a
// match of two human managers' clubs still gets its record); the headless season run,
// whose matches nobody watches, switches it on.
void Spieltag_Mit_Spielfeldern(int an);
// The easiest difficulty's start: morale 4, no match series, no special attributes.
void Spieltag_Team_Leicht_Vorbereiten(int team);
// The venue of a match: the home team, else for a competition without home right a
// neutral club with a stadium (never none: the home team's stadium when no club fits).
int Spieltag_Spielort(const Spiele_Datensatz* spiel, int wichtigkeit);

// ---- after the match ----------------------------------------------------------------

#pragma pack(push, 1)
// What a result announcement carries (kept in the save game, sent to remote managers).
struct Spieltag_Ergebnis_Daten {
    int32_t team[2];
    int8_t tore[2];
    uint8_t fouls[2];
    int32_t wettbewerb;
    int32_t zuschauer;
    uint8_t statistik[34][8];
};
#pragma pack(pop)
static_assert(sizeof(Spieltag_Ergebnis_Daten) == 292);
static_assert(offsetof(Spieltag_Ergebnis_Daten, tore) == 8);
static_assert(offsetof(Spieltag_Ergebnis_Daten, fouls) == 10);
static_assert(offsetof(Spieltag_Ergebnis_Daten, wettbewerb) == 12);
static_assert(offsetof(Spieltag_Ergebnis_Daten, zuschauer) == 16);
static_assert(offsetof(Spieltag_Ergebnis_Daten, statistik) == 20);

// The after-match step of a finished slot: the competition's matches of the day are
// processed once, when the last of them is finished.
void Spieltag_Weiterschalten(int slot, Spielfeld_Daten* d);
void Spieltag_Nach_Spielen(int wettbewerb);
void Spieltag_Moral_Nach_Spiel(const Spiele_Datensatz* spiel);
// True when every slot of the competition is processed.
int Spieltag_Wettbewerb_Fertig(int wettbewerb);

// ---- penalty shoot-out --------------------------------------------------------------

#pragma pack(push, 1)
// One shoot-out, kept until the match day ends and saved with it.
struct Spieltag_Elfmeter {
    int32_t tore_start[2];    // the match's goals when it began
    int32_t schuetzen[2][11]; // player numbers in kicking order
    int8_t anzahl[2];
    int8_t naechster[2];
    int8_t seite;             // to kick: 0 home, 1 away
    int8_t erste_seite;
    int8_t runden_merker;     // 5, then 1 once the five rounds are over
    int8_t runden;            // left: 5, 1 in sudden death, 0 decided
};
#pragma pack(pop)
static_assert(sizeof(Spieltag_Elfmeter) == 104);
static_assert(offsetof(Spieltag_Elfmeter, schuetzen) == 8);
static_assert(offsetof(Spieltag_Elfmeter, anzahl) == 96);
static_assert(offsetof(Spieltag_Elfmeter, naechster) == 98);
static_assert(offsetof(Spieltag_Elfmeter, seite) == 100);
static_assert(offsetof(Spieltag_Elfmeter, erste_seite) == 101);
static_assert(offsetof(Spieltag_Elfmeter, runden_merker) == 102);
static_assert(offsetof(Spieltag_Elfmeter, runden) == 103);

void Spieltag_Elferschiessen_Start(int slot);
// Evaluates the kick just taken and prepares the next; true once decided.
int Spieltag_Elferschiessen_Schritt(int spiel);

// ---- what the game's top floor calls
// The match day's block of the save game; true when written or taken.
int Spieltag_Speichern(FILE* stream);
int Spieltag_Laden(FILE* stream);
// The match-day table: emptied at a new game and at the exit, filled each new day.
void Spieltag_Init();
void Spieltag_Beenden();
void Spieltag_Neuer_Tag();
// One tick of the match day; true when a match with a match record was stepped or held
// at a shown break. The view request goes to the frame step of full-engine matches.
int Spieltag_Run(int ansicht = 1);
// True while today's table holds a match that is not processed.
int Spieltag_Spiele_Offen();
// Starts today's waiting matches; true when it started any.
int Spieltag_Spiele_Starten();
// True while the team's match today runs or is ready to start.
int Spieltag_Team_Spielbereit(int team);
// True while the team has a match today that is not processed.
int Spieltag_Team_Hat_Offenes_Spiel(int team);
// The team's first unprocessed match of today (for its announcement); NULL when it has none.
const Spiele_Datensatz* Spieltag_Offenes_Spiel(int team);
// The team's match of today that has not kicked off yet; NULL when it has none (also
// once today's match has been played).
const Spiele_Datensatz* Spieltag_Anstehendes_Spiel(int team);
// On a network client: announces its own club for today's matches.
int Spieltag_Client_Bereit_Melden();
