#!/usr/bin/env bash
# The uncalled check on a small tree: only the game and its tools count as callers, so a
# public function that only a test, a benchmark or a fuzz target calls is reported, while
# one the game or a tool calls passes, and so does a hook of the module's test seams. A
# name in a comment or a string literal is no call, while a call behind a string that
# holds "//" or a quote is one. A test seam that the game calls outside its own module's
# file is reported, and so is a function that only calls itself. The counting mode counts
# the kept names, those no test names, and the public functions only tests call.
# Usage: schichten_ungerufen.sh <check_uncalled.sh>
set -u
check="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/scripts" "$tmp/src/club" "$tmp/tests/club" "$tmp/tools" "$tmp/bench" "$tmp/fuzz"
: > "$tmp/scripts/uncalled_kept.txt"
cat > "$tmp/src/club/bank.h" <<'KOPF'
int Bank_Spiel();
int Bank_Werkzeug();
int Bank_Nur_Test();
int Bank_Nur_Bench();
int Bank_Nur_Fuzz();
int Bank_Nur_Kommentar();
int Bank_Nur_Text();
int Bank_Nach_Text();
int Bank_Nach_Zeichen();
int Bank_Rekursiv(int n);
KOPF
printf 'void Bank_Uhr_Hook_Setzen(int (*fn)());\nint Bank_Naht();\n' > "$tmp/src/club/bank_test.h"
cat > "$tmp/src/club/bank.cpp" <<'QUELLE'
int Bank_Spiel() { return 1; }
int Bank_Werkzeug() { return 2; }
int Bank_Nur_Test() { return 3; }
int Bank_Nur_Bench() { return 4; }
int Bank_Nur_Fuzz() { return 5; }
int Bank_Nur_Kommentar() { return 6; }
int Bank_Nur_Text() { return 7; }
int Bank_Nach_Text() { return 8; }
int Bank_Nach_Zeichen() { return 9; }
int Bank_Rekursiv(int n)
{
    return n > 0 ? Bank_Rekursiv(n - 1) : 0;
}
void Bank_Uhr_Hook_Setzen(int (*fn)()) { (void)fn; }
int Bank_Naht() { return 10; }
int bank_intern() { return Bank_Naht(); }
QUELLE
cat > "$tmp/src/main.cpp" <<'QUELLE'
// Bank_Nur_Kommentar() is not called here;
/* nor here: Bank_Nur_Kommentar();
   Bank_Nur_Kommentar(); */
const char* text = "Bank_Nur_Text()";
const char* adresse = "http://x"; int r = Bank_Nach_Text();
char zeichen = '"'; int s = Bank_Nach_Zeichen();
int main() { return Bank_Spiel() + 1'000 + r + s; }
QUELLE
printf 'int konto() { return Bank_Naht(); }\n' > "$tmp/src/club/konto.cpp"
printf 'int main() { return Bank_Werkzeug(); }\n' > "$tmp/tools/werkzeug.cpp"
printf 'TEST(Bank, X) { Bank_Uhr_Hook_Setzen(nullptr); EXPECT_EQ(Bank_Nur_Test() + Bank_Naht(), 13); }\n' \
  > "$tmp/tests/club/test_bank.cpp"
printf 'void lauf() { Bank_Nur_Bench(); }\n' > "$tmp/bench/bench_bank.cpp"
printf 'void ziel() { Bank_Nur_Fuzz(); }\n' > "$tmp/fuzz/fuzz_bank.cpp"
ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
fehler=0
[ "$rc" -ne 0 ] || { echo "the check passed a tree with functions only tests call: $ausgabe"; fehler=1; }
for name in Bank_Nur_Test Bank_Nur_Bench Bank_Nur_Fuzz Bank_Nur_Kommentar Bank_Nur_Text Bank_Rekursiv; do
  [[ "$ausgabe" == *"$name: nothing calls it"* ]] || { echo "$name was not reported: $ausgabe"; fehler=1; }
done
for name in Bank_Spiel Bank_Werkzeug Bank_Uhr_Hook_Setzen Bank_Nach_Text Bank_Nach_Zeichen; do
  [[ "$ausgabe" != *"$name"* ]] || { echo "$name was reported: $ausgabe"; fehler=1; }
done
[[ "$ausgabe" == *"src/club/konto.cpp: calls the test seam Bank_Naht"* ]] ||
  { echo "the game's call of a test seam was not reported: $ausgabe"; fehler=1; }
[[ "$ausgabe" != *"bank.cpp: calls the test seam"* ]] ||
  { echo "the seam's own file was reported: $ausgabe"; fehler=1; }
printf 'Bank_Nur_Kommentar  club/bank.cpp\nBank_Nur_Test  club/bank.cpp\n' > "$tmp/scripts/uncalled_kept.txt"
zaehlung="$(bash "$check" --zaehlen "$tmp" 2>&1)"
erwartet="kept: 2
kept, named by no test, benchmark or fuzz target: 1
  Bank_Nur_Kommentar
public, called only by tests, benchmarks or fuzz targets: 3
  Bank_Nur_Bench
  Bank_Nur_Fuzz
  Bank_Nur_Test"
[ "$zaehlung" = "$erwartet" ] || { echo "the counts are wrong: $zaehlung"; fehler=1; }
exit "$fehler"
