/*
 * Works out the bank statement once, in the constructor, and shows it as text rows above a bar
 * graph. Due interest is credited first, so the balance, the next interest and the seven projected
 * balances all start from the same amount. The rows become controls placed relative to the dialog,
 * while the graph is painted by DrawContents in screen coordinates from m_projection. Nothing is
 * recalculated while the dialog is open.
 */
#include "ui/store/CBankingDlg.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/CBankAccount.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "ui/store/CScrollingStoreScene.h"
#include "villagers/CVillagerManager.h"

namespace {

constexpr int kFrameImage = 350;
constexpr int kGreenButton = 296;
constexpr int kBigOrangeButton = 301;
constexpr int kWidth = 560, kHeight = 440;
constexpr int kRowPitch = 28;
constexpr int kBarWidth = 30;
// Half the width of the graph: seven bars of 30 pixels make 210, which is twice 105. Change it
// together with kBarWidth or kDays.
constexpr int kHalfBox = 105;
// Reduces the interest part of the projection and leaves balance and income whole.
constexpr float kSpendingFactor = 0.97f;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kBlack(0, 0, 0, 255);
const qevColor kGreen(0, 255, 0, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

// The statement is written in the text colour of the white frame.
qevColor TextColour() {
    qevColor c;
    GetDialogTextColor(c, 2);
    return c;
}

// Applied to each projected day, so that interest is never reckoned on more than the account can
// hold.
double Cap(double value) { return std::min(value, CBankAccount::kMaxBalance); }

}  // namespace

// The order matters: the frame must exist before its rectangle is read, and due interest must be
// credited before the balance is.
CBankingDlg::CBankingDlg() : qevTiledDialog(true), m_rowFont(Text()->GetFont(eFont_Segoe24Bold)) {
    CreateFrame(CImageTable::GetInstance()->GetFrames(kFrameImage), kWidth, kHeight);
    const qevRect r = GetRect();
    const int W = r.Width(), H = r.Height();

    auto* title = new qevTextControl(this, W / 2, 20, Text()->GetString(eString_FamilyBankAccount), qevAlign_Centre,
                                     nullptr, 1.0f);
    title->SetColors(TextColour(), kNoBackground);
    AddControl(title);

    CImageTable* images = CImageTable::GetInstance();
    auto* ok = new qevButton(kOkButton, images->GetFrames(kGreenButton), 0, 0, this, false);
    ok->SetCaption(Text()->GetString(eOK), kWhite, kWhite, kWhite, Text()->GetFont(eFont_Segoe36Bold));
    ok->SetSounds(g_SoundManager.GetSlot(eSound_ButtonWoodtap).sound);
    const int okY = H - ok->GetHeight() - 28;
    ok->SetPosition((W - ok->GetWidth()) / 2, okY);
    AddControl(ok);
    m_moreCoins =
        std::make_unique<qevButton>(kMoreCoinsButton, images->GetFrames(kBigOrangeButton), 50, okY, this, false);
    m_moreCoins->SetCaption(Text()->GetString(eSayGetMoreBucks), kWhite, kWhite, kWhite,
                            Text()->GetFont(eFont_Segoe32Bold));

    // Interest that is due is paid first.
    CBankAccount::ApplyDailyInterest();
    const int x = W / 2 + 84;
    AddRow(x, 56, Text()->GetString(eString_CurrentBalanceLabel), CBankAccount::GetBalance(), true);
    // The cast cuts off decimals, so the added thousandth keeps a rate held slightly under its
    // true value from showing one percent less: 0.05 becomes 5.1 and prints 5.
    AddRow(x, 84, Text()->GetString(eString_CurrentInterestRateLabel),
           static_cast<int>((CBankAccount::Rate + 0.001f) * 100.0f), false);

    CVillager* parents[2] = {};
    int count = 0;
    if (CVillager* mother = g_VillagerManager.FindWorkingMother()) parents[count++] = mother;
    if (CVillager* father = g_VillagerManager.FindWorkingFather()) parents[count++] = father;
    // Two salaries start one row pitch higher, so the rows below end at the same place as with
    // one. With two, y runs 154, 182, 210, 238; with one, 182, 210, 238. Without any, the last row
    // is at 210 and the graph moves up by 28.
    const int y0 = count == 2 ? 120 : 148;
    m_note =
        new qevTextControl(this, 280, y0, Text()->GetString(eString_BankInterestMsg), qevAlign_Centre, m_rowFont, 1.0f);
    m_note->SetColors(TextColour(), kNoBackground);
    AddControl(m_note);
    m_noteY = y0;

    int y = y0 + 34;
    double income = 0.0;
    for (int i = 0; i < count; ++i, y += kRowPitch) {
        char caption[160];
        // The table refuses an override whose conversions differ, so the text is a safe format.
        std::snprintf(caption, sizeof caption, Text()->GetString(eString_DailySalaryLabel), parents[i]->Identity.Name);
        // Six times the stored salary is a day's pay, as on the profile page.
        const double salary = double(parents[i]->Career.Salary) * 6.0;
        income += salary;
        AddRow(x, y, caption, salary, true);
    }
    const double interest = CBankAccount::GetDailyInterest();
    AddRow(x, y, Text()->GetString(eString_NextInterestPayment), interest, true);
    y += kRowPitch;

    const float rate = CBankAccount::Rate + 0.001f;
    const double b = CBankAccount::GetBalance();
    // Day 0 is tomorrow. With a balance of 1000, interest of 50 and income of 300 it is 48.5 +
    // 1000 + 300 = 1348.5.
    m_projection[0] = Cap(interest * double(kSpendingFactor) + b + income);
    for (int k = 1; k < kDays; ++k) {
        const double p = m_projection[k - 1];
        // Later days earn interest on the day before. At a rate of 0.05, used here as 0.051,
        // 1348.5 grows by about 66.71 interest and 300 income to 1715.21.
        m_projection[k] = Cap(double(rate) * p * double(kSpendingFactor) + p + income);
    }
    AddRow(x, y, Text()->GetString(eString_TomorrowsBalance), m_projection[0], true);
    // Cap makes a full account equal kMaxBalance exactly, so reaching the limit within the week is
    // enough to change the note.
    if (m_projection[kDays - 1] >= CBankAccount::kMaxBalance) m_note->SetText(Text()->GetString(eString_BankMaxedOut));

    // The frame's own position is added because the graph is drawn on the screen, unlike the
    // controls, which take dialog coordinates.
    m_graphX = r.left + W / 2;
    m_graphTop = r.top + y + 36;
}

CBankingDlg::~CBankingDlg() = default;

// The caption ends at x and the value at x + 96, both right-aligned. A value that is not money
// loses its decimals. The printed text is also kept in m_rows, where a null caption becomes an
// empty string, since std::string can't be built from null.
void CBankingDlg::AddRow(int x, int y, const char* caption, double value, bool money) {
    char text[64];
    if (money) {
        FormatMoneyText(value, text, sizeof text, false);
    } else {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    }
    auto* label = new qevTextControl(this, x, y, caption, qevAlign_Right, m_rowFont, 1.0f);
    label->SetColors(TextColour(), kNoBackground);
    AddControl(label);
    auto* number = new qevTextControl(this, x + 96, y, text, qevAlign_Right, m_rowFont, 1.0f);
    number->SetColors(TextColour(), kNoBackground);
    AddControl(number);
    m_rows.push_back({caption ? caption : "", text, y});
}

const char* CBankingDlg::GetNote() const { return m_note ? m_note->PeekText() : ""; }

// Key and character events count as handled even when they do nothing, so typing stays with the
// dialog.
bool CBankingDlg::OnKey(int type, int code, int /*character*/) {
    if (type == qevEvent_Key && (code == qevKey_Escape || code == qevKey_Enter)) OnMessage(qevMsg_Clicked, kOkButton);
    return type == qevEvent_Key || type == qevEvent_Char;
}

// Any click closes the dialog with result 0.
bool CBankingDlg::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    m_result = 0;
    Close();
    if (param == kMoreCoinsButton) {
        CScrollingStoreScene::GetInstance()->SetCategory(CScrollingStoreScene::kCoinsAndMore);
        theGameState::GetInstance()->SwitchScene(eScene_Store);
    }
    return true;
}

// The scale is 1.2 times the last day, which leaves room above the bars for the heading. The last
// bar is therefore 140 / 1.2, cut to 116 pixels; if the last day is 3000, a day of 1500 gets 58.
// The clamp keeps an odd projection inside the box.
int CBankingDlg::BarHeight(int day) const {
    if (day < 0 || day >= kDays) return 0;
    const double scale = 1.2 * m_projection[kDays - 1];
    // An empty projection draws empty bars rather than dividing by nothing.
    if (!(scale > 0.0)) return 0;
    const double h = m_projection[day] / scale * kGraphHeight;
    return std::clamp(static_cast<int>(h), 0, kGraphHeight);
}

// The white box goes first, the bars over it, and the frame and heading last so that no bar covers
// them.
void CBankingDlg::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const int cx = m_graphX, top = m_graphTop, bottom = top + kGraphHeight;
    qevRect box{cx - kHalfBox, top, cx + kHalfBox, bottom};
    screen->FillRect(box, kWhite);
    for (int i = 0; i < kDays; ++i) {
        qevRect bar{cx - kHalfBox + kBarWidth * i, bottom - BarHeight(i), cx - kHalfBox + kBarWidth * (i + 1), bottom};
        screen->FillRect(bar, kGreen);
        screen->DrawRect(bar, kBlack);
    }
    char text[64];
    const int firstTop = bottom - BarHeight(0);
    const int left = cx - kHalfBox;
    screen->DrawLine(left - kBarWidth, firstTop, left, firstTop, kBlack);
    FormatMoneyText(m_projection[0], text, sizeof text, false);
    screen->DrawTextRight(text, left - kBarWidth, firstTop, TextColour(), m_rowFont);
    const int lastTop = bottom - BarHeight(kDays - 1);
    const int right = cx + kHalfBox;
    screen->DrawLine(right, lastTop, right + kBarWidth, lastTop, kBlack);
    FormatMoneyText(m_projection[kDays - 1], text, sizeof text, false);
    screen->DrawText(text, right + kBarWidth, lastTop, TextColour(), m_rowFont);
    screen->DrawRect(box, kBlack);
    screen->DrawTextCentred(Text()->GetString(eString_Next7Days), cx, top + 4, kBlack, m_rowFont);
}
