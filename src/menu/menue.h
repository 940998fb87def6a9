// The game shell: the frame around the management screens while a day runs. The bar at
// the bottom with its four drop-down menus and the continue button, the header with
// both clubs of the next match and the money, the bar's part of a manager's turn, the
// office screens' background video, the control bar of a shown match and the question
// whether to quit. The turn itself and the screens the bar opens are the floors' above:
// the game registers them (Menue_Oben_Setzen).
#pragma once

struct Screen_Icon;

using Menue_Screen_Fn = void (*)();

constexpr int MENUE_LEISTE_Y = 571;   // where the drop-down buttons rest
constexpr int MENUE_EINTRAEGE = 6;    // entries per drop-down
constexpr int MENUE_SLIDE_MS = 10;

// The y a drop-down button rises to: high enough for all its rows to lie on the
// screen (six rows of the team menu, five of the competitions menu, four of the others).
int Menue_Hauptmenue_Hoch_Y(int button);
// The row of the drop-down where an entry of the screen table shows; -1 for a cell
// that has no row (no text).
int Menue_Hauptmenue_Zeile(int button, int eintrag);

// What the bar opens and ends, registered by the game from above; without it the
// entries and the continue button do nothing.
constexpr int MENUE_ANZAHL = 4;

// The bar's icons: its plate, the drop-downs (MENUE_ANZAHL from 702 on), the continue
// button, which also draws the status line, the match announcement and the header.
constexpr int MENUE_ICON_LEISTE = 701;
constexpr int MENUE_ICON_ERSTES_MENUE = 702;
constexpr int MENUE_ICON_LETZTES_MENUE = MENUE_ICON_ERSTES_MENUE + MENUE_ANZAHL - 1;
constexpr int MENUE_ICON_STATUSZEILE = 707;
constexpr int MENUE_ICON_ANKUENDIGUNG = 708;
constexpr int MENUE_ICON_KOPFZEILE = 709;
// The game menu, the last drop-down (load, save, options, quit).
constexpr int MENUE_ICON_SPIEL_MENUE = MENUE_ICON_LETZTES_MENUE;
struct Menue_Oben {
    // The screen of each drop-down's entry, by menu and entry (nullptr: none).
    Menue_Screen_Fn screens[MENUE_ANZAHL][MENUE_EINTRAEGE] = {};
    // The main icons of the game menu's first three entries (load, save, options), which
    // are not stored as the manager's choice: the bar marks them while they show.
    int spiel_tafeln[3] = {-1, -1, -1};
    // The active manager ends his turn (the continue button).
    void (*zug_beenden)() = nullptr;
};
void Menue_Oben_Setzen(const Menue_Oben& oben);

// Turns. The game starts and ends a turn (Menue_Manager_Zug_Starten, _Beenden); the bar
// does its part: at the start its menus closed, their texts resolved and, unless the
// turn has ended, the shell with the manager's last screen; at the end the screen cleared.
void Menue_Aktiven_Manager_Setzen(int team);
// The bar before the manager is made current; false for the transfer market's team,
// which gets no turn.
bool Menue_Leiste_Zug_Starten(int team);
// The bar once the manager is current.
void Menue_Leiste_Zug_Oeffnen();
void Menue_Leiste_Zug_Beenden();
void Menue_Manager_Screen_Oeffnen();
void Menue_Screen_Funktion_Aufrufen(Menue_Screen_Fn funktion);
void Menue_Zugende_Aufraeumen();
void Menue_Weiter_Klick(Screen_Icon* icon, int event);
void Menue_Statuszeile_Umschalten(int an);

// Main menu.
void Menue_Hauptmenue_Ereignis(Screen_Icon* button, int event);
void Menue_Hauptmenue_Zeichnen(Screen_Icon* button, int x, int y, int flag);
int Menue_Hauptmenue_Eintrag(Screen_Icon* button, int hoch_y);

// Status and header.
void Menue_Statuszeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Menue_Kopfzeile_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Menue_Geld_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
void Menue_Ankuendigung_Klick(Screen_Icon* icon, int event);

// Background video: on -1 keeps the last on/off value.
void Menue_Hintergrund_Video(int an, int pausiert);
void Menue_Hintergrund_Video_Stoppen();

// Match bar. Its buttons' icon numbers; the in-match windows switch theirs off and on.
constexpr int SPIELLEISTE_WIEDERHOLUNG = 716;
constexpr int SPIELLEISTE_PAUSE = 717;
constexpr int SPIELLEISTE_SCHNELL = 718;
constexpr int SPIELLEISTE_LIVE_TABELLE = 719;
constexpr int SPIELLEISTE_LIVE_ERGEBNISSE = 720;
constexpr int SPIELLEISTE_AUSWECHSELN = 721;
constexpr int SPIELLEISTE_TAKTIK = 722;
constexpr int SPIELLEISTE_LADEN = 723;
constexpr int SPIELLEISTE_SPEICHERN = 724;
constexpr int SPIELLEISTE_VORSPULEN = 725;
void Menue_Spielleiste_Oeffnen();
void Menue_Spielleiste_Klick(Screen_Icon* icon, int event);
void Menue_Spiel_Anhalten(int halten);
void Menue_Spiel_Auswechseln_Oeffnen();
void Menue_Auswechsel_Team_Waehlen(int unbenutzt, int team);

// Quit.
void Menue_Beenden_Fragen();
void Menue_Beenden_Ja(int* werte1, int* werte2);
void Menue_Beenden_Nein(int* werte1, int* werte2);
