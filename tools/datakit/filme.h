// The films of the animation container: the office corner of the game shell, one
// looping film per competition picture, the wizard's and the training session's
// films, drawn here and encoded as video.
#pragma once
#include "datakit/leinwand.h"

#include <string>

namespace datakit {

// The office corner: it plays over the announcement badge at the top left of the
// shell (70 x 70 at 0, 0), a short loop that ends where it began.
constexpr int BUERO_BREITE = 70;
constexpr int BUERO_HOEHE = 70;
constexpr int BUERO_RATE = 12;
constexpr int BUERO_BILDER = 36;
// The shell opens entry 59 + picture number; competition pictures run 0..17.
constexpr int FILM_BUERO_ERSTER = 59;
constexpr int FILM_BUERO_ANZAHL = 18;
// Entry 77, the learned-attribute film.
constexpr int FILM_ATTRIBUT = FILM_BUERO_ERSTER + FILM_BUERO_ANZAHL;
constexpr int FILM_EINTRAEGE = FILM_ATTRIBUT + 1;

// Frame 1..BUERO_BILDER of the office film for competition picture p.
Leinwand buero_bild(int p, int bild);

// Writes the animation container (entry 8 stays empty).
// The scratch file for the encoder goes beside it. false on any failure.
bool animationen_bauen(const std::string& pfad);

} // namespace datakit
