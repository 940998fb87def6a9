#!/usr/bin/env bash
# Installs what is missing, builds the game, the tools and the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test on its own; then
# scripts/test_release.sh builds them as the play command builds the game (gcc, Release)
# and runs each test program whole in a shuffled order; then scripts/test_clang.sh builds
# everything again with clang and runs every test once more, in parts of each program; last
# scripts/test_build_types.sh compiles the build types those three do not, with gcc and
# clang, where their compile lines differ from those. The benchmarks are built in every build but the sanitizers'.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTESSAROL_SANITIZE=ON -DTESSAROL_TESTS=ON \
  -DTESSAROL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Each test runs here on its own under the sanitizers (the label "einzeln"); the whole programs
# once more in a shuffled order (the label "shuffled") run in the player's build, which is several
# times faster, and in parts of each program (the label "teile") in clang's.
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 600 -LE "shuffled|teile")
bash "$root/scripts/test_release.sh"
bash "$root/scripts/test_clang.sh"
bash "$root/scripts/test_build_types.sh"
