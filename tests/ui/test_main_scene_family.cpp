// A family saved with villagers opens in the house view and lives: the whole game is
// started (splash, staged loading, menu), the house view is switched to, and its frames
// run headless, each a thirtieth of a second of the test's clock, without sleeping.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "FakeClock.h"
#include "ScratchDir.h"
#include "core/CGameClock.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "ui/intro/theMenuScene.h"
#include "ui/CTipManager.h"
#include "ui/theMainScene.h"
#include "ui/theTipDialog.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CVillagerManager.h"
#include "villagers/ePlanStep.h"

namespace {

struct Member {
    int gender, age;
    int feetX, feetY;  // in the generated house
    const char* name;
};
constexpr Member kFamily[] = {
    {1, 520, 1240, 1250, "Mara"},
    {0, 560, 1320, 1300, "Tobin"},
    {1, 160, 1180, 1330, "Ilse"},
};

class HouseViewFamilyTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = std::make_unique<ScopedHome>(m_scratch.path + "/home");
        WriteFamily();
        state = theGameState::GetInstance();
        game = new theGame();
        qevScreen::Get()->SetPacing(false);
        ASSERT_TRUE(game->Init());
        qevAddFrameHook(&HouseViewFamilyTest::Player, this);
    }
    void TearDown() override {
        qevRemoveFrameHook(&HouseViewFamilyTest::Player, this);
        game->Shutdown();
        delete game;
        theGameState::DestroyInstance();
        qevEventManager::Destroy();
        g_VillagerManager.ResetAll();
        m_home.reset();
    }

    // The family as a player saved it in slot 1, written through the game state.
    void WriteFamily() {
        theGameState* gs = theGameState::GetInstance();
        gs->NewGame();
        for (const Member& m : kFamily) {
            const int slot = g_VillagerManager.AddNewVillager(-1, m.gender, m.age);
            ASSERT_NE(slot, -1);
            CVillager& v = g_VillagerManager.Villagers[slot];
            std::snprintf(v.Identity.Name, sizeof v.Identity.Name, "%s", m.name);
            v.SetFeetPosition(m.feetX, m.feetY);
        }
        std::snprintf(gs->FamilyName, sizeof gs->FamilyName, "%s", "Ashdown");
        gs->CurrentSlot = 1;
        gs->SlotUsed[0] = 1;
        ASSERT_TRUE(gs->Save(1));
        ASSERT_TRUE(gs->Save(0));
        theGameState::DestroyInstance();
        g_VillagerManager.ResetAll();
    }

    // The player in nested loops: reads a tip and closes it, answers a box with Enter.
    static void Player(void* self) {
        auto* t = static_cast<HouseViewFamilyTest*>(self);
        if (++t->nestedFrames > 5000) {
            ADD_FAILURE() << "a nested loop ran for ever";
            qevScreen::Get()->RequestQuit();
        }
        if (g_TipManager.IsDialogOpen()) {
            ++t->tipFrames;
            qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
        } else {
            qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Enter, 0);
        }
    }

    // One frame of the main loop without the frame tick; every 30th a second passes.
    void Frame() {
        game->Update();
        game->Draw();
        fake.clock.ticks += 33;
        if (++m_frames % 30 == 0) fake.clock.now += 1;
    }

    ScratchDir m_scratch;
    std::unique_ptr<ScopedHome> m_home;
    ScopedFakeClock fake;
    theGameState* state = nullptr;
    theGame* game = nullptr;
    long m_frames = 0;
    int nestedFrames = 0;
    int tipFrames = 0;
};

TEST_F(HouseViewFamilyTest, ASavedFamilyOpensInTheHouseViewAndLives) {
    // Splash and staged loading; the loading makes the house view and reads the family.
    Frame();
    fake.clock.now += 5;  // past the splash picture
    for (int i = 0; i < 60 && state->CurrentScene != eScene_Menu; ++i) Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Menu);
    theMainScene* scene = theMainScene::PeekInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->IsActive());
    for (int i = 0; i < 3; ++i) {
        const CVillager& v = g_VillagerManager.GetFamilyMember(i);
        EXPECT_TRUE(v.InUse) << i;
        EXPECT_STREQ(v.Identity.Name, kFamily[i].name);
    }

    // Play leads to the house view.
    state->SwitchScene(eScene_Main);
    Frame();
    ASSERT_TRUE(scene->IsActive());
    EXPECT_FALSE(game->GetMenuScene()->IsActive());
    EXPECT_NE(state->SelectedVillager, -1);  // someone is picked to look at

    const uint32_t gameStart = CGameClock::Now();
    const uint32_t tickStart = scene->GetNextTickTime();
    int startsBefore[3];
    qevPoint feetBefore[3];
    for (int i = 0; i < 3; ++i) {
        startsBefore[i] = g_VillagerManager.GetFamilyMember(i).BehaviorStarts;
        feetBefore[i] = g_VillagerManager.GetFamilyMember(i).GetFeetPosition();
    }
    // Twenty seconds. What the family does is watched frame by frame: a behaviour with a
    // script queues steps, and a walk moves the walker.
    bool scripted = false, planned = false, walked = false, moved = false;
    for (int i = 0; i < 30 * 20; ++i) {
        Frame();
        for (int m = 0; m < 3; ++m) {
            const CVillager& v = g_VillagerManager.GetFamilyMember(m);
            const int b = v.CurrentBehavior;
            scripted = scripted || (b >= 0 && b < eBehavior_NumberOf && g_BehaviorTable.Table[b].Script != nullptr);
            planned = planned || !v.Plan.IsEmpty();
            walked = walked || v.Plan.Steps[0].Opcode == ePlanStep_WalkTo;
            const qevPoint feet = v.GetFeetPosition();
            moved = moved || feet.x != feetBefore[m].x || feet.y != feetBefore[m].y;
        }
    }

    EXPECT_EQ(state->CurrentScene, eScene_Main);          // the family is not lost
    EXPECT_GE(CGameClock::Now(), gameStart + 19);         // time runs while the view shows
    EXPECT_GE(scene->GetNextTickTime(), tickStart + 18);  // the household ticked all along
    EXPECT_LE(uint32_t(qevElapsedSeconds()) - state->LastLifeClockUpdate, 2u);
    for (int i = 0; i < 3; ++i) {
        const CVillager& v = g_VillagerManager.GetFamilyMember(i);
        EXPECT_GT(v.BehaviorStarts, startsBefore[i]) << "villager " << i << " chose what to do";
        EXPECT_TRUE(v.InUse);
    }
    // As far as the behaviours they chose have their scripts, the family uses the house.
    if (scripted) {
        EXPECT_TRUE(planned);
    }
    if (walked) {
        EXPECT_TRUE(moved);
    }

    // The family is saved as it lives on.
    state->SwitchScene(eScene_Menu);
    Frame();
    EXPECT_FALSE(scene->IsActive());
    EXPECT_TRUE(state->Save(1));
}

}  // namespace
