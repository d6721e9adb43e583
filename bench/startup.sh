#!/usr/bin/env bash
# Start-up cost of the program on a project of 200 instruments and without a project, under the
# offscreen platform: wall time and peak memory until the deferred start-up has loaded the
# project and the window is shown, each beside an empty Qt window (bench_empty_window) started
# the same way, with the ratio of the medians of seven runs.
# Usage: bench/startup.sh [path/to/gaugix]   (default: build-rel, then build)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-}"
if [ -z "$binary" ]; then
    for candidate in build-rel/src/app/gaugix build/src/app/gaugix; do
        if [ -x "$candidate" ]; then binary="$candidate"; break; fi
    done
fi
[ -x "$binary" ] || { echo "build the program first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project="$work/panel.gaux"
{
    printf 'GXSHEET\r\nname "Blatt 1"\r\n'
    for i in $(seq 0 199); do
        if [ $((i % 2)) -eq 0 ]; then printf 'GXNUMERICDISP\r\n'; else printf 'GXNUMERICOUT\r\n'; fi
        printf 'denom "Instrument %d"\r\nsource "#%d"\r\n' "$i" $((100 + i % 50))
        printf 'position x=%d y=%d\r\nsize x=190 y=40\r\n' $(((i % 6) * 200)) $(((i / 6) * 45))
    done
} > "$project"

anchor="$(dirname "$binary")/../../bench/bench_empty_window"
[ -x "$anchor" ] || { echo "build bench_empty_window first" >&2; exit 1; }
binary=$(realpath "$binary")
anchor=$(realpath "$anchor")

export QT_QPA_PLATFORM=offscreen
cd "$work"
# Median wall seconds (to the millisecond) and median peak KB of seven runs of the command given.
measure() {
    local walls=() peaks=()
    for run in 1 2 3 4 5 6 7; do
        local start end
        start=$(date +%s.%N)
        local report
        report=$(/usr/bin/time -f "%M" "$@" 2>&1 >/dev/null) || true
        if grep -q "^Command \(exited\|terminated\)" <<<"$report"; then
            echo "run failed: $* ($(grep "^Command" <<<"$report"))" >&2
            exit 1
        fi
        peaks+=("$(tail -n 1 <<<"$report")")
        end=$(date +%s.%N)
        walls+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')")
    done
    echo "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n 4p)" \
         "$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n 4p)"
}
read -r anchor_wall anchor_kb < <(measure "$anchor")
read -r project_wall project_kb < <(measure "$binary" "$project" --quit-after-start)
read -r empty_wall empty_kb < <(measure "$binary" --quit-after-start)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "empty Qt window:       ${anchor_wall} s wall, ${anchor_kb} KB peak"
echo "200 instruments:       ${project_wall} s wall, ${project_kb} KB peak" \
     "($(ratio "$project_wall" "$anchor_wall")x wall, $(ratio "$project_kb" "$anchor_kb")x memory)"
echo "without a project:     ${empty_wall} s wall, ${empty_kb} KB peak" \
     "($(ratio "$empty_wall" "$anchor_wall")x wall, $(ratio "$empty_kb" "$anchor_kb")x memory)"
