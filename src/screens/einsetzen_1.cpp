#include "screens/einsetzen_1.h"

#include "club/autoaufstellung.h"
#include "club/spieler.h"
#include "club/team.h"
#include "menu/leerscreen.h"

// Until the screen is built it shows its title over the empty work area.
namespace {
Leerscreen screen_2401 = {2401, 1, {}, {}, false};
} // namespace

void E1_Screen_Oeffnen() { Leerscreen_Oeffnen(screen_2401); }

// Until the line-up screen is built: the club's automatic line-up mark (bit 7 of its
// formation byte) is set and its line-up built at once.
void E1_Screen_Team_Automatisch_Aufstellen(int team)
{
    if (team < 0 || team >= Team_Globale.anzahl_teams) return;
    Team_Wert(TEAM_AKTIVE_FORMATION, team, (Team_Wert(TEAM_AKTIVE_FORMATION, team, 0, READ) & 0xff) | 0x80, WRITE);
    Autoaufstellung_Bauen(team);
}
