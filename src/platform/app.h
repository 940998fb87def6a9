// The program's spine: start-up, the main loop, the frame tick and shutdown.
#pragma once
#include <cstdint>

// 0 running, 1 end requested, 2 leave the main loop after this pass.
extern int W32_Win_Quit_Status;

struct W32_Win_Frame_Clock_Struct {
    uint32_t start = 0;
    uint32_t last_tick = 0;
    uint32_t now = 0;
    uint32_t delta = 0;
    int32_t mouse_x = 0;
    int32_t mouse_y = 0;
    int32_t mouse_buttons = 0;
};
extern W32_Win_Frame_Clock_Struct W32_Win_Frame_Clock;

// The process entry. Returns the exit code: 0 after a normal end, non-zero when
// start-up failed.
int WinMain(void* instance, void* previous, const char* command_line, int show_command);

// Network play sits on floors above platform. What the spine does for it, network play
// registers from above before the game starts: its start with the game (App_Init), the
// sockets' notifications taken with the window's events, the connections worked on at
// every pump, a server's peers answered before each pass of the game-state loop and a
// client's server heard after it, and the connections closed when the program ends
// (Util_End_Program). What is not registered is not done.
struct App_Netz_Operationen {
    void (*starten)() = nullptr;
    void (*sockets_abfragen)() = nullptr;
    void (*pumpen)() = nullptr;
    void (*vor_der_schleife)() = nullptr;
    void (*nach_der_schleife)() = nullptr;
    void (*beenden)() = nullptr;
};
void App_Netz_Setzen(const App_Netz_Operationen& operationen);
// The end of the program for network play (its registered `beenden`).
void App_Netz_Beenden();

// The game sits on the floors above platform too. What the platform must ask of it, the
// game registers from above before it starts: one pass of the game-state loop in every
// frame (App_Frame), the developer pauses of the input and whether the active manager
// wants music and sound effects, which the sound system follows. Without a registration
// no pass runs, the pauses stay off and music and effects are off, as for a program that
// has no manager.
struct App_Spiel_Operationen {
    int (*hauptschleife)() = nullptr;
    int (*debug_pause_aktiv)() = nullptr;
    int (*musik)() = nullptr;
    int (*effekte)() = nullptr;
};
void App_Spiel_Setzen(const App_Spiel_Operationen& operationen);
// The registered switch of the developer pauses; 0 without one.
int App_Spiel_Debug_Pause_Aktiv();
// The manager's wish for music and for sound effects; 0 without a registration.
int App_Spiel_Musik();
int App_Spiel_Effekte();

int W32_Win_Frame_Tick();
void App_Frame();
void App_Net_Pump();
int App_Start_Checks();
// Damage the readers reported in a file the game needs (Read_Config_Schaden) ends the
// program: a message names the file and what is wrong with it, and the exit code is 1.
// True when nothing was reported. The start calls it once its files are read.
int App_Daten_Pruefen();
// For damage reported in a configuration file of the work directory that differs from
// the shipped copy the installation keeps beside it (config/ausgeliefert/): asks whether
// the shipped copy should take its place. On "Ja" the damaged file is kept under
// "<name>.beschaedigt", the shipped copy is put in its place, the report is cleared and
// the result is true: the caller reads the files again.
bool App_Ausgelieferte_Fassung_Anbieten();
// A fault the game cannot run on: the program ends with exit code 1. Whoever calls it
// has told the player why.
void App_Beenden_Mit_Fehler();
// The exit code the program will end with (0 unless a fault ended it).
int App_Init();
void App_Shutdown();
void App_Sound_Focus(int active);
// Ends the game by its normal way out (the end state frees every module), and the
// process then with this exit code; an end already asked for keeps its code.
void App_Beenden(int exit_code);
// The exit code the process will end with.
void W32_Win_Pump_Messages();
void W32_Win_Show_Frame();
// Shows the frame buffer as a picture between frames (Os_Video_Zwischenbild).
void W32_Win_Show_Zwischenbild();
