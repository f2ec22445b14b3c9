"""Writes every picture and data file of the villagers and the pets."""
import argparse
import multiprocessing
import os
import sys

import numpy as np

from . import anchors, anims, check, contact, pets, villagers
from .common import ASSETS, HERE, IMAGES, Sheet, save_png, write_bytes

GENDER_FILES = ((0, 'male'), (1, 'female'))


def jobs():
    try:
        return max(1, int(os.environ.get('PEOPLE_JOBS', '6')))
    except ValueError:
        return 6


def run_pool(fn, tasks):
    n = min(jobs(), len(tasks))
    if n <= 1:
        return [fn(t) for t in tasks]
    with multiprocessing.get_context('fork').Pool(n) as pool:
        return pool.map(fn, tasks, chunksize=1)


def write_villagers(log):
    tasks = [(g, o) for g, _ in GENDER_FILES for o in range(50)]
    rows = run_pool(villagers.body_row, tasks)
    cw, ch = villagers.BODY_CELL
    portraits = Sheet(2, 50, *villagers.PORTRAIT_CELL)
    for g, prefix in GENDER_FILES:
        for sheet, frames in villagers.SHEET_FRAMES.items():
            grid = Sheet(len(frames), 50, cw, ch)
            for o in range(50):
                row = rows[g * 50 + o][sheet]
                grid.pixels[o * ch:(o + 1) * ch] = row
            name = '%s_%s00.png' % (prefix, sheet)
            save_png(os.path.join(IMAGES, name), grid.pixels)
            log(name)
        for o in range(50):
            portraits.put(g, o, rows[g * 50 + o]['portrait'])
    save_png(os.path.join(IMAGES, 'highrez_bodies_final2.png'), portraits.pixels)
    log('highrez_bodies_final2.png')

    tasks = [(g, v) for g, _ in GENDER_FILES for v in range(50)]
    results = run_pool(villagers.head_row, tasks)
    hw, hh = villagers.HEAD_CELL
    bw, bh = villagers.BIG_CELL
    big = Sheet(12, 50, bw, bh)
    for g, prefix in GENDER_FILES:
        sheet = Sheet(24, 50, hw, hh)
        for v in range(50):
            small, faces = results[g * 50 + v]
            sheet.pixels[v * hh:(v + 1) * hh] = small
            for elder in (0, 1):
                for e in range(3):
                    column = e + 3 * g + 6 * elder
                    big.put(column, v, faces[elder * 3 + e])
        for tile in (0, 1):
            name = '%s_heads%d0.png' % (prefix, tile)
            save_png(os.path.join(IMAGES, name), sheet.columns_slice(12 * tile, 12))
            log(name)
    for tile in (0, 1):
        name = 'bigheads%d0.png' % tile
        save_png(os.path.join(IMAGES, name), big.columns_slice(6 * tile, 6))
        log(name)
    save_png(os.path.join(IMAGES, 'peep_shadow1.png'), villagers.shadow())
    log('peep_shadow1.png')


def write_pets(log):
    picture, mouths = pets.grid()
    save_png(os.path.join(IMAGES, 'pet_grid.png'), picture)
    log('pet_grid.png')
    write_bytes(os.path.join(ASSETS, 'petanimpts.dat'), anchors.pack_pets(mouths))
    log('petanimpts.dat')


def write_data(log):
    records = anims.load()
    write_bytes(os.path.join(ASSETS, 'anims.dat'), anims.pack(records))
    log('anims.dat (%d animations)' % len(records))
    with open(os.path.join(HERE, 'anim-names.txt'), 'w', encoding='ascii', newline='\n') as f:
        f.write(anims.names_text(records))
    log('anim-names.txt')
    write_bytes(os.path.join(ASSETS, 'animpts.dat'), anchors.pack_villagers())
    log('animpts.dat')


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--contact', nargs='?', const='', default=None, metavar='PNG',
                        help='only write a contact sheet of the pictures (default build/people-contact.png)')
    parser.add_argument('--check', action='store_true', help='only check the written files')
    parser.add_argument('--quiet', action='store_true')
    args = parser.parse_args(argv)

    def log(text):
        if not args.quiet:
            print('  ' + text)

    if args.contact is not None:
        out = args.contact or os.path.join(HERE, '..', '..', 'build', 'people-contact.png')
        contact.write(os.path.abspath(out))
        log('contact sheet: %s' % os.path.abspath(out))
        return 0
    if not args.check:
        np.seterr(all='ignore')
        write_data(log)
        write_pets(log)
        write_villagers(log)
    problems = check.run()
    for p in problems:
        print('problem: ' + p, file=sys.stderr)
    if problems:
        return 1
    log('checked: %d images, 3 data files' % len(check.IMAGE_FILES))
    return 0


if __name__ == '__main__':
    sys.exit(main())
