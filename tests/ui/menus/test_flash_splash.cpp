// The splash scene's movie object: with no movie control it reports no movie, so the
// splash keeps to its pictures, and its drawing leaves the screen alone.
#include <gtest/gtest.h>

#include "ui/DialogFixture.h"
#include "ui/menus/CFlashSplash.h"

class FlashSplashTest : public GameDialogTest {};

TEST_F(FlashSplashTest, OpensNothingDrawsNothingAndStopsQuietly) {
    qevRect all{0, 0, 1024, 768};
    screen->FillRect(all, qevColor(10, 20, 30, 255));
    const uint32_t before = Px(500, 400);
    const int opens = g_FlashSplash.GetOpenCount();
    EXPECT_FALSE(g_FlashSplash.Open("qev_flash", 1024, 768));
    EXPECT_EQ(g_FlashSplash.GetOpenCount(), opens + 1);
    EXPECT_FALSE(g_FlashSplash.IsPlaying());
    g_FlashSplash.Draw(0, 0);
    EXPECT_EQ(Px(500, 400), before);
    g_FlashSplash.Stop();
    g_FlashSplash.Stop();
    EXPECT_FALSE(g_FlashSplash.IsPlaying());
}
