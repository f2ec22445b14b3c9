// The family screens through the game object: the house view's keys and the proposal
// open them, the game makes and shows them, and their ways out lead back to the house.
#include <gtest/gtest.h>

#include "../GameInHomeFixture.h"
#include "ui/CTipManager.h"
#include "ui/family/CAchievementsScene.h"
#include "ui/family/CCollectionScene.h"
#include "ui/family/CDatingScene.h"
#include "ui/family/CFamilyTreeScene.h"
#include "ui/theMainScene.h"
#include "ui/theTipDialog.h"
#include "villagers/CVillagerManager.h"

class FamilyScreensGameTest : public GameInHomeTest {
protected:
    void SetUp() override {
        GameInHomeTest::SetUp();
        if (HasFatalFailure()) return;
        // F1 on the splash: every loading step, then the house view.
        Frame();
        qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, 0);
        Frame();
        ASSERT_EQ(state->CurrentScene, eScene_Main);
        ASSERT_NE(theMainScene::PeekInstance(), nullptr);
        ASSERT_TRUE(theMainScene::PeekInstance()->IsActive());
    }
    // Tip bubbles over the screens are closed as they come.
    void OnHookFrame() override {
        if (g_TipManager.IsDialogOpen()) qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
    }
    static void Char(int c) { qevEventManager::Get()->PostKey(qevEvent_Char, 0, c); }
    static void Key(int code) { qevEventManager::Get()->PostKey(qevEvent_Key, code, 0); }
    // The scene of the id is the one shown, the house view is not.
    void ExpectShown(qevScene* scene, int id) {
        EXPECT_EQ(state->CurrentScene, id);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->IsActive()) << id;
        EXPECT_FALSE(theMainScene::PeekInstance()->IsActive()) << id;
    }
    void ExpectHouse() {
        EXPECT_EQ(state->CurrentScene, eScene_Main);
        EXPECT_TRUE(theMainScene::PeekInstance()->IsActive());
    }
};

TEST_F(FamilyScreensGameTest, TheHouseViewsKeysOpenTheScreensAndEscapeComesBack) {
    EXPECT_TRUE(CAchievementsScene::HasInstance()) << "made by the loading";
    EXPECT_TRUE(CCollectionScene::HasInstance());
    EXPECT_TRUE(CDatingScene::HasInstance());
    EXPECT_TRUE(CFamilyTreeScene::HasInstance());
    const struct {
        char key;
        int scene;
        qevScene* screen;
    } cases[] = {{'t', eScene_Goals, CAchievementsScene::GetInstance()},
                 {'c', eScene_Collections, CCollectionScene::GetInstance()},
                 {'F', eScene_FamilyTree, CFamilyTreeScene::GetInstance()}};
    for (const auto& c : cases) {
        Char(c.key);
        EXPECT_EQ(state->CurrentScene, c.scene) << c.key;
        Frame();
        ExpectShown(c.screen, c.scene);
        Frame();
        Key(qevKey_Escape);
        Frame();
        ExpectHouse();
        EXPECT_FALSE(c.screen->IsActive()) << c.key;
    }
}

TEST_F(FamilyScreensGameTest, TheDoneButtonsLeadBackToo) {
    const struct {
        int scene, done;
        qevScene* screen;
    } cases[] = {{eScene_Goals, CAchievementsScene::kDoneButton, CAchievementsScene::GetInstance()},
                 {eScene_Collections, CCollectionScene::kDoneButton, CCollectionScene::GetInstance()},
                 {eScene_FamilyTree, CFamilyTreeScene::kDoneButton, CFamilyTreeScene::GetInstance()}};
    for (const auto& c : cases) {
        state->SwitchScene(c.scene);
        Frame();
        ExpectShown(c.screen, c.scene);
        ClickControl(*c.screen, c.done);
        Frame();
        ExpectHouse();
    }
}

// The house view switches to the dating scene when it opens a proposal.
TEST_F(FamilyScreensGameTest, AProposalOpensTheDatingSceneAndRejectReturns) {
    CVillager& mother = g_VillagerManager.Villagers[0];
    mother.InUse = 1;
    mother.MovedOut = 0;
    mother.Stats.Health = 80;
    mother.Identity.Gender = 1;
    mother.Identity.Age = 560;
    mother.Career.CareerId = 3;
    mother.Career.Level = 0;
    state->SwitchScene(eScene_Dating);
    Frame();
    CDatingScene* dating = CDatingScene::GetInstance();
    ExpectShown(dating, eScene_Dating);
    EXPECT_NE(dating->GetCandidate(), -1);
    ClickControl(*dating, CDatingScene::kRejectButton);
    Frame();
    ExpectHouse();
}
