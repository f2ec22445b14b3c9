/*
 * Checks that the game state starts on the splash scene with its title.
 */
#include <gtest/gtest.h>
#include "core/theGameState.h"

TEST(GameStateSmoke, StartsOnSplash) {
    theGameState* gs = theGameState::GetInstance();
    EXPECT_EQ(gs->CurrentScene, eScene_Splash);
    EXPECT_STREQ(gs->GetTitle(), "Hearthwick 2");
    theGameState::DestroyInstance();
}
