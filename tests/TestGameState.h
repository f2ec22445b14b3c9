#pragma once
// A minimal engine game state for engine tests (the game's own one is theGameState).
#include "engine/qevGameState.h"

class TestGameState : public qevGameState {
public:
    TestGameState() { SetInstance(this); }
    ~TestGameState() override { SetInstance(nullptr); }
    const char* GetTitle() override { return "Test Game"; }
    const char* GetSaveNamePrefix() override { return "Test Game"; }
    int GetScreenWidth() override { return width; }
    int GetScreenHeight() override { return 768; }
    int GetBitsPerPixel() override { return 32; }
    int GetMode() override { return 0; }
    bool IsWindowed() override { return windowed; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

    int width = 1024;
    bool windowed = true;
};
