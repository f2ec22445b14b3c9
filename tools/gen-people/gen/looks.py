"""The readable look tables: outfits.txt (bodies) and heads.txt (heads)."""
import os

from .common import HERE, hex_rgb

# Bare skin on the bodies (hands, arms, legs): one tone between the head tones, as
# the body sheets are shared by every head.
BODY_SKIN = hex_rgb('#cf9c74')

HAIR = {
    'black': '#231d1a', 'darkbrown': '#3e2818', 'brown': '#64401f', 'chestnut': '#80461f',
    'auburn': '#93391b', 'ginger': '#c8642a', 'strawberry': '#cf7d44', 'blonde': '#e2b855',
    'platinum': '#f0e4b8', 'ash': '#a89c88', 'blue': '#3a78dc', 'pink': '#ee6cac',
    'green': '#48b868', 'purple': '#8c4ccc', 'teal': '#26b2b0',
}
EYES = {
    'brown': '#6a3e1e', 'darkbrown': '#3a2212', 'blue': '#3a7ac8', 'green': '#3a8a4a',
    'hazel': '#8a6a2a', 'grey': '#6a7a88',
}
TOPS = {'tee', 'longtee', 'shirt', 'shortshirt', 'polo', 'sweater', 'hoodie', 'tank', 'jacket', 'blazer',
        'vest', 'coat', 'blouse', 'robe', 'armour', 'spacesuit'}
BOTTOMS = {'trousers', 'jeans', 'shorts', 'skirt', 'longskirt', 'overalls', 'dress', 'gown'}


class Look:
    """One outfit for one gender."""

    def __init__(self, text):
        self.top = 'tee'
        self.top_colour = hex_rgb('#888888')
        self.inner = None
        self.bottom = 'trousers'
        self.bottom_colour = None
        self.shoes = hex_rgb('#2a2a2a')
        self.legs = BODY_SKIN
        self.extras = {}
        for word in text.split():
            if word.startswith('+'):
                name, _, colour = word[1:].partition(':')
                self.extras[name] = hex_rgb(colour) if colour else None
                continue
            key, _, value = word.partition('=')
            kind, _, colour = value.partition(':')
            if key == 'top':
                if kind not in TOPS:
                    raise ValueError('unknown top %r' % kind)
                self.top, self.top_colour = kind, hex_rgb(colour)
            elif key == 'bottom':
                if kind not in BOTTOMS:
                    raise ValueError('unknown bottom %r' % kind)
                self.bottom = kind
                self.bottom_colour = hex_rgb(colour) if colour else None
            elif key == 'inner':
                self.inner = hex_rgb(value)
            elif key == 'shoes':
                self.shoes = hex_rgb(value)
            elif key == 'legs':
                self.legs = hex_rgb(value)
            else:
                raise ValueError('unknown key %r' % key)
        if self.bottom_colour is None:
            self.bottom_colour = self.top_colour
        if self.inner is None:
            self.inner = self.top_colour


class Outfit:
    def __init__(self, oid, name, man, woman):
        self.id, self.name = oid, name
        self.looks = (Look(man), Look(woman))


def _rows(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith('#'):
                yield [p.strip() for p in line.split('|')]


def outfits():
    out = [Outfit(int(r[0]), r[1], r[2], r[3]) for r in _rows('outfits.txt')]
    assert [o.id for o in out] == list(range(50)), 'outfits.txt must list ids 0..49 in order'
    return out


class HeadLook:
    def __init__(self, skin, text):
        words = text.split()
        self.style, hair, eyes = words[0], words[1], words[2]
        self.skin = hex_rgb(skin)
        self.hair_name = hair
        self.hair = hex_rgb(HAIR[hair])
        self.eyes = hex_rgb(EYES[eyes])
        self.extras = {w[1:] for w in words[3:]}


class HeadVariant:
    def __init__(self, vid, skin, man, woman):
        self.id = vid
        self.looks = (HeadLook(skin, man), HeadLook(skin, woman))


def heads():
    out = [HeadVariant(int(r[0]), r[1], r[2], r[3]) for r in _rows('heads.txt')]
    assert [h.id for h in out] == list(range(50)), 'heads.txt must list ids 0..49 in order'
    return out
