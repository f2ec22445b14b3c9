#pragma once
// The store over a household: the house view made (the storage tray and the scene to go
// back to) but inactive, the store shown as the current scene, and a player that answers
// the store's dialogs: the purchase dialog with a chosen button, message boxes with a
// chosen key. Clicks go through the event manager.
#include <string>

#include "ui/MainSceneFixture.h"
#include "core/CInventory.h"
#include "core/CStoreCatalog.h"
#include "engine/qevTextControl.h"
#include "ui/store/CBankingDlg.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/store/thePurchaseDialog.h"

class StoreSceneTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        answerKey = 0;  // no key of the house view's player: this one answers
        scene->SetActive(false);
        qevAddFrameHook(&StoreSceneTest::Player, this);
        CInventory::Reset();
        g_TipManager.MarkAllShown(true);  // no bubble runs the store under it
        CBankAccount::Rate = 0.1f;
        CBankAccount::LastInterest = CGameClock::Now();
        gs->PreviousScene = eScene_Main;
        gs->CurrentScene = eScene_Store;
        store = CScrollingStoreScene::GetInstance();
        store->SetActive(true);
    }
    void TearDown() override {
        qevRemoveFrameHook(&StoreSceneTest::Player, this);
        if (CScrollingStoreScene::HasInstance()) store->SetActive(false);
        CScrollingStoreScene::DestroyInstance();
        CScrollingStoreScene::s_houseEvent = &CScrollingStoreScene::DefaultHouseEvent;
        MainSceneTest::TearDown();
    }

    static void Player(void* self) {
        auto* t = static_cast<StoreSceneTest*>(self);
        if (thePurchaseDialog* d = thePurchaseDialog::Showing()) {
            if (!t->purchaseSeen) {
                t->purchaseSeen = true;
                t->sawBuy = d->FindControl(thePurchaseDialog::kBuyButton) != nullptr;
                t->sawOk = d->FindControl(thePurchaseDialog::kOkButton) != nullptr;
                t->purchaseMessage = d->GetMessageLabel() ? d->GetMessageLabel()->PeekText() : "";
                qevEventManager::Get()->PostMessage(qevMsg_Clicked, t->purchaseAnswer);
            }
            return;
        }
        if (g_TipManager.IsDialogOpen() || CIslandEventDialog::Showing()) return;  // the house view's player
        ++t->boxFrames;
        if (!t->typeCode.empty()) {
            // Typed into the code dialog's field once it has faded in.
            if (++t->typeWait < 8) return;
            for (char c : t->typeCode) qevEventManager::Get()->PostKey(qevEvent_Char, 0, c);
            t->typeCode.clear();
            t->typeWait = 0;
            return;
        }
        qevEventManager::Get()->PostKey(qevEvent_Key, t->boxKey, 0);
    }

    // Presses and releases go through the event manager; moves straight to the store, as
    // the manager takes a move without the real button held for a release.
    void Post(int type, int x, int y) {
        if (type == qevEvent_MouseMove) {
            store->OnMouse(type, x, y);
        } else {
            qevEventManager::Get()->PostMouse(type, x, y);
        }
    }
    void ClickAt(int x, int y) {
        Post(qevEvent_ButtonDown, x, y);
        Post(qevEvent_ButtonUp, x, y);
    }
    // The screen point in the middle of a row of the list as it is scrolled now.
    qevPoint RowPoint(int row) const {
        return {store->GetListRect().left + 300,
                CScrollingStoreScene::kListTop + CScrollingStoreScene::kRowHeight * row + 57 - store->GetScroll()};
    }
    // A click on a row; an item row answers the purchase dialog with the given button.
    void ClickRow(int row, int answer = thePurchaseDialog::kBuyButton) {
        BringIntoView(row);
        store->Draw();  // a frame: the click test follows the drawn rows
        purchaseSeen = false;
        modalFrames = 0;  // the house view's guard counts per click here
        purchaseAnswer = answer;
        const qevPoint p = RowPoint(row);
        ClickAt(p.x, p.y);
    }
    // The row of an item in a category, -1 when it is not listed.
    static int RowOf(int category, int item) {
        const int n = CInventory::GetCategorySize(category);
        for (int r = 0; r < n; ++r)
            if (CInventory::GetCategoryItem(category, r) == item) return r;
        return -1;
    }
    // Drags the list until the row is well on screen, leaving no fling.
    void BringIntoView(int row) {
        const int need = RowPoint(row).y - 700;
        if (need <= 0) return;
        int y = 720;
        Post(qevEvent_ButtonDown, 300, y);
        for (int left = need; left > 0; left -= 50) {
            y -= std::min(left, 50);
            Post(qevEvent_MouseMove, 300, y);
        }
        Post(qevEvent_MouseMove, 300, y + 1);  // a last small move: no fling
        Post(qevEvent_ButtonUp, 300, y + 1);
        ASSERT_FLOAT_EQ(store->GetVelocity(), 0.0f);
        store->Draw();  // a frame: the click test follows the drawn rows
    }
    // Shows a category and clicks the item's row in it.
    void BuyFrom(int category, int item, int answer = thePurchaseDialog::kBuyButton) {
        store->SetCategory(category);
        const int row = RowOf(category, item);
        ASSERT_GE(row, 0) << "item " << item << " in category " << category;
        ClickRow(row, answer);
        ASSERT_TRUE(purchaseSeen) << "item " << item;
    }
    // The first row of a category whose item is not locked, -1 for none.
    static int FirstUnlockedRow(int category) {
        const int n = CInventory::GetCategorySize(category);
        for (int r = 0; r < n; ++r)
            if (!CStoreCatalog::IsLocked(CInventory::GetCategoryItem(category, r))) return r;
        return -1;
    }

    CScrollingStoreScene* store = nullptr;
    bool purchaseSeen = false;
    bool sawBuy = false;
    bool sawOk = false;
    std::string purchaseMessage;
    int purchaseAnswer = thePurchaseDialog::kBuyButton;
    int boxKey = qevKey_Enter;
    std::string typeCode;  // typed into the next dialog before its key
    int typeWait = 0;
    int boxFrames = 0;
};
