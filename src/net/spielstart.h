// The start of a game: the start screen (a new game on one computer, as server or as
// client, continuing or loading a saved game, the data editor), the new-game wizard
// that asks each human manager for his name, face, nation, club and league, and the
// finishing of the set-up: managers created, clubs placed into their leagues and
// adapted, start money, the first turn.
#pragma once
#include "net/net.h"

#include <cstddef>
#include <cstdint>

struct Screen_Icon;

// ---- the participants of a new game ----------------------------------------------------

constexpr int SPIELSTART_TEILNEHMER_MAX = 1000;
constexpr int SPIELSTART_NAME_MAX = 35;
constexpr int SPIELSTART_MANAGER_MAX = 6;   // human managers the wizard offers
constexpr int SPIELSTART_PORTRAITS = 12;    // faces the wizard offers
constexpr int SPIELSTART_SCHWIERIGKEITEN = 5;

#pragma pack(push, 1)
// One human manager of the new game; -1 means not chosen.
struct Spielstart_Teilnehmer_Eintrag {
    char name[SPIELSTART_NAME_MAX + 1];
    int32_t nation;  // team number of the country team
    int32_t liga;    // the league the club shall play in
    int32_t team;    // the club
    int32_t kopf;    // the portrait
    int32_t halten;  // 1: the club's stadium and players stay as they are
};
#pragma pack(pop)
static_assert(sizeof(Spielstart_Teilnehmer_Eintrag) == 56);
static_assert(offsetof(Spielstart_Teilnehmer_Eintrag, nation) == 36);
static_assert(offsetof(Spielstart_Teilnehmer_Eintrag, liga) == 40);
static_assert(offsetof(Spielstart_Teilnehmer_Eintrag, team) == 44);
static_assert(offsetof(Spielstart_Teilnehmer_Eintrag, kopf) == 48);
static_assert(offsetof(Spielstart_Teilnehmer_Eintrag, halten) == 52);

extern Spielstart_Teilnehmer_Eintrag Spielstart_Teilnehmer[SPIELSTART_TEILNEHMER_MAX];
// The number of human managers (at least 1).
extern int Spielstart_Teilnehmer_Anzahl;
// The human clubs in turn order, -1 unused.
extern int Spielstart_Menschen[SPIELSTART_TEILNEHMER_MAX];
// The wizard's difficulty, -1 before one is chosen; Spielstart_Fertig copies it into
// Spiel_Schwierigkeit.
extern int Spielstart_Schwierigkeit_Wahl;
// The country teams the wizard offers (those with a league; on a client only those
// with a club the server offers).
extern int Spielstart_Nationen[SPIELSTART_TEILNEHMER_MAX];
extern int Spielstart_Nationen_Anzahl;

// Every participant cleared (chosen values -1, keep-squad 0), one manager.
void Spielstart_Teilnehmer_Leeren();

// ---- the start screen ------------------------------------------------------------------

// Icons of the start screen.
enum : int {
    SPIELSTART_NEU = 891,
    SPIELSTART_EDITOR = 892,
    SPIELSTART_LADEN = 893,
    SPIELSTART_WEITER = 894,
    SPIELSTART_NETZ = 895,
    SPIELSTART_SERVER = 896,
    SPIELSTART_SUCHEN = 897,
    SPIELSTART_ADRESSE = 898,
    SPIELSTART_ADRESSE_TEXT = 899,
    SPIELSTART_STOP = 900,
    SPIELSTART_TEST = 901,
};

// Whether the game has started: Spielstart_Ist_Spiel_Gestartet and
// Spielstart_Set_Spiel_Gestartet (club/sitzung.h; a loaded game sets it).
void Spielstart_Oeffnen();
// A message on the start screen, e.g. why a join failed. In network play no manager
// exists yet: the box is headed "Spiel im Netzwerk", with neither a manager's face nor a
// club's crest.
void Spielstart_Meldung(const char* meldung);
// Sets that heading for the next box that opens.
void Spielstart_Netz_Meldung_Vorgeben();
void Spielstart_Klick(Screen_Icon* icon, int event);
void Spielstart_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
// The world of a new game on one computer or a server: the settings cache or the
// configuration files, then every club's computer set-up.
void Spielstart_Daten_Laden();
// Shows and hides the icons after a change of the network mode.
void Spielstart_Modus_Icons();
// The start screen's handler on the load panel's load and back buttons.
void Spielstart_Laden_Klick(Screen_Icon* icon, int event);

// The network state of the screen.
struct Spielstart_Netz_Zustand {
    int adresse[4];    // the server's address
    int schluessel;    // a + 1000 b + 1000000 c + 1000000000 d, to notice edits
    int test;          // -1 unknown, 0 failed, 1 answered
    int suche_gewuenscht, suche_laeuft;
    int gefunden;
    int probe;         // the address byte shown during a search, 255 none
};
extern Spielstart_Netz_Zustand Spielstart_Netz;
// The key of an address (32-bit wrapping).
int Spielstart_Adress_Schluessel(const int adresse[4]);
// One step of the local-network search while its button is on.
void Spielstart_Suche_Schritt();

// ---- the new-game wizard ---------------------------------------------------------------

// Icons of the wizard.
enum : int {
    ASSISTENT_TITEL = 868,
    ASSISTENT_LISTE = 869,
    ASSISTENT_ZURUECK = 870,
    ASSISTENT_WEITER = 871,
    ASSISTENT_NAME = 872,
    ASSISTENT_ZEILE_0 = 873,  // rows and portrait cells 873..884
    ASSISTENT_ROLLBALKEN = 885,
    ASSISTENT_ROLLKNOPF = 886,
    ASSISTENT_MEHR = 887,
    ASSISTENT_WENIGER = 888,
    ASSISTENT_ANZAHL = 889,
    ASSISTENT_HALTEN = 890,
};
constexpr int ASSISTENT_ZEILEN = 12;

// Steps: +1 next, -1 back, 0 redraw; from the start screen 1 (first page) or, for a
// client, 5 (the nation page).
void Spielstart_Assistent_Seite(int schritt);
void Spielstart_Assistent_Blaettern_Klick(Screen_Icon* icon, int event);
// The background film again and the page redrawn (a client goes one page back).
void Spielstart_Assistent_Neustart(int* werte1 = nullptr, int* werte2 = nullptr);
void Spielstart_Zeile_Klick(Screen_Icon* icon, int event);
// Whether the current page has its choice, so that "next" may go on.
bool Spielstart_Assistent_Seite_Komplett();
// Releases the wizard's two films (the set-up is finished).
void Spielstart_Assistent_Filme_Freigeben();
// Forgets the wizard's page, list and films (a new start screen).
void Spielstart_Assistent_Zuruecksetzen();

// Finishes the set-up: managers, placing, start money, the first turn.
void Spielstart_Fertig(int* werte1 = nullptr, int* werte2 = nullptr);
// Places the human clubs into their chosen leagues and adapts stadium and squad.
void Spielstart_Teams_Einordnen();
// The start money of a club at a difficulty: its league level blended into the base,
// plus 500,000, rounded down to 100,000.
int Spielstart_Startgeld(int team, int schwierigkeit);

// ---- the quick path -----------------------------------------------------------------------

// The quick path of the scripted test runs: the start screen and the wizard skipped, one
// manager with the default name at the first ordinary club with its account, nothing
// adapted.
void Spielstart_Schnellstart();
// The headless season run of the tests and benchmarks (TESSAROL_SAISONLAUF=days): the same
// world without any manager, every club run by the computer, and the game ends by its
// normal way out once the calendar reaches the given day.
void Spielstart_Saisonlauf(int tage);

// ---- what the game-state loop calls
// One pass of the start screen; true once the game has started. The flag (may be NULL)
// tells whether the binary settings came from the settings cache.
int Spielstart_Run(int* aus_cache);
// Forgets a started game (tests of the loop that run in one process).
void Spielstart_Zuruecksetzen();
