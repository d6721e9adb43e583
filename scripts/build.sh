#!/usr/bin/env bash
# Configures and builds Gaugix into build/ (release build with warnings as errors).
# Extra arguments go to the CMake configure step. GAUGIX_TARGETS, when set, names the targets
# to build (for example "gaugix gaugix-devsim"); otherwise everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GAUGIX_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAUGIX_WERROR=ON "$@"
targets=()
for target in ${GAUGIX_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
