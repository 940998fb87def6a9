// The save and load panels.
#pragma once

// The load panel.
// Opens the screen (main icon 1701) unless it is on the screen already.
void Disk_Screen_Laden_Oeffnen();
// The save panel.
// Opens the screen (main icon 1715) unless it is on the screen already.
void Disk_Screen_Speichern_Oeffnen();
