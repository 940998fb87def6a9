#include "season/kalender.h"

#include "platform/app.h"
#include "platform/msg.h"
#include "platform/util.h"
#include "platform/w32_win.h"

namespace {
bool beendet = false;
}

int Kalender_Hauptschleife()
{
    App_Mouse_Poll();
    if (W32_Win_Quit_Status != 0) {
        W32_Win_Quit_Status = 2;
        if (!beendet) {
            // End state: every module frees its data, then the platform closes down.
            beendet = true;
            Msg_Close_Log();
            App_Shutdown();
            Util_End_Program("Ende");
        }
    }
    IO_Clear_Keys();
    return 0;
}
