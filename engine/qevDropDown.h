#pragma once
// A scrollable list box with a closed one-row form. Not a control: its owner
// scene draws it and passes the mouse events to it.
#include <cstdint>
#include "engine/qevEventHandler.h"
#include "engine/qevTypes.h"

class qevFont;

class qevDropDown : public qevEventHandler {
public:
    static constexpr int kVisibleRows = 6;

    // Without items the texts "1" to count are generated (and owned).
    qevDropDown(const char* const* items, int32_t count);
    ~qevDropDown() override;

    void Draw(int x, int y, int width, qevColor color, qevFont* font);
    bool OnMouse(int type, int x, int y) override;

    void SetSelection(int32_t index);
    int32_t GetSelection() const { return m_selection; }
    bool IsOpen() const { return m_open; }

    // Layout results, for tests and owners.
    int32_t GetScroll() const { return m_scroll; }
    int32_t GetMaxScroll() const { return m_maxScroll; }
    int32_t GetHovered() const { return m_hovered; }
    const qevRect& GetBox() const { return m_box; }
    const qevRect& GetListRect() const { return m_list; }
    const qevRect& GetBarRect() const { return m_bar; }
    const qevRect& GetThumbRect() const { return m_thumb; }
    int32_t GetCount() const { return m_count; }

private:
    qevDropDown(const qevDropDown&) = delete;
    qevDropDown& operator=(const qevDropDown&) = delete;

    void Layout(int x, int y, int width, qevFont* font);
    void SetScroll(int32_t scroll);
    void PlaceThumb();

    bool m_ownsItems = false;
    qevRect m_box{};
    const char** m_items = nullptr;
    int32_t m_count = 0;
    int32_t m_layoutX = -1, m_layoutY = -1;
    int32_t m_widest = 0;
    int32_t m_hovered = -1;
    int32_t m_selection = 0;
    bool m_open = false;
    bool m_relayout = false;
    bool m_held = false;
    bool m_openedByBar = false;
    int32_t m_pressY = 0;
    bool m_dragging = false;
    bool m_autoScroll = false;
    int32_t m_dragY = 0;
    int32_t m_scroll = 0;
    qevRect m_list{}, m_bar{}, m_thumb{};
    int32_t m_contentHeight = 0;
    int32_t m_maxScroll = 0;
    int32_t m_travelEnd = 0;
    int32_t m_lineHeight = 0;
};
