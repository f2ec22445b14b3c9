#include "engine/qevScene.h"

#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"

qevScene::qevScene() : m_screen(qevScreen::Get()) {
    if (m_screen) m_rect = qevRect{0, 0, m_screen->GetWidth(), m_screen->GetHeight()};
}

qevScene::~qevScene() {
    if (m_active) qevEventManager::Get()->Unregister(this, qevMask_Scene);
}

void qevScene::SetActive(bool active) {
    m_active = active;
    if (active) {
        qevEventManager::Get()->Register(this, qevMask_Scene, false);
    } else {
        qevEventManager::Get()->Unregister(this, qevMask_Scene);
    }
    OnActivate(active);
}

void qevScene::Update() {
    if (m_active) OnUpdate();
}

void qevScene::Draw() {
    if (!m_active) return;
    OnDraw();
    OnDrawOverlay();
}
