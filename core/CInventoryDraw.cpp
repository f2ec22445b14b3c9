// Store item icons: outfits in their offered look, pets, service icons and the
// two item sheets.
#include "core/CInventory.h"

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "world/CHouseObjects.h"

namespace {

constexpr int kMaleOutfits = 582;
constexpr int kFemaleOutfits = 578;
constexpr int kPetGrid = 7;
constexpr int kItemSheet = 608;
constexpr int kHomeSheet = 609;

// Service items 267..278 and their icon images.
constexpr int kServiceIcons[12] = {329, 331, 337, 334, 330, 338, 333, 339, 328, 335, 336, 332};

// The defaults describe a plain sheet item: full size, with a shadow. ChooseIcon changes only what
// differs.
struct IconChoice {
    int image = 0;
    int frame = 0;
    int percent = 100;
    bool outfit = false;
    bool shadow = true;
};

// Returns the image, frame and drawing options for an id, and hands the loaded grid back through
// the reference. The grid can come back null, so the caller has to test it before drawing.
IconChoice ChooseIcon(int id, int frameBase, qevImageGrid*& grid) {
    IconChoice c;
    CImageTable* table = CImageTable::GetInstance();
    int variant = -1;
    if (id >= 18 && id <= 23) {
        c.image = id <= 20 ? kMaleOutfits : kFemaleOutfits;
        variant = CInventory::OutfitOffers[id - 18];
    } else if (id == 73 || id == 74) {
        c.image = id == 73 ? kMaleOutfits : kFemaleOutfits;
        variant = id == 73 ? CInventory::Variant73 : CInventory::Variant74;
        c.percent = 70;
    }
    // An outfit without a variant (negative) does not return here. It falls through to the
    // ordinary item sheet below, and 73 and 74 keep their 70 percent size there.
    if (variant >= 0) {
        grid = table->GetFrames(c.image);
        // The variant steps down whole rows from frame 14: in a grid of 20 columns, variant 2
        // gives 14 + 40 = 54.
        c.frame = grid ? 14 + variant * grid->GetColumns() : 0;
        c.outfit = true;
        c.shadow = false;
        return c;
    }
    if (id >= 70 && id <= 72) {
        static const int kPetFrames[3] = {64, 140, 216};
        c.image = kPetGrid;
        c.frame = kPetFrames[id - 70];
    } else if (id >= 267 && id <= 278) {
        c.image = kServiceIcons[id - 267];
        c.shadow = false;
    } else if (id < 225) {
        // Each item takes two frames on this sheet, and ids from 24 up are moved back by four.
        // With frameBase 0, id 1 gives frame 0 and id 24 becomes 20, giving frame 38.
        int n = id >= 24 ? id - 4 : id;
        c.image = kItemSheet;
        c.frame = frameBase + 2 * n - 2;
    } else {
        c.image = kHomeSheet;
        c.frame = id - 225;
    }
    grid = table->GetFrames(c.image);
    return c;
}

}  // namespace

void CInventory::DrawItemIcon(int x, int y, int id, int frameBase, bool atTopLeft, bool shadow) {
    if (id < 1 || id > 428) return;
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    qevImageGrid* grid = nullptr;
    IconChoice c = ChooseIcon(id, frameBase, grid);
    if (!grid) return;
    if (!atTopLeft) {
        // The offset is half of the unscaled frame even for icons drawn at 70 percent; the scaled
        // call is told through its last argument whether the icon is centred.
        x -= grid->GetFrameWidth() / 2;
        y -= grid->GetFrameHeight() / 2;
        if (c.outfit) y += 2;
    }
    // Both shadow passes come before the icon, so that it covers them where they overlap.
    if (shadow && c.shadow) {
        const qevColor black(0, 0, 0, 255);
        screen->DrawFrameTinted(grid, x + 2, y + 2, c.frame, black, 0.4f, 1.0f);
        screen->DrawFrameTinted(grid, x + 4, y + 4, c.frame, black, 0.4f, 1.0f);
    }
    if (c.percent == 100)
        screen->DrawFrameAlpha(grid, x, y, c.frame, 1.0f);
    else
        screen->DrawFrameAlphaScaled(grid, x, y, c.frame, 1.0f, c.percent, !atTopLeft);
}

void CInventory::DrawItemInBox(int left, int top, int right, int bottom, int id) {
    if (id >= 429 && id <= 680) {
        CHouseObjects::DrawCatalogItem(id, left, top, right, bottom, 0);
        return;
    }
    if (id >= 1 && id <= 428) DrawItemIcon((left + right) / 2, (top + bottom) / 2, id, 0, false, true);
}
