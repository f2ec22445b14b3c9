#pragma once
// The splash scene's way to its movie: one global object owning the player.
#include <cstdint>
#include <memory>

class IFlashPlayer;

class CFlashSplash {
public:
    CFlashSplash();
    ~CFlashSplash();
    CFlashSplash(const CFlashSplash&) = delete;
    CFlashSplash& operator=(const CFlashSplash&) = delete;

    // Opens the movie (a name or path without ".swf") at that size and goes to its first
    // frame; false when it cannot be played.
    bool Open(const char* name, int width, int height);
    // Draws the next movie frame at the screen point.
    void Draw(int x, int y);
    bool IsPlaying();
    void Stop();

    // Test aid: how many times a movie was asked for.
    int GetOpenCount() const { return m_opens; }

private:
    std::unique_ptr<IFlashPlayer> m_player;
    int32_t m_width = 0, m_height = 0;
    int m_opens = 0;
};

extern CFlashSplash g_FlashSplash;
