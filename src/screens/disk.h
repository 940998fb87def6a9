// The save and load panels: the ten save slots with their description, club, manager,
// squad strength and crest; a slot is chosen and loaded, or saved into under a
// description the manager types in place. Slot 9 is the weekly autosave's: it can be
// loaded but not saved into.
#pragma once
#include "screens/screens.h"

struct Screen_Icon;
struct Spielstand_Info;

constexpr int DISK_SCREEN_LADEN_TAFEL = 1701;
constexpr int DISK_SCREEN_LADEN = 1703;
constexpr int DISK_SCREEN_LADEN_ABBRECHEN = 1704;
constexpr int DISK_SCREEN_SPEICHERN_TAFEL = 1715;
constexpr int DISK_SCREEN_SPEICHERN = 1716;
constexpr int DISK_SCREEN_SPEICHERN_ABBRECHEN = 1717;
constexpr int DISK_SCREEN_SLOTS = 10;
constexpr int DISK_SCREEN_AUTOSAVE = 9;

void Disk_Screen_Klick(Screen_Icon* icon, int event);
void Disk_Screen_Zeichnen(Screen_Icon* icon, int x, int y, int flag);
// Reads the ten slot headers again.
void Disk_Screen_Koepfe_Lesen();
// The description the manager gave a save slot (at most 29 characters and the zero).
void Disk_Screen_Get_Spielstand_Name(int slot, char* name);
// The save panel.
// Opens the screen (main icon 1715) unless it is on the screen already.
void Disk_Screen_Speichern_Oeffnen();
