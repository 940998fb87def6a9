#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), makes their seeds with the game's own writers and runs
# each target for a given time, a few at a time. Not part of the test command.
#
#   bash scripts/fuzz.sh [-t seconds] [-j parallel] [-b] [target ...]
#
#   -t   seconds per target (default 60)
#   -j   targets running at once (default 2)
#   -b   build only
#   target names are the file names of fuzz/ without .cpp; none means all of them.
#
# Everything lands in build-fuzz/: the programs fuzz_<target>, seeds/<target> (made
# anew by every run), corpus/<target> (grows from run to run), logs/<target>.log and,
# when a target finds something, findings/<target>/crash-* (or leak-*, timeout-*).
# Besides crashes, sanitizer reports and leaks, a run of more than 20 s and a single
# allocation above 512 MB count as findings: no reader may take memory for a size its
# input only claims. Replay one with build-fuzz/fuzz_<target> <file>; a fixed finding's file goes to
# tests/fuzz/funde/<target>/, where the normal test suite replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds=60
parallel=2
only_build=0
while getopts "t:j:b" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    b) only_build=1 ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

bash "$root/scripts/deps.sh"
# clang and its fuzzer runtime (libFuzzer lives in the compiler-rt package).
missing=()
for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then missing+=("$p"); fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere fehlende Pakete: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAROL_SANITIZE=ON -DTESSAROL_FUZZ=ON -DTESSAROL_TESTS=OFF \
  -DTESSAROL_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_alle -j"${J:-$(nproc)}"
[ "$only_build" -eq 1 ] && exit 0

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*.cpp; do
    name="$(basename "$f" .cpp)"
    [ "$name" = ziel ] || targets+=("$name")
  done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/logs"

run_target() {
  local name="$1" prog="$build/fuzz_$1"
  rm -rf "$build/seeds/$name"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  TESSAROL_FUZZ_SAAT="$build/seeds/$name" "$prog" >/dev/null
  "$prog" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 -rss_limit_mb=2560 -malloc_limit_mb=512 \
    -artifact_prefix="$build/findings/$name/" "$build/corpus/$name" "$build/seeds/$name" \
    >"$build/logs/$name.log" 2>&1 || true
}

running=0
for name in "${targets[@]}"; do
  if [ ! -x "$build/fuzz_$name" ]; then echo "kein Ziel: $name" >&2; exit 2; fi
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

# One line per target: executions, coverage (edges and features) and corpus at the end.
status=0
printf '%-22s %12s %8s %8s %8s  %s\n' Ziel Laeufe cov ft corpus Ergebnis
for name in "${targets[@]}"; do
  log="$build/logs/$name.log"
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)"
  done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)"
  cov="$(echo "$done_line" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)"
  ft="$(echo "$done_line" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || true)"
  corp="$(echo "$done_line" | grep -o 'corp: [0-9]*' | grep -o '[0-9]*' || true)"
  result="sauber"
  if ls "$build/findings/$name"/* >/dev/null 2>&1 || grep -q -E '^(==[0-9]+==ERROR|SUMMARY: )' "$log"; then
    result="FUND, siehe $log"
    status=1
  elif [ -z "$done_line" ]; then
    result="abgebrochen, siehe $log"
    status=1
  fi
  printf '%-22s %12s %8s %8s %8s  %s\n' "$name" "${runs:--}" "${cov:--}" "${ft:--}" "${corp:--}" "$result"
done
exit "$status"
