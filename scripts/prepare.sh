#!/usr/bin/env bash
# Prepares a fresh clone to start: the work directory and the registry file.
#   bash scripts/prepare.sh <build dir>
# The work directory is <build dir>/work (TESSAROL_WORK overrides it); the registry
# file is $TESSAROL_HOME/registry.ini (default ~/.config/tessarol/). Running it again
# changes nothing; a work directory already recorded in the registry is kept while
# it exists.
set -euo pipefail
build="$(cd "${1:?Aufruf: prepare.sh <build-verzeichnis>}" && pwd)"
work="${TESSAROL_WORK:-$build/work}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
"$build/registry_install" "$work"

# The config files of data/config go into the config folder of the work directory
# the registry names (a directory recorded earlier may differ from $work).
home="${TESSAROL_HOME:-$HOME/.config/tessarol}"
recorded="$(awk '
  /^\[/ { s = (tolower($0) == "[software\\talwex\\tessarol\\a_value]") ; next }
  s { i = index($0, "="); if (i > 0 && tolower(substr($0, 1, i - 1)) == "work_dir") v = substr($0, i + 1) }
  END { print v }' "$home/registry.ini" 2>/dev/null || true)"
if [ -n "$recorded" ] && [ -d "$recorded" ]; then work="$recorded"; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$work/config"
# The game writes config files of its own (the clubs and players files from the
# editor and the converters), and those are never overwritten. A stamp in the config
# folder keeps the checksum of each shipped file as it was last copied: a file that is
# missing is copied; a shipped file that changed since replaces its copy only while
# that copy is still as shipped; a copy the game changed stays, with a note.
# The shipped files themselves stay in config/ausgeliefert: the game offers them in place
# of a changed copy that it can no longer read.
stamp="$work/config/.ausgeliefert"
mkdir -p "$work/config/ausgeliefert"
summe() { sha256sum "$1" | cut -d' ' -f1; }
neu_stamp="$(mktemp "$work/config/.ausgeliefert.XXXXXX")"
trap 'rm -f "$neu_stamp"' EXIT
for f in "$root"/data/config/*; do
  [ -f "$f" ] || continue
  name="$(basename "$f")"
  target="$work/config/$name"
  geliefert="$(summe "$f")"
  zuletzt="$(awk -v n="$name" '$2 == n { print $1 }' "$stamp" 2>/dev/null || true)"
  if [ ! -f "$target" ]; then
    cp "$f" "$target"
  elif [ "$geliefert" != "$zuletzt" ]; then
    jetzt="$(summe "$target")"
    if [ "$jetzt" = "$geliefert" ]; then
      :
    elif [ -n "$zuletzt" ] && [ "$jetzt" = "$zuletzt" ]; then
      cp "$f" "$target"
    else
      echo "prepare.sh: $target wurde im Spiel geändert und bleibt; die ausgelieferte Fassung ist $f" >&2
    fi
  fi
  cmp -s "$f" "$work/config/ausgeliefert/$name" || cp "$f" "$work/config/ausgeliefert/$name"
  printf '%s  %s\n' "$geliefert" "$name" >> "$neu_stamp"
done
mv "$neu_stamp" "$stamp"
trap - EXIT

# The resource files, the intro and outro films and the music that the build made in
# <build dir>/work go into the recorded work directory when that is another one.
if [ "$work" != "$build/work" ] && [ -d "$build/work/resfile" ]; then
  mkdir -p "$work/resfile"
  for f in "$build"/work/resfile/*.res "$build"/work/resfile/*.avi "$build"/work/background.wav; do
    [ -f "$f" ] || continue
    case "$f" in */resfile/*) target="$work/resfile/$(basename "$f")" ;; *) target="$work/$(basename "$f")" ;; esac
    cmp -s "$f" "$target" || cp "$f" "$target"
  done
fi
