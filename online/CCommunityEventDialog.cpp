/*
 * Lays out and runs the modal dialog for one queued poll. The constructor looks up the vote event
 * in g_CommunityPolls, picks a layout from the result and the event, and measures the text before
 * it makes the frame. OnMessage then applies a closed poll's outcome or sends a vote, whose answer
 * comes back through OnVoteReply and brings in the OK button. Formatting, measuring and drawing
 * share m_body, so the text written there last is the one on screen.
 */
#include "online/CCommunityEventDialog.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "engine/qevControls.h"
#include "engine/qevEventHandler.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "events/CIslandEvent.h"
#include "online/CCommunityPolls.h"
#include "online/CWebClient.h"

namespace {

constexpr int kOkImage = 296;    // "btn_green.png"
constexpr int kVoteImage = 293;  // "ultra_wide_button.png"
constexpr int kMessageStyle = 1;
constexpr int kEventStyle = 2;
constexpr int kTitleCentreX = 256;
constexpr int kBodyLeft = 40;
constexpr int kOpinionA = 1;
constexpr int kOpinionB = 2;
const char kVoteSubmitted[] = "Your vote has been submitted!";

const qevColor kWhite(255, 255, 255, 255);

CCommunityEventDialog* g_showing = nullptr;

// The share of the first choice in whole percent, 0..100; 0 without votes.
int YesShare(int32_t votes1, int32_t total) {
    if (total <= 0) return 0;
    // In 64 bits, because votes1 * 100 no longer fits 32 bits from 21,474,837 votes on. The
    // division rounds down: 2 of 3 votes give 66.
    const int64_t share = int64_t(votes1) * 100 / int64_t(total);
    return int(std::clamp<int64_t>(share, 0, 100));
}

}  // namespace

CCommunityEventDialog* CCommunityEventDialog::Showing() { return g_showing; }

CCommunityEventDialog::CCommunityEventDialog(int32_t eventKind, int32_t pollId, int32_t result, int32_t totalVotes,
                                             int32_t votes1, int32_t votes2)
    : qevTiledDialog(true) {
    (void)votes2;  // the second share is what the first leaves
    g_showing = this;
    m_event = g_CommunityPolls.GetEvent(eventKind);
    // An unknown kind stops here, before a button or the frame is made; ShowNextPoll checks
    // IsValid before it runs the dialog.
    if (!m_event) return;
    CTextResources* texts = CTextResources::GetInstance();
    m_title = texts->GetString(m_event->GetTitleText());
    m_font = texts->GetFont(eFont_Segoe24Bold);
    const int lh = m_font ? m_font->GetTextHeight(nullptr) : 0;
    // Made for every layout, but with an open choice it joins the controls only once the vote is
    // answered.
    m_ok = MakeButton(kOkButton, kOkImage, texts->GetString(eSayOK), texts->GetLargeFont());
    m_pollId = pollId;
    m_result = result;

    m_titleX = kTitleCentreX;
    m_titleY = 2 * lh;
    m_bodyX = kBodyLeft;
    m_bodyY = 4 * lh;

    int height = 0;
    const bool open = result <= 0;
    if (!open) {
        // A result of 1 is the first choice; anything above counts as the second.
        Format(m_event->GetResultText(result - 1));
        char outcome[kBodySize + 1];
        qevStrCopyN(outcome, m_body, kBodySize);
        const bool counted = totalVotes > 0;
        const int yes = YesShare(votes1, totalVotes);
        // The remainder, so that both shares add up to 100 (66 and 34). Without votes both are 0
        // and the vote reads "Failed", as it does at 50 to 50.
        const int no = counted ? 100 - yes : 0;
        char shares[kBodySize + 64];
        std::snprintf(shares, sizeof shares, "%d%% voted yes\n%d%% voted no\nVote %s!\n\n", yes, no,
                      counted && yes > no ? "Passed" : "Failed");
        std::string text = std::string(shares) + outcome;
        qevStrCopyN(m_body, text.c_str(), kBodySize - 1);
        // With lh 30, a text height of 200 and a button height of 50 this is 120 + 200 + 100 + 20
        // = 440; OK then stands at 370, one button height below the text.
        height = 4 * lh + Measure(m_body) + 2 * m_ok->GetHeight() + 20;
        AddControl(m_ok.get());
        m_okAttached = true;
    } else if (m_event->HasChoices()) {
        char caption[kBodySize + 1];
        Format(m_event->GetChoiceAText());
        qevStrCopyN(caption, m_body, kBodySize);
        m_voteA = MakeButton(kVoteAButton, kVoteImage, caption, texts->GetTitleFont());
        Format(m_event->GetChoiceBText());
        qevStrCopyN(caption, m_body, kBodySize);
        m_voteB = MakeButton(kVoteBButton, kVoteImage, caption, texts->GetTitleFont());
        // Whichever text comes later fits the dialog.
        Format(m_event->GetResultText(0));
        int tallest = Measure(m_body);
        Format(m_event->GetResultText(1));
        tallest = std::max(tallest, Measure(m_body));
        // Has to be the last of the three: each Format overwrites m_body, and the description is
        // what the open poll shows first.
        Format(m_event->GetDescriptionText());
        tallest = std::max(tallest, Measure(m_body));
        height = 4 * lh + 4 * m_voteA->GetHeight() + tallest;
        AddControl(m_voteA.get());
        AddControl(m_voteB.get());
        m_votesAttached = true;
    } else {
        if (m_event->GetAward() < 0)
            qevStrCopyN(m_body, texts->GetString(m_event->GetDescriptionText()), kBodySize);
        else
            Format(m_event->GetDescriptionText());
        height = 4 * lh + Measure(m_body) + 2 * m_ok->GetHeight() + 20;
        AddControl(m_ok.get());
        m_okAttached = true;
    }

    const int style = m_event->IsMessage() ? kMessageStyle : kEventStyle;
    m_height = height;
    CreateFrame(CImageTable::GetInstance()->GetDialogFrame(style), kWidth, height);
    GetDialogTextColor(m_textColor, style);
    const qevRect r = GetRect();
    // The frame must exist before its corner is read. Title and body move by that corner; the
    // buttons are placed without it.
    m_titleX += r.left;
    m_titleY += r.top;
    m_bodyX += r.left;
    m_bodyY += r.top;

    auto centred = [](const std::unique_ptr<qevButton>& b) { return (kWidth - b->GetWidth()) / 2; };
    if (m_voteA) {
        const int bh = m_voteA->GetHeight();
        // For a button height of 60 and a dialog height of 600 the first answer stands at 390, the
        // second at 480, and the later OK at 420, between the two.
        m_voteA->SetPosition(centred(m_voteA), height - bh / 2 - 3 * bh);
        m_voteB->SetPosition(centred(m_voteB), height - 2 * bh);
        m_ok->SetPosition(centred(m_ok), height - 3 * bh);
    } else {
        m_ok->SetPosition(centred(m_ok), height - m_ok->GetHeight() - 20);
    }
}

CCommunityEventDialog::~CCommunityEventDialog() {
    // A vote reply that comes after the dialog has gone reaches no one.
    g_CommunityPolls.Client().ForgetCaller(this);
    if (g_showing == this) g_showing = nullptr;
    // The buttons are the dialog's own: out of the list, the dialog's controls leave them.
    if (m_votesAttached) {
        // Members are destroyed before the base class, whose control list would otherwise still
        // point to deleted buttons.
        RemoveControl(m_voteA.get());
        RemoveControl(m_voteB.get());
    }
    if (m_okAttached) RemoveControl(m_ok.get());
}

std::unique_ptr<qevButton> CCommunityEventDialog::MakeButton(int id, int image, const char* caption, qevFont* font) {
    auto b = std::make_unique<qevButton>(id, CImageTable::GetInstance()->GetFrames(image), 0, 0, this, false);
    b->SetCaption(caption, kWhite, kWhite, kWhite, font);
    return b;
}

void CCommunityEventDialog::Format(int stringId) {
    const int award = m_event ? m_event->GetAward() : 0;
    CTextResources::GetInstance()->FormatString(m_body, sizeof m_body, stringId, nullptr, true, award, nullptr, true);
}

// Takes the same width and font as DrawContents, so the height fits what is drawn later; without a
// screen it is 0.
int CCommunityEventDialog::Measure(const char* text) const {
    qevScreen* screen = qevScreen::Get();
    return screen ? screen->DrawJustifiedText(text, 0, 0, kBodyWidth, m_textColor, m_font, true) : 0;
}

bool CCommunityEventDialog::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked || !m_event) return false;
    if (param == kOkButton) {
        if (!m_okAttached) return true;
        // Only a closed poll has a result above 0, so OK after a vote just closes. A result of 2
        // becomes choice 1, the second answer; m_applied keeps another click from applying it
        // twice.
        if (m_result > 0 && !m_applied) {
            m_applied = true;
            if (m_event->HasChoices())
                m_event->ApplyChoice(m_result - 1);
            else
                m_event->Apply();
        }
        Close();
        return true;
    }
    if (param == kVoteAButton || param == kVoteBButton) {
        if (!m_votesAttached) return false;  // voted already
        // Both buttons go before the vote is sent, so one dialog sends at most one vote.
        RemoveControl(m_voteA.get());
        RemoveControl(m_voteB.get());
        m_votesAttached = false;
        g_CommunityPolls.Client().Vote(m_pollId, param == kVoteAButton ? kOpinionA : kOpinionB,
                                       &CCommunityEventDialog::OnVoteReply, this);
        return false;
    }
    return false;
}

// The client hands back the pointer given to Vote. The text replaces the question in m_body, and
// the flag keeps OK from being added twice.
void CCommunityEventDialog::OnVoteReply(const char* text, void* dialog) {
    auto* self = static_cast<CCommunityEventDialog*>(dialog);
    if (!self) return;
    qevStrCopyN(self->m_body, text ? text : kVoteSubmitted, kBodySize - 1);
    if (!self->m_okAttached) {
        self->AddControl(self->m_ok.get());
        self->m_okAttached = true;
    }
}

void CCommunityEventDialog::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    screen->DrawTextCentred(m_title, m_titleX, m_titleY, m_textColor, m_font);
    screen->DrawJustifiedText(m_body, m_bodyX, m_bodyY, m_bodyWidth, m_textColor, m_font, false);
}
