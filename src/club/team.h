// Team records: three parallel arrays indexed by the team number, the module's
// global values, and the accessors and kind tests every other module uses.
// The three records are copied byte for byte into save games, the settings cache
// and network blocks, so their layouts are a storage format.
#pragma once
#include "club/club.h"

#include <cstddef>
#include <cstdint>

struct Manager_Struktur;

constexpr int TEAM_MAX_ANZAHL = 1000; // team numbers stay below this
constexpr int TEAM_TRANSFERFENSTER = 11;
constexpr int TEAM_FORMATIONEN = 16;
constexpr int TEAM_TAKTIK_BYTES = 7;

// Team flags (Team_Wert code 7).
constexpr int32_t TEAM_FLAG_NATIONALTEAM = 0x1;
constexpr int32_t TEAM_FLAG_LANDNAME = 0x2;
constexpr int32_t TEAM_FLAG_NETZ_USER = 0x10;
constexpr int32_t TEAM_FLAG_NETZ_AKTIV = 0x20;
constexpr int32_t TEAM_FLAG_KAMERA_1 = 0x100;
constexpr int32_t TEAM_FLAG_KAMERA_2 = 0x200;
constexpr int32_t TEAM_FLAG_BEREIT = 0x800;
constexpr int32_t TEAM_FLAG_ZWEITE_MANNSCHAFT = 0x1000;

// Team_String codes.
constexpr int TEAM_STADION_NAME = 702;
constexpr int TEAM_STADT = 703;
constexpr int TEAM_KURZNAME = 706;
constexpr int TEAM_NAME_WAPPEN = 707;
constexpr int TEAM_NAME_KAMERA = 708;
constexpr int TEAM_NAME_WAPPEN_KAMERA = 709;
constexpr int TEAM_NAME_LAND = 710;
constexpr int TEAM_NAME_WAPPEN_LAND = 711;
constexpr int TEAM_NAME_KAMERA_LAND = 712;
constexpr int TEAM_NAME_WAPPEN_KAMERA_LAND = 713;
constexpr int TEAM_KURZNAME_ZEIGER = 722;
// Team_Wert codes. New code uses these names only.
constexpr int TEAM_LIGA_WETTBEWERB = 1;          // read-only: the base league played this season
constexpr int TEAM_MORAL = 2;                    // 0..99
constexpr int TEAM_SPIELERANZAHL = 3;            // read-only
constexpr int TEAM_STADION_STEHPLAETZE = 4;      // read-only
constexpr int TEAM_STADION_SITZPLAETZE = 5;      // a write rebuilds the stadium with seats only
constexpr int TEAM_AKTIVE_FORMATION = 8;         // bits 0-3 formation, 0x80 automatic line-up
constexpr int TEAM_KONTINENT = 10;
constexpr int TEAM_BEWERTUNG = 13;               // rating
constexpr int TEAM_LISTENGROESSE = 15;           // read-only
constexpr int TEAM_VERHANDLUNG = 16;             // negotiation state of the transfer market, -1 none
constexpr int TEAM_VERHANDLUNGS_SPIELER = 17;    // player under negotiation, -1 none
constexpr int TEAM_STARTPLATZ = 18;
constexpr int TEAM_TRIKOT = 19;                  // shirt designs: a client may set them for any team
constexpr int TEAM_FREIE_TAUSCHE = 20;
constexpr int TEAM_TAUSCH_COUNTDOWN = 21;
constexpr int TEAM_TRIKOT_TORWART = 22;
constexpr int TEAM_TRIKOT_ALTERNATIV = 23;
constexpr int TEAM_TRIKOT_ALTERNATIV_TORWART = 24;
// Team_Zeiger codes.
constexpr int TEAM_KLIMA = 14;
constexpr int TEAM_ZWEITE_MANNSCHAFT = 25;
constexpr int TEAM_MANAGER = 701;
constexpr int TEAM_SPIELERLISTE = 704;
constexpr int TEAM_FORMATIONSTABELLE = 705;
constexpr int TEAM_TRANSFERFENSTER_BLOCK = 726;

#pragma pack(push, 1)
struct Team_Struktur {
    int32_t flags;
    uint8_t frei_4[36];
    int16_t spieleranzahl;
    uint8_t frei_42[2];
    uint32_t spielerliste; // 1 when the team has a player list (it lives in Team_Spielerlisten)
    int8_t moral;
    uint8_t frei_49[3];
};
struct Team_Fix {
    char name[25];
    char kurzname[11];
    char stadt[19];
    int8_t liga;
    int8_t kontinent;
    uint8_t klima[3];
    int16_t nation;
    int16_t wappen;
    int16_t listengroesse;
    uint8_t farben[36];
    uint8_t frei_102[2];
    uint32_t manager; // 1 when a manager record follows in a stored copy (it lives in Team_Manager)
    int8_t startplatz;
    int8_t trikot;
    int8_t trikot_torwart;
    int8_t trikot_alternativ;
    int8_t trikot_alternativ_torwart;
    uint8_t frei_113[3];
};
struct Team_Own {
    uint8_t bewertung;
    int8_t verhandlung;
    int8_t freie_tausche;
    int8_t tausch_countdown;
    int32_t verhandlungs_spieler;
    int32_t transferfenster[TEAM_TRANSFERFENSTER];
    uint8_t aktive_formation; // bits 0-3 the formation, 0x80 automatic line-up
    uint8_t frei_53;
    int16_t formationen[TEAM_FORMATIONEN][22];
    uint8_t taktik[TEAM_TAKTIK_BYTES];
    uint8_t frei_765[3];
};
#pragma pack(pop)
static_assert(sizeof(Team_Struktur) == 52);
static_assert(offsetof(Team_Struktur, spieleranzahl) == 40);
static_assert(offsetof(Team_Struktur, spielerliste) == 44);
static_assert(offsetof(Team_Struktur, moral) == 48);
static_assert(sizeof(Team_Fix) == 116);
static_assert(offsetof(Team_Fix, kurzname) == 25);
static_assert(offsetof(Team_Fix, stadt) == 36);
static_assert(offsetof(Team_Fix, liga) == 55);
static_assert(offsetof(Team_Fix, kontinent) == 56);
static_assert(offsetof(Team_Fix, klima) == 57);
static_assert(offsetof(Team_Fix, nation) == 60);
static_assert(offsetof(Team_Fix, wappen) == 62);
static_assert(offsetof(Team_Fix, listengroesse) == 64);
static_assert(offsetof(Team_Fix, farben) == 66);
static_assert(offsetof(Team_Fix, manager) == 104);
static_assert(offsetof(Team_Fix, startplatz) == 108);
static_assert(offsetof(Team_Fix, trikot_alternativ_torwart) == 112);
static_assert(sizeof(Team_Own) == 768);
static_assert(offsetof(Team_Own, verhandlungs_spieler) == 4);
static_assert(offsetof(Team_Own, transferfenster) == 8);
static_assert(offsetof(Team_Own, aktive_formation) == 52);
static_assert(offsetof(Team_Own, formationen) == 54);
static_assert(offsetof(Team_Own, taktik) == 758);

// Makes another club the active one for the rest of a scope (readers of "the active club"
// then answer for it) and puts the club before it back however the scope is left.
class Team_Aktiv_Vertretung {
public:
    explicit Team_Aktiv_Vertretung(int team) : vorher_(Team_Globale.aktives_team) { Team_Globale.aktives_team = team; }
    ~Team_Aktiv_Vertretung() { Team_Globale.aktives_team = vorher_; }
    Team_Aktiv_Vertretung(const Team_Aktiv_Vertretung&) = delete;
    Team_Aktiv_Vertretung& operator=(const Team_Aktiv_Vertretung&) = delete;

private:
    int32_t vorher_;
};

// The arrays and what lives beside them (player lists and manager records per team,
// the country-team map). Only the accessors and the team loaders touch them.
extern Team_Struktur* Team_Struktur_Array;
extern Team_Fix* Team_Fix_Array;
extern Team_Own* Team_Own_Array;
extern int32_t** Team_Spielerlisten;
extern Manager_Struktur** Team_Manager;
extern int16_t* Team_Land_Map;

// Creates the arrays for this many teams (at most TEAM_MAX_ANZAHL), every team with
// an empty player list of its list size (1700 for the transfer market, 20 otherwise)
// and an empty country-team map entry. 1 on success; old arrays are freed first.
int Team_Arrays_Anlegen(int anzahl, int vereinsteams, int transfermarkt);
void Team_Freigeben(int mit_managern);
void Team_Zusatzspeicher_Freigeben();
void Team_Wappen_Flags_Setzen();
// The team's player list and its player count, NULL for a bad team or no list.
int32_t* Team_Spielerliste(int team, int* anzahl);

// A short name (at most TEAM_KURZNAME_MAX letters) for a name or a word of it: the name
// when it fits, else its leading whole words that fit, else its first word cut before a
// vowel that follows a consonant, with a dot, as German shortens ("Deutschl.", "Niederl.").
// A short name cut anywhere else reads as a misprint.
constexpr int TEAM_KURZNAME_MAX = 10;
// The longest stadium name the clubs file gives and the stadium record keeps.
constexpr int TEAM_STADIONNAME_MAX = 29;
void Team_Kurzname_Bilden(const char* name, char* ziel, size_t groesse);

// Whether the club carries a manager record, whoever plays it (the start table, binding).
int Team_Hat_Manager_Eintrag(int team);
int Team_Hat_Aktiven_Manager(int team);
// Whether a team wants messages; every team does.
int Team_Will_Nachricht(int team);
int Team_Get_Art(int team);
int Team_Nation_Hat_Liga(int nation);
int Team_Get_Vereine_Von_Nation(int nation, int* liste, int sortieren, int alle);
int Team_Ist_Initialisiert();
int Team_Manager_Kopieren(int quelle, int ziel);
void Team_Manager_Entfernen(int team, int behalten);
void Team_Name_Markieren(int team, char* text);

int Team_Heisst_Deutschland(int team);
int Team_Get_Manager_Teams(int* liste);

// A player's value (player not -1) or the team's average, in units of 100000.
int Team_Get_Durchschnitts_Marktwert(int team, int spieler, int filter);
