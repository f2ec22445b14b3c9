// The way in through the game object, with the game's own pictures: a first start closed
// during the splash, the splash's F1 shortcut, and a new player's whole road from the
// splash to the house view, played with posted clicks and keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GameInHomeFixture.h"
#include "ui/CTipManager.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CStoryScene.h"
#include "ui/intro/theMenuScene.h"
#include "ui/theMainScene.h"
#include "villagers/CVillagerManager.h"

class WayInGameTest : public GameInHomeTest {
protected:
    // Frames until the scene is current (at most `limit`).
    bool FramesUntil(int scene, int limit = 200) {
        for (int i = 0; i < limit && state->CurrentScene != scene; ++i) Frame();
        return state->CurrentScene == scene;
    }
    void OnHookFrame() override {
        ++hookFrames;
        if (onFrame) onFrame(hookFrames);
        // A dialog nobody answers would hold the test for ever.
        if (onFrame && hookFrames > 600) {
            ADD_FAILURE() << "a modal loop ran 600 frames";
            qevScreen::Get()->RequestQuit();
        }
    }
    std::string SlotPath(int slot) {
        return scratch.path + "/home/Documents/QEV/" + platform::ProgramName() + "/Hearthwick 2" +
               std::to_string(slot) + ".qev";
    }

    int hookFrames = 0;
    std::function<void(int)> onFrame;
};

TEST_F(WayInGameTest, AFirstStartClosedDuringTheSplashWritesFiveNewPlayers) {
    ASSERT_FALSE(std::filesystem::exists(SlotPath(0)));
    Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Splash);
    ShutDown();
    theGameState::DestroyInstance();
    theGameState* gs = theGameState::GetInstance();  // reads slot 0 as it stands
    ASSERT_TRUE(std::filesystem::exists(SlotPath(0)));
    EXPECT_EQ(gs->CurrentSlot, 0u);
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(gs->PlayerNames[i], "NEW PLAYER") << i;
    EXPECT_FALSE(std::filesystem::exists(SlotPath(1))) << "no family is written before one is saved";
}

TEST_F(WayInGameTest, F1OnTheSplashRunsTheLoadingBeforeTheHouseView) {
    Frame();
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, 0);
    EXPECT_EQ(state->CurrentScene, eScene_Main);
    EXPECT_EQ(game->GetLoadingStep(), 0);
    Frame();
    EXPECT_EQ(game->GetLoadingStep(), 7) << "every step ran in that one frame";
    EXPECT_NE(game->GetMenuScene(), nullptr);
    EXPECT_NE(game->GetVillagerScene(), nullptr);
    EXPECT_TRUE(CAdoptionScene::HasInstance());
    EXPECT_EQ(state->CurrentScene, eScene_Main);
    EXPECT_FALSE(game->GetMenuScene()->IsActive()) << "no menu on the way";
    ASSERT_NE(theMainScene::PeekInstance(), nullptr);
    EXPECT_TRUE(theMainScene::PeekInstance()->IsActive());
    EXPECT_EQ(game->GetLoadingScene(), nullptr) << "gone once the house view is up";
}

// Splash, loading, menu Play, a name, Skip All, Adopt: a family of one in slot 1.
TEST_F(WayInGameTest, ANewPlayerGoesFromTheSplashToTheHouseWithAFamily) {
    Frame();
    Click(500, 400);  // skips the splash
    ASSERT_TRUE(FramesUntil(eScene_Menu));
    Frame();
    hookFrames = 0;
    onFrame = [&](int frame) {
        if (frame == 6) {
            for (char c : std::string("Ashdown")) qevEventManager::Get()->PostKey(qevEvent_Char, 0, c);
            qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Enter, 0);
            qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Enter, 0);
        }
    };
    ClickControl(*game->GetMenuScene(), theMenuScene::kPlayButton);
    onFrame = nullptr;
    EXPECT_EQ(state->CurrentScene, eScene_Story);
    ASSERT_TRUE(std::filesystem::exists(SlotPath(1)));
    Frame();
    Frame();
    ClickControl(*CStoryScene::GetInstance(), CStoryScene::kSkipButton);
    EXPECT_EQ(state->CurrentScene, eScene_Adoption);
    // The certificate's first frame opens the first tutorial tip, a bubble the scene runs
    // under; Adopt is clicked while it shows.
    int adopted = -1;
    hookFrames = 0;
    onFrame = [&](int frame) {
        CAdoptionScene* adoption = CAdoptionScene::GetInstance();
        if (frame != 10 || !adoption->IsActive()) return;
        EXPECT_TRUE(g_TipManager.IsDialogOpen());
        adopted = adoption->GetCandidate();
        ClickControl(*adoption, CAdoptionScene::kAdoptButton);
    };
    ASSERT_TRUE(FramesUntil(eScene_Main, 20));
    onFrame = nullptr;
    ASSERT_NE(adopted, -1);
    Frame();
    ASSERT_NE(theMainScene::PeekInstance(), nullptr);
    EXPECT_TRUE(theMainScene::PeekInstance()->IsActive());
    ShutDown();

    theGameState::DestroyInstance();
    theGameState* gs = theGameState::GetInstance();
    EXPECT_EQ(gs->CurrentSlot, 1u);
    EXPECT_STREQ(gs->PlayerNames[0], "Ashdown");
    gs->NewGame();
    ASSERT_TRUE(gs->Load(1));
    EXPECT_STREQ(gs->FamilyName, "Ashdown");
    int inUse = 0;
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) inUse += g_VillagerManager.Villagers[i].InUse;
    EXPECT_EQ(inUse, 1);
    EXPECT_EQ(g_VillagerManager.Villagers[adopted].InUse, 1);
}
