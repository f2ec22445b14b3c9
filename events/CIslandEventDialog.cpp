/*
 * Builds the dialog of one event and carries it from question to effect. The constructor does the
 * measuring and placing, so the frame is created once and fits every text that may follow;
 * OnMessage then swaps text and buttons, and DrawContents paints what they left in the members. A
 * two-choice event passes through choice, award, result text, OK and ApplyChoice, while a simple
 * one has OK from the start and goes to Apply. m_text is scratch space for captions and measuring
 * during construction, and the displayed text afterwards.
 */
#include "events/CIslandEventDialog.h"

#include <algorithm>
#include <memory>

#include "core/CImageTable.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "engine/qevControls.h"
#include "engine/qevEventHandler.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "events/CIslandEvent.h"
#include "villagers/CVillager.h"

namespace {

constexpr int kOkImage = 296;      // "btn_green.png"
constexpr int kChoiceImage = 293;  // "ultra_wide_button.png"
constexpr int kLetterStyle = 1;
constexpr int kOrangeStyle = 2;
// Half of kWidth, 704 / 2. The left margin of 40 is matched on the right, since 704 - 2 * 40 is
// the 624 of kTextWidth.
constexpr int kTitleCentreX = 352;
constexpr int kTextLeft = 40;

const qevColor kWhite(255, 255, 255, 255);

CIslandEventDialog* g_showing = nullptr;

}  // namespace

CIslandEventDialog* CIslandEventDialog::Showing() { return g_showing; }

CIslandEventDialog::CIslandEventDialog(CIslandEvent* event) : qevTiledDialog(true), m_event(event) {
    g_showing = this;
    if (!event) return;
    CTextResources* texts = CTextResources::GetInstance();
    m_font = texts->GetFont(eFont_Segoe24Bold);
    const int line = m_font ? m_font->GetTextHeight(nullptr) : 0;

    m_title = texts->GetString(event->GetTitleText());
    m_titleY = 2 * line;
    m_villager = event->GetVillager();
    m_secondVillager = event->GetSecondVillager();
    const bool choices = event->HasChoices();

    // The portrait stands under the title and the text under the portrait.
    auto placeUnderPortrait = [&] {
        // With lines of 30 and a sprite 100 high, the title is at 60, the portrait at 60 + 60 +
        // 100 = 220 and the text at 280: the sprite's height is added before m_portraitY, not
        // after it.
        const CSpriteSize size = m_villager->SpriteSize();
        m_titleX = m_portraitX = kTitleCentreX;
        m_portraitY = m_titleY + 2 * line + size.Height;
        m_textY = m_portraitY + 2 * line;
    };

    int height = 0;
    // Made for both kinds of event, but a two-choice event attaches it only in OnMessage, after
    // the answer.
    m_ok = MakeButton(kOkButton, kOkImage, texts->GetString(eSayOK));
    if (choices) {
        m_portraitPose = event->GetPortraitPose();
        // Leaves m_valid false with no frame created, so the caller must test IsValid before
        // running the dialog.
        if (!m_villager) return;
        placeUnderPortrait();
        m_textX = kTextLeft;
        FormatEventText(event->GetChoiceAText());
        m_choiceA = MakeButton(kChoiceAButton, kChoiceImage, m_text);
        FormatEventText(event->GetChoiceBText());
        m_choiceB = MakeButton(kChoiceBButton, kChoiceImage, m_text);
        // The results are measured now, so whichever comes fits the dialog.
        FormatEventText(event->GetResultText(0));
        int tallest = Measure(m_text);
        FormatEventText(event->GetResultText(1));
        tallest = std::max(tallest, Measure(m_text));
        // Formatted last because m_text must end up holding the description, the text the dialog
        // opens with.
        FormatEventText(event->GetDescriptionText());
        tallest = std::max(tallest, Measure(m_text));
        m_textHeight = tallest;
        // With buttons 40 high the text area ends at height - 160, choice A starts at height - 140
        // and choice B at height - 80. OK later goes to height - 120, in the room the choices
        // leave.
        height = m_textY + 4 * m_choiceA->GetHeight() + m_textHeight;
        AddControl(m_choiceA.get());
        AddControl(m_choiceB.get());
        m_choiceAAttached = m_choiceBAttached = true;
    } else {
        m_message = event->IsMessage();
        if (m_villager && !m_message) {
            m_portraitPose = event->GetPortraitPose();
            placeUnderPortrait();
        } else {
            m_titleX = kTitleCentreX;
            m_textY = m_titleY + 2 * line;
        }
        m_textX = kTextLeft;
        // Must come before the description is formatted, which fills {award} from the event.
        event->ComputeAward();
        FormatEventText(event->GetDescriptionText());
        m_textHeight = Measure(m_text);
        height = m_textY + 2 * m_ok->GetHeight() + 20 + m_textHeight;
        AddControl(m_ok.get());
        m_okAttached = true;
    }
    m_textWidth = kTextWidth;

    m_style = m_message ? kLetterStyle : kOrangeStyle;
    m_height = height;
    CreateFrame(CImageTable::GetInstance()->GetDialogFrame(m_style), kWidth, height);
    GetDialogTextColor(m_textColor, m_style);

    // Until here the positions are relative to the frame, whose place is known only after
    // CreateFrame. Text and portrait are drawn on the screen and need the shift; the buttons below
    // are placed without it.
    const qevRect r = GetRect();
    m_portraitX += r.left;
    m_portraitY += r.top;
    m_titleX += r.left;
    m_titleY += r.top;
    m_textX += r.left;
    m_textY += r.top;

    auto centred = [](const std::unique_ptr<qevButton>& b) { return (kWidth - b->GetWidth()) / 2; };
    if (choices) {
        const int b = m_choiceA->GetHeight();
        m_choiceA->SetPosition(centred(m_choiceA), height - b / 2 - 3 * b);
        m_choiceB->SetPosition(centred(m_choiceB), height - 2 * b);
        m_ok->SetPosition(centred(m_ok), height - 3 * b);
    } else {
        m_ok->SetPosition(centred(m_ok), height - m_ok->GetHeight() - 20);
    }
    m_valid = true;
}

CIslandEventDialog::~CIslandEventDialog() {
    // A dialog built later has already replaced the pointer, and must not be forgotten when an
    // older one goes.
    if (g_showing == this) g_showing = nullptr;
    // The buttons are the dialog's own: out of the list, the dialog's controls leave them.
    for (qevButton* b : {m_choiceA.get(), m_choiceB.get(), m_ok.get()}) RemoveControl(b);
}

std::unique_ptr<qevButton> CIslandEventDialog::MakeButton(int id, int image, const char* caption) {
    auto b = std::make_unique<qevButton>(id, CImageTable::GetInstance()->GetFrames(image), 0, 0, this, false);
    b->SetCaption(caption, kWhite, kWhite, kWhite, CTextResources::GetInstance()->GetTitleFont());
    return b;
}

// The last argument asks for the height alone, where DrawContents passes false to draw. Without a
// screen the height is 0.
int CIslandEventDialog::Measure(const char* text) const {
    qevScreen* screen = qevScreen::Get();
    return screen ? screen->DrawJustifiedText(text, 0, 0, kTextWidth, m_textColor, m_font, true) : 0;
}

void CIslandEventDialog::FormatEventText(int stringId) {
    if (m_event) ::FormatEventText(*m_event, stringId, m_text, sizeof m_text);
}

bool CIslandEventDialog::DrawsPortrait() const { return m_villager && !m_message; }

bool CIslandEventDialog::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked || !m_event) return false;
    if (param == kChoiceAButton || param == kChoiceBButton) {
        if (!m_choiceAAttached) return true;  // answered already
        RemoveControl(m_choiceA.get());
        RemoveControl(m_choiceB.get());
        m_choiceAAttached = m_choiceBAttached = false;
        m_choice = param == kChoiceAButton ? 0 : 1;
        // The award depends on the answer, so it is computed before the result text that may show
        // it.
        m_event->ComputeChoiceAward(m_choice);
        FormatEventText(m_event->GetResultText(m_choice));
        AddControl(m_ok.get());
        m_okAttached = true;
        return true;
    }
    if (param == kOkButton) {
        // Only once OK is shown (after the answer), and once only.
        if (m_okAttached && !m_applied) {
            // Set before the effects run, so a further OK click cannot apply the event twice.
            m_applied = true;
            if (m_event->HasChoices())
                m_event->ApplyChoice(m_choice);
            else
                m_event->Apply();
            Close();
        }
        return true;
    }
    return false;
}

void CIslandEventDialog::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    if (DrawsPortrait()) m_villager->DrawPortraitScaled(m_portraitX, m_portraitY, 1.0f, false);
    if (m_message)
        screen->DrawText(m_title, m_textX, m_titleY, m_textColor, m_font);
    else
        screen->DrawTextCentred(m_title, m_titleX, m_titleY, m_textColor, m_font);
    screen->DrawJustifiedText(m_text, m_textX, m_textY, m_textWidth, m_textColor, m_font, false);
}
