#!/usr/bin/env bash
# The layer check on small trees below the transport: an os or platform file that
# includes a header of the game's floors, even a face, is reported; the faces of the
# drawing and menu framework pass, and above the transport a face is still the way up.
# Usage: schichten_unten.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
# including file : included header : 1 reported / 0 passes
for fall in "platform/app.cpp:game/game.h:1" "platform/msg.cpp:club/club.h:1" \
            "platform/sound.cpp:season/season.h:1" "os/os_text.cpp:match/match.h:1" \
            "platform/msg.cpp:menu/menu.h:0" "platform/bink.cpp:gfx/gfx.h:0" "gfx/gfx.cpp:club/club.h:0"; do
  datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  ordner="${datei%%/*}"
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/os" "$tmp/src/platform" "$tmp/src/transport" "$tmp/src/gfx"
  printf '#include "%s"\n' "$kopf" > "$tmp/src/$datei"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/$datei:1: $ordner includes $kopf; nothing below the transport"* ]]; then
      echo "$datei including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "$datei including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
