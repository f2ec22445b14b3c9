#include "platform/Input.h"

#include <SDL.h>

namespace platform {

namespace {
InputState* g_override = nullptr;
}

bool MouseWindowPosition(int* x, int* y) {
    if (g_override) {
        *x = g_override->x;
        *y = g_override->y;
        return true;
    }
    SDL_GetMouseState(x, y);
    return false;
}

bool LeftButtonDown() {
    if (g_override) return g_override->leftDown;
    // The global state still sees a release that happened outside the window.
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

void SetInputOverride(InputState* state) { g_override = state; }

InputState* GetInputOverride() { return g_override; }

}  // namespace platform
