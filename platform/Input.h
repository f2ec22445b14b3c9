#pragma once
// Mouse state as the window system reports it, with a seam so tests can
// supply synthetic positions and button states (dragging, releases outside).

namespace platform {

struct InputState {
    int x = 0, y = 0;  // back-buffer (logical) coordinates
    bool leftDown = false;
};

// Mouse position in window coordinates (real) or back-buffer coordinates
// (override). Returns true when the override supplied it.
bool MouseWindowPosition(int* x, int* y);
bool LeftButtonDown();

// Test aid: while set, the mouse is this state instead of the window system's.
// A warp moves the override's position. nullptr puts the real mouse back.
void SetInputOverride(InputState* state);
InputState* GetInputOverride();

}  // namespace platform
