#!/usr/bin/env bash
# Builds and runs the tests under a sanitizer: scripts/sanitize.sh asan | tsan
# Debian's Qt is not built with ThreadSanitizer; tsan.supp silences Qt-internal reports.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-asan}"
case "$kind" in
    asan) option=-DGAUGIX_ASAN=ON ;;
    tsan) option=-DGAUGIX_TSAN=ON ;;
    *) echo "usage: $0 asan|tsan" >&2; exit 2 ;;
esac
scripts/setup.sh
GAUGIX_BUILD_DIR="build-$kind" scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DGAUGIX_BENCH=OFF "$option"
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp halt_on_error=1 ${TSAN_OPTIONS:-}"
export ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"
ctest --test-dir "build-$kind" --output-on-failure -j "$(nproc)" --timeout 600
