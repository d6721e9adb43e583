#!/usr/bin/env bash
# Takes the README's pictures: the device simulator and Gaugix on a scratch copy of the demo
# under Xvfb. Into docs/gallery/ (in English) every sheet in run mode, edit mode with the
# property editor, the console, the terminal and the interface page (and the same at 200 % into
# docs/gallery-2x/); into docs/ the first sheet
# live in German (screenshot-run.png) and in English (screenshot-en.png), and the quick view of
# the simulator's channels (screenshot-quickview.png). Run it after changing
# the demo or the look of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GAUGIX_BUILD_DIR:-build}"
if [ ! -x "$build_dir/src/app/gaugix" ] || [ ! -x "$build_dir/tools/devsim/gaugix-devsim" ]; then
    scripts/setup.sh
    GAUGIX_TARGETS="gaugix gaugix-devsim" scripts/build.sh
fi
scratch="$(mktemp -d)"
simulator=""
cleanup() {
    if [ -n "$simulator" ]; then kill "$simulator" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
# A copy, so that the demo's recorder writes into the scratch folder and settings stay there.
cp -r examples "$scratch/examples"
"$build_dir/tools/devsim/gaugix-devsim" --udp 15005 --udp-listen 15006 >/dev/null &
simulator=$!
mkdir -p docs/gallery
gaugix() {
    HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
        xvfb-run -a -s "-screen 0 ${screen:-1280x800}x24" \
        "$build_dir/src/app/gaugix" "$scratch/examples/demo.gaux" -connect "$@"
}
gaugix -lang=en --screenshots="$PWD/docs/gallery"
# Once at 200 % (a screen twice as large), to see that nothing is cut and the icons stay sharp.
mkdir -p docs/gallery-2x
screen=2560x1600 QT_SCALE_FACTOR=2 gaugix -lang=en --screenshots="$PWD/docs/gallery-2x"
gaugix -lang=de --screenshot="$PWD/docs/screenshot-run.png"
gaugix -lang=en --screenshot="$PWD/docs/screenshot-en.png"
gaugix -lang=de -quickview --settle=8000 --screenshot="$PWD/docs/screenshot-quickview.png"
ls docs/gallery
