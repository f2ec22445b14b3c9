#pragma once
// The main menu. For now only the title; Escape quits.
#include "engine/qevScene.h"

class theMenuScene : public qevScene {
public:
    theMenuScene();
    ~theMenuScene() override;

    bool OnKey(int type, int code, int character) override;

protected:
    void OnDraw() override;
};
