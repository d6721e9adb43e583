#!/bin/sh
# Keeps docs/protocol.md true: the commands it shows as examples are fed to the real program
# ("gaugix --check PROJECT --feed FEED") and the values the instruments end up with are
# compared with what the guide says. Every command used here must also stand in the guide, so
# an example that is changed there is changed here too.
#
# Usage: check_guide_examples.sh GAUGIX_BINARY GUIDE_MD
set -eu

gaugix=$1
guide=$2
[ -x "$gaugix" ] || { echo "no program at $gaugix" >&2; exit 1; }
[ -f "$guide" ] || { echo "no guide at $guide" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# One instrument per channel the examples use: numbers on numeric displays, texts on remote
# labels, and one formula over two channels for the silent update.
{
    printf 'GXSHEET\r\nname "Guide"\r\n'
    for ch in 1 5 7 12 25 30 31 100; do
        printf 'GXNUMERICDISP\r\ndenom "n%s"\r\nsource "#%s"\r\n' "$ch" "$ch"
    done
    for ch in 1 7 12 25; do
        printf 'GXREMOTELABEL\r\ndenom "t%s"\r\nsource "#%s"\r\n' "$ch" "$ch"
    done
    printf 'GXNUMERICDISP\r\ndenom "n30x31"\r\nsource "#30*#31"\r\n'
} >"$work/guide.gaux"

# Every case starts from these values, so a refused command shows as the value left alone.
baseline='#1F-99;
#5F-99;
#7F-99;
#12F-99;
#25F-99;
#30F-99;
#31F-99;
#100F-99;
#1S-;
#7S-;
#12S-;
#25S-;'

# instrument|expected value|command[|command...]  (commands in the order they are fed)
cases='n5|12|#5F12;
n5|12.5|#5F12.5;
n5|12.5|#5F12,5;
n5|-3|#5F-3;
n5|3|#5F+3;
n5|0.5|#5F.5;
n5|5|#5F5.;
n5|1500|#5F1.5E3;
n5|0.0015|#5F1,5e-3;
n5|42|#5F 42 ;
n5|7|#5F007;
n5|-0.25|#5F-0.25;
n5|1|#05F1;
n5|1|#005F1;
n5|-99|#5F;
n5|-99|#5Fabc;
n5|-99|#5F0x1F;
n5|-99|#5F1.234,5;
n5|-99|#5F1 000;
n5|-99|#5Fnan;
n5|-99|#5Finf;
n5|-99|#5F1E400;
n5|-99|#5F1E-400;
n5|-99|#5f1;
n100|-99|#1000F1;
t12|"Fan"|#12SFan;
t1|"3F"|#1S3F;
t25|"Test"|#25STest;
t25|""|#25S;
n7|3|#7F3;|#7SHot;
t7|"Hot"|#7F3;|#7SHot;
n31|-99|/#31F0.82;
n30x31|9.84|/#31F0.82;|#30F12;'

echo "$cases" | while IFS='|' read -r instrument expected commands; do
    printf '%s\n' "$baseline" >"$work/feed.txt"
    # The commands column may hold several, separated by "|".
    printf '%s\n' "$commands" | tr '|' '\n' | while IFS= read -r command; do
        [ -n "$command" ] || continue
        if ! grep -qF -- "$command" "$guide"; then
            echo "FAIL: $command is not in $(basename "$guide") any more; update this test"
            echo "$command" >>"$work/not-in-guide"
        fi
        printf '%s\n' "$command" >>"$work/feed.txt"
    done
    if ! "$gaugix" --check "$work/guide.gaux" --feed "$work/feed.txt" >"$work/out.txt" \
        2>"$work/err.txt"; then
        echo "FAIL: gaugix --check failed for $commands:"
        cat "$work/err.txt"
        echo "$commands" >>"$work/failures"
        continue
    fi
    actual=$(awk -F '\t' -v name="$instrument" '$3 == name { print $5 }' "$work/out.txt")
    if [ "$actual" = "$expected" ]; then
        echo "ok: $(echo "$commands" | tr '|' ' ') -> $instrument = $expected"
    else
        echo "FAIL: $(echo "$commands" | tr '|' ' ') -> $instrument = $actual, the guide says $expected"
        echo "$commands" >>"$work/failures"
    fi
done

if [ -f "$work/failures" ] || [ -f "$work/not-in-guide" ]; then
    echo "the guide's examples and the program disagree" >&2
    exit 1
fi
echo "every example checked agrees with the program"
