"""A coarse outline of Europe for the common sides: a few dozen points per land mass, in degrees of longitude
and latitude, written for this drawing (it only needs to read as "Europe" at coin size)."""

from __future__ import annotations

import math

from PIL import ImageDraw

MAINLAND = [
    (-8.9, 37.0), (-6.0, 36.6), (-2.0, 36.7), (0.0, 38.7), (0.5, 40.5), (3.1, 42.0), (3.4, 43.3), (6.0, 43.1),
    (7.6, 43.8), (9.0, 44.3), (10.5, 43.2), (11.2, 42.3), (13.0, 41.2), (15.7, 40.0), (15.6, 38.0),
    (16.6, 39.4), (17.1, 40.5), (18.5, 40.1), (16.0, 41.8), (14.2, 42.5), (12.5, 44.2), (12.3, 45.4),
    (13.7, 45.7), (15.0, 44.6), (17.0, 43.2), (19.5, 41.8), (19.4, 40.3), (21.0, 38.4), (22.0, 36.5),
    (23.1, 38.0), (22.9, 40.5), (26.0, 40.8), (29.0, 41.2), (28.0, 43.5), (29.7, 45.3), (31.0, 46.6),
    (36.0, 46.8), (40.0, 47.0), (40.0, 66.5), (33.0, 69.3), (28.0, 71.0), (20.0, 70.0), (15.0, 68.5),
    (12.5, 66.0), (8.0, 63.0), (5.0, 61.6), (5.2, 59.0), (7.0, 58.0), (10.5, 59.5), (11.4, 58.3), (12.6, 56.2),
    (14.2, 55.4), (16.0, 56.3), (16.6, 57.8), (18.6, 59.5), (17.4, 61.0), (21.5, 64.6), (25.4, 65.0),
    (21.6, 63.2), (21.4, 61.0), (22.5, 60.1), (25.0, 60.2), (28.0, 60.5), (30.0, 59.9), (28.0, 59.4),
    (23.6, 59.3), (23.5, 58.3), (24.2, 57.2), (22.0, 57.6), (21.0, 56.8), (21.0, 55.5), (19.5, 54.4),
    (14.5, 54.0), (11.0, 54.0), (10.0, 54.6), (10.3, 56.3), (10.5, 57.7), (8.2, 56.8), (8.6, 55.5),
    (8.6, 53.9), (5.0, 53.4), (4.5, 52.3), (3.2, 51.3), (1.6, 50.9), (0.1, 49.5), (-1.3, 49.6), (-1.6, 48.7),
    (-4.7, 48.4), (-2.3, 47.3), (-1.2, 46.2), (-1.5, 43.5), (-8.0, 43.7), (-9.3, 43.0), (-8.9, 41.0),
    (-9.5, 38.8),
]
ISLANDS = [
    [(-5.7, 50.0), (1.4, 51.2), (1.7, 52.7), (0.0, 53.5), (-1.5, 55.6), (-2.0, 57.6), (-4.0, 58.6),
     (-5.0, 58.6), (-6.2, 57.5), (-5.6, 55.3), (-3.0, 54.9), (-3.2, 53.4), (-4.5, 52.8), (-5.2, 51.8),
     (-3.2, 51.4), (-4.2, 51.1)],
    [(-6.0, 52.2), (-6.2, 53.9), (-5.9, 55.2), (-8.0, 55.2), (-10.0, 54.2), (-9.8, 53.1), (-10.3, 51.8),
     (-8.0, 51.6)],
    [(12.4, 38.1), (15.6, 38.3), (15.1, 36.7)],
    [(8.4, 41.1), (9.8, 41.0), (9.6, 39.1), (8.5, 38.9)],
    [(8.6, 42.9), (9.5, 42.8), (9.2, 41.4), (8.6, 41.9)],
    [(23.5, 35.5), (26.3, 35.3), (24.5, 34.9)],
    [(32.3, 34.7), (34.6, 35.7), (33.9, 35.1), (32.4, 35.1)],
]
# Rough borders between the members of the first years, cut into the older map.
BORDERS = [
    [(-1.8, 43.4), (0.5, 42.7), (3.2, 42.4)],
    [(-7.0, 42.0), (-6.9, 41.0), (-7.5, 39.5), (-7.3, 37.6)],
    [(2.5, 51.1), (4.0, 50.3), (6.0, 49.5), (8.2, 49.0), (7.6, 47.6)],
    [(6.9, 53.3), (6.8, 52.2), (6.0, 51.0), (6.1, 50.2)],
    [(6.8, 46.0), (7.6, 43.8)],
    [(6.8, 46.0), (10.5, 46.9), (12.2, 47.0), (13.7, 46.5)],
    [(8.3, 47.6), (13.0, 47.5), (13.8, 48.7), (15.0, 49.0), (17.0, 48.0)],
    [(9.5, 54.9), (8.6, 55.0)],
]
# What the older map leaves out: the countries east of the first members.
EAST = [(14.5, 54.1), (19.6, 54.4), (26.0, 58.0), (28.0, 59.3), (31.0, 61.0), (40.0, 66.5), (40.0, 47.0),
        (29.0, 41.2), (26.0, 41.7), (22.9, 41.3), (21.0, 42.2), (19.4, 42.0), (19.0, 43.0), (15.0, 45.5),
        (16.8, 48.0), (15.0, 49.0), (14.8, 51.0)]

WEST, EAST_EDGE, NORTH, SOUTH = -10.5, 40.0, 71.2, 34.5
COS = math.cos(math.radians(52))


def _project(lon: float, lat: float, box: tuple) -> tuple:
    x0, y0, scale = box
    return (x0 + (lon - WEST) * COS * scale, y0 + (NORTH - lat) * scale)


def aspect() -> float:
    return (EAST_EDGE - WEST) * COS / (NORTH - SOUTH)


def draw_europe(mask, cx: float, cy: float, width: float, older: bool, fill=255, cut=0) -> None:
    """Draws Europe into the mask, centred on (cx, cy) and `width` wide. The older map shows the first
    members only, with their borders cut in; the newer one shows the continent without borders."""
    scale = width / ((EAST_EDGE - WEST) * COS)
    height = (NORTH - SOUTH) * scale
    box = (cx - width / 2, cy - height / 2, scale)
    draw = ImageDraw.Draw(mask)
    for shape in [MAINLAND] + ISLANDS:
        draw.polygon([_project(lon, lat, box) for lon, lat in shape], fill=fill)
    if older:
        draw.polygon([_project(lon, lat, box) for lon, lat in EAST], fill=cut)
        line = max(2, int(width * 0.012))
        for border in BORDERS:
            draw.line([_project(lon, lat, box) for lon, lat in border], fill=cut, width=line)
