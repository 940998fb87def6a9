#include "platform/app.h"
#include "platform/app_test.h"

#include "gfx/gfx.h"
#include "menu/menu.h"
#include "os/os_clock.h"
#include "os/os_msgbox.h"
#include "os/os_text.h"
#include "os/os_video.h"
#include "platform/bink.h"
#include "platform/lzw.h"
#include "platform/msg.h"
#include "platform/read_config.h"
#include "platform/sound.h"
#include "platform/sys.h"
#include "platform/util.h"
#include "platform/w32_file.h"
#include "platform/w32_memory.h"
#include "platform/w32_registry.h"
#include "platform/w32_win.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

int W32_Win_Quit_Status = 0;
W32_Win_Frame_Clock_Struct W32_Win_Frame_Clock;

namespace {

struct Startdatum {
    int jahr, monat, wochentag, tag, stunde, minute, sekunde;
} start_datum;
int system_nt = 1;
int letzter_exit_code = 0;
App_Netz_Operationen netz;
App_Spiel_Operationen spiel;

void record_start_date()
{
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    start_datum = {lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_wday, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec};
    system_nt = 1;
}

// One window event as the message loop takes it: a quit sets the end request,
// everything else goes to the window procedure.
void dispatch_message(const Os_Event& ev)
{
    if (ev.type == Os_Event_Type::Quit) {
        // A fault that ended the game keeps its exit code when the window closes after it.
        if (W32_Win_Quit_Status == 0) W32_Win_Quit_Status = 1;
        return;
    }
    W32_Win_Window_Proc(ev);
}

// Takes every pending window event, then the sockets' notifications: the socket layer
// looks at its sockets and runs Socket_Event for each that has news, as the window
// procedure did for the socket message.
void drain_messages()
{
    Os_Event ev;
    while (Os_Video_Poll(&ev)) dispatch_message(ev);
    if (netz.sockets_abfragen) netz.sockets_abfragen();
}

} // namespace

int App_Start_Checks()
{
    if (!W32_Win_Check_Installation()) {
        W32_Win_Error_Box("Es konnte keine gültige \"%s\" - Installation gefunden werden.\nDas Programm wird beendet."_cp,
                          "Tessarol");
        return 0;
    }
    if (!W32_Sound_Init()) W32_Win_Error_Box("Kein Sound!");
    if (!W32_Dir_Init()) {
        W32_Win_Error_Box("Es liegt ein Fehler in der Verzeichnis Struktur vor (evtl. nochmals installieren).\nDas "
                          "Programm wird beendet.");
        return 0;
    }
    // What a run ended by a crash left half written goes before anything is read.
    W32_Dir_Aufraeumen();
    if (!Resdateien_Oeffnen()) {
        W32_Win_Error_Box("Es liegt ein Fehler in der Resource-File Struktur vor (evtl. nochmals installieren).\nDas "
                          "Programm wird beendet.");
        return 0;
    }
    // Every word on the screens comes from the first screen-text file: without it the
    // game would run with blank buttons and titles, so it does not start.
    if (!Read_Config_Open(READ_CONFIG_TEXT, 0, -1)) {
        const std::string datei = Read_Config_Get_Filenamen(READ_CONFIG_TEXT, 0, 0);
        W32_Win_Error_Box("Die Bildschirmtexte \"%s\" fehlen oder können nicht gelesen werden (evtl. nochmals "
                          "installieren).\nDas Programm wird beendet."_cp,
                          datei.c_str());
        return 0;
    }
    Read_Config_Close();
    // ... and a file cut short would leave buttons without their words.
    Read_Config_Schaden_Loeschen();
    Text_cfg_Init();
    if (!App_Daten_Pruefen()) {
        Text_cfg_Befreien();
        return 0;
    }
    return 1;
}

int App_Daten_Pruefen()
{
    const char* datei = Read_Config_Schaden_Datei();
    if (!datei) return 1;
    // The first damage found is the one told; the game ends on it.
    W32_Win_Error_Box("Die Datei \"%s\" %s (evtl. nochmals installieren).\nDas Programm wird beendet.", datei,
                      Read_Config_Schaden_Text());
    Read_Config_Schaden_Loeschen();
    App_Beenden_Mit_Fehler();
    return 0;
}

bool App_Ausgelieferte_Fassung_Anbieten()
{
    namespace fs = std::filesystem;
    const char* d = Read_Config_Schaden_Datei();
    if (!d) return false;
    std::error_code f;
    const fs::path datei = d;
    const fs::path ausgeliefert = datei.parent_path() / "ausgeliefert" / datei.filename();
    if (!fs::is_regular_file(datei, f) || !fs::is_regular_file(ausgeliefert, f)) return false;
    size_t n1 = 0, n2 = 0;
    void* a = IO_Load_File(datei.c_str(), &n1);
    void* b = IO_Load_File(ausgeliefert.c_str(), &n2);
    const bool gleich = a && b && n1 == n2 && std::memcmp(a, b, n1) == 0;
    if (a) W32_Memory_H_Free(a);
    if (b) W32_Memory_H_Free(b);
    // The shipped file itself is damaged: only a new installation helps.
    if (gleich || !b) return false;
    const fs::path beiseite = datei.string() + ".beschaedigt";
    const std::string frage = Msg_Format("Die Datei \"%s\" %s. Sie wurde im Spiel geändert. Soll die ausgelieferte "
                                         "Fassung an ihre Stelle treten? Ihre Fassung bleibt als \"%s\" erhalten."_cp,
                                         datei.c_str(), Read_Config_Schaden_Text(), beiseite.filename().c_str());
    if (!Os_Frage_Box("ERROR:", frage.c_str())) return false;
    fs::rename(datei, beiseite, f);
    if (f || !fs::copy_file(ausgeliefert, datei, fs::copy_options::overwrite_existing, f) || f) {
        W32_Win_Error_Box("Die ausgelieferte Fassung \"%s\" konnte nicht zurückgeholt werden."_cp, ausgeliefert.c_str());
        return false;
    }
    Msg_Debug("App: %s beiseite, die ausgelieferte Fassung steht an ihrer Stelle", beiseite.c_str());
    Read_Config_Schaden_Loeschen();
    return true;
}

void App_Beenden_Mit_Fehler()
{
    letzter_exit_code = 1;
    Util_End_Program("Fehler");
}

int App_Init()
{
    int result = 1;
    Rastport_Screen_Init();
    Rastport_Schattentabelle_Init(W32_Win_Display.depth);
    if (!Font_Alle_Laden(Resdateien_Tabelle.handle[RESDATEI_FONTS], 0, FONT_ANZAHL)) {
        W32_Win_Error_Box("Fehler beim Laden der Fonts.\nDas Programm wird beendet.");
        result = 0;
    }
    if (netz.starten) netz.starten();
    return result;
}

void App_Shutdown()
{
    Rastport_Schattentabelle_Befreien();
    W32_Sound_Close();
    Font_Alle_Befreien();
    // Composed pictures and the face parts outlive every screen; they go with the fonts.
    Bildcache_Leeren();
    Gesicht_Teile_Befreien();
}

void App_Sound_Focus(int active)
{
    if (active)
        W32_Sound_Resume_All();
    else
        W32_Sound_Pause_All();
}

void App_Beenden(int exit_code)
{
    if (W32_Win_Quit_Status != 0) return;
    W32_Win_Quit_Status = 1;
    letzter_exit_code = exit_code;
}

int App_Exit_Code() { return letzter_exit_code; }

void App_Netz_Setzen(const App_Netz_Operationen& operationen) { netz = operationen; }

void App_Spiel_Setzen(const App_Spiel_Operationen& operationen) { spiel = operationen; }

int App_Spiel_Debug_Pause_Aktiv() { return spiel.debug_pause_aktiv ? spiel.debug_pause_aktiv() : 0; }

int App_Spiel_Musik() { return spiel.musik ? spiel.musik() : 0; }
int App_Spiel_Effekte() { return spiel.effekte ? spiel.effekte() : 0; }

void App_Netz_Beenden()
{
    if (netz.beenden) netz.beenden();
}

void App_Net_Pump()
{
    if (netz.pumpen) netz.pumpen();
}

void App_Frame()
{
    if (netz.vor_der_schleife) netz.vor_der_schleife();
    if (spiel.hauptschleife) spiel.hauptschleife();
    if (netz.nach_der_schleife) netz.nach_der_schleife();
    if (W32_Win_Quit_Status == 0) {
        Msg_Draw_Console();
        Wappen_Cache_Statistik();
        Bildcache_Aufraeumen();
    }
}

int W32_Win_Frame_Tick()
{
    W32_Win_Frame_Clock_Struct& c = W32_Win_Frame_Clock;
    c.now = Os_Millis();
    c.delta = c.now - c.last_tick;
    if (c.delta == 0) {
        Os_Clock_Idle();
        return 0;
    }
    c.last_tick = c.now;
    c.mouse_x = W32_Win_Mouse_X_Now();
    c.mouse_y = W32_Win_Mouse_Y_Now();
    c.mouse_buttons = W32_Win_Mouse_Buttons();
    App_Frame();
    if (W32_Win_Quit_Status == 0) {
        Bink_DrawAll(W32_Win_Display.frame_buffer, W32_Win_Display.width * 2, W32_Win_Display.height);
        W32_Win_Present(W32_Win_Display.frame_buffer);
    }
    ++W32_Win_Display.frame_counter;
    uint32_t elapsed = c.last_tick - c.start;
    if (elapsed) W32_Win_Display.fps = static_cast<uint32_t>(uint64_t(W32_Win_Display.frame_counter) * 1000 / elapsed);
    return 0;
}

void W32_Win_Pump_Messages()
{
    drain_messages();
    App_Net_Pump();
    W32_Win_Frame_Clock.last_tick = Os_Millis();
}

void W32_Win_Show_Zwischenbild()
{
    if (W32_Win_Quit_Status != 0) return;
    Os_Video_Zwischenbild();
    W32_Win_Show_Frame();
}

void W32_Win_Show_Frame()
{
    if (W32_Win_Quit_Status != 0) return;
    Bink_DrawAll(W32_Win_Display.frame_buffer, W32_Win_Display.width * 2, W32_Win_Display.height);
    W32_Win_Present(W32_Win_Display.frame_buffer);
}

int WinMain(void* instance, void*, const char* command_line, int show_command)
{
    const bool ohne_intro = command_line && std::strstr(command_line, "-i");
    W32_Win_Quit_Status = 0;
    letzter_exit_code = 0;

    record_start_date();
    if (W32_Win_Create_Window(instance, show_command) < 0) return 1;
    if (!App_Start_Checks()) {
        W32_Win_Release_Display(&W32_Win_Display);
        return 1;
    }
    if (!ohne_intro) Sys_Run_Intro();
    if (!W32_Win_Init_Display(&W32_Win_Display)) return 1;
    if (!App_Init()) {
        W32_Win_Release_Display(&W32_Win_Display);
        return 1;
    }

    W32_Win_Frame_Clock.start = W32_Win_Frame_Clock.last_tick = Os_Millis();
    for (;;) {
        drain_messages();
        App_Net_Pump();
        if (W32_Win_Display.active || W32_Win_Quit_Status != 0) {
            W32_Win_Frame_Tick();
        } else {
            Os_Event ev;
            if (Os_Video_Wait(&ev)) dispatch_message(ev);
            W32_Win_Frame_Clock.last_tick = Os_Millis();
        }
        if (W32_Win_Quit_Status == 1 && W32_Win_Display.active) {
            W32_Win_Quit_Status = 2;
            // This last frame lets the game-state loop run its end state, so it must
            // not fall into the millisecond of the previous one and be skipped.
            while (Os_Millis() == W32_Win_Frame_Clock.last_tick) Os_Clock_Idle();
            W32_Win_Frame_Tick();
        }
        if (W32_Win_Quit_Status == 2) break;
    }

    Compress_LZW_Free();
    Resdateien_Schliessen();
    W32_Memory_H_Statistik(nullptr, nullptr);
    W32_Win_Release_Display(&W32_Win_Display);
    if (!ohne_intro) Sys_Run_Outro();
    return letzter_exit_code;
}
