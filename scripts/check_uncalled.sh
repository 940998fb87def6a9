#!/usr/bin/env bash
# Finds public functions that nothing calls: a function declared in a header of src/
# whose name shows up in src and tools only on declaration and definition lines (a line
# that starts with the return type). Only the game and its tools count as callers: what
# only tests, benchmarks or fuzz targets reach belongs in the module's test seams
# (<folder>/<module>_test.h, whose functions are not counted here), or the test reaches
# it through the function the game calls. Those kept on purpose
# are listed in scripts/uncalled_kept.txt; every other one is printed, and so is every
# kept one that is called now or gone, and the script exits 1.
# The other way round, a test seam is for tests: a function declared in a <module>_test.h
# that the game or a tool calls outside the file that defines it is printed too; what the
# files of a folder share goes into a header of the folder's own (<module>_intern.h).
# A name in a comment or in a string literal calls nothing: the sources are read with
# both taken out.
# With --zaehlen it checks nothing and prints three counts instead, each with its names:
# the kept ones, the kept ones that no test, benchmark or fuzz target names either, and the
# public functions that only tests, benchmarks or fuzz targets call (their place is the
# module's test header).
# Usage: check_uncalled.sh [--zaehlen] [source root]   (default: the repository of this script)
set -euo pipefail
zaehlen=0
if [ "${1:-}" = "--zaehlen" ]; then zaehlen=1; shift; fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
kept="scripts/uncalled_kept.txt"
ordner=()
for d in src tools; do [ -d "$d" ] && ordner+=("$d"); done
pruefer=()
for d in tests bench fuzz; do [ -d "$d" ] && pruefer+=("$d"); done

# The sources without comments and literals, line for line, in a tree of their own.
kopie="$(mktemp -d)"
trap 'rm -rf "$kopie"' EXIT
find "${ordner[@]}" "${pruefer[@]}" -type f -print0 | KOPIE="$kopie" perl -0 -ne '
  chomp; my $datei = $_;
  open(my $ein, "<", $datei) or die "$datei: $!"; local $/; my $s = <$ein>; close $ein;
  # Left to right: a line comment, a block comment (its line breaks stay), a string, a
  # digit separator, a character literal.
  $s =~ s{ (//[^\n]*) | (/\*.*?\*/) | ("(?:\\.|[^"\\\n])*") | ((?<=[0-9A-Fa-f])\x27(?=[0-9A-Fa-f]))
           | (\x27(?:\\.|[^\x27\\\n])*\x27) }{
    defined $1 ? "" : defined $2 ? "\n" x ($2 =~ tr/\n//) : defined $3 ? "\"\"" : defined $4 ? "" : "\x27 \x27"
  }gsex;
  # A function that only calls itself is called by nothing: inside the body of a function
  # that a line starts to define, its own name is taken out.
  my $aus = "";
  while ($s =~ m{\G(.*?)^([A-Za-z_][^(=;\n]*[ *&])([A-Za-z_][A-Za-z0-9_]*)\(}gcms) {
    my ($vor, $kopf, $name) = ($1, $2, $3);
    $aus .= $vor . $kopf . $name . "(";
    my $pos = pos($s);
    # The parameters, then the body when one follows.
    my ($tiefe, $i) = (1, $pos);
    while ($i < length($s) && $tiefe > 0) {
      my $c = substr($s, $i++, 1);
      $tiefe++ if $c eq "("; $tiefe-- if $c eq ")";
    }
    my $nach = substr($s, $i);
    if ($nach =~ m{\A([^;{}()]*)\{}) {
      my $start = $i + length($1) + 1;
      ($tiefe, $i) = (1, $start);
      while ($i < length($s) && $tiefe > 0) {
        my $c = substr($s, $i++, 1);
        $tiefe++ if $c eq "{"; $tiefe-- if $c eq "}";
      }
      my $rumpf = substr($s, $start, $i - $start);
      $rumpf =~ s{\b\Q$name\E\b}{}g;
      $aus .= substr($s, $pos, $start - $pos) . $rumpf;
      pos($s) = $i;
    } else {
      pos($s) = $pos;
    }
  }
  $s = $aus . substr($s, pos($s) // 0);
  my $ziel = "$ENV{KOPIE}/$datei"; (my $pfad = $ziel) =~ s{/[^/]*$}{};
  system("mkdir", "-p", $pfad) unless -d $pfad;
  open(my $aus, ">", $ziel) or die "$ziel: $!"; print $aus $s; close $aus;
'
cd "$kopie"

dekl_muster='^[A-Za-z_][^(=;]*[ *&][A-Za-z_][A-Za-z0-9_]*\('
namen_aus() { grep -hoE "$dekl_muster" "$@" | grep -vE '^(return|typedef|using)[^A-Za-z0-9_]' |
                grep -oE '[A-Za-z_][A-Za-z0-9_]*\($' | tr -d '(' | sort -u; }
namen="$(find src -name '*.h' ! -name '*_test.h' -print0 | xargs -0 cat | namen_aus /dev/stdin)"
naht_namen="$(find src -name '*_test.h' -print0 | xargs -0 cat | namen_aus /dev/stdin)"

# Per name: the lines that only declare or define it, and the lines that use it.
ungerufen="$(grep -rhwF -f <(echo "$namen") "${ordner[@]}" | awk -v liste="$namen" '
  BEGIN { n = split(liste, a, "\n"); for (i = 1; i <= n; i++) name[a[i]] = 1 }
  {
    zeile = $0
    rest = zeile
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
      w = substr(rest, RSTART, RLENGTH)
      rest = substr(rest, RSTART + RLENGTH)
      if (!(w in name) || (w in gesehen)) continue
      gesehen[w] = 1
      if (zeile ~ ("^[A-Za-z_][^(=;]*[ *&]" w "[(]")) dekl[w] = 1; else benutzt[w] = 1
    }
    delete gesehen
  }
  END { for (w in dekl) if (!(w in benutzt)) print w }' | sort)"

# Per test seam: the files that use it outside a line that declares or defines it, and
# the source files that define it.
naht_gerufen=""
if [ -n "$naht_namen" ]; then
  naht_gerufen="$(grep -rnwF -f <(echo "$naht_namen") --include='*.cpp' --include='*.h' "${ordner[@]}" |
    grep -v '_test\.h:' | awk -v liste="$naht_namen" '
    BEGIN { n = split(liste, a, "\n"); for (i = 1; i <= n; i++) name[a[i]] = 1 }
    {
      datei = $0; sub(/:.*/, "", datei)
      zeile = $0; sub(/^[^:]*:[0-9]+:/, "", zeile)
      rest = zeile
      while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
        w = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        if (!(w in name)) continue
        if (zeile ~ ("^[A-Za-z_][^(=;]*[ *&]" w "[(]")) definiert[w, datei] = 1
        else if (!((w, datei) in gerufen)) { gerufen[w, datei] = 1; rufer[w] = rufer[w] " " datei }
      }
    }
    END {
      for (w in rufer) {
        m = split(rufer[w], d, " ")
        for (i = 1; i <= m; i++) if (d[i] != "" && !((w, d[i]) in definiert)) print w " " d[i]
      }
    }' | sort)"
fi

behalten="$(awk '!/^[[:space:]]*(#|$)/ {print $1}' "$root/$kept" | sort)"

if [ "$zaehlen" -eq 1 ]; then
  # The names that tests, benchmarks or fuzz targets use.
  geprueft=""
  if [ "${#pruefer[@]}" -gt 0 ] && [ -n "$ungerufen$behalten" ]; then
    geprueft="$(grep -rhowF -f <(printf '%s\n%s\n' "$ungerufen" "$behalten" | grep -v '^$') "${pruefer[@]}" |
      sort -u || true)"
  fi
  liste() { grep -v '^$' | sed 's/^/  /' || true; }
  zahl() { grep -c -v '^$' || true; }
  ungeprueft="$(comm -23 <(echo "$behalten") <(echo "$geprueft"))"
  nur_tests="$(comm -12 <(echo "$ungerufen") <(echo "$geprueft"))"
  echo "kept: $(echo "$behalten" | zahl)"
  echo "kept, named by no test, benchmark or fuzz target: $(echo "$ungeprueft" | zahl)"
  echo "$ungeprueft" | liste
  echo "public, called only by tests, benchmarks or fuzz targets: $(echo "$nur_tests" | zahl)"
  echo "$nur_tests" | liste
  exit 0
fi
fehler=0
while IFS= read -r w; do
  [ -n "$w" ] || continue
  echo "$w: nothing calls it; delete it, or list it in $kept with the reason it stays"
  fehler=1
done < <(comm -23 <(echo "$ungerufen") <(echo "$behalten"))
while IFS= read -r w; do
  [ -n "$w" ] || continue
  echo "$w: listed in $kept but called now, or gone; take it off the list"
  fehler=1
done < <(comm -13 <(echo "$ungerufen") <(echo "$behalten"))
while read -r w datei; do
  [ -n "$w" ] || continue
  echo "$datei: calls the test seam $w; declare what the game calls outside the seams' header"
  fehler=1
done <<< "$naht_gerufen"
if [ "$fehler" -ne 0 ]; then
  echo "Uncalled check failed."
  exit 1
fi
echo "Uncalled check passed: every public function is called, or kept on purpose in $kept."
