// The splash (its packed pictures, their timing, skipping, the F1 shortcut and the first
// frame's player scan), the loading scene's random tip, and the stat bars.
#include <SDL_image.h>

#include "WayInFixture.h"
#include "core/CMusicPlayer.h"
#include "engine/qevImage.h"
#include "ui/intro/CLogoImages.h"
#include "ui/intro/theLoadingScene.h"
#include "ui/intro/theSplashScene.h"
#include "ui/menus/CFlashSplash.h"
#include "ui/profile/CStatBars.h"

// These tests work the splash, the loading scene, the logos and the stat bars directly. Scenes are
// local objects: Start makes one current and active, Frame steps it, Seconds moves the clock, and
// Press or PostKey sends input. Results are read from the scene and from gs->CurrentScene. Picture
// files must be made before the splash is constructed, because the constructor already packs them.
// TearDown releases the shared stat bars and logos before the base fixture goes down.
class SplashTest : public WayInTest {
protected:
    void TearDown() override {
        CStatBars::DestroyInstance();
        CLogoImages::Release();
        WayInTest::TearDown();
    }
    void Pictures(std::initializer_list<const char*> names) {
        for (const char* name : names) Grid(name, 1, 64, 48, 0xFF336699u);
    }
    void Start(theSplashScene& splash) {
        // The splash is made the current scene first, so a later change of CurrentScene, and
        // Splash as PreviousScene, come from the splash leaving.
        gs->SwitchScene(eScene_Splash);
        splash.SetActive(true);
    }
};

TEST_F(SplashTest, PicturesThatExistArePackedInTheirOrder) {
    struct Case {
        std::vector<const char*> files;
        int count;
    };
    const Case cases[] = {{{}, 0},
                          {{"SPLASH2_BG.JPG"}, 1},
                          {{"SPLASH_BG.JPG", "SPLASH3_BG.JPG"}, 2},
                          {{"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"}, 4}};
    for (const Case& c : cases) {
        // All four files are removed first, so a picture from the case before cannot be counted
        // again. Removing a file that is not there is no error.
        for (const char* f : {"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"})
            std::filesystem::remove(m_images + "/" + f);
        // The width marks the file: entry i is 64 + i wide. With only SPLASH and SPLASH3 present,
        // indexes 0 and 1 must be 64 and 65 wide, which shows that the gap is closed and the order
        // kept.
        for (size_t i = 0; i < c.files.size(); ++i) Grid(c.files[i], 1, 64 + int(i), 48, 0xFF336699u);
        theSplashScene splash;
        ASSERT_EQ(splash.GetPictureCount(), c.count);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(splash.GetPicture(i)->GetWidth(), 64 + i) << "packed";
    }
}

// Each picture shows for 4 whole seconds of the persistent clock; then the loading scene.
TEST_F(SplashTest, PicturesFollowEachOtherEveryFourSecondsThenLoading) {
    Pictures({"SPLASH_BG.JPG", "SPLASH1_BG.JPG"});
    theSplashScene splash;
    Start(splash);
    EXPECT_TRUE(splash.IsStatic()) << "the movie cannot be opened";
    Frame(splash);
    ASSERT_TRUE(splash.HasStarted());
    EXPECT_EQ(splash.GetPictureIndex(), 0);
    // Counted from the first frame, 3 seconds is still picture 0 and 4 is picture 1. The second
    // picture holds at 7 seconds, and at 8 the scene changes.
    Seconds(3);
    Frame(splash);
    EXPECT_EQ(splash.GetPictureIndex(), 0);
    Seconds(1);
    Frame(splash);
    EXPECT_EQ(splash.GetPictureIndex(), 1);
    Seconds(3);
    Frame(splash);
    EXPECT_EQ(gs->CurrentScene, eScene_Splash);
    Seconds(1);
    Frame(splash);
    EXPECT_EQ(gs->CurrentScene, eScene_Loading);
    EXPECT_EQ(gs->PreviousScene, eScene_Splash);
    EXPECT_FALSE(splash.IsActive());
}

TEST_F(SplashTest, WithoutPicturesTheSplashLeavesOnItsFirstFrame) {
    theSplashScene splash;
    Start(splash);
    Frame(splash);
    EXPECT_EQ(gs->CurrentScene, eScene_Loading);
}

TEST_F(SplashTest, AKeyOrAClickShowsTheNextPictureAtOnceAndLeavesAfterTheLast) {
    Pictures({"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG"});
    theSplashScene splash;
    Start(splash);
    Frame(splash);
    Press(10, 10);
    EXPECT_EQ(splash.GetPictureIndex(), 1);
    // The end time is counted again from the click, so a picture reached early still gets its full
    // 4 seconds and not the rest of the last one's time.
    EXPECT_EQ(splash.GetEndTime(), uint32_t(qevElapsedSeconds()) + 4);
    // No Frame runs between the key and the check: the input takes effect while it is posted.
    qevEventManager::Get()->PostKey(qevEvent_Char, 0, 'x');
    EXPECT_EQ(splash.GetPictureIndex(), 2);
    EXPECT_EQ(gs->CurrentScene, eScene_Splash);
    Press(10, 10);
    EXPECT_EQ(gs->CurrentScene, eScene_Loading);
    EXPECT_FALSE(splash.IsActive());
}

TEST_F(SplashTest, F1GoesStraightToTheHouseView) {
    Pictures({"SPLASH_BG.JPG"});
    theSplashScene splash;
    Start(splash);
    Frame(splash);
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, 0);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_FALSE(splash.IsActive());
}

TEST_F(SplashTest, ForceStaticSplashOpensNoMovie) {
    for (int force : {0, 1}) {
        WriteIni("ForceStaticSplash=" + std::to_string(force) + "\n");
        // The movie object is global and keeps its count between tests, so only the difference is
        // compared.
        const int opens = g_FlashSplash.GetOpenCount();
        theSplashScene splash;
        Start(splash);
        EXPECT_EQ(g_FlashSplash.GetOpenCount() - opens, force ? 0 : 1);
        // The splash is static with either setting, because an attempted open fails as well. Only
        // the open count tells the two apart.
        EXPECT_TRUE(splash.IsStatic());
        splash.SetActive(false);
    }
}

// The first frame scans the players: with no save at all, slot 0 is written with five
// "NEW PLAYER" names; and the menu music starts when no player is selected.
TEST_F(SplashTest, FirstFrameScansThePlayersAndWritesTheSettingsSlot) {
    ASSERT_FALSE(SlotExists(0));
    theSplashScene splash;
    Start(splash);
    Frame(splash);
    ASSERT_TRUE(SlotExists(0));
    // Loading slot 0 again makes the names below come from the save and not from what the scan
    // left in memory.
    ASSERT_TRUE(gs->Load(0));
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(gs->PlayerNames[i], "NEW PLAYER") << i;
    EXPECT_EQ(gs->CurrentSlot, 0u);
    EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), gs->GetMusicVolume());
    // The player is global, so the music started here is released before the next test.
    g_MusicPlayer.Release();
}

TEST_F(SplashTest, LoadingTipIsOneOfThirtyNeverTheThirtyFirst) {
    for (int draw : {0, 17, 29, 30, 59}) {
        platform::RandScript({draw});
        theLoadingScene loading;
        // The draw is taken modulo 30: 29 gives 2560, 30 wraps to 2531 and 59 gives 2560 again, so
        // 2561 cannot come up.
        const int tip = 2531 + draw % 30;
        EXPECT_STREQ(TextOf(loading.GetTipLabel()), CTextResources::GetInstance()->GetString(tip)) << draw;
        EXPECT_STREQ(TextOf(loading.GetLoadingLabel()), "Loading...");
    }
}

TEST_F(SplashTest, LoadingSwitchesToTheMenuWhenItsOwnCountReaches99) {
    theLoadingScene loading;
    gs->SwitchScene(eScene_Loading);
    loading.SetActive(true);
    loading.SetProgress(80);
    // Each frame adds one, so 18 frames take 80 to 98 with the loading scene still current. The
    // nineteenth reaches 99 and switches.
    for (int i = 0; i < 18; ++i) {
        ASSERT_EQ(gs->CurrentScene, eScene_Loading) << i;
        Frame(loading);
    }
    EXPECT_EQ(loading.GetProgress(), 98);
    Frame(loading);
    EXPECT_EQ(gs->CurrentScene, eScene_Menu);
    loading.SetActive(false);
}

TEST_F(SplashTest, LogosAreOptionalAndTheLoadingLogoIsCentred) {
    CLogoImages::Load();
    EXPECT_FALSE(CLogoImages::HasMenuLogo());
    EXPECT_EQ(CLogoImages::LoadingLogo, nullptr);
    CLogoImages::DrawLoadingLogo(512, 650);  // nothing to draw, nothing breaks
    Grid("loading_logo.png", 1, 41, 21, 0xFF00FF00u);
    // A second Load picks up the file made since the first one found nothing.
    CLogoImages::Load();
    ASSERT_NE(CLogoImages::LoadingLogo, nullptr);
    FillBack(0xFF000000u);
    CLogoImages::DrawLoadingLogo(512, 650);
    // Top-left at (512 - 20, 650 - 10).
    EXPECT_EQ(Px(492, 640), 0xFF00FF00u);
    EXPECT_EQ(Px(491, 640), 0xFF000000u);
    // From column 492 a width of 41 ends at 532, and from row 640 a height of 21 ends at 660.
    // Columns 491 and 533 are the first ones outside.
    EXPECT_EQ(Px(532, 660), 0xFF00FF00u);
    EXPECT_EQ(Px(533, 660), 0xFF000000u);
    CLogoImages::Release();
    EXPECT_EQ(CLogoImages::LoadingLogo, nullptr);
}

TEST_F(SplashTest, StatBarWidthsFollowTheirValues) {
    struct Case {
        int kind, value, width;
    };
    // A full bar is 290 wide and values outside the range are clamped. Kind 9 is full at 3000, the
    // others here at 100. Fractions are dropped: 99 gives 287 and 1 gives 2. For kind 9 a value of
    // 29 gives 0, not 2, which fits a value cut to whole percent before it is scaled.
    const Case cases[] = {{8, 50, 145},   {8, 150, 290}, {8, -5, 0},  {12, 100, 290}, {9, 3000, 290}, {9, 4000, 290},
                          {9, 1500, 145}, {9, 29, 0},    {9, -40, 0}, {13, 99, 287},  {10, 1, 2}};
    for (const Case& c : cases) EXPECT_EQ(CStatBars::BarWidth(c.kind, c.value), c.width) << c.kind << " " << c.value;
}

// The bar shows its fill only as far as the value reaches; the end line stands at the end.
TEST_F(SplashTest, StatBarsDrawOnlyAsFarAsTheValue) {
    Grid("VD_progressbar-blue.jpg", 1, 290, 33, 0xFF0000C0u);
    Grid("VD_progressbar-red.jpg", 1, 290, 33, 0xFFC00000u);
    Grid("VD_line-blue.jpg", 1, 3, 33, 0xFF00C000u);
    Grid("VD_line-red.jpg", 1, 3, 33, 0xFF00C000u);
    struct Case {
        int kind, value, x0, y;
        uint32_t fill;
    };
    const Case cases[] = {
        {8, 50, 617, 323, 0xFF0000C0u}, {9, 1500, 617, 188, 0xFFC00000u}, {13, 50, 375, 500, 0xFF0000C0u}};
    for (const Case& c : cases) {
        FillBack(0xFF000000u);
        CStatBars::GetInstance()->DrawBar(c.kind, c.value);
        const int w = CStatBars::BarWidth(c.kind, c.value);
        EXPECT_EQ(Px(c.x0 + 1, c.y + 5), c.fill) << c.kind;
        // The end line is 3 wide, so w - 2 is its middle column. For kind 8 at 50, w is 145:
        // column 760 shows the line and 763 is already background.
        EXPECT_EQ(Px(c.x0 + w - 2, c.y + 5), 0xFF00C000u) << c.kind << " end line";
        EXPECT_EQ(Px(c.x0 + w + 1, c.y + 5), 0xFF000000u) << c.kind << " clipped";
        EXPECT_EQ(Px(c.x0 + 1, c.y + 33), 0xFF000000u) << c.kind << " 33 rows";
    }
    FillBack(0xFF000000u);
    // Kinds 7 and 14 lie just outside the range 8 to 13 used above. The pixel checked is inside
    // the area where kind 8 draws, so a fallback to that bar would show.
    CStatBars::GetInstance()->DrawBar(7, 50);
    CStatBars::GetInstance()->DrawBar(14, 50);
    EXPECT_EQ(Px(618, 330), 0xFF000000u);
}
