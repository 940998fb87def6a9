#!/usr/bin/env bash
# The layer check on small trees: a match file that includes a header of the match view is
# reported, even the view's face; the match still reaches the game's face, the menus still
# reach the view's face, and the view includes the match's headers.
# Usage: schichten_spiel.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
# including file : included header : 1 reported / 0 passes
for fall in "match/spielfeld_zweikampf.cpp:matchview/matchview.h:1" "match/spieltag.cpp:matchview/spielansicht.h:1" \
            "match/spielfeld.cpp:game/game.h:0" "menu/menue.cpp:matchview/matchview.h:0" \
            "matchview/spielansicht.cpp:match/spielfeld_meldung.h:0"; do
  datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  rm -rf "$tmp/src"
  for ordner in menu club season match matchview net screens game; do mkdir -p "$tmp/src/$ordner"; done
  printf '#include "%s"\n' "$kopf" > "$tmp/src/$datei"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/$datei:1: match includes $kopf; the match includes nothing of matchview"* ]]; then
      echo "$datei including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "$datei including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
