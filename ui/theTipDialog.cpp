/*
 * Builds a text bubble sized around one string, with an OK button and an optional bobbing arrow,
 * and keeps it going from its own drawing. The constructor does the measuring and fixes the text
 * width, text top and arrow anchor that the draw methods later read. A DrawContents pass checks
 * the clock for a self-close before it draws text and arrow, so closing and bobbing advance only
 * while the dialog is drawn. The result is 0 after OK and 1 for any other ending.
 */
#include "ui/theTipDialog.h"

#include <algorithm>
#include <cmath>

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "world/CCamera.h"
#include "world/yard/CHouseOverlay.h"

namespace {

constexpr int kOkButtonImage = 296;
constexpr int kFirstArrowImage = 376;  // kinds 1..4: 376..379
// Over the house view this comes off both the requested frame height and the text's y, so the two
// uses belong together.
constexpr int kHouseViewTextRaise = 26;
constexpr int kMaxLineChars = 200;
constexpr int kMaxLines = 100;  // a bound on the drawing loop, far above any tip

int CurrentScene() {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetMode() : 0;
}

int ScreenWidth() {
    qevScreen* screen = qevScreen::Get();
    return screen ? screen->GetWidth() : 1024;
}

}  // namespace

// m_overHouseView reads m_tutorial and m_scene, so both must stay declared before it in the class:
// members are initialised in declaration order, not in the order of this list.
theTipDialog::theTipDialog(int tip, int arrowKind, int arrowX, int arrowY, bool inWorld)
    : qevTiledDialog(true),
      m_tip(tip),
      m_tutorial(CTipManager::IsTutorialTip(tip)),
      m_arrowKind(arrowKind),
      m_inWorld(inWorld),
      m_scene(CurrentScene()),
      m_overHouseView(m_tutorial && m_scene == eScene_Main),
      m_text(CTextResources::GetInstance()->GetString(tip)),
      m_font(CTextResources::GetInstance()->GetFont(eFont_Segoe24Bold)) {
    CImageTable* images = CImageTable::GetInstance();
    const int lineHeight = m_font ? m_font->GetTextHeight(nullptr) : 0;

    // Width of the text, kept inside the screen.
    int w = m_font ? m_font->GetTextWidth(m_text, 1.0f) : 0;
    // The integer division first drops the width to a multiple of 64: a 1000 pixel screen counts
    // as 960 before the overlap and the margin come off.
    const int limit = ScreenWidth() / 64 * 64 - qevTiledBackground::s_overlapX - kFrameMargin;
    w = std::min(w, limit);
    // Tutorial bubbles over the house view span the view.
    m_textWidth = w;
    if (m_overHouseView) m_textWidth = g_Camera.GetViewRect().Width() / 64 * 64 - 12 - kFrameMargin;
    if (m_textWidth < 1) m_textWidth = 1;
    // Strictly less, so outside the house view, where the two widths are normally equal, even a
    // short text takes the wrapping path in DrawText.
    m_singleLine = w < m_textWidth;

    int h = m_font ? m_font->GetWrappedHeight(m_text, m_textWidth, 1.0f) : 0;
    // With a line height of 30, a wrapped height of 90 is three lines and becomes 60, while 150 is
    // five lines and becomes 120. The test for a positive line height keeps the division valid
    // without a font.
    if (m_overHouseView && lineHeight > 0) h = h / lineHeight < 4 ? 2 * lineHeight : h - lineHeight;

    m_ok = new qevButton(kOkButton, images->GetFrames(kOkButtonImage), 0, 0, this, false);
    const qevColor white(255, 255, 255, 255);
    CTextResources* text = CTextResources::GetInstance();
    m_ok->SetCaption(text->GetString(eSayOK), white, white, white, text->GetFont(eFont_Segoe36Bold));
    m_ok->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    const int buttonWidth = m_ok->GetWidth(), buttonHeight = m_ok->GetHeight();

    int asked = h + 2 * buttonHeight + 36;
    if (m_overHouseView) asked -= kHouseViewTextRaise;
    CreateFrame(images->GetDialogFrame(0), m_textWidth + kFrameMargin, asked);
    GetDialogTextColor(m_textColor, 0);
    qevRect r = GetRect();
    if (m_tutorial) {
        MoveTo(r.left, 0);
        r = GetRect();
    }
    m_textTop = (r.Height() - asked) / 2 + 36;
    m_ok->SetPosition((r.Width() - buttonWidth) / 2, int(double(r.Height()) - 1.5 * double(buttonHeight)));
    AddControl(m_ok);

    // The arrow stands beside its point, on the side its kind gives.
    if (arrowKind >= 1 && arrowKind <= 4) {
        m_arrowImageId = kFirstArrowImage + arrowKind - 1;
        m_arrowImage = images->GetImage(m_arrowImageId);
        const int iw = m_arrowImage ? m_arrowImage->GetWidth() : 0;
        const int ih = m_arrowImage ? m_arrowImage->GetHeight() : 0;
        // The anchor puts the middle of one edge of the arrow on the point: top, bottom, left or
        // right for kinds 1 to 4. DrawArrow then shifts the arrow away from the point, never
        // across it.
        switch (arrowKind) {
            case 1:
                m_arrowX = arrowX - iw / 2;
                m_arrowY = arrowY;
                break;
            case 2:
                m_arrowX = arrowX - iw / 2;
                m_arrowY = arrowY - ih;
                break;
            case 3:
                m_arrowX = arrowX;
                m_arrowY = arrowY - ih / 2;
                break;
            default:
                m_arrowX = arrowX - iw;
                m_arrowY = arrowY - ih / 2;
                break;
        }
        m_amplitude = (arrowKind <= 2 ? ih : iw) / 4;
    } else {
        m_arrowKind = 0;
    }

    m_openTime = qevTimeNow();
    m_nextCheck = m_openTime + 1;
}

theTipDialog::~theTipDialog() {
    // An in-world arrow is held by the house overlay, not drawn here, so it has to be withdrawn
    // when the bubble goes. DrawArrow may have set it once more after Close in the same pass.
    if (m_inWorld && m_arrowKind != 0) g_HouseOverlay.ClearTutorialArrow();
}

bool theTipDialog::OnMessage(int message, int param) {
    if (message == qevMsg_Clicked && param == kOkButton) {
        m_result = 0;
        Close();
        return true;
    }
    return false;
}

void theTipDialog::DrawContents() {
    CheckSelfClose();
    DrawText();
    DrawArrow();
}

// A tutorial step gives way to the completion tip that waits for its scene, but stays
// up at least three seconds so the player can read it.
void theTipDialog::CheckSelfClose() {
    const int now = qevTimeNow();
    // Opened at second 100, the first check runs at 102. If a completion tip waits then, closing
    // is noted for after 103; the check at 103 closes at once if the tip still waits, otherwise
    // the noted close happens at 104.
    if (now > m_nextCheck) {
        if (CTipManager::IsTutorialStepTip(m_tip) && g_TipManager.HasPendingTipFor(m_scene)) {
            if (now - m_openTime < 3) {
                m_closePending = true;
                m_closeTime = m_openTime + 3;
            } else {
                m_result = 1;
                Close();
            }
        }
        m_nextCheck = m_nextCheck + 1;
    }
    if (m_closePending && now > m_closeTime) {
        m_closePending = false;
        m_result = 1;
        Close();
    }
}

void theTipDialog::DrawText() {
    qevScreen* screen = GetScreen();
    if (!screen || !m_font || !m_text) return;
    const qevRect r = GetRect();
    int y = r.top + m_textTop;
    if (m_overHouseView) y -= kHouseViewTextRaise;
    if (m_singleLine) {
        screen->DrawTextCentred(m_text, r.left + r.Width() / 2, y, m_textColor, m_font);
        return;
    }
    const int x = r.left + (r.Width() - m_textWidth) / 2;
    const int lineHeight = m_font->GetTextHeight(nullptr);
    char line[kMaxLineChars + 1];
    const char* p = m_text;
    // The line limit also ends the loop if FitLine should stop advancing through the text.
    for (int n = 0; p && *p && n < kMaxLines; ++n) {
        bool paragraphEnded = false;
        p = m_font->FitLine(p, line, kMaxLineChars, m_textWidth, paragraphEnded, false, 1.0f);
        // A first line that is a whole paragraph is centred like a heading; the other lines are
        // justified.
        if (n == 0 && paragraphEnded)
            screen->DrawTextCentred(line, x + m_textWidth / 2, y, m_textColor, m_font);
        else
            screen->DrawJustifiedText(line, x, y, m_textWidth, m_textColor, m_font, false);
        y += lineHeight;
        if (paragraphEnded) y += lineHeight;
    }
}

void theTipDialog::DrawArrow() {
    if (m_arrowKind == 0) return;
    // Swings between about 0.54 and 1.0 of the amplitude.
    const int offset = int(double(m_amplitude) * std::cos(std::sin(m_phase * 3.14159 / 180.0)));
    // The offset repeats every 180 degrees, so at 8 degrees a draw one swing takes about 22 draws,
    // and its speed follows the drawing rate.
    m_phase = m_phase + m_phaseStep;
    int x = m_arrowX, y = m_arrowY;
    switch (m_arrowKind) {
        case 1: y += offset; break;
        case 2: y -= offset; break;
        case 3: x += offset; break;
        default: x -= offset; break;
    }
    if (m_inWorld) {
        g_HouseOverlay.SetTutorialArrow(m_arrowImageId, x, y);
        return;
    }
    qevScreen* screen = GetScreen();
    if (screen && m_arrowImage) screen->DrawImage(m_arrowImage, x, y);
}
