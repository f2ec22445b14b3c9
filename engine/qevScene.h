#pragma once
// Base of every view: receives events while active, updates and draws itself.
#include "engine/qevEventHandler.h"
#include "engine/qevTypes.h"

class qevScreen;

class qevScene : public qevEventHandler {
public:
    qevScene();
    ~qevScene() override;

    // Activating registers the scene for all events (mask 15, not blocking);
    // deactivating removes the registration.
    void SetActive(bool active);
    bool IsActive() const { return m_active; }

    void GetRect(qevRect& out) const { out = m_rect; }
    void SetRect(int left, int top, int right, int bottom) { m_rect = qevRect{left, top, right, bottom}; }

    virtual void Update();
    virtual void Draw();

protected:
    virtual void OnDraw() = 0;
    virtual void OnDrawOverlay() {}
    virtual void OnUpdate() {}
    virtual void OnActivate(bool /*active*/) {}

    qevScreen* m_screen = nullptr;

private:
    bool m_active = false;
    qevRect m_rect{};
};
