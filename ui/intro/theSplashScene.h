#pragma once
// The first scene of a run: the splash pictures, 4 seconds each (or the splash movie in
// place of the first), skipped by a key or a click, then the loading scene. Its first
// frame scans the players and starts the music.
#include <cstdint>
#include <memory>
#include "engine/qevScene.h"

class qevImage;
class theGameState;

class theSplashScene : public qevScene {
public:
    static constexpr int kMaxPictures = 4;
    static constexpr uint32_t kPictureSeconds = 4;

    theSplashScene();
    ~theSplashScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;

    // Test aids.
    int GetPictureCount() const { return m_count; }
    int GetPictureIndex() const { return m_index; }
    const qevImage* GetPicture(int i) const { return i >= 0 && i < m_count ? m_pictures[i].get() : nullptr; }
    bool IsStatic() const { return m_static; }
    bool HasStarted() const { return m_started; }
    uint32_t GetEndTime() const { return m_endTime; }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    void FirstUpdate();
    void Skip();
    void Advance();
    void Leave(int scene);
    bool ShowsMovie() const { return m_index == 0 && !m_static; }

    theGameState* m_gameState;
    uint32_t m_endTime = 0;
    int32_t m_index = 0;
    bool m_started = false;
    bool m_static = true;
    std::unique_ptr<qevImage> m_pictures[kMaxPictures];
    int32_t m_count = 0;
};
