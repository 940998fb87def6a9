#!/usr/bin/env bash
# Counts the places of src/ that keep or change, each in its own way, who plays on the
# network and where his turn stands: raw masks of the team and start-table flags, writes of
# the online and ready flags beside their setters, modules writing a peer slot's club, the
# client's test for a club not its own written out, holders of a network club's state, ends
# of a turn that bypass Ablauf_Zug_Beenden, and counts of "more than ten" starters beside
# Aufstellung_Elf_Steht. Prints one line per kind with its places, then the total. Fewer
# is better; the script changes nothing.
# Usage: netz_zustand.sh [source root]   (default: the repository of this script)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

gesamt=0
zaehlen() {
  local name="$1" treffer
  treffer="$(cat)"
  local n=0
  [ -n "$treffer" ] && n=$(printf '%s\n' "$treffer" | wc -l)
  printf '%-44s %3d\n' "$name" "$n"
  [ -n "$treffer" ] && [ "${NETZ_ZUSTAND_ORTE:-0}" = 1 ] && printf '%s\n' "$treffer" | sed 's/^/    /'
  gesamt=$((gesamt + n))
}

# Team and start-table flags tested or set with a number instead of their names.
zaehlen "raw masks of network flags" < <(grep -rnE '(\.flags|flags\))[[:space:]]*(&|\|=|&=)[[:space:]]*~?0x[0-9A-Fa-f]+|client_belegung\([^)]*\)[[:space:]]*&[[:space:]]*0x|z\.flags[[:space:]]*\|=[[:space:]]*0x' \
  src --include='*.cpp' --include='*.h' || true)

# The online and ready flags of a network club written beside Sitzung_Netz_Online_Setzen
# and Sitzung_Netz_Bereit_Setzen (the team record keeps them; only those two write them).
zaehlen "online/ready flags written beside setters" < <(grep -rnE 'flags[[:space:]]*(\|=|&=|\^=)[^;]*TEAM_FLAG_(NETZ_AKTIV|BEREIT)|TEAM_FLAGS[^;]*TEAM_FLAG_(NETZ_AKTIV|BEREIT)[^;]*(OR_FLAG|CLR_FLAG|XOR_FLAG|SET_FLAG)' \
  src --include='*.cpp' --include='*.h' | grep -v '^src/club/sitzung\.cpp:' || true)

# A peer slot's club written anywhere: the slot's own field, the pointer its close
# operation handed on, a slot emptied with its club in it (the transport's resets, while
# its slot holds a club), and the network module's record. One line per module.
slot_schreiber() {
  {
    grep -rlE 'Verbindung_Peer\[[^]]*\]\.team[[:space:]]*=[^=]|(^|[^.>])\bp\.team[[:space:]]*=[^=]|\*team[[:space:]]*=[[:space:]]*-1' \
      src --include='*.cpp' || true
    if grep -qE '^[[:space:]]*int team = -1;' src/transport/verbindung.h; then
      grep -rlE 'Verbindung_Peer_Struct\{\}' src/transport --include='*.cpp' || true
    fi
    grep -lE '(^|[^_a-z])vereine(\[[^]]*\])?[[:space:]]*=[^=]' src/net/netzmanager.cpp 2>/dev/null || true
  } | sort -u
}
zaehlen "modules writing a peer slot's club" < <(slot_schreiber)

# The client's test for another club, written out instead of Sitzung_Fremder_Verein.
zaehlen "copies of the client-foreign test" < <(grep -rnE '(Netzwerk_Ist_Client|ist_client)\(\)[[:space:]]*&&[[:space:]]*[a-z_0-9]+[[:space:]]*!=[[:space:]]*Internet_Sitzung\.aktuelles_team|^bool client_fremd\(int team\)' \
  src --include='*.cpp' | grep -v '^src/club/sitzung\.cpp:.*Sitzung_Fremder_Verein' || true)

# Module state that holds a network club's part: its slot's club (the transport's slot
# field, or the network module's record), whether it played, what the day waited for it,
# whether its turn was taken, what its client did last, what its turn paid and began. A
# container of the record or of its parts is found by their types whatever its name; the former holders beside the record by
# their names whatever their type (only declarations at a file's outer level: members and
# locals are indented).
zaehlen "holders of a network club's state" < <(grep -rnE '^(static[[:space:]]+)?std::(array|vector|map|unordered_map|deque|list)<[^;]*\b(Netz_Verein|Netz_Wartezeit|Netz_Taetigkeit|Client_Wartezeit|Taetigkeit|Verein_Zug|Zug_Zahlung)\b|^[A-Za-z][^(;=]*[[:space:]](netz_gespielt|client_warten|abgenommen|taetigkeit|zuege)[[:space:]]*([;={[]|$)' \
  src --include='*.cpp' || true; grep -nHE '^[[:space:]]*int team = -1;' src/transport/verbindung.h || true)

# Ends of a manager's turn that do not go through Ablauf_Zug_Beenden.
# Inside it, ablauf.cpp ends a turn of the menus and takes a client's (one line each).
zaehlen "turn ends beside Ablauf_Zug_Beenden" < <(grep -rnE '(^|[^_a-z])(Menue_Manager_Zug_Beenden\(\);|Spieltag_Server_Zug_Abnehmen\()' src --include='*.cpp' \
  | grep -vE '^src/match/spieltag\.cpp:[0-9]+:void Spieltag_Server_Zug_Abnehmen' \
  | grep -vE '^src/game/ablauf\.cpp:[0-9]+:        Menue_Manager_Zug_Beenden\(\);$|^src/game/ablauf\.cpp:[0-9]+:    Spieltag_Server_Zug_Abnehmen\(team\);$' || true)

# "More than ten" starters counted beside Aufstellung_Elf_Steht.
zaehlen "eleven counted beside Aufstellung_Elf_Steht" < <(grep -rnE 'SP_STATUS_STARTELF[^;]*\)[[:space:]]*(>[[:space:]]*10|>=[[:space:]]*11)' src --include='*.cpp' || true)

printf '%-44s %3d\n' "total" "$gesamt"
