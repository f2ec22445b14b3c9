/*
 * Draws a list that is one row high when closed and up to kVisibleRows high when open, and turns
 * mouse events into scrolling and a selection. Layout derives the rectangles and scroll range, and
 * runs from Draw when the position changes or a relayout was asked for. Draw also finds the row
 * under the mouse, which OnMouse takes as the choice on release. The owner must therefore keep
 * drawing between mouse events.
 */
#include "engine/qevDropDown.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/qevControlsUtil.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"

using qevctl::Inside;

// Given texts are not copied, only their pointers, so the caller must keep them alive as long as
// the list. Null entries become empty texts. With no rows the array stays null, and Draw and
// OnMouse return early.
qevDropDown::qevDropDown(const char* const* items, int32_t count) {
    m_count = count > 0 ? count : 0;
    if (m_count == 0) return;
    m_items = new const char*[m_count];
    if (items) {
        for (int32_t i = 0; i < m_count; ++i) m_items[i] = items[i] ? items[i] : "";
    } else {
        m_ownsItems = true;
        for (int32_t i = 0; i < m_count; ++i) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%d", i + 1);
            m_items[i] = qevctl::CopyText(buffer);
        }
    }
    // The widest item is judged by its character count, not its pixels; the first of equals wins.
    // Layout measures that one text when no width is given.
    size_t longest = 0;
    for (int32_t i = 0; i < m_count; ++i) {
        size_t len = std::strlen(m_items[i]);
        if (len > longest) {
            longest = len;
            m_widest = i;
        }
    }
}

qevDropDown::~qevDropDown() {
    if (m_ownsItems)
        for (int32_t i = 0; i < m_count; ++i) delete[] m_items[i];
    delete[] m_items;
}

// The scroll follows at the next Draw, since the layout needs the font and position given there.
void qevDropDown::SetSelection(int32_t index) {
    m_selection = index;
    m_relayout = true;
}

void qevDropDown::PlaceThumb() {
    int32_t height = m_thumb.Height();
    // Maps the scroll range onto the thumb's travel: with 111 pixels of travel and a maximum
    // scroll of 481, a scroll of 240 puts the thumb 55 pixels down.
    int32_t offset = m_maxScroll > 0 ? (m_travelEnd - m_bar.top) * m_scroll / m_maxScroll : 0;
    m_thumb.top = m_bar.top + offset;
    m_thumb.bottom = m_thumb.top + height;
}

void qevDropDown::SetScroll(int32_t scroll) {
    m_scroll = std::max(0, std::min(scroll, m_maxScroll));
    PlaceThumb();
}

void qevDropDown::Layout(int x, int y, int width, qevFont* font) {
    const int32_t lh = m_lineHeight;
    int32_t w = width >= 1 ? width : font->GetTextWidth(m_items[m_widest], 1.0f);
    m_box = {x, y, x + w - 1, y + lh - 1};
    // The open box grows downwards from the closed row. Ten items of height 20 at y 0 give a
    // bottom of 19 + 5 * 20 = 119.
    if (m_open) m_box.bottom += (std::min(m_count, kVisibleRows) - 1) * lh;
    m_list = {x, y, m_box.right - 20, m_box.bottom};
    m_bar = {m_box.right - 19, y, m_box.right, m_box.bottom};
    m_thumb = {m_bar.left + 1, y, m_box.right - 1, m_box.bottom};
    m_contentHeight = m_count * lh;
    // The bottom edge is inclusive, so the list measures one pixel less than its rows and the
    // range is at least 1 even when all rows fit. Ten rows of 20 over a height of 119 give 200 -
    // 119 = 81.
    m_maxScroll = m_contentHeight - (m_list.bottom - m_list.top);
    m_travelEnd = m_bar.top;
    if (m_maxScroll > 0) {
        int32_t barHeight = m_bar.bottom - m_bar.top;
        // The thumb shrinks by one pixel for each pixel of scroll range, down to 8. A bar of 119
        // and a range of 81 give a thumb of 38 and a travel of 81, so thumb and content then move
        // pixel for pixel.
        int32_t thumbHeight = m_maxScroll < barHeight - 8 ? barHeight - m_maxScroll : 8;
        m_thumb.bottom = m_thumb.top + thumbHeight;
        m_travelEnd = m_bar.bottom - thumbHeight;
    }
    // Brings the selected row to the top, which is what the closed form shows. The open list may
    // stop short of it at the maximum scroll.
    SetScroll(m_selection * lh);
    m_layoutX = x;
    m_layoutY = y;
    m_relayout = false;
}

void qevDropDown::Draw(int x, int y, int width, qevColor color, qevFont* font) {
    // An empty list draws nothing, and a font without height gives no rows to divide by.
    if (m_count == 0) return;
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    qevFont* f = qevctl::FontOr(font);
    if (!f) return;
    m_lineHeight = f->GetTextHeight(m_items[0]);
    if (m_lineHeight <= 0) return;
    // Layout sets the scroll back to the selection, so running it on every draw would undo the
    // user's scrolling.
    if (m_relayout || x != m_layoutX || y != m_layoutY) Layout(x, y, width, f);
    const int32_t lh = m_lineHeight;

    if (m_open) {
        qevRect backdrop{m_list.left - 2, m_list.top - 2, m_list.right + 24, m_list.bottom + 4};
        screen->FillRectRGBA(backdrop, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    qevRect list = m_list;
    screen->FillRectRGBA(list, 0.2f, 0.2f, 0.2f, 1.0f);
    qevRect bar = m_bar;
    screen->FillRectRGBA(bar, 0.5f, 0.5f, 0.5f, 1.0f);
    if (m_maxScroll > 0) {
        qevRect thumb = m_thumb;
        screen->FillRectRGBA(thumb, 1.0f, 1.0f, 1.0f, 1.0f);
    }

    // The clip must stay inside the back buffer.
    qevRect clip{std::max(m_list.left, 0), std::max(m_list.top, 0), std::min(m_list.right, screen->GetWidth()),
                 std::min(m_list.bottom, screen->GetHeight())};
    qevPoint mouse;
    qevScreen::GetMousePosition(mouse);
    m_hovered = -1;
    if (clip.left < clip.right && clip.top < clip.bottom) {
        screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
        // Finds the first row in view and its offset: a scroll of 45 with rows of 20 starts at row
        // 2, 5 pixels above the list's top.
        int32_t row = m_scroll / lh;
        int32_t rowY = m_list.top - m_scroll % lh;
        if (rowY >= m_list.top && row >= 1) {
            --row;
            rowY -= lh;
        }
        for (; row < m_count; ++row) {
            if (m_open && mouse.x >= m_list.left && mouse.x <= m_list.right && mouse.y >= rowY &&
                mouse.y <= rowY + lh - 1) {
                qevRect fill{m_list.left, rowY, m_list.right, rowY + lh};
                screen->FillRectRGBA(fill, 0.5f, 0.5f, 0.5f, 1.0f);
                m_hovered = row;
            }
            screen->DrawText(m_items[row], m_list.left, rowY, color, f);
            rowY += lh;
            if (rowY >= m_list.bottom) break;
        }
        screen->ResetClipRect();
    }

    // Scrolls on each draw while the button is held, faster the further the mouse is outside: 35
    // pixels below the list moves it by 7. The first 10 pixels outside do nothing.
    if (m_autoScroll) {
        if (mouse.y > m_list.bottom + 10)
            SetScroll(m_scroll + (mouse.y - m_list.bottom) / 5);
        else if (mouse.y < m_list.top - 10)
            SetScroll(m_scroll + (mouse.y - m_list.top) / 5);
    }
}

bool qevDropDown::OnMouse(int type, int x, int y) {
    if (m_count == 0) return false;
    const bool inside = Inside(m_box, x, y);
    const int32_t travel = m_travelEnd - m_bar.top;
    switch (type) {
        case qevEvent_MouseMove:
            if (!m_open) return inside;
            if (m_dragging) {
                int32_t height = m_thumb.Height();
                int32_t top = std::max(m_bar.top, std::min(m_thumb.top + (y - m_dragY), m_travelEnd));
                m_thumb.top = top;
                m_thumb.bottom = top + height;
                // The scroll is derived from the thumb here, not through SetScroll, whose rounding
                // could hold the thumb back. With a travel of 111 and a range of 481, one pixel
                // gives scroll 4, which maps back to offset 0.
                m_scroll = travel > 0 ? (m_thumb.top - m_bar.top) * m_maxScroll / travel : 0;
                m_dragY = y;
            }
            return true;
        case qevEvent_ButtonDown:
            m_held = true;
            m_openedByBar = false;
            if (m_open && m_maxScroll >= 1) {
                if (Inside(m_thumb, x, y)) {
                    m_dragY = y;
                    m_dragging = true;
                } else if (Inside(m_bar, x, y)) {
                    int32_t perPixel = travel > 0 ? m_maxScroll / travel : 0;
                    SetScroll(perPixel * std::min(y - m_bar.top, travel));
                    m_dragY = y;
                    m_dragging = true;
                } else if (Inside(m_list, x, y)) {
                    m_autoScroll = true;
                } else {
                    m_open = false;
                    m_relayout = true;
                }
                return true;
            }
            if (!inside || m_open) return inside;
            m_open = true;
            m_relayout = true;
            m_pressY = y;
            // These rectangles are still those of the closed row, as the new layout waits for the
            // next Draw.
            if (Inside(m_thumb, x, y)) {
                m_dragY = y;
                m_dragging = true;
                m_openedByBar = true;
            } else if (Inside(m_list, x, y)) {
                m_autoScroll = true;
            }
            return true;
        case qevEvent_ButtonUp:
            m_held = false;
            m_dragging = false;
            m_autoScroll = false;
            // The press that opened the list took hold of the thumb, so its release only ends the
            // drag and chooses nothing.
            if (m_openedByBar) return true;
            if (m_open) {
                // A release at the height of the opening press chooses nothing, so a plain click
                // leaves the list open, while press, drag and release picks a row in one go.
                if (m_hovered >= 0 && y != m_pressY) {
                    m_selection = m_hovered;
                    m_open = false;
                    m_relayout = true;
                }
                return true;
            }
            if (inside) {
                m_open = true;
                m_relayout = true;
                return true;
            }
            return false;
        default: return false;
    }
}
