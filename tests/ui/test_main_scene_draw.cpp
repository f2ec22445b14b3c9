// The house view's drawing: the world inside the view rectangle through one draw list,
// the heads-up display with the portrait box and the belt, the hint shown while nobody
// is selected, and the replay button riding on the storage tray.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CImageTable.h"
#include "core/hwBytes.h"
#include "engine/qevControls.h"
#include "ui/MainSceneFixture.h"
#include "world/CDrawList.h"
#include "world/CHouseObjects.h"

namespace {

constexpr uint32_t kBarBlue = 0xFF2040C0u;
constexpr uint32_t kHintRed = 0xFFE02020u;

class MainSceneDrawTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // The bar and the hint as pictures of known colours, read by a scene made anew.
        theMainScene::DestroyInstance();
        m_program = std::make_unique<ScratchDir>();
        m_program->UseProgram("bin", platform::ProgramName());
        const std::string images = m_program->path + "/bin/images";
        std::filesystem::create_directories(images);
        Picture(images + "/main_BG_ws.png", 1024, 100, kBarBlue);
        Picture(images + "/touchToSelectButton.png", 30, 30, kHintRed);
        CImageTable::DestroyInstance();
        scene = theMainScene::GetInstance();
        scene->SetActive(true);
    }
    void TearDown() override {
        theMainScene::DestroyInstance();
        CImageTable::DestroyInstance();
        MainSceneTest::TearDown();
        m_program.reset();
    }
    static void Picture(const std::string& path, int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    uint32_t Px(int x, int y) const {
        SDL_Surface* b = screen->Impl()->backBuffer;
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch)[x] | 0xFF000000u;
    }
    std::unique_ptr<ScratchDir> m_program;
};

TEST_F(MainSceneDrawTest, TheHintShowsWhileNobodyIsSelectedAndThePortraitBoxOtherwise) {
    constexpr int kBarTop = 768 - 100;
    CVillager& v = Standing(0, eGender_Male, 500, 1200, 1200);
    scene->Draw();
    EXPECT_EQ(Px(10, kBarTop + 70), kHintRed);
    EXPECT_EQ(Px(5, 700), kBarBlue);  // no portrait box

    gs->SelectedVillager = 0;
    v.IsSelected = 1;
    scene->Draw();
    EXPECT_EQ(Px(5, 700), 0xFF135B8Eu);  // the portrait box's blue
    EXPECT_NE(Px(10, kBarTop + 70), kHintRed);
    EXPECT_EQ(Px(500, 760), kBarBlue);
}

TEST_F(MainSceneDrawTest, TheWorldGoesThroughOneDrawListWithTheVillagersInIt) {
    Standing(0, eGender_Male, 500, 300, 300);
    Standing(1, eGender_Female, 500, 400, 300);
    Standing(2, eGender_Female, 500, 1900, 1900);  // out of view
    scene->Draw();
    int villagers = 0;
    for (int i = 0; i < g_DrawList.GetCount(); ++i)
        villagers += g_DrawList.GetEntry(i).Kind == eDrawList_Villager ? 1 : 0;
    EXPECT_EQ(villagers, 2);
    EXPECT_EQ(g_DrawList.GetOffsetX(), -g_Camera.ScrollX);
    // The clip is the whole screen again for the controls.
    EXPECT_EQ(screen->GetClipRect(), (qevRect{0, 0, 1024, 768}));
}

TEST_F(MainSceneDrawTest, TheReplayButtonRidesOnTheStorageTray) {
    Standing(0, eGender_Male, 500, 300, 300);
    hwBlocks::TipsBlock tips{};
    g_TipManager.SaveTo(tips);
    tips[CTipManager::kEntrySize * (2121 - CTipManager::kFirstTip)] = 1;  // a step shown, in progress
    hwBytes::PutI32(tips.data(), CTipManager::kCurrentStepOffset, 2121);
    ASSERT_TRUE(g_TipManager.LoadFrom(tips));
    ASSERT_EQ(g_TipManager.GetCurrentStep(), 2121);
    clock.now = int64_t(scene->GetNextTickTime());
    Frame();
    ASSERT_TRUE(scene->IsReplayButtonShown());
    EXPECT_NE(scene->FindControl(theMainScene::kReplayTutorialButton), nullptr);
    qevRect r;
    scene->GetReplayButton()->GetRect(r);
    EXPECT_EQ(r.left, 395);
    EXPECT_EQ(r.top, CHouseObjects::kTrayHiddenY + 164);
    CHouseObjects::ShowTray(true);
    for (int i = 0; i < 10; ++i) Frame();
    scene->GetReplayButton()->GetRect(r);
    EXPECT_EQ(r.top, CHouseObjects::TrayY + 164);
    EXPECT_GT(r.top, CHouseObjects::kTrayHiddenY + 164);

    // Replaying hides it until the next tick decides.
    scene->OnReplayTutorial();
    EXPECT_FALSE(scene->IsReplayButtonShown());
    EXPECT_EQ(scene->FindControl(theMainScene::kReplayTutorialButton), nullptr);
}

}  // namespace
