// The animation editor's drawing: the tabs, the preview with its guides, the frame strip
// with its markers, the extra record's head and, in edit mode, the palettes.
#include <cstdio>

#include "core/CImageTable.h"
#include "devtools/theAlignVillagerScene.h"
#include "engine/qevTextControl.h"
#include "engine/qevDropDown.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "villagers/CAnimDB.h"

namespace {

const qevColor kBlack(0, 0, 0, 255);
const qevColor kText(69, 34, 0, 255);
const qevColor kMarker(255, 0, 0, 255);
const qevColor kFeet(0, 0, 255, 255);
const qevColor kGuide(0, 128, 0, 255);
const qevColor kDrop(255, 255, 0, 255);

// Adding a half rounds to the nearest whole percent, so a product that lands just under a whole
// number is not cut to the percent below.
int Percent(float scale) { return int(scale * 100.0f + 0.5f); }

// The arms use integer halves, so size 8 reaches 4 pixels each way from the point and an odd size
// loses a pixel.
void Plus(qevScreen* s, qevPoint p, int size, qevColor c) {
    s->DrawLine(p.x - size / 2, p.y, p.x + size / 2, p.y, c);
    s->DrawLine(p.x, p.y - size / 2, p.x, p.y + size / 2, c);
}

// A horizontal line with a tick up and down at its middle.
void FeetMark(qevScreen* s, qevPoint p, qevColor c) {
    s->DrawLine(p.x - 15, p.y, p.x + 15, p.y, c);
    s->DrawLine(p.x, p.y - 10, p.x, p.y + 10, c);
}

// Fits one frame of the sheet into the rectangle without distorting it, by taking the smaller of
// the two ratios. A 128 by 56 frame in a 64 by 56 cell gives 0.5 and 1.0, so it is drawn at 50
// percent around the cell's centre. The first test also keeps the divisions away from a zero frame
// size.
void Cell(qevScreen* s, qevImageGrid* grid, int column, int row, const qevRect& r, float alpha = 1.0f) {
    if (!grid || grid->GetFrameWidth() <= 0 || grid->GetFrameHeight() <= 0) return;
    const float sx = float(r.Width()) / float(grid->GetFrameWidth());
    const float sy = float(r.Height()) / float(grid->GetFrameHeight());
    const float scale = sx < sy ? sx : sy;
    s->DrawCellAlphaScaled(grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2, row, column, alpha, Percent(scale),
                           true);
}

}  // namespace

// Draws what MakeFigure worked out: the body set or head set picks the row of the sheet and the
// figure's column picks the pose. A sheet that is null is skipped.
void theAlignVillagerScene::DrawFigure(const Figure& f, bool headShown, float bodyAlpha, float headAlpha) {
    qevScreen* s = GetScreen();
    const int percent = Percent(f.Scale);
    if (f.Body)
        s->DrawCellAlphaScaled(f.Body, f.BodyAt.x, f.BodyAt.y, m_bodySet, f.BodyColumn, bodyAlpha, percent, false);
    // The head comes after the body so that it covers the body where the two overlap, and
    // PressFigure tests them in the matching order.
    if (headShown && f.Head)
        s->DrawCellAlphaScaled(f.Head, f.HeadAt.x, f.HeadAt.y, m_headSet, f.HeadColumn, headAlpha, percent, false);
}

void theAlignVillagerScene::OnDraw() {
    qevScreen* s = GetScreen();
    if (!s) return;
    qevRect all{0, 0, s->GetWidth(), s->GetHeight()};
    s->FillRectRGBA(all, 0.7f, 0.7f, 0.7f, 1.0f);
    // These two rectangles are the same as kAlignTab and kEditTab, which the mouse code tests.
    // Change them together, or presses will miss the tab that is shown.
    qevRect tab = m_mode == kAlignMode ? qevRect{0, 0, 170, 24} : qevRect{170, 0, 340, 24};
    s->FillRectRGBA(tab, 1.0f, 1.0f, 1.0f, 1.0f);
    s->DrawText("Align Animations", 4, 2, kBlack, m_font);
    s->DrawText("Edit Animations", 174, 2, kBlack, m_font);
    s->DrawLine(0, 24, s->GetWidth(), 24, kBlack);
    s->DrawLine(170, 0, 170, 24, kBlack);
    s->DrawLine(340, 0, 340, 24, kBlack);
    if (m_mode == kAlignMode) {
        m_alignScene.Draw();
        DrawAlignMode();
    } else {
        m_editScene.Draw();
        DrawEditMode();
    }
}

void theAlignVillagerScene::OnDrawOverlay() {
    if (m_mode != kAlignMode || !m_dropDown) return;
    // The list lines up with the name field when there is one and falls back to x 200.
    const int x = m_nameField ? m_nameField->GetLocalRect().left : 200;
    m_dropDown->Draw(x, 30, 200, kText, m_font);
}

// Walks the visible slots, where slot plus m_scroll is the frame number. Align mode asks for the
// anchor marks and edit mode for frame numbers under the slots.
void theAlignVillagerScene::DrawStrip(bool markers) {
    qevScreen* s = GetScreen();
    const float blink = BlinkAlpha();
    char line[32];
    for (int slot = 0; slot < m_slots; ++slot) {
        const qevRect r = StripSlot(slot);
        s->DrawRect(r, kBlack);
        const int frame = m_scroll + slot;
        // The mark follows what OnMove decided: a bar at the left edge when the drop will insert,
        // an outline within the slot otherwise. It is drawn before the test for missing frames, so
        // empty slots can show it too.
        if (slot == m_dropSlot && m_paletteDrag) {
            if (m_dropInsert)
                s->DrawLine(r.left + 1, r.top, r.left + 1, r.bottom, kDrop);
            else
                s->DrawRect({r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, kDrop);
        }
        // The cast turns a negative frame into a huge number, so this one comparison rejects both
        // ends.
        if (size_t(frame) >= m_strip.size()) continue;
        const StripFrame& sf = m_strip[size_t(frame)];
        const Figure f = MakeFigure(StripFeet(slot), sf.Body, sf.Head, kStripScale);
        // A selected frame of -1 stands for the whole strip in align mode, so all the frames blink
        // together. In edit mode it selects none.
        const bool selected = m_selFrame == frame || (m_selFrame == -1 && m_mode == kAlignMode);
        const float bodyAlpha = selected && m_selWhat == kSelBody ? blink : 1.0f;
        const float headAlpha = selected && m_selWhat == kSelHead ? blink : 1.0f;
        DrawFigure(f, m_mode == kEditMode || m_showHeads, bodyAlpha, headAlpha);
        if (markers) {
            FeetMark(s, f.Feet, kFeet);
            Plus(s, f.Neck, 8, kMarker);
        } else {
            // Only the last slot tells that frames follow. With 10 frames and 8 slots it reads "8
            // of 10" at scroll 0, and just "10" at scroll 2.
            const bool more = slot == m_slots - 1 && frame + 1 < int(m_strip.size());
            if (more)
                std::snprintf(line, sizeof line, "%d of %d", frame + 1, int(m_strip.size()));
            else
                std::snprintf(line, sizeof line, "%d", frame + 1);
            s->DrawText(line, r.left + 4, r.bottom + 2, kText, m_font);
        }
    }
}

void theAlignVillagerScene::DrawExtraBox() {
    qevScreen* s = GetScreen();
    const qevRect box = ExtraBox();
    s->DrawRect(box, kBlack);
    const CAnchorRecord& r = g_AnimDB.HeadRecords[m_gender][m_extra];
    qevImageGrid* grid = r.ImageId ? CImageTable::GetInstance()->GetFrames(r.ImageId) : nullptr;
    if (!grid) return;
    // The detail frame gets the smaller enlargement; the sprite, its centring and the cross below
    // all use this same factor.
    const float scale = m_previewBody == eAnimFrame_Detail ? 2.0f : 3.0f;
    const int w = int(float(grid->GetFrameWidth()) * scale), h = int(float(grid->GetFrameHeight()) * scale);
    const qevPoint at{(box.left + box.right - w) / 2, (box.top + box.bottom - h) / 2};
    const float alpha = m_selWhat == kSelExtraHead ? BlinkAlpha() : 1.0f;
    s->DrawCellAlphaScaled(grid, at.x, at.y, m_headSet, r.Column, alpha, Percent(scale), false);
    const qevPoint p = r.AttachPoints[m_headSet];
    // The attach point is kept in unscaled sprite pixels, so it is enlarged like the sprite. A
    // point of (10,12) at scale 3 puts the cross 30 right of and 36 below the sprite's corner.
    Plus(s, {at.x + int(float(p.x) * scale), at.y + int(float(p.y) * scale)}, 20, kMarker);
}

void theAlignVillagerScene::DrawAlignMode() {
    qevScreen* s = GetScreen();
    const qevRect box = PreviewBox();
    s->DrawRect(box, kBlack);
    // An index out of range shows block 0, and a head of -1 shows row 0. OnPress repeats these
    // fallbacks so that it tests the figure that is on the screen.
    const int block = m_previewBody >= 0 && m_previewBody < eAnimFrame_NumberOf ? m_previewBody : 0;
    const int head = m_previewHead >= 0 ? m_previewHead : 0;
    const Figure preview = MakeFigure(PreviewFeet(), block, head, m_previewScale);
    const bool all = m_selFrame == -1;
    const float blink = BlinkAlpha();
    // Keeps an enlarged figure inside the preview box. The clip must be lifted before the strip is
    // drawn, because the strip lies wholly below this box and would vanish.
    s->SetClipRect(box.left, box.top, box.right, box.bottom);
    // The preview blinks only while the selection covers every frame; a single selected frame
    // blinks in its own slot instead.
    DrawFigure(preview, m_showHeads, all && m_selWhat == kSelBody ? blink : 1.0f,
               all && m_selWhat == kSelHead ? blink : 1.0f);
    s->ResetClipRect();
    DrawStrip(true);
    DrawExtraBox();

    // The guides and their handles.
    s->DrawLine(box.left, m_guideY, box.right, m_guideY, kGuide);
    s->DrawLine(m_guideX, box.top, m_guideX, box.bottom, kGuide);
    qevRect h = HorizontalGuideHandle(), v = VerticalGuideHandle();
    s->FillRectRGBA(h, 0.0f, 0.5f, 0.0f, 1.0f);
    s->FillRectRGBA(v, 0.0f, 0.5f, 0.0f, 1.0f);

    s->DrawText("C - Copy to all sets   H - show/hide heads", 11, 533, kText, m_font);
    if (m_selFrame >= 0 && size_t(m_selFrame) < m_strip.size() && (m_selWhat == kSelHead || m_selWhat == kSelBody)) {
        const int frame = m_strip[size_t(m_selFrame)].Body;
        // This is the point from which MakeFigure places the neck, in unscaled sprite pixels and
        // for the current body set only.
        const qevPoint p = EditRecord(frame).AttachPoints[m_bodySet];
        char line[96];
        std::snprintf(line, sizeof line, "Feet link point for anim frame %s = (%d,%d)", AnimFrameName(frame), p.x, p.y);
        s->DrawText(line, 311, 570, kText, m_font);
    }
}

void theAlignVillagerScene::DrawPalettes() {
    qevScreen* s = GetScreen();
    for (int i = 0; i < kPalettePage; ++i) {
        const qevRect r = BodyPaletteCell(i);
        s->DrawRect(r, kBlack);
        Cell(s, m_bodiesGrid, m_bodyPage + i, m_bodySet, r);
        const qevRect a = ActionPaletteCell(i);
        s->DrawRect(a, kBlack);
        const int frame = m_actionPage + i;  // 0 is body frame 32
        // When a page runs past the last action frame, the remaining cells stay as empty boxes,
        // and OnPress refuses them as well.
        if (frame >= kActionPaletteFrames) continue;
        // The palette joins two sheets: 0 to 14 are columns of the actions sheet, and from 15 on
        // the sit sheet starts again at column 0, so 17 is its column 2.
        if (frame < 15)
            Cell(s, m_actionsGrid, frame, m_bodySet, a);
        else
            Cell(s, m_sitGrid, frame - 15, m_bodySet, a);
    }
    CImageTable* images = CImageTable::GetInstance();
    for (int i = 0; i < kExtraRecords; ++i) {
        const qevRect r = HeadPaletteCell(i);
        s->DrawRect(r, kBlack);
        const CAnchorRecord& head = g_AnimDB.HeadRecords[m_gender][i];
        // A head record with no image of its own shows column i of the general heads sheet.
        qevImageGrid* grid = head.ImageId ? images->GetFrames(head.ImageId) : m_headsGrid;
        Cell(s, grid, head.ImageId ? head.Column : i, m_headSet, r);
    }
}

void theAlignVillagerScene::DrawEditMode() {
    DrawPalettes();
    DrawStrip(false);
    if (m_selFrame < 0 || (m_selWhat != kSelHead && m_selWhat != kSelBody)) return;
    const CAnimRecord& r = g_AnimDB.Records[m_current];
    // The number indexes Frames directly, so it must be below both the record's count and the size
    // of the array.
    if (m_selFrame >= r.FrameCount || m_selFrame >= CAnimRecord::kMaxFrames) return;
    const CAnimFrame& f = r.Frames[m_selFrame];
    qevScreen* s = GetScreen();
    char line[128];
    // These names come from the stored record and not from m_strip, whose values have been made
    // concrete for drawing.
    std::snprintf(line, sizeof line, "Anim Direction: %s  Head Direction: %s", DirectionName(f.Facing),
                  HeadDirectionName(f.Head));
    s->DrawText(line, 11, 507, kText, m_font);
    s->DrawText("D - Delete Frame", 11, 533, kText, m_font);
}
