#!/usr/bin/env bash
# Configures and builds Gaugix into build/ (release build with warnings as errors).
# Extra arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GAUGIX_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAUGIX_WERROR=ON "$@"
cmake --build "$build_dir" -j "$(nproc)"
