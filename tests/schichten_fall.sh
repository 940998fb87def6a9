# The skeleton of the layer check's runs on small trees, sourced by tests/schichten_*.sh.
# Each case makes one file in an otherwise empty tree, the file including one header,
# and runs the check over the tree: a case that must be reported must fail the check
# with the expected line, a case that must pass must pass it.
#
# The sourcing script sets, before it calls schichten_faelle with its cases:
#   check   the check script (the test's first argument)
#   baum    the folders of src/ that every tree has
#   meldung a function of a case (the including file, the included header, the file's
#           folder) that prints, as a glob, the output the check must give for it
# A case is "file:header:1" (reported) or "file:header:0" (passes), the file under src/.
# Exits 1 when a case went otherwise.

schichten_faelle() {
  local fehler=0 fall datei rest kopf erwartet ausgabe rc o
  schichten_tmp="$(mktemp -d)"
  trap 'rm -rf "$schichten_tmp"' EXIT
  for fall in "$@"; do
    datei="${fall%%:*}"; rest="${fall#*:}"; kopf="${rest%:*}"; erwartet="${rest##*:}"
    rm -rf "$schichten_tmp/src"
    for o in $baum; do mkdir -p "$schichten_tmp/src/$o"; done
    printf '#include "%s"\n' "$kopf" > "$schichten_tmp/src/$datei"
    ausgabe="$(bash "$check" "$schichten_tmp" 2>&1)"; rc=$?
    if [ "$erwartet" = 1 ]; then
      # The expected output is a glob.
      # shellcheck disable=SC2053
      if [ "$rc" -eq 0 ] || [[ "$ausgabe" != $(meldung "$datei" "$kopf" "${datei%%/*}") ]]; then
        echo "$datei including $kopf was not reported: $ausgabe"; fehler=1
      fi
    elif [ "$rc" -ne 0 ]; then
      echo "$datei including $kopf was reported: $ausgabe"; fehler=1
    fi
  done
  exit "$fehler"
}
