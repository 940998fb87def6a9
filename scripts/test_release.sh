#!/usr/bin/env bash
# The player's build under test: the game, the tools, the tests and the benchmarks built with
# gcc exactly as the play command configures the game (Release, optimised at -O2, no
# sanitizers), with the tests on and so with warnings as errors, in build-release-test/. The
# benchmarks are built here too, so that gcc compiles them optimised. gcc warns of some
# faults only when it optimises, and the other halves build gcc without optimising and
# clang optimised. Each test program runs here as a whole in a shuffled order (the label
# "shuffled"; the seed shows in the output), so that a test relying on what an earlier
# one left behind fails. scripts/test.sh calls it between the sanitizer run and the clang
# half; it also runs on its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build-release-test"
jobs="${TESSAROL_JOBS:-$(nproc)}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSAROL_TESTS=ON -DTESSAROL_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs"
cd "$build"
ctest --output-on-failure -j"$jobs" --timeout 1800 -L shuffled
