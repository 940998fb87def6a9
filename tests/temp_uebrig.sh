#!/usr/bin/env bash
# What the tests left in their temporary directory: every test program works in a
# directory of its own there, "prozess_<program>_<pid>", beside a mark of the same name
# with ".laeuft" that its normal end takes away (tests/umgebung.cpp). Anything in the
# directory is reported and fails the check, but a program's directory that still has
# its mark: that program was killed or crashed, which fails its own test, and what it
# had no time to clear fails no other. Its directory is named, not counted.
# Usage: temp_uebrig.sh <directory>
set -u
tmp="$1"
uebrig=0
shopt -s nullglob dotglob
for eintrag in "$tmp"/*; do
    name="${eintrag##*/}"
    if [[ "$name" == prozess_*.laeuft && -f "$eintrag" && -d "${eintrag%.laeuft}" ]]; then
        continue
    fi
    if [[ "$name" == prozess_* && -d "$eintrag" && ! -L "$eintrag" ]]; then
        if [[ -f "$eintrag.laeuft" ]]; then
            echo "not counted: $name, its program did not end (killed or crashed)"
            continue
        fi
        inhalt=("$eintrag"/*)
        ((${#inhalt[@]} == 0)) && continue
        for e in "${inhalt[@]}"; do
            echo "left behind in $tmp: $name/${e##*/}"
        done
        uebrig=1
        continue
    fi
    echo "left behind in $tmp: $name"
    uebrig=1
done
exit "$uebrig"
