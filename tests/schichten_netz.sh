#!/usr/bin/env bash
# The layer check on small trees: a folder below net that includes any header of net,
# even its net/net.h, is reported; a folder above net including it, and a folder below
# net that makes its remote calls through the transport, pass.
# Usage: schichten_netz.sh <check_layers.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
for fall in "platform:net/net.h:1" "matchview:net/net.h:1" "menu:net/netzwerk.h:1" "screens:net/net.h:0" \
            "matchview:transport/fernaufruf.h:0"; do
  ordner="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/$ordner" "$tmp/src/net" "$tmp/src/transport"
  printf '#include "%s"\n' "$kopf" > "$tmp/src/$ordner/datei.cpp"
  ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
  if [ "$erwartet" = 1 ]; then
    if [ "$rc" -eq 0 ] || [[ "$ausgabe" != *"src/$ordner/datei.cpp:1: $ordner includes $kopf; nothing below net"* ]]; then
      echo "$ordner including $kopf was not reported: $ausgabe"; fehler=1
    fi
  elif [ "$rc" -ne 0 ]; then
    echo "$ordner including $kopf was reported: $ausgabe"; fehler=1
  fi
done
exit "$fehler"
