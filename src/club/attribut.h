// Attributes: the rules over the 54 attribute states of a player (skills learned by
// training, negative traits, goalkeeper skills and the star). The definitions come
// from the global parameters file; the states live in the player records.
#pragma once

#include "club/global.h"
#include "club/spieler.h"

#include <cstdint>

constexpr int ATTRIBUT_STERN = 53;
constexpr int ATTRIBUT_MAX_AKTIV = 3;
constexpr int ATTRIBUT_MAX_FELD = 18;
constexpr int ATTRIBUT_MAX_TOR = 6;

// The rule itself, on a state already read (a valid attribute number): held when its
// points reached the threshold, switched on when beyond it.
inline bool Attribut_Stand_Gehalten(int stand, int attribut) { return stand >= Attribut_Definition[attribut].noetige_punkte; }
inline bool Attribut_Stand_Aktiv(int stand, int attribut) { return stand > Attribut_Definition[attribut].noetige_punkte; }

// A player's attribute states for the loops that look at many attributes of one player
// (the line-ups and the computer training, up to 54 per player): read straight from the
// record where a plain read is answered from it, else through the full accessor. Both give
// the same values. The attribute number must be valid. A record found unreadable goes to the
// full accessor at once: the inline read would only ask again what was just answered, and
// with that second question the optimiser makes up a read through the missing record.
struct Attribut_Staende {
    int spieler;
    const Spieler_Struktur* datensatz;
    explicit Attribut_Staende(int p) : spieler(p), datensatz(Spieler_Lesbarer_Datensatz(p)) {}
    int operator()(int a) const { return datensatz ? datensatz->attribute[a] : Spieler_Wert_Zugriff(a, spieler, 0, READ); }
};

// Whether the player holds an attribute and whether it is switched on. The training, the
// line-ups and every match's strengths ask this tens of thousands of times a match day,
// so a valid number is answered here without a call; an invalid one is reported by the
// module and counts as not held.
void Attribute_Nummer_Ungueltig(const char* meldung);
inline int Attribute_Hat_Attribut(int spieler, int attribut)
{
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) {
        Attribute_Nummer_Ungueltig("Attribute_Hat_Attribut : Attributnr ungultig!");
        return 0;
    }
    return Attribut_Stand_Gehalten(Spieler_Wert(attribut, spieler, 0, READ), attribut) ? 1 : 0;
}
inline int Attribute_Attribut_Aktief(int spieler, int attribut)
{
    if (attribut < 0 || attribut >= GLOBAL_MAX_ATTRIBUTE) {
        Attribute_Nummer_Ungueltig("Attribute_Attribut_Aktief : Attributnr ungultig!");
        return 0;
    }
    return Attribut_Stand_Aktiv(Spieler_Wert(attribut, spieler, 0, READ), attribut) ? 1 : 0;
}
int Attribute_Ist_Gesperrt(int spieler, int attribut);
int Attribute_Ist_Negativ(int spieler, int attribut);
int Attribute_Get_Klasse(int attribut);
int Attribute_Get_Positionswert(int spieler, int attribut);
int Attribute_Get_Voraussetzungen(int attribut, int* aus);
int Attribute_Voraussetzungen_Erfuellt(int spieler, int attribut, int mit_fenster);
int Attribute_Konflikt(int spieler, int attribut);
int Attribute_Attribut_Hat_Maximum(int spieler);
int Attribute_Freier_Aktiv_Platz(int spieler);
int Attribute_Get_Lernattribut(int spieler);
int Attribute_Ist_Freischaltbar(int spieler, int attribut);

// filter 0 active, 1 learned, 2 negative; returns the count, -1 for another filter.
int Attribute_Get_Attribute(int spieler, int* feld, int groesse, int filter);
// The thresholds of the attributes a field player's lists look at (0..46), read once for
// the many players of a line-up; passend when every one fits the states' width.
constexpr int ATTRIBUT_SCHWELLEN = 48;
struct Attribut_Schwellen {
    int16_t wert[ATTRIBUT_SCHWELLEN];
    bool passend;
};
void Attribute_Schwellen_Lesen(Attribut_Schwellen* schwellen);
// The two lists the line-up builder takes of every player, from one look at his states:
// what Attribute_Get_Attribute gives for the learned ones (filter 1, 18 places) and for the
// negative ones (filter 2, 3 places), the counts returned the same way, the same messages.
// With the thresholds read as they stand (nullptr: looked up here) a field player's
// states are compared with their thresholds into one bit per attribute.
void Attribute_Gelernte_Und_Negative(int spieler, int* gelernt, int* gelernt_anzahl, int* negative, int* negative_anzahl,
                                     const Attribut_Schwellen* schwellen = nullptr);
void Attribute_Negative_Nach_Hinten(int* feld);
int Attribute_Ist_Trainierbar(int spieler, int attribut);
// The attributes Attribute_Ist_Trainierbar allows, in ascending order, at most groesse of
// them (the star is looked at, and a finished one started again, only while there is room).
int Attribute_Get_Trainierbare(int spieler, int* feld, int groesse);

// A whole squad's attributes at once, for the computer training: the definitions' rules
// are read once into Attribut_Regeln (valid while the definitions stay as they are), and a
// player's 54 states are compared with every threshold in one go. Bit a of a mask stands
// for attribute a.
struct Attribut_Regeln {
    alignas(16) int16_t unter_schwelle[64];  // threshold - 1; past the last attribute never reached
    alignas(16) int16_t schwelle[64];
    uint64_t voraussetzungen[GLOBAL_MAX_ATTRIBUTE];  // the prerequisites 0..52
    int ober[GLOBAL_MAX_ATTRIBUTE], unter[GLOBAL_MAX_ATTRIBUTE];  // the window of remaining appearances
    uint64_t mit_fenster;  // the attributes with a bound of the window
    // Nibble k of the held mask -> the attributes one of whose prerequisites among the
    // nibble's four attributes is not held (the prerequisites 0..52 lie in nibbles 0..13).
    uint64_t fehlend[14][16];
    bool passend;  // every threshold fits the states' width
    Attribut_Regeln();
};
// The rules of the definitions as they stand: read again only where a threshold, a
// prerequisite or a window changed since the last reading.
const Attribut_Regeln& Attribut_Regeln_Aktuell();
struct Attribut_Masken {
    uint64_t gehalten;  // at the threshold or beyond (Attribut_Stand_Gehalten)
    uint64_t lernend;   // from 1 to below the threshold (as Attribute_Get_Lernattribut asks)
    uint64_t gesperrt;  // -1
};
// False, with nothing read, where the player's record is not at hand or the thresholds do
// not fit; the caller then asks attribute by attribute.
bool Attribute_Masken_Lesen(int spieler, const Attribut_Regeln& regeln, Attribut_Masken& masken);
// As Attribute_Get_Lernattribut and Attribute_Get_Trainierbare (the star and its restart
// included), from masks just read for the player.
int Attribute_Lernattribut_Aus(int spieler, const Attribut_Masken& masken);
// The same list as a mask: its attributes are the bits set, in ascending order (the star,
// 53, is always last).
uint64_t Attribute_Trainierbare_Maske(int spieler, const Attribut_Regeln& regeln, const Attribut_Masken& masken,
                                      int groesse);

// Modes: 0 give with news, 5 give without news, 2 lock, 3 unlock; 1 and 4 change nothing.
int Attribut_Spieler_Setze_Wert(int spieler, int attribut, int modus);
int Attribut_Toggle_Aktive(int spieler, int attribut);
// One player, or every player for -1.
void Attribute_Alle_Neu_Pruefen(int spieler);

// The variants of the data editor's attribute window and the player card.
int Attribute_Get_Attribute_Fenster(int spieler, int* feld, int groesse, int filter);
int Attribut_Toggle_Aktive_Fenster(int spieler, int attribut);
int Attribut_Spieler_Setze_Wert_Editor(int spieler, int attribut, int modus);

void Attribute_Test_Teams();
