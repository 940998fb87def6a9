#!/usr/bin/env bash
# The last part of the test command: builds the game, the tools, the tests and the
# benchmarks with clang as a Release build (no sanitizers, NDEBUG, optimised) in
# build-clang/ and runs every test once more, each test program in a few parts (the label
# "teile"), each part in one process in the program's own order (every test on its own runs
# in the sanitizer build, the whole programs in a shuffled order in scripts/test_release.sh),
# so that the code keeps building with more than one compiler and its tests pass. scripts/test.sh
# calls it after the player's build; it also runs on its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build-clang"
jobs="${TESSAROL_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSAROL_TESTS=ON -DTESSAROL_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 600 -LE "shuffled|einzeln"
