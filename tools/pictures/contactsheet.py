"""A contact sheet of the shipped pictures: coins in colour and grey, common sides, flags and their
animations, the map and the splash animation, on one page (docs/screenshots/contact_sheet.png)."""

from __future__ import annotations

import os

from PIL import Image, ImageDraw, ImageSequence

import canvas

BACKGROUND = (246, 246, 246)
INK = (40, 40, 40)
SAMPLE_COUNTRIES = ("de", "fr", "it", "ie", "gr", "fi", "mt", "va")


def _load(out: str, path: str) -> Image.Image:
    return Image.open(os.path.join(out, *path.split("/"))).convert("RGBA")


def _frames(out: str, path: str, count: int) -> list:
    with Image.open(os.path.join(out, *path.split("/"))) as movie:
        frames = [f.convert("RGBA") for f in ImageSequence.Iterator(movie)]
    step = max(1, len(frames) // count)
    return frames[::step][:count]


def _samples(catalogue) -> list:
    """Coins to show: of some countries the 1 cent, 20 cent, 1 euro and 2 euro, then commemoratives."""
    by_code = {c.code.lower(): c for c in catalogue.countries.values()}
    regular, additional = [], []
    for code in SAMPLE_COUNTRIES:
        country = by_code.get(code)
        if not country or 0 not in country.coinsets:
            continue
        coinset = country.coinsets[0]
        for index in (0, 4, 6, 7):
            if index in coinset.coins:
                regular.append(coinset.coins[index])
        extra = [c for c in coinset.coins.values() if c.additional]
        additional += extra[len(extra) // 2:len(extra) // 2 + 1]
    return regular[:16], additional[:8]


class Sheet:
    def __init__(self, width: int, height: int):
        self.image = Image.new("RGBA", (width, height), BACKGROUND + (255,))
        self.draw = ImageDraw.Draw(self.image)
        self.y = 16

    def heading(self, text: str) -> None:
        self.draw.text((16, self.y), text, font=canvas.font(18), fill=INK)
        self.y += 30

    def row(self, pictures: list, gap: int = 10, x: int = 16) -> int:
        height = 0
        for picture in pictures:
            self.image.alpha_composite(picture, (x, self.y))
            x += picture.width + gap
            height = max(height, picture.height)
        self.y += height + 14
        return x


def write(out: str, catalogue) -> str:
    regular, additional = _samples(catalogue)
    sheet = Sheet(1480, 1640)
    sheet.heading("National sides (large pictures, 150 px here) and the ready-made grey versions")
    sheet.row([_load(out, c.large[0]).resize((150, 150), Image.LANCZOS) for c in regular[:8]])
    sheet.row([_load(out, c.back).resize((150, 150), Image.LANCZOS) for c in regular[8:16]])
    sheet.heading("2-euro commemoratives; small pictures at their own size (65 px)")
    sheet.row([_load(out, c.large[0]).resize((150, 150), Image.LANCZOS) for c in additional[:6]]
              + [_load(out, c.picture) for c in (regular[:4] + additional[:2])], gap=12)
    sheet.heading("Common sides: 1 cent, 10 cent, 2 euro, old and new design; 50 cent small and grey")
    fronts = [catalogue.front_large[k] for k in sorted(catalogue.front_large) if k[0] in (0, 3, 7)]
    sheet.row([_load(out, p).resize((150, 150), Image.LANCZOS) for p in fronts]
              + [_load(out, catalogue.front_small[5]), _load(out, catalogue.front_grey[5])])
    sheet.heading("Flag icons (16 px, shown twice the size) in the order of the flag list, and waving flags")
    icons = [_load(out, path).resize((32, 32), Image.NEAREST) for _tag, path in catalogue.flag_list]
    sheet.row(icons[:34], gap=8)
    sheet.row(icons[34:], gap=8)
    flags = [c.flag for c in sorted(catalogue.countries.values(), key=lambda c: c.index)]
    sheet.row([_frames(out, path, 1)[0] for path in flags[:12]], gap=6)
    sheet.row([_frames(out, path, 1)[0] for path in flags[12:]], gap=6)
    sheet.row(_frames(out, catalogue.europe_flag, 5), gap=6)
    sheet.heading("Map of the intro page and the splash animation (frames)")
    top = sheet.y
    euro_map = _load(out, catalogue.map_file).resize((556, 500), Image.LANCZOS)
    sheet.image.alpha_composite(euro_map, (16, top))
    x = 600
    for index, frame in enumerate(_frames(out, "pics/coinbrook.gif", 8)):
        sheet.image.alpha_composite(frame, (x + (index % 4) * 210, top + (index // 4) * 210))
    path = os.path.join(out, "docs", "screenshots", "contact_sheet.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sheet.image.convert("RGB").save(path, optimize=True)
    return path
