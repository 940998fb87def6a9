#!/usr/bin/env bash
# The uncalled check on a small tree: only the game and its tools count as callers, so a
# public function that only a test, a benchmark or a fuzz target calls is reported, while
# one the game or a tool calls passes, and so does a hook of the module's test seams.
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
KOPF
printf 'void Bank_Uhr_Hook_Setzen(int (*fn)());\n' > "$tmp/src/club/bank_test.h"
cat > "$tmp/src/club/bank.cpp" <<'QUELLE'
int Bank_Spiel() { return 1; }
int Bank_Werkzeug() { return 2; }
int Bank_Nur_Test() { return 3; }
int Bank_Nur_Bench() { return 4; }
int Bank_Nur_Fuzz() { return 5; }
void Bank_Uhr_Hook_Setzen(int (*fn)()) { (void)fn; }
QUELLE
printf 'int main() { return Bank_Spiel(); }\n' > "$tmp/src/main.cpp"
printf 'int main() { return Bank_Werkzeug(); }\n' > "$tmp/tools/werkzeug.cpp"
printf 'TEST(Bank, X) { Bank_Uhr_Hook_Setzen(nullptr); EXPECT_EQ(Bank_Nur_Test(), 3); }\n' > "$tmp/tests/club/test_bank.cpp"
printf 'void lauf() { Bank_Nur_Bench(); }\n' > "$tmp/bench/bench_bank.cpp"
printf 'void ziel() { Bank_Nur_Fuzz(); }\n' > "$tmp/fuzz/fuzz_bank.cpp"
ausgabe="$(bash "$check" "$tmp" 2>&1)"; rc=$?
fehler=0
[ "$rc" -ne 0 ] || { echo "the check passed a tree with functions only tests call: $ausgabe"; fehler=1; }
for name in Bank_Nur_Test Bank_Nur_Bench Bank_Nur_Fuzz; do
  [[ "$ausgabe" == *"$name: nothing calls it"* ]] || { echo "$name was not reported: $ausgabe"; fehler=1; }
done
for name in Bank_Spiel Bank_Werkzeug Bank_Uhr_Hook_Setzen; do
  [[ "$ausgabe" != *"$name"* ]] || { echo "$name was reported: $ausgabe"; fehler=1; }
done
exit "$fehler"
