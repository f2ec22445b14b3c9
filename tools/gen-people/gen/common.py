"""Small shared helpers: file output, colours, sheets and palette PNGs."""
import os
import struct

import numpy as np
from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
IMAGES = os.path.join(ROOT, 'assets', 'images')
ASSETS = os.path.join(ROOT, 'assets', 'assets')
HERE = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))


def hex_rgb(text):
    """'#rrggbb' -> (r, g, b) floats 0..1."""
    text = text.strip().lstrip('#')
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    if f <= 1:
        return tuple(max(0.0, x * f) for x in c)
    t = f - 1
    return tuple(min(1.0, x + (1 - x) * t) for x in c)


def cairo_to_rgba(surface):
    """A cairo ARGB32 image surface as a straight-alpha uint8 RGBA array."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    stride = surface.get_stride()
    buf = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, :w * 4]
    bgra = buf.reshape(h, w, 4).astype(np.float32)
    a = bgra[..., 3:4]
    rgb = np.where(a > 0, bgra[..., 2::-1] * 255.0 / np.maximum(a, 1), 0)
    out = np.concatenate([rgb, a], axis=2)
    return np.clip(out + 0.5, 0, 255).astype(np.uint8)


class Sheet:
    """A grid of equal cells assembled into one RGBA array."""

    def __init__(self, columns, rows, cell_w, cell_h):
        self.columns, self.rows = columns, rows
        self.cell_w, self.cell_h = cell_w, cell_h
        self.pixels = np.zeros((rows * cell_h, columns * cell_w, 4), dtype=np.uint8)

    def put(self, column, row, rgba):
        h, w = rgba.shape[:2]
        assert (w, h) == (self.cell_w, self.cell_h), (w, h)
        y, x = row * self.cell_h, column * self.cell_w
        self.pixels[y:y + h, x:x + w] = rgba

    def columns_slice(self, first, count):
        x = first * self.cell_w
        return self.pixels[:, x:x + count * self.cell_w]


def save_png(path, rgba, colors=256):
    """Writes an RGBA array as a palette PNG (no metadata, so the bytes are reproducible)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rgba = np.ascontiguousarray(rgba)
    # Fully transparent pixels all become one colour so they share a palette entry.
    clear = rgba[..., 3] == 0
    rgba[clear] = 0
    image = Image.fromarray(rgba, 'RGBA')
    quant = image.quantize(colors=colors, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    quant.save(path, format='PNG', optimize=True)


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def i32(*values):
    return struct.pack('<%di' % len(values), *values)
