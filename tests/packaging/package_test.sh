#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks what it holds, unpacks it into a
# scratch root and runs the unpacked program there: its version, and the check of the installed
# demo. Arguments: the build directory and the source directory.
set -euo pipefail
build="$1"
source="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

desktop-file-validate "$source/packaging/gaugix.desktop"

# A package of its own in the scratch folder, so parallel runs never share one.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    exit 1
}
version="$(sed -n 's/^project(Gaugix VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
deb="$scratch/pkg/gaugix_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$scratch/pkg"; exit 1; }

listing="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
expected=(
    ./usr/bin/gaugix
    ./usr/bin/gaugix-devsim
    ./usr/share/applications/gaugix.desktop
    ./usr/share/mime/packages/gaugix.xml
    ./usr/share/icons/hicolor/scalable/apps/gaugix.svg
    ./usr/share/icons/hicolor/48x48/apps/gaugix.png
    ./usr/share/icons/hicolor/256x256/apps/gaugix.png
    ./usr/share/gaugix/examples/demo.gaux
    ./usr/share/man/man1/gaugix.1.gz
    ./usr/share/man/man1/gaugix-devsim.1.gz
    ./usr/share/doc/gaugix/copyright
    ./usr/share/doc/gaugix/changelog.gz
)
missing=0
for file in "${expected[@]}"; do
    if ! grep -qx "$file" <<<"$listing"; then
        echo "missing in the package: $file"
        missing=1
    fi
done
[ "$missing" -eq 0 ] || exit 1

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in qt6-qpa-plugins libqt6widgets6; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done

dpkg -x "$deb" "$scratch/root"
"$scratch/root/usr/bin/gaugix" --version | grep -q "V$version" || {
    echo "the installed program does not report version V$version"
    exit 1
}
"$scratch/root/usr/bin/gaugix" --check "$scratch/root/usr/share/gaugix/examples/demo.gaux" \
    >"$scratch/check.out" || {
    echo "the installed demo does not check clean:"
    cat "$scratch/check.out"
    exit 1
}
# The menu's demo entry: the installed examples are found beside the program and copied into
# the user's folder, where they can be written.
home="$scratch/home"
mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$scratch/root/usr/bin/gaugix" --demo --quit-after-start || {
    echo "the installed program's --demo failed"
    exit 1
}
for copied in demo.gaux demo-table.txt pictures/lamp_ok.png; do
    [ -w "$home/Gaugix/demo/$copied" ] || { echo "--demo did not copy $copied"; exit 1; }
done
echo "package $deb: contents, dependencies, version, demo check and demo copy fine"
