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
for f in "$root"/data/config/*; do
  [ -f "$f" ] || continue
  target="$work/config/$(basename "$f")"
  cmp -s "$f" "$target" || cp "$f" "$target"
done

# The resource files and the music that the build made in <build dir>/work go into
# the recorded work directory when that is another one.
if [ "$work" != "$build/work" ] && [ -d "$build/work/resfile" ]; then
  mkdir -p "$work/resfile"
  for f in "$build"/work/resfile/*.res "$build"/work/background.wav; do
    [ -f "$f" ] || continue
    case "$f" in *.res) target="$work/resfile/$(basename "$f")" ;; *) target="$work/$(basename "$f")" ;; esac
    cmp -s "$f" "$target" || cp "$f" "$target"
  done
fi
