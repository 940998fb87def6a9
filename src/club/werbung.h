// Sponsors: the 20 advertising partners, the nine contract slots of a managed club
// (TV, main sponsor, six boards, replacement partner), offers, negotiation, the income
// after every match, the automatic management and the board sponsors of the match view.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int WERBUNG_SPONSOREN = 20;
constexpr int WERBUNG_SLOTS = 9;

#pragma pack(push, 1)
// A managed club's advertising record: 176 bytes inside its manager record.
struct Werbung_Vertraege {
    int8_t sponsor[WERBUNG_SLOTS];
    uint8_t frei_9[3];
    int32_t betrag[WERBUNG_SLOTS];     // per match; 0 = slot free
    int32_t laufzeit[WERBUNG_SLOTS];   // in the club's matches
    int32_t sperre[WERBUNG_SLOTS];     // matches during which the slot cannot be replaced
    int32_t ersatz_betrag[3];          // the replacement partner per empty slot of kind 0, 1, 2
    int32_t angebot_sponsor;
    int32_t angebot_art;
    int32_t angebot_betrag;            // 0 = no offer
    int32_t angebot_ersatz[3];
    int32_t angebot_laufzeit;
    int32_t angebot_sperre;
    int32_t angebot_annahme;           // acceptance value of the automatic management
    int16_t automatik;
    int8_t verhandlung;                // 0..100
    int8_t anfragen;                   // requests since the last match, 0..100
    int8_t pause;                      // matches
    uint8_t frei_173[3];
};
// The sponsor table as it is saved: the name slot only says "present".
struct Werbepartner_Satz {
    uint32_t name;
    int32_t reserviert;
    int32_t preisfaktor;
};
#pragma pack(pop)
static_assert(sizeof(Werbung_Vertraege) == 176);
static_assert(offsetof(Werbung_Vertraege, betrag) == 12);
static_assert(offsetof(Werbung_Vertraege, laufzeit) == 48);
static_assert(offsetof(Werbung_Vertraege, sperre) == 84);
static_assert(offsetof(Werbung_Vertraege, ersatz_betrag) == 120);
static_assert(offsetof(Werbung_Vertraege, angebot_sponsor) == 132);
static_assert(offsetof(Werbung_Vertraege, angebot_ersatz) == 144);
static_assert(offsetof(Werbung_Vertraege, angebot_laufzeit) == 156);
static_assert(offsetof(Werbung_Vertraege, angebot_annahme) == 164);
static_assert(offsetof(Werbung_Vertraege, automatik) == 168);
static_assert(offsetof(Werbung_Vertraege, verhandlung) == 170);
static_assert(offsetof(Werbung_Vertraege, pause) == 172);
static_assert(sizeof(Werbepartner_Satz) == 12);

struct Werbepartner {
    const char* name;
    int32_t reserviert;
    int32_t preisfaktor;
};
extern Werbepartner Werbepartner_Tabelle[WERBUNG_SPONSOREN];

// The advertising keys of the global parameters file, each kept within its range.
struct Werbung_Konfig_Struct {
    int grundpreis = 0;
    int aufpreis[4] = {0, 0, 0, 0}; // TV, main sponsor, boards, replacement partner
    int ranglisten_progression = 0;
    int ranglisten_progression_grenze = 0;
    int suchpreis = 25000;
    int suchpreis_add = 10000;
    int vertragsdauer = 0;
};
extern Werbung_Konfig_Struct Werbung_Konfig;
// Stores an advertising key's value clamped to its range; false for another key.
bool Werbung_Konfig_Setzen(const char* schluessel, int wert);
// The global parameters file's handler: an advertising key takes the value after it.
bool Werbung_Cfg_Befehl(const char* schluessel);

void Werbung_Init();
void Werbung_DeInit();
int Werbung_Ist_Initialisiert();
int Werbung_Write_Bin_Block(FILE* stream);
int Werbung_Read_Bin_Block(FILE* stream);
void Werbung_Sponsoren_Lokalisieren();
// The name of a sponsor and of a contract kind ("" when unknown).
const char* Werbung_Get_Sponsor_Name(int sponsor);
const char* Werbung_Get_Vertragsart_Name(int art);

Werbung_Vertraege* Werbung_Get_Vertraege(int team);
bool Werbung_Team_Zuruecksetzen(int team, int fuellen);
int Werbung_Neues_Angebot(int team, uint8_t kosten);
bool Werbung_Angebot_Annehmen(int team);
int Werbung_Verhandeln(int team);
int Werbung_Get_Angebotskosten(int team);
int Werbung_Get_Attraktivitaet(int team);
void Werbung_Automatik(int team, int einrichten);
void Werbung_Einnahmen_Buchen(int team);
void Werbung_Neue_Angebote_Alle();
bool Werbung_Get_Banden_Sponsoren(int team, int* werte, int anzahl);
int Werbung_Get_Vertragsart(int slot);

// Request 1022 and its two sides; the server acts only for the requesting club.
int Werbung_Internet_Client_Vertrag_Abschliessen(int team, int automatik, int neues_angebot, int annehmen);
int Werbung_Internet_Server_Vertrag_Abschliessen(int team, int automatik, int neues_angebot, int annehmen);
int Werbung_Internet_Server_Send_Werbefirmen(void* tabelle);
int Werbung_Internet_Server_Angebot_Annehmen(int team, void* vertraege);
void Werbung_Set_Cache_Ungueltig();
void Werbung_Set_Cache_Gueltig();
