#!/usr/bin/env bash
# The layer check on small trees: a season file that includes a header of a folder above
# it is reported, even that folder's face; one that includes its own or a lower folder's
# header passes, and so does a higher folder that includes the season's face.
# Usage: schichten_saison.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
# including file : included header : 1 reported / 0 passes
for fall in "season/news.cpp:game/game.h:1" "season/rangliste.cpp:screens/screens.h:1" \
            "season/wettbewerblauf.cpp:matchview/matchview.h:1" "season/spielenetz.cpp:match/match.h:1" \
            "season/news.cpp:net/net.h:1" "season/news.cpp:club/club.h:0" "season/news.cpp:season/kalender.h:0" \
            "match/spieltag.cpp:season/season.h:0"; do
  datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  rm -rf "$tmp/src"
  for ordner in club season match matchview net screens game; do mkdir -p "$tmp/src/$ordner"; done
  printf '#include "%s"\n' "$kopf" > "$tmp/src/$datei"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/$datei:1: season includes $kopf"* ]]; then
      echo "$datei including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "$datei including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
