#pragma once
// Scene 10, the goals: every goal as a row of the goals tracker in one list the player
// drags up and down; the list glides on after a release. Done or Escape leaves.
#include <cstdint>
#include "engine/qevScene.h"

class CAchievementsScene : public qevScene {
public:
    static constexpr int kDoneButton = 1;
    static constexpr int kRowHeight = 66;
    static constexpr int kListTop = 85;
    static constexpr int kRows = 95;
    static constexpr int kContentHeight = kRows * kRowHeight + 28;
    static constexpr int kMaxScroll = kContentHeight - (768 - kListTop);

    static CAchievementsScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();
    // The goal shown at a list position, 0..94; -1 outside.
    static int GoalAt(int position);

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    // Test aids.
    int GetScroll() const { return m_scroll; }
    float GetVelocity() const { return m_velocity; }
    bool IsDragging() const { return m_dragging; }
    void SetScroll(int scroll) { m_scroll = scroll; }
    // The list positions the last draw showed, first and count.
    int GetFirstDrawn() const { return m_firstDrawn; }
    int GetDrawnCount() const { return m_drawnCount; }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    CAchievementsScene();
    ~CAchievementsScene() override;

    int32_t m_offset;
    int32_t m_scroll = 0;
    bool m_dragging = false;
    int32_t m_lastY = 0;
    float m_velocity = 0.0f;
    int32_t m_firstDrawn = 0;
    int32_t m_drawnCount = 0;
};
