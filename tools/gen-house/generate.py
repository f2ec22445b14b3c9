#!/usr/bin/python3
"""Makes the house content from house.txt:
  assets/assets/cmap.dat, wpts.dat, lsmap.dat
  assets/images/MapX0Y0.jpg .. MapX3Y3.jpg and the house overlay pictures.
The grid is checked first (check.py); any failure stops the run."""

import argparse
import io
import os
import struct
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check  # noqa: E402
import draw  # noqa: E402
import layout  # noqa: E402
import mapart  # noqa: E402
import overlays  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ASSETS = os.path.join(ROOT, 'assets', 'assets')
IMAGES = os.path.join(ROOT, 'assets', 'images')
TILE = 512
JPEG_QUALITY = 80


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return False
    with open(path, 'wb') as f:
        f.write(data)
    return True


def waypoints_bytes(items):
    pts = [it.point for it in items if it.cmd == 'waypoint']
    if len(pts) != 5:
        raise SystemExit('house.txt must name exactly five waypoints, found %d' % len(pts))
    return b''.join(struct.pack('<ii', x, y) for x, y in pts)


def lights_bytes(items):
    lights = [it for it in items if it.cmd == 'light']
    if len(lights) > 26:
        raise SystemExit('at most 26 lights, found %d' % len(lights))
    out = bytearray()
    for it in lights:
        kind = int(it.name)
        if not 2 <= kind <= 11:
            raise SystemExit('line %d: a fixed light has kind 2..11' % it.line)
        out += struct.pack('<iiii', kind, it.point[0], it.point[1], -1) + bytes(64)
    out += bytes(80 * (26 - len(lights)))
    return bytes(out)


def png_bytes(surf):
    rgba = draw.argb_to_rgba(surf)
    buf = io.BytesIO()
    Image.fromarray(rgba, 'RGBA').save(buf, 'PNG', optimize=True)
    return buf.getvalue()


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--check-only', action='store_true', help='check the grid, write nothing')
    args = ap.parse_args()

    items = layout.parse(os.path.join(HERE, 'house.txt'))
    grid = layout.build_grid(items)
    fails = check.check(grid, report=lambda m: print('  ' + m))
    fails += check.check_walls(items, grid, report=lambda m: print('  ' + m))
    for it in items:
        if it.cmd == 'waypoint' and grid.blocked[(it.point[1] // 8) * 256 + it.point[0] // 8]:
            print('  FAIL waypoint %s at %s lies on a blocked cell' % (it.name, it.point))
            fails.append(it.name)
    if fails:
        print('house check: %d failures' % len(fails))
        return 1
    print('house check: passed')
    if args.check_only:
        return 0

    changed = []
    outputs = [
        (os.path.join(ASSETS, 'cmap.dat'), grid.to_bytes()),
        (os.path.join(ASSETS, 'wpts.dat'), waypoints_bytes(items)),
        (os.path.join(ASSETS, 'lsmap.dat'), lights_bytes(items)),
    ]
    world = mapart.render(items, grid)
    img = Image.fromarray(world, 'RGB')
    for i in range(4):
        for j in range(4):
            tile = img.crop((i * TILE, j * TILE, (i + 1) * TILE, (j + 1) * TILE))
            buf = io.BytesIO()
            tile.save(buf, 'JPEG', quality=JPEG_QUALITY, optimize=True)
            outputs.append((os.path.join(IMAGES, 'MapX%dY%d.jpg' % (i, j)), buf.getvalue()))
    pictures = {}
    for name, surf in overlays.overlay_pictures(items):
        pictures[name] = draw.argb_to_rgba(surf)
        outputs.append((os.path.join(IMAGES, name), png_bytes(surf)))
    if check.check_overlays(grid, pictures, report=lambda m: print('  ' + m)):
        print('overlay check failed')
        return 1
    for path, data in outputs:
        if write_if_changed(path, data):
            changed.append(os.path.relpath(path, ROOT))
    print('written: %d files, %d changed' % (len(outputs), len(changed)))
    for c in changed:
        print('  ' + c)
    return 0


if __name__ == '__main__':
    sys.exit(main())
