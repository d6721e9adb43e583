#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The demo script may have configured the same build folder without tests.
scripts/build.sh -DGAUGIX_TESTS=ON -DGAUGIX_BENCH=ON
build_dir="${GAUGIX_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 300
