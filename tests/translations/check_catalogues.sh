#!/usr/bin/env bash
# Every text in the code has a finished entry in each catalogue: the catalogues are brought up
# to date with the code in a scratch copy (as the update_translations target does), and lrelease
# must then find no unfinished or untranslated entry. A text written with tr() through an alias
# (no class name lupdate can see) lands in an empty context and fails too.
# Usage: check_catalogues.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
src="$1"
lupdate="$2"
lrelease="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for code in de en zh; do
    ts="$scratch/gaugix_$code.ts"
    cp "$src/translations/gaugix_$code.ts" "$ts"
    "$lupdate" "$src/src" -recursive -extensions cpp,h -locations none -no-obsolete \
        -source-language de -ts "$ts" >"$scratch/lupdate.log" 2>&1
    if grep -q '<name></name>' "$ts"; then
        echo "gaugix_$code.ts: texts without context (tr() called through an alias?)"
        status=1
    fi
    report="$("$lrelease" "$ts" -qm "$scratch/gaugix_$code.qm" 2>&1)"
    if ! grep -Eq '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" ||
        grep -q 'Ignored' <<<"$report"; then
        echo "gaugix_$code.ts is not complete; run the update_translations target and fill in:"
        echo "$report"
        grep -B2 'type="unfinished"' "$ts" | grep '<source>' | head -20
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "catalogues complete: de en zh"
exit "$status"
