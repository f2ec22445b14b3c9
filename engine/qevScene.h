#pragma once
#include <memory>

#include "engine/qevEventHandler.h"
#include "engine/qevTypes.h"

class qevControl;
class qevScreen;
struct qevSceneData;

// Base of every view: a screen rectangle that receives events, runs per-frame
// logic and draws itself and its child controls.
class qevScene : public qevEventHandler {
public:
    qevScene();
    ~qevScene() override;

    void SetActive(bool active);
    bool IsActive() const;

    void GetRect(qevRect& out) const;
    qevRect GetRect() const;
    void SetRect(int left, int top, int right, int bottom);

    // The scene owns the list nodes, not the controls.
    void AddControl(qevControl* control);
    void RemoveControl(qevControl* control);
    qevControl* FindControl(int id) const;
    void SetControlsActive(bool active);
    void DeleteControls();

    // Called by the application loop and by dialogs each frame.
    virtual void Update();
    virtual void Draw();

protected:
    virtual void OnDraw() = 0;
    virtual void OnDrawOverlay() {}
    virtual void OnUpdate() {}
    virtual void OnActivate(bool /*active*/) {}

    qevScreen* GetScreen() const;

    qevScreen* m_screen = nullptr;  // taken at construction

private:
    qevScene(const qevScene&) = delete;
    qevScene& operator=(const qevScene&) = delete;
    std::unique_ptr<qevSceneData> m_data;
};
