/*
 * Wraps one movie player in a global object: Open starts the movie, each Draw fetches a frame and
 * copies it to the screen, and Stop unloads and closes it.
 */
#include "ui/menus/CFlashSplash.h"

#include <memory>

#include "engine/qevScreen.h"
#include "platform/FlashPlayer.h"

CFlashSplash g_FlashSplash;

CFlashSplash::CFlashSplash() : m_player(std::make_unique<CFlashPlayer>()) {}

CFlashSplash::~CFlashSplash() = default;

bool CFlashSplash::Open(const char* name, int width, int height) {
    ++m_opens;
    m_width = width;
    m_height = height;
    if (!m_player->Open(name, width, height)) return false;
    m_player->GotoFrame(0);
    m_player->Play();
    return true;
}

void CFlashSplash::Draw(int x, int y) {
    const uint32_t* pixels = nullptr;
    if (!m_player->NextFrame(&pixels) || !pixels) return;
    // The row length is four bytes per pixel of the width given to Open, so 1024 pixels make 4096
    // bytes.
    if (qevScreen* screen = qevScreen::Get()) screen->CopyPixels(x, y, m_width, m_height, 0, pixels, m_width * 4);
}

bool CFlashSplash::IsPlaying() { return m_player->HasFrames(); }

// The splash scene also calls this on a skip when no movie was opened.
void CFlashSplash::Stop() {
    m_player->Unload();
    m_player->Close();
}
