#!/usr/bin/env bash
# Installs what is needed, builds Gaugix and starts it on the bundled demo panel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build_dir="${GAUGIX_BUILD_DIR:-build}"
exec "$build_dir/src/app/gaugix" examples/demo.gaux -runmode -connect
