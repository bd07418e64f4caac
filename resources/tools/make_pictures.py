#!/usr/bin/env python3
"""Draws the program's hand cursor "destra" and the help button's question mark as PNG files.

The hand is built from a few simple shapes (capsules and rounded rectangles) in a frame that
runs along the index finger, then turned so the finger points to the upper left with its tip
on pixel (0, 0), the cursor's hot spot. Each shape is painted white with a black outline, in
order, so the folded fingers and the thumb keep their own contour lines on the palm. Two
colours and transparency: what a two-colour cursor can show.

Run from anywhere: python3 resources/tools/make_pictures.py  (writes into resources/).
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

TRANSPARENT = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
NAVY = (0, 0, 128, 255)


def write_png(path, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    height = len(pixels)
    width = len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def capsule(u0, v0, u1, v1, r):
    def inside(u, v):
        du, dv = u1 - u0, v1 - v0
        t = ((u - u0) * du + (v - v0) * dv) / (du * du + dv * dv)
        t = max(0.0, min(1.0, t))
        cu, cv = u0 + t * du, v0 + t * dv
        return (u - cu) ** 2 + (v - cv) ** 2 <= r * r

    return inside


def rounded_rect(ua, ub, va, vb, r):
    def inside(u, v):
        if not (ua <= u <= ub and va <= v <= vb):
            return False
        cu = min(max(u, ua + r), ub - r)
        cv = min(max(v, va + r), vb - r)
        return (u - cu) ** 2 + (v - cv) ** 2 <= r * r

    return inside


def hand_cursor(size=32):
    s = math.sqrt(0.5)

    def frame(x, y):
        # u along the index finger from its tip towards the wrist, v across it.
        cx, cy = x + 0.5, y + 0.5
        return (cx + cy) * s, (cy - cx) * s

    shapes = [
        rounded_rect(15.0, 31.0, -3.6, 9.2, 3.0),  # palm
        capsule(14.5, 2.9, 20.5, 2.9, 2.0),  # folded middle finger
        capsule(15.5, 6.4, 21.5, 6.4, 2.0),  # folded ring finger
        capsule(17.0, 9.4, 22.0, 9.4, 1.7),  # folded little finger
        capsule(25.0, -2.6, 19.0, -6.2, 2.4),  # thumb
        capsule(2.6, 0.0, 17.0, 0.0, 2.6),  # index finger
        rounded_rect(30.0, 40.0, -4.2, 9.6, 1.0),  # cuff
    ]
    img = [[TRANSPARENT] * size for _ in range(size)]
    for inside in shapes:
        mask = [[inside(*frame(x, y)) for x in range(size)] for y in range(size)]

        def at(x, y):
            return 0 <= x < size and 0 <= y < size and mask[y][x]

        for y in range(size):
            for x in range(size):
                if not mask[y][x]:
                    continue
                edge = not (at(x - 1, y) and at(x + 1, y) and at(x, y - 1) and at(x, y + 1))
                img[y][x] = BLACK if edge else WHITE
    return img


QUESTION_MARK = [
    "................",
    ".....######.....",
    "....########....",
    "...###....###...",
    "...##......##...",
    "...........##...",
    "..........###...",
    ".........###....",
    "........###.....",
    ".......###......",
    ".......##.......",
    ".......##.......",
    "................",
    ".......##.......",
    ".......##.......",
    "................",
]


def question_mark():
    return [[NAVY if ch == "#" else TRANSPARENT for ch in row] for row in QUESTION_MARK]


def show(img):
    for row in img:
        print("".join("#" if px == BLACK else ("o" if px == WHITE else ".") for px in row))


if __name__ == "__main__":
    cursor = hand_cursor()
    write_png(os.path.join(RESOURCES, "cursors", "destra.png"), cursor)
    write_png(os.path.join(RESOURCES, "pictures", "aiuto.png"), question_mark())
    if os.environ.get("SHOW"):
        show(cursor)
