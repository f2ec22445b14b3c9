#pragma once
#include "engine/qevEventHandler.h"

// The engine's application class: creates the screen and runs the main loop.
class qevGame : public qevEventHandler {
public:
    qevGame();
    ~qevGame() override;

    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    virtual void Run();
    virtual void Update() = 0;
    virtual void Draw() = 0;
};
