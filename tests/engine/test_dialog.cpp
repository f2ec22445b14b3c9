// Modal loops, dimming, nesting, tiled frames and their fades.
#include <gtest/gtest.h>

#include "UiRecorders.h"
#include "UiTestEnv.h"
#include "engine/qevDialog.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"

using namespace uitest;

// The tile overlaps are the game's to set (its start sets them); these tests draw without.
class DialogTest : public UiTest {
protected:
    // The base fixture comes up first, and the overlaps are saved before they are zeroed, so that
    // TearDown can put back whatever values were there.
    void SetUp() override {
        UiTest::SetUp();
        m_overlap[0] = qevTiledBackground::s_overlapX;
        m_overlap[1] = qevTiledBackground::s_overlapY;
        qevTiledBackground::s_overlapX = 0;
        qevTiledBackground::s_overlapY = 0;
    }
    void TearDown() override {
        qevTiledBackground::s_overlapX = m_overlap[0];
        qevTiledBackground::s_overlapY = m_overlap[1];
        UiTest::TearDown();
    }

private:
    // The overlaps as SetUp found them, x then y. They are static members and outlive a test, so
    // without this copy the zeros would leak into later tests of the same process.
    int m_overlap[2] = {0, 0};
};

namespace {

// Lets a test look and act inside a modal loop, while its own body is held up in DoModal. The step
// is a plain function pointer, so its lambda cannot capture; the objects it needs travel in a and
// b.
struct HookProbe {
    int calls = 0;
    std::vector<int> red;  // back-buffer red at (500, 500) after each frame
    void (*step)(HookProbe&) = nullptr;
    void* a = nullptr;
    void* b = nullptr;
};

// The count goes up and the pixel is read before the step runs, so a step sees 1 on the first
// frame and cannot change the sample of its own frame.
void ProbeHook(void* context) {
    auto* probe = static_cast<HookProbe*>(context);
    ++probe->calls;
    probe->red.push_back(Red(500, 500));
    if (probe->step) probe->step(*probe);
}

}  // namespace

// A dialog that is done before it starts still gets one update, one draw and one hook call: the
// loop looks for the end after a frame, not before it.
TEST_F(DialogTest, DoneFromTheStartRunsExactlyOneFrame) {
    RecScene parent;
    parent.SetActive(true);
    RecDialog dialog;
    dialog.doneAfter = 0;
    dialog.result = 42;
    HookProbe probe;
    qevAddFrameHook(ProbeHook, &probe);
    EXPECT_EQ(dialog.DoModal(&parent, false), 42);
    qevRemoveFrameHook(ProbeHook, &probe);
    EXPECT_EQ(dialog.updates, 1);
    EXPECT_EQ(dialog.draws, 1);
    EXPECT_EQ(probe.calls, 1);  // the per-frame hook runs inside the modal loop
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(qevEventManager::Get()->IsRegistered(&dialog));
    parent.SetActive(false);
}

TEST_F(DialogTest, ModalDialogBlocksParentAndItsControls) {
    MakeGridPng("btn.png", 3, 1, 40, 20);
    qevImageStrip strip("btn.png", 3);
    RecScene parent;
    qevButton button(5, &strip, 10, 10, &parent, false);
    parent.AddControl(&button);
    parent.SetActive(true);

    RecDialog dialog;
    dialog.doneAfter = 2;
    HookProbe probe;
    // Posts once, after the first frame. The dialog is still running then, since doneAfter is 2,
    // so everything posted meets an active modal dialog.
    probe.step = [](HookProbe& p) {
        if (p.calls != 1) return;
        Click(20, 20);  // over the parent's button
        qevEventManager::Get()->PostMessage(qevMsg_EditBegin, 3);
        qevEventManager::Get()->PostMessage(qevMsg_MusicMuted, 1);
        qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Enter, 13);
    };
    qevAddFrameHook(ProbeHook, &probe);
    dialog.DoModal(&parent, false);
    qevRemoveFrameHook(ProbeHook, &probe);

    // Type 2 is the press and 3 the release, so the one click shows up as two mouse events.
    EXPECT_EQ(dialog.mouse, (std::vector<int>{2, 3}));
    EXPECT_EQ(dialog.keys.size(), 1u);
    EXPECT_TRUE(parent.mouse.empty());
    EXPECT_TRUE(parent.keys.empty());
    // Only the message with bit 0x8000 passes the dialog; the button was never clicked.
    EXPECT_EQ(dialog.messages, (Messages{{10, 3}, {0x8002, 1}}));
    // 0x8002 is the music message and has the bit; the edit message is 10, does not have it, and
    // stops at the dialog.
    EXPECT_EQ(parent.messages, (Messages{{0x8002, 1}}));
    EXPECT_EQ(parent.updates, 0);  // a modal dialog holds the parent still

    // Once the dialog returned, the parent's button works again.
    Click(20, 20);
    // Message 8 carries 5, the number the button was built with. Only the last entry is compared,
    // so earlier messages from the same click do not matter.
    EXPECT_EQ(parent.messages.back(), std::make_pair(8, 5));
    parent.SetActive(false);
}

TEST_F(DialogTest, ModalParentIsDimmedModelessParentIsNotAndKeepsUpdating) {
    struct Case {
        bool modeless;
        int red;
        int parentUpdates;
    };
    // With doneAfter 3 there are three frames. A modal parent is drawn in each but not updated,
    // and its white drops from 255 to 190; a modeless parent is drawn and updated three times and
    // stays at 255.
    for (const Case& c : {Case{false, 190, 0}, Case{true, 255, 3}}) {
        RecScene parent;
        parent.fillWhite = true;
        parent.SetActive(true);
        RecDialog dialog;
        dialog.doneAfter = 3;
        dialog.DoModal(&parent, c.modeless);
        EXPECT_EQ(Red(500, 500), c.red) << "modeless " << c.modeless;
        // The low byte has to match the red one, so that dimming turns white into grey and not
        // into a tint.
        EXPECT_EQ(Pixel(500, 500) & 0xFF, static_cast<uint32_t>(c.red));
        EXPECT_EQ(parent.updates, c.parentUpdates);
        EXPECT_EQ(parent.draws, 3);
        parent.SetActive(false);
    }
}

// The buffer is filled with white first, so the black that is found can only come from the
// dialog's own Draw.
TEST_F(DialogTest, DialogWithoutParentDrawsOverOpaqueBlack) {
    FillBackBuffer(0xFFFFFFFF);
    RecDialog dialog;
    dialog.SetActive(true);
    dialog.Draw();
    EXPECT_EQ(Pixel(500, 500), 0xFF000000u);
    EXPECT_EQ(dialog.draws, 1);
    dialog.SetActive(false);
}

// The inner dialog runs its whole loop inside the outer one's first update. That gives three
// frames: one of the inner loop, then two of the outer.
TEST_F(DialogTest, NestedDialogsDimTwiceAndReturnInOrder) {
    RecScene parent;
    parent.fillWhite = true;
    parent.SetActive(true);
    RecDialog outer, inner;
    outer.doneAfter = 2;
    inner.doneAfter = 1;
    inner.result = 99;
    outer.user = &inner;
    // Static, so that the lambda below can write it without a capture. It is set again at each run
    // because a static keeps its value when the test is repeated in one process.
    static int innerResult;
    innerResult = 0;
    outer.onUpdate = [](RecDialog& self) {
        if (self.updates == 1) innerResult = static_cast<RecDialog*>(self.user)->DoModal(&self, false);
    };
    HookProbe probe;
    probe.a = &inner;
    probe.b = &outer;
    probe.step = [](HookProbe&) {
        Move(300, 300);  // frame 1: inner's; frames 2 and 3: outer's
    };
    qevAddFrameHook(ProbeHook, &probe);
    outer.DoModal(&parent, false);
    qevRemoveFrameHook(ProbeHook, &probe);

    EXPECT_EQ(innerResult, 99);
    // Under two modal dialogs a white pixel is dimmed twice.
    ASSERT_EQ(probe.red.size(), 3u);
    // One dimming takes 255 to 190. The second scales by the same ratio, 190 * 190 / 255, which is
    // a little over 141. Once the inner dialog has returned, one dimming is left.
    EXPECT_EQ(probe.red[0], 141);
    EXPECT_EQ(probe.red[1], 190);
    EXPECT_EQ(probe.red[2], 190);
    // The move of the inner frame reached the inner dialog only; later moves the outer.
    EXPECT_EQ(inner.mouse, (std::vector<int>{1}));
    EXPECT_EQ(outer.mouse, (std::vector<int>{1, 1}));
    EXPECT_TRUE(parent.mouse.empty());
    EXPECT_EQ(inner.draws, 1);
    EXPECT_EQ(outer.draws, 3);  // also drawn under the inner dialog
    parent.SetActive(false);
}

// With doneAfter at -1 neither dialog ends by itself, so the loop has to notice the inactive
// parent or the quit request. If it missed one, this test would hang rather than fail. The counts
// show that the loop stops in the very frame of the change.
TEST_F(DialogTest, ModalLoopEndsWhenParentGoesAwayOrWindowCloses) {
    RecScene parent;
    parent.SetActive(true);
    RecDialog dialog;
    dialog.doneAfter = -1;
    dialog.user = &parent;
    dialog.onUpdate = [](RecDialog& self) {
        if (self.updates == 3) static_cast<RecScene*>(self.user)->SetActive(false);
    };
    dialog.DoModal(&parent, false);
    EXPECT_EQ(dialog.updates, 3);

    parent.SetActive(true);
    RecDialog second;
    second.doneAfter = -1;
    second.onUpdate = [](RecDialog& self) {
        if (self.updates == 2) qevScreen::Get()->RequestQuit();
    };
    second.DoModal(&parent, false);
    EXPECT_EQ(second.updates, 2);
    parent.SetActive(false);
}

// The odd sizes show the rounding: on a 1024 x 768 screen (1024 - 301) / 2 is 361.5 and becomes
// 361, and (768 - 201) / 2 becomes 283. MoveTo changes the corner and keeps the size.
TEST_F(DialogTest, CentreOnScreenAndMoveTo) {
    RecDialog dialog;
    dialog.CentreOnScreen(301, 201);
    EXPECT_EQ(dialog.GetRect(), (qevRect{361, 283, 662, 484}));
    dialog.MoveTo(10, 20);
    EXPECT_EQ(dialog.GetRect(), (qevRect{10, 20, 311, 221}));
}

// ---- tiled background ----

TEST_F(DialogTest, TiledBackgroundSizes) {
    MakeGridPng("frame64.png", 9, 1, 64, 40);
    qevImageGrid grid("frame64.png", 9, 1);
    struct Case {
        int overlapX, width, across, reportedWidth;
    };
    // A width of 1 still gets two tiles. 256 is exactly four tiles of 64, and 257 needs a fifth,
    // so part of a tile counts as a whole one. With an overlap of 12, five tiles report 5 * 64 -
    // 12 = 308: the overlap comes off once, not at each joint.
    for (const Case& c : {Case{0, 1, 2, 128}, Case{12, 300, 5, 308}, Case{0, 256, 4, 256}, Case{0, 257, 5, 320}}) {
        qevTiledBackground::s_overlapX = c.overlapX;
        qevTiledBackground bg(&grid, c.width, 1);
        EXPECT_EQ(bg.GetTilesAcross(), c.across) << c.width;
        EXPECT_EQ(bg.GetTilesDown(), 2);
        EXPECT_EQ(bg.GetWidth(), c.reportedWidth) << c.width;
        EXPECT_EQ(bg.GetHeight(), 80);
    }
    qevTiledBackground::s_overlapX = 0;
}

TEST_F(DialogTest, TiledBackgroundPicksNineFramesByPosition) {
    MakeGridPng("frame16.png", 9, 1, 16, 16);
    qevImageGrid grid("frame16.png", 9, 1);
    qevTiledBackground bg(&grid, 64, 48);  // 4 across, 3 down
    ASSERT_EQ(bg.GetTilesAcross(), 4);
    ASSERT_EQ(bg.GetTilesDown(), 3);
    bg.Draw(100, 100, 1.0f);
    // The strip is not in reading order: 8, 1, 0 form the top row, 3, 7, 2 the middle and 5, 4, 6
    // the bottom. Frames 1, 7 and 4 repeat to fill the width. Frame n has a red of 10 * (n + 1),
    // so frame 8 reads 90, and each tile is sampled at its centre.
    const int expected[3][4] = {{8, 1, 1, 0}, {3, 7, 7, 2}, {5, 4, 4, 6}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Red(100 + c * 16 + 8, 100 + r * 16 + 8), 10 * (expected[r][c] + 1)) << r << "," << c;
}

// ---- tiled dialog ----

namespace {

// A tiled dialog with one button, which can be closed by a click, by a direct Close or from its
// own drawing. It counts how often its contents are drawn, which shows when the fades hold them
// back.
class TestTiled : public qevTiledDialog {
public:
    TestTiled(bool animate, qevImageGrid* frame, qevImageGrid* buttonStrip) : qevTiledDialog(animate) {
        button = new qevButton(1, buttonStrip, 10, 10, this, false);
        AddControl(button);
        CreateFrame(frame, 100, 60);
    }
    int32_t GetResult() override { return 3; }
    // Closes from within the dispatch of the button's message, and leaves that message unconsumed.
    bool OnMessage(int message, int param) override {
        if (message == qevMsg_Clicked && param == 1) Close();
        return false;
    }
    void DrawContents() override {
        ++contents;
        // Gives a modal run an end without a frame hook: the first frame that draws the contents
        // also closes the dialog.
        if (closeOnContents) Close();
    }
    // The dialog switches its controls on and off by registering them for events, so the event
    // manager is asked, not the button.
    bool ButtonActive() const { return qevEventManager::Get()->IsRegistered(button->Impl()); }

    qevButton* button;
    int contents = 0;
    bool closeOnContents = false;
};

struct Frame {
    float alpha;
    bool controls;
    int contents;
    bool done;
};

// Plays one frame by hand, update before draw, and reads the state after both. The contents count
// is a running total, not the number for this frame.
Frame Step(TestTiled& d) {
    d.Update();
    d.Draw();
    return {d.GetAlpha(), d.ButtonActive(), d.contents, d.IsDone()};
}

}  // namespace

class TiledDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        MakeGridPng("dlg.png", 9, 1, 16, 16);
        MakeGridPng("btn.png", 3, 1, 40, 20);
        frame = new qevImageGrid("dlg.png", 9, 1);
        strip = new qevImageStrip("btn.png", 3);
    }
    // The dialogs are locals of the test bodies and already gone here, so nothing still uses the
    // two images when they are deleted.
    void TearDown() override {
        delete frame;
        delete strip;
        DialogTest::TearDown();
    }
    qevImageGrid* frame = nullptr;
    qevImageStrip* strip = nullptr;
};

// The centring goes by the tiled size, not by the 100 x 60 asked for: (1024 - 112) / 2 = 456 and
// (768 - 64) / 2 = 352.
TEST_F(TiledDialogTest, CreateFrameCentresTheFrame) {
    TestTiled d(false, frame, strip);
    // 100 x 60 in 16-pixel tiles: 7 x 4 tiles, 112 x 64.
    EXPECT_EQ(d.GetRect(), (qevRect{456, 352, 568, 416}));
}

TEST_F(TiledDialogTest, AnimatedFadeInTakesFiveFramesAndFadeOutSix) {
    TestTiled d(true, frame, strip);
    EXPECT_EQ(d.GetAlpha(), 0.0f);
    d.SetActive(true);
    EXPECT_FALSE(d.ButtonActive());  // held back until the fade-in ends
    for (int i = 1; i <= 4; ++i) {
        Frame f = Step(d);
        EXPECT_LT(f.alpha, 1.0f) << i;
        EXPECT_FALSE(f.controls) << i;
        EXPECT_EQ(f.contents, 0) << i;
    }
    Frame fifth = Step(d);
    EXPECT_EQ(fifth.alpha, 1.0f);
    EXPECT_TRUE(fifth.controls);
    EXPECT_EQ(fifth.contents, 1);

    // Clicking the button closes the dialog; the fade-out takes six frames.
    qevRect r;
    // The button is asked for its place, because the dialog has been centred on the screen.
    d.button->GetRect(r);
    Click(r.left + 5, r.top + 5);
    Frame out = Step(d);
    EXPECT_FALSE(out.controls);  // gone on the first fade-out frame
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.contents, 1);
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(Step(d).done) << i;
    EXPECT_GT(d.GetAlpha(), 0.0f);  // the float leaves a remainder after five steps
    // The small remainder costs a sixth frame. Alpha then ends at exactly 0, not below it, and
    // only now is the dialog done.
    Frame last = Step(d);
    EXPECT_TRUE(last.done);
    EXPECT_EQ(last.alpha, 0.0f);
    d.SetActive(false);
}

TEST_F(TiledDialogTest, NonAnimatedShowsContentsAtOnceAndClosesAtOnce) {
    TestTiled d(false, frame, strip);
    d.SetActive(true);
    Frame first = Step(d);
    EXPECT_EQ(first.alpha, 1.0f);
    EXPECT_TRUE(first.controls);
    EXPECT_EQ(first.contents, 1);
    d.Close();
    EXPECT_TRUE(d.IsDone());
    d.SetActive(false);
}

// A dialog ends once the mode is no longer the one it started under. The first half changes it
// before an Update, the second before a Draw; the second dialog starts under mode 0, left by the
// first.
TEST_F(TiledDialogTest, SceneSwitchUnderTheDialogEndsIt) {
    state->mode = 1;
    TestTiled d(false, frame, strip);
    d.SetActive(true);
    EXPECT_FALSE(Step(d).done);
    state->mode = 0;
    d.Update();
    EXPECT_TRUE(d.IsDone());
    EXPECT_FALSE(d.ButtonActive());
    d.SetActive(false);

    TestTiled e(false, frame, strip);
    e.SetActive(true);
    state->mode = 6;
    e.Draw();  // the draw notices it as well, and draws no contents
    EXPECT_TRUE(e.IsDone());
    EXPECT_EQ(e.contents, 0);
    e.SetActive(false);
}

TEST_F(TiledDialogTest, ModalRunOfAnAnimatedDialog) {
    RecScene parent;
    parent.SetActive(true);
    TestTiled d(true, frame, strip);
    HookProbe probe;
    probe.a = &d;
    probe.step = [](HookProbe& p) {
        // The hook runs after the frame was drawn. The fifth frame completes the fade-in and draws
        // the contents once; the fade-out then fills frames 6 to 11 without contents.
        if (p.calls == 5) static_cast<TestTiled*>(p.a)->Close();
    };
    qevAddFrameHook(ProbeHook, &probe);
    EXPECT_EQ(d.DoModal(&parent, false), 3);
    qevRemoveFrameHook(ProbeHook, &probe);
    EXPECT_EQ(probe.calls, 11);  // five frames in, six out
    EXPECT_EQ(d.contents, 1);
    parent.SetActive(false);
}

TEST_F(TiledDialogTest, ModelessFrameIsDrawnFainter) {
    RecScene parent;
    parent.SetActive(true);
    TestTiled modal(false, frame, strip);
    modal.SetActive(true);
    modal.Draw();
    modal.SetActive(false);
    int full = Red(460, 356);  // top-left tile: frame 8
    EXPECT_EQ(full, 90);

    // Black again, so that the faint tile blends with nothing but black: 0.7 * 90 is 63, inside
    // the bounds below.
    FillBackBuffer(0xFF000000);
    TestTiled modeless(false, frame, strip);
    modeless.closeOnContents = true;
    modeless.DoModal(&parent, true);
    int faint = Red(460, 356);
    EXPECT_GT(faint, 50);
    EXPECT_LT(faint, 75);  // about 0.7 of 90
    parent.SetActive(false);
}
