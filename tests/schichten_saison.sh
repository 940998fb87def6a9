#!/usr/bin/env bash
# The layer check on small trees: a season file that includes a header of a folder above
# it is reported, even that folder's face; one that includes its own or a lower folder's
# header passes, and so does a higher folder that includes the season's face.
# Usage: schichten_saison.sh <check_layers.sh>
set -u
check="$1"
baum="club season match matchview net screens game"
meldung() { echo "*src/$1:1: season includes $2*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "season/news.cpp:game/game.h:1" "season/rangliste.cpp:screens/screens.h:1" \
                 "season/wettbewerblauf.cpp:matchview/matchview.h:1" "season/spielenetz.cpp:match/match.h:1" \
                 "season/news.cpp:net/net.h:1" "season/news.cpp:club/club.h:0" "season/news.cpp:season/kalender.h:0" \
                 "match/spieltag.cpp:season/season.h:0"
