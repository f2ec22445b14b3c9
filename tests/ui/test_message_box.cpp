// The message box: its answers by click and key, its captions, the layout of its text
// and letter forms, and the dimmed scene under it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/DialogFixture.h"
#include "core/CNoticeLine.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevTextControl.h"
#include "ui/theMessageBoxDlg.h"

using namespace dlgtest;

namespace {

// Answers are sent at this frame or later, and the loop is expected to run six more frames while
// the box fades out. An answer at frame 5 therefore gives a count of 11.
constexpr int kFadeInFrames = 5;  // controls answer from the fifth frame on

// A missing control or a null caption reads as an empty string, so a wrong box fails the
// comparison instead of crashing. The cast is unchecked: the id must belong to a button.
const char* Caption(qevScene& dialog, int id) {
    auto* b = static_cast<qevButton*>(dialog.FindControl(id));
    return b && b->Impl()->caption ? b->Impl()->caption : "";
}

// The rectangle is in screen coordinates, so callers subtract the box's left and top to get a
// place within the box. A missing control gives an all-zero rectangle.
qevRect RectOf(qevScene& dialog, int id) {
    qevRect r{};
    if (qevControl* c = dialog.FindControl(id)) c->GetRect(r);
    return r;
}

// The text label carries id -1. The result is null when the box has no such label, as with a
// letter without a title, so layout tests assert on it before using it.
qevTextControl* Label(qevScene& dialog) { return static_cast<qevTextControl*>(dialog.FindControl(-1)); }

}  // namespace

// The tests drive a box in one of two ways. Either Play registers a callback and the modal loop
// then runs it with the frame number, or the test activates the box and calls Update and Draw
// itself to look at pixels. Pure layout checks need neither, because sizes and positions are
// already set once the box is constructed.
class MessageBoxTest : public GameDialogTest {};

TEST_F(MessageBoxTest, AnswersZeroForOkOrEnterAndMinusOneForEscapeEvenWithOkAlone) {
    enum Action { kEnter, kEscape, kClickOk, kClickCancel };
    struct Case {
        bool twoButtons;
        Action action;
        int result;
    };
    // The table has no Cancel click for the one-button box, since that box has no control 2.
    // Escape still gives -1 there, so a caller can see -1 even where OK is the sole button.
    const Case cases[] = {{false, kEnter, 0},  {false, kEscape, -1}, {false, kClickOk, 0},    {true, kEnter, 0},
                          {true, kEscape, -1}, {true, kClickOk, 0},  {true, kClickCancel, -1}};
    for (const Case& c : cases) {
        theMessageBoxDlg box(eString_ReplaceExistingPet, 0, c.twoButtons);
        // The callback has to be registered before DoModal, which does not return until the box
        // has closed. It holds references to the box and the case, so both must live through that
        // call.
        Play([&](int frame) {
            if (frame != kFadeInFrames) return;
            switch (c.action) {
                case kEnter: Key(qevKey_Enter); break;
                case kEscape: Key(qevKey_Escape); break;
                case kClickOk: EXPECT_TRUE(ClickControl(box, 1)); break;
                case kClickCancel: EXPECT_TRUE(ClickControl(box, 2)); break;
            }
        });
        EXPECT_EQ(box.DoModal(&parent, false), c.result) << c.twoButtons << " " << c.action;
        EXPECT_EQ(Frames(), kFadeInFrames + 6) << "closed through the fade-out";
    }
}

// Three answers compete: OK at frame 1, Cancel at frame 6 and Enter at frame 7. Cancel wins with
// -1, and the total of 12 frames shows that the fade-out counts from frame 6 and that the later
// Enter does not restart it.
TEST_F(MessageBoxTest, AClickWhileFadingInDoesNothingAndTheFirstAnswerStands) {
    theMessageBoxDlg box(eString_ReplaceExistingPet, 0, true);
    Play([&](int frame) {
        if (frame == 1) ClickControl(box, 1);  // the buttons are still asleep
        if (frame == kFadeInFrames + 1) ClickControl(box, 2);
        if (frame == kFadeInFrames + 2) Key(qevKey_Enter);  // while it fades out
    });
    EXPECT_EQ(box.DoModal(&parent, false), -1);
    EXPECT_EQ(Frames(), kFadeInFrames + 1 + 6);
}

TEST_F(MessageBoxTest, ABoxLeftWithoutAnAnswerConfirmsNothing) {
    // The window closes under a question.
    Play([&](int frame) {
        if (frame == 7) screen->RequestQuit();
    });
    EXPECT_EQ(RunMessageBox(&parent, eString_ReplaceExistingPet, 0, true), -1);
    // The count equals the frame of the quit request: unlike an answered box, this one ends
    // without six frames of fade-out.
    EXPECT_EQ(Frames(), 7);

    // Another scene takes over.
    theGameState::GetInstance()->CurrentScene = eScene_Main;
    auto* s = theGameState::GetInstance();
    Play([&](int frame) {
        if (frame == 7) s->CurrentScene = eScene_Store;
    });
    // The quit requested in the first half must be cleared, or it could end this second box before
    // the scene change at frame 7 does.
    screen->Impl()->quit = false;
    EXPECT_EQ(RunMessageBoxText(&parent, "Leave?", 0, true), -1);
}

TEST_F(MessageBoxTest, TheFreeFunctionsRunTheirFormsOverADimmedStillScene) {
    std::vector<uint32_t> outside;
    std::vector<int> updatesWhileOpen;
    // The inner callback runs after this lambda has returned, during the next modal loop. It may
    // refer to the test's vectors and the fixture, but a local declared in here would be gone by
    // then.
    auto answerOnceFadedIn = [&]() {
        Play([&](int frame) {
            if (frame != kFadeInFrames) return;
            outside.push_back(Px(3, 3));
            updatesWhileOpen.push_back(parent.updates);
            Key(qevKey_Enter);
        });
    };
    answerOnceFadedIn();
    EXPECT_EQ(RunMessageBox(&parent, eString_MaxPetsInHouse, 0, false), 0);
    answerOnceFadedIn();
    EXPECT_EQ(RunMessageBoxText(&parent, "Literal words", 2, true), 0);
    answerOnceFadedIn();
    EXPECT_EQ(RunMessageBoxWithButtons(&parent, eString_ReplaceExistingPet, 1, "Continue", "Not Yet"), 0);
    answerOnceFadedIn();
    const char* letter = "Dear family, all is well here. Write soon.";
    EXPECT_EQ(RunLetterBox(&parent, "A letter", 0, letter, 1), 0);
    // One sample per form shows that all four boxes really reached the fifth frame. Without this
    // check the loop below could pass on an empty list.
    ASSERT_EQ(outside.size(), 4u);
    // Three quarters of 255 is 191.25, so the range 189 to 192 leaves a little room for rounding
    // in the blend. The shift by 16 picks out the red channel.
    for (uint32_t p : outside) {
        // White under a quarter of black.
        EXPECT_GE((p >> 16) & 0xFF, 189u);
        EXPECT_LE((p >> 16) & 0xFF, 192u);
    }
    // The scene under a modal box stands still.
    EXPECT_EQ(updatesWhileOpen, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(MessageBoxTest, ButtonSetsAndCallersCaptions) {
    struct Case {
        int buttons;
        const char* first;
        const char* second;
        const char* shownFirst;
        const char* shownSecond;  // none: one button
    };
    // The number selects the default captions, and a caller's caption replaces just its own
    // default. Set 2 with "Sure" and null therefore shows "Sure" and "No".
    const Case cases[] = {
        {0, nullptr, nullptr, "OK", nullptr}, {1, nullptr, nullptr, "OK", "Cancel"},
        {2, nullptr, nullptr, "Yes", "No"},   {1, "Continue", "Not Yet", "Continue", "Not Yet"},
        {2, "Sure", nullptr, "Sure", "No"},
    };
    for (const Case& c : cases) {
        theMessageBoxDlg box(eString_ReplaceExistingPet, 0, c.buttons, c.first, c.second);
        EXPECT_STREQ(Caption(box, 1), c.shownFirst) << c.buttons;
        if (c.shownSecond)
            EXPECT_STREQ(Caption(box, 2), c.shownSecond) << c.buttons;
        else
            EXPECT_EQ(box.FindControl(2), nullptr);
    }
    // The literal-text form takes the second caption first.
    theMessageBoxDlg ask("Really?", 0, true, "No", "Yes");
    EXPECT_STREQ(Caption(ask, 1), "Yes");
    EXPECT_STREQ(Caption(ask, 2), "No");
    // A plain true in place of the number gives the same pair as set 1.
    theMessageBoxDlg plain(eString_ReplaceExistingPet, 0, true);
    EXPECT_STREQ(Caption(plain, 1), "OK");
    EXPECT_STREQ(Caption(plain, 2), "Cancel");

    // Continue answers 0, Not Yet -1.
    for (int id : {1, 2}) {
        theMessageBoxDlg box(eString_ReplaceExistingPet, 0, 1, "Continue", "Not Yet");
        Play([&](int frame) {
            if (frame == kFadeInFrames) ClickControl(box, id);
        });
        EXPECT_EQ(box.DoModal(&parent, false), id == 1 ? 0 : -1);
    }
}

TEST_F(MessageBoxTest, TextFormLayout) {
    struct Case {
        const char* text;
        int buttons;
    };
    std::string longText;
    for (int i = 0; i < 6; ++i) longText += "This line of the message is a good deal wider than the buttons.\n";
    longText += "The end.";
    // The order matters: the short texts come first so that their size is on record when the long
    // one is compared with it. The table keeps a pointer into longText, so that string must not
    // change from here on.
    const Case cases[] = {{"Hi", 0}, {"Hi", 1}, {longText.c_str(), 1}};
    int shortWidth = 0, shortHeight = 0;
    for (const Case& c : cases) {
        theMessageBoxDlg box(c.text, 0, c.buttons == 1);
        const qevRect r = box.GetRect();
        const int W = r.Width(), H = r.Height();
        // Two buttons with half a button between them take two and a half widths. The second
        // therefore starts one and a half widths after the first.
        const int row = c.buttons == 0 ? kButtonWidth : kButtonWidth * 5 / 2;
        qevTextControl* label = Label(box);
        ASSERT_NE(label, nullptr);
        // This is the height the content asks for. The real box may be taller, and the surplus is
        // split evenly above and below: if 200 is asked and the box is 220, the label starts at 10
        // + 20 = 30.
        const int asked = label->GetHeight() + kButtonHeight + 60;
        EXPECT_GE(W, row + 60) << c.text;
        EXPECT_GE(W, label->GetWidth() + 60) << c.text;
        EXPECT_GE(H, asked);
        EXPECT_EQ(r.left, (1024 - W) / 2);  // centred on the screen
        EXPECT_EQ(r.top, (768 - H) / 2);
        // The label: centred, 20 below the top of the asked height.
        const qevRect& lr = label->GetLocalRect();
        // Halving whole numbers can shift either centre, hence the tolerance of one pixel.
        EXPECT_LE(std::abs((lr.left + lr.right) / 2 - W / 2), 1) << c.text;
        EXPECT_EQ(lr.top, (H - asked) / 2 + 20);
        // The buttons: 24 above the bottom, half a button apart.
        const qevRect b1 = RectOf(box, 1);
        EXPECT_EQ(b1.left - r.left, (W - row) / 2);
        EXPECT_EQ(b1.top - r.top, H - kButtonHeight - 24);
        if (c.buttons == 1) {
            const qevRect b2 = RectOf(box, 2);
            EXPECT_EQ(b2.left - b1.left, kButtonWidth * 3 / 2);
            EXPECT_EQ(b2.top, b1.top);
        }
        // This compares addresses, not characters, which works because the case holds the very
        // pointer that longText still returns.
        if (c.text == longText.c_str()) {
            EXPECT_GT(W, shortWidth);
            EXPECT_GT(H, shortHeight);
        } else {
            shortWidth = W;
            shortHeight = H;
        }
    }
}

TEST_F(MessageBoxTest, StylesColourTheTextAndPickTheFrame) {
    const qevColor blue(5, 76, 128, 255), white(255, 255, 255, 255);
    struct Case {
        int style;
        bool letter;
        qevColor colour;
        uint32_t frame;
    };
    // Style 1 turns the text blue in both forms, but the paper frame appears only when style 1 is
    // used with a letter. The last three rows repeat the styles for the letter form.
    const Case cases[] = {{0, false, white, kOrange}, {1, false, blue, kOrange}, {2, false, white, kOrange},
                          {0, true, white, kOrange},  {1, true, blue, kPaper},   {2, true, white, kOrange}};
    for (const Case& c : cases) {
        theMessageBoxDlg text("Styled", c.style, false);
        // In this form the second argument is the picture and the style comes last, the reverse of
        // where the text form takes its style. Both boxes are built for each case, but only the
        // chosen one is activated and drawn.
        theMessageBoxDlg letter("Title", 0, "A paragraph of the letter.", c.style);
        theMessageBoxDlg& box = c.letter ? letter : text;
        EXPECT_EQ(Label(box)->Impl()->textColor, c.colour) << c.style << c.letter;
        EXPECT_TRUE(Label(box)->Impl()->backgroundColor.IsZero());
        if (c.letter) {
            EXPECT_EQ(box.GetSecondTextColor(), c.colour);
        }
        box.SetActive(true);
        // Five rounds complete the fade-in. A pixel read earlier would be blended with what lies
        // behind and would not equal the plain frame colour.
        for (int i = 0; i < kFadeInFrames; ++i) {
            box.Update();
            box.Draw();
        }
        const qevRect r = box.GetRect();
        EXPECT_EQ(Px(r.left + 4, r.top + 4), c.frame) << c.style << c.letter;
        box.SetActive(false);
    }
}

TEST_F(MessageBoxTest, LetterWithoutTitleOrPictureIsAParagraphAndOk) {
    const char* paragraph =
        "We are all well here, and the garden is full of beans. The children ask about you every day. Come and "
        "see us when the weather is better.";
    theMessageBoxDlg box(nullptr, 0, paragraph, 1);
    const qevRect r = box.GetRect();
    EXPECT_GE(r.Width(), 460);
    EXPECT_EQ(box.GetJustifiedWidth(), 460);
    EXPECT_EQ(Label(box), nullptr);
    EXPECT_NE(box.FindControl(1), nullptr);
    EXPECT_EQ(box.FindControl(2), nullptr);
    EXPECT_EQ(box.GetPicture(), nullptr);
    // The paragraph's height comes from the same font and the same 460 width that the box uses. A
    // different width would wrap the lines differently and upset all the positions derived below.
    const int jh = screen->DrawJustifiedText(paragraph, 0, 0, 460, qevColor(5, 76, 128, 255),
                                             CTextResources::GetInstance()->GetFont(eFont_Segoe24Bold), true);
    EXPECT_GT(jh, 0);
    const int asked = jh + kButtonHeight + 100;
    EXPECT_GE(r.Height(), asked);
    // Half of any height beyond what was asked; the text and the button both shift inward by this
    // margin.
    const int m = (r.Height() - asked) / 2;
    // The 460 column with 30 on each side makes a block of 520, centred in the box. In a box 540
    // wide the text would start at 10 + 30 = 40.
    EXPECT_EQ(box.GetSecondTextPosition().x, r.left + (r.Width() - 520) / 2 + 30);
    EXPECT_EQ(box.GetSecondTextPosition().y, r.top + m + 60);
    const qevRect ok = RectOf(box, 1);
    EXPECT_EQ(ok.left - r.left, (r.Width() - kButtonWidth) / 2);
    EXPECT_EQ(ok.top - r.top, r.Height() - m - kButtonHeight - 20);

    // The paragraph is drawn once the box has faded in: dark blue on the paper.
    box.SetActive(true);
    for (int i = 0; i < kFadeInFrames; ++i) {
        box.Update();
        box.Draw();
    }
    int blue = 0;
    const qevPoint at = box.GetSecondTextPosition();
    // The value is opaque (5, 76, 128) in hexadecimal. Only exact matches count, so letter edges
    // blended with the paper are left out.
    for (int y = at.y; y < at.y + jh; ++y)
        for (int x = at.x; x < at.x + 460; ++x) blue += Px(x, y) == 0xFF054C80u;
    EXPECT_GT(blue, 100);
    box.SetActive(false);
}

TEST_F(MessageBoxTest, APictureWiderThanTheColumnWidensTheLetter) {
    Grid("coins.png", 1, 700, 90, 0xFF3060F0u);  // image 9
    theMessageBoxDlg box("Hello", 9, "Under the picture.", 0);
    ASSERT_NE(box.GetPicture(), nullptr);
    const qevRect r = box.GetRect();
    // The 700 of the picture plus 30 on each side.
    EXPECT_GE(r.Width(), 760);
    EXPECT_EQ(box.GetJustifiedWidth(), 700);
    qevTextControl* title = Label(box);
    ASSERT_NE(title, nullptr);
    const int th = title->GetHeight();
    const int jh = screen->DrawJustifiedText("Under the picture.", 0, 0, 700, qevColor(),
                                             CTextResources::GetInstance()->GetFont(eFont_Segoe24Bold), true);
    // Compared with the plain letter, the asked height grows by the title's height and the
    // picture's 90.
    const int asked = jh + 90 + th + kButtonHeight + 100;
    const int m = (r.Height() - asked) / 2;
    EXPECT_EQ(box.GetPicturePosition().x, r.left + (r.Width() - 700) / 2);
    EXPECT_EQ(box.GetPicturePosition().y, r.top + m + th + 40);
    // The picture starts at th + 40 and is 90 high, so it ends at th + 130; the paragraph follows
    // 20 pixels below, at th + 150.
    EXPECT_EQ(box.GetSecondTextPosition().y, r.top + m + th + 90 + 60);
    EXPECT_EQ(title->GetLocalRect().top, m + 20);

    box.SetActive(true);
    for (int i = 0; i < kFadeInFrames; ++i) {
        box.Update();
        box.Draw();
    }
    const qevPoint p = box.GetPicturePosition();
    // Half of 700 by 90, the middle of the picture.
    EXPECT_EQ(Px(p.x + 350, p.y + 45), 0xFF3060F0u);
    box.SetActive(false);
}

TEST_F(MessageBoxTest, TheSharedKeyHandlerClicksTheButtons) {
    struct Recorder : qevEventHandler {
        // The recorder takes the place of a dialog: it notes each message it is sent and returns a
        // reply the test can change.
        bool OnMessage(int message, int param) override {
            got.push_back({message, param});
            return answer;
        }
        std::vector<std::pair<int, int>> got;
        bool answer = true;
    } rec;
    EXPECT_TRUE(MessageBoxKeyHandler(rec, qevEvent_Key, qevKey_Escape));
    EXPECT_TRUE(MessageBoxKeyHandler(rec, qevEvent_Key, qevKey_Enter));
    EXPECT_FALSE(MessageBoxKeyHandler(rec, qevEvent_Char, qevKey_Enter));
    EXPECT_FALSE(MessageBoxKeyHandler(rec, qevEvent_Key, 'a'));
    EXPECT_FALSE(MessageBoxKeyHandler(rec, qevEvent_Key, qevKey_Tab));
    rec.answer = false;
    EXPECT_FALSE(MessageBoxKeyHandler(rec, qevEvent_Key, qevKey_Enter));  // as the dialog answers
    // Escape arrives as a message for control 2 and Enter as one for control 1. The third entry is
    // the Enter that was answered with false: it was still delivered, and only the return value
    // differed. The character event and the other keys leave no entry.
    const std::vector<std::pair<int, int>> expected{{8, 2}, {8, 1}, {8, 1}};
    EXPECT_EQ(rec.got, expected);
}

// The house view's notice line under a box: a failed autosave is not told while the box
// covers it but once the house shows again, and one told just before the box came up,
// which would run out unseen under it, is told again after.
TEST_F(MessageBoxTest, AFailedAutosaveIsToldWhenTheBoxNoLongerCoversTheHouse) {
    gs->SwitchScene(eScene_Main);
    gs->CurrentSlot = 1;  // the new game of the fixture, a player's
    // A directory standing at the temporary path cannot be opened as a file for writing, which
    // makes the autosave fail. The directories stay empty, so a plain remove clears them at the
    // end.
    for (int s : {0, 1}) std::filesystem::create_directory(gs->GetSaveTempPath(s));
    for (bool toldBefore : {false, true}) {
        SCOPED_TRACE(toldBefore ? "told as the box came up" : "failed under the box");
        // The notice is shared static state, so one left from the first pass could satisfy the
        // checks of the second.
        CNoticeLine::Clear();
        if (toldBefore) {
            clock.now += 121;
            gs->AutosaveTick();
            ASSERT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
        }
        theMessageBoxDlg box(eString_ReplaceExistingPet, 0, false);
        Play([&](int frame) {
            // The jump of 121 makes the autosave fall due under the box. In the other pass it was
            // due before the box opened, and steps of 3 per frame let the notice run out while the
            // box is up.
            clock.now += (frame == 1 && !toldBefore) ? 121 : 3;
            gs->AutosaveTick();  // the frame hook's: the autosave is due in the first frame
            if (frame == 1 && !toldBefore) {
                EXPECT_FALSE(CNoticeLine::IsShowing()) << "not under the box";
            }
            if (frame == kFadeInFrames) Key(qevKey_Enter);
        });
        box.DoModal(&parent, false);
        if (toldBefore) {
            ASSERT_GT(uint32_t(qevElapsedSeconds()), CNoticeLine::Expiry) << "its time ran out under the box";
        }
        // The house view's next frame: its update, then the frame hook.
        CNoticeLine::Update();
        gs->AutosaveTick();
        EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
        // The clock has not moved since the box closed, so this exact expiry shows that the notice
        // was told just now with its full time, not left over from earlier.
        EXPECT_EQ(CNoticeLine::Expiry, uint32_t(qevElapsedSeconds()) + CNoticeLine::kShowSeconds);
    }
    for (int s : {0, 1}) std::filesystem::remove(gs->GetSaveTempPath(s));
}
