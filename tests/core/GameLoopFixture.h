#pragma once
// The whole game object on a fake clock: made and initialised for each test, shut down
// after it, and run a frame at a time.
#include <gtest/gtest.h>

#include "FakeClock.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "villagers/CVillagerManager.h"

class GameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = theGameState::GetInstance();
        game = new theGame();
        qevScreen::Get()->SetPacing(false);
        ASSERT_TRUE(game->Init());
    }
    void TearDown() override {
        game->Shutdown();
        delete game;
        ForgetVillagerImages();
        theGameState::DestroyInstance();
        qevEventManager::Destroy();
    }
    // The villager images went with the image table at shutdown.
    static void ForgetVillagerImages() {
        CVillagerManager& m = g_VillagerManager;
        m.ShadowImage = m.SelectionRing = nullptr;
        m.FemaleHeads = m.FemaleBodies = m.FemaleActions = m.MaleHeads = m.MaleBodies = m.MaleActions = nullptr;
        m.CarryingIcons = m.SmallCollectables = m.Ripple = nullptr;
    }
    // One frame of the main loop without the frame tick.
    void Frame() {
        game->Update();
        game->Draw();
        fake.clock.ticks += 33;
    }

    ScopedFakeClock fake;
    theGameState* state = nullptr;
    theGame* game = nullptr;
};
