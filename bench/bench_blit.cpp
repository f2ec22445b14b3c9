// Blitter throughput on 1024 x 768 images: the engine's blend paths side by side with
// SDL's own alpha blit and pixman's OVER composite, in megapixels per second.
#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "engine/qevFont.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "TestGameState.h"

namespace {

// Times each kind of draw three times, once per library, all into the same back buffer: the engine
// through its screen, SDL on the surface itself, pixman through a wrapper over the same memory.
// Each section of main takes its figures from Measure and hands them to Report, which prints one
// line with the ratios. The sections share the source image, so alpha, colour and transform set on
// it for one measurement are put back before the next section relies on them. The figure cells and
// the text are passed over with a message when their pictures cannot be loaded.
constexpr int kW = 1024, kH = 768;

// The game's own font images, straight from the source tree.
class BenchState : public TestGameState {
public:
    BenchState() : TestGameState(std::string(HW_SOURCE_DIR) + "/assets/images") {}
};

// Megapixels per second of a step that touches `pixels` pixels: the best of five spells
// of about 0.06 s, so that a busy machine does not set one side's figure.
double Measure(double pixels, const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    // One untimed call first, so that work done only once, such as filling caches, stays out of
    // the spells.
    step();
    double best = 0;
    for (int spell = 0; spell < 5; ++spell) {
        int runs = 0;
        auto start = Clock::now();
        double seconds = 0;
        // The body runs before the test, so runs is at least 1 even when a single step takes
        // longer than the spell.
        do {
            step();
            ++runs;
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        } while (seconds < 0.06);
        // For example, 30 runs of 786432 pixels in 0.06 s give 393.2 megapixels per second. The
        // product is formed in double, so many runs cannot overflow it.
        best = std::max(best, pixels * runs / seconds / 1e6);
    }
    return best;
}

// The library whose figure the target is held against; both ratios are printed either way.
enum class Peer { Pixman, Sdl };

// With a target (ours / the peer at least that), its verdict follows.
void Report(const char* name, double ours, double sdl, double pix, double target = 0, Peer peer = Peer::Pixman) {
    // Ratios are ours over theirs, so above 1 the engine is the faster.
    printf("%-40s %9.1f %9.1f %9.1f   %6.2fx %6.2fx", name, ours, sdl, pix, ours / sdl, ours / pix);
    // With ours 300, pixman 200 and a target of 1.2, 1.5 passes as ok. A target of 0 leaves the
    // verdict out.
    if (target > 0) printf("   %s", ours / (peer == Peer::Sdl ? sdl : pix) >= target ? "ok" : "SLOW");
    printf("\n");
}

// The pixman image uses the surface's pixels in place and does not own them: the surface must
// outlive it, and must be 32 bits a pixel with alpha in the top byte.
pixman_image_t* Wrap(SDL_Surface* s) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, s->w, s->h, static_cast<uint32_t*>(s->pixels), s->pitch);
}

// A one-colour image for the mask argument of a composite, where its alpha scales the source. The
// alpha must lie in 0 to 1: 0.5 becomes 32767 of 65535. The caller releases it.
pixman_image_t* SolidAlpha(double alpha) {
    pixman_color_t c{0, 0, 0, static_cast<uint16_t>(alpha * 0xFFFF)};
    return pixman_image_create_solid_fill(&c);
}

// pixman's transform leads from destination to source, hence the inverse: at scale 0.5 each output
// pixel steps 2 source pixels. It stays on the image until it is replaced or cleared, so callers
// clear it after measuring.
void SetScale(pixman_image_t* src, double scale, pixman_filter_t filter) {
    pixman_transform_t t;
    pixman_transform_init_scale(&t, pixman_double_to_fixed(1.0 / scale), pixman_double_to_fixed(1.0 / scale));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, filter, nullptr, 0);
}

}  // namespace

int main() {
    BenchState state;
    qevScreen* screen = qevScreen::CreateForTest(kW, kH);
    SDL_Surface* back = screen->Impl()->backBuffer;
    // Nothing clears the buffer later; each draw blends over what the one before left.
    SDL_FillRect(back, nullptr, 0xFF336699);

    // A sprite sheet-like source with every alpha level.
    qevImage image(1, 1, true);
    // The 1 x 1 surface is freed before its pointer is overwritten. The new one is left to the
    // image, which is why the end of main frees solid but not src.
    SDL_FreeSurface(image.Impl()->surface);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    image.Impl()->surface = src;
    for (int y = 0; y < kH; ++y) {
        // Rows are found through the pitch, in bytes, because a surface may pad them.
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
        // As 7 is odd, any 256 neighbouring pixels of a row take all 256 alpha values, so no long
        // opaque or clear stretch arises. At x 10, y 5 the alpha is 85, red 130, green 25 and blue
        // 15.
        for (int x = 0; x < kW; ++x)
            row[x] = (static_cast<uint32_t>((x * 7 + y * 3) & 0xFF) << 24) | ((x * 13u & 0xFF) << 16) |
                     ((y * 5u & 0xFF) << 8) | ((x ^ y) & 0xFF);
    }
    // Without this mode SDL would copy the pixels instead of blending them.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    // SDL's side of a fill: a solid surface blended with its alpha.
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(solid, nullptr, 0xFFC08040);
    SDL_SetSurfaceBlendMode(solid, SDL_BLENDMODE_BLEND);

    pixman_image_t* pixBack = Wrap(back);
    pixman_image_t* pixSrc = Wrap(src);
    pixman_image_t* half = SolidAlpha(0.5);
    // pixman wants 16-bit channels already multiplied by alpha: 0.75, 0.5 and 0.25 at alpha 0.5
    // become 0.375, 0.25 and 0.125 of 0x10000, the same colour the engine's fill is given.
    pixman_color_t fillColor{0x6000, 0x4000, 0x2000, 0x8000};
    pixman_image_t* pixFill = pixman_image_create_solid_fill(&fillColor);
    const double full = static_cast<double>(kW) * kH;

    printf("%-40s %9s %9s %9s   %7s %7s\n", "megapixels per second", "ours", "SDL", "pixman", "/SDL", "/pixman");

    // Unscaled partial alpha.
    {
        double ours = Measure(full, [&] { screen->DrawImageAlpha(&image, 0, 0, 0.5f); });
        // SDL takes the strength as state of the surface, 128 of 255 for a half, so it has to
        // return to 255 or the later blits of src would be faded too.
        SDL_SetSurfaceAlphaMod(src, 128);
        double sdl = Measure(full, [&] {
            // SDL ignores the width and height here and writes the clipped rectangle back, so each
            // call starts with a new one.
            SDL_Rect d{0, 0, 0, 0};
            SDL_BlitSurface(src, nullptr, back, &d);
        });
        SDL_SetSurfaceAlphaMod(src, 255);
        double pix = Measure(
            full, [&] { pixman_image_composite32(PIXMAN_OP_OVER, pixSrc, half, pixBack, 0, 0, 0, 0, 0, 0, kW, kH); });
        Report("blit at alpha 0.5", ours, sdl, pix);
    }
    // Filled rectangle at partial alpha.
    {
        double ours = Measure(full, [&] {
            qevRect r{0, 0, kW, kH};
            screen->FillRectRGBA(r, 0.75f, 0.5f, 0.25f, 0.5f);
        });
        SDL_SetSurfaceAlphaMod(solid, 128);
        double sdl = Measure(full, [&] {
            SDL_Rect d{0, 0, 0, 0};
            SDL_BlitSurface(solid, nullptr, back, &d);
        });
        double pix = Measure(full, [&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pixFill, nullptr, pixBack, 0, 0, 0, 0, 0, 0, kW, kH);
        });
        Report("fill at alpha 0.5", ours, sdl, pix);
    }
    // Shrinking to 50 % and enlarging to 200 % (output pixels).
    {
        // Throughput counts the pixels written, 512 x 384, not the source pixels read.
        const double quarter = full / 4;
        double ours = Measure(quarter, [&] { screen->DrawImageScaled(&image, 0, 0, 50, false); });
        double sdl = Measure(quarter, [&] {
            SDL_Rect d{0, 0, kW / 2, kH / 2};
            SDL_BlitScaled(src, nullptr, back, &d);
        });
        SetScale(pixSrc, 0.5, PIXMAN_FILTER_BILINEAR);
        double pix = Measure(quarter, [&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pixSrc, nullptr, pixBack, 0, 0, 0, 0, 0, 0, kW / 2, kH / 2);
        });
        // Back to one to one, as pixSrc is drawn unscaled again in the tinted section.
        pixman_image_set_transform(pixSrc, nullptr);
        Report("scaled to 50 % (target 1.0x pixman)", ours, sdl, pix, 1.0);

        // The clip keeps the enlarged image to the screen: half the source is drawn.
        double oursUp = Measure(full, [&] { screen->DrawImageScaled(&image, 0, 0, 200, false); });
        double sdlUp = Measure(full, [&] {
            // SDL gets just the top left 512 x 384 of the source, which doubled fills the screen
            // exactly.
            SDL_Rect s{0, 0, kW / 2, kH / 2}, d{0, 0, kW, kH};
            SDL_BlitScaled(src, &s, back, &d);
        });
        SetScale(pixSrc, 2.0, PIXMAN_FILTER_NEAREST);
        double pixUp = Measure(full, [&] {
            pixman_image_composite32(PIXMAN_OP_OVER, pixSrc, nullptr, pixBack, 0, 0, 0, 0, 0, 0, kW, kH);
        });
        pixman_image_set_transform(pixSrc, nullptr);
        Report("scaled to 200 % (target 1.2x pixman)", oursUp, sdlUp, pixUp, 1.2);
    }
    // Figure cells of the real body sheet at natural size, full strength: the runs
    // against SDL's blit and pixman's OVER of the same cells from the whole sheet.
    {
        qevImageGrid sheet("male_bodies00.png", 32, 50);
        SDL_Surface* loaded = IMG_Load((std::string(HW_SOURCE_DIR) + "/assets/images/male_bodies00.png").c_str());
        // Converted because Wrap expects this layout. The result is a separate surface, so the
        // loaded one can go at once.
        SDL_Surface* whole = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        // The width is checked too, since it divides below.
        if (!whole || sheet.GetFrameWidth() <= 0) {
            printf("figure cells: sheet missing\n");
        } else {
            SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_BLEND);
            const int fw = sheet.GetFrameWidth(), fh = sheet.GetFrameHeight();
            // Whole cells only: cells of 40 x 60 would give 25 across and 12 down, 300 in all,
            // with the remainder of the screen left undrawn.
            const int across = kW / fw, down = kH / fh, cells = across * down;
            const double pixels = static_cast<double>(cells) * fw * fh;
            // Steps of 37 scatter the reads over the sheet, and all three sides draw the same
            // cells. With 1600 frames, i = 50 gives frame 250, which is column 26 of row 7 at 32
            // frames a row.
            auto cellOf = [&](int i) { return (i * 37) % sheet.GetFrameCount(); };
            double ours = Measure(pixels, [&] {
                for (int i = 0; i < cells; ++i)
                    screen->DrawFrame(&sheet, (i % across) * fw, (i / across) * fh, cellOf(i));
            });
            double sdl = Measure(pixels, [&] {
                for (int i = 0; i < cells; ++i) {
                    const int f = cellOf(i);
                    SDL_Rect sr{(f % 32) * fw, (f / 32) * fh, fw, fh}, dr{(i % across) * fw, (i / across) * fh, 0, 0};
                    SDL_BlitSurface(whole, &sr, back, &dr);
                }
            });
            pixman_image_t* pixSheet = Wrap(whole);
            double pix = Measure(pixels, [&] {
                for (int i = 0; i < cells; ++i) {
                    const int f = cellOf(i);
                    pixman_image_composite32(PIXMAN_OP_OVER, pixSheet, nullptr, pixBack, (f % 32) * fw, (f / 32) * fh,
                                             0, 0, (i % across) * fw, (i / across) * fh, fw, fh);
                }
            });
            Report("figure cells (target 1.5x pixman)", ours, sdl, pix, 1.5);

            // The same cells faded to half: every pixel of each cell is blended.
            double oursFaded = Measure(pixels, [&] {
                for (int i = 0; i < cells; ++i)
                    screen->DrawFrameAlpha(&sheet, (i % across) * fw, (i / across) * fh, cellOf(i), 0.5f);
            });
            SDL_SetSurfaceAlphaMod(whole, 128);
            double sdlFaded = Measure(pixels, [&] {
                for (int i = 0; i < cells; ++i) {
                    const int f = cellOf(i);
                    SDL_Rect sr{(f % 32) * fw, (f / 32) * fh, fw, fh}, dr{(i % across) * fw, (i / across) * fh, 0, 0};
                    SDL_BlitSurface(whole, &sr, back, &dr);
                }
            });
            SDL_SetSurfaceAlphaMod(whole, 255);
            double pixFaded = Measure(pixels, [&] {
                for (int i = 0; i < cells; ++i) {
                    const int f = cellOf(i);
                    pixman_image_composite32(PIXMAN_OP_OVER, pixSheet, half, pixBack, (f % 32) * fw, (f / 32) * fh, 0,
                                             0, (i % across) * fw, (i / across) * fh, fw, fh);
                }
            });
            Report("figure cells at alpha 0.5", oursFaded, sdlFaded, pixFaded);
            // Below 1, fading costs the engine more than drawing at full strength.
            printf("%-40s %9.2fx\n", "  faded beside full strength (ours)", oursFaded / ours);
            // The wrapper goes first, since it points into the pixels of whole.
            pixman_image_unref(pixSheet);
            SDL_FreeSurface(whole);
        }
    }
    // Tinted draw of an image with alpha.
    {
        double ours =
            Measure(full, [&] { screen->DrawImageTinted(&image, 0, 0, qevColor(255, 200, 0, 128), 0.75f, 1); });
        SDL_SetSurfaceColorMod(src, 255, 200, 0);
        // 191 is 0.75 x 255 rounded down. pixman's side below carries this strength as a mask,
        // without the colour.
        SDL_SetSurfaceAlphaMod(src, 191);
        double sdl = Measure(full, [&] {
            SDL_Rect d{0, 0, 0, 0};
            SDL_BlitSurface(src, nullptr, back, &d);
        });
        SDL_SetSurfaceColorMod(src, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(src, 255);
        pixman_image_t* mask = SolidAlpha(0.75);
        double pix = Measure(
            full, [&] { pixman_image_composite32(PIXMAN_OP_OVER, pixSrc, mask, pixBack, 0, 0, 0, 0, 0, 0, kW, kH); });
        pixman_image_unref(mask);
        Report("tinted draw (target 1.0x pixman)", ours, sdl, pix, 1.0);
    }
    // Text: many short glyph runs over the whole screen.
    {
        Segoe24 font;
        if (!font.Impl()->IsLoaded()) {
            printf("text: font image missing\n");
        } else {
            std::string text;
            for (int line = 0; line < 38; ++line) {
                // 24 words are eight rounds of the three, 15 characters a round, so 120 characters
                // a line.
                for (int word = 0; word < 24; ++word)
                    text += (word % 3 == 0) ? "the " : (word % 3 == 1) ? "Hey, " : "a cat ";
                text += "\n";
            }
            // Glyph rectangles drawn, for SDL and pixman and for the pixel count.
            struct Glyph {
                // The glyph's place in the font image; x and y are its place on the screen.
                qevRect r;
                int x, y;
            };
            std::vector<Glyph> glyphs;
            double pixels = 0;
            int x = 0, y = 0;
            for (char c : text) {
                if (c == '\n') {
                    x = 0;
                    y += font.GetTextHeight(nullptr);
                    continue;
                }
                qevRect r;
                font.Impl()->GetGlyphRect(c, r);
                // A glyph without width is neither drawn nor counted, and does not move x.
                if (r.Width() == 0) continue;
                // Glyphs that would cross the right or bottom edge are left out of the list and
                // the pixel count, though x still moves on.
                if (x + r.Width() <= kW && y + r.Height() <= kH) {
                    glyphs.push_back({r, x, y});
                    pixels += r.Width() * r.Height();
                }
                x += r.Width();
            }
            const qevColor gold(250, 200, 40, 255);
            // Fetched before the timing, so SDL and pixman blit glyphs that are already coloured.
            SDL_Surface* tinted = font.Impl()->GetTintedSurface(gold);
            double ours = Measure(pixels, [&] { screen->DrawText(text.c_str(), 0, 0, gold, &font); });
            double sdl = Measure(pixels, [&] {
                for (const Glyph& g : glyphs) {
                    SDL_Rect s{g.r.left, g.r.top, g.r.Width(), g.r.Height()}, d{g.x, g.y, 0, 0};
                    SDL_BlitSurface(tinted, &s, back, &d);
                }
            });
            pixman_image_t* pixFont = Wrap(tinted);
            double pix = Measure(pixels, [&] {
                for (const Glyph& g : glyphs)
                    pixman_image_composite32(PIXMAN_OP_OVER, pixFont, nullptr, pixBack, g.r.left, g.r.top, 0, 0, g.x,
                                             g.y, g.r.Width(), g.r.Height());
            });
            pixman_image_unref(pixFont);
            char name[64];
            snprintf(name, sizeof name, "text, %zu glyph runs (target 1.0x SDL)", glyphs.size());
            // The one verdict taken against SDL instead of pixman.
            Report(name, ours, sdl, pix, 1.0, Peer::Sdl);
        }
    }

    // The wrappers are released before the surfaces whose memory they use, pixBack before the
    // screen goes with its back buffer.
    pixman_image_unref(pixFill);
    pixman_image_unref(half);
    pixman_image_unref(pixSrc);
    pixman_image_unref(pixBack);
    SDL_FreeSurface(solid);
    qevScreen::DestroyForTest();
    return 0;
}
