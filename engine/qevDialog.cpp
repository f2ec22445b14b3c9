/*
 * Runs dialogs as nested frame loops and draws their tiled frames and fades. DoModal holds the
 * caller until the dialog ends, calling Update and Draw once per pass; qevTiledDialog advances its
 * fade in OnUpdate and paints from the same alpha in OnDraw. An animated dialog needs CreateFrame
 * to start its fade, and its controls stay off until the fade is complete.
 */
#include "engine/qevDialog.h"

#include <memory>

#include "engine/qevDrawRecord.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"

namespace {
// Without a game state this gives 0 on each call, so comparing two results then reports no change
// of scene.
int CurrentSceneId() {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetMode() : 0;
}
}  // namespace

// ---- qevDialog ----

qevDialog* qevDialog::s_running = nullptr;
// Counted apart from s_running, which modeless loops set as well.
int qevDialog::s_modalLoops = 0;

qevDialog::qevDialog() = default;

qevDialog::~qevDialog() { DeleteControls(); }

// Modeless dialogs also stay in this loop until they finish; the flag changes blocking, parent
// updates and drawing, not when the call returns.
int32_t qevDialog::DoModal(qevScene* parent, bool modeless) {
    m_parent = parent;
    m_modeless = modeless;
    SetActive(true);
    if (!modeless) qevEventManager::Get()->SetBlocking(this);
    m_screen = qevScreen::Get();
    // Kept on the stack so that a dialog opened from within another restores the outer one when it
    // ends.
    qevDialog* outer = s_running;
    s_running = this;
    if (!modeless) ++s_modalLoops;
    // The test comes last, so at least one frame is updated and drawn. With a null parent the loop
    // ends after exactly that one pass.
    do {
        Update();
        if (m_screen) m_screen->BeginFrame();
        Draw();
        if (m_screen)
            m_screen->FrameTick();  // runs the frame hooks too
        else
            qevRunFrameHooks();
    } while (!IsDone() && !(m_screen && m_screen->IsQuitRequested()) && m_parent && m_parent->IsActive());
    s_running = outer;
    if (!modeless) --s_modalLoops;
    SetActive(false);
    // Read after deactivation, so a subclass must keep its answer through SetActive(false).
    return GetResult();
}

// A modal parent is not updated here and so stands still, although Draw still paints it.
void qevDialog::Update() {
    if (m_parent && m_modeless) m_parent->Update();
    qevScene::Update();
}

void qevDialog::Draw() {
    qevScreen* screen = GetScreen();
    if (screen) {
        qevRect whole{0, 0, screen->GetWidth(), screen->GetHeight()};
        if (m_parent) {
            m_parent->Draw();
            if (!m_modeless) screen->FillRectRGBA(whole, 0.0f, 0.0f, 0.0f, 0.25f);
        } else {
            screen->FillRectRGBA(whole, 0.0f, 0.0f, 0.0f, 1.0f);
        }
    } else if (m_parent) {
        m_parent->Draw();
    }
    qevScene::Draw();
}

// On an 800 by 600 screen, a 300 by 200 dialog gets left 250 and top 200. Without a screen it is
// centred on the origin, with left -150.
void qevDialog::CentreOnScreen(int width, int height) {
    qevScreen* screen = GetScreen();
    int sw = screen ? screen->GetWidth() : 0;
    int sh = screen ? screen->GetHeight() : 0;
    int left = (sw - width) / 2;
    int top = (sh - height) / 2;
    SetRect(left, top, left + width, top + height);
}

void qevDialog::MoveTo(int x, int y) {
    qevRect r = GetRect();
    SetRect(x, y, x + r.Width(), y + r.Height());
}

// ---- qevTiledBackground ----

int qevTiledBackground::s_overlapX = 0;
int qevTiledBackground::s_overlapY = 0;

qevTiledBackground::qevTiledBackground(qevImageGrid* grid, int width, int height)
    : m_grid(grid), m_screen(qevScreen::Get()) {
    if (grid) {
        qevRect r;
        grid->GetFrameRect(0, r);
        m_tileWidth = r.Width();
        m_tileHeight = r.Height();
    }
    SetSize(width, height);
}

// Rounds up to whole tiles, so the result may exceed the request. Width 300, overlap 10 and tiles
// of 64 give (310 + 63) / 64 = 5 tiles, and GetWidth then reports 310.
void qevTiledBackground::SetSize(int width, int height) {
    // A grid without frames has no tile size to divide by: it keeps the minimum.
    m_tilesAcross = m_tileWidth > 0 ? (width + s_overlapX + m_tileWidth - 1) / m_tileWidth : 2;
    m_tilesDown = m_tileHeight > 0 ? (height + s_overlapY + m_tileHeight - 1) / m_tileHeight : 2;
    // Two is the least that leaves separate first and last pieces.
    if (m_tilesAcross < 2) m_tilesAcross = 2;
    if (m_tilesDown < 2) m_tilesDown = 2;
}

int qevTiledBackground::GetWidth() const { return m_tilesAcross * m_tileWidth - s_overlapX; }

int qevTiledBackground::GetHeight() const { return m_tilesDown * m_tileHeight - s_overlapY; }

void qevTiledBackground::Draw(int x, int y, float alpha) {
    if (!m_screen || !m_grid) return;
    // Frames by position: [row kind][column kind], kinds first / middle / last.
    static const int kFrames[3][3] = {{8, 1, 0}, {3, 7, 2}, {5, 4, 6}};
    qevDrawRecord::Frame(qevRect{x, y, x + GetWidth(), y + GetHeight()});
    qevDrawRecord::Tiles tiles;
    for (int r = 0; r < m_tilesDown; ++r) {
        // With two rows the kinds are 0 and 2, so the middle pieces are skipped.
        int rowKind = r == 0 ? 0 : (r == m_tilesDown - 1 ? 2 : 1);
        for (int c = 0; c < m_tilesAcross; ++c) {
            int colKind = c == 0 ? 0 : (c == m_tilesAcross - 1 ? 2 : 1);
            m_screen->DrawFrameAlpha(m_grid, x + c * m_tileWidth, y + r * m_tileHeight, kFrames[rowKind][colKind],
                                     alpha);
        }
    }
}

// ---- qevTiledDialog ----

qevTiledDialog::qevTiledDialog(bool animate) : m_animate(animate) { m_sceneAtStart = CurrentSceneId(); }

qevTiledDialog::~qevTiledDialog() = default;

void qevTiledDialog::CreateFrame(qevImageGrid* grid, int width, int height) {
    m_frame = std::make_unique<qevTiledBackground>(grid, width, height);
    CentreOnScreen(m_frame->GetWidth(), m_frame->GetHeight());
    qevRect r = GetRect();
    m_frameX = r.left;
    m_frameY = r.top;
    if (m_animate) {
        m_fadingIn = true;
        m_alpha = 0.0f;
        m_fadingOut = false;
    }
}

// An animated dialog is done once OnUpdate has faded it to zero. If closed while still fading in,
// it completes that fade first, because OnUpdate tests m_fadingIn before m_fadingOut.
void qevTiledDialog::Close() {
    if (m_animate)
        m_fadingOut = true;
    else
        m_done = true;
}

// Not virtual: call it on the tiled type, or the rectangle moves without the stored frame
// position.
void qevTiledDialog::MoveTo(int x, int y) {
    qevDialog::MoveTo(x, y);
    qevRect r = GetRect();
    m_frameX = r.left;
    m_frameY = r.top;
}

// Compares with the scene at construction, not at DoModal, and ends the dialog at once without a
// fade.
bool qevTiledDialog::SceneChanged() {
    if (CurrentSceneId() == m_sceneAtStart) return false;
    SetControlsActive(false);
    m_done = true;
    return true;
}

void qevTiledDialog::OnActivate(bool active) {
    if (active && m_animate) SetControlsActive(false);
}

void qevTiledDialog::OnUpdate() {
    if (SceneChanged()) return;
    qevScreen* screen = GetScreen();
    const float step = (!screen || screen->UseFastFades()) ? 0.2f : 0.1f;
    if (m_fadingIn) {
        m_alpha = m_alpha + step;
        // Clamped to exactly 1, since the equality tests here and in OnDraw depend on it.
        if (m_alpha >= 1.0f) {
            m_alpha = 1.0f;
            SetControlsActive(true);
            m_fadingIn = false;
        }
    } else if (m_fadingOut) {
        // True on the first fade-out step alone, so the controls are switched off once.
        if (m_alpha == 1.0f) SetControlsActive(false);
        m_alpha = m_alpha - step;
        if (m_alpha <= 0.0f) {
            m_alpha = 0.0f;
            m_done = true;
        }
    }
}

// Scales a copy: m_alpha must still reach 1 for a modeless dialog's contents to appear.
float qevTiledDialog::FrameAlpha() const {
    float drawAlpha = m_alpha;
    if (IsModeless()) drawAlpha = drawAlpha * 0.7f;
    return drawAlpha;
}

void qevTiledDialog::OnDraw() {
    if (SceneChanged()) return;
    if (!m_frame) return;
    m_frame->Draw(m_frameX, m_frameY, FrameAlpha());
    if (m_alpha == 1.0f) DrawContents();
}
