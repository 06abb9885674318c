"""The map of the intro page: a tile map of the euro area, one tile per country in its rough place, coloured
by the year the country took up the euro, with a legend. The bottom right corner stays free for the map's
credit line, which the program lays over it."""

from __future__ import annotations

from PIL import Image, ImageDraw

import canvas
import facts

ASPECT = 1.1126331
HEIGHT = 800
WIDTH = round(HEIGHT * ASPECT)
FACTOR = 3

# Column and row of each tile; the small states sit in the gaps beside their neighbours.
PLACES = {
    "se": (4, 0), "fi": (5, 0),
    "ie": (0, 1), "dk": (3, 1), "ee": (5, 1),
    "nl": (2, 2), "de": (3, 2), "pl": (4, 2), "lv": (5, 2),
    "be": (1, 3), "lu": (2, 3), "cz": (3, 3), "sk": (4, 3), "lt": (5, 3),
    "fr": (1, 4), "mc": (2, 4), "at": (3, 4), "hu": (4, 4), "ro": (5, 4),
    "pt": (0, 5), "es": (1, 5), "it": (2, 5), "si": (3, 5), "hr": (4, 5), "bg": (5, 5),
    "ad": (0.5, 6), "sm": (2, 6), "va": (3, 6), "gr": (5, 6),
    "mt": (2.5, 7), "cy": (6, 7),
}
SMALL = ("mc", "sm", "va", "ad", "lu", "mt")
WITHOUT_EURO_SHOWN = tuple(code for code in facts.WITHOUT_EURO if code in PLACES)

YEAR_COLOURS = {
    1999: (0, 51, 153), 2001: (92, 80, 190), 2007: (30, 120, 210), 2008: (0, 158, 206), 2009: (0, 160, 150),
    2011: (70, 176, 110), 2014: (140, 190, 70), 2015: (196, 196, 60), 2023: (240, 160, 50), 2026: (226, 100, 70),
}
AGREEMENT = (252, 244, 220)
AGREEMENT_FRAME = (214, 164, 30)
OUTSIDE = (214, 216, 220)
SEA = (226, 236, 246)
INK = (30, 40, 60)


def _tile_colour(code: str) -> tuple:
    if code in facts.EURO_SINCE:
        return YEAR_COLOURS[facts.EURO_SINCE[code]]
    return AGREEMENT if code in facts.BY_AGREEMENT else OUTSIDE


def _text_colour(fill: tuple) -> tuple:
    return (255, 255, 255) if sum(fill) < 420 else INK


def _tile(draw, code: str, x: float, y: float, cell: float, catalogue_codes: set) -> None:
    fill = _tile_colour(code)
    inset = cell * (0.22 if code in SMALL else 0.05)
    box = (x + inset, y + inset, x + cell - inset, y + cell - inset)
    outline = INK if code in catalogue_codes else (170, 172, 178)
    width = FACTOR * 2
    if fill == AGREEMENT:
        outline, width = AGREEMENT_FRAME, FACTOR * 5
    draw.rounded_rectangle(box, radius=cell * 0.1, fill=fill, outline=outline, width=width)
    small = code in SMALL
    size = int(cell * (0.2 if small else 0.34))
    ink = _text_colour(fill) if code in catalogue_codes or fill != OUTSIDE else (120, 122, 128)
    dated = code in facts.EURO_SINCE
    label_y = (box[1] + box[3]) / 2 - (cell * (0.06 if small else 0.08) if dated else 0)
    canvas.text_centred(draw, (box[0] + box[2]) / 2, label_y, code.upper(), canvas.font(size), fill=ink)
    if dated:
        canvas.text_centred(draw, (box[0] + box[2]) / 2, box[3] - cell * (0.1 if small else 0.16),
                            str(facts.EURO_SINCE[code]), canvas.font(int(cell * (0.12 if small else 0.16)), "sans"),
                            fill=ink)


def _legend(draw, x: float, y: float, cell: float) -> None:
    """A legend without words, so that it reads the same in every language of the program: the euro sign over
    the years, the states of a monetary agreement and the members of the European Union without the euro by
    their codes, as on their tiles."""
    entry = canvas.font(int(cell * 0.17), "sans")
    draw.text((x, y), "€", font=canvas.font(int(cell * 0.34)), fill=INK)
    y += cell * 0.6
    swatch = cell * 0.26
    rows = [(colour, str(year)) for year, colour in sorted(YEAR_COLOURS.items())]
    rows += [(AGREEMENT, " ".join(c.upper() for c in sorted(facts.BY_AGREEMENT))),
             (OUTSIDE, " ".join(c.upper() for c in sorted(WITHOUT_EURO_SHOWN)))]
    for colour, label in rows:
        frame, width = (AGREEMENT_FRAME, FACTOR * 3) if colour == AGREEMENT else (INK, FACTOR)
        draw.rounded_rectangle((x, y, x + swatch, y + swatch), radius=swatch * 0.2, fill=colour,
                               outline=frame, width=width)
        if colour == OUTSIDE:                                             # the euro sign struck through
            draw.text((x + swatch / 2, y + swatch / 2), "€", font=entry, fill=INK, anchor="mm")
            draw.line((x + swatch * 0.15, y + swatch * 0.85, x + swatch * 0.85, y + swatch * 0.15), fill=INK,
                      width=FACTOR * 2)
        draw.text((x + swatch * 1.5, y + swatch / 2), label, font=entry, fill=INK, anchor="lm")
        y += swatch * 1.45


def euro_map(catalogue_codes: set) -> Image.Image:
    """The map at WIDTH x HEIGHT pixels; tiles of the catalogue's countries carry a dark frame."""
    w, h = WIDTH * FACTOR, HEIGHT * FACTOR
    image = Image.new("RGB", (w, h), SEA)
    draw = ImageDraw.Draw(image)
    cell = h / 8.6
    left, top = cell * 0.35, cell * 0.3
    codes = set(PLACES) | set(catalogue_codes)
    for code in sorted(codes):
        if code in PLACES:
            column, row = PLACES[code]
            _tile(draw, code, left + column * cell, top + row * cell, cell, catalogue_codes)
    _legend(draw, left + 7.0 * cell, top + 0.1 * cell, cell)
    stars = w - cell * 1.3, top + cell * 6.6
    from flags import stars_circle, EU_GOLD
    stars_circle(draw, stars[0], stars[1], cell * 0.5, cell * 0.09, EU_GOLD)
    return image.resize((WIDTH, HEIGHT), Image.LANCZOS)
