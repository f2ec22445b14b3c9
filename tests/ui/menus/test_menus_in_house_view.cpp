// The menus where the house view opens them: the game menu from the Menu button and
// Escape, the options through it, and the clinic's letter from a doctor's visit used on
// a sick family member.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CMusicPlayer.h"
#include "engine/qevControls.h"
#include "engine/qevTextControl.h"
#include "platform/Input.h"
#include "ui/MainSceneFixture.h"
#include "ui/menus/theDiagnosisDialog.h"
#include "ui/menus/theGameMenuDialog.h"
#include "ui/menus/theOptionsDialog.h"
#include "villagers/eHealth.h"

namespace {

// Opens modal dialogs through the house view's own input handling and plays them from within their
// frames. A test stores a function in player, and RunPlayer, added as a frame hook, calls it on
// each frame; the test then posts the click or key that opens a dialog. That call comes back only
// once the dialog has closed, so player has to do the clicking and looking while it is up, and the
// checks after the call see what it left in the game state. The hook is removed with the same
// function and object it was added with.
class MenusInHouseViewTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        gs->CurrentScene = gs->PreviousScene = eScene_Main;
        qevAddFrameHook(&MenusInHouseViewTest::RunPlayer, this);
    }
    void TearDown() override {
        // Goes before the rest of the teardown: player holds references to locals of the test
        // body, which are gone by now, so no frame may call it any more.
        qevRemoveFrameHook(&MenusInHouseViewTest::RunPlayer, this);
        platform::SetInputOverride(nullptr);
        MainSceneTest::TearDown();
    }
    static void RunPlayer(void* self) {
        auto* t = static_cast<MenusInHouseViewTest*>(self);
        if (t->player) t->player();
    }
    // Presses and releases at the control's centre. False when the dialog has no such control,
    // otherwise the answer to the release.
    static bool ClickControl(qevScene& dialog, int id) {
        qevControl* c = dialog.FindControl(id);
        if (!c) return false;
        qevRect r;
        c->GetRect(r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
        return qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    }
    std::function<void()> player;
};

TEST_F(MenusInHouseViewTest, TheMenuButtonOpensTheGameMenuAndGoalsLeavesWithTheSelection) {
    closeGameMenu = false;
    CVillager& v = Standing(1, eGender_Female, 400, 700, 700);
    g_VillagerManager.SelectSlot(1);
    gs->SelectedVillager = 1;
    int menuFramesSeen = 0;
    player = [&] {
        theGameMenuDialog* menu = theGameMenuDialog::Showing();
        if (!menu) return;
        // Its buttons wake once the fade-in is done.
        if (++menuFramesSeen == 6) {
            EXPECT_TRUE(ClickControl(*menu, 1));
        }
    };
    qevRect button;
    scene->FindControl(theMainScene::kMenuButton)->GetRect(button);
    const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
    // The menu runs its frames inside the posted click, so by the next line it has been opened,
    // clicked and closed.
    qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    EXPECT_GE(menuFramesSeen, 6);
    EXPECT_EQ(theGameMenuDialog::Showing(), nullptr);
    EXPECT_EQ(gs->CurrentScene, eScene_Goals);
    EXPECT_EQ(gs->PreviousScene, eScene_Main);
    EXPECT_EQ(gs->RememberedVillager, 1);
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_EQ(v.IsSelected, 0);
}

TEST_F(MenusInHouseViewTest, EscapeOpensTheMenuAndItsSettingsChangeTheMusicVolume) {
    closeGameMenu = false;
    gs->MusicVolume = 0.5f;
    g_MusicPlayer.SetVolume(0.5f);
    int step = 0;
    platform::InputState mouse;
    player = [&] {
        // The options are looked for first, and the return keeps the menu branch out while they
        // are up, so menuFrames stands still and Settings is not clicked again.
        if (theOptionsDialog* options = theOptionsDialog::Showing()) {
            ++step;
            const qevPoint o = options->GetOrigin();
            // The volume follows the pointer's place, not the distance moved: with the knob at 131
            // the press is at 380 from the dialog's left and the move ends at 354, which is 354 -
            // 254 = 100, so 100 / 263 or about 0.38.
            const int knobX = o.x + 244 + options->GetMusicKnob() + 5, knobY = o.y + 110;
            if (step == 6) {
                mouse.leftDown = true;
                platform::SetInputOverride(&mouse);
                qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, knobX, knobY);
                qevEventManager::Get()->PostMouse(qevEvent_MouseMove, o.x + 254 + 100, knobY);
                mouse.leftDown = false;
                qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, o.x + 254 + 100, knobY);
                platform::SetInputOverride(nullptr);
            }
            if (step == 7) {
                EXPECT_TRUE(ClickControl(*options, theOptionsDialog::kCloseButton));
            }
            return;
        }
        if (theGameMenuDialog* menu = theGameMenuDialog::Showing()) {
            ++menuFrames;
            if (menuFrames == 6) {  // Settings
                EXPECT_TRUE(ClickControl(*menu, 0));
            }
        }
    };
    EXPECT_TRUE(scene->OnKey(qevEvent_Key, qevKey_Escape, 0));
    EXPECT_GE(step, 7);
    EXPECT_FLOAT_EQ(gs->MusicVolume, 100.0f / 263.0f);
    EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), 100.0f / 263.0f);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(theGameMenuDialog::Showing(), nullptr);
    EXPECT_EQ(theOptionsDialog::Showing(), nullptr);
}

TEST_F(MenusInHouseViewTest, ADoctorsVisitOnASickVillagerShowsTheClinicsLetter) {
    CVillager& v = Standing(2, eGender_Male, 400, 700, 700);
    v.Stats.MildInfection = 1;
    v.Stats.Symptoms[eSymptom_SkinRash] = 1;
    g_ItemBelt.Slots[3] = {33, 1};
    TakeFromBelt(3);
    std::string body;
    // The letter is gone when Down returns, so its text is copied while it shows.
    player = [&] {
        if (theDiagnosisDialog* letter = theDiagnosisDialog::Showing()) body = letter->GetBody();
    };
    const qevPoint p = OnBody(v);
    Down(p.x, p.y);  // answered by the fixture's Escape
    EXPECT_NE(body.find("Dear P2,"), std::string::npos) << body;
    EXPECT_NE(body.find("Penicillin"), std::string::npos) << body;
    EXPECT_NE(body.find("Cortisone Cream"), std::string::npos) << body;
    EXPECT_EQ(theDiagnosisDialog::Showing(), nullptr);
    EXPECT_EQ(v.IsSelected, 1);
}

}  // namespace
