/*
 * Collects one frame's drawable items as small records and hands them back to their owners in
 * depth order. Begin empties the list and fixes the offset and zoom, Add appends a record with a
 * combined key, and Flush sorts and calls the registered owners with their own index. The owners
 * then draw through the helpers, which map world points with the offset and zoom of that Begin.
 * Owners are kept from frame to frame, while entries last until the next Begin.
 */
#include "world/CDrawList.h"

#include "engine/qevImage.h"
#include "engine/qevScreen.h"

CDrawList g_DrawList;

namespace {

// Doubles as the bounds check for m_owners: the accepted kinds reach 11 and the table has 12
// slots.
bool IsOwnedKind(int kind) {
    switch (kind) {
        case eDrawList_Ball:
        case eDrawList_Bird:
        case eDrawList_LyingItem:
        case eDrawList_FloatingAnim:
        case eDrawList_Villager:
        case eDrawList_Pet:
        case eDrawList_HouseObject:
        case eDrawList_LandedSnow: return true;
        default: return false;
    }
}

}  // namespace

CDrawList::CDrawList() : m_entries() {}

void CDrawList::SetOwner(int kind, IDrawListOwner* owner) {
    if (IsOwnedKind(kind)) m_owners[kind] = owner;
}

IDrawListOwner* CDrawList::GetOwner(int kind) const { return IsOwnedKind(kind) ? m_owners[kind] : nullptr; }

void CDrawList::Begin(int offsetX, int offsetY, float zoom) {
    m_count = 0;
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_zoom = zoom;
    // Truncated to a whole percent: zoom 0.756 gives 75, while Map goes on using 0.756.
    m_zoomPercent = int32_t(zoom * 100.0f);
}

void CDrawList::Add(int kind, int index, int layer, int y) {
    if (m_count >= kCapacity) return;
    // Wrapping arithmetic: the key is compared as a signed 32-bit value.
    const int32_t key = int32_t(uint32_t(layer) * 65536u + uint32_t(y));
    // Layer outweighs y: layer 5, y 970 gives 327680 + 970 = 328650. A negative y borrows from the
    // layer, so layer 5, y -1 gives 327679, just before layer 5, y 0.
    m_entries[m_count++] = Entry{kind, index, key};
}

// Insertion sort: the submitters add in nearly sorted order frame after frame, and
// equal keys keep their order of addition.
void CDrawList::Sort() {
    for (int i = 1; i < m_count; ++i) {
        const Entry e = m_entries[i];
        int j = i;
        // Strictly greater, so equal keys never pass each other.
        while (j > 0 && m_entries[j - 1].Key > e.Key) {
            m_entries[j] = m_entries[j - 1];
            --j;
        }
        m_entries[j] = e;
    }
}

void CDrawList::Flush() {
    Sort();
    for (int i = 0; i < m_count; ++i) {
        const Entry& e = m_entries[i];
        if (IDrawListOwner* owner = GetOwner(e.Kind)) owner->DrawListEntry(e.Index);
    }
}

qevPoint CDrawList::Map(int x, int y) const {
    return qevPoint{m_offsetX + int(float(x) * m_zoom), m_offsetY + int(float(y) * m_zoom)};
}

void CDrawList::DrawImage(const qevImage* image, int x, int y, float alpha) {
    qevScreen* screen = qevScreen::Get();
    if (!screen || !image) return;
    const qevPoint p = Map(x, y);
    screen->DrawImageAlphaScaled(image, p.x, p.y, alpha, m_zoomPercent, false);
}

void CDrawList::DrawFrame(const qevImageGrid* grid, int x, int y, int frame, float alpha) {
    qevScreen* screen = qevScreen::Get();
    if (!screen || !grid) return;
    const qevPoint p = Map(x, y);
    screen->DrawFrameAlphaScaled(grid, p.x, p.y, frame, alpha, m_zoomPercent, false);
}

void CDrawList::DrawFrameTransformed(const qevImageGrid* grid, int x, int y, int frame, qevColor tint, float alpha,
                                     float scale) {
    qevScreen* screen = qevScreen::Get();
    if (!screen || !grid) return;
    const qevPoint p = Map(x, y);
    // Takes the exact zoom as a factor, where the other helpers pass a whole percentage.
    screen->DrawFrameTinted(grid, p.x, p.y, frame, tint, alpha, scale * m_zoom);
}

void CDrawList::DrawImageScaled(const qevImage* image, int x, int y, float scale, float alpha, bool centred) {
    qevScreen* screen = qevScreen::Get();
    if (!screen || !image) return;
    const qevPoint p = Map(x, y);
    // Truncated again: scale 0.5 at 75 percent gives 37.
    screen->DrawImageAlphaScaled(image, p.x, p.y, alpha, int(scale * float(m_zoomPercent)), centred);
}

void CDrawList::DrawGridFrame(const qevImageGrid* grid, int x, int y, int row, int column, float scale, float alpha) {
    qevScreen* screen = qevScreen::Get();
    if (!screen || !grid) return;
    const qevPoint p = Map(x, y);
    screen->DrawCellAlphaScaled(grid, p.x, p.y, row, column, alpha, int(scale * float(m_zoomPercent)), false);
}
