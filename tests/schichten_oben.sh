#!/usr/bin/env bash
# The layer check on small trees around the game's top floor: a lower folder that
# includes a module header of game/ is reported, one that includes its face passes, and
# the top floor itself includes any lower header.
# Usage: schichten_oben.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
# including file : included header : 1 reported / 0 passes
for fall in "screens/disk.cpp:game/ablauf.h:1" "screens/disk.cpp:game/spielstand.h:1" \
            "season/news.cpp:game/ablauf_test.h:1" \
            "net/spielstart.cpp:game/game.h:0" "game/ablauf.cpp:screens/einsetzen_1.h:0"; do
  datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/season" "$tmp/src/net" "$tmp/src/screens" "$tmp/src/game"
  printf '#include "%s"\n' "$kopf" > "$tmp/src/$datei"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/$datei:1: "*"$kopf"* ]]; then
      echo "$datei including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "$datei including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
