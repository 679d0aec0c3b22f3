#!/usr/bin/env python3
"""Checks that nothing of a sprite sheet touches the edges of its frames: a limb or a prop that
swings out of its frame would be cut off in the game.

  bordes.py SHEET.png FRAME_WIDTH [FRAME_HEIGHT]   (the width may be fractional)   exits 1 and names the frames that touch
"""
import struct
import sys
import zlib


def lee_png(path):
    """Width, height and rows of RGBA bytes of an 8-bit RGBA or RGB PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(path + ": not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        n, tipo = struct.unpack(">I4s", data[pos:pos + 8])
        cuerpo = data[pos + 8:pos + 8 + n]
        if tipo == b"IHDR":
            w, h, prof, color = struct.unpack(">IIBB", cuerpo[:10])
        elif tipo == b"IDAT":
            idat += cuerpo
        pos += 12 + n
    if prof != 8 or color not in (2, 6):
        raise SystemExit(path + ": only 8-bit RGB or RGBA pictures are read")
    bpp = 4 if color == 6 else 3
    raw = zlib.decompress(idat)
    filas, prev, stride = [], bytearray(w * bpp), w * bpp
    for y in range(h):
        f = raw[y * (stride + 1)]
        linea = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = linea[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                linea[i] = (linea[i] + a) & 255
            elif f == 2:
                linea[i] = (linea[i] + b) & 255
            elif f == 3:
                linea[i] = (linea[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                linea[i] = (linea[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        filas.append(linea)
        prev = linea
    return w, h, bpp, filas


def frames_que_tocan(path, fw, fh):
    w, h, bpp, filas = lee_png(path)
    if bpp != 4:
        return ["no alpha channel"]
    # A frame may be a fractional number of pixels wide (five frames across 512): its columns are
    # then the rounded ones.
    n = round(w / fw)
    if n < 1 or abs(n * fw - w) > 0.01 or h % fh:
        return ["%dx%d is not a whole number of %gx%d frames" % (w, h, fw, fh)]
    malos = []
    for fy in range(h // fh):
        for fx in range(n):
            x0, x1, y0 = int(round(fx * fw)), int(round((fx + 1) * fw)) - 1, fy * fh
            borde = [(x, y0) for x in range(x0, x1 + 1)] + [(x, y0 + fh - 1) for x in range(x0, x1 + 1)]
            borde += [(x0, y0 + y) for y in range(fh)] + [(x1, y0 + y) for y in range(fh)]
            if any(filas[y][x * 4 + 3] > 8 for x, y in borde):
                malos.append("frame %d" % (fy * n + fx + 1))
    return malos


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    fw = float(sys.argv[2])
    fh = int(sys.argv[3]) if len(sys.argv) > 3 else 256
    malos = frames_que_tocan(sys.argv[1], fw, fh)
    if malos:
        print("%s: %s" % (sys.argv[1], ", ".join(malos)))
        sys.exit(1)
