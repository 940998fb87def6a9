#!/usr/bin/env bash
# Prepares a fresh clone to start: the work directory and the registry file.
#   bash scripts/prepare.sh <build dir>
# The work directory is <build dir>/work (TESSAROL_WORK overrides it); the registry
# file is $TESSAROL_HOME/registry.ini (default ~/.config/tessarol/). Running it again
# changes nothing; a work directory already recorded in the registry is kept while
# it exists.
set -euo pipefail
build="$(cd "${1:?Aufruf: prepare.sh <build-verzeichnis>}" && pwd)"
work="${TESSAROL_WORK:-$build/work}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
"$build/registry_install" "$work"
