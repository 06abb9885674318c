#!/usr/bin/python3
"""Draws the program's icon for the desktop: the emblem coin (the front of the splash animation) in the sizes of
the hicolor icon theme, and as SVG for the scalable size.

    /usr/bin/python3 tools/pictures/appicon.py            # writes dist/icons/hicolor/
    /usr/bin/python3 tools/pictures/appicon.py --out DIR  # writes DIR/hicolor/ instead

The PNG sizes are reductions of the same master drawing as pics/coinbrook.gif (`coins.emblem_coin`). The SVG
draws that coin with vector shapes: the gold metal in the same tones and light, the raised rim, the twelve stars
of `canvas.star_ring` and the brook's three waves in blue enamel.
"""

from __future__ import annotations

import argparse
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import canvas  # noqa: E402
import coins  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
NAME = "coinbrook"
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class PolygonRecorder:
    """Stands in for an ImageDraw so that the star ring's shapes can be written as SVG polygons."""

    def __init__(self):
        self.polygons = []

    def polygon(self, points, fill=255):
        self.polygons.append(points)


def colour(rgb: tuple) -> str:
    return "#%02x%02x%02x" % rgb


def points_text(points) -> str:
    return " ".join("%.1f,%.1f" % point for point in points)


def wave_points(i: int) -> list:
    """The i-th of the brook's three waves, as `coins.emblem_coin` draws it."""
    c, r = coins.CENTRE, coins.RADIUS
    y0 = c + r * (-0.22 + i * 0.22)
    return [(c + r * (-0.52 + k * 0.026), y0 + r * 0.07 * math.sin(k * 0.32 + i * 0.9)) for k in range(41)]


def svg_defs() -> list:
    dark, mid, light = coins.METALS["gold"]
    # Light falls from the upper left, as on every drawn coin.
    low, high = coins.MASTER * 0.15, coins.MASTER * 0.85
    diagonal = f'x1="{low:.0f}" y1="{low:.0f}" x2="{high:.0f}" y2="{high:.0f}" gradientUnits="userSpaceOnUse"'
    return [
        "<defs>",
        f'<linearGradient id="metal" {diagonal}>',
        f'<stop offset="0" stop-color="{colour(light)}"/><stop offset="0.5" stop-color="{colour(mid)}"/>',
        f'<stop offset="1" stop-color="{colour(dark)}"/></linearGradient>',
        f'<linearGradient id="raised" {diagonal}>',
        f'<stop offset="0" stop-color="#fffbe8"/><stop offset="1" stop-color="{colour(mid)}"/></linearGradient>',
        "</defs>",
    ]


def svg_coin() -> str:
    c, r = coins.CENTRE, coins.RADIUS
    stars = PolygonRecorder()
    canvas.star_ring(stars, c, c, r * 0.8, r * 0.07)
    shapes = [
        f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#metal)"/>',
        f'<circle cx="{c}" cy="{c}" r="{r * 0.965:.1f}" fill="none" stroke="url(#raised)" stroke-width="{r * 0.07:.1f}"/>',
        f'<circle cx="{c}" cy="{c}" r="{r * 0.93:.1f}" fill="none" stroke="{colour(coins.METALS["gold"][0])}" '
        'stroke-width="4" stroke-opacity="0.6"/>',
        f'<circle cx="{c}" cy="{c}" r="{r - 1.5:.1f}" fill="none" stroke="#28241e" stroke-width="7" stroke-opacity="0.33"/>',
    ]
    shapes += [f'<polygon points="{points_text(p)}" fill="url(#raised)" stroke="{colour(coins.METALS["gold"][0])}" '
               'stroke-width="3"/>' for p in stars.polygons]
    shapes += [f'<polyline points="{points_text(wave_points(i))}" fill="none" stroke="{colour(coins.BROOK_BLUE)}" '
               f'stroke-width="{r * 0.09:.1f}" stroke-linecap="round" stroke-linejoin="round"/>' for i in range(3)]
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
             f'viewBox="0 0 {coins.MASTER} {coins.MASTER}">', "<title>Coinbrook</title>"]
    return "\n".join(lines + svg_defs() + shapes + ["</svg>", ""])


def write(out: str) -> list:
    written = []
    coin = coins.emblem_coin(brook=True)
    for size in SIZES:
        path = os.path.join(out, "hicolor", f"{size}x{size}", "apps", NAME + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.downscale(coin, size).save(path, optimize=True)
        written.append(path)
    path = os.path.join(out, "hicolor", "scalable", "apps", NAME + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write(svg_coin())
    written.append(path)
    return written


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(TOP, "dist", "icons"), help="folder that gets hicolor/")
    for path in write(parser.parse_args().out):
        print(path)


if __name__ == "__main__":
    main()
