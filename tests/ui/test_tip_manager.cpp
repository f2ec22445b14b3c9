// The tip manager: which requests are queued, how the queue is shown per scene, the
// tutorial chain with its payments, the reset and the saved block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TipQueue.h"
#include "core/CBankAccount.h"
#include "core/hwBytes.h"
#include "ui/DialogFixture.h"
#include "ui/theTipDialog.h"
#include "villagers/CFamilyTree.h"
#include "world/CCamera.h"
#include "world/yard/CHouseOverlay.h"

using namespace dlgtest;

namespace {

void MarkRange(int first, int last) {
    for (int t = first; t <= last; ++t) g_TipManager.MarkShown(t);
}

// The centre of the OK button of the bubble the tip gets over the current scene.
qevPoint OkCentre(int tip) {
    theTipDialog probe(tip, 0, 0, 0, false);
    qevRect r;
    probe.GetOkButton()->GetRect(r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

class TipManagerTest : public GameDialogTest {
protected:
    void SetUp() override {
        GameDialogTest::SetUp();
        g_TipManager = CTipManager();  // what earlier tests of this run left goes
        g_TipManager.Reset();
    }
    void SetScene(int scene) { gs->CurrentScene = scene; }
    // A scene that is not running: a bubble opened over it is gone after one frame.
    WhiteScene idle;
};

TEST_F(TipManagerTest, RequestsFollowTheTutorialOrderAndTheQueueRules) {
    struct Case {
        int tip;
        std::vector<int> shownBefore;
        bool force;
        int queued;
        std::vector<int> shownAfter, unshownAfter;
    };
    const Case cases[] = {
        // A completion before its instruction is dropped...
        {2120, {}, false, 0, {}, {2119, 2120}},
        {2136, {}, false, 0, {}, {2135, 2136}},
        // ...or, for six of them, counts the step as done (a wrapper thrown away early).
        {2128, {}, false, 0, {2127, 2128}, {}},
        {2130, {}, false, 0, {2129, 2130}, {}},
        {2140, {}, false, 0, {2139, 2140}, {}},
        {2142, {}, false, 0, {2141, 2142}, {}},
        {2144, {}, false, 0, {2143, 2144}, {}},
        // The store still explains itself once.
        {2138, {}, false, 1, {2137}, {2138}},
        {2120, {2119}, false, 1, {2119}, {2120}},
        // Shown tips come again only when forced.
        {2145, {2145}, false, 0, {2145}, {}},
        {2145, {2145}, true, 1, {2145}, {}},
        {2128, {2127, 2128}, false, 0, {}, {}},
        {2128, {2127, 2128}, true, 1, {}, {}},
    };
    for (const Case& c : cases) {
        g_TipManager.Reset();
        for (int t : c.shownBefore) g_TipManager.MarkShown(t);
        g_TipManager.RequestTip(c.tip, 0, c.force);
        EXPECT_EQ(QueuedTip(c.tip, 0), c.queued) << c.tip;
        EXPECT_EQ(QueuedTips(), c.queued) << c.tip;
        for (int t : c.shownAfter) EXPECT_TRUE(g_TipManager.IsShown(t)) << c.tip << " " << t;
        for (int t : c.unshownAfter) EXPECT_FALSE(g_TipManager.IsShown(t)) << c.tip << " " << t;
    }

    // A pair is queued once; the same tip may wait for two scenes; ten requests fill the queue.
    g_TipManager.Reset();
    g_TipManager.RequestTip(2147, 10, false);
    g_TipManager.RequestTip(2147, 10, false);
    g_TipManager.RequestTip(2147, 0, false);
    EXPECT_EQ(QueuedTip(2147, 10), 1);
    EXPECT_EQ(QueuedTip(2147, 0), 1);
    for (int t = 2160; t <= 2169; ++t) g_TipManager.RequestTip(t, 0, false);
    EXPECT_EQ(QueuedTips(), CTipManager::kQueueSize);
    EXPECT_EQ(QueuedTip(2168, 0), 0);  // no room was left for the last ones
    EXPECT_EQ(QueuedTip(2167, 0), 1);
}

TEST_F(TipManagerTest, APendingTipShowsOverItsSceneOnlyModelessAndOnce) {
    g_TipManager.RequestTip(2145, eScene_Collections, false);
    g_TipManager.RequestTip(2146, eScene_FamilyTree, false);
    SetScene(eScene_Goals);
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Goals, &parent), -1);  // nothing for the goals
    EXPECT_EQ(QueuedTips(), 2);
    SetScene(eScene_Collections);

    const qevPoint ok = OkCentre(2145);
    int openFrames = 0, nested = 0;
    Play([&](int frame) {
        EXPECT_TRUE(g_TipManager.IsDialogOpen());
        ++openFrames;
        // The scene goes on under the bubble, and no second bubble opens from it.
        nested += g_TipManager.ShowPendingTip(eScene_Collections, &parent) == -1;
        nested += g_TipManager.OpenTip(2146, &parent) == -1;
        if (frame == 5) Click(ok.x, ok.y);
    });
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Collections, &parent), 2145);
    EXPECT_FALSE(g_TipManager.IsDialogOpen());
    EXPECT_EQ(openFrames, 11);
    EXPECT_EQ(nested, 22);
    EXPECT_EQ(parent.updates, 11);  // modeless: the scene kept running
    EXPECT_TRUE(g_TipManager.IsShown(2145));
    EXPECT_FALSE(g_TipManager.IsShown(2146));
    EXPECT_EQ(g_TipManager.GetLastTip(), 2145);
    EXPECT_EQ(QueuedTip(2145, eScene_Collections), 0);
    EXPECT_EQ(QueuedTip(2146, eScene_FamilyTree), 1);
    // Asked again, the shown tip does not come back.
    g_TipManager.RequestTip(2145, eScene_Collections, false);
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Collections, &parent), -1);
}

TEST_F(TipManagerTest, ABubbleEndsWithItsSceneAndReportsItsTip) {
    SetScene(eScene_Collections);
    g_TipManager.RequestTip(2145, eScene_Collections, false);
    g_TipManager.RequestTip(2153, eScene_Main, false);
    Play([&](int frame) {
        if (frame == 3) SetScene(eScene_Main);
    });
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Collections, &parent), 2145);
    EXPECT_EQ(Frames(), 4);
    // The house view's tip waits for the house view's own update.
    EXPECT_EQ(QueuedTip(2153, eScene_Main), 1);
    EXPECT_FALSE(g_TipManager.IsDialogOpen());
}

TEST_F(TipManagerTest, ATutorialStepGivesWayToItsCompletionAfterThreeSeconds) {
    SetScene(eScene_Main);
    MarkRange(2117, 2118);
    g_TipManager.RequestTip(2119, eScene_Main, true);
    const int opened = 1700000000;
    clock.now = opened;
    const qevPoint ok = OkCentre(2120);
    std::vector<int> stepOpenAt;
    int completionFrames = 0;
    Play([&](int frame) {
        if (g_TipManager.GetLastTip() == 2119) {  // the completion's own bubble
            if (++completionFrames == 5) Click(ok.x, ok.y);
            return;
        }
        stepOpenAt.push_back(int(clock.now - opened));
        if (frame == 6) g_TipManager.RequestTip(2120, eScene_Main, false);  // the player did it
        if (frame >= 6) clock.now += 1;                                     // a second a frame from here on
    });
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &parent), 2120);
    // Checked once a second: at +2 the close is set for +3, and it happens once past it.
    ASSERT_GE(stepOpenAt.size(), 10u);
    EXPECT_EQ(stepOpenAt[5], 0);
    EXPECT_EQ(stepOpenAt[8], 3);            // the last frame shown whole: three seconds after it opened
    EXPECT_EQ(stepOpenAt.size(), 9u + 6u);  // then the fade-out
    EXPECT_EQ(completionFrames, 11);
    EXPECT_TRUE(g_TipManager.IsShown(2119));
    EXPECT_TRUE(g_TipManager.IsShown(2120));
    // The completion hands out the next step with its coins.
    EXPECT_EQ(QueuedTip(2121, eScene_Main), 1);
    EXPECT_EQ(CBankAccount::GetBalance(), 25.0);
    EXPECT_EQ(g_TipManager.GetCurrentStep(), -1);
}

TEST_F(TipManagerTest, OtherBubblesWaitForOkEvenWithACompletionPending) {
    SetScene(eScene_Main);
    MarkRange(2117, 2118);
    g_TipManager.RequestTip(2153, eScene_Main, false);  // not a tutorial step
    g_TipManager.MarkShown(2119);
    g_TipManager.RequestTip(2120, eScene_Main, false);
    ASSERT_TRUE(g_TipManager.HasPendingTipFor(eScene_Main));
    clock.now = 1700000000;
    Play([&](int frame) {
        clock.now += 1;
        if (frame == 30) parent.SetActive(false);  // the scene goes away at last
    });
    EXPECT_EQ(g_TipManager.OpenTip(2153, &parent), 1);  // never closed by itself
    EXPECT_EQ(Frames(), 30);
    parent.SetActive(true);
}

TEST_F(TipManagerTest, EachCompletionPaysTheNextStepAndTheChainEnds) {
    // Over a scene that is not running every bubble closes at once, as a step does that
    // gives way: what the closed bubble queued for the scene follows in the same call.
    SetScene(eScene_Main);
    g_TipManager.MarkShown(2117);
    g_TipManager.OpenTip(2117, &idle);
    EXPECT_EQ(g_TipManager.GetCurrentStep(), 2117);
    EXPECT_EQ(CBankAccount::GetBalance(), 0.0);

    g_TipManager.RequestTip(2118, eScene_Main, false);
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), 2119);
    EXPECT_TRUE(g_TipManager.IsShown(2118));
    EXPECT_EQ(g_TipManager.GetCurrentStep(), 2119);
    EXPECT_EQ(CBankAccount::GetBalance(), 25.0);  // paid when 2119 was handed out
    EXPECT_EQ(QueuedTips(), 0);

    // The rest of the chain: 12 more steps handed out, 325 coins in all. Having a baby
    // waits for working parents, who do not exist here: it is shown by hand.
    for (int completion = 2120; completion <= 2144; completion += 2) {
        g_TipManager.RequestTip(completion, eScene_Main, false);
        const bool next = completion < 2144 && completion != 2140;
        const int last = next ? completion + 1 : completion;
        EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), last);
        EXPECT_EQ(g_TipManager.GetCurrentStep(), next ? last : -1);
        const int paidSteps = std::min(13, (completion - 2118) / 2 + 1);  // none after the last
        EXPECT_EQ(CBankAccount::GetBalance(), 25.0 * paidSteps) << completion;
        if (completion == 2140) {
            EXPECT_EQ(QueuedTip(2141, eScene_Main), 1);
            g_TipManager.OpenTip(2141, &idle);
            EXPECT_EQ(g_TipManager.GetCurrentStep(), 2141);
        }
    }
    EXPECT_EQ(CBankAccount::GetBalance(), 325.0);
    EXPECT_EQ(QueuedTips(), 1);  // the request of the step shown by hand
    g_TipManager.RequestNextStep();
    g_TipManager.OnTipClosed();
    EXPECT_EQ(CBankAccount::GetBalance(), 325.0);
    EXPECT_EQ(QueuedTips(), 1);
}

TEST_F(TipManagerTest, TheFinalTipPaysEachTimeItIsShown) {
    SetScene(eScene_Main);
    g_TipManager.OpenTip(2154, &idle);
    EXPECT_EQ(CBankAccount::GetBalance(), 100.0);
    g_TipManager.RequestTip(2154, eScene_Main, false);
    EXPECT_EQ(QueuedTips(), 0);
    g_TipManager.RequestTip(2154, eScene_Main, true);
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), 2154);
    EXPECT_EQ(CBankAccount::GetBalance(), 200.0);
    EXPECT_TRUE(g_TipManager.GiveTipReward(2153));
    EXPECT_EQ(CBankAccount::GetBalance(), 200.0);
}

TEST_F(TipManagerTest, HavingABabyIsTaughtOnlyToWorkingParents) {
    // No family works yet: the request waits in the queue.
    SetScene(eScene_Main);
    g_TipManager.RequestTip(2141, eScene_Main, true);
    EXPECT_FALSE(g_TipManager.IsTipReady(2141));
    EXPECT_TRUE(g_TipManager.IsTipReady(2143));
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), -1);
    EXPECT_EQ(QueuedTip(2141, eScene_Main), 1);
    // Tutorial steps do not count as waiting tips; others do.
    EXPECT_FALSE(g_TipManager.HasPendingTipFor(eScene_Main));
    g_TipManager.RequestTip(2156, eScene_Main, false);
    EXPECT_TRUE(g_TipManager.HasPendingTipFor(eScene_Main));
    EXPECT_FALSE(g_TipManager.HasPendingTipFor(eScene_Store));
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), 2156);
    EXPECT_EQ(QueuedTip(2141, eScene_Main), 1);
}

TEST_F(TipManagerTest, OpeningMovesTheCameraAndPlacesTheArrowInTheWorld) {
    SetScene(eScene_Main);
    // The sink step: the camera jumps to its place, the arrow stands in the house.
    g_Camera.SetPosition(1650, 1500);
    g_Camera.GoTo(10, 10);
    qevRect arrow{};
    int arrowImage = 0;
    Play([&](int frame) {
        if (frame != 5) return;
        arrowImage = g_HouseOverlay.ArrowImage();
        SDL_FillRect(Back(), nullptr, 0xFF000000u);
        g_HouseOverlay.DrawTutorialArrow();
        arrow = {1024, 768, -1, -1};
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                if (Px(x, y) == kArrow) {
                    arrow.left = std::min(arrow.left, x);
                    arrow.top = std::min(arrow.top, y);
                    arrow.right = std::max(arrow.right, x + 1);
                    arrow.bottom = std::max(arrow.bottom, y + 1);
                }
        parent.SetActive(false);
    });
    g_TipManager.OpenTip(2125, &parent);
    parent.SetActive(true);
    EXPECT_EQ(g_Camera.ScrollX, 500);
    EXPECT_EQ(g_Camera.ScrollY, 1027);
    EXPECT_EQ(g_Camera.Moving, 0);
    // Arrow 377 (40 x 60) with its bottom centre on (826, 1358), raised by just under 15,
    // scrolled with the house; gone with the bubble.
    EXPECT_EQ(arrowImage, 377);
    EXPECT_EQ(arrow, (qevRect{806 - 500, 1284 - 1027, 846 - 500, 1344 - 1027}));
    EXPECT_EQ(g_HouseOverlay.ArrowImage(), 0);

    // A blocked walk: the camera glides to the furniture.
    g_TipManager.SetBlockedTaskTip(0, 1200, 900);
    const CTipManager::Entry& e = g_TipManager.GetEntry(2169);
    EXPECT_EQ(e.Flags, 2);
    EXPECT_EQ(e.ArrowKind, 3);
    EXPECT_EQ(e.InWorld, 1);
    EXPECT_EQ(e.CameraX, 0);
    g_TipManager.OpenTip(2169, &idle);
    EXPECT_EQ(g_Camera.Moving, 1);
    EXPECT_EQ(g_Camera.TargetX, 1200 - g_Camera.ViewWidth / 2 - g_ViewRect.left);
    EXPECT_EQ(g_Camera.TargetY, 900 - 130 - g_Camera.ViewHeight / 2 - g_ViewRect.top);
}

TEST_F(TipManagerTest, ResetKeepsBlockedTaskRequestsAndAimsTheTutorialArrows) {
    g_TipManager.SetTipInfo(2150, 3, 4, 11, 22, true, 33, 44);
    g_TipManager.MarkShown(2150);
    g_TipManager.RequestTip(2169, eScene_Main, true);
    g_TipManager.RequestTip(2169, eScene_Store, true);
    g_TipManager.RequestTip(2155, eScene_Main, true);
    gs->ScreenWidth = 1280;  // 128 pixels of wide screen
    g_TipManager.Reset();
    EXPECT_EQ(QueuedTips(), 2);
    EXPECT_EQ(QueuedTip(2169, eScene_Main), 1);
    EXPECT_EQ(QueuedTip(2169, eScene_Store), 1);
    const CTipManager::Entry& kept = g_TipManager.GetEntry(2150);
    EXPECT_EQ(kept.Shown, 0);
    EXPECT_EQ(kept.ArrowKind, 0);
    EXPECT_EQ(kept.CameraX, 0);
    EXPECT_EQ(kept.CameraY, 0);
    EXPECT_EQ(kept.Flags, 3);
    EXPECT_EQ(kept.ArrowX, 11);
    EXPECT_EQ(kept.ArrowY, 22);
    EXPECT_EQ(kept.InWorld, 1);
    EXPECT_EQ(g_TipManager.GetCurrentStep(), -1);
    struct Aim {
        int tip, flags, kind, x, y, inWorld, cx, cy;
    };
    const Aim aims[] = {{2117, 1, 2, 128 + 420, 610, 0, 0, 0}, {2122, 0, 2, 128 + 130, 657, 0, 0, 0},
                        {2125, 1, 2, 826, 1358, 1, 500, 1027}, {2129, 1, 3, 60, 176, 0, 935, 967},
                        {2131, 1, 1, 35, 160, 0, 0, 0},        {2133, 1, 2, 40, 657, 0, 0, 0},
                        {2137, 1, 2, 128 + 418, 734, 0, 0, 0}};
    for (const Aim& a : aims) {
        const CTipManager::Entry& e = g_TipManager.GetEntry(a.tip);
        EXPECT_EQ(e.Flags, a.flags) << a.tip;
        EXPECT_EQ(e.ArrowKind, a.kind) << a.tip;
        EXPECT_EQ(e.ArrowX, a.x) << a.tip;
        EXPECT_EQ(e.ArrowY, a.y) << a.tip;
        EXPECT_EQ(e.InWorld, a.inWorld) << a.tip;
        EXPECT_EQ(e.CameraX, a.cx) << a.tip;
        EXPECT_EQ(e.CameraY, a.cy) << a.tip;
    }
}

TEST_F(TipManagerTest, MarkAllShownEndsTheTutorialAndRepeatAsksForTheStepAgain) {
    for (bool all : {false, true}) {
        g_TipManager.Reset();
        g_TipManager.MarkAllShown(all);
        for (int t = CTipManager::kFirstTip; t <= CTipManager::kLastTip; ++t) {
            const bool shown = (all || t <= 2161) && t != 2118 && t != 2169;
            EXPECT_EQ(g_TipManager.IsShown(t), shown) << all << " " << t;
        }
        EXPECT_EQ(g_TipManager.GetCurrentStep(), -1);
    }

    g_TipManager.Reset();
    g_TipManager.RepeatCurrentStep();  // no step: nothing
    EXPECT_EQ(QueuedTips(), 0);
    MarkRange(2117, 2121);
    g_TipManager.OnTipClosed();
    ASSERT_EQ(g_TipManager.GetCurrentStep(), 2121);
    g_TipManager.RepeatCurrentStep();
    EXPECT_FALSE(g_TipManager.IsShown(2121));
    EXPECT_EQ(QueuedTip(2121, eScene_Main), 1);
}

// ---- the saved block ----

TEST_F(TipManagerTest, TheBlockHoldsEachTipAtItsOffsetAndTheCurrentStepAtTheEnd) {
    g_TipManager.SetTipInfo(2125, 3, 2, -826, 1358, true, 500, 1027);
    g_TipManager.SetTipInfo(2169, 2, 4, 70000, -5, false, -1, 2);
    MarkRange(2117, 2125);
    g_TipManager.OnTipClosed();
    ASSERT_EQ(g_TipManager.GetCurrentStep(), 2125);
    hwBlocks::TipsBlock block;
    block.fill(0xEE);
    ASSERT_TRUE(g_TipManager.SaveTo(block));
    const uint8_t* p = block.data();
    const size_t a = 32 * (2125 - 2116), b = 32 * (2169 - 2116);
    EXPECT_EQ(p[a], 1);
    EXPECT_EQ(hwBytes::GetI32(p, a + 4), 3);
    EXPECT_EQ(hwBytes::GetI32(p, a + 8), 2);
    EXPECT_EQ(hwBytes::GetI32(p, a + 12), -826);
    EXPECT_EQ(hwBytes::GetI32(p, a + 16), 1358);
    EXPECT_EQ(p[a + 20], 1);
    EXPECT_EQ(hwBytes::GetI32(p, a + 24), 500);
    EXPECT_EQ(hwBytes::GetI32(p, a + 28), 1027);
    EXPECT_EQ(p[b], 0);
    EXPECT_EQ(hwBytes::GetI32(p, b + 12), 70000);
    EXPECT_EQ(hwBytes::GetI32(p, b + 24), -1);
    for (size_t pad : {1, 2, 3, 21, 22, 23}) {
        EXPECT_EQ(p[a + pad], 0) << pad;
        EXPECT_EQ(p[b + pad], 0) << pad;
    }
    EXPECT_EQ(hwBytes::GetI32(p, 1728), 2125);

    // Read back in a fresh state, the same bytes come out again.
    g_TipManager.Reset();
    ASSERT_TRUE(g_TipManager.LoadFrom(block));
    EXPECT_EQ(g_TipManager.GetCurrentStep(), 2125);
    EXPECT_EQ(QueuedTips(), 0);  // a step in progress: nothing handed out
    EXPECT_EQ(CBankAccount::GetBalance(), 0.0);
    hwBlocks::TipsBlock again;
    g_TipManager.SaveTo(again);
    EXPECT_EQ(again, block);
}

TEST_F(TipManagerTest, LoadingHandsOutTheNextStepWhenNoneIsInProgress) {
    struct Case {
        int32_t savedStep;
        int lastShown;  // tips 2117..lastShown shown
        int currentAfter;
        int queuedStep;  // -1 none
    };
    const Case cases[] = {
        {2200, 2120, -1, 2121},                        // a step that is no tip
        {-7, 2118, -1, 2119},   {-1, 2118, -1, 2119},  // saved between a completion and the next step
        {2121, 2121, 2121, -1},                        // a step in progress
        {-1, 2144, -1, -1},                            // the tutorial is over
    };
    for (const Case& c : cases) {
        g_TipManager.Reset();
        MarkRange(2117, c.lastShown);
        hwBlocks::TipsBlock block;
        g_TipManager.SaveTo(block);
        hwBytes::PutI32(block.data(), 1728, c.savedStep);
        for (int load = 1; load <= 2; ++load) {
            CBankAccount::SetBalance(10);
            ASSERT_TRUE(g_TipManager.LoadFrom(block));
            EXPECT_EQ(g_TipManager.GetCurrentStep(), c.currentAfter) << c.savedStep;
            EXPECT_EQ(QueuedTips(), c.queuedStep == -1 ? 0 : 1) << c.savedStep;
            if (c.queuedStep != -1) {
                EXPECT_EQ(QueuedTip(c.queuedStep, eScene_Main), 1) << c.savedStep;
            }
            // Each load of a block that records no step handed out pays for the one it hands out.
            EXPECT_EQ(CBankAccount::GetBalance(), c.queuedStep == -1 ? 10.0 : 35.0) << c.savedStep << " " << load;
        }
    }
}

// A step is paid once, when it is first handed out; until it is shown the saved block
// names it, so a reload asks for it again without paying, and nothing else is handed out.
TEST_F(TipManagerTest, AStepHandedOutIsPaidOnceAcrossSavesAndReloads) {
    MarkRange(2117, 2118);
    hwBlocks::TipsBlock block;
    g_TipManager.SaveTo(block);
    ASSERT_EQ(hwBytes::GetI32(block.data(), 1728), -1);  // saved before the next step was handed out
    CBankAccount::SetBalance(10);
    ASSERT_TRUE(g_TipManager.LoadFrom(block));
    EXPECT_EQ(CBankAccount::GetBalance(), 35.0);
    g_TipManager.RequestNextStep();  // asked again before it shows: no second payment
    EXPECT_EQ(CBankAccount::GetBalance(), 35.0);
    g_TipManager.SaveTo(block);
    EXPECT_EQ(hwBytes::GetI32(block.data(), 1728), 2119);
    for (int start = 0; start < 3; ++start) {  // started and quit before the house view shows it
        g_TipManager.Reset();
        ASSERT_TRUE(g_TipManager.LoadFrom(block));
        EXPECT_EQ(CBankAccount::GetBalance(), 35.0) << start;
        EXPECT_EQ(QueuedTips(), 1) << start;
        EXPECT_EQ(QueuedTip(2119, eScene_Main), 1) << start;
        hwBlocks::TipsBlock again;
        g_TipManager.SaveTo(again);
        EXPECT_EQ(again, block) << start;
    }
    // Shown at last: the step is in progress, and its completion pays the next one.
    SetScene(eScene_Main);
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), 2119);
    EXPECT_EQ(g_TipManager.GetCurrentStep(), 2119);
    g_TipManager.SaveTo(block);
    g_TipManager.Reset();
    ASSERT_TRUE(g_TipManager.LoadFrom(block));
    EXPECT_EQ(g_TipManager.GetCurrentStep(), 2119);
    EXPECT_EQ(QueuedTips(), 0);
    g_TipManager.RequestTip(2120, eScene_Main, false);
    EXPECT_EQ(g_TipManager.ShowPendingTip(eScene_Main, &idle), 2121);
    EXPECT_EQ(CBankAccount::GetBalance(), 60.0);
}

// A step asked for again with "Replay Tutorial Instruction" and not yet shown comes back
// after a reload: that step, unpaid, and not the next one.
TEST_F(TipManagerTest, AReplayedStepComesBackAfterAReload) {
    for (int step : {2117, 2123}) {
        g_TipManager.Reset();
        MarkRange(2117, step);
        g_TipManager.OnTipClosed();
        ASSERT_EQ(g_TipManager.GetCurrentStep(), step);
        g_TipManager.RepeatCurrentStep();
        hwBlocks::TipsBlock block;
        g_TipManager.SaveTo(block);
        g_TipManager.Reset();
        CBankAccount::SetBalance(10);
        ASSERT_TRUE(g_TipManager.LoadFrom(block));
        EXPECT_EQ(QueuedTips(), 1) << step;
        EXPECT_EQ(QueuedTip(step, eScene_Main), 1) << step;
        EXPECT_EQ(CBankAccount::GetBalance(), 10.0) << step;
    }
}

// The family's own save: started and quit three times before the step shows, the
// balance stays where the first start put it.
TEST_F(TipManagerTest, StartingAndQuittingDoesNotPayTheStepAgain) {
    gs->NewGame();
    g_FamilyTree.Generations[0].Present = 1;  // a founded family: the load is no welcome
    g_FamilyTree.GenerationCount = 1;
    MarkRange(2117, 2120);
    CBankAccount::SetBalance(12345);
    ASSERT_TRUE(gs->Save(1));
    for (int start = 0; start < 3; ++start) {
        gs->NewGame();
        ASSERT_TRUE(gs->Load(1));
        EXPECT_EQ(CBankAccount::GetBalance(), 12370.0) << start;
        EXPECT_EQ(QueuedTip(2121, eScene_Main), 1) << start;
        ASSERT_TRUE(gs->Save(1));
    }
}

TEST_F(TipManagerTest, DamagedEntriesAreMendedAndLogged) {
    hwBlocks::TipsBlock block{};
    hwBytes::PutI32(block.data(), 1728, -1);
    const size_t a = 32 * (2150 - 2116);
    block[a] = 7;                                   // shown, as any non-zero byte
    hwBytes::PutI32(block.data(), a + 8, 99);       // an arrow that does not exist
    block[a + 20] = 200;                            // in the world
    hwBytes::PutI32(block.data(), 32 * 3 + 8, -2);  // another one
    MarkRange(2117, 2144);                          // (replaced by the load)
    ASSERT_TRUE(g_TipManager.LoadFrom(block));
    EXPECT_TRUE(g_TipManager.IsShown(2150));
    EXPECT_EQ(g_TipManager.GetEntry(2150).ArrowKind, 0);
    EXPECT_EQ(g_TipManager.GetEntry(2150).InWorld, 1);
    EXPECT_EQ(g_TipManager.GetEntry(2119).ArrowKind, 0);
    EXPECT_FALSE(g_TipManager.IsShown(2144));
    hwBlocks::TipsBlock saved;
    g_TipManager.SaveTo(saved);
    EXPECT_EQ(saved[a], 1);
    EXPECT_EQ(saved[a + 20], 1);
    qevLog::Destroy();
    std::ifstream log(gs->MakePath("qevLog.txt", false));
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Tips block: 2 damaged entries mended"), std::string::npos) << text;
}

TEST_F(TipManagerTest, TheFamilySaveCarriesTheTipsAtTheirOffset) {
    gs->FamilyTreeData[4] = 1;  // a founded family
    MarkRange(2117, 2123);
    g_TipManager.SetTipInfo(2135, 1, 3, 1539, 1032, true, 1175, 781);
    g_TipManager.OnTipClosed();
    ASSERT_EQ(g_TipManager.GetCurrentStep(), 2123);
    ASSERT_TRUE(gs->Save(1));
    char name[64];
    std::snprintf(name, sizeof name, "Hearthwick 2%d.qev", 1);
    std::ifstream in(gs->MakePath(name, false), std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t kHeader = 24, at = kHeader + 92428;
    ASSERT_EQ(file.size(), kHeader + hwBlocks::kGameDataSize);
    EXPECT_EQ(file[at + 32 * (2123 - 2116)], 1);
    EXPECT_EQ(file[at + 32 * (2124 - 2116)], 0);
    EXPECT_EQ(hwBytes::GetI32(file.data(), at + 32 * (2135 - 2116) + 12), 1539);
    EXPECT_EQ(hwBytes::GetI32(file.data(), at + 1728), 2123);

    gs->NewGame();  // a new family has seen no tip
    EXPECT_FALSE(g_TipManager.IsShown(2117));
    EXPECT_EQ(g_TipManager.GetEntry(2135).ArrowKind, 0);
    ASSERT_TRUE(gs->Load(1));
    EXPECT_TRUE(g_TipManager.IsShown(2123));
    EXPECT_FALSE(g_TipManager.IsShown(2124));
    EXPECT_EQ(g_TipManager.GetCurrentStep(), 2123);
    EXPECT_EQ(g_TipManager.GetEntry(2135).ArrowX, 1539);
    EXPECT_EQ(g_TipManager.GetEntry(2135).CameraY, 781);
}
