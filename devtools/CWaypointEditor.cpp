/*
 * Shows the waypoints over the house view and lets a developer step through them or move them. The
 * handlers work together through m_selected: a press on a waypoint or the w key sets it,
 * OnMouseDrag moves that point, and a release clears it. Points change in g_Waypoints at once,
 * while S writes them to the file.
 */
#include "devtools/CWaypointEditor.h"

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "world/CCamera.h"
#include "world/CWaypoints.h"

#include <cstdio>

CWaypointEditor g_WaypointEditor;

namespace {

const qevColor kWhite(255, 255, 255, 255);
const qevColor kBlack(0, 0, 0, 255);

// Indexed by waypoint number, so the order must follow g_Waypoints.Points. If kCount grew without
// a new name here, the added entries would be null pointers.
const char* const kNames[CWaypoints::kCount] = {"Village Center", "Test 1", "Test 2", "Test 3", "Rain Lift"};

}  // namespace

const char* CWaypointEditor::WaypointName(int index) {
    return index >= 0 && index < CWaypoints::kCount ? kNames[index] : "";
}

void CWaypointEditor::Draw() {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    qevImage* marker = CImageTable::GetInstance()->GetImage(kMarkerImage);
    for (int i = 0; i < CWaypoints::kCount; ++i) {
        const int x = g_Waypoints.Points[i].x - g_Camera.ScrollX;
        const int y = g_Waypoints.Points[i].y - g_Camera.ScrollY;
        if (marker)
            screen->DrawImageAlpha(marker, x - marker->GetWidth() / 2, y - marker->GetHeight() / 2,
                                   i == m_selected ? 1.0f : 0.5f);
        // The cross reaches 8 pixels to each side of the point and needs no image, so the waypoint
        // shows even when the marker is missing.
        screen->DrawLine(x - 8, y - 8, x + 8, y + 8, kBlack);
        screen->DrawLine(x - 8, y + 8, x + 8, y - 8, kBlack);
    }
    qevFont* font = CTextResources::GetInstance()->GetFont(eFont_Segoe24);
    screen->DrawTextCentred("Waypoint Editor Enabled", 400, 32, kWhite, font);
    screen->DrawText("S: Save Changes", 250, 416, kWhite, font);
    if (m_selected >= 0 && m_selected < CWaypoints::kCount) {
        char line[64];
        std::snprintf(line, sizeof line, "W:aypoint: %s", kNames[m_selected]);
        screen->DrawText(line, 550, 416, kWhite, font);
    }
}

bool CWaypointEditor::OnChar(int c) {
    if (c == 'S' || c == 's') {
        g_Waypoints.Save();  // a failure is logged; the old file stays
        return true;
    }
    if (c != 'w') return false;
    // With five waypoints, no selection (-1) and the last one (4) both lead to 0, while 1 leads to
    // 2.
    m_selected = m_selected < 0 || m_selected >= CWaypoints::kCount - 1 ? 0 : m_selected + 1;
    // The glide ends with the waypoint in the middle of the house view.
    const qevRect view = g_Camera.GetViewRect();
    const qevPoint& p = g_Waypoints.Points[m_selected];
    // GoTo is given a scroll position, not a centre. For a waypoint at x 1000 and a view with left
    // 200 and width 600 it is 500, which puts the waypoint at screen x 500, the view's middle.
    g_Camera.GoTo(p.x - view.left - view.Width() / 2, p.y - view.top - view.Height() / 2);
    return true;
}

bool CWaypointEditor::OnMouseDown(int x, int y) {
    const int found = g_Waypoints.FindAt(x + g_Camera.ScrollX, y + g_Camera.ScrollY);
    if (found < 0) return false;
    m_selected = found;
    return true;
}

// Clearing the selection ends the drag, since OnMouseDrag goes by m_selected alone.
bool CWaypointEditor::OnMouseUp(int, int) {
    m_selected = -1;
    return false;
}

bool CWaypointEditor::OnMouseDrag(int x, int y) {
    if (m_selected < 0 || m_selected >= CWaypoints::kCount) return false;
    const int wx = x + g_Camera.ScrollX;
    const int wy = y + g_Camera.ScrollY;
    g_Waypoints.Points[m_selected] = qevPoint{wx, wy};
    g_Camera.EdgeScroll(wx, wy);
    return true;
}
