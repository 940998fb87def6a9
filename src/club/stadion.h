// Stadiums of the clubs: one record per club with its price, capacity, comfort and
// model and an optional history of its home matches, the six stadium models,
// building and extending, running costs, and the attendance and gate money of every
// match. The stadium list goes into the save game byte for byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Spiele_Datensatz;

constexpr int STADION_MODELLE = 6;
constexpr int STADION_SLOTS = 6;
constexpr int STADION_RING = 46;
constexpr int STADION_MAX_PREIS = 999; // the highest ticket price a stadium may ask
constexpr int STADION_RUECKBAU_PREIS = 50; // per place taken out of a stadium

#pragma pack(push, 1)
struct Stadion_Daten {
    int32_t team;
    char name[32];
    int32_t preis;       // per spectator
    int32_t kapazitaet;
    int32_t komfort;     // percent
    int32_t modell;      // 0..5
    int32_t sitze;
    int32_t stehplaetze;
    uint32_t historie;   // 1 when a history follows the record (Stadion_Get_Historie finds it)
};
struct Stadion_Historie {
    uint8_t frei_0;
    int8_t wettbewerb[STADION_SLOTS];     // root competition of the slot; slots 1-5 -1 when free
    uint8_t frei_7;
    float beste_einnahme[STADION_SLOTS];  // best gate-money share
    int32_t beste_zuschauer[STADION_SLOTS];
    int32_t tag[STADION_SLOTS][2];        // day of the best attendance, of the best share
    char gegner[STADION_SLOTS][2][30];
    uint8_t ergebnis[STADION_SLOTS][2][2]; // home and away goals; 0xFF not yet known
    int32_t spiele[STADION_SLOTS];
    int32_t summe_zuschauer[STADION_SLOTS];
    int32_t summe_einnahme[STADION_SLOTS];
    int32_t ringe[5][STADION_RING];       // attendance, gate money, price, 100, 0
    int32_t info[STADION_RING];
    int32_t ring_anzahl;
    int8_t auslastung;
    uint8_t frei_1669[19];
};
#pragma pack(pop)
static_assert(sizeof(Stadion_Daten) == 64);
static_assert(offsetof(Stadion_Daten, preis) == 36);
static_assert(offsetof(Stadion_Daten, modell) == 48);
static_assert(offsetof(Stadion_Daten, historie) == 60);
static_assert(sizeof(Stadion_Historie) == 1688);
static_assert(offsetof(Stadion_Historie, beste_einnahme) == 8);
static_assert(offsetof(Stadion_Historie, beste_zuschauer) == 32);
static_assert(offsetof(Stadion_Historie, tag) == 56);
static_assert(offsetof(Stadion_Historie, gegner) == 104);
static_assert(offsetof(Stadion_Historie, ergebnis) == 464);
static_assert(offsetof(Stadion_Historie, spiele) == 488);
static_assert(offsetof(Stadion_Historie, summe_einnahme) == 536);
static_assert(offsetof(Stadion_Historie, ringe) == 560);
static_assert(offsetof(Stadion_Historie, info) == 1480);
static_assert(offsetof(Stadion_Historie, ring_anzahl) == 1664);
static_assert(offsetof(Stadion_Historie, auslastung) == 1668);

struct Stadion_Modell {
    const char* name;
    int32_t min_kapazitaet;
    int32_t max_kapazitaet;
    int32_t baupreis;
    int32_t platz_baupreis;       // per 1000 places built
    int32_t platzkosten;          // running costs per 1000 places and match
    int32_t grundpreis_pro_spiel;
    int32_t komfort_baupreis;     // per percent of comfort built
    int32_t normkomfort;
};
extern Stadion_Modell Stadion_Modelle[STADION_MODELLE];
// The built-in models, before the global parameters file sets its values.
extern const Stadion_Modell Stadion_Modelle_Standard[STADION_MODELLE];
extern int Stadion_Zuschauer_Level; // STADION_ZUSCHAUER_LEVEL
extern int Stadion_Normpreis_Level; // STADION_NORMPREIS_LEVEL
extern int Stadion_Preisniveau;     // the crowd level, percent

// Module life.
void Stadion_Init();
int Stadion_DeInit();
int Stadion_Ist_Initialisiert();
void Stadion_Client_Init();
int Stadion_Write_Bin_Block(FILE* stream);
int Stadion_Read_Bin_Block(FILE* stream);
void Stadion_Historie_Umhaengen();
// A stadium key of the global parameters file, its value taken from the config reader;
// false for any other key.
bool Stadion_Cfg_Befehl(const char* key);

// Records.
// The template's history is the one Stadion_Get_Historie finds for it, or the given one.
int Stadion_Neu(int team, const Stadion_Daten* vorlage, const Stadion_Historie* historie = nullptr);
Stadion_Daten* Stadion_Get_Stadion(int team, int element);
// The history behind a record that Stadion_Get_Stadion gave, NULL when it has none.
Stadion_Historie* Stadion_Get_Historie(const Stadion_Daten* stadion);
int Stadion_Get_Kapazitaet(int team);
// Seats and terrace places of the team's stadium; true when the team has one.
int Stadion_Get_Platzarten(int team, int* sitze, int* stehplaetze);
// The stadium gets this many seats, no terrace places, and this capacity.
void Stadion_Setze_Sitzplaetze(int team, int sitze);
// The stadium's name field, NULL when the team has no stadium.
char* Stadion_Get_Name(int team);
int Stadion_Naechstes_Modell(int kapazitaet);

// Building: the next model, comfort, capacity and ticket price, paid from the club's
// account under the building category (refused when it cannot pay). False, and
// nothing changes, for values outside the model's limits. The next model costs its
// building price and starts at its smallest capacity and normal comfort; more places
// cost the model's place price per 1000, fewer places 50 each, comfort its price per
// percent.
int Stadion_Baukosten(const Stadion_Daten* stadion, int modell, int komfort, int kapazitaet);
int Stadion_Bauen(int team, int modell, int komfort, int kapazitaet, int preis);

// Match day.
int Stadion_Zuschauer_Und_Einnahmen(int spielort, const Spiele_Datensatz* spiel, int heim_anteil, int gast_anteil,
                                    int nur_gefragt);
void Stadion_Betriebskosten_Buchen(int team);
void Stadion_Historie_Eintragen(Stadion_Daten* stadion, const Spiele_Datensatz* spiel, int zuschauer,
                                int heim_anteil);
void Stadion_Ergebnis_Eintragen(const Spiele_Datensatz* spiel);
int Stadion_Fan_Spieler_Anzahl(int team);
int Stadion_Set_Preisniveau(int wert);
void Stadion_Wetter_Anpassen(int team, const Spiele_Datensatz* spiel);

// Network: requests 1015 to 1019. The server halves take the values a client sent.
int Stadion_Internet_Server_Send_Stadion(int team, void** block, int* laenge);
int Stadion_Internet_Server_Schreibe_Werte(int team, int modell, int komfort, int kapazitaet, int preis);
int Stadion_Internet_Server_Schreibe_Werte_Ohne(int team);
void Stadion_Internet_Client_Get_Stadion(int team);
void Stadion_Internet_Client_Refresh(int team);
int Stadion_Internet_Client_Schreibe_Werte(int team, const Stadion_Daten* stadion);
