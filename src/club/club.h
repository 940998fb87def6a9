// The face of the club records towards platform, graphics and menu: the player and
// team accessors with the field codes those folders use, the money queries and texts,
// the manager's screen state, the client refresh of the records, and the team
// strength queries.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
// The records themselves stay behind the accessors: the face brings the accessor modes,
// the few field codes the lower folders ask for and the club's global values, not the
// record layouts.
#pragma once
#include <cstdint>

// Accessor modes of Spieler_Wert, Team_Wert and the other record accessors.
constexpr int READ = 0;
constexpr int WRITE = 1;
constexpr int XOR_FLAG = 2;
constexpr int CLR_FLAG = 4;
constexpr int OR_FLAG = 8;
constexpr int SET_FLAG = 16;
constexpr int COPY_OUT = 32;
constexpr int READ_PROZENT = 64;
constexpr int ZAEHLE_HOCH = 128;

// ---- aufstellung.cpp
// True when the club's line-up stands as it may play (Aufstellung_Steht): the turn may end
// without a question (the continue button), and no eleven needs building before a match.
bool Aufstellung_Elf_Steht(int team);

// ---- bank.cpp
// Account balance (with the credit line when asked) and what the money display shows.
int Bank_Get_Kontostand(int team, uint8_t mit_kreditlinie, int waehrung);
int Bank_Get_Kontostand_Anzeige(int team, uint8_t mit_kreditlinie, int waehrung);
// The display's count jumps to the balance at once (the shell under a dialog).
void Bank_Kontostand_Anzeige_Angleichen(int team);
char* Bank_Geld_Zu_Text(float betrag, int team, int waehrung);

// ---- manager.cpp
constexpr int MANAGER_LETZTES_MENUE = 307;
// The button state (toggles, scrollbar positions) a manager leaves on a screen icon,
// per team and icon number 0..4201.
int Manager_Icon_Button_Lesen(int team, int icon);
void Manager_Icon_Button_An_Aus(int team, int icon, int status);

// ---- spielerdaten.cpp
void Spieler_Internet_Client_Refresh();

// ---- teamdaten.cpp
void Team_Internet_Client_Refresh();

// ---- teamwertung.cpp
int Team_Get_Staerke(int team, int filter);
int Team_Get_Attribut_Anzahl(int team, int filter);
char* Team_Halbsterne_Text(int n);

// ---- spieler.cpp
constexpr int SP_GESICHT = 'A';                  // face code, never clamped (bit 31: picture mark)
constexpr int SP_ART = 'C';                      // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
// A player's field by its code, as Spieler_Wert answers it; the club and the floors above
// call Spieler_Wert (club/spieler.h), which answers the fields read most without a call.
int Spieler_Wert_Zugriff(int code, int spieler, int wert, int modus);

// ---- team.cpp
constexpr int32_t TEAM_FLAG_WAPPEN = 0x8;
// Team_String codes.
constexpr int TEAM_NAME = 0;
constexpr int TEAM_MANAGER_NAME = 300;
constexpr int TEAM_NAME_ZEIGER = 721;
// Team_Wert codes.
constexpr int TEAM_NATION = 6;                   // team number of the country team
constexpr int TEAM_FLAGS = 7;                    // flag modes, see TEAM_FLAG_*
constexpr int TEAM_WAPPEN = 9;                   // crest picture number
constexpr int TEAM_LIGA = 11;                    // the stored league byte, -1 none
constexpr int TEAM_MANAGER_KOPF = 304;           // the manager's portrait, forwarded to Manager_Wert
// Team_Zeiger codes.
constexpr int TEAM_FARBEN = 700;

// The club's global values: the team count, the active club, the transfer market's team.
struct Team_Globale_Struct {
    int32_t anzahl_teams = -1;        // team slots; -1 while no arrays exist
    int32_t anzahl_vereinsteams = -1; // slots that came from the clubs file or the server
    int32_t transfermarkt_team = -1;  // the transfer-market pseudo-team
    int32_t aktives_team = -1;        // the club of the manager whose turn it is
    int32_t gegner = -1;              // the active club's next or current match
    int32_t seite = -1;
    int32_t wichtigkeit = -1;
    int32_t wettbewerb = -1;
    int16_t basis_nation = -1;
    uint8_t daten_version = 1;
    int16_t saison_zaehler = 0;
    int32_t wochenlauf_team = -1;
    int32_t wochenlauf_countdown = 0; // 0: the next team routine picks the weekly-run team
    int32_t min_spieler_pro_art[4] = {2, 4, 5, 4};
};
extern Team_Globale_Struct Team_Globale;

int Team_Wert(int code, int team, int wert, int modus);
char* Team_String(int code, int team, const char* text, int modus);
void* Team_Zeiger(int code, int team, void* zeiger, int modus);
// Whether a human manager runs the club. On a server a club offered to the clients that
// no client has taken yet counts as a computer club, though it carries a manager record.
int Team_Hat_Manager(int team);
int Team_Ist_Normal(int team, int optionen);
