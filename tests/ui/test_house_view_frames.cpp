// The house view's frames kept and drawn only where they changed, through the whole game
// with its own pictures: a family walking by day, the view scrolling, a villager chosen,
// decorating (the tray and an object carried), a dialog opening and closing over the view,
// the day turning to night with the house's lights, each weather, lights taken away. The
// screen's check draws every frame whole as well, draw by draw, into a buffer of its own
// that follows the frames: every frame's pixels must be those, the heavy frames drawn in
// bands side by side as the rest on one thread.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameInHomeFixture.h"
#include "engine/qevDialog.h"
#include "engine/qevScreenImpl.h"
#include "ui/CTipManager.h"
#include "ui/store/CBankingDlg.h"
#include "ui/theMainScene.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CHouseObjects.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

namespace {

constexpr int kWelcomeTip = 2118;

class HouseViewFramesTest : public GameInHomeTest {
protected:
    // A frame of the game loop: the update, then the draws kept and made at the frame's end.
    void KeptFrame() {
        game->Update();
        screen()->BeginFrame();
        game->Draw();
        screen()->EndFrame();
        qevRunFrameHooks();
        fake.clock.ticks += 33;
        const qevFrameKeeper& k = *screen()->Impl()->frames;
        kept += k.TilesKept();
        drawn += k.TilesDrawn();
        if (k.BandsDrawn() > 1) ++inBands;
    }
    static qevScreen* screen() { return qevScreen::Get(); }
    void OnHookFrame() override {
        // A dialog opened by a step is closed by its OK once it has shown a while.
        if (closeAfter > 0 && qevDialog::Running() && --closeAfter == 0)
            qevEventManager::Get()->PostMessage(qevMsg_Clicked, CBankingDlg::kOkButton);
    }
    void TearDown() override {
        // The sky as the other tests find it.
        g_Daylight.HourOffset = 0.0f;
        for (int i = 0; i < CDaylight::kLights; ++i) g_Daylight.RemoveLight(i);
        g_Weather = CWeather();
        GameInHomeTest::TearDown();
    }
    long kept = 0, drawn = 0, inBands = 0;
    int closeAfter = 0;
};

}  // namespace

TEST_F(HouseViewFramesTest, KeptFramesGiveThePixelsOfDrawingEachFrameWhole) {
    Frame();
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, 0);
    Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Main);
    g_TipManager.MarkAllShown(true);
    g_TipManager.MarkShown(kWelcomeTip);
    for (int age : {620, 400, 180, 60}) g_VillagerManager.AddNewVillager(-1, age % 2, age);
    const qevPoint at = g_VillagerManager.GetVillagerPosition(0);
    g_PetManager.Adopt(571, at.x + 60, at.y + 40);
    g_PetManager.Adopt(575, at.x - 60, at.y + 20);
    g_Daylight.HourOffset = 0.0f;
    g_Daylight.HourOffset = 12.0f - g_Daylight.GetHour();
    for (int i = 0; i < 3; ++i) Frame();

    screen()->BeginFrame();
    screen()->EndFrame();
    screen()->Impl()->frames->SetCheck(true);
    screen()->Impl()->frames->SetHelpers(3, qevFrameKeeper::kShareFrom);
    const int startX = g_Camera.ScrollX, startY = g_Camera.ScrollY;
    struct Step {
        const char* name;
        int frames;
        std::function<void(int)> each;  // before each frame, with its number
    };
    // clang-format off
    const Step steps[] = {
        {"a family walking by day", 45, [](int) {}},
        {"the view scrolling", 20, [&](int f) { g_Camera.SetPosition(startX + 7 * f, startY + 3 * f); }},
        {"back, and still", 10, [&](int f) { if (f == 0) g_Camera.SetPosition(startX, startY); }},
        {"a villager chosen", 10, [](int f) { if (f == 0) g_VillagerManager.SelectSlot(1); }},
        {"decorating: the tray comes down", 25,
         [&](int f) {
             if (f == 0) ClickControl(*theMainScene::PeekInstance(), theMainScene::kDecorButton);
         }},
        {"decorating: an object carried", 20,
         [](int f) {
             if (f == 0) {
                 for (int i = 0; i < CHouseObjects::Count; ++i)
                     if (CHouseObjects::Objects[i].IsPlaced()) {
                         CHouseObjects::Hovered = i;
                         break;
                     }
                 CHouseObjects::BeginDrag();
             }
             CHouseObjects::MoveSelectedBy(4, 3);
             if (f == 19) CHouseObjects::DropSelected();
         }},
        {"decorating ends", 25,
         [](int f) {
             if (f == 0) ClickControl(*theMainScene::PeekInstance(), theMainScene::kDecorButton);
         }},
        {"a dialog over the view", 6,
         [&](int f) {
             if (f == 0) {
                 closeAfter = 12;
                 ClickControl(*theMainScene::PeekInstance(), theMainScene::kBankButton);
             }
         }},
        {"dusk", 15, [](int f) { g_Daylight.HourOffset += 0.4f * (f == 0 ? 1.0f : 0.1f); }},
        {"night with the lights", 20,
         [](int f) {
             if (f == 0) {
                 g_Daylight.HourOffset += 22.0f - g_Daylight.GetHour();
                 const qevRect view = g_Camera.GetViewRect();
                 for (int i = 0; i < 8; ++i)
                     g_Daylight.AddLight(eLight_Round100 + i % 9, g_Camera.ScrollX + view.left + 90 + i * 110,
                                         g_Camera.ScrollY + 120 + (i % 3) * 180);
             }
         }},
        {"a light taken away", 8,
         [](int f) {
             if (f > 0) return;
             const qevRect view = g_Camera.GetViewRect();
             g_Daylight.RemoveLight(
                 g_Daylight.FindLightAt(g_Camera.ScrollX + view.left + 90 + 3 * 110, g_Camera.ScrollY + 120, 4));
         }},
        {"rain at night", 20, [](int f) { if (f == 0) g_Weather.SetWeather(eWeather_Rain); g_Weather.Intensity = 1.0f; }},
        {"thunder", 20, [](int f) { if (f == 0) g_Weather.SetWeather(eWeather_Thunderstorm); g_Weather.Intensity = 1.0f; }},
        {"snow", 20, [](int f) { if (f == 0) g_Weather.SetWeather(eWeather_Snow); g_Weather.Intensity = 1.0f; }},
        {"morning", 15, [](int f) { if (f == 0) g_Daylight.HourOffset += 9.0f - g_Daylight.GetHour(); }},
        {"fog", 20, [](int f) { if (f == 0) g_Weather.SetWeather(eWeather_Fog); g_Weather.Intensity = 1.0f; }},
        {"sunbeams", 20, [](int f) { if (f == 0) g_Weather.SetWeather(eWeather_Sunbeams); g_Weather.Intensity = 1.0f; }},
        {"clear again", 20, [](int f) { if (f == 0) g_Weather.SetWeather(eWeather_Clear); }},
    };
    // clang-format on
    for (const Step& step : steps) {
        for (int f = 0; f < step.frames; ++f) {
            step.each(f);
            KeptFrame();
        }
        const qevFrameKeeper& keeper = *screen()->Impl()->frames;
        ASSERT_EQ(keeper.Mismatches(), 0) << "after " << step.name << ", first at (" << keeper.FirstMismatch().x << ", "
                                          << keeper.FirstMismatch().y << ")";
        ASSERT_EQ(state->CurrentScene, eScene_Main) << step.name;
    }
    // Most of the view stayed as it was from frame to frame, and was kept; the frames that
    // drew most of it again (the scrolling, the turns of the day) shared it, the rest not.
    EXPECT_GT(kept, drawn);
    EXPECT_GT(inBands, 0);
    EXPECT_LT(inBands, 100);
}
