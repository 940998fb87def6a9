// The face of the screens towards the lower folders: the screens network play's start
// screen opens. (The game shell's screens the game registers with the menu.)
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
#pragma once

struct Screen_Icon;

// ---- disk.cpp
// The load panel.
// Opens the screen (main icon 1701) unless it is on the screen already.
void Disk_Screen_Laden_Oeffnen();
// The panels' buttons: load, save and cancel.
void Disk_Screen_Knopf(Screen_Icon* icon, int event);

// ---- editor.cpp
// The data editor, the only screen while it is open (main icon 3631); nothing when it
// is on the screen already.
void Editor_Screen_Oeffnen();

// ---- optionen.cpp
// The options panel's icons: 1762 to 1767, apart from the ranking and title screens'
// tabs (1743 to 1754), over which the panel opens. The game menu marks its entry while
// the panel (1764) shows.
constexpr int OPTIONEN_SCREEN_TAFEL = 1764;

