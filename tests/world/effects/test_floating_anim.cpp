// Floating animations: the pool and its reserved entries, the seventh-frame pace,
// motions, loops, the fading icons, hit tests and the two ways of drawing.
#include "platform/Random.h"
#include "world/YardFixture.h"
#include "world/effects/CFloatingAnim.h"

namespace {

CFloatingAnim& Anims() { return g_FloatingAnim; }

class FloatingAnimTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        Anims().Reset();
    }
    static void Steps(int updates) {
        for (int i = 0; i < updates; ++i) Anims().Update();
    }
};

TEST_F(FloatingAnimTest, SmallKindsKeepToTheFirstEntries) {
    for (int i = 0; i <= CFloatingAnim::kLastSmallEntry; ++i)
        ASSERT_EQ(Anims().Spawn(eFloatingAnim_Dust, i, 0, 1, true, -1, 7, false), i);
    for (int kind : {eFloatingAnim_Sparkle, eFloatingAnim_Footprints, eFloatingAnim_RainDrops})
        EXPECT_EQ(Anims().Spawn(kind, 0, 0, 1, false, -1, 3, false), -1) << kind;
    EXPECT_EQ(Anims().Spawn(eFloatingAnim_Steam, 0, 0, 1, false, -1, 3, false), 101);
    // A full pool, or a kind that does not exist, gives -1.
    for (int i = 102; i < CFloatingAnim::kEntries; ++i) Anims().SpawnSimple(eFloatingAnim_Dust, 0, 0);
    EXPECT_EQ(Anims().Spawn(eFloatingAnim_Steam, 0, 0, 1, false, -1, 3, false), -1);
    Anims().Release(7);
    EXPECT_EQ(Anims().Spawn(eFloatingAnim_RainDrops, 0, 0, 1, false, -1, 3, false), 7);
    EXPECT_EQ(Anims().Spawn(64, 0, 0, 1, false, -1, 3, false), -1);
    EXPECT_EQ(Anims().Spawn(-1, 0, 0, 1, false, -1, 3, false), -1);
    Anims().Release(512);  // outside the pool: nothing
    EXPECT_EQ(Anims().CountKind(eFloatingAnim_Dust), CFloatingAnim::kEntries - 2);
    Anims().StopKind(eFloatingAnim_Dust);
    EXPECT_EQ(worldprobe::CountAllAnims(), 2);
    Anims().Reset();
    EXPECT_EQ(worldprobe::CountAllAnims(), 0);
}

TEST_F(FloatingAnimTest, AnEntryAdvancesEverySeventhUpdate) {
    const int i = Anims().Spawn(eFloatingAnim_Sparkle, 100, 200, 1, false, eFloatMotion_Rise, 7, false);
    ASSERT_EQ(i, 0);
    Steps(6);
    EXPECT_EQ(Anims().Entry(i).Frame, 0);
    EXPECT_EQ(Anims().StepCounter(), 6);
    Steps(1);
    EXPECT_EQ(Anims().Entry(i).Frame, 1);
    EXPECT_EQ(Anims().Entry(i).OffsetY, -2);
    EXPECT_EQ(Anims().StepCounter(), 0);
    // Ten frames at delay 1: ten steps, 70 updates in all.
    Steps(62);
    EXPECT_TRUE(Anims().Entry(i).IsLive());
    EXPECT_EQ(Anims().Entry(i).Frame, 9);
    EXPECT_EQ(Anims().Entry(i).OffsetY, -18);
    Steps(1);
    EXPECT_FALSE(Anims().Entry(i).IsLive());

    // A looping one lives on, starting over with its offsets cleared.
    const int j = Anims().Spawn(eFloatingAnim_Sparkle, 0, 0, 1, true, eFloatMotion_Sink, 7, false);
    Steps(70);
    EXPECT_TRUE(Anims().Entry(j).IsLive());
    EXPECT_EQ(Anims().Entry(j).Frame, 0);
    EXPECT_EQ(Anims().Entry(j).OffsetY, 0);
    Steps(7 * 3);
    EXPECT_EQ(Anims().Entry(j).OffsetY, 6);
    Steps(7000);
    EXPECT_TRUE(Anims().Entry(j).IsLive());
}

TEST_F(FloatingAnimTest, DelaysMotionsAndRandomStarts) {
    struct Case {
        int delay, steps, frame;
    };
    // Frame after so many steps: a delay of n needs n steps a frame, a negative one skips.
    const Case cases[] = {{1, 3, 3}, {3, 3, 1}, {3, 5, 1}, {3, 6, 2}, {0, 4, 4}, {-1, 2, 4}, {-2, 2, 6}};
    for (const Case& c : cases) {
        Anims().Reset();
        const int i = Anims().Spawn(eFloatingAnim_Petals, 0, 0, c.delay, false, -1, 7, false);
        Steps(7 * c.steps);
        EXPECT_EQ(Anims().Entry(i).Frame, c.frame) << c.delay << " " << c.steps;
    }

    // The arc throws with r(20) - 10 on each axis and falls back.
    Anims().Reset();
    platform::RandScript({15, 3});
    const int arc = Anims().Spawn(eFloatingAnim_Petals, 0, 0, 1, false, eFloatMotion_Arc, 7, false);
    EXPECT_EQ(Anims().Entry(arc).VelocityX, 5);
    EXPECT_EQ(Anims().Entry(arc).VelocityY, -7);
    Steps(14);
    EXPECT_EQ(Anims().Entry(arc).OffsetX, 10);
    EXPECT_EQ(Anims().Entry(arc).OffsetY, -13);
    EXPECT_EQ(Anims().Entry(arc).VelocityY, -5);
    const int fast = Anims().Spawn(eFloatingAnim_Petals, 0, 0, 1, false, eFloatMotion_RiseFast, 7, false);
    const int other = Anims().Spawn(eFloatingAnim_Petals, 0, 0, 1, false, 3, 7, false);
    Steps(7);
    EXPECT_EQ(Anims().Entry(fast).OffsetY, -10);
    EXPECT_EQ(Anims().Entry(other).OffsetY, 0);

    // Candles start at a random frame; kinds 12 and 16 take the sixth argument as their
    // frame and do not move.
    platform::RandScript({4});
    const int candle = Anims().Spawn(eFloatingAnim_Candle, 0, 0, 1, true, -1, 5, false);
    EXPECT_EQ(Anims().Entry(candle).Frame, 4);
    const int icon = Anims().Spawn(eFloatingAnim_CollectableIcon, 0, 0, 1, false, eFloatMotion_Rise, 8, false);
    EXPECT_EQ(Anims().Entry(icon).FixedFrame, eFloatMotion_Rise);
    EXPECT_EQ(Anims().Entry(icon).Motion, eFloatMotion_None);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(FloatingAnimTest, HitTestsFindTheNthEntryOfAKind) {
    WriteImage(506, 20, 10);  // "bubblestrip.png", kind 24: 9 frames of 20 x 10
    g_Camera.SetPosition(100, 50);
    Anims().Spawn(eFloatingAnim_Sparkle, 0, 0, 1, true, -1, 7, false);
    Anims().Spawn(eFloatingAnim_BubbleStrip, 300, 300, 1, true, -1, 7, false);
    Anims().Spawn(eFloatingAnim_BubbleStrip, 500, 500, 1, true, -1, CFloatingAnim::kScreenLayer, true);
    // World entry: its frame at (300, 300) less the scroll, edges included.
    EXPECT_TRUE(Anims().HitTestKind(200, 250, eFloatingAnim_BubbleStrip, 1));
    EXPECT_TRUE(Anims().HitTestKind(220, 260, eFloatingAnim_BubbleStrip, 1));
    EXPECT_FALSE(Anims().HitTestKind(221, 260, eFloatingAnim_BubbleStrip, 1));
    EXPECT_FALSE(Anims().HitTestKind(300, 300, eFloatingAnim_BubbleStrip, 1));
    // Screen entry, centred: no scroll, moved by half its size.
    EXPECT_TRUE(Anims().HitTestKind(490, 495, eFloatingAnim_BubbleStrip, 2));
    EXPECT_TRUE(Anims().HitTestKind(510, 505, eFloatingAnim_BubbleStrip, 2));
    EXPECT_FALSE(Anims().HitTestKind(489, 495, eFloatingAnim_BubbleStrip, 2));
    EXPECT_FALSE(Anims().HitTestKind(500, 500, eFloatingAnim_BubbleStrip, 3));
}

TEST_F(FloatingAnimTest, WorldEntriesGoThroughTheDrawListByDepth) {
    WriteImage(506, 20, 10);
    Anims().Spawn(eFloatingAnim_BubbleStrip, 300, 300, 1, true, -1, 5, false);
    Anims().Spawn(eFloatingAnim_BubbleStrip, 400, 400, 1, true, -1, 8, true);
    Anims().Spawn(eFloatingAnim_BubbleStrip, 10, 10, 1, true, -1, CFloatingAnim::kScreenLayer, false);
    g_DrawList.Begin(0, 0, 1.0f);
    Anims().SubmitDraw();
    ASSERT_EQ(g_DrawList.GetCount(), 2);
    EXPECT_EQ(g_DrawList.GetEntry(0).Kind, eDrawList_FloatingAnim);
    EXPECT_EQ(g_DrawList.GetEntry(0).Index, 0);
    EXPECT_EQ(g_DrawList.GetEntry(0).Key, 5 * 65536 + 310);
    EXPECT_EQ(g_DrawList.GetEntry(1).Key, 8 * 65536 + 405);
}

TEST_F(FloatingAnimTest, FadingIconsAndTheScreenLayerOnTheBackBuffer) {
    MakeScreen();
    WriteImage(493, 20, 20);  // "collectables_small.png", 6 x 16 frames
    // Kind 16 shows its fixed frame, fading a tenth each step.
    const int i = Anims().Spawn(eFloatingAnim_CollectableIcon, 100, 100, 1, false, 5, 7, false);
    g_DrawList.Begin(0, 0, 1.0f);
    Anims().SubmitDraw();
    g_DrawList.Flush();
    EXPECT_NEAR(Red(Px(105, 105)), Red(FrameColour(5)), 1);
    EXPECT_NEAR(Green(Px(105, 105)), Green(FrameColour(5)), 1);
    Steps(7);
    SDL_FillRect(Back(), nullptr, 0xFF000000u);
    g_DrawList.Begin(0, 0, 1.0f);
    Anims().DrawEntry(i);
    EXPECT_NEAR(Red(Px(105, 105)), int(Red(FrameColour(5)) * 0.9f), 2);
    Steps(7 * 9);
    EXPECT_TRUE(Anims().Entry(i).IsLive());  // 54 frames: still going
    SDL_FillRect(Back(), nullptr, 0xFF000000u);
    g_DrawList.Begin(0, 0, 1.0f);
    Anims().DrawEntry(i);
    EXPECT_EQ(Px(105, 105), 0xFF000000u);  // faded out after ten steps

    // Layer 10 is drawn in screen space by the late pass only, the scroll ignored.
    WriteImage(506, 20, 10);
    Anims().Reset();
    g_Camera.SetPosition(500, 500);
    Anims().Spawn(eFloatingAnim_BubbleStrip, 50, 60, 1, false, -1, CFloatingAnim::kScreenLayer, false);
    g_DrawList.Begin(-500, -500, 1.0f);
    Anims().SubmitDraw();
    EXPECT_EQ(g_DrawList.GetCount(), 0);
    Steps(7);
    Anims().DrawScreenLayer();
    EXPECT_EQ(Px(55, 65), FrameColour(1));
}

}  // namespace
