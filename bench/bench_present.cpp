// Presenting one 1024 x 768 frame to a window surface of the X11 layout (XRGB8888, as the
// dummy video driver makes it too): the screen's frame tick without its pacing (the back
// buffer draws straight into such a surface, so nothing is copied), beside the row copy
// that a window of another size takes and SDL's own conversion of the back buffer to that
// surface, each as a ratio to a frame copy.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchFrameCopy.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"

namespace {

namespace fs = std::filesystem;

// Milliseconds per call of a step over a spell of about 0.1 s.
double SpellMs(const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    step();
    int runs = 0;
    const auto start = Clock::now();
    double seconds = 0;
    do {
        step();
        ++runs;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } while (seconds < 0.1);
    return seconds * 1e3 / runs;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char scratch[] = "/tmp/hw_bench_present_XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    const fs::path root(scratch);
    setenv("HOME", (root / "home").string().c_str(), 1);
    fs::create_directories(root / "home" / "Documents");

    qevScreen* screen = qevScreen::Create(1024, 768, "bench", true, 32);
    qevScreenImpl* impl = screen ? screen->Impl() : nullptr;
    SDL_Surface* target = impl && impl->window ? SDL_GetWindowSurface(impl->window) : nullptr;
    if (!target || !impl->backBuffer) {
        std::printf("present: no window surface\n");
        return 1;
    }
    screen->SetPacing(false);
    SDL_Surface* back = impl->backBuffer;
    for (int y = 0; y < back->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(back->pixels) + y * back->pitch);
        for (int x = 0; x < back->w; ++x) row[x] = 0xFF000000u | (x * 2654435761u ^ y * 40503u) >> 8;
    }

    const double copy = bench::FrameCopyMs();
    std::printf("%-48s %8.3f ms\n", "frame copy (1024 x 768 x 4, not in cache)", copy);
    std::printf("window surface %s, %s\n", SDL_GetPixelFormatName(target->format->format),
                impl->surfacePresent ? "presented by the surface" : "presented through a texture");

    const bench::Spells ours = bench::TimeSpells(7, [&] { return SpellMs([&] { screen->FrameTick(); }); });
    bench::ReportSpells("present to an XRGB8888 window surface", ours, copy, 1.2);
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, back->w, back->h, 32, target->format->format);
    const bench::Spells rows = bench::TimeSpells(7, [&] {
        return SpellMs([&] { qevBlitFrame(back, other, SDL_Rect{0, 0, back->w, back->h}); });
    });
    bench::ReportSpells("row copy to a surface of that layout", rows, copy);
    const bench::Spells sdl = bench::TimeSpells(7, [&] {
        return SpellMs([&] {
            SDL_Rect dst{0, 0, back->w, back->h};
            SDL_BlitSurface(back, nullptr, other, &dst);
        });
    });
    bench::ReportSpells("peer: SDL's conversion to that surface", sdl, copy);
    SDL_FreeSurface(other);

    qevScreen::Destroy();
    qevEventManager::Destroy();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
