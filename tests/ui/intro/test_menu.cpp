// The title menu: Play or Continue and where they lead, the name dialog on the way, the
// players dialog, the hover states and the critters that follow a drag.
#include "WayInFixture.h"
#include "engine/qevControls.h"
#include "ui/intro/CStoryBoard.h"
#include "ui/intro/theMenuScene.h"
#include "world/yard/CMenuCritters.h"

namespace {
// Sends clicks, keys and mouse moves to the title menu and checks the scene it leads to, the
// player it leaves current and what it shows. Dialogs run inside OnMessage, so a test hands its
// key presses to Play before it clicks; they are sent at this frame, when the dialog answers. In
// these tests OnMessage gives false when the click has led to another scene and true when the menu
// stays.
constexpr int kFadeIn = 5;
}

class MenuTest : public WayInTest {
protected:
    void TearDown() override {
        // The menus are locals of the tests and are gone by now; the critters are a shared
        // instance and would carry their state into the next test.
        CMenuCritters::DestroyInstance();
        WayInTest::TearDown();
    }
    // A missing button or caption reads as an empty text, so a comparison fails with a message
    // instead of following a null pointer.
    static const char* Caption(qevButton* b) { return b && b->Impl()->caption ? b->Impl()->caption : ""; }
    void Show(theMenuScene& menu) {
        gs->SwitchScene(eScene_Menu);
        menu.SetActive(true);
    }
};

TEST_F(MenuTest, WithAFamilyInProgressPlayReadsContinueAndBothButtonsGoHome) {
    SavePlayer(1, "Ashdown", 5000);
    for (int button : {theMenuScene::kPlayButton, theMenuScene::kStartOverButton}) {
        // Each button gets a new menu, as the first click has already left for the main scene. The
        // caption is settled when the menu is built, before Show.
        theMenuScene menu;
        EXPECT_STREQ(Caption(menu.GetPlayButton()), "Continue");
        Show(menu);
        EXPECT_FALSE(menu.OnMessage(qevMsg_Clicked, button));
        EXPECT_EQ(gs->CurrentScene, eScene_Main) << button;
        EXPECT_EQ(FamilyStart(), 5000) << "nothing is deleted";
        menu.SetActive(false);
    }
}

TEST_F(MenuTest, WithNoPlayerPlayAsksANameAndCancellingKeepsTheMenu) {
    theMenuScene menu;
    EXPECT_STREQ(Caption(menu.GetPlayButton()), "Play");
    Show(menu);
    Play([&](int frame) {
        if (frame == kFadeIn) Key(qevKey_Escape);
    });
    EXPECT_TRUE(menu.OnMessage(qevMsg_Clicked, theMenuScene::kPlayButton));
    EXPECT_EQ(gs->CurrentScene, eScene_Menu);
    EXPECT_FALSE(SlotExists(1));
    menu.SetActive(false);
}

TEST_F(MenuTest, AConfirmedNameStartsTheStoryAtChapterZero) {
    // Starting from chapter 2 makes the return to chapter 0 visible.
    g_StoryBoard.SetChapter(2);
    theMenuScene menu;
    Show(menu);
    Play([&](int frame) {
        if (frame != kFadeIn) return;
        Type("Wren");
        Key(qevKey_Enter);  // ends the typing
        Key(qevKey_Enter);  // OK
    });
    EXPECT_FALSE(menu.OnMessage(qevMsg_Clicked, theMenuScene::kPlayButton));
    EXPECT_EQ(gs->CurrentScene, eScene_Story);
    EXPECT_EQ(g_StoryBoard.CurrentChapter, 0);
    EXPECT_EQ(gs->CurrentSlot, 1u);
    EXPECT_STREQ(gs->FamilyName, "Wren");
    EXPECT_TRUE(SlotExists(1));
    menu.SetActive(false);
}

TEST_F(MenuTest, APlayerSelectedWithoutAFamilyGoesToTheStoryWithoutTheNameDialog) {
    // A start time of 0 marks a player who has a name but no family yet, so the name dialog has
    // nothing to ask.
    SavePlayer(1, "Ashdown", 0);
    theMenuScene menu;
    Show(menu);
    EXPECT_FALSE(menu.OnMessage(qevMsg_Clicked, theMenuScene::kStartOverButton));
    EXPECT_EQ(Frames(), 0) << "no dialog ran";
    EXPECT_EQ(gs->CurrentScene, eScene_Story);
    menu.SetActive(false);
}

TEST_F(MenuTest, ChoosingAnotherPlayerWithAFamilyGoesStraightHome) {
    // SavePlayer leaves its slot current, so Ashdown is saved last to be the player the menu opens
    // with.
    SavePlayer(2, "Birch", 7000);
    SavePlayer(1, "Ashdown", 5000);
    theMenuScene menu;
    Show(menu);
    Play([&](int frame) {
        if (frame != kFadeIn) return;
        qevEventManager::Get()->PostMessage(qevMsg_EditBegin, 101);  // row 2 picked
        Key(qevKey_Enter);
    });
    menu.OnMessage(qevMsg_Clicked, theMenuScene::kManageGamesButton);
    EXPECT_STREQ(gs->FamilyName, "Birch");
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    menu.SetActive(false);
}

TEST_F(MenuTest, ClosingThePlayersDialogUnchangedShowsThePlayersName) {
    SavePlayer(1, "Ashdown", 5000);
    theMenuScene menu;
    Show(menu);
    EXPECT_EQ(menu.FindControl(theMenuScene::kPlayerNameField), nullptr) << "hidden at first";
    Play([&](int frame) {
        if (frame == kFadeIn) Key(qevKey_Escape);
    });
    EXPECT_TRUE(menu.OnMessage(qevMsg_Clicked, theMenuScene::kManageGamesButton));
    EXPECT_EQ(gs->CurrentScene, eScene_Menu);
    ASSERT_NE(menu.FindControl(theMenuScene::kPlayerNameField), nullptr);
    EXPECT_STREQ(TextOf(menu.GetPlayerNameField()), "Ashdown");
    menu.SetActive(false);
}

TEST_F(MenuTest, HoverStatesFollowTheRegions) {
    theMenuScene menu;
    Show(menu);
    struct Step {
        int x, y, state;
    };
    // The order matters, because the regions overlap: the point 600,450 reads 1 when reached from
    // state 1 and 5 when reached from state 5. An overlap keeps the state it was entered with.
    const Step steps[] = {{450, 390, 1}, {600, 450, 1}, {500, 520, 5}, {600, 450, 5},
                          {10, 10, 0},   {400, 260, 6}, {700, 700, 0}};
    for (const Step& s : steps) {
        Move(s.x, s.y);
        EXPECT_EQ(menu.GetHoverState(), s.state) << s.x << "," << s.y;
    }
    menu.SetActive(false);
}

// A press or drag calls the critters; seven whole seconds after the last one they come in
// again from the edges.
TEST_F(MenuTest, CrittersFollowADragAndComeBackSevenSecondsLater) {
    theMenuScene menu;
    Show(menu);
    CMenuCritters* critters = CMenuCritters::GetInstance();
    Press(300, 300);
    Move(320, 310);
    // The test's clock stands still until Seconds moves it, so reading the time after the press
    // and the move still gives their second.
    const uint32_t pressedAt = uint32_t(qevElapsedSeconds());
    EXPECT_EQ(menu.GetDragPosition().x, 320);
    EXPECT_EQ(menu.GetCritterTimer(), pressedAt + 7);
    EXPECT_EQ(critters->Critters[0].Mode, eMenuCritter_Following);
    Release(320, 310);
    Move(330, 330);  // without the button the drag point stays
    EXPECT_EQ(menu.GetDragPosition().x, 320);
    // The timer must be passed, not just reached: pressed at second 100 it holds 107, nothing
    // happens at 107, and at 108 it fires and goes back to 0.
    Seconds(7);
    Frame(menu);
    EXPECT_EQ(menu.GetCritterTimer(), pressedAt + 7) << "not past yet";
    Seconds(1);
    Frame(menu);
    EXPECT_EQ(menu.GetCritterTimer(), 0u);
    for (const CMenuCritter& c : critters->Critters) EXPECT_EQ(c.Mode, eMenuCritter_Leaving);
    menu.SetActive(false);
}

TEST_F(MenuTest, TheVersionLineNamesTheDistributor) {
    {
        theMenuScene menu;
        EXPECT_STREQ(TextOf(menu.GetVersionLabel()), "Version 1.2.4, QEV");
    }
    // The first menu is gone before the ini is written. The new name has 31 characters, so the
    // label loses the last two.
    WriteIni("Distributor=Pebble Games Shop Of Many Words\n");
    theMenuScene menu;
    // 29 characters at the most.
    EXPECT_STREQ(TextOf(menu.GetVersionLabel()), "Version 1.2.4, Pebble Games Shop Of Many Wor");
}
