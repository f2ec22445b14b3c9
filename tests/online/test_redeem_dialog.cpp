// The code dialog: 20 characters at most, OK answers 0 and keeps the code, any other
// close answers -1.
#include <string>

#include "OnlineDialogFixture.h"
#include "engine/qevTextControl.h"
#include "online/RedeemCreditDlg.h"

using RedeemDialogTest = OnlineDialogTest;

TEST_F(RedeemDialogTest, TheTypedCodeIsCutTo20AndOkAnswersZero) {
    RedeemCreditDlg dlg;
    const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25
    Play([&](int frame) {
        // All 25 characters are posted in one frame, and OK is clicked four frames later, once the
        // dialog has had time to take them in.
        if (frame == 8)
            for (char c : typed) qevEventManager::Get()->PostKey(qevEvent_Char, 0, c);
        if (frame == 12) ClickControl(dlg, RedeemCreditDlg::kOkButton);
    });
    EXPECT_EQ(dlg.DoModal(&parent, false), 0);
    // The first 20 characters, A to T, are kept and the last five, U to Y, are dropped. The code
    // can still be read after the dialog has closed.
    EXPECT_STREQ(dlg.GetCode(), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(RedeemDialogTest, CancelEscapeAndOtherClosesAnswerMinusOne) {
    struct Case {
        const char* what;
        std::function<void(RedeemCreditDlg&)> close;
    };
    const Case cases[] = {
        {"cancel", [](RedeemCreditDlg& d) { ClickControl(d, RedeemCreditDlg::kCancelButton); }},
        {"escape", [](RedeemCreditDlg&) { Key(qevKey_Escape); }},
        {"closed", [](RedeemCreditDlg& d) { d.Close(); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own dialog, so one way of closing cannot leave state behind for the
        // next.
        RedeemCreditDlg dlg;
        Play([&](int frame) {
            if (frame == 8) c.close(dlg);
        });
        EXPECT_EQ(dlg.DoModal(&parent, false), -1) << c.what;
    }
}
