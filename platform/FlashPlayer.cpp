#include "platform/FlashPlayer.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

CFlashPlayer::~CFlashPlayer() { Close(); }

void* CFlashPlayer::CreateControl() { return nullptr; }

bool CFlashPlayer::MoviePath(const char* name, char* out, int size) {
    if (!name || !out || size <= 0) return false;
    int n;
    if (std::strchr(name, '/')) {
        n = std::snprintf(out, static_cast<size_t>(size), "%s.swf", name);
    } else {
        char folder[256] = {};
        if (!getcwd(folder, sizeof folder)) folder[0] = '\0';
        n = std::snprintf(out, static_cast<size_t>(size), "%s/%s.swf", folder, name);
    }
    return n >= 0 && n < size;
}

bool CFlashPlayer::Open(const char* name, int width, int height) {
    if (!m_pixels) {
        m_control = CreateControl();
        if (!m_control) return false;
    }
    char path[256];
    if (!MoviePath(name, path, sizeof path)) return false;
    m_width = width;
    m_height = height;
    m_frame = -1;
    // A control would load the movie and render into the buffer from here on.
    return true;
}

void CFlashPlayer::Close() {
    if (!m_control) return;
    delete[] m_pixels;
    m_pixels = nullptr;
    m_hostWindow = nullptr;
    m_view = nullptr;
    m_flash = nullptr;
    m_control = nullptr;
    m_module = nullptr;
}

bool CFlashPlayer::NextFrame(const uint32_t** pixels) {
    if (!m_control || !m_pixels) return false;
    ++m_frame;
    if (pixels) *pixels = m_pixels;
    return true;
}

void CFlashPlayer::StopPlay() {}

void CFlashPlayer::Unload() {}

void CFlashPlayer::GotoFrame(int /*frame*/) {}

bool CFlashPlayer::HasFrames() {
    // Without a control there is no movie, and a movie of no frames counts as ended.
    return false;
}
