// The player card and the attribute panels: the card with its buttons, the attribute
// pictures in every size the screens draw them, the type plates, the fitness gauge, the
// status marks and the pieces of the attribute pop-up. Same look as the frame: slate
// panels, teal accents, gold for what is chosen.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

constexpr int ATTRIBUTE = 54;  // 0..52 and the star 53

// The player-type colours of the screens by type 0..3 (keeper white, defender green,
// midfielder amber, forward red), and darker plates that white text reads on.
constexpr Farbe TYP_FARBE[4] = {rgb(248, 248, 248), rgb(72, 200, 152), rgb(206, 224, 56), rgb(192, 112, 56)};
constexpr Farbe TYP_PLATTE[4] = {rgb(78, 86, 102), rgb(26, 104, 78), rgb(112, 118, 24), rgb(128, 54, 30)};

// The sizes an attribute picture comes in (picture 8000 + 54 x size + attribute).
enum class Attributgroesse {
    gross,        // 8000: the card's active attributes, 64 pixels
    training,     // 8054: the training screen's window, 56 pixels
    klein_an,     // 8108: a selected row, 15 pixels with a gold rim
    winzig,       // 8162: the formation plates, 12 pixels
    klein,        // 8216: rows and pop-ups, 15 pixels
    mittel,       // 8270: the card's owned attributes, 38 pixels
};
Leinwand attribut_bild(int attribut, Attributgroesse g);

// The plate behind shirt number and type on the card, by type 0 keeper .. 3 forward.
Leinwand typ_plakette(int art);
// The fitness gauge, 0 fresh .. 4 worn out.
Leinwand fitness(int stufe);
// 0 red card, 1 yellow-red, 2 yellow card, 3 injured.
Leinwand status_zeichen(int art);

Leinwand karte();
Leinwand karte_attributleiste();
enum class Kartenknopf { links, rechts, talente, schliessen };
// Pressed or not; an arrow may also be drawn inactive.
Leinwand karten_knopf(Kartenknopf k, bool gedrueckt, bool inaktiv = false);
Leinwand aktiv_marke();

// The attribute pop-up and window.
Leinwand popup_kopf();
Leinwand popup_zeile(bool an, bool letzte);
Leinwand popup_leer();
Leinwand popup_marke(bool negativ);
Leinwand popup_decke();
enum class Popupknopf { schliessen, zurueck, vor };
Leinwand popup_knopf(Popupknopf k, bool aktiv);
Leinwand popup_typ(int art);

} // namespace datakit
