// Pieces the office screens share: the white centred label of a button, the dimmed cover
// under a modal panel, an editor's button, a line-up list's draggable entry, the checked
// look-up of a player and the club the screens are for.
#pragma once
#include "club/team.h"

struct Icon_Raster;
struct Icon_Text_Eintrag;
struct Move_Struktur;
struct Screen_Icon;

// Makes the entry a button's label (font 9, white, centred) and hangs it on the button.
void Buero_Knopf_Label(Screen_Icon& knopf, Icon_Text_Eintrag& label);
// A full-screen, modal icon that dims what lies below it, at priority 16.
Screen_Icon Buero_Decke(int nummer);
// A modal button of an editor's panel at priority 18: its picture, the picture while
// pressed and its handler.
Screen_Icon Buero_Editor_Knopf(int nummer, int bild, int bild_an, int x, int y, void (*handler)(Screen_Icon*, int));

// Makes a built icon an entry the manager drags between the snap cells of a line-up list
// (drop group 0): its size, its handlers, its cells and its drag record. It holds no
// player yet (wert1 -1).
void Buero_Ziehbar(Screen_Icon& i, int breite, int hoehe, void (*ereignis)(Screen_Icon*, int),
                   void (*zeichnen)(Screen_Icon*, int, int, int), Icon_Raster* raster, Move_Struktur* move);
// True for a number of the players file.
bool Buero_Spieler_Gueltig(int spieler);
// A player's full name without font codes; "" for a number that is no player.
const char* Buero_Spieler_Name(int spieler);

namespace buero {
// The club whose manager sits at the screens: the active club.
inline int eigenes() { return Team_Globale.aktives_team; }
} // namespace buero
