// A screen with only a back buffer, for tests and benchmarks of the drawing code.
#include <SDL.h>
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"

namespace {
qevScreen* g_testScreen = nullptr;
}

qevScreen* qevScreen::CreateForTest(int width, int height) {
    DestroyForTest();
    SDL_Surface* buffer = SDL_CreateRGBSurface(0, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    if (!buffer) return nullptr;
    // As the real back buffer: a blit from it copies whole pixels.
    SDL_SetSurfaceBlendMode(buffer, SDL_BLENDMODE_NONE);
    auto* screen = new qevScreen();
    screen->m_impl = new qevScreenImpl();
    screen->m_impl->width = width;
    screen->m_impl->height = height;
    screen->m_impl->backBuffer = buffer;
    screen->m_impl->clip = qevRect{0, 0, width, height};
    g_testScreen = screen;
    return screen;
}

void qevScreen::DestroyForTest() {
    if (!g_testScreen) return;
    SDL_FreeSurface(g_testScreen->m_impl->backBuffer);
    delete g_testScreen->m_impl;
    delete g_testScreen;
    g_testScreen = nullptr;
}
