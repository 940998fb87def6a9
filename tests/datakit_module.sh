#!/usr/bin/env bash
# The kit's work directory is made anew only when the fingerprint of what the kit is made
# from changes, and of the game the fingerprint holds only the modules the kit draws with.
# A function of the game that the kit's own objects call but that is defined in a module
# outside the fingerprint would leave the work directory as an older form of that module
# drew it: each such function is reported.
# Usage: datakit_module.sh <the fingerprint's list of files> <game library> ...
set -euo pipefail
liste="$1"; shift
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

kit=(); module=()
while IFS= read -r datei; do
  case "$datei" in
    */CMakeFiles/datakit.dir/*) kit+=("$datei") ;;
    *.o) module+=("$datei") ;;
  esac
done < "$liste"
if [ ${#kit[@]} -eq 0 ] || [ ${#module[@]} -eq 0 ]; then
  echo "no objects of the kit or of the game in $liste"; exit 1
fi

# Names a set of objects defines for good (code and data; not the weak copies of inline
# functions and templates, which every object that uses them carries itself).
definiert() { nm -P --defined-only "$@" 2>/dev/null | awk '$2 ~ /^[TDBRGS]$/ { print $1 }' | sort -u; }
definiert "${kit[@]}" > "$tmp/kit"
nm -P -u "${kit[@]}" | awk '{ print $1 }' | sort -u | comm -23 - "$tmp/kit" > "$tmp/gerufen"
definiert "$@" > "$tmp/spiel"
definiert "${module[@]}" > "$tmp/module"
comm -12 "$tmp/gerufen" "$tmp/spiel" | comm -23 - "$tmp/module" > "$tmp/fehlt"
if [ -s "$tmp/fehlt" ]; then
  echo "the kit calls these functions of the game outside the modules its fingerprint holds:"
  c++filt < "$tmp/fehlt"
  exit 1
fi
# The check sees something: the kit does call functions of the game.
if ! comm -12 "$tmp/gerufen" "$tmp/module" | grep -q .; then
  echo "the kit calls no function of the game's modules: the check saw nothing"; exit 1
fi
