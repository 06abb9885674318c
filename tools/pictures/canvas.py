"""Drawing primitives shared by the coin, flag and map drawings.

Everything is drawn on a large master canvas and scaled down at the end (supersampling), so edges are smooth
and the result is the same on every run with the same packages.
"""

from __future__ import annotations

import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_FOLDER = "/usr/share/fonts/truetype/dejavu"
_fonts: dict = {}


def font(size: int, kind: str = "sans-bold") -> ImageFont.FreeTypeFont:
    names = {
        "sans": "DejaVuSans.ttf",
        "sans-bold": "DejaVuSans-Bold.ttf",
        "condensed-bold": "DejaVuSansCondensed-Bold.ttf",
        "serif-bold": "DejaVuSerif-Bold.ttf",
        "serif": "DejaVuSerif.ttf",
    }
    key = (kind, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(os.path.join(FONT_FOLDER, names[kind]), size)
    return _fonts[key]


def new_mask(size: int | tuple) -> Image.Image:
    return Image.new("L", size if isinstance(size, tuple) else (size, size), 0)


def circle(draw: ImageDraw.ImageDraw, cx: float, cy: float, r: float, fill=255) -> None:
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)


def ring(size: int, cx: float, cy: float, r_outer: float, r_inner: float) -> Image.Image:
    mask = new_mask(size)
    draw = ImageDraw.Draw(mask)
    circle(draw, cx, cy, r_outer)
    circle(draw, cx, cy, r_inner, fill=0)
    return mask


def star_points(cx: float, cy: float, r: float, inner: float = 0.4, rotation: float = -90.0) -> list:
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * inner
        angle = math.radians(rotation + i * 36)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def star_ring(draw: ImageDraw.ImageDraw, cx: float, cy: float, radius: float, star_r: float,
              count: int = 12, fill=255) -> None:
    """Twelve five-pointed stars in a circle, the first at the top, each standing upright."""
    for i in range(count):
        angle = math.radians(-90 + i * 360 / count)
        draw.polygon(star_points(cx + radius * math.cos(angle), cy + radius * math.sin(angle), star_r), fill=fill)


def text_width(text: str, fnt: ImageFont.FreeTypeFont, spacing: float = 0.0) -> float:
    return sum(fnt.getlength(ch) + spacing for ch in text) - spacing


def fit_font(text: str, width: float, size: int, kind: str = "sans-bold", minimum: int = 8):
    """The largest font of the kind, at most size, in which the text fits the width."""
    while size > minimum and text_width(text, font(size, kind)) > width:
        size = int(size * 0.93)
    return font(size, kind)


def text_centred(draw: ImageDraw.ImageDraw, cx: float, cy: float, text: str, fnt, fill=255) -> None:
    draw.text((cx, cy), text, font=fnt, fill=fill, anchor="mm")


def text_on_arc(mask: Image.Image, cx: float, cy: float, radius: float, text: str, fnt,
                middle_deg: float, outward: bool = True, spacing: float = 0.0) -> None:
    """Writes text along a circle of the given baseline radius, centred on the angle middle_deg (screen
    angles, -90 at the top). Outward text reads clockwise with its tops away from the centre (the top of a
    coin); inward text reads left to right along the bottom with its tops towards the centre."""
    advances = [fnt.getlength(ch) + spacing for ch in text]
    total = (sum(advances) - spacing) / radius
    step = 1 if outward else -1
    angle = math.radians(middle_deg) - step * total / 2
    box = int(fnt.size * 3)
    for ch, advance in zip(text, advances):
        half = (advance - spacing) / 2 / radius
        centre = angle + step * half
        glyph = new_mask(box)
        ImageDraw.Draw(glyph).text((box / 2, box / 2), ch, font=fnt, fill=255, anchor="ms")
        turn = math.degrees(centre) + (90 if outward else -90)
        glyph = glyph.rotate(-turn, resample=Image.BICUBIC)
        x = cx + radius * math.cos(centre) - box / 2
        y = cy + radius * math.sin(centre) - box / 2
        paste_lighter(mask, glyph, int(round(x)), int(round(y)))
        angle += step * advance / radius


def paste_lighter(mask: Image.Image, piece: Image.Image, x: int, y: int) -> None:
    region = (x, y, x + piece.width, y + piece.height)
    mask.paste(ImageChops.lighter(mask.crop(region), piece), region)


def union(*masks: Image.Image) -> Image.Image:
    result = masks[0]
    for mask in masks[1:]:
        result = ImageChops.lighter(result, mask)
    return result


def shifted(mask: Image.Image, dx: int, dy: int) -> Image.Image:
    """The mask moved by (dx, dy); what comes in at the edges is empty."""
    moved = new_mask(mask.size)
    moved.paste(mask, (dx, dy))
    return moved


def scaled(image: Image.Image, mask: Image.Image) -> Image.Image:
    """Multiplies an L mask by another (intersection with soft edges)."""
    return ImageChops.multiply(image, mask)


def gradient_field(size: int, light_angle: float = -135.0, sheen: float = 0.35) -> Image.Image:
    """An L image: a diagonal light falling from the upper left, with a soft round sheen."""
    linear = Image.linear_gradient("L").rotate(light_angle + 90, resample=Image.BICUBIC, expand=True)
    w, h = linear.size
    side = int(256 / math.sqrt(2))
    linear = linear.crop(((w - side) // 2, (h - side) // 2, (w + side) // 2, (h + side) // 2))
    linear = linear.resize((size, size), Image.BICUBIC)
    radial = Image.radial_gradient("L").resize((size, size), Image.BICUBIC)
    radial = radial.point(lambda v: 255 - min(255, v))
    return Image.blend(linear, radial, sheen)


def colourise(field: Image.Image, dark: tuple, mid: tuple, light: tuple) -> Image.Image:
    from PIL import ImageOps
    return ImageOps.colorize(field, black=dark, white=light, mid=mid)


def emboss(base: Image.Image, mask: Image.Image, depth: int, body: float = 1.06,
           light: float = 1.5, shade: float = 0.55, cast: float = 0.35) -> Image.Image:
    """Raises the shapes of the mask out of the metal: a frosted body, a lit upper-left edge, a dark
    lower-right edge and a faint shadow cast on the field."""
    from PIL import ImageEnhance
    soft = mask.filter(ImageFilter.GaussianBlur(depth * 0.35))
    lit_edge = ImageChops.subtract(soft, shifted(soft, depth, depth))
    dark_edge = ImageChops.subtract(soft, shifted(soft, -depth, -depth))
    shadow = ImageChops.subtract(shifted(soft, depth, depth), soft).point(lambda v: int(v * cast))
    brightness = ImageEnhance.Brightness(base)
    out = Image.composite(brightness.enhance(0.7), base, shadow)
    out = Image.composite(brightness.enhance(body), out, soft)
    out = Image.composite(brightness.enhance(light), out, lit_edge)
    out = Image.composite(brightness.enhance(shade), out, dark_edge)
    return out


def engrave(base: Image.Image, mask: Image.Image, depth: int) -> Image.Image:
    """Cuts the shapes of the mask into the metal: the opposite light of emboss."""
    from PIL import ImageEnhance
    soft = mask.filter(ImageFilter.GaussianBlur(depth * 0.35))
    dark_edge = ImageChops.subtract(soft, shifted(soft, depth, depth))
    lit_edge = ImageChops.subtract(soft, shifted(soft, -depth, -depth))
    brightness = ImageEnhance.Brightness(base)
    out = Image.composite(brightness.enhance(0.85), base, soft)
    out = Image.composite(brightness.enhance(0.5), out, dark_edge)
    out = Image.composite(brightness.enhance(1.4), out, lit_edge)
    return out


def downscale(image: Image.Image, size: int | tuple) -> Image.Image:
    """High-quality reduction of a master drawing; transparent edges are scaled premultiplied."""
    target = size if isinstance(size, tuple) else (size, size)
    if image.mode == "RGBA":
        return image.convert("RGBa").resize(target, Image.LANCZOS).convert("RGBA")
    return image.resize(target, Image.LANCZOS)


GREY_FACTOR = 0.35


def grey(image: Image.Image) -> Image.Image:
    """The program's grey rendering: every channel becomes 0.35 x (R + G + B), clipped; alpha unchanged."""
    rgba = image.convert("RGBA")
    r, g, b, a = rgba.split()
    total = ImageChops.add(ImageChops.add(r.point(lambda v: v * GREY_FACTOR), g.point(lambda v: v * GREY_FACTOR)),
                           b.point(lambda v: v * GREY_FACTOR))
    return Image.merge("RGBA", (total, total, total, a))
