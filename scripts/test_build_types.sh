#!/usr/bin/env bash
# The last part of the test command: the build types the builds before it do not test (Debug
# without the sanitizers, RelWithDebInfo, MinSizeRel, CMake's None, and none named, which
# CMakeLists.txt makes Release), each with the tests on and off, with gcc and with clang,
# must compile too. Every one is configured in build-types/, and of each only the compile
# lines that no build before it compiled are compiled, with the precompiled headers they use
# (clang's only parsed and checked, see below); nothing is linked and no test runs. The
# builds before it are the sanitizer build (scripts/test.sh), the Release builds of
# scripts/test_release.sh and scripts/test_clang.sh, and the build types compiled here
# before. Lines count as alike when they differ only in the build directory, in -g
# (debugging information changes no diagnostic), in the sanitizer options (against the
# sanitizer build, which is a Debug build) or, for a build without the tests, in -Werror
# (which only stops a build that would otherwise pass). So an option or a precompiled
# header that one build type or compiler gives other files than the others is compiled
# here, with warnings as errors where the tests are on. It also runs on its own, after
# those builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
jobs="${TESSAROL_JOBS:-$(nproc)}"
top="$root/build-types"
mkdir -p "$top"

# Every compile line of a configured build directory: "<key>\t<directory>\t<object>\t<line>",
# the line as the shell runs it, the key the line as it compares (see above); with a second
# argument, -Werror is left out of the key too.
zeilen() {
  local dir="$1" ohne_werror="${2:-}"
  awk -v dir="$dir" -v ohne_werror="$ohne_werror" -v ohne_optimierung="${ohne_optimierung:-}" '
    function json(s,   r, i, c) {
      r = ""
      for (i = 1; i <= length(s); ++i) {
        c = substr(s, i, 1)
        if (c == "\\") { ++i; c = substr(s, i, 1) }
        r = r c
      }
      return r
    }
    /^  "directory": "/ { verz = $0; sub(/^  "directory": "/, "", verz); sub(/",?$/, "", verz); verz = json(verz) }
    /^  "command": "/ {
      zeile = $0; sub(/^  "command": "/, "", zeile); sub(/",?$/, "", zeile); zeile = json(zeile)
      if (!match(zeile, / -o [^ ]+/)) next
      objekt = substr(zeile, RSTART + 4, RLENGTH - 4)
      # The directory as plain text: a pattern would read some of its characters otherwise.
      s = zeile
      while ((i = index(s, dir)) > 0) s = substr(s, 1, i - 1) "@" substr(s, i + length(dir))
      n = split(s, teil, " "); schluessel = ""
      for (f = 1; f <= n; ++f) {
        t = teil[f]
        if (t == "-g" || t == "-fno-omit-frame-pointer" || t ~ /^-fsanitize=|^-fno-sanitize-recover=/) continue
        if (ohne_werror != "" && t == "-Werror") continue
        if (ohne_optimierung != "" && t ~ /^-O([0-3sz]|fast)?$/) continue
        schluessel = schluessel " " t
      }
      print schluessel "\t" verz "\t" objekt "\t" zeile
    }' "$dir/compile_commands.json"
}

# Compiles the lines of $2 (as zeilen prints them) in build directory $1, the precompiled
# headers their lines include first; any that fails stops the script. With a third argument
# the files are only parsed and checked (-fsyntax-only), their precompiled headers made.
kompilieren() {
  local dir="$1" liste="$2" nur_pruefen="${3:-}" skripte="$1/.zeilen"
  rm -rf "$skripte"; mkdir -p "$skripte"
  # The precompiled headers the lines use: a word "<dir>/CMakeFiles/<target>.dir/cmake_pch.hxx"
  # (gcc's -include, clang's -Xclang -include) names "<target>.dir/cmake_pch.hxx.gch" or ".pch".
  zeilen "$dir" | awk -F'\t' -v liste="$liste" -v skripte="$skripte" -v dir="$dir/" -v nur_pruefen="$nur_pruefen" '
    BEGIN { while ((getline z < liste) > 0) { split(z, t, "\t"); eigen[t[3]] = 1; zeile[t[3]] = z } }
    function skript(pfad, z, zusatz,   t) {
      split(z, t, "\t")
      printf "set -e\ncd \"%s\"\nmkdir -p \"$(dirname \"%s\")\"\n%s%s\n", t[2], t[3], t[4], zusatz > pfad
      close(pfad)
    }
    { alle[$3] = $0 }
    END {
      for (o in eigen) {
        split(zeile[o], t, "\t"); n = split(t[4], w, " ")
        for (f = 1; f <= n; ++f)
          if (index(w[f], dir) == 1 && w[f] ~ /\/cmake_pch\.hxx$/) {
            h = substr(w[f], length(dir) + 1)
            if ((h ".gch") in alle) kopf[h ".gch"] = 1
            if ((h ".pch") in alle) kopf[h ".pch"] = 1
          }
      }
      n = 0; for (p in kopf) skript(skripte "/kopf" ++n ".sh", alle[p], "")
      n = 0
      for (o in eigen)
        if (!(o in kopf)) skript(skripte "/zeile" ++n ".sh", zeile[o], nur_pruefen != "" && o !~ /cmake_pch\.hxx\.[gp]ch$/ ? " -fsyntax-only" : "")
    }'
  local status=0
  if compgen -G "$skripte/kopf*.sh" >/dev/null; then
    ls "$skripte"/kopf*.sh | xargs -P "$jobs" -n 1 bash || status=1
  fi
  if [ $status -eq 0 ] && compgen -G "$skripte/zeile*.sh" >/dev/null; then
    ls "$skripte"/zeile*.sh | xargs -P "$jobs" -n 1 bash || status=1
  fi
  rm -rf "$skripte"
  return $status
}

# "ohne": no build type named.
typen=(Debug None MinSizeRel RelWithDebInfo ohne)
for compiler in gcc clang; do
  if [ "$compiler" = gcc ]; then
    # As scripts/test.sh and scripts/test_release.sh configure them: the system's compiler, gcc.
    wahl=(); vorbilder=("$root/build-test" "$root/build-release-test"); nur_pruefen=""; ohne_optimierung=""
  else
    # clang gives its warnings while it parses, whatever it optimises after: its files are only
    # parsed and checked, against precompiled headers made with their build type's options.
    # What it parses does not depend on how far it optimises, so lines that differ only in
    # the optimisation level count as alike: MinSizeRel and RelWithDebInfo parse as Release
    # does, no build type as Debug does.
    wahl=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++); vorbilder=("$root/build-clang"); nur_pruefen=1
    ohne_optimierung=1
  fi
  # Every build type with the tests on and off, configured side by side.
  pids=()
  for typ in "${typen[@]}"; do
    for tests in ON OFF; do
      dir="$top/$compiler-$typ-tests-$tests"
      typ_wahl=(-DCMAKE_BUILD_TYPE="$typ"); [ "$typ" = ohne ] && typ_wahl=()
      cmake -S "$root" -B "$dir" "${typ_wahl[@]}" "${wahl[@]}" -DTESSAROL_TESTS=$tests -DTESSAROL_BENCH=ON \
        >"$dir.log" 2>&1 &
      pids+=($!)
    done
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || { echo "Konfigurieren fehlgeschlagen, siehe $top/$compiler-*.log" >&2; exit 1; }
  done
  # The keys compiled so far, as they are and without -Werror. The builds before this script,
  # brought up to the sources (when the test command runs it, they are), so that a key they
  # hold stands for a line compiled from them.
  : > "$top/.gebaut"; : > "$top/.gebaut-ohne-werror"
  for vorbild in "${vorbilder[@]}"; do
    if [ -f "$vorbild/compile_commands.json" ]; then
      cmake --build "$vorbild" -j"$jobs"
      zeilen "$vorbild" | cut -f1 >> "$top/.gebaut"
      zeilen "$vorbild" 1 | cut -f1 >> "$top/.gebaut-ohne-werror"
    fi
  done
  for tests in ON OFF; do
    for typ in "${typen[@]}"; do
      dir="$top/$compiler-$typ-tests-$tests"
      if [ "$tests" = ON ]; then gebaut="$top/.gebaut"; ohne_werror=""; else gebaut="$top/.gebaut-ohne-werror"; ohne_werror=1; fi
      zeilen "$dir" "$ohne_werror" | awk -F'\t' -v gebaut="$gebaut" '
        BEGIN { while ((getline k < gebaut) > 0) schon[k] = 1 } !($1 in schon)' > "$top/.eigen"
      if [ ! -s "$top/.eigen" ]; then
        echo "$compiler $typ, Tests $tests: kompiliert wie ein schon gebautes"
        continue
      fi
      echo "$compiler $typ, Tests $tests: $(wc -l < "$top/.eigen") eigene Zeilen, werden kompiliert"
      kompilieren "$dir" "$top/.eigen" "$nur_pruefen" || { echo "$compiler $typ, Tests $tests: Fehler" >&2; exit 1; }
      # What compiled here without -Werror stands for itself only in the builds without it.
      if [ "$tests" = ON ]; then zeilen "$dir" | cut -f1 >> "$top/.gebaut"; fi
      zeilen "$dir" 1 | cut -f1 >> "$top/.gebaut-ohne-werror"
    done
  done
done
rm -f "$top/.gebaut" "$top/.gebaut-ohne-werror" "$top/.eigen"
