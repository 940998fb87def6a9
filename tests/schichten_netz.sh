#!/usr/bin/env bash
# The layer check on small trees: a folder below net that includes any header of net,
# even its net/net.h, is reported; a folder above net including it, and a folder below
# net that makes its remote calls through the transport, pass.
# Usage: schichten_netz.sh <check_layers.sh>
set -u
check="$1"
baum="platform matchview menu screens net transport"
meldung() { echo "*src/$1:1: $3 includes $2; nothing below net*"; }
source "$(dirname "$0")/schichten_fall.sh"
# including file : included header : 1 reported / 0 passes
schichten_faelle "platform/datei.cpp:net/net.h:1" "matchview/datei.cpp:net/net.h:1" "menu/datei.cpp:net/netzwerk.h:1" \
                 "screens/datei.cpp:net/net.h:0" "matchview/datei.cpp:transport/fernaufruf.h:0"
