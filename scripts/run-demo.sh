#!/usr/bin/env bash
# Installs what building and running needs, builds the program and the simulator (not the
# tests), starts the simulator and then Gaugix on the bundled demo panel, in run mode and
# connected over UDP on 127.0.0.1. Closing Gaugix stops the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --run
GAUGIX_TARGETS="gaugix gaugix-devsim" scripts/build.sh -DGAUGIX_TESTS=OFF -DGAUGIX_BENCH=OFF
build_dir="${GAUGIX_BUILD_DIR:-build}"
"$build_dir/tools/devsim/gaugix-devsim" --udp 15005 --udp-listen 15006 >/dev/null &
simulator=$!
trap 'kill "$simulator" 2>/dev/null || true; wait "$simulator" 2>/dev/null || true' EXIT
"$build_dir/src/app/gaugix" examples/demo.gaux -runmode -connect "$@"
