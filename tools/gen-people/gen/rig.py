"""Villager skeleton: proportions, poses of the 57 body frames, and the
projection into the game's view.

World axes: e (east, screen right), n (north, screen up), z (up). The view is the
game's 2:1 projection: screen x = e, screen y = -n / 2 - z. Body axes: r (the
figure's right), u (up the body), f (forward). Lengths are pixels of the full-size
adult sprite; the portrait body is the same figure scaled.
"""
import math

from . import anchors


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(dot(a, a))
    return mul(a, 1.0 / length) if length > 1e-9 else (0.0, 0.0, 0.0)


def project(p):
    return (p[0], -0.5 * p[1] - p[2])


# Towards the camera: south and up.
VIEW = norm((0.0, -0.866, 0.5))


def depth(p):
    return dot(p, VIEW)


FACING_DEGREES = {0: 45, 1: -45, 2: -135, 3: 135, 4: 90, 5: 0, 6: -90, 7: 180}


def ground(degrees):
    a = math.radians(degrees)
    return (math.cos(a), math.sin(a), 0.0)


class Build:
    """Proportions of a man (gender 0) or a woman (1)."""

    def __init__(self, gender):
        self.gender = gender
        woman = gender == 1
        self.hip_x = 4.8 if woman else 4.7
        self.thigh, self.shin = 11.8, 11.7
        self.ankle = 2.5
        self.foot = 5.0
        self.hip_h = 25.0
        self.spine = 26.0           # hip joints to the head's attach point
        self.shoulder_drop = 3.8    # attach point to the shoulder joints
        self.shoulder_x = 8.8 if woman else 10.2
        self.upper, self.fore = 10.0, 9.0
        self.hand = 2.5 if woman else 2.7
        self.w_thigh = 7.0 if woman else 7.4
        self.w_shin = 5.6 if woman else 6.0
        self.w_upper = 5.0 if woman else 5.6
        self.w_fore = 4.6 if woman else 5.0
        self.w_shoe = 4.8 if woman else 5.2
        # Torso cross-sections along the spine: (height above the hip joints,
        # half width, half depth).
        if woman:
            self.torso = [(-2.5, 8.9, 5.0), (5.0, 7.2, 4.3), (13.5, 9.3, 5.4), (20.5, 9.9, 4.5), (24.8, 4.8, 3.1)]
            self.pelvis = [(-4.0, 8.3, 4.8), (-0.5, 8.9, 5.0), (5.5, 7.3, 4.4)]
        else:
            self.torso = [(-2.5, 8.0, 4.7), (4.5, 8.2, 4.6), (14.5, 10.8, 5.4), (20.5, 11.6, 4.8), (24.8, 5.2, 3.3)]
            self.pelvis = [(-4.0, 7.6, 4.5), (-0.5, 8.1, 4.7), (5.0, 8.2, 4.6)]
        self.waist = 4.8 if woman else 4.5


def arm_dir(swing, abduct, side):
    """Direction of an arm segment in the torso frame: swing 0 down, 90 forward,
    180 up; abduction 90 straight out to the side."""
    s, a = math.radians(swing), math.radians(abduct)
    return (side * math.sin(a), -math.cos(s) * math.cos(a), math.sin(s) * math.cos(a))


def ik(a, b, l1, l2, hint):
    """Middle joint of a two-bone limb from a to b, bending towards hint."""
    d = sub(b, a)
    dist = math.sqrt(dot(d, d))
    reach = (l1 + l2) * 0.9995
    if dist > reach:
        b = add(a, mul(d, reach / dist))
        d = sub(b, a)
        dist = reach
    dirn = mul(d, 1.0 / dist)
    x = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist)
    y = math.sqrt(max(0.0, l1 * l1 - x * x))
    h = sub(hint, mul(dirn, dot(hint, dirn)))
    h = norm(h)
    return add(add(a, mul(dirn, x)), mul(h, y)), b


class Pose:
    """A posed figure: joint positions in body space, then placed in the world."""

    def __init__(self, build):
        self.b = build
        self.pelvis = (0.0, build.hip_h, 0.0)
        self.lean = 0.0          # torso pitch forward, degrees
        self.tilt = 0.0          # torso roll to the figure's right, degrees
        self.arms = {}           # side -> ('angles', upper, fore) or ('reach', target, hint)
        self.legs = {}           # side -> (ankle target, knee hint)
        self.feet_dir = (0.0, 0.0, 1.0)

    # Torso frame in body space.
    def torso_axes(self):
        L, T = math.radians(self.lean), math.radians(self.tilt)
        up = norm((math.sin(T), math.cos(L) * math.cos(T), math.sin(L) * math.cos(T)))
        fwd = norm((0.0, -math.sin(L), math.cos(L)))
        fwd = norm(sub(fwd, mul(up, dot(fwd, up))))
        right = cross(up, fwd)
        return right, up, fwd

    def neck(self):
        _, up, _ = self.torso_axes()
        return add(self.pelvis, mul(up, self.b.spine))

    def solve(self):
        b = self.b
        right, up, fwd = self.torso_axes()
        self.axes = (right, up, fwd)
        self.j = j = {}
        j['pelvis'] = self.pelvis
        j['neck'] = add(self.pelvis, mul(up, b.spine))
        for side, name in ((1, 'R'), (-1, 'L')):
            hip = add(self.pelvis, (side * b.hip_x, 0.0, 0.0))
            ankle, hint = self.legs.get(side, ((side * b.hip_x, b.ankle, 0.0), (0, 0, 1)))
            knee, ankle = ik(hip, ankle, b.thigh, b.shin, hint)
            j['hip' + name], j['knee' + name], j['ankle' + name] = hip, knee, ankle
            j['toe' + name] = add(ankle, mul(norm(self.feet_dir), b.foot))
            shoulder = add(add(j['neck'], mul(up, -b.shoulder_drop)), mul(right, side * b.shoulder_x))
            j['shoulder' + name] = shoulder
            arm = self.arms.get(side, ('angles', (0, 8), (10, 8)))
            if arm[0] == 'angles':
                u = arm_dir(*arm[1], side)
                f = arm_dir(*arm[2], side)
                # Torso frame -> body space.
                u = add(add(mul(right, u[0]), mul(up, u[1])), mul(fwd, u[2]))
                f = add(add(mul(right, f[0]), mul(up, f[1])), mul(fwd, f[2]))
                elbow = add(shoulder, mul(u, b.upper))
                wrist = add(elbow, mul(f, b.fore))
            else:
                target, hint = arm[1], arm[2]
                elbow, wrist = ik(shoulder, target, b.upper, b.fore, hint)
            j['elbow' + name], j['wrist' + name] = elbow, wrist


class Placed:
    """A solved pose placed in the world and the cell."""

    def __init__(self, pose, R, U, F, root, place, attach, scale=1.0):
        self.pose = pose
        self.R, self.U, self.F = R, U, F
        self.root = root          # body-space point that stands on the place point
        self.place, self.attach = place, attach
        self.scale = scale

    def world(self, p):
        return add(add(mul(self.R, p[0]), mul(self.U, p[1])), mul(self.F, p[2]))

    def screen(self, p):
        w = self.world(sub(p, self.root))
        x, y = project(w)
        return (self.place[0] + x * self.scale, self.place[1] + y * self.scale)

    def depth(self, p):
        return depth(self.world(p))

    def facing_camera(self, normal_body):
        return dot(self.world(normal_body), VIEW)


def standing_axes(facing):
    F = ground(FACING_DEGREES[facing])
    U = (0.0, 0.0, 1.0)
    R = cross(F, U)
    return R, U, F


def solve_pelvis(pose, facing, offset, pelvis_f=0.0, pelvis_r=0.0):
    """Moves the pelvis so that the neck lands on screen offset (dx, dy) from the
    feet point, keeping the lean."""
    R, U, F = standing_axes(facing)
    _, up, _ = pose.torso_axes()
    neck_rel = mul(up, pose.b.spine)
    # Screen vectors of the body axes.
    sr, sf = project(R), project(F)
    dx, dy = offset
    # Unknowns: pelvis f (when the forward axis moves the picture sideways) or r,
    # and the pelvis height.
    nr = pelvis_r + neck_rel[0]
    if abs(sf[0]) > 1e-6:
        nf = (dx - nr * sr[0]) / sf[0]
        pf = nf - neck_rel[2]
        pr = pelvis_r
    else:
        pf = pelvis_f
        nf = pf + neck_rel[2]
        nr = dx / sr[0] if abs(sr[0]) > 1e-6 else 0.0
        pr = nr - neck_rel[0]
    # screen y = nr * sr.y + nf * sf.y - nu
    nu = nr * sr[1] + nf * sf[1] - dy
    pose.pelvis = (pr, nu - neck_rel[1], pf)


# The body frames.
WALK_LIFT_R = (0, 0, 0, 0, 0, 1.6, 2.6, 1.6)
WALK_LIFT_L = (0, 1.6, 0.6, 1.6, 0, 0, 0, 0)


def walk_pose(build, k):
    p = Pose(build)
    phase = 2 * math.pi * k / 8
    stride = 5.2
    for side, lift in ((1, WALK_LIFT_R), (-1, WALK_LIFT_L)):
        f = stride * math.cos(phase) * side
        p.legs[side] = ((side * build.hip_x * 0.85, build.ankle + lift[k], f), (0, 0.3, 1))
        swing = -22 * math.cos(phase) * side
        p.arms[side] = ('angles', (swing, 9), (swing + 14 + max(0, swing) * 0.6, 9))
    p.lean = 3.0
    return p


def frame_pose(build, frame):
    """(pose, facing or None, lying target) for body frame 0..56."""
    g = build.gender
    if frame < 32:
        return walk_pose(build, frame % 8), frame // 8
    p = Pose(build)
    hx = build.hip_x
    if 32 <= frame <= 35:  # bending over, facing north-west
        i = frame - 32
        p.lean = (24, 68, 92, 92)[i]
        hint = (0, 0.2, 1)
        p.legs = {1: ((hx, build.ankle, 0.5), hint), -1: ((-hx, build.ankle, -0.5), hint)}
        reach = ((4.0, 3.0, 9.0), (3.5, 6.0, 20.0), (3.5, 1.5, 27.0), (3.0, 1.5, 31.0))[i]
        other = ((-4.0, 3.0, 9.0), (-3.5, 6.0, 19.0), (-4.0, 2.5, 25.0), (-5.5, 6.0, 24.0))[i]
        p.arms = {1: ('reach', reach, (0, 0.3, -1)), -1: ('reach', other, (0, 0.3, -1))}
        return p, 3
    if 36 <= frame <= 39:  # working at something in front, facing north
        i = frame - 36
        p.lean = 10.0
        hi, lo = (6.0, 54.0, 9.0), (5.0, 36.0, 11.0)
        right = (lo, hi, hi, lo)[i]
        left = (lo, lo, hi, hi)[i]
        if i == 0:
            right, left = (4.0, 37.0, 12.0), (4.0, 37.0, 12.0)
        p.arms = {1: ('reach', right, (0.6, -1, 0)), -1: ('reach', (-left[0], left[1], left[2]), (-0.6, -1, 0))}
        p.legs = {1: ((hx, build.ankle, 0.0), (0, 0, 1)), -1: ((-hx, build.ankle, 0.0), (0, 0, 1))}
        return p, 4
    if 40 <= frame <= 43:  # pointing towards the facing
        p.lean = 4.0
        # Point with the arm on the side the picture shows the pointing on.
        side = 1 if frame in (40, 42) else -1
        p.arms = {side: ('angles', (98, 14), (104, 12)), -side: ('angles', (-8, 8), (4, 8))}
        p.legs = {1: ((hx, build.ankle, 1.5), (0, 0, 1)), -1: ((-hx, build.ankle, -1.5), (0, 0, 1))}
        return p, frame - 40
    if frame in (44, 45):  # waving, facing the player
        if frame == 44:
            p.arms = {1: ('angles', (168, 24), (178, 12)), -1: ('angles', (0, 10), (12, 10))}
        else:
            p.arms = {1: ('angles', (40, 78), (178, 8)), -1: ('angles', (0, 10), (12, 10))}
        return p, 6
    if frame == 46:  # standing, facing the player
        p.arms = {1: ('angles', (4, 11), (14, 9)), -1: ('angles', (4, 11), (14, 9))}
        if g == 1:
            p.legs = {1: ((hx * 1.05, build.ankle, 0.5), (0.3, 0, 1)), -1: ((-hx * 0.8, build.ankle, 0.0), (0, 0, 1))}
        return p, 6
    if frame in (47, 48, 49):  # sitting on the floor
        p.pelvis = (0.0, 2.0, 0.0)
        if frame == 48:  # cross-legged, facing the player
            p.legs = {1: ((-2.5, 1.2, 11.5), (1.0, 0.1, 0.35)), -1: ((2.5, 1.6, 10.5), (-1.0, 0.1, 0.35))}
            p.arms = {1: ('reach', (9.5, 6.5, 9.0), (1, -0.2, -0.5)), -1: ('reach', (-9.5, 6.5, 9.0), (-1, -0.2, -0.5))}
            p.feet_dir = (0.0, 0.0, 1.0)
            return p, 6
        p.legs = {1: ((hx * 1.1, build.ankle, 19.5), (0, 1, 0.2)), -1: ((-hx * 1.1, build.ankle, 19.0), (0, 1, 0.2))}
        p.arms = {1: ('reach', (10.0, 1.0, -4.0), (0.3, 0, -1)), -1: ('reach', (-10.0, 1.0, -4.0), (-0.3, 0, -1))}
        p.feet_dir = (0.0, 0.6, 0.8)
        return p, 0 if frame == 47 else 3
    if 50 <= frame <= 53:  # in a chair
        p.pelvis = (0.0, 2.0, 0.0)
        hint = (0, 0.8, 1)
        p.legs = {1: ((hx, -10.5, 12.5), hint), -1: ((-hx, -10.5, 12.0), hint)}
        table = (('reach', (5.0, 10.0, 13.0), (0.5, -1, -0.3)), ('reach', (-5.0, 10.0, 13.0), (-0.5, -1, -0.3)))
        p.arms = {1: table[0], -1: table[1]}
        if frame in (50, 52):  # one hand up at the mouth
            p.arms[1] = ('reach', (2.5, 24.0, 7.5), (0.4, -1, 0))
        return p, 0 if frame in (50, 51) else 3
    if frame in (54, 55):  # lying on the back
        p.arms = {1: ('angles', (0, 14), (0, 12)), -1: ('angles', (0, 14), (0, 12))}
        p.feet_dir = (0.0, 0.0, 1.0)
        return p, 1 if frame == 54 else 2
    if frame == 56:  # the portrait body
        p.arms = {1: ('angles', (4, 12), (16, 10)), -1: ('angles', (4, 12), (16, 10))}
        return p, 6
    raise ValueError(frame)


def lying_axes(head_degrees, target):
    """Axes of a figure lying on its back with the head towards a ground
    direction, reclined so that the neck lands on the screen offset target from
    the place point; also the distance of the place point below the neck."""
    g = ground(head_degrees)
    lo, hi = 0.0, 60.0
    for _ in range(60):
        d = (lo + hi) / 2
        U = norm(add(mul(g, math.cos(math.radians(d))), (0.0, 0.0, math.sin(math.radians(d)))))
        sx, sy = project(U)
        ratio = sy / sx
        want = target[1] / target[0]
        # The ratio grows in size with the recline.
        if abs(ratio) < abs(want):
            lo = d
        else:
            hi = d
    U = norm(add(mul(g, math.cos(math.radians(d))), (0.0, 0.0, math.sin(math.radians(d)))))
    sky = (0.0, 0.0, 1.0)
    F = norm(sub(sky, mul(U, dot(sky, U))))
    R = cross(F, U)
    length = target[0] / project(U)[0]
    return R, U, F, length


def place(build, frame, scale=1.0):
    """The posed, solved and placed figure of a body frame."""
    pose, facing = frame_pose(build, frame)
    image, column, attach, placept = anchors.body_record(frame, build.gender)
    if frame in (54, 55):
        target = (attach[0] - placept[0], attach[1] - placept[1])
        R, U, F, length = lying_axes(135 if frame == 54 else 45, target)
        pose.solve()
        neck = pose.j['neck']
        root = (neck[0], neck[1] - length, neck[2])
        return Placed(pose, R, U, F, root, placept, attach, scale)
    R, U, F = standing_axes(facing)
    offset = ((attach[0] - placept[0]) / scale, (attach[1] - placept[1]) / scale)
    if frame == 56:
        offset = ((attach[0] - placept[0]) / scale, (attach[1] - placept[1]) / scale)
    if frame < 47 or frame == 56:
        solve_pelvis(pose, facing, offset)
    else:
        # Seated: the place point is the seat; the neck is straight above it.
        pose.pelvis = (0.0, -offset[1] - pose.b.spine, 0.0)
    pose.solve()
    return Placed(pose, R, U, F, (0.0, 0.0, 0.0), placept, attach, scale)
