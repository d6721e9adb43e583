#!/usr/bin/env python3
"""Draws the lamp pictures of the bundled demo into examples/pictures/.

Four 64 x 64 lamps with a symbol each, so that a picture instrument switching between them is
easy to follow: grey and dark (off), green with a tick (good), amber with an exclamation mark
(warning) and red with a cross (fault). Pure Python 3 standard library: the shapes are sampled
4 x 4 per pixel for smooth edges and written as RGBA PNG with zlib. The output does not depend
on the machine, so running it again gives the same files.

Usage: tools/pictures/make_demo_pictures.py [output directory]
"""

import math
import os
import struct
import sys
import zlib

SIZE = 64
SUBSAMPLES = 4

# name: (lamp colour, rim colour, symbol colour, symbol)
LAMPS = {
    "lamp_off": ((120, 124, 128), (60, 62, 66), (170, 174, 178), "ring"),
    "lamp_ok": ((40, 190, 70), (20, 95, 35), (255, 255, 255), "tick"),
    "lamp_warn": ((245, 175, 30), (130, 85, 10), (60, 40, 0), "exclamation"),
    "lamp_fault": ((215, 45, 40), (110, 20, 20), (255, 255, 255), "cross"),
}


def segment_distance(px, py, ax, ay, bx, by):
    """Distance of point p from the segment a-b."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def on_symbol(symbol, x, y):
    """Whether the point (in pixels, centre at 32, 32) lies on the symbol."""
    if symbol == "ring":
        return abs(math.hypot(x - 32, y - 32) - 12) < 2.5
    if symbol == "tick":
        return (segment_distance(x, y, 20, 33, 28, 42) < 3.5
                or segment_distance(x, y, 28, 42, 45, 22) < 3.5)
    if symbol == "cross":
        return (segment_distance(x, y, 22, 22, 42, 42) < 3.5
                or segment_distance(x, y, 42, 22, 22, 42) < 3.5)
    if symbol == "exclamation":
        return segment_distance(x, y, 32, 17, 32, 36) < 3.5 or math.hypot(x - 32, y - 45) < 3.8
    raise ValueError(symbol)


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def sample(lamp, x, y):
    """The colour and coverage (0 or 1) at one sample point."""
    body, rim, mark, symbol = lamp
    r = math.hypot(x - 32, y - 32)
    if r > 30:
        return (0, 0, 0), 0
    if r > 27:
        return rim, 1
    if on_symbol(symbol, x, y):
        return mark, 1
    # A soft highlight towards the upper left makes the disc read as a lamp.
    light = 1.25 - 0.45 * math.hypot(x - 24, y - 22) / 40
    return shade(body, light), 1


def draw(lamp):
    rows = []
    step = 1.0 / SUBSAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            red = green = blue = covered = 0
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    colour, hit = sample(lamp, px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    if hit:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        covered += 1
            if covered:
                row += bytes((red // covered, green // covered, blue // covered,
                              covered * 255 // (SUBSAMPLES * SUBSAMPLES)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixels):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8 bits, RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "examples", "pictures")
    out_dir = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    os.makedirs(out_dir, exist_ok=True)
    for name, lamp in LAMPS.items():
        path = os.path.join(out_dir, name + ".png")
        with open(path, "wb") as out:
            out.write(png(draw(lamp)))
        print(path)


if __name__ == "__main__":
    main()
