// The intro story: its pages and their clicks, the third page's OK, Skip All and the
// sunbeams, the music fading up, and what leaving the story does to the family.
#include "WayInFixture.h"
#include "core/CMusicPlayer.h"
#include "engine/qevControls.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CIntroPages.h"
#include "ui/intro/CStoryBoard.h"
#include "ui/intro/CStoryScene.h"
#include "villagers/CVillagerManager.h"
#include "world/sky/CWeather.h"

// These tests play the single CStoryScene together with the global g_StoryBoard, which holds the
// current page, its state, sprites and lines. Begin picks the chapter, switches the scene and
// activates it. Frame then moves the page on, and a click takes it from Entering to Waiting and
// from Waiting to Leaving. The next page opens in the frame after that. Buttons are pressed by
// handing their message straight to the scene. TearDown deactivates a story still running before
// the instances are destroyed.
class StoryTest : public WayInTest {
protected:
    void SetUp() override {
        WayInTest::SetUp();
        // Leaving the story saves the family, and slot 1 is where a test loads it back from.
        SavePlayer(1, "Wren", 0);
        story = CStoryScene::GetInstance();
    }
    void TearDown() override {
        if (story->IsActive()) story->SetActive(false);
        CStoryScene::DestroyInstance();
        CAdoptionScene::DestroyInstance();
        WayInTest::TearDown();
    }
    void Begin() {
        // The chapter is set before activation, so the story opens on page 0 whatever the test
        // before left on the board.
        g_StoryBoard.SetChapter(0);
        gs->SwitchScene(eScene_Story);
        story->SetActive(true);
    }
    void Click() { Press(300, 300); }
    // Frames until the page waits for a click (at most a few seconds' worth).
    void RunToWaiting() {
        for (int i = 0; i < 600 && g_StoryBoard.State != ePage_Waiting; ++i) Frame(*story);
        // The loop also ends after 600 frames, and this tells the two endings apart. A failure
        // here returns only from this helper, not from the test that called it.
        ASSERT_EQ(g_StoryBoard.State, ePage_Waiting);
    }
    CStoryScene* story = nullptr;
};

TEST_F(StoryTest, AClickHurriesThePageAndTheNextOneMovesOn) {
    Begin();
    EXPECT_EQ(g_StoryBoard.PageIndex, 0);
    EXPECT_NE(story->FindControl(CStoryScene::kSkipButton), nullptr);
    Frame(*story);
    Click();
    EXPECT_EQ(g_StoryBoard.State, ePage_Waiting);
    Click();
    EXPECT_EQ(g_StoryBoard.State, ePage_Leaving);
    // Leaving lasts until the next frame, and only that frame changes PageIndex.
    Frame(*story);
    ASSERT_EQ(g_StoryBoard.PageIndex, 1);
    // The hill fades in over 30 frames; a click shows it whole and both lines at once.
    Frame(*story);
    const CStorySprite* hill = g_StoryBoard.GetSprite(g_IntroPage2.HillSprite);
    ASSERT_NE(hill, nullptr);
    EXPECT_GT(hill->Alpha, 0.0f);
    EXPECT_LT(hill->Alpha, 1.0f);
    EXPECT_EQ(g_StoryBoard.State, ePage_Entering);
    Click();
    EXPECT_EQ(hill->Alpha, 1.0f);
    EXPECT_EQ(g_StoryBoard.LinesRevealed, 2);
    EXPECT_EQ(g_StoryBoard.State, ePage_Waiting);
    Frame(*story);
    EXPECT_TRUE(story->IsClickHintShown());
    Click();
    Frame(*story);
    EXPECT_EQ(g_StoryBoard.PageIndex, 2);
}

TEST_F(StoryTest, TheThirdPageTakesNoClickAndShowsOkOnceItsLinesAreIn) {
    Begin();
    // One turn is a frame, a click to hurry, a click to leave and a frame to turn the page. Two
    // turns lead from page 0 to page 2.
    for (int page = 0; page < 2; ++page) {
        Frame(*story);
        Click();
        Click();
        Frame(*story);
    }
    ASSERT_EQ(g_StoryBoard.PageIndex, 2);
    EXPECT_EQ(story->FindControl(CStoryScene::kSkipButton), nullptr) << "Skip All is gone on the last page";
    const CStoryBoard::Line* lines = g_StoryBoard.Lines;
    ASSERT_EQ(g_StoryBoard.LineCount, 4);
    const int where[4][2] = {{801, 41}, {400, 618}, {400, 642}, {400, 512}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].X, where[i][0]) << i;
        EXPECT_EQ(lines[i].Y, where[i][1]) << i;
    }
    EXPECT_EQ(lines[3].StringId, 0);
    Frame(*story);
    Click();
    EXPECT_EQ(g_StoryBoard.State, ePage_Entering) << "clicks do nothing here";
    EXPECT_FALSE(story->IsOkShown());
    RunToWaiting();
    Frame(*story);
    EXPECT_TRUE(story->IsOkShown());
    EXPECT_NE(story->FindControl(CStoryScene::kOkButton), nullptr);
    EXPECT_FALSE(story->IsClickHintShown()) << "no hint on the third page";
    const int weather = g_Weather.Kind;
    EXPECT_TRUE(story->OnMessage(qevMsg_Clicked, CStoryScene::kOkButton));
    EXPECT_EQ(g_Weather.Kind, weather) << "OK leaves the weather alone";
    EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
}

TEST_F(StoryTest, SkipAllBringsSunbeams) {
    // Kind is reset so that the 1 below can only come from Skip All, not from weather left by
    // another test.
    g_Weather.Reset();
    Begin();
    Frame(*story);
    EXPECT_TRUE(story->OnMessage(qevMsg_Clicked, CStoryScene::kSkipButton));
    EXPECT_EQ(g_Weather.Kind, 1);
    EXPECT_FALSE(story->IsActive());
    EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
}

// Leaving the story marks the family started and saves it before the villagers are reset;
// the adoption of a new family follows.
TEST_F(StoryTest, LeavingStartsSavesAndResetsTheFamily) {
    // Starting from another mode makes the change to NewFamily visible.
    CAdoptionScene::SetMode(CAdoptionScene::eMode_NextGeneration);
    Begin();
    g_VillagerManager.Villagers[0].InUse = 1;
    // The clock moves on after the story began, so a family start equal to now cannot be the time
    // of Begin.
    Seconds(25);
    const int now = qevElapsedSeconds();
    story->OnMessage(qevMsg_Clicked, CStoryScene::kSkipButton);
    EXPECT_EQ(FamilyStart(), now);
    EXPECT_EQ(CAdoptionScene::GetMode(), CAdoptionScene::eMode_NewFamily);
    EXPECT_EQ(gs->PreviousScene, eScene_Story);
    EXPECT_EQ(g_VillagerManager.Villagers[0].InUse, 0) << "reset after the save";
    EXPECT_EQ(g_StoryBoard.SpriteCount, 0);
    // In memory the villager is already cleared. Loading brings InUse back as 1, which is possible
    // only if the save ran before the reset.
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(FamilyStart(), now);
    EXPECT_EQ(g_VillagerManager.Villagers[0].InUse, 1) << "the save came first";
}

TEST_F(StoryTest, TheMusicFadesUpToItsSettingInTwentieths) {
    gs->MusicVolume = 0.5f;
    g_MusicPlayer.SetVolume(0.0f);
    Begin();
    Frame(*story);
    EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), 0.05f);
    // Together with the first frame this makes ten steps of 0.05, which is exactly 0.5. An
    // eleventh step would give 0.55 without the limit.
    for (int i = 0; i < 9; ++i) Frame(*story);
    EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), 0.5f);
    Frame(*story);
    EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), 0.5f) << "never above the setting";
}

TEST_F(StoryTest, FadesStepAShareOfWhatIsLeftAndEndOnTheTarget) {
    CStoryBoard board;
    const int s = board.AddSprite(370, 0.0f, 0.0f, 0);
    board.SetSpriteAlpha(s, 0.0f);
    // Over 4 updates the steps are 1/4 of 1.0, 1/3 of 0.75, 1/2 of 0.5 and then all of the last
    // 0.25. That makes 0.25 each time and ends exactly on the target.
    board.StartSpriteFade(s, 1.0f, 4);
    board.StartSpriteFade(s, 0.0f, 9);  // one fade at a time: ignored
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float e : expected) {
        board.Update();
        EXPECT_FLOAT_EQ(board.GetSprite(s)->Alpha, e);
    }
    EXPECT_FALSE(board.GetSprite(s)->AlphaFading);
    board.ReleaseSprites();
}
