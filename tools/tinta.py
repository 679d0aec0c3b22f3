#!/usr/bin/env python3
"""Inks a drawing and renders it to the picture the game loads.

A source is plain SVG plus a few attributes and elements in the namespace "urn:tinta" (prefix t):

  t:tinta="3.4"           replace the stroke of this shape by a brush ribbon of that width
  t:semilla="name"        seed of the ribbon's wobble (default: the shape's own data); give an
                          animated part the same seed in every frame
  t:sombra="8 [op]"       cel shade: the part of the shape outside a copy shifted 8 px toward the
                          light, in purple at a third opacity (or op)
  t:brillo="4 #colour [op]"  the same on the lit side, a rim light
  t:recorta="1" on a <g>  its first child is the body: the other children are clipped to it, and
                          the body's ink goes over them
  t:guia="1"              drawn only with --guias (the scene data laid over the drawing)
  t:aumento="k"           on a <g>, a <use> or the root: ink widths and shade and rim distances inside it
                          are k times wider, for a puppet drawn enlarged (a portrait, a comic)
  t:lado_luz="dx dy"      on a shape or on the root: where the light comes from for its shade,
                          rim light and heavier ink side (default: the upper left); "0 -1", light
                          from straight above, for a picture the game also shows mirrored

  <t:luz ambiente="#726cae"> <t:foco cx cy r color/> ... </t:luz>   light map, multiplied
  <t:halo cx cy r color [opacidad]/>                                 soft glow, screened
  <t:mugre x y width height [escala pasos color opacidad semilla]/>  damp stains in steps
  <t:grano [opacidad escala]/>                                       fine paper grain
  <t:vineta [fuerza color]/>                                         darkened corners

<use href="file.svg#id"> pointing at another file is replaced by a copy of that element before
inking, so that no reference outside the file is left for the renderer.

  tinta.py SOURCE OUT.(png|jpg) [--guias] [--svg OUT.svg] [--jpeg-con TOOL]

The size is the source's width and height. A .jpg goes through TOOL (png_a_jpg), which turns the
renderer's PNG into a JPEG.
"""
import argparse
import copy
import hashlib
import math
import os
import random
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
T = "urn:tinta"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

TINTA = "#1c1022"
PURPURA = "#3a1648"
# Light comes from the upper left of every picture.
LUZ = (-0.6, -0.8)


def q(tag, ns=SVG):
    return "{%s}%s" % (ns, tag)


def t_attr(el, name, default=None):
    return el.get(q(name, T), default)


# ---------------------------------------------------------------- transforms (2x3 matrices)

def mat_mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


IDENT = (1, 0, 0, 1, 0, 0)


def parse_transform(s):
    m = IDENT
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", s or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            c, s_ = math.cos(a), math.sin(a)
            n = (c, s_, -s_, c, 0, 0)
            if len(v) == 3:
                n = mat_mul(mat_mul((1, 0, 0, 1, v[1], v[2]), n), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            n = tuple(v)
        elif name == "skewX":
            n = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        elif name == "skewY":
            n = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        else:
            raise ValueError("unknown transform " + name)
        m = mat_mul(m, n)
    return m


def local_vector(m, v):
    """The vector v of the picture, in the coordinates under the matrix m (linear part only)."""
    a, b, c, d = m[0], m[1], m[2], m[3]
    det = a * d - b * c
    if abs(det) < 1e-12:
        return v
    return ((d * v[0] - c * v[1]) / det, (-b * v[0] + a * v[1]) / det)


def scale_of(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2])) or 1.0


# ---------------------------------------------------------------- geometry to polylines

NUM = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"


def path_tokens(d):
    for cmd, args in re.findall(r"([MmLlHhVvCcSsQqTtZzAa])([^MmLlHhVvCcSsQqTtZzAa]*)", d):
        yield cmd, [float(x) for x in re.findall(NUM, args)]


def bezier(p0, p1, p2, p3, n):
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


class Lapiz:
    """Walks a path's commands and collects subpaths as lists of (points, closed, straight flags)."""

    def __init__(self, rnd):
        self.subpaths = []
        self.rnd = rnd
        self.pts = []
        self.straight = []

    def start(self, p):
        self.flush(False)
        self.pts = [p]
        self.straight = []

    def line(self, p):
        self.pts.append(p)
        self.straight.append(True)

    def curve(self, pts):
        for p in pts:
            self.pts.append(p)
            self.straight.append(False)

    def flush(self, closed):
        if len(self.pts) > 1:
            if closed and dist(self.pts[0], self.pts[-1]) > 0.01:
                self.line(self.pts[0])
            self.subpaths.append((self.pts, closed, self.straight))
        self.pts = []
        self.straight = []


def flatten_path(d):
    lz = Lapiz(None)
    cur = (0.0, 0.0)
    start = cur
    last_ctrl = None
    for cmd, v in path_tokens(d):
        rel = cmd.islower()
        c = cmd.upper()
        i = 0

        def pt(x, y):
            return (cur[0] + x, cur[1] + y) if rel else (x, y)

        if c == "Z":
            lz.flush(True)
            cur = start
            lz.pts = [cur]
            continue
        while i < len(v):
            if c == "M":
                cur = pt(v[i], v[i + 1])
                i += 2
                lz.start(cur)
                start = cur
                c = "L"  # further pairs are lines
                last_ctrl = None
            elif c == "L":
                cur = pt(v[i], v[i + 1])
                i += 2
                lz.line(cur)
                last_ctrl = None
            elif c == "H":
                cur = (cur[0] + v[i] if rel else v[i], cur[1])
                i += 1
                lz.line(cur)
                last_ctrl = None
            elif c == "V":
                cur = (cur[0], cur[1] + v[i] if rel else v[i])
                i += 1
                lz.line(cur)
                last_ctrl = None
            elif c in "CS":
                if c == "C":
                    p1 = pt(v[i], v[i + 1])
                    p2 = pt(v[i + 2], v[i + 3])
                    p3 = pt(v[i + 4], v[i + 5])
                    i += 6
                else:
                    p1 = (2 * cur[0] - last_ctrl[0], 2 * cur[1] - last_ctrl[1]) if last_ctrl else cur
                    p2 = pt(v[i], v[i + 1])
                    p3 = pt(v[i + 2], v[i + 3])
                    i += 4
                n = max(4, int((dist(cur, p1) + dist(p1, p2) + dist(p2, p3)) / 3))
                lz.curve(bezier(cur, p1, p2, p3, n))
                last_ctrl = p2
                cur = p3
            elif c in "QT":
                if c == "Q":
                    p1 = pt(v[i], v[i + 1])
                    p2 = pt(v[i + 2], v[i + 3])
                    i += 4
                else:
                    p1 = (2 * cur[0] - last_ctrl[0], 2 * cur[1] - last_ctrl[1]) if last_ctrl else cur
                    p2 = pt(v[i], v[i + 1])
                    i += 2
                c1 = (cur[0] + 2 / 3 * (p1[0] - cur[0]), cur[1] + 2 / 3 * (p1[1] - cur[1]))
                c2 = (p2[0] + 2 / 3 * (p1[0] - p2[0]), p2[1] + 2 / 3 * (p1[1] - p2[1]))
                n = max(4, int((dist(cur, p1) + dist(p1, p2)) / 3))
                lz.curve(bezier(cur, c1, c2, p2, n))
                last_ctrl = p1
                cur = p2
            elif c == "A":
                # Arcs are drawn as the straight chord: sources use curves instead.
                cur = pt(v[i + 5], v[i + 6])
                i += 7
                lz.line(cur)
                last_ctrl = None
            else:
                raise ValueError("path command " + cmd)
    lz.flush(False)
    return lz.subpaths


def ellipse_points(cx, cy, rx, ry):
    n = max(16, int(2 * math.pi * max(rx, ry) / 3))
    pts = [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]
    return [(pts, True, [False] * n)]


def num(el, name, default=0.0):
    v = el.get(name)
    return float(re.match(NUM, v).group(0)) if v else default


def shape_subpaths(el):
    tag = el.tag.split("}")[-1]
    if tag == "path":
        return flatten_path(el.get("d", ""))
    if tag == "rect":
        x, y, w, h = num(el, "x"), num(el, "y"), num(el, "width"), num(el, "height")
        pts = [(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)]
        return [(pts, True, [True] * 4)]
    if tag == "circle":
        r = num(el, "r")
        return ellipse_points(num(el, "cx"), num(el, "cy"), r, r)
    if tag == "ellipse":
        return ellipse_points(num(el, "cx"), num(el, "cy"), num(el, "rx"), num(el, "ry"))
    if tag == "line":
        pts = [(num(el, "x1"), num(el, "y1")), (num(el, "x2"), num(el, "y2"))]
        return [(pts, False, [True])]
    if tag in ("polyline", "polygon"):
        v = [float(x) for x in re.findall(NUM, el.get("points", ""))]
        pts = list(zip(v[0::2], v[1::2]))
        closed = tag == "polygon"
        if closed:
            pts.append(pts[0])
        return [(pts, closed, [True] * (len(pts) - 1))]
    return []


# ---------------------------------------------------------------- the brush

def bow(pts, straight, rnd):
    """Bends every straight piece a little (up to 4% of its length) so that no line is ruled."""
    out = [pts[0]]
    for i in range(1, len(pts)):
        a, b = pts[i - 1], pts[i]
        L = dist(a, b)
        if i - 1 < len(straight) and straight[i - 1] and L > 6:
            k = rnd.uniform(-0.04, 0.04) * L
            nx, ny = -(b[1] - a[1]) / L, (b[0] - a[0]) / L
            m = ((a[0] + b[0]) / 2 + nx * k, (a[1] + b[1]) / 2 + ny * k)
            n = max(3, int(L / 4))
            for j in range(1, n + 1):
                t = j / n
                u = 1 - t
                out.append((u * u * a[0] + 2 * u * t * m[0] + t * t * b[0],
                            u * u * a[1] + 2 * u * t * m[1] + t * t * b[1]))
        else:
            out.append(b)
    return out


def resample(pts, step):
    out = [pts[0]]
    acc = 0.0
    for i in range(1, len(pts)):
        a, b = pts[i - 1], pts[i]
        L = dist(a, b)
        if L == 0:
            continue
        pos = step - acc
        while pos < L:
            t = pos / L
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            pos += step
        acc = L - (pos - step)
    if dist(out[-1], pts[-1]) > step * 0.3:
        out.append(pts[-1])
    else:
        out[-1] = pts[-1]
    return out


def ribbon(pts, closed, straight, width, rnd, luz, unidad):
    """The filled outline of one brush stroke along pts, as path data."""
    pts = bow(pts, straight, rnd)
    pts = resample(pts, max(0.8, 2.2 * unidad))
    if closed and len(pts) > 2 and dist(pts[0], pts[-1]) < 1e-6:
        pts = pts[:-1]
    n = len(pts)
    if n < 2:
        return ""
    # The wobble: a smooth function of the length walked, its phases from the seed.
    ondas = [(rnd.uniform(0.015, 0.05) / unidad, rnd.uniform(0, 6.3), rnd.uniform(0.3, 1)) for _ in range(3)]
    total = sum(o[2] for o in ondas)
    area = 0.0
    if closed:
        for i in range(n):
            a, b = pts[i], pts[(i + 1) % n]
            area += a[0] * b[1] - b[0] * a[1]
    sentido = 1 if area >= 0 else -1  # y grows downward: positive area turns clockwise on screen
    lengths = [0.0]
    for i in range(1, n):
        lengths.append(lengths[-1] + dist(pts[i - 1], pts[i]))
    full = lengths[-1] + (dist(pts[-1], pts[0]) if closed else 0)
    taper = min(full / 3, 7 * width)
    left, right = [], []
    for i in range(n):
        p = pts[i]
        if closed:
            a, b = pts[i - 1], pts[(i + 1) % n]
        else:
            a, b = pts[max(0, i - 1)], pts[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = dy / L, -dx / L  # the right-hand normal on screen
        s = lengths[i]
        w = 1 + 0.25 * sum(amp * math.sin(f * s + ph) for f, ph, amp in ondas) / total
        # Heavier where the outline faces away from the light.
        sombra = (nx * -luz[0] + ny * -luz[1])
        if closed:
            sombra *= sentido
        else:
            sombra = abs(sombra) * 0.6
        w *= 1 + 0.45 * sombra
        if not closed and taper > 0:
            e = min(s, full - s) / taper
            if e < 1:
                w *= 0.12 + 0.88 * math.sin(e * math.pi / 2)
        h = max(0.05, w) * width / 2
        left.append((p[0] + nx * h, p[1] + ny * h))
        right.append((p[0] - nx * h, p[1] - ny * h))

    def poly(ps):
        return "M" + " L".join("%.2f %.2f" % c for c in ps)

    if closed:
        return poly(left) + " Z " + poly(list(reversed(right))) + " Z"
    return poly(left + list(reversed(right))) + " Z"


# ---------------------------------------------------------------- the document

class Tinta:
    def __init__(self, path, guias):
        self.path = path
        self.guias = guias
        self.n = 0
        self.leidos = set()  # every other file a shared part was taken from
        self.tree = ET.parse(path)
        self.root = self.tree.getroot()
        self.W = num(self.root, "width")
        self.H = num(self.root, "height")
        self.luz = self.direccion_luz(self.root, LUZ)
        # t:aumento of the root and of the groups being processed, multiplied together
        self.aumento = float(t_attr(self.root, "aumento", 1))
        self.defs = self.root.find(q("defs"))
        if self.defs is None:
            self.defs = ET.Element(q("defs"))
            self.root.insert(0, self.defs)

    @staticmethod
    def direccion_luz(el, defecto):
        """The light's direction for el: its t:luz, as a unit vector, or defecto."""
        valor = t_attr(el, "lado_luz")
        if not valor:
            return defecto
        dx, dy = (float(x) for x in valor.replace(",", " ").split())
        n = math.hypot(dx, dy)
        if n == 0:
            raise SystemExit("t:lado_luz needs a direction, not %r" % valor)
        return (dx / n, dy / n)

    def new_id(self, base):
        self.n += 1
        return "%s%d" % (base, self.n)

    # -- shared parts
    def resolve_uses(self, el, base_dir, depth=0):
        for i, ch in enumerate(list(el)):
            if ch.tag == q("use"):
                href = ch.get("href") or ch.get(q("href", XLINK)) or ""
                if "#" in href and not href.startswith("#"):
                    fname, ident = href.split("#", 1)
                    fpath = os.path.normpath(os.path.join(base_dir, fname))
                    other = ET.parse(fpath).getroot()
                    self.leidos.add(fpath)
                    found = other.find(".//*[@id='%s']" % ident)
                    if found is None:
                        raise SystemExit("%s: no element %s in %s" % (self.path, ident, fpath))
                    part = copy.deepcopy(found)
                    part.attrib.pop("id", None)
                    g = ET.Element(q("g"))
                    tr = ch.get("transform", "")
                    x, y = num(ch, "x"), num(ch, "y")
                    if x or y:
                        tr += " translate(%g %g)" % (x, y)
                    if tr.strip():
                        g.set("transform", tr.strip())
                    for k, v in ch.attrib.items():
                        if k not in ("href", q("href", XLINK), "x", "y", "transform"):
                            g.set(k, v)
                    g.append(part)
                    el.remove(ch)
                    el.insert(i, g)
                    if depth > 20:
                        raise SystemExit("shared parts include each other")
                    self.resolve_uses(g, os.path.dirname(fpath), depth + 1)
                    continue
            self.resolve_uses(ch, base_dir, depth)

    def run(self):
        self.resolve_uses(self.root, os.path.dirname(os.path.abspath(self.path)))
        self.process_children(self.root, IDENT)
        self.strip(self.root)
        return ET.tostring(self.root, encoding="unicode")

    def strip(self, el):
        for k in [k for k in el.attrib if k.startswith("{%s}" % T)]:
            del el.attrib[k]
        for ch in el:
            self.strip(ch)

    def process_children(self, parent, m):
        for i, ch in enumerate(list(parent)):
            out = self.process(ch, m)
            if out is not ch:
                idx = list(parent).index(ch)
                parent.remove(ch)
                for j, o in enumerate(out):
                    parent.insert(idx + j, o)

    def process(self, el, m):
        """Returns el itself (processed in place) or a list of elements replacing it."""
        if not isinstance(el.tag, str):
            return el
        if t_attr(el, "guia") and not self.guias:
            return []
        if el.tag.startswith("{%s}" % T):
            return self.effect(el)
        mm = mat_mul(m, parse_transform(el.get("transform")))
        tag = el.tag.split("}")[-1]
        k = t_attr(el, "aumento")
        if k and tag == "g":
            antes = self.aumento
            self.aumento *= float(k)
            try:
                return self.process_group(el, tag, m, mm)
            finally:
                self.aumento = antes
        return self.process_group(el, tag, m, mm)

    def process_group(self, el, tag, m, mm):
        if tag in ("defs", "clipPath", "mask", "linearGradient", "radialGradient", "filter", "pattern",
                   "symbol", "text", "style"):
            if tag in ("defs", "symbol"):
                self.process_children(el, mm)
            return el
        if tag == "g" and t_attr(el, "recorta"):
            return [self.clipped_group(el, m, mm)]
        if tag == "g":
            self.process_children(el, mm)
            return el
        if t_attr(el, "tinta") or t_attr(el, "sombra") or t_attr(el, "brillo"):
            return [self.shape(el, m, mm, [])]
        return el

    def bare(self, el, fill=None):
        """A copy of a shape's geometry only, without its transform, for clips and masks."""
        c = ET.Element(el.tag)
        for k in ("d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points", "x1", "y1", "x2", "y2"):
            if el.get(k) is not None:
                c.set(k, el.get(k))
        if fill:
            c.set("fill", fill)
        return c

    def shape(self, el, m, mm, inner):
        """A shape with its fill, its shade, the clipped children inner and its ink, in that order."""
        g = ET.Element(q("g"))
        for k in ("id", "transform", "opacity", "style", "class"):
            if el.get(k) is not None:
                g.set(k, el.get(k))
        body = copy.deepcopy(el)
        for k in ("id", "transform", "opacity", "stroke", "stroke-width", "style", "class"):
            body.attrib.pop(k, None)
        self.strip(body)
        if body.get("fill") != "none":
            g.append(body)
        luz = local_vector(mm, self.direccion_luz(el, self.luz))
        Lz = math.hypot(*luz) or 1
        luz_u = (luz[0] / Lz, luz[1] / Lz)
        # Output pixels in this shape's units: the ribbon's sampling and wobble keep to it, and
        # t:aumento widens only the ink and the shades.
        unidad = 1 / scale_of(mm)
        ancho = unidad * self.aumento
        clip_id = None
        if t_attr(el, "sombra") or t_attr(el, "brillo") or inner:
            clip_id = self.new_id("c")
            cp = ET.SubElement(self.defs, q("clipPath"), {"id": clip_id})
            cp.append(self.bare(el))
        for attr, sign in (("sombra", 1), ("brillo", -1)):
            valor = t_attr(el, attr)
            if not valor:
                continue
            parts = valor.split()
            d = float(parts[0])
            if attr == "sombra":
                color, op = PURPURA, float(parts[1]) if len(parts) > 1 else 0.34
            else:
                color = parts[1] if len(parts) > 1 else "#ffe8b0"
                op = float(parts[2]) if len(parts) > 2 else 0.55
            dx, dy = luz[0] / Lz * d * ancho * sign, luz[1] / Lz * d * ancho * sign
            mask_id = self.new_id("m")
            mk = ET.SubElement(self.defs, q("mask"), {"id": mask_id, "maskUnits": "userSpaceOnUse",
                                                      "x": "-20000", "y": "-20000", "width": "40000",
                                                      "height": "40000"})
            ET.SubElement(mk, q("rect"), {"x": "-20000", "y": "-20000", "width": "40000", "height": "40000",
                                          "fill": "#fff"})
            moved = self.bare(el, "#000")
            moved.set("transform", "translate(%.2f %.2f)" % (dx, dy))
            mk.append(moved)
            cg = ET.SubElement(g, q("g"), {"clip-path": "url(#%s)" % clip_id})
            ET.SubElement(cg, q("rect"), {"x": "-20000", "y": "-20000", "width": "40000", "height": "40000",
                                          "fill": color, "opacity": "%.3f" % op, "mask": "url(#%s)" % mask_id})
        if inner:
            cg = ET.SubElement(g, q("g"), {"clip-path": "url(#%s)" % clip_id})
            for ch in inner:
                cg.append(ch)
        w = t_attr(el, "tinta")
        if w:
            width = float(w) * ancho
            seed = t_attr(el, "semilla") or ET.tostring(self.bare(el), encoding="unicode")
            rnd = random.Random(hashlib.sha1(seed.encode()).hexdigest())
            d = " ".join(ribbon(p, c, s, width, rnd, luz_u, unidad) for p, c, s in shape_subpaths(el))
            color = el.get("stroke") if el.get("stroke") not in (None, "none") else TINTA
            ET.SubElement(g, q("path"), {"d": d, "fill": color, "fill-rule": "nonzero"})
        return g

    def clipped_group(self, el, m, mm):
        kids = [c for c in el if isinstance(c.tag, str)]
        if not kids:
            return el
        body, rest = kids[0], kids[1:]
        holder = ET.Element(q("g"))
        for k, v in el.attrib.items():
            if not k.startswith("{%s}" % T):
                holder.set(k, v)
        inner = []
        for ch in rest:
            r = self.process(ch, mm)
            inner.extend([r] if r is ch else r)
        if body.get("transform"):
            # The children are clipped in the group's own coordinates: move the group instead.
            raise SystemExit("%s: a clipping body may not carry its own transform" % self.path)
        holder.append(self.shape(body, mm, mm, inner))
        return holder

    # -- light, grime, grain
    def gradient(self, stops, cx=None, cy=None, r=None):
        gid = self.new_id("g")
        attrs = {"id": gid}
        if cx is not None:
            attrs.update({"gradientUnits": "userSpaceOnUse", "cx": str(cx), "cy": str(cy), "r": str(r)})
        gr = ET.SubElement(self.defs, q("radialGradient"), attrs)
        for off, col, op in stops:
            ET.SubElement(gr, q("stop"), {"offset": str(off), "stop-color": col, "stop-opacity": str(op)})
        return gid

    def full_rect(self, **kw):
        a = {"x": "0", "y": "0", "width": "%g" % self.W, "height": "%g" % self.H}
        a.update({k.replace("_", "-"): v for k, v in kw.items()})
        return ET.Element(q("rect"), a)

    def effect(self, el):
        tag = el.tag.split("}")[-1]
        if tag == "luz":
            g = ET.Element(q("g"), {"style": "mix-blend-mode:multiply"})
            g.append(self.full_rect(fill=el.get("ambiente", "#726cae")))
            for f in el:
                cx, cy, r = num(f, "cx"), num(f, "cy"), num(f, "r")
                col = f.get("color", "#fff4dc")
                op = float(f.get("fuerza", "1"))
                gid = self.gradient([(0, col, op), (0.45, col, op * 0.6), (1, col, 0)], cx, cy, r)
                attrs = {"cx": str(cx), "cy": str(cy), "r": str(r), "fill": "url(#%s)" % gid}
                if f.get("transform"):
                    attrs["transform"] = f.get("transform")
                ET.SubElement(g, q("circle"), attrs)
            return [g]
        if tag == "halo":
            cx, cy, r = num(el, "cx"), num(el, "cy"), num(el, "r")
            col = el.get("color", "#ffd890")
            op = float(el.get("opacidad", "0.8"))
            gid = self.gradient([(0, col, op), (0.3, col, op * 0.5), (1, col, 0)], cx, cy, r)
            a = {"cx": str(cx), "cy": str(cy), "r": str(r), "fill": "url(#%s)" % gid,
                 "style": "mix-blend-mode:screen"}
            if el.get("transform"):
                a["transform"] = el.get("transform")
            return [ET.Element(q("circle"), a)]
        if tag == "vineta":
            col = el.get("color", TINTA)
            f = float(el.get("fuerza", "0.6"))
            gid = self.gradient([(0, col, 0), (0.62, col, 0), (1, col, f)], self.W / 2, self.H / 2,
                                math.hypot(self.W, self.H) / 2)
            return [self.full_rect(fill="url(#%s)" % gid)]
        if tag == "mugre":
            fid = self.new_id("f")
            pasos = int(el.get("pasos", "4"))
            escala = el.get("escala", "0.012")
            flt = ET.SubElement(self.defs, q("filter"), {"id": fid, "x": "0", "y": "0", "width": "1", "height": "1",
                                                         "color-interpolation-filters": "sRGB"})
            ET.SubElement(flt, q("feTurbulence"), {"type": "fractalNoise", "baseFrequency": escala,
                                                   "numOctaves": "3", "seed": el.get("semilla", "7")})
            ET.SubElement(flt, q("feColorMatrix"), {"type": "matrix",
                                                    "values": "0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.2 0 0 0 -0.85"})
            ct = ET.SubElement(flt, q("feComponentTransfer"))
            tabla = " ".join("%.2f" % (i / (pasos - 1)) for i in range(pasos))
            ET.SubElement(ct, q("feFuncA"), {"type": "discrete", "tableValues": tabla})
            ET.SubElement(flt, q("feFlood"), {"flood-color": el.get("color", "#3a2a20")})
            ct.set("result", "manchas")
            ET.SubElement(flt, q("feComposite"), {"operator": "in", "in2": "manchas"})
            a = {"x": el.get("x", "0"), "y": el.get("y", "0"), "width": el.get("width", "%g" % self.W),
                 "height": el.get("height", "%g" % self.H), "filter": "url(#%s)" % fid,
                 "opacity": el.get("opacidad", "0.35")}
            for k in ("clip-path", "transform"):
                if el.get(k):
                    a[k] = el.get(k)
            return [ET.Element(q("rect"), a)]
        if tag == "grano":
            fid = self.new_id("f")
            flt = ET.SubElement(self.defs, q("filter"), {"id": fid, "x": "0", "y": "0", "width": "1", "height": "1",
                                                         "color-interpolation-filters": "sRGB"})
            ET.SubElement(flt, q("feTurbulence"), {"type": "fractalNoise", "baseFrequency": el.get("escala", "0.9"),
                                                   "numOctaves": "2", "seed": el.get("semilla", "3")})
            ET.SubElement(flt, q("feColorMatrix"), {"type": "saturate", "values": "0"})
            return [self.full_rect(filter="url(#%s)" % fid, opacity=el.get("opacidad", "0.07"),
                                   style="mix-blend-mode:overlay")]
        raise SystemExit("%s: unknown element t:%s" % (self.path, tag))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("fuente")
    ap.add_argument("salida")
    ap.add_argument("--guias", action="store_true", help="lay the scene data over the drawing")
    ap.add_argument("--svg", help="also keep the inked SVG here")
    ap.add_argument("--jpeg-con", default="png_a_jpg", help="the PNG to JPEG converter")
    ap.add_argument("--deps", help="write here, in make's form, the files the picture was drawn from")
    a = ap.parse_args()
    tinta = Tinta(a.fuente, a.guias)
    texto = tinta.run()
    if a.deps:
        def escapa(p):
            return p.replace("\\", "\\\\").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")
        os.makedirs(os.path.dirname(os.path.abspath(a.deps)), exist_ok=True)
        with open(a.deps, "w") as f:
            f.write("%s: %s\n" % (escapa(os.path.abspath(a.salida)),
                                  " ".join(escapa(p) for p in sorted(tinta.leidos))))
    w, h = int(round(tinta.W)), int(round(tinta.H))
    os.makedirs(os.path.dirname(os.path.abspath(a.salida)), exist_ok=True)
    if a.svg:
        with open(a.svg, "w") as f:
            f.write(texto)
    jpg = a.salida.lower().endswith(".jpg")
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "dibujo.svg")
        with open(svg, "w") as f:
            f.write(texto)
        png = os.path.join(tmp, "dibujo.png") if jpg else a.salida + ".tmp.png"
        r = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", png, svg])
        if r.returncode != 0:
            raise SystemExit("rsvg-convert failed on " + a.fuente)
        if jpg:
            r = subprocess.run([a.jpeg_con, png, a.salida + ".tmp"])
            if r.returncode != 0:
                raise SystemExit("JPEG conversion failed on " + a.fuente)
            os.replace(a.salida + ".tmp", a.salida)
        else:
            os.replace(png, a.salida)


if __name__ == "__main__":
    main()
