#!/bin/bash
# Counts of a few house-keeping patterns of the match engine and its view, for a tree or
# a revision: bash scripts/match_counts.sh [revision]. Each line: count, what is counted.
set -u
cd "$(dirname "$0")/.."
rev=${1:-}
zaehlen() { # pattern, paths...
    local muster=$1
    shift
    if [ -n "$rev" ]; then
        git grep -E -h "$muster" "$rev" -- "$@" 2>/dev/null | wc -l
    else
        git grep -E -h "$muster" -- "$@" 2>/dev/null | wc -l
    fi
}
zeile() { printf '%4d  %s\n' "$1" "$2"; }

echo "status bits of the match record"
zeile "$(zaehlen 'constexpr int32_t SF_STATUS_' src/match/spielfeld_daten.h)" "named in spielfeld_daten.h"
zeile "$(zaehlen 'constexpr int32_t (STATUS_|ST_)[A-Z_]* = 0x' src/match src/matchview)" "named again in a source file of the engine or the view"
zeile "$(zaehlen 'status & \(?0x[0-9A-Fa-f]{3,}' src/match src/matchview)" "raw masks of 3 or more hex digits tested on a status"

echo "sounds of a shown match"
zeile "$(zaehlen 'sound_erlaubt && .*frame_zaehler < 2|bool ton\(' src/match)" "the sound gate written in the engine"
zeile "$(zaehlen 'frame_zaehler < 2' src/matchview)" "the sound rule written in the view"
zeile "$(zaehlen 'void Spielansicht_(Zuschauer_Sound|Effekt_Sound|Zuschauer_Reaktion)\(int' src/matchview)" "view play functions taking a plain int for the kind"
zeile "$(zaehlen 'ZUSCHAUER_LAUTSTAERKE|int lautstaerke, int stufe' src)" "the unread crowd volume"

echo "raw numbers"
zeile "$(zaehlen 'Icon_Aus_Nummer\([0-9]+\)|Hauptmenue_Ereignis\(.*0x[0-9]' src/screens src/menu)" "raw main-menu icon or event"
zeile "$(zaehlen 'Runmodus\(\) [=!]= [0-9]|Runmodus\(\), [0-9]|Set_Runmodus\([0-9]|runmodus [=!]= [0-9]' src tests)" "raw run states"
zeile "$(zaehlen 'KI_(Angriff|Abwehr)\([^,()]*,[^,()]*,' src tests)" "KI_Angriff/KI_Abwehr given a side"
