// Pieces the office screens (loans, sponsors, stadium, save and load, options) share:
// the white centred label of a button and the dimmed cover under a modal panel.
#pragma once

struct Icon_Text_Eintrag;
struct Screen_Icon;

// Makes the entry a button's label (font 9, white, centred) and hangs it on the button.
void Buero_Knopf_Label(Screen_Icon& knopf, Icon_Text_Eintrag& label);
// A full-screen, modal icon that dims what lies below it, at priority 16.
Screen_Icon Buero_Decke(int nummer);
