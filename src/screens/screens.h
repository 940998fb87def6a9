// The face of the screens towards the lower folders: the screens the game shell
// opens, and the few screen services the club modules call.
// Lower folders (the order is os < platform < transport < gfx < menu < club < season <
// match < matchview < net < screens < game) include no other header of this folder; what
// they may call here is declared below, and a new upward call adds its declaration here.
#pragma once

struct Screen_Icon;

// ---- bank_screen.cpp
// Opens the screen (main icon 2499) unless it is on the screen already.
void Bank_Screen_Oeffnen();

// ---- disk.cpp
// The load panel.
// Opens the screen (main icon 1701) unless it is on the screen already.
void Disk_Screen_Laden_Oeffnen();
// The save panel.
// Opens the screen (main icon 1715) unless it is on the screen already.
void Disk_Screen_Speichern_Oeffnen();
// The panels' buttons: load, save and cancel.
void Disk_Screen_Knopf(Screen_Icon* icon, int event);

// ---- editor.cpp
// The data editor, the only screen while it is open (main icon 3631); nothing when it
// is on the screen already.
void Editor_Screen_Oeffnen();

// ---- einsetzen_1.cpp
// Opens the screen (main icon 2401) unless it is on the screen already.
void E1_Screen_Oeffnen();

// ---- einsetzen_2.cpp
// Opens the screen (main icon 2438) unless it is on the screen already.
void E2_Screen_Oeffnen();

// ---- optionen.cpp
// The options panel's icons: 1762 to 1767, apart from the ranking and title screens'
// tabs (1743 to 1754), over which the panel opens. The game menu marks its entry while
// the panel (1764) shows.
constexpr int OPTIONEN_SCREEN_TAFEL = 1764;
// Opens the screen (main icon OPTIONEN_SCREEN_TAFEL) unless it is on the screen already.
void Optionen_Screen_Oeffnen();

// ---- rangliste.cpp
// The rankings (main icon 1742) and the titles (main icon 1760), unless on the screen already.
void Rangliste_Screen_Oeffnen();
void Erfolge_Screen_Oeffnen();

// ---- stadion_screen.cpp
// Opens the screen (main icon 1720) unless it is on the screen already.
void Stadion_Screen_Oeffnen();

// ---- taktik.cpp
// Opens the screen (main icon 2505) unless it is on the screen already.
void Taktik_Screen_Oeffnen();

// ---- training.cpp
// The training screen (main icon 3466) unless it is on the screen already.
void Training_Screen_Oeffnen();

// ---- trainingslager.cpp
// Opens the screen (main icon 3537) unless it is on the screen already.
void Trainingslager_Screen_Oeffnen();

// ---- transfer.cpp
// Opens the screen (main icon 3310) unless it is on the screen already.
void Transfer_Screen_Oeffnen();

// ---- werbung_screen.cpp
// Opens the screen (main icon 1734) unless it is on the screen already.
void Werbung_Screen_Oeffnen();

// ---- wettbewerb_screen.cpp
// First view.
// Opens the screen (main icon 815) unless it is on the screen already.
void Wettbewerb_Screen_1_Oeffnen();
// Second view.
// Opens the screen (main icon 837) unless it is on the screen already.
void Wettbewerb_Screen_2_Oeffnen();
// Third view.
// Opens the screen (main icon 849) unless it is on the screen already.
void Wettbewerb_Screen_3_Oeffnen();
