#!/usr/bin/env bash
# The layer check on small trees around the game's top floor: a lower folder that
# includes a module header of game/ is reported, one that includes its face passes, and
# the top floor itself includes any lower header.
# Usage: schichten_oben.sh <check_layers.sh>
set -u
check="$1"
baum="season net screens game"
meldung() { echo "*src/$1:1: *$2*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "screens/disk.cpp:game/ablauf.h:1" "screens/disk.cpp:game/spielstand.h:1" \
                 "season/news.cpp:game/ablauf_test.h:1" \
                 "net/spielstart.cpp:game/game.h:0" "game/ablauf.cpp:screens/einsetzen_1.h:0"
