// Launching outside programs (the intro and outro player) and the colours of a
// player's face.
#pragma once
#include <cstdint>

// Starts the program with its argument vector (argv[0] first, NULL last), without
// a shell. With wait it returns only when the program has ended, or after
// SYS_WARTEN_MAX_MS, when the program is ended. 1 when the program was started.
constexpr int SYS_WARTEN_MAX_MS = 10 * 60 * 1000;
int Sys_Run_Program(const char* program, const char* const* argv, int wait);

// The films of the intro (three) and the outro (one), in the order the player is given
// them: the registry values that name them and the names the installer records there
// (files of the resource directory).
constexpr int SYS_FILME = 4;
extern const char* const Sys_Film_Registry[SYS_FILME];
extern const char* const Sys_Film_Standardnamen[SYS_FILME];

// The intro player, "intro" beside the game's program, with the three intro videos
// of the resource directory; 1 when it ran. Says "Don't find Intro.exe" when it cannot.
// A film whose registry value is empty is left out (and noted in the debug log).
int Sys_Run_Intro();
// The same for the outro video, silently.
int Sys_Run_Outro();
// The player program that Sys_Run_Intro and Sys_Run_Outro start; tests name
// another one (nullptr returns to the one beside the game).
const char* Sys_Player_Program();

// Draws a skin and a hair colour (565 pixels) for a face's appearance word from
// the game's random table; either output may be NULL.
void Sys_Player_Colors(uint32_t aussehen, uint16_t* haar, uint16_t* haut);
