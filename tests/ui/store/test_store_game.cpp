// The store through the game object, with the game's own pictures: from the house view's
// Store button into the store's top menu and back with Done.
#include <gtest/gtest.h>

#include "../GameInHomeFixture.h"
#include "ui/CTipManager.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/theMainScene.h"
#include "ui/theTipDialog.h"

namespace {

class StoreGameTest : public GameInHomeTest {
protected:
    bool FramesUntil(int scene, int limit = 60) {
        for (int i = 0; i < limit && state->CurrentScene != scene; ++i) Frame();
        return state->CurrentScene == scene;
    }
    // Tip bubbles are closed as they come.
    void OnHookFrame() override {
        if (g_TipManager.IsDialogOpen()) qevEventManager::Get()->PostMessage(qevMsg_Clicked, theTipDialog::kOkButton);
        if (++hookFrames > 2000) {
            ADD_FAILURE() << "a modal loop ran for ever";
            qevScreen::Get()->RequestQuit();
        }
    }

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
