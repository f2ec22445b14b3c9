// The help scene as the game object keeps it: made while loading, kept until shutdown,
// shown when the game switches to it and left with F1.
#include <gtest/gtest.h>

#include "../../core/GameLoopFixture.h"
#include "ui/intro/theSplashScene.h"
#include "ui/menus/theHelpScene.h"

namespace {

class HelpInGameTest : public GameLoopTest {};

TEST_F(HelpInGameTest, MadeWhileLoadingShownOnRequestAndLeftWithF1) {
    EXPECT_EQ(game->GetHelpScene(), nullptr);
    Frame();
    fake.clock.now += theSplashScene::kPictureSeconds;
    Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Loading);
    for (int i = 0; i < 30 && state->CurrentScene != eScene_Menu; ++i) Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Menu);
    qevScene* help = game->GetHelpScene();
    ASSERT_NE(help, nullptr);
    // The picture is the committed help text, taller than the screen.
    EXPECT_GT(static_cast<theHelpScene*>(help)->GetMaxScroll(), 0);

    state->SwitchScene(eScene_Help);
    Frame();
    EXPECT_TRUE(help->IsActive());
    EXPECT_FALSE(qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, 0));
    EXPECT_EQ(state->CurrentScene, eScene_Main);
    EXPECT_EQ(state->PreviousScene, eScene_Help);
}

}  // namespace
