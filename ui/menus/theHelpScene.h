#pragma once
// Scene 13: one tall help picture. Its top rows stay in place as a header while the rest
// scrolls under it when dragged with the mouse, gliding on after release. Done or F1
// goes back to the house view; the scroll position is kept between visits.
#include <cstdint>

#include "engine/qevScene.h"

class qevImage;
class theGameState;

class theHelpScene : public qevScene {
public:
    static constexpr int kDoneButton = 1;
    static constexpr int kHeaderHeight = 144;
    static constexpr int kMaxVelocity = 120;

    theHelpScene();
    ~theHelpScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    // Test aids.
    int GetScroll() const { return m_scroll; }
    int GetMaxScroll() const { return m_maxScroll; }
    float GetVelocity() const { return m_velocity; }
    void SetScroll(int scroll) { m_scroll = scroll; }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    void ClampScroll();

    theGameState* m_gameState;
    int32_t m_offset = 0;
    qevRect m_view{};
    int32_t m_maxScroll = 0;
    int32_t m_scroll = 0;
    bool m_dragging = false;
    int32_t m_lastY = 0;
    float m_velocity = 0.0f;
    qevImage* m_picture = nullptr;  // the image table's
    qevImage* m_footer = nullptr;   // the image table's
};
