"""Lays a piece of furniture out in its picture strip: where each direction's drawing
goes in its frame, the footprint under it, the frame size, and the effect overlays.

Direction 0 shows the front (footprint A), 1 its mirror (A mirrored by the game), 2 the
back (footprint B) and 3 its mirror. The game derives the mirrored footprints itself;
the drawing of directions 1 and 3 is placed so that it sits on those cells. Where the
catalogue fixes an effect overlay (a screen, a porthole, flames) at a frame offset, the
drawing is pinned to it and the footprint follows as closely as the grid allows.
"""

import math

import cairo

import fmap
import iso
from model import BODY, TOP, FREE, ROLE, SEAT, WALL, WATER

MARGIN = 1


def ink_box(solids, view, sort):
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    ctx = cairo.Context(rec)
    iso.draw_scene(ctx, solids, view, sort)
    x, y, w, h = rec.ink_extents()
    return x, y, x + w, y + h


class Placement:
    """One footprint (A or B) and where its two directions are drawn."""

    def __init__(self):
        self.fp = None        # fmap.Footprint for the even direction
        self.tx = [0, 0]      # picture translation of the even and the odd direction
        self.ty = [0, 0]
        self.misfit = (0, 0)  # pixels between the odd direction's drawing and its cells


def cell_word(kind, arg, item, terrain):
    hs = item.hotspot
    if kind == BODY:
        return fmap.encode(1, terrain, 0, hs, fmap.RULE_TERRAIN)
    if kind == TOP:
        zone = item.zones.get(arg, 0) if arg else 0
        return fmap.encode(0, terrain, zone, hs, fmap.RULE_TERRAIN)
    if kind == FREE:
        return fmap.encode(0, terrain, 0, hs, fmap.RULE_BLOCKED_TERRAIN)
    if kind == ROLE:
        return fmap.encode(0, terrain, item.zones.get(arg, 0), hs, fmap.RULE_BLOCKED_TERRAIN)
    if kind == SEAT:
        zone = fmap.SEAT_ZONES[arg] if arg < item.seats else 0
        return fmap.encode(0, terrain, zone, hs, fmap.RULE_BLOCKED_TERRAIN)
    if kind == WALL:
        return fmap.encode(1, fmap.T_WALL, 0, 0, fmap.RULE_TERRAIN)
    if kind == WATER:
        zone = item.zones.get(arg, 0) if arg else 0
        return fmap.encode(0, fmap.T_WATER, zone, hs, fmap.RULE_BLOCKED)
    raise ValueError(kind)


def footprint_cells(model, item, view, tx, ty, shift=(0, 0)):
    """The footprint cells (picture cell column, row) -> word in a frame drawn at tx, ty."""
    terrain = item.terrain
    regions = []
    pts_all = []
    for kind, poly, arg in model.regions:
        g = [view.ground(u, v) for u, v in poly]
        regions.append((g, cell_word(kind, arg, item, terrain)))
        pts_all.extend(g)
    if not regions:
        return {}
    xs = [u - v + tx + shift[0] for u, v in pts_all]
    ys = [(u + v) / 2.0 + ty + shift[1] for u, v in pts_all]
    xr = (int(math.floor(min(xs) / 8)) - 1, int(math.ceil(max(xs) / 8)) + 1)
    yr = (int(math.floor(min(ys) / 8)) - 1, int(math.ceil(max(ys) / 8)) + 1)

    def to_ground(px, py):
        x, y = px - tx - shift[0], py - ty - shift[1]
        return y + x / 2.0, y - x / 2.0

    return fmap.rasterize(regions, to_ground, xr, yr)


# A child jumps on a bed (zone 18) from the point 35 pixels right of and 55 above the
# bed's zone cell it picked (left of it on a mirrored bed), anywhere free in a 5 x 5 box
# there. The footprint asks for that cell as free floor, so that every placed bed in
# either direction offers it.
BED_ZONE = 18
JUMP_DX, JUMP_DY = 35, -55


def jump_targets(rows, ox, oy, mirrored):
    """(row, column) in footprint cells of the jump point of each bed zone cell."""
    width = len(rows[0])
    sx, sy = fmap.spot_offset(ox), fmap.spot_offset(oy)
    dx = (sx - JUMP_DX if mirrored else sx + JUMP_DX) // 8
    dy = (sy + JUMP_DY) // 8
    out = []
    for r, row in enumerate(rows):
        for c, w in enumerate(row):
            if w and fmap.decode(w)['zone'] == BED_ZONE:
                out.append((r, c, r + dy, c + dx))
    return out


def add_jump_room(cells, item, frame_w):
    """The bed's cells with the free floor its jump points need, in both directions."""
    if BED_ZONE not in item.zones.values():
        return cells
    free = fmap.encode(0, item.terrain, 0, 0, fmap.RULE_BLOCKED_TERRAIN)
    cells = dict(cells)
    for _ in range(8):
        rows, (c0, r0) = fmap.build(cells)
        ox, oy = fmap.origin_for_left(8 * c0), fmap.origin_for_left(8 * r0)
        if ox is None or oy is None:
            return cells
        fp = fmap.Footprint(rows, ox, oy)
        mo = fmap.mirrored_origin(fp.width, frame_w, ox)
        if not fmap.origin_valid(mo):
            return cells
        missing = []
        for mirrored, rws, org in ((False, fp.cells, ox), (True, fp.mirrored(frame_w).cells, mo)):
            for _, _, tr, tc in jump_targets(rws, org, oy, mirrored):
                col = fp.width - 1 - tc if mirrored else tc
                inside = 0 <= tr < fp.height and 0 <= col < fp.width
                word = fp.cells[tr][col] if inside else 0
                if not word:
                    missing.append((c0 + col, r0 + tr))
                elif fmap.decode(word)['blocked']:
                    raise SystemExit('%s: a jump point of the bed lies on the bed\'s blocked cells' % item.file)
        if not missing:
            return cells
        for key in missing:
            cells[key] = free
    raise SystemExit('%s: the jump points of the bed do not settle' % item.file)


def lay_out(model, item):
    """Placements for footprint A (and B), the frame size; raises on a layout that the
    game's rules cannot honour."""
    views = [iso.View(0, 0, half=False, centre=model.centre)]
    if item.frames == 4:
        views.append(iso.View(0, 0, half=True, centre=model.centre))
    boxes = [ink_box(model.solids, v, model.sort) for v in views]
    mirrored = [ink_box(model.solids, iso.View(0, 0, mirror=True, half=v.half, centre=model.centre), model.sort)
                for v in views]

    overlay = item.overlay  # ((x0, y0), (x1, y1), ow) or None
    placements = []
    for vi, view in enumerate(views):
        bx0, by0, bx1, by1 = boxes[vi]
        p = Placement()
        if overlay and vi == 0 and model.anchor:
            sx, sy, _ = model.anchor
            (x0, y0), _, _ = overlay
            p.tx[0] = int(round(x0 - sx))
            p.ty[0] = int(round(y0 - sy)) if model.pin == 'xy' else MARGIN - int(math.floor(by0))
        elif model.point and vi == 0:
            px, py = model.point
            p.tx[0], p.ty[0] = int(round(item.point_at[0] - px)), int(round(item.point_at[1] - py))
        else:
            # the odd direction is drawn 16 pixels right of a plain mirror image (the
            # game's mirrored origin and picture offset), so the even one keeps room
            mx1 = mirrored[vi][2]
            p.tx[0] = int(math.ceil(max(16 + mx1, -bx0) + MARGIN))
            p.ty[0] = MARGIN - int(math.floor(min(by0, mirrored[vi][1])))
        placements.append(p)

    def attempt(w, shifts):
        out = []
        for vi, view in enumerate(views):
            p = placements[vi]
            cells = footprint_cells(model, item, view, p.tx[0], p.ty[0], shifts[vi])
            if vi == 0:
                cells = add_jump_room(cells, item, w)
            rows, (c0, r0) = fmap.build(cells)
            if rows is None:
                raise SystemExit('%s: empty footprint' % item.file)
            g0, t0 = 8 * c0, 8 * r0
            ox, oy = fmap.origin_for_left(g0), fmap.origin_for_left(t0)
            fp = fmap.Footprint(rows, ox, oy)
            mo = fmap.mirrored_origin(fp.width, w, ox)
            if not fmap.origin_valid(mo):
                return None
            g1 = fmap.grid_left(mo)
            consistent = g1 + 8 * fp.width + g0 - p.tx[0] - shifts[vi][0]
            tx1, ty1 = consistent, p.ty[0]
            if vi == 0 and overlay and model.anchor:
                sx, sy, ow = model.anchor
                _, (x1, y1), _ = overlay
                tx1 = int(round(x1 + sx + ow))
                if model.pin == 'xy':
                    ty1 = int(round(y1 - sy))
            elif vi == 0 and model.point:
                px, py = model.point
                # the point is tied to the position: 8 - rem(origin) from the picture edge
                nx = item.point_rel[0] + 8 - fmap.crem(mo)
                ny = item.point_rel[1] + 8 - fmap.crem(oy)
                tx1, ty1 = int(round(nx + px)), int(round(ny - py))
            bx0, by0, bx1, by1 = boxes[vi]
            mx0, my0, mx1, my1 = mirrored[vi]
            # both drawings inside the frame
            if p.tx[0] + bx0 < 0 or p.tx[0] + bx1 > w:
                return None
            if tx1 + mx0 < 0 or tx1 + mx1 > w:
                return None
            q = Placement()
            q.fp = fp
            q.tx = [p.tx[0], tx1]
            q.ty = [p.ty[0], ty1]
            q.misfit = (tx1 - consistent, ty1 - p.ty[0] - shifts[vi][1])
            q.shift = shifts[vi]
            out.append(q)
        return out

    wmin = 1
    for vi in range(len(views)):
        bx0, by0, bx1, by1 = boxes[vi]
        wmin = max(wmin, int(math.ceil(placements[vi].tx[0] + bx1)) + MARGIN)
        if overlay and model.anchor and vi == 0:
            sx, sy, ow = model.anchor
            _, (x1, y1), _ = overlay
            wmin = max(wmin, int(math.ceil(x1 + sx + ow + mirrored[vi][2])) + MARGIN)
    shifts = [(0, 0)] * len(views)
    result = None
    for w in range(wmin, wmin + 200):
        result = attempt(w, shifts)
        if result:
            # pinned drawings: share the misfit between the two directions
            # (cells moved right by s in the even direction move left by s in the odd one)
            if any(abs(q.misfit[0]) > 1 or abs(q.misfit[1]) > 1 for q in result):
                shifts = [(int(round(-q.misfit[0] / 2.0)), int(round(q.misfit[1] / 2.0))) for q in result]
                again = attempt(w, shifts)
                if again:
                    result = again
            break
    if not result and overlay and model.anchor:
        raise SystemExit('%s: the drawing does not fit beside its effect strip in both directions' % item.file)
    if not result:
        raise SystemExit('%s: no frame width fits the game\'s mirroring' % item.file)
    h = 1
    for vi, q in enumerate(result):
        for ty, (bx0, by0, bx1, by1) in zip(q.ty, (boxes[vi], mirrored[vi])):
            if ty + by0 < -0.5:
                raise SystemExit('%s: drawing reaches above its frame (%.1f)' % (item.file, ty + by0))
            h = max(h, int(math.ceil(ty + by1)) + MARGIN)
    return result, w, h


def render(model, item, placements, w, h):
    """The strip: frames 0..n-1 side by side, as a cairo surface."""
    n = item.frames
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * n, h)
    ctx = cairo.Context(surf)
    for f in range(n):
        q = placements[f // 2]
        odd = f % 2
        view = iso.View(q.tx[odd], q.ty[odd], mirror=bool(odd), half=(f >= 2), centre=model.centre)
        ctx.save()
        ctx.rectangle(f * w, 0, w, h)
        ctx.clip()
        ctx.translate(f * w, 0)
        iso.draw_scene(ctx, model.solids, view, model.sort)
        ctx.restore()
    surf.flush()
    return surf
