#!/usr/bin/env bash
# Configures and builds Gaugix into build/ (release build with warnings as errors).
# Extra arguments go to the CMake configure step. GAUGIX_TARGETS, when set, names the targets
# to build (for example "gaugix gaugix-devsim"); otherwise everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${GAUGIX_BUILD_DIR:-build}"
# The compiler cache sees paths relative to the checkout, so a clone in another folder (CI's)
# reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAUGIX_WERROR=ON "$@"
targets=()
for target in ${GAUGIX_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
