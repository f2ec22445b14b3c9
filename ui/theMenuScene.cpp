/*
 * Draws the game's title, centred a third of the way down a plain background, and turns Escape
 * into a request to quit.
 */
#include "ui/theMenuScene.h"

#include "core/theGameState.h"
#include "engine/qevScreen.h"

theMenuScene::theMenuScene() {}

theMenuScene::~theMenuScene() {}

bool theMenuScene::OnKey(int type, int code, int /*character*/) {
    if (type == qevEvent_Key && code == qevKey_Escape) {
        // Escape counts as handled even without a screen, when there is nothing to ask to quit.
        if (m_screen) m_screen->RequestQuit();
        return true;
    }
    return false;
}

void theMenuScene::OnDraw() {
    if (!m_screen) return;
    qevRect all{0, 0, m_screen->GetWidth(), m_screen->GetHeight()};
    m_screen->FillRect(all, qevColor(24, 40, 64));
    m_screen->DrawTextCentred(theGameState::GetInstance()->GetTitle(), m_screen->GetWidth() / 2,
                              m_screen->GetHeight() / 3, qevColor(255, 255, 255));
}
