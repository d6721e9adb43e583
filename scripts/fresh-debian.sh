#!/usr/bin/env bash
# Walks the README on a fresh Debian 12 as a newcomer would: makes a minimal Debian 12 root
# with debootstrap in FOLDER (default /var/tmp/gaugix-fresh), clones this repository into it
# and runs, inside it, the README's first command (the demo, in the background without a
# display: it saves a picture of the panel and quits), the second (the whole test suite) and
# the package build and install. Needs root, network access to the Debian mirror and about
# 10 GB; takes an hour or more on two cores. The logs and pictures are left in FOLDER/root/root.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-/var/tmp/gaugix-fresh}"
root="$folder/root"
if [ "$(id -u)" -ne 0 ]; then
    echo "run as root" >&2
    exit 1
fi
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
# What every installed Debian has and a minimal root lacks.
[ -e "$root/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost\n' >"$root/etc/hosts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/root/gaugix"
git clone -q "$PWD" "$root/root/gaugix"
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" || true; done
}
trap cleanup EXIT
for d in proc sys dev dev/pts; do
    mount --bind "/$d" "$root/$d"
    mounted+=("$root/$d")
done
cat >"$root/root/walk.sh" <<'WALK'
#!/bin/bash
set -x
cd /root/gaugix
start=$(date +%s)
QT_QPA_PLATFORM=offscreen scripts/run-demo.sh --screenshot=/root/first-run.png
status=$?
echo "first command: $status, the demo panel after $(( ($(date +%s) - start) / 60 )) min $(( ($(date +%s) - start) % 60 )) s"
scripts/test.sh >/root/test.log 2>&1
echo "second command: $?"
tail -5 /root/test.log
(scripts/setup.sh && scripts/build.sh && (cd build && cpack -G DEB)) >/root/package.log 2>&1
echo "package: $?"
DEBIAN_FRONTEND=noninteractive apt-get install -y ./build/gaugix_*_amd64.deb >/root/install.log 2>&1
echo "install: $?"
cd /tmp
gaugix --version
desktop-file-validate /usr/share/applications/gaugix.desktop && echo "desktop entry valid"
QT_QPA_PLATFORM=offscreen gaugix --demo --screenshot=/root/installed-demo.png
echo "installed demo: $?"
WALK
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash /root/walk.sh
