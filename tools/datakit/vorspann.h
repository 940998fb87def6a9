// The intro and the outro: four short films the intro player shows before the game
// takes over the screen and after it gave it back, drawn here and encoded as video
// files of the resource directory.
#pragma once
#include "datakit/leinwand.h"

#include <string>

namespace datakit {

constexpr int VORSPANN_BREITE = 800;
constexpr int VORSPANN_HOEHE = 600;
constexpr int VORSPANN_RATE = 20;
constexpr int VORSPANN_FILME = 4;

// Frame 1..frames(film) of film 0..3: the maker's sign, the stadium whose lights come
// on, the title (the intro, in the order the player is given them) and the farewell
// (the outro). The fonts come from the DejaVu faces in `schriftordner`.
int vorspann_bilder(int film);
Leinwand vorspann_bild(int film, int bild, const std::string& schriftordner);

// Writes the four films under their names (Sys_Film_Standardnamen) into the resource
// directory. false on any failure.
bool vorspann_bauen(const std::string& resdir, const std::string& schriftordner);

} // namespace datakit
