#pragma once
// The whole game object with the game's own pictures, a scratch home for its saves and a
// fake clock: made and initialised for each test, a frame hook that runs inside modal loops
// too, and shut down after the test (or earlier, by the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "FakeClock.h"
#include "FreshManagers.h"
#include "ScratchDir.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScene.h"
#include "engine/qevScreen.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"

class GameInHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<ScopedHome>(scratch.path + "/home");
        std::filesystem::create_directories(scratch.path + "/home/Documents");
        theGameState::DestroyInstance();
        state = theGameState::GetInstance();
        game = new theGame();
        qevScreen::Get()->SetPacing(false);
        ASSERT_TRUE(game->Init());
        qevAddFrameHook(&GameInHomeTest::Hook, this);
    }
    void TearDown() override {
        qevRemoveFrameHook(&GameInHomeTest::Hook, this);
        if (game) ShutDown();
        LeaveFreshManagers();
        theGameState::DestroyInstance();
        qevEventManager::Destroy();
        home.reset();
    }
    void ShutDown() {
        game->Shutdown();
        delete game;
        game = nullptr;
    }
    // One frame of the main loop without the frame tick, the frame hooks included.
    void Frame() {
        game->Update();
        game->Draw();
        qevRunFrameHooks();
        fake.clock.ticks += 17;
    }
    static void Click(int x, int y) {
        qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
        qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    }
    static void ClickControl(qevScene& scene, int id) {
        qevRect r{};
        qevControl* c = scene.FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        c->GetRect(r);
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Runs on every frame, the frames of modal loops included.
    virtual void OnHookFrame() {}

    ScratchDir scratch;
    std::unique_ptr<ScopedHome> home;
    ScopedFakeClock fake;
    theGameState* state = nullptr;
    theGame* game = nullptr;

private:
    static void Hook(void* self) { static_cast<GameInHomeTest*>(self)->OnHookFrame(); }
};
