#pragma once
// Shown while the game object loads in steps: the loading picture, the progress bar, a
// random tip and the loading logo. Moves on to the title menu when the bar is full.
#include <cstdint>
#include "engine/qevScene.h"

class CTextResources;
class qevTextControl;
class theGameState;

class theLoadingScene : public qevScene {
public:
    static constexpr int kDoneProgress = 99;
    static constexpr int kFirstTip = 2531;  // eRandomTip1
    static constexpr int kTipCount = 30;

    theLoadingScene();
    ~theLoadingScene() override;

    void SetProgress(int32_t progress) { m_progress = progress; }
    int32_t GetProgress() const { return m_progress; }

    // Test aids.
    const qevTextControl* GetLoadingLabel() const { return m_loadingLabel; }
    const qevTextControl* GetTipLabel() const { return m_tipLabel; }

protected:
    void OnDraw() override;
    void OnUpdate() override;

private:
    theGameState* m_gameState;
    CTextResources* m_text;
    int32_t m_offset;
    int32_t m_progress = 0;
    qevTextControl* m_loadingLabel = nullptr;  // owned through the control list
    qevTextControl* m_tipLabel = nullptr;
};
