// The store scene: the way in from the house view and out again, the category menus and
// Back, the scrolling list, the purchase decision, and the hidden code corner.
#include <gtest/gtest.h>

#include "core/CGameClock.h"
#include "core/strings/eStringsStore.h"
#include "online/CWebClient.h"
#include "ui/store/StoreItems.h"
#include "ui/store/StoreFixture.h"

namespace {

using Store = CScrollingStoreScene;

// The store is first left on category 6, so the top menu found later can only come from the
// button's message. The test switches the active scenes itself, since the click changes
// CurrentScene but no game loop runs here to act on it.
TEST_F(StoreSceneTest, TheHouseViewsStoreButtonOpensTheTopMenuAndDoneGoesBack) {
    store->SetActive(false);
    store->SetCategory(6);
    gs->CurrentScene = eScene_Main;
    scene->SetActive(true);
    EXPECT_TRUE(scene->OnMessage(qevMsg_Clicked, theMainScene::kStoreButton));
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
    scene->SetActive(false);
    store->SetActive(true);
    EXPECT_EQ(store->GetCategory(), Store::kStoreMenu);
    EXPECT_EQ(store->GetRowCount(), 8);
    EXPECT_STREQ(store->GetTitle(), "Store Category");
    EXPECT_FALSE(store->IsBackShown());
    // Back is not just flagged as hidden on the top menu: looking up its control finds nothing.
    EXPECT_EQ(store->FindControl(Store::kBackButton), nullptr);

    // Done, then Escape, which acts as Done.
    store->OnMessage(qevMsg_Clicked, Store::kDoneButton);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    // Done has already left the store, so the current scene is set back by hand. Without this the
    // check after Escape would pass on Done's result alone.
    gs->CurrentScene = eScene_Store;
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Escape, 0);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->PreviousScene, eScene_Store);
}

TEST_F(StoreSceneTest, CategoriesHaveTheirTitlesAndRowCounts) {
    struct Case {
        int category;
        const char* title;
        int rows;
    };
    // Categories 18 and 19 share a title but not a row count. The last three entries are numbers
    // with no list of their own: they give the plain title "Store" and no rows, the negative one
    // included.
    const Case cases[] = {
        {0, "General Appliances", 15},
        {1, "Career", 31},
        {2, "Furniture and Accessories", 77},
        {14, "Food and Medicine", 18},
        {17, "Home Renovation", 10},
        {18, "Upgrades!", 5},
        {19, "Upgrades!", 4},
        {20, "Special Upgrades", 6},
        {22, "Coins and More!", 11},
        {23, "Store Category", 8},
        {24, "Furniture Category", 8},
        {16, "Store", 0},
        {40, "Store", 0},
        {-1, "Store", 0},
    };
    for (const Case& c : cases) {
        store->SetCategory(c.category);
        EXPECT_STREQ(store->GetTitle(), c.title) << c.category;
        EXPECT_EQ(store->GetRowCount(), c.rows) << c.category;
        // A row takes 114 pixels and the list shows 655, so 15 rows scroll by at most 1710 - 655 =
        // 1055. Five rows need only 570, which would give a negative limit, so it is held at 0.
        EXPECT_EQ(store->GetMaxScroll(), std::max(0, c.rows * 114 - 655)) << c.category;
        EXPECT_EQ(store->GetScroll(), 0);
    }
}

TEST_F(StoreSceneTest, MenusLeadToTheirCategoriesAndBackReturnsToTheRightMenu) {
    // The top menu's eight rows; "On Sale" is not among them.
    const int topMenu[8] = {14, 15, 1, 17, 24, 13, 20, 21};
    // Each pass starts a new visit, which hides Back. That way IsBackShown below reports this
    // row's click and not the one before.
    for (int row = 0; row < 8; ++row) {
        store->SetActive(false);
        store->SetActive(true);
        store->SetCategory(Store::kStoreMenu);
        ClickRow(row);
        EXPECT_EQ(store->GetCategory(), topMenu[row]) << row;
        EXPECT_TRUE(store->IsBackShown()) << row;
        EXPECT_NE(store->FindControl(Store::kBackButton), nullptr);
    }
    // Menu rows are not in category order, so a click has to go through the menu's own table: row
    // 4 here opens category 0, not category 4.
    const int furnitureMenu[8] = {3, 4, 5, 6, 0, 7, 10, 8};
    for (int row = 0; row < 8; ++row) {
        store->SetCategory(Store::kFurnitureMenu);
        ClickRow(row);
        EXPECT_EQ(store->GetCategory(), furnitureMenu[row]) << row;
    }

    // Back from a furniture room goes to the furniture menu and stays; from elsewhere to
    // the top menu and goes.
    struct Case {
        int from, to;
        bool backAfter;
    };
    // Category 12 has no row in the furniture menu above and still returns to it, while category 2
    // returns to the top menu although its title speaks of furniture. The way back is chosen by
    // category number, not by title or by the menu last clicked.
    const Case cases[] = {{6, 24, true},  {0, 24, true},  {3, 24, true},   {12, 24, true},
                          {1, 23, false}, {2, 23, false}, {13, 23, false}, {21, 23, false}};
    for (const Case& c : cases) {
        store->SetCategory(Store::kStoreMenu);
        ClickRow(4);  // the furniture menu, with Back
        // Setting the category directly leaves the return to be worked out from the category
        // alone, since no row was clicked to get there.
        store->SetCategory(c.from);
        store->OnMessage(qevMsg_Clicked, Store::kBackButton);
        EXPECT_EQ(store->GetCategory(), c.to) << c.from;
        EXPECT_EQ(store->IsBackShown(), c.backAfter) << c.from;
    }

    // A new visit hides Back and keeps the opener's category.
    store->SetCategory(Store::kStoreMenu);
    // Row 0 opens category 14 and shows Back, so there is something for the new visit to hide.
    ClickRow(0);
    store->SetActive(false);
    // The opener picks the category while the store is inactive. Activating must then leave it
    // alone and only reset Back and the category it returns to.
    store->SetCategory(20);
    store->SetActive(true);
    EXPECT_FALSE(store->IsBackShown());
    EXPECT_EQ(store->GetCategory(), 20);
    EXPECT_EQ(store->GetReturnCategory(), Store::kStoreMenu);
}

// Five rows of 114 pixels fill 570 of the 655 visible ones, so the press does not even begin a
// drag and the 100-pixel move changes nothing.
TEST_F(StoreSceneTest, AShortListDoesNotScroll) {
    store->SetCategory(18);  // five rows
    EXPECT_EQ(store->GetMaxScroll(), 0);
    Post(qevEvent_ButtonDown, 300, 300);
    EXPECT_FALSE(store->IsDragging());
    Post(qevEvent_MouseMove, 300, 200);
    EXPECT_EQ(store->GetScroll(), 0);
    Post(qevEvent_ButtonUp, 300, 200);

    // A drag in a long list leaves nothing behind that would keep a short one from clicks.
    store->SetCategory(2);
    // A whole drag of 101 pixels, press to release, in the list of 77 rows. Its record of having
    // moved must not outlive it, or the click after the change of category would be taken for the
    // end of a drag.
    Post(qevEvent_ButtonDown, 300, 400);
    Post(qevEvent_MouseMove, 300, 300);
    Post(qevEvent_MouseMove, 300, 299);
    Post(qevEvent_ButtonUp, 300, 299);
    store->SetCategory(18);
    // Drawing brings the first visible row up to date for the new list before a row is clicked.
    store->Draw();
    ClickRow(1);
    EXPECT_TRUE(purchaseSeen);
}

TEST_F(StoreSceneTest, ADragScrollsAndAFlingGoesOnUntilTheNextPressStopsIt) {
    store->SetCategory(2);
    Post(qevEvent_ButtonDown, 300, 400);
    EXPECT_TRUE(store->IsDragging());
    Post(qevEvent_MouseMove, 300, 380);
    Post(qevEvent_MouseMove, 300, 340);
    // The scroll follows the whole drag, 400 - 340 = 60, while the velocity is the length of the
    // last move only, 380 - 340 = 40.
    EXPECT_EQ(store->GetScroll(), 60);
    EXPECT_FLOAT_EQ(store->GetVelocity(), 40.0f);
    Post(qevEvent_ButtonUp, 300, 340);
    EXPECT_FALSE(purchaseSeen);  // a drag is no click
    EXPECT_FALSE(store->IsDragging());

    // One update moves the list by the velocity, 60 + 40 = 100, and only then lowers the velocity
    // to 38. In the other order the scroll would be 98.
    store->Update();
    EXPECT_EQ(store->GetScroll(), 100);
    EXPECT_FLOAT_EQ(store->GetVelocity(), 38.0f);

    // The press that stops the list clicks nothing.
    purchaseSeen = false;
    // The list is still moving at 38 when this press comes. It drops the velocity to 0 and leaves
    // the scroll where it was, and its release must not count as a click on the row beneath.
    ClickAt(300, 400);
    EXPECT_FALSE(purchaseSeen);
    EXPECT_FLOAT_EQ(store->GetVelocity(), 0.0f);
    EXPECT_EQ(store->GetScroll(), 100);

    // A fling slows down and stops.
    Post(qevEvent_ButtonDown, 300, 400);
    Post(qevEvent_MouseMove, 300, 300);
    EXPECT_FLOAT_EQ(store->GetVelocity(), 100.0f);
    Post(qevEvent_ButtonUp, 300, 300);
    // The count of 200 updates bounds the loop, so a fling that never came to rest would fail the
    // next check instead of hanging the test.
    for (int i = 0; i < 200 && store->GetVelocity() != 0.0f; ++i) store->Update();
    EXPECT_FLOAT_EQ(store->GetVelocity(), 0.0f);
    // The list stood at 100 and the drag added 100, so anything beyond 200 was travelled by the
    // fling.
    EXPECT_GT(store->GetScroll(), 200);

    // Fast moves are limited to 120 pixels a frame; the list stops at its ends.
    Post(qevEvent_ButtonDown, 300, 700);
    // A move of 600 pixels in one step gives a velocity of 120, and the opposite move gives -120.
    // The limit applies to the velocity alone: the scroll follows the full move, which is why the
    // single move back reaches 0 from beyond 200.
    Post(qevEvent_MouseMove, 300, 100);
    EXPECT_FLOAT_EQ(store->GetVelocity(), 120.0f);
    Post(qevEvent_MouseMove, 300, 20000);
    EXPECT_FLOAT_EQ(store->GetVelocity(), -120.0f);
    EXPECT_EQ(store->GetScroll(), 0);
    // A move far larger than the list must end exactly at the limit, which for 77 rows is 77 * 114
    // - 655 = 8123.
    Post(qevEvent_MouseMove, 300, -20000);
    EXPECT_EQ(store->GetScroll(), store->GetMaxScroll());
    Post(qevEvent_ButtonUp, 300, -20000);
}

TEST_F(StoreSceneTest, SlowDragsLeaveNoFling) {
    store->SetCategory(2);
    Post(qevEvent_ButtonDown, 300, 400);
    // Ten moves of 2 pixels each add up to a scroll of 20, yet none of them is long enough to
    // leave a velocity.
    for (int y = 398; y >= 380; y -= 2) Post(qevEvent_MouseMove, 300, y);
    EXPECT_EQ(store->GetScroll(), 20);
    EXPECT_FLOAT_EQ(store->GetVelocity(), 0.0f);
    Post(qevEvent_ButtonUp, 300, 380);
    EXPECT_FALSE(purchaseSeen);  // it moved, so no click
    // With no velocity left at the release, an update must not move the list any further.
    store->Update();
    EXPECT_EQ(store->GetScroll(), 20);
}

TEST_F(StoreSceneTest, TheLockedBadgeStaysOnItsStrip) {
    // The frame is the number less 2, held within 0 to 7: 3 gives 1, 9 gives 7, and both 10 and
    // 1000 stay on the last frame. Numbers of 2 and below, negative ones included, give frame 0.
    const int cases[][2] = {{-5, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 1}, {9, 7}, {10, 7}, {1000, 7}};
    for (const auto& c : cases) EXPECT_EQ(LockedBadgeFrame(c[0]), c[1]) << c[0];
}

TEST_F(StoreSceneTest, ThePurchaseDecisionNamesTheReason) {
    // An empty refusal means the purchase may go ahead. Each prepare changes one thing on top of
    // the clean state set up in the loop, so the expected text names that one cause.
    struct Case {
        const char* what;
        int item;
        std::function<void()> prepare;
        std::string refusal;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"affordable", 4, [] {}, ""},
        {"price equal to the balance", 4, [] { CBankAccount::SetBalance(20); }, ""},
        {"one coin short", 4, [] { CBankAccount::SetBalance(19); }, "You can't afford this yet."},
        {"locked", 20, [] {}, "Locked until 4 generations have owned the house!"},
        {"bought", 227, [] { CInventory::TakeFromStore(227); }, "You already purchased this!"},
        {"not needed", 268, [] { CInventory::Owned[268 - CInventory::kStockCount] = 1; },
         "This family member doesn't need this!"},
        {"on the belt", 12, [] { g_ItemBelt.AddItem(12, 1); }, "You already have this!"},
        {"groceries twice", 4, [] { g_ItemBelt.AddItem(4, 1); }, ""},
        {"medicine twice", 24, [] { g_ItemBelt.AddItem(24, 1); }, ""},
        {"belt full", 13,
         [] {
             // After a reset the belt has six free slots, since the two gloves and the first
             // groceries take three of its nine. The seventh add finds no room, which is what
             // fills the belt for certain.
             for (int i = 0; i < 7; ++i) g_ItemBelt.AddItem(40 + i, 1);
         },
         "Your tool tray is full!"},
        {"decor room", 430,
         [] {
             // Only the count is raised, with no objects made behind it. It must therefore be
             // reset before anything walks the list of objects.
             CHouseObjects::Count = CHouseObjects::kMaxObjects;
         },
         "Your house can't hold any more decorations!"},
        {"no events", 273, [] { Store::s_houseEvent = [](qevScene*, bool) { return false; }; },
         "Oops!  No game events available right now.  Try again later."},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Belt, inventory, house objects and balance are shared by all cases, so they are cleared
        // before each prepare. The event hook replaced in the last case is not among them and
        // would stay in force for a case placed after it.
        g_ItemBelt.Reset();
        CInventory::Reset();
        CHouseObjects::Reset();
        // 5000 coins keep money from being the reason, except in the cases that set a balance of
        // their own.
        CBankAccount::SetBalance(5000);
        c.prepare();
        EXPECT_EQ(store->PurchaseRefusal(c.item, store->GetPrice(c.item)), c.refusal) << c.what;
    }
    CHouseObjects::Reset();
}

TEST_F(StoreSceneTest, ARefusedItemShowsItsReasonWithOKAndBuysNothing) {
    CBankAccount::SetBalance(10);
    BuyFrom(14, 6);  // meats cost 70
    EXPECT_FALSE(sawBuy);
    EXPECT_TRUE(sawOk);
    EXPECT_EQ(purchaseMessage, "You can't afford this yet.");
    // A result of -1 stands for no purchase. It is checked along with the balance and the belt, so
    // a refusal cannot charge the player or hand over the item unnoticed.
    EXPECT_EQ(store->GetLastPurchaseResult(), -1);
    EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 10.0);
    EXPECT_FALSE(g_ItemBelt.HasItem(6));

    // A locked item opens the dialog too, with the lock and no Buy.
    CBankAccount::SetBalance(5000);
    BuyFrom(13, 20);
    EXPECT_FALSE(sawBuy);
    EXPECT_EQ(purchaseMessage, "Locked until 4 generations have owned the house!");

    // Cancel buys nothing either.
    BuyFrom(14, 4, thePurchaseDialog::kCancelButton);
    EXPECT_TRUE(sawBuy);
    EXPECT_EQ(store->GetLastPurchaseResult(), -1);
    EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 5000.0);
}

TEST_F(StoreSceneTest, DueInterestIsPaidBeforeTheComparison) {
    CBankAccount::SetBalance(65);
    CGameClock::Base += 100000;  // room for a day before now
    // The last interest is set exactly one day, 86400 seconds, before now, so one payment is due
    // when the purchase starts.
    CBankAccount::LastInterest = CGameClock::Now() - 86400;
    BuyFrom(14, 6);  // 70 coins: affordable once the 6.5 coins of interest are in
    EXPECT_TRUE(sawBuy);
    // Without the interest, 65 coins would not cover 70 and Buy would not be shown. With it, about
    // 1.5 coins remain, which also shows that the interest was paid only once.
    EXPECT_NEAR(CBankAccount::GetBalance(), 65 + 6.505 - 70, 0.01);
}

TEST_F(StoreSceneTest, TheCodeCornerAsksForACodeAfterFiveSecondsHeld) {
    // The corner lies right of a 1024-pixel screen; a press at the screen's edge is no hold.
    Post(qevEvent_ButtonDown, 1000, 20);
    EXPECT_FALSE(store->IsCodeHoldOn());
    Post(qevEvent_ButtonUp, 1000, 20);

    // A press in the corner starts the hold instead of a drag, so the list cannot scroll while the
    // player waits.
    Post(qevEvent_ButtonDown, 1100, 20);
    EXPECT_TRUE(store->IsCodeHoldOn());
    EXPECT_FALSE(store->IsDragging());
    // Exactly five seconds are not enough. The hold has to last longer, so the dialog comes only
    // after the sixth second.
    Advance(5);
    const int frames = boxFrames;
    store->Update();
    EXPECT_EQ(boxFrames, frames) << "no dialog yet";
    Advance(1);
    // The text has to be set before the update, because the dialog runs inside that call and is
    // closed again by the time it returns.
    typeCode = "SPRING-42";
    store->Update();
    EXPECT_GT(boxFrames, frames);
    EXPECT_FALSE(store->IsCodeHoldOn());
    EXPECT_STREQ(store->GetCodeBuffer(), "SPRING-42");
    // The accepted code has been handed to the web client, which is shut down before the rest of
    // the test goes on.
    g_WebClient.Shutdown();

    // Escape in the code dialog sends nothing.
    boxKey = qevKey_Escape;
    typeCode = "OTHER";
    Post(qevEvent_ButtonDown, 1100, 20);
    Advance(6);
    store->Update();
    // The buffer still holds the earlier code: text typed into a cancelled dialog is not copied
    // over it.
    EXPECT_STREQ(store->GetCodeBuffer(), "SPRING-42");
    // Enter is put back as the key that closes dialogs, since the fixture keeps the last setting.
    boxKey = qevKey_Enter;
    Post(qevEvent_ButtonUp, 1100, 20);

    // A release, a move away or a message ends the hold.
    struct Ender {
        const char* what;
        std::function<void()> act;
    };
    const Ender enders[] = {
        {"release", [this] { Post(qevEvent_ButtonUp, 1100, 20); }},
        {"move away", [this] { Post(qevEvent_MouseMove, 900, 20); }},
        {"message", [this] { store->OnMessage(qevMsg_TextChanged, 0); }},
    };
    for (const Ender& e : enders) {
        Post(qevEvent_ButtonDown, 1100, 20);
        // A small move inside the corner must keep the hold alive. This shows that the "move away"
        // case ends it by leaving the corner and not by moving at all.
        Post(qevEvent_MouseMove, 1110, 30);  // within the corner
        EXPECT_TRUE(store->IsCodeHoldOn()) << e.what;
        e.act();
        EXPECT_FALSE(store->IsCodeHoldOn()) << e.what;
        // Two of the enders leave the button down, so it is released here and the next case starts
        // with a fresh press.
        Post(qevEvent_ButtonUp, 1100, 20);
    }
}

TEST_F(StoreSceneTest, TheCodeGoesToTheBackendAndItsReplyComesBackToTheStore) {
    typeCode = "SPRING-42";
    Post(qevEvent_ButtonDown, 1100, 20);
    Advance(6);
    store->Update();
    // The reply below belongs to a code that was really entered, so the test stops here if the
    // dialog did not take it.
    ASSERT_STREQ(store->GetCodeBuffer(), "SPRING-42");
    CBankAccount::Rate = 0.1f;
    // The reply is handed to the client directly, as its text would arrive, so the test waits for
    // no network.
    g_WebClient.OnPromoCodeReply("{\"type\":\"brokerage\",\"value\":3}");
    EXPECT_TRUE(store->HasPendingReply());
    EXPECT_STREQ(store->GetPendingReplyText(), "Your brokerage has increased your interest rate by 3%");
    // A value of 3 adds a step of 0.02 three times, taking the rate from 0.1 to 0.16.
    EXPECT_FLOAT_EQ(CBankAccount::Rate, 0.1f + 0.02f + 0.02f + 0.02f);

    // A store that is gone takes no reply.
    CScrollingStoreScene::DestroyInstance();
    g_WebClient.OnPromoCodeReply("{\"type\":\"coins\",\"value\":500}");
    EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 5000.0);
    g_WebClient.Shutdown();
}

TEST_F(StoreSceneTest, TheCodeHoldNeverCompletesWhileTheClockIsStopped) {
    // At this speed the game clock stands still. The loop lets 1000 seconds go by, far more than
    // the hold needs, but the hold is timed by the game clock, so it stays on and opens no dialog.
    CGameClock::SetSpeed(999);
    Post(qevEvent_ButtonDown, 1100, 20);
    const int frames = boxFrames;
    for (int i = 0; i < 10; ++i) {
        Advance(100);
        store->Update();
    }
    EXPECT_TRUE(store->IsCodeHoldOn());
    EXPECT_EQ(boxFrames, frames);
}

TEST_F(StoreSceneTest, EachCategoryAsksForItsTip) {
    struct Case {
        int category, tip;
    };
    // Categories 14 and 23 share tip 2138, while the other three have tips of their own.
    const Case cases[] = {{15, 2163}, {3, 2164}, {20, 2167}, {14, 2138}, {23, 2138}};
    for (const Case& c : cases) {
        // Tips already shown are forgotten before each case. Otherwise 2138, shown for category
        // 14, would make the check for category 23 pass without a new request.
        g_TipManager.Reset();
        store->SetCategory(c.category);
        store->Update();
        EXPECT_TRUE(g_TipManager.IsShown(c.tip)) << c.category;
        EXPECT_GT(tipFrames, 0);
    }
    g_TipManager.Reset();
    store->SetCategory(Store::kCoinsAndMore);
    store->Update();
    // The coins category does not ask for the tip that the food category and the top menu share.
    EXPECT_FALSE(g_TipManager.IsShown(2138));
}

TEST_F(StoreSceneTest, TheBankButtonShowsTheStatementOverTheStore) {
    const int before = boxFrames;
    // The statement runs its own loop inside this call, so by the next line it has been opened,
    // drawn and closed.
    store->OnMessage(qevMsg_Clicked, Store::kBankButton);
    EXPECT_GT(boxFrames, before);  // its loop ran until Enter closed it
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
}

TEST_F(StoreSceneTest, DrawingKeepsTheFirstVisibleRowForTheClickTest) {
    store->SetCategory(2);
    Post(qevEvent_ButtonDown, 300, 600);
    // The move also leaves a velocity, but no update runs before the draw, so the scroll is still
    // exactly 300.
    Post(qevEvent_MouseMove, 300, 300);  // 300 pixels down the list
    Post(qevEvent_ButtonUp, 300, 300);
    store->Draw();
    // 300 pixels cover two whole rows (228) and 72 pixels of the third, so row 2 is the first one
    // visible. Its top lies 72 pixels above the list's own top at 85, which is 13.
    EXPECT_EQ(store->GetFirstVisibleRow(), 2);
    EXPECT_EQ(store->GetFirstRowY(), 85 - 72);
    // These categories stand for the different kinds of row, the two menus among them. Nothing is
    // compared here: the draws only have to run through.
    for (int category : {0, 3, 15, 22, 23, 24, 14}) {
        store->SetCategory(category);
        store->Draw();  // every kind of row draws
    }
}

}  // namespace
