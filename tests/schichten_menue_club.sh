#!/usr/bin/env bash
# The layer check on small trees: a menu or club file that includes the face of the screens
# or of the game's top floor is reported; the faces of the floors between them still pass,
# and so does a screen or the game that includes the menu's or the club's headers.
# Usage: schichten_menue_club.sh <check_layers.sh>
set -u
check="$1"
baum="menu club season match matchview net screens game"
meldung() { echo "*src/$1:1: $3 includes $2*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "menu/menue.cpp:screens/screens.h:1" "menu/menue.cpp:game/game.h:1" \
                 "club/nachspiel.cpp:screens/screens.h:1" "club/attribut.cpp:game/game.h:1" \
                 "menu/menue.cpp:season/season.h:0" "menu/menue.cpp:matchview/matchview.h:0" \
                 "club/nachspiel.cpp:season/season.h:0" "club/nachspiel.cpp:match/match.h:0" \
                 "screens/tabelle.cpp:club/team.h:0" "game/ablauf.cpp:menu/menue.h:0"
