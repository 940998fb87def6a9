#include "net/spielstart.h"
#include "net/spielstart_test.h"

#include "club/bank.h"
#include "club/manager.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/team.h"
#include "club/teamconfig.h"
#include "menu/menue.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "season/wettbewerb.h"

namespace {
int spiel_gestartet = 0;

// The clubs and their players of the work directory's data set.
void welt_laden()
{
    if (W32_Win_Quit_Status != 0) return;
    if (!Team(0)) {
        Msg_Debug("Spielstart: Vereine nicht geladen!");
        return;
    }
    bool anzahl_ok = true;
    if (!Spieler(0, -1, false, &anzahl_ok)) Msg_Debug("%s", "Spielstart: Spieler nicht vollständig geladen!"_cp);
    // The competitions of the same set; the season set-up places them in the calendar.
    Wettbewerb_Spielstart_Laden(0, 0);
}
Spielstart_Welt_Fn welt = welt_laden;

// Until the start screen and the new-game wizard exist, a loaded world becomes a game
// for one human manager at the first ordinary club of the clubs file.
constexpr const char* MANAGER_NAME_VORGABE = "Heiner Brandt";
constexpr int STARTKAPITAL = 5000000;

void spiel_anlegen()
{
    if (welt) welt();
    if (!Team_Ist_Initialisiert()) return;
    int mensch = -1;
    for (int t = 0; t < Team_Globale.anzahl_vereinsteams && mensch < 0; ++t)
        if (t != Team_Globale.transfermarkt_team && Team_Ist_Normal(t, 0x40)) mensch = t;
    if (mensch < 0) {
        Msg_Debug("Spielstart: kein Verein fuer den Manager!");
        return;
    }
    Manager_Neuer_Mitspieler(mensch, MANAGER_NAME_VORGABE, -1);
    Bank_Konto_Eroeffnen(mensch, STARTKAPITAL, 0);
    Team_Globale.aktives_team = mensch;
    spiel_gestartet = 1;
}
} // namespace

int Spielstart_Ist_Spiel_Gestartet() { return spiel_gestartet; }
void Spielstart_Set_Spiel_Gestartet(int gestartet) { spiel_gestartet = gestartet ? 1 : 0; }

// The first pass sets the game up; from then on the game has started.
int Spielstart_Run(int* aus_cache)
{
    if (aus_cache) *aus_cache = 0;
    if (!spiel_gestartet) spiel_anlegen();
    return spiel_gestartet;
}

void Spielstart_Welt_Hook_Setzen(Spielstart_Welt_Fn fn) { welt = fn; }
void Spielstart_Welt_Hook_Zuruecksetzen() { welt = welt_laden; }
void Spielstart_Zuruecksetzen() { spiel_gestartet = 0; }
