"""Carries out the drawing jobs of the plan and writes the files."""

from __future__ import annotations

import os

from PIL import Image

import animations
import canvas
import coins
import eumap
import flags
import rtf
from catalogue import NOMINALS

SMALL = 65      # the coin cells at the window's designed size (the program scales the large ones for bigger cells)
GREY = 184      # the largest coin cell: the grey national side is shown unscaled, then fitted to the cell
LARGE = 300     # the details panel
ICON = 16


def save_png(image: Image.Image, path: str) -> None:
    """PNG with few bytes: pictures with transparency get an adaptive palette of 256 colours with alpha
    (the tab icons stay full colour)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if image.mode == "RGBA" and image.width > ICON:
        image = image.quantize(colors=256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    image.save(path, optimize=True)


class Writer:
    def __init__(self, out: str, texts: str):
        self.out, self.texts = out, texts
        self.face: tuple = (None, None)
        self.commons: dict = {}

    def target(self, path: str) -> str:
        return os.path.join(self.out, *path.split("/"))

    def write_all(self, jobs) -> None:
        # Jobs of the same drawing side by side, so each coin's master is drawn once.
        for job in sorted(jobs, key=lambda j: (j.kind.split("-")[0], repr(j.key), j.path)):
            getattr(self, "write_" + job.kind.replace("-", "_"))(self.target(job.path), *job.key)

    # Coins: one master per face, reduced to each size asked for.
    def master(self, face: coins.Face) -> Image.Image:
        if self.face[0] != face:
            self.face = (face, coins.national_side(face))
        return self.face[1]

    def write_coin_small(self, path, face): save_png(canvas.downscale(self.master(face), SMALL), path)
    def write_coin_large(self, path, face): save_png(canvas.downscale(self.master(face), LARGE), path)
    def write_coin_grey(self, path, face): save_png(canvas.grey(canvas.downscale(self.master(face), GREY)), path)

    def common(self, slot: int, newer: bool) -> Image.Image:
        if (slot, newer) not in self.commons:
            self.commons[(slot, newer)] = coins.common_side(NOMINALS[slot], newer)
        return self.commons[(slot, newer)]

    def write_common_small(self, path, slot): save_png(canvas.downscale(self.common(slot, True), SMALL), path)

    def write_common_grey(self, path, slot):
        save_png(canvas.grey(canvas.downscale(self.common(slot, True), SMALL)), path)

    def write_common_large(self, path, slot, newer):
        save_png(canvas.downscale(self.common(slot, newer), LARGE), path)

    # Flags, animations, map, documents.
    def write_icon(self, path, subject, grey):
        picture = flags.euro_symbol(ICON) if subject == "symbol" else flags.icon(subject, ICON)
        save_png(canvas.grey(picture) if grey else picture, path)

    def write_waving_flag(self, path, code):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        animations.save_gif(animations.waving_flag(code), path, animations.WAVE_DELAY_MS)

    def write_splash(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        frames, delays = animations.splash_frames()
        animations.save_gif(frames, path, delays)

    def write_map(self, path, codes):
        save_png(eumap.euro_map(set(codes)).convert("RGB"), path)

    def write_document(self, path):
        relative = os.path.relpath(path, self.out)
        source = os.path.join(self.texts, os.path.splitext(relative)[0] + ".txt")
        if not os.path.exists(source):
            raise SystemExit(f"{relative}: the catalogue names it, but its text {source} does not exist")
        with open(source, encoding="utf-8") as handle:
            text = handle.read()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="ascii", newline="\r\n") as handle:
            handle.write(rtf.to_rtf(text))

    # Housekeeping.
    def remove_unnamed(self, named: set, folders=("pics", "docs")) -> None:
        for folder in folders:
            base = os.path.join(self.out, folder)
            for directory, subfolders, files in os.walk(base, topdown=False):
                relative_dir = os.path.relpath(directory, self.out).replace(os.sep, "/")
                if relative_dir.startswith("docs/screenshots"):
                    continue
                for name in files:
                    if f"{relative_dir}/{name}" not in named:
                        os.remove(os.path.join(directory, name))
                if directory != base and not os.listdir(directory):
                    os.rmdir(directory)

    def folder_size(self, folder: str) -> int:
        total = 0
        for directory, _subfolders, files in os.walk(os.path.join(self.out, folder)):
            total += sum(os.path.getsize(os.path.join(directory, f)) for f in files)
        return total
