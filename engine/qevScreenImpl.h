#pragma once
// Internal state of the screen, shared by the screen, drawing and text sources.
#include <SDL.h>
#include <cstdint>
#include <memory>
#include "engine/qevScreenFrame.h"
#include "engine/qevTypes.h"

class qevImage;
class qevFont;

class qevScreenImpl {
public:
    int32_t width = 0, height = 0;
    int32_t bitsPerPixel = 32;

    bool quit = false;
    bool windowed = true;
    bool cursorVisible = true;
    bool systemCursorShown = true;

    qevImage* cursorImage = nullptr;  // not owned
    int32_t cursorHotX = 0, cursorHotY = 0;

    SDL_Surface* backBuffer = nullptr;  // ARGB8888
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    SDL_Texture* texture = nullptr;
    // Where no GPU draws (a software renderer or a software OpenGL), frames go straight
    // to the window surface instead of through a texture; renderer and texture are then none.
    bool surfacePresent = false;
    SDL_Rect presentRect{};  // where the back buffer lands in the window, surface presenting only
    // While the window surface has the back buffer's size and layout, the back buffer's
    // pixels are the window surface's (windowPixels), so the present copies nothing; its
    // own pixels wait meanwhile. Only the present asks SDL for the window surface then:
    // asking after a resize frees the surface drawn into.
    SDL_Surface* windowPixels = nullptr;
    void* ownPixels = nullptr;
    int ownPitch = 0;

    int32_t savedX = 0, savedY = 0, savedW = 0, savedH = 0;

    int32_t warpX = -1, warpY = 0;  // warpX == -1: no warp pending
    int32_t warpCountdown = 0;

    qevFont* font = nullptr;  // not owned
    qevRect clip{};

    // The open frame's draws and what the last frame left (made at the first BeginFrame).
    std::unique_ptr<qevFrameKeeper> frames;

    int32_t frameRate = 30;
    int32_t msPerFrame = 33;
    uint32_t nextDeadline = 0;
};

// The frame onto a surface at dst: rows copied as they are where the surface holds the
// same colour bytes, SDL's conversion where it does not, and scaled over black where dst
// is another size.
void qevBlitFrame(SDL_Surface* frame, SDL_Surface* target, SDL_Rect dst);
