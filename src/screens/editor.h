// The data editor of clubs, players and league assignments: the only screen while it is
// open (no main menu; its quit button ends the program). On the left every club, on the
// right the players of one club or of the transfer market; a click into a row edits the
// field under the pointer, the hold strips exchange two clubs' leagues or two players,
// and the buttons below write the clubs, players and competitions files of set 0, read
// the clubs and players again, or quit. The attribute window, the face editor and the
// club's appearance window open from the rows.
#pragma once
#include "screens/screens.h"

#include <cstdint>

struct Screen_Icon;

constexpr int EDITOR_HINTERGRUND = 3632;
constexpr int EDITOR_KOPF = 3631;
constexpr int EDITOR_TEAM_SCROLL_KNOPF = 3633;
constexpr int EDITOR_TEAM_SCROLL_BAHN = 3634;
constexpr int EDITOR_TEAMZEILE_0 = 3635;      // .. 3654
constexpr int EDITOR_SPIELERZEILE_0 = 3655;   // .. 3674
constexpr int EDITOR_SORT_NAME = 3675;
constexpr int EDITOR_SORT_LIGA = 3676;
constexpr int EDITOR_POOL_SCROLL_BAHN = 3677;
constexpr int EDITOR_POOL_SCROLL_KNOPF = 3678;
constexpr int EDITOR_TEAMABLAGE = 3679;
constexpr int EDITOR_SPIELERABLAGE = 3680;
constexpr int EDITOR_KONTINENT_0 = 3681;      // .. 3695
constexpr int EDITOR_NATION_0 = 3696;         // .. 3720
constexpr int EDITOR_MARKT = 3721;
constexpr int EDITOR_MARKT_SCOUT = 3722;
constexpr int EDITOR_SPEICHERN = 3723;
constexpr int EDITOR_NEU_LADEN = 3724;
constexpr int EDITOR_BEENDEN = 3725;
constexpr int EDITOR_KONTINENT_KOPF = 3733;
constexpr int EDITOR_NATION_KOPF = 3734;
constexpr int EDITOR_PICKER_DECKE = 3735;     // under the pickers: a click beside them closes them

constexpr int EDITOR_ZEILEN = 20;
constexpr int EDITOR_POOL_MAX = 1700;
constexpr int EDITOR_KONTINENTE = 15;
constexpr int EDITOR_NATIONEN = 25;
// The configuration set the editor reads and writes, and the text its files carry.
constexpr int EDITOR_SATZ = 0;
constexpr const char* EDITOR_INFOTEXT = "test01";

// Field codes of the field input.
constexpr int EDITOR_FELD_KEINS = -1;
constexpr int EDITOR_FELD_VEREINSNAME = 721;
constexpr int EDITOR_FELD_NUMMER = 'J';
constexpr int EDITOR_FELD_POSITION = 'C';
constexpr int EDITOR_FELD_VORNAME = 64;
constexpr int EDITOR_FELD_NACHNAME = 63;
constexpr int EDITOR_FELD_STAERKE = '\\';
constexpr int EDITOR_FELD_MAXIMUM = 'a';
constexpr int EDITOR_FELD_EINSAETZE = '7';
// The club name's field holds what the club's record keeps.
constexpr int EDITOR_VEREINSNAME_MAX = 23;

// The fields of a player row, in Tab order (the Tab index is the position in the table):
// the column a left click starts the field in (von < screen x < bis; where two columns
// meet, the earlier field takes the click), its box relative to the row when clicked, its
// box's screen x when Tab reaches it, the text input's length (0: the position stepper,
// no text input) and character set (2: digits).
struct Editor_Spielerfeld {
    int feld;
    int von, bis;
    int klick_dx;
    int tab_x;
    int max_laenge;
    int zeichensatz;
};
constexpr int EDITOR_SPIELERFELDER = 7;
constexpr Editor_Spielerfeld EDITOR_SPIELERFELD[EDITOR_SPIELERFELDER] = {
    {EDITOR_FELD_NUMMER, 398, 416, 14, 396, 2, 2},    {EDITOR_FELD_POSITION, 418, 450, 50, 420, 0, 0},
    {EDITOR_FELD_VORNAME, 452, 472, 67, 449, 1, 0},   {EDITOR_FELD_NACHNAME, 473, 559, 85, 467, 24, 0},
    {EDITOR_FELD_STAERKE, 558, 575, 178, 557, 2, 2},  {EDITOR_FELD_MAXIMUM, 574, 591, 190, 572, 2, 2},
    {EDITOR_FELD_EINSAETZE, 598, 625, 218, 600, 3, 2},
};

// The one field being edited.
struct Editor_Screen_Eingabe_Struktur {
    int box_x = 0, box_y = 0;
    uint8_t aktiv = 0;         // a text input runs (not while the position stepper is on)
    int datensatz = -1;        // player, or the club for its name; -1 none
    int team_klick = 0;        // after a club-row click Tab does not move between fields
    int feld = EDITOR_FELD_KEINS;
    char text[100] = {};
    int max_laenge = 0;        // 0: no text input
    int zeichensatz = -1;      // 2 digits, else free text
};
extern Editor_Screen_Eingabe_Struktur Editor_Screen_Eingabe;

// ---- the screen and its lists (editor.cpp)
// Orders the club list (0 name ascending, 1 descending, 2 nation, league and name; any
// other value keeps the order) and shows it from the list index.
void Editor_Screen_Teamliste_Sortieren(int versatz, int ordnung);
// Lists the club's players by line-up slot (-1: club 1).
void Editor_Screen_Spielerliste_Team(int team);
// Makes the club the current one (its row lit) and lists its players.
void Editor_Screen_Team_Zeigen(int team);
// Mode 0 fills the pool list with the transfer market's players, 1 with the scouted
// ones, another mode keeps the list; then shows it from the index. The pool count when filled.
int Editor_Screen_Spielerliste_Markt(int versatz, int modus);
void Editor_Screen_Markt_Sortieren(int modus, int anzahl);
void Editor_Screen_Markt_Kontinente_Zaehlen(int anzahl);
void Editor_Screen_Zeilenmarken_Loeschen();
// The continent of a player's nation: the continent named as the nation team, else the
// nation team's continent.
int Editor_Screen_Spieler_Kontinent(int spieler);
// Exchanges the base leagues of two clubs and writes the competitions file; refused
// (false, nothing changed or written) for the same club or when either plays in no base league.
bool Editor_Screen_Ligen_Tauschen(int geklickt, int gehalten);

void Editor_Screen_Teamzeile_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Teamzeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
const char* Editor_Screen_Team_Tooltip(Screen_Icon* icon);
void Editor_Screen_Markt_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Markt_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Editor_Screen_Teamablage_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Spielerzeile_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Spielerzeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Editor_Screen_Spielerablage_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Sortierung_Name(Screen_Icon* icon, int event);
void Editor_Screen_Sortierung_Liga(Screen_Icon* icon, int event);
void Editor_Screen_Kopf_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Editor_Screen_Teamliste_Scroll(Screen_Icon* knopf, int schritt, uint32_t event);
void Editor_Screen_Spielerliste_Scroll(Screen_Icon* knopf, int schritt, uint32_t event);

// What the screen shows, for its tests.
const int* Editor_Screen_Poolliste(int* anzahl);
int Editor_Screen_Kontinent_Zahl(int kontinent);
int Editor_Screen_Aktuelles_Team();
void Editor_Screen_Sterne_Spieler_Setzen(int spieler);
// The club or player a row shows (-1 none) and the held club and player.
int Editor_Screen_Zeile_Spieler(int zeile);
int Editor_Screen_Gehaltenes_Team();
int Editor_Screen_Gehaltener_Spieler();
// The player row's record (mark and placing).
Screen_Icon* Editor_Screen_Spielerzeile(int zeile);
bool Editor_Screen_Pool_Gezeigt();

// ---- field input and saving (editor_eingabe.cpp)
void Editor_Screen_Eingabe_Zuruecksetzen();
// Starts a field: box, starting text, maximum length, character set (2 digits) and the
// Tab index it stands for; a length of 0 starts no text input (the position stepper).
void Editor_Screen_Feld_Starten(int feld, int datensatz, int box_x, int box_y, const char* text, int max_laenge,
                                int zeichensatz, int tab_index);
// One frame of the field input.
void Editor_Screen_Eingabe_Bearbeiten();
// Checks the typed text and writes it into the record.
void Editor_Screen_Eingabe_Uebernehmen();
void Editor_Screen_Naechstes_Feld(int rueckwaerts);
// Starts the player row's field of the Tab index for the player (the player's value as
// the starting text, empty or 0 for no player) with its box at (box_x, box_y); strength and
// maximum make the player the stars-widget player.
void Editor_Screen_Spielerfeld_Starten(int index, int spieler, int box_x, int box_y);
int Editor_Screen_Spieler_Von_Slot(int slot);
int Editor_Screen_Taste_Lesen();
void Editor_Screen_Sterne_Schritt(int spieler, int vor);
void Editor_Screen_Max_Sterne_Schritt(int spieler, int vor);
void Editor_Screen_Position_Schritt(int spieler, int vor);
void Editor_Screen_Weiter_Flag_Setzen(bool an);
void Editor_Screen_Tab_Index_Setzen(int index);

// The nation pickers.
void Editor_Screen_Kontinente_Oeffnen(int spieler);
void Editor_Screen_Picker_Schliessen();
// The continent picker is open (with or without a nation list); Escape closes it.
bool Editor_Screen_Picker_Offen();
void Editor_Screen_Picker_Decke_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Kontinent_Ereignis(Screen_Icon* icon, int event);
void Editor_Screen_Nationen_Oeffnen(int kontinent, int spieler, int x, int y);
void Editor_Screen_Nation_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Picker_Zeichnen(Screen_Icon* icon, int x, int y, int flag);

// Writes the clubs, players and competitions files of the editor's set (each through a
// temporary file renamed into place) and removes the set's settings cache. A file that
// would not read back as the records stand is not written, nor any after it: false.
bool Editor_Screen_Dateien_Schreiben();

// The buttons and what their questions do when answered with yes.
void Editor_Screen_Speichern_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Neu_Laden_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Beenden_Klick(Screen_Icon* icon, int event);
void Editor_Screen_Speichern_Ja(int* werte1, int* werte2);
void Editor_Screen_Neu_Laden_Ja(int* werte1, int* werte2);
void Editor_Screen_Beenden_Ja(int* werte1, int* werte2);

// The screen's text N.
const char* Editor_Screen_Text(int n);
