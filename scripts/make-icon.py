#!/usr/bin/env python3
"""Draws the program's 48x48 icon: three rows of coloured slots, like a toolbar strip seen close up,
with a green cursor ring on one of them, on a transparent background. Run it to remake
resources/vantrel-toolbar.png."""
import struct
import sys
import zlib

SIZE = 48
SLOT_COLOURS = [(230, 70, 60), (250, 190, 40), (60, 170, 230), (150, 90, 210),
                (70, 200, 120), (240, 120, 40), (40, 110, 200), (220, 60, 150), (120, 120, 130)]
GREEN = (0, 255, 0)


def pixel(x, y):
    """RGBA of the icon at (x, y): a 3x3 grid of 14-pixel slots with 2-pixel gaps, rounded corners."""
    cell, gap, origin = 14, 2, 1
    cx, cy = (x - origin) // (cell + gap), (y - origin) // (cell + gap)
    ox, oy = (x - origin) % (cell + gap), (y - origin) % (cell + gap)
    if x < origin or y < origin or cx > 2 or cy > 2 or ox >= cell or oy >= cell:
        return (0, 0, 0, 0)
    corner = (ox in (0, cell - 1)) and (oy in (0, cell - 1))
    if corner:
        return (0, 0, 0, 0)
    ring = ox in (0, cell - 1) or oy in (0, cell - 1)
    if (cx, cy) == (1, 1) and ring:
        return GREEN + (255,)
    r, g, b = SLOT_COLOURS[cy * 3 + cx]
    shade = 1.0 - 0.25 * oy / cell
    return (int(r * shade), int(g * shade), int(b * shade), 255)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main(path):
    rows = b"".join(b"\0" + bytes(c for x in range(SIZE) for c in pixel(x, y)) for y in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/vantrel-toolbar.png")
