/*
 * Passes the house view's keys, mouse events and drawing to at most one active map editor, and
 * does nothing while the tools are disabled. The ini setting is read at the first query and then
 * kept in g_enabled. Editors change over in SetActiveEditor alone, which pairs each Activate(true)
 * with a later Activate(false) before another editor starts.
 */
#include "devtools/DevTools.h"

#include "core/theGameState.h"
#include "devtools/CDebugText.h"
#include "devtools/CLightSourceEditor.h"
#include "devtools/CWaypointEditor.h"
#include "engine/qevTypes.h"
#include "engine/qevUtil.h"
#include "villagers/CVillagerManager.h"

namespace DevTools {

namespace {

constexpr int kDebugKey = qevKey_F1 + 2;       // F3
constexpr int kLightsKey = qevKey_F1 + 3;      // F4
constexpr int kWaypointsKey = qevKey_F1 + 4;   // F5
constexpr int kAnimEditorKey = qevKey_F1 + 5;  // F6

int g_enabled = -1;  // not read yet
IEditor* g_active = nullptr;
bool g_debugOverlay = false;

// The active editor's own key closes it; the other editor's key changes straight over.
void Toggle(IEditor* editor) { SetActiveEditor(g_active == editor ? nullptr : editor); }

}  // namespace

bool IsEnabled() {
    if (g_enabled < 0) ReadSetting();
    return g_enabled == 1;
}

void ReadSetting() { SetEnabled(qevReadIniInt("DevTools", 0, "qev.ini") != 0); }

void SetEnabled(bool enabled) {
    g_enabled = enabled ? 1 : 0;
    // Once disabled, OnKey and OnMouse no longer reach the editor, so it has to be closed here,
    // which also lets the light editor put the hour back.
    if (!enabled) {
        SetActiveEditor(nullptr);
        g_debugOverlay = false;
    }
}

IEditor* GetActiveEditor() { return g_active; }

void SetActiveEditor(IEditor* editor) {
    // Activating the light editor twice would save its own night offset over the real one, so the
    // same editor is left alone.
    if (editor == g_active) return;
    if (g_active) g_active->Activate(false);
    g_active = editor;
    if (g_active) {
        g_active->Reset();
        g_active->Activate(true);
    }
}

bool IsDebugOverlayOn() { return g_debugOverlay; }
void SetDebugOverlay(bool on) { g_debugOverlay = on; }

bool OnKey(int type, int code, int character) {
    if (!IsEnabled()) return false;
    // Typed characters go to the active editor only; the function keys are matched on key events
    // below.
    if (type == qevEvent_Char) return g_active && g_active->OnChar(character);
    if (type != qevEvent_Key) return false;
    switch (code) {
        case kDebugKey: g_debugOverlay = !g_debugOverlay; return true;
        case kLightsKey: Toggle(&g_LightSourceEditor); return true;
        case kWaypointsKey: Toggle(&g_WaypointEditor); return true;
        case kAnimEditorKey:
            // The game object activates scene 4 and lets the house view go.
            SetActiveEditor(nullptr);
            if (theGameState::HasInstance()) theGameState::GetInstance()->SwitchScene(eScene_AnimEditor);
            return true;
        default: return g_active && g_active->OnKeyCode(code);
    }
}

bool OnMouse(int type, int x, int y) {
    if (!IsEnabled() || !g_active) return false;
    switch (type) {
        case qevEvent_ButtonDown: return g_active->OnMouseDown(x, y);
        case qevEvent_ButtonUp: return g_active->OnMouseUp(x, y);
        case qevEvent_MouseMove: return g_active->OnMouseDrag(x, y);
        default: return false;
    }
}

void Draw() {
    if (!IsEnabled()) return;
    if (g_active) g_active->Draw();
    if (g_debugOverlay) {
        // Printf only ever moves Y down, so the start position is set again each frame.
        g_DebugText.SetPosition(kDebugTextX, kDebugTextY);
        g_VillagerManager.DrawDebug();
    }
}

void OnHouseViewDeactivated() { SetActiveEditor(nullptr); }

}  // namespace DevTools
