#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "FakeClock.h"
#include "GameLoopFixture.h"
#include "engine/qevDialog.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/hwBytes.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevImage.h"
#include "engine/qevSprite.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "ui/intro/theLoadingScene.h"
#include "ui/family/CAchievementsScene.h"
#include "ui/family/CCollectionScene.h"
#include "ui/family/CDatingScene.h"
#include "ui/family/CFamilyTreeScene.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CStoryScene.h"
#include "ui/profile/CStatBars.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/theMainScene.h"
#include "world/yard/CHouseCritters.h"
#include "world/sky/CDaylight.h"
#include "world/yard/CHouseOverlay.h"
#include "ui/intro/theMenuScene.h"
#include "ui/intro/theSplashScene.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"

class TheGameTest : public GameLoopTest {
protected:
    // Runs frames until the splash gives way to the loading scene.
    void PassSplash() {
        Frame();
        fake.clock.now += theSplashScene::kPictureSeconds;
        Frame();
        ASSERT_EQ(state->CurrentScene, eScene_Loading);
    }
};

TEST_F(TheGameTest, SplashIsActivatedFirstAndHidesTheCursor) {
    ASSERT_NE(game->GetSplashScene(), nullptr);
    ASSERT_NE(game->GetLoadingScene(), nullptr);
    EXPECT_EQ(game->GetMenuScene(), nullptr);
    Frame();
    EXPECT_TRUE(game->GetSplashScene()->IsActive());
    EXPECT_TRUE(qevEventManager::Get()->IsRegistered(game->GetSplashScene()));
    EXPECT_FALSE(qevScreen::Get()->Impl()->cursorVisible);
    EXPECT_EQ(state->CurrentScene, eScene_Splash);
    EXPECT_EQ(game->GetLoadingStep(), 0);  // no loading while the splash shows
}

TEST_F(TheGameTest, SwitchDuringUpdateTakesEffectInTheSameFramesDraw) {
    Frame();
    fake.clock.now += theSplashScene::kPictureSeconds;
    game->Update();  // the splash asks for the loading scene
    EXPECT_EQ(state->CurrentScene, eScene_Loading);
    EXPECT_EQ(state->PreviousScene, eScene_Splash);
    ASSERT_NE(game->GetLoadingScene(), nullptr);
    EXPECT_FALSE(game->GetLoadingScene()->IsActive());
    game->Draw();
    EXPECT_TRUE(game->GetLoadingScene()->IsActive());
    EXPECT_EQ(game->GetSplashScene(), nullptr);  // deleted once loading is active
    EXPECT_TRUE(qevScreen::Get()->Impl()->cursorVisible);
    EXPECT_EQ(game->GetLoadingScene()->GetProgress(), 0);  // its update runs from the next frame
}

TEST_F(TheGameTest, LoadingStepsSetTheBarFrom20To80ThenTheMenu) {
    PassSplash();
    // Each loading frame: the game sets 10 x step + 10, then the scene adds one.
    const int afterFrame[] = {21, 31, 41, 51, 61, 71, 81};
    for (int i = 0; i < 7; ++i) {
        Frame();
        EXPECT_EQ(game->GetLoadingStep(), i + 1);
        ASSERT_NE(game->GetLoadingScene(), nullptr);
        EXPECT_EQ(game->GetLoadingScene()->GetProgress(), afterFrame[i]) << "loading frame " << i + 1;
        EXPECT_EQ(game->GetMenuScene() != nullptr, i >= 2) << "the menu is made in step 2";
    }
    // 82 .. 99: the menu comes 18 frames after the last step.
    for (int i = 0; i < 17; ++i) {
        Frame();
        ASSERT_EQ(state->CurrentScene, eScene_Loading) << i;
    }
    Frame();
    EXPECT_EQ(state->CurrentScene, eScene_Menu);
    EXPECT_EQ(game->GetLoadingStep(), 7);
    ASSERT_NE(game->GetMenuScene(), nullptr);
    EXPECT_TRUE(game->GetMenuScene()->IsActive());
    EXPECT_EQ(game->GetLoadingScene(), nullptr);
    EXPECT_EQ(game->GetSplashScene(), nullptr);
}

TEST_F(TheGameTest, LoadingStepOneLoadsTheAnimationData) {
    g_AnimDB.Blocks[0].Mark = 0;
    PassSplash();
    Frame();  // step 0
    EXPECT_EQ(g_AnimDB.Blocks[0].Mark, 0);
    Frame();  // step 1
    EXPECT_EQ(g_AnimDB.Blocks[0].Mark, 2);
    EXPECT_EQ(g_AnimDB.Blocks[0].Records[0].ImageId, 581);
    EXPECT_GE(g_AnimDB.Count, 29);
}

// The house view draws each villager's shadow, selection ring, carried item, status icons
// and swimming ripple from the images loaded here.
TEST_F(TheGameTest, LoadingStepOneLoadsTheVillagerImages) {
    CVillagerManager& m = g_VillagerManager;
    qevImage** images[] = {&m.ShadowImage, &m.SelectionRing};
    qevImageGrid** grids[] = {&m.FemaleHeads, &m.FemaleBodies,  &m.FemaleActions,     &m.MaleHeads, &m.MaleBodies,
                              &m.MaleActions, &m.CarryingIcons, &m.SmallCollectables, &m.Ripple};
    ForgetVillagerImages();
    PassSplash();
    Frame();  // step 0
    EXPECT_EQ(m.ShadowImage, nullptr);
    Frame();  // step 1
    CImageTable* table = CImageTable::GetInstance();
    EXPECT_EQ(m.ShadowImage, table->GetImage(584));
    EXPECT_EQ(m.SelectionRing, table->GetImage(364));
    EXPECT_EQ(m.CarryingIcons, table->GetFrames(478));
    EXPECT_EQ(m.SmallCollectables, table->GetFrames(493));
    EXPECT_EQ(m.Ripple, table->GetFrames(585));
    for (qevImage** image : images) EXPECT_NE(*image, nullptr);
    for (qevImageGrid** grid : grids) EXPECT_NE(*grid, nullptr);
}

// The figure sheets wait for the title menu: loading takes the villagers' body and
// action grids and the pets' grid without their pixels (only their sizes are asked for,
// and the files' headers give them); the menu's first frames read them all into the
// grids already handed out, as a plain grid reads them.
TEST_F(TheGameTest, TheFigureSheetsAreReadOnceTheMenuShows) {
    CVillagerManager& m = g_VillagerManager;
    ForgetVillagerImages();
    PassSplash();
    for (int i = 0; i < 40 && state->CurrentScene == eScene_Loading; ++i) Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Menu);
    const int sheets[] = {581, 577, 582, 578, 583, 579, 22, 7};
    for (int id : sheets) {
        const CImageRow* row = FindImageRow(id);
        EXPECT_TRUE(!row->grid || row->grid->IsDeferred()) << id << " was read before the menu showed";
    }
    qevImageGrid* const bodies[] = {m.FemaleBodies, m.FemaleActions, m.MaleBodies, m.MaleActions};
    for (int i = 0; i < CAnimDB::kSheetCount; ++i) Frame();
    for (int id : sheets) {
        const CImageRow* row = FindImageRow(id);
        ASSERT_NE(row->grid, nullptr) << id;
        EXPECT_FALSE(row->grid->IsDeferred()) << id;
    }
    EXPECT_EQ(bodies[0], FindImageRow(577)->grid);
    EXPECT_EQ(bodies[1], FindImageRow(578)->grid);
    EXPECT_EQ(bodies[2], FindImageRow(581)->grid);
    EXPECT_EQ(bodies[3], FindImageRow(582)->grid);
    qevImageGrid plain(FindImageRow(577)->file, 32, 50);
    ASSERT_TRUE(plain.Impl()->sprite && m.FemaleBodies->Impl()->sprite);
    EXPECT_EQ(m.FemaleBodies->GetFrameWidth(), plain.GetFrameWidth());
    EXPECT_EQ(m.FemaleBodies->Impl()->sprite->Bytes(), plain.Impl()->sprite->Bytes());
}

// Each loading step reads its pictures on the worker threads while it runs; by the end
// of its frame every picture it made is in, but for the figure sheets, which wait for
// the title menu.
TEST_F(TheGameTest, EveryPictureALoadingStepMakesIsInByItsEnd) {
    PassSplash();
    const int sheets[] = {581, 577, 582, 578, 583, 579, 22, 7};
    int made = 0;
    for (int step = 1; step <= 7; ++step) {
        Frame();
        for (const CImageRow& row : g_ImageRows) {
            const qevImage* objects[] = {row.image, row.strip, row.grid};
            for (const qevImage* object : objects) {
                if (!object) continue;
                ++made;
                if (object->IsDeferred()) {
                    EXPECT_NE(std::find(std::begin(sheets), std::end(sheets), row.id), std::end(sheets))
                        << "image " << row.id << " still unread after loading step " << step;
                }
            }
        }
    }
    EXPECT_GT(made, 50);
}

TEST_F(TheGameTest, LoadingBringsUpTheYardAndSky) {
    PassSplash();
    // The splash's player scan has set up a family; a light of the test's own stands in.
    g_Daylight.Reset();
    g_Daylight.AddLight(7, 10, 10);
    Frame();  // step 0
    EXPECT_EQ(g_Daylight.Lights[0].Kind, 7);
    Frame();  // step 1: the light map is read afresh
    std::ifstream in(state->GetAssetPath("lsmap.dat"), std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int i = 0; i < CDaylight::kLights; ++i) {
        const size_t at = size_t(i) * CDaylight::kRecordSize;
        const int32_t kind = at + 4 <= file.size() ? hwBytes::GetI32(file.data(), at) : 0;
        EXPECT_EQ(g_Daylight.Lights[i].Kind, kind >= 1 && kind <= 11 ? kind : 0) << i;
    }
    for (int step = 2; step <= 5; ++step) Frame();
    g_HouseOverlay.Clear();
    Frame();  // step 6: the loaded family's overlay
    EXPECT_GT(g_HouseOverlay.Count(), 0);
    // Shutdown lets the lights' masks go.
    g_Daylight.AddLight(7, 10, 10);
    ASSERT_FALSE(g_Daylight.Lights[0].MaskAlpha.empty());
    game->Shutdown();
    EXPECT_TRUE(g_Daylight.Lights[0].MaskAlpha.empty());
    g_Daylight.Reset();
    state = theGameState::GetInstance();  // TearDown shuts down once more
}

TEST_F(TheGameTest, MenuQuitButtonQuitsAndEscapeDoesNot) {
    PassSplash();
    for (int i = 0; i < 30 && state->CurrentScene != eScene_Menu; ++i) Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Menu);
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Escape, 27);
    EXPECT_FALSE(qevScreen::Get()->IsQuitRequested());
    // The Quit button, clicked in its middle.
    const int x = 436 + 40, y = 507 + 15;
    qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, x, y);
    qevEventManager::Get()->PostMouse(qevEvent_ButtonUp, x, y);
    EXPECT_TRUE(qevScreen::Get()->IsQuitRequested());
}

TEST_F(TheGameTest, IdsWithoutASceneDoNothing) {
    PassSplash();
    for (int i = 0; i < 30 && state->CurrentScene != eScene_Menu; ++i) Frame();
    theMenuScene* menu = game->GetMenuScene();
    ASSERT_NE(menu, nullptr);
    for (int id : {3, 14, 16, -1}) {
        state->SwitchScene(id);
        Frame();
        EXPECT_TRUE(menu->IsActive()) << "id " << id << " deactivated nothing";
        state->SwitchScene(eScene_Menu);
    }
}

TEST_F(TheGameTest, ReturningToAnActiveSceneDoesNotReactivateIt) {
    PassSplash();
    for (int i = 0; i < 30 && state->CurrentScene != eScene_Menu; ++i) Frame();
    theMenuScene* menu = game->GetMenuScene();
    qevEventManager::Get()->Register(game, 4, false);  // newer than the menu
    state->SwitchScene(eScene_Menu);                   // previous = current = menu
    Frame();
    EXPECT_TRUE(menu->IsActive());
    uint32_t mask = 0;
    EXPECT_TRUE(qevEventManager::Get()->IsRegistered(menu, &mask));
    EXPECT_EQ(mask, 15u);
}

TEST_F(TheGameTest, ShutdownUnregistersTheGameAndDeletesTheScenes) {
    EXPECT_TRUE(qevEventManager::Get()->IsRegistered(game));
    PassSplash();
    game->Shutdown();
    EXPECT_FALSE(qevEventManager::Get()->IsRegistered(game));
    EXPECT_EQ(game->GetLoadingScene(), nullptr);
    EXPECT_FALSE(theGameState::HasInstance());
    state = theGameState::GetInstance();  // TearDown shuts down once more
}

// Every process-wide object the run made is released by the shutdown, the house view's
// butterflies too.
TEST_F(TheGameTest, ShutdownReleasesEverySingletonTheRunMade) {
    PassSplash();
    while (state->CurrentScene == eScene_Loading) Frame();
    ASSERT_EQ(game->GetLoadingStep(), 7);
    CStoryScene::GetInstance();
    CScrollingStoreScene::GetInstance();
    CStatBars::GetInstance();
    CHouseCritters::GetInstance();
    struct Singleton {
        const char* name;
        bool (*alive)();
    };
    const Singleton singletons[] = {
        {"goals", &CAchievementsScene::HasInstance},
        {"adoption", &CAdoptionScene::HasInstance},
        {"collections", &CCollectionScene::HasInstance},
        {"dating", &CDatingScene::HasInstance},
        {"family tree", &CFamilyTreeScene::HasInstance},
        {"story", &CStoryScene::HasInstance},
        {"house view", [] { return theMainScene::PeekInstance() != nullptr; }},
        {"store", &CScrollingStoreScene::HasInstance},
        {"stat bars", &CStatBars::HasInstance},
        {"house critters", &CHouseCritters::HasInstance},
        {"game state", &theGameState::HasInstance},
    };
    for (const Singleton& s : singletons) ASSERT_TRUE(s.alive()) << s.name << " was not made";
    game->Shutdown();
    for (const Singleton& s : singletons) EXPECT_FALSE(s.alive()) << s.name << " outlived the shutdown";
    state = theGameState::GetInstance();  // TearDown shuts down once more
}

TEST_F(TheGameTest, ResourcesComeUpInOrderAndGoAtShutdown) {
    // Init: the four fonts, the title font current on the screen.
    CTextResources* text = CTextResources::GetInstance();
    ASSERT_NE(text->GetDefaultFont(), nullptr);
    EXPECT_NE(text->GetDefaultFont(), text->GetTitleFont());
    EXPECT_EQ(qevScreen::Get()->GetFont(), text->GetTitleFont());
    EXPECT_EQ(qevTiledBackground::s_overlapX, 12);
    EXPECT_EQ(qevTiledBackground::s_overlapY, 18);
    // The splash's first update loads the sound effects (silent without their files).
    EXPECT_EQ(g_SoundManager.GetSlot(eSound_Gong).sound, nullptr);
    Frame();
    EXPECT_NE(g_SoundManager.GetSlot(eSound_Gong).sound, nullptr);
    // Loading step 2 hands the saved volumes on.
    fake.clock.now += theSplashScene::kPictureSeconds;
    Frame();
    ASSERT_EQ(state->CurrentScene, eScene_Loading);
    for (int step = 0; step <= 2; ++step) Frame();
    EXPECT_NE(game->GetMenuScene(), nullptr);
    EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), state->GetMusicVolume());
    EXPECT_FLOAT_EQ(g_SoundManager.GetMasterVolume(), state->GetSoundVolume());

    ASSERT_NE(CImageTable::GetInstance()->GetImage(2), nullptr);
    CGoalTracker::DrawRow(75, 522, 0, true, 1.0f);  // a goal card makes its background
    ASSERT_NE(CGoalTracker::PopupBackground, nullptr);
    game->Shutdown();
    EXPECT_EQ(CGoalTracker::PopupBackground, nullptr);
    EXPECT_EQ(g_SoundManager.GetSlot(eSound_Gong).sound, nullptr);
    EXPECT_EQ(FindImageRow(2)->image, nullptr);
    EXPECT_EQ(qevScreen::Get()->GetFont(), nullptr);
    state = theGameState::GetInstance();  // TearDown shuts down once more
}

namespace {
// A box waiting for OK: its own loop runs frames until it is answered.
class WaitingBox : public qevDialog {
public:
    explicit WaitingBox(std::function<bool(int)> frame) : m_frame(std::move(frame)) {}
    bool IsDone() override { return m_done; }
    int32_t GetResult() override { return 0; }
    void OnUpdate() override { m_done = m_frame(++m_frames); }
    void OnDraw() override {}

private:
    std::function<bool(int)> m_frame;
    int m_frames = 0;
    bool m_done = false;
};
}  // namespace

// The autosave keeps its time while a box holds the loop: a letter nobody answers leaves
// the family saved every 120 s all the same, and once per due time.
TEST_F(TheGameTest, TheAutosaveRunsWhileABoxWaitsForOk) {
    PassSplash();
    while (state->CurrentScene == eScene_Loading) Frame();
    ASSERT_EQ(game->GetLoadingStep(), 7);
    const std::string settings = state->GetSavePath(0);
    std::remove(settings.c_str());
    const uint32_t start = uint32_t(fake.clock.now);
    state->NextAutosave = start + 120;
    std::vector<uint32_t> due;
    WaitingBox box([&](int frame) {
        fake.clock.now += 30;  // half a minute a frame: the player is away
        due.push_back(state->NextAutosave);
        return frame == 10;
    });
    box.DoModal(game->GetMenuScene(), false);
    // Due after 120 s: saved in the fifth frame (150 s) and again in the tenth (300 s).
    ASSERT_EQ(due.size(), 10u);
    EXPECT_EQ(std::count(due.begin(), due.end(), start + 120), 5);
    EXPECT_EQ(std::count(due.begin(), due.end(), start + 150 + 120), 5);
    EXPECT_EQ(state->NextAutosave, start + 300 + 120);
    EXPECT_TRUE(std::ifstream(settings).good()) << "the settings were saved during the box";
}

// The computer's clock set back a day: the autosave's due time, a day ahead now, is
// brought back to 120 s from now rather than waited for.
TEST_F(TheGameTest, AClockSetBackKeepsTheAutosaveOnTime) {
    PassSplash();
    while (state->CurrentScene == eScene_Loading) Frame();
    const std::string settings = state->GetSavePath(0);
    state->NextAutosave = uint32_t(fake.clock.now) + 120;
    fake.clock.now -= 86400;
    std::remove(settings.c_str());
    WaitingBox box([&](int frame) {
        fake.clock.now += 30;
        return frame == 10;
    });
    box.DoModal(game->GetMenuScene(), false);
    EXPECT_TRUE(std::ifstream(settings).good()) << "saved within 300 s of the clock going back";
    EXPECT_LE(state->NextAutosave, uint32_t(fake.clock.now) + 120);
}
