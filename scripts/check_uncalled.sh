#!/usr/bin/env bash
# Finds public functions that nothing calls: a function declared in a header of src/
# whose name shows up in src and tools only on declaration and definition lines (a line
# that starts with the return type). Only the game and its tools count as callers: what
# only tests, benchmarks or fuzz targets reach belongs in the module's test seams
# (<folder>/<module>_test.h, whose functions are not counted here), or the test reaches
# it through the function the game calls. Those kept on purpose
# are listed in scripts/uncalled_kept.txt; every other one is printed, and so is every
# kept one that is called now or gone, and the script exits 1.
# Usage: check_uncalled.sh [source root]   (default: the repository of this script)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
kept="scripts/uncalled_kept.txt"
ordner=()
for d in src tools; do [ -d "$d" ] && ordner+=("$d"); done

namen="$(grep -rhoE '^[A-Za-z_][^(=;]*[ *&][A-Za-z_][A-Za-z0-9_]*\(' --include='*.h' --exclude='*_test.h' src |
           grep -vE '^(return|typedef|using)[^A-Za-z0-9_]' | grep -oE '[A-Za-z_][A-Za-z0-9_]*\($' | tr -d '(' |
           sort -u)"

# Per name: the lines that only declare or define it, and the lines that use it.
ungerufen="$(grep -rhwF -f <(echo "$namen") "${ordner[@]}" | awk -v liste="$namen" '
  BEGIN { n = split(liste, a, "\n"); for (i = 1; i <= n; i++) name[a[i]] = 1 }
  {
    zeile = $0
    rest = zeile
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
      w = substr(rest, RSTART, RLENGTH)
      rest = substr(rest, RSTART + RLENGTH)
      if (!(w in name) || (w in gesehen)) continue
      gesehen[w] = 1
      if (zeile ~ ("^[A-Za-z_][^(=;]*[ *&]" w "[(]")) dekl[w] = 1; else benutzt[w] = 1
    }
    delete gesehen
  }
  END { for (w in dekl) if (!(w in benutzt)) print w }' | sort)"

behalten="$(awk '!/^[[:space:]]*(#|$)/ {print $1}' "$kept" | sort)"
fehler=0
while IFS= read -r w; do
  [ -n "$w" ] || continue
  echo "$w: nothing calls it; delete it, or list it in $kept with the reason it stays"
  fehler=1
done < <(comm -23 <(echo "$ungerufen") <(echo "$behalten"))
while IFS= read -r w; do
  [ -n "$w" ] || continue
  echo "$w: listed in $kept but called now, or gone; take it off the list"
  fehler=1
done < <(comm -13 <(echo "$ungerufen") <(echo "$behalten"))
if [ "$fehler" -ne 0 ]; then
  echo "Uncalled check failed."
  exit 1
fi
echo "Uncalled check passed: every public function is called, or kept on purpose in $kept."
