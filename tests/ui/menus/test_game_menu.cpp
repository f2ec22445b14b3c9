// The game menu: its buttons and captions, where each choice leads (with the selection
// it takes along), the close button, Escape, and the settings opened in its place.
#include <gtest/gtest.h>

#include <string>

#include "engine/qevTextControl.h"
#include "ui/menus/MenusFixture.h"
#include "ui/menus/theGameMenuDialog.h"
#include "ui/menus/theOptionsDialog.h"
#include "ui/store/CScrollingStoreScene.h"
#include "villagers/CVillagerManager.h"

using namespace menustest;

namespace {

// The menu is run as a real modal dialog over the house view, and the tests check the state it
// leaves in gs, the villagers and the store scene. Select prepares a selected villager. Choose
// scripts one click through Play and then enters DoModal, whose frames run the script. Clicks wait
// for kFadeInFrames, since the controls do not answer earlier. Where the answer to a single
// message matters, OnMessage is called directly.
class GameMenuTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        gs->CurrentScene = eScene_Main;
        // This differs from the current scene on purpose: after the close button PreviousScene
        // must read Main, which shows that the menu wrote it.
        gs->PreviousScene = eScene_Menu;
    }
    void Select(int slot) {
        g_VillagerManager.GetVillager(slot).InUse = 1;
        // A selection is kept in two places, the villager's own flag and gs->SelectedVillager, and
        // both must agree. RememberedVillager starts at -1 so that a value put there by the menu
        // stands out.
        g_VillagerManager.GetVillager(slot).IsSelected = 1;
        gs->SelectedVillager = slot;
        gs->RememberedVillager = -1;
    }
    // Clicks the control once the menu has faded in; returns the menu's answer.
    int Choose(theGameMenuDialog& menu, int id) {
        // The callback refers to menu but is used only while DoModal runs below, before this
        // method returns.
        Play([&, id](int frame) {
            if (frame == kFadeInFrames) {
                EXPECT_TRUE(ClickControl(menu, id)) << id;
            }
        });
        return menu.DoModal(&parent, false);
    }
};

TEST_F(GameMenuTest, EightRoundButtonsWithTheirCaptionsAndACloseButton) {
    theGameMenuDialog menu(0, 0);
    EXPECT_EQ(theGameMenuDialog::Showing(), &menu);
    const qevRect r = menu.GetRect();
    struct Slot {
        int control;
        const char* caption;
    };
    // The entries follow the places on screen, four to a row, and the control ids do not: the
    // fourth place has id 4 and the seventh has id 3.
    const Slot slots[8] = {{0, "Settings"}, {1, "Goals"},     {2, "Family"}, {4, "Exit"},
                           {5, "Help"},     {6, "Upgrades!"}, {3, "Store"},  {7, "Collections"}};
    int labels = 0;
    for (int s = 0; s < 8; ++s) {
        qevControl* b = menu.FindControl(slots[s].control);
        ASSERT_NE(b, nullptr) << s;
        qevRect br;
        b->GetRect(br);
        // For s = 5 the column is 1 and the row is 1, so the button is at 200, 250 from the menu's
        // corner.
        EXPECT_EQ(br.left - r.left, 50 + 150 * (s % 4)) << s;
        EXPECT_EQ(br.top - r.top, 50 + 200 * (s / 4)) << s;
    }
    // The labels have no id of their own: find them by text.
    auto* screenText = CTextResources::GetInstance();
    for (const Slot& slot : slots) {
        for (int s = 0; s < 8; ++s)
            if (std::string(screenText->GetString(theGameMenuDialog::kRows[s].caption)) == slot.caption) ++labels;
    }
    EXPECT_EQ(labels, 8);
    qevControl* close = menu.FindControl(theGameMenuDialog::kCloseButton);
    ASSERT_NE(close, nullptr);
    qevRect cr;
    close->GetRect(cr);
    EXPECT_EQ(cr.left - r.left, 652);
    // The close button reaches 8 pixels above the menu's top edge.
    EXPECT_EQ(cr.top - r.top, -8);
}

TEST_F(GameMenuTest, EscapeDoesNothingAndTheCloseButtonKeepsTheSelection) {
    Select(3);
    theGameMenuDialog menu(0, 0);
    int escapedFrame = 0;
    Play([&](int frame) {
        if (frame == kFadeInFrames) {
            EXPECT_FALSE(Key(qevKey_Escape));
            escapedFrame = frame;
        }
        // Ten frames pass after Escape, so a menu that had begun to close would be gone by now.
        if (frame == kFadeInFrames + 10) {
            EXPECT_EQ(theGameMenuDialog::Showing(), &menu) << "still open after Escape";
            EXPECT_TRUE(ClickControl(menu, theGameMenuDialog::kCloseButton));
        }
    });
    EXPECT_EQ(menu.DoModal(&parent, false), 0);
    EXPECT_EQ(escapedFrame, kFadeInFrames);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->PreviousScene, eScene_Main);
    EXPECT_EQ(gs->SelectedVillager, 3);
    EXPECT_EQ(g_VillagerManager.GetVillager(3).IsSelected, 1);
}

TEST_F(GameMenuTest, EachChoiceLeadsToItsSceneAndTakesTheSelectionAlong) {
    struct Case {
        int page;
        int control;
        int scene;
        int storeCategory;  // -1: none chosen
    };
    // The first number is the menu page: page 0 has the round buttons, and controls 8 to 15 on
    // page 1 lead to store categories.
    const Case cases[] = {
        {0, 1, eScene_Goals, -1},       {0, 2, eScene_FamilyTree, -1}, {0, 4, eScene_Menu, -1},
        {0, 5, eScene_Help, -1},        {0, 6, eScene_Store, 20},      {0, 3, eScene_Store, 23},
        {0, 7, eScene_Collections, -1}, {1, 8, eScene_Store, 0},       {1, 9, eScene_Store, 1},
        {1, 10, eScene_Store, 2},       {1, 11, eScene_Store, 13},     {1, 12, eScene_Store, 14},
        {1, 13, eScene_Store, 15},      {1, 14, eScene_Store, 10},     {1, 15, eScene_Store, 17},
    };
    for (const Case& c : cases) {
        gs->CurrentScene = eScene_Main;
        Select(2);
        // No case uses 16, so finding it afterwards proves that the choice left the category
        // alone. Goals must keep 16, while Upgrades must change it to 20.
        CScrollingStoreScene::GetInstance()->SetCategory(16);  // where no menu leads
        theGameMenuDialog menu(c.page, 0);
        EXPECT_EQ(Choose(menu, c.control), 0) << c.control;
        EXPECT_EQ(gs->CurrentScene, c.scene) << c.control;
        EXPECT_EQ(gs->PreviousScene, eScene_Main) << c.control;
        // The selection moves over: slot 2 goes to RememberedVillager, SelectedVillager becomes -1
        // and the villager's flag is cleared.
        EXPECT_EQ(gs->SelectedVillager, -1) << c.control;
        EXPECT_EQ(gs->RememberedVillager, 2) << c.control;
        EXPECT_EQ(g_VillagerManager.GetVillager(2).IsSelected, 0) << c.control;
        EXPECT_EQ(CScrollingStoreScene::GetInstance()->GetCategory(), c.storeCategory >= 0 ? c.storeCategory : 16)
            << c.control;
        // The title menu's choice is passed on to the scenes below; the others are taken.
        gs->CurrentScene = eScene_Main;
        // DoModal does not give back what OnMessage returned, so a second menu is asked directly.
        // Only Exit, control 4, returns false.
        theGameMenuDialog again(c.page, 0);
        EXPECT_EQ(again.OnMessage(qevMsg_Clicked, c.control), c.scene != eScene_Menu) << c.control;
    }
    theGameMenuDialog menu(0, 0);
    EXPECT_FALSE(menu.OnMessage(qevMsg_Clicked, 17));
    // Control 1 is a real button, but a release without a press on it must not count as a choice.
    EXPECT_FALSE(menu.OnMessage(qevMsg_ReleasedWithoutPress, 1));
    CScrollingStoreScene::DestroyInstance();
}

TEST_F(GameMenuTest, SettingsOpenTheOptionsInItsPlaceAndLeaveTheGameInTheHouseView) {
    theGameMenuDialog menu(0, 0);
    bool optionsUp = false;
    int framesAfterOptions = -1;
    Play([&](int frame) {
        // Both loops call this same callback, and the options run inside the click further down.
        // It is therefore entered again before that click returns, and the options must be looked
        // for first.
        if (theOptionsDialog* options = theOptionsDialog::Showing()) {
            optionsUp = true;
            // The menu is not shown under the options.
            EXPECT_EQ(theGameMenuDialog::Showing(), nullptr);
            if (frame == kFadeInFrames + 8) {
                EXPECT_TRUE(ClickControl(*options, theOptionsDialog::kCloseButton));
            }
            return;
        }
        if (frame == kFadeInFrames) {
            // The options run their own loop inside this click.
            EXPECT_TRUE(ClickControl(menu, 0));
            // This line is reached only when the options have closed and the click returns. If the
            // final frame count is the same, the menu drew no frame after them.
            framesAfterOptions = Frames();
        }
    });
    EXPECT_EQ(menu.DoModal(&parent, false), 0);
    EXPECT_TRUE(optionsUp);
    EXPECT_EQ(Frames(), framesAfterOptions) << "the menu is gone once the options close";
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

}  // namespace
