#!/usr/bin/env bash
# Measures what a network game sends: two copies of the game on loopback with the
# counter of scripts/netz_zaehler.py between them. The server's manager comes through
# the wizard, the client joins and takes TuS Ruhmborn; both then stand idle in their
# offices for IDLE seconds; the client's manager ends his turn and waits WAIT seconds for
# the server's, who then closes the client's notice and ends his; both watch their first
# match, the Supercup, in lock-step with the fast button held. Prints the bytes of the
# join, of the idle time per second, of the client's wait (and its record requests 1032)
# per second, and of the match per match minute.
#
#   bash scripts/netz_verkehr.sh <build dir> [IDLE seconds, default 30] [TICK, default 0] [WAIT seconds, default 10]
#
# TICK 0 runs both copies on the wall clock, as a player has it; TICK 16 on the virtual
# clock, as the tests do. The copies' folders stay in $NETZ_VERKEHR_DIR (default a new
# folder under /tmp) for a look.
set -u
build=$(cd "${1:?build dir}" && pwd)
idle=${2:-30}
tick=${3:-0}
warte=${4:-10}
quelle=$(cd "$(dirname "$0")/.." && pwd)
dir=${NETZ_VERKEHR_DIR:-$(mktemp -d /tmp/netz_verkehr.XXXXXX)}
mkdir -p "$dir"

# Two free game ports (the TCP port is the game port with its bytes swapped).
frei() {
    python3 -c 'import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); p = s.getsockname()[1]; s.close()
print(((p & 0xFF) << 8) | (p >> 8))'
}
server_port=$(frei)
proxy_port=$(frei)
while [ "$proxy_port" = "$server_port" ]; do proxy_port=$(frei); done

cat >"$dir/server_script.txt" <<EOF
2 move 390 536
4 click left
8 move 425 214
10 click left
14 move 759 519
16 click left
20 move 600 320
22 click left
26 text Server Chef
42 key Enter
46 move 472 215
48 click left
52 move 600 206
54 click left
58 move 600 206
60 click left
64 move 759 519
66 click left
71 move 110 425
73 click left
110 waitfor $dir/server_zug
111 move 688 421
113 click left
116 move 97 450
118 click left
122 move 745 582
124 click left
130 waitfor $dir/spiel_server
132 move 770 582
134 down left
150 waitfor $dir/ende_server
152 up left
154 quit
EOF

cat >"$dir/client_script.txt" <<EOF
2 move 390 536
4 click left
8 move 390 502
10 click left
14 move 270 460
16 click left
20 key Backspace
23 key Backspace
26 key Backspace
29 key Backspace
32 key Backspace
35 key Backspace
38 key Backspace
41 key Backspace
44 key Backspace
47 key Backspace
50 key Backspace
53 text 127.0.0.1
67 key Enter
71 waitfor $dir/server_da
73 move 425 214
75 click left
84 move 600 206
86 click left
94 move 600 376
96 click left
104 move 110 425
106 click left
143 waitfor $dir/client_zug
144 click right
148 move 97 450
150 click left
154 move 745 582
156 click left
163 waitfor $dir/spiel_client
165 move 770 582
167 down left
183 waitfor $dir/ende_client
185 up left
187 quit
EOF

starten() { # name port
    local k=$dir/$1
    mkdir -p "$k/home"
    local umgebung=(TESSAROL_HOME="$k/home" TESSAROL_WORK="$k/work")
    env "${umgebung[@]}" bash "$quelle/scripts/prepare.sh" "$build" >/dev/null || exit 1
    local uhr=()
    [ "$tick" != 0 ] && uhr=(TESSAROL_TICK="$tick")
    env "${umgebung[@]}" "${uhr[@]}" TESSAROL_ANKUENDIGUNGEN=0 TESSAROL_SCHNELLSIMULATION=2 TESSAROL_PORT="$2" \
        TESSAROL_VIDEO=null TESSAROL_SEED=1 TESSAROL_SCRIPT="$dir/$1_script.txt" TESSAROL_LOG="$k/log.txt" \
        SDL_AUDIODRIVER=dummy "$build/tessarol" -i >"$k/out.txt" 2>&1 &
    echo $!
}
jetzt() { date +%s.%N; }
warten() { # file pattern what
    local bis=$((SECONDS + 900))
    until grep -aEq "$2" "$1" 2>/dev/null; do
        if [ $SECONDS -gt $bis ]; then
            echo "no $3 in time; see $dir" >&2
            exit 1
        fi
        sleep 0.2
    done
}

python3 "$quelle/scripts/netz_zaehler.py" "$proxy_port" "$server_port" "$dir/verkehr.txt" &
proxy=$!
server=$(starten server "$server_port")
client=$(starten client "$proxy_port")
trap 'kill $client $server $proxy 2>/dev/null' EXIT

beginn=$(jetzt)
warten "$dir/server/log.txt" "Spielstart: 1 Manager" "server game"
touch "$dir/server_da"
warten "$dir/client/log.txt" "Zug: Team 45" "client's turn"
# The join is done when the client's manager has his first turn; the counter is given a
# moment to write what is under way.
beigetreten=$(jetzt)
sleep 1
idle_beginn=$(jetzt)
sleep "$idle"
idle_ende=$(jetzt)
touch "$dir/client_zug"
# The client's notice on the server's screen; the server's manager lets the client wait.
warten "$dir/server/log.txt" "von 45 .*hat seinen Zug beendet" "client's turn end on the server"
warten_beginn=$(jetzt)
sleep "$warte"
warten_ende=$(jetzt)
touch "$dir/server_zug"
warten "$dir/server/log.txt" "Spielansicht_Animationen_Laden" "match on the server"
touch "$dir/spiel_server"
warten "$dir/client/log.txt" "Spielansicht_Animationen_Laden" "match on the client"
touch "$dir/spiel_client"
spiel_beginn=$(jetzt)
warten "$dir/client/log.txt" "RAUSLAUFEN1: (9[0-9]|1[0-2][0-9])\. Minute" "final whistle on the client"
# The lock-step ends with the last minute signal; a turn the client starts after the
# whistle, before this script saw it, is not the match's.
spiel_ende=$(awk -v a="$spiel_beginn" -v b="$(jetzt)" '$1 >= a && $1 < b && $4 == "SIG" { t = $1 } END { printf "%.3f", t + 0.001 }' "$dir/verkehr.txt")
minuten=$(grep -aEo "RAUSLAUFEN1: (9[0-9]|1[0-2][0-9])" "$dir/client/log.txt" | tail -1 | grep -o "[0-9]*$")
touch "$dir/ende_client"
for _ in $(seq 300); do kill -0 "$client" 2>/dev/null || break; sleep 0.2; done
touch "$dir/ende_server"
for _ in $(seq 300); do kill -0 "$server" 2>/dev/null || break; sleep 0.2; done

summe() { python3 "$quelle/scripts/netz_zaehler.py" --summe "$dir/verkehr.txt" "$1" "$2"; }
bytes() { summe "$1" "$2" | tail -1 | grep -o "[0-9]*"; }
echo "== join (start to the client's first turn)"
summe "$beginn" "$beigetreten"
echo "== idle, $idle s"
summe "$idle_beginn" "$idle_ende"
echo "== the client waits for the server's turn, $warte s"
summe "$warten_beginn" "$warten_ende"
echo "== the match, $minuten minutes"
summe "$spiel_beginn" "$spiel_ende"
j=$(bytes "$beginn" "$beigetreten")
i=$(bytes "$idle_beginn" "$idle_ende")
w=$(bytes "$warten_beginn" "$warten_ende")
r=$(summe "$warten_beginn" "$warten_ende" | awk '$1 == 1032 { print $2 }')
s=$(bytes "$spiel_beginn" "$spiel_ende")
python3 -c "print('join: %d bytes; idle: %.0f bytes/s; waiting: %.0f bytes/s, %.1f requests 1032/s; match: %.0f bytes per match minute (%d minutes, %.1f s)' % ($j, $i / ($idle_ende - $idle_beginn), $w / ($warten_ende - $warten_beginn), ${r:-0} / ($warten_ende - $warten_beginn), $s / $minuten, $minuten, $spiel_ende - $spiel_beginn))"
echo "folders: $dir"
