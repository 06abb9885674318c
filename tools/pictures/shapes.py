"""The emblems of things: buildings, ships, signs, plants, landscapes and the like, each drawn as white shapes
(raised relief) on an L mask with black cut-outs for details, inside a square of side `size` around (cx, cy).
Nothing here copies a real design: they are plain geometric signs of a subject."""

from __future__ import annotations

import math

from PIL import ImageDraw

import canvas


class Pen:
    """Maps coordinates of a unit square (-0.5 .. 0.5, y downwards) into the emblem's square."""

    def __init__(self, draw: ImageDraw.ImageDraw, cx: float, cy: float, size: float, mirror: bool = False):
        self.draw, self.cx, self.cy, self.size, self.mirror = draw, cx, cy, size, mirror

    def p(self, x: float, y: float) -> tuple:
        return (self.cx + (-x if self.mirror else x) * self.size, self.cy + y * self.size)

    def poly(self, points, fill=255):
        self.draw.polygon([self.p(x, y) for x, y in points], fill=fill)

    def rect(self, x0, y0, x1, y1, fill=255):
        a, b = self.p(x0, y0), self.p(x1, y1)
        self.draw.rectangle((min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])), fill=fill)

    def ellipse(self, x, y, rx, ry, fill=255):
        a, b = self.p(x - rx, y - ry), self.p(x + rx, y + ry)
        self.draw.ellipse((min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])), fill=fill)

    def line(self, points, width, fill=255):
        self.draw.line([self.p(x, y) for x, y in points], fill=fill, width=max(1, int(width * self.size)),
                       joint="curve")

    def arc_points(self, x, y, rx, ry, start, end, steps=24):
        return [(x + rx * math.cos(math.radians(start + (end - start) * i / steps)),
                 y + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def globe(pen: Pen, seed: int) -> None:
    pen.ellipse(0, 0, 0.46, 0.46)
    pen.ellipse(0, 0, 0.41, 0.41, fill=0)
    for rx in (0.41, 0.26, 0.1):
        pen.line(pen.arc_points(0, 0, rx, 0.41, 0, 360, 48), 0.025)
    for y in (-0.22, 0.0, 0.22):
        half = (0.41 ** 2 - y * y) ** 0.5
        pen.line([(-half, y), (half, y)], 0.025)


def book(pen: Pen, seed: int) -> None:
    pen.poly([(-0.46, -0.26), (-0.02, -0.2), (-0.02, 0.34), (-0.46, 0.28)])
    pen.poly([(0.02, -0.2), (0.46, -0.26), (0.46, 0.28), (0.02, 0.34)])
    for i in range(5):
        y = -0.12 + i * 0.08
        pen.line([(-0.38, y - 0.005), (-0.08, y + 0.02)], 0.022, fill=0)
        pen.line([(0.08, y + 0.02), (0.38, y - 0.005)], 0.022, fill=0)
    if seed % 2:
        pen.ellipse(0, -0.38, 0.07, 0.07)


def euro(pen: Pen, seed: int) -> None:
    pen.ellipse(0, 0, 0.46, 0.46)
    pen.ellipse(0, 0, 0.4, 0.4, fill=0)
    fnt = canvas.font(int(pen.size * 0.62), "sans-bold")
    canvas.text_centred(pen.draw, pen.cx, pen.cy + pen.size * 0.02, "€", fnt)


def flag(pen: Pen, seed: int) -> None:
    pen.rect(-0.48, -0.48, -0.44, 0.5)
    wave = [(-0.44 + i * 0.0925, -0.36 + 0.03 * math.sin(i * 1.1)) for i in range(11)]
    bottom = [(x, y + 0.5) for x, y in reversed(wave)]
    pen.poly(wave + bottom)
    for i in range(12):
        a = math.radians(-90 + i * 30)
        cx, cy = pen.p(0.02 + 0.17 * math.cos(a), -0.11 + 0.17 * math.sin(a))
        pen.draw.polygon(canvas.star_points(cx, cy, pen.size * 0.035), fill=0)


def cap(pen: Pen, seed: int) -> None:
    pen.poly([(-0.5, -0.1), (0, -0.32), (0.5, -0.1), (0, 0.12)])
    pen.poly([(-0.28, 0.0), (0.28, 0.0), (0.28, 0.22), (0, 0.32), (-0.28, 0.22)])
    pen.line([(0.4, -0.08), (0.42, 0.24)], 0.025)
    pen.ellipse(0.42, 0.27, 0.04, 0.05)
    book_pen = Pen(pen.draw, pen.cx, pen.cy + pen.size * 0.38, pen.size * 0.35)
    book_pen.rect(-0.6, -0.1, 0.6, 0.1)


def church(pen: Pen, seed: int) -> None:
    pen.rect(-0.42, -0.02, 0.2, 0.42)                                         # nave
    pen.poly([(-0.46, -0.02), (-0.11, -0.26), (0.24, -0.02)])                # roof
    pen.rect(0.18, -0.22, 0.4, 0.42)                                          # tower
    pen.poly([(0.16, -0.22), (0.29, -0.5), (0.42, -0.22)])                   # spire
    pen.ellipse(-0.11, 0.08, 0.06, 0.06, fill=0)                              # rose window
    pen.poly([(-0.17, 0.42), (-0.17, 0.26), (-0.11, 0.2), (-0.05, 0.26), (-0.05, 0.42)], fill=0)
    for x in (-0.34, 0.04):
        pen.rect(x, 0.2, x + 0.05, 0.32, fill=0)
    pen.rect(0.26, -0.1, 0.32, 0.02, fill=0)
    pen.rect(-0.5, 0.42, 0.5, 0.48)


def castle(pen: Pen, seed: int) -> None:
    pen.rect(-0.3, -0.05, 0.3, 0.42)
    for x in (-0.46, 0.22):
        pen.rect(x, -0.3, x + 0.24, 0.42)
        for i in range(3):
            pen.rect(x + i * 0.09, -0.38, x + i * 0.09 + 0.06, -0.3)
    for i in range(4):
        pen.rect(-0.22 + i * 0.12, -0.12, -0.16 + i * 0.12, -0.05)
    if seed % 2:
        pen.rect(-0.08, -0.5, 0.08, -0.05)
        pen.poly([(-0.11, -0.5), (0, -0.62), (0.11, -0.5)])
    pen.poly([(-0.1, 0.42), (-0.1, 0.2), (0, 0.12), (0.1, 0.2), (0.1, 0.42)], fill=0)
    for x in (-0.38, 0.3):
        pen.rect(x, -0.16, x + 0.08, -0.04, fill=0)


def gate(pen: Pen, seed: int) -> None:
    pen.rect(-0.48, 0.4, 0.48, 0.46)
    pen.rect(-0.46, -0.2, 0.46, -0.1)
    pen.rect(-0.36, -0.3, 0.36, -0.2)
    pen.rect(-0.14, -0.44, 0.14, -0.3)
    for i in range(6):
        x = -0.44 + i * 0.164
        pen.rect(x, -0.1, x + 0.06, 0.4)


def temple(pen: Pen, seed: int) -> None:
    pen.poly([(-0.48, -0.16), (0, -0.42), (0.48, -0.16)])
    pen.rect(-0.46, -0.16, 0.46, -0.08)
    columns = 4 + seed % 3
    step = 0.84 / (columns - 1)
    for i in range(columns):
        x = -0.42 + i * step
        pen.rect(x - 0.035, -0.08, x + 0.035, 0.3)
    for i, inset in enumerate((0.46, 0.49, 0.52)):
        pen.rect(-inset, 0.3 + i * 0.06, inset, 0.36 + i * 0.06)
    pen.ellipse(0, -0.24, 0.05, 0.05, fill=0)


def bridge(pen: Pen, seed: int) -> None:
    pen.rect(-0.5, -0.1, 0.5, 0.3)
    pen.rect(-0.5, -0.2, 0.5, -0.16)
    for i in range(9):
        pen.rect(-0.47 + i * 0.11, -0.16, -0.43 + i * 0.11, -0.1)
    for i in range(3):
        pen.ellipse(-0.33 + i * 0.33, 0.32, 0.13, 0.28, fill=0)
    for i in range(7):
        pen.line([(-0.45 + i * 0.15, 0.38 + 0.02 * (i % 2)), (-0.38 + i * 0.15, 0.4 - 0.02 * (i % 2))], 0.02)


def ship(pen: Pen, seed: int) -> None:
    pen.poly([(-0.46, 0.1), (0.46, 0.1), (0.34, 0.28), (-0.32, 0.28)])
    pen.rect(-0.02, -0.46, 0.02, 0.1)
    pen.poly([(0.05, -0.42), (0.05, 0.04), (0.36, 0.04)])
    pen.poly([(-0.05, -0.36), (-0.05, 0.04), (-0.32, 0.04)])
    if seed % 2:
        pen.poly([(0.03, -0.5), (0.2, -0.46), (0.03, -0.42)])
    for row in (0.36, 0.45):
        pen.line([(-0.48 + i * 0.08, row + 0.025 * math.sin(i * 1.6)) for i in range(13)], 0.025)


def harp(pen: Pen, seed: int) -> None:
    pen.line([(-0.3, 0.46), (-0.3, -0.38), (-0.1, -0.46), (0.2, -0.3), (0.34, -0.16)], 0.07)
    pen.line([(-0.3, 0.46), (0.34, -0.16)], 0.06)
    for i in range(1, 8):
        x = -0.3 + i * 0.08
        top = -0.42 + i * 0.04 if i < 4 else -0.3 + (i - 4) * 0.06
        pen.line([(x, top), (x, 0.46 - i * 0.09)], 0.012)
    pen.ellipse(-0.3, 0.46, 0.06, 0.04)


def maltese_cross(pen: Pen, seed: int) -> None:
    """Four arms widening to notched, eight-pointed ends."""
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        tip = [(0.06 * math.cos(a), 0.06 * math.sin(a))]
        for da, r in ((-24, 0.5), (0, 0.36), (24, 0.5)):
            b = math.radians(angle + da)
            tip.append((r * math.cos(b), r * math.sin(b)))
        pen.poly(tip)


def double_cross(pen: Pen, seed: int) -> None:
    """A cross with two bars, the upper one shorter, standing on three hills."""
    pen.rect(-0.05, -0.46, 0.05, 0.3)
    pen.rect(-0.2, -0.3, 0.2, -0.21)
    pen.rect(-0.3, -0.08, 0.3, 0.02)
    for i, x in enumerate((-0.3, 0.0, 0.3)):
        pen.ellipse(x, 0.42, 0.2 if i == 1 else 0.16, 0.16 if i == 1 else 0.11)


def red_cross(pen: Pen, seed: int) -> None:
    """A plain cross of four equal arms in a ring."""
    pen.ellipse(0, 0, 0.48, 0.48)
    pen.ellipse(0, 0, 0.43, 0.43, fill=0)
    pen.rect(-0.11, -0.34, 0.11, 0.34)
    pen.rect(-0.34, -0.11, 0.34, 0.11)


def camerlengo(pen: Pen, seed: int) -> None:
    """The arms of a vacant see: a shield under a striped canopy (the umbraculum), two crossed keys behind it."""
    for side in (-1, 1):
        pen.line([(-0.38 * side, 0.44), (0.36 * side, -0.16)], 0.045)          # key shaft
        pen.ellipse(-0.4 * side, 0.46, 0.07, 0.055)                               # bow
        pen.ellipse(-0.4 * side, 0.46, 0.032, 0.024, fill=0)
        pen.poly([(0.3 * side, -0.11), (0.38 * side, -0.02), (0.42 * side, -0.07), (0.34 * side, -0.16)])  # bit
    pen.poly(pen.arc_points(0, -0.14, 0.3, 0.32, 180, 360))                       # canopy
    for x in (-0.18, -0.06, 0.06, 0.18):
        pen.line([(x * 0.5, -0.44), (x, -0.16)], 0.025, fill=0)                  # its stripes
    for i in range(6):
        pen.ellipse(-0.25 + i * 0.1, -0.14, 0.05, 0.04)                          # scalloped edge
    pen.rect(-0.015, -0.58, 0.015, -0.44)                                         # cross on top
    pen.rect(-0.05, -0.54, 0.05, -0.51)
    outline = [(-0.2, -0.06), (0.2, -0.06), (0.2, 0.14)] + pen.arc_points(0, 0.14, 0.2, 0.24, 0, 180)[1:]
    pen.poly(outline)                                                             # the shield
    pen.poly([(x * 0.8, y * 0.8 + 0.02) for x, y in outline], fill=0)
    pen.draw.polygon(canvas.star_points(*pen.p(0, 0.1), pen.size * 0.09), fill=255)


def shield(pen: Pen, seed: int) -> None:
    outline = [(-0.36, -0.44), (0.36, -0.44), (0.36, 0.04)] + pen.arc_points(0, 0.04, 0.36, 0.42, 0, 180)[1:]
    pen.poly(outline)
    inner = [(x * 0.84, y * 0.84 - 0.02) for x, y in outline]
    pen.poly(inner, fill=0)
    charge = seed % 4
    if charge == 0:
        pen.rect(-0.05, -0.36, 0.05, 0.34)
        pen.rect(-0.27, -0.12, 0.27, -0.02)
    elif charge == 1:
        pen.poly([(-0.3, 0.18), (0, -0.2), (0.3, 0.18), (0.3, 0.3), (0, -0.06), (-0.3, 0.3)])
    elif charge == 2:
        for i in range(3):
            pen.rect(-0.3, -0.34 + i * 0.22, 0.3, -0.26 + i * 0.22)
    else:
        pen.draw.polygon(canvas.star_points(*pen.p(0, -0.04), pen.size * 0.2), fill=255)
    pen.poly([(-0.2, -0.44), (-0.14, -0.56), (-0.07, -0.47), (0, -0.58), (0.07, -0.47), (0.14, -0.56),
              (0.2, -0.44)])


def twig(pen: Pen, seed: int) -> None:
    pen.line([(-0.3, 0.48), (-0.05, 0.1), (0.05, -0.2), (0.02, -0.46)], 0.055)
    for i, (x, y) in enumerate([(-0.14, 0.24), (-0.03, -0.04), (0.04, -0.32)]):
        side = 1 if i % 2 else -1
        lobes = [(x + side * (0.1 + 0.06 * k), y - 0.05 * k) for k in range(4)]
        for lx, ly in lobes:
            pen.ellipse(lx, ly, 0.09, 0.065)
        pen.ellipse(x - side * 0.17, y + 0.02, 0.14, 0.08)
    for x, y in ((0.2, 0.2), (0.3, 0.28)):
        pen.ellipse(x, y, 0.06, 0.08)
        pen.rect(x - 0.07, y - 0.1, x + 0.07, y - 0.06)
        pen.line([(x, y - 0.1), (0.05, 0.06)], 0.02)


def tree(pen: Pen, seed: int) -> None:
    pen.poly([(-0.06, 0.42), (-0.04, 0.0), (0.04, 0.0), (0.06, 0.42)])
    for x, y, r in ((0, -0.22, 0.22), (-0.2, -0.08, 0.17), (0.2, -0.08, 0.17), (-0.12, -0.34, 0.14),
                    (0.12, -0.34, 0.14), (0, 0.02, 0.14)):
        pen.ellipse(x, y, r, r)
    pen.rect(-0.4, 0.42, 0.4, 0.47)
    for i in range(6):
        a = math.radians(200 + i * 28)
        pen.ellipse(0.24 * math.cos(a), -0.15 + 0.2 * math.sin(a), 0.025, 0.025, fill=0)


def flower(pen: Pen, seed: int) -> None:
    petals = 5 + seed % 3
    for i in range(petals):
        a = math.radians(-90 + i * 360 / petals)
        pen.ellipse(0.17 * math.cos(a), -0.16 + 0.17 * math.sin(a), 0.12, 0.12)
    pen.ellipse(0, -0.16, 0.09, 0.09, fill=0)
    pen.ellipse(0, -0.16, 0.06, 0.06)
    pen.line([(0, 0.02), (0.02, 0.48)], 0.035)
    pen.poly([(0.02, 0.3), (0.3, 0.12), (0.22, 0.3)])
    pen.poly([(0.0, 0.4), (-0.28, 0.2), (-0.22, 0.4)])


def map_blob(pen: Pen, seed: int) -> None:
    points = []
    phases = [(seed >> (4 * k)) % 628 / 100 for k in range(5)]
    for i in range(72):
        a = math.radians(i * 5)
        r = 0.36 + sum(0.05 / (k + 1) * math.cos((k + 2) * a + phases[k]) for k in range(5))
        points.append((r * math.cos(a) * 1.1, r * math.sin(a)))
    pen.poly(points)
    pen.draw.polygon(canvas.star_points(*pen.p(-0.04, -0.02), pen.size * 0.08), fill=0)


def mountain(pen: Pen, seed: int) -> None:
    pen.poly([(-0.5, 0.36), (-0.18, -0.3), (0.0, 0.0), (0.18, -0.42), (0.5, 0.36)])
    pen.poly([(0.18, -0.42), (0.09, -0.24), (0.15, -0.2), (0.2, -0.26), (0.24, -0.2), (0.28, -0.26)], fill=0)
    pen.poly([(-0.18, -0.3), (-0.25, -0.16), (-0.18, -0.18), (-0.12, -0.14)], fill=0)
    pen.rect(-0.5, 0.4, 0.5, 0.46)
    pen.ellipse(-0.36, -0.36, 0.08, 0.08)


def music(pen: Pen, seed: int) -> None:
    for x, y in ((-0.22, 0.28), (0.22, 0.18)):
        pen.ellipse(x, y, 0.13, 0.09)
        pen.rect(x + 0.1, y - 0.6, x + 0.14, y)
    pen.poly([(-0.12, -0.32), (0.36, -0.42), (0.36, -0.3), (-0.12, -0.2)])
    for i in range(5):
        pen.line([(-0.5, -0.02 + i * 0.1), (0.5, -0.02 + i * 0.1)], 0.008)


def flame(pen: Pen, seed: int) -> None:
    pen.poly([(-0.12, 0.02), (0.12, 0.02), (0.06, 0.48), (-0.06, 0.48)])
    pen.rect(-0.16, -0.02, 0.16, 0.06)
    outer = [(0, -0.5), (0.1, -0.34), (0.18, -0.2), (0.16, -0.06), (0.08, -0.02), (-0.08, -0.02),
             (-0.17, -0.08), (-0.16, -0.24), (-0.06, -0.3)]
    pen.poly(outer)
    pen.poly([(0.0, -0.28), (0.06, -0.14), (0.03, -0.05), (-0.05, -0.05), (-0.07, -0.14)], fill=0)


def atom(pen: Pen, seed: int) -> None:
    for angle in (0, 60, 120):
        pts = []
        for i in range(73):
            t = math.radians(i * 5)
            x, y = 0.46 * math.cos(t), 0.16 * math.sin(t)
            a = math.radians(angle)
            pts.append((x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)))
        pen.line(pts, 0.03)
    pen.ellipse(0, 0, 0.09, 0.09)


def star(pen: Pen, seed: int) -> None:
    pen.draw.polygon(canvas.star_points(pen.cx, pen.cy, pen.size * 0.48, inner=0.45), fill=255)
    pen.draw.polygon(canvas.star_points(pen.cx, pen.cy, pen.size * 0.2, inner=0.45), fill=0)


def wheel(pen: Pen, seed: int) -> None:
    teeth = 12
    points = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = 0.46 if (i // 2) % 2 == 0 else 0.38
        points.append((r * math.cos(a), r * math.sin(a)))
    pen.poly(points)
    pen.ellipse(0, 0, 0.22, 0.22, fill=0)
    pen.ellipse(0, 0, 0.08, 0.08)
    for i in range(6):
        a = math.radians(i * 60)
        pen.line([(0, 0), (0.24 * math.cos(a), 0.24 * math.sin(a))], 0.04)


def eiffel(pen: Pen, seed: int) -> None:
    """A lattice tower on four legs with an arch between them, two platforms and a spire."""
    pen.poly([(-0.4, 0.46), (-0.2, 0.46), (-0.08, 0.06), (0.08, 0.06), (0.2, 0.46), (0.4, 0.46),
              (0.2, 0.06), (0.06, -0.3), (0.03, -0.44), (-0.03, -0.44), (-0.06, -0.3), (-0.2, 0.06)])
    pen.poly(pen.arc_points(0, 0.46, 0.2, 0.26, 180, 360), fill=0)            # the arch
    pen.rect(-0.28, 0.02, 0.28, 0.08)                                         # first platform
    pen.rect(-0.12, -0.18, 0.12, -0.14)                                       # second platform
    pen.rect(-0.015, -0.56, 0.015, -0.44)                                     # spire
    for i in range(4):                                                        # lattice
        y = -0.1 + i * 0.04
        pen.line([(-0.05 - 0.02 * i, y), (0.05 + 0.02 * i, y + 0.04)], 0.01, fill=0)
        pen.line([(0.05 + 0.02 * i, y), (-0.05 - 0.02 * i, y + 0.04)], 0.01, fill=0)


def helmet(pen: Pen, seed: int) -> None:
    """A hoplite helmet in profile: dome, cheek guard and nose guard, with a crest."""
    pen.poly([(-0.34, 0.42), (-0.36, 0.0)] + pen.arc_points(0, -0.02, 0.36, 0.34, 180, 360)[1:] +
             [(0.36, 0.16), (0.26, 0.3), (0.2, 0.44), (0.0, 0.44), (0.02, 0.16), (-0.12, 0.16), (-0.14, 0.42)])
    pen.poly([(-0.12, 0.0), (0.2, 0.0), (0.22, 0.1), (-0.12, 0.1)], fill=0)  # eye slit
    pen.line([(-0.36, -0.3), (-0.1, -0.5), (0.2, -0.5), (0.46, -0.2), (0.5, 0.1)], 0.09)   # crest
    for i in range(6):
        x = -0.28 + i * 0.12
        pen.line([(x, -0.38 - 0.06 * math.sin(i)), (x + 0.04, -0.52)], 0.015, fill=0)
