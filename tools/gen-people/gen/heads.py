"""Draws villager heads: a few ellipsoids (skull, jaw, nose, ears, neck and the
hair shapes of each style) cast with orthographic rays, faces painted on the
skull by angle, cel-shaded, outlined and supersampled.

Head space: x to the head's left-right (positive = the head's left, which is the
picture's right when it faces the player), y up, z out of the face. The head turns
(yaw) and nods (pitch) about the top of the neck; the neck stays upright.
"""
import math

import numpy as np

from .common import mix, shade

# Head directions: (yaw, pitch) in degrees; yaw > 0 turns the face to the
# picture's right, pitch > 0 looks up.
DIRECTIONS = {
    0: (132, 0), 1: (50, 0), 2: (-50, 0), 3: (-132, 0), 4: (22, 0), 5: (0, 0), 6: (-22, 0),
    7: (28, 26), 8: (128, 24), 9: (-28, 26), 10: (-128, 24), 11: (0, -24),
}
CAMERA_TILT = 12.0
LIGHT = np.array([-0.45, 0.55, 0.70])
LIGHT = LIGHT / np.linalg.norm(LIGHT)

NONE, SKIN, HAIR, NECK, TIE, GOLD = 0, 1, 2, 3, 4, 5

SILVER = (0.74, 0.75, 0.80)
WHITE_HAIR = (0.93, 0.93, 0.95)
ACCESSORIES = [(0.90, 0.25, 0.35), (0.25, 0.55, 0.90), (0.95, 0.75, 0.20), (0.45, 0.80, 0.40),
               (0.70, 0.35, 0.85), (0.98, 0.55, 0.70)]


def rot_x(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def rot_y(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def rot_z(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def look_at(direction):
    """A rotation whose local z axis points along direction."""
    z = np.asarray(direction, dtype=float)
    z = z / np.linalg.norm(z)
    helper = np.array([0.0, 1.0, 0.0]) if abs(z[1]) < 0.9 else np.array([1.0, 0.0, 0.0])
    x = np.cross(helper, z)
    x /= np.linalg.norm(x)
    y = np.cross(z, x)
    return np.stack([x, y, z], axis=1)


class Ellipsoid:
    def __init__(self, centre, radii, material, space='head', rot=None, mask=None, colour=None, name='',
                 near_only=False):
        self.centre = np.asarray(centre, dtype=float)
        self.radii = np.asarray(radii, dtype=float)
        self.material = material
        self.space = space
        self.rot = rot
        self.mask = mask
        self.colour = colour
        self.name = name
        self.near_only = near_only   # a masked-out near side shows nothing behind it


class Style:
    """Hair geometry of one style for one head (in units of the skull radius)."""

    def __init__(self, name, look, gender, elder, variant):
        self.name = name
        self.shell = 0.09
        self.front, self.temple, self.back = 0.42, 0.05, -0.55
        self.sideburns = gender == 0
        self.wave = 0.0
        self.curls = False
        self.fringe = False
        self.part = 0.0
        self.bald = False
        self.face_window = None   # (half lon, lat below which the face shows)
        self.lower_limit = None   # hair of the shell ends below this latitude
        self.extra = []           # (centre, radii, rot) of more hair shapes
        self.ties = []            # (centre, radius) of hair ties
        self.buzz = False
        n = name
        if n == 'short':
            pass
        elif n == 'crew':
            self.shell, self.front, self.temple, self.back = 0.06, 0.5, 0.15, -0.45
        elif n == 'buzz':
            self.shell, self.front, self.temple, self.back = 0.035, 0.48, 0.12, -0.45
            self.buzz = True
        elif n == 'sidepart':
            self.shell, self.front = 0.1, 0.36
            self.part = 0.38
            self.extra.append(((0.32, 0.72, 0.58), (0.52, 0.3, 0.4), rot_z(-15)))
        elif n == 'spiky':
            self.shell, self.front = 0.08, 0.38
            for k, (lon, lat) in enumerate(((0, 0.95), (-0.7, 0.75), (0.7, 0.75), (0, 0.55), (-1.6, 0.6),
                                             (1.6, 0.6), (2.6, 0.6), (-2.6, 0.6), (3.1, 0.3))):
                d = np.array([math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon)])
                self.extra.append((tuple(d * 0.98), (0.19, 0.19, 0.36), look_at(d)))
        elif n == 'quiff':
            self.shell, self.front = 0.09, 0.46
            self.extra.append(((0.0, 0.8, 0.52), (0.58, 0.4, 0.46), rot_x(-20)))
        elif n == 'curly':
            self.shell, self.front, self.back = 0.2, 0.36, -0.6
            self.curls = True
        elif n == 'afro':
            self.shell, self.front, self.temple, self.back = 0.42, 0.36, -0.32, -0.75
            self.curls = True
        elif n == 'long' and gender == 0:
            self.shell, self.front, self.temple, self.back = 0.13, 0.36, -0.3, -0.8
            self.extra.append(((0.0, -0.55, -0.58), (1.0, 0.75, 0.42), None, 'open front'))
        elif n == 'slick':
            self.shell, self.front, self.temple = 0.06, 0.52, 0.12
        elif n == 'wavy':
            self.shell, self.front = 0.13, 0.36
            self.wave = 0.03
        elif n == 'flattop':
            self.shell, self.front, self.temple = 0.07, 0.5, 0.15
            self.extra.append(((0.0, 0.62, 0.04), (0.94, 0.5, 0.9), None))
        elif n == 'mohawk':
            self.shell, self.front, self.temple, self.back = 0.035, 0.48, 0.12, -0.45
            self.buzz = True
            for k in range(6):
                phi = 0.75 + k * 0.42   # from the forehead over the crown to the back
                d = np.array([0.0, math.sin(phi), math.cos(phi)])
                self.extra.append((tuple(d * 0.98), (0.17, 0.34, 0.42), look_at(d)))
        elif n in ('long', 'longwavy', 'curlylong'):
            self.shell, self.front, self.temple, self.back = 0.1, 0.3, -0.25, -0.9
            self.sideburns = False
            self.part = 0.0
            panel = (1.02, 1.25, 0.42) if n != 'curlylong' else (1.2, 1.3, 0.5)
            self.extra.append(((0.0, -0.95, -0.62), panel, None, 'open front'))
            lock = (0.3, 0.82, 0.3) if n != 'curlylong' else (0.4, 0.86, 0.36)
            for sgn in (-1, 1):
                self.extra.append(((sgn * 0.92, -0.62, -0.12), lock, rot_z(sgn * 8)))
            if n == 'longwavy':
                self.wave = 0.03
            if n == 'curlylong':
                self.shell = 0.22
                self.curls = True
        elif n == 'shoulder':
            self.shell, self.front, self.temple, self.back = 0.12, 0.3, -0.25, -0.8
            self.sideburns = False
            self.extra.append(((0.0, -0.7, -0.62), (1.02, 0.95, 0.42), None, 'open front'))
            for sgn in (-1, 1):
                self.extra.append(((sgn * 0.93, -0.45, -0.08), (0.3, 0.62, 0.32), rot_z(sgn * 6)))
        elif n == 'bob':
            self.shell, self.front, self.temple, self.back = 0.18, 0.26, -0.55, -0.7
            self.sideburns = False
            self.fringe = True
            self.face_window = (1.0, 0.26)
            self.lower_limit = -0.62
        elif n == 'pixie':
            self.shell, self.front, self.temple, self.back = 0.09, 0.3, -0.05, -0.5
            self.sideburns = False
            self.extra.append(((-0.3, 0.62, 0.62), (0.55, 0.32, 0.4), rot_z(18)))
        elif n == 'ponytail':
            self.shell, self.front, self.temple, self.back = 0.07, 0.46, 0.0, -0.55
            self.sideburns = False
            self.extra.append(((0.0, -0.15, -1.18), (0.3, 0.78, 0.3), rot_x(28)))
            self.ties.append(((0.0, 0.35, -1.0), 0.17))
        elif n == 'bun':
            self.shell, self.front, self.temple, self.back = 0.07, 0.46, 0.0, -0.55
            self.sideburns = False
            self.extra.append(((0.0, 0.76, -0.62), (0.44, 0.42, 0.44), None))
        elif n == 'updo':
            self.shell, self.front, self.temple, self.back = 0.07, 0.46, 0.0, -0.55
            self.sideburns = False
            self.extra.append(((0.0, 1.02, -0.18), (0.5, 0.44, 0.46), None))
        elif n == 'pigtails':
            self.shell, self.front, self.temple, self.back = 0.08, 0.3, -0.05, -0.55
            self.sideburns = False
            self.fringe = True
            for sgn in (-1, 1):
                self.extra.append(((sgn * 1.12, -0.5, -0.32), (0.27, 0.62, 0.28), rot_z(sgn * 20)))
                self.ties.append(((sgn * 1.02, 0.02, -0.3), 0.15))
        elif n == 'braid':
            self.shell, self.front, self.temple, self.back = 0.07, 0.4, 0.0, -0.55
            self.sideburns = False
            for k in range(5):
                self.extra.append(((0.0, -0.05 - k * 0.36, -1.02 + k * 0.03), (0.24, 0.24, 0.22), None))
            self.ties.append(((0.0, -1.68, -0.9), 0.13))
        else:
            raise ValueError('unknown hair style %r' % name)
        if gender == 1 and n in ('afro', 'curly'):
            self.sideburns = False
            if n == 'curly':
                self.shell, self.temple, self.back = 0.26, -0.45, -0.7
                self.lower_limit = -0.55
                self.face_window = (0.95, 0.3)
        if elder and gender == 0 and n in ('short', 'crew', 'sidepart', 'slick', 'wavy', 'flattop') and variant % 5 < 2:
            self.bald = True
            self.extra = []
            self.part = 0.0


def hairline(style, lon, lat):
    """True where the hair shell carries hair (lon, lat in radians)."""
    a = np.abs(lon)
    f, t, b = style.front, style.temple, style.back
    front_side = t + (f - t) * np.cos(np.minimum(a, math.pi / 2))
    back_side = t + (b - t) * (-np.cos(np.maximum(a, math.pi / 2)))
    hl = np.where(a <= math.pi / 2, front_side, back_side)
    if style.part:
        hl = hl + np.where(lon * np.sign(style.part) > 0, 0.05, -0.03) * np.clip(1.2 - a, 0, 1)
    if style.wave:
        hl = hl + style.wave * np.sin(lon * 9.0)
    if style.fringe:
        hl = np.where(a < 1.1, style.front + 0.03 * np.sin(lon * 30.0), hl)
    if style.curls:
        hl = hl + 0.025 * np.sin(lon * 22.0)
    mask = lat > hl
    if style.sideburns:
        burn = (a > 1.2) & (a < 1.42) & (lat > -0.32)
        mask |= burn
    if style.face_window is not None:
        half, below = style.face_window
        mask &= ~((a < half) & (lat < below))
    if style.lower_limit is not None:
        mask &= lat > style.lower_limit
    if style.bald:
        mask &= lat < 0.3 - 0.12 * np.clip(a - 2.0, 0, 1)
    return mask


def spherical(p, centre, radii):
    u = (p - centre) / radii
    u /= np.maximum(np.linalg.norm(u, axis=-1, keepdims=True), 1e-9)
    lon = np.arctan2(u[..., 0], u[..., 2])
    lat = np.arcsin(np.clip(u[..., 1], -1, 1))
    return lon, lat


class HeadRequest:
    """Everything that decides one head picture."""

    def __init__(self, look, gender, variant, elder, direction=None, expression=None):
        self.look, self.gender, self.variant, self.elder = look, gender, variant, elder
        self.direction = direction
        self.expression = expression


def hair_colour(look, variant, elder):
    if not elder:
        return look.hair
    target = WHITE_HAIR if variant % 3 == 0 else SILVER
    amount = (0.72, 0.82, 0.92)[variant % 3]
    if look.hair_name in ('blue', 'pink', 'green', 'purple', 'teal'):
        amount = 0.35
    return mix(look.hair, target, amount)


def render(wanted, width, height, neck, radius, ss, big):
    """RGBA uint8 picture of a head whose neck point lands on pixel 'neck'."""
    look = wanted.look
    if wanted.expression is not None:
        yaw, pitch = ((0, 0), (6, 3), (-5, 2))[wanted.expression]
    else:
        yaw, pitch = DIRECTIONS[wanted.direction]
    R = radius
    W, H = width * ss, height * ss
    # View space: x right, y up, z towards the camera; the neck point is the origin.
    xs = (np.arange(W) + 0.5) / ss - neck[0]
    ys = neck[1] - (np.arange(H) + 0.5) / ss
    X, Y = np.meshgrid(xs, ys)
    N = X.size
    origins_v = np.stack([X.ravel(), Y.ravel(), np.full(N, 60.0 * R)], axis=1)
    dir_v = np.array([0.0, 0.0, -1.0])
    cam = rot_x(CAMERA_TILT)            # body -> view
    head = rot_y(yaw) @ rot_x(-pitch)   # head -> body (about the pivot)
    pivot = np.array([0.0, 0.52 * R, 0.0])
    # Rays in body space and in head space (head space origin at the pivot).
    o_b = origins_v @ cam            # cam^T applied to row vectors
    d_b = dir_v @ cam
    o_h = (o_b - pivot) @ head
    d_h = d_b @ head
    skull_c = np.array([0.0, 0.9 * R, 0.12 * R])
    woman = wanted.gender == 1
    skull_r = np.array([1.0, 1.06, 0.98]) * R
    jaw_r = np.array([0.74 if woman else 0.8, 0.6 if woman else 0.64, 0.78]) * R
    style = Style(look.style, look, wanted.gender, wanted.elder, wanted.variant)
    hair = hair_colour(look, wanted.variant, wanted.elder)
    prims = [
        Ellipsoid(skull_c, skull_r, SKIN, name='skull'),
        Ellipsoid(skull_c + np.array([0, -0.4, 0.14]) * R, jaw_r, SKIN, name='jaw'),
        Ellipsoid(skull_c + np.array([0, -0.16, 0.96]) * R, np.array([0.13, 0.15, 0.15]) * R, SKIN, name='nose'),
        Ellipsoid(np.array([0, 0.5, -0.06]) * R, np.array([0.43, 0.7, 0.36]) * R, NECK,
                  space='body', name='neck'),
    ]
    for sgn in (-1, 1):
        prims.append(Ellipsoid(skull_c + np.array([sgn * 0.96, -0.1, -0.05]) * R, np.array([0.15, 0.27, 0.2]) * R,
                               SKIN, name='ear'))
        if 'earrings' in look.extras:
            prims.append(Ellipsoid(skull_c + np.array([sgn * 0.99, -0.42, -0.02]) * R, np.array([0.09] * 3) * R,
                                   GOLD, name='earring'))
    shell_r = skull_r * (1.0 + style.shell)
    if style.face_window is not None or style.name in ('long', 'longwavy', 'curlylong', 'shoulder'):
        shell_r = shell_r * np.array([1.0, 1.0, 1.0])

    def shell_mask(p):
        lon, lat = spherical(p, skull_c, shell_r)
        return hairline(style, lon, lat)
    prims.append(Ellipsoid(skull_c, shell_r, HAIR, mask=shell_mask, name='shell'))
    def open_front(p):
        # Hair hanging behind the head leaves the throat free in front.
        return ~((p[:, 1] < -0.05 * R) & (np.abs(p[:, 0]) < 0.62 * R) & (p[:, 2] > -0.4 * R))
    for entry in style.extra:
        centre, radii, rot = entry[:3]
        mask = open_front if len(entry) > 3 else None
        prims.append(Ellipsoid(skull_c + np.asarray(centre) * R, np.asarray(radii) * R, HAIR, rot=rot, mask=mask,
                               name='extra', near_only=mask is not None))
    tie_colour = ACCESSORIES[wanted.variant % len(ACCESSORIES)]
    for centre, radius in style.ties:
        prims.append(Ellipsoid(skull_c + np.asarray(centre) * R, np.array([radius] * 3) * R, TIE, colour=tie_colour,
                               name='tie'))

    best_t = np.full(N, np.inf)
    best_m = np.zeros(N, dtype=np.int8)
    best_p = np.zeros((N, 3))
    best_n = np.zeros((N, 3))
    best_k = np.full(N, -1, dtype=np.int16)
    for k, e in enumerate(prims):
        o = o_h if e.space == 'head' else o_b
        d = d_h if e.space == 'head' else d_b
        oc = o - e.centre
        dl = d
        if e.rot is not None:
            oc = oc @ e.rot
            dl = d @ e.rot
        ocs = oc / e.radii
        dls = dl / e.radii
        A = float(dls @ dls)
        B = 2.0 * (ocs @ dls)
        C = np.einsum('ij,ij->i', ocs, ocs) - 1.0
        disc = B * B - 4 * A * C
        hit = disc >= 0
        sq = np.sqrt(np.where(hit, disc, 0.0))
        near = (-B - sq) / (2 * A)
        # The far side matters only where a mask may have cut the near side away.
        sides = (near, (-B + sq) / (2 * A)) if e.mask is not None and not e.near_only else (near,)
        for t in sides:
            ok = hit & (t < best_t) & (t > 0)
            if not ok.any():
                continue
            p = o + t[:, None] * d
            if e.mask is not None:
                ok &= e.mask(p)
            if not ok.any():
                continue
            q = (ocs + t[:, None] * dls) / e.radii
            nrm = q @ e.rot.T if e.rot is not None else q
            best_t = np.where(ok, t, best_t)
            best_m = np.where(ok, e.material, best_m)
            best_k = np.where(ok, k, best_k)
            best_p = np.where(ok[:, None], p, best_p)
            best_n = np.where(ok[:, None], nrm, best_n)
    # Normals to view space.
    n = best_n.copy()
    for k, e in enumerate(prims):
        sel = best_k == k
        if not sel.any():
            continue
        if e.space == 'head':
            n[sel] = n[sel] @ head.T
    n = n @ cam.T
    n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-9)
    light = n @ LIGHT

    rgb = np.zeros((N, 3))
    skin = np.array(look.skin)
    skin_sel = (best_m == SKIN) | (best_m == NECK)
    band = np.where(light > 0.5, 1.0, np.where(light > 0.1, 0.91, 0.8))
    rgb[skin_sel] = skin * band[skin_sel, None]
    # The neck sits in the head's shadow.
    neck_sel = best_m == NECK
    rgb[neck_sel] *= 0.86
    hair_sel = best_m == HAIR
    hband = np.where(light > 0.78, 1.2, np.where(light > 0.3, 1.0, np.where(light > -0.15, 0.84, 0.72)))
    hc = np.array(hair)
    hair_rgb = np.where(hband[:, None] > 1.0, hc + (1 - hc) * 0.28, hc * hband[:, None])
    if style.curls:
        lon, lat = spherical(best_p, skull_c, shell_r)
        curl = np.sin(lon * 24) * np.sin(lat * 24)
        hair_rgb = hair_rgb * np.where(curl > 0.55, 0.86, 1.0)[:, None]
    if style.buzz:
        hair_rgb = mix_arr(hair_rgb, skin, 0.35)
    rgb[hair_sel] = hair_rgb[hair_sel]
    for k, e in enumerate(prims):
        if e.material == TIE:
            sel = best_k == k
            rgb[sel] = np.array(e.colour) * band[sel, None]
        if e.material == GOLD:
            sel = best_k == k
            rgb[sel] = np.array((0.95, 0.78, 0.25)) * np.where(light[sel] > 0.4, 1.0, 0.8)[:, None]

    # The face, painted on the skull, jaw and nose by angle from the skull's centre.
    face_k = [k for k, e in enumerate(prims) if e.name in ('skull', 'jaw')]
    face_sel = np.isin(best_k, face_k)
    if face_sel.any():
        paint_face(rgb, face_sel, best_p, skull_c, skull_r, look, wanted, hair, big, pitch)
    if style.part and not style.bald:
        lon, lat = spherical(best_p, skull_c, shell_r)
        line = hair_sel & (np.abs(lon - style.part) < 0.04) & (lat > 0.55)
        rgb[line] *= 0.7

    alpha = (best_m != NONE).astype(float)
    mat = best_m.reshape(H, W)
    rgb = rgb.reshape(H, W, 3)
    alpha = alpha.reshape(H, W)
    outline(rgb, alpha, mat, ss, hair, look.skin)
    return downsample(rgb, alpha, ss)


def mix_arr(a, b, t):
    return a * (1 - t) + np.asarray(b) * t


def paint_face(rgb, sel, p, centre, radii, look, wanted, hair, big, pitch):
    lon, lat = spherical(p, centre, radii * np.array([1.0, 1.0, 1.0]))
    lon, lat = lon[sel], lat[sel]
    col = rgb[sel]
    woman = wanted.gender == 1
    elder = wanted.elder
    expr = wanted.expression if wanted.expression is not None else 0
    skin = np.array(look.skin)
    dark_skin = sum(look.skin) / 3 < 0.45
    ey = -0.02
    eye_lon = 0.35
    # Cheeks.
    for sgn in (-1, 1):
        d = ((lon - sgn * 0.58) / 0.15) ** 2 + ((lat + 0.2) / 0.12) ** 2
        blush = (0.95, 0.52, 0.5) if not dark_skin else (0.75, 0.35, 0.35)
        col = np.where((d < 1)[:, None], mix_arr(col, blush, 0.22 if (woman or not elder) else 0.12), col)
    if 'freckles' in look.extras:
        for fl, fa in ((-0.28, -0.12), (-0.2, -0.18), (-0.33, -0.2), (0.28, -0.12), (0.2, -0.18), (0.33, -0.2),
                       (-0.12, -0.1), (0.12, -0.1)):
            d = ((lon - fl) / 0.035) ** 2 + ((lat - fa) / 0.035) ** 2
            col = np.where((d < 1)[:, None], col * 0.78, col)
    # Beards.
    a = np.abs(lon)
    if wanted.gender == 0:
        beard = hair
        if 'beard' in look.extras:
            m = (lat < -0.16 + 0.28 * np.maximum(0, a - 0.6)) & (a < 1.5) & ~((a < 0.2) & (np.abs(lat + 0.42) < 0.05))
            col = np.where(m[:, None], np.asarray(beard) * np.where(m, 1.0, 1.0)[:, None] * 0.95, col)
        if 'goatee' in look.extras:
            m = (a < 0.2) & (lat < -0.49)
            col = np.where(m[:, None], np.asarray(beard) * 0.95, col)
        if 'moustache' in look.extras or 'goatee' in look.extras or 'beard' in look.extras:
            m = (a < 0.26 - (lat + 0.31) * 0.8) & (lat > -0.37) & (lat < -0.27)
            col = np.where(m[:, None], np.asarray(beard) * 0.9, col)
        if 'stubble' in look.extras:
            m = (lat < -0.2 + 0.28 * np.maximum(0, a - 0.6)) & (a < 1.45)
            col = np.where(m[:, None], mix_arr(col, beard, 0.3), col)
    # Eyes.
    open_eye = expr != 2
    eh = (0.2 if big else 0.2) * (1.15 if expr == 2 else 1.0)
    ew = 0.145 if big else 0.135
    gaze = 0.03 if pitch > 10 else (-0.02 if pitch < -10 else 0.0)
    for sgn in (-1, 1):
        ex = lon - sgn * eye_lon
        dy = lat - ey
        inside = (ex / ew) ** 2 + (dy / eh) ** 2 < 1
        if big:
            col = np.where(inside[:, None], np.array((0.97, 0.97, 0.95)), col)
            iris = (ex / (ew * 0.78)) ** 2 + ((dy - gaze) / (eh * 0.7)) ** 2 < 1
            col = np.where((inside & iris)[:, None], np.asarray(look.eyes), col)
            pupil = (ex / (ew * 0.38)) ** 2 + ((dy - gaze) / (eh * 0.36)) ** 2 < 1
            col = np.where((inside & pupil)[:, None], np.array((0.08, 0.06, 0.06)), col)
            glint = ((ex + ew * 0.3) / (ew * 0.24)) ** 2 + ((dy - gaze - eh * 0.3) / (eh * 0.2)) ** 2 < 1
            col = np.where((inside & glint)[:, None], np.array((1.0, 1.0, 1.0)), col)
            lid = inside & (dy > eh * 0.62) if not woman else inside & (dy > eh * 0.5)
            col = np.where(lid[:, None], np.array((0.12, 0.08, 0.08)), col)
            if woman:
                lash = ((ex * sgn > ew * 0.55) & (ex * sgn < ew * 1.35) & (dy > eh * 0.3) & (dy < eh * 0.95)
                        & ((ex * sgn - ew * 0.55) * 0.9 > (dy - eh * 0.6) * 0.5))
                col = np.where(lash[:, None], np.array((0.12, 0.08, 0.08)), col)
        else:
            dark = np.asarray(look.eyes) * 0.35 + 0.02
            col = np.where(inside[:, None], dark, col)
            glint = ((ex + ew * 0.32) / (ew * 0.36)) ** 2 + ((dy - gaze - eh * 0.36) / (eh * 0.3)) ** 2 < 1
            col = np.where((inside & glint)[:, None], np.array((1.0, 1.0, 1.0)), col)
            if woman:
                lash = (ex * sgn > ew * 0.3) & (ex * sgn < ew * 1.45) & (dy > eh * 0.55) & (dy < eh * 1.05)
                col = np.where(lash[:, None], np.array((0.1, 0.07, 0.07)), col)
        # Brows.
        brow_c = ey + eh + (0.11 if expr != 2 else 0.17)
        bx = ex * sgn
        bw = (0.024 if woman else 0.034) * (1.0 if big else 1.35)
        brow = (np.abs(bx) < 0.16) & (np.abs(lat - (brow_c - 1.2 * bx * bx + 0.04 * bx)) < bw)
        brow_col = np.asarray(hair) * 0.62 if not elder else mix(hair, (0.5, 0.5, 0.5), 0.3)
        col = np.where(brow[:, None], brow_col, col)
        if elder:
            for k in range(3):
                wl = (np.abs(bx - (ew + 0.1)) < 0.05) & (np.abs(dy - (k - 1) * 0.06 - bx * 0.1 + 0.08) < 0.011)
                col = np.where(wl[:, None], col * 0.82, col)
    if elder:
        for fh in (0.36, 0.43):
            m = (a < 0.28) & (np.abs(lat - fh) < 0.012)
            col = np.where(m[:, None], col * 0.86, col)
        fold = (lat < -0.2) & (lat > -0.45) & (np.abs(a - (0.22 + 0.3 * (-0.2 - lat))) < 0.014)
        col = np.where(fold[:, None], col * 0.84, col)
    # Mouth.
    lips = np.array((0.72, 0.28, 0.3)) if woman else np.array((0.5, 0.2, 0.16))
    if dark_skin:
        lips = lips * 0.7
    if expr == 1 and big:
        top = -0.36 + 0.35 * lon * lon
        bottom = -0.37 - 0.17 * np.clip(1 - (lon / 0.24) ** 2, 0, 1)
        inside = (lat < top) & (lat > bottom) & (a < 0.24)
        col = np.where(inside[:, None], np.array((0.42, 0.1, 0.12)), col)
        teeth = inside & (lat > top - 0.05)
        col = np.where(teeth[:, None], np.array((0.98, 0.98, 0.96)), col)
        tongue = inside & (lat < bottom + 0.05) & (a < 0.12)
        col = np.where(tongue[:, None], np.array((0.9, 0.45, 0.45)), col)
    elif expr == 2 and big:
        inside = (lon / 0.08) ** 2 + ((lat + 0.43) / 0.085) ** 2 < 1
        col = np.where(inside[:, None], np.array((0.42, 0.1, 0.12)), col)
    else:
        width = 0.21 if big else 0.2
        curve = -0.41 + 1.2 * lon * lon
        thick = (0.022 if big else 0.04) * (1.3 if woman else 1.0)
        m = (a < width) & (np.abs(lat - curve) < thick)
        col = np.where(m[:, None], lips, col)
    # Glasses.
    if 'glasses' in look.extras or (elder and wanted.variant % 4 == 1):
        frame = np.array((0.15, 0.12, 0.12)) if wanted.variant % 2 else np.array((0.45, 0.25, 0.15))
        for sgn in (-1, 1):
            ex = lon - sgn * eye_lon
            r = np.sqrt((ex / 0.2) ** 2 + ((lat - ey) / 0.19) ** 2)
            ring = (r > 0.8) & (r < 1.0)
            lens = r <= 0.8
            col = np.where(lens[:, None], mix_arr(col, (0.85, 0.92, 1.0), 0.12), col)
            col = np.where(ring[:, None], frame, col)
        bridge = (a < 0.16) & (np.abs(lat - ey - 0.03) < 0.02)
        temple = (a > 0.55) & (a < 1.45) & (np.abs(lat - ey - 0.04) < 0.022)
        col = np.where((bridge | temple)[:, None], frame, col)
    rgb[sel] = col


def outline(rgb, alpha, mat, ss, hair, skin):
    """Darkens the silhouette and the line between hair and skin."""
    inside = alpha > 0
    edge = np.zeros_like(inside)
    hair_edge = np.zeros_like(inside)
    step = max(1, int(round(ss * 0.9)))
    for dy in range(-step, step + 1):
        for dx in range(-step, step + 1):
            if dx * dx + dy * dy > step * step:
                continue
            shifted = np.roll(np.roll(inside, dy, 0), dx, 1)
            edge |= inside & ~shifted
            if dx * dx + dy * dy <= (step // 2 + 1) ** 2:
                m2 = np.roll(np.roll(mat, dy, 0), dx, 1)
                hair_edge |= (mat == SKIN) & (m2 == HAIR)
    dark_hair = np.asarray(hair) * 0.42
    dark_skin = np.asarray(skin) * 0.45
    col = np.where((mat == HAIR)[..., None], dark_hair, dark_skin)
    rgb[edge] = col[edge]
    rgb[hair_edge & ~edge] = rgb[hair_edge & ~edge] * 0.62


def downsample(rgb, alpha, ss):
    H, W = alpha.shape
    h, w = H // ss, W // ss
    pre = rgb * alpha[..., None]
    pre = pre.reshape(h, ss, w, ss, 3).mean(axis=(1, 3))
    a = alpha.reshape(h, ss, w, ss).mean(axis=(1, 3))
    out = np.zeros((h, w, 4))
    nz = a > 0
    out[nz, :3] = pre[nz] / a[nz, None]
    out[..., 3] = a
    # Fringes of less than a quarter pixel are dropped; they only cost palette entries.
    out[a < 0.2] = 0
    return np.clip(out * 255 + 0.5, 0, 255).astype(np.uint8)
