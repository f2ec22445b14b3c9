// The help scene: the fixed header over the scrolling picture, dragging and gliding with
// their limits, and the ways out (Done and F1, not Escape).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/Input.h"
#include "ui/menus/MenusFixture.h"
#include "ui/menus/theHelpScene.h"

using namespace menustest;

namespace {

class HelpSceneTest : public MenusTest {
protected:
    void TearDown() override {
        platform::SetInputOverride(nullptr);
        MenusTest::TearDown();
    }
    // A help picture whose every row has its own colour: red = row / 256, green = row % 256.
    void Picture(int height) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, height, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < height; ++y) {
            SDL_Rect row{0, y, 1024, 1};
            SDL_FillRect(s, &row, 0xFF000000u | uint32_t(y / 256) << 16 | uint32_t(y % 256) << 8);
        }
        // The content decides how it is read, whatever the name says.
        ASSERT_EQ(IMG_SavePNG(s, (m_images + "/help.jpg").c_str()), 0);
        SDL_FreeSurface(s);
    }
    static int RowShownAt(uint32_t pixel) { return int((pixel >> 16) & 0xFF) * 256 + int((pixel >> 8) & 0xFF); }

    void Drag(int fromY, std::initializer_list<int> moves) {
        platform::InputState mouse;
        mouse.leftDown = true;
        platform::SetInputOverride(&mouse);
        qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, 500, fromY);
        for (int y : moves) qevEventManager::Get()->PostMouse(qevEvent_MouseMove, 500, y);
        mouse.leftDown = false;
        platform::SetInputOverride(nullptr);
    }
    static void Release() { qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, 500, 300); }
};

TEST_F(HelpSceneTest, TheHeaderStaysAndTheBodyScrollsUnderIt) {
    Picture(2000);
    theHelpScene help;
    help.SetActive(true);
    EXPECT_EQ(help.GetMaxScroll(), 2000 - 768);
    help.SetScroll(300);
    help.Draw();
    EXPECT_EQ(RowShownAt(Px(500, 10)), 10);
    EXPECT_EQ(RowShownAt(Px(500, 143)), 143);
    EXPECT_EQ(RowShownAt(Px(500, 144)), 444);
    EXPECT_EQ(RowShownAt(Px(500, 600)), 900);
    // At the end the picture's last row is the screen's bottom row.
    help.SetScroll(help.GetMaxScroll());
    help.Draw();
    EXPECT_EQ(RowShownAt(Px(500, 767)), 1999);
    help.SetActive(false);
}

TEST_F(HelpSceneTest, DraggingScrollsWithinItsLimitsAndGlidesOnAfterRelease) {
    Picture(2000);
    theHelpScene help;
    help.SetActive(true);
    Drag(400, {350, 300});  // up by 50 twice
    EXPECT_EQ(help.GetScroll(), 100);
    EXPECT_FLOAT_EQ(help.GetVelocity(), 50.0f);
    Release();
    help.Update();
    EXPECT_EQ(help.GetScroll(), 150);
    EXPECT_FLOAT_EQ(help.GetVelocity(), 50.0f * 0.95f);
    for (int i = 0; i < 200 && help.GetVelocity() != 0.0f; ++i) help.Update();
    EXPECT_EQ(help.GetVelocity(), 0.0f);
    const int resting = help.GetScroll();
    EXPECT_GT(resting, 150);

    // Slow moves scroll but leave no glide; a flick glides at most 120 per frame.
    Drag(400, {398, 396});
    EXPECT_EQ(help.GetScroll(), resting + 4);
    EXPECT_EQ(help.GetVelocity(), 0.0f);
    Release();
    help.SetScroll(0);
    Drag(700, {200});
    EXPECT_FLOAT_EQ(help.GetVelocity(), 120.0f);
    EXPECT_EQ(help.GetScroll(), 500);
    Release();
    // Scrolling stops at the ends.
    Drag(700, {0, 0});
    Drag(700, {0});
    Release();
    for (int i = 0; i < 300; ++i) help.Update();
    EXPECT_EQ(help.GetScroll(), help.GetMaxScroll());
    Drag(0, {700});
    Drag(0, {700});
    Release();
    for (int i = 0; i < 300; ++i) help.Update();
    EXPECT_EQ(help.GetScroll(), 0);

    // The scroll stays for the next visit; the glide does not.
    help.SetScroll(321);
    Drag(400, {300});
    EXPECT_EQ(help.GetScroll(), 421);
    Release();
    help.SetActive(false);
    help.SetActive(true);
    EXPECT_EQ(help.GetVelocity(), 0.0f);
    EXPECT_EQ(help.GetScroll(), 421);
    help.SetActive(false);
}

TEST_F(HelpSceneTest, APictureNoTallerThanTheScreenCannotBeDragged) {
    Picture(768);
    theHelpScene help;
    help.SetActive(true);
    EXPECT_EQ(help.GetMaxScroll(), 0);
    Drag(400, {300, 200});
    Release();
    help.Update();
    EXPECT_EQ(help.GetScroll(), 0);
    EXPECT_EQ(help.GetVelocity(), 0.0f);
    help.SetActive(false);
}

TEST_F(HelpSceneTest, DoneAndF1GoBackToTheHouseViewAndEscapeDoesNothing) {
    Picture(2000);
    theHelpScene help;
    help.SetActive(true);
    gs->CurrentScene = gs->PreviousScene = eScene_Help;
    EXPECT_FALSE(Key(qevKey_Escape));
    EXPECT_EQ(gs->CurrentScene, eScene_Help);
    EXPECT_FALSE(Key(qevKey_F1));
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->PreviousScene, eScene_Help);

    gs->CurrentScene = eScene_Help;
    qevRect done;
    help.FindControl(theHelpScene::kDoneButton)->GetRect(done);
    EXPECT_EQ(done.left, 4);
    EXPECT_EQ(done.top, 733);
    EXPECT_TRUE(Click(done.left + 10, done.top + 10));
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    help.SetActive(false);
}

}  // namespace
