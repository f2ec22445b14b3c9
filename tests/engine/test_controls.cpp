// Buttons, radio buttons, check boxes and hover hints.
#include <gtest/gtest.h>

#include <functional>

#include "UiRecorders.h"
#include "UiTestEnv.h"
#include "engine/qevControls.h"

using namespace uitest;

// Provides image strips, a font and a scene placed at (100, 50), so a control at (10, 10) in that
// scene appears at (110, 60) on screen. Tests declare their controls as locals, which are
// destroyed before TearDown deletes the scene.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The images must be on disk before the strips that name them are built. Frames of one
        // strip differ in red, 10 for frame 0, 20 for frame 1 and so on, which lets a test read
        // the drawn frame from a single pixel.
        MakeGridPng("btn.png", 3, 1, 40, 20);
        MakeGridPng("shaped.png", 3, 1, 40, 20, true);
        MakeGridPng("radio.png", 6, 1, 16, 16);
        MakeFontPng();
        strip = new qevImageStrip("btn.png", 3);
        shaped = new qevImageStrip("shaped.png", 3);
        radio = new qevImageStrip("radio.png", 6);
        font = new TestFont;
        sceneObject = new RecScene;
        sceneObject->SetRect(100, 50, 1024, 768);
    }
    void TearDown() override {
        // The test's controls are gone: the scene is deleted without another walk of its list.
        delete sceneObject;
        // Fonts and strips are released before the base TearDown destroys the screen.
        delete font;
        delete strip;
        delete shaped;
        delete radio;
        // The default delay is static and would carry over into the next test. Some tests set it
        // to 0, while the hint timing test counts on 500.
        qevHintControl::SetDefaultHintDelay(500);
        UiTest::TearDown();
    }
    qevImageStrip* strip = nullptr;
    qevImageStrip* shaped = nullptr;
    qevImageStrip* radio = nullptr;
    TestFont* font = nullptr;
    RecScene* sceneObject = nullptr;
    RecScene& scene() { return *sceneObject; }
};

// ---- buttons ----

TEST_F(ControlsTest, ButtonPressDragReleaseSequences) {
    // The button covers (110, 60)-(150, 80) on screen, edges included.
    struct Step {
        char kind;  // p press, m move, r release
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Messages messages;
        bool lastResult;
        int finalState;
    };
    // In the expected messages, 8 follows a press and release on the button and 9 a release on it
    // with no press pending; the second number is the button's id. In "released off clears the
    // press", the release at (300, 300) forgets the press, so the next release over the button
    // sends 9 and leaves it in the hover state 1.
    const std::vector<Case> cases = {
        {"click", {{'p', 120, 70}, {'r', 120, 70}}, {{8, 4}}, true, 1},
        {"click on the far edges", {{'p', 150, 80}, {'r', 150, 80}}, {{8, 4}}, true, 1},
        {"dragged off and released off", {{'p', 120, 70}, {'m', 300, 300}, {'r', 300, 300}}, {}, false, 0},
        {"dragged off and back", {{'p', 120, 70}, {'m', 300, 300}, {'m', 121, 71}, {'r', 121, 71}}, {{8, 4}}, true, 1},
        {"released off clears the press", {{'p', 120, 70}, {'r', 300, 300}, {'r', 120, 70}}, {{9, 4}}, false, 1},
        {"released without press", {{'r', 120, 70}}, {{9, 4}}, false, 1},
        {"hover", {{'m', 120, 70}}, {}, false, 1},
    };
    for (const Case& c : cases) {
        // Each case gets its own scene and button, so no press or message leaks from one sequence
        // into the next.
        RecScene parent;
        parent.SetRect(100, 50, 1024, 768);
        qevButton button(4, strip, 10, 10, &parent, false);
        parent.AddControl(&button);
        parent.SetActive(true);
        bool result = false;
        for (const Step& s : c.steps) {
            if (s.kind == 'p') result = PostPress(s.x, s.y);
            if (s.kind == 'm') result = PostMove(s.x, s.y);
            if (s.kind == 'r') result = PostRelease(s.x, s.y);
            // While dragged off, the button looks idle but still remembers the press. That memory
            // is what lets "dragged off and back" finish as a click.
            if (s.kind == 'm' && s.x == 300) {
                EXPECT_EQ(button.GetState(), 0) << c.name;
                EXPECT_TRUE(button.IsPressed()) << c.name;
            }
        }
        EXPECT_EQ(parent.messages, c.messages) << c.name;
        EXPECT_EQ(result, c.lastResult) << c.name;
        EXPECT_EQ(button.GetState(), c.finalState) << c.name;
        // Deactivated while the button still exists, because both are locals of this loop pass.
        parent.SetActive(false);
    }
}

TEST_F(ControlsTest, ReleaseWithoutPressReturnsTheParentsAnswer) {
    // The table above covers the same release with a parent answering false. Here the parent says
    // true, and that must come back as the result of the event.
    scene().answer = true;
    qevButton button(4, strip, 10, 10, &scene(), false);
    scene().AddControl(&button);
    scene().SetActive(true);
    EXPECT_TRUE(PostRelease(120, 70));
    EXPECT_EQ(scene().messages, (Messages{{9, 4}}));
}

TEST_F(ControlsTest, ShapeTestIgnoresTransparentPixelsOfFrameZero) {
    // Both buttons use the same strip, whose clear corner is 20 x 10 pixels. The first covers
    // (110, 60)-(150, 80) and the second (110, 90)-(150, 110). Point (115, 65) is 5 pixels into
    // the first button each way and so clear, (140, 75) is 30 across and 15 down and so opaque,
    // and (115, 95) hits the clear corner of the second.
    qevButton tested(1, shaped, 10, 10, &scene(), true);
    qevButton plain(2, shaped, 10, 40, &scene(), false);
    scene().AddControl(&tested);
    scene().AddControl(&plain);
    scene().SetActive(true);
    // The top-left quarter of each frame is clear.
    EXPECT_FALSE(PostClick(115, 65));
    EXPECT_TRUE(scene().messages.empty());
    EXPECT_TRUE(PostClick(140, 75));
    EXPECT_TRUE(PostClick(115, 95));  // without the test the clear corner counts
    EXPECT_EQ(scene().messages, (Messages{{8, 1}, {8, 2}}));
}

TEST_F(ControlsTest, ButtonWithoutParentSendsNothing) {
    // With no parent to offset it, the button's position is already in screen coordinates: (10,
    // 10)-(50, 30).
    qevButton button(4, strip, 10, 10, nullptr, false);
    // No scene passes events on here, so activating the button itself is what makes it receive
    // them.
    button.SetActive(true);
    EXPECT_TRUE(PostPress(20, 20));
    EXPECT_TRUE(PostRelease(20, 20));
    // The press was used up by the release before, and there is no parent to ask, so this one goes
    // unhandled.
    EXPECT_FALSE(PostRelease(20, 20));
    EXPECT_EQ(button.GetState(), 1);
    button.SetActive(false);
}

TEST_F(ControlsTest, ButtonGeometryFromStripOrCaption) {
    qevButton image(1, strip, 10, 10, &scene(), false);
    qevRect r;
    image.GetRect(r);
    EXPECT_EQ(r, (qevRect{110, 60, 150, 80}));
    EXPECT_EQ(image.GetWidth(), 40);
    EXPECT_EQ(image.GetHeight(), 20);

    // With no strip, the size comes from the caption, and the 2-pixel margin reaches outside the
    // given position: the left edge is 100 + 10 - 2 = 108.
    qevButton caption(2, nullptr, 10, 10, &scene(), false);
    caption.SetCaption("AB", {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, font);
    caption.GetRect(r);
    EXPECT_EQ(r, (qevRect{108, 58, 128, 82}));  // 16 x 20 text, 2 pixels around
    EXPECT_EQ(caption.GetWidth(), 20);
    EXPECT_EQ(caption.GetHeight(), 24);
    caption.SetPosition(20, 30);
    caption.GetRect(r);
    // The margin stays outside after a move too: 100 + 20 - 2 = 118 and 50 + 30 - 2 = 78.
    EXPECT_EQ(r, (qevRect{118, 78, 138, 102}));
}

TEST_F(ControlsTest, PressedCaptionIsDrawnTwoPixelsRightAndDown) {
    qevButton button(2, nullptr, 10, 10, &scene(), false);
    button.SetCaption("AB", {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}, font);
    scene().AddControl(&button);
    scene().SetActive(true);
    // Caption rect (108, 58)-(128, 82); the 16 x 20 text is centred at (110, 60).
    Move(115, 65);
    // Cleared before each draw, since otherwise text from an earlier draw would remain and hide
    // the shift.
    FillBackBuffer(0xFF000000);
    button.Draw();
    EXPECT_EQ(Red(110, 60), 255);
    EXPECT_EQ(Red(109, 59), 0);
    Press(115, 65);
    FillBackBuffer(0xFF000000);
    button.Draw();
    // This pixel belonged to the text before the press. Moved by 2, the text covers (112, 62) to
    // (127, 81), and the last two checks probe its opposite corners.
    EXPECT_EQ(Red(111, 61), 0);
    EXPECT_EQ(Red(112, 62), 255);
    EXPECT_EQ(Red(127, 81), 255);
}

TEST_F(ControlsTest, ButtonDrawsTheFrameOfItsState) {
    qevButton button(4, strip, 10, 10, &scene(), false);
    scene().AddControl(&button);
    scene().SetActive(true);
    // No clearing is needed between these draws, because the opaque frames paint over one another.
    // Only the inactive case at the end, which must draw nothing, needs a black background.
    button.Draw();
    EXPECT_EQ(Red(120, 70), 10);  // frame 0
    Move(120, 70);
    button.Draw();
    EXPECT_EQ(Red(120, 70), 20);
    Press(120, 70);
    button.Draw();
    EXPECT_EQ(Red(120, 70), 30);
    scene().SetActive(false);
    FillBackBuffer(0xFF000000);
    button.Draw();  // inactive: nothing
    EXPECT_EQ(Red(120, 70), 0);
}

// ---- radio buttons and check boxes ----

TEST_F(ControlsTest, RadioGroupKeepsOneChecked) {
    // The three buttons lie below each other on screen, with top edges at y 50, 70 and 90 and x
    // from 100 to 116.
    qevRadioButton a(1, radio, 0, 0, &scene(), nullptr, {}, nullptr);
    qevRadioButton b(2, radio, 0, 20, &scene(), nullptr, {}, nullptr);
    qevRadioButton c(3, radio, 0, 40, &scene(), nullptr, {}, nullptr);
    // The links form a closed ring, so whichever button is clicked can reach the others to uncheck
    // them. SetChecked(true) on the first gives the group its starting choice.
    a.SetNext(&b);
    b.SetNext(&c);
    c.SetNext(&a);
    a.SetChecked(true);
    for (auto* r : {&a, &b, &c}) scene().AddControl(r);
    scene().SetActive(true);

    EXPECT_TRUE(PostClick(105, 75));  // b
    EXPECT_FALSE(a.IsChecked());
    EXPECT_TRUE(b.IsChecked());
    EXPECT_FALSE(c.IsChecked());
    EXPECT_TRUE(PostClick(105, 75));  // b again stays checked and reports again
    EXPECT_TRUE(b.IsChecked());
    EXPECT_TRUE(PostClick(105, 95));  // c
    EXPECT_FALSE(b.IsChecked());
    EXPECT_TRUE(c.IsChecked());
    EXPECT_EQ(scene().messages, (Messages{{8, 2}, {8, 2}, {8, 3}}));

    // Released away from where it was pressed: nothing changes.
    Press(105, 55);
    Release(400, 400);
    // The press landed on the first button but ended elsewhere, so the third keeps the choice made
    // before.
    EXPECT_TRUE(c.IsChecked());
    EXPECT_FALSE(a.IsChecked());
}

TEST_F(ControlsTest, LoneCheckBoxToggles) {
    // Without SetNext the control belongs to no ring, and a second click unchecks it, where a ring
    // member would stay checked.
    qevRadioButton box(9, radio, 0, 0, &scene(), nullptr, {}, nullptr);
    scene().AddControl(&box);
    scene().SetActive(true);
    Click(105, 55);
    EXPECT_TRUE(box.IsChecked());
    Click(105, 55);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(scene().messages, (Messages{{8, 9}, {8, 9}}));
}

TEST_F(ControlsTest, RadioButtonFramesAndWidth) {
    qevRadioButton box(9, radio, 0, 0, &scene(), "AB", {255, 255, 255, 255}, font);
    EXPECT_EQ(box.GetWidth(), 16 + 8 + 16);
    // The image alone sets the height: the 20-pixel label is taller than the 16-pixel frame and
    // does not enlarge it.
    EXPECT_EQ(box.GetHeight(), 16);
    qevRadioButton bare(8, radio, 0, 0, &scene(), nullptr, {}, nullptr);
    EXPECT_EQ(bare.GetWidth(), 16);
    scene().AddControl(&box);
    scene().SetActive(true);
    // Six frames: three unchecked states, then the three checked ones.
    struct Case {
        bool checked;
        bool hover;
        int frame;
    };
    // The frame is 3 when checked, plus 1 when hovered, so checked and hovered gives frame 4 with
    // red 50. The pressed frames are not drawn here.
    for (const Case& c : {Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 3}, Case{true, true, 4}}) {
        box.SetChecked(c.checked);
        // x 600 lies well outside the control, so this also ends the hover left over from the case
        // before.
        Move(c.hover ? 105 : 600, 55);
        box.Draw();
        EXPECT_EQ(Red(105, 55), 10 * (c.frame + 1)) << c.frame;
    }
    // The label sits 4 pixels right of the image.
    EXPECT_EQ(Red(116 + 4, 52), 255);
}

// ---- hover hints ----

TEST_F(ControlsTest, HintShowsAfterItsDelayWhereTheMouseWasAndStays) {
    // The area is given relative to the scene as left, top, right, bottom.
    qevHintControl hint(1, {0, 50, 100, 100}, &scene(), "Hi", {}, font);
    scene().AddControl(&hint);
    scene().SetActive(true);
    qevHintControlImpl* h = hint.GetHint();

    // The wait starts on entry at 1000 and ends at 1500 under the default delay of 500, so 1499 is
    // the last tick without a hint.
    clock.ticks = 1000;
    Move(120, 120);  // enters the area (100, 100)-(200, 150) on screen
    hint.DrawOverlay();
    EXPECT_FALSE(h->WasDrawn());
    clock.ticks = 1300;
    Move(130, 125);  // moving inside does not restart the wait
    hint.DrawOverlay();
    clock.ticks = 1499;
    hint.DrawOverlay();
    EXPECT_FALSE(h->WasDrawn());
    clock.ticks = 1500;
    hint.DrawOverlay();
    ASSERT_TRUE(h->WasDrawn());
    // Text 16 x 20 at (130 + 34, 125 + 30), its box grown by 2 + 8.
    EXPECT_EQ(h->GetDrawnBox(), (qevRect{154, 145, 190, 185}));
    EXPECT_EQ(Red(156, 147), 152);  // inner colour over black

    // Once shown, the box keeps its place. It was set from (130, 125), the mouse position when the
    // wait ended, not from the entry point (120, 120).
    clock.ticks = 1600;
    Move(180, 140);
    hint.DrawOverlay();
    EXPECT_EQ(h->GetDrawnBox(), (qevRect{154, 145, 190, 185}));

    Press(180, 140);  // a held button hides it
    hint.DrawOverlay();
    EXPECT_FALSE(h->WasDrawn());
    Release(180, 140);
    Move(500, 500);  // leaving hides it
    hint.DrawOverlay();
    EXPECT_FALSE(h->WasDrawn());
}

TEST_F(ControlsTest, HintWithZeroDelayShowsNextFrameAtTheStartPoint) {
    qevHintControl::SetDefaultHintDelay(0);
    qevHintControl hint(1, {0, 50, 100, 100}, &scene(), "Hi", {}, font);
    scene().AddControl(&hint);
    scene().SetActive(true);
    Move(120, 120);
    // Unlike the delayed hint, this one is placed from where the mouse entered: 120 + 34 - 10 =
    // 144 and 120 + 30 - 10 = 140. The later move to (125, 121) has no effect on it.
    clock.ticks += 33;
    Move(125, 121);
    hint.DrawOverlay();
    ASSERT_TRUE(hint.GetHint()->WasDrawn());
    EXPECT_EQ(hint.GetHint()->GetDrawnBox(), (qevRect{144, 140, 180, 180}));
}

TEST_F(ControlsTest, HintNearTheScreenEdgeIsShiftedOnScreen) {
    qevHintControl::SetDefaultHintDelay(0);
    // Puts the scene at the screen origin, so the hint's area near the corner needs no offset.
    scene().SetRect(0, 0, 1024, 768);
    qevHintControl hint(1, {900, 700, 1023, 767}, &scene(), "Hi", {}, font);
    scene().AddControl(&hint);
    scene().SetActive(true);
    Move(1000, 740);
    hint.DrawOverlay();
    ASSERT_TRUE(hint.GetHint()->WasDrawn());
    // Unshifted, the box would be (1024, 760)-(1060, 800). It moves 36 left and 32 up until it
    // touches the screen's edges, keeping its size of 36 x 40.
    EXPECT_EQ(hint.GetHint()->GetDrawnBox(), (qevRect{988, 728, 1024, 768}));
}

TEST_F(ControlsTest, HintWithEmptyTextNeverShows) {
    qevHintControl::SetDefaultHintDelay(0);
    qevHintControl hint(1, {0, 50, 100, 100}, &scene(), "", {}, font);
    scene().AddControl(&hint);
    scene().SetActive(true);
    Move(120, 120);
    clock.ticks += 1000;
    hint.DrawOverlay();
    // Hover tracking is separate from drawing: the hint knows the mouse is inside although nothing
    // was drawn.
    EXPECT_TRUE(hint.GetHint()->IsHovering());
    EXPECT_FALSE(hint.GetHint()->WasDrawn());
}

TEST_F(ControlsTest, ButtonHintFollowsHoverAndPress) {
    qevButton button(4, strip, 10, 10, &scene(), false);
    button.SetHint("Go", {}, font);
    // Sets the delay for this button only and leaves the shared default alone.
    button.SetHintDelay(0);
    scene().AddControl(&button);
    scene().SetActive(true);
    Move(120, 70);
    button.DrawOverlay();
    ASSERT_TRUE(button.GetHint()->WasDrawn());
    EXPECT_EQ(button.GetHint()->GetDrawnBox(), (qevRect{144, 90, 180, 130}));
    Press(120, 70);
    button.DrawOverlay();
    EXPECT_FALSE(button.GetHint()->WasDrawn());
    // Deactivated, the control shows nothing.
    Release(120, 70);
    Move(121, 70);
    // The mouse is back over the button with no button held and no delay to wait for, so
    // deactivation is the only thing keeping the hint away.
    scene().SetActive(false);
    button.DrawOverlay();
    EXPECT_FALSE(button.GetHint()->WasDrawn());
}
