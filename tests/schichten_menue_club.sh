#!/usr/bin/env bash
# The layer check on small trees: a menu or club file that includes the face of the screens
# or of the game's top floor is reported; the faces of the floors between them still pass,
# and so does a screen or the game that includes the menu's or the club's headers.
# Usage: schichten_menue_club.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
# including file : included header : 1 reported / 0 passes
for fall in "menu/menue.cpp:screens/screens.h:1" "menu/menue.cpp:game/game.h:1" \
            "club/nachspiel.cpp:screens/screens.h:1" "club/attribut.cpp:game/game.h:1" \
            "menu/menue.cpp:season/season.h:0" "menu/menue.cpp:matchview/matchview.h:0" \
            "club/nachspiel.cpp:season/season.h:0" "club/nachspiel.cpp:match/match.h:0" \
            "screens/tabelle.cpp:club/team.h:0" "game/ablauf.cpp:menu/menue.h:0"; do
  datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  ordner_von="${datei%%/*}"
  rm -rf "$tmp/src"
  for ordner in menu club season match matchview net screens game; do mkdir -p "$tmp/src/$ordner"; done
  printf '#include "%s"\n' "$kopf" > "$tmp/src/$datei"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/$datei:1: $ordner_von includes $kopf"* ]]; then
      echo "$datei including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "$datei including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
