// A window over the match moved with the left mouse button: it is held where the pointer
// took it and follows the pointer, kept within its bounds, until the button is let go,
// over the window or away from it.
#pragma once

struct Screen_Icon;

struct Fenster_Griff {
    bool zieht = false;
    int x = 0, y = 0;  // where the pointer holds the window, from its corner
};

// The pointer is over the window: with the button down (and the caller allowing it) the
// window is held, from where the pointer first took it; otherwise it is let go.
void Fenster_Griff_Fassen(Fenster_Griff& g, const Screen_Icon& s, bool erlaubt = true);
// While held the window follows the pointer, x within lo_x..hi_x and y from lo_y to where
// its foot meets the control bar; a button let go ends the hold. Whether it was held.
bool Fenster_Griff_Folgen(Fenster_Griff& g, Screen_Icon& s, int lo_x, int hi_x, int lo_y);
