#!/usr/bin/env bash
# The last part of the test command: the build types the builds before it do not test (Debug
# without the sanitizers, RelWithDebInfo, MinSizeRel, CMake's None, and none named, which
# CMakeLists.txt makes Release), each with the tests on and off, with gcc and with clang,
# must build too. It builds only what differs: every one is configured in build-types/, and
# one whose compile and link lines are all lines of a build already made (the Release builds
# of scripts/test_release.sh and scripts/test_clang.sh, or one made here before it) is not
# built again. Lines count as alike when they differ only in the build directory, in -g
# (debugging information changes no diagnostic) or, for a build without the tests, in
# -Werror (which only stops a build that would otherwise pass). So a build type that starts
# to differ, in its options or in what CMakeLists.txt does for it, is built here in full:
# its objects, its programs and the kit's run; none of its tests run. It also runs on its
# own, after those two scripts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
jobs="${TESSAROL_JOBS:-$(nproc)}"
top="$root/build-types"

# The compile and link lines of a configured build directory, one a line, as they read apart
# from the directory itself and from -g; with a second argument, apart from -Werror too.
zeilen() {
  local dir="$1" ohne_werror="${2:-}"
  {
    sed -n 's/^  "command": "\(.*\)",\{0,1\}$/\1/p' "$dir/compile_commands.json"
    find "$dir/CMakeFiles" -name link.txt -exec cat {} +
  } | awk -v dir="$dir" -v ohne_werror="$ohne_werror" '{
      # The directory as plain text: a pattern would read some of its characters otherwise.
      while ((i = index($0, dir)) > 0) $0 = substr($0, 1, i - 1) "@" substr($0, i + length(dir))
      zeile = ""
      for (f = 1; f <= NF; ++f)
        if ($f != "-g" && !(ohne_werror != "" && $f == "-Werror")) zeile = zeile " " $f
      print zeile
    }' | sort -u
}

# Writes the lines of build $1 that no build made so far has into $top/.eigen ($2 as zeilen's).
eigene_zeilen() {
  local dir="$1" ohne_werror="${2:-}" b
  for b in "${gebaut[@]}"; do zeilen "$b" "$ohne_werror"; done | sort -u > "$top/.gebaut"
  zeilen "$dir" "$ohne_werror" | comm -23 - "$top/.gebaut" > "$top/.eigen"
}

mkdir -p "$top"
trap 'rm -f "$top/.gebaut" "$top/.eigen"' EXIT
# "ohne": no build type named.
typen=(Debug None MinSizeRel RelWithDebInfo ohne)
for compiler in gcc clang; do
  if [ "$compiler" = gcc ]; then
    # As scripts/test_release.sh configures it: the system's compiler, which is gcc.
    wahl=(); vorbild="$root/build-release-test"
  else
    wahl=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++); vorbild="$root/build-clang"
  fi
  # Every build type with the tests on and off, configured side by side. The makefiles'
  # link lines are compared too.
  pids=()
  for typ in "${typen[@]}"; do
    for tests in ON OFF; do
      dir="$top/$compiler-$typ-tests-$tests"
      typ_wahl=(-DCMAKE_BUILD_TYPE="$typ"); [ "$typ" = ohne ] && typ_wahl=()
      cmake -S "$root" -B "$dir" -G "Unix Makefiles" "${typ_wahl[@]}" "${wahl[@]}" -DTESSAROL_TESTS=$tests \
        -DTESSAROL_BENCH=ON >"$dir.log" 2>&1 &
      pids+=($!)
    done
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || { echo "Konfigurieren fehlgeschlagen, siehe $top/$compiler-*.log" >&2; exit 1; }
  done
  gebaut=()
  # The Release build of the script before, brought up to the sources (when the test command
  # runs it, it is), so that a line it holds stands for an object compiled from them.
  if [ -f "$vorbild/compile_commands.json" ]; then
    cmake --build "$vorbild" -j"$jobs"
    gebaut+=("$vorbild")
  fi
  for tests in ON OFF; do
    for typ in "${typen[@]}"; do
      dir="$top/$compiler-$typ-tests-$tests"
      ohne_werror=""; [ "$tests" = OFF ] && ohne_werror=1
      if [ ${#gebaut[@]} -gt 0 ]; then
        eigene_zeilen "$dir" "$ohne_werror"
        if [ ! -s "$top/.eigen" ]; then
          echo "$compiler $typ, Tests $tests: gebaut wie ein schon gebautes"
          continue
        fi
        echo "$compiler $typ, Tests $tests: $(wc -l < "$top/.eigen") eigene Zeilen, wird gebaut"
      else
        echo "$compiler $typ, Tests $tests: wird gebaut"
      fi
      cmake --build "$dir" -j"$jobs"
      gebaut+=("$dir")
    done
  done
done
