"""Coin drawings: the national sides of regular and commemorative coins and the eight common sides.

A coin is drawn once on a master canvas of MASTER pixels: the metal of its nominal (copper for 1 to 5 cent,
Nordic gold for 10 to 50 cent, the two-metal ring and centre of 1 and 2 euro), a raised rim, and the design as
relief; the shipped sizes are reductions of that master.
"""

from __future__ import annotations

import functools
import math
import re
from dataclasses import dataclass

from PIL import Image, ImageDraw

import canvas
import emblems
import europe

MASTER = 1200
CENTRE = MASTER / 2
RADIUS = MASTER / 2 - 6

# Dark, middle and light tone of each metal.
METALS = {
    "copper": ((96, 46, 20), (186, 106, 58), (250, 200, 156)),
    "gold": ((116, 90, 34), (206, 170, 84), (252, 234, 166)),
    "silver": ((84, 86, 94), (176, 178, 186), (246, 247, 250)),
}


@dataclass(frozen=True)
class Build:
    """The metal and shape of a nominal."""
    outer: str
    inner: str | None = None      # metal of the centre of a two-metal coin
    core: float = 0.0             # radius of the centre, in coin radii
    notched: bool = False         # the 20 cent piece's flower outline


BUILDS = {
    1: Build("copper"), 2: Build("copper"), 5: Build("copper"),
    10: Build("gold"), 20: Build("gold", notched=True), 50: Build("gold"),
    100: Build("gold", "silver", 0.70), 200: Build("silver", "gold", 0.73),
}


@dataclass(frozen=True)
class Face:
    """What a national side shows."""
    nominal: int
    legend: str          # along the top
    bottom: str          # along the bottom (year, or country and year)
    emblem: str
    seed: int
    monogram: str = ""


def outline(scale: float = 1.0, notched: bool = False) -> Image.Image:
    mask = canvas.new_mask(MASTER)
    draw = ImageDraw.Draw(mask)
    canvas.circle(draw, CENTRE, CENTRE, RADIUS * scale)
    if notched:
        for i in range(7):
            a = math.radians(-90 + i * 360 / 7)
            x, y = CENTRE + RADIUS * math.cos(a), CENTRE + RADIUS * math.sin(a)
            canvas.circle(draw, x, y, RADIUS * (0.045 + (1 - scale) * 0.9), fill=0)
    return mask


def metal(name: str) -> Image.Image:
    dark, mid, light = METALS[name]
    return canvas.colourise(canvas.gradient_field(MASTER), dark, mid, light)


@functools.lru_cache(maxsize=None)
def blank(build: Build) -> tuple:
    """The bare coin: metal, the relief mask of its rim, and its outline (shared, never changed)."""
    shape = outline(1.0, build.notched)
    base = metal(build.outer)
    if build.inner:
        centre = canvas.ring(MASTER, CENTRE, CENTRE, RADIUS * build.core, 0)
        base = Image.composite(metal(build.inner), base, centre)
    rim = canvas.scaled(shape, Image.eval(outline(0.93, build.notched), lambda v: 255 - v))
    return base, rim, shape


def finish(base: Image.Image, relief: Image.Image, shape: Image.Image, build: Build) -> Image.Image:
    coin = canvas.emboss(base, relief, depth=7)
    if build.inner:
        coin = canvas.engrave(coin, groove(build.core), depth=3)
    coin = Image.composite(Image.new("RGB", coin.size, (40, 36, 30)), coin, edge())
    result = coin.convert("RGBA")
    result.putalpha(shape)
    return result


@functools.lru_cache(maxsize=None)
def groove(core: float) -> Image.Image:
    return canvas.ring(MASTER, CENTRE, CENTRE, RADIUS * core + 3, RADIUS * core - 3)


@functools.lru_cache(maxsize=None)
def edge() -> Image.Image:
    """The dark line round the coin's edge, at a third of full strength."""
    return canvas.ring(MASTER, CENTRE, CENTRE, RADIUS + 2, RADIUS - 5).point(lambda v: v // 3)


def arc_legend(mask, text: str, radius: float, size: float, span_deg: float, top: bool,
               kind: str = "condensed-bold") -> None:
    """A legend along the top (reading clockwise) or the bottom (reading left to right) of the coin."""
    if not text:
        return
    width = math.radians(span_deg) * radius
    spacing = size * 0.08
    fnt = canvas.fit_font(text, width - spacing * len(text), int(size), kind, minimum=int(size * 0.55))
    while canvas.text_width(text, fnt, spacing) > width and " " in text:
        text = text.rsplit(" ", 1)[0]
    canvas.text_on_arc(mask, CENTRE, CENTRE, radius, text, fnt, -90 if top else 90, outward=top, spacing=spacing)


def national_side(face: Face) -> Image.Image:
    build = BUILDS[face.nominal]
    base, rim, shape = blank(build)
    design = canvas.new_mask(MASTER)
    draw = ImageDraw.Draw(design)
    R = RADIUS
    if build.inner:
        canvas.star_ring(draw, CENTRE, CENTRE, R * (0.93 + build.core) / 2, R * 0.075)
        arc_legend(design, face.legend, R * 0.53, R * 0.125, 190, top=True)
        arc_legend(design, face.bottom, R * (build.core - 0.07), R * 0.115, 110, top=False)
        emblem_size = R * 0.8
    else:
        canvas.star_ring(draw, CENTRE, CENTRE, R * 0.835, R * 0.075)
        arc_legend(design, face.legend, R * 0.63, R * 0.13, 150, top=True)
        arc_legend(design, face.bottom, R * 0.74, R * 0.13, 100, top=False)
        emblem_size = R * 0.9
    emblems.draw_emblem(design, face.emblem, CENTRE, CENTRE + R * 0.02, emblem_size, face.seed, face.monogram)
    return finish(base, canvas.union(rim, design), shape, build)


def common_side(nominal: int, newer: bool) -> Image.Image:
    """The side all countries share: the value, EURO or EURO CENT, Europe and the twelve stars. The newer
    design (from 2007, 10 cent to 2 euro) shows Europe without borders."""
    build = BUILDS[nominal]
    base, rim, shape = blank(build)
    design = canvas.new_mask(MASTER)
    lines = canvas.new_mask(MASTER)
    draw, line_draw = ImageDraw.Draw(design), ImageDraw.Draw(lines)
    R = RADIUS
    value = str(nominal if nominal < 100 else nominal // 100)
    if nominal <= 5:
        globe(design, CENTRE - R * 0.3, CENTRE + R * 0.08, R * 0.42)
        value_at, word_at, unit = (CENTRE + R * 0.34, CENTRE - R * 0.12), CENTRE + R * 0.3, "EURO\nCENT"
        canvas.star_ring(draw, CENTRE - R * 0.3, CENTRE + R * 0.08, R * 0.55, R * 0.05)
    elif nominal <= 50:
        europe.draw_europe(design, CENTRE - R * 0.3, CENTRE - R * 0.06, R * 0.8, older=not newer)
        value_at, word_at, unit = (CENTRE + R * 0.47, CENTRE - R * 0.1), CENTRE + R * 0.3, "EURO\nCENT"
        stripes(draw, line_draw, R)
    else:
        europe.draw_europe(design, CENTRE + R * 0.2, CENTRE - R * 0.1, R * 0.62, older=not newer)
        value_at, word_at, unit = (CENTRE - R * 0.3, CENTRE - R * 0.08), CENTRE + R * 0.36, "EURO"
        stripes(draw, line_draw, R)
    numeral = canvas.font(int(R * (0.62 if len(value) == 1 else 0.42)), "sans-bold")
    canvas.text_centred(draw, value_at[0], value_at[1], value, numeral)
    word = canvas.font(int(R * 0.13), "sans-bold")
    draw.multiline_text((value_at[0], word_at), unit, font=word, fill=255, anchor="mm", align="center",
                        spacing=int(R * 0.02))
    lines = Image.composite(Image.new("L", lines.size, 0), lines, design)
    coin = finish(base, canvas.union(rim, design), shape, build)
    engraved = canvas.engrave(coin.convert("RGB"), canvas.scaled(lines, shape), depth=3).convert("RGBA")
    engraved.putalpha(shape)
    return engraved


def globe(mask, cx: float, cy: float, r: float) -> None:
    draw = ImageDraw.Draw(mask)
    canvas.circle(draw, cx, cy, r)
    canvas.circle(draw, cx, cy, r * 0.94, fill=0)
    for k in (-0.5, 0.0, 0.5):
        draw.ellipse((cx - r * abs(math.cos(k)) * 0.94, cy - r * 0.94, cx + r * abs(math.cos(k)) * 0.94,
                      cy + r * 0.94), outline=255, width=max(2, int(r * 0.02)))
    for k in (-0.5, 0.0, 0.5):
        half = r * 0.94 * math.sqrt(1 - k * k)
        draw.line((cx - half, cy + k * r * 0.94, cx + half, cy + k * r * 0.94), fill=255,
                  width=max(2, int(r * 0.02)))
    europe.draw_europe(mask, cx + r * 0.12, cy - r * 0.2, r * 1.0, older=False)


def stripes(draw, line_draw, R: float) -> None:
    """Six lines running out to the right edge, with the twelve stars at their ends."""
    for i in range(6):
        y = CENTRE - R * 0.5 + i * R * 0.2
        end = CENTRE + math.sqrt(max(0.0, (R * 0.9) ** 2 - (y - CENTRE) ** 2))
        line_draw.line((CENTRE - R * 0.1, y, end, y), fill=255, width=int(R * 0.014))
    for i in range(12):
        a = math.radians(-60 + i * 120 / 11)
        x = CENTRE + R * 0.82 * math.cos(a)
        y = CENTRE + R * 0.82 * math.sin(a)
        draw.polygon(canvas.star_points(x, y, R * 0.05), fill=255)


def short_title(title: str, limit: int = 28) -> str:
    """A legend from a motive title: the subject before the first comma, after a "place:" prefix."""
    text = title.split(",")[0]
    if ":" in text and len(text.split(":", 1)[1].strip()) > 3:
        text = text.split(":", 1)[1]
    text = re.sub(r"\s*\([^)]*\)", "", text).strip()
    while len(text) > limit and " " in text:
        text = text.rsplit(" ", 1)[0]
    return text.upper()


BROOK_BLUE = (40, 96, 170)


def emblem_coin(brook: bool) -> Image.Image:
    """The program's own emblem: a gold coin with twelve stars; on its front a brook of three waves in blue
    enamel, on its back the euro sign."""
    build = Build("gold")
    base, rim, shape = blank(build)
    design = canvas.new_mask(MASTER)
    draw = ImageDraw.Draw(design)
    R = RADIUS
    canvas.star_ring(draw, CENTRE, CENTRE, R * 0.8, R * 0.07)
    waves = canvas.new_mask(MASTER)
    if brook:
        wave_draw = ImageDraw.Draw(waves)
        for i in range(3):
            y0 = CENTRE + R * (-0.22 + i * 0.22)
            points = [(CENTRE + R * (-0.52 + k * 0.026), y0 + R * 0.07 * math.sin(k * 0.32 + i * 0.9))
                      for k in range(41)]
            wave_draw.line(points, fill=255, width=int(R * 0.09), joint="curve")
    else:
        canvas.text_centred(draw, CENTRE, CENTRE + R * 0.04, "€", canvas.font(int(R * 0.95), "sans-bold"))
    coin = finish(base, canvas.union(rim, design, waves), shape, build)
    if brook:
        enamel = Image.new("RGBA", coin.size, BROOK_BLUE + (255,))
        coin = Image.composite(Image.blend(coin, enamel, 0.8), coin, waves)
    return coin
