#include "season/kalender.h"

#include "menu/texte.h"
#include "os/os_clock.h"
#include "platform/app.h"
#include "platform/msg.h"
#include "platform/sound.h"
#include "platform/util.h"
#include "platform/w32_win.h"

namespace {
bool initialisiert = false;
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
    }
    if (W32_Win_Quit_Status != 0) {
        W32_Win_Quit_Status = 2;
        if (!beendet) {
            // End state: every module frees its data, then the platform closes down.
            beendet = true;
            Text_cfg_Befreien();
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
