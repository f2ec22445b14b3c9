// The animation editor's mouse: the tabs, the drop-down, the guides, picking sprites and
// points to move, and dragging palette cells onto the frame strip.
#include <algorithm>

#include "core/CImageTable.h"
#include "devtools/theAlignVillagerScene.h"
#include "engine/qevDropDown.h"
#include "engine/qevImage.h"
#include "villagers/CAnimDB.h"

namespace {

// The right and bottom edges are excluded, so neighbours that share an edge never both claim a
// point: x 170 belongs to the edit tab alone.
bool Inside(const qevRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Drag distance in sprite pixels: divided by the scale, toward zero.
int Unscaled(int distance, float scale) { return scale > 0.0f ? int(float(distance) / scale) : 0; }

constexpr qevRect kAlignTab{0, 0, 170, 24};
constexpr qevRect kEditTab{170, 0, 340, 24};

}  // namespace

// ---- Layout ---------------------------------------------------------------------------

qevRect theAlignVillagerScene::StripSlot(int slot) const {
    const int left = kStripLeft + slot * kStripSlotWidth;
    return {left, kStripTop, left + kStripSlotWidth, kStripTop + kStripHeight};
}

qevPoint theAlignVillagerScene::StripFeet(int slot) const {
    const qevRect r = StripSlot(slot);
    // The feet stand at mid-width and kStripFeetY below the top, so slot 0 has them at (41,425).
    return {r.left + kStripSlotWidth / 2, r.top + kStripFeetY};
}

// The inverse of StripSlot, giving -1 for a point outside the visible slots. The left edge must be
// tested before the division, which rounds toward zero: x 5 would otherwise give -6 / 60 = 0 and
// pass for slot 0.
int theAlignVillagerScene::StripSlotAt(int x, int y) const {
    if (y < kStripTop || y >= kStripTop + kStripHeight || x < kStripLeft) return -1;
    const int slot = (x - kStripLeft) / kStripSlotWidth;
    return slot < m_slots ? slot : -1;
}

qevRect theAlignVillagerScene::BodyPaletteCell(int i) { return {11 + 64 * i, 66, 11 + 64 * i + 64, 122}; }

qevRect theAlignVillagerScene::ActionPaletteCell(int i) { return {11 + 64 * i, 130, 11 + 64 * i + 64, 186}; }

// Eight heads to a row, with a gap of 2 pixels between the rows. Head 9 is column 1 of row 1, so
// its cell starts at (71,250).
qevRect theAlignVillagerScene::HeadPaletteCell(int i) {
    const int column = i % 8, row = i / 8;
    return {11 + 60 * column, 196 + 54 * row, 11 + 60 * column + 60, 196 + 54 * row + 52};
}

// An 11 pixel square just outside the preview's right edge, centred on the line. Lying outside the
// box, it can be grabbed without picking the sprite.
qevRect theAlignVillagerScene::HorizontalGuideHandle() const {
    const qevRect box = PreviewBox();
    return {box.right + 2, m_guideY - 5, box.right + 13, m_guideY + 6};
}

qevRect theAlignVillagerScene::VerticalGuideHandle() const {
    const qevRect box = PreviewBox();
    return {m_guideX - 5, box.bottom + 2, m_guideX + 6, box.bottom + 13};
}

// ---- Sprites on the screen ----------------------------------------------------------------

theAlignVillagerScene::Figure theAlignVillagerScene::MakeFigure(qevPoint feet, int block, int headRow, float scale) {
    // Works upward from the feet: the body goes where its place point falls on them, its attach
    // point gives the neck, and the head goes where its own attach point falls on the neck. At
    // scale 2 with feet (156,290) and place point (20,50), the body's corner is (116,190). An
    // attach point of (18,10) puts the neck at (152,210), and a head point of (12,20) puts the
    // head at (128,170).
    Figure f;
    f.Feet = feet;
    f.Scale = scale;
    // Both indices are forced into range here because they go straight into the database arrays
    // below.
    if (block < 0 || block >= eAnimFrame_NumberOf) block = 0;
    headRow = std::clamp(headRow, 0, kExtraRecords - 1);
    CImageTable* images = CImageTable::GetInstance();
    // The sheet and cell are the ones the game draws; the points are the editor's.
    const CAnchorRecord& drawn = g_AnimDB.Blocks[block].Records[2 * m_gender];
    const CAnchorRecord& edited = EditRecord(block);
    f.Body = drawn.ImageId ? images->GetFrames(drawn.ImageId) : nullptr;
    f.BodyColumn = drawn.Column;
    // Rounds coordinates that are not negative to the nearest pixel: at scale 0.6, 7 becomes 4 and
    // 8 becomes 5.
    const auto scaled = [scale](qevPoint p) {
        return qevPoint{int(float(p.x) * scale + 0.5f), int(float(p.y) * scale + 0.5f)};
    };
    const qevPoint place = scaled(edited.PlacePoints[m_bodySet]);
    f.BodyAt = {feet.x - place.x, feet.y - place.y};
    const qevPoint attach = scaled(edited.AttachPoints[m_bodySet]);
    f.Neck = {f.BodyAt.x + attach.x, f.BodyAt.y + attach.y};
    const CAnchorRecord& head = g_AnimDB.HeadRecords[m_gender][headRow];
    f.Head = head.ImageId ? images->GetFrames(head.ImageId) : nullptr;
    f.HeadColumn = head.Column;
    const qevPoint neck = scaled(head.AttachPoints[m_headSet]);
    f.HeadAt = {f.Neck.x - neck.x, f.Neck.y - neck.y};
    return f;
}

namespace {

// Turns a screen position back into a pixel of the sheet's cell and asks whether it is opaque.
// Positions left of or above the sprite are refused first, since dividing a small negative
// distance would round to pixel 0.
bool OpaqueAt(const qevImageGrid* grid, int column, int row, qevPoint at, float scale, int x, int y) {
    if (!grid || scale <= 0.0f || x < at.x || y < at.y) return false;
    const int px = int(float(x - at.x) / scale);
    const int py = int(float(y - at.y) / scale);
    if (px >= grid->GetFrameWidth() || py >= grid->GetFrameHeight()) return false;
    return grid->IsOpaqueAtCell(column, row, px, py);
}

}  // namespace

bool theAlignVillagerScene::HitBody(const Figure& f, int x, int y) const {
    return OpaqueAt(f.Body, f.BodyColumn, m_bodySet, f.BodyAt, f.Scale, x, y);
}

bool theAlignVillagerScene::HitHead(const Figure& f, int x, int y) const {
    return OpaqueAt(f.Head, f.HeadColumn, m_headSet, f.HeadAt, f.Scale, x, y);
}

// ---- Events ------------------------------------------------------------------------------

bool theAlignVillagerScene::OnMouse(int type, int x, int y) {
    // In align mode the drop-down sees each event first, and whatever it takes goes no further, so
    // a click in it does not also press something beneath.
    if (m_mode == kAlignMode && m_dropDown) {
        // Must be read before the call below, which can close the list. Only a release that closes
        // a list that was open counts as a choice.
        const bool wasOpen = m_dropDown->IsOpen();
        if (m_dropDown->OnMouse(type, x, y)) {
            if (type == qevEvent_ButtonUp && wasOpen && !m_dropDown->IsOpen()) {
                const int chosen = m_dropDown->GetSelection();
                if (chosen >= 0 && size_t(chosen) < m_sorted.size()) {
                    // The drop-down's rows are in name order, so the chosen row is translated into
                    // an animation index here.
                    m_current = m_sorted[size_t(chosen)];
                    // The old selection named a frame of the previous animation, so it is dropped
                    // before Refresh.
                    m_selFrame = -1;
                    m_selWhat = kSelNone;
                    Refresh();
                }
            }
            return true;
        }
    }
    switch (type) {
        case qevEvent_ButtonDown: return OnPress(x, y);
        case qevEvent_MouseMove: return OnMove(x, y);
        case qevEvent_ButtonUp: return OnRelease(x, y);
        default: return false;
    }
}

// Picks the head before the body, as the head is drawn on top, and ignores a head that is hidden.
// On a miss it returns false and leaves the selection as it was, so the caller decides whether to
// clear it.
bool theAlignVillagerScene::PressFigure(const Figure& f, int frame, int x, int y) {
    const bool headShown = m_mode == kEditMode || m_showHeads;
    if (headShown && HitHead(f, x, y)) {
        m_selWhat = kSelHead;
    } else if (HitBody(f, x, y)) {
        m_selWhat = kSelBody;
    } else {
        return false;
    }
    m_selFrame = frame;
    m_pointPressed = true;
    m_pressX = x;
    m_pressY = y;
    return true;
}

// The tabs come first, then the areas of the current mode, and last the strip, which both modes
// share.
bool theAlignVillagerScene::OnPress(int x, int y) {
    if (Inside(kAlignTab, x, y) || Inside(kEditTab, x, y)) {
        const int mode = Inside(kAlignTab, x, y) ? kAlignMode : kEditMode;
        if (mode != m_mode) SetMode(mode);
        return true;
    }
    // Forgets an earlier press, so that a release after this one cannot move a selection picked
    // before.
    m_pointPressed = false;
    if (m_mode == kAlignMode) {
        if (Inside(HorizontalGuideHandle(), x, y)) {
            m_grabbedGuide = 1;
            return true;
        }
        if (Inside(VerticalGuideHandle(), x, y)) {
            m_grabbedGuide = 2;
            return true;
        }
        // The whole box counts here, with no test of the sprite's pixels, and the press applies to
        // the extra record and to no frame.
        if (Inside(ExtraBox(), x, y)) {
            m_selWhat = kSelExtraHead;
            m_selFrame = -1;
            m_pointPressed = true;
            m_pressX = x;
            m_pressY = y;
            return true;
        }
        if (Inside(PreviewBox(), x, y)) {
            const int block = m_previewBody >= 0 && m_previewBody < eAnimFrame_NumberOf ? m_previewBody : 0;
            const int head = m_previewHead >= 0 ? m_previewHead : 0;
            // Passing -1 as the frame makes a pick in the preview stand for every frame of the
            // strip.
            if (!PressFigure(MakeFigure(PreviewFeet(), block, head, m_previewScale), -1, x, y)) m_selWhat = kSelNone;
            return true;
        }
    } else {
        for (int i = 0; i < kPalettePage; ++i) {
            if (Inside(BodyPaletteCell(i), x, y)) {
                // A drag carries either a body or a head, and the other one stays -1.
                m_dragBody = m_bodyPage + i;
                m_dragHead = -1;
            } else if (Inside(ActionPaletteCell(i), x, y) && m_actionPage + i < kActionPaletteFrames) {
                // The second palette continues the body frames where the first ends: cell 3 on
                // page offset 8 is palette frame 11, which is body frame 43.
                m_dragBody = eAnimFrame_Bend1 + m_actionPage + i;
                m_dragHead = -1;
            } else {
                continue;
            }
            m_paletteDrag = true;
            m_dropSlot = -1;
            return true;
        }
        for (int i = 0; i < kExtraRecords; ++i) {
            if (!Inside(HeadPaletteCell(i), x, y)) continue;
            m_dragBody = -1;
            m_dragHead = i;
            m_paletteDrag = true;
            m_dropSlot = -1;
            return true;
        }
    }
    const int slot = StripSlotAt(x, y);
    if (slot >= 0) {
        const int frame = m_scroll + slot;
        // Cleared before the test, so pressing an empty slot or a transparent part deselects;
        // PressFigure sets both again on a hit.
        m_selWhat = kSelNone;
        m_selFrame = -1;
        if (size_t(frame) < m_strip.size()) {
            const StripFrame& s = m_strip[size_t(frame)];
            PressFigure(MakeFigure(StripFeet(slot), s.Body, s.Head, kStripScale), frame, x, y);
        }
        return true;
    }
    return false;
}

// Only guides and palette drags are followed here. A pressed sprite stays where it is until
// OnRelease applies the whole distance.
bool theAlignVillagerScene::OnMove(int x, int y) {
    if (m_grabbedGuide != 0) {
        const qevRect box = PreviewBox();
        // The guides stop 5 pixels inside the box, so y stays within 65 to 315 and x within 16 to
        // 296.
        if (m_grabbedGuide == 1)
            m_guideY = std::clamp(y, box.top + 5, box.bottom - 5);
        else
            m_guideX = std::clamp(x, box.left + 5, box.right - 5);
        return true;
    }
    if (m_paletteDrag) {
        const int slot = StripSlotAt(x, y);
        m_dropSlot = slot;
        // The left quarter of a slot asks for insertion: offsets 0 to 14 of its 60 pixels insert,
        // and 15 to 59 do not.
        m_dropInsert = slot >= 0 && x - StripSlot(slot).left < kStripSlotWidth / 4;
        return true;
    }
    return false;
}

bool theAlignVillagerScene::OnRelease(int x, int y) {
    if (m_grabbedGuide != 0) {
        m_grabbedGuide = 0;
        return true;
    }
    if (m_paletteDrag) {
        // Works out the slot once more from the release point, so the drop does not depend on the
        // last move event. It must run while m_paletteDrag is still set, or OnMove would ignore
        // it.
        OnMove(x, y);
        m_paletteDrag = false;
        const int slot = m_dropSlot;
        m_dropSlot = -1;
        // Letting go away from the strip gives slot -1 and cancels the drag.
        if (slot >= 0) InsertFrame(m_dragHead, m_dragBody, m_scroll + slot, m_dropInsert);
        m_dragBody = m_dragHead = -1;
        return true;
    }
    if (!m_pointPressed) return false;
    m_pointPressed = false;
    if (m_selWhat == kSelExtraHead) {
        MoveSelection((x - m_pressX) / 3, (y - m_pressY) / 3, false);
    } else {
        MoveSelection(Unscaled(x - m_pressX, m_previewScale), Unscaled(y - m_pressY, m_previewScale), false);
    }
    return true;
}
