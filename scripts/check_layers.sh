#!/usr/bin/env bash
# Keeps the layers of src/ visible: a folder may include any header of its own
# folder and of the folders below it, but of a folder above it only that folder's
# face, <folder>/<folder>.h. A module's test seams, <folder>/<module>_test.h, are
# included only by tests and by the module's own folder. The transport knows no game:
# it includes no header of a folder above it, not even a face; what it must tell the
# game goes through operations the game registers. Nor does the season include anything
# of the floors above it: what its daily run and its network requests tell them goes
# through operations the game and network play register. Network play has no face: no lower
# folder includes a header of net, not even net/net.h; what a lower floor does for it
# (the message pump's part, the end of the program, the transport's news) network play
# registers with that floor from above. The match includes nothing of the match view, not
# even its face: what a match makes heard or seen it writes down for the view to play, and
# what it asks of the view goes through the operations the view registers. Nothing below the transport (os, platform)
# includes a header of the game's floors, from club up, not even a face: what the platform
# must ask of the game, the game registers from above (App_Spiel_Setzen, Msg_Vereine_Setzen).
# The drawing and menu framework (gfx, menu) are no game floors: the platform still reaches
# them through their faces. Neither the menu nor the club includes the face of the screens or
# of the game's top floor: the screens the bar opens, the turn's end and what the club tells
# of a changed squad the game registers with them from above, and a rule the club needs lives
# on the club's floor or the season's. A face declares only what a lower
# folder calls, includes no other header of its folder, and no other header of its folder declares it again: a helper that
# every floor wants (a painter, a text tool) belongs on a lower floor, not in a face.
# (gfx/gfx.h is also the header of the drawing helpers, so only the second rule holds
# for it.) Prints every include and declaration that breaks these rules and exits 1.
# Usage: check_layers.sh [source root]   (default: the repository of this script)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
order=(os platform transport gfx menu club season match matchview net screens game)
# Folders that include nothing of a folder above them.
spielfrei=(transport season)
# Folders of which no lower folder includes anything.
ohne_gesicht=(net)
# "lower:upper": the lower folder includes nothing of that upper one, not even its face.
getrennt=(match:matchview)
# Folders that include nothing of the folders named after them, not even a face.
declare -A ohne_oben=([menu]="screens game" [club]="screens game")
# The transport, and the first of the game's floors: no folder below the former includes
# anything of the latter or a folder above it.
transport=transport
spiel_ab=club

declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
declare -A ohne_spiel
for name in "${spielfrei[@]}"; do ohne_spiel[$name]=1; done
declare -A nur_von_oben
for name in "${ohne_gesicht[@]}"; do nur_von_oben[$name]=1; done
declare -A getrennt_von
for paar in "${getrennt[@]}"; do getrennt_von[$paar]=1; done

fehler=0
muster='include[[:space:]]*"([^"]*)"'
# A folder that is not in the order would escape the check.
for dir in "$root"/src/*/; do
  name="$(basename "$dir")"
  if [ -z "${rank[$name]+x}" ]; then
    echo "src/$name/: folder missing from the layer order in scripts/check_layers.sh"
    fehler=1
  fi
done

for folder in "${order[@]}"; do
  [ -d "$root/src/$folder" ] || continue
  eigen=${rank[$folder]}
  # file:line:text of every quoted include, also through "../" (system headers are angled).
  while IFS= read -r treffer; do
    datei="${treffer%%:*}"; rest="${treffer#*:}"; zeile="${rest%%:*}"; text="${rest#*:}"
    [[ "$text" =~ $muster ]] || continue
    pfad="${BASH_REMATCH[1]}"
    pfad="${pfad#../}"
    ziel="${pfad%%/*}"
    [ "$ziel" != "$pfad" ] || continue
    [ -n "${rank[$ziel]+x}" ] || continue
    # A module's test seams (<module>_test.h) are for tests and the module's own folder.
    if [[ "$pfad" == *_test.h ]] && [ "$ziel" != "$folder" ]; then
      echo "${datei#"$root"/}:$zeile: $folder includes the test seams $pfad"
      fehler=1
      continue
    fi
    if [ "${rank[$ziel]}" -gt "$eigen" ] && [ -n "${ohne_spiel[$folder]+x}" ]; then
      echo "${datei#"$root"/}:$zeile: $folder includes $pfad; the $folder knows no folder above it"
      fehler=1
      continue
    fi
    if [ -n "${ohne_oben[$folder]+x}" ] && [[ " ${ohne_oben[$folder]} " == *" $ziel "* ]]; then
      echo "${datei#"$root"/}:$zeile: $folder includes $pfad; the $folder asks nothing of $ziel, the game registers what it needs from there"
      fehler=1
      continue
    fi
    if [ "${rank[$ziel]}" -gt "$eigen" ] && [ -n "${nur_von_oben[$ziel]+x}" ]; then
      echo "${datei#"$root"/}:$zeile: $folder includes $pfad; nothing below $ziel includes a header of it, $ziel registers what it needs"
      fehler=1
      continue
    fi
    if [ -n "${getrennt_von[$folder:$ziel]+x}" ]; then
      echo "${datei#"$root"/}:$zeile: $folder includes $pfad; the $folder includes nothing of $ziel, it writes down what $ziel shows and calls what $ziel registers"
      fehler=1
      continue
    fi
    if [ "$eigen" -lt "${rank[$transport]}" ] && [ "${rank[$ziel]}" -ge "${rank[$spiel_ab]}" ]; then
      echo "${datei#"$root"/}:$zeile: $folder includes $pfad; nothing below the transport includes a header of the game, the game registers what the $folder asks of it"
      fehler=1
      continue
    fi
    if [ "${rank[$ziel]}" -gt "$eigen" ] && [ "$pfad" != "$ziel/$ziel.h" ]; then
      echo "${datei#"$root"/}:$zeile: $folder includes $pfad; a lower folder includes only $ziel/$ziel.h of $ziel"
      fehler=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/src/$folder" || true)
done

# A face declares what the lower folders call, and only that: it includes no other header
# of its folder, which would hand the lower folders every declaration and record layout
# of that header along with it. (gfx/gfx.h is also the drawing helpers' header, and a
# folder without a face has nothing to hand down.)
for folder in "${order[@]}"; do
  face="$root/src/$folder/$folder.h"
  [ -f "$face" ] && [ "$folder" != gfx ] && [ -z "${nur_von_oben[$folder]+x}" ] || continue
  while IFS= read -r treffer; do
    [ -n "$treffer" ] || continue
    zeile="${treffer%%:*}"; text="${treffer#*:}"
    [[ "$text" =~ $muster ]] || continue
    pfad="${BASH_REMATCH[1]}"
    pfad="${pfad#../}"
    [ "${pfad%%/*}" = "$folder" ] && [ "$pfad" != "$folder/$folder.h" ] || continue
    echo "src/$folder/$folder.h:$zeile: the face includes $pfad whole; declare in the face only what a lower folder calls"
    fehler=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$face" || true)
done

# The functions a face declares: the name before the first parenthesis of a declaration.
face_namen() {
  grep -vE '^[[:space:]]*//' "$1" | grep -oE '^[A-Za-z_][^(=;]*[ *&][A-Za-z_][A-Za-z0-9_]*\(' |
    grep -oE '[A-Za-z_][A-Za-z0-9_]*\($' | tr -d '(' | sort -u
}

for i in "${!order[@]}"; do
  folder=${order[$i]}
  face="$root/src/$folder/$folder.h"
  [ -f "$face" ] || continue
  namen="$(face_namen "$face" || true)"
  [ -n "$namen" ] || continue
  alle="$(paste -sd'|' <<<"$namen")"
  while IFS= read -r treffer; do
    [ -n "$treffer" ] || continue
    datei="${treffer%%:*}"; rest="${treffer#*:}"; zeile="${rest%%:*}"
    echo "${datei#"$root"/}:$zeile: declares again what the face $folder/$folder.h declares"
    fehler=1
  done < <(find "$root/src/$folder" -name '*.h' ! -path "$face" -print0 |
             xargs -0 -r grep -nE "^[A-Za-z_][^(=;]*[ *&]($alle)\(" || true)
  [ "$folder" != gfx ] || continue
  tiefer=()
  for ((j = 0; j < i; j++)); do [ -d "$root/src/${order[$j]}" ] && tiefer+=("$root/src/${order[$j]}"); done
  [ "${#tiefer[@]}" -gt 0 ] || continue
  gerufen="$(grep -rhowF -f <(echo "$namen") "${tiefer[@]}" | sort -u || true)"
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    echo "src/$folder/$folder.h: declares $name, which no lower folder calls; declare it in its module's header"
    fehler=1
  done < <(comm -23 <(echo "$namen") <(echo "$gerufen"))
done

if [ "$fehler" -ne 0 ]; then
  echo "Layer check failed: declare what a lower folder calls in the face of the higher one, and only that, once."
  exit 1
fi
echo "Layer check passed: upward includes go through the faces only, and the faces declare only what lower folders call."
