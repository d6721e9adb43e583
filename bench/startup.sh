#!/usr/bin/env bash
# Start-up cost of the program on a project of 200 instruments under the offscreen platform:
# wall time and peak memory until the deferred start-up has loaded the project and the window
# is shown. Usage: bench/startup.sh [path/to/gaugix]   (default: build-rel, then build)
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

export QT_QPA_PLATFORM=offscreen
cd "$work"
for run in 1 2 3 4 5; do
    /usr/bin/time -f "run $run: %e s wall, %M KB peak" "$OLDPWD/$binary" "$project" \
        --quit-after-start 2>&1 | grep -E '^run ' || true
done
