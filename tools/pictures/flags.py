"""Flags of the catalogue's countries and of Europe, drawn from their public descriptions: stripes, crosses
and stars in the proportions of the flag; coats of arms are reduced to a simple shield or sign."""

from __future__ import annotations

import math

from PIL import Image, ImageDraw

import canvas

WHITE = (255, 255, 255)
EU_BLUE, EU_GOLD = (0, 51, 153), (255, 204, 0)


def _stripes(draw, w, h, colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total, pos = sum(weights), 0.0
    for colour, weight in zip(colours, weights):
        size = (w if vertical else h) * weight / total
        box = (pos, 0, pos + size, h) if vertical else (0, pos, w, pos + size)
        draw.rectangle((math.floor(box[0]), math.floor(box[1]), math.ceil(box[2]), math.ceil(box[3])), fill=colour)
        pos += size


def _shield(draw, cx, cy, s, fill, border=None):
    points = [(cx - s * 0.5, cy - s * 0.6), (cx + s * 0.5, cy - s * 0.6), (cx + s * 0.5, cy + s * 0.05)]
    points += [(cx + s * 0.5 * math.cos(math.radians(a)), cy + s * 0.05 + s * 0.55 * math.sin(math.radians(a)))
               for a in range(0, 181, 10)]
    points.append((cx - s * 0.5, cy - s * 0.6))
    draw.polygon(points, fill=fill, outline=border, width=max(1, int(s * 0.08)) if border else 0)
    return points


def _cross(draw, w, h, colour, centre_x, bar):
    draw.rectangle((centre_x - bar / 2, 0, centre_x + bar / 2, h), fill=colour)
    draw.rectangle((0, h / 2 - bar / 2, w, h / 2 + bar / 2), fill=colour)


def stars_circle(draw, cx, cy, radius, star, colour):
    for i in range(12):
        a = math.radians(-90 + i * 30)
        draw.polygon(canvas.star_points(cx + radius * math.cos(a), cy + radius * math.sin(a), star), fill=colour)


def _at(d, w, h): _stripes(d, w, h, [(200, 16, 46), WHITE, (200, 16, 46)])
def _be(d, w, h): _stripes(d, w, h, [(20, 20, 20), (253, 218, 36), (239, 51, 64)], vertical=True)
def _bg(d, w, h): _stripes(d, w, h, [WHITE, (0, 150, 110), (214, 38, 18)])
def _de(d, w, h): _stripes(d, w, h, [(20, 20, 20), (221, 0, 0), (255, 206, 0)])
def _ee(d, w, h): _stripes(d, w, h, [(0, 114, 206), (20, 20, 20), WHITE])
def _fr(d, w, h): _stripes(d, w, h, [(0, 35, 149), WHITE, (237, 41, 57)], vertical=True)
def _ie(d, w, h): _stripes(d, w, h, [(22, 155, 98), WHITE, (255, 136, 62)], vertical=True)
def _it(d, w, h): _stripes(d, w, h, [(0, 140, 69), WHITE, (205, 33, 42)], vertical=True)
def _lt(d, w, h): _stripes(d, w, h, [(253, 185, 19), (0, 106, 68), (193, 39, 45)])
def _lu(d, w, h): _stripes(d, w, h, [(237, 41, 57), WHITE, (0, 161, 222)])
def _lv(d, w, h): _stripes(d, w, h, [(158, 48, 57), WHITE, (158, 48, 57)], weights=[2, 1, 2])
def _mc(d, w, h): _stripes(d, w, h, [(206, 17, 38), WHITE])
def _nl(d, w, h): _stripes(d, w, h, [(174, 28, 40), WHITE, (33, 70, 139)])


def _cy(d, w, h):
    d.rectangle((0, 0, w, h), fill=WHITE)
    island = [(-0.34, 0.06), (-0.2, -0.06), (0.02, -0.1), (0.2, -0.12), (0.36, -0.24), (0.3, -0.1),
              (0.18, 0.0), (0.06, 0.1), (-0.14, 0.12), (-0.3, 0.14)]
    d.polygon([(w / 2 + x * w, h * 0.42 + y * h) for x, y in island], fill=(213, 120, 0))
    for side in (-1, 1):
        d.arc((w / 2 - w * 0.2 + side * w * 0.1, h * 0.5, w / 2 + w * 0.2 + side * w * 0.1, h * 0.85),
              200 if side < 0 else 250, 290 if side < 0 else 340, fill=(70, 120, 40), width=max(1, int(h * 0.05)))


def _es(d, w, h):
    _stripes(d, w, h, [(170, 21, 27), (241, 191, 0), (170, 21, 27)], weights=[1, 2, 1])
    _shield(d, w * 0.33, h * 0.5, h * 0.32, (170, 21, 27), border=(130, 90, 20))


def _fi(d, w, h):
    d.rectangle((0, 0, w, h), fill=WHITE)
    _cross(d, w, h, (0, 47, 108), w * 0.36, h * 0.27)


def _gr(d, w, h):
    blue = (13, 94, 175)
    _stripes(d, w, h, [blue if i % 2 == 0 else WHITE for i in range(9)])
    side = h * 5 / 9
    d.rectangle((0, 0, side, side), fill=blue)
    bar = h / 9
    d.rectangle((side / 2 - bar / 2, 0, side / 2 + bar / 2, side), fill=WHITE)
    d.rectangle((0, side / 2 - bar / 2, side, side / 2 + bar / 2), fill=WHITE)


def _hr(d, w, h):
    _stripes(d, w, h, [(255, 0, 0), WHITE, (23, 23, 150)])
    s = h * 0.42
    x0, y0 = w / 2 - s / 2, h * 0.3
    d.rectangle((x0, y0, x0 + s, y0 + s), fill=WHITE)
    cell = s / 5
    for i in range(5):
        for j in range(5):
            if (i + j) % 2 == 0:
                d.rectangle((x0 + i * cell, y0 + j * cell, x0 + (i + 1) * cell, y0 + (j + 1) * cell), fill=(255, 0, 0))
    d.rectangle((x0, y0 - h * 0.08, x0 + s, y0), fill=(0, 120, 200))


def _mt(d, w, h):
    _stripes(d, w, h, [WHITE, (207, 20, 43)], vertical=True)
    s = h * 0.22
    cx, cy = w * 0.13, h * 0.2
    d.rectangle((cx - s, cy - s / 3, cx + s, cy + s / 3), fill=(150, 150, 160))
    d.rectangle((cx - s / 3, cy - s, cx + s / 3, cy + s), fill=(150, 150, 160))


def _pt(d, w, h):
    _stripes(d, w, h, [(0, 102, 0), (255, 0, 0)], vertical=True, weights=[2, 3])
    cx, cy, r = w * 0.4, h * 0.5, h * 0.25
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=(255, 225, 0), width=max(1, int(h * 0.06)))
    _shield(d, cx, cy + h * 0.02, h * 0.24, WHITE, border=(220, 0, 0))


def _si(d, w, h):
    _stripes(d, w, h, [WHITE, (0, 93, 164), (237, 28, 36)])
    cx, cy, s = w * 0.3, h * 0.4, h * 0.36
    _shield(d, cx, cy, s, (0, 93, 164), border=(237, 28, 36))
    d.polygon([(cx - s * 0.4, cy + s * 0.15), (cx, cy - s * 0.3), (cx + s * 0.4, cy + s * 0.15)], fill=WHITE)


def _sk(d, w, h):
    _stripes(d, w, h, [WHITE, (11, 78, 162), (238, 28, 37)])
    cx, cy, s = w * 0.33, h * 0.5, h * 0.5
    _shield(d, cx, cy, s, (238, 28, 37), border=WHITE)
    bar = s * 0.1
    d.rectangle((cx - bar / 2, cy - s * 0.45, cx + bar / 2, cy + s * 0.2), fill=WHITE)
    for y, half in ((cy - s * 0.3, s * 0.18), (cy - s * 0.1, s * 0.26)):
        d.rectangle((cx - half, y - bar / 2, cx + half, y + bar / 2), fill=WHITE)
    d.ellipse((cx - s * 0.38, cy + s * 0.12, cx + s * 0.38, cy + s * 0.55), fill=(11, 78, 162))


def _sm(d, w, h):
    _stripes(d, w, h, [WHITE, (94, 182, 228)])
    _shield(d, w / 2, h * 0.52, h * 0.36, (94, 182, 228), border=(190, 150, 40))
    for i in (-1, 0, 1):
        x = w / 2 + i * h * 0.1
        d.rectangle((x - h * 0.03, h * 0.38, x + h * 0.03, h * 0.5), fill=WHITE)


def _va(d, w, h):
    _stripes(d, w, h, [(255, 224, 0), WHITE], vertical=True)
    cx, cy, s = w * 0.75, h * 0.52, h * 0.3
    for sign, colour in ((1, (255, 200, 0)), (-1, (190, 190, 200))):
        d.line((cx - s * sign, cy - s, cx + s * sign, cy + s), fill=colour, width=max(1, int(h * 0.06)))
    d.ellipse((cx - s * 0.3, cy - s * 1.25, cx + s * 0.3, cy - s * 0.6), fill=(255, 200, 0))


def _ad(d, w, h):
    _stripes(d, w, h, [(16, 6, 159), (254, 223, 0), (208, 16, 58)], vertical=True, weights=[8, 9, 8])
    _shield(d, w / 2, h * 0.52, h * 0.34, (208, 16, 58), border=(180, 140, 30))


def _eu(d, w, h):
    d.rectangle((0, 0, w, h), fill=EU_BLUE)
    stars_circle(d, w / 2, h / 2, h / 3, h / 18 * 1.1, EU_GOLD)


FLAGS = {"at": _at, "be": _be, "bg": _bg, "cy": _cy, "de": _de, "ee": _ee, "es": _es, "fi": _fi, "fr": _fr,
         "gr": _gr, "hr": _hr, "ie": _ie, "it": _it, "lt": _lt, "lu": _lu, "lv": _lv, "mc": _mc, "mt": _mt,
         "nl": _nl, "pt": _pt, "si": _si, "sk": _sk, "sm": _sm, "va": _va, "ad": _ad, "eu": _eu}


def known(code: str) -> bool:
    return code.lower() in FLAGS


def flag(code: str, width: int, height: int, factor: int = 8) -> Image.Image:
    """The flag of a country code (or "eu") as an RGB picture of the given size."""
    w, h = width * factor, height * factor
    image = Image.new("RGB", (w, h), (200, 200, 200))
    draw = ImageDraw.Draw(image)
    drawer = FLAGS.get(code.lower())
    if drawer:
        drawer(draw, w, h)
    else:
        canvas.text_centred(draw, w / 2, h / 2, code.upper(), canvas.font(int(h * 0.6)), fill=(60, 60, 60))
    return image.resize((width, height), Image.LANCZOS)


def icon(code: str, size: int = 16) -> Image.Image:
    """A tab icon: the flag in a square transparent picture, with a faint frame so white parts show."""
    height = round(size * 11 / 16)
    picture = flag(code, size, height).convert("RGBA")
    frame = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    ImageDraw.Draw(frame).rectangle((0, 0, size - 1, height - 1), outline=(0, 0, 0, 80))
    picture.alpha_composite(frame)
    result = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    result.paste(picture, (0, (size - height) // 2))
    return result


def euro_symbol(size: int = 16, factor: int = 8) -> Image.Image:
    """The symbol of the nominal and additional-coin tabs: a gold coin with the euro sign on blue."""
    s = size * factor
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    canvas.circle(draw, s / 2, s / 2, s * 0.47, fill=(196, 150, 40, 255))
    canvas.circle(draw, s / 2, s / 2, s * 0.39, fill=EU_BLUE + (255,))
    canvas.text_centred(draw, s / 2, s / 2 + s * 0.02, "€", canvas.font(int(s * 0.55)), fill=EU_GOLD + (255,))
    return canvas.downscale(image, size)
