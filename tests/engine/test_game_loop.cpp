/*
 * Runs the engine's main loop against a fake clock with a game that only counts its updates and
 * draws. Building the game creates the screen from the current TestGameState, so the state has to
 * exist first, and destroying the game takes the screen down again. The loop is ended by a quit
 * requested in Update, by an SDL_QUIT event or by a screen that failed, and the counters show how
 * many frames ran.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "FakeClock.h"
#include "TestGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevGame.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"

namespace {
class CountingGame : public qevGame {
public:
    bool Init() override { return true; }
    void Shutdown() override {}
    void Update() override {
        ++updates;
        // The counter has already gone up, so quitInUpdate counts from 1, and its default of -1
        // never matches.
        if (updates == quitInUpdate && qevScreen::Get()) qevScreen::Get()->RequestQuit();
    }
    void Draw() override { ++draws; }
    int updates = 0, draws = 0, quitInUpdate = -1;
};
}  // namespace

TEST(GameLoop, ScreenComesFromTheGameState) {
    ScopedFakeClock fake;
    TestGameState state;
    state.width = 800;
    {
        CountingGame game;
        qevScreen* screen = qevScreen::Get();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetWidth(), 800);
        EXPECT_EQ(screen->GetHeight(), 768);
        EXPECT_EQ(screen->GetFrameRate(), 30);
        qevEventManager::Get();
        qevLog::Get();
    }
    EXPECT_EQ(qevScreen::Get(), nullptr);  // the destructor tore the engine down
}

TEST(GameLoop, QuitInTheFirstFrameStillPresentsIt) {
    ScopedFakeClock fake;
    TestGameState state;
    CountingGame game;
    qevScreen::Get()->SetPacing(false);
    game.quitInUpdate = 1;
    fake.clock.ticks = 5000;
    game.Run();
    EXPECT_EQ(game.updates, 1);
    EXPECT_EQ(game.draws, 1);
    // At 30 frames a second a frame lasts 1000 / 30 = 33 whole milliseconds, so the deadline is
    // 5000 + 33.
    EXPECT_EQ(qevScreen::Get()->Impl()->nextDeadline, 5033u);  // the frame tick ran
}

TEST(GameLoop, RunsUntilTheWindowIsClosed) {
    ScopedFakeClock fake;
    TestGameState state;
    CountingGame game;
    qevScreen::Get()->SetPacing(false);
    game.quitInUpdate = 3;
    game.Run();
    EXPECT_EQ(game.updates, 3);
}

TEST(GameLoop, QuitEventEndsTheLoopAfterItsFrame) {
    ScopedFakeClock fake;
    TestGameState state;
    CountingGame game;
    qevScreen::Get()->SetPacing(false);
    // Clears events left in SDL's queue, so that only the quit pushed below can end the loop.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    SDL_PushEvent(&ev);
    game.Run();
    EXPECT_EQ(game.updates, 1);
    EXPECT_EQ(game.draws, 1);
}

TEST(GameLoop, FailedScreenRunsOneFrame) {
    ScopedFakeClock fake;
    TestGameState state;
    state.width = -1;  // no back buffer
    CountingGame game;
    ASSERT_NE(qevScreen::Get(), nullptr);
    // The screen object exists even though its set-up failed, with the quit already requested. Run
    // looks at that only after a frame, hence one update.
    EXPECT_TRUE(qevScreen::Get()->IsQuitRequested());
    game.Run();
    EXPECT_EQ(game.updates, 1);
}

TEST(GameLoop, WithoutAGameStateNothingIsCreated) {
    // A state left over from another test would let the game create a screen and defeat the check.
    ASSERT_EQ(qevGameState::Get(), nullptr);
    CountingGame game;
    EXPECT_EQ(qevScreen::Get(), nullptr);
    game.Run();
    EXPECT_EQ(game.updates, 0);
}
