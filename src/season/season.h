// The face of the season towards the lower folders: the calendar's day, season and
// run state, the options store and news, the club rankings, the judge's offer record, the
// match store, the career statistics and the competitions.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
#pragma once
#include <cstddef>
#include <cstdint>

// ---- kalender.cpp
// Today's day number and the season counter.
int Kalender_Get_Tag();
int Kalender_Get_Saison();
// True while a day runs (run state 1).
int Kalender_Ist_Spielbetrieb();
// Fast play while a match is shown (the match bar's hold button); the loop's frames run
// the match day more often.
void Kalender_Set_Spiel_Fast(int an);
// The developer's autopilot; computer transfers then treat human clubs like computer clubs.
int Kalender_Ist_Autopilot();
// Hook when a manager is created; nothing to do.
void Kalender_Team_Neuer_Manager(int team);
// The short date "d.m.yyyy" of a day (-1 today), with the weekday in front when asked.
const char* Kalender_Datum_Text_Kurz(int tag, int mit_wochentag);

// ---- news.cpp
// The options by their code in the options store; the only place that names them.
// season/optionen.h keeps each one's default, range and whether the game or the active
// club holds it.
enum Option : int {
    OPTION_ZUGZEIT = 0,                  // milliseconds a manager's turn may last, 0 none
    OPTION_ANKUENDIGUNG_MENUE = 4,       // the panel before the menus
    OPTION_ANKUENDIGUNG_SPIEL = 5,       // the presentation before a match
    OPTION_AUSWECHSELN_OEFFNEN = 8,      // the substitution window opens by itself
    OPTION_ERGEBNISSE = 11,              // the results after a match
    OPTION_TABELLE = 12,                 // the table and the winners after a match
    OPTION_ANKUENDIGUNG_NACH_SPIEL = 14, // the panels after a match
    OPTION_AUTOSAVE = 19,                // the weekly save into slot 9
    OPTION_NETZWERK = 21,                // this computer serves the game
    OPTION_MENUE_GLEITEN = 24,           // the drop-downs and the panel before the menus slide
    OPTION_ZEITUNG = 25,                 // the newspaper page
    OPTION_HILFE = 40,                   // the help tooltips
    OPTION_MUSIK = 42,
    OPTION_EFFEKTE = 43,                 // the sound effects
    OPTION_MANAGER_ANZAHL = 200,         // the number of human managers
    OPTION_MANAGER_TEAM = 201,           // the club of a manager slot
};
// The options store: mode 0 reads, mode 1 writes. OPTION_MANAGER_TEAM reads the club of
// slot value and writes value = slot + 4 x club; 0..29 are the option words; 40..43 the
// active club's manager settings; other codes give the value back.
int News_Optionen(int code, int mode, int value);
// The active club's settings as a new manager starts with them (the three bytes of his
// record that hold options 40 to 43).
void Optionen_Verein_Vorgabe(uint8_t bytes[3]);
// A news from a printf-style format (printed into a scratch buffer, at most 799
// characters); sender -1 is the game, recipient -1 every human club (without the
// sender, or with the reply flag 2 the sender alone); a data block of 40 bytes or NULL.
// True when stored. On a network client the news goes to the server.
int News_Neu(int sender, int empfaenger, int empfaenger_2, int flags, const void* daten, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The options, stadium-model, sponsor and game keys of the global parameters file; true
// when the key was one of them (its value is then taken from the line).
bool News_Global_Cfg_Befehl(const char* key);
// Deletes, for every recipient, each news whose data block holds the kind in its first
// int and the value in int number feld (12, 4, player: pending contract offers).
void News_Loesche_Nach_Daten(int art, int feld, int wert);
// The first news (a question or the answer to it) whose data block holds the kind and the
// value as above; -1 when there is none.
int News_Finde_Nach_Daten(int art, int feld, int wert);

// ---- rangliste.cpp
// The ranking record of a club: its running score against the strength of its
// opponents, its last ten matches and its titles. Little-endian, 1740 bytes, also the
// layout of the save game and of the network answer.
constexpr int RANGLISTE_SPIELE = 10;
constexpr int RANGLISTE_TITEL = 200;
constexpr int RANGLISTE_KEIN_WETTBEWERB = -1; // a title pair past the season's competitions
#pragma pack(push, 1)
struct Rangliste_Titel {
    int32_t wettbewerb; // root competition, RANGLISTE_KEIN_WETTBEWERB for none
    int32_t anzahl;     // times the club won it
};
struct Rangliste_Eintrag {
    int32_t gesamt_stand; // the total as the daily run last took it; the total ranking sorts by it
    int32_t gesamt;       // running total of all match points
    int32_t summe_10;     // sum of the last ten matches' points, made by the daily run
    int32_t team;
    int32_t platz_10;     // place (0 first) by summe_10
    int32_t platz_gesamt; // place (0 first) by gesamt_stand
    int32_t gegner[RANGLISTE_SPIELE]; // newest first, -1 none
    uint8_t auswaerts[RANGLISTE_SPIELE]; // 0 home, 1 away
    uint8_t tore_heim[RANGLISTE_SPIELE];
    uint8_t tore_gast[RANGLISTE_SPIELE];
    uint8_t frei_94[2];
    int32_t punkte[RANGLISTE_SPIELE];
    Rangliste_Titel titel[RANGLISTE_TITEL];
    int32_t titelpunkte;
};
#pragma pack(pop)
static_assert(sizeof(Rangliste_Eintrag) == 1740);
static_assert(offsetof(Rangliste_Eintrag, gegner) == 24);
static_assert(offsetof(Rangliste_Eintrag, auswaerts) == 64);
static_assert(offsetof(Rangliste_Eintrag, punkte) == 96);
static_assert(offsetof(Rangliste_Eintrag, titel) == 136);
static_assert(offsetof(Rangliste_Eintrag, titelpunkte) == 1736);
// The club's ranking record (written to *eintrag when not NULL); false and NULL when the
// club has none. The record stays the module's.
int Rangliste_Get_Team(int team, Rangliste_Eintrag** eintrag);
// The number of ranked clubs.
int Rangliste_Anzahl();
// Sets the rankings up unless they are.
void Rangliste_Init_Falls_Noetig();

// ---- richter.cpp
// Questions put to a human manager through the news carry a kind, the clubs concerned
// and a deadline in their data block; the judge lets the unanswered ones expire and
// hands the answered ones to the module that carries them out.
constexpr int RICHTER_KREDIT = 5;               // a club asks another club for a credit
constexpr int RICHTER_EREIGNIS = 11;            // a random event's offer
constexpr int RICHTER_VERTRAGSVERLAENGERUNG = 12;
constexpr int RICHTER_MANAGER_ANGEBOT = 13;     // a club offers a human manager its post
constexpr int RICHTER_OFFEN = -1;               // the answer while there is none
constexpr int RICHTER_FRIST_TAGE = 40;

#pragma pack(push, 1)
// The 40-byte data block of a question's news; the reply carries a copy with the answer.
struct Richter_Anfrage {
    int32_t typ;
    int32_t team;         // the asking club (kind 5: the one that wants the credit; kind 12:
                          // the player's club; kinds 11, 13: the club asked); messages go to it
    int32_t anderes_team; // kind 5: the club asked to lend; kind 11: the player; kind 13: the
                          // club that offers the post
    int32_t frist;        // the deadline day
    int32_t wert_16;      // kind 5 the amount, kind 12 the player
    int32_t wert_20;      // kind 5 the interest rate, kind 12 the fee
    int32_t wert_24;      // kind 5 the term
    int32_t wert_28;
    int32_t wert_32;
    int32_t antwort;      // RICHTER_OFFEN, 0 no, 1 yes
};
#pragma pack(pop)
static_assert(sizeof(Richter_Anfrage) == 40);
static_assert(offsetof(Richter_Anfrage, frist) == 12);
static_assert(offsetof(Richter_Anfrage, wert_16) == 16);
static_assert(offsetof(Richter_Anfrage, wert_24) == 24);
static_assert(offsetof(Richter_Anfrage, antwort) == 36);

// ---- spiele.cpp
// A stored match of the match store, reached only through a lock handle. The same 32
// bytes go into the save game and over the network, so the layout is a file format.
#pragma pack(push, 1)
struct Spiele_Datensatz {
    int32_t zuschauer;       // attendance; -1 in a client's cache: no such match
    int32_t erstes_ereignis; // the match's first slot in the event array, 0 none reserved
    int16_t heim;            // home team, -1 not yet drawn
    int16_t gast;
    uint8_t wettbewerb;      // competition id
    uint8_t frei_13;
    int16_t spieltag;        // round (matchday), from 0
    uint8_t durchgang;       // leg: 0 first, 1 second of a two-legged tie
    uint8_t frei_17;
    int16_t index;           // the pairing within round and leg, from 0
    uint8_t minute;          // the current match minute
    uint8_t ereignisse;      // events recorded, at most 160
    int8_t heimtore;         // -1 not played
    int8_t gasttore;
    uint8_t status;          // result state bits (SPIELE_STATUS_*)
    int8_t temperatur;       // degrees Celsius
    uint8_t niederschlag;    // 0..100, 255 not yet set
    uint8_t frei_27[5];
};
#pragma pack(pop)
static_assert(sizeof(Spiele_Datensatz) == 32);
static_assert(offsetof(Spiele_Datensatz, erstes_ereignis) == 4);
static_assert(offsetof(Spiele_Datensatz, heim) == 8);
static_assert(offsetof(Spiele_Datensatz, gast) == 10);
static_assert(offsetof(Spiele_Datensatz, wettbewerb) == 12);
static_assert(offsetof(Spiele_Datensatz, spieltag) == 14);
static_assert(offsetof(Spiele_Datensatz, durchgang) == 16);
static_assert(offsetof(Spiele_Datensatz, index) == 18);
static_assert(offsetof(Spiele_Datensatz, minute) == 20);
static_assert(offsetof(Spiele_Datensatz, ereignisse) == 21);
static_assert(offsetof(Spiele_Datensatz, heimtore) == 22);
static_assert(offsetof(Spiele_Datensatz, gasttore) == 23);
static_assert(offsetof(Spiele_Datensatz, status) == 24);
static_assert(offsetof(Spiele_Datensatz, temperatur) == 25);
static_assert(offsetof(Spiele_Datensatz, niederschlag) == 26);
static_assert(offsetof(Spiele_Datensatz, frei_27) == 27);

// Counts the stored match events per player or per team (exactly one of the two flags)
// over the competitions and their chains, inside the round and minute ranges (-1
// open) and the side filter (0 all, 1 home-side, 2 away-side events): the count of
// kind k for player or team p lands at out[k * count + p], zeroed first. 1 on success.
int Spiele_Get_Statistik(int pro_spieler, int pro_team, const int* wettbewerbe, int wettbewerb_anzahl,
                         const int* arten, int arten_anzahl, int erste_runde, int letzte_runde, int erste_minute,
                         int letzte_minute, int* ausgabe, int seite);

// ---- statistik.cpp
// A player's career record, sorted by player number. Saved as raw images, so the
// layout is a file format. The histories keep their newest entry first.
#pragma pack(push, 1)
struct Statistik_Spieler {
    int32_t spieler;
    int16_t tore;
    int16_t einsaetze;
    int16_t einsaetze_international;
    int16_t minuten;              // sum of the minutes played
    uint8_t saisontore[8];        // league goals per season, 255 empty
    int16_t staerke[8];           // strength per season, -1 empty
    uint8_t noten[16];            // per match: bits 0-2 the mark 1..6, 8 came on, 16 went off, 32 complete
    uint8_t spielminuten[16];     // minutes per match, 0 in the squad without playing
};
#pragma pack(pop)
static_assert(sizeof(Statistik_Spieler) == 68);
static_assert(offsetof(Statistik_Spieler, tore) == 4);
static_assert(offsetof(Statistik_Spieler, einsaetze) == 6);
static_assert(offsetof(Statistik_Spieler, einsaetze_international) == 8);
static_assert(offsetof(Statistik_Spieler, minuten) == 10);
static_assert(offsetof(Statistik_Spieler, saisontore) == 12);
static_assert(offsetof(Statistik_Spieler, staerke) == 20);
static_assert(offsetof(Statistik_Spieler, noten) == 36);
static_assert(offsetof(Statistik_Spieler, spielminuten) == 52);

constexpr uint8_t STATISTIK_LEER = 255;
constexpr uint8_t STATISTIK_NOTE_EINGEWECHSELT = 0x08;
constexpr uint8_t STATISTIK_NOTE_AUSGEWECHSELT = 0x10;
constexpr uint8_t STATISTIK_NOTE_FERTIG = 0x20;

// A change record that changes nothing: counters -1, history bytes 255, strength -1.
// Callers set the fields they mean.
inline Statistik_Spieler Statistik_Keine_Aenderung()
{
    Statistik_Spieler a;
    a.spieler = -1;
    a.tore = a.einsaetze = a.einsaetze_international = a.minuten = -1;
    for (uint8_t& b : a.saisontore) b = STATISTIK_LEER;
    for (int16_t& s : a.staerke) s = -1;
    for (uint8_t& b : a.noten) b = STATISTIK_LEER;
    for (uint8_t& b : a.spielminuten) b = STATISTIK_LEER;
    return a;
}

// Applies a change record to the player's career statistics: the counters add what
// is not -1, the newest season goals, strength and minutes are pushed onto their
// histories, the mark completes or marks the match in progress. Without a record
// the player gets one when asked, else the change is dropped.
void Statistik_Spieler_Eintragen(int spieler, const Statistik_Spieler* aenderung, int anlegen);

// ---- wettbewerb.cpp
// The first competition whose slots (else entries) hold the team; base leagues only
// when asked; -1 when none.
int Wettbewerb_Von_Team(int team, int nur_basisligen);
// The teams of the slot list up to its first -1, or the entered teams while the
// competition has not started; at most 128. -1 for an unknown id.
int Wettbewerb_Get_Teams(int wettbewerb, int* liste);
// The same for one country (-1: every country), base leagues only when asked.
int Wettbewerb_Wettbewerbe_Von_Land(int land, int* liste, int nur_basisligen);
// The root competitions played this season, every country's; their count, at most
// WETTBEWERB_SAISON_MAX (the list must hold that many).
constexpr int WETTBEWERB_SAISON_MAX = 200;
int Wettbewerb_Wettbewerbe_Der_Saison(int* liste);
// GRAFIK_NUMMER (the trophy is entry 135 + number of resource file 2, the office
// film entry 59 + number of the animations); *position (may be NULL) receives the
// calendar position. -1 for an unknown id.
int Wettbewerb_Get_Grafik_Nummer(int wettbewerb, int* position);
// Whether clubs of more than one country (or country quotas) play in it.
int Wettbewerb_Ist_International(int wettbewerb);
// What the club records read of the league systems and tables. The level percentage
// of the team's base league: 100 at the top, less by levels (a system counts at least
// four), 100 without a league.
int Wettbewerb_Ligastufe_Prozent(int team);
// The team's table share: 100 at the top of its base league, less by place; 80
// without league or place.
float Wettbewerb_Team_Tabellen_Prozent(int team, int* platz);
// The importance of the competitions the team plays (chain mode: those it still takes
// part in); the counted competitions and their weighted share through the pointers.
int Wettbewerb_Team_Wichtigkeit(int team, int kette, int* anzahl, int* gewichtet);
// A value scaled by the size of the team's base league (5 % a team, the rest with
// modus 0); unchanged without a league.
int Wettbewerb_Wert_Nach_Teamzahl(int team, int wert, int modus);
// The id of the chain's root, skipping rounds without matchdays; the record's own id
// when it has none; -1 for an unknown id.
int Wettbewerb_Get_Wurzel(int wettbewerb);
// The league averages the computer transfers keep up to date: the average team
// strength sum of the entrants, its percentage of a reference value, and the
// average player value. The setters refuse negative values.
int Wettbewerb_Set_Team_Mittel(int wettbewerb, int wert);
int Wettbewerb_Get_Team_Mittel(int wettbewerb);
int Wettbewerb_Set_Mittel_Prozent(int wettbewerb, int prozent);
int Wettbewerb_Get_Mittel_Prozent(int wettbewerb);
int Wettbewerb_Set_Spieler_Mittel(int wettbewerb, int wert);
int Wettbewerb_Get_Spieler_Mittel(int wettbewerb);
// The team number of the competition's country team, -1 for an unknown id.
int Wettbewerb_Get_Land(int wettbewerb);
// 70 % level and 30 % WICHTIG of the team's base league; -1 before the set-up.
int Wettbewerb_Team_Liga_Wert(int team);
// A competition's summary: one static record that each call overwrites.
struct Wettbewerb_Info {
    int32_t flags;           // MODUS; the friendly matches add KO_SYSTEM
    int32_t teams;
    int32_t spieltage;
    int32_t spieltag;        // 0-based
    int32_t kette_spieltage; // matchdays of all rounds of the chain
    int32_t kette_vorher;    // matchdays of the rounds before this one
    int32_t wurzel_id;       // id of the chain's root once it is known
    int32_t durchgang;       // 0-based leg
    int32_t halbzeit_laenge;
    int32_t halbzeit_laenge_verl;
    int32_t halbzeiten;
    int32_t halbzeiten_verl;
    int32_t best_of;
    int32_t spielplan_id;
    int32_t land;
    int32_t ausrichter;
    int32_t ausrichter_stadion;
    int32_t grafik;
    int32_t audio;
    int32_t sieger;
    int32_t team_mittel;
    uint8_t basisliga;
    uint8_t pokal_praemie;
};
// NULL while no competitions are set up or for an id that names no record.
Wettbewerb_Info* Wettbewerb_Get_Info(int wettbewerb);
// The team's place (from 0) in the league's table over matchdays first..last (-1 all),
// with the table options (-1: the normal table), live or not; -1 when it is not in it,
// the competition is a knock-out one or has no dates this season.
int Wettbewerb_Get_Tabellenplatz_Bereich(int liga, int team, int erste, int letzte, int flags, int live);
