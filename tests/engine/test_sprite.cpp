// Pictures kept as runs: the runs give back every pixel, a loaded picture draws the same
// from its runs as from its whole surface on every path, and code that reads pixels
// still gets them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "engine/qevSprite.h"
#include "DecodeCompare.h"
#include "EngineTestSupport.h"
#include "ScratchDir.h"
#include "TestGameState.h"

using hwtest::PixelAt;
using hwtest::SavePng;

namespace {

// A figure-like picture: clear rows and margins, opaque middles, soft edges, short
// clear gaps and lone opaque pixels.
SDL_Surface* FigureSurface(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = std::abs(x - w / 2), reach = (y % 7 == 0) ? 0 : w / 3;
            uint32_t a = 0;
            if (dx < reach - 3)
                a = 255;
            else if (dx < reach)
                a = 60 * (reach - dx);
            if (x % 11 == 0 && a == 255) a = 0;  // a short clear gap
            if (x == 2 && y % 3 == 0) a = 255;   // a lone opaque pixel
            const uint32_t colour = rng() & 0xFFFFFFu;
            PixelAt(s, x, y) = a ? (a << 24) | colour : 0;
        }
    }
    return s;
}

}  // namespace

TEST(Sprite, RunsGiveBackEveryPixel) {
    SDL_Surface* s = FigureSurface(53, 40, 3);
    std::unique_ptr<qevSprite> sprite(qevSprite::FromSurface(s));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width(), 53);
    EXPECT_EQ(sprite->Height(), 40);
    std::vector<uint32_t> row(20);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 53; ++x) ASSERT_EQ(sprite->PixelAt(x, y), PixelAt(s, x, y)) << x << "," << y;
        sprite->DecodeRow(y, 17, 37, row.data());
        for (int x = 17; x < 37; ++x) ASSERT_EQ(row[x - 17], PixelAt(s, x, y));
        for (const qevSprite::Run* r = sprite->RunsBegin(0, y); r != sprite->RunsEnd(0, y); ++r)
            for (int x = r->x; x < r->x + r->length; ++x) {
                if (r->opaque) {
                    ASSERT_EQ(PixelAt(s, x, y) >> 24, 255u);
                }
            }
    }
    // Cut into bands (a sheet's frames), the same pixels.
    std::unique_ptr<qevSprite> banded(sprite->Rebanded(10));
    EXPECT_EQ(banded->BandWidth(), 10);
    for (int y = 0; y < 40; ++y) {
        banded->DecodeRow(y, 7, 27, row.data());
        for (int x = 7; x < 27; ++x) ASSERT_EQ(row[x - 7], PixelAt(s, x, y));
        for (int x = 0; x < 53; ++x) ASSERT_EQ(banded->PixelAt(x, y), PixelAt(s, x, y)) << x << "," << y;
    }
    EXPECT_EQ(sprite->PixelAt(-1, 0), 0u);
    EXPECT_EQ(sprite->PixelAt(0, 40), 0u);
    // Far smaller than the surface: clear pixels are not kept.
    EXPECT_LT(sprite->Bytes(), size_t(53 * 40 * 4));
    SDL_Surface* whole = sprite->ToSurface();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 53; ++x) ASSERT_EQ(PixelAt(whole, x, y), PixelAt(s, x, y));
    SDL_FreeSurface(whole);
    // Clear pixels of differing colours are kept as a surface: the box shrink averages them.
    PixelAt(s, 0, 0) = 0x00FFFFFFu;
    EXPECT_EQ(qevSprite::FromSurface(s), nullptr);
    SDL_FreeSurface(s);
}

// Rows handed over one at a time make the runs the whole surface makes, cut into bands
// the same, for widths that end a row at every place of four pixels; one builder serves
// picture after picture, larger and smaller.
TEST(Sprite, TheRowBuilderMakesTheWholeSurfacesRuns) {
    qevSprite::Builder builder;
    for (int w : {53, 1, 2, 3, 4, 5, 8, 13, 200}) {
        for (int band : {0, 1, 3, 10, w - 1, w, w + 2}) {
            SCOPED_TRACE(std::to_string(w) + " band " + std::to_string(band));
            SDL_Surface* s = FigureSurface(w, 21, uint32_t(w * 31 + band));
            std::unique_ptr<qevSprite> whole(qevSprite::FromSurface(s));
            ASSERT_NE(whole, nullptr);
            if (band > 0 && band < w) whole.reset(whole->Rebanded(band));
            builder.Begin(w, 21, band);
            for (int y = 0; y < 21; ++y)
                ASSERT_TRUE(
                    builder.AddRow(reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)));
            std::unique_ptr<qevSprite> built(builder.Finish());
            ASSERT_NE(built, nullptr);
            EXPECT_TRUE(hwtest::SameRuns(*built, *whole));
            SDL_FreeSurface(s);
        }
    }
    // A clear pixel unlike the first clear one: no runs, as FromSurface gives none.
    SDL_Surface* s = FigureSurface(30, 4, 5);
    PixelAt(s, 29, 2) = 0x00FFFFFFu;
    EXPECT_EQ(qevSprite::FromSurface(s), nullptr);
    builder.Begin(30, 4, 7);
    bool all = true;
    for (int y = 0; y < 4; ++y)
        all = builder.AddRow(reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)) && all;
    EXPECT_FALSE(all);
    EXPECT_EQ(builder.Finish(), nullptr);
    SDL_FreeSurface(s);
    builder.Release();
}

class SpriteDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.imageDir = dir.path;
        SDL_Surface* s = FigureSurface(90, 70, 11);
        ASSERT_TRUE(SavePng(s, dir.path + "/figure.png"));
        SDL_FreeSurface(s);
        screen = qevScreen::CreateForTest(200, 160);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { qevScreen::DestroyForTest(); }

    // The back buffer after one draw over a fixed background.
    std::vector<uint32_t> Draw(const std::function<void(qevImageGrid&)>& draw, qevImageGrid& grid) {
        SDL_Surface* bb = screen->Impl()->backBuffer;
        for (int y = 0; y < bb->h; ++y)
            for (int x = 0; x < bb->w; ++x) PixelAt(bb, x, y) = 0xFF000000u | uint32_t(x * 0x010203 + y * 0x030201);
        draw(grid);
        std::vector<uint32_t> out;
        for (int y = 0; y < bb->h; ++y)
            for (int x = 0; x < bb->w; ++x) out.push_back(PixelAt(bb, x, y));
        return out;
    }

    ScratchDir dir;
    TestGameState state;
    qevScreen* screen = nullptr;
};

TEST_F(SpriteDrawTest, RunsDrawAsTheWholeSurfaceDoesOnEveryPath) {
    // clang-format off
    const std::vector<std::pair<std::string, std::function<void(qevScreen*, qevImageGrid&)>>> draws = {
        {"plain", [](qevScreen* s, qevImageGrid& g) { s->DrawFrame(&g, 13, 9, 1); }},
        {"clipped", [](qevScreen* s, qevImageGrid& g) { s->DrawFrame(&g, -20, 130, 2); }},
        {"alpha", [](qevScreen* s, qevImageGrid& g) { s->DrawFrameAlpha(&g, 40, 30, 3, 0.45f); }},
        {"shrunk", [](qevScreen* s, qevImageGrid& g) { s->DrawFrameAlphaScaled(&g, 30, 20, 0, 1.0f, 60, true); }},
        {"shrunk faded", [](qevScreen* s, qevImageGrid& g) { s->DrawFrameAlphaScaled(&g, 5, 5, 2, 0.6f, 37, false); }},
        {"enlarged", [](qevScreen* s, qevImageGrid& g) { s->DrawFrameScaled(&g, -10, 40, 1, 230, false); }},
        {"tinted", [](qevScreen* s, qevImageGrid& g) { s->DrawFrameTinted(&g, 60, 50, 3, qevColor(9, 99, 199, 77), 0.8f, 1); }},
        {"whole", [](qevScreen* s, qevImageGrid& g) { s->DrawImageAlpha(&g, 50, 40, 1.0f); }},
    };
    // clang-format on
    for (const auto& [name, draw] : draws) {
        SCOPED_TRACE(name);
        qevImageGrid runs("figure.png", 2, 2), whole("figure.png", 2, 2);
        ASSERT_NE(runs.Impl()->sprite, nullptr);
        ASSERT_NE(whole.GetSurface(), nullptr);  // the whole surface from here on
        ASSERT_EQ(whole.Impl()->sprite, nullptr);
        const auto a = Draw([&](qevImageGrid& g) { draw(screen, g); }, runs);
        const auto b = Draw([&](qevImageGrid& g) { draw(screen, g); }, whole);
        ASSERT_EQ(a, b);
        ASSERT_NE(runs.Impl()->sprite, nullptr);  // drawing never needed the whole surface
    }
}

TEST_F(SpriteDrawTest, PixelReadsAndShapeTestsUseTheRuns) {
    SDL_Surface* s = FigureSurface(90, 70, 11);
    qevImageGrid grid("figure.png", 2, 2);
    EXPECT_EQ(grid.GetWidth(), 90);
    EXPECT_EQ(grid.GetHeight(), 70);
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 45; ++x)
            ASSERT_EQ(grid.IsOpaqueAtFrame(3, x, y), (PixelAt(s, 45 + x, 35 + y) >> 24) != 0) << x << "," << y;
    EXPECT_NE(grid.Impl()->sprite, nullptr);
    // Code that asks for the surface gets every pixel.
    SDL_Surface* whole = grid.GetSurface();
    ASSERT_NE(whole, nullptr);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x) ASSERT_EQ(PixelAt(whole, x, y), PixelAt(s, x, y));
    SDL_FreeSurface(s);
}

// Shrunk cells are kept from draw to draw: each draw, whole or cut by a clip, gives the
// pixels of its own cell of its own picture, drawn from the whole surface, also when
// another cell of the same size was shrunk alike just before, and when a picture goes and
// another of the same size and other pixels comes after it.
TEST_F(SpriteDrawTest, KeptShrinksGiveThePixelsOfTheirOwnCell) {
    struct Case {
        const char* name;
        int frame, percent;
        float alpha;
        qevRect clip;  // empty: none
    };
    const Case cases[] = {
        {"half, whole", 1, 50, 1.0f, {}},
        {"half again, cut", 1, 50, 1.0f, {20, 28, 41, 39}},
        {"another cell alike", 2, 50, 1.0f, {}},
        {"two fifths, faded", 3, 40, 0.5f, {}},
        {"most, cut on the left", 0, 83, 1.0f, {37, 0, 200, 160}},
    };
    for (uint32_t seed : {21u, 22u, 23u}) {
        SDL_Surface* s = FigureSurface(90, 70, seed);
        ASSERT_TRUE(SavePng(s, dir.path + "/figure.png"));
        SDL_FreeSurface(s);
        qevImageGrid runs("figure.png", 2, 2), whole("figure.png", 2, 2);
        ASSERT_NE(runs.Impl()->sprite, nullptr);
        ASSERT_NE(whole.GetSurface(), nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            auto draw = [&](qevImageGrid& g) {
                if (c.clip.right > c.clip.left)
                    screen->SetClipRect(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
                screen->DrawFrameAlphaScaled(&g, 24, 22, c.frame, c.alpha, c.percent, false);
                screen->ResetClipRect();
            };
            ASSERT_EQ(Draw(draw, runs), Draw(draw, whole));
        }
    }
}
