#!/bin/sh
# The developer mode hands out money and takes the clubs out of the managers' hands: a
# player's build (NDEBUG) must hold none of it. $1 is the game-state loop compiled as in a
# release, $2 as in this build (a developer build keeps it, which shows the check bites).
set -e
frei="$1"
entwickler="$2"
for o in "$frei" "$entwickler"; do [ -f "$o" ] || { echo "fehlt: $o"; exit 1; }; done
if grep -aq quarbel "$frei" || nm -C "$frei" | grep -Eq 'entwickler_taste|U Bank_Ueberweisung|U Attribute_Test_Teams|U E1_Screen_Team_Automatisch_Aufstellen'; then
  echo "Entwicklermodus im Release-Objekt"; exit 1
fi
grep -aq quarbel "$entwickler" || { echo "Entwicklerobjekt ohne Entwicklermodus: die Pruefung sieht nichts"; exit 1; }
echo "1 passed, 0 failed"
