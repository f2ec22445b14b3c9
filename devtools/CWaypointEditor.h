#pragma once
// Moves the five named waypoints of the house world and writes them to "wpts.dat".
#include <cstdint>

#include "devtools/IEditor.h"

class CWaypointEditor final : public IEditor {
public:
    // One of the image table's small markers ("greenLight.png").
    static constexpr int kMarkerImage = 283;

    static const char* WaypointName(int index);

    void Reset() override { m_selected = -1; }
    void Draw() override;
    bool OnChar(int character) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnMouseDrag(int x, int y) override;
    void Activate(bool) override {}

    int32_t GetSelected() const { return m_selected; }

private:
    int32_t m_selected = -1;
};

extern CWaypointEditor g_WaypointEditor;
