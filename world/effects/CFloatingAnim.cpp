/*
 * Runs a fixed pool of sprites that carry their own position, timing and movement. Spawn fills the
 * first free entry and returns its index, Update steps the live entries, and an entry whose frames
 * run out frees itself by setting Kind to -1 unless it loops. SubmitDraw queues the world entries
 * with a depth, and the draw list comes back through DrawListEntry to DrawEntry; entries of the
 * screen layer skip that list and wait for DrawScreenLayer.
 */
#include "world/effects/CFloatingAnim.h"

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "world/CCamera.h"

CFloatingAnim g_FloatingAnim;

namespace {

// Image id, frame count, random start frame.
// clang-format off
const CFloatingAnimKindRow kKinds[eFloatingAnim_NumberOf] = {
    {465, 10, false}, {274, 9, false},  {466, 10, false}, {467, 10, false}, {468, 10, false},
    {469, 9, false},  {470, 16, false}, {471, 10, false}, {472, 10, false}, {475, 9, true},
    {476, 36, false}, {477, 8, true},   {478, 39, false}, {480, 12, true},  {481, 10, false},
    {492, 10, false}, {493, 54, false}, {494, 15, false}, {495, 3, false},  {496, 12, false},
    {502, 30, false}, {503, 40, false}, {504, 50, false}, {505, 28, true},  {506, 9, false},
    {507, 18, true},  {508, 18, true},  {521, 12, true},  {522, 12, true},  {482, 2, false},
    {483, 2, false},  {484, 10, false}, {485, 10, false}, {486, 10, false}, {487, 10, false},
    {488, 10, false}, {489, 10, false}, {490, 10, false}, {491, 10, false}, {523, 12, true},
    {524, 12, true},  {525, 18, true},  {526, 18, true},  {496, 12, false}, {498, 12, false},
    {499, 6, false},  {500, 6, false},  {509, 12, false}, {510, 12, false}, {511, 8, false},
    {512, 8, false},  {513, 12, false}, {514, 12, false}, {515, 12, false}, {516, 12, false},
    {517, 10, false}, {518, 10, false}, {519, 14, false}, {520, 14, false}, {285, 2, false},
    {286, 4, false},  {287, 4, false},  {204, 1, false},  {205, 1, false},
};
// clang-format on

bool HasFixedFrame(int kind) { return kind == eFloatingAnim_CarriedIcon || kind == eFloatingAnim_CollectableIcon; }

// Rain drops, footprints and sparkles are many and short: they keep to the first entries,
// so a shower of them never crowds out the animations of the house.
bool IsSmallKind(int kind) {
    return kind == eFloatingAnim_Sparkle || kind == eFloatingAnim_Footprints || kind == eFloatingAnim_RainDrops;
}

}  // namespace

// The kind is the row's position, so the table must keep the order of eFloatingAnimKind. Spawn and
// GridOf refuse an unknown kind by testing for null.
const CFloatingAnimKindRow* FloatingAnimKindRow(int kind) {
    return kind >= 0 && kind < eFloatingAnim_NumberOf ? &kKinds[kind] : nullptr;
}

CFloatingAnim::CFloatingAnim() { Reset(); }

qevImageGrid* CFloatingAnim::GridOf(int kind) {
    const CFloatingAnimKindRow* row = FloatingAnimKindRow(kind);
    return row ? CImageTable::GetInstance()->GetFrames(row->ImageId) : nullptr;
}

void CFloatingAnim::LoadKindImages() {
    for (int kind = 0; kind < eFloatingAnim_NumberOf; ++kind) GridOf(kind);
}

int CFloatingAnim::Spawn(int kind, int x, int y, int frameDelay, bool loop, int motionOrFrame, int layer,
                         bool centred) {
    const CFloatingAnimKindRow* row = FloatingAnimKindRow(kind);
    if (!row) return -1;
    // Both limits are a last usable index, so small kinds share 101 entries and the others may
    // take any of the 512. When the range is full the new sprite is dropped with -1; no older one
    // is pushed out.
    const int last = IsSmallKind(kind) ? kLastSmallEntry : kEntries - 1;
    for (int i = 0; i <= last; ++i) {
        CFloatingAnimEntry& e = m_entries[i];
        if (e.IsLive()) continue;
        e = CFloatingAnimEntry();
        e.Kind = kind;
        e.X = x;
        e.Y = y;
        e.Centred = centred ? 1 : 0;
        e.FrameCount = row->FrameCount;
        e.FrameDelay = frameDelay;
        e.Loop = loop ? 1 : 0;
        e.Layer = layer;
        // For the two icon kinds the argument picks a picture, so it must not also be taken as a
        // motion. In the world layers Frame then just times the fade.
        if (HasFixedFrame(kind)) {
            e.FixedFrame = motionOrFrame;
            e.Motion = eFloatMotion_None;
        } else {
            e.Motion = motionOrFrame;
        }
        if (row->RandomStart) e.Frame = qevRandom(row->FrameCount);
        if (e.Motion == eFloatMotion_Arc) {
            e.VelocityX = qevRandom(20) - 10;
            e.VelocityY = qevRandom(20) - 10;
        }
        return i;
    }
    return -1;
}

int CFloatingAnim::SpawnSimple(int kind, int x, int y) {
    return Spawn(kind, x, y, 1, false, eFloatMotion_None, 7, false);
}

void CFloatingAnim::StopKind(int kind) {
    for (CFloatingAnimEntry& e : m_entries)
        if (e.Kind == kind) e.Kind = -1;
}

// Callers must forget an index once its animation can have ended, since Spawn hands the slot out
// again.
void CFloatingAnim::Release(int index) {
    if (index >= 0 && index < kEntries) m_entries[index].Kind = -1;
}

int CFloatingAnim::CountKind(int kind) const {
    // Free entries hold Kind -1, so without this check asking for -1 would count them.
    if (kind < 0) return 0;
    int n = 0;
    for (const CFloatingAnimEntry& e : m_entries) n += e.Kind == kind ? 1 : 0;
    return n;
}

bool CFloatingAnim::HitTestKind(int screenX, int screenY, int kind, int n) const {
    if (kind < 0) return false;
    int seen = 0;
    for (const CFloatingAnimEntry& e : m_entries) {
        // n counts from 1 in entry order. The first test cuts the second short, so seen goes up on
        // a matching kind only.
        if (e.Kind != kind || ++seen != n) continue;
        qevImageGrid* grid = GridOf(kind);
        qevRect r{0, 0, 0, 0};
        if (grid) grid->GetFrameRect(0, r);
        const int w = r.Width(), h = r.Height();
        int x = e.X + e.OffsetX, y = e.Y + e.OffsetY;
        if (e.Layer != kScreenLayer) {
            x -= g_Camera.ScrollX;
            y -= g_Camera.ScrollY;
        }
        if (e.Centred) {
            x -= w / 2;
            y -= h / 2;
        }
        return screenX >= x && screenX <= x + w && screenY >= y && screenY <= y + h;
    }
    return false;
}

void CFloatingAnim::Reset() {
    for (CFloatingAnimEntry& e : m_entries) e = CFloatingAnimEntry();
    m_stepCounter = 0;
}

void CFloatingAnim::Advance(CFloatingAnimEntry& e) {
    // A delay of 3 moves on one frame at every third step, while 0 and 1 do so at each step. A
    // negative delay passes this test at once and skips frames: -2 adds 1 - (-2) = 3 per step.
    if (++e.DelayCounter >= e.FrameDelay) {
        e.Frame += e.FrameDelay < 0 ? 1 - e.FrameDelay : 1;
        e.DelayCounter = 0;
    }
    if (e.Frame < e.FrameCount) {
        // Movement goes by animation steps, not by frames shown, and the step that uses up the
        // frames does not move. Ten frames at delay 1 give a rising sprite nine moves, 18 px in
        // all.
        switch (e.Motion) {
            case eFloatMotion_Rise: e.OffsetY -= 2; break;
            case eFloatMotion_Sink: e.OffsetY += 2; break;
            case eFloatMotion_Arc:
                e.OffsetX += e.VelocityX;
                e.OffsetY += e.VelocityY;
                e.VelocityY += 1;
                break;
            case eFloatMotion_RiseFast: e.OffsetY -= 10; break;
            default: break;
        }
        return;
    }
    if (!e.Loop) {
        e.Kind = -1;
        return;
    }
    // Starts at frame 0 even if a skipping delay overshot the end. A moving sprite jumps back to
    // its spawn point.
    e.Frame = 0;
    if (e.Motion != eFloatMotion_None) {
        e.OffsetX = e.OffsetY = 0;
        e.VelocityX = e.VelocityY = 0;
    }
}

void CFloatingAnim::Update() {
    // Six calls only count and the seventh steps the whole pool, so a sprite spawned in between
    // may wait less than seven updates for its first step.
    if (m_stepCounter < kStepsPerAdvance - 1) {
        ++m_stepCounter;
        return;
    }
    m_stepCounter = 0;
    for (CFloatingAnimEntry& e : m_entries)
        if (e.IsLive()) Advance(e);
}

void CFloatingAnim::SubmitDraw() {
    g_DrawList.SetOwner(eDrawList_FloatingAnim, this);
    for (int i = 0; i < kEntries; ++i) {
        const CFloatingAnimEntry& e = m_entries[i];
        if (!e.IsLive() || e.Layer == kScreenLayer) continue;
        const qevImageGrid* grid = GridOf(e.Kind);
        const int h = grid ? grid->GetFrameHeight() : 0;
        // The depth is the sprite's lower edge: Y 100 and height 40 give 140, or 120 when centred.
        // OffsetY is left out, so a moving sprite keeps the depth of its spawn point.
        g_DrawList.Add(eDrawList_FloatingAnim, i, e.Layer, e.Y + (e.Centred ? h / 2 : h));
    }
}

void CFloatingAnim::DrawEntry(int index) {
    // The entry may have been freed since SubmitDraw queued its index, so it is tested again.
    if (index < 0 || index >= kEntries || !m_entries[index].IsLive()) return;
    const CFloatingAnimEntry& e = m_entries[index];
    qevImageGrid* grid = GridOf(e.Kind);
    if (!grid) return;
    int x = e.X + e.OffsetX, y = e.Y + e.OffsetY;
    if (e.Centred) {
        x -= grid->GetFrameWidth() / 2;
        y -= grid->GetFrameHeight() / 2;
    }
    if (e.Layer == kScreenLayer) {
        if (qevScreen* screen = qevScreen::Get()) screen->DrawFrame(grid, x, y, e.Frame);
        return;
    }
    if (e.FixedFrame < 0) {
        g_DrawList.DrawFrame(grid, x, y, e.Frame, 1.0f);
        return;
    }
    // A carried icon fades out over its first ten steps.
    float alpha = 1.0f - 0.1f * float(e.Frame);
    // Frame 4 gives 0.6 and frame 10 gives 0. Later frames would go negative, so the icon stays
    // live but unseen until its frames run out.
    if (alpha < 0.0f) alpha = 0.0f;
    g_DrawList.DrawFrame(grid, x, y, e.FixedFrame, alpha);
}

void CFloatingAnim::DrawScreenLayer() {
    for (int i = 0; i < kEntries; ++i)
        if (m_entries[i].IsLive() && m_entries[i].Layer == kScreenLayer) DrawEntry(i);
}
