#!/usr/bin/env bash
# The layer check on small trees around a face: a face that includes another header of
# its folder is reported (the lower folders would get all of it), a module header that
# includes its folder's face passes, and so do the drawing helpers' header gfx/gfx.h and
# a face that includes a lower folder's face.
# Usage: schichten_gesicht.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
# including file : included header : 1 reported / 0 passes
for fall in "club/club.h:club/spieler.h:1" "menu/menu.h:menu/texte.h:1" \
            "club/spieler.h:club/club.h:0" "gfx/gfx.h:gfx/rastport.h:0" "club/club.h:menu/menu.h:0"; do
  datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/gfx" "$tmp/src/menu" "$tmp/src/club"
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
