#include "season/kalender.h"

#include "club/bank.h"
#include "club/global.h"
#include "club/spieler.h"
#include "club/spielerconfig.h"
#include "club/stadion.h"
#include "club/team.h"
#include "club/teamaufbau.h"
#include "club/teamconfig.h"
#include "menu/texte.h"
#include "os/os_clock.h"
#include "os/os_text.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"

namespace {
bool initialisiert = false;

// A new game's world: the bank and stadium modules, the global parameters, the clubs, their players,
// then every club set up from its players.
void spielwelt_laden()
{
    Bank_Init();
    Stadion_Init();
    Global_Config_Lesen();
    if (W32_Win_Quit_Status != 0) return;
    if (!Team(0)) {
        Msg_Debug("Kalender: Vereine nicht geladen!");
        return;
    }
    bool anzahl_ok = true;
    if (!Spieler(0, -1, false, &anzahl_ok)) Msg_Debug("%s", "Kalender: Spieler nicht vollständig geladen!"_cp);
    if (Spieler_Anzahl > 0) Team_Nach_Spieler(0);
}
Kalender_Laden_Fn spielwelt = spielwelt_laden;
bool beendet = false;
uint32_t letzter_musik_schritt = 0;
}

int Kalender_Hauptschleife()
{
    App_Mouse_Poll();
    if (!initialisiert) {
        // The screens need their texts before anything else is set up.
        initialisiert = true;
        Text_cfg_Init();
        if (spielwelt) spielwelt();
    }
    if (W32_Win_Quit_Status != 0) {
        W32_Win_Quit_Status = 2;
        if (!beendet) {
            // End state: every module frees its data, then the platform closes down.
            beendet = true;
            Text_cfg_Befreien();
            Spieler_Free();
            Team_Freigeben(1);
            Stadion_DeInit();
            Bank_DeInit();
            Msg_Close_Log();
            App_Shutdown();
            Util_End_Program("Ende");
        }
    }
    if (!beendet) {
        // The music's fades and ducking run on the wall clock, not on frames.
        uint32_t jetzt = Os_Millis();
        if (jetzt - letzter_musik_schritt > 500) {
            Sound_Musik_Frame();
            letzter_musik_schritt = jetzt;
        }
    }
    IO_Clear_Keys();
    return 0;
}

int Kalender_Debug_Pause_Aktiv() { return 0; }

void Kalender_Laden_Setzen(Kalender_Laden_Fn fn) { spielwelt = fn; }
void Kalender_Laden_Zuruecksetzen() { spielwelt = spielwelt_laden; }

namespace {
int heute = 0;
}

int Kalender_Get_Tag() { return heute; }
void Kalender_Set_Tag(int tag) { heute = tag; }

namespace {
int spielbetrieb = 0;
int saison = 0;
}

// The season's run state is not driven yet: it is whatever was set.
int Kalender_Ist_Spielbetrieb() { return spielbetrieb; }
void Kalender_Set_Spielbetrieb(int an) { spielbetrieb = an ? 1 : 0; }

// Nothing happens in the calendar when a human manager joins.
void Kalender_Team_Neuer_Manager(int) {}
int Kalender_Get_Saison() { return saison; }
void Kalender_Set_Saison(int s) { saison = s; }
