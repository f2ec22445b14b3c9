// The splash movie's player on a platform without the movie control: it never opens,
// and every other operation is that of a closed player.
#include <gtest/gtest.h>

#include <string>

#include "platform/FlashPlayer.h"

TEST(FlashPlayerTest, WithoutTheControlNothingOpensAndNothingPlays) {
    CFlashPlayer player;
    EXPECT_FALSE(player.Open("qev_flash", 1024, 768));
    EXPECT_FALSE(player.HasControl());
    const uint32_t* pixels = nullptr;
    EXPECT_FALSE(player.NextFrame(&pixels));
    EXPECT_EQ(pixels, nullptr);
    EXPECT_FALSE(player.HasFrames());
    player.GotoFrame(0);
    player.Play();
    player.StopPlay();
    player.Unload();
    player.Close();
    player.Close();  // a second close does nothing
    EXPECT_EQ(player.GetFrameCounter(), -1);
    // A later open fails the same way.
    EXPECT_FALSE(player.Open("/nowhere/qev_flash", 640, 480));
}

TEST(FlashPlayerTest, TheMovieIsTheNameWithItsEndingInItsFolderOrTheCurrentOne) {
    char path[256];
    ASSERT_TRUE(CFlashPlayer::MoviePath("/game/assets/qev_flash", path, sizeof path));
    EXPECT_STREQ(path, "/game/assets/qev_flash.swf");
    ASSERT_TRUE(CFlashPlayer::MoviePath("qev_flash", path, sizeof path));
    const std::string p = path;
    EXPECT_EQ(p.substr(p.size() - 14), "/qev_flash.swf");
    EXPECT_EQ(p[0], '/');
    // A path that does not fit is refused rather than cut.
    const std::string longName(300, 'a');
    EXPECT_FALSE(CFlashPlayer::MoviePath(("/" + longName).c_str(), path, sizeof path));
    EXPECT_FALSE(CFlashPlayer::MoviePath(nullptr, path, sizeof path));
}
