#!/usr/bin/env bash
# The check of the tests' temporary directory on small directories of its own: what a
# program that ended left is reported, a killed program's directory fails nothing. Then
# a real test program: ended normally it leaves nothing, killed it leaves its directory
# with its mark, and the check passes over it.
# Usage: temp_uebrig_faelle.sh <temp_uebrig.sh> <test program>
set -u
check="$1"
programm="$2"
wurzel="$(mktemp -d)"
trap 'rm -rf "$wurzel"' EXIT
fehler=0
n=0

# One case: the entries to make (a name ending in "/" is a directory), the exit status
# expected, and a line the check must print.
fall() {
    local erwartet="$1" zeile="$2"
    shift 2
    local d="$wurzel/fall$((n++))"
    mkdir -p "$d"
    for e in "$@"; do
        if [[ "$e" == */ ]]; then mkdir -p "$d/$e"; else mkdir -p "$(dirname "$d/$e")" && : >"$d/$e"; fi
    done
    local aus status
    aus="$(bash "$check" "$d")"
    status=$?
    if [[ $status != "$erwartet" || "$aus" != *"$zeile"* ]]; then
        echo "FAIL: $* -> status $status (expected $erwartet), output: $aus (expected a line with: $zeile)"
        fehler=1
    fi
}

# A killed program's directory with what its test had made: named, not counted.
fall 0 "not counted: prozess_test_data_11" prozess_test_data_11/tessarol_datakit_ab12/work/x prozess_test_data_11.laeuft
# What a test left in the directory of a program that ended.
fall 1 "prozess_test_data_12/tessarol_datakit_ab12" prozess_test_data_12/tessarol_datakit_ab12/work/x
fall 1 "prozess_test_os_13/.versteckt" prozess_test_os_13/.versteckt
# An ended program whose directory is empty left nothing.
fall 0 "" prozess_test_os_14/
# Beside a killed program's directory, what another program or a script left is reported.
fall 1 "left behind in $wurzel/fall$n: tessarol_x" prozess_test_os_15/ prozess_test_os_15.laeuft tessarol_x/
fall 1 "prozess_test_os_16/a" prozess_test_os_15/ prozess_test_os_15.laeuft prozess_test_os_16/a
fall 1 "left behind in $wurzel/fall$n: .datei" .datei
# A mark without its directory is something left, too.
fall 1 "prozess_test_os_17.laeuft" prozess_test_os_17.laeuft

# The real program ended normally: its directory and its mark are gone.
d="$wurzel/ende"
mkdir -p "$d"
TMPDIR="$d" "$programm" --gtest_filter=Kein.Test >/dev/null 2>&1
if [[ -n "$(ls -A "$d")" ]]; then
    echo "FAIL: a normal end left $(ls -A "$d")"
    fehler=1
fi

# Killed while it ran: its directory and mark stay, the check names them and passes.
d="$wurzel/getoetet"
mkdir -p "$d"
TMPDIR="$d" "$programm" --gtest_filter=Kein.Test --gtest_repeat=-1 >/dev/null 2>&1 &
pid=$!
for _ in $(seq 600); do
    [[ -e "$d/prozess_${programm##*/}_$pid.laeuft" && -d "$d/prozess_${programm##*/}_$pid" ]] && break
    sleep 0.1
done
: >"$d/prozess_${programm##*/}_$pid/angefangen"
kill -9 "$pid"
wait "$pid" 2>/dev/null
aus="$(bash "$check" "$d")"
status=$?
if [[ $status != 0 || "$aus" != *"not counted: prozess_${programm##*/}_$pid,"* ]]; then
    echo "FAIL: the killed program's directory: status $status, output: $aus; in the directory: $(ls -A "$d")"
    fehler=1
fi
exit "$fehler"
