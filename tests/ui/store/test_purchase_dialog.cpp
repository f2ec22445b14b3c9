// The purchase dialog on a real screen: which buttons a purchase or a refusal shows, what
// each answers, and where the message and the picture go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/DialogFixture.h"
#include "engine/qevFont.h"
#include "engine/qevTextControl.h"
#include "ui/store/thePurchaseDialog.h"
#include "core/CStoreCatalog.h"
#include "ui/store/StoreItems.h"

namespace {

// Builds the dialog from a catalogue item, a price text and an optional refusal message, then
// checks its controls, its modal result and its layout. A null message gives the Buy and Cancel
// form, while a message gives a single OK and makes buying impossible. Tests that run the dialog
// hand Play a per-frame action before calling DoModal, which blocks until that action closes it.
// Layout figures are derived from the screen font's line height and text width, so they follow the
// font in use.
class PurchaseDialogTest : public GameDialogTest {
protected:
    int LineHeight() const { return screen->GetFont() ? screen->GetFont()->GetTextHeight(nullptr) : 0; }
    // Measured from the dialog's own top, as GetLocalRect is, and not from the screen's: the row
    // starts two button heights above the bottom edge.
    int ButtonRowY(const thePurchaseDialog& d) const { return d.GetRect().Height() - 2 * dlgtest::kButtonHeight; }
};

TEST_F(PurchaseDialogTest, AnAffordableItemOffersBuyAndCancel) {
    struct Case {
        std::function<void(thePurchaseDialog&)> act;
        int result;
    };
    // Result 0 means bought, and every other way out gives -1.
    const Case cases[] = {
        {[](thePurchaseDialog& d) { ClickControl(d, thePurchaseDialog::kBuyButton); }, 0},
        {[](thePurchaseDialog& d) { ClickControl(d, thePurchaseDialog::kCancelButton); }, -1},
        {[](thePurchaseDialog&) { Key(qevKey_Enter); }, -1},  // Enter never buys
        {[](thePurchaseDialog&) { Key(qevKey_Escape); }, -1},
    };
    for (const Case& c : cases) {
        thePurchaseDialog d(CStoreCatalog::GetShortDesc(13), CStoreCatalog::GetLongDesc(13), "$ 25", nullptr, 13, 25);
        EXPECT_NE(d.FindControl(thePurchaseDialog::kBuyButton), nullptr);
        EXPECT_NE(d.FindControl(thePurchaseDialog::kCancelButton), nullptr);
        EXPECT_EQ(d.FindControl(thePurchaseDialog::kOkButton), nullptr);
        EXPECT_EQ(d.FindControl(thePurchaseDialog::kMoreCoinsButton), nullptr);
        EXPECT_EQ(d.GetMessageLabel(), nullptr);
        // The action waits until frame 8, when the modal loop is already running and can receive
        // the click or key.
        Play([&](int frame) {
            if (frame == 8) c.act(d);
        });
        EXPECT_EQ(d.DoModal(&parent, false), c.result);
    }
}

TEST_F(PurchaseDialogTest, ShowsTheItemsNameAndDescription) {
    // The wrapped description breaks lines where spaces were: compare the words.
    auto words = [](std::string text) {
        // Dropping both spaces and line breaks turns "a b\nc" and "a b c" into the same "abc", so
        // the place where the label wraps does not matter.
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
        return text;
    };
    for (int item : {13, 20, 227, 433, 584}) {
        thePurchaseDialog d(CStoreCatalog::GetShortDesc(item), CStoreCatalog::GetLongDesc(item), "$ 25", nullptr, item,
                            25);
        EXPECT_EQ(std::string(d.GetTitleLabel()->PeekText()), StoreItemTitle(item)) << item;
        EXPECT_FALSE(StoreItemDescription(item).empty()) << item;
        EXPECT_EQ(words(d.GetDescriptionLabel()->PeekText()), words(StoreItemDescription(item))) << item;
    }
    // A description id of 0 must give an empty label, not a missing one. The text is copied into a
    // string while the temporary dialog still exists.
    EXPECT_EQ(std::string(thePurchaseDialog(CStoreCatalog::GetShortDesc(13), 0, "$ 25", nullptr, 13, 25)
                              .GetDescriptionLabel()
                              ->PeekText()),
              "");
}

TEST_F(PurchaseDialogTest, ARefusalShowsItsMessageAboveASingleOK) {
    struct Case {
        const char* message;
        int font;
        int linesAbove;  // the message's top, in lines above the buttons, plus a half
    };
    // The longer message gets a smaller font and starts higher. With a line height of 20 the short
    // one begins 2 * 20 + 10 = 50 above the buttons and the long one 90 above.
    const Case cases[] = {
        {"You can't afford this yet.", eFont_Segoe32Bold, 2},
        {"Locked until 4 generations have owned the house!", eFont_Segoe24Bold, 4},
    };
    for (const Case& c : cases) {
        thePurchaseDialog d(CStoreCatalog::GetShortDesc(20), CStoreCatalog::GetLongDesc(20), "$ 1500", c.message, 20,
                            1500);
        EXPECT_EQ(d.FindControl(thePurchaseDialog::kBuyButton), nullptr);
        EXPECT_EQ(d.FindControl(thePurchaseDialog::kCancelButton), nullptr);
        EXPECT_NE(d.FindControl(thePurchaseDialog::kOkButton), nullptr);
        ASSERT_NE(d.GetMessageLabel(), nullptr);
        EXPECT_STREQ(d.GetMessageLabel()->PeekText(), c.message);
        EXPECT_EQ(d.GetMessageFont(), c.font);
        const int lineH = LineHeight();
        EXPECT_EQ(d.GetMessageLabel()->GetLocalRect().top, ButtonRowY(d) - c.linesAbove * lineH - lineH / 2)
            << c.message;
        Play([&](int frame) {
            if (frame == 8) ClickControl(d, thePurchaseDialog::kOkButton);
        });
        EXPECT_EQ(d.DoModal(&parent, false), -1);
        // Even a Buy message does not buy what was refused.
        thePurchaseDialog again(CStoreCatalog::GetShortDesc(20), 0, "$ 1500", c.message, 20, 1500);
        // There is no Buy button to click here, so the message is delivered directly to show that
        // the refusal does not depend on the button being absent.
        again.OnMessage(qevMsg_Clicked, thePurchaseDialog::kBuyButton);
        EXPECT_EQ(again.GetResult(), -1);
    }
}

TEST_F(PurchaseDialogTest, PictureAndPriceSitBesideEachOther) {
    for (int item : {13, 225, 430}) {
        thePurchaseDialog d(CStoreCatalog::GetShortDesc(item), CStoreCatalog::GetLongDesc(item), "$ 25", nullptr, item,
                            25);
        const qevRect r = d.GetRect();
        const int lineH = LineHeight();
        // Items from 225 up have an 80-wide picture placed 8 lower, the others a 60-wide one.
        const bool big = item >= 225;
        const int pw = big ? 80 : 60, yOff = big ? 8 : 0;
        const int tw = screen->GetFont()->GetTextWidth("$ 25");
        const qevPoint centre = d.GetPictureCentre();
        // Picture, gap of 38 and price are centred as one group. In a dialog 400 wide with a
        // 42-wide price and a 60-wide picture the group is 140 wide, starts at 130, and puts the
        // picture's centre at 160.
        EXPECT_EQ(centre.x, r.left + r.Width() / 2 - (tw + pw + 38) / 2 + pw / 2) << item;
        EXPECT_EQ(centre.y, r.top + 3 * lineH + lineH / 2 + yOff) << item;
        // This is the right end of the group: 160 + 30 + 42 + 38 = 270 in the same example.
        EXPECT_EQ(d.GetPricePosition().x, centre.x + pw / 2 + tw + 38);
        EXPECT_EQ(d.GetPricePosition().y, r.top + 3 * lineH + yOff);
        // The offset counts twice for large pictures, moving the description down by 16 where
        // picture and price move by 8.
        EXPECT_EQ(d.GetDescriptionLabel()->GetLocalRect().top, 5 * lineH + 2 * yOff + lineH / 2);
        d.Draw();
    }
}

}  // namespace
