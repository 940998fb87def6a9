// The list of the network game's human players: every human-managed club of the
// server's human-player table with its manager, whether it is the server's or a
// client's, whether that manager is online and whether he is ready for the next day.
// A modal panel over the whole screen; a click beside the rows or on "RAUS!" closes it.
#pragma once

constexpr int SPIELERLISTE_BALKEN = 903;  // the scroll bar's track
constexpr int SPIELERLISTE_KNOPF = 904;   // its knob
constexpr int SPIELERLISTE_ZEILE_0 = 905; // rows 905..916
constexpr int SPIELERLISTE_ZEILEN = 12;
constexpr int SPIELERLISTE_RAUS = 917;    // the exit row
constexpr int SPIELERLISTE_DECKE = 918;   // the full-screen cover under the rows

// Opens the list: a server first rebuilds its human-player table, a client fetches the
// server's. Nothing when it is open already.
void Spielstart_Spielerliste_Oeffnen();
void Spielstart_Spielerliste_Schliessen();
// The table index of the club in row zeile (0..11) as shown, -1 for an empty row.
int Spielstart_Spielerliste_Eintrag(int zeile);
// The texts of a row's columns: club and manager, role, online mark, ready mark (empty when not).
struct Spielerliste_Texte {
    char verein[80];
    const char* rolle;
    const char* online;
    const char* bereit;
};
bool Spielstart_Spielerliste_Texte(int zeile, Spielerliste_Texte* texte);
