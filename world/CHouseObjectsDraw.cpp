// Drawing the house objects: through the draw list in the house, as store pictures, and
// the storage tray of decorate mode.
#include "world/CHouseObjects.h"

#include <algorithm>
#include <cmath>

#include "core/CBankAccount.h"
#include "core/CImageTable.h"
#include "core/CNoticeLine.h"
#include "core/CTextResources.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CDecorCatalog.h"
#include "world/CDrawList.h"

namespace {

constexpr int kSlot = CHouseObjects::kTraySlotWidth;
constexpr int kRotateLeftImage = 3, kRotateRightImage = 4, kSlotImage = 5, kTabImage = 6;
constexpr int kDecorateString = 127, kSellForString = 34;
constexpr int kSoldString = 31, kPetSoldString = 32;
constexpr float kPi = 3.14159265358979f;

// The draw list's kind-9 owner.
class HouseObjectOwner final : public IDrawListOwner {
public:
    // Index is whatever SubmitDraw passed to Add: a position in Objects, or -1 for the object just
    // sold.
    void DrawListEntry(int index) override { CHouseObjects::DrawObject(index); }
};
HouseObjectOwner g_owner;

// The catalogue entry is dereferenced directly, so pass only ids the catalogue can resolve. The
// returned grid may be null, which each caller tests before drawing.
qevImageGrid* PictureOf(int item) { return CImageTable::GetInstance()->GetFrames(CDecorCatalog::Lookup(item)->Image); }

// Pet items take their frame from PetItemFrame; for other items the direction is itself the frame
// number.
int FrameOf(const CHouseObject& o) { return IsPetItem(o.Item) ? PetItemFrame(o.Item, 1) : o.Direction; }

int ScreenY(const CHouseObject& o) { return o.Y - g_Camera.ScrollY; }

// Both tests are needed, since an object can be selected without being dragged.
bool IsDraggedObject(int index) { return CHouseObjects::Dragging && index == CHouseObjects::Selected; }

// Scale of a picture in a tray slot: down to 84.8 pixels along the longer side.
float SlotScale(const qevImageGrid* grid) {
    // A 212 by 106 picture gets 84.8 / 212 = 0.4 and is drawn about 84 by 42. One of exactly 106
    // pixels still keeps its full size, while 107 already shrinks to 84.8.
    const int longer = std::max(grid->GetFrameWidth(), grid->GetFrameHeight());
    return longer > kSlot ? 84.8f / float(longer) : 1.0f;
}

// Moves the sold picture as well as drawing it: each call shifts SoldPosition 8 pixels right and
// down, so its speed follows the drawing rate. From y = 600 it takes 182 calls to pass 2048. The
// movement runs even without a picture, so the sale still ends.
void DrawSold() {
    if (CHouseObjects::SoldItem == -1) return;
    qevImageGrid* grid = PictureOf(CHouseObjects::SoldItem);
    qevPoint& p = CHouseObjects::SoldPosition;
    if (grid) g_DrawList.DrawFrame(grid, p.x, p.y, 0, 1.0f);
    p.x += 8;
    p.y += 8;
    CNoticeLine::ShowString(IsPetItem(CHouseObjects::SoldItem) ? kPetSoldString : kSoldString, -1);
    // Clearing SoldItem stops SubmitDraw from queuing the -1 entry again.
    if (p.y > 2048) CHouseObjects::SoldItem = -1;
}

}  // namespace

void CHouseObjects::SubmitDraw(int) {
    g_DrawList.SetOwner(eDrawList_HouseObject, &g_owner);
    for (int i = 0; i < Count; ++i) {
        const CHouseObject& o = Objects[i];
        // For a pet item, Occupants[0] holds the pet; while that pet is active the item itself is
        // not drawn.
        if (IsPetItem(o.Item) && g_PetManager.IsActive(o.Occupants[0])) continue;
        if (o.IsPlaced()) {
            // Near the top of the screen DrawTrayItems paints the dragged object instead. A placed
            // object is left to it above y = 87, a stored one until y reaches 106, and stored
            // objects that are not being dragged appear only in their tray slots.
            if (IsDraggedObject(i) && ScreenY(o) < 87) continue;
        } else if (!IsDraggedObject(i) || ScreenY(o) < kSlot) {
            continue;
        }
        int layer = CDecorCatalog::Lookup(o.Item)->Layer;
        // Raises the hovered object to layer 6, above the 5 used for a sold one; the selected
        // object keeps its catalogue layer.
        if (i == Hovered && i != Selected) layer = 6;
        g_DrawList.Add(eDrawList_HouseObject, i, layer, o.Y);
    }
    if (SoldItem != -1) g_DrawList.Add(eDrawList_HouseObject, -1, 5, SoldPosition.y);
}

void CHouseObjects::DrawObject(int index) {
    // Must come before the range check, which would reject -1 and lose the sold picture.
    if (index == -1) {
        DrawSold();
        return;
    }
    if (index < 0 || index >= Count) return;
    const CHouseObject& o = Objects[index];
    qevImageGrid* grid = PictureOf(o.Item);
    if (!grid) return;
    const int frame = FrameOf(o);
    const qevPoint p = AlignedPosition(index);
    if (TrayOpen && index == Selected) {
        // Two tinted copies, shifted 4 pixels up-left and down-right, go down before the picture
        // itself, so they show as a coloured rim: green where it may be placed, red where not.
        const qevColor tint = PlacementValid ? qevColor(0, 255, 0, 255) : qevColor(255, 0, 0, 255);
        g_DrawList.DrawFrameTransformed(grid, p.x - 4, p.y - 4, frame, tint, 0.6f, 1.0f);
        g_DrawList.DrawFrameTransformed(grid, p.x + 4, p.y + 4, frame, tint, 0.6f, 1.0f);
    }
    g_DrawList.DrawFrame(grid, p.x, p.y, frame, 1.0f);
    if (TrayOpen && index == Selected && OverSellArea) {
        // Multiplying first keeps the integer division from yielding zero; a price of 99 gives
        // 3960 / 100 = 39.
        const int price = CDecorCatalog::GetPrice(o.Item) * kSellPercent / 100;
        // DrawAmount is not a draw list call, so the list's offset is added by hand.
        const int cx = g_DrawList.GetOffsetX() + p.x + grid->GetFrameWidth() / 2;
        const int y = g_DrawList.GetOffsetY() + p.y - 36;
        CBankAccount::DrawAmount(
            cx, y, CBankAccount::kAmountCoinIcon | CBankAccount::kAmountGivenValue | CBankAccount::kAmountCentred,
            qevColor(255, 255, 255, 255), nullptr, CTextResources::GetInstance()->GetString(kSellForString), price);
    }
    if (index == Hovered && HoverButtons && index != Selected) {
        const float phase = float(HighlightPhase) * kPi / 180.0f;
        // The sine stays within -1 and 1, so its cosine runs from 1 down to about 0.54 and alpha
        // between 0.4 and 0.216, never fading out. At 5 degrees per draw one pulse lasts 36 draws.
        const float alpha = 0.4f * std::cos(std::sin(phase));
        g_DrawList.DrawFrameTransformed(grid, p.x, p.y, frame, qevColor(255, 255, 255, 255), alpha, 1.0f);
        HighlightPhase = (HighlightPhase + 5) % 360;
        CImageTable* table = CImageTable::GetInstance();
        g_DrawList.DrawImage(table->GetImage(kRotateLeftImage), RotateLeft.left, RotateLeft.top, 1.0f);
        g_DrawList.DrawImage(table->GetImage(kRotateRightImage), RotateRight.left, RotateRight.top, 1.0f);
    }
}

void CHouseObjects::DrawCatalogItem(int id, int left, int top, int right, int bottom, int frame) {
    qevScreen* screen = qevScreen::Get();
    qevImageGrid* grid = PictureOf(id);
    if (!screen || !grid || grid->GetFrameWidth() <= 0 || grid->GetFrameHeight() <= 0) return;
    const int w = grid->GetFrameWidth(), h = grid->GetFrameHeight();
    // The smaller ratio makes the picture fit both ways.
    float scale = std::min(float(right - left) / float(w), float(bottom - top) / float(h));
    // Enlargement is all or nothing: a ratio of 1.3 falls back to 1.0, while 1.4 becomes 1.35.
    // Ratios below 1 are kept.
    if (scale > 1.35f)
        scale = 1.35f;
    else if (scale > 1.0f)
        scale = 1.0f;
    // Overrides the caller's frame for pet items.
    if (IsPetItem(id)) frame = PetItemFrame(id, 0);
    const int x = left + (right - left - int(float(w) * scale)) / 2;
    const int y = top + (bottom - top - int(float(h) * scale)) / 2;
    screen->DrawFrameAlphaScaledF(grid, x, y, frame, 1.0f, scale, false);
}

void CHouseObjects::DrawEditMode() {
    if (!TrayOpen) return;
    // The slide advances once per draw: a positive step brings the tray down to 0, a negative one
    // lifts it to kTrayHiddenY, where it closes and nothing more is drawn.
    TrayY += TraySlide;
    if (TraySlide > 0 && TrayY >= 0) {
        TrayY = 0;
        TraySlide = 0;
    }
    if (TraySlide < 0) {
        // A closing tray drops its scrolling motion.
        ScrollVelocity = 0.0f;
        AutoScroll = 0;
        if (TrayY <= kTrayHiddenY) {
            TrayOpen = 0;
            TraySlide = 0;
            return;
        }
    }
    qevScreen* screen = qevScreen::Get();
    CImageTable* table = CImageTable::GetInstance();
    const int tabX = TrayOffset + TrayLeft;
    if (screen) {
        table->Draw(kTabImage, tabX, TrayY + 90, 1.0f, 100);
        screen->DrawTextCentred(CTextResources::GetInstance()->GetString(kDecorateString), tabX + 428, TrayY + 111,
                                qevColor(255, 255, 255, 255));
    }
    DrawTrayItems();
}

void CHouseObjects::DrawTrayItems() {
    qevScreen* screen = qevScreen::Get();
    CImageTable* table = CImageTable::GetInstance();
    const qevRect savedClip = screen ? screen->GetClipRect() : qevRect{};
    // Clips the partly scrolled slots at both ends to the tray; the caller's rectangle is put back
    // at the end.
    if (screen) screen->SetClipRect(TrayLeft, 0, TrayRight, 600);
    // With TrayScroll at 250 the first slot is n = 2, starting 38 pixels left of TrayLeft.
    int n = TrayScroll / kSlot;
    for (int x = TrayLeft - TrayScroll % kSlot; x < TrayRight; x += kSlot, ++n) {
        table->Draw(kSlotImage, x, TrayY, 1.0f, 100);
        const int i = NthStoredObject(n);
        // The slot background is already drawn, so empty slots still show.
        if (i == -1) continue;
        CHouseObject& o = Objects[i];
        qevImageGrid* grid = PictureOf(o.Item);
        if (!grid) continue;
        const float scale = SlotScale(grid);
        const int w = int(float(grid->GetFrameWidth()) * scale), h = int(float(grid->GetFrameHeight()) * scale);
        const int px = x + (kSlot - w) / 2, py = TrayY + (kSlot - h) / 2;
        if (screen) screen->DrawFrameAlphaScaledF(grid, px, py, FrameOf(o), 1.0f, scale, false);
        // The object waits in its slot, so that a drag starts where it is shown.
        o.X = (px + g_Camera.ScrollX) & ~7;
        // Clearing the low three bits rounds down to a multiple of 8, for example 1003 to 1000.
        o.Y = (py + g_Camera.ScrollY) & ~7;
    }
    // The dragged object, while it is over the tray.
    if (Dragging && Selected != -1) {
        const CHouseObject& o = Objects[Selected];
        qevImageGrid* grid = PictureOf(o.Item);
        const int sy = ScreenY(o);
        if (grid && screen && sy < kSlot) {
            if (sy < 86) {
                const float slot = SlotScale(grid);
                // Grows the picture smoothly from slot size at y = 53 to full size at 86. With a
                // slot scale of 0.4, y = 64 gives 0.4 + 0.6 * 11 / 33 = 0.6.
                const float scale = sy <= 53 ? slot : slot + (1.0f - slot) * float(sy - 53) / float(86 - 53);
                screen->DrawFrameAlphaScaledF(grid, o.X - g_Camera.ScrollX, std::max(sy, 20), FrameOf(o), 1.0f, scale,
                                              false);
            } else {
                // From 86 to 105 it is drawn full size at its aligned position, converted from
                // world to screen by the camera scroll.
                const qevPoint p = AlignedPosition(Selected);
                screen->DrawFrameAlpha(grid, p.x - g_Camera.ScrollX, p.y - g_Camera.ScrollY, FrameOf(o), 1.0f);
            }
        }
    }
    if (screen) screen->SetClipRect(savedClip.left, savedClip.top, savedClip.right, savedClip.bottom);
}
