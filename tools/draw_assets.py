#!/usr/bin/env python3
"""Draws Orvane's pictures and icon.

Every picture is a hand-written vector drawing. This script writes the SVG
sources into assets/src/ (and the icon source to assets/orvane.svg), then
renders them with rsvg-convert and ImageMagick's convert:

  assets/signs/0.jpg .. 11.jpg    200 x 200 sign emblems, Aries to Pisces
  assets/decor.jpg                153 x 256 picture for the window's side column
  assets/icons/NxN/orvane.png     the program icon at the usual sizes
  assets/assets.qrc               Qt resource file (prefix /assets)

Usage: python3 tools/draw_assets.py [--svg-only]

The output depends only on this file: no clock, no randomness without a
fixed seed, and metadata that would carry dates is stripped.
"""

import math
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
SRC = os.path.join(ASSETS, "src")

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
JPEG_QUALITY = 88

# Palette: the window's brown (128, 64, 0) and golds that sit well on it.
BROWN = "#804000"
BG_CENTER = "#7a3d08"
BG_EDGE = "#2b1400"
INK = "#3a1a00"        # outlines and details on gold
GOLD_LIGHT = "#fbe3a0"
GOLD_MID = "#e7b955"
GOLD_DARK = "#b47a22"
RING = "#d6a548"


# ---------------------------------------------------------------- geometry

def f(v):
    """Formats a coordinate compactly and deterministically."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_path(points, closed=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if closed else "")


def bezier(p, t):
    """Point on a line, quadratic or cubic Bezier curve given by control points p."""
    if len(p) == 2:
        (a, b) = p
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    if len(p) == 3:
        a, b, c = p
        u = 1 - t
        return (u * u * a[0] + 2 * u * t * b[0] + t * t * c[0],
                u * u * a[1] + 2 * u * t * b[1] + t * t * c[1])
    a, b, c, d = p
    u = 1 - t
    return (u ** 3 * a[0] + 3 * u * u * t * b[0] + 3 * u * t * t * c[0] + t ** 3 * d[0],
            u ** 3 * a[1] + 3 * u * u * t * b[1] + 3 * u * t * t * c[1] + t ** 3 * d[1])


def tapered(curve, w0, w1, n=40, ease=1.0):
    """Closed outline of a stroke along curve(t), t in 0..1, whose width runs
    from w0 to w1. curve is a function or a list of Bezier control points."""
    fn = curve if callable(curve) else (lambda t, p=curve: bezier(p, t))
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        x, y = fn(t)
        t0, t1 = max(0.0, t - 1e-3), min(1.0, t + 1e-3)
        ax, ay = fn(t0)
        bx, by = fn(t1)
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        w = (w0 + (w1 - w0) * (t ** ease)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return poly_path(left + right[::-1])


def spiral(cx, cy, a0, a1, r0, r1):
    """Spiral around (cx, cy) from angle a0 to a1 (degrees), radius r0 to r1."""
    def fn(t):
        a = math.radians(a0 + (a1 - a0) * t)
        r = r0 + (r1 - r0) * t
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    return fn


def star(cx, cy, r_out, r_in, n=4, rot=-90.0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_path(out)


def crescent(cx, cy, r, ox, oy, r2):
    """Crescent: the disc (cx, cy, r) minus the disc (cx+ox, cy+oy, r2), as a
    single path built from the two circles' intersection points."""
    d = math.hypot(ox, oy)
    a = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(r * r - a * a, 0.0))
    ux, uy = ox / d, oy / d
    mx, my = cx + ux * a, cy + uy * a
    p1 = (mx - uy * h, my + ux * h)
    p2 = (mx + uy * h, my - ux * h)
    return ("M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 0 0 %s,%s Z"
            % (f(p1[0]), f(p1[1]), f(r), f(r), f(p2[0]), f(p2[1]),
               f(r2), f(r2), f(p1[0]), f(p1[1])))


class Lcg:
    """Small fixed-seed generator so that star fields never change."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (1664525 * self.s + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


# ---------------------------------------------------------------- shared look

STYLE = """
  .g{fill:url(#gold);stroke:%(ink)s;stroke-width:1.6;stroke-linejoin:round}
  .gd{fill:url(#goldDark);stroke:%(ink)s;stroke-width:1.6;stroke-linejoin:round}
  .gl{fill:url(#goldLight);stroke:%(ink)s;stroke-width:1.4;stroke-linejoin:round}
  .d{fill:none;stroke:%(ink)s;stroke-width:2;stroke-linecap:round;stroke-linejoin:round}
  .dt{fill:none;stroke:%(ink)s;stroke-width:1.2;stroke-linecap:round;stroke-linejoin:round;opacity:.8}
  .k{fill:%(ink)s}
  .line{fill:none;stroke:url(#gold);stroke-linecap:round;stroke-linejoin:round}
""" % {"ink": INK}

GRADIENTS = """
  <radialGradient id="bg" cx="50%%" cy="44%%" r="70%%">
    <stop offset="0" stop-color="%(c)s"/>
    <stop offset="1" stop-color="%(e)s"/>
  </radialGradient>
  <radialGradient id="glow" cx="50%%" cy="50%%" r="50%%">
    <stop offset="0" stop-color="#ffd98a" stop-opacity=".22"/>
    <stop offset="1" stop-color="#ffd98a" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="0.35" y2="1">
    <stop offset="0" stop-color="%(gl)s"/>
    <stop offset=".55" stop-color="%(gm)s"/>
    <stop offset="1" stop-color="%(gd)s"/>
  </linearGradient>
  <linearGradient id="goldDark" x1="0" y1="0" x2="0.35" y2="1">
    <stop offset="0" stop-color="#d9a043"/>
    <stop offset="1" stop-color="#8f5a14"/>
  </linearGradient>
  <linearGradient id="goldLight" x1="0" y1="0" x2="0.3" y2="1">
    <stop offset="0" stop-color="#fff3cf"/>
    <stop offset="1" stop-color="#f0c870"/>
  </linearGradient>
""" % {"c": BG_CENTER, "e": BG_EDGE, "gl": GOLD_LIGHT, "gm": GOLD_MID, "gd": GOLD_DARK}


def svg_doc(width, height, body, extra_defs=""):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n<defs>\n<style>%s</style>%s%s</defs>\n%s\n</svg>\n'
            % (width, height, width, height, STYLE, GRADIENTS, extra_defs, body))


def sign_frame(emblem, seed):
    """The common card: brown ground, soft glow, double gold ring, a few stars."""
    rnd = Lcg(seed)
    parts = ['<rect width="200" height="200" fill="url(#bg)"/>',
             '<circle cx="100" cy="100" r="88" fill="url(#glow)"/>']
    # stars in the four corners, outside the ring
    corners = ((18, 18), (182, 18), (18, 182), (182, 182))
    for cx, cy in corners:
        for _ in range(3):
            x = cx + rnd.uniform(-12, 12)
            y = cy + rnd.uniform(-12, 12)
            parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>'
                         % (f(x), f(y), f(rnd.uniform(0.6, 1.3)), GOLD_LIGHT,
                            f(rnd.uniform(0.45, 0.9))))
    parts.append('<path d="%s" fill="%s" opacity=".85"/>'
                 % (star(corners[0][0] + 2, corners[0][1] + 2, 5, 1.2), GOLD_LIGHT))
    parts.append('<path d="%s" fill="%s" opacity=".85"/>'
                 % (star(corners[3][0] - 2, corners[3][1] - 2, 5, 1.2), GOLD_LIGHT))
    parts.append('<circle cx="100" cy="100" r="93" fill="none" stroke="%s" '
                 'stroke-width="2.4"/>' % RING)
    parts.append('<circle cx="100" cy="100" r="88.5" fill="none" stroke="%s" '
                 'stroke-width=".8" opacity=".55"/>' % RING)
    # twelve small beads on the outer ring
    for i in range(12):
        a = math.radians(i * 30 - 90)
        parts.append('<circle cx="%s" cy="%s" r="2" fill="%s"/>'
                     % (f(100 + 93 * math.cos(a)), f(100 + 93 * math.sin(a)), GOLD_LIGHT))
    parts.append(emblem)
    return "\n".join(parts)


def mirror(fragment, axis=100):
    return '<g transform="translate(%s,0) scale(-1,1)">%s</g>' % (f(2 * axis), fragment)


# ---------------------------------------------------------------- emblems

def ram():
    """Aries: a ram's head, front on, with two curled horns."""
    horn = []
    # horn: from the crown, up and outward, round and curling in
    shape = spiral(64, 98, -40, -395, 38, 7)
    horn.append('<path class="g" d="%s"/>' % tapered(shape, 22, 6, n=80))
    for i in range(1, 12):
        t = i / 12.5
        a = math.radians(-40 + (-395 + 40) * t)
        r = 38 + (7 - 38) * t
        w = (22 + (6 - 22) * t) / 2 - 1.5
        x0, y0 = 64 + (r - w) * math.cos(a), 98 + (r - w) * math.sin(a)
        x1, y1 = 64 + (r + w) * math.cos(a), 98 + (r + w) * math.sin(a)
        horn.append('<path class="dt" d="M%s,%s L%s,%s"/>' % (f(x0), f(y0), f(x1), f(y1)))
    horn_l = "\n".join(horn)
    ear = '<path class="gd" d="M81,110 C72,108 62,112 56,119 C64,122 74,120 82,117 Z"/>'
    face = ('<path class="g" d="M100,70 C114,70 124,76 124,90 C124,104 118,116 115,130 '
            'C113,142 114,152 108,160 C104,165 96,165 92,160 C86,152 87,142 85,130 '
            'C82,116 76,104 76,90 C76,76 86,70 100,70 Z"/>')
    wool = ('<path class="dt" d="M86,80 q4,-6 8,0 q4,-6 8,0 q4,-6 8,0 q4,-6 6,0"/>'
            '<path class="dt" d="M89,88 q4,-5 7,0 q4,-5 7,0 q4,-5 7,0"/>')
    eyes = ('<path class="k" d="M84,106 q6,-6 11,1 q-6,4 -11,-1 Z"/>'
            '<path class="k" d="M116,106 q-6,-6 -11,1 q6,4 11,-1 Z"/>')
    nose = ('<path class="d" d="M100,122 L100,146"/>'
            '<path class="d" d="M93,148 q3,4 7,2 q4,2 7,-2"/>'
            '<path class="d" d="M95,155 q5,3 10,0"/>')
    return "\n".join([horn_l, mirror(horn_l), ear, mirror(ear), face, wool, eyes, nose])


def bull():
    """Taurus: a bull's head with wide upturned horns and a nose ring."""
    horn = '<path class="gl" d="%s"/>' % tapered([(80, 84), (42, 84), (30, 62), (40, 36)], 16, 2, n=40)
    ear = '<path class="gd" d="M74,94 C60,88 46,90 38,98 C48,106 62,106 76,102 Z"/>'
    head = ('<path class="g" d="M100,72 C116,72 130,76 130,90 C130,104 124,114 122,126 '
            'C121,134 126,142 124,152 C121,164 110,168 100,168 C90,168 79,164 76,152 '
            'C74,142 79,134 78,126 C76,114 70,104 70,90 C70,76 84,72 100,72 Z"/>')
    tuft = '<path class="gd" d="M86,76 q7,10 14,2 q7,8 14,-2 q-4,-6 -14,-6 q-10,0 -14,6 Z"/>'
    muzzle = '<path class="gl" d="M80,146 C80,134 90,130 100,130 C110,130 120,134 120,146 C120,158 110,164 100,164 C90,164 80,158 80,146 Z"/>'
    eyes = ('<path class="k" d="M82,104 q6,-7 12,0 q-6,5 -12,0 Z"/>'
            '<path class="k" d="M118,104 q-6,-7 -12,0 q6,5 12,0 Z"/>'
            '<path class="dt" d="M80,99 q7,-5 15,0"/><path class="dt" d="M120,99 q-7,-5 -15,0"/>')
    nostrils = ('<ellipse class="k" cx="91" cy="145" rx="4" ry="3"/>'
                '<ellipse class="k" cx="109" cy="145" rx="4" ry="3"/>'
                '<path class="dt" d="M100,116 L100,128"/>')
    ring = ('<path d="M92,150 A8,10 0 1 0 108,150" fill="none" stroke="%s" stroke-width="5" '
            'stroke-linecap="round"/>'
            '<path d="M92,150 A8,10 0 1 0 108,150" fill="none" stroke="#fff0c0" stroke-width="2.4" '
            'stroke-linecap="round"/>' % INK)
    return "\n".join([horn, mirror(horn), ear, mirror(ear), head, tuft, muzzle, eyes,
                      nostrils, ring])


def robe_figure(cx, head_y=60, hem_y=165, hem_w=52):
    """A standing figure in a long robe, used by the twins and the water-bearer."""
    sh = head_y + 20
    body = ('<path class="g" d="M%s,%s C%s,%s %s,%s %s,%s L%s,%s '
            'C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z"/>'
            % (f(cx - 8), f(sh - 5),
               f(cx - 20), f(sh - 3), f(cx - 19), f(sh + 8), f(cx - 17), f(sh + 22),
               f(cx - hem_w / 2), f(hem_y),
               f(cx - 10), f(hem_y + 4), f(cx + 10), f(hem_y + 4), f(cx + hem_w / 2), f(hem_y),
               f(cx + 17), f(sh + 22),
               f(cx + 19), f(sh + 8), f(cx + 20), f(sh - 3), f(cx + 8), f(sh - 5)))
    head = '<circle class="g" cx="%s" cy="%s" r="12"/>' % (f(cx), f(head_y))
    folds = ('<path class="dt" d="M%s,%s q-4,%s -9,%s"/><path class="dt" d="M%s,%s q4,%s 9,%s"/>'
             '<path class="dt" d="M%s,%s L%s,%s"/>'
             % (f(cx - 4), f(sh + 30), f((hem_y - sh) * .4), f(hem_y - sh - 28),
                f(cx + 4), f(sh + 30), f((hem_y - sh) * .4), f(hem_y - sh - 28),
                f(cx - 12), f(sh + 24), f(cx + 12), f(sh + 24)))
    return body, head, folds


def hair_and_eyes(cx, cy, look=0):
    """Hair parted over the brow of a 12-unit head, and two dots for eyes."""
    hair = ('<path class="gd" d="M%s,%s A12.6,12.6 0 0 1 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"/>'
            % (f(cx - 12.6), f(cy + 2), f(cx + 12.6), f(cy + 2),
               f(cx + 9), f(cy - 7), f(cx + look), f(cy - 5),
               f(cx - 9), f(cy - 7), f(cx - 12.6), f(cy + 2)))
    eyes = ('<circle class="k" cx="%s" cy="%s" r="1.4"/><circle class="k" cx="%s" cy="%s" r="1.4"/>'
            % (f(cx - 4 + look), f(cy + 2), f(cx + 4 + look), f(cy + 2)))
    return hair + eyes


def twins():
    """Gemini: two figures side by side, hand in hand, a star above each."""
    out = []
    for cx, side in ((74, -1), (126, 1)):
        body, head, folds = robe_figure(cx, 62, 166, 50)
        # outer arm hangs down, inner arm reaches to the middle
        outer = tapered([(cx + side * 16, 86), (cx + side * 24, 104), (cx + side * 22, 122)], 9, 7)
        inner = tapered([(cx - side * 15, 86), (cx - side * 24, 100), (100 + side * 3, 116)], 9, 7)
        out.append('<path class="g" d="%s"/>' % outer)
        out.append(body)
        out.append(folds)
        out.append(head)
        out.append('<path class="g" d="%s"/>' % inner)
        out.append('<circle class="g" cx="%s" cy="123" r="4.5"/>' % f(cx + side * 22))
        out.append('<path class="gl" d="%s"/>' % star(cx, 34, 8, 2.2))
        # hair
        out.append(hair_and_eyes(cx, 62))
    out.append('<circle class="g" cx="100" cy="117" r="6"/>')
    return "\n".join(out)


def crab():
    """Cancer: a crab seen from above, claws raised."""
    out = []
    legs = []
    for i, (ax, ay, kx, ky, tx, ty) in enumerate((
            (74, 112, 50, 100, 36, 112),
            (72, 120, 46, 118, 34, 134),
            (74, 128, 50, 134, 42, 152),
            (80, 134, 62, 146, 58, 164))):
        legs.append('<path class="g" d="%s"/>' % tapered([(ax, ay), (kx, ky)], 8, 6, n=4))
        legs.append('<path class="g" d="%s"/>' % tapered([(kx, ky), (tx, ty)], 6, 1.5, n=8))
    arm = ('<path class="g" d="%s"/>' % tapered([(82, 96), (66, 88), (62, 74)], 9, 8, n=12))
    palm = '<path class="g" d="M50,74 C46,62 52,50 62,46 C72,44 80,50 78,62 C76,70 70,78 62,80 C56,81 52,79 50,74 Z"/>'
    finger_a = '<path class="g" d="%s"/>' % tapered([(58, 52), (50, 36), (66, 24)], 10, 1, n=20)
    finger_b = '<path class="g" d="%s"/>' % tapered([(70, 52), (74, 42), (80, 36)], 9, 1, n=16)
    claw = "\n".join(["\n".join(legs), arm, palm, finger_a, finger_b])
    out.append(claw)
    out.append(mirror(claw))
    body = '<path class="g" d="M100,92 C126,92 142,102 140,118 C138,134 122,142 100,142 C78,142 62,134 60,118 C58,102 74,92 100,92 Z"/>'
    out.append(body)
    out.append('<path class="dt" d="M72,110 q28,-14 56,0"/>'
               '<path class="dt" d="M78,126 q22,10 44,0"/>'
               '<path class="dt" d="M100,104 L100,134"/>'
               '<circle class="k" cx="88" cy="116" r="2"/><circle class="k" cx="112" cy="116" r="2"/>')
    eyes = ('<path class="d" d="M92,94 L88,82"/><path class="d" d="M108,94 L112,82"/>'
            '<circle class="gl" cx="88" cy="80" r="4"/><circle class="gl" cx="112" cy="80" r="4"/>'
            '<circle class="k" cx="88" cy="80" r="1.8"/><circle class="k" cx="112" cy="80" r="1.8"/>')
    out.append(eyes)
    return "\n".join(out)


def lion():
    """Leo: a lion's head, front on, in a flame-like mane."""
    cx, cy = 100, 102
    def mane_ring(n, r_in, r_out, turn):
        """A ring of n sharp, flame-like tufts, symmetric about the vertical
        axis and a little longer under the chin."""
        def at(r, a):
            stretch = 1.0 + 0.12 * max(0.0, math.sin(a))
            return (cx + r * math.cos(a), cy + 4 + r * stretch * math.sin(a))
        step = 360.0 / n
        d = []
        for i in range(n):
            a1 = math.radians(i * step - 90 + turn)
            a0 = a1 - math.radians(step / 2)
            a2 = a1 + math.radians(step / 2)
            side = 1 if math.cos(a1) >= 0 else -1
            bend = math.radians(step * 0.25) * side
            p0, tip, p2 = at(r_in, a0), at(r_out, a1 + bend), at(r_in, a2)
            c0 = at(r_in + (r_out - r_in) * 0.55, a0 + (a1 - a0) * 0.35)
            c1 = at(r_in + (r_out - r_in) * 0.45, a2 - (a2 - a1) * 0.25)
            d.append("%s%s,%s Q%s,%s %s,%s Q%s,%s %s,%s"
                     % ("M" if i == 0 else "L", f(p0[0]), f(p0[1]), f(c0[0]), f(c0[1]),
                        f(tip[0]), f(tip[1]), f(c1[0]), f(c1[1]), f(p2[0]), f(p2[1])))
        return " ".join(d) + " Z"

    out = ['<path class="gd" d="%s"/>' % mane_ring(18, 50, 72, 0),
           '<path class="g" d="%s"/>' % mane_ring(18, 44, 59, 10)]
    ears = ('<circle class="g" cx="72" cy="70" r="11"/><circle class="g" cx="128" cy="70" r="11"/>'
            '<circle class="gd" cx="72" cy="70" r="5.5"/><circle class="gd" cx="128" cy="70" r="5.5"/>')
    face = ('<path class="g" d="M100,64 C120,64 134,74 134,94 C134,112 126,124 120,134 '
            'C114,144 108,148 100,148 C92,148 86,144 80,134 C74,124 66,112 66,94 C66,74 80,64 100,64 Z"/>')
    brow = ('<path class="dt" d="M80,90 q8,-6 16,-1"/><path class="dt" d="M120,90 q-8,-6 -16,-1"/>'
            '<path class="dt" d="M96,76 L97,86"/><path class="dt" d="M104,76 L103,86"/>')
    eyes = ('<path class="k" d="M81,98 q7,-6 14,1 q-7,4 -14,-1 Z"/>'
            '<path class="k" d="M119,98 q-7,-6 -14,1 q7,4 14,-1 Z"/>')
    muzzle = ('<path class="gl" d="M100,118 C92,114 82,118 82,128 C82,137 92,140 100,134 '
              'C108,140 118,137 118,128 C118,118 108,114 100,118 Z"/>')
    nose = '<path class="k" d="M91,112 L109,112 Q106,121 100,124 Q94,121 91,112 Z"/>'
    mouth = ('<path class="d" d="M100,124 L100,131"/>'
             '<path class="dt" d="M93,140 q7,5 14,0"/>'
             '<circle class="k" cx="89" cy="127" r="1.1"/><circle class="k" cx="86" cy="131" r="1.1"/>'
             '<circle class="k" cx="111" cy="127" r="1.1"/><circle class="k" cx="114" cy="131" r="1.1"/>')
    out += [ears, face, brow, eyes, muzzle, nose, mouth]
    return "\n".join(out)


def maiden():
    """Virgo: a maiden with long hair, holding an ear of wheat."""
    out = []
    hair = ('<path class="gd" d="M100,40 C114,40 121,50 120,62 C119,74 124,90 128,104 '
            'C118,104 110,96 108,84 L92,84 C90,96 82,104 72,104 C76,90 81,74 80,62 '
            'C79,50 86,40 100,40 Z"/>')
    gown = ('<path class="g" d="M92,80 C84,80 80,86 80,96 C80,110 84,120 82,130 '
            'C78,146 70,158 64,170 C80,176 120,176 136,170 C130,158 122,146 118,130 '
            'C116,120 120,110 120,96 C120,86 116,80 108,80 Z"/>')
    belt = '<path class="d" d="M84,122 q16,6 32,0"/>'
    folds = ('<path class="dt" d="M92,128 q-6,22 -14,40"/><path class="dt" d="M100,130 L100,172"/>'
             '<path class="dt" d="M108,128 q6,22 14,40"/>')
    face = '<ellipse class="gl" cx="100" cy="62" rx="11" ry="13"/>'
    fringe = '<path class="gd" d="M89,58 C90,46 110,46 111,58 C106,52 96,52 89,58 Z"/>'
    neck = '<path class="gl" d="M95,73 L95,82 L105,82 L105,73 Z"/>'
    # right arm bends up to hold the wheat; the left rests on the gown
    arm_r = '<path class="g" d="%s"/>' % tapered([(114, 88), (134, 108), (140, 92)], 10, 7, n=20)
    arm_l = '<path class="g" d="%s"/>' % tapered([(86, 88), (74, 110), (90, 124)], 10, 7, n=20)
    hand_l = '<circle class="gl" cx="91" cy="124" r="4.5"/>'
    stalk = '<path d="M128,150 Q140,110 146,48" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' \
            '<path d="M128,150 Q140,110 146,48" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' \
            % (INK, GOLD_LIGHT)
    grains = []
    for i in range(6):
        t = 0.62 + i * 0.065
        x, y = bezier([(128, 150), (140, 110), (146, 48)], t)
        for s in (-1, 1):
            a = math.radians(-90 + s * 38)
            gx, gy = x + 7 * math.cos(a), y + 7 * math.sin(a)
            grains.append('<ellipse class="gl" cx="%s" cy="%s" rx="3.2" ry="6.5" '
                          'transform="rotate(%s %s %s)"/>'
                          % (f(gx), f(gy), f(s * 38 + 6), f(gx), f(gy)))
    top = bezier([(128, 150), (140, 110), (146, 48)], 1.0)
    grains.append('<ellipse class="gl" cx="%s" cy="%s" rx="3.2" ry="7" transform="rotate(6 %s %s)"/>'
                  % (f(top[0]), f(top[1] - 4), f(top[0]), f(top[1] - 4)))
    hand_r = '<circle class="gl" cx="139" cy="95" r="5"/>'
    eyes = ('<path class="dt" d="M93,62 q3,-2 6,0"/><path class="dt" d="M101,62 q3,-2 6,0"/>'
            '<path class="dt" d="M97,70 q3,2 6,0"/>')
    out += [hair, gown, belt, folds, neck, face, fringe, eyes, arm_l, hand_l, stalk,
            "\n".join(grains), arm_r, hand_r]
    return "\n".join(out)


def scales():
    """Libra: a balance with two pans, level."""
    out = []
    base = '<path class="g" d="M74,168 C74,160 86,156 94,154 L106,154 C114,156 126,160 126,168 Z"/>'
    post = '<path class="g" d="M96,70 L104,70 L106,154 L94,154 Z"/>'
    beam = '<path class="g" d="M46,66 Q100,56 154,66 L154,72 Q100,62 46,72 Z"/>'
    knob = ('<circle class="gl" cx="100" cy="58" r="8"/>'
            '<path class="gl" d="%s"/>' % star(100, 40, 9, 2.5))
    ends = '<circle class="g" cx="46" cy="69" r="5"/><circle class="g" cx="154" cy="69" r="5"/>'
    pans = []
    for x in (46, 154):
        pans.append('<path class="d" d="M%s,72 L%s,122 M%s,72 L%s,122"/>' % (x, x - 24, x, x + 24))
        pans.append('<path d="M%s,72 L%s,122 M%s,72 L%s,122" fill="none" stroke="%s" '
                    'stroke-width=".9"/>' % (x, x - 24, x, x + 24, GOLD_LIGHT))
        pans.append('<path class="g" d="M%s,120 L%s,120 C%s,136 %s,140 %s,140 C%s,140 %s,136 %s,120 Z"/>'
                    % (x - 28, x + 28, x + 26, x + 14, x, x - 14, x - 26, x - 28))
        pans.append('<ellipse class="gl" cx="%s" cy="120" rx="28" ry="4"/>' % x)
    detail = '<path class="dt" d="M94,150 L106,150"/><path class="dt" d="M96,80 L104,80"/>'
    out += [base, post, "\n".join(pans), beam, ends, knob, detail]
    return "\n".join(out)


def scorpion():
    """Scorpio: a scorpion from above, pincers forward, tail curled to strike."""
    out = []
    side = []
    for ax, ay, kx, ky, tx, ty in ((92, 100, 70, 92, 58, 100),
                                   (90, 108, 66, 106, 54, 118),
                                   (90, 116, 68, 122, 58, 136),
                                   (92, 122, 74, 136, 68, 152)):
        side.append('<path class="g" d="%s"/>' % tapered([(ax, ay), (kx, ky)], 6, 5, n=4))
        side.append('<path class="g" d="%s"/>' % tapered([(kx, ky), (tx, ty)], 5, 1.5, n=6))
    side.append('<path class="g" d="%s"/>' % tapered([(94, 88), (76, 80), (70, 62)], 7, 6, n=12))
    side.append('<path class="g" d="M60,60 C56,50 60,40 68,38 C76,36 80,44 78,54 C76,60 72,64 66,64 C63,64 61,63 60,60 Z"/>')
    side.append('<path class="g" d="%s"/>' % tapered([(62, 44), (58, 32), (66, 24)], 7, 1, n=12))
    side.append('<path class="g" d="%s"/>' % tapered([(72, 40), (74, 34), (78, 30)], 6, 1, n=10))
    legs = "\n".join(side)
    out += [legs, mirror(legs)]
    # tail: a segmented band from the body round to the right, the sting
    # curling back over towards the body
    path = [(100, 122), (98, 184), (162, 184), (150, 118)]
    band = '<path class="g" d="%s"/>' % tapered(path, 15, 8, n=50)
    rings = []
    for i in range(1, 7):
        t = i / 7
        x, y = bezier(path, t)
        ax, ay = bezier(path, max(0.0, t - 0.01))
        bx, by = bezier(path, min(1.0, t + 0.01))
        ln = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / ln, (bx - ax) / ln
        w = (15 + (8 - 15) * t) / 2
        rings.append('<path class="d" d="M%s,%s L%s,%s"/>'
                     % (f(x + nx * w), f(y + ny * w), f(x - nx * w), f(y - ny * w)))
    end = path[-1]
    bulb = '<ellipse class="g" cx="%s" cy="%s" rx="6.5" ry="9"/>' % (f(end[0]), f(end[1] - 6))
    sting = '<path class="gd" d="%s"/>' % tapered(
        [(end[0] + 1, end[1] - 12), (end[0] + 2, end[1] - 30), (end[0] - 14, end[1] - 32)], 7, 0.5, n=16)
    out += [band, "\n".join(rings), sting, bulb]
    body = ('<path class="g" d="M100,80 C108,80 112,86 112,96 C112,108 110,118 106,126 '
            'C104,130 96,130 94,126 C90,118 88,108 88,96 C88,86 92,80 100,80 Z"/>')
    marks = ('<path class="dt" d="M90,100 q10,4 20,0"/><path class="dt" d="M90,110 q10,4 20,0"/>'
             '<path class="dt" d="M92,119 q8,3 16,0"/>'
             '<circle class="k" cx="96" cy="88" r="1.6"/><circle class="k" cx="104" cy="88" r="1.6"/>')
    out += [body, marks]
    return "\n".join(out)


def archer():
    """Sagittarius: a centaur drawing a bow, aiming up and to the right."""
    out = []
    tail = '<path class="gd" d="%s"/>' % tapered([(62, 112), (40, 112), (38, 150)], 10, 2, n=20)
    legs = []
    for (x0, y0), (kx, ky), (fx, fy) in (
            ((70, 124), (62, 144), (66, 166)),   # hind, far
            ((80, 126), (82, 146), (76, 166)),   # hind, near
            ((118, 126), (130, 140), (140, 136)),  # fore, raised
            ((126, 124), (124, 146), (128, 166))):  # fore, standing
        legs.append('<path class="g" d="%s"/>' % tapered([(x0, y0), (kx, ky)], 10, 6, n=6))
        legs.append('<path class="g" d="%s"/>' % tapered([(kx, ky), (fx, fy)], 6, 5, n=6))
        legs.append('<ellipse class="gd" cx="%s" cy="%s" rx="4" ry="3"/>' % (f(fx + 1), f(fy)))
    body = ('<path class="g" d="M66,108 C70,100 86,98 104,100 C118,100 128,100 134,108 '
            'C138,116 136,126 128,130 C114,134 86,134 74,130 C64,126 62,116 66,108 Z"/>')
    torso = ('<path class="g" d="M122,104 C120,94 118,84 120,72 C122,66 130,64 136,66 '
             'C140,74 140,90 136,106 Z"/>')
    head = ('<circle class="g" cx="129" cy="54" r="9"/>'
            '<path class="gd" d="M121,60 C117,50 122,42 131,44 C135,45 137,47 138,50 '
            'C133,48 128,49 126,53 L126,60 Z"/>'
            '<circle class="k" cx="133.5" cy="54" r="1.3"/>')
    # everything hangs on one aim line from the shoulder, up and to the right
    aim = math.radians(-35)
    dx, dy = math.cos(aim), math.sin(aim)
    px, py = dy * -1, dx           # across the aim line
    shoulder = (131, 70)
    grip = (shoulder[0] + 36 * dx, shoulder[1] + 36 * dy)
    nock = (shoulder[0] - 4 * dx, shoulder[1] - 4 * dy + 3)
    tip_a = (grip[0] - 27 * px - 7 * dx, grip[1] - 27 * py - 7 * dy)
    tip_b = (grip[0] + 27 * px - 7 * dx, grip[1] + 27 * py - 7 * dy)
    belly = (grip[0] + 16 * dx, grip[1] + 16 * dy)
    bow_d = "M%s,%s Q%s,%s %s,%s" % (f(tip_a[0]), f(tip_a[1]), f(belly[0]), f(belly[1]),
                                     f(tip_b[0]), f(tip_b[1]))
    bow = ('<path d="%s" fill="none" stroke="%s" stroke-width="6.5" stroke-linecap="round"/>'
           '<path d="%s" fill="none" stroke="url(#gold)" stroke-width="4" stroke-linecap="round"/>'
           % (bow_d, INK, bow_d))
    string = ('<path d="M%s,%s L%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="1.1"/>'
              % (f(tip_a[0]), f(tip_a[1]), f(nock[0]), f(nock[1]), f(tip_b[0]), f(tip_b[1]),
                 GOLD_LIGHT))
    point = (grip[0] + 24 * dx, grip[1] + 24 * dy)
    shaft = "M%s,%s L%s,%s" % (f(nock[0]), f(nock[1]), f(point[0]), f(point[1]))
    arrow = ('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
             '<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
             % (shaft, INK, shaft, GOLD_LIGHT))
    head_pts = [(point[0] + 9 * dx, point[1] + 9 * dy),
                (point[0] - 2 * dx + 5 * px, point[1] - 2 * dy + 5 * py),
                (point[0] - 2 * dx - 5 * px, point[1] - 2 * dy - 5 * py)]
    arrowhead = '<path class="gl" d="%s"/>' % poly_path(head_pts)
    fl = []
    for k in (2, 8):
        base = (nock[0] + k * dx, nock[1] + k * dy)
        for s_ in (-1, 1):
            fl.append((base[0] - 5 * dx + s_ * 5 * px, base[1] - 5 * dy + s_ * 5 * py))
    fletch = ('<path class="gd" d="M%s,%s L%s,%s L%s,%s Z M%s,%s L%s,%s L%s,%s Z"/>'
              % (f(nock[0] + 8 * dx), f(nock[1] + 8 * dy), f(fl[2][0]), f(fl[2][1]),
                 f(nock[0] + 2 * dx), f(nock[1] + 2 * dy),
                 f(nock[0] + 8 * dx), f(nock[1] + 8 * dy), f(fl[3][0]), f(fl[3][1]),
                 f(nock[0] + 2 * dx), f(nock[1] + 2 * dy)))
    arm_front = '<path class="g" d="%s"/>' % tapered([shoulder, grip], 7.5, 6, n=6)
    # the drawing arm: elbow raised behind the shoulder, hand at the nock
    arm_back = ('<path class="g" d="%s"/>' % tapered([(shoulder[0] - 4, shoulder[1] + 2), (112, 66)], 8, 6.5, n=6) +
                '<path class="g" d="%s"/>' % tapered([(112, 66), nock], 6.5, 5.5, n=6))
    hand = ('<circle class="gl" cx="%s" cy="%s" r="4.2"/><circle class="gl" cx="%s" cy="%s" r="4"/>'
            % (f(grip[0]), f(grip[1]), f(nock[0]), f(nock[1])))
    out += [tail, "\n".join(legs[:6]), body, "\n".join(legs[6:]), torso, head,
            bow, string, arrow, arrowhead, fletch, arm_front, arm_back, hand]
    return "\n".join(out)



def seagoat():
    """Capricorn: a goat's fore-body ending in a curling fish tail."""
    out = []
    tail = '<path class="g" d="%s"/>' % tapered(
        [(100, 120), (132, 176), (176, 150), (150, 96)], 30, 6, n=60, ease=0.8)
    fin = ('<path class="gd" d="M150,98 C140,84 142,70 152,62 C154,74 158,82 166,86 '
           'C164,76 168,66 178,62 C178,78 168,92 154,100 Z"/>')
    scales_ = []
    for i in range(8):
        t = 0.15 + i * 0.09
        x, y = bezier([(100, 120), (132, 176), (176, 150), (150, 96)], t)
        scales_.append('<path class="dt" d="M%s,%s q4,5 8,0"/>' % (f(x - 4), f(y - 2)))
    body = ('<path class="g" d="M62,86 C72,78 92,80 104,96 C112,108 112,124 104,134 '
            'C96,140 84,138 78,128 C72,118 64,110 60,100 Z"/>')
    legs = ('<path class="g" d="%s"/>' % tapered([(74, 120), (60, 130), (66, 146)], 9, 6, n=12) +
            '<path class="g" d="%s"/>' % tapered([(88, 128), (80, 144), (92, 154)], 9, 6, n=12) +
            '<path class="gd" d="M62,142 L72,146 L68,152 L60,150 Z"/>'
            '<path class="gd" d="M88,150 L98,152 L96,158 L86,158 Z"/>')
    neck_head = ('<path class="g" d="M58,54 C50,52 42,55 38,62 C35,68 31,72 29,77 '
                 'C29,82 35,84 41,82 C46,81 50,84 53,90 C56,96 58,100 62,104 L80,88 '
                 'C74,80 70,70 67,62 C65,57 62,54 58,54 Z"/>')
    horn = '<path class="gl" d="%s"/>' % tapered([(56, 58), (62, 32), (96, 30)], 10, 1.5, n=24)
    horn_lines = []
    for i in range(1, 6):
        t = i / 7
        x, y = bezier([(56, 58), (62, 32), (96, 30)], t)
        horn_lines.append('<path class="dt" d="M%s,%s l%s,%s"/>' % (f(x - 2), f(y + 3), 4, -5))
    ear = '<path class="gd" d="M62,62 C68,58 76,60 80,66 C74,68 68,68 62,64 Z"/>'
    beard = '<path class="gd" d="M36,82 C34,90 36,98 40,104 C42,96 44,90 45,83 Z"/>'
    eye = '<path class="k" d="M45,63 q4,-3 8,0 q-4,3 -8,0 Z"/>'
    nostril = '<circle class="k" cx="33" cy="74" r="1.3"/><path class="dt" d="M31,80 q4,1 7,-1"/>'
    out += [tail, fin, "\n".join(scales_), body, legs, neck_head, ear, horn,
            "\n".join(horn_lines), beard, eye, nostril]
    return "\n".join(out)


def waterbearer():
    """Aquarius: a figure pouring water from an urn held at the shoulder."""
    out = []
    body, head, folds = robe_figure(80, 58, 168, 54)
    urn = ('<g transform="rotate(-35 118 66)">'
           '<path class="gl" d="M104,50 L132,50 C134,56 130,58 128,60 C140,66 142,84 132,92 '
           'C124,98 112,98 104,92 C94,84 96,66 108,60 C106,58 102,56 104,50 Z"/>'
           '<path class="dt" d="M102,74 L134,74"/><path class="dt" d="M103,80 L133,80"/>'
           '</g>')
    arm_up = '<path class="g" d="%s"/>' % tapered([(90, 80), (104, 72), (106, 56)], 9, 7, n=12)
    arm_low = '<path class="g" d="%s"/>' % tapered([(92, 94), (108, 98), (120, 84)], 9, 7, n=12)
    # the stream leaves the urn's lip and falls in two waves to a pool
    lip = (138, 50)
    streams = []
    for dx, width in ((0, 7), (10, 5)):
        pts_ = []
        for i in range(41):
            t = i / 40
            x = lip[0] + dx + 20 * t + 5 * math.sin(t * math.pi * 5)
            y = lip[1] + 4 + 112 * t
            pts_.append((x, y))
        d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts_)
        streams.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                       % (d, INK, f(width + 2.4)))
        streams.append('<path d="%s" fill="none" stroke="#fff3cf" stroke-width="%s" stroke-linecap="round"/>'
                       % (d, f(width)))
    pool = ('<ellipse class="gl" cx="160" cy="168" rx="22" ry="6"/>'
            '<path class="dt" d="M146,168 q14,4 28,0"/>')
    out += [body, folds, head,
            hair_and_eyes(80, 58, look=3),
            "\n".join(streams), pool, arm_low, urn, arm_up,
            '<circle class="gl" cx="106" cy="58" r="4.5"/><circle class="gl" cx="119" cy="86" r="4.5"/>']
    return "\n".join(out)


def fishes():
    """Pisces: two fishes swimming opposite ways, tied by a cord."""
    def fish(cx, cy, facing):
        s = facing  # +1 faces right, -1 faces left
        body = ('<path class="g" d="M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"/>'
                % (f(cx + s * 36), f(cy),
                   f(cx + s * 20), f(cy - 24), f(cx - s * 18), f(cy - 20), f(cx - s * 32), f(cy),
                   f(cx - s * 18), f(cy + 20), f(cx + s * 20), f(cy + 24), f(cx + s * 36), f(cy)))
        tail = ('<path class="gd" d="M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"/>'
                % (f(cx - s * 28), f(cy - 2), f(cx - s * 54), f(cy - 20),
                   f(cx - s * 48), f(cy - 8), f(cx - s * 48), f(cy + 8), f(cx - s * 54), f(cy + 20),
                   f(cx - s * 44), f(cy + 14), f(cx - s * 36), f(cy + 6), f(cx - s * 28), f(cy + 2)))
        fin_top = ('<path class="gd" d="M%s,%s C%s,%s %s,%s %s,%s Z"/>'
                   % (f(cx + s * 8), f(cy - 19), f(cx - s * 4), f(cy - 34),
                      f(cx - s * 18), f(cy - 28), f(cx - s * 18), f(cy - 15)))
        fin_low = ('<path class="gd" d="M%s,%s C%s,%s %s,%s %s,%s Z"/>'
                   % (f(cx + s * 2), f(cy + 18), f(cx - s * 6), f(cy + 30),
                      f(cx - s * 14), f(cy + 28), f(cx - s * 14), f(cy + 16)))
        gill = '<path class="d" d="M%s,%s q%s,%s 0,%s"/>' % (f(cx + s * 18), f(cy - 11), f(-s * 6), 11, 22)
        eye = ('<circle class="gl" cx="%s" cy="%s" r="4"/><circle class="k" cx="%s" cy="%s" r="2"/>'
               % (f(cx + s * 25), f(cy - 4), f(cx + s * 25.6), f(cy - 4)))
        sc = []
        for row in (-7, 3):
            for k in range(3):
                x = cx + s * (8 - k * 12)
                sc.append('<path class="dt" d="M%s,%s q%s,%s 0,%s"/>' % (f(x), f(cy + row - 4), f(-s * 5), 5, 10))
        return "\n".join([fin_top, fin_low, tail, body, "\n".join(sc), gill, eye])

    cord_d = ("M140,62 C176,62 176,99 134,99 L66,99 C24,99 24,140 60,140")
    cord = ('<path d="%s" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            % (cord_d, INK, cord_d, GOLD_LIGHT))
    knot = '<circle class="gl" cx="100" cy="99" r="4.5"/>'
    return "\n".join([cord, fish(100, 62, 1), fish(100, 140, -1), knot])


SIGNS = (ram, bull, twins, crab, lion, maiden, scales, scorpion, archer, seagoat,
         waterbearer, fishes)


# ---------------------------------------------------------------- decor

def decor():
    w, h = 153, 256
    rnd = Lcg(20261213)
    defs = """
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#180a00"/>
    <stop offset=".6" stop-color="#4a2300"/>
    <stop offset="1" stop-color="%s"/>
  </linearGradient>
  <radialGradient id="moonGlow" cx="50%%" cy="50%%" r="50%%">
    <stop offset="0" stop-color="#ffe6a8" stop-opacity=".35"/>
    <stop offset="1" stop-color="#ffe6a8" stop-opacity="0"/>
  </radialGradient>
""" % BROWN
    parts = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    for _ in range(46):
        x, y = rnd.uniform(4, w - 4), rnd.uniform(4, h - 70)
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#fff1c8" opacity="%s"/>'
                     % (f(x), f(y), f(rnd.uniform(0.4, 1.1)), f(rnd.uniform(0.35, 0.95))))
    for x, y, r in ((22, 30, 5), (132, 22, 4), (124, 150, 4.5), (26, 162, 3.5), (70, 18, 3)):
        parts.append('<path d="%s" fill="#fff1c8"/>' % star(x, y, r, r * 0.22))
    # zodiac ring with twelve marks, the Moon inside it
    cx, cy, r = 76.5, 96, 56
    parts.append('<circle cx="%s" cy="%s" r="%s" fill="url(#moonGlow)"/>' % (f(cx), cy, r + 10))
    parts.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.6"/>'
                 % (f(cx), cy, r, RING))
    parts.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width=".7" opacity=".6"/>'
                 % (f(cx), cy, r - 8, RING))
    for i in range(12):
        a = math.radians(i * 30 - 90)
        x0, y0 = cx + (r - 8) * math.cos(a), cy + (r - 8) * math.sin(a)
        x1, y1 = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="1.2"/>'
                     % (f(x0), f(y0), f(x1), f(y1), RING))
        am = math.radians(i * 30 - 75)
        parts.append('<circle cx="%s" cy="%s" r="1.6" fill="%s"/>'
                     % (f(cx + (r - 4) * math.cos(am)), f(cy + (r - 4) * math.sin(am)), GOLD_LIGHT))
    parts.append('<path d="%s" fill="url(#gold)" stroke="%s" stroke-width="1"/>'
                 % (crescent(cx - 4, cy, 34, 16, -8, 30), INK))
    parts.append('<path d="%s" fill="#fff6da"/>' % star(cx + 24, cy - 10, 7, 1.6))
    # hills along the bottom, and a thin gold frame
    parts.append('<path d="M0,220 C24,206 46,212 70,222 C92,230 114,204 153,212 L153,256 L0,256 Z" '
                 'fill="#2a1300"/>')
    parts.append('<path d="M0,236 C30,226 60,240 90,234 C112,230 130,226 153,232 L153,256 L0,256 Z" '
                 'fill="#1a0b00"/>')
    parts.append('<rect x="2" y="2" width="%d" height="%d" fill="none" stroke="%s" stroke-width="1.6"/>'
                 % (w - 4, h - 4, RING))
    parts.append('<rect x="5.5" y="5.5" width="%d" height="%d" fill="none" stroke="%s" '
                 'stroke-width=".6" opacity=".6"/>' % (w - 11, h - 11, RING))
    return svg_doc(w, h, "\n".join(parts), defs)


# ---------------------------------------------------------------- icon

ICON_DEFS = """
  <radialGradient id="disc" cx="42%" cy="38%" r="70%">
    <stop offset="0" stop-color="#8a480c"/>
    <stop offset="1" stop-color="#3c1b00"/>
  </radialGradient>
  <radialGradient id="discSmall" cx="42%" cy="38%" r="70%">
    <stop offset="0" stop-color="#6e3606"/>
    <stop offset="1" stop-color="#2e1400"/>
  </radialGradient>
  <linearGradient id="moonGold" x1="0" y1="0" x2="0.4" y2="1">
    <stop offset="0" stop-color="#fff0b8"/>
    <stop offset=".5" stop-color="#f2c45a"/>
    <stop offset="1" stop-color="#c88a22"/>
  </linearGradient>
"""


def icon(small=False):
    """The program icon: a gold crescent on a brown disc. The small variant
    drops the star and thickens the rim so it still reads at 16 pixels."""
    rim = 16 if small else 10
    parts = ['<circle cx="128" cy="128" r="%s" fill="url(#%s)"/>'
             % (f(124 - rim / 2), "discSmall" if small else "disc")]
    parts.append('<circle cx="128" cy="128" r="%s" fill="none" stroke="#e2ae4a" stroke-width="%d"/>'
                 % (f(124 - rim / 2), rim))
    if not small:
        parts.append('<circle cx="128" cy="128" r="104" fill="none" stroke="#e2ae4a" '
                     'stroke-width="2.5" opacity=".55"/>')
        parts.append('<path d="%s" fill="#fff3cc"/>' % star(162, 96, 24, 5.5))
        parts.append('<circle cx="186" cy="150" r="5" fill="#fff3cc"/>')
    if small:
        moon = crescent(120, 130, 90, 46, -30, 70)
    else:
        moon = crescent(118, 128, 76, 40, -22, 64)
    parts.append('<path d="%s" fill="url(#moonGold)" stroke="#3a1a00" stroke-width="%s"/>'
                 % (moon, "0" if small else "3"))
    body = "\n".join(parts)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            '<title>Orvane</title>\n<defs>%s</defs>\n%s\n</svg>\n' % (ICON_DEFS, body))


# ---------------------------------------------------------------- output

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def run(args):
    subprocess.run(args, check=True)


def render_png(svg, png, width, height):
    os.makedirs(os.path.dirname(png), exist_ok=True)
    run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", png, svg])


def render_jpeg(svg, jpg, width, height):
    tmp = jpg + ".tmp.png"
    render_png(svg, tmp, width, height)
    try:
        run(["convert", tmp, "-strip", "-background", BG_EDGE, "-flatten",
             "-sampling-factor", "4:2:0", "-quality", str(JPEG_QUALITY), "-interlace", "none",
             jpg])
    finally:
        os.remove(tmp)


QRC = """<!DOCTYPE RCC>
<RCC version="1.0">
<qresource prefix="/assets">
%s
</qresource>
</RCC>
"""


def qrc():
    # The window draws the pictures from their vector sources at the screen's
    # pixel density; the JPEGs stay for the package's documentation and the
    # chart command's picture keys.
    aliases = [("signs/%d.svg" % i, "src/sign-%02d-%s.svg" % (i, draw.__name__))
               for i, draw in enumerate(SIGNS)]
    aliases.append(("decor.svg", "src/decor.svg"))
    lines = ['    <file alias="%s">%s</file>' % pair for pair in aliases]
    files = ["icons/256x256/orvane.png", "icons/32x32/orvane.png", "help/how-to-use.html"]
    lines += ["    <file>%s</file>" % name for name in files]
    return QRC % "\n".join(lines)


def main(argv):
    svg_only = "--svg-only" in argv
    if not svg_only:
        for tool in ("rsvg-convert", "convert"):
            if shutil.which(tool) is None:
                sys.exit("draw_assets: %s is not installed" % tool)

    jobs = []
    for i, draw in enumerate(SIGNS):
        svg = os.path.join(SRC, "sign-%02d-%s.svg" % (i, draw.__name__))
        write(svg, svg_doc(200, 200, sign_frame(draw(), 7919 * (i + 1))))
        jobs.append((svg, os.path.join(ASSETS, "signs", "%d.jpg" % i), 200, 200))
    svg = os.path.join(SRC, "decor.svg")
    write(svg, decor())
    jobs.append((svg, os.path.join(ASSETS, "decor.jpg"), 153, 256))

    icon_svg = os.path.join(ASSETS, "orvane.svg")
    icon_small = os.path.join(SRC, "orvane-small.svg")
    write(icon_svg, icon())
    write(icon_small, icon(small=True))
    write(os.path.join(ASSETS, "assets.qrc"), qrc())
    if svg_only:
        return

    for svg, jpg, w, h in jobs:
        render_jpeg(svg, jpg, w, h)
    for n in ICON_SIZES:
        src = icon_small if n <= 24 else icon_svg
        render_png(src, os.path.join(ASSETS, "icons", "%dx%d" % (n, n), "orvane.png"), n, n)
    print("draw_assets: wrote %d pictures and %d icon sizes under %s"
          % (len(jobs), len(ICON_SIZES), os.path.relpath(ASSETS, os.getcwd())))


if __name__ == "__main__":
    main(sys.argv[1:])
