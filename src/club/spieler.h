// Player records: three parallel arrays indexed by the player number, reached only
// through the accessors below. The arrays go raw into save games, the settings
// cache and network blocks, so their layouts are a storage format.
#pragma once
#include "club/club.h"
#include "platform/netzmodus.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

constexpr int MAX_TRANSFERMARKTSPIELER = 1700;
constexpr int MAX_SPIELER_PRO_TEAM = 20;
constexpr int SPIELER_ATTRIBUT_ANZAHL = 54;
constexpr int SPIELER_ATTRIBUTE_FELD = 59; // the exchange array of Spieler_Attribute

// Status flags ('K').
constexpr uint32_t SP_STATUS_STARTELF = 0x10;
constexpr uint32_t SP_STATUS_BANK = 0x20;
constexpr uint32_t SP_STATUS_VERLETZT = 0x40;
constexpr uint32_t SP_STATUS_NICHT_VERFUEGBAR = 0x7C0;
constexpr uint32_t SP_STATUS_SONDERROLLE = 0x800;    // the captain: one player of the squad
constexpr uint32_t SP_STATUS_FREISTOSS = 0x1000;      // free-kick taker
constexpr uint32_t SP_STATUS_ELFMETER = 0x2000;       // penalty taker
constexpr uint32_t SP_STATUS_ECKE = 0x4000;           // corner taker
constexpr uint32_t SP_STATUS_ROLLEN = 0x7800;         // the four special roles
constexpr uint32_t SP_STATUS_NUR_LESBAR = 0x10000;
constexpr uint32_t SP_STATUS_SCOUT = 0x20000;
constexpr uint32_t SP_STATUS_NEUER_CLIENT = 0x100000;

// Codes of Spieler_String.
constexpr int SP_NACHNAME = 63;
constexpr int SP_VORNAME = 64;
constexpr int SP_VORNAME_2_STELLIG = 501;
constexpr int SP_NAME_LAND = 502;
constexpr int SP_NAME_BEOBACHTET = 503;
constexpr int SP_NAME_LAND_BEOBACHTET = 504;
constexpr int SP_VOLLNAME = 505;
constexpr int SP_VOLLNAME_LAND = 508;
constexpr int SP_STAERKE_STRING = 510;
// Codes of Spieler_Zeiger.
constexpr int SP_ATTRIBUTE_BLOCK = 509;
constexpr int SP_ZONEN = 511;
constexpr int SP_START_ATTRIBUTE = 512;
// Spieler_Wert codes. Codes 0..53 are the attribute states (attribute n = code n);
// the others reach the fields of the records below. New code uses these names only.
constexpr int SP_VEREINSTREUE = 10;              // attribute 10 holds the club loyalty
constexpr int SP_GROESSE = '6';                  // height in centimetres
constexpr int SP_REST_EINSAETZE = '7';           // remaining contract appearances
constexpr int SP_EINSATZSERIE = '8';             // consecutive matches, also read as exhaustion
constexpr int SP_FORM = '9';
constexpr int SP_STAERKE = ':';                  // 1000 per half star
constexpr int SP_WERT_B = 'B';                   // personal value drawn 300..700
constexpr int SP_NATION = 'D';                   // team number of the national team
constexpr int SP_WERT_E = 'E';                   // the value an injury clears
constexpr int SP_VERLETZUNG = 'F';               // injury number
constexpr int SP_VERLETZT_WOCHEN = 'G';          // weeks of injury left
constexpr int SP_HAARFARBE = 'H';
constexpr int SP_HAUTFARBE = 'I';
constexpr int SP_RUECKENNUMMER_DATEI = 'J';      // shirt number from the players file
constexpr int SP_STATUS = 'K';                   // status flags (flag modes)
constexpr int SP_ZWEIKAEMPFE = 'L';              // season counter: duels
constexpr int SP_ZWEIKAEMPFE_GEWONNEN = 'M';     // season counter: duels won
constexpr int SP_ZAEHLER_N = 'N';                // third season counter
constexpr int SP_ENERGIE = 'O';                  // read-only: maximum less the appearance series
constexpr int SP_LIEBLINGS_SPALTE = 'P';         // favourite formation-grid column
constexpr int SP_LIEBLINGS_ZEILE = 'Q';          // favourite formation-grid row
constexpr int SP_RASTER_SPALTE = 'R';            // current formation-grid column
constexpr int SP_RASTER_ZEILE = 'S';             // current formation-grid row
constexpr int SP_RUECKENNUMMER = 'T';            // current shirt number
constexpr int SP_GEHALT = 'U';                   // read-only: salary
constexpr int SP_TEAM_MERKER = 'V';              // a team number kept with the player
constexpr int SP_AUFSTELLUNGSPLATZ = 'W';        // line-up slot
constexpr int SP_HEIMSYSTEM = 'X';               // competition the player's club plays in
constexpr int SP_WETTBEWERB_2 = 'Y';             // second competition value
constexpr int SP_MORAL = 'Z';
constexpr int SP_EIGENWERT = '[';                // personal value 0..7
constexpr int SP_HALBSTERN_STAERKE = '\\';       // strength in half stars
constexpr int SP_TRAININGSGELD = ']';
constexpr int SP_HALBSTERN_STAERKE_MIT_ABZUG = '^'; // read-only: less the grid row's deduction
constexpr int SP_MAX_STAERKE = '_';              // a multiple of 2000
constexpr int SP_MAX_STAERKE_START = '`';        // maximum strength at the start of the game
constexpr int SP_HALBSTERN_MAX_STAERKE = 'a';    // maximum strength in half stars
constexpr int SP_ATTRIBUT_TRAININGS = 'b';
constexpr int SP_VERLAENGERUNGEN = 'c';          // contract extensions
constexpr int SP_HEIMATLAND = 'd';               // country number, -1 unknown
constexpr int SP_MANNDECKER = 'e';               // number of the marking opponent, -1 none

#pragma pack(push, 1)
struct Spieler_Struktur {
    int16_t rest_einsaetze;      // '7'
    int16_t staerke;             // ':'
    int16_t max_staerke;         // '_'
    int16_t team_merker;         // 'V'
    uint32_t status;             // 'K'
    int8_t moral;                // 'Z'
    int8_t eigenwert;            // '['
    uint8_t frei_14[2];
    int32_t trainingsgeld;       // ']'
    int16_t attribute[SPIELER_ATTRIBUT_ANZAHL]; // codes 0..53
    int16_t einsatzserie;        // '8'
    int16_t form;                // '9'
    int16_t wert_132;            // no accessor code
    int16_t wert_b;              // 'B'
    uint16_t zaehler_l;          // 'L'
    uint16_t zaehler_m;          // 'M'
    uint8_t zaehler_n;           // 'N'
    uint8_t verletzung;          // 'F'
    uint8_t verletzt_wochen;     // 'G'
    uint8_t frei_143;
    int16_t raster_x;            // 'R'
    int16_t raster_y;            // 'S'
    int16_t zonen[8];            // Spieler_Zeiger 511
    int8_t rueckennummer;        // 'T'
    int8_t aufstellungsplatz;    // 'W'
    int8_t attribut_trainings;   // 'b'
    int8_t verlaengerungen;      // 'c'
    int16_t manndecker;          // 'e'
    uint8_t frei_170[2];
};
struct Spieler_Fix {
    char nachname[25];           // Spieler_String 63
    char vorname[3];             // Spieler_String 64
    int16_t nation;              // 'D'
    uint8_t groesse;             // '6'
    uint8_t frei_31;
    int32_t gesicht;             // 'A'
    uint16_t hautfarbe;          // 'I'
    uint16_t haarfarbe;          // 'H'
    int16_t lieblings_x;         // 'P'
    int16_t lieblings_y;         // 'Q'
    int8_t art;                  // 'C'
    uint8_t frei_45;
    int16_t heimatland;          // 'd'
};
struct Spieler_Client_Egal {
    uint8_t rueckennummer_datei; // 'J'
    int8_t heimsystem;           // 'X'
    int8_t wettbewerb_2;         // 'Y'
    uint8_t frei_3[2];
    uint8_t wert_e;              // 'E'
    int16_t max_staerke_start;   // '`'
    int16_t start_attribute[SPIELER_ATTRIBUT_ANZAHL]; // Spieler_Zeiger 512
};
#pragma pack(pop)
static_assert(sizeof(Spieler_Struktur) == 172);
static_assert(offsetof(Spieler_Struktur, status) == 8);
static_assert(offsetof(Spieler_Struktur, moral) == 12);
static_assert(offsetof(Spieler_Struktur, trainingsgeld) == 16);
static_assert(offsetof(Spieler_Struktur, attribute) == 20);
static_assert(offsetof(Spieler_Struktur, einsatzserie) == 128);
static_assert(offsetof(Spieler_Struktur, wert_132) == 132);
static_assert(offsetof(Spieler_Struktur, zaehler_l) == 136);
static_assert(offsetof(Spieler_Struktur, zaehler_n) == 140);
static_assert(offsetof(Spieler_Struktur, verletzt_wochen) == 142);
static_assert(offsetof(Spieler_Struktur, raster_x) == 144);
static_assert(offsetof(Spieler_Struktur, zonen) == 148);
static_assert(offsetof(Spieler_Struktur, rueckennummer) == 164);
static_assert(offsetof(Spieler_Struktur, verlaengerungen) == 167);
static_assert(offsetof(Spieler_Struktur, manndecker) == 168);
static_assert(sizeof(Spieler_Fix) == 48);
static_assert(offsetof(Spieler_Fix, vorname) == 25);
static_assert(offsetof(Spieler_Fix, nation) == 28);
static_assert(offsetof(Spieler_Fix, groesse) == 30);
static_assert(offsetof(Spieler_Fix, gesicht) == 32);
static_assert(offsetof(Spieler_Fix, hautfarbe) == 36);
static_assert(offsetof(Spieler_Fix, lieblings_x) == 40);
static_assert(offsetof(Spieler_Fix, art) == 44);
static_assert(offsetof(Spieler_Fix, heimatland) == 46);
static_assert(sizeof(Spieler_Client_Egal) == 116);
static_assert(offsetof(Spieler_Client_Egal, wert_e) == 5);
static_assert(offsetof(Spieler_Client_Egal, max_staerke_start) == 6);
static_assert(offsetof(Spieler_Client_Egal, start_attribute) == 8);

// The arrays. Only the accessors and the loaders and savers of the player module touch them.
extern Spieler_Struktur* Spieler_Struktur_Array;
extern Spieler_Fix* Spieler_Fix_Array;
extern Spieler_Client_Egal* Spieler_Client_Egal_Array;
extern int Spieler_Anzahl;                 // -1 while no players are loaded
extern unsigned char* Spieler_Client_Marken; // per player: 1 Struktur present, 2 Fix present
extern int Spieler_Config_Satz;            // set number of the loaded players file

// Creates the three arrays zero-filled for this many players (releasing old ones); 1 on success.
int Spieler_Arrays_Anlegen(int anzahl);
// Releases the arrays and sets the count to -1.
void Spieler_Free();

// Spieler_Wert(SP_STATUS, spieler, wert, modus) for OR_FLAG and CLR_FLAG, answered
// exactly as the full accessor answers it.
int Spieler_Status_Flags(int spieler, int wert, int modus);

namespace spieler_intern {

struct Grenze {
    int32_t min, max;
};
// The bounds a write is clamped to, one pair per code 0..101; a max of -1 means only the
// minimum applies.
struct Grenzen_Tabelle {
    Grenze g[102];
    constexpr Grenzen_Tabelle() : g{}
    {
        for (int i = 0; i < SPIELER_ATTRIBUT_ANZAHL; ++i) g[i] = {-1, 10000};
        g[SP_GROESSE] = {140, 250};
        g[SP_REST_EINSAETZE] = {0, 150};
        g[SP_EINSATZSERIE] = {0, 100};
        g[SP_FORM] = {0, 10000};
        g[SP_STAERKE] = {0, 12999};
        for (int i = 59; i <= 62; ++i) g[i] = {-1, -1};
        g[63] = {0, 24};
        g[64] = {0, 2};
        g[SP_GESICHT] = {0, -1};
        g[SP_WERT_B] = {0, 10000};
        g[SP_ART] = {0, 3};
        g[SP_NATION] = {0, 100000};
        g[SP_WERT_E] = {0, 10000};
        g[SP_VERLETZUNG] = {0, 41};
        g[SP_VERLETZT_WOCHEN] = {0, 10000};
        g[SP_HAARFARBE] = {0, -1};
        g[SP_HAUTFARBE] = {0, -1};
        g[SP_RUECKENNUMMER_DATEI] = {0, 99};
        g[SP_STATUS] = {0, -1};
        g[SP_ZWEIKAEMPFE] = g[SP_ZWEIKAEMPFE_GEWONNEN] = g[SP_ZAEHLER_N] = g[SP_ENERGIE] = {0, 10000};
        g[SP_LIEBLINGS_SPALTE] = {0, 6};
        g[SP_LIEBLINGS_ZEILE] = {0, 10};
        g[SP_RASTER_SPALTE] = {0, 6};
        g[SP_RASTER_ZEILE] = {0, 10};
        g[SP_RUECKENNUMMER] = {0, 99};
        g[SP_GEHALT] = {0, 268435455};
        g[SP_TEAM_MERKER] = {0, 10000};
        g[SP_AUFSTELLUNGSPLATZ] = {0, 19};
        g[SP_HEIMSYSTEM] = g[SP_WETTBEWERB_2] = {0, 10000};
        g[SP_MORAL] = {0, 6};
        g[SP_EIGENWERT] = {0, 7};
        g[SP_HALBSTERN_STAERKE] = {0, 12};
        g[SP_TRAININGSGELD] = {0, 9000000};
        g[SP_HALBSTERN_STAERKE_MIT_ABZUG] = {0, 12};
        g[SP_MAX_STAERKE] = g[SP_MAX_STAERKE_START] = {0, 12999};
        g[SP_HALBSTERN_MAX_STAERKE] = {0, 12};
        g[SP_ATTRIBUT_TRAININGS] = g[SP_VERLAENGERUNGEN] = {0, 100};
        g[SP_HEIMATLAND] = {-1, 999};
        g[SP_MANNDECKER] = {-1, 9999999};
    }
};
inline constexpr Grenzen_Tabelle grenzen;

// Where a write within the bounds is nothing but a store into a field of Spieler_Struktur
// in the field's own width: the field's offset and width (0: not such a code).
struct Feld {
    uint8_t ort, breite;
};
struct Felder_Tabelle {
    Feld f[102];
    constexpr Felder_Tabelle() : f{}
    {
        for (int a = 0; a < SPIELER_ATTRIBUT_ANZAHL; ++a)
            f[a] = {static_cast<uint8_t>(offsetof(Spieler_Struktur, attribute) + 2 * a), 2};
        const auto feld = [this](int code, size_t ort, size_t breite) {
            f[code] = {static_cast<uint8_t>(ort), static_cast<uint8_t>(breite)};
        };
#define SPIELER_FELD(code, name) feld(code, offsetof(Spieler_Struktur, name), sizeof(Spieler_Struktur::name))
        SPIELER_FELD(SP_REST_EINSAETZE, rest_einsaetze);
        SPIELER_FELD(SP_EINSATZSERIE, einsatzserie);
        SPIELER_FELD(SP_FORM, form);
        SPIELER_FELD(SP_STAERKE, staerke);
        SPIELER_FELD(SP_WERT_B, wert_b);
        SPIELER_FELD(SP_VERLETZUNG, verletzung);
        SPIELER_FELD(SP_VERLETZT_WOCHEN, verletzt_wochen);
        SPIELER_FELD(SP_ZWEIKAEMPFE, zaehler_l);
        SPIELER_FELD(SP_ZWEIKAEMPFE_GEWONNEN, zaehler_m);
        SPIELER_FELD(SP_ZAEHLER_N, zaehler_n);
        SPIELER_FELD(SP_RASTER_SPALTE, raster_x);
        SPIELER_FELD(SP_RASTER_ZEILE, raster_y);
        SPIELER_FELD(SP_RUECKENNUMMER, rueckennummer);
        SPIELER_FELD(SP_TEAM_MERKER, team_merker);
        SPIELER_FELD(SP_AUFSTELLUNGSPLATZ, aufstellungsplatz);
        SPIELER_FELD(SP_MORAL, moral);
        SPIELER_FELD(SP_EIGENWERT, eigenwert);
        SPIELER_FELD(SP_TRAININGSGELD, trainingsgeld);
        SPIELER_FELD(SP_ATTRIBUT_TRAININGS, attribut_trainings);
        SPIELER_FELD(SP_VERLAENGERUNGEN, verlaengerungen);
        SPIELER_FELD(SP_MANNDECKER, manndecker);
#undef SPIELER_FELD
    }
};
inline constexpr Felder_Tabelle felder;

} // namespace spieler_intern

// The record a plain read of an existing player is answered from; nullptr where only the
// full accessor answers (no such player, the arrays not set up).
inline const Spieler_Struktur* Spieler_Lesbarer_Datensatz(int spieler)
{
    if (spieler >= 0 && spieler < Spieler_Anzahl && Spieler_Struktur_Array && Spieler_Fix_Array &&
        Spieler_Client_Egal_Array)
        return &Spieler_Struktur_Array[spieler];
    return nullptr;
}
// Reading is by far its most frequent use (the line-ups, the training and the match read
// millions of attributes, flags, types and strengths a season): a plain read of an
// existing player's attribute or of one of the fields read most is answered here without
// a call, exactly as the full accessor answers it. So is a plain write (about a million a
// season: the after-match updates, the training, the line-ups) of an attribute or of a
// field that is only stored, with a value within its bounds, outside a network client;
// anything the full accessor would clamp, refuse or report on is left to it.
[[gnu::always_inline]] inline int Spieler_Wert(int code, int spieler, int wert, int modus)
{
    if (modus == WRITE) {
        if (code >= 0 && code < static_cast<int>(std::size(spieler_intern::felder.f))) {
            const spieler_intern::Feld f = spieler_intern::felder.f[code];
            const spieler_intern::Grenze g = spieler_intern::grenzen.g[code];
            if (f.breite && wert >= g.min && wert <= g.max && Spieler_Lesbarer_Datensatz(spieler) && !Netzwerk_Ist_Client()) {
                unsigned char* ziel = reinterpret_cast<unsigned char*>(&Spieler_Struktur_Array[spieler]) + f.ort;
                if (f.breite == 1) {
                    *ziel = static_cast<unsigned char>(wert);
                } else if (f.breite == 2) {
                    const int16_t v = static_cast<int16_t>(wert);
                    std::memcpy(ziel, &v, sizeof v);
                } else {
                    std::memcpy(ziel, &wert, sizeof wert);
                }
                return code < SPIELER_ATTRIBUT_ANZAHL ? 1 : wert;
            }
        }
        return Spieler_Wert_Zugriff(code, spieler, wert, modus);
    }
    const Spieler_Struktur* lesbar = modus == READ ? Spieler_Lesbarer_Datensatz(spieler) : nullptr;
    if (lesbar) {
        const Spieler_Struktur& s = *lesbar;
        if (code >= 0 && code < SPIELER_ATTRIBUT_ANZAHL) return s.attribute[code];
        switch (code) {
        case SP_STATUS: return static_cast<int>(s.status);
        case SP_ART: return Spieler_Fix_Array[spieler].art;
        case SP_HALBSTERN_STAERKE: return s.staerke / 1000;
        case SP_HALBSTERN_MAX_STAERKE: return s.max_staerke / 1000;
        case SP_MAX_STAERKE: return s.max_staerke / 2000 * 2000;
        case SP_HEIMATLAND: return Spieler_Fix_Array[spieler].heimatland;
        case SP_REST_EINSAETZE: return s.rest_einsaetze;
        case SP_AUFSTELLUNGSPLATZ: return s.aufstellungsplatz;
        case SP_RASTER_SPALTE: return s.raster_x;
        case SP_RASTER_ZEILE: return s.raster_y;
        case SP_STAERKE: return s.staerke;
        case SP_RUECKENNUMMER: return s.rueckennummer;
        case SP_EINSATZSERIE: return s.einsatzserie;
        case SP_MANNDECKER: return s.manndecker;
        case SP_MORAL: return s.moral;
        case SP_ATTRIBUT_TRAININGS: return s.attribut_trainings;
        case SP_HEIMSYSTEM: return Spieler_Client_Egal_Array[spieler].heimsystem;
        default: break;
        }
    }
    // Setting and clearing status flags (the marks every squad gets before and after each
    // match) takes a short way of its own.
    if ((modus == OR_FLAG || modus == CLR_FLAG) && code == SP_STATUS) return Spieler_Status_Flags(spieler, wert, modus);
    return Spieler_Wert_Zugriff(code, spieler, wert, modus);
}
char* Spieler_String(int code, int spieler, const char* text, int modus);
void* Spieler_Zeiger(int code, int spieler, void* puffer, int modus);
void Spieler_Wert_Min_Max(int code, int* min, int* max);
int Spieler_Get_Team(int spieler);

int Spieler_Get_Art(int spieler);
int Spieler_Get_Halbe_Erschoepfung(int spieler);
int Spieler_Halbsterne_Umrechnen(int wert, int zu_staerke);
