// The tip bubble: its size and place by tip and scene, its text, its OK button and the
// bobbing arrow beside the thing it points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CTextResources.h"
#include "engine/qevFont.h"
#include "ui/DialogFixture.h"
#include "ui/theTipDialog.h"
#include "world/CCamera.h"
#include "world/yard/CHouseOverlay.h"

using namespace dlgtest;

namespace {

qevFont* TipFont() { return CTextResources::GetInstance()->GetFont(eFont_Segoe24Bold); }
const char* TipText(int tip) { return CTextResources::GetInstance()->GetString(tip); }

// Runs the bubble's frames until it has faded in (and one more).
void ShowWhole(theTipDialog& d) {
    d.SetActive(true);
    for (int i = 0; i < 6; ++i) {
        d.Update();
        d.Draw();
    }
}

}  // namespace

class TipDialogTest : public GameDialogTest {
protected:
    void SetScene(int scene) { gs->CurrentScene = scene; }
    int LineHeight() { return TipFont()->GetTextHeight(nullptr); }
};

TEST_F(TipDialogTest, AnOrdinaryTipIsAsWideAsItsTextAndCentred) {
    SetScene(eScene_Store);
    theTipDialog d(2163, 0, 0, 0, false);
    const int w = TipFont()->GetTextWidth(TipText(2163), 1.0f);
    ASSERT_LT(w, 940);
    EXPECT_FALSE(d.IsTutorial());
    EXPECT_EQ(d.GetTextWidth(), w);
    EXPECT_FALSE(d.IsSingleLine());  // its box is just as wide: laid out line by line
    const qevRect r = d.GetRect();
    const int h = TipFont()->GetWrappedHeight(TipText(2163), w, 1.0f);
    const int asked = h + 2 * kButtonHeight + 36;
    EXPECT_GE(r.Width(), w + 72);
    EXPECT_GE(r.Height(), asked);
    EXPECT_EQ(r.top, (768 - r.Height()) / 2);
    EXPECT_EQ(r.left, (1024 - r.Width()) / 2);
    EXPECT_EQ(d.GetTextTop(), (r.Height() - asked) / 2 + 36);
    qevRect ok;
    d.GetOkButton()->GetRect(ok);
    EXPECT_EQ(ok.left - r.left, (r.Width() - kButtonWidth) / 2);
    EXPECT_EQ(ok.top - r.top, r.Height() - 60);
    EXPECT_STREQ(d.GetOkButton()->Impl()->caption, "OK");
    EXPECT_EQ(d.GetResult(), 1);
}

TEST_F(TipDialogTest, TutorialTipsStandAtTheTopAndLongTextsKeepInsideTheScreen) {
    SetScene(eScene_Villager);
    theTipDialog d(2149, 0, 0, 0, false);  // a long paragraph
    ASSERT_GT(TipFont()->GetTextWidth(TipText(2149), 1.0f), 940);
    EXPECT_TRUE(d.IsTutorial());
    EXPECT_EQ(d.GetTextWidth(), 1024 - 12 - 72);
    const qevRect r = d.GetRect();
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, (1024 - r.Width()) / 2);
    EXPECT_LE(r.Width(), 1024);
    const int asked = TipFont()->GetWrappedHeight(TipText(2149), 940, 1.0f) + 2 * kButtonHeight + 36;
    EXPECT_EQ(d.GetTextTop(), (r.Height() - asked) / 2 + 36);

    // Its lines are justified to the full width: the first one reaches the right edge.
    ShowWhole(d);
    const int x = r.left + (r.Width() - 940) / 2, y = r.top + d.GetTextTop();
    int nearEdge = 0, beyond = 0;
    for (int py = y; py < y + LineHeight(); ++py) {
        for (int px = x + 940 - 6; px < x + 940; ++px) nearEdge += Px(px, py) == 0xFFFFFFFFu;
        for (int px = x + 940; px < x + 950; ++px) beyond += Px(px, py) == 0xFFFFFFFFu;
    }
    EXPECT_GT(nearEdge, 0);
    EXPECT_EQ(beyond, 0);
    d.SetActive(false);
}

TEST_F(TipDialogTest, OverTheHouseViewATutorialTipSpansTheView) {
    SetScene(eScene_Main);
    const int viewWidth = g_Camera.GetViewRect().Width();
    ASSERT_EQ(viewWidth, 960);
    const int W = 960 - 12 - 72;
    const int l = LineHeight();
    for (int tip : {2153, 2121, 2149}) {
        theTipDialog d(tip, 0, 0, 0, false);
        const int w = std::min(TipFont()->GetTextWidth(TipText(tip), 1.0f), 940);
        EXPECT_EQ(d.GetTextWidth(), W) << tip;
        EXPECT_EQ(d.IsSingleLine(), w < W) << tip;
        int h = TipFont()->GetWrappedHeight(TipText(tip), W, 1.0f);
        h = h / l < 4 ? 2 * l : h - l;
        const int asked = h + 2 * kButtonHeight + 36 - 26;
        const qevRect r = d.GetRect();
        EXPECT_EQ(r.top, 0) << tip;
        EXPECT_GE(r.Height(), asked) << tip;
        EXPECT_EQ(d.GetTextTop(), (r.Height() - asked) / 2 + 36) << tip;
    }
    // A short one is one line centred on the bubble, 26 pixels higher.
    theTipDialog d(2153, 0, 0, 0, false);
    ASSERT_TRUE(d.IsSingleLine());
    ShowWhole(d);
    const qevRect r = d.GetRect();
    const int y = r.top + d.GetTextTop() - 26;
    const int w = TipFont()->GetTextWidth(TipText(2153), 1.0f);
    int left = 1024, right = -1;
    for (int py = y; py < y + l; ++py)
        for (int px = r.left; px < r.right; ++px)
            if (Px(px, py) == 0xFFFFFFFFu) {
                left = std::min(left, px);
                right = std::max(right, px);
            }
    ASSERT_GE(right, 0);
    const int centre = r.left + r.Width() / 2;
    EXPECT_LE(std::abs((left + right) / 2 - centre), 2);
    EXPECT_LE(right - left + 1, w);
    EXPECT_GE(right - left + 1, w - 8);
    d.SetActive(false);
}

TEST_F(TipDialogTest, ArrowsStandBesideTheirPointByKind) {
    SetScene(eScene_Store);
    struct Case {
        int kind;
        qevPoint anchor;
        int amplitude;
    };
    // Images 40 x 60 for kinds 1 and 2, 60 x 40 for 3 and 4; the point is (500, 300).
    const Case cases[] = {{1, {480, 300}, 15}, {2, {480, 240}, 15}, {3, {500, 280}, 15},
                          {4, {440, 280}, 15}, {0, {0, 0}, 0},      {9, {0, 0}, 0}};
    for (const Case& c : cases) {
        theTipDialog d(2145, c.kind, 500, 300, false);
        EXPECT_EQ(d.GetArrowAnchor().x, c.anchor.x) << c.kind;
        EXPECT_EQ(d.GetArrowAnchor().y, c.anchor.y) << c.kind;
        EXPECT_EQ(d.GetArrowAmplitude(), c.amplitude) << c.kind;
        ShowWhole(d);
        int arrow = 0;
        for (int y = 200; y < 400; ++y)
            for (int x = 400; x < 600; ++x) arrow += Px(x, y) == kArrow;
        if (c.amplitude == 0)
            EXPECT_EQ(arrow, 0) << c.kind;
        else
            EXPECT_EQ(arrow, 40 * 60) << c.kind;  // drawn whole on the screen
        d.SetActive(false);
        SDL_FillRect(Back(), nullptr, 0xFF000000u);
    }
}

TEST_F(TipDialogTest, TheArrowBobsTowardItsPointByAboutHalfToAllOfItsAmplitude) {
    SetScene(eScene_Main);
    g_Camera.SetPosition(400, 1000);
    theTipDialog d(2131, 1, 700, 1200, true);  // in the world: handed to the house overlay
    ShowWhole(d);
    int least = 1000, most = -1000;
    for (int i = 0; i < 90; ++i) {
        d.Draw();  // over black, with no scene under it
        ASSERT_EQ(g_HouseOverlay.ArrowImage(), 376);
        g_HouseOverlay.DrawTutorialArrow();
        int top = -1;
        for (int y = 0; y < 768 && top < 0; ++y)
            if (Px(700 - 400, y) == kArrow) top = y;
        ASSERT_GE(top, 0) << i;
        EXPECT_EQ(Px(680 - 400, top), kArrow);  // 40 wide, centred on the point
        EXPECT_NE(Px(679 - 400, top), kArrow);
        least = std::min(least, top + 1000 - 1200);
        most = std::max(most, top + 1000 - 1200);
    }
    EXPECT_EQ(least, 8);  // 15 x cos(1), cut
    EXPECT_EQ(most, 15);  // the whole amplitude where the phase is 0
    d.SetActive(false);
}

TEST_F(TipDialogTest, OkClosesWithZeroThroughTheFade) {
    SetScene(eScene_Goals);
    theTipDialog d(2147, 0, 0, 0, false);
    EXPECT_FALSE(d.OnMessage(qevMsg_Clicked, 1));
    EXPECT_EQ(d.GetResult(), 1);
    Play([&](int frame) {
        if (frame == 5) ClickControl(d, theTipDialog::kOkButton);
    });
    EXPECT_EQ(d.DoModal(&parent, true), 0);
    EXPECT_EQ(Frames(), 11);
}

// Run modeless, as the tip manager runs it, the bubble's frame lets the scene under it
// show through at 30 %, like every modeless dialog; run modal it is drawn whole.
TEST_F(TipDialogTest, TheFrameIsSeeThroughOnlyWhenModeless) {
    SetScene(eScene_Goals);
    struct Case {
        bool modeless;
        uint32_t middle;                 // the frame's face over the white scene
    } cases[] = {{true, 0xFFE8A663u},    // 70 % of (224, 128, 32) over white
                 {false, 0xFFE08020u}};  // whole, over the modal dialogs' dimming
    for (const Case& c : cases) {
        theTipDialog d(2147, 0, 0, 0, false);
        const qevRect r = d.GetRect();
        uint32_t seen = 0;
        Play([&](int frame) {
            if (frame == 8) {
                seen = Px(r.left + 20, r.top + 20);
                ClickControl(d, theTipDialog::kOkButton);
            }
        });
        d.DoModal(&parent, c.modeless);
        EXPECT_EQ(seen, c.middle) << std::hex << c.modeless << " " << seen;
    }
}

TEST_F(TipDialogTest, EveryTipHasPlainTextOfItsOwn) {
    // The bubble shows its text as it stands: no placeholders, and each tip says its own.
    std::vector<std::string> seen;
    for (int tip = CTipManager::kFirstTip; tip <= CTipManager::kLastTip; ++tip) {
        const std::string text = TipText(tip);
        if (tip == 2116 || tip == 2158 || tip == 2159 || tip == 2162) {
            EXPECT_EQ(text, "Unknown String Id!!!!") << tip;  // ids without a row
            continue;
        }
        EXPECT_EQ(text.find('{'), std::string::npos) << tip;
        EXPECT_EQ(text.find('%'), std::string::npos) << tip;
        EXPECT_GT(text.size(), 20u) << tip;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << tip;
        seen.push_back(text);
    }
    EXPECT_EQ(seen.size(), 50u);
}
