#!/usr/bin/env bash
# The layer check on small trees around a face: a face that includes another header of
# its folder is reported (the lower folders would get all of it), a module header that
# includes its folder's face passes, and so do the drawing helpers' header gfx/gfx.h and
# a face that includes a lower folder's face.
# Usage: schichten_gesicht.sh <check_layers.sh>
set -u
check="$1"
baum="gfx menu club"
meldung() { echo "*src/$1:1: *$2*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "club/club.h:club/spieler.h:1" "menu/menu.h:menu/texte.h:1" \
                 "club/spieler.h:club/club.h:0" "gfx/gfx.h:gfx/rastport.h:0" "club/club.h:menu/menu.h:0"
