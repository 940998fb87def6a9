// Test view of the SDL display.
#pragma once

struct SDL_Window;

// How many frames the SDL display has sent to the window since the program began; a frame
// like the one on the screen is not sent.
unsigned Os_Video_Sdl_Gezeigt();
// How many bytes of frames the SDL display has taken into its own memory: a whole frame
// for each one written through lock, the changed rows of one shown from the caller's.
unsigned long long Os_Video_Sdl_Uebernommen();
// The game's window while it is open, else nullptr.
SDL_Window* Os_Video_Sdl_Fenster();
