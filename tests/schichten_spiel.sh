#!/usr/bin/env bash
# The layer check on small trees: a match file that includes a header of the match view is
# reported, even the view's face; the match still reaches the game's face, the menus still
# reach the view's face, and the view includes the match's headers.
# Usage: schichten_spiel.sh <check_layers.sh>
set -u
check="$1"
baum="menu club season match matchview net screens game"
meldung() { echo "*src/$1:1: match includes $2; the match includes nothing of matchview*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "match/spielfeld_zweikampf.cpp:matchview/matchview.h:1" \
                 "match/spieltag.cpp:matchview/spielansicht.h:1" \
                 "match/spielfeld.cpp:game/game.h:0" "menu/menue.cpp:matchview/matchview.h:0" \
                 "matchview/spielansicht.cpp:match/spielfeld_meldung.h:0"
