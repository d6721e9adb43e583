#!/usr/bin/env bash
# Installs every Debian package Gaugix needs to build, run and test. Skips what is present.
# With --run only what building and running the program needs (the demo script's first run
# gets to the panel sooner); the test script installs the rest.
# Run as root, or as a user with sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libqcustomplot-dev libgl-dev libmosquitto-dev fonts-wqy-microhei
)
if [ "${1:-}" != "--run" ]; then
    packages+=(
        clang-format libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
        mosquitto mosquitto-clients xvfb xauth time
        librsvg2-bin help2man desktop-file-utils dpkg-dev file
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
# The mosquitto package would start a broker as a system service on port 1883; the tests start
# their own on free ports, so no service is started while installing.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
    $sudo chmod 755 "$policy"
    trap '$sudo rm -f "$policy"' EXIT
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
