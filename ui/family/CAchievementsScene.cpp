/*
 * Shows the goals as a list that is dragged and then glides to a stop. OnMouse turns vertical
 * movement into m_scroll and m_velocity, OnUpdate spends and fades the velocity, and OnDraw works
 * out from m_scroll which rows to draw and where. Escape and the done button both end in
 * OnMessage, which switches to the main scene. The single instance is made on first request and
 * keeps its scroll position until DestroyInstance.
 */
#include "ui/family/CAchievementsScene.h"

#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "ui/CTipManager.h"
#include "ui/SceneKeys.h"

namespace {

CAchievementsScene* g_instance = nullptr;

constexpr int kButtonImage = 297;  // "btn_orange.png"
constexpr int kBackground = 365;   // "awards_bg.jpg"
constexpr int kBottomBar = 628;    // "main_no-comm.png"
constexpr int kTipGoals = 2147;
constexpr int kMinGlide = 3;
constexpr int kMaxGlide = 120;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

// The two last collection goals are listed with the other collection goals.
int DisplayOrder(int position) {
    // Reorders 0..94 without loss or repeat: positions 77 and 78 show goals 93 and 94, and 79..94
    // show 77..92. GoalAt and OnDraw both go through here, so they agree.
    if (position < 77) return position;
    if (position < 79) return position - 77 + 93;
    return position - 79 + 77;
}

int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

}  // namespace

CAchievementsScene* CAchievementsScene::GetInstance() {
    if (!g_instance) g_instance = new CAchievementsScene();
    return g_instance;
}

void CAchievementsScene::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CAchievementsScene::HasInstance() { return g_instance != nullptr; }

int CAchievementsScene::GoalAt(int position) { return position >= 0 && position < kRows ? DisplayOrder(position) : -1; }

CAchievementsScene::CAchievementsScene() : m_offset(theGameState::GetInstance()->GetWideScreenOffset()) {
    CTextResources* text = CTextResources::GetInstance();
    qevTextControl* title = new qevTextControl(this, m_offset + 512, 35, text->GetString(eString_Achievements),
                                               qevAlign_Centre, nullptr, 1.0f);
    title->SetColors(kWhite, kNoBackground);
    AddControl(title);
    qevButton* done = new qevButton(kDoneButton, CImageTable::GetInstance()->GetFrames(kButtonImage), m_offset + 20,
                                    727, this, false);
    done->SetCaption(text->GetString(eSayDone), kWhite, kWhite, kWhite, text->GetLargeFont());
    AddControl(done);
}

CAchievementsScene::~CAchievementsScene() { DeleteControls(); }

void CAchievementsScene::OnActivate(bool active) {
    // A glide left from the last visit must not go on; the scroll position is kept.
    if (active) m_velocity = 0.0f;
}

bool CAchievementsScene::OnMouse(int type, int /*x*/, int y) {
    if (type == qevEvent_ButtonDown) {
        if (kMaxScroll > 0) {
            m_dragging = true;
            m_velocity = 0.0f;
            m_lastY = y;
        }
    } else if (type == qevEvent_MouseMove && m_dragging) {
        const int d = m_lastY - y;
        // The last move sets the glide: under 3 pixels counts as standing still, and more than 120
        // is cut to 120. The scroll itself follows the full distance.
        m_velocity = float(d > -kMinGlide && d < kMinGlide ? 0 : Clamp(d, -kMaxGlide, kMaxGlide));
        m_scroll = Clamp(m_scroll + d, 0, kMaxScroll);
        m_lastY = y;
    } else if (type == qevEvent_ButtonUp) {
        m_dragging = false;
    }
    return false;
}

bool CAchievementsScene::OnKey(int type, int code, int /*character*/) {
    return EscapeClicksControlOne(*this, type, code);
}

bool CAchievementsScene::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    if (param == kDoneButton) {
        g_SoundManager.PlaySound(eSound_ButtonSwitch);
        theGameState::GetInstance()->SwitchScene(eScene_Main);
    }
    return true;
}

void CAchievementsScene::OnUpdate() {
    g_TipManager.RequestTip(kTipGoals, eScene_Goals, false);
    g_TipManager.ShowPendingTip(eScene_Goals, this);
    if (m_velocity != 0.0f) {
        // Whole pixels only: a velocity of 10 moves 10, then 9.5 moves 9. Below 0.5 it is set to
        // 0, since the factor alone would take very long to get there.
        m_scroll += int(m_velocity);
        m_velocity *= 0.95f;
        if (m_velocity > -0.5f && m_velocity < 0.5f) m_velocity = 0.0f;
        m_scroll = Clamp(m_scroll, 0, kMaxScroll);
    }
}

void CAchievementsScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    CImageTable::GetInstance()->Draw(kBackground, m_offset, 0, 1.0f, 100);
    // The first row usually starts above the list top, and the clip keeps that part off the
    // heading.
    screen->SetClipRect(m_offset + 40, kListTop, m_offset + 984, 768);
    // A scroll of 100 starts at row 1, drawn at 85 - 34 = 51, so its upper 34 pixels are clipped.
    m_firstDrawn = m_scroll / kRowHeight;
    m_drawnCount = 0;
    for (int position = m_firstDrawn, y = kListTop - m_scroll % kRowHeight; position < kRows && y < 768;
         ++position, y += kRowHeight) {
        CGoalTracker::DrawRow(m_offset + 40, y, DisplayOrder(position), false, 1.0f);
        ++m_drawnCount;
    }
    screen->ResetClipRect();
    // Drawn after the rows so that it covers those reaching below 709.
    CImageTable::GetInstance()->Draw(kBottomBar, m_offset, 709, 1.0f, 100);
}
