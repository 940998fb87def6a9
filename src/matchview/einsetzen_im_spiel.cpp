#include "matchview/einsetzen_im_spiel.h"

#include "club/manager.h"
#include "club/team.h"

// No match is shown yet, so there is no window to open; closing still keeps the match
// bar's button in step.
void Einsetzen_Im_Spiel_Oeffnen() {}

void Einsetzen_Im_Spiel_Schliessen()
{
    if (Team_Globale.aktives_team >= 0) Manager_Icon_Button_An_Aus(Team_Globale.aktives_team, 721, 0);
}

void Einsetzen_Im_Spiel_Team_Waehlen(int) {}
