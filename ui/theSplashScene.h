#pragma once
// First scene of a run: shows the splash for a few seconds, then the loading scene.
#include <cstdint>
#include "engine/qevScene.h"

class theSplashScene : public qevScene {
public:
    theSplashScene();
    ~theSplashScene() override;

    // How long the splash stays, in milliseconds of the tick counter.
    static constexpr uint32_t kShowMs = 4000;

protected:
    void OnActivate(bool active) override;
    void OnUpdate() override;
    void OnDraw() override;

private:
    uint32_t m_shownAt = 0;
};
