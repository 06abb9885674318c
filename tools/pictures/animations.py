"""Animated GIF pictures: waving flags on a pole, and the spinning emblem of the splash window.

GIF keeps one transparent colour only, so soft edges are blended with the light grey of a window (MATTE)
and what lies fully outside a shape is transparent.
"""

from __future__ import annotations

import math

from PIL import Image, ImageDraw, ImageEnhance

import canvas
import coins
import flags

MATTE = (240, 240, 240)
FLAG_VIEW = (105, 49)          # the flag views of the pages: 1575 x 735 twips
WAVE_FRAMES = 10
WAVE_DELAY_MS = 110


def _wave_frame(flat: Image.Image, phase: float, amplitude: float) -> Image.Image:
    """Bends a flat flag (RGB) into a wave that grows away from the pole, with light on the crests."""
    w, h = flat.size
    pad = int(math.ceil(amplitude)) + 1
    out = Image.new("RGBA", (w, h + 2 * pad), (0, 0, 0, 0))
    wavelength = w * 0.7
    for x in range(w):
        reach = x / w
        angle = 2 * math.pi * x / wavelength - phase
        dy = amplitude * reach * math.sin(angle)
        light = 1.0 + 0.22 * reach * math.cos(angle)
        column = ImageEnhance.Brightness(flat.crop((x, 0, x + 1, h))).enhance(light).convert("RGBA")
        out.alpha_composite(column, (x, pad + int(round(dy))))
    return out


def waving_flag(code: str, size: tuple = FLAG_VIEW, factor: int = 4) -> list:
    """The frames of a flag on a pole waving gently, as RGBA pictures of the view's size."""
    w, h = size[0] * factor, size[1] * factor
    amplitude = h * 0.06
    flag_h = int(h - 2 * amplitude - 6 * factor)
    flag_w = min(int(flag_h * 1.5), w - 10 * factor)
    flat = flags.flag(code, flag_w, flag_h, factor=2)
    pole_x = (w - flag_w) // 2 - 3 * factor
    frames = []
    for i in range(WAVE_FRAMES):
        frame = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        draw = ImageDraw.Draw(frame)
        draw.rectangle((pole_x - 2 * factor, 2 * factor, pole_x + factor // 2, h - 1), fill=(110, 100, 90, 255))
        canvas.circle(draw, pole_x - factor * 0.75, 2.5 * factor, 2.2 * factor, fill=(196, 160, 60, 255))
        waved = _wave_frame(flat, 2 * math.pi * i / WAVE_FRAMES, amplitude)
        frame.alpha_composite(waved, (pole_x + factor, int(4 * factor - (waved.height - flag_h) / 2)))
        frames.append(canvas.downscale(frame, size))
    return frames


def _to_palette(frame: Image.Image) -> Image.Image:
    """One GIF frame: soft edges blended with the matte, the outside transparent (palette index 255)."""
    background = Image.new("RGBA", frame.size, MATTE + (255,))
    background.alpha_composite(frame)
    solid = background.convert("RGB").quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = solid.getpalette()[: 255 * 3] + list(MATTE)
    solid.putpalette(palette)
    outside = frame.getchannel("A").point(lambda a: 255 if a < 48 else 0)
    solid.paste(255, mask=outside)
    solid.info["transparency"] = 255
    return solid


def save_gif(frames: list, path: str, delays) -> None:
    """Writes an endlessly looping animation; delays is one number for all frames or one per frame."""
    pictures = [_to_palette(f) for f in frames]
    durations = delays if isinstance(delays, list) else [delays] * len(frames)
    pictures[0].save(path, save_all=True, append_images=pictures[1:], duration=durations, loop=0,
                     disposal=2, transparency=255, optimize=False)


SPLASH_SIZE = 180
SPLASH_FRAMES = 18


def emblem_faces(size: int) -> tuple:
    """The program's emblem, front and back: a gold coin whose front carries a brook of three waves under
    twelve stars, and whose back carries the euro sign."""
    front = coins.emblem_coin(brook=True)
    back = coins.emblem_coin(brook=False)
    return canvas.downscale(front, size), canvas.downscale(back, size)


def splash_frames() -> tuple:
    """The coin turns once about its upright axis, then rests; returns the frames and their delays."""
    size = SPLASH_SIZE
    coin = int(size * 0.9)
    front, back = emblem_faces(coin)
    frames, delays = [], []
    for i in range(SPLASH_FRAMES):
        angle = 2 * math.pi * i / SPLASH_FRAMES
        width = max(2, int(round(coin * abs(math.cos(angle)))))
        face = front if math.cos(angle) >= 0 else back
        squeezed = face.resize((width, coin), Image.LANCZOS)
        shade = 0.75 + 0.25 * abs(math.cos(angle))
        squeezed = Image.merge("RGBA", (*ImageEnhance.Brightness(squeezed.convert("RGB")).enhance(shade).split(),
                                        squeezed.getchannel("A")))
        frame = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        frame.alpha_composite(squeezed, ((size - width) // 2, (size - coin) // 2))
        frames.append(frame)
        delays.append(1500 if i == 0 else 60)
    return frames, delays
