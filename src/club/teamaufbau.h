// Team set-up after the players are loaded, the exchange of players between two
// teams, shirt numbers, and the transfer window (11 transfer-market players offered
// to a human club).
#pragma once

// The set-up after the players file; with ohne_korrekturen the duplicate check is skipped.
void Team_Nach_Spieler(int ohne_korrekturen);
// Duplicate and orphan check, then Team_Spielercheck for every team.
void Team_Config_Korrekturen();
// Fills the team's list with generated players; the player count.
int Team_Spielercheck(int team);
// A random country team of the continent, -1 when none.
int Team_Suche_Zufaelligen_Spieler_Von_Kontinent(int kontinent);
// The league byte of one team (or of all but the transfer market for -1).
void Team_Set_Basisdaten(int team, int wettbewerb);
// Exchanges player 1 of team 1 with player 2 of team 2.
void Team_Spieler_Tauschen(int team1, int team2, int spieler1, int spieler2, int zuruecksetzen);
// The shirt number of a player who joins the team.
void Team_Vergib_Rueckennummer(int team, int spieler);
int Team_Ist_In_Transferfenster(int team, int spieler);
int Team_Suche_Passenden_Transferfenster_Spieler(int team, int ausgenommen);
// Every window slot holding the player (-1: every empty slot) gets a new pick.
void Team_Transferfenster_Refresh(int team, int spieler, int ausgenommen);
// Players who left the transfer market are replaced in every human club's window.
void Team_Transferfenster_Pruefen();
// One of the 16 weakest transfer-market players; -1 when the market is empty.
int Team_Suche_Billigen_Tausch_Transferspieler(int team = -1);
int Team_Set_Moral(int prozent);
void Team_Schwaeche_Vier_Spieler(int team);
