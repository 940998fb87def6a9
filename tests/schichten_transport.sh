#!/usr/bin/env bash
# The layer check on two small trees: a transport file that includes a higher folder's
# face is reported, one that includes only lower folders passes.
# Usage: schichten_transport.sh <check_layers.sh>
set -u
check="$1"
baum="platform transport menu net"
meldung() { echo "*src/$1:1: transport includes $2*"; }
source "$(dirname "$0")/schichten_fall.sh"
schichten_faelle "transport/verbindung.cpp:net/net.h:1" "transport/verbindung.cpp:menu/menu.h:1" \
                 "transport/verbindung.cpp:platform/msg.h:0" "transport/verbindung.cpp:transport/socket.h:0"
