// Test view of the SDL display.
#pragma once

struct SDL_Window;

// How many frames the SDL display has sent to the window since the program began; a frame
// like the one on the screen is not sent.
unsigned Os_Video_Sdl_Gezeigt();
// The game's window while it is open, else nullptr.
SDL_Window* Os_Video_Sdl_Fenster();
