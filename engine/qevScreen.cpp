// Window, renderer, streaming texture and back buffer; the frame tick, the
// full-screen switch, mouse warps and the event pump.
#include "engine/qevScreen.h"
#include "engine/qevFrameHooks.h"

#include <SDL.h>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/qevEventManager.h"
#include "engine/qevLog.h"
#include "engine/qevScreenImpl.h"
#include "engine/qevUtil.h"
#include "platform/GpuDevice.h"
#include "platform/Input.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"

namespace {
qevScreen* g_screen = nullptr;
bool g_pacing = true;

void ShowSystemCursor(qevScreenImpl* impl, bool show) {
    impl->systemCursorShown = show;
    if (impl->window) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// A renderer that draws on the CPU: SDL's own software one, or OpenGL done by Mesa's
// software rasterisers. The GL context is current right after the renderer is made.
bool IsSoftwareRenderer(SDL_Renderer* renderer, std::string& name) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    name = info.name;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetStringFn = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (!text) return false;
    std::string gl(reinterpret_cast<const char*>(text));
    name += " (" + gl + ")";
    for (char& c : gl) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos ||
           gl.find("swrast") != std::string::npos;
}

// The player or the system may ask for the texture path by the framebuffer hint.
bool TexturePathAsked() {
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (!hint || !*hint) return false;
    return !(hint[0] == '0' || SDL_strcasecmp(hint, "false") == 0 || SDL_strcasecmp(hint, "software") == 0);
}

// The back buffer's place in a window of the given size: scaled with its aspect kept,
// centred, as the renderer's logical size does it.
SDL_Rect FitRect(int width, int height, int windowW, int windowH) {
    if (windowW == width && windowH == height) return SDL_Rect{0, 0, width, height};
    SDL_Rect r{0, 0, windowW, windowH};
    if (int64_t(windowW) * height > int64_t(windowH) * width) {
        r.w = static_cast<int>(int64_t(windowH) * width / height);
        r.x = (windowW - r.w) / 2;
    } else {
        r.h = static_cast<int>(int64_t(windowW) * height / width);
        r.y = (windowH - r.h) / 2;
    }
    return r;
}

// A window format that keeps the colour bytes where the back buffer has them (XRGB8888,
// as X11 makes its windows, or ARGB8888): the fourth byte is the window's to ignore or
// the same alpha, so rows are copied as they are and nothing is converted.
bool HoldsTheSameBytes(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu &&
           (f->Amask == 0 || f->Amask == 0xFF000000u);
}

void CopyPixelRows(void* to, int toPitch, const void* from, int fromPitch, size_t rowBytes, int rows) {
    uint8_t* d = static_cast<uint8_t*>(to);
    const uint8_t* s = static_cast<const uint8_t*>(from);
    if (toPitch == fromPitch && static_cast<size_t>(toPitch) == rowBytes) {
        std::memcpy(d, s, rowBytes * static_cast<size_t>(rows));
        return;
    }
    for (int j = 0; j < rows; ++j, d += toPitch, s += fromPitch) std::memcpy(d, s, rowBytes);
}

void CopyRows(SDL_Surface* from, SDL_Surface* to, int x, int y) {
    const bool lockFrom = SDL_MUSTLOCK(from), lockTo = SDL_MUSTLOCK(to);
    if (lockFrom && SDL_LockSurface(from) != 0) return;
    if (lockTo && SDL_LockSurface(to) != 0) {
        if (lockFrom) SDL_UnlockSurface(from);
        return;
    }
    uint8_t* d = static_cast<uint8_t*>(to->pixels) + static_cast<ptrdiff_t>(y) * to->pitch + ptrdiff_t(x) * 4;
    CopyPixelRows(d, to->pitch, from->pixels, from->pitch, static_cast<size_t>(from->w) * 4, from->h);
    if (lockTo) SDL_UnlockSurface(to);
    if (lockFrom) SDL_UnlockSurface(from);
}

// The back buffer draws straight into the window surface from here on, the frame so far
// taken along; its own pixels wait.
void DrawIntoWindow(qevScreenImpl* impl, SDL_Surface* target) {
    SDL_Surface* bb = impl->backBuffer;
    CopyRows(bb, target, 0, 0);
    impl->ownPixels = bb->pixels;
    impl->ownPitch = bb->pitch;
    bb->pixels = target->pixels;
    bb->pitch = target->pitch;
    impl->windowPixels = target;
}

// Back on the back buffer's own pixels, the frame so far taken along (the window surface
// is still there: SDL frees an old one only when asked for the new).
void DrawIntoOwnPixels(qevScreenImpl* impl) {
    if (!impl->windowPixels) return;
    SDL_Surface* bb = impl->backBuffer;
    CopyPixelRows(impl->ownPixels, impl->ownPitch, bb->pixels, bb->pitch, static_cast<size_t>(bb->w) * 4, bb->h);
    bb->pixels = impl->ownPixels;
    bb->pitch = impl->ownPitch;
    impl->windowPixels = nullptr;
}

// A frame the size of the window, in its layout, is the window's already: showing it is
// all. Otherwise (the first frame, a window of another size or layout, or a surface SDL
// no longer shows after a resize) the frame goes onto the window's current surface.
void PresentToSurface(qevScreenImpl* impl) {
    if (SDL_Surface* shown = impl->windowPixels) {
        int w = 0, h = 0;
        SDL_GetWindowSize(impl->window, &w, &h);
        if (w == shown->w && h == shown->h && SDL_UpdateWindowSurface(impl->window) == 0) return;
        DrawIntoOwnPixels(impl);
    }
    SDL_Surface* target = SDL_GetWindowSurface(impl->window);
    if (!target) return;
    impl->presentRect = FitRect(impl->width, impl->height, target->w, target->h);
    if (target->w == impl->width && target->h == impl->height && HoldsTheSameBytes(target->format) &&
        impl->backBuffer->format->format == SDL_PIXELFORMAT_ARGB8888)
        DrawIntoWindow(impl, target);
    else
        qevBlitFrame(impl->backBuffer, target, impl->presentRect);
    SDL_UpdateWindowSurface(impl->window);
}

// Moves the mouse to a back-buffer point inside the window.
void WarpTo(qevScreenImpl* impl, int x, int y) {
    if (platform::InputState* fake = platform::GetInputOverride()) {
        fake->x = x;
        fake->y = y;
        return;
    }
    if (!impl->window) return;
    int wx = 0, wy = 0;
    if (impl->surfacePresent) {
        const SDL_Rect& r = impl->presentRect;
        wx = r.x + static_cast<int>(int64_t(x) * r.w / impl->width);
        wy = r.y + static_cast<int>(int64_t(y) * r.h / impl->height);
    } else if (impl->renderer) {
        SDL_RenderLogicalToWindow(impl->renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    } else {
        return;
    }
    SDL_WarpMouseInWindow(impl->window, wx, wy);
}

void SwitchFullscreen(qevScreenImpl* impl, bool toFullscreen) {
    qevPoint mouse;
    qevScreen::GetMousePosition(mouse);
    impl->warpX = mouse.x;
    impl->warpY = mouse.y;
    impl->warpCountdown = 60;
    if (!impl->window) return;
    if (toFullscreen) {
        SDL_GetWindowPosition(impl->window, &impl->savedX, &impl->savedY);
        SDL_GetWindowSize(impl->window, &impl->savedW, &impl->savedH);
        SDL_SetWindowFullscreen(impl->window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        impl->cursorVisible = true;
    } else {
        SDL_SetWindowFullscreen(impl->window, 0);
        SDL_SetWindowSize(impl->window, impl->savedW, impl->savedH);
        SDL_SetWindowPosition(impl->window, impl->savedX, impl->savedY);
    }
}

void ScheduleResizeWarp(qevScreenImpl* impl) {
    if (impl->warpX == -1 || impl->warpCountdown <= 10) {
        impl->warpX = impl->width / 2;
        impl->warpY = impl->height / 2;
    }
    impl->warpCountdown = 10;
}

int MapKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE: return qevKey_Escape;
        case SDLK_TAB: return qevKey_Tab;
        case SDLK_RETURN: return qevKey_Enter;
        case SDLK_LEFT: return qevKey_Left;
        case SDLK_RIGHT: return qevKey_Right;
        case SDLK_UP: return qevKey_Up;
        case SDLK_DOWN: return qevKey_Down;
        case SDLK_PAGEUP: return qevKey_PageUp;
        case SDLK_PAGEDOWN: return qevKey_PageDown;
        case SDLK_HOME: return qevKey_Home;
        case SDLK_END: return qevKey_End;
        case SDLK_INSERT: return qevKey_Insert;
        case SDLK_DELETE: return qevKey_Delete;
        default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return qevKey_F1 + (sym - SDLK_F1);
    return 0;
}
}  // namespace

void qevBlitFrame(SDL_Surface* frame, SDL_Surface* target, SDL_Rect dst) {
    if (!frame || !target) return;
    const bool whole = dst.w == frame->w && dst.h == frame->h;
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target->w && dst.y + dst.h <= target->h;
    if (whole && inside && frame->format->format == SDL_PIXELFORMAT_ARGB8888 && HoldsTheSameBytes(target->format)) {
        CopyRows(frame, target, dst.x, dst.y);
    } else if (whole) {
        SDL_BlitSurface(frame, nullptr, target, &dst);
    } else {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_BlitScaled(frame, nullptr, target, &dst);
    }
}

qevScreen* qevScreen::Create(int width, int height, const char* title, bool windowed, int bitsPerPixel) {
    if (g_screen) return g_screen;
    g_screen = new qevScreen();
    qevScreenImpl* impl = new qevScreenImpl();
    g_screen->m_impl = impl;

    impl->width = width;
    impl->height = height;
    impl->bitsPerPixel = bitsPerPixel;
    impl->quit = false;
    impl->cursorVisible = true;
    impl->systemCursorShown = true;
    impl->windowed = windowed;

    impl->backBuffer = SDL_CreateRGBSurface(0, width, height, 32, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u);
    if (!impl->backBuffer) {
        impl->quit = true;
        return g_screen;
    }
    SDL_SetSurfaceBlendMode(impl->backBuffer, SDL_BLENDMODE_NONE);

    // Any failure below is treated like a missing back buffer: quit, use nothing.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        impl->quit = true;
        return g_screen;
    }
    impl->window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        impl->quit = true;
        return g_screen;
    }
    SDL_SetWindowMinimumSize(impl->window, width, height);
    SDL_GetWindowPosition(impl->window, &impl->savedX, &impl->savedY);
    SDL_GetWindowSize(impl->window, &impl->savedW, &impl->savedH);

    // Without a GPU, a texture only adds a copy and a software rasteriser's pass per frame:
    // the window surface takes the back buffer as it is. With no GPU device at all the
    // renderer is not even made, so no OpenGL driver is loaded into the game.
    std::string rendererName;
    bool software = false;
    if (!platform::HasGpuDevice() && !TexturePathAsked()) {
        software = true;
    } else {
        impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
        if (!impl->renderer) {
            impl->quit = true;
            return g_screen;
        }
        // The scale quality applies to textures created after it is set.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        impl->texture =
            SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!impl->texture) {
            impl->quit = true;
            return g_screen;
        }
        SDL_SetTextureBlendMode(impl->texture, SDL_BLENDMODE_NONE);
        SDL_RenderSetLogicalSize(impl->renderer, width, height);
        software = IsSoftwareRenderer(impl->renderer, rendererName) && !TexturePathAsked();
    }
    if (software) {
        if (impl->texture) SDL_DestroyTexture(impl->texture);
        if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
        impl->texture = nullptr;
        impl->renderer = nullptr;
        // The window surface itself must not go through a renderer again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(impl->window)) {
            impl->quit = true;
            return g_screen;
        }
        impl->surfacePresent = true;
        impl->presentRect = SDL_Rect{0, 0, width, height};
        if (rendererName.empty())
            qevLog::Get()->Printf("Screen: frames go to the window surface (no GPU device)");
        else
            qevLog::Get()->Printf("Screen: frames go to the window surface (renderer %s draws in software)",
                                  rendererName.c_str());
    } else {
        qevLog::Get()->Printf("Screen: frames go through a texture of renderer %s", rendererName.c_str());
    }

    if (impl->surfacePresent) {
        if (SDL_Surface* target = SDL_GetWindowSurface(impl->window)) {
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
            SDL_UpdateWindowSurface(impl->window);
        }
    } else {
        SDL_SetRenderDrawColor(impl->renderer, 0, 0, 0, 255);
        SDL_RenderClear(impl->renderer);
        SDL_RenderPresent(impl->renderer);
    }

    impl->clip = qevRect{0, 0, width, height};
    impl->nextDeadline = qevGetTicks();
    impl->frameRate = 30;
    impl->msPerFrame = 33;

    impl->warpX = -1;
    impl->warpCountdown = 0;
    if (!windowed) SwitchFullscreen(impl, true);

    if (SDL_Surface* icon = SDL_LoadBMP("icon.bmp")) {
        SDL_SetWindowIcon(impl->window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
    return g_screen;
}

qevScreen* qevScreen::Get() { return g_screen; }

void qevScreen::Destroy() {
    if (!g_screen) return;
    qevScreenImpl* impl = g_screen->m_impl;
    impl->quit = true;
    if (!impl->windowed) g_screen->LeaveFullscreen();
    impl->frames.reset();
    DrawIntoOwnPixels(impl);
    if (impl->texture) SDL_DestroyTexture(impl->texture);
    if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
    if (impl->window) SDL_DestroyWindow(impl->window);
    if (impl->backBuffer) SDL_FreeSurface(impl->backBuffer);
    SDL_Quit();
    delete impl;
    delete g_screen;
    g_screen = nullptr;
}

void qevScreen::SetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) return;  // keep the current pacing
    m_impl->frameRate = framesPerSecond;
    m_impl->msPerFrame = 1000 / framesPerSecond;
}

int qevScreen::GetFrameRate() const { return m_impl->frameRate; }

void qevScreen::BeginFrame() {
    if (!m_impl->backBuffer) return;
    if (!m_impl->frames) m_impl->frames = std::make_unique<qevFrameKeeper>(m_impl);
    m_impl->frames->Open();
}

void qevScreen::EndFrame() {
    if (m_impl->frames) m_impl->frames->Close();
}

bool qevScreen::IsFrameOpen() const { return m_impl->frames && m_impl->frames->IsOpen(); }

void qevScreen::ForgetLastFrame() {
    if (!m_impl->frames) return;
    if (m_impl->frames->IsOpen()) m_impl->frames->Flush();
    m_impl->frames->Forget();
}

void qevScreen::SetPacing(bool enabled) { g_pacing = enabled; }

bool qevScreen::IsPacing() const { return g_pacing; }

void qevScreen::FrameTick() {
    qevScreenImpl* impl = m_impl;

    // Cursor: the system one at (or beyond) the window's edge, else the custom one.
    qevPoint mouse;
    GetMousePosition(mouse);
    bool atEdge = mouse.x < 1 || mouse.x >= impl->width - 1 || mouse.y < 1 || mouse.y >= impl->height - 1;
    if (impl->windowed && atEdge) {
        if (!impl->systemCursorShown) ShowSystemCursor(impl, true);
    } else if (impl->systemCursorShown && (impl->cursorImage || !impl->cursorVisible)) {
        ShowSystemCursor(impl, false);
    }
    if (impl->cursorImage && impl->cursorVisible && !impl->systemCursorShown && impl->backBuffer) {
        DrawImage(impl->cursorImage, mouse.x - impl->cursorHotX, mouse.y - impl->cursorHotY);
    }
    EndFrame();

    // Pacing: wait only for what is left of this frame; late frames are not made up.
    uint32_t now = qevGetTicks();
    int32_t remaining = static_cast<int32_t>(impl->nextDeadline - now);
    if (g_pacing && remaining > 0 && remaining < impl->msPerFrame) qevSleep(static_cast<uint32_t>(remaining));
    impl->nextDeadline = qevGetTicks() + static_cast<uint32_t>(impl->msPerFrame);

    // Present, then a pending warp.
    if (impl->surfacePresent && impl->window && impl->backBuffer) {
        PresentToSurface(impl);
    } else if (impl->renderer && impl->texture && impl->backBuffer) {
        SDL_UpdateTexture(impl->texture, nullptr, impl->backBuffer->pixels, impl->backBuffer->pitch);
        SDL_RenderClear(impl->renderer);
        SDL_RenderCopy(impl->renderer, impl->texture, nullptr, nullptr);
        SDL_RenderPresent(impl->renderer);
    }
    if (impl->warpX != -1) {
        bool due = impl->warpCountdown < 0;
        --impl->warpCountdown;
        if (due) {
            WarpTo(impl, impl->warpX, impl->warpY);
            impl->warpX = -1;
        }
    }

    PumpEvents();
    // Work handed to the main thread (web replies) runs every frame, modal loops included.
    qevRunFrameHooks();
}

void qevScreen::PumpEvents() {
    qevScreenImpl* impl = m_impl;
    if (platform::QuitSignalled()) impl->quit = true;
    if (platform::PollRaiseRequests() && impl->window) {
        SDL_RestoreWindow(impl->window);
        SDL_RaiseWindow(impl->window);
    }
    qevEventManager* events = qevEventManager::Get();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: impl->quit = true; break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_RESIZED) ScheduleResizeWarp(impl);
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode sym = ev.key.keysym.sym;
                if (sym == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT)) {
                    impl->quit = true;
                    return;  // the rest stays queued for the next frame
                }
                if (sym == SDLK_BACKSPACE) {
                    events->PostKey(qevEvent_Char, 8, 8);
                } else if (int code = MapKey(sym)) {
                    events->PostKey(qevEvent_Key, code, sym);
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (ev.text.text[0] != '\0' && ev.text.text[1] == '\0') {
                    events->PostKey(qevEvent_Char, 0, static_cast<unsigned char>(ev.text.text[0]));
                }
                break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int type = qevEvent_MouseMove;
                if (ev.type != SDL_MOUSEMOTION) {
                    if (ev.button.button != SDL_BUTTON_LEFT) break;
                    type = ev.type == SDL_MOUSEBUTTONDOWN ? qevEvent_ButtonDown : qevEvent_ButtonUp;
                }
                // Where the mouse is now, not where the event says it was.
                qevPoint p;
                GetMousePosition(p);
                events->PostMouse(type, p.x, p.y);
                break;
            }
            default: break;
        }
    }
}

void qevScreen::RequestQuit() { m_impl->quit = true; }

bool qevScreen::IsQuitRequested() const { return m_impl->quit; }

int qevScreen::GetWidth() const { return m_impl->width; }

int qevScreen::GetHeight() const { return m_impl->height; }

bool qevScreen::IsWindowed() const { return m_impl->windowed; }

bool qevScreen::IsFullscreen() const { return !m_impl->windowed; }

void qevScreen::EnterFullscreen() {
    if (!m_impl->windowed) return;
    SwitchFullscreen(m_impl, true);
    m_impl->windowed = false;
}

void qevScreen::LeaveFullscreen() {
    if (m_impl->windowed) return;
    SwitchFullscreen(m_impl, false);
    m_impl->windowed = true;
}

void qevScreen::SetCursorImage(qevImage* image, int hotX, int hotY) {
    m_impl->cursorImage = image;
    m_impl->cursorHotX = hotX;
    m_impl->cursorHotY = hotY;
    if (m_impl->cursorVisible) ShowSystemCursor(m_impl, image == nullptr);
}

void qevScreen::ShowCustomCursor(bool show) {
    m_impl->cursorVisible = show;
    if (show && !m_impl->cursorImage && !m_impl->systemCursorShown) ShowSystemCursor(m_impl, true);
}

qevPoint& qevScreen::GetMousePosition(qevPoint& out) {
    int x = 0, y = 0;
    if (platform::MouseWindowPosition(&x, &y)) {
        out.x = x;
        out.y = y;
        return out;
    }
    // Events and hit tests work in back-buffer coordinates, whatever the window's size.
    if (g_screen && g_screen->m_impl->surfacePresent) {
        const qevScreenImpl* impl = g_screen->m_impl;
        const SDL_Rect& r = impl->presentRect;
        if (r.w > 0 && r.h > 0) {
            x = static_cast<int>(std::floor(double(x - r.x) * impl->width / r.w));
            y = static_cast<int>(std::floor(double(y - r.y) * impl->height / r.h));
        }
    } else if (g_screen && g_screen->m_impl->renderer) {
        float lx = 0.0f, ly = 0.0f;
        SDL_RenderWindowToLogical(g_screen->m_impl->renderer, x, y, &lx, &ly);
        x = static_cast<int>(std::floor(lx));
        y = static_cast<int>(std::floor(ly));
    }
    out.x = x;
    out.y = y;
    return out;
}

qevPoint& qevGetMousePosition(qevPoint& out) { return qevScreen::GetMousePosition(out); }

void qevScreen::SetFont(qevFont* font) { m_impl->font = font; }

qevFont* qevScreen::GetFont() const { return m_impl->font; }

void qevScreen::SetClipRect(int left, int top, int right, int bottom) {
    m_impl->clip = qevRect{left, top, right, bottom};
}

void qevScreen::ResetClipRect() { m_impl->clip = qevRect{0, 0, m_impl->width, m_impl->height}; }

qevRect qevScreen::GetClipRect() const { return m_impl->clip; }
