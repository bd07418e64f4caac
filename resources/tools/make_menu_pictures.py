#!/usr/bin/env python3
"""Draws the menu's pictures that the main window's picture list needs besides the help
button's question mark: number 12, a question mark on a diamond-shaped sign, and numbers 24,
25 and 26, the flags of France, the United Kingdom and Italy, all 16 x 16 pixels.

Each flag fills a 16 x 12 band in the middle of the picture with a dark outline, the way the
flags of a language menu are usually drawn; the rows above and below stay transparent. The
shapes are sampled 8 x 8 times per pixel so the diagonals of the British flag and the edges of
the sign come out smooth at this small size.

Run from anywhere: python3 resources/tools/make_menu_pictures.py  (writes into resources/pictures/).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import RESOURCES, write_png  # noqa: E402

SIZE = 16
SAMPLES = 8
TRANSPARENT = (0, 0, 0, 0)
OUTLINE = (64, 64, 64, 255)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
FRENCH_BLUE = (0, 35, 149, 255)
FRENCH_RED = (237, 41, 57, 255)
ITALIAN_GREEN = (0, 146, 70, 255)
ITALIAN_RED = (206, 43, 55, 255)
UNION_BLUE = (1, 33, 105, 255)
UNION_RED = (200, 16, 46, 255)
SIGN_YELLOW = (255, 204, 0, 255)

FLAG_TOP, FLAG_BOTTOM = 2, 14  # the band the flags fill: rows 2..13


def render(colour_at):
    """colour_at(x, y) -> RGBA for a point in picture coordinates (0..16); averaged per pixel."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                row.append(TRANSPARENT)
            else:
                row.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(alpha),))
        rows.append(row)
    return rows


def framed_flag(inside):
    """inside(u, v) -> colour, with u, v from 0 to 1 over the flag's band; a one-pixel outline."""
    def colour_at(x, y):
        if y < FLAG_TOP or y >= FLAG_BOTTOM:
            return TRANSPARENT
        if x < 1 or x >= SIZE - 1 or y < FLAG_TOP + 1 or y >= FLAG_BOTTOM - 1:
            return OUTLINE
        u = (x - 1) / (SIZE - 2)
        v = (y - FLAG_TOP - 1) / (FLAG_BOTTOM - FLAG_TOP - 2)
        return inside(u, v)

    return render(colour_at)


def tricolour(left, middle, right):
    def inside(u, _v):
        return left if u < 1 / 3 else (middle if u < 2 / 3 else right)

    return framed_flag(inside)


def union_flag():
    # Proportions of the 60 x 30 flag, stretched over our band: what matters at this size is
    # the blue field, the white-edged red cross and the diagonals.
    def inside(u, v):
        x, y = u * 60, v * 30
        if abs(x - 30) < 3 or abs(y - 15) < 3:
            return UNION_RED
        if abs(x - 30) < 5 or abs(y - 15) < 5:
            return WHITE
        # Distance from each diagonal, measured across it.
        d1 = abs(x / 60 - y / 30) * 60 / 2.236
        d2 = abs(x / 60 - (1 - y / 30)) * 60 / 2.236
        if min(d1, d2) < 1.2:
            return UNION_RED
        if min(d1, d2) < 3.2:
            return WHITE
        return UNION_BLUE

    return framed_flag(inside)


QUESTION = [
    "..####..",
    ".##..##.",
    ".....##.",
    "....##..",
    "...##...",
    "...##...",
    "........",
    "...##...",
]


def help_sign():
    # A yellow diamond with a black rim and a black question mark in its middle.
    centre = SIZE / 2

    def colour_at(x, y):
        d = abs(x - centre) + abs(y - centre)
        if d > 7.9:
            return TRANSPARENT
        if d > 6.6:
            return BLACK
        qx, qy = int(x - 4), int(y - 4)
        if 0 <= qx < 8 and 0 <= qy < 8 and QUESTION[qy][qx] == "#":
            return BLACK
        return SIGN_YELLOW

    return render(colour_at)


if __name__ == "__main__":
    pictures = os.path.join(RESOURCES, "pictures")
    write_png(os.path.join(pictures, "menu_help_sign.png"), help_sign())
    write_png(os.path.join(pictures, "flag_france.png"), tricolour(FRENCH_BLUE, WHITE, FRENCH_RED))
    write_png(os.path.join(pictures, "flag_united_kingdom.png"), union_flag())
    write_png(os.path.join(pictures, "flag_italy.png"), tricolour(ITALIAN_GREEN, WHITE, ITALIAN_RED))
