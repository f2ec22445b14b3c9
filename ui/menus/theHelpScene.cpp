/*
 * Shows a picture taller than the screen by drawing it twice, once for the fixed top rows and once
 * shifted up by the scroll position. Mouse moves change the scroll position directly and leave
 * behind a velocity, which OnUpdate spends frame by frame. Both paths end in ClampScroll, which
 * keeps the position within the picture.
 */
#include "ui/menus/theHelpScene.h"

#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"

namespace {
constexpr int kHelpImage = 373;    // "help.jpg"
constexpr int kFooterImage = 628;  // "main_no-comm.png"
constexpr int kDoneImage = 297;    // "btn_orange.png"
constexpr int kSmallestDrag = 3;
const qevColor kWhite(255, 255, 255, 255);
}  // namespace

theHelpScene::theHelpScene() : m_gameState(theGameState::GetInstance()) {
    m_offset = m_gameState->GetWideScreenOffset();
    const int width = m_screen ? m_screen->GetWidth() : m_gameState->ScreenWidth;
    const int height = m_screen ? m_screen->GetHeight() : m_gameState->ScreenHeight;
    m_view = {m_offset, kHeaderHeight, width - m_offset, height};
    CImageTable* images = CImageTable::GetInstance();
    m_picture = images->GetImage(kHelpImage);
    m_footer = images->GetImage(kFooterImage);
    // At this scroll the picture's bottom edge meets the screen's. It is negative when the picture
    // is missing or shorter than the screen, and then no drag starts.
    m_maxScroll = (m_picture ? m_picture->GetHeight() : 0) - height;

    CTextResources* texts = CTextResources::GetInstance();
    qevButton* done = new qevButton(kDoneButton, images->GetFrames(kDoneImage), m_offset + 4, 733, this, false);
    done->SetCaption(texts->GetString(eSayDone), kWhite, kWhite, kWhite, texts->GetFont(eFont_Segoe36Bold));
    AddControl(done);
}

theHelpScene::~theHelpScene() { DeleteControls(); }

void theHelpScene::OnActivate(bool active) {
    if (active) m_velocity = 0.0f;
}

// The lower limit has to come last: with a maximum of -768 the first line gives -768 and the
// second brings it back to 0.
void theHelpScene::ClampScroll() {
    if (m_scroll > m_maxScroll) m_scroll = m_maxScroll;
    if (m_scroll < 0) m_scroll = 0;
}

bool theHelpScene::OnMouse(int type, int /*x*/, int y) {
    if (type == qevEvent_ButtonDown) {
        if (m_maxScroll > 0) {
            m_dragging = true;
            m_velocity = 0.0f;
            m_lastY = y;
        }
    } else if (type == qevEvent_MouseMove && m_dragging) {
        // Moving the mouse up gives a positive step and shows what lies lower. The scroll takes
        // the whole step and only the velocity is limited: 400 to 250 scrolls by 150 but leaves
        // 120, and a step of 2 scrolls by 2 but leaves no glide.
        const int d = m_lastY - y;
        m_scroll += d;
        ClampScroll();
        int v = d;
        if (v > -kSmallestDrag && v < kSmallestDrag) v = 0;
        if (v > kMaxVelocity) v = kMaxVelocity;
        if (v < -kMaxVelocity) v = -kMaxVelocity;
        m_velocity = static_cast<float>(v);
        m_lastY = y;
    } else if (type == qevEvent_ButtonUp) {
        m_dragging = false;  // the velocity stays: the picture glides on
    }
    return false;
}

void theHelpScene::OnUpdate() {
    if (m_velocity == 0.0f) return;
    // The cast drops the fraction, so from 120 the steps are 120, 114, 108. Below 1 the picture
    // stands still, and below 0.5 the velocity is set to zero so that the early return applies.
    m_scroll += static_cast<int>(m_velocity);
    m_velocity *= 0.95f;
    if (m_velocity > -0.5f && m_velocity < 0.5f) m_velocity = 0.0f;
    ClampScroll();
}

bool theHelpScene::OnKey(int type, int code, int /*character*/) {
    if (type == qevEvent_Key && code == qevKey_F1) m_gameState->SwitchScene(eScene_Main);
    return false;
}

bool theHelpScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kDoneButton) {
        g_SoundManager.PlaySound(eSound_ButtonSwitch);
        m_gameState->SwitchScene(eScene_Main);
    }
    return true;
}

void theHelpScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const int width = screen->GetWidth(), height = screen->GetHeight();
    if (m_picture) {
        // Clip rectangles end before their right and bottom edges.
        screen->SetClipRect(m_offset, 0, width - m_offset, kHeaderHeight);
        screen->DrawImage(m_picture, m_offset, 0);
        screen->SetClipRect(m_offset, kHeaderHeight, width - m_offset, height);
        screen->DrawImage(m_picture, m_offset, -m_scroll);
    }
    screen->ResetClipRect();
    if (m_footer) screen->DrawImage(m_footer, m_offset, 723);
}
