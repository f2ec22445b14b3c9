// The drawing paths that work from runs, whole rows, vectors or a string's batch of
// glyphs give exactly what plain loops written from the arithmetic give, on random
// pictures, places, clip rectangles and alphas, draw after draw (the blitters keep their
// buffers between calls).
#include <functional>
#include <memory>
#include <random>
#include <string>
#include "EngineTestSupport.h"
#include "engine/qevSprite.h"

using namespace hwtest;

namespace {

constexpr int kW = 160, kH = 120;

uint32_t Blend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }

// Colour bytes blended at a, the destination's alpha byte kept.
uint32_t BlendPixel(uint32_t src, uint32_t dst, uint32_t a) {
    uint32_t out = dst & 0xFF000000u;
    for (int k = 0; k < 24; k += 8) out |= Blend(Byte(src, k), Byte(dst, k), a) << k;
    return out;
}

// A picture with clear margins and rows, opaque stretches, soft edges, clear pixels of
// another colour inside the stretches and runs of every length.
SDL_Surface* RandomFigure(std::mt19937& rng, int w, int h, uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < w) {
            const int kind = static_cast<int>(rng() % 4), length = 1 + static_cast<int>(rng() % 40);
            for (int i = 0; i < length && x < w; ++i, ++x) {
                uint32_t a = 0;
                if (kind == 1) a = 255;
                if (kind == 2) a = rng() & 0xFF;
                if (kind == 3) a = (rng() % 3 == 0) ? 0 : 255;
                PixelAt(s, x, y) = a ? (a << 24) | (rng() & 0xFFFFFFu) : 0;
            }
        }
    }
    return s;
}

class DrawPathTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeScreen(kW, kH);
    }
    void RandomBack() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) Px(x, y) = m_rng();
    }
    std::vector<uint32_t> BackPixels() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(Px(x, y));
        return out;
    }
    // A random clip rectangle, now and then the whole screen.
    qevRect RandomClip() {
        if (m_rng() % 3 == 0) return qevRect{0, 0, kW, kH};
        const int l = static_cast<int>(m_rng() % (kW / 2)), t = static_cast<int>(m_rng() % (kH / 2));
        return qevRect{l, t, l + 1 + static_cast<int>(m_rng() % (kW - l)),
                       t + 1 + static_cast<int>(m_rng() % (kH - t))};
    }
    static bool Inside(const qevRect& c, int x, int y) {
        return x >= c.left && x < c.right && y >= c.top && y < c.bottom && x >= 0 && y >= 0 && x < kW && y < kH;
    }
    int Random(int lo, int hi) { return lo + static_cast<int>(m_rng() % static_cast<uint32_t>(hi - lo + 1)); }

    std::mt19937 m_rng{20261219};
};

// The destination a draw of every pixel of a box gives: want(x, y, d) for each pixel of
// the box inside the clip and the screen, the rest left.
std::vector<uint32_t> Expected(const std::vector<uint32_t>& before, const qevRect& clip, int x0, int y0, int w, int h,
                               const std::function<uint32_t(int, int, uint32_t)>& want) {
    std::vector<uint32_t> out = before;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int x = x0 + i, y = y0 + j;
            if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom && x >= 0 && y >= 0 && x < kW &&
                y < kH)
                out[static_cast<size_t>(y) * kW + x] = want(i, j, out[static_cast<size_t>(y) * kW + x]);
        }
    return out;
}

}  // namespace

// A figure from its runs at a partial alpha: every pixel of the cell's box is blended at
// a' = (a x A + 127) >> 8, clear ones included, in sheets cut into bands and in pictures
// whose clear pixels are not black.
TEST_F(DrawPathTest, FadedFiguresBlendEveryPixelOfTheBox) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int columns = Random(1, 4), rows = Random(1, 3);
        const int fw = Random(3, 60), fh = Random(1, 40);
        SDL_Surface* sheet = RandomFigure(m_rng, fw * columns, fh * rows);
        const uint32_t clearValue = round % 2 ? 0x00FFFFFFu & m_rng() : 0;
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < sheet->w; ++x)
                if (PixelAt(sheet, x, y) >> 24 == 0) PixelAt(sheet, x, y) = clearValue;
        const std::string name = "faded" + std::to_string(round) + ".png";
        ASSERT_TRUE(SavePng(sheet, m_dir + "/" + name));
        qevImageGrid grid(name.c_str(), columns, rows);
        ASSERT_NE(grid.Impl()->sprite, nullptr);
        for (int draw = 0; draw < 4; ++draw) {
            const int frame = Random(0, columns * rows - 1);
            const int x = Random(-fw, kW), y = Random(-fh, kH);
            const float alpha = (m_rng() % 254 + 1) / 256.0f;
            const qevRect clip = RandomClip();
            RandomBack();
            const std::vector<uint32_t> before = BackPixels();
            m_screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
            m_screen->DrawFrameAlpha(&grid, x, y, frame, alpha);
            m_screen->ResetClipRect();
            const int A = static_cast<int>(alpha * 255.0f + 0.5f);
            const int left = (frame % columns) * fw, top = (frame / columns) * fh;
            const auto want = Expected(before, clip, x, y, fw, fh, [&](int i, int j, uint32_t d) {
                const uint32_t s = PixelAt(sheet, left + i, top + j);
                return BlendPixel(s, d, ((s >> 24) * static_cast<uint32_t>(A) + 127) >> 8);
            });
            ASSERT_EQ(BackPixels(), want) << "frame " << frame << " at " << x << "," << y << " alpha " << alpha;
        }
        SDL_FreeSurface(sheet);
    }
}

// The tinted draw of a picture with alpha, from runs, from a surface in the back buffer's
// layout and from one with red and blue swapped: c' = ((s x (255 - tA)) >> 8) +
// ((tint x tA) >> 8), a scaled to a x A / 255, every pixel of the box blended as
// ((d x (255 - a)) >> 8) + ((c' x a) >> 8).
TEST_F(DrawPathTest, TintedDrawsMixTheTintIntoEveryPixel) {
    for (int round = 0; round < 48; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int w = Random(1, 70), h = Random(1, 30);
        const int kind = round % 3;  // runs, ARGB surface, ABGR surface
        SDL_Surface* picture = RandomFigure(m_rng, w, h);
        std::unique_ptr<qevImage> image;
        if (kind == 0) {
            const std::string name = "tint" + std::to_string(round) + ".png";
            ASSERT_TRUE(SavePng(picture, m_dir + "/" + name));
            image = std::make_unique<qevImage>(name.c_str());
            ASSERT_NE(image->Impl()->sprite, nullptr);
        } else {
            image = std::make_unique<qevImage>(1, 1, true);
            SDL_FreeSurface(image->Impl()->surface);
            image->Impl()->surface =
                SDL_ConvertSurfaceFormat(picture, kind == 1 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888, 0);
            image->Impl()->hasAlpha = true;
        }
        const qevColor tint(static_cast<uint8_t>(m_rng()), static_cast<uint8_t>(m_rng()), static_cast<uint8_t>(m_rng()),
                            static_cast<uint8_t>(1 + m_rng() % 255));
        const float alpha = round % 4 == 0 ? 1.0f : (m_rng() % 256) / 255.0f + 0.001f;
        const int x = Random(-w, kW), y = Random(-h, kH);
        const qevRect clip = RandomClip();
        RandomBack();
        const std::vector<uint32_t> before = BackPixels();
        m_screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
        m_screen->DrawImageTinted(image.get(), x, y, tint, alpha, 1.0f);
        m_screen->ResetClipRect();
        const uint32_t A = static_cast<uint32_t>(std::min(alpha, 1.0f) * 255.0f), tA = tint.a;
        const uint32_t t[3] = {tint.b, tint.g, tint.r};
        const auto want = Expected(before, clip, x, y, w, h, [&](int i, int j, uint32_t d) {
            const uint32_t s = PixelAt(picture, i, j);
            uint32_t a = s >> 24;
            if (A != 255) a = a * A / 255;
            uint32_t out = d & 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const uint32_t c = ((Byte(s, 8 * k) * (255 - tA)) >> 8) + ((t[k] * tA) >> 8);
                out |= (((Byte(d, 8 * k) * (255 - a)) >> 8) + ((c * a) >> 8)) << (8 * k);
            }
            return out;
        });
        ASSERT_EQ(BackPixels(), want) << "kind " << kind << " at " << x << "," << y << " alpha " << alpha;
        SDL_FreeSurface(picture);
    }
}

// Enlarged pictures, from runs and from surfaces, at full strength and faded: destination
// (i, j) takes the source pixel at the truncated running sums of the steps; clear source
// pixels leave the destination, the rest blend at their alpha (times A when faded).
TEST_F(DrawPathTest, EnlargedPicturesTakeTheNearestSourcePixel) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int w = Random(1, 50), h = Random(1, 30);
        SDL_Surface* picture = RandomFigure(m_rng, w, h);
        const std::string name = "big" + std::to_string(round) + ".png";
        ASSERT_TRUE(SavePng(picture, m_dir + "/" + name));
        qevImage runs(name.c_str());
        qevImage surface(1, 1, true);
        SDL_FreeSurface(surface.Impl()->surface);
        surface.Impl()->surface = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        surface.Impl()->hasAlpha = true;
        for (qevImage* image : {&runs, &surface}) {
            const int percent = Random(101, 400);
            const float scale = percent / 100.0f;
            const int dw = static_cast<int>(w * scale), dh = static_cast<int>(h * scale);
            if (dw > kW || dh > kH) continue;
            const int x = Random(0, kW - dw), y = Random(0, kH - dh);
            const float alpha = round % 2 ? 1.0f : (1 + m_rng() % 254) / 255.0f;
            RandomBack();
            const std::vector<uint32_t> before = BackPixels();
            m_screen->DrawImageAlphaScaled(image, x, y, alpha, percent, false);
            const int A = static_cast<int>(alpha * 255.0f + 0.5f);
            const double stepX = static_cast<double>(w) / dw, stepY = static_cast<double>(h) / dh;
            std::vector<int> cols, rows;
            for (double acc = 0; static_cast<int>(cols.size()) < dw; acc += stepX)
                cols.push_back(std::min(static_cast<int>(acc), w - 1));
            for (double acc = 0; static_cast<int>(rows.size()) < dh; acc += stepY)
                rows.push_back(std::min(static_cast<int>(acc), h - 1));
            const auto want = Expected(before, qevRect{0, 0, kW, kH}, x, y, dw, dh, [&](int i, int j, uint32_t d) {
                const uint32_t s = PixelAt(picture, cols[i], rows[j]), a = s >> 24;
                if (a == 0) return d;
                return BlendPixel(s, d, alpha == 1.0f ? a : (a * static_cast<uint32_t>(A) + 127) >> 8);
            });
            ASSERT_EQ(BackPixels(), want) << percent << " % at " << x << "," << y << " alpha " << alpha
                                          << (image == &runs ? " from runs" : " from a surface");
        }
        SDL_FreeSurface(picture);
    }
}

// A string's glyphs, drawn as a batch, in order: at full strength a clear glyph pixel
// leaves the destination, an opaque one is copied whole and the rest blend at their
// alpha; faded text blends every pixel of each glyph at a' = (a x A + 127) >> 8. The
// game's own font, in random colours, places and clip rectangles, lines included.
TEST_F(DrawPathTest, TextDrawsEachGlyphAsThePlainBlendDoes) {
    delete m_state;
    m_state = new TestGameState(std::string(HW_SOURCE_DIR) + "/assets/images");
    Segoe24 font;
    ASSERT_TRUE(font.Impl()->IsLoaded());
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:!?'-\n";
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::string text;
        for (int n = Random(1, 300); n > 0; --n) text += letters[m_rng() % (sizeof letters - 1)];
        const qevColor color(static_cast<uint8_t>(m_rng()), static_cast<uint8_t>(m_rng()),
                             static_cast<uint8_t>(m_rng()),
                             round % 3 == 0 ? 255 : static_cast<uint8_t>(1 + m_rng() % 255));
        const int x0 = Random(-40, kW), y0 = Random(-30, kH);
        const qevRect clip = RandomClip();
        RandomBack();
        std::vector<uint32_t> want = BackPixels();
        m_screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
        m_screen->DrawText(text.c_str(), x0, y0, color, &font);
        m_screen->ResetClipRect();
        SDL_Surface* ink = font.Impl()->GetTintedSurface(color);
        ASSERT_NE(ink, nullptr);
        const int A = color.a == 255 ? 256 : static_cast<int>(color.a / 255.0f * 255.0f + 0.5f);
        int x = x0, y = y0;
        for (unsigned char c : text) {
            if (c == '\n') {
                x = x0;
                y += font.Impl()->GetLineHeight();
                continue;
            }
            qevRect g;
            font.Impl()->GetGlyphRect(c, g);
            if (g.Width() == 0) continue;
            want = Expected(want, clip, x, y, g.Width(), g.Height(), [&](int i, int j, uint32_t d) {
                const uint32_t s = PixelAt(ink, g.left + i, g.top + j), a = s >> 24;
                if (A != 256) return BlendPixel(s, d, (a * static_cast<uint32_t>(A) + 127) >> 8);
                if (a == 0) return d;
                if (a == 255) return s;
                return BlendPixel(s, d, a);
            });
            x += g.Width() + font.Impl()->GetSpacing();
        }
        ASSERT_EQ(BackPixels(), want) << "\"" << text << "\" at " << x0 << "," << y0 << " alpha " << int(color.a);
    }
}
