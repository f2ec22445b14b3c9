/*
 * Counts a progress value up to 99, draws it as a bar across the middle half of the screen and
 * switches to the menu once it is full.
 */
#include "ui/theLoadingScene.h"

#include "core/theGameState.h"
#include "engine/qevScreen.h"

theLoadingScene::theLoadingScene() {}

theLoadingScene::~theLoadingScene() {}

void theLoadingScene::SetProgress(int value) {
    if (value < 0) value = 0;
    if (value > 99) value = 99;
    m_progress = value;
}

void theLoadingScene::OnUpdate() {
    if (m_progress < 99) ++m_progress;
    theGameState* state = theGameState::GetInstance();
    // The scene test stops a full bar from switching again after another scene has taken over.
    if (m_progress >= 99 && state->CurrentScene == eScene_Loading) state->SwitchScene(eScene_Menu);
}

void theLoadingScene::OnDraw() {
    if (!m_screen) return;
    const int w = m_screen->GetWidth();
    const int h = m_screen->GetHeight();
    qevRect all{0, 0, w, h};
    m_screen->FillRect(all, qevColor(0, 0, 0));
    // A plain bar until the logo and bar pictures exist.
    qevRect frame{w / 4, h * 3 / 4, w * 3 / 4, h * 3 / 4 + 20};
    m_screen->DrawRect(frame, qevColor(255, 255, 255));
    // Multiplies before dividing to keep precision: a frame 404 wide at progress 33 gets 400 * 33
    // / 99 = 133 pixels of fill.
    qevRect bar{frame.left + 2, frame.top + 2, frame.left + 2 + (frame.Width() - 4) * m_progress / 99, frame.bottom - 2};
    m_screen->FillRect(bar, qevColor(200, 160, 60));
}
