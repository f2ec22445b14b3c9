#pragma once
// Scene 9: plays the story board. Skip All leaves at any time, OK leaves the last page;
// leaving always starts the family: it is marked started, saved, and the adoption
// scene follows.
#include <memory>

#include "engine/qevScene.h"

class qevButton;
class qevTextControl;

class CStoryScene : public qevScene {
public:
    static constexpr int kSkipButton = 0;
    static constexpr int kOkButton = 1;

    static CStoryScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    bool OnMouse(int type, int x, int y) override;
    bool OnMessage(int message, int param) override;

    void ShowOkButton();
    void HideSkipButton();
    void ShowClickHint();
    void HideClickHint();

    // Test aids.
    qevButton* GetSkipButton() const { return m_skip.get(); }
    qevButton* GetOkButton() const { return m_ok.get(); }
    bool IsOkShown() const { return m_okShown; }
    bool IsClickHintShown() const { return m_hintShown; }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    CStoryScene();
    ~CStoryScene() override;

    int m_offset;
    std::unique_ptr<qevButton> m_skip;
    std::unique_ptr<qevButton> m_ok;
    std::unique_ptr<qevTextControl> m_hint;
    bool m_okShown = false;
    bool m_hintShown = false;
};
