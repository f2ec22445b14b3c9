// Frames kept from BeginFrame and drawn at their end, only in the tiles where they differ
// from the last frame: over random sequences of frames made of every kind of draw the
// screen has (moved, faded, scaled, tinted, reordered, added and taken away, the clip
// changing, pictures written between frames and in the middle of one, pictures deleted
// before their frame ends, the back buffer written from outside), each frame's pixels are
// those of drawing it whole, draw by draw as asked, over the last frame's; drawn on one
// thread or in bands side by side.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/qevScreenFrame.h"

using namespace hwtest;

namespace {

constexpr int kW = 256, kH = 192;  // 8 x 6 tiles
constexpr int kGround = 96;
constexpr int kViewBottom = 150, kBandBottom = 170;  // across tile rows 4 and 5

// A picture file of the given size; alpha(x, y) gives each pixel's alpha, the colour is
// a pattern of the seed. Clear pixels are all 0, as the runs want them.
template <class Alpha>
void WritePicture(const std::string& path, int w, int h, int seed, Alpha alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = alpha(x, y);
            PixelAt(s, x, y) = a == 0 ? 0u
                                      : Argb(a, (x * 37 + y * 11 + seed * 50) & 0xFF, (x * 5 + y * 71 + seed) & 0xFF,
                                             (x * y + seed * 13) & 0xFF);
        }
    ASSERT_TRUE(SavePng(s, path));
    SDL_FreeSurface(s);
}

// Clear outside an ellipse, opaque inside a smaller one, a spread of alphas between.
uint32_t FigureAlpha(int x, int y, int w, int h) {
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
    const double d = dx * dx + dy * dy;
    if (d > 1.0) return 0;
    if (d < 0.35) return 255;
    return static_cast<uint32_t>(1 + (x * 31 + y * 17) % 254);
}

enum Kind { kImage, kCell, kScaled, kTinted, kSurface, kFill, kLine, kFading, kText, kShade, kPixels, kKinds };

struct Draw {
    int kind = kImage;
    int x = 0, y = 0, w = 0, h = 0;  // where; a fill's or a block's size, a line's other end
    int frame = 0, percent = 100, variant = 0;
    float alpha = 1.0f, scale = 1.0f;
    bool centred = false, clipped = false;
    qevColor colour{255, 255, 255, 255};
    qevRect clip{0, 0, kW, kH};
};

class FrameKeepTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeScreen(kW, kH);
        WritePicture(m_dir + "/ground.png", kGround, kGround, 1, [](int, int) { return 255u; });
        WritePicture(m_dir + "/figure.png", 37, 45, 2, [](int x, int y) { return FigureAlpha(x, y, 37, 45); });
        WritePicture(m_dir + "/sheet.png", 4 * 23, 2 * 31, 3,
                     [](int x, int y) { return FigureAlpha(x % 23, y % 31, 23, 31); });
        ground = std::make_unique<qevImage>("ground.png");
        figure = std::make_unique<qevImage>("figure.png");
        sheet = std::make_unique<qevImageGrid>("sheet.png", 4, 2);
        ASSERT_NE(ground->Impl()->sprite, nullptr);
        ASSERT_NE(figure->Impl()->sprite, nullptr);
        ASSERT_NE(sheet->Impl()->sprite, nullptr);
        // Pictures held as surfaces: one with alpha, one without (copied where drawn), a
        // pad written in the middle of frames.
        blank = std::make_unique<qevImage>(29, 21, true);
        plain = std::make_unique<qevImage>(33, 17, false);
        pad = std::make_unique<qevImage>(19, 23, true);
        MakeArgb(*blank, 29, 21);
        WriteSurface(*blank, 1);
        WriteSurface(*plain, 2);
        MakeArgb(*pad, 19, 23);
        table = MakeTestFont(m_dir, "font");
        font = std::make_unique<TestFont>("font", table.data(), 1);
        // Two contents of a shade's rows over the whole screen.
        for (int v = 0; v < 2; ++v) {
            shadeAlpha[v].resize(size_t(kW) * kH);
            for (size_t i = 0; i < shadeAlpha[v].size(); ++i) shadeAlpha[v][i] = uint8_t((i * (7 + v * 6)) % 256);
            shadeRows[v].resize(kH);
            for (int y = 0; y < kH; ++y) {
                const int left = (y * 13 + v * 40) % 120, right = left + 40 + (y * 7) % 90;
                if (y % 5 == 4)
                    shadeRows[v][size_t(y)] = qevAlphaRow{};
                else
                    shadeRows[v][size_t(y)] =
                        qevAlphaRow{shadeAlpha[v].data() + size_t(y) * kW + size_t(left), left, right};
            }
        }
        pixels.resize(size_t(40) * 30);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint32_t(i * 2654435761u) | 0xFF000000u;
        reference = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(reference, SDL_BLENDMODE_NONE);
        Noise(7);
    }
    void TearDown() override {
        SDL_FreeSurface(reference);
        font.reset();
        ground.reset();
        figure.reset();
        sheet.reset();
        blank.reset();
        plain.reset();
        pad.reset();
        EngineTest::TearDown();
    }

    // A picture's pixels written through the surface it hands out.
    static void WriteSurface(const qevImage& image, int seed) {
        SDL_Surface* s = image.GetSurface();
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                PixelAt(s, x, y) = Argb(uint32_t((x * 40 + y * 9 + seed * 70) % 256), uint32_t(seed * 30 + x) & 0xFF,
                                        uint32_t(y * 8) & 0xFF, uint32_t(seed * 90) & 0xFF);
    }
    // The same noise in both back buffers, written from outside the screen.
    void Noise(int seed) {
        m_screen->ForgetLastFrame();
        for (SDL_Surface* s : {Back(), reference})
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) PixelAt(s, x, y) = uint32_t(x * 7919 + y * 104729 + seed) * 2246822519u;
    }

    Draw Random(std::mt19937& rng) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Draw d;
        d.kind = pick(0, kKinds - 1);
        d.x = pick(-40, kW);
        d.y = pick(-40, kH);
        d.w = pick(1, 90);
        d.h = pick(1, 70);
        d.frame = pick(0, 7);
        d.variant = pick(0, 3);
        d.alpha = pick(0, 2) == 0 ? 1.0f : float(pick(1, 255)) / 255.0f;
        const int percents[] = {25, 40, 50, 67, 80, 99, 100, 125, 150, 200, 250};
        d.percent = percents[pick(0, 10)];
        d.scale = pick(0, 3) == 0 ? 1.0f : float(pick(30, 260)) / 100.0f;
        d.centred = pick(0, 1) == 1;
        d.colour = qevColor(uint8_t(pick(0, 255)), uint8_t(pick(0, 255)), uint8_t(pick(0, 255)),
                            uint8_t(pick(0, 2) == 0 ? 255 : pick(0, 255)));
        d.clipped = pick(0, 3) == 0;
        const int cx = pick(0, kW - 20), cy = pick(0, kH - 20);
        d.clip = qevRect{cx, cy, cx + pick(10, kW), cy + pick(10, kH)};
        if (d.kind == kPixels) {
            d.w = 40;
            d.h = 30;
            d.x = pick(0, kW - 40);
            d.y = pick(0, kH - 30);
        }
        if (d.kind == kLine || d.kind == kFading) {
            // Ends on the screen mostly: a line with an end outside is not drawn.
            d.x = pick(0, kW - 1);
            d.y = pick(0, kH - 1);
            d.w = pick(0, kW - 1);
            d.h = pick(0, kH - 1);
        }
        return d;
    }
    static void Nudge(Draw& d, std::mt19937& rng) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        switch (pick(0, 4)) {
            case 0:
                d.x += pick(-3, 3);
                d.y += pick(-3, 3);
                break;
            case 1: d.frame = (d.frame + 1) % 8; break;
            case 2: d.alpha = pick(0, 1) ? 1.0f : float(pick(1, 255)) / 255.0f; break;
            case 3:
                d.colour.r = uint8_t(d.colour.r + 40);
                d.variant ^= 1;
                break;
            default:
                d.clip.left += pick(-2, 2);
                d.w += pick(-2, 2);
                break;
        }
        if (d.kind == kPixels) {
            d.w = 40;
            d.h = 30;
            d.x = std::min(std::max(d.x, 0), kW - 40);
            d.y = std::min(std::max(d.y, 0), kH - 30);
        }
        d.w = std::max(d.w, 1);
    }

    void Issue(const Draw& d) {
        qevScreen& s = *m_screen;
        if (d.clipped) s.SetClipRect(d.clip.left, d.clip.top, d.clip.right, d.clip.bottom);
        switch (d.kind) {
            case kImage:
                if (d.alpha == 1.0f)
                    s.DrawImage(figure.get(), d.x, d.y);
                else
                    s.DrawImageAlpha(figure.get(), d.x, d.y, d.alpha);
                break;
            case kCell:
                if (d.variant & 1)
                    s.DrawCell(sheet.get(), d.x, d.y, d.frame / 4, d.frame % 4);
                else
                    s.DrawFrameAlpha(sheet.get(), d.x, d.y, d.frame, d.alpha);
                break;
            case kScaled:
                if (d.variant == 0)
                    s.DrawFrameAlphaScaled(sheet.get(), d.x, d.y, d.frame, d.alpha, d.percent, d.centred);
                else if (d.variant == 1)
                    s.DrawImageAlphaScaled(figure.get(), d.x, d.y, d.alpha, d.percent, d.centred);
                else if (d.variant == 2)
                    s.DrawFrameAlphaScaledF(sheet.get(), d.x, d.y, d.frame, d.alpha, d.scale, d.centred);
                else
                    s.DrawImageScaled(blank.get(), d.x, d.y, d.percent, d.centred);
                break;
            case kTinted:
                if (d.variant == 0)
                    s.DrawFrameTinted(sheet.get(), d.x, d.y, d.frame, d.colour, d.alpha, d.scale);
                else if (d.variant == 1)
                    s.DrawImageTinted(plain.get(), d.x, d.y, d.colour, d.alpha, d.scale);
                else
                    s.DrawImageTinted(blank.get(), d.x, d.y, d.colour, d.alpha, d.scale);
                break;
            case kSurface:
                if (d.variant & 1)
                    s.DrawImageAlpha(plain.get(), d.x, d.y, d.alpha);
                else
                    s.DrawImageAlpha(blank.get(), d.x, d.y, d.alpha);
                break;
            case kFill: {
                qevRect r{d.x, d.y, d.x + d.w, d.y + d.h};
                s.FillRectRGBA(r, d.colour.r / 255.0f, d.colour.g / 255.0f, d.colour.b / 255.0f,
                               d.variant == 0 ? 1.0f : d.alpha);
                break;
            }
            case kLine:
                if (d.variant == 3)
                    s.DrawRect(qevRect{d.x, d.y, (d.x + d.w) / 2, (d.y + d.h) / 2}, d.colour);
                else
                    s.DrawLineRGBA(d.x, d.y, d.w, d.variant == 2 ? d.y : d.h, d.colour.r / 255.0f, 0.5f, 0.25f,
                                   d.alpha);
                break;
            case kFading: s.DrawFadingLine(d.x, d.y, (d.x + d.w) / 2, d.h, d.colour, d.alpha, d.variant * 0.3f); break;
            case kText:
                s.DrawText(d.variant & 1 ? "Kept frames!" : "Some\nWords", d.x, d.y, d.colour, font.get());
                break;
            case kShade: {
                // Rows of the screen from the area's top; a key names their content, and
                // without one they are copied.
                const int top = std::min(std::max(d.y, 0), kH - 1);
                const qevRect area{d.x, top, d.x + d.w * 2, std::min(kH, top + d.h * 2)};
                const qevAlphaRow* rows = shadeRows[d.variant & 1].data() + top;
                const uint64_t key = d.variant >= 2 ? 0 : shadeKey[d.variant & 1];
                s.BlendColourRows(area, d.colour, uint8_t(d.alpha * 255), rows, key);
                break;
            }
            case kPixels: s.CopyPixels(d.x, d.y, 40, 30, 0, pixels.data(), 0); break;
            default: break;
        }
        if (d.clipped) s.ResetClipRect();
    }

    // One frame as the test asks it: the ground at the scroll, then the scene; in the middle
    // of it (before draw `writeAt`) the pad's pixels may be written, and a picture made,
    // drawn and deleted.
    void Scene(const std::vector<Draw>& scene, int scrollX, int scrollY, int writeAt, int ephemeralAt) {
        if (writeAt >= 0) WriteSurface(*pad, 4);
        // The ground fills the screen, or a view above a band, as the house view lies over
        // its bar, and the screen's last rows are left to what was drawn there before.
        if (view) m_screen->SetClipRect(0, 0, kW, kViewBottom);
        for (int gy = -(scrollY % kGround) - kGround; gy < kH; gy += kGround)
            for (int gx = -(scrollX % kGround) - kGround; gx < kW; gx += kGround)
                m_screen->DrawImage(ground.get(), gx, gy);
        m_screen->ResetClipRect();
        if (view) {
            qevRect band{0, kViewBottom, kW, kBandBottom};
            m_screen->FillRect(band, qevColor(20, 40, 60, 255));
        }
        for (size_t i = 0; i < scene.size(); ++i) {
            if (int(i) == writeAt) {
                m_screen->DrawImageAlpha(pad.get(), 30, 40, 0.75f);
                WriteSurface(*pad, 5);
                m_screen->DrawImage(pad.get(), 40, 50);
            }
            if (int(i) == ephemeralAt) {
                auto once = std::make_unique<qevImage>("figure.png");
                m_screen->DrawImageAlpha(once.get(), scene[i].x, scene[i].y, 0.5f);
                // Asked for its pixels (its runs go) and gone, all before the frame ends.
                (void)once->GetSurface();
                once.reset();
                auto other = std::make_unique<qevImage>("sheet.png");
                m_screen->DrawImage(other.get(), scene[i].y, scene[i].x);
            }
            Issue(scene[i]);
        }
    }

    // The frame drawn whole into the reference, then kept and drawn where it changed.
    void BothWays(const std::vector<Draw>& scene, int scrollX, int scrollY, int writeAt = -1, int ephemeralAt = -1) {
        SDL_Surface* back = Back();
        m_screen->Impl()->backBuffer = reference;
        Scene(scene, scrollX, scrollY, writeAt, ephemeralAt);
        m_screen->Impl()->backBuffer = back;
        m_screen->BeginFrame();
        Scene(scene, scrollX, scrollY, writeAt, ephemeralAt);
        m_screen->EndFrame();
    }

    // The first pixel where the back buffer and the reference differ, or "".
    std::string Difference() const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (PixelAt(Back(), x, y) != PixelAt(reference, x, y))
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return "";
    }
    const qevFrameKeeper& Keeper() const { return *m_screen->Impl()->frames; }

    std::unique_ptr<qevImage> ground, figure, blank, plain, pad;
    std::unique_ptr<qevImageGrid> sheet;
    std::vector<qevGlyphRecord> table;
    std::unique_ptr<TestFont> font;
    std::vector<uint8_t> shadeAlpha[2];
    std::vector<qevAlphaRow> shadeRows[2];
    uint64_t shadeKey[2] = {1, 2};  // moves on whenever the alphas are written
    std::vector<uint32_t> pixels;
    SDL_Surface* reference = nullptr;
    bool view = false;
};

}  // namespace

TEST_F(FrameKeepTest, RandomSequencesOfFramesGiveThePixelsOfDrawingEachWhole) {
    m_screen->BeginFrame();
    m_screen->EndFrame();
    qevFrameKeeper& keeper = *m_screen->Impl()->frames;
    long kept = 0, fromSnapshot = 0, drawn = 0, inBands = 0;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
        // The last seeds draw in bands whenever a frame draws a tile again: three helpers
        // over six rows of tiles, a band of one row or two.
        const bool bands = seed > 6;
        keeper.SetHelpers(bands ? 3 : 0, 0);
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        view = seed > 2;
        std::vector<Draw> scene;
        for (int i = 0; i < 24; ++i) scene.push_back(Random(rng));
        if (seed % 2 == 0) {
            // Last, a shade over the whole screen, as the night lies over the view.
            Draw night;
            night.kind = kShade;
            night.x = night.y = 0;
            night.w = kW / 2;
            night.h = kH / 2;
            night.variant = int(seed / 2 % 2);
            night.alpha = 0.7f;
            night.colour = qevColor(0, 0, 102, 178);
            scene.push_back(night);
        }
        int scrollX = 0, scrollY = 0;
        for (int frame = 0; frame < 120; ++frame) {
            int writeAt = -1, ephemeralAt = -1;
            const int change = pick(0, 99);
            if (change < 35) {
                // the same frame again
            } else if (change < 70) {
                for (int n = pick(1, 3); n > 0; --n) Nudge(scene[size_t(pick(0, int(scene.size()) - 1))], rng);
            } else if (change < 76) {
                scene.insert(scene.begin() + pick(0, int(scene.size())), Random(rng));
            } else if (change < 82 && scene.size() > 4) {
                scene.erase(scene.begin() + pick(0, int(scene.size()) - 1));
            } else if (change < 86) {
                const size_t i = size_t(pick(0, int(scene.size()) - 3));
                std::swap(scene[i], scene[i + 1]);
            } else if (change < 90) {
                scrollX += pick(-20, 20);
                scrollY += pick(-20, 20);
                scrollX = std::max(scrollX, 0);
                scrollY = std::max(scrollY, 0);
            } else if (change < 91) {
                WriteSurface(*blank, frame);  // between frames
            } else if (change < 93) {
                // A shade's alphas written over, under a new key.
                const int v = pick(0, 1);
                for (uint8_t& a : shadeAlpha[v]) a = uint8_t(a + 17);
                shadeKey[v] += 2;
            } else if (change < 96) {
                writeAt = pick(0, int(scene.size()) - 1);
            } else if (change < 98) {
                ephemeralAt = pick(0, int(scene.size()) - 1);
            } else {
                Noise(frame);
            }
            BothWays(scene, scrollX, scrollY, writeAt, ephemeralAt);
            const std::string difference = Difference();
            ASSERT_EQ(difference, "") << "seed " << seed << ", frame " << frame << ", change " << change;
            kept += Keeper().TilesKept();
            fromSnapshot += Keeper().TilesFromSnapshot();
            drawn += Keeper().TilesDrawn();
            if (!bands) {
                EXPECT_EQ(Keeper().BandsDrawn(), 1);
            }
            if (Keeper().BandsDrawn() > 1) ++inBands;
        }
    }
    // The frames did keep pixels, drew some tiles on from their snapshots, and drew in bands.
    EXPECT_GT(kept, drawn);
    EXPECT_GT(fromSnapshot, 0);
    EXPECT_GT(inBands, 100);
}

// How much a frame draws again: nothing when nothing changed, the tiles of what moved.
TEST_F(FrameKeepTest, OnlyTheTilesOfWhatChangedAreDrawnAgain) {
    Draw still;
    still.kind = kImage;
    still.x = 150;
    still.y = 100;
    Draw mover = still;
    mover.x = 40;  // inside tile column 1 (32..63) and row 1, 2 (45 tall from 40)
    mover.y = 40;
    struct Case {
        const char* name;
        int moveX, moveY;
        int drawn;  // tiles drawn again in the second frame
    };
    const Case cases[] = {
        {"nothing moved", 0, 0, 0},
        {"a pixel right, inside its tiles", 1, 0, 4},  // columns 1-2, rows 1-2 (37 x 45 from 41, 40)
        {"down into the next tile row", 0, 30, 6},     // rows 1-2 before, 2-3 after
    };
    for (const Case& c : cases) {
        Noise(1);
        BothWays({still, mover}, 0, 0);
        Draw moved = mover;
        moved.x += c.moveX;
        moved.y += c.moveY;
        BothWays({still, moved}, 0, 0);
        EXPECT_EQ(Difference(), "") << c.name;
        EXPECT_EQ(Keeper().TilesDrawn(), c.drawn) << c.name;
        EXPECT_EQ(Keeper().TilesDrawn() + Keeper().TilesKept(), (kW / 32) * (kH / 32)) << c.name;
    }
}

// Text in its font's own colours reads the font picture: written between frames, the text
// is drawn again from the new pixels.
TEST_F(FrameKeepTest, TextSeesItsFontPictureWritten) {
    Draw text;
    text.kind = kText;
    text.x = 50;
    text.y = 60;
    text.variant = 1;
    text.colour = qevColor(255, 255, 255, 255);
    BothWays({text}, 0, 0);
    ASSERT_EQ(Difference(), "");
    WriteSurface(*font->Impl()->GetImage(), 3);
    BothWays({text}, 0, 0);
    EXPECT_EQ(Difference(), "");
    EXPECT_GT(Keeper().TilesDrawn(), 0);
}
