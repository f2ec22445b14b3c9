"""Item icons (the store items' sheet, the house items' sheet), store and menu
pictures, carried props and the small collectables."""
import math

import things as T
from artlib import Canvas, darker, ellipse, fill, lighter, rrect, star, stroke, text_mid, heart, poly, Rand, seed_of
from registry import recipe
import ui


def _draw_into(fn, w, h, pad=4):
    cv = Canvas(w, h)
    if fn is not None:
        fn(cv.ctx, pad, pad, w - 2 * pad, h - 2 * pad)
    return cv.image()


def with_mark(fn, mark):
    """fn, then a mark drawn over it in the lower right quarter."""
    def draw(ctx, x, y, w, h):
        fn(ctx, x, y, w, h)
        mark(ctx, x + w * 0.55, y + h * 0.55, w * 0.42, h * 0.42)
    return draw


def glove(praise):
    def draw(ctx, x, y, w, h):
        c = "white"
        # palm and fingers of a cartoon glove
        rrect(ctx, x + w * 0.22, y + h * 0.38, w * 0.5, h * 0.44, 10)
        T.body(ctx, c, y + h * 0.38, y + h * 0.82)
        if praise:
            rrect(ctx, x + w * 0.26, y + h * 0.06, w * 0.16, h * 0.4, 6)  # thumb up
            T.body(ctx, c, y + h * 0.06, y + h * 0.46)
            for k in range(3):
                rrect(ctx, x + w * 0.44, y + h * (0.4 + 0.12 * k), w * 0.34, h * 0.12, 5)
                T.body(ctx, c, y, y + h)
        else:
            rrect(ctx, x + w * 0.3, y + h * 0.02, w * 0.14, h * 0.45, 6)  # wagging finger
            T.body(ctx, c, y + h * 0.02, y + h * 0.47)
            for k in range(3):
                rrect(ctx, x + w * (0.44 + 0.1 * k), y + h * 0.32, w * 0.1, h * 0.22, 5)
                T.body(ctx, c, y, y + h)
        rrect(ctx, x + w * 0.2, y + h * 0.8, w * 0.54, h * 0.14, 4)
        T.body(ctx, "green" if praise else "red", y + h * 0.8, y + h * 0.94)
        if praise:
            heart(ctx, x + w * 0.82, y + h * 0.18, w * 0.12)
            T.flat(ctx, "pink", 1.2)
        else:
            for k in (-1, 1):
                ctx.move_to(x + w * (0.37 + 0.2 * k), y + h * 0.08)
                ctx.line_to(x + w * (0.37 + 0.28 * k), y + h * 0.02)
            stroke(ctx, "red", 2.5)
    return draw


def beach_ball(ctx, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.42
    cols = ["red", "white", "blue", "white", "yellow", "white"]
    for k in range(6):
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, k * math.pi / 3 - math.pi / 2, (k + 1) * math.pi / 3 - math.pi / 2)
        ctx.close_path()
        fill(ctx, cols[k])
    ellipse(ctx, cx, cy, r, r)
    stroke(ctx, T.LINE, 1.8)
    ellipse(ctx, cx, cy, r * 0.16, r * 0.16)
    T.flat(ctx, "white", 1.2)
    T.shine(ctx, cx - r * 0.4, cy - r * 0.4, r * 0.18, r * 0.12, 0.6)


def chamomile(ctx, x, y, w, h):
    T.cup(ctx, x, y + h * 0.05, w * 0.9, h * 0.95, "white", (0.95, 0.85, 0.45))
    T.flower(ctx, x + w * 0.78, y + h * 0.25, w * 0.12)


def bottle_of(kind):
    def draw(ctx, x, y, w, h):
        def contents(c, x0, y0, w0, h0):
            if kind == "rain":
                T.cloud(c, x0 - w0 * 0.1, y0 - h0 * 0.2, w0 * 1.2, h0 * 0.8, "grey", False)
                for k in range(3):
                    c.move_to(x0 + w0 * (0.25 + 0.25 * k), y0 + h0 * 0.6)
                    c.line_to(x0 + w0 * (0.2 + 0.25 * k), y0 + h0 * 0.9)
                stroke(c, "blue", 1.5)
            elif kind == "sun":
                T.sun(c, x0, y0, w0, h0)
            elif kind == "fog":
                for k in range(3):
                    c.move_to(x0, y0 + h0 * (0.25 + 0.25 * k))
                    c.curve_to(x0 + w0 * 0.3, y0 + h0 * (0.15 + 0.25 * k), x0 + w0 * 0.6, y0 + h0 * (0.35 + 0.25 * k), x0 + w0, y0 + h0 * (0.25 + 0.25 * k))
                stroke(c, "white", 3)
            elif kind == "snow":
                T.snowflake(c, x0 + w0 / 2, y0 + h0 / 2, min(w0, h0) * 0.5, "white", 1.8)
        tints = {"rain": (0.75, 0.88, 1.0), "sun": (1.0, 0.95, 0.75), "fog": (0.8, 0.82, 0.88), "snow": (0.8, 0.9, 1.0)}
        T.bottle(ctx, x, y, w, h, tints[kind], cap="wood", shape="round",
                 contents=lambda c, x0, y0, w0, h0: contents(c, x0, y0, w0, h0))
    return draw


def pill_bottle(c, cap, mark=None):
    def draw(ctx, x, y, w, h):
        T.bottle(ctx, x, y, w, h, c, label="white", cap=cap, shape="pills")
        if mark:
            mark(ctx, x + w * 0.36, y + h * 0.55, w * 0.28, h * 0.26)
    return draw


def syrup(c):
    def draw(ctx, x, y, w, h):
        T.bottle(ctx, x, y, w * 0.8, h, c, label="white", cap="white", shape="tall")
        ctx.save()
        ctx.translate(x + w * 0.78, y + h * 0.7)
        ctx.rotate(-0.8)
        ellipse(ctx, 0, -h * 0.12, w * 0.08, h * 0.06)
        T.flat(ctx, "grey", 1.2)
        rrect(ctx, -w * 0.02, -h * 0.06, w * 0.04, h * 0.22, 1)
        T.flat(ctx, "grey", 1)
        ctx.restore()
    return draw


def lozenges(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.12, y + h * 0.35, w * 0.76, h * 0.42, 8)
    T.body(ctx, "sky", y + h * 0.35, y + h * 0.77)
    ctx.rectangle(x + w * 0.12, y + h * 0.45, w * 0.76, h * 0.12)
    fill(ctx, "white", 0.8)
    for k in range(3):
        ellipse(ctx, x + w * (0.3 + 0.2 * k), y + h * 0.28, w * 0.08, h * 0.06)
        T.flat(ctx, "yellow", 1)


def vial(ctx, x, y, w, h):
    T.bottle(ctx, x + w * 0.15, y + h * 0.15, w * 0.45, h * 0.8, (0.85, 0.95, 1.0), label="yellow", cap="grey", shape="round")
    ctx.save()
    ctx.translate(x + w * 0.7, y + h * 0.5)
    ctx.rotate(0.5)
    rrect(ctx, -w * 0.06, -h * 0.3, w * 0.12, h * 0.45, 2)
    T.body(ctx, (0.9, 0.95, 1.0), -h * 0.3, h * 0.15)
    ctx.move_to(0, h * 0.15)
    ctx.line_to(0, h * 0.32)
    stroke(ctx, "grey_dk", 1.5)
    rrect(ctx, -w * 0.1, -h * 0.34, w * 0.2, h * 0.05, 1)
    T.flat(ctx, "grey", 1)
    ctx.restore()


def vitamins(ctx, x, y, w, h):
    T.jar(ctx, x, y, w, h, lid="orange", pills=["red", "yellow", "green", "orange", "pink", "sky", "yellow", "red"])


def hand_gel(ctx, x, y, w, h):
    T.bottle(ctx, x, y, w, h, (0.6, 0.85, 1.0), shape="pump", label="white")
    T.drop(ctx, x + w * 0.5, y + h * 0.7, w * 0.06, "blue")


def sunscreen(ctx, x, y, w, h):
    T.tube(ctx, x, y, w, h, "orange", "white", lambda c, x0, y0, w0, h0: T.sun(c, x0, y0, w0, h0))


def cortisone(ctx, x, y, w, h):
    T.tube(ctx, x, y, w, h, "white", "blue", lambda c, x0, y0, w0, h0: T.red_cross(c, x0, y0, w0, h0, "blue"))


def repair_kit(ctx, x, y, w, h):
    T.box(ctx, x, y + h * 0.15, w, h * 0.85, "red")
    T.hammer(ctx, x + w * 0.2, y - h * 0.05, w * 0.6, h * 0.6, 0.9)
    rrect(ctx, x + w * 0.25, y + h * 0.62, w * 0.5, h * 0.14, 2)
    T.flat(ctx, "wood", 1.2)


def floor_kit(ctx, x, y, w, h):
    T.floor_tiles(ctx, x, y + h * 0.1, w, h * 0.9)
    T.hammer(ctx, x + w * 0.35, y - h * 0.02, w * 0.55, h * 0.55, 0.6)


def antispam(ctx, x, y, w, h):
    T.disc_cd(ctx, x, y + h * 0.1, w * 0.8, h * 0.8)
    T.shield(ctx, x + w * 0.45, y + h * 0.35, w * 0.5, h * 0.6, "green")
    ctx.move_to(x + w * 0.58, y + h * 0.62)
    ctx.line_to(x + w * 0.68, y + h * 0.74)
    ctx.line_to(x + w * 0.84, y + h * 0.5)
    stroke(ctx, "white", 2.5)


def mag(emblem, c):
    return lambda ctx, x, y, w, h: T.magazine(ctx, x, y, w, h, c, emblem)


def kid_book(emblem, c):
    return lambda ctx, x, y, w, h: T.book(ctx, x, y, w, h, c, emblem)


def encyclopedia(ctx, x, y, w, h):
    T.book(ctx, x, y, w, h, "red_dk", lambda c, x0, y0, w0, h0: text_mid(c, "A-Z", x0 + w0 / 2, y0 + h0 / 2, h0 * 0.45, "gold"), True)


def desens_kit(ctx, x, y, w, h):
    T.box(ctx, x, y + h * 0.1, w, h * 0.9, "purple")
    T.spider(ctx, x + w * 0.5, y + h * 0.66, w * 0.14, "white")


def weed_bomb(ctx, x, y, w, h):
    T.spray_can(ctx, x, y, w, h, "green", lambda c, x0, y0, w0, h0: (T.weed(c, x0, y0, w0, h0), T.no_sign(c, x0, y0, w0, h0)))


def pep_pills(ctx, x, y, w, h):
    pill_bottle("orange", "white", lambda c, x0, y0, w0, h0: T.bolt(c, x0 + w0 * 0.2, y0, w0 * 0.6, h0, "yellow"))(ctx, x, y, w, h)


def sleep_pills(ctx, x, y, w, h):
    pill_bottle("purple", "white", lambda c, x0, y0, w0, h0: T.moon(c, x0, y0, w0, h0))(ctx, x, y, w, h)


def analgesic(ctx, x, y, w, h):
    pill_bottle("white", "red", lambda c, x0, y0, w0, h0: T.red_cross(c, x0, y0, w0, h0))(ctx, x, y, w, h)


def penicillin(ctx, x, y, w, h):
    pill_bottle((0.9, 0.95, 0.85), "green")(ctx, x, y, w * 0.8, h)
    T.capsule(ctx, x + w * 0.78, y + h * 0.8, w * 0.13, -0.6, "red", "white")


def baby_boost(ctx, x, y, w, h):
    T.baby_bottle(ctx, x, y, w, h)
    for px, py in ((0.15, 0.3), (0.82, 0.22), (0.85, 0.6)):
        star(ctx, x + w * px, y + h * py, w * 0.08, w * 0.03, 4)
        fill(ctx, "gold")


def doctor(ctx, x, y, w, h):
    T.briefcase(ctx, x, y + h * 0.1, w, h * 0.9, "ink")
    T.red_cross(ctx, x + w * 0.38, y + h * 0.48, w * 0.24, h * 0.24, "red")


def cologne(ctx, x, y, w, h):
    T.bottle(ctx, x, y, w, h, (0.45, 0.65, 0.9), shape="square", cap="grey_dk", label="white")


def perfume(ctx, x, y, w, h):
    T.bottle(ctx, x, y, w, h, (0.96, 0.65, 0.8), shape="perfume", cap="pink")


def licorice(ctx, x, y, w, h):
    for k in range(2):
        ctx.save()
        ctx.translate(x + w * (0.42 + 0.16 * k), y + h * 0.5)
        ctx.rotate(0.5)
        rrect(ctx, -w * 0.07, -h * 0.4, w * 0.14, h * 0.8, w * 0.06)
        T.body(ctx, "ink", -h * 0.4, h * 0.4)
        for j in range(6):
            ctx.move_to(-w * 0.07, -h * 0.32 + j * h * 0.12)
            ctx.line_to(w * 0.07, -h * 0.28 + j * h * 0.12)
        stroke(ctx, "grey_dk", 1.2)
        ctx.restore()


def cinnamon_candy(ctx, x, y, w, h):
    T.candy(ctx, x, y, w, h, (0.7, 0.25, 0.12), "orange")
    ctx.save()
    ctx.translate(x + w * 0.5, y + h * 0.8)
    ctx.rotate(-0.2)
    rrect(ctx, -w * 0.3, -h * 0.05, w * 0.6, h * 0.1, 3)
    T.body(ctx, "brown", -h * 0.05, h * 0.05)
    ctx.restore()


def dirty_candy(ctx, x, y, w, h):
    T.candy(ctx, x, y, w, h, (0.45, 0.35, 0.2), (0.3, 0.22, 0.12), dots=(0.2, 0.15, 0.1))
    for px, py in ((0.2, 0.18), (0.75, 0.15)):
        ellipse(ctx, x + w * px, y + h * py, 2.5, 2)
        fill(ctx, "ink")
        ellipse(ctx, x + w * px - 2, y + h * py - 2, 2, 1.2)
        fill(ctx, "white", 0.7)


def salty_candy(ctx, x, y, w, h):
    T.candy(ctx, x, y, w, h, "sky", "white", dots="white")


def blood_orange(ctx, x, y, w, h):
    T.orange_fruit(ctx, x, y, w, h, True, "orange", (0.7, 0.08, 0.12))


def imported_candy(ctx, x, y, w, h):
    T.chocolate_box(ctx, x, y, w, h)


def energy(ctx, x, y, w, h):
    T.can(ctx, x, y, w, h, "green", "bolt")


def chamomile_extract(ctx, x, y, w, h):
    T.bottle(ctx, x, y, w, h, (0.95, 0.9, 0.6), cap="green", shape="round",
             contents=lambda c, x0, y0, w0, h0: T.flower(c, x0 + w0 / 2, y0 + h0 / 2, min(w0, h0) * 0.35))
    text_mid(ctx, "XL", x + w * 0.78, y + h * 0.2, h * 0.2, "green_dk")


def shirt_icon(c):
    return lambda ctx, x, y, w, h: T.shirt(ctx, x, y, w, h, c)


def pet_carrier(ctx, x, y, w, h):
    T.box(ctx, x, y, w, h, "sky")
    T.paw(ctx, x + w * 0.3, y + h * 0.45, w * 0.4, h * 0.4, "white")


# The store items of the item sheet, by id (frames 2n - 2 and 2n - 1, n = id, or id - 4
# from id 24 on). Ids 18..23, 73, 74 (outfits) and 70..72 (pets) are drawn from the
# villager and pet sheets by the game; their cells hold plain stand-ins.
ITEMS = {
    1: glove(True), 2: glove(False), 3: beach_ball,
    4: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "grains"),
    5: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "dairy"),
    6: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "meats"),
    7: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "fruit"),
    8: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "grains", True),
    9: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "dairy", True),
    10: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "meats", True),
    11: lambda c, x, y, w, h: T.grocery(c, x, y, w, h, "fruit", True),
    12: chamomile, 13: energy, 14: chamomile_extract,
    15: lambda c, x, y, w, h: T.candy(c, x, y, w, h, "pink", "white"),
    16: salty_candy, 17: blood_orange,
    18: shirt_icon("blue"), 19: shirt_icon("green"),
    24: lozenges, 25: syrup("pink"), 26: analgesic, 27: syrup((0.55, 0.3, 0.15)), 28: cortisone,
    29: lambda c, x, y, w, h: T.blister(c, x, y, w, h), 30: penicillin, 31: vial, 32: baby_boost, 33: doctor,
    34: lambda c, x, y, w, h: T.mango(c, x, y, w, h), 35: lambda c, x, y, w, h: T.bananas(c, x, y, w, h),
    36: cologne, 37: perfume, 38: vitamins, 39: hand_gel, 40: sunscreen,
    41: lambda c, x, y, w, h: T.towelette(c, x, y, w, h),
    42: lambda c, x, y, w, h: T.candy(c, x, y, w, h, "orange", "yellow"),
    43: licorice, 44: lambda c, x, y, w, h: T.candy(c, x, y, w, h, "white", "green"), 45: cinnamon_candy,
    46: repair_kit, 47: lambda c, x, y, w, h: T.putty(c, x, y, w, h), 48: floor_kit,
    49: lambda c, x, y, w, h: T.tape(c, x, y, w, h), 50: lambda c, x, y, w, h: T.pump(c, x, y, w, h), 51: antispam,
    52: mag(lambda c, x, y, w, h: T.chef_hat(c, x, y, w, h), "orange"),
    53: mag(lambda c, x, y, w, h: T.briefcase(c, x, y, w, h), "blue"),
    54: mag(lambda c, x, y, w, h: T.wrench(c, x, y, w, h), "red"),
    55: kid_book(lambda c, x, y, w, h: T.turtle(c, x, y, w, h), "green"),
    56: kid_book(lambda c, x, y, w, h: T.fish(c, x, y, w, h, "orange"), "blue"),
    57: kid_book(lambda c, x, y, w, h: T.planet(c, x, y, w, h), "purple"),
    58: imported_candy, 59: bottle_of("rain"), 60: bottle_of("sun"), 61: desens_kit, 62: encyclopedia,
    63: weed_bomb, 64: kid_book(lambda c, x, y, w, h: T.dog_face(c, x, y, w, h), "orange"),
    65: bottle_of("fog"), 66: bottle_of("snow"), 67: pep_pills, 68: sleep_pills, 69: dirty_candy,
    70: pet_carrier, 71: pet_carrier, 72: pet_carrier,
    73: shirt_icon("red"), 74: shirt_icon("pink"),
}


@recipe("item_sheet")
def item_sheet(e):
    """InventoryItems.png: store item n in frames 2k - 2 (variant 0) and 2k - 1
    (variant 1, with a highlight), k = n, or n - 4 from id 24 on."""
    frames = [None] * e.frames
    for item_id, fn in sorted(ITEMS.items()):
        k = item_id if item_id < 24 else item_id - 4
        for v in (0, 1):
            f = 2 * k - 2 + v
            if 0 <= f < e.frames and frames[f] is None:
                img_fn = fn
                if v == 1:
                    def img_fn(ctx, x, y, w, h, fn=fn):
                        ellipse(ctx, x + w / 2, y + h / 2, w * 0.5, h * 0.5)
                        fill(ctx, "yellow", 0.25)
                        fn(ctx, x, y, w, h)
                frames[f] = _draw_into(img_fn, e.fw, e.fh, 5)
    blank = _draw_into(None, e.fw, e.fh)
    return [f if f is not None else blank for f in frames]


def room_with(fn):
    return lambda ctx, x, y, w, h: T.room(ctx, x, y, w, h, extra=fn)


def plus_badge(fn):
    def draw(ctx, x, y, w, h):
        fn(ctx, x, y, w, h)
        ellipse(ctx, x + w * 0.85, y + h * 0.18, w * 0.12, w * 0.12)
        T.flat(ctx, "green", 1.2)
        text_mid(ctx, "+", x + w * 0.85, y + h * 0.18, w * 0.2, "white")
    return draw


def two_monitors(side):
    def draw(ctx, x, y, w, h):
        T.monitor(ctx, x, y + h * 0.1, w * 0.6, h * 0.8, "sky")
        T.monitor(ctx, x + w * 0.4, y + h * 0.1, w * 0.6, h * 0.8, "green" if side == "left" else "orange")
    return draw


def career_training(ctx, x, y, w, h):
    T.briefcase(ctx, x + w * 0.3, y + h * 0.3, w * 0.7, h * 0.7, "brown")
    T.mortarboard(ctx, x, y, w * 0.6, h * 0.6)


# The one-time purchases of the house sheet, by id (frame id - 225).
HOME = {
    225: lambda c, x, y, w, h: T.deck(c, x, y, w, h),
    226: plus_badge(lambda c, x, y, w, h: T.house(c, x, y, w, h, "cream", "blue")),
    227: room_with(lambda c, x, y, w, h: T.bed(c, x, y, w, h, "green")),
    228: room_with(lambda c, x, y, w, h: T.bed(c, x, y, w, h, "blue")),
    229: room_with(lambda c, x, y, w, h: T.bed(c, x, y, w, h, "pink", True)),
    230: room_with(lambda c, x, y, w, h: T.bathtub(c, x, y, w, h)),
    231: room_with(lambda c, x, y, w, h: T.couch(c, x, y, w, h, "orange")),
    232: room_with(lambda c, x, y, w, h: T.table_chairs(c, x, y, w, h)),
    233: room_with(lambda c, x, y, w, h: T.couch(c, x, y, w, h, "red")),
    234: lambda c, x, y, w, h: (T.deck(c, x, y, w, h), T.bench(c, x + w * 0.3, y + h * 0.25, w * 0.4, h * 0.4)),
    235: two_monitors("left"), 236: two_monitors("right"),
    237: lambda c, x, y, w, h: T.air_purifier(c, x, y, w, h),
    238: lambda c, x, y, w, h: T.battery(c, x, y, w, h),
    239: lambda c, x, y, w, h: T.fax(c, x, y, w, h),
    240: lambda c, x, y, w, h: T.wastebasket(c, x, y, w, h),
    241: lambda c, x, y, w, h: T.printer(c, x, y, w, h),
    242: lambda c, x, y, w, h: T.shredder(c, x, y, w, h),
    243: lambda c, x, y, w, h: (T.speaker(c, x, y, w * 0.55, h), T.speaker(c, x + w * 0.45, y, w * 0.55, h)),
    244: lambda c, x, y, w, h: T.router(c, x, y, w, h),
    245: lambda c, x, y, w, h: T.whiteboard(c, x, y, w, h),
    246: lambda c, x, y, w, h: T.microwave(c, x, y, w, h),
    247: lambda c, x, y, w, h: T.coffee_maker(c, x, y, w, h),
    248: lambda c, x, y, w, h: (T.coffee_maker(c, x, y, w * 0.7, h), T.cup(c, x + w * 0.55, y + h * 0.45, w * 0.45, h * 0.55, "white")),
    249: lambda c, x, y, w, h: (T.blender(c, x - w * 0.1, y, w * 0.7, h), T.knives(c, x + w * 0.45, y + h * 0.2, w * 0.55, h * 0.8)),
    250: lambda c, x, y, w, h: T.blender(c, x, y, w, h),
    251: lambda c, x, y, w, h: T.knives(c, x, y, w, h),
    252: lambda c, x, y, w, h: T.spice_rack(c, x, y, w, h),
    253: lambda c, x, y, w, h: T.mortar(c, x, y, w, h),
    254: lambda c, x, y, w, h: T.waffle(c, x, y, w, h),
    255: lambda c, x, y, w, h: (T.fridge(c, x, y, w, h, (0.85, 0.88, 0.92)), star(c, x + w * 0.82, y + h * 0.15, 8, 3.5), fill(c, "gold")),
    256: lambda c, x, y, w, h: T.drill_press(c, x, y, w, h),
    257: lambda c, x, y, w, h: T.fan(c, x, y, w, h),
    258: lambda c, x, y, w, h: T.furnace(c, x, y, w, h),
    259: lambda c, x, y, w, h: (T.drill(c, x, y, w * 0.65, h * 0.65), T.saw(c, x + w * 0.3, y + h * 0.4, w * 0.7, h * 0.6)),
    260: lambda c, x, y, w, h: T.lathe(c, x, y, w, h),
    261: lambda c, x, y, w, h: T.parts_box(c, x, y, w, h),
    262: lambda c, x, y, w, h: T.toolbox(c, x, y, w, h, "red"),
    263: lambda c, x, y, w, h: T.shop_vac(c, x, y, w, h),
    264: lambda c, x, y, w, h: T.tool_wall(c, x, y, w, h),
    265: lambda c, x, y, w, h: T.toolbox(c, x + w * 0.15, y + h * 0.2, w * 0.7, h * 0.7, "blue"),
    266: lambda c, x, y, w, h: (T.certificate(c, x, y, w, h), T.rock(c, x + w * 0.55, y + h * 0.5, w * 0.4, h * 0.45, "wood")),
}


@recipe("home_sheet")
def home_sheet(e):
    """home_grid.png: one-time purchase id in frame id - 225; the services' cells repeat
    their service pictures (the game draws those from their own icons)."""
    frames = []
    for f in range(e.frames):
        item_id = 225 + f
        fn = HOME.get(item_id) or STORE_ICONS.get(SERVICE_OF.get(item_id, ""), None)
        frames.append(_draw_into(fn, e.fw, e.fh, 6) if fn else _draw_into(
            lambda c, x, y, w, h: T.gift(c, x + w * 0.2, y, w * 0.6, h), e.fw, e.fh, 6))
    return frames


SERVICE_OF = {267: "boarding", 268: "desens", 269: "psycho", 270: "learning", 271: "career_training",
              272: "counseling", 273: "island", 274: "timewarp", 275: "adoption", 276: "lottery",
              277: "maid", 278: "gardening"}

STORE_ICONS = {
    "featured": lambda c, x, y, w, h: (T.washer(c, x - w * 0.12, y, w * 0.7, h), T.tv(c, x + w * 0.35, y + h * 0.2, w * 0.65, h * 0.7), star(c, x + w * 0.85, y + h * 0.12, 9, 4), fill(c, "gold")),
    "career_training": career_training,
    "living": lambda c, x, y, w, h: T.couch(c, x, y + h * 0.1, w, h * 0.85, "red"),
    "clothing": lambda c, x, y, w, h: (T.shirt(c, x, y, w * 0.65, h, "blue"), T.shirt(c, x + w * 0.35, y + h * 0.08, w * 0.65, h * 0.92, "pink")),
    "goodies": lambda c, x, y, w, h: (T.gift(c, x, y + h * 0.1, w * 0.55, h * 0.85, "purple"), T.teddy(c, x + w * 0.5, y, w * 0.45, h * 0.95)),
    "food_club": lambda c, x, y, w, h: T.food_basket(c, x, y, w, h),
    "accessories": lambda c, x, y, w, h: (T.lamp(c, x, y, w * 0.55, h), T.vase(c, x + w * 0.45, y + h * 0.15, w * 0.5, h * 0.85, "blue")),
    "home": lambda c, x, y, w, h: (T.house(c, x, y, w * 0.85, h * 0.95), T.hammer(c, x + w * 0.5, y + h * 0.35, w * 0.5, h * 0.6, 0.6)),
    "pets": lambda c, x, y, w, h: (T.paw(c, x, y, w * 0.6, h * 0.6, "brown"), T.paw(c, x + w * 0.4, y + h * 0.35, w * 0.6, h * 0.6, "brown")),
    "adoption": lambda c, x, y, w, h: T.stork_baby(c, x, y, w, h),
    "boarding": lambda c, x, y, w, h: T.school(c, x, y, w, h),
    "desens": lambda c, x, y, w, h: T.calm(c, x, y, w, h),
    "gardening": lambda c, x, y, w, h: (T.watering_can(c, x, y + h * 0.2, w * 0.7, h * 0.8), T.flower(c, x + w * 0.82, y + h * 0.7, w * 0.1, "pink"), T.flower(c, x + w * 0.7, y + h * 0.85, w * 0.08, "yellow", "orange")),
    "island": lambda c, x, y, w, h: T.dice(c, x, y, w, h),
    "learning": lambda c, x, y, w, h: (T.book(c, x, y + h * 0.15, w * 0.6, h * 0.85, "green"), T.book(c, x + w * 0.35, y, w * 0.6, h * 0.85, "blue")),
    "lottery": lambda c, x, y, w, h: T.ticket(c, x, y, w, h),
    "maid": lambda c, x, y, w, h: T.duster(c, x, y, w, h),
    "psycho": lambda c, x, y, w, h: T.therapy(c, x, y, w, h),
    "counseling": lambda c, x, y, w, h: T.signpost(c, x, y, w, h),
    "timewarp": lambda c, x, y, w, h: T.hourglass(c, x, y, w, h),
    "community": lambda c, x, y, w, h: T.flag_group(c, x, y, w, h),
    "accesories": lambda c, x, y, w, h: T.vase(c, x, y, w, h, "purple"),
    "bathroom": lambda c, x, y, w, h: T.bathtub(c, x, y, w, h),
    "bedroom": lambda c, x, y, w, h: T.bed(c, x, y, w, h, "blue"),
    "appliances": lambda c, x, y, w, h: T.washer(c, x, y, w, h),
    "dining": lambda c, x, y, w, h: T.table_chairs(c, x, y, w, h),
    "toys": lambda c, x, y, w, h: (T.blocks(c, x, y + h * 0.3, w * 0.55, h * 0.7), T.teddy(c, x + w * 0.45, y, w * 0.5, h)),
    "outdoors": lambda c, x, y, w, h: (T.tree(c, x, y, w * 0.6, h), T.bench(c, x + w * 0.4, y + h * 0.45, w * 0.6, h * 0.5)),
    "sale": lambda c, x, y, w, h: sale_tag(c, x, y, w, h),
    "broker": lambda c, x, y, w, h: T.graph_up(c, x, y, w, h),
    "health_plan": lambda c, x, y, w, h: T.health(c, x, y, w, h),
    "lucky_rock": lambda c, x, y, w, h: (T.rock(c, x, y + h * 0.2, w * 0.8, h * 0.8), T.clover(c, x + w * 0.75, y + h * 0.25, w * 0.16)),
    # game menu pictures
    "menu_trophy": lambda c, x, y, w, h: T.trophy(c, x, y, w, h),
    "menu_family": lambda c, x, y, w, h: T.family(c, x, y, w, h),
    "menu_settings": lambda c, x, y, w, h: (T.gear(c, x + w * 0.42, y + h * 0.45, w * 0.34), T.gear(c, x + w * 0.74, y + h * 0.74, w * 0.2, "orange")),
    "menu_exit": lambda c, x, y, w, h: T.door_exit(c, x, y, w, h),
    "menu_help": lambda c, x, y, w, h: T.question(c, x, y, w, h),
    "menu_store": lambda c, x, y, w, h: T.cart(c, x, y, w, h),
    "menu_collection": lambda c, x, y, w, h: collection_jar(c, x, y, w, h),
    "menu_upgrades": lambda c, x, y, w, h: (T.star_badge(c, x, y, w, h), text_mid(c, "UP", x + w / 2, y + h * 0.52, h * 0.22, "brown_dk")),
}


def sale_tag(ctx, x, y, w, h):
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(-0.3)
    poly(ctx, [(-w * 0.42, -h * 0.22), (w * 0.3, -h * 0.22), (w * 0.46, 0), (w * 0.3, h * 0.22), (-w * 0.42, h * 0.22)])
    T.body(ctx, "red", -h * 0.22, h * 0.22)
    ellipse(ctx, w * 0.3, 0, 3, 3)
    fill(ctx, "white")
    text_mid(ctx, "SALE", -w * 0.06, 0, h * 0.24, "white")
    ctx.restore()


def collection_jar(ctx, x, y, w, h):
    T.jar(ctx, x, y, w, h, (0.85, 0.95, 1.0), "green")
    from collections_art import bug
    bug(ctx, x + w * 0.5, y + h * 0.62, w * 0.14, "ladybug")
    T.leaf(ctx, x + w * 0.3, y + h * 0.8, w * 0.25, -0.6, "orange")


@recipe("store_icon")
def store_icon(e):
    fn = STORE_ICONS[e.arg("what")]
    return _draw_into(fn, e.fw, e.fh, int(e.arg("pad", 6)))


@recipe("coin_pile")
def coin_pile(e):
    n = int(e.arg("n", 1))
    return _draw_into(lambda c, x, y, w, h: T.coins_pile(c, x, y, w, h, n), e.fw, e.fh, 4)


@recipe("coin")
def coin_icon(e):
    cv = Canvas(e.fw, e.fh)
    if e.arg("dollar") == "1":
        ctx = cv.ctx
        r = min(e.fw, e.fh) / 2 - 2
        ellipse(ctx, e.fw / 2, e.fh / 2, r, r)
        T.body(ctx, "green", 0, e.fh)
        text_mid(ctx, "$", e.fw / 2, e.fh / 2, e.fh * 0.62, "white")
    else:
        ui.coin(cv.ctx, e.fw / 2 - 1, e.fh / 2 - 1, min(e.fw, e.fh) / 2 - 2)
    return cv.image()


# Carried props (frames of carrying.png). Frame 3 is the pregnancy mark.
def _pregnancy(ctx, x, y, w, h):
    heart(ctx, x + w / 2, y + h / 2, min(w, h) * 0.4)
    T.body(ctx, "pink", y, y + h)
    T.baby_bottle(ctx, x + w * 0.25, y + h * 0.15, w * 0.5, h * 0.7)


def _dish(c):
    return lambda ctx, x, y, w, h: T.pot(ctx, x, y, w, h, c, lid=True)


PROPS = {
    0: lambda c, x, y, w, h: T.box(c, x, y, w, h),
    1: lambda c, x, y, w, h: (rrect(c, x + w * 0.1, y + h * 0.4, w * 0.8, h * 0.22, 3), T.flat(c, "sky"), rrect(c, x + w * 0.1, y + h * 0.6, w * 0.8, h * 0.22, 3), T.flat(c, "white")),
    2: lambda c, x, y, w, h: (T.box(c, x, y, w, h, "wood", False), T.shirt(c, x + w * 0.15, y, w * 0.4, h * 0.5, "blue"), T.shirt(c, x + w * 0.45, y + h * 0.05, w * 0.4, h * 0.45, "red")),
    3: _pregnancy,
    4: lambda c, x, y, w, h: T.drill(c, x, y, w, h),
    5: lambda c, x, y, w, h: (T.shirt(c, x, y + h * 0.2, w * 0.6, h * 0.6, "green"), T.shirt(c, x + w * 0.35, y + h * 0.3, w * 0.6, h * 0.6, "orange")),
    6: lambda c, x, y, w, h: T.jar(c, x, y, w, h, (0.8, 0.55, 0.35), "red"),
    7: lambda c, x, y, w, h: T.vase(c, x, y, w, h, "green"),
    8: lambda c, x, y, w, h: (T.tub(c, x, y, w, h, (0.7, 0.8, 0.5)), T.weed(c, x + w * 0.3, y - h * 0.1, w * 0.4, h * 0.4, "green")),
    10: lambda c, x, y, w, h: cake(c, x, y, w, h),
    11: lambda c, x, y, w, h: T.wrench(c, x, y, w, h),
    12: _dish("red"), 13: _dish("orange"), 14: _dish("blue"), 15: _dish("green"), 16: _dish("purple"),
    17: lambda c, x, y, w, h: T.blender(c, x, y, w, h), 18: lambda c, x, y, w, h: T.plate(c, x, y, w, h, "meal"),
    19: _dish("yellow"),
    20: lambda c, x, y, w, h: bowl(c, x, y, w, h),
    21: lambda c, x, y, w, h: (T.cup(c, x, y, w * 0.55, h, "red", (0.9, 0.6, 0.2), False), T.cup(c, x + w * 0.4, y, w * 0.55, h, "blue", (0.9, 0.6, 0.2), False)),
    22: lambda c, x, y, w, h: T.pot(c, x, y, w, h, "grey", lid=False),
    23: lambda c, x, y, w, h: T.pot(c, x, y, w, h, "grey"),
    24: lambda c, x, y, w, h: T.pot(c, x, y, w, h, "grey", steam=True),
    25: lambda c, x, y, w, h: T.pan(c, x, y, w, h),
    26: lambda c, x, y, w, h: dishes(c, x, y, w, h, False),
    27: lambda c, x, y, w, h: kettle(c, x, y, w, h),
    28: lambda c, x, y, w, h: T.pan(c, x, y, w, h, True),
    29: lambda c, x, y, w, h: cereal(c, x, y, w, h),
    30: lambda c, x, y, w, h: (rrect(c, x, y + h * 0.5, w, h * 0.16, 3), T.flat(c, "wood")),
    32: lambda c, x, y, w, h: (rrect(c, x + w * 0.1, y + h * 0.4, w * 0.8, h * 0.3, 4), T.flat(c, "wood"), T.carrot(c, x + w * 0.3, y, w * 0.4, h * 0.6, 1.2)),
    34: lambda c, x, y, w, h: glass(c, x, y, w, h),
    35: lambda c, x, y, w, h: board_game(c, x, y, w, h),
    36: lambda c, x, y, w, h: extinguisher(c, x, y, w, h),
    37: lambda c, x, y, w, h: bouquet(c, x, y, w, h),
    38: lambda c, x, y, w, h: plunger(c, x, y, w, h),
    41: lambda c, x, y, w, h: trash_bag(c, x, y, w, h),
    42: lambda c, x, y, w, h: T.duster(c, x, y, w, h),
    43: lambda c, x, y, w, h: (c.save(), c.translate(x + w / 2, y + h / 2), c.rotate(-0.5), rrect(c, -w * 0.45, -h * 0.1, w * 0.9, h * 0.2, 2), T.body(c, "wood", -h * 0.1, h * 0.1), c.restore()),
    44: lambda c, x, y, w, h: T.watering_can(c, x, y, w, h),
    46: lambda c, x, y, w, h: vacuum(c, x, y, w, h),
    47: lambda c, x, y, w, h: T.hammer(c, x, y, w, h),
    48: lambda c, x, y, w, h: newspaper(c, x, y, w, h),
    49: lambda c, x, y, w, h: T.book(c, x, y, w, h, "blue"),
    51: lambda c, x, y, w, h: spray_bottle(c, x, y, w, h, "orange"),
    52: lambda c, x, y, w, h: papers(c, x, y, w, h, "white"),
    53: lambda c, x, y, w, h: folder(c, x, y, w, h, "orange"),
    54: lambda c, x, y, w, h: (T.book(c, x, y + h * 0.2, w, h * 0.5, "red"), T.book(c, x + w * 0.05, y, w * 0.9, h * 0.5, "green")),
    55: lambda c, x, y, w, h: folder(c, x, y, w, h, "blue"),
    56: lambda c, x, y, w, h: papers(c, x, y, w, h, (0.95, 0.95, 0.75)),
    57: lambda c, x, y, w, h: tape_measure(c, x, y, w, h),
    58: lambda c, x, y, w, h: T.saw(c, x, y, w, h),
    59: lambda c, x, y, w, h: T.screwdriver(c, x, y, w, h),
    60: lambda c, x, y, w, h: champagne(c, x, y, w, h),
    61: lambda c, x, y, w, h: T.cup(c, x, y, w, h, "orange"),
    62: lambda c, x, y, w, h: letters(c, x, y, w, h),
    63: lambda c, x, y, w, h: scrub_bucket(c, x, y, w, h),
    64: lambda c, x, y, w, h: dishes(c, x, y, w, h, True),
    65: lambda c, x, y, w, h: cereal(c, x, y, w, h),
    66: lambda c, x, y, w, h: chips(c, x, y, w, h),
    67: lambda c, x, y, w, h: cookies(c, x, y, w, h),
    68: lambda c, x, y, w, h: T.milk(c, x, y, w, h),
    69: lambda c, x, y, w, h: sandwich(c, x, y, w, h),
    70: lambda c, x, y, w, h: T.apple(c, x, y, w, h),
    71: lambda c, x, y, w, h: T.carrot(c, x, y, w, h),
    72: lambda c, x, y, w, h: T.tomato(c, x, y, w, h),
    73: lambda c, x, y, w, h: T.lettuce(c, x, y, w, h),
    74: lambda c, x, y, w, h: T.cheese(c, x, y, w, h),
    75: lambda c, x, y, w, h: T.steak(c, x, y, w, h),
    76: lambda c, x, y, w, h: T.lettuce(c, x, y, w, h),
    77: lambda c, x, y, w, h: T.burger(c, x, y, w, h),
    78: lambda c, x, y, w, h: spray_bottle(c, x, y, w, h, "grey"),
}


def cake(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.12, y + h * 0.45, w * 0.76, h * 0.4, 4)
    T.body(ctx, "pink", y + h * 0.45, y + h * 0.85)
    rrect(ctx, x + w * 0.12, y + h * 0.45, w * 0.76, h * 0.12, 4)
    T.flat(ctx, "white", 1)
    for k in range(3):
        rrect(ctx, x + w * (0.3 + 0.18 * k), y + h * 0.25, w * 0.05, h * 0.2, 1)
        T.flat(ctx, "sky", 1)
        ellipse(ctx, x + w * (0.325 + 0.18 * k), y + h * 0.2, 2, 3)
        fill(ctx, "orange")


def bowl(ctx, x, y, w, h):
    ctx.move_to(x + w * 0.1, y + h * 0.45)
    ctx.curve_to(x + w * 0.1, y + h * 0.9, x + w * 0.9, y + h * 0.9, x + w * 0.9, y + h * 0.45)
    ctx.close_path()
    T.body(ctx, "sky", y + h * 0.45, y + h * 0.85)


def dishes(ctx, x, y, w, h, dirty):
    for k in range(4):
        ellipse(ctx, x + w / 2, y + h * (0.75 - 0.1 * k), w * 0.42, h * 0.1)
        T.flat(ctx, "white", 1.2)
    if dirty:
        for px, py in ((0.35, 0.42), (0.6, 0.45), (0.5, 0.4)):
            ellipse(ctx, x + w * px, y + h * py, 2.5, 1.5)
            fill(ctx, "brown")


def kettle(ctx, x, y, w, h):
    ctx.move_to(x + w * 0.2, y + h * 0.85)
    ctx.curve_to(x + w * 0.1, y + h * 0.3, x + w * 0.8, y + h * 0.3, x + w * 0.7, y + h * 0.85)
    ctx.close_path()
    T.body(ctx, "red", y + h * 0.35, y + h * 0.85)
    ctx.move_to(x + w * 0.7, y + h * 0.6)
    ctx.line_to(x + w * 0.92, y + h * 0.4)
    stroke(ctx, T.LINE, 4)
    ctx.arc(x + w * 0.45, y + h * 0.38, w * 0.18, math.pi, 0)
    stroke(ctx, T.LINE, 2.5)


def cereal(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.25, y + h * 0.1, w * 0.5, h * 0.8, 2)
    T.body(ctx, "yellow", y + h * 0.1, y + h * 0.9)
    bowl(ctx, x + w * 0.3, y + h * 0.35, w * 0.4, h * 0.4)


def chips(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.25, y + h * 0.15), (x + w * 0.75, y + h * 0.15), (x + w * 0.7, y + h * 0.88), (x + w * 0.3, y + h * 0.88)])
    T.body(ctx, "red", y + h * 0.15, y + h * 0.88)
    ellipse(ctx, x + w / 2, y + h * 0.5, w * 0.12, h * 0.1)
    T.flat(ctx, "yellow", 1)


def cookies(ctx, x, y, w, h):
    for k in range(3):
        ellipse(ctx, x + w * 0.5, y + h * (0.7 - 0.15 * k), w * 0.3, h * 0.12)
        T.body(ctx, "wood", y, y + h)
    for px, py in ((0.42, 0.36), (0.58, 0.4)):
        ellipse(ctx, x + w * px, y + h * py, 2, 1.5)
        fill(ctx, "brown_dk")


def sandwich(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.1, y + h * 0.7), (x + w * 0.9, y + h * 0.7), (x + w * 0.5, y + h * 0.25)])
    T.body(ctx, "cream", y + h * 0.25, y + h * 0.7)
    ctx.move_to(x + w * 0.14, y + h * 0.64)
    ctx.line_to(x + w * 0.86, y + h * 0.64)
    stroke(ctx, "green", 3)


def glass(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.3, y + h * 0.2), (x + w * 0.7, y + h * 0.2), (x + w * 0.64, y + h * 0.88), (x + w * 0.36, y + h * 0.88)])
    T.body(ctx, (0.85, 0.95, 1.0), y, y + h, a=0.85)
    poly(ctx, [(x + w * 0.33, y + h * 0.45), (x + w * 0.67, y + h * 0.45), (x + w * 0.64, y + h * 0.86), (x + w * 0.36, y + h * 0.86)])
    fill(ctx, "water", 0.8)


def board_game(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.5, 3)
    T.body(ctx, "green", y + h * 0.3, y + h * 0.8)
    for r in range(2):
        for c in range(4):
            if (r + c) % 2 == 0:
                ctx.rectangle(x + w * (0.16 + 0.17 * c), y + h * (0.38 + 0.17 * r), w * 0.17, h * 0.17)
    fill(ctx, "white", 0.85)
    ellipse(ctx, x + w * 0.75, y + h * 0.25, 3.5, 3.5)
    T.flat(ctx, "red", 1)


def extinguisher(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.32, y + h * 0.25, w * 0.36, h * 0.68, 7)
    T.body(ctx, "red", y + h * 0.25, y + h * 0.93)
    rrect(ctx, x + w * 0.42, y + h * 0.12, w * 0.16, h * 0.14, 2)
    T.flat(ctx, "ink")
    ctx.move_to(x + w * 0.55, y + h * 0.15)
    ctx.curve_to(x + w * 0.85, y + h * 0.15, x + w * 0.9, y + h * 0.4, x + w * 0.8, y + h * 0.6)
    stroke(ctx, "ink", 2.5)
    rrect(ctx, x + w * 0.36, y + h * 0.5, w * 0.28, h * 0.16, 2)
    T.flat(ctx, "white", 1)


def bouquet(ctx, x, y, w, h):
    for k, (px, py, c) in enumerate(((0.35, 0.25, "pink"), (0.55, 0.2, "red"), (0.45, 0.38, "yellow"), (0.66, 0.35, "purple"))):
        ctx.move_to(x + w * 0.5, y + h * 0.85)
        ctx.line_to(x + w * px, y + h * py)
        stroke(ctx, "green_dk", 1.5)
    for px, py, c in ((0.35, 0.25, "pink"), (0.55, 0.2, "red"), (0.45, 0.38, "yellow"), (0.66, 0.35, "purple")):
        T.flower(ctx, x + w * px, y + h * py, w * 0.1, c, "yellow" if c != "yellow" else "orange")
    poly(ctx, [(x + w * 0.35, y + h * 0.55), (x + w * 0.65, y + h * 0.55), (x + w * 0.55, y + h * 0.92), (x + w * 0.45, y + h * 0.92)])
    T.flat(ctx, "sky")


def plunger(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.46, y + h * 0.08, w * 0.08, h * 0.6, 2)
    T.body(ctx, "wood", y, y + h)
    ctx.move_to(x + w * 0.2, y + h * 0.9)
    ctx.curve_to(x + w * 0.2, y + h * 0.55, x + w * 0.8, y + h * 0.55, x + w * 0.8, y + h * 0.9)
    ctx.close_path()
    T.body(ctx, "red", y + h * 0.6, y + h * 0.9)


def trash_bag(ctx, x, y, w, h):
    ctx.move_to(x + w * 0.4, y + h * 0.25)
    ctx.curve_to(x + w * 0.05, y + h * 0.4, x + w * 0.1, y + h * 0.95, x + w * 0.5, y + h * 0.92)
    ctx.curve_to(x + w * 0.9, y + h * 0.95, x + w * 0.95, y + h * 0.4, x + w * 0.6, y + h * 0.25)
    ctx.close_path()
    T.body(ctx, (0.25, 0.27, 0.3), y + h * 0.25, y + h * 0.92)
    poly(ctx, [(x + w * 0.4, y + h * 0.25), (x + w * 0.5, y + h * 0.1), (x + w * 0.6, y + h * 0.25)])
    T.flat(ctx, "yellow", 1)


def vacuum(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.1, y + h * 0.55, w * 0.5, h * 0.32, 8)
    T.body(ctx, "purple", y + h * 0.55, y + h * 0.87)
    ctx.move_to(x + w * 0.5, y + h * 0.6)
    ctx.curve_to(x + w * 0.8, y + h * 0.5, x + w * 0.7, y + h * 0.2, x + w * 0.85, y + h * 0.1)
    stroke(ctx, "ink", 3)
    ellipse(ctx, x + w * 0.22, y + h * 0.88, 3, 3)
    T.flat(ctx, "ink", 1)


def newspaper(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.12, y + h * 0.2, w * 0.76, h * 0.62, 2)
    T.body(ctx, (0.92, 0.92, 0.88), y + h * 0.2, y + h * 0.82)
    ctx.rectangle(x + w * 0.18, y + h * 0.27, w * 0.64, h * 0.1)
    fill(ctx, "ink")
    for k in range(4):
        ctx.move_to(x + w * 0.18, y + h * (0.45 + 0.08 * k))
        ctx.line_to(x + w * 0.82, y + h * (0.45 + 0.08 * k))
    stroke(ctx, "grey", 1.2)


def spray_bottle(ctx, x, y, w, h, c):
    rrect(ctx, x + w * 0.3, y + h * 0.38, w * 0.4, h * 0.54, 6)
    T.body(ctx, c, y + h * 0.38, y + h * 0.92)
    rrect(ctx, x + w * 0.38, y + h * 0.18, w * 0.3, h * 0.2, 2)
    T.flat(ctx, "white")
    poly(ctx, [(x + w * 0.64, y + h * 0.2), (x + w * 0.85, y + h * 0.22), (x + w * 0.64, y + h * 0.3)])
    T.flat(ctx, "white", 1)


def papers(ctx, x, y, w, h, c):
    for k in range(3):
        ctx.save()
        ctx.translate(x + w / 2, y + h / 2)
        ctx.rotate((k - 1) * 0.15)
        rrect(ctx, -w * 0.3, -h * 0.38, w * 0.6, h * 0.76, 1)
        T.flat(ctx, c, 1)
        ctx.restore()
    for k in range(4):
        ctx.move_to(x + w * 0.3, y + h * (0.3 + 0.12 * k))
        ctx.line_to(x + w * 0.7, y + h * (0.3 + 0.12 * k))
    stroke(ctx, "grey", 1.2)


def folder(ctx, x, y, w, h, c):
    poly(ctx, [(x + w * 0.1, y + h * 0.25), (x + w * 0.4, y + h * 0.25), (x + w * 0.46, y + h * 0.32), (x + w * 0.9, y + h * 0.32),
               (x + w * 0.9, y + h * 0.85), (x + w * 0.1, y + h * 0.85)])
    T.body(ctx, c, y + h * 0.25, y + h * 0.85)
    rrect(ctx, x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.2, 1)
    T.flat(ctx, "white", 1)


def tape_measure(ctx, x, y, w, h):
    rrect(ctx, x + w * 0.15, y + h * 0.3, w * 0.5, h * 0.5, 8)
    T.body(ctx, "yellow", y + h * 0.3, y + h * 0.8)
    ellipse(ctx, x + w * 0.4, y + h * 0.55, w * 0.1, w * 0.1)
    T.flat(ctx, "grey", 1)
    rrect(ctx, x + w * 0.6, y + h * 0.68, w * 0.35, h * 0.08, 1)
    T.flat(ctx, "yellow", 1)


def champagne(ctx, x, y, w, h):
    T.bottle(ctx, x, y, w, h, "green_dk", label="gold", cap="gold", shape="tall")
    for px, py in ((0.78, 0.1), (0.88, 0.22), (0.72, 0.24)):
        ellipse(ctx, x + w * px, y + h * py, 2, 2)
        fill(ctx, "gold")


def letters(ctx, x, y, w, h):
    for k in range(2):
        rrect(ctx, x + w * (0.1 + 0.1 * k), y + h * (0.25 + 0.12 * k), w * 0.7, h * 0.45, 2)
        T.flat(ctx, "white", 1.2)
        poly(ctx, [(x + w * (0.1 + 0.1 * k), y + h * (0.25 + 0.12 * k)), (x + w * (0.45 + 0.1 * k), y + h * (0.5 + 0.12 * k)),
                   (x + w * (0.8 + 0.1 * k), y + h * (0.25 + 0.12 * k))], close=False)
        stroke(ctx, "grey", 1.2)


def scrub_bucket(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.18, y + h * 0.42), (x + w * 0.82, y + h * 0.42), (x + w * 0.74, y + h * 0.9), (x + w * 0.26, y + h * 0.9)])
    T.body(ctx, "blue", y + h * 0.42, y + h * 0.9)
    ctx.arc(x + w / 2, y + h * 0.42, w * 0.3, math.pi, 0)
    stroke(ctx, T.LINE, 2)
    for px in (0.35, 0.5, 0.62):
        ellipse(ctx, x + w * px, y + h * 0.36, w * 0.08, w * 0.08)
        T.flat(ctx, "white", 1)


def draw_props(e, table, size_pad=2):
    frames = []
    for f in range(e.frames):
        fn = table.get(f)
        frames.append(_draw_into(fn, e.fw, e.fh, size_pad) if fn else _draw_into(None, e.fw, e.fh))
    return frames


@recipe("props_sheet")
def props_sheet(e):
    return draw_props(e, PROPS)


@recipe("small_collectables")
def small_collectables(e):
    """collectables_small.png: frame t - 79 for item type t: insects, nuts and twigs,
    raptor bones, socks, wrappers, weeds, cobwebs, dirt, pterodactyl bones, bottle caps."""
    from collections_art import bug, leaf_item, bone_piece, bottle_cap_small, INSECTS, LEAVES
    table = {}
    for i, kind in enumerate(INSECTS):
        table[i] = lambda c, x, y, w, h, kind=kind: bug(c, x + w / 2, y + h / 2, w * 0.3, kind)
    for i, kind in enumerate(LEAVES):
        table[12 + i] = lambda c, x, y, w, h, kind=kind: leaf_item(c, x, y, w, h, kind)
    for i in range(12):
        table[24 + i] = lambda c, x, y, w, h, i=i: bone_piece(c, x, y, w, h, i)
        table[55 + i] = lambda c, x, y, w, h, i=i: bone_piece(c, x, y, w, h, i + 5, "ptero")
        table[67 + i] = lambda c, x, y, w, h, i=i: bottle_cap_small(c, x, y, w, h, i)
    sock_cols = ["white", "red", "blue", "green", "pink", "grey"]
    for i in range(6):
        table[36 + i] = lambda c, x, y, w, h, i=i: sock(c, x, y, w, h, sock_cols[i])
    wrap_cols = ["red", "yellow", "blue", "green"]
    for i in range(4):
        table[42 + i] = lambda c, x, y, w, h, i=i: wrapper(c, x, y, w, h, wrap_cols[i], i)
    for i in range(4):
        table[46 + i] = lambda c, x, y, w, h, i=i: T.weed(c, x + w * 0.1, y + h * 0.05, w * 0.8, h * 0.9, ["green_dk", "green", "leaf", (0.45, 0.55, 0.2)][i])
    for i in range(2):
        table[50 + i] = lambda c, x, y, w, h, i=i: cobweb(c, x, y, w, h, i)
    for i in range(3):
        table[52 + i] = lambda c, x, y, w, h, i=i: smudge(c, x, y, w, h, i)
    return draw_props(e, table, 2)


def sock(ctx, x, y, w, h, c):
    ctx.move_to(x + w * 0.35, y + h * 0.1)
    ctx.line_to(x + w * 0.6, y + h * 0.1)
    ctx.line_to(x + w * 0.62, y + h * 0.55)
    ctx.curve_to(x + w * 0.9, y + h * 0.6, x + w * 0.92, y + h * 0.9, x + w * 0.6, y + h * 0.88)
    ctx.line_to(x + w * 0.4, y + h * 0.85)
    ctx.curve_to(x + w * 0.28, y + h * 0.8, x + w * 0.3, y + h * 0.65, x + w * 0.35, y + h * 0.55)
    ctx.close_path()
    T.body(ctx, c, y, y + h)
    ctx.rectangle(x + w * 0.35, y + h * 0.12, w * 0.25, h * 0.08)
    fill(ctx, darker(c, 0.25))


def wrapper(ctx, x, y, w, h, c, i):
    r = Rand(seed_of("wrapper") + i)
    pts = []
    for k in range(9):
        a = k * 2 * math.pi / 9
        rr = min(w, h) * (0.28 + r.uniform(0, 0.14))
        pts.append((x + w / 2 + math.cos(a) * rr, y + h / 2 + math.sin(a) * rr * 0.7))
    poly(ctx, pts)
    T.body(ctx, c, y, y + h)
    ctx.move_to(pts[1][0], pts[1][1])
    ctx.line_to(pts[5][0], pts[5][1])
    stroke(ctx, "white", 1.2, 0.7)


def cobweb(ctx, x, y, w, h, i):
    cx, cy = x + (w * 0.05 if i == 0 else w * 0.95), y + h * 0.05
    for k in range(6):
        a = math.pi * (0.05 + 0.08 * k) if i == 0 else math.pi * (0.55 + 0.08 * k)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a) * w * 0.95, cy + math.sin(a) * h * 0.95)
    for rr in (0.3, 0.55, 0.8):
        for k in range(5):
            a0 = math.pi * (0.05 + 0.08 * k) if i == 0 else math.pi * (0.55 + 0.08 * k)
            a1 = a0 + math.pi * 0.08
            ctx.move_to(cx + math.cos(a0) * w * rr, cy + math.sin(a0) * h * rr)
            ctx.line_to(cx + math.cos(a1) * w * rr, cy + math.sin(a1) * h * rr)
    stroke(ctx, "white", 1.1, 0.85)


def smudge(ctx, x, y, w, h, i):
    r = Rand(seed_of("smudge") + i)
    for k in range(6):
        ellipse(ctx, x + w * r.uniform(0.25, 0.75), y + h * r.uniform(0.3, 0.75), w * r.uniform(0.1, 0.22), h * r.uniform(0.08, 0.16))
        fill(ctx, (0.35, 0.25, 0.15), 0.45)
