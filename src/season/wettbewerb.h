// Competitions: every league, cup round, group stage and qualification round of the
// game is one record of a block of 200 that lives for the whole game. The rest of the
// program names a competition by its id (50 upwards in the order of the competitions
// file, 251 upwards for placeholders, -1 none); only this module turns an id into a
// record index. The block is filled from wettbewerb.cfg (wettbewerbconfig.h), stored in
// the save game and the settings cache as raw record images, and sent to network
// clients in a packed form.
#pragma once
#include "season/season.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int WETTBEWERB_ANZAHL = 200;
constexpr int WETTBEWERB_MAX_TEAMS = 128;      // slot teams, entrants and final places
constexpr int WETTBEWERB_QUALI_LISTEN = 5;     // QUALI_FUER lines
constexpr int WETTBEWERB_WEITERKOMMEN = 5;     // WEITERKOMM_ANZ lines
constexpr int WETTBEWERB_RUNDENTEXTE = 46;     // named matchdays
constexpr int WETTBEWERB_AUFFUELLEN = 255;     // fill-up lines
constexpr int WETTBEWERB_QUALI_LAENDER = 255;  // country-quota lines
constexpr int WETTBEWERB_KO_PLAETZE = 510;
// The pairing bytes run up to the pattern reference that follows them: 1026 bytes.
constexpr int WETTBEWERB_PAARUNGEN = 1026;
constexpr int WETTBEWERB_ERSTE_ID = 50;
constexpr int WETTBEWERB_ERSTE_DUMMY_ID = 251;
constexpr int WETTBEWERB_KEINE_FAMILIE = 999999;
constexpr int WETTBEWERB_PAARUNGSPUFFER = 128;
constexpr int WETTBEWERB_RUNDENARTEN = 16;

// Mode flags (MODUS), bit i = entry i of the mode table of the competitions file.
constexpr uint32_t WETTBEWERB_RUECKSPIELE = 1u << 0;
constexpr uint32_t WETTBEWERB_HEIMRECHT = 1u << 1;
constexpr uint32_t WETTBEWERB_KO_SYSTEM = 1u << 2;
constexpr uint32_t WETTBEWERB_VERLAENGERUNG = 1u << 3;
constexpr uint32_t WETTBEWERB_AUSWTORE_DOPPELT = 1u << 4;
constexpr uint32_t WETTBEWERB_LOSEN = 1u << 5;
constexpr uint32_t WETTBEWERB_ENGLISCHE_TABELLE = 1u << 6;
constexpr uint32_t WETTBEWERB_OHNE_SCHIRI = 1u << 7;
constexpr uint32_t WETTBEWERB_RUECKSPIEL_SOFORT = 1u << 8;
constexpr uint32_t WETTBEWERB_AMATEUR_HEIMRECHT = 1u << 9;
constexpr uint32_t WETTBEWERB_SUDDEN_DEATH = 1u << 10;
constexpr uint32_t WETTBEWERB_ELFMETERSCHIESSEN = 1u << 11;
constexpr uint32_t WETTBEWERB_AUSRICHTER_DABEI = 1u << 12;
constexpr uint32_t WETTBEWERB_EINNAHMEN_TEILEN = 1u << 13;
constexpr uint32_t WETTBEWERB_SPIELE_VARIABEL = 1u << 14;
constexpr uint32_t WETTBEWERB_SCHIRI_NICHT_AUS_TEAMLAND = 1u << 15;
constexpr uint32_t WETTBEWERB_QUALI_AUS_LIGABAUM = 1u << 16;
constexpr uint32_t WETTBEWERB_GELBSPERRE_ZUSAMMEN = 1u << 17;
constexpr uint32_t WETTBEWERB_WIEDERHOLUNGSSPIEL = 1u << 18;
constexpr uint32_t WETTBEWERB_ENGLISCHE_GELBSPERRE = 1u << 19;
constexpr uint32_t WETTBEWERB_NUR_ERSTE_RUNDE_LOSEN = 1u << 21;

#pragma pack(push, 1)
// One competition. The save game and the settings cache store it as a raw image, so
// the layout is a file format. Links between records are record indexes (-1 none).
struct Wettbewerb_Struktur {
    char name[25];                 // empty: the record is free
    char gruppen_name[20];
    char alias[11];                // the first 10 characters of IDENTIFIKATION
    uint8_t ko_plaetze[WETTBEWERB_KO_PLAETZE];
    uint8_t paarungen[WETTBEWERB_PAARUNGEN];
    uint32_t muster;               // the fixed fixture pattern; set again after every load
    int32_t spielplan_id;          // the match list in the match store, -1 none
    int32_t frei_1600;
    uint32_t modus;
    int32_t vorige_runde;
    int32_t naechste_runde;
    int32_t vorige_gruppe;
    int32_t naechste_gruppe;
    int32_t visuell_nachfolger;
    int32_t visuell_vorgaenger;
    int32_t visuell_parallel;
    int32_t kalender_id;           // slot in the calendar's match-day bitmaps, -1 none
    int32_t familie;               // shared by all records with the same SUPER_ART
    int32_t wochentag;
    int32_t quote_wochentag;
    uint8_t startwoche;
    uint8_t quali_aus_ligabaum;
    uint8_t frei_1654[2];
    uint8_t endwoche;
    uint8_t frei_1657[2];
    uint8_t qualiwoche;
    int32_t spielfrei_start;
    int32_t spielfrei_ende;
    int32_t teams;
    int32_t sieg_praemie;
    int32_t unentschieden_praemie;
    int32_t frei_1680;
    int32_t anzahl_teams;          // entries of slot_teams
    int32_t spieltage;             // -1: derived from teams when the file is read
    int32_t spieltag;
    int32_t durchgang;
    int32_t parallelgruppen;
    int32_t frei_1704;
    int32_t weiterkommen[WETTBEWERB_WEITERKOMMEN];
    int32_t quali_ziele[WETTBEWERB_QUALI_LISTEN][WETTBEWERB_MAX_TEAMS];
    int32_t frei_4288[3];
    int32_t rundentext[WETTBEWERB_RUNDENTEXTE];
    int32_t best_of;
    int32_t sieger;
    int32_t zweiter;
    int32_t anzahl_teilnehmer;
    int32_t halbzeit_laenge;
    int32_t halbzeit_laenge_verl;
    int32_t halbzeiten;
    int32_t halbzeiten_verl;
    int32_t alle_x_jahre;
    int32_t startjahr;
    int32_t land;
    int32_t anzahl_auffuellen;
    int32_t anzahl_quali_land;
    int32_t ausrichter;
    int32_t ausrichter_saison;
    int32_t ausrichter_stadion;
    int32_t anzahl_quali_listen;
    int32_t anzahl_paarungen;
    int32_t grafik;
    int32_t audio;
    int32_t wichtig;
    int32_t id;
    int16_t auffuellen[WETTBEWERB_AUFFUELLEN][3];
    int16_t quali_land[WETTBEWERB_QUALI_LAENDER][2];
    uint8_t frei_7122[2];
    int32_t kette_spieltage;
    int32_t kette_vorher;
    int32_t wurzel;
    int32_t platz_slot[WETTBEWERB_MAX_TEAMS];
    int16_t slot_teams[WETTBEWERB_MAX_TEAMS];
    int16_t teilnehmer[WETTBEWERB_MAX_TEAMS];
    int16_t reihenfolge[WETTBEWERB_MAX_TEAMS];
    int32_t platz_wert[WETTBEWERB_MAX_TEAMS];
    int32_t kalender_position;
    uint8_t erste_gelbsperre;
    uint8_t intervall_gelbsperre;
    uint8_t abschluss;
    uint8_t runde_laeuft;
    uint8_t golden_goal;
    uint8_t rueckspiel_zwei_wochen;
    uint8_t mehrmals_pro_jahr;
    uint8_t quali_mischen;
    uint8_t basisliga;
    uint8_t amateur_liga;
    uint8_t pokal_praemie;
    uint8_t quali_zu_saisonstart;
    uint8_t anzeige[3];
    uint8_t anzeige_45;
    uint8_t dummy;
    uint8_t frei_8949[3];
    int32_t herkunft[WETTBEWERB_MAX_TEAMS];
    int32_t antritts_praemie;
    uint8_t kontinent;
    uint8_t frei_9469[3];
    int32_t team_mittel;
    int32_t mittel_prozent;
    int32_t spieler_mittel;
    uint8_t frei_9484[24];
};
#pragma pack(pop)
static_assert(sizeof(Wettbewerb_Struktur) == 9508);
static_assert(offsetof(Wettbewerb_Struktur, gruppen_name) == 25);
static_assert(offsetof(Wettbewerb_Struktur, alias) == 45);
static_assert(offsetof(Wettbewerb_Struktur, ko_plaetze) == 56);
static_assert(offsetof(Wettbewerb_Struktur, paarungen) == 566);
static_assert(offsetof(Wettbewerb_Struktur, muster) == 1592);
static_assert(offsetof(Wettbewerb_Struktur, spielplan_id) == 1596);
static_assert(offsetof(Wettbewerb_Struktur, modus) == 1604);
static_assert(offsetof(Wettbewerb_Struktur, vorige_runde) == 1608);
static_assert(offsetof(Wettbewerb_Struktur, visuell_parallel) == 1632);
static_assert(offsetof(Wettbewerb_Struktur, kalender_id) == 1636);
static_assert(offsetof(Wettbewerb_Struktur, familie) == 1640);
static_assert(offsetof(Wettbewerb_Struktur, startwoche) == 1652);
static_assert(offsetof(Wettbewerb_Struktur, quali_aus_ligabaum) == 1653);
static_assert(offsetof(Wettbewerb_Struktur, endwoche) == 1656);
static_assert(offsetof(Wettbewerb_Struktur, qualiwoche) == 1659);
static_assert(offsetof(Wettbewerb_Struktur, spielfrei_start) == 1660);
static_assert(offsetof(Wettbewerb_Struktur, teams) == 1668);
static_assert(offsetof(Wettbewerb_Struktur, frei_1680) == 1680);
static_assert(offsetof(Wettbewerb_Struktur, anzahl_teams) == 1684);
static_assert(offsetof(Wettbewerb_Struktur, spieltage) == 1688);
static_assert(offsetof(Wettbewerb_Struktur, parallelgruppen) == 1700);
static_assert(offsetof(Wettbewerb_Struktur, weiterkommen) == 1708);
static_assert(offsetof(Wettbewerb_Struktur, quali_ziele) == 1728);
static_assert(offsetof(Wettbewerb_Struktur, frei_4288) == 4288);
static_assert(offsetof(Wettbewerb_Struktur, rundentext) == 4300);
static_assert(offsetof(Wettbewerb_Struktur, best_of) == 4484);
static_assert(offsetof(Wettbewerb_Struktur, anzahl_teilnehmer) == 4496);
static_assert(offsetof(Wettbewerb_Struktur, alle_x_jahre) == 4516);
static_assert(offsetof(Wettbewerb_Struktur, land) == 4524);
static_assert(offsetof(Wettbewerb_Struktur, ausrichter) == 4536);
static_assert(offsetof(Wettbewerb_Struktur, anzahl_quali_listen) == 4548);
static_assert(offsetof(Wettbewerb_Struktur, anzahl_paarungen) == 4552);
static_assert(offsetof(Wettbewerb_Struktur, grafik) == 4556);
static_assert(offsetof(Wettbewerb_Struktur, wichtig) == 4564);
static_assert(offsetof(Wettbewerb_Struktur, id) == 4568);
static_assert(offsetof(Wettbewerb_Struktur, auffuellen) == 4572);
static_assert(offsetof(Wettbewerb_Struktur, quali_land) == 6102);
static_assert(offsetof(Wettbewerb_Struktur, kette_spieltage) == 7124);
static_assert(offsetof(Wettbewerb_Struktur, wurzel) == 7132);
static_assert(offsetof(Wettbewerb_Struktur, platz_slot) == 7136);
static_assert(offsetof(Wettbewerb_Struktur, slot_teams) == 7648);
static_assert(offsetof(Wettbewerb_Struktur, teilnehmer) == 7904);
static_assert(offsetof(Wettbewerb_Struktur, reihenfolge) == 8160);
static_assert(offsetof(Wettbewerb_Struktur, platz_wert) == 8416);
static_assert(offsetof(Wettbewerb_Struktur, kalender_position) == 8928);
static_assert(offsetof(Wettbewerb_Struktur, erste_gelbsperre) == 8932);
static_assert(offsetof(Wettbewerb_Struktur, runde_laeuft) == 8935);
static_assert(offsetof(Wettbewerb_Struktur, basisliga) == 8940);
static_assert(offsetof(Wettbewerb_Struktur, quali_zu_saisonstart) == 8943);
static_assert(offsetof(Wettbewerb_Struktur, anzeige) == 8944);
static_assert(offsetof(Wettbewerb_Struktur, anzeige_45) == 8947);
static_assert(offsetof(Wettbewerb_Struktur, dummy) == 8948);
static_assert(offsetof(Wettbewerb_Struktur, herkunft) == 8952);
static_assert(offsetof(Wettbewerb_Struktur, antritts_praemie) == 9464);
static_assert(offsetof(Wettbewerb_Struktur, kontinent) == 9468);
static_assert(offsetof(Wettbewerb_Struktur, team_mittel) == 9472);
static_assert(offsetof(Wettbewerb_Struktur, spieler_mittel) == 9480);

// The block of 200 records while the module is set up, nullptr otherwise. The
// competition module's own files work on it; everyone else asks through the queries.
extern Wettbewerb_Struktur* Wettbewerb_Array;

// The record image every new, reset or unpacked record starts from.
const Wettbewerb_Struktur& Wettbewerb_Vorlage();

// The round names (RUNDENTEXT), by the value stored in rundentext: the screen text
// shown ("*N" of the options screen's section) and the keywords of the file in German
// and English.
struct Wettbewerb_Rundenart {
    const char* referenz;
    const char* deutsch;
    const char* englisch;
};
extern const Wettbewerb_Rundenart Wettbewerb_Rundenarten[WETTBEWERB_RUNDENARTEN];

// ---------------------------------------------------------------- the record block

// Frees an earlier block, allocates the 200 empty records and the pairing buffer and
// sets up the match store. NULL when the memory is not there.
Wettbewerb_Struktur* Wettbewerb_Anlegen();
void Wettbewerb_Free();
int Wettbewerb_Ist_Init();
// Copies the template over record index (0..199), or over all records for -1 (which
// also forgets the friendly-match competition).
void Wettbewerb_Vorlage_Setzen(int index);
// A new game's competitions: reads the competitions file of the set and fixes the
// fixture patterns. Nothing on a network client.
void Wettbewerb_Spielstart_Laden(int satz, int option);
// Swaps two teams in the team lists of every competition (when either id names one);
// false. Nothing on a network client.
int Team_Tauschen(int liga_1, int liga_2, int team_1, int team_2);
// Placeholder records (ids from 251, no teams, no matchdays): a new one named as given
// ("Dummy-Wettbewerb" without a name), its id or -1 when every record is used; removing
// one with its matches, true when there was one with the id.
int Wettbewerb_Dummy_Anlegen(const char* name);
int Dummy_Free(int wettbewerb);
// Moves a team from one competition's lists (-1 none) to another's; a base league
// becomes or stops being the team's league. True when every change was made.
int Team_Wettbewerb_Wechsel(int team, int von, int nach);
// Human clubs in international competitions give their places to the first club of
// their nation with a league that has no manager and is not in the competition's family.
void Wettbewerb_Manager_Teams_Ersetzen();
// The record index of a used record, -1 for an id that names none.
int Wettbewerb_Index(int wettbewerb);
// The record of a used competition id, nullptr when there is none.
Wettbewerb_Struktur* Wettbewerb_Rec(int wettbewerb);
// The friendly-match competition's id and the number of placeholder records; the
// season set-up keeps them.
int Wettbewerb_Get_Freundschaftsspiele();
void Wettbewerb_Set_Freundschaftsspiele(int wettbewerb);
int Wettbewerb_Get_Dummy_Anzahl();
void Wettbewerb_Set_Dummy_Anzahl(int anzahl);
// The 128-byte pairing buffer the pairing queries fill, nullptr before the set-up.
uint8_t* Wettbewerb_Paarungspuffer();
// Ends the names inside their fields and checks that a used record's counts, links
// and slot numbers stay inside the record: 1 when it does. Every record that comes
// from a file or a peer passes here.
int Wettbewerb_Rec_Pruefen(Wettbewerb_Struktur* rec);
// The iterator cursors back to their start (after a load).
void Wettbewerb_Cursor_Zuruecksetzen();

// ---------------------------------------------------------------- simple values
// Each takes a competition id; an unknown id or no competitions give 0 or -1.

// Whether a human manager's club takes part.
int Wettbewerb_Hat_Manager_Team(int wettbewerb);
// Placeholder qualification targets (-3) back to none, in every record.
void Wettbewerb_Qualiziele_Bereinigen();
// The same, but only when records came in from outside (a load, the settings cache, the
// server's block, an unpacked image) since the last search: nothing else writes a mark.
void Wettbewerb_Qualiziele_Nach_Uebernahme_Bereinigen();

// ---------------------------------------------------------------- stored forms

// The save-game block. A block whose records do not hold together is refused and
// leaves the competitions as they were.
int Wettbewerb_Speichern(FILE* strom);
int Wettbewerb_Laden(FILE* strom);
// The block of the binary settings cache.
int Wettbewerb_Binaer_Speichern(FILE* strom);
int Wettbewerb_Binaer_Laden(FILE* strom);

// The packed form of one record for a network client, appended at position of a
// buffer of kapazitaet bytes: the new position, 0 for a bad index, no buffer, no
// room or no competitions.
int Wettbewerb_Packe_Eintrag(int index, uint8_t* puffer, int kapazitaet, int position);
// Unpacks a record written by Wettbewerb_Packe_Eintrag into rec: the new position,
// -1 when the bytes run past laenge or carry a count no record can hold.
int Wettbewerb_Entpacke_Eintrag(Wettbewerb_Struktur* rec, const uint8_t* puffer, int laenge, int position);
// The same for the running state of a used record.
int Wettbewerb_Packe_Zustand(int index, uint8_t* puffer, int kapazitaet, int position);
int Wettbewerb_Entpacke_Zustand(Wettbewerb_Struktur* rec, const uint8_t* puffer, int laenge, int position);
// The most bytes the packed forms of all records take.
int Wettbewerb_Packgroesse_Alle();
int Wettbewerb_Zustandsgroesse_Alle();

// Request 1004: the server packs every record (a new block in *block, the size as
// result, 0 when it cannot); the client fetches them and rebuilds its records.
int Wettbewerb_Internet_Server_Init(void** block, int* freundschaftsspiele, int* dummy_anzahl);
int Wettbewerb_Internet_Client_Init();
// Request 1005: the running state of the used records.
int Wettbewerb_Internet_Server_Vor_Menue(void** block);
int Wettbewerb_Internet_Client_Vor_Menue();

// ---------------------------------------------------------------- league tables

constexpr int TABELLE_RUNDEN_PLAETZE = 24;   // slots per matchday in the per-round regions
constexpr int TABELLE_RUNDEN_EINTRAEGE = 5888;
constexpr int TABELLE_TEILE = 3;             // all matches, home, away

// A league table. Tables are never stored: they are worked out from the match store
// whenever a screen, the end of a matchday or the qualification needs one. A network
// client receives the block whole (packed), so the layout is fixed; "slot" is a team's
// index in the table's team array.
#pragma pack(push, 1)
struct Wettbewerb_Tabelle {
    int32_t reihenfolge[WETTBEWERB_MAX_TEAMS];   // the slot on each place, best first
    int32_t vorher[WETTBEWERB_MAX_TEAMS];        // the same before the last matchday, -1 none
    int32_t anzahl;                              // teams; 0 for a round that has not started
    int32_t teams[WETTBEWERB_MAX_TEAMS];         // team number of each slot
    uint32_t schluessel[WETTBEWERB_MAX_TEAMS];   // sort key, per slot while computing, per place after
    int32_t spiele[TABELLE_TEILE][WETTBEWERB_MAX_TEAMS];
    int32_t punkte[TABELLE_TEILE][WETTBEWERB_MAX_TEAMS];
    int32_t tore[TABELLE_TEILE][WETTBEWERB_MAX_TEAMS];
    int32_t gegentore[TABELLE_TEILE][WETTBEWERB_MAX_TEAMS];
    // Per (matchday * 24 + slot): 0 won, 1 drawn, 2 lost, -1 none. The all-time table
    // keeps here the wins, draws and losses per ((part * 3 + kind) * 24 + place).
    int16_t ergebnis[TABELLE_RUNDEN_EINTRAEGE];
    uint8_t heim[TABELLE_RUNDEN_EINTRAEGE];      // 1 played at home, 0 away
    uint8_t form[WETTBEWERB_MAX_TEAMS];          // points of the last five results
    int32_t flags;                               // the options of the computation
    int32_t frei_25992[WETTBEWERB_MAX_TEAMS];
    int32_t wettbewerb;
};
#pragma pack(pop)
static_assert(sizeof(Wettbewerb_Tabelle) == 26508);
static_assert(offsetof(Wettbewerb_Tabelle, vorher) == 512);
static_assert(offsetof(Wettbewerb_Tabelle, anzahl) == 1024);
static_assert(offsetof(Wettbewerb_Tabelle, teams) == 1028);
static_assert(offsetof(Wettbewerb_Tabelle, schluessel) == 1540);
static_assert(offsetof(Wettbewerb_Tabelle, spiele) == 2052);
static_assert(offsetof(Wettbewerb_Tabelle, punkte) == 3588);
static_assert(offsetof(Wettbewerb_Tabelle, tore) == 5124);
static_assert(offsetof(Wettbewerb_Tabelle, gegentore) == 6660);
static_assert(offsetof(Wettbewerb_Tabelle, ergebnis) == 8196);
static_assert(offsetof(Wettbewerb_Tabelle, heim) == 19972);
static_assert(offsetof(Wettbewerb_Tabelle, form) == 25860);
static_assert(offsetof(Wettbewerb_Tabelle, flags) == 25988);
static_assert(offsetof(Wettbewerb_Tabelle, frei_25992) == 25992);
static_assert(offsetof(Wettbewerb_Tabelle, wettbewerb) == 26504);

// Options of the table computation.
constexpr int TABELLE_PUNKTE = 1;
constexpr int TABELLE_TORE = 2;
constexpr int TABELLE_GEGENTORE = 4;
constexpr int TABELLE_HEIM = 8;
constexpr int TABELLE_AUSWAERTS = 0x10;
constexpr int TABELLE_NUR_TEAM = 0x20;
constexpr int TABELLE_NORMAL = 31;

// Clears the table and enters the slot list of the record (only the team count 0 while
// the round has not started); the result codes start at -1.
void Wettbewerb_Tabelle_Fuellen(const Wettbewerb_Struktur* w, Wettbewerb_Tabelle* t);
// The same for an id: 1 when it names a competition.
int Wettbewerb_Tabelle_Vorbereiten(int wettbewerb, Wettbewerb_Tabelle* t);
// After a matchday: the league table into the final order and place values (reserve
// sides moved down inside the promotion places), or a knock-out round's winners.
void Wettbewerb_Tabellen_Berechnen(Wettbewerb_Struktur* w);
// A league's table as this copy's screens compute it (a client: as its server answers),
// into the debug log in the rows of the line above; nothing without a debug log.
void Wettbewerb_Tabelle_Loggen(int wettbewerb);
// The final table of a league for the qualification.
void Wettbewerb_Abschlusstabelle(Wettbewerb_Struktur* w);
// A league's final table into the archive of final tables.
void Wettbewerb_Tabelle_Archivieren(Wettbewerb_Struktur* w);
// Reserve sides below other teams inside the promotion places of a lower league.
void Wettbewerb_Tabelle_Nachsortieren(int wettbewerb, Wettbewerb_Tabelle* t);
// The worst, best and current places (from 0) the teams can still reach; the team count,
// -1 when none of them is in the table.
int Wettbewerb_Platz_Spanne(int wettbewerb, int n, const int* teams, int* schlechtester, int* bester, int* aktuell);
// How much a match matters for the places of its (up to two) teams, 80 where it does
// not; false when nothing could be worked out.
int Wettbewerb_Spiel_Tabellen_Werte(int wettbewerb, const int* teams, int* werte, int n);
// The importance of a table place: the WICHTIG of every competition it qualifies for.
int Platz_Quali_Wichtig(int wettbewerb, int platz);
// The last promotion place and the first relegation place (1-based, 0 none) of a base league.
void Wettbewerb_Get_Auf_Abstieg(int wettbewerb, int* aufstieg, int* abstieg);
// At the end of a base league: finances, strengths and display flags of the promoted and
// relegated teams.
void Wettbewerb_Auf_Abstieg_Markieren(Wettbewerb_Struktur* w);
// The colour of a table place by its qualification, -1 for none.
int Wettbewerb_Get_Platz_Farbe(int wettbewerb, int platz);

// ---------------------------------------------------------------- qualification

// The qualification network of a finished round (the record is its first group): the
// final places of every group go along the QUALI_FUER lines to their targets; places
// that cannot be used carry over to the next place of the line.
void Wettbewerb_Neuronales_System(Wettbewerb_Struktur* w);
// Enters a team into a free group of the target's round (the designated group, a
// record index, while it has room), with the sender as its origin. Team 0 stands for
// any club not yet in the target's family.
void Team_Qualifiziert(const Wettbewerb_Struktur* sender, Wettbewerb_Struktur* ziel, int gruppe, int team);
// Free places over all parallel groups of the record's round.
int Wettbewerb_Freie_Plaetze(const Wettbewerb_Struktur* w);
// Whether the team stands in the record (by index) or, with the whole family, in any
// record of its family: mode 1 the entered lists, 0 the slot lists, -1 whichever list
// holds the record's teams now.
int Wettbewerb_Team_Ist_Dabei(int index, int team, int ganze_familie, int modus);
// Whether a team that qualifies for the target (record index) stays where it is (true):
// it does when it stands in a competition of the family that matters at least as much;
// from a lesser one it leaves, and the next team of its origin's final order takes its
// entry.
int Wettbewerb_Doppelte_Quali(int ziel, int team, int ganze_familie, int modus);
// The editor sets the first line's target of a place (target -1: none); only while the
// competitions are being edited.
int Wettbewerb_Set_Qu(int wettbewerb, int platz, int ziel);

// ---------------------------------------------------------------- knock-out and periods

// The end minute of a period once the minute has reached it, else -1.
int Wettbewerb_Periode_Ende(int wettbewerb, int minute, int periode);
// The same for a competition's record already at hand.
int Wettbewerb_Periode_Ende_Von(const Wettbewerb_Struktur& w, int minute, int periode);
// Whether a period goes on (2), breaks after it (4) or ends regular or extra time (8).
int Wettbewerb_Periode_Entscheidung(int wettbewerb, int minute, int periode, int ende_erzwingen, int darf_stoppen);
int Wettbewerb_Anzahl_Perioden(int wettbewerb);
int Wettbewerb_Ist_Golden_Goal(int wettbewerb, int periode);
int Wettbewerb_Hat_Heimrecht(int wettbewerb);
int Wettbewerb_Elfmeterschiessen_Noetig(int wettbewerb, int spieltag, int index, int periode, int durchgang,
                                        int extra_heim, int extra_gast);
// The winner of a tie over its legs: the team, -1 (extra time or penalties needed) or
// -2 (not decided yet, or a replay). Extra goals count in the leg named (-1: the
// current one).
int Wettbewerb_KO_Sieger(const Wettbewerb_Struktur* w, int spieltag, int index, int* sieger, int* verlierer,
                         int durchgang, int extra_heim, int extra_gast);
int Wettbewerb_KO_Ergebnis(int wettbewerb, int spieltag, int index, int durchgang, int extra_heim, int extra_gast);
// The tie result of the team's match on a matchday (-1 the current one).
int Wettbewerb_Team_KO_Ergebnis(int wettbewerb, int team, int spieltag, int durchgang);
// The winners (first places, in match order) and losers of the current knock-out round
// into the final order and place values; the final's winner into the winners' records.
void Wettbewerb_KO_Runde_Auswerten(Wettbewerb_Struktur* w);

// ---------------------------------------------------------------- queries

// Lookups by calendar slot and record.
int Wettbewerb_Index_Nach_Kalender_Id(int kalender_id);
int Wettbewerb_Nach_Kalender_Id(int kalender_id);
int Wettbewerb_Get_Kalender_Id(int wettbewerb);
int Wettbewerb_Index_Von_Rec(const Wettbewerb_Struktur* rec);
int Wettbewerb_Team_Slot(const Wettbewerb_Struktur* rec, int team);

// Names, in the scratch text ring ("" for an unknown id).
const char* Wettbewerb_Get_Name(int wettbewerb, int mit_gruppe);
const char* Wettbewerb_Get_Gruppen_Name(int wettbewerb);
// The round name of a matchday (-1: the current one); one static buffer.
const char* Wettbewerb_Spieltag_Name(int wettbewerb, int spieltag, int durchgang);

// Lists of ids; an output array holds 200 entries, the result is the count.
// Distinct root ids of the active competitions shown as competitions; basis_aus
// (-1 none) drops records whose BASISLIGA equals it, international (-1 any) keeps
// records whose international test equals it.
int Wettbewerb_Aktive_Wettbewerbe(int* liste, int basis_aus, int international);
// The active competitions in record order; -1 at the end.
int Wettbewerb_Naechste_Aktive(int wettbewerb);
// The teams of every round and group of the chain, each once.
int Wettbewerb_Get_System_Teams(int wettbewerb, int* liste);

// Properties.
int Wettbewerb_Ist_Basisliga(int wettbewerb);
int Wettbewerb_Ist_Englische_Tabelle(int wettbewerb);
int Wettbewerb_Ist_Freundschaftsspiele(int wettbewerb);
int Wettbewerb_Get_Best_Of(int wettbewerb);
// The competition's schedule in the match store, -1 when it has none or the id names none.
int Wettbewerb_Get_Spielplan_Id(int wettbewerb);
int Wettbewerb_Ist_Gelbsperre(int wettbewerb, int gelbe_karten);
// Whether the season counter's season plays the record (STARTJAHR, ALLE_X_JAHRE).
int Wettbewerb_Saison_Aktiv(const Wettbewerb_Struktur* rec);

// League systems: the top of the id's system (sets the down cursor), then the leagues
// below it; the first scheduled record of the id's visual row (sets the row cursor),
// then the next ones. -1 at the ends.
int Wettbewerb_Hierarchie_Spitze(int wettbewerb);
int Wettbewerb_Hierarchie_Naechste();
int Visuell_Horizontal(int wettbewerb);
int Hierarchien();

// ---------------------------------------------------------------- fixtures

struct Spieltag_Slot;

// The fixture pattern of every league (a fixed table for 4, 6, 10, 16, 18 and 20 teams,
// else the generator's) and every competition's match list. A league of more than 24
// teams ends the program.
void Wettbewerb_Spielplan_Muster();
// A league's season pattern, drawn afresh: the slots shuffled into the pattern.
void Wettbewerb_Spielplan_Erzeugen(Wettbewerb_Struktur* w);
// The single round robin of n (2..24) teams: day by day, pair by pair, home then away
// byte. The byte count; nothing is written without an output.
int Wettbewerb_Spielplan_Generator(int n, uint8_t* ausgabe);
// The pairs of a matchday (-1: the current one) and leg in the shared pairing buffer:
// slot numbers byte by byte, for friendly matches team numbers of 16 bits; 0xff (-1)
// after the last. Valid until the next query.
uint8_t* Wettbewerb_Paarungen_Spieltag(const Wettbewerb_Struktur* w, int spieltag, int durchgang);
// Matches of a matchday (-1 current); the bracket position of a knock-out round (two
// entries per match of the rounds before); the matches of the earlier rounds times the leg.
int Wettbewerb_Anzahl_Spiele_Runde(const Wettbewerb_Struktur* w, int spieltag);
int Wettbewerb_Anzahl_Spiele_Bis(const Wettbewerb_Struktur* w, int spieltag);
// The teams of the pairings into the match store: a knock-out round's current matchday,
// a league's whole season at its start.
void Wettbewerb_Paarungen_Eintragen(Wettbewerb_Struktur* w);
// An amateur side drawn away against a professional plays at home (with AMATEUR_HEIMRECHT
// and single legs), and the most important pairing of a matchday comes first (a
// single-leg knock-out round in falling order of importance).
void Wettbewerb_Heimrecht_Setzen(Wettbewerb_Struktur* w);
// Home and away team of every pair of a matchday's first leg (-1 current; the matchday
// before when this one has none): the number of ints written.
int Wettbewerb_Get_Paarungen(int wettbewerb, int spieltag, int* ausgabe);
// -1 when the competitions are not set up, for a matchday below -1 or an unknown id.
int Wettbewerb_Anzahl_Spiele_Spieltag(int wettbewerb, int spieltag);
// Locks the matches of a matchday and leg (-1: the current ones) into free slots of the
// match day's table: the number given a slot, -1 for an unknown id.
int Wettbewerb_Spieltag_Spiele(Spieltag_Slot* slots, int anzahl, int wettbewerb, int spieltag, int durchgang);
// Whether the team counts as an amateur side: entered in an amateur league, or a club of
// the base nation without a league.
int Wettbewerb_Ist_Amateur(int team);

// ---------------------------------------------------------------- rounds, groups, draws

// Starts a round: entries completed from country quotas and fill-up lists, the clubs of
// a nation spread over drawn groups, the slots fixed. Daily: only a round whose
// qualification week is this one; otherwise only a round without one. 1 when it started
// or need not start; 0 when it runs already or cannot be filled (it is then dropped).
int Wettbewerb_Runde_Starten(Wettbewerb_Struktur* w, int taeglich);
// Draws the current knock-out round.
void Wettbewerb_Auslosung(Wettbewerb_Struktur* w);
// Moves a team (at its bracket position) away from an opponent of its own nation.
void Wettbewerb_Auslosung_Land(Wettbewerb_Struktur* w, int team, int position, int b, int m);
// Draw, pairings into the store, home right: what a round gets once its entries stand.
void Wettbewerb_Runde_Auslosen(Wettbewerb_Struktur* w);
// Asks the calendar for the dates of a round (its first group): the slot or -1.
int Wettbewerb_Runde_Termine(Wettbewerb_Struktur* w, int vorher_slot, int spaeter);
// The dates found: every group of the round takes the slot and the chain totals.
void Wettbewerb_Runde_Termine_Uebernehmen(Wettbewerb_Struktur* w, int slot);
// A family played several times a season starts again once none of its rounds has
// matchdays left.
void Wettbewerb_Familie_Neustart(Wettbewerb_Struktur* w);
// The rounds of a chain and the groups of a round, each with its own cursor; -1 at the
// end. An id that names no record comes back unchanged from the first-calls.
int Wettbewerb_Erste_Runde(int wettbewerb);
int Wettbewerb_Naechste_Runde();
int Wettbewerb_Erste_Gruppe(int wettbewerb);
int Wettbewerb_Naechste_Gruppe();
void Wettbewerb_Runden_Cursor_Zuruecksetzen();
// Whether the team stands in the record (by index) or, with the whole family, in any
// record of its family: mode 1 the entered lists, 0 the slot lists, -1 whichever list
// holds the record's teams now.
int Wettbewerb_Team_Ist_Dabei(int index, int team, int ganze_familie, int modus);

// ---------------------------------------------------------------- league systems, importance

// Levels of the id's league system (at least 1) and the id's level (0 at the top; 0
// when the bottom of the system is not a base league).
void Wettbewerb_Visuell_Vertikal_Anz(int wettbewerb, int* ebenen, int* ebene);
// The number of scheduled records of the id's visual row (itself included) and its place.
int Visuell_Horizontal_Anz(int wettbewerb, int* anzahl, int* position);
// The top league of every league system, each once: the count, -1 without output.
int Wettbewerb_Get_Ligasysteme(int* ids);
// A value part of which (share c) follows the level of the team's league.
int Wettbewerb_Wert_Nach_Ligastufe(int team, int wert, int anteil);
// Importance 0..100 of a matchday (-1 current).
int Wettbewerb_Spieltag_Wichtigkeit(int wettbewerb, int spieltag);
// Whether the team plays in the current pairings of the competition's current round
// (share of its matchdays); with the whole chain, whether it takes part in the chain.
int Wettbewerb_Team_In_Paarungen(int wettbewerb, int team, int ganze_kette, int* anteil);
// Whether the team still takes part in the chain; the share of the chain reached.
int Wettbewerb_Team_Noch_Dabei(int wettbewerb, int team, int* anteil, int* erreicht, int* kette_spieltage,
                               int mit_basisligen);
// The display flags 1..5 of a chain (read on its root); action 8 on, 4 off, 2 toggle.
int Wettbewerb_Get_Anzeige_Flag(int wettbewerb, int flag);
void Wettbewerb_Set_Anzeige_Flag(int wettbewerb, int flag, int aktion);

// The competitions' daily step and their set-up for a new season.
void Jeden_Tag();
void Jedes_Jahr();
// The end of a matchday leg of the competition (its matches of the day are over).
void Spiele_Beendet(int wettbewerb);
// The bonus of a match: result 1 the win bonus, 0 the draw bonus.
void Zahle_Punkt_U(int wettbewerb, int team, int ergebnis);
