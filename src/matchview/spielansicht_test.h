// Test seams of the match view: what a test cannot reach through the module itself.
// Only tests and the module's own folder include this header.
#pragma once

// Forgets (0) or sets (1) that the manager was told of the view's missing resources.
void Spielansicht_Fehlen_Gemeldet_Setzen(int gemeldet);

// Called with every name label the scene draws: the player's object number and the label's
// screen rectangle.
using Spielansicht_Schild_Fn = void (*)(int objekt, int x, int y, int w, int h);
void Spielansicht_Schild_Hook_Setzen(Spielansicht_Schild_Fn fn);

// An animation's frame set from the file "anims.bin" of the resource folder, which holds
// the sets of all animations with sprites one after the other in animation order; the
// file is read once and kept until the animations are freed. Every set is checked as one
// from memory (Spielansicht_Framesatz_Aus_Speicher).
int Spielansicht_Framesatz_Aus_Datei(int animation, long* gesamt);

// The game itself does not call these; only the tests do.
void Spielansicht_Projektion_Umkehren(const Spielansicht_Daten* v, int px, int py, int* x, int* y);

// Two random clubs' colours (any club with colours) as the viewport's home and away
// colours; a viewport's own match's clubs when no draw finds one.
void Spielansicht_Zufallsfarben(Spielansicht_Daten* v);
Rastport* Spielansicht_Trikot_Bild(const uint8_t* farben, int art, int haar, int haut);
