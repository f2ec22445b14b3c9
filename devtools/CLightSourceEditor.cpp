/*
 * Lets a developer add, move, resize and delete light sources over a house view held at night.
 * Draw also does the picking: while the mouse is in the view it stores the light found there in
 * m_selected, and the key and mouse handlers act on that index. Edits go straight into
 * g_Daylight.Lights and set m_modified, which keeps the save reminder on screen until SaveLightMap
 * succeeds.
 */
#include "devtools/CLightSourceEditor.h"

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "world/CCamera.h"
#include "world/sky/CDaylight.h"

CLightSourceEditor g_LightSourceEditor;

namespace {

const qevColor kWhite(255, 255, 255, 255);

qevFont* Font() { return CTextResources::GetInstance()->GetFont(eFont_Segoe24); }

// Takes screen coordinates, before any scroll is added, and counts all four edges as inside.
bool InView(int x, int y) {
    const qevRect view = g_Camera.GetViewRect();
    return x >= view.left && x <= view.right && y >= view.top && y <= view.bottom;
}

}  // namespace

// On false the two outputs are left untouched. A mouse x of 300 with ScrollX 500 gives world x
// 800.
bool CLightSourceEditor::MouseInView(int& worldX, int& worldY) const {
    qevPoint mouse;
    qevGetMousePosition(mouse);
    if (!InView(mouse.x, mouse.y)) return false;
    worldX = mouse.x + g_Camera.ScrollX;
    worldY = mouse.y + g_Camera.ScrollY;
    return true;
}

void CLightSourceEditor::Activate(bool on) {
    if (on) {
        // Hour 0 whatever the clock says: night, with every light showing.
        m_savedHourOffset = g_Daylight.HourOffset;
        g_Daylight.HourOffset = 0.0f;
        // The offset has to be zero before GetHour is read, or the old offset would be counted
        // into the new one. At hour 14.5 the offset becomes -14.5.
        g_Daylight.HourOffset = -g_Daylight.GetHour();
        // Reset does nothing in this editor, so a drag cut short by switching off is ended here.
        m_dragging = false;
    } else {
        g_Daylight.HourOffset = m_savedHourOffset;
    }
}

void CLightSourceEditor::Draw() {
    qevImage* marker = CImageTable::GetInstance()->GetImage(kMarkerImage);
    g_Daylight.DrawNight();
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    qevFont* font = Font();
    screen->DrawTextCentred("Light Source Editor Enabled (F4 to exit)", 400, 32, kWhite, font);
    int wx = 0, wy = 0;
    if (MouseInView(wx, wy)) {
        const int w = marker ? marker->GetWidth() : 0;
        const int h = marker ? marker->GetHeight() : 0;
        // The marker's width is the search size, 0 when the image is missing. With the mouse
        // outside the view this is skipped and the last selection stays.
        m_selected = g_Daylight.FindLightAt(wx, wy, w);
        if (m_selected >= 0 && m_selected < CDaylight::kLights) {
            const CLightSource& light = g_Daylight.Lights[m_selected];
            if (marker)
                screen->DrawImage(marker, light.X - w / 2 - g_Camera.ScrollX, light.Y - h / 2 - g_Camera.ScrollY);
            screen->DrawText("Click and Drag to reposition", 250, 320, kWhite, font);
            screen->DrawText("+/-: To change size", 250, 340, kWhite, font);
            screen->DrawText("D: Delete Light Source", 250, 360, kWhite, font);
        }
        screen->DrawText("L: Add Light Source", 250, 380, kWhite, font);
    }
    if (m_modified) screen->DrawText("S: Save Changes", 250, 400, kWhite, font);
}

bool CLightSourceEditor::OnChar(int c) {
    CLightSource* light = m_selected >= 0 && m_selected < CDaylight::kLights ? &g_Daylight.Lights[m_selected] : nullptr;
    switch (c) {
        case '+':
            if (light) {
                // Sizes go round: 10 becomes 11, and 11 becomes 3. The image is made again after
                // Kind has changed, from the updated light.
                light->Kind = light->Kind < kLargestKind ? light->Kind + 1 : kSmallestKind;
                g_Daylight.CreateLightImage(*light);
            }
            m_modified = true;
            return true;
        case '-':
            if (light) {
                // The same round backwards: 4 becomes 3, and 3 becomes 11.
                light->Kind = light->Kind > kSmallestKind ? light->Kind - 1 : kLargestKind;
                g_Daylight.CreateLightImage(*light);
            }
            m_modified = true;
            return true;
        case 'D':
        case 'd':
            g_Daylight.RemoveLight(m_selected);
            m_modified = true;
            return true;
        case 'L':
        case 'l': {
            int wx = 0, wy = 0;
            if (MouseInView(wx, wy)) g_Daylight.AddLight(kAddedKind, wx, wy);
            m_modified = true;
            return true;
        }
        case 'S':
        case 's':
            // A failed save (logged) keeps the reminder that the map still differs.
            if (g_Daylight.SaveLightMap()) m_modified = false;
            return true;
        default: return false;
    }
}

// A press away from any light is not taken, so the house view can still use it.
bool CLightSourceEditor::OnMouseDown(int, int) {
    if (m_selected < 0) return false;
    m_dragging = true;
    return true;
}

bool CLightSourceEditor::OnMouseUp(int, int) {
    if (!m_dragging) return false;
    m_dragging = false;
    return true;
}

bool CLightSourceEditor::OnMouseDrag(int x, int y) {
    if (!m_dragging) return false;
    const int wx = x + g_Camera.ScrollX;
    const int wy = y + g_Camera.ScrollY;
    if (m_selected >= 0 && m_selected < CDaylight::kLights) {
        // The light's centre goes to the mouse point itself; no grab offset is kept, so it jumps
        // there on the first move.
        g_Daylight.Lights[m_selected].X = wx;
        g_Daylight.Lights[m_selected].Y = wy;
    }
    g_Camera.EdgeScroll(wx, wy);
    m_modified = true;
    return true;
}
