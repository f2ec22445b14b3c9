#!/usr/bin/env python3
"""Draws the stand-in pictures listed in art_table.txt into assets/images.

    gen_art.py [--contact FILE] [--only SUBSTRING]

Every line of the table names one file of the image table with its kind, frame
size, frame layout and the recipe that draws it. The layouts are checked against
core/CImageTableData.cpp so the pictures always cut into the frames the game
expects. The output is reproducible: fixed seeds, no time stamps in the files.
"""
import argparse
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from registry import RECIPES, Entry  # noqa: E402
import ui  # noqa: E402,F401  (recipes register themselves on import)
import icons  # noqa: E402,F401
import scenes  # noqa: E402,F401
import effects  # noqa: E402,F401
import collections_art  # noqa: E402,F401
from artlib import sheet  # noqa: E402

TABLE = os.path.join(HERE, "art_table.txt")
IMAGE_TABLE = os.path.join(ROOT, "core", "CImageTableData.cpp")
OUT = os.path.join(ROOT, "assets", "images")


def read_table(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].rstrip() if not raw.lstrip().startswith("#") else ""
            if not line.strip():
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) < 5:
                raise SystemExit(f"{path}:{n}: expected file | kind | size | layout | recipe | args")
            file, kind, size, layout, rec = parts[:5]
            args = {}
            if len(parts) > 5 and parts[5]:
                for item in parts[5].split(";"):
                    item = item.strip()
                    if not item:
                        continue
                    k, _, v = item.partition("=")
                    args[k.strip()] = v.strip()
            # "auto": the recipe decides the size (pieces cut from a larger drawing)
            fw, fh = (0, 0) if size == "auto" else (int(v) for v in size.split("x"))
            if kind == "plain":
                cols, rows = 1, 1
            elif kind == "strip":
                cols, rows = int(layout), 1
            elif kind == "grid":
                cols, rows = (int(v) for v in layout.split("x"))
            elif kind == "extra":  # a picture the game opens by name, outside the image table
                cols, rows = 1, 1
            else:
                raise SystemExit(f"{path}:{n}: unknown kind {kind}")
            if rec not in RECIPES:
                raise SystemExit(f"{path}:{n}: unknown recipe {rec}")
            entries.append(Entry(file, kind, fw, fh, cols, rows, rec, args, n))
    return entries


def read_image_table(path):
    """(file -> list of (id, columns, rows, tiled)) from the game's image table."""
    rows = {}
    pat = re.compile(r'\{(\d+), "([^"]+)", (-?\d+), (-?\d+), (nullptr|"[^"]*"), (\d+), (\d+)')
    with open(path, encoding="utf-8") as f:
        for m in pat.finditer(f.read()):
            rows.setdefault(m.group(2), []).append(
                (int(m.group(1)), int(m.group(3)), int(m.group(4)), m.group(5) != "nullptr"))
    return rows


def check_layout(e, table_rows):
    if e.kind == "extra":
        return
    found = table_rows.get(e.file)
    if not found:
        raise SystemExit(f"art_table.txt:{e.line}: {e.file} is not in the image table")
    for _id, cols, rows, tiled in found:
        if tiled:
            raise SystemExit(f"art_table.txt:{e.line}: {e.file} is a tiled grid")
        if cols == 0:
            ok = e.kind == "plain"
        elif rows == 0:
            ok = e.kind == "strip" and e.cols == cols
        else:
            ok = e.kind == "grid" and (e.cols, e.rows) == (cols, rows)
        if not ok:
            raise SystemExit(f"art_table.txt:{e.line}: {e.file} is {cols} x {rows} in the image table")


def render(e):
    result = RECIPES[e.recipe](e)
    if isinstance(result, Image.Image):
        img = result
    else:
        frames = list(result)
        if len(frames) != e.frames:
            raise SystemExit(f"{e.file}: recipe {e.recipe} gave {len(frames)} frames, expected {e.frames}")
        img = sheet(frames, e.cols, e.rows, e.fw, e.fh)
    want = (e.cols * e.fw, e.rows * e.fh)
    if e.fw and img.size != want:
        raise SystemExit(f"{e.file}: recipe {e.recipe} gave {img.size}, expected {want}")
    return img


def save(img, path, e):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    ext = os.path.splitext(path)[1].lower()
    if ext in (".jpg", ".jpeg"):
        bg = Image.new("RGB", img.size, (0, 0, 0))
        bg.paste(img, mask=img.getchannel("A"))
        bg.save(path, "JPEG", quality=int(e.arg("q", 80)), optimize=True)
    else:
        colors = e.arg("palette")
        if colors:
            img = img.quantize(colors=int(colors), method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
        img.save(path, "PNG", optimize=True)


def first_frames(img, e, count):
    if e.frames <= 1 or not e.fw:
        return [img]
    out = []
    for f in range(min(count, e.frames)):
        x, y = (f % e.cols) * e.fw, (f // e.cols) * e.fh
        out.append(img.crop((x, y, x + e.fw, y + e.fh)))
    return out


def contact_sheet(items, path, extra=()):
    """Every picture small with its name, in table order: a plain picture whole, a
    framed one as its first frames. Mock-ups of assembled pieces follow."""
    cell_w, cell_h, thumb = 200, 176, 150
    cols = 8
    cells = list(items) + [(name, img, None) for name, img in extra]
    rows = (len(cells) + cols - 1) // cols
    sheet_img = Image.new("RGB", (cols * cell_w, rows * cell_h), (60, 64, 72))
    draw = ImageDraw.Draw(sheet_img)
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", 11)
    checker = Image.new("RGB", (thumb, thumb), (150, 150, 150))
    cd = ImageDraw.Draw(checker)
    for y in range(0, thumb, 10):
        for x in range(0, thumb, 10):
            if (x // 10 + y // 10) % 2:
                cd.rectangle((x, y, x + 9, y + 9), fill=(185, 185, 185))
    for i, (name, img, e) in enumerate(cells):
        x0, y0 = (i % cols) * cell_w, (i // cols) * cell_h
        sheet_img.paste(checker, (x0 + 25, y0 + 4))
        frames = first_frames(img, e, 4) if e else [img]
        if len(frames) == 1:
            t = frames[0].copy()
            t.thumbnail((thumb, thumb))
            sheet_img.paste(t, (x0 + 25 + (thumb - t.width) // 2, y0 + 4 + (thumb - t.height) // 2), t)
        else:
            half = thumb // 2
            for k, f in enumerate(frames):
                t = f.copy()
                t.thumbnail((half - 2, half - 2))
                ox = x0 + 25 + (k % 2) * half + (half - t.width) // 2
                oy = y0 + 4 + (k // 2) * half + (half - t.height) // 2
                sheet_img.paste(t, (ox, oy), t)
        label = name if len(name) <= 32 else name[:30] + ".."
        draw.text((x0 + 4, y0 + thumb + 5), label, fill=(255, 255, 255), font=font)
        size = f"{img.width}x{img.height}" + (f" ({e.cols}x{e.rows} of {e.fw}x{e.fh})" if e and e.frames > 1 else "")
        draw.text((x0 + 4, y0 + thumb + 18), size, fill=(190, 200, 210), font=font)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    sheet_img.save(path, "PNG")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--contact", metavar="FILE", help="also write a contact sheet of every picture")
    ap.add_argument("--only", metavar="TEXT", help="draw only the files whose name contains TEXT")
    ap.add_argument("--out", default=OUT, help="images folder (default: assets/images)")
    opts = ap.parse_args()

    entries = read_table(TABLE)
    table_rows = read_image_table(IMAGE_TABLE)
    seen = set()
    for e in entries:
        if e.file in seen:
            raise SystemExit(f"art_table.txt:{e.line}: {e.file} listed twice")
        seen.add(e.file)
        check_layout(e, table_rows)

    items = []
    for e in entries:
        if opts.only and opts.only not in e.file:
            continue
        img = render(e)
        save(img, os.path.join(opts.out, e.file), e)
        items.append((e.file, img, e))
    if opts.contact:
        import mockups
        contact_sheet(items, opts.contact, mockups.build({name: img for name, img, _ in items}))
        print(f"contact sheet: {opts.contact}")
    print(f"{len(items)} pictures written to {os.path.relpath(opts.out, ROOT)}")


if __name__ == "__main__":
    main()
