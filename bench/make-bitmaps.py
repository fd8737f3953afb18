#!/usr/bin/env python3
# Writes the three large bitmaps the import benchmark measures the bitmap reader on, the same bytes
# every run: 4000x3000 at 24 bits, at 8 bits with a 256-colour palette, and RLE8. Plain Python, no
# modules to install; a few seconds. Usage: make-bitmaps.py FOLDER [WIDTH HEIGHT]
import os
import random
import struct
import sys


def file_header(data_offset, data_size):
    return b"BM" + struct.pack("<IHHI", data_offset + data_size, 0, 0, data_offset)


def info_header(width, height, bits, compression, data_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, data_size,
                       2835, 2835, colours, 0)


def write_bitmap(path, width, height, bits, compression, palette, data):
    offset = 14 + 40 + len(palette)
    with open(path, "wb") as f:
        f.write(file_header(offset, len(data)))
        f.write(info_header(width, height, bits, compression, len(data), len(palette) // 4))
        f.write(palette)
        f.write(data)


# Photo-like indexes: a gradient that drifts from row to row, with noise, so that no two rows and
# few neighbouring pixels are alike.
def index_rows(width, height, seed):
    rng = random.Random(seed)
    noise = bytes(rng.randrange(24) for _ in range(2 * width))
    ramp = bytes((x * 232 // width) for x in range(width))
    for y in range(height):
        shift = (y * 7) % width
        row = bytes((r + n + y // 16) & 0xFF for r, n in zip(ramp, noise[shift:shift + width]))
        yield row


def padded(row):
    return row + bytes(-len(row) % 4)


def palette_bytes():
    return b"".join(bytes((i, (i * 3) & 0xFF, 255 - i, 0)) for i in range(256))


def rgb24_data(width, height):
    colours = [bytes((i, (i * 3) & 0xFF, 255 - i)) for i in range(256)]
    return b"".join(padded(b"".join(colours[i] for i in row)) for row in index_rows(width, height, 1))


def palette8_data(width, height):
    return b"".join(padded(row) for row in index_rows(width, height, 2))


# Artwork-like run-length data: runs of 1 to 60 pixels with now and then an absolute stretch, a
# line end after every row and the bitmap end after the last.
def rle8_row(width, rng):
    out = bytearray()
    x = 0
    while x < width:
        if rng.random() < 0.15 and width - x >= 3:
            count = min(width - x, rng.randrange(3, 40))
            out += bytes((0, count)) + bytes(rng.randrange(256) for _ in range(count))
            if count % 2:
                out.append(0)
        else:
            count = min(width - x, rng.randrange(1, 61))
            out += bytes((count, rng.randrange(256)))
        x += count
    return bytes(out) + b"\0\0"


def rle8_data(width, height):
    rng = random.Random(3)
    rows = [rle8_row(width, rng) for _ in range(64)]
    return b"".join(rows[y % 64] for y in range(height))[:-2] + b"\0\1"


def main():
    folder = sys.argv[1]
    width, height = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (4000, 3000)
    os.makedirs(folder, exist_ok=True)
    made = [
        ("rgb24.bmp", 24, 0, b"", rgb24_data),
        ("palette8.bmp", 8, 0, palette_bytes(), palette8_data),
        ("rle8.bmp", 8, 1, palette_bytes(), rle8_data),
    ]
    for name, bits, compression, palette, data in made:
        path = os.path.join(folder, name)
        write_bitmap(path, width, height, bits, compression, palette, data(width, height))
        print(f"{os.path.getsize(path):>12}  {path}")


main()
