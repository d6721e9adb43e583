#!/bin/sh
# The demo's capture of the simulator is a feed for the demo: fed in the project check, every
# instrument compiles, the sine's display ends on the capture's last sine value, and the demo's
# recorder writes one row per sine value (its first column) with the capture's times.
# usage: check_demo_capture.sh GAUGIX DEMO.gaux CAPTURE
set -eu
gaugix=$1
demo=$2
capture=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$gaugix" --check "$demo" --feed "$capture" --record "$out/record.csv" > "$out/check.txt"
last_sine=$(grep -F "	#10F" "$capture" | tail -n 1 | sed 's/.*#10F\(.*\);/\1/')
grep -q "^1	GXNUMERICDISP	Sinusspannung	ok	$last_sine\$" "$out/check.txt" || {
    echo "the sine display does not show $last_sine:"; cat "$out/check.txt"; exit 1; }
rows=$(grep -c '^[0-9]' "$out/record.csv")
values=$(grep -c '	#10F' "$capture")
[ "$rows" -eq "$values" ] || { echo "$rows rows for $values values"; exit 1; }
# The first row's time is the first sine value's time in the capture.
first_time=$(grep -m 1 '	#10F' "$capture" | cut -f 1)
first_row_time=$(grep -m 1 '^[0-9]' "$out/record.csv" | cut -d ';' -f 2 | tr ',' '.')
awk -v a="$first_time" -v b="$first_row_time" 'BEGIN { d = a - b; exit (d < -0.006 || d > 0.006) }' || {
    echo "first row at $first_row_time, first value at $first_time"; exit 1; }
echo "demo capture: $values values, $rows rows"
