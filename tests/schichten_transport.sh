#!/usr/bin/env bash
# The layer check on two small trees: a transport file that includes a higher folder's
# face is reported, one that includes only lower folders passes.
# Usage: schichten_transport.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
for fall in "net/net.h:1" "menu/menu.h:1" "platform/msg.h:0" "transport/socket.h:0"; do
  kopf="${fall%:*}"; erwartet="${fall##*:}"
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/platform" "$tmp/src/transport" "$tmp/src/menu" "$tmp/src/net"
  printf '#include "%s"\n' "$kopf" > "$tmp/src/transport/verbindung.cpp"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/transport/verbindung.cpp:1: transport includes $kopf"* ]]; then
      echo "transport including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "transport including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
