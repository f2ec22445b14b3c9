#pragma once
// Places the house's fixed light sources in the house view and writes them to
// "lsmap.dat". While active the clock is shown at midnight, so every light is visible.
#include <cstdint>

#include "devtools/IEditor.h"

class CLightSourceEditor final : public IEditor {
public:
    static constexpr int kMarkerImage = 364;  // "focus_circle.png"
    static constexpr int kAddedKind = 7;
    static constexpr int kSmallestKind = 3;
    static constexpr int kLargestKind = 11;

    void Reset() override {}
    void Draw() override;
    bool OnChar(int character) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnMouseDrag(int x, int y) override;
    void Activate(bool on) override;

    // Read access for tests.
    int32_t GetSelected() const { return m_selected; }
    void SetSelected(int32_t light) { m_selected = light; }
    bool IsDragging() const { return m_dragging; }
    bool IsModified() const { return m_modified; }
    float GetSavedHourOffset() const { return m_savedHourOffset; }

private:
    // The mouse inside the house view: its world point.
    bool MouseInView(int& worldX, int& worldY) const;

    float m_savedHourOffset = 0.0f;
    int32_t m_selected = -1;
    bool m_dragging = false;
    bool m_modified = false;
};

extern CLightSourceEditor g_LightSourceEditor;
