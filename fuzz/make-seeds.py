#!/usr/bin/env python3
"""Writes the fuzz targets' seed files into fuzz/seeds/<target>/: tiny pictures in every layout the
readers take, and edge cases around their limits. PNG, TGA, BMP, icons, GIF and SVG are written here byte by
byte; JPEG goes through libjpeg-turbo's cjpeg and jpegtran (Debian: libjpeg-turbo-progs), WebP through
libwebp's cwebp and img2webp (Debian: webp)."""
import gzip
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def colours(width, height):
    """A different colour in every pixel, as (red, green, blue), top row first."""
    return [((37 * x + 11 * y) & 255, (91 * y + 5 * x + 40) & 255, (13 * x * y + 200) & 255)
            for y in range(height) for x in range(width)]


# TGA: 18-byte header, optional ID and colour map, pixels blue first.
def tga_pixel(rgb, bits):
    r, g, b = rgb
    if bits == 16:
        return struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
    return bytes([b, g, r]) + (b"\x80" if bits == 32 else b"")


def tga_packets(pixels):
    out, i = b"", 0
    while i < len(pixels):
        run = 1
        while i + run < len(pixels) and run < 128 and pixels[i + run] == pixels[i]:
            run += 1
        if run > 1:
            out += bytes([0x80 | (run - 1)]) + pixels[i]
        else:
            out += b"\x00" + pixels[i]
        i += run
    return out


def tga(width, height, bits=24, rle=False, top=False, right=False, ident=b"", cmap=0, image_type=None):
    header = struct.pack("<BBBHHBHHHHBB", len(ident), 1 if cmap else 0,
                         image_type or (10 if rle else 2), 0, cmap, 24 if cmap else 0, 0, 0,
                         width, height, bits, (0x20 if top else 0) | (0x10 if right else 0))
    pixels = colours(width, height)
    order = [pixels[(y if top else height - 1 - y) * width + (width - 1 - x if right else x)]
             for y in range(height) for x in range(width)]
    stored = [tga_pixel(p, bits) for p in order]
    if rle:  # runs across rows
        stored = [stored[0]] * (width + 1) + stored[width + 1:]
    data = tga_packets(stored) if rle else b"".join(stored)
    return header + ident + b"\xEE" * (3 * cmap) + data


def tga_seeds():
    seeds = {}
    for bits in (16, 24, 32):
        for rle in (False, True):
            seeds[f"{bits}bit-{'rle' if rle else 'raw'}-bottom-left.tga"] = tga(3, 2, bits, rle)
    seeds["24bit-raw-top-right.tga"] = tga(3, 2, 24, top=True, right=True)
    seeds["24bit-rle-top-left.tga"] = tga(5, 3, 24, rle=True, top=True)
    seeds["id-and-colour-map.tga"] = tga(3, 2, 24, ident=b"seed", cmap=2)
    seeds["rle-cut-short.tga"] = tga(7, 4, 24, rle=True)[:-5]
    seeds["raw-cut-short.tga"] = tga(7, 4, 32)[:-7]
    huge = bytearray(tga(1, 1, 24, rle=True, top=True)[:18])
    huge[12:16] = struct.pack("<HH", 65535, 65535)
    seeds["65535x65535-24-bytes.tga"] = bytes(huge) + b"\x8F\x01\x02\x03\x00\x04\x05"
    grey = bytearray(tga(3, 2, 24))
    grey[2], grey[16] = 3, 8
    seeds["greyscale-refused.tga"] = bytes(grey)
    seeds["header-only.tga"] = tga(3, 2, 24)[:18]
    return seeds


# BMP: file header, info header (40 bytes, or 12 for OS/2, 108 for V4), palette, rows padded to 4.
def bmp(width, height, bits, compression=0, palette=(), data=None, info_size=40, masks=()):
    if data is None:
        data = bmp_rows(width, abs(height), bits, height < 0)
    if info_size == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
        pal = b"".join(bytes([b, g, r]) for r, g, b in palette)
    else:
        info = struct.pack("<IiiHHIIiiII", info_size, width, height, 1, bits, compression, len(data),
                           2835, 2835, len(palette), 0)
        info += b"".join(struct.pack("<I", m) for m in masks)
        info += b"\x00" * (info_size - len(info))
        pal = b"".join(bytes([b, g, r, 0]) for r, g, b in palette)
    offset = 14 + len(info) + len(pal)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + pal + data


def bmp_rows(width, height, bits, top_down):
    pixels, out = colours(width, height), b""
    for row in range(height):
        y = row if top_down else height - 1 - row
        line = b""
        for x in range(width):
            r, g, b = pixels[y * width + x]
            if bits == 24:
                line += bytes([b, g, r])
            elif bits == 32:
                line += bytes([b, g, r, 0])
            elif bits == 16:
                line += struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
            elif bits == 8:
                line += bytes([(x + y) % 6])
        if bits == 4:
            line = bytes(((2 * i) % 6) << 4 | (2 * i + 1) % 6 for i in range((width + 1) // 2))
        if bits == 1:
            line = bytes([0b10110010 ^ y])[: (width + 7) // 8]
        out += line + b"\x00" * (-len(line) % 4)
    return out


PALETTE = [(0, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (128, 192, 16), (96, 64, 32)]


def bmp_seeds():
    rle8 = bytes([2, 1, 1, 3, 0, 0, 0, 3, 4, 5, 2, 0, 0, 2, 1, 0, 3, 1, 0, 1])
    rle4 = bytes([3, 0x12, 0, 0, 0, 4, 0x34, 0x50, 0, 0, 0, 1])
    offset_at_palette = bytearray(bmp(5, 3, 8, palette=PALETTE))
    offset_at_palette[10:14] = struct.pack("<I", 54)  # the headers counted, not the palette
    return {
        "24bit-bottom-up.bmp": bmp(3, 2, 24),
        "24bit-top-down.bmp": bmp(3, -2, 24),
        "32bit.bmp": bmp(3, 2, 32),
        "16bit-555.bmp": bmp(3, 2, 16),
        "16bit-565-bitfields.bmp": bmp(3, 2, 16, 3, masks=(0xF800, 0x07E0, 0x001F)),
        "32bit-v4-bitfields.bmp": bmp(3, 2, 32, 3, info_size=108, masks=(0xFF0000, 0xFF00, 0xFF, 0)),
        "8bit-palette.bmp": bmp(5, 3, 8, palette=PALETTE),
        "4bit-palette.bmp": bmp(5, 3, 4, palette=PALETTE),
        "1bit-palette.bmp": bmp(9, 2, 1, palette=PALETTE[:2]),
        "os2-24bit.bmp": bmp(3, 2, 24, info_size=12),
        "rle8-with-delta.bmp": bmp(5, 4, 8, 1, PALETTE, rle8),
        "rle4.bmp": bmp(5, 2, 4, 2, PALETTE, rle4),
        "24bit-cut-short.bmp": bmp(5, 3, 24)[:-20],
        "8bit-cut-short.bmp": bmp(5, 3, 8, palette=PALETTE)[:-6],
        "bm-but-text.bmp": b"BM is not a bitmap",
        "8bit-offset-at-the-palette.bmp": offset_at_palette,
        "headers-only.bmp": bmp(3, 2, 24, data=b""),
    }


# Icons and cursors: a directory, then each entry's bitmap without its file header (twice the
# height, an AND mask after the colours) or a PNG file.
def icon_bitmap(width, height, bits, palette=()):
    whole = bmp(width, height, bits, palette=palette)
    info = bytearray(whole[14:54])
    info[8:12] = struct.pack("<i", 2 * height)
    mask = b"\xff" * ((width + 31) // 32 * 4 * height)
    return bytes(info) + whole[54:] + mask


def icon(entries, kind=1):
    out = struct.pack("<HHH", 0, kind, len(entries))
    offset = 6 + 16 * len(entries)
    for side, data in entries:
        out += struct.pack("<BBBBHHII", side & 255, side & 255, 0, 0, 1, 0, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in entries)


def icon_seeds():
    return {
        "16-32-48.ico": icon([(16, icon_bitmap(16, 16, 24)), (32, icon_bitmap(32, 32, 32)), (48, icon_bitmap(48, 48, 8, PALETTE))]),
        "4bit-and-1bit.ico": icon([(5, icon_bitmap(5, 3, 4, PALETTE)), (9, icon_bitmap(9, 2, 1, PALETTE[:2]))]),
        "png-entry.ico": icon([(0, png(7, 5, 2, 8)), (16, icon_bitmap(3, 2, 24))]),
        "cursor.cur": icon([(3, icon_bitmap(3, 2, 24))], kind=2),
        "entry-cut-short.ico": icon([(32, icon_bitmap(32, 32, 24))])[:-700],
    }


# GIF: LZW data that sends a clear code before every pixel, so the code width never grows.
def gif_data(indexes, min_code_size=2):
    clear, width, bits, value, out = 1 << min_code_size, min_code_size + 1, 0, 0, bytearray()
    for code in [c for i in indexes for c in (clear, i)] + [clear + 1]:
        value |= code << bits
        bits += width
        while bits >= 8:
            out.append(value & 255)
            value >>= 8
            bits -= 8
    if bits:
        out.append(value)
    blocks = b"".join(bytes([len(out[i:i + 255])]) + bytes(out[i:i + 255]) for i in range(0, len(out), 255))
    return bytes([min_code_size]) + blocks + b"\x00"


def gif(screen, frame, interlaced=False, transparent=None, local=False):
    (sw, sh), (left, top, fw, fh) = screen, frame
    table = b"".join(bytes(c) for c in PALETTE[:4])
    out = b"GIF89a" + struct.pack("<HHBBB", sw, sh, 0x00 if local else 0x81, 0, 0) + (b"" if local else table)
    if transparent is not None:
        out += b"\x21\xf9\x04\x01\x00\x00" + bytes([transparent]) + b"\x00"
    out += b"\x2c" + struct.pack("<HHHHB", left, top, fw, fh, (0x40 if interlaced else 0) | (0x81 if local else 0))
    out += table if local else b""
    return out + gif_data([(x + y) % 4 for y in range(fh) for x in range(fw)]) + b"\x3b"


def gif_seeds():
    return {
        "whole-screen.gif": gif((5, 3), (0, 0, 5, 3)),
        "interlaced.gif": gif((4, 9), (0, 0, 4, 9), interlaced=True),
        "small-frame-local-table.gif": gif((7, 6), (2, 1, 3, 4), local=True),
        "transparent-index.gif": gif((3, 2), (0, 0, 3, 2), transparent=1),
        "cut-short.gif": gif((6, 6), (0, 0, 6, 6))[:-12],
        "cut-inside-a-sub-block.gif": gif((5, 120), (0, 0, 5, 120))[:-150],
        "frame-descriptor-then-end.gif": gif((3, 2), (0, 0, 3, 2))[:13 + 12 + 10],
    }


# PNG: chunks written here, every colour type and bit depth.
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_row(samples, depth):
    if depth >= 8:
        return b"".join(s.to_bytes(depth // 8, "big") for s in samples)
    bits = "".join(format(s, f"0{depth}b") for s in samples)
    bits += "0" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def adam7(width, height):
    passes = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
    for x0, y0, dx, dy in passes:
        xs, ys = range(x0, width, dx), range(y0, height, dy)
        if xs and ys:
            yield [[(x, y) for x in xs] for y in ys]


def png(width, height, colour_type, depth, interlaced=False, extra=(), split=0):
    palette = PALETTE[: 1 << depth]
    values = len(palette) if colour_type == 3 else 1 << depth
    sample = lambda x, y, c: (x * 7 + y * 13 + c * 5 + 1) % values
    rows = [[(x, y) for x in range(width)] for y in range(height)]
    groups = list(adam7(width, height)) if interlaced else [rows]
    raw = b""
    for group in groups:
        for row in group:
            samples = [sample(x, y, c) for x, y in row for c in range(CHANNELS[colour_type])]
            raw += b"\x01" + png_row(samples, depth) if depth >= 8 else b"\x00" + png_row(samples, depth)
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
    if colour_type == 3:
        out += chunk(b"PLTE", bytes(v for r, g, b in palette for v in (r, g, b)))
    for kind, data in extra:
        out += chunk(kind, data)
    data = zlib.compress(raw, 9)
    pieces = [data[:split], data[split:]] if split else [data]
    for piece in pieces:
        out += chunk(b"IDAT", piece)
    return out + chunk(b"IEND", b"")


def png_seeds():
    seeds = {}
    for colour_type, depths in ((0, (1, 2, 4, 8, 16)), (2, (8, 16)), (3, (1, 2, 4, 8)), (4, (8, 16)), (6, (8, 16))):
        for depth in depths:
            seeds[f"type{colour_type}-{depth}bit.png"] = png(5, 3, colour_type, depth)
    seeds["type2-8bit-interlaced.png"] = png(11, 5, 2, 8, True)
    seeds["type3-2bit-interlaced.png"] = png(11, 5, 3, 2, True)
    seeds["type6-16bit-interlaced.png"] = png(9, 9, 6, 16, True)
    seeds["type6-16bit-interlaced-cut-short.png"] = png(19, 17, 6, 16, True)[:-90]
    seeds["type2-trns-gama-split-idat.png"] = png(5, 3, 2, 8, extra=((b"tRNS", b"\x00\x01\x00\x02\x00\x03"), (b"gAMA", struct.pack(">I", 45455))), split=7)
    seeds["type3-trns-text.png"] = png(5, 3, 3, 8, extra=((b"tRNS", b"\x00\x80"), (b"tEXt", b"Comment\x00seed")))
    seeds["type2-cut-short.png"] = png(7, 5, 2, 8)[:-30]
    wide = png(300, 40, 2, 8)
    seeds["type2-cut-inside-its-idat.png"] = wide[:len(wide) // 2]
    huge = png(5, 3, 2, 8)
    seeds["65535x65535-tiny-idat.png"] = huge[:16] + struct.pack(">II", 65535, 65535) + huge[24:29] + struct.pack(">I", zlib.crc32(b"IHDR" + struct.pack(">IIBBBBB", 65535, 65535, 8, 2, 0, 0, 0))) + huge[33:]
    return seeds


# JPEG: a PPM through cjpeg, then jpegtran for the other codings.
def ppm(width, height):
    return f"P6 {width} {height} 255\n".encode() + bytes(v for p in colours(width, height) for v in p)


def jpeg_seeds():
    if not shutil.which("cjpeg") or not shutil.which("jpegtran"):
        sys.exit("make-seeds.py: cjpeg and jpegtran are needed (Debian: libjpeg-turbo-progs)")
    folder = tempfile.mkdtemp()
    source = os.path.join(folder, "in.ppm")
    with open(source, "wb") as f:
        f.write(ppm(17, 9))
    run = lambda *args: subprocess.run(args, check=True, capture_output=True).stdout
    base = run("cjpeg", "-quality", "75", source)
    seeds = {
        "baseline-420.jpg": base,
        "baseline-444.jpg": run("cjpeg", "-sample", "1x1", source),
        "baseline-422-restart.jpg": run("cjpeg", "-sample", "2x1", "-restart", "1", source),
        "greyscale.jpg": run("cjpeg", "-grayscale", source),
        "optimised.jpg": run("cjpeg", "-optimize", source),
        "rgb.jpg": run("cjpeg", "-rgb", source),
    }
    for name, options in (("progressive.jpg", ["-progressive"]), ("arithmetic.jpg", ["-arithmetic"]),
                          ("progressive-arithmetic.jpg", ["-progressive", "-arithmetic"])):
        path = os.path.join(folder, "base.jpg")
        with open(path, "wb") as f:
            f.write(base)
        seeds[name] = run("jpegtran", *options, path)
    seeds["baseline-cut-short.jpg"] = base[: len(base) * 2 // 3]
    seeds["progressive-cut-short.jpg"] = seeds["progressive.jpg"][: len(seeds["progressive.jpg"]) // 2]
    shutil.rmtree(folder)
    return seeds


# SVG: documents with what librsvg is given most: shapes, gradients, transparency, text, patterns,
# filters, references inside the file, and the prologs and sizes the reader measures.
SVG_OPEN = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '


def svg_seeds():
    shapes = ('<rect width="5" height="5" fill="#f00"/><circle cx="7" cy="7" r="3" fill="#0f0" opacity="0.5"/>'
              '<path d="M0 10 L5 5 Q8 2 10 10 Z" stroke="#00f" stroke-width="0.5" fill="none"/>')
    gradient = ('<defs><linearGradient id="g" x2="1"><stop offset="0" stop-color="#08f"/><stop offset="1" stop-color="#f80" '
                'stop-opacity="0.3"/></linearGradient><radialGradient id="r"><stop offset="0" stop-color="#fff"/>'
                '<stop offset="1" stop-color="#000"/></radialGradient></defs><rect width="10" height="5" fill="url(#g)"/>'
                '<ellipse cx="5" cy="7" rx="4" ry="2" fill="url(#r)"/>')
    effects = ('<defs><filter id="f"><feGaussianBlur stdDeviation="1"/></filter><pattern id="p" width="2" height="2" '
               'patternUnits="userSpaceOnUse"><rect width="1" height="1" fill="#ff0"/></pattern><clipPath id="c">'
               '<circle cx="5" cy="5" r="4"/></clipPath><mask id="m"><rect width="10" height="10" fill="#888"/></mask>'
               '<g id="u"><rect width="2" height="2" fill="#0ff"/></g></defs><rect width="10" height="10" fill="url(#p)" '
               'clip-path="url(#c)" mask="url(#m)"/><use xlink:href="#u" x="6" y="6" filter="url(#f)"/>'
               '<text x="1" y="9" font-size="4" fill="#fff">Ab</text>')
    document = lambda attributes, body="": (SVG_OPEN + attributes + ">" + body + "</svg>").encode()
    seeds = {
        "viewbox-shapes.svg": document('viewBox="0 0 10 10"', shapes),
        "size-no-viewbox.svg": document('width="48" height="20"', shapes),
        "percent-size-viewbox.svg": document('width="100%" height="50%" viewBox="0 0 10 10"', gradient),
        "no-size-no-viewbox.svg": document("", shapes),
        "gradients.svg": document('width="3" height="2" viewBox="0 0 10 10" preserveAspectRatio="none"', gradient),
        "effects-text-use.svg": document('width="10mm" height="1in" viewBox="0 0 10 10"', effects),
        "prolog.svg": b"\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- comment > -->\n<!DOCTYPE svg [<!ENTITY e \"#f0f\">]>"
                      + document('viewBox="0 0 4 4"', '<rect width="4" height="4" fill="&e;"/>'),
        "data-image.svg": document('viewBox="0 0 2 2"', '<image width="2" height="2" href="data:image/svg+xml;utf8,'
                                   "%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'%3E%3Crect width='1' "
                                   "height='1' fill='red'/%3E%3C/svg%3E\"/>"),
        "outside-reference.svg": document('viewBox="0 0 2 2"', '<image width="2" height="2" href="/etc/passwd"/>'),
        "huge-size.svg": document('width="65535" height="65535"', shapes),
        "cut-short.svg": document('viewBox="0 0 10 10"', shapes)[:-40],
    }
    seeds["compressed.svgz"] = gzip.compress(seeds["viewbox-shapes.svg"], mtime=0)
    return seeds


# WebP: lossy, lossless and alpha through cwebp, an animation through img2webp, from small PNG
# files written here; and a cut-short one.
def webp_seeds():
    folder = tempfile.mkdtemp()
    run = lambda *args: subprocess.run(args, check=True, capture_output=True)
    paths = {}
    for name, colour_type in (("rgb", 2), ("rgba", 6)):
        paths[name] = os.path.join(folder, name + ".png")
        with open(paths[name], "wb") as f:
            f.write(png(13, 7, colour_type, 8))
    out = os.path.join(folder, "out.webp")

    def encode(*args):
        run(*args, "-o", out)
        with open(out, "rb") as f:
            return f.read()

    seeds = {
        "lossy.webp": encode("cwebp", "-quiet", "-q", "80", paths["rgb"]),
        "lossy-alpha.webp": encode("cwebp", "-quiet", "-q", "80", "-alpha_filter", "best", paths["rgba"]),
        "lossless.webp": encode("cwebp", "-quiet", "-lossless", paths["rgb"]),
        "lossless-alpha-exact.webp": encode("cwebp", "-quiet", "-lossless", "-exact", paths["rgba"]),
        "animated.webp": encode("img2webp", "-lossy", paths["rgb"], "-lossless", paths["rgba"]),
    }
    seeds["lossy-cut-short.webp"] = seeds["lossy.webp"][: len(seeds["lossy.webp"]) * 2 // 3]
    shutil.rmtree(folder)
    return seeds


def write(target, seeds):
    folder = os.path.join(ROOT, target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def main():
    formats = {"tga": tga_seeds(), "bmp": bmp_seeds(), "png": png_seeds(), "jpeg": jpeg_seeds(),
               "icon": icon_seeds(), "gif": gif_seeds(), "svg": svg_seeds(), "webp": webp_seeds()}
    for target, seeds in formats.items():  # fuzz-import starts from all the folders
        write(target, seeds)


if __name__ == "__main__":
    main()
