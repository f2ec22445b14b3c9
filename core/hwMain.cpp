// Entry point body; lives in the library so tests can drive it.
#include <SDL.h>

#include <memory>

#include "core/hwMain.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevLog.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"

namespace {
const char kInstanceName[] = "Hearthwick2-089FA840-B10D-11D3-BC36-006067709674";
}

int hwMain() {
    // Before anything else, so Ctrl+C always ends in the normal shutdown.
    platform::InstallQuitSignals();

    // Another instance runs: it has been asked to come to the front.
    if (!platform::AcquireSingleInstance(kInstanceName)) return 0;

    theGameState* state = theGameState::GetInstance();
    // Another user's process on our name: we run, and the log says why.
    if (const char* note = platform::SingleInstanceNote(); note[0] != '\0') qevLog::Get()->Printf("%s", note);
    SDL_SetHint(SDL_HINT_APP_NAME, state->GetTitle());

    auto game = std::make_unique<theGame>();
    if (game->Init()) {
        game->Run();
        game->Shutdown();
    }
    game.reset();  // the engine goes with it, before the game state

    theGameState::DestroyInstance();
    qevEventManager::Destroy();
    platform::ReleaseSingleInstance();
    return 0;
}
