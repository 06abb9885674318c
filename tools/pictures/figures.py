"""The emblems of living beings and letters: persons, saints, animals, a rider, monograms; drawn like the
shapes of shapes.py, with its Pen."""

from __future__ import annotations

import math

import canvas
from shapes import Pen


def portrait(pen: Pen, seed: int) -> None:
    pen.poly([(-0.36, 0.5), (-0.3, 0.3), (-0.12, 0.2), (-0.06, 0.08), (0.12, 0.08), (0.16, 0.2),
              (0.34, 0.28), (0.42, 0.5)])                                    # shoulders and neck
    pen.ellipse(0.03, -0.14, 0.21, 0.27)                                      # head
    pen.poly([(-0.16, -0.2), (-0.26, -0.08), (-0.15, -0.05)])                # nose
    pen.poly([(-0.17, 0.0), (-0.14, 0.1), (0.0, 0.1)])                        # chin
    if seed % 3 == 0:
        pen.poly([(-0.2, -0.33), (0.0, -0.48), (0.2, -0.46), (0.28, -0.3), (0.1, -0.38)])   # crown of hair
    elif seed % 3 == 1:
        for i in range(5):                                                    # a crown
            pen.poly([(-0.16 + i * 0.08, -0.38), (-0.12 + i * 0.08, -0.5), (-0.08 + i * 0.08, -0.38)])
        pen.rect(-0.17, -0.4, 0.19, -0.35)
    pen.ellipse(0.1, -0.12, 0.045, 0.07, fill=0)                              # ear
    pen.ellipse(-0.1, -0.17, 0.025, 0.015, fill=0)                            # eye
    pen.line([(-0.3, 0.42), (0.36, 0.42)], 0.02, fill=0)                      # collar line


def bird(pen: Pen, seed: int) -> None:
    pen.ellipse(0, 0.02, 0.1, 0.2)                                            # body
    pen.ellipse(0, -0.26, 0.07, 0.08)                                         # head
    pen.poly([(0.05, -0.28), (0.14, -0.24), (0.05, -0.22)])                  # beak
    for side in (-1, 1):                                                      # spread wings
        feathers = [(side * (0.08 + 0.08 * i), -0.3 + 0.06 * i) for i in range(5)]
        pen.poly([(side * 0.06, -0.08), (side * 0.48, -0.4)] + [(side * (0.48 - 0.04 * i), -0.26 + 0.1 * i)
                                                                 for i in range(4)] + [(side * 0.06, 0.12)])
        for x, y in feathers[1:]:
            pen.line([(side * 0.1, 0.0), (x + side * 0.12, y)], 0.012, fill=0)
    pen.poly([(-0.14, 0.2), (0.14, 0.2), (0.2, 0.44), (0, 0.36), (-0.2, 0.44)])   # tail
    for side in (-1, 1):
        pen.line([(side * 0.05, 0.18), (side * 0.12, 0.32)], 0.03)            # legs
    pen.ellipse(-0.015, -0.27, 0.015, 0.015, fill=0)


def animal(pen: Pen, seed: int) -> None:
    pen.ellipse(0.02, 0.02, 0.3, 0.15)                                        # body
    pen.poly([(-0.2, -0.04), (-0.34, -0.28), (-0.24, -0.32), (-0.1, -0.06)])  # neck
    pen.ellipse(-0.34, -0.3, 0.1, 0.07)                                       # head
    pen.poly([(-0.3, -0.36), (-0.22, -0.48), (-0.2, -0.36)])                 # ear or horn
    for x in (-0.2, -0.1, 0.14, 0.24):
        pen.rect(x - 0.03, 0.1, x + 0.03, 0.42)
    pen.line([(0.3, -0.02), (0.44, 0.12), (0.46, 0.26)], 0.035)              # tail
    pen.rect(-0.5, 0.42, 0.5, 0.46)
    pen.ellipse(-0.37, -0.31, 0.015, 0.015, fill=0)


def people(pen: Pen, seed: int) -> None:
    figures = [(-0.26, 1.0), (0.0, 0.8), (0.24, 0.95)] if seed % 2 else [(-0.18, 1.0), (0.18, 0.75)]
    for x, scale in figures:
        top = 0.46 - 0.9 * scale
        pen.ellipse(x, top + 0.1 * scale, 0.08 * scale, 0.08 * scale)
        pen.poly([(x - 0.12 * scale, 0.46), (x - 0.1 * scale, top + 0.24 * scale),
                  (x + 0.1 * scale, top + 0.24 * scale), (x + 0.12 * scale, 0.46)])
        pen.line([(x, 0.46), (x, top + 0.5 * scale)], 0.015, fill=0)


def hands(pen: Pen, seed: int) -> None:
    """A heart over two open arms."""
    pen.ellipse(-0.14, -0.14, 0.16, 0.16)
    pen.ellipse(0.14, -0.14, 0.16, 0.16)
    pen.poly([(-0.295, -0.09), (0.295, -0.09), (0, 0.26)])
    pen.line([(-0.46, 0.44), (-0.2, 0.32), (0.2, 0.32), (0.46, 0.44)], 0.045)


def saint(pen: Pen, seed: int) -> None:
    """A bearded figure in a monk's hood before a halo."""
    pen.ellipse(0.02, -0.16, 0.34, 0.34)
    pen.ellipse(0.02, -0.16, 0.3, 0.3, fill=0)
    pen.poly([(-0.4, 0.5), (-0.3, 0.12), (-0.18, -0.26), (0.02, -0.42), (0.22, -0.26), (0.34, 0.12),
              (0.44, 0.5)])                                                   # hood and habit
    pen.ellipse(0.02, -0.12, 0.14, 0.18, fill=0)                              # the face in the hood
    pen.ellipse(0.02, -0.14, 0.11, 0.14)
    pen.poly([(-0.1, -0.04), (0.14, -0.04), (0.1, 0.2), (0.02, 0.28), (-0.06, 0.2)])   # beard
    for x in (-0.03, 0.07):
        pen.ellipse(x, -0.17, 0.018, 0.012, fill=0)                           # eyes
    pen.line([(-0.22, 0.3), (-0.04, 0.44)], 0.03, fill=0)                     # folds of the habit
    pen.line([(0.26, 0.3), (0.08, 0.44)], 0.03, fill=0)


def mouflon(pen: Pen, seed: int) -> None:
    """A wild sheep with a curled horn, standing on a rock."""
    pen.ellipse(0.06, 0.04, 0.3, 0.15)                                        # body
    pen.poly([(-0.16, 0.0), (-0.3, -0.2), (-0.2, -0.26), (-0.06, -0.04)])    # neck
    pen.poly([(-0.28, -0.3), (-0.46, -0.16), (-0.42, -0.1), (-0.22, -0.18)])  # muzzle
    pen.ellipse(-0.24, -0.24, 0.09, 0.08)                                     # head
    horn = [(-0.18 + 0.16 * math.cos(math.radians(a)) * (1 - a / 900),
             -0.28 + 0.16 * math.sin(math.radians(a)) * (1 - a / 900)) for a in range(-150, 240, 15)]
    pen.line(horn, 0.07)
    pen.line(horn, 0.02, fill=0)
    for x in (-0.14, -0.04, 0.2, 0.3):
        pen.rect(x - 0.025, 0.12, x + 0.025, 0.38)
    pen.poly([(-0.5, 0.46), (-0.36, 0.36), (0.4, 0.36), (0.5, 0.46)])         # rock
    pen.ellipse(-0.26, -0.25, 0.015, 0.015, fill=0)


def marten(pen: Pen, seed: int) -> None:
    """A slender long-bodied animal on a branch, with round ears and a long bushy tail."""
    pen.line([(-0.5, 0.3), (0.5, 0.18)], 0.05)                                # branch
    pen.poly([(-0.36, -0.02), (-0.1, -0.1), (0.2, -0.06), (0.32, 0.02), (0.24, 0.12), (-0.1, 0.1),
              (-0.34, 0.1)])                                                  # long low body
    pen.poly([(-0.36, -0.02), (-0.5, -0.12), (-0.46, 0.02), (-0.34, 0.1)])   # pointed head
    for x in (-0.38, -0.3):
        pen.ellipse(x, -0.1, 0.035, 0.035)                                    # round ears
    for x, y in ((-0.26, 0.1), (-0.16, 0.1), (0.16, 0.1), (0.24, 0.08)):
        pen.rect(x - 0.025, y, x + 0.025, y + 0.16)                           # short legs
    pen.poly([(0.28, -0.02), (0.42, -0.18), (0.5, -0.36), (0.44, -0.4), (0.34, -0.24), (0.26, 0.06)])   # tail
    pen.ellipse(-0.41, -0.03, 0.015, 0.015, fill=0)


def rider(pen: Pen, seed: int) -> None:
    """A horseman with a spear on a walking horse."""
    pen.ellipse(0.06, 0.06, 0.26, 0.13)                                       # horse's body
    pen.poly([(-0.14, 0.02), (-0.3, -0.2), (-0.22, -0.26), (-0.06, -0.04)])   # neck
    pen.poly([(-0.3, -0.26), (-0.46, -0.1), (-0.4, -0.06), (-0.22, -0.18)])   # head
    for x, lift in ((-0.12, 0.0), (-0.04, -0.06), (0.18, 0.0), (0.26, -0.04)):
        pen.line([(x, 0.14), (x - lift, 0.3), (x + lift * 0.5, 0.44)], 0.035)  # legs
    pen.line([(0.3, 0.02), (0.44, 0.16), (0.44, 0.3)], 0.035)                 # tail
    pen.poly([(0.0, 0.02), (0.1, 0.02), (0.12, -0.2), (0.02, -0.2)])          # rider's body
    pen.ellipse(0.06, -0.27, 0.06, 0.06)                                      # rider's head
    pen.line([(0.06, 0.0), (-0.02, 0.16)], 0.035)                             # rider's leg
    pen.line([(0.3, -0.46), (-0.3, 0.3)], 0.02)                               # spear
    pen.ellipse(-0.38, -0.17, 0.015, 0.015, fill=0)


def cipher(pen: Pen, seed: int, text: str = "") -> None:
    """A ruler's monogram: two mirrored letters under a crown."""
    fnt = canvas.fit_font(text or "A", pen.size * 0.5, int(pen.size * 0.62), "serif-bold")
    for dx in (-0.09, 0.09):
        canvas.text_centred(pen.draw, pen.cx + dx * pen.size, pen.cy + 0.1 * pen.size, text or "A", fnt)
    pen.rect(-0.22, -0.28, 0.22, -0.22)
    for i in range(5):
        pen.poly([(-0.22 + i * 0.11, -0.28), (-0.17 + i * 0.11, -0.44), (-0.11 + i * 0.11, -0.28)])
        pen.ellipse(-0.17 + i * 0.11, -0.45, 0.025, 0.025)


def monogram(pen: Pen, seed: int, text: str = "") -> None:
    pen.ellipse(0, 0, 0.48, 0.48)
    pen.ellipse(0, 0, 0.43, 0.43, fill=0)
    fnt = canvas.fit_font(text or "EU", pen.size * 0.62, int(pen.size * 0.5), "serif-bold")
    canvas.text_centred(pen.draw, pen.cx, pen.cy, text or "EU", fnt)


def sower(pen: Pen, seed: int) -> None:
    """A striding figure in a long dress casting seed from an outstretched arm, a seed bag at the hip."""
    pen.ellipse(-0.02, -0.36, 0.07, 0.075)                                    # head
    pen.poly([(-0.1, -0.38), (-0.04, -0.48), (0.08, -0.44), (0.1, -0.36)])   # cap
    pen.poly([(-0.1, -0.28), (0.08, -0.28), (0.06, 0.0), (-0.08, 0.0)])      # body
    pen.poly([(-0.08, 0.0), (0.06, 0.0), (0.26, 0.38), (0.1, 0.34), (-0.06, 0.4), (-0.26, 0.36)])   # dress
    pen.line([(-0.04, 0.34), (-0.2, 0.46)], 0.04)                            # front leg
    pen.line([(0.06, 0.32), (0.22, 0.46)], 0.04)                             # back leg
    pen.line([(0.06, -0.24), (0.24, -0.16), (0.38, -0.2)], 0.04)             # arm casting
    for x, y in ((0.44, -0.14), (0.42, -0.04), (0.46, 0.06), (0.38, 0.04)):
        pen.ellipse(x, y, 0.018, 0.018)                                       # seed
    pen.line([(-0.08, -0.24), (-0.16, -0.08)], 0.04)                         # other arm
    pen.ellipse(-0.16, -0.02, 0.08, 0.07)                                     # seed bag
    pen.rect(-0.5, 0.46, 0.5, 0.5)                                            # ground
