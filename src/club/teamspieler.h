// Team player lists and player queries: the filtered list of a club's players, the
// statistics query, injuries, the man-marking assistant, the pitch zones, the union
// president and the player texts.
#pragma once
#include <functional>
#include "club/club.h"

// A club's players that pass the filter into feld (at most limit, -1 no limit); the
// count found.
int Teamspieler_Ins_Array(int team, int* feld, int limit, int filter);

// Filter word of Teamspieler_Ins_Array.
constexpr int TS_FILTER_TORWART = 0x1;
constexpr int TS_FILTER_ABWEHR = 0x2;
constexpr int TS_FILTER_MITTELFELD = 0x4;
constexpr int TS_FILTER_STURM = 0x8;
constexpr int TS_FILTER_STATUS = 0x2FFF0;
constexpr int TS_FILTER_OHNE_KADER = 0x10000;
constexpr int TS_FILTER_OHNE_SCOUTS = 0x40000;

constexpr int VERLETZUNG_ANZAHL = 42;

struct Verletzung_Struct {
    const char* name;       // "*18".."*59" until the player texts are localised
    unsigned char min_tage;
    unsigned char max_tage;
    unsigned char kategorie;
    unsigned char frei_1;
    unsigned char ungelesen;
    unsigned char frei_2;
    unsigned char selten;   // 1: drawn again on a coin toss
    unsigned char frei_3;
};
extern Verletzung_Struct Verletzung[VERLETZUNG_ANZAHL];

// Entries of the player texts in the screen texts of section VOSK_ZUSATZ (the player
// card has the section of the player-info screen to itself).
enum Spieler_Text_Nummer {
    SPIELER_TEXT_TYP_KURZ = 6,         // *6..*9 the type's short name by type 0..3, then two longer
                                       // forms *10..*13 and *14..*17
    SPIELER_TEXT_VERLETZUNG = 18,      // *18..*59: the injury names
    SPIELER_TEXT_ALLGEMEIN = 60,       // *60..*68
    SPIELER_TEXT_ATTRIBUT_NEU = 105,   // "%s" the player's full name
    SPIELER_TEXT_ATTRIBUT_MIT = 106,
    SPIELER_TEXT_ATTRIBUT_GEGEN = 107,
    SPIELER_TEXT_VERL_EROEFFNUNG = 109, // *109..*111
    SPIELER_TEXT_VERL_KOMMENTAR = 112, // *112..*120
    SPIELER_TEXT_VERL_FORMAT_1 = 121,  // surname, opening text, injury
    SPIELER_TEXT_VERL_FORMAT_2 = 122,  // surname, comment text, injury
    SPIELER_TEXT_VERL_FORMAT_3 = 123,  // surname, injury
};
// The player text with this entry number ("" when the screen texts lack it).
const char* Spieler_Text(int nummer);
// The same text when its conversions are exactly the expected ones, else "".
const char* Spieler_Text_Format(int nummer, const char* konversionen);

void Spieler_Setze_Zonen(int team, int spieler);
int Spieler_Get_Spieler_Statistik(int modus, const int* wettbewerbe, int wettbewerb_anzahl, int team, int spieler,
                                  int ereignis_von, int ereignis_bis, int spiel_von, int spiel_bis, int* ergebnis,
                                  int* masken_anzahl, int* werte, int neu, int* aus);
int Spieler_Verletzen(int team, int spieler, int flags);
// The same injury with its draws taken from `ziehen` (von, bis) rather than the game's
// stream; without `melden` no news tells of it.
int Spieler_Verletzen_Gezogen(int team, int spieler, int flags, const std::function<int(int, int)>& ziehen, bool melden);
const char* Spieler_Get_Verletzungsname(int nummer);
void Spieler_Init_Texte();
void Assi_Mannschaftsaufstellung(int anderes_team, int team, int prozent);
int Spieler_Get_Gewerkschafts_Praesi();
void Spieler_Loesche_Gewerkschafts_Praesi();
int Spieler_Setze_Gewerkschafts_Praesi(int schwaechster_zuerst);
// The saved value, as the player block of the save game carries it.
void Spieler_Set_Gewerkschafts_Praesi(int wert);
int Spieler_Get_Aktive_Anzahl(int spieler, int negative);
