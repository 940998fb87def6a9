// The game shell: the frame around the management screens while a day runs. The bar at
// the bottom with its four drop-down menus and the continue button, the header with
// both clubs of the next match and the money, the manager's turn start and end, the
// office screens' background video, the control bar of a shown match and the question
// whether to quit.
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

// Turns.
void Menue_Aktiven_Manager_Setzen(int team);
void Menue_Manager_Zug_Starten(int team, int unbenutzt);
void Menue_Manager_Screen_Oeffnen();
void Menue_Screen_Funktion_Aufrufen(Menue_Screen_Fn funktion);
void Menue_Manager_Zug_Beenden();
void Menue_Zugende_Aufraeumen();
void Menue_Weiter_Klick(Screen_Icon* icon, int event);
void Menue_Statuszeile_Umschalten(int an);
void Menue_Client_Daten_Aktualisieren();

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
int Menue_Spiel_Angehalten();
void Menue_Spiel_Auswechseln_Oeffnen();
void Menue_Auswechsel_Team_Waehlen(int unbenutzt, int team);

// Quit.
void Menue_Beenden_Fragen();
void Menue_Beenden_Ja(int* werte1, int* werte2);
void Menue_Beenden_Nein(int* werte1, int* werte2);
