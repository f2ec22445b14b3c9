"""The animation records: read from anims.txt, written as "anims.dat"."""
import os
import struct
from fractions import Fraction

import numpy as np

from .common import HERE

MODES = {'once': 0, 'loop': 1, 'pingpong': 2}
RECORD_SIZE = 236
MAX_RECORDS = 129
MAX_FRAMES = 16
BUILT_IN = 29


def nearest_float32(text):
    """The float nearest to the exact value of 'a/b' or a decimal."""
    exact = Fraction(text)
    guess = np.float32(float(exact))
    best = guess
    for candidate in (np.nextafter(guess, np.float32(-1e9)), guess, np.nextafter(guess, np.float32(1e9))):
        if abs(Fraction(float(candidate)) - exact) < abs(Fraction(float(best)) - exact):
            best = candidate
    return float(best)


class Anim:
    def __init__(self, name, mode, speed, frames, used):
        self.name, self.mode, self.speed, self.frames, self.used = name, mode, speed, frames, used


def load(path=None):
    path = path or os.path.join(HERE, 'anims.txt')
    anims = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            parts = [p.strip() for p in line.split('|')]
            if len(parts) != 5:
                raise ValueError('%s:%d: five columns expected' % (path, number))
            name, mode, speed, frames, used = parts
            triples = []
            for entry in frames.split(','):
                b, h, d = (int(v) for v in entry.strip().split('/'))
                triples.append((b, h, d))
            anims.append(Anim(name, MODES[mode], nearest_float32(speed), triples, used))
    return anims


def pack(anims):
    if len(anims) > MAX_RECORDS:
        raise ValueError('too many animations: %d' % len(anims))
    out = bytearray(struct.pack('<ii', len(anims) * RECORD_SIZE, len(anims)))
    for a in anims:
        name = a.name.encode('ascii')
        if len(name) > 31 or not (1 <= len(a.frames) <= MAX_FRAMES):
            raise ValueError('bad record %r' % a.name)
        rec = bytearray(name.ljust(32, b'\0'))
        for i in range(MAX_FRAMES):
            rec += struct.pack('<3i', *(a.frames[i] if i < len(a.frames) else (0, 0, 0)))
        rec += struct.pack('<ifi', len(a.frames), a.speed, a.mode)
        assert len(rec) == RECORD_SIZE
        out += rec
    return bytes(out)


def names_text(anims):
    return ''.join(a.name + '\n' for a in anims)
