#!/usr/bin/env bash
# The second half of the test command: builds the game, the tools, the tests and the
# benchmarks with clang as a Release build (no sanitizers, NDEBUG, optimised) in
# build-clang/ and runs the tests once more, so that the code keeps building with more
# than one compiler and every test also passes in the build a player gets.
# scripts/test.sh calls it after the sanitizer run; it also runs on its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build-clang"
jobs="${TESSAROL_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSAROL_TESTS=ON -DTESSAROL_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 600
