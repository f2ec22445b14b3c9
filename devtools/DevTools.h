#pragma once
// The way into the developer tools from the house view: the developer keys, the active
// map editor's input and overlay, and the debug lines. All of it stays shut unless
// "qev.ini" holds DevTools=1, so a player never meets an editor that rewrites the data
// files beside the program.
//
// Keys (house view): F3 debug lines on/off, F4 light-source editor on/off, F5 waypoint
// editor on/off, F6 the animation editor scene.
class IEditor;

namespace DevTools {

constexpr int kDebugTextX = 72;
constexpr int kDebugTextY = 56;

// The setting is read on first use.
bool IsEnabled();
void ReadSetting();
void SetEnabled(bool enabled);

// First in the house view's key handler. True: taken; the house view does nothing else
// with the key.
bool OnKey(int type, int code, int character);
// First in the house view's mouse handler: the active editor's presses, moves and
// releases. True: taken.
bool OnMouse(int type, int x, int y);
// Last in the house view's drawing: the active editor's overlay, then the debug lines.
void Draw();
// The house view goes: the active editor is switched off.
void OnHouseViewDeactivated();

IEditor* GetActiveEditor();
// Switches the active editor off and the given one (reset) on; none for nullptr.
void SetActiveEditor(IEditor* editor);
bool IsDebugOverlayOn();
void SetDebugOverlay(bool on);

}  // namespace DevTools
