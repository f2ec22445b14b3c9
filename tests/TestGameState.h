/*
 * Puts itself in place as the engine's current game state while it lives and answers the engine's
 * questions from public fields a test can change at any time. The constructor remembers the state
 * it replaces and the destructor puts that one back, so nested objects must end in reverse order.
 */
#pragma once
// A minimal engine game state for tests (the game's own one is theGameState).
// Folders left empty use the engine's own path rules.
#include <string>
#include <utility>

#include "engine/qevGameState.h"

class TestGameState : public qevGameState {
public:
    // m_previous is read before SetInstance runs, so it holds the earlier state and not this one.
    TestGameState() : m_previous(qevGameState::Get()) { SetInstance(this); }
    explicit TestGameState(std::string images) : TestGameState() { imageDir = std::move(images); }
    ~TestGameState() override { SetInstance(m_previous); }

    const char* GetImagePath(const char* fileName) override {
        return imageDir.empty() ? qevGameState::GetImagePath(fileName) : Join(imageDir, fileName);
    }
    const char* GetSoundPath(const char* fileName) override {
        return soundDir.empty() ? qevGameState::GetSoundPath(fileName) : Join(soundDir, fileName);
    }
    const char* GetAssetPath(const char* fileName) override {
        return assetPath.empty() ? qevGameState::GetAssetPath(fileName) : assetPath.c_str();
    }
    const char* GetTitle() override { return title.c_str(); }
    const char* GetSaveNamePrefix() override { return title.c_str(); }
    int GetScreenWidth() override { return width; }
    int GetScreenHeight() override { return 768; }
    int GetBitsPerPixel() override { return 32; }
    int GetMode() override { return mode; }
    bool IsWindowed() override { return windowed; }
    // Nothing is read or written: Load and Save both answer loadResult.
    bool Load(int) override { return loadResult; }
    bool Save(int) override { return loadResult; }

    std::string title = "Test Game";
    std::string imageDir, soundDir;
    std::string assetPath;  // every asset name answers this one path
    int width = 1024;
    int mode = 0;
    bool windowed = true;
    bool loadResult = false;

private:
    // The text lives in m_path, shared by images and sounds, so a returned pointer holds only
    // until the next joined path.
    const char* Join(const std::string& folder, const char* fileName) {
        m_path = folder + "/" + fileName;
        return m_path.c_str();
    }
    qevGameState* m_previous;
    std::string m_path;
};
