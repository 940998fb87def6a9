// What every screen that shows players draws alike: the line-up, formation, tactics,
// transfer, training and scouting lists, the player card and the attribute pop-up all
// take from here, so that a player looks the same wherever he is listed.
//
//   - his type: colour, short name and the type pictures of each screen family;
//   - his strength stars over the outlines of his maximum, with the stars his position
//     costs him shown as lost;
//   - his active attributes as a row of small pictures, and the attribute pictures of
//     every size;
//   - his fitness picture, his suspension state and his season statistics;
//   - the tooltip text of a player row: name with injury or suspension, goals, assists,
//     duel rate, money and the attribute being learned.
//
// Every picture and text goes through the painters of menu/menue_zeichnen.h, which
// tests can watch.
#pragma once
#include "club/spieler.h"
#include "menu/menue_zeichnen.h"

#include <cstdint>

// Player types ('C'): 0 keeper, 1 defender, 2 midfielder, 3 forward.
constexpr int SPIELERZEILE_TYPEN = 4;
// The type colours of the lists and the card (16-bit pixels).
constexpr int SPIELERZEILE_TYP_FARBE[SPIELERZEILE_TYPEN] = {65535, 20051, 52743, 50055};

// The attribute pictures: picture = size base + attribute number (0..53).
constexpr int ATTRIBUTBILD_GROSS = 8000;     // 64 x 64: the card's active attributes
constexpr int ATTRIBUTBILD_TRAINING = 8054;  // 56 x 56: the training screen's window
constexpr int ATTRIBUTBILD_KLEIN_AN = 8108;  // 15 x 15, gold rim: a selected row
constexpr int ATTRIBUTBILD_WINZIG = 8162;    // 12 x 12: the formation plates
constexpr int ATTRIBUTBILD_KLEIN = 8216;     // 15 x 15: rows and pop-ups
constexpr int ATTRIBUTBILD_MITTEL = 8270;    // 38 x 38: the card's owned attributes

// The type picture families, by type 0..3.
enum Spielerzeile_Typbilder {
    TYPBILD_ZEILE,       // list rows: 24039, 24037, 24036, 24038
    TYPBILD_MARKE,       // pitch tokens: 24057, 24055, 24054, 24056
    TYPBILD_MARKE_HELL,  // highlighted tokens: 24065, 24063, 24062, 24064
    TYPBILD_KARTE,       // the card's plate: 8335, 8333, 8332, 8334
    TYPBILD_POPUP,       // the attribute panels' square: 28320, 28319, 28317, 28318
};
// The fitness picture families, by half exhaustion 0..4.
enum Spielerzeile_Fitnessbilder {
    FITNESSBILD_ZEILE,  // list rows: 24043, 24044, 24045, 24042, 24046
    FITNESSBILD_KARTE,  // the card: 8338, 8339, 8340, 8336, 8337
};

// The player's type 0..3; another value in the record counts as midfielder.
int Spielerzeile_Typ(int spieler);
int Spielerzeile_Typ_Farbe(int spieler);
// The player module's short name of the type ("*6".."*9").
const char* Spielerzeile_Typ_Kurzname(int spieler);
int Spielerzeile_Typ_Bild(int spieler, Spielerzeile_Typbilder familie);
// -1 when the half exhaustion is above 4: no picture.
int Spielerzeile_Fitness_Bild(int spieler, Spielerzeile_Fitnessbilder familie);

// Up to three active attributes, `abstand` pixels apart: the selected row's pictures
// (gold rim) or the plain ones.
void Spielerzeile_Aktive_Attribute(int spieler, int x, int y, int abstand, bool ausgewaehlt);
// The row stars, 15 pixels a star: one outline per full star of the maximum (the
// selected row's outline when selected), the strength's full stars over them, the
// `abzug` half stars the position costs drawn as lost, and a half star for an odd
// strength.
void Spielerzeile_Sterne(int spieler, int x, int y, int abzug, bool ausgewaehlt);

// The left part of a list row of the team screens, the row at (x, y): the type plate
// behind the shirt number (a pixel lower and two shorter when the row is lit), the
// type's short name, the name and the appearances left.
void Spielerzeile_Kopf(int spieler, int x, int y, bool hell);

// The special roles in the order of the tactics screen's columns and of the tooltips:
// corner, free kick, penalty, captain, each with its name in the tactics screen's texts.
struct Spielerzeile_Rolle {
    uint32_t flag;
    int text;
};
constexpr int SPIELERZEILE_ROLLEN_ANZAHL = 4;
constexpr Spielerzeile_Rolle SPIELERZEILE_ROLLEN[SPIELERZEILE_ROLLEN_ANZAHL] = {
    {SP_STATUS_ECKE, 36}, {SP_STATUS_FREISTOSS, 37}, {SP_STATUS_ELFMETER, 38}, {SP_STATUS_SONDERROLLE, 39}};

// The morale colours from 0 (red) to 6 (green), and the player's morale word ("*60".."*66").
constexpr int SPIELERZEILE_MORAL_STUFEN = 7;
constexpr int SPIELERZEILE_MORAL_FARBE[SPIELERZEILE_MORAL_STUFEN] = {0xF241, 0xF483, 0xF766, 0xB763,
                                                                      0x9F42, 0x5F40, 0x1FE0};
int Spielerzeile_Moral(int spieler);
const char* Spielerzeile_Moral_Text(int spieler);

// The club's player (of its list) on the line-up slot 0..19, -1 when nobody holds it.
int Spielerzeile_Spieler_Auf_Platz(int team, int platz);
// The next line-up slot when stepping through a squad: for the own club slot + 1 or
// - 1, wrapping between 19 and 0; for another club, whose list shows the eleven, the
// reserves and then the bench, through the order 0..10, 17, 18, 19, 11..16 and round.
int Spielerzeile_Platz_Weiter(int platz, int schritt, bool eigener_club);

// Duels won in percent of the duels of the season ('M' x 100 / 'L'); 0 without a duel.
int Spielerzeile_Zweikampf_Prozent(int spieler);

// The competition of the club's next match, -1 when it has none.
int Spielerzeile_Aktueller_Wettbewerb(int team);
// The suspension state of a player with card marks: the kind bit that decides (0x80
// red card, 0x40 yellow-red, 0x20 yellow cards, 0 none of them) and the matches left.
struct Spielerzeile_Sperre {
    int bit = 0;
    int spiele = 0;
};
// The state as the player card reads it: the last of the bits 0x20, 0x40, 0x80 found
// decides, and the count is the counter without that bit.
Spielerzeile_Sperre Spielerzeile_Sperre_Lesen(int spieler, int wettbewerb);

// A season statistic of the player over every competition played this season: the
// match events of the kind counted for him (a kind with the top bit set counts him as
// the event's second player; 4 goals, 16 yellow, 32 yellow-red, 64 red cards).
int Spielerzeile_Saisonwert(int spieler, int art);

// What a player row's tooltip tells besides the lines every row has.
constexpr int SPIELERZEILE_TIP_ERLOES = 0x1;  // the sale proceeds
constexpr int SPIELERZEILE_TIP_GELD = 0x2;    // market value and salary
constexpr int SPIELERZEILE_TIP_LERNEN = 0x4;  // the attribute being learned
constexpr int SPIELERZEILE_TIP_ROLLEN = 0x8;  // his special roles
constexpr int SPIELERZEILE_TIP_AKTIVE = 0x10; // the names of his active attributes
constexpr int SPIELERZEILE_TIP_ZUSTAND = 0x20; // fitness and morale
constexpr int SPIELERZEILE_TIP_OHNE_ZWEIKAEMPFE = 0x40; // no duel rate
// A player's full name after his country's flag, as markup for the markup printer; the
// names are stripped of codes of their own. The text lives in the scratch ring.
const char* Spielerzeile_Name_Mit_Land(int spieler);
// The tooltip of a player row: his name (with country), an injury or a suspension in
// the club's next competition, then the lines of Spielerzeile_Tooltip_Zeilen. The text
// lives in the scratch ring.
const char* Spielerzeile_Tooltip(int spieler, int team, int tab, int was);
// The lines below a tooltip's head `text` (a line break first when any follows), each
// that is not 0 with its label and the value at the tab stop: goals, assists, the duel
// rate, fitness and morale, the active attributes, the money lines asked for, the
// attribute being learned and the special roles. The stop is `tab`, or further right
// where the widest label shown needs it in the tooltip's font.
const char* Spielerzeile_Tooltip_Zeilen(const char* text, int spieler, int team, int tab, int was);
