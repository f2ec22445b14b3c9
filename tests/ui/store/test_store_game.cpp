// The store through the game object, with the game's own pictures: from the house view's
// Store button into the store's top menu and back with Done.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "FakeClock.h"
#include "ScratchDir.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"
#include "ui/CTipManager.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/theMainScene.h"
#include "ui/theTipDialog.h"

namespace {

class StoreGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<ScopedHome>(scratch.path + "/home");
        std::filesystem::create_directories(scratch.path + "/home/Documents");
        theGameState::DestroyInstance();
        state = theGameState::GetInstance();
        game = new theGame();
        qevScreen::Get()->SetPacing(false);
        ASSERT_TRUE(game->Init());
        qevAddFrameHook(&StoreGameTest::Hook, this);
    }
    void TearDown() override {
        qevRemoveFrameHook(&StoreGameTest::Hook, this);
        game->Shutdown();
        delete game;
        theGameState::DestroyInstance();
        qevEventManager::Destroy();
        home.reset();
    }
    void Frame() {
        game->Update();
        game->Draw();
        qevRunFrameHooks();
        fake.clock.ticks += 17;
    }
    bool FramesUntil(int scene, int limit = 60) {
        for (int i = 0; i < limit && state->CurrentScene != scene; ++i) Frame();
        return state->CurrentScene == scene;
    }
    static void ClickControl(qevScene& scene, int id) {
        qevRect r{};
        qevControl* c = scene.FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        c->GetRect(r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
        qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    }
    // Tip bubbles are closed as they come.
    static void Hook(void* self) {
        auto* t = static_cast<StoreGameTest*>(self);
        if (g_TipManager.IsDialogOpen()) qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
        if (++t->hookFrames > 2000) {
            ADD_FAILURE() << "a modal loop ran for ever";
            qevScreen::Get()->RequestQuit();
        }
    }

    ScratchDir scratch;
    std::unique_ptr<ScopedHome> home;
    ScopedFakeClock fake;
    theGameState* state = nullptr;
    theGame* game = nullptr;
    int hookFrames = 0;
};

TEST_F(StoreGameTest, TheHouseViewsStoreButtonLeadsToTheStoreAndDoneBack) {
    Frame();
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, 0);  // the splash's way to the house
    Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Main);
    theMainScene* house = theMainScene::PeekInstance();
    ASSERT_NE(house, nullptr);
    ASSERT_TRUE(house->IsActive());

    ClickControl(*house, theMainScene::kStoreButton);
    ASSERT_TRUE(FramesUntil(eScene_Store));
    Frame();
    ASSERT_TRUE(CScrollingStoreScene::HasInstance());
    CScrollingStoreScene* store = CScrollingStoreScene::GetInstance();
    EXPECT_TRUE(store->IsActive());
    EXPECT_FALSE(house->IsActive());
    EXPECT_EQ(store->GetCategory(), CScrollingStoreScene::kStoreMenu);
    EXPECT_EQ(store->GetRowCount(), 8);

    ClickControl(*store, CScrollingStoreScene::kDoneButton);
    ASSERT_TRUE(FramesUntil(eScene_Main));
    Frame();
    EXPECT_TRUE(house->IsActive());
    EXPECT_FALSE(store->IsActive());
}

}  // namespace
