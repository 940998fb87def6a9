#!/usr/bin/env bash
# Installs what is missing, builds the game (Release), prepares the work directory
# and starts Tessarol. Extra arguments go to the game (for example -i).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSAROL_TESTS=OFF -DTESSAROL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ -f "$root/scripts/prepare.sh" ]; then
  bash "$root/scripts/prepare.sh" "$build"
fi
exec "$build/tessarol" "$@"
