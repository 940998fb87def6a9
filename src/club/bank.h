// The bank: the balance of every team, the accounts of the human clubs with their
// booking ring, transfers between teams, money texts, loans and deposits, and the
// bank's run after every match. Every module moves money through Bank_Ueberweisung
// and shows money through Bank_Geld_Zu_Text.
// The bank block, the accounts and the contracts go into the save game byte for
// byte, so their layouts are a storage format.
#pragma once
#include "club/club.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Liste_Element;

constexpr int BANK_TEAMS = 1000;
constexpr int BANK_BUCHUNGEN = 700;
constexpr int BANK_ZINSSTUFEN = 7;
constexpr int BANK_WAEHRUNGEN = 3;
constexpr int BANK_MAX_VERTRAEGE = 4;
constexpr float BANK_KREDITLIMIT = 1.2e7f;
constexpr float BANK_KONTOSTAND_DECKEL = 6e8f;
constexpr float BANK_ZUSCHUSS = 1e7f;

// Booking categories.
enum Bank_Kategorie : uint8_t {
    BANK_KAT_FEHLT = 0,
    BANK_KAT_RUECKZAHLUNG_EIN = 2,
    BANK_KAT_KREDIT_AUSZAHLUNG = 3,
    BANK_KAT_WERBUNG = 4,
    BANK_KAT_WERBUNG_SUCHE = 8,
    BANK_KAT_ZUSCHAUER = 13,
    BANK_KAT_STADIONBAU = 14,
    BANK_KAT_STADIONKOSTEN = 16,
    BANK_KAT_SONSTIGES = 22,
    BANK_KAT_GEHALT = 26,
    BANK_KAT_TRAINING = 27,
    BANK_KAT_TRANSFER_VERKAUF = 30,
    BANK_KAT_TRANSFER_KAUF = 31,
    BANK_KAT_PRAEMIE = 40,
    BANK_KAT_VERLIEHEN = 44,
    BANK_KAT_KREDIT_RUECKZAHLUNG = 45,
    BANK_KAT_MARKE_HEIM = 50,
    BANK_KAT_MARKE_GAST = 51,
    BANK_KAT_MARKE_HEIMTORE = 52,
    BANK_KAT_MARKE_GASTTORE = 53,
    BANK_KAT_MARKE_ZUSCHAUER = 54,
    BANK_KAT_NIX = 255,
};
constexpr uint8_t BANK_KAT_EINNAHME = 0x80; // bit 7 of a ring entry: money in

// The texts of the bank's screen-text section.
constexpr int BANK_TEXT_VERTRAG_VOLL = 19;
constexpr int BANK_TEXT_ANLAGE_ZU_WENIG = 20;
constexpr int BANK_TEXT_ANLAGE_ZURUECK = 21;
constexpr int BANK_TEXT_KREDIT_ZURUECK = 22;
constexpr int BANK_TEXT_DECKEL = 23;
constexpr int BANK_TEXT_ZUSCHUSS = 24;
constexpr int BANK_TEXT_NICHT_GEDECKT = 25;
constexpr int BANK_TEXT_NAME = 27;
constexpr int BANK_TEXT_PRAEFIX = 28;
constexpr int BANK_TEXT_SUFFIX = 29;
constexpr int BANK_TEXT_TRENNER = 30;

#pragma pack(push, 1)
struct Bank_Daten {
    uint32_t name;           // 1 when the bank has a name (Bank_Name); meaningless in a stored copy
    int32_t waehrung;        // the bank currency
    int32_t reserviert_8;    // 256
    float kredit_betrag;     // what the loan screen proposes
    int32_t kredit_laufzeit; // months, set by the loan screen
    int32_t reserviert_20;
    int32_t reserviert_24;   // -1
    uint8_t kontenliste[24];  // the list heads live beside the block; these bytes mean nothing
    uint8_t zweite_liste[24];
    uint8_t vertragsliste[24];
    float kontostand[BANK_TEAMS];
    float anlage_zinsen[BANK_ZINSSTUFEN];
    float kredit_zinsen[BANK_ZINSSTUFEN];
    float zins_4156;
    float zins_4160;
    float dispo_zins; // percent per season of 30 matches
};
struct Bank_Buchung {
    float betrag;      // 0: empty entry
    int32_t periode;
    uint8_t kategorie; // bits 0-6 the category, bit 7 money in
    uint8_t frei[3];
};
struct Bank_Konto {
    Bank_Buchung buchungen[BANK_BUCHUNGEN];
    int32_t index;       // the entry the next new booking takes
    float kreditlinie;
    int32_t periode;     // the team's matches settled since the account was opened
    float nettosumme;
    int32_t reserviert_8416;
    int32_t waehrung;
    int32_t anzeige;     // the balance the game shell shows
    int32_t reserviert_8428;
};
struct Bank_Vertrag {
    int32_t partner;   // the other team, or the caller's value when the bank lends
    float gesamt;      // principal with interest, negative when owed
    float betrag;      // principal, negative for a credit taken
    int32_t faellig;   // matches of the owning team until it is settled
    int32_t tag;       // day made
    float zins;        // percent per year
};
#pragma pack(pop)
static_assert(sizeof(Bank_Daten) == 4168);
static_assert(offsetof(Bank_Daten, kredit_betrag) == 12);
static_assert(offsetof(Bank_Daten, kontenliste) == 28);
static_assert(offsetof(Bank_Daten, zweite_liste) == 52);
static_assert(offsetof(Bank_Daten, vertragsliste) == 76);
static_assert(offsetof(Bank_Daten, kontostand) == 100);
static_assert(offsetof(Bank_Daten, anlage_zinsen) == 4100);
static_assert(offsetof(Bank_Daten, kredit_zinsen) == 4128);
static_assert(offsetof(Bank_Daten, zins_4156) == 4156);
static_assert(offsetof(Bank_Daten, dispo_zins) == 4164);
static_assert(sizeof(Bank_Buchung) == 12);
static_assert(sizeof(Bank_Konto) == 8432);
static_assert(offsetof(Bank_Konto, index) == 8400);
static_assert(offsetof(Bank_Konto, periode) == 8408);
static_assert(offsetof(Bank_Konto, waehrung) == 8420);
static_assert(offsetof(Bank_Konto, anzeige) == 8424);
static_assert(sizeof(Bank_Vertrag) == 24);
static_assert(offsetof(Bank_Vertrag, faellig) == 12);
static_assert(offsetof(Bank_Vertrag, zins) == 20);

extern Bank_Daten Bank_Block;
extern float Bank_Kurse[BANK_WAEHRUNGEN];
extern const char* Bank_Name;
// The list heads of the block: accounts, the second per-team list, contracts.
extern Liste_Element Bank_Kontenliste;
extern Liste_Element Bank_Zweite_Liste;
extern Liste_Element Bank_Vertragsliste;

// Module life.
void Bank_Init();
int Bank_DeInit();
int Bank_Ist_Initialisiert();
int Bank_Write_Bin_Block(FILE* stream);
int Bank_Read_Bin_Block(FILE* stream);

// Accounts.
int Bank_Konto_Eroeffnen(int team, int startkapital, int waehrung);
void Bank_Konto_Zuruecksetzen(Bank_Konto* konto, int waehrung);
int Bank_Konto_Schliessen(int team);
Bank_Konto* Bank_Get_Konto(int team);
int Bank_Get_Waehrung(int team);
// What a new game's set-up booked on the account goes into the period before the
// club's first match: the manager first sees the balance after the set-up, so the first
// match's statement must not list the set-up's costs as well.
void Bank_Eroeffnung_Abschliessen(int team);

// Money movement. Payer and payee are team numbers or -1 for outside the game;
// currency -1 means each account's own.
int Bank_Ueberweisung(int zahler, int empfaenger, float betrag, uint8_t kategorie, uint8_t zwang, int waehrung);
int Bank_Einzahlung(int team, float betrag, uint8_t kategorie, int waehrung);
int Bank_Auszahlung(int team, float betrag, uint8_t kategorie, uint8_t zwang, int waehrung);
int Bank_Kategorie_Zaehlt(uint8_t kategorie);

// Queries (the balances are in club.h).
float Bank_Get_Periodensumme(int team, int offset, int schluessel);
int Bank_Periode_Vorhanden(int team, int offset);

// Texts.
char* Bank_Zahl_Zu_Text(char* out, int wert, int flags);

// Seldom-used helpers.
int Bank_Zufallszahl(int a, int b);
// The credit rate of a term index in rate record 0, the only one there is (0 otherwise).
float Bank_Get_Kreditzins(int index, int satz);

// Contracts and the bank run.
int Bank_Laufzeit_Index(int laufzeit);
float Bank_Zins_Aufschlag(float betrag, int laufzeit, float zins);
int Bank_Vertrag_Abschliessen(int geber, int nehmer, float betrag, int laufzeit, uint8_t art, float zins,
                              int partner);
int Bank_Anzahl_Vertraege(int team);
float Bank_Get_Kreditrahmen(int team);
// Iterates the team's contracts; the cursor starts as NULL.
Bank_Vertrag* Bank_Get_Naechster_Vertrag(int team, Liste_Element** cursor);
Bank_Konto* Bank_Nachspiel_Abrechnung(int team, const void* spiel);
void Bank_Vertraege_Pruefen(int team);
void Bank_Zinsen_Schwanken();

// Network: the server halves act only for the team of the request being served
// (Internet_Sitzung); the client halves do nothing unless this is a client.
int Bank_Internet_Server_Send_Daten_1(int team, void** block, int* laenge, float* kurse, float* anlage_zinsen,
                                      float* kredit_zinsen, float* zinsen_3, float* kontostand, void* frei_52);
int Bank_Internet_Server_Send_Daten_2(int team, void** block, int* laenge, int32_t* zusammenfassung);
int Bank_Internet_Server_Ueberweisung(int zahler, int empfaenger, int betrag, int kategorie, int zwang,
                                      int waehrung);
int Bank_Internet_Server_Send_Buchungen(int team, Bank_Buchung* ring, int32_t* index, int32_t* periode);
int Bank_Internet_Server_Vertrag(float betrag, float zins, int geber, int nehmer, int laufzeit, int art);
int Bank_Internet_Client_Get_Daten_1(int team);
int Bank_Internet_Client_Get_Daten_2(int team);
int Bank_Internet_Client_Get_Buchungen(int team);
int Bank_Internet_Client_Ueberweisung(int zahler, int empfaenger, float betrag, uint8_t kategorie, uint8_t zwang,
                                      int waehrung);
int Bank_Internet_Client_Vertrag(int geber, int nehmer, float betrag, int laufzeit, uint8_t art, float zins);
void Bank_Internet_Client_Refresh(int team);
void Bank_Internet_Client_Refresh_Team(int team);
