// Player faces: the head bases and the parts the game lays over them (all 85 x 100,
// parts keyed on 0 with an alpha plane for soft edges), and the two tint masks
// that mark the shirt and its collar for the club's colours.
#pragma once
#include "datakit/leinwand.h"

namespace datakit {

constexpr int GESICHT_B = 85, GESICHT_H = 100;

// Type 0 and type 1 differ in the shirt (round collar, V-neck) and the backdrop.
Leinwand gesicht_basis(int typ);
Leinwand gesicht_kopf(int n);      // head, ears and neck: shape n / 6, skin tone n % 6
Leinwand gesicht_nase_mund(int n); // nose n % 5, mouth n / 5 % 6
Leinwand gesicht_haare(int n);     // style n / 6, colour n % 6; 60 shaved, 61 bald
Leinwand gesicht_augen(int n);     // eyes n % 5, brows n / 5 % 6
Leinwand gesicht_bart(int n);      // 0..11 clean-shaven, then stubble, moustache, goatee, beard, chin strap
// The shirt (farbe 0) or its collar (farbe 1) of a type's base, as coverage.
Leinwand gesicht_maske(int typ, int farbe);

} // namespace datakit
