// The animation editor as the game object runs it: made while loading, scene 4 shows it,
// and its Escape leaves for the house view.
#include <gtest/gtest.h>

#include "../core/GameLoopFixture.h"
#include "ui/intro/theSplashScene.h"

namespace {

class AnimEditorInGameTest : public GameLoopTest {};

}  // namespace

TEST_F(AnimEditorInGameTest, MadeInLoadingStepFiveAndShownAsSceneFour) {
    Frame();
    fake.clock.now += theSplashScene::kPictureSeconds;
    Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Loading);
    for (int step = 0; step < 5; ++step) Frame();
    EXPECT_EQ(game->GetAnimEditorScene(), nullptr);
    Frame();
    ASSERT_NE(game->GetAnimEditorScene(), nullptr);
    for (int i = 0; i < 30 && state->CurrentScene != eScene_Menu; ++i) Frame();

    state->SwitchScene(eScene_AnimEditor);
    Frame();
    qevScene* editor = game->GetAnimEditorScene();
    EXPECT_TRUE(editor->IsActive());
    EXPECT_TRUE(qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Escape, 0));
    EXPECT_FALSE(editor->IsActive());
    EXPECT_EQ(state->CurrentScene, eScene_Main);
    EXPECT_EQ(state->PreviousScene, eScene_AnimEditor);
}
