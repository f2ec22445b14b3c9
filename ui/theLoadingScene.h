#pragma once
// Shown while the game loads in steps; moves on to the menu when the bar is full.
#include "engine/qevScene.h"

class theLoadingScene : public qevScene {
public:
    theLoadingScene();
    ~theLoadingScene() override;

    void SetProgress(int value);
    int GetProgress() const { return m_progress; }

protected:
    void OnUpdate() override;
    void OnDraw() override;

private:
    int m_progress = 0;
};
