/*
 * Makes the screen from the state object's settings, then repeats update, draw and frame tick
 * until the screen reports a quit request. The state object must be registered before this is
 * constructed, or no screen is made here. Run returns at once without a screen, and otherwise does
 * at least one frame.
 */
#include "engine/qevGame.h"

#include "engine/qevEventManager.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"

qevGame::qevGame() {
    qevGameState* state = qevGameState::Get();
    if (!state) return;
    qevScreen* screen = qevScreen::Create(state->GetScreenWidth(), state->GetScreenHeight(), state->GetTitle(),
                                          state->IsWindowed(), state->GetBitsPerPixel());
    if (screen) screen->SetFrameRate(state->GetFrameRate());
}

qevGame::~qevGame() {
    qevScreen::Destroy();
    qevEventManager::Destroy();
    qevLog::Destroy();
}

void qevGame::Run() {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    do {
        Update();
        // The frame's draws are kept and made at the frame tick, where they changed.
        screen->BeginFrame();
        Draw();
        screen->FrameTick();
    } while (!screen->IsQuitRequested());
}
