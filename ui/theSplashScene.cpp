#include "ui/theSplashScene.h"

#include "core/theGameState.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"

// The splash pictures are not here yet: the scene shows a black screen for
// the time of one picture.
theSplashScene::theSplashScene() {}

theSplashScene::~theSplashScene() {}

void theSplashScene::OnActivate(bool active) {
    // No mouse cursor while the splash is up.
    if (m_screen) m_screen->ShowCustomCursor(!active);
    if (active) m_shownAt = qevGetTicks();
}

void theSplashScene::OnUpdate() {
    theGameState* state = theGameState::GetInstance();
    if (state->CurrentScene != eScene_Splash) return;
    if (qevGetTicks() - m_shownAt >= kShowMs) state->SwitchScene(eScene_Loading);
}

void theSplashScene::OnDraw() {
    if (!m_screen) return;
    qevRect all{0, 0, m_screen->GetWidth(), m_screen->GetHeight()};
    m_screen->FillRect(all, qevColor(0, 0, 0));
}
