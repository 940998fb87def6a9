#!/usr/bin/env bash
# The layer check on small trees below the transport: an os or platform file that
# includes a header of the game's floors, even a face, is reported; the faces of the
# drawing and menu framework pass, and above the transport a face is still the way up.
# Usage: schichten_unten.sh <check_layers.sh>
set -u
check="$1"
baum="os platform transport gfx"
meldung() { echo "*src/$1:1: $3 includes $2; nothing below the transport*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "platform/app.cpp:game/game.h:1" "platform/msg.cpp:club/club.h:1" \
                 "platform/sound.cpp:season/season.h:1" "os/os_text.cpp:match/match.h:1" \
                 "platform/msg.cpp:menu/menu.h:0" "platform/bink.cpp:gfx/gfx.h:0" "gfx/gfx.cpp:club/club.h:0"
