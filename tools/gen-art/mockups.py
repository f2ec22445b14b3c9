"""Previews for the contact sheet: pieces put together as the game puts them (a dialog
from its nine tiles, the house view's bar and belt, the game menu, store rows), so a
person can see that they join. Written beside the contact sheet; nothing is committed."""
import os

from PIL import Image, ImageDraw, ImageFont

BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"


def frame(img, cols, rows, f):
    fw, fh = img.width // cols, img.height // rows
    x, y = (f % cols) * fw, (f // cols) * fh
    return img.crop((x, y, x + fw, y + fh))


def tiled_dialog(grid, width, height, ox=12, oy=18):
    """The nine-tile frame at a size, as the game's tiled background draws it."""
    t = grid.width // 9
    across = max(2, (width + ox + t - 1) // t)
    down = max(2, (height + oy + t - 1) // t)
    out = Image.new("RGBA", (across * t, down * t), (0, 0, 0, 0))
    for r in range(down):
        for c in range(across):
            row = 0 if r == 0 else (2 if r == down - 1 else 1)
            colk = 0 if c == 0 else (2 if c == across - 1 else 1)
            f = [[8, 1, 0], [3, 7, 2], [5, 4, 6]][row][colk]
            tile = frame(grid, 9, 1, f)
            out.alpha_composite(tile, (c * t, r * t))
    return out, across * t - ox, down * t - oy


def caption_button(strip, text, size=22, state=0):
    b = frame(strip, 3, 1, state).copy()
    d = ImageDraw.Draw(b)
    font = ImageFont.truetype(BOLD, size)
    w = d.textlength(text, font=font)
    d.text(((b.width - w) / 2, (b.height - size * 1.2) / 2 + (2 if state == 2 else 0)), text, font=font, fill="white")
    return b


def build(imgs):
    out = []
    base = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build")
    os.makedirs(base, exist_ok=True)

    def keep(name, img):
        img.convert("RGB").save(os.path.join(base, f"gen-art-mock-{name}.png"))
        out.append((f"mock: {name}", img))

    world = imgs["House.jpg"].convert("RGBA")

    # dialogs
    scr = world.copy()
    dlg, w, h = tiled_dialog(imgs["OrangeDlgTileGrid.png"], 600, 400)
    x, y = (1024 - w) // 2, (768 - h) // 2
    shade = Image.new("RGBA", scr.size, (0, 0, 0, 64))
    scr.alpha_composite(shade)
    scr.alpha_composite(dlg, (x, y))
    d = ImageDraw.Draw(scr)
    font = ImageFont.truetype(BOLD, 24)
    d.text((x + 40, y + 40), "Would you like to buy this?", font=font, fill="white")
    ok = caption_button(imgs["btn_green.png"], "OK")
    cancel = caption_button(imgs["btn_red.png"], "Cancel", 22, 1)
    scr.alpha_composite(ok, (x + 60, y + h - 2 * ok.height))
    scr.alpha_composite(cancel, (x + w - cancel.width - 60, y + h - 2 * ok.height))
    letter, lw, lh = tiled_dialog(imgs["dlgemailgrid.png"], 460, 420)
    scr.alpha_composite(letter, (40, 20))
    scr.alpha_composite(imgs["wedding.jpg"].convert("RGBA").resize((200, 130)), (40 + (lw - 200) // 2, 60))
    d.text((80, 210), "Dear family, ...", font=ImageFont.truetype(BOLD, 20), fill=(5, 76, 128))
    popup, pw, ph = tiled_dialog(imgs["OrangeDlgTileGrid.png"], 899, 60)
    popup.putalpha(popup.getchannel("A").point(lambda a: int(a * 0.7)))
    scr.alpha_composite(popup, (75, 498))
    d.text((300, 505), "Goal reached: A clean house", font=ImageFont.truetype(BOLD, 22), fill=(5, 76, 128))
    keep("dialogs", scr)

    # the house view's heads-up display
    scr = world.copy()
    scr.alpha_composite(imgs["mainToolTray_ws.png"], (0, -6))
    bar = imgs["main_BG_ws.png"]
    scr.alpha_composite(bar, (0, 768 - bar.height))
    items = imgs["InventoryItems.png"]
    for slot, fr in enumerate((0, 2, 4, 6, 22)):
        icon = frame(items, 10, 14, fr)
        scr.alpha_composite(icon, (36 - 35, 73 * slot + 42 - 35))
    d = ImageDraw.Draw(scr)
    small = ImageFont.truetype(BOLD, 16)
    for (bx, by, strip, text) in ((15, 733, "btn_orange.png", "Menu"), (347, 733, "btn_green.png", "Store"),
                                  (535, 733, "btn_purple.png", "Decor")):
        scr.alpha_composite(caption_button(imgs[strip], text, 22), (bx, by))
    scr.alpha_composite(frame(imgs["invisibleBankButton.png"], 3, 1, 1), (1024 - 193, 656))
    d.text((905, 668), "Bank", font=ImageFont.truetype(BOLD, 24), fill="white")
    d.text((925, 722), "12,345", font=small, fill="black")
    d.text((55, 666), "Ada Brightwood", font=small, fill=(5, 76, 128))
    d.text((55, 686), "Age 32, Chef", font=small, fill=(5, 76, 128))
    d.text((247, 664), "Action", font=small, fill="black")
    d.text((258, 690), "Cooking dinner", font=small, fill=(5, 76, 128))
    d.text((594, 664), "Status", font=small, fill="black")
    d.text((600, 690), "Happy", font=small, fill=(5, 76, 128))
    d.text((440, 625), "The fridge is full.", font=small, fill="white")
    keep("house-hud", scr)

    # the game menu
    scr = world.copy()
    dlg, w, h = tiled_dialog(imgs["OrangeDlgTileGrid.png"], 640, 448)
    L, T = (1024 - w) // 2, (768 - h) // 2
    scr.alpha_composite(dlg, (L, T))
    pics = ["MenuBtnSettings1.png", "MenuBtnTrophy1.png", "MenuBtnFamily1.png", "MenuBtnCurrency1.png",
            "MenuBtnHelp1.png", "MenuBtnSocial1.png", "MenuBtnStore1.png", "MenuBtnCollection1.png"]
    caps = ["Settings", "Goals", "Family", "Exit", "Help", "Upgrades!", "Store", "Collections"]
    bg = imgs["MenuBtnBackground.png"]
    d = ImageDraw.Draw(scr)
    f2 = ImageFont.truetype(BOLD, 20)
    for s in range(8):
        c, r = s % 4, s // 4
        scr.alpha_composite(bg, (L + 52 + 150 * c, T + 50 + 200 * r))
        p = imgs[pics[s]]
        scr.alpha_composite(p, (L + 50 + 150 * c + bg.width // 2 - p.width // 2, T + 58 + 200 * r + bg.height // 2 - p.height // 2))
        scr.alpha_composite(frame(imgs["MenuButton.png"], 3, 1, 1 if s == 2 else 0), (L + 50 + 150 * c, T + 50 + 200 * r))
        tw = d.textlength(caps[s], font=f2)
        d.text((L + 120 + 150 * c - tw / 2, T + 202 + 200 * r), caps[s], font=f2, fill="white")
    scr.alpha_composite(frame(imgs["btn_closewindow.png"], 3, 1, 0), (L + 652, T - 8))
    keep("game-menu", scr)

    # store rows
    scr = imgs["awards_bg.jpg"].convert("RGBA")
    box = imgs["ScrollingStoreItemBox.png"]
    icons = ["FoodClub_icon.png", "meunStoreGoodies1.png", "SpecializedCareerTraining_icon.png", "MenuStoreHome1.png",
             "living_icon.png", "MenuStoreClothing1.png"]
    labels = ["Food and Medicine", "Flea Market", "Career", "Home Renovation", "Furniture and Accessories", "Clothing"]
    d = ImageDraw.Draw(scr)
    for k in range(6):
        y = 85 + 114 * k
        scr.alpha_composite(box, (48, y))
        scr.alpha_composite(imgs[icons[k]], (70, y + 11))
        d.text((205, y + 8), labels[k], font=ImageFont.truetype(BOLD, 24), fill="white")
    scr.alpha_composite(imgs["getMoreCoinsScrollShadow.png"], (50, 85))
    lock = frame(imgs["locked.png"], 8, 1, 3)
    scr.alpha_composite(lock, (40 + 122, 85 + 114 * 2 + 62))
    scr.alpha_composite(imgs["main_no-comm.png"], (0, 710))
    scr.alpha_composite(imgs["main_no-comm.png"], (181, 710))
    scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Done"), (16, 733))
    scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Back"), (186, 733))
    scr.alpha_composite(imgs["BankButtonLabel.png"], (838, 736))
    d.text((911, 696), "Bank", font=ImageFont.truetype(BOLD, 26), fill="black")
    d.text((909, 694), "Bank", font=ImageFont.truetype(BOLD, 26), fill="white")
    d.text((950, 742), "5,000", font=ImageFont.truetype(BOLD, 16), fill="black")
    d.text((440, 30), "STORE", font=ImageFont.truetype(BOLD, 30), fill="white")
    keep("store", scr)

    # collections pages, every piece found
    import collections_art as CA
    pages = [
        ("insects", "collection-insects_frame2.png", (104, 13), "collection-insects_dialog.png", (355, 566),
         [(395 + i, p) for i, p in enumerate([(182, 119), (291, 119), (419, 125), (545, 119), (645, 124), (758, 135),
                                               (321, 304), (406, 289), (557, 284), (201, 418), (394, 413), (673, 440)])]),
        ("leaves", "collection-leaves_frame2.png", (80, 0), "collection-leaves_dialog.png", (340, 95),
         [(409 + i, p) for i, p in enumerate([(205, 216), (371, 197), (549, 205), (711, 195), (190, 357), (382, 368),
                                               (545, 370), (728, 370), (215, 545), (376, 531), (543, 539), (732, 545)])]),
        ("bones1", "collection-fossils_emptyframe.png", (86, 0), "collection-fossils_dialog.png", (173, 607),
         [(423 + i, p) for i, p in enumerate(CA.RAPTOR_PLACES)]),
        ("bones2", "collection-fossils_emptyframe.png", (86, 0), "collection-fossils_dialog.png", (173, 607),
         [(435 + i, p) for i, p in enumerate(CA.PTERO_PLACES)]),
        ("caps", "Collection_Bottlecaps_Background.png", (0, 0), "collection-leaves_dialog.png", (340, 95),
         [(448 + i, p) for i, p in enumerate([(180, 182), (353, 182), (531, 182), (708, 182), (193, 346), (353, 346),
                                               (531, 346), (708, 346), (180, 515), (353, 515), (531, 515), (708, 515)])]),
    ]
    files = {}
    import re
    table = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core", "CImageTableData.cpp")).read()
    for m in re.finditer(r'\{(\d+), "([^"]+)"', table):
        files.setdefault(int(m.group(1)), m.group(2))
    pins = [(391, (197, 140)), (394, (312, 134)), (394, (435, 167)), (394, (543, 148)), (394, (648, 139)), (394, (752, 125)),
            (391, (357, 303)), (391, (471, 323)), (394, (618, 282)), (392, (253, 485)), (393, (487, 472)), (394, (689, 485))]
    for name, fr, fp, panel, pp, pieces in pages:
        scr = imgs["collection_bg.jpg"].convert("RGBA") if name != "caps" else Image.new("RGBA", (1024, 768))
        scr.alpha_composite(imgs[fr], fp)
        scr.alpha_composite(imgs[panel], pp)
        for k, (img_id, place) in enumerate(pieces):
            scr.alpha_composite(imgs[files[img_id]], place)
            if name == "insects":
                scr.alpha_composite(imgs[files[pins[k][0]]], pins[k][1])
        scr.alpha_composite(imgs["collection-all_arrowleft.png"], (23, 336))
        scr.alpha_composite(imgs["collection-all_arrowright.png"], (958, 336))
        scr.alpha_composite(imgs["collection_comm.png"], (252, 716))
        scr.alpha_composite(imgs["collection_dash.png"], (0, 720))
        scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Done"), (12, 737))
        keep("collection-" + name, scr)

    # the villager profile with its bars
    scr = imgs["VD_BG_2.jpg"].convert("RGBA")
    scr.alpha_composite(imgs["upgradeMeButton.png"], (0, 0))
    for y, v, red in ((188, 60, True), (272, 80, False), (323, 45, False), (374, 95, False), (427, 30, False)):
        wdt = v * 290 // 100
        fill_img = imgs["VD_progressbar-red.jpg" if red else "VD_progressbar-blue.jpg"].convert("RGBA").crop((0, 0, wdt, 33))
        scr.alpha_composite(fill_img, (617, y))
        scr.alpha_composite(imgs["VD_line-red.jpg" if red else "VD_line-blue.jpg"].convert("RGBA"), (617 - 3 + wdt, y))
        shine = imgs["VD_fade-02.png"].crop((0, 0, max(1, min(19, 617 + wdt - 888)), 33)) if 617 + wdt > 888 else None
        if shine:
            scr.alpha_composite(shine, (888, y))
    d = ImageDraw.Draw(scr)
    f2 = ImageFont.truetype(BOLD, 22)
    for (x, y, t) in ((152, 425, "Age"), (152, 493, "Gender"), (152, 566, "Married"), (152, 638, "Children"),
                      (598, 33, "Profession"), (598, 83, "Level"), (598, 136, "Salary"), (598, 187, "Progress"),
                      (598, 281, "Happiness"), (598, 326, "Health"), (598, 375, "Fed"), (598, 430, "Energy"),
                      (598, 577, "Likes"), (598, 633, "Dislikes"), (598, 677, "Wants kids?")):
        tw = d.textlength(t, font=f2)
        d.text((x - tw, y), t, font=f2, fill=(216, 206, 197))
    d.text((120, 306), "Ada Brightwood", font=f2, fill="white")
    scr.alpha_composite(frame(imgs["VD_btn_left.png"], 3, 1, 0), (50, 138))
    scr.alpha_composite(frame(imgs["VD_btn_right.png"], 3, 1, 0), (239, 138))
    scr.alpha_composite(imgs["main_no-comm.png"], (0, 722))
    scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Done"), (4, 733))
    keep("profile", scr)

    # certificates, loading and the title menu
    for name, bgname, rows in (("adoption", "adoptbg.jpg", [(512, 230, "Name"), (512, 274, "Age"), (512, 318, "Gender"),
                                                             (510, 372, "Profession"), (510, 416, "Salary"), (510, 460, "Wants kids?")]),
                               ("dating", "dating_bg.jpg", [(506, 234, "Name"), (506, 281, "Age"), (506, 328, "Gender"),
                                                            (506, 388, "Profession"), (506, 435, "Salary"), (506, 482, "Wants kids?"),
                                                            (506, 529, "Likes"), (506, 576, "Dislikes")])):
        scr = imgs[bgname].convert("RGBA")
        d = ImageDraw.Draw(scr)
        for x, y, t in rows:
            tw = d.textlength(t, font=f2)
            d.text((x - tw, y), t, font=f2, fill=(133, 66, 64))
        if name == "adoption":
            for (x, y, t) in ((512, 70, "Hearthwick 2"), (512, 99, "Certificate of Adoption"), (512, 161, "CONGRATULATIONS")):
                tw = d.textlength(t, font=f2)
                d.text((x - tw / 2, y), t, font=f2, fill=(133, 66, 64))
            scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Adopt"), (351, 609))
            scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Try Again"), (582, 609))
        else:
            for (x, y, t) in ((470, 114, "Hearthwick Matchmaking"), (470, 140, "Incoming Marriage Proposal")):
                tw = d.textlength(t, font=f2)
                d.text((x - tw / 2, y), t, font=f2, fill=(133, 66, 64))
            scr.alpha_composite(caption_button(imgs["btn_red.png"], "Marry"), (368, 637))
            scr.alpha_composite(caption_button(imgs["btn_red.png"], "Reject"), (553, 637))
        d.text((330, 562), "Meet your new family member!", font=ImageFont.truetype(BOLD, 16), fill="white")
        keep(name, scr)
    scr = imgs["loading.jpg"].convert("RGBA")
    scr.alpha_composite(imgs["LoadSceneBarBG.png"], (375, 500))
    bar = imgs["VD_progressbar-blue.jpg"].convert("RGBA").crop((0, 0, 180, 33))
    scr.alpha_composite(bar, (375, 500))
    d = ImageDraw.Draw(scr)
    t = "Be selective which behaviors you praise."
    d.text((512 - d.textlength(t, font=f2) / 2, 338), t, font=f2, fill=(5, 76, 128))
    d.text((470, 550), "Loading...", font=f2, fill=(5, 76, 128))
    keep("loading", scr)
    scr = imgs["hw2_boxshot.jpg"].convert("RGBA")
    scr.alpha_composite(caption_button(imgs["btn_orange-big.png"], "Play", 26), (384, 373))
    scr.alpha_composite(caption_button(imgs["btn_greenlong.png"], "Start Over", 22), (436, 416))
    b = caption_button(imgs["btn_blue.png"], "Manage Games", 18)
    scr.alpha_composite(b, ((1024 - b.width) // 2, 460))
    scr.alpha_composite(caption_button(imgs["btn_orange.png"], "Quit", 22), (436, 507))
    keep("title-menu", scr)

    # item sheets at twice their size
    for name in ("InventoryItems.png", "home_grid.png", "carrying.png", "collectables_small.png"):
        im = imgs[name]
        bgimg = Image.new("RGBA", im.size, (200, 205, 210, 255))
        bgimg.alpha_composite(im)
        keep(name.split(".")[0], bgimg)
    return out
