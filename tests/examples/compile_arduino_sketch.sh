#!/bin/sh
# Compiles an Arduino sketch for an Uno and checks that it fits the board, when an AVR
# toolchain is installed: arduino-cli with the arduino:avr core, or Debian's gcc-avr, avr-libc,
# arduino-core-avr and arduino-mk. Without one the test is skipped (exit 77): CI does not
# install these packages.
#
# Usage: compile_arduino_sketch.sh SKETCH_DIR   (the folder that holds SKETCH_DIR/NAME.ino)
set -eu

SKIP=77
sketch_dir=$(cd "$1" && pwd)
name=$(basename "$sketch_dir")
[ -f "$sketch_dir/$name.ino" ] || { echo "no $name.ino in $sketch_dir" >&2; exit 1; }

# Flash an Uno leaves to a sketch (32 KiB less the 512-byte bootloader), and RAM for globals:
# 2 KiB less a quarter kept for the stack.
FLASH_MAX=32256
RAM_MAX=1536

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/$name"
cp "$sketch_dir/$name.ino" "$work/$name/"

elf=
if command -v arduino-cli >/dev/null 2>&1 && arduino-cli core list 2>/dev/null | grep -q '^arduino:avr '; then
    echo "compiling $name with arduino-cli"
    arduino-cli compile --fqbn arduino:avr:uno --warnings all --build-path "$work/build" \
        "$work/$name"
    elf="$work/build/$name.ino.elf"
elif command -v avr-gcc >/dev/null 2>&1 && [ -f /usr/share/arduino/Arduino.mk ] &&
    [ -d /usr/share/arduino/hardware/arduino/avr/cores/arduino ]; then
    echo "compiling $name with arduino-mk"
    # Debian's avr-gcc 5 defines DECIMAL_DIG for C only, and the Arduino core's WString.cpp
    # needs it in C++ as well: 9 digits, the value for the AVR's 32-bit float.
    cat >"$work/$name/Makefile" <<MAKE
ARDUINO_DIR = /usr/share/arduino
BOARD_TAG = uno
OBJDIR = $work/build
CXXFLAGS_STD = -std=gnu++11 -DDECIMAL_DIG=9
include /usr/share/arduino/Arduino.mk
MAKE
    # The log is long (every core file); shown only when the build fails.
    if ! make -C "$work/$name" >"$work/make.log" 2>&1; then
        cat "$work/make.log"
        exit 1
    fi
    # Warnings in the sketch itself (the core's own are not ours to fix).
    if grep -A3 "$name.ino:[0-9]*:[0-9]*: warning" "$work/make.log"; then
        echo "the sketch compiles with warnings" >&2
        exit 1
    fi
    elf="$work/build/${name}_.elf"
else
    echo "SKIPPED: no AVR toolchain (install gcc-avr avr-libc arduino-core-avr arduino-mk, or" \
        "arduino-cli with the arduino:avr core, to compile $name)"
    exit $SKIP
fi

[ -f "$elf" ] || { echo "no $elf after the build" >&2; exit 1; }
# arduino-cli keeps its avr-size beside its own compiler.
size_tool=$(command -v avr-size 2>/dev/null ||
    ls "$HOME"/.arduino15/packages/arduino/tools/avr-gcc/*/bin/avr-size 2>/dev/null | tail -n 1 ||
    true)
if [ -z "$size_tool" ]; then
    echo "no avr-size: the size check is left out"
else
    # Berkeley format: text data bss dec hex filename
    set -- $("$size_tool" -B "$elf" | tail -n 1)
    flash=$(($1 + $2))
    ram=$(($2 + $3))
    echo "$name: flash $flash of $FLASH_MAX bytes, RAM for globals $ram of $RAM_MAX bytes"
    if [ "$flash" -gt "$FLASH_MAX" ] || [ "$ram" -gt "$RAM_MAX" ]; then
        echo "$name does not fit an Uno" >&2
        exit 1
    fi
fi
echo "$name compiles for an Uno"
