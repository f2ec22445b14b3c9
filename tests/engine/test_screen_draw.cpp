// Blend results, clipping and scaling of the drawing primitives and blitters, checked
// against the integer arithmetic the game's drawing is built on.
#include <set>
#include <utility>
#include "EngineTestSupport.h"

using namespace hwtest;

namespace {

// Reference arithmetic.
uint32_t RefBlend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }
// One byte of a fill or line. The two products truncate separately, so even full alpha loses a
// step: c = 255 at A = 255 gives 65025 >> 8 = 254.
uint32_t RefFill(uint32_t d, uint32_t c, uint32_t A) { return ((d * (255 - A)) >> 8) + ((c * A) >> 8); }
// Expects a to be the effective alpha, with any global alpha already multiplied in by the caller.
// The source's own alpha byte is not read, and the destination's is kept.
uint32_t RefBlendPixel(uint32_t src, uint32_t dst, uint32_t a) {
    return (dst & 0xFF000000u) | (RefBlend(Byte(src, 16), Byte(dst, 16), a) << 16) |
           (RefBlend(Byte(src, 8), Byte(dst, 8), a) << 8) | RefBlend(Byte(src, 0), Byte(dst, 0), a);
}
uint32_t RefFillPixel(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t A) {
    return (dst & 0xFF000000u) | (RefFill(Byte(dst, 16), r, A) << 16) | (RefFill(Byte(dst, 8), g, A) << 8) |
           RefFill(Byte(dst, 0), b, A);
}

// Gives each test a fresh 128 x 128 screen. Changed() reports what a draw touched and Block()
// builds the expected area, so one set comparison catches missing pixels as well as stray ones.
class DrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeScreen(128, 128);
    }
    // Which back-buffer pixels differ from the background value.
    std::set<std::pair<int, int>> Changed(uint32_t background) const {
        // A pixel overwritten with the background's own value goes unnoticed, so a test has to
        // choose a background that its drawing cannot reproduce.
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < Back()->h; ++y)
            for (int x = 0; x < Back()->w; ++x)
                if (Px(x, y) != background) out.insert({x, y});
        return out;
    }
    // The right and bottom limits are excluded: Block(2, 5, 11, 6) is columns 2 to 10 of row 5.
    // Limits that meet or cross give an empty set.
    static std::set<std::pair<int, int>> Block(int x0, int y0, int x1, int y1) {
        std::set<std::pair<int, int>> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) out.insert({x, y});
        return out;
    }
};

// Source pixels with a spread of colours and alphas, including transparent and opaque.
uint32_t SourcePixel(int x, int y) {
    static const uint32_t alphas[] = {0, 1, 64, 127, 128, 200, 254, 255};
    // Eight neighbouring columns go through all eight alphas, and each row starts three entries
    // further on. At (1, 1) the index is 4, so the alpha is 128.
    uint32_t a = alphas[(x + 3 * y) % 8];
    return Argb(a, (37 * x + 11 * y) & 0xFF, (91 * x + 53 * y) & 0xFF, (13 * x * y + 200) & 0xFF);
}
// Depends on the coordinates alone, so a test can work out what a pixel held before drawing
// without saving the screen.
uint32_t DestPixel(int x, int y) {
    return Argb((x * 7 + y) & 0xFF, (x * 29) & 0xFF, (y * 31) & 0xFF, (x + y) * 5 & 0xFF);
}

}  // namespace

TEST_F(DrawTest, FillRectPartialAlphaBlendsColourBytesAndKeepsAlpha) {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) Px(x, y) = DestPixel(x, y);
    struct Case {
        float r, g, b, a;
    };
    // An alpha of 0.999 rounds to A = 255 but still takes the blending route: the old alpha byte
    // stays and a colour of 255 would come out as 254. The other two cases give A = 128 and A = 3.
    for (Case c : {Case{1.0f, 0.5f, 0.0f, 0.5f}, Case{0.2f, 0.9f, 0.7f, 0.999f}, Case{1, 1, 1, 0.01f}}) {
        // The three fills land on top of each other, so the old pixels must be saved before each
        // one.
        uint32_t before[20][20];
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) before[y][x] = Px(x, y);
        qevRect r{1, 2, 12, 9};  // 11 wide: four-pixel groups and a tail
        m_screen->FillRectRGBA(r, c.r, c.g, c.b, c.a);
        const uint32_t A = static_cast<uint32_t>(c.a * 255.0f + 0.5f);
        // Colours are truncated while alpha is rounded: 0.5 becomes 127 as a colour but 128 as an
        // alpha.
        const uint32_t R = static_cast<uint32_t>(c.r * 255.0f), G = static_cast<uint32_t>(c.g * 255.0f),
                       B = static_cast<uint32_t>(c.b * 255.0f);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                bool inside = x >= 1 && x < 12 && y >= 2 && y < 9;
                uint32_t want = inside ? RefFillPixel(before[y][x], R, G, B, A) : before[y][x];
                ASSERT_EQ(Px(x, y), want) << x << "," << y << " alpha " << c.a;
            }
    }
}

TEST_F(DrawTest, FillRectOpaqueOverwritesAlphaAndClampsTheCallersRect) {
    FillBack(Argb(10, 1, 2, 3));
    m_screen->SetClipRect(10, 10, 30, 30);
    qevRect r{5, 20, 40, 25};
    m_screen->FillRect(r, qevColor(255, 128, 0, 255));
    // The fill writes the clipped rectangle back into the caller's variable, so a rectangle meant
    // for reuse has to be copied first.
    EXPECT_EQ(r, (qevRect{10, 20, 30, 25}));
    EXPECT_EQ(Changed(Argb(10, 1, 2, 3)), Block(10, 20, 30, 25));
    // At full alpha the pixel is replaced as a whole: alpha goes from 10 to 255 and red is a true
    // 255, not the 254 a blend would give.
    EXPECT_EQ(Px(10, 20), Argb(255, 255, 128, 0));

    // Touching the clip rectangle from outside passes the test but fills nothing.
    qevRect touching{0, 0, 10, 10};
    m_screen->FillRectRGBA(touching, 1, 1, 1, 1);
    // Clipping moves both corners to (10, 10), which leaves an empty rectangle. The one starting
    // at x = 31, beyond the clip edge at 30, is rejected earlier and keeps its values.
    EXPECT_EQ(touching, (qevRect{10, 10, 10, 10}));
    EXPECT_EQ(Changed(Argb(10, 1, 2, 3)).size(), 20u * 5u);
    qevRect outside{31, 0, 40, 10};
    m_screen->FillRectRGBA(outside, 1, 1, 1, 1);
    EXPECT_EQ(outside, (qevRect{31, 0, 40, 10}));
}

TEST_F(DrawTest, StraightLinesIncludeBothEndsAndClipToTheRectangle) {
    FillBack(0);
    // Given from right to left, the line still covers both x = 2 and x = 10, nine pixels in all.
    m_screen->DrawLineRGBA(10, 5, 2, 5, 1, 1, 1, 1);
    EXPECT_EQ(Changed(0), Block(2, 5, 11, 6));
    FillBack(0);
    m_screen->SetClipRect(0, 0, 50, 8);
    // Runs upwards from y = 20 to 2. Unlike a slanted line it is shortened by the clip, so rows 2
    // to 7 remain.
    m_screen->DrawLine(3, 20, 3, 2, qevColor(255, 0, 0, 255));
    EXPECT_EQ(Changed(0), Block(3, 2, 4, 8));
}

TEST_F(DrawTest, DiagonalLinesBlendEvenWhenOpaqueAndNeedBothEndsInside) {
    FillBack(Argb(0, 0, 0, 0));
    m_screen->DrawLineRGBA(1, 1, 9, 4, 1, 0, 0, 1);
    EXPECT_EQ(Px(1, 1), Argb(0, 254, 0, 0));  // (255 x 255) >> 8
    EXPECT_EQ(Px(9, 4), Argb(0, 254, 0, 0));
    // The longer side spans 8 columns, and one pixel is set for each column including both ends.
    EXPECT_EQ(Changed(0).size(), 9u);
    FillBack(0);
    // The end at x = 9 lies on the excluded edge. That is enough to drop the whole slanted line,
    // including the eight columns that are inside.
    m_screen->SetClipRect(0, 0, 9, 20);
    m_screen->DrawLineRGBA(1, 1, 9, 4, 1, 0, 0, 1);  // right end on the exclusive edge
    EXPECT_TRUE(Changed(0).empty());
}

TEST_F(DrawTest, BresenhamLinesAreConnectedAndStayInTheirBox) {
    const int lines[][4] = {{5, 5, 60, 20}, {60, 20, 5, 5}, {5, 60, 20, 5},   {40, 40, 41, 90},
                            {90, 3, 3, 90}, {7, 7, 30, 31}, {100, 50, 20, 49}};
    for (auto& l : lines) {
        FillBack(0);
        m_screen->DrawLineRGBA(l[0], l[1], l[2], l[3], 1, 1, 1, 0.5f);
        auto px = Changed(0);
        // A line sets one pixel for each step along its longer axis: from (5, 5) to (60, 20) that
        // is 55 + 1 = 56. A doubled step would lower the count and an extra pixel would raise it.
        EXPECT_EQ(px.size(), static_cast<size_t>(std::max(std::abs(l[2] - l[0]), std::abs(l[3] - l[1])) + 1));
        EXPECT_TRUE(px.count({l[0], l[1]}) && px.count({l[2], l[3]}));
        for (auto& p : px) {
            EXPECT_GE(p.first, std::min(l[0], l[2]));
            EXPECT_LE(p.first, std::max(l[0], l[2]));
            EXPECT_GE(p.second, std::min(l[1], l[3]));
            EXPECT_LE(p.second, std::max(l[1], l[3]));
        }
    }
}

TEST_F(DrawTest, FadingLineEndsAtTheMeanOfItsAlphas) {
    m_screen = qevScreen::CreateForTest(128, 4);
    FillBack(Argb(255, 200, 100, 50));
    m_screen->DrawFadingLine(0, 0, 100, 0, qevColor(0, 0, 255, 0), 1.0f, 0.0f);
    // The alpha is kept in 1/256 units so that a small change per pixel is not lost.
    int acc = 255 * 256;
    // Dividing by twice the length makes the alpha fall just half way. The step truncates to -326,
    // so after 100 pixels 65280 - 32600 = 32680 remains, and shifted down that is 127.
    const int step = -(255 * 256) / 200;
    for (int x = 0; x <= 100; ++x) {
        uint32_t a = static_cast<uint32_t>(acc >> 8);
        ASSERT_EQ(Px(x, 0), Argb(255, RefFill(200, 0, a), RefFill(100, 0, a), RefFill(50, 255, a))) << x;
        acc += step;
    }
    EXPECT_EQ(Px(100, 0), Argb(255, RefFill(200, 0, 127), RefFill(100, 0, 127), RefFill(50, 255, 127)));
    EXPECT_EQ(Px(101, 0), Argb(255, 200, 100, 50));
}

TEST_F(DrawTest, RectOutlineBlendsItsCornersTwice) {
    FillBack(Argb(255, 0, 0, 0));
    m_screen->DrawRect(qevRect{2, 2, 6, 5}, qevColor(255, 255, 255, 128));
    // The first pass over black gives 127. The second keeps (127 * 127) >> 8 = 63 of it and adds
    // 127, which makes 190.
    const uint32_t once = RefFill(0, 255, 128), twice = RefFill(once, 255, 128);
    EXPECT_EQ(Byte(Px(2, 2), 0), twice);
    EXPECT_EQ(Byte(Px(6, 5), 0), twice);
    EXPECT_EQ(Byte(Px(4, 2), 0), once);
    EXPECT_EQ(Byte(Px(6, 3), 0), once);
    EXPECT_EQ(Byte(Px(4, 3), 0), 0u);
    // Here the right and bottom edges are drawn, unlike in a fill. The outline is 5 wide and 4
    // high, so it has 2 * 5 + 2 * 4 - 4 = 14 different pixels.
    EXPECT_EQ(Changed(Argb(255, 0, 0, 0)).size(), 14u);
}

TEST_F(DrawTest, CopyPixelsNeedsTheWholeBlockInsideTheClip) {
    FillBack(0);
    uint32_t block[3 * 4];
    // The i + 1 keeps every value different from the zero background, the first included, so that
    // Changed() counts each copied pixel.
    for (int i = 0; i < 12; ++i) block[i] = Argb(i * 20, i + 1, 2 * i, 3 * i);
    m_screen->SetClipRect(10, 10, 20, 20);
    // The pitch is in bytes, so 16 places the second row at block[4] and the fourth pixel of each
    // row is skipped.
    m_screen->CopyPixels(10, 10, 3, 2, 0, block, 4 * 4);  // pitch of 4 pixels
    EXPECT_EQ(Px(10, 10), block[0]);
    EXPECT_EQ(Px(12, 10), block[2]);
    EXPECT_EQ(Px(10, 11), block[4]);
    EXPECT_EQ(Changed(0).size(), 6u);
    FillBack(0);
    // 18 + 3 = 21 passes the clip edge at 20, and the block is refused as a whole, not cut.
    m_screen->CopyPixels(18, 18, 3, 2, 0, block, 0);  // sticks out on the right
    m_screen->CopyPixels(10, 10, 3, 2, 1, block, 0);  // other format
    EXPECT_TRUE(Changed(0).empty());
    // 17 + 3 = 20 just fits. A pitch of 0 means rows follow each other without a gap, so the
    // second one starts at block[3].
    m_screen->CopyPixels(17, 18, 3, 2, 0, block, 0);  // packed rows
    EXPECT_EQ(Px(17, 19), block[3]);
}

TEST_F(DrawTest, CopyToImageCutsToTheImage) {
    FillBack(Argb(255, 9, 9, 9));
    qevRect red{0, 0, 4, 4};
    m_screen->FillRect(red, qevColor(255, 0, 0, 255));
    qevImage image(3, 3, true);
    // Just 2 x 2 of the 4 x 4 block fits from (1, 1) in a 3 x 3 image. Pixel (2, 2) must turn red
    // while (0, 0) stays blank.
    m_screen->CopyToImage(&image, qevRect{0, 0, 4, 4}, 1, 1);
    SDL_Surface* s = image.GetSurface();
    uint8_t r, g, b, a;
    // Channels are read through the surface's own format, because the image need not share the
    // back buffer's byte order.
    SDL_GetRGBA(PixelAt(s, 2, 2), s->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(a, 255);
    SDL_GetRGBA(PixelAt(s, 0, 0), s->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 0);
    // Whole pixels are copied, a transparent back-buffer pixel included.
    Px(5, 5) = Argb(0, 1, 2, 3);
    m_screen->CopyToImage(&image, qevRect{5, 5, 6, 6}, 0, 0);
    SDL_GetRGBA(PixelAt(s, 0, 0), s->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(a, 0);
    qevImage untouched(3, 3, true);
    m_screen->CopyToImage(&untouched, qevRect{0, 0, 4, 4}, 3, 0);  // no room left
    EXPECT_EQ(PixelAt(untouched.GetSurface(), 2, 0), 0u);
}

TEST_F(DrawTest, PlainBlitBlendsImagesWithAlphaAndCopiesOthers) {
    for (bool hasAlpha : {true, false}) {
        FillBack(Argb(255, 0, 0, 0));
        qevImage image(2, 2, hasAlpha);
        SDL_Surface* s = image.GetSurface();
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 0));
        m_screen->DrawImage(&image, 5, 5);
        // The source has alpha 0. With an alpha channel it leaves the black background alone;
        // without one the pixel is copied, zero alpha byte included.
        EXPECT_EQ(Px(6, 6), hasAlpha ? Argb(255, 0, 0, 0) : Argb(0, 10, 20, 30)) << hasAlpha;
    }
}

TEST_F(DrawTest, PartialAlphaBlitBlendsEveryPixelIncludingTransparentOnes) {
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) Px(x, y) = DestPixel(x, y);
    qevImage image(1, 1, true);
    MakeArgb(image, 11, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 11; ++x) PixelAt(image.GetSurface(), x, y) = SourcePixel(x, y);
    for (float alpha : {0.5f, 0.25f, 0.9f}) {
        // Drawn again for each alpha because the blend changes the screen, and the expected values
        // assume an untouched background.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) Px(x, y) = DestPixel(x, y);
        m_screen->DrawImageAlpha(&image, 7, 3, alpha);
        const uint32_t A = static_cast<uint32_t>(alpha * 255.0f + 0.5f);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 11; ++x) {
                uint32_t s = SourcePixel(x, y);
                // For a transparent source pixel this is 0, yet the blend still runs and takes one
                // off destination bytes from 128 up. Skipping such pixels here would break the
                // comparison.
                uint32_t a = ((s >> 24) * A + 127) >> 8;
                ASSERT_EQ(Px(7 + x, 3 + y), RefBlendPixel(s, DestPixel(7 + x, 3 + y), a)) << x << "," << y;
            }
        EXPECT_EQ(Px(6, 3), DestPixel(6, 3));
        EXPECT_EQ(Px(18, 3), DestPixel(18, 3));
    }
    // Alpha 0.5 on an opaque pixel: A = 128 and a' = 127.
    FillBack(0);
    PixelAt(image.GetSurface(), 0, 0) = Argb(255, 255, 255, 255);
    m_screen->DrawImageAlpha(&image, 0, 0, 0.5f);
    EXPECT_EQ(Byte(Px(0, 0), 0), RefBlend(255, 0, 127));
}

TEST_F(DrawTest, PartialAlphaReadsBlankImagesInTheirOwnLayout) {
    // Blank images keep red in the lowest byte; a source without alpha uses the global alpha.
    FillBack(Argb(255, 0, 0, 0));
    qevImage withAlpha(6, 1, true), opaque(6, 1, false);
    for (int x = 0; x < 6; ++x) {
        PixelAt(withAlpha.GetSurface(), x, 0) = (200u << 24) | (30u << 16) | (60u << 8) | 250u;  // A B G R
        // The stored alpha of 0 must be ignored: the image has no alpha channel, so it is blended
        // at the global 128.
        PixelAt(opaque.GetSurface(), x, 0) = (0u << 24) | (30u << 16) | (60u << 8) | 250u;
    }
    m_screen->DrawImageAlpha(&withAlpha, 0, 0, 0.5f);
    m_screen->DrawImageAlpha(&opaque, 0, 1, 0.5f);
    // 25727 >> 8 = 100. Red 250 over black therefore gives 98 in the first row, against 125 at
    // alpha 128 in the second. Red and blue taken the wrong way round would exchange 250 and 30.
    const uint32_t a = (200 * 128 + 127) >> 8;
    EXPECT_EQ(Px(5, 0), Argb(255, RefBlend(250, 0, a), RefBlend(60, 0, a), RefBlend(30, 0, a)));
    EXPECT_EQ(Px(5, 1), Argb(255, RefBlend(250, 0, 128), RefBlend(60, 0, 128), RefBlend(30, 0, 128)));
}

TEST_F(DrawTest, PlainAndBlendedDrawsClipAtEveryEdge) {
    qevImage image(1, 1, true);
    MakeArgb(image, 6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) PixelAt(image.GetSurface(), x, y) = Argb(255, 10 + x, 20 + y, 30);
    struct Case {
        int x, y;
        std::set<std::pair<int, int>> want;
    };
    const Case cases[] = {
        {20, 20, Block(20, 20, 26, 25)},  // inside
        {7, 20, Block(10, 20, 13, 25)},   // over the left edge
        {47, 20, Block(47, 20, 50, 25)},  // over the right edge
        {20, 5, Block(20, 8, 26, 10)},    // over the top edge
        {20, 38, Block(20, 38, 26, 40)},  // over the bottom edge
        {4, 20, {}},                      // touching the left edge from outside
        {50, 20, {}},                     // at the right edge
        {20, 3, {}},                      // touching the top edge from outside
        {20, 40, {}},                     // at the bottom edge
        {5, 4, Block(10, 8, 11, 9)},      // one corner pixel
    };
    // Both routes get the same cases, since plain and partial-alpha draws must agree on the
    // clipped area. The clip rectangle is 10 to 50 across and 8 to 40 down.
    for (bool blended : {false, true}) {
        for (const Case& c : cases) {
            FillBack(Argb(255, 0, 0, 0));
            m_screen->SetClipRect(10, 8, 50, 40);
            if (blended)
                m_screen->DrawImageAlpha(&image, c.x, c.y, 0.75f);
            else
                m_screen->DrawImage(&image, c.x, c.y);
            EXPECT_EQ(Changed(Argb(255, 0, 0, 0)), c.want) << c.x << "," << c.y << " blended " << blended;
        }
    }
    // The clipped part comes from the right source pixels.
    FillBack(0);
    // The last clip rectangle is still set. The image starts 3 columns and 2 rows outside it, so
    // (10, 8) shows source pixel (3, 2), whose red is 13 and green 22.
    m_screen->DrawImage(&image, 7, 6);
    EXPECT_EQ(Px(10, 8), Argb(255, 13, 22, 30));
}

TEST_F(DrawTest, PartialAlphaSourceRectIsKeptInsideTheImage) {
    FillBack(Argb(255, 0, 0, 0));
    qevImage image(1, 1, true);
    MakeArgb(image, 4, 4);
    SDL_FillRect(image.GetSurface(), nullptr, Argb(255, 255, 255, 255));
    // The source rectangle is cut to columns 0 to 3 and rows 2 to 3. The two columns missing on
    // the left move the destination from x = 20 to 22, so the visible part stays where it would
    // have been.
    m_screen->DrawImageRectAlpha(&image, 20, 20, qevRect{-2, 2, 9, 40}, 0.5f);
    EXPECT_EQ(Changed(Argb(255, 0, 0, 0)), Block(22, 20, 26, 22));
}

TEST_F(DrawTest, ScaledDrawsEnlargeAndShrink) {
    FillBack(Argb(255, 0, 0, 0));
    // 50 % of a 10 x 10 image at (100, 100), centred: 5 x 5 at (102, 102).
    qevImage ten(1, 1, true);
    MakeArgb(ten, 10, 10);
    SDL_FillRect(ten.GetSurface(), nullptr, Argb(255, 255, 255, 255));
    m_screen->DrawImageScaled(&ten, 100, 100, 50, true);
    EXPECT_EQ(Changed(Argb(255, 0, 0, 0)), Block(102, 102, 107, 107));
    // Scaled drawing blends opaque pixels instead of copying them, so white over black comes out
    // as (65025 + 127) >> 8 = 254.
    EXPECT_EQ(Px(102, 102), Argb(255, 254, 254, 254));

    // Enlarging repeats each source column.
    FillBack(Argb(255, 0, 0, 0));
    qevImage two(1, 1, true);
    MakeArgb(two, 2, 1);
    PixelAt(two.GetSurface(), 0, 0) = Argb(255, 100, 0, 0);
    PixelAt(two.GetSurface(), 1, 0) = Argb(255, 0, 100, 0);
    m_screen->DrawImageScaled(&two, 0, 0, 200, false);
    EXPECT_EQ(Px(0, 0), Px(1, 0));
    EXPECT_EQ(Px(2, 0), Px(3, 0));
    EXPECT_EQ(Px(1, 1), Px(1, 0));
    EXPECT_EQ(Px(1, 0), Argb(255, RefBlend(100, 0, 255), 0, 0));
    EXPECT_EQ(Px(2, 0), Argb(255, 0, RefBlend(100, 0, 255), 0));
    EXPECT_EQ(Px(4, 0), Argb(255, 0, 0, 0));

    // Shrinking 4 x 4 to 50 %: the first pixel averages columns and rows 0..2, the second 3 alone.
    FillBack(Argb(255, 0, 0, 0));
    qevImage four(1, 1, true);
    MakeArgb(four, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) PixelAt(four.GetSurface(), x, y) = Argb(255, 10 * x + 40 * y, 3 * x, 100);
    m_screen->DrawImageScaled(&four, 0, 0, 50, false);
    // Sums the same red formula the image was filled with and truncates the division. Columns and
    // rows 0 to 2 average 50; column 3 with rows 0 to 2 averages 70.
    auto avgRed = [](int x0, int x1, int y0, int y1) {
        int sum = 0, n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++n) sum += 10 * x + 40 * y;
        return static_cast<uint32_t>(sum / n);
    };
    EXPECT_EQ(Byte(Px(0, 0), 16), RefBlend(avgRed(0, 2, 0, 2), 0, 255));
    EXPECT_EQ(Byte(Px(1, 0), 16), RefBlend(avgRed(3, 3, 0, 2), 0, 255));
    EXPECT_EQ(Byte(Px(0, 1), 16), RefBlend(avgRed(0, 2, 3, 3), 0, 255));
    EXPECT_EQ(Byte(Px(1, 1), 16), RefBlend(avgRed(3, 3, 3, 3), 0, 255));
    EXPECT_EQ(Byte(Px(1, 0), 8), RefBlend(9, 0, 255));
    EXPECT_EQ(Changed(Argb(255, 0, 0, 0)), Block(0, 0, 2, 2));
}

TEST_F(DrawTest, ShrinkBlocksEndAtTruncatedProductsOfTheStep) {
    // 6 x 6 at 84 %: 5 x 5, step 1.2. Block ends are truncate(-0.6 + (i + 1) x 1.2) + 1,
    // capped at 5: 1, 2, 2.9999.. -> 3, 5, then an empty block at the far edge.
    FillBack(Argb(255, 0, 0, 0));
    qevImage six(1, 1, true);
    MakeArgb(six, 6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) PixelAt(six.GetSurface(), x, y) = Argb(255, 40 * x, 40 * y, 0);
    m_screen->DrawImageScaled(&six, 0, 0, 84, false);
    struct Block {
        int first, last;  // source columns (and rows) averaged; first > last: untouched
    };
    // The last entry starts past its own end: the fourth block already reached source column 5, so
    // nothing is left for the fifth pixel and the background must show there.
    const Block blocks[] = {{0, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 5}};
    for (int i = 0; i < 5; ++i) {
        const Block& b = blocks[i];
        if (b.first > b.last) {
            EXPECT_EQ(Px(i, 0), Argb(255, 0, 0, 0)) << i;
            EXPECT_EQ(Px(0, i), Argb(255, 0, 0, 0)) << i;
            continue;
        }
        // The mean of the two ends is the mean of the block, as no block is longer than two and
        // the values rise evenly. Columns 4 and 5 give 40 * 9 / 2 = 180.
        const uint32_t mean = static_cast<uint32_t>(40 * (b.first + b.last) / 2);
        // Red varies by column and green by row, so one image tests the horizontal and the
        // vertical block limits separately.
        EXPECT_EQ(Byte(Px(i, 0), 16), RefBlend(mean, 0, 255)) << "column " << i;
        EXPECT_EQ(Byte(Px(0, i), 8), RefBlend(mean, 0, 255)) << "row " << i;
    }
}

TEST_F(DrawTest, ScaledDrawsSkipTransparentPixelsAndBlendWithGlobalAlpha) {
    FillBack(Argb(255, 50, 50, 50));
    qevImage image(1, 1, true);
    MakeArgb(image, 2, 2);
    PixelAt(image.GetSurface(), 0, 0) = Argb(0, 255, 255, 255);
    PixelAt(image.GetSurface(), 1, 0) = Argb(128, 250, 0, 0);
    PixelAt(image.GetSurface(), 0, 1) = Argb(255, 0, 0, 250);
    PixelAt(image.GetSurface(), 1, 1) = Argb(255, 0, 0, 250);
    m_screen->DrawImageAlphaScaled(&image, 10, 10, 0.5f, 200, false);
    EXPECT_EQ(Px(10, 10), Argb(255, 50, 50, 50));
    EXPECT_EQ(Px(11, 11), Argb(255, 50, 50, 50));
    // The source alpha of 128 times the global 128 gives 16511 >> 8 = 64. For the opaque pixels
    // the same formula gives 127.
    const uint32_t a = (128 * 128 + 127) >> 8;
    EXPECT_EQ(Px(12, 10), Argb(255, RefBlend(250, 50, a), RefBlend(0, 50, a), RefBlend(0, 50, a)));
    EXPECT_EQ(Px(13, 13), Argb(255, RefBlend(0, 50, 127), RefBlend(0, 50, 127), RefBlend(250, 50, 127)));
    EXPECT_EQ(Px(14, 14), Argb(255, 50, 50, 50));
}

TEST_F(DrawTest, ScaledClipCutsTheSourceInSourcePixels) {
    // 200 %, left part cut by the clip: 3 destination pixels cut = round(1.5) = 2 source columns.
    FillBack(Argb(255, 0, 0, 0));
    qevImage image(1, 1, true);
    MakeArgb(image, 4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) PixelAt(image.GetSurface(), x, y) = Argb(255, 60 * x + 10, 0, 0);
    // The image would cover x = 10 to 17. With two source columns removed, the other two fill 13
    // to 16, so 17 stays background although it lies inside the unclipped area.
    m_screen->SetClipRect(13, 0, 128, 128);
    m_screen->DrawImageScaled(&image, 10, 0, 200, false);
    EXPECT_EQ(Byte(Px(13, 0), 16), RefBlend(130, 0, 255));
    EXPECT_EQ(Byte(Px(16, 0), 16), RefBlend(190, 0, 255));
    EXPECT_EQ(Px(12, 0), Argb(255, 0, 0, 0));
    EXPECT_EQ(Px(17, 0), Argb(255, 0, 0, 0));
    // Scaled images drawn half off the back buffer stay inside it.
    m_screen->ResetClipRect();
    // 16 x 8 pixels starting at (120, 124), of which 8 x 4 fit. The bottom right corner is 7
    // pixels in, and 7 / 4 = 1 selects source column 1 with red 70.
    m_screen->DrawImageScaled(&image, 120, 124, 400, false);
    // Six pixels cut on the left at 300 % are two source columns, so the screen starts with column
    // 2, whose red is 130.
    m_screen->DrawImageScaled(&image, -6, -2, 300, false);
    EXPECT_EQ(Byte(Px(127, 127), 16), RefBlend(70, 0, 255));
    EXPECT_EQ(Byte(Px(0, 0), 16), RefBlend(130, 0, 255));
}

TEST_F(DrawTest, TintedDrawOfAnImageWithAlphaMixesTheTint) {
    FillBack(Argb(255, 20, 40, 60));
    qevImage image(1, 1, true);
    MakeArgb(image, 5, 1);
    for (int x = 0; x < 5; ++x) PixelAt(image.GetSurface(), x, 0) = Argb(x * 60, 200, 100, 0);
    const qevColor tint(255, 0, 128, 100);
    m_screen->DrawImageTinted(&image, 0, 0, tint, 0.5f, 1.0f);
    // The tinted draw truncates its alpha: 0.5 becomes 127 here, where the other blits round it to
    // 128.
    const uint32_t A = static_cast<uint32_t>(0.5f * 255.0f);
    for (int x = 0; x < 5; ++x) {
        uint32_t cR = ((200 * 155) >> 8) + ((255 * 100) >> 8);
        uint32_t cG = ((100 * 155) >> 8) + ((0 * 100) >> 8);
        uint32_t cB = ((0 * 155) >> 8) + ((128 * 100) >> 8);
        // Truncating division by 255: the last pixel has 240 * 127 / 255 = 119. The first has
        // alpha 0 and still darkens the background, 20 going to (20 * 255) >> 8 = 19.
        uint32_t a = static_cast<uint32_t>(x * 60) * A / 255;
        EXPECT_EQ(Px(x, 0), Argb(255, RefFill(20, cR, a), RefFill(40, cG, a), RefFill(60, cB, a))) << x;
    }
}

TEST_F(DrawTest, TintedDrawOfAnOpaqueImage) {
    qevImage opaque(1, 1, false);
    MakeArgb(opaque, 4, 3, false);
    SDL_FillRect(opaque.GetSurface(), nullptr, Argb(255, 1, 2, 3));
    // Full tint alpha: only the tint colour over the image's rectangle.
    FillBack(Argb(255, 90, 90, 90));
    m_screen->DrawImageTinted(&opaque, 5, 5, qevColor(10, 20, 30, 255), 1.0f, 1.0f);
    EXPECT_EQ(Px(5, 5), Argb(255, 10, 20, 30));
    EXPECT_EQ(Changed(Argb(255, 90, 90, 90)), Block(5, 5, 9, 8));
    // No tint: the image at the given alpha through the general blitter.
    FillBack(Argb(255, 90, 90, 90));
    m_screen->DrawImageTinted(&opaque, 5, 5, qevColor(10, 20, 30, 0), 0.5f, 1.0f);
    // Red 1 over 90 at alpha 128 is (128 + 11430 + 127) >> 8 = 45. The tint's colour has no effect
    // once its alpha is 0.
    EXPECT_EQ(Px(5, 5), Argb(255, RefBlend(1, 90, 128), RefBlend(2, 90, 128), RefBlend(3, 90, 128)));
    // Half tint: image first, then the tint rectangle blended on top.
    FillBack(Argb(255, 90, 90, 90));
    m_screen->DrawImageTinted(&opaque, 5, 5, qevColor(10, 20, 30, 128), 1.0f, 1.0f);
    const uint32_t A = static_cast<uint32_t>((128 / 255.0f) * 255.0f + 0.5f);
    // Red is 1 after the image is drawn. The tint then keeps (1 * 127) >> 8 = 0 of it and adds (10
    // * 128) >> 8 = 5.
    EXPECT_EQ(Px(6, 6), Argb(255, RefFill(1, 10, A), RefFill(2, 20, A), RefFill(3, 30, A)));
}

TEST_F(DrawTest, GridDrawsPickTheirCellAndClampBadIndexes) {
    qevImageGrid grid("", 3, 2);
    // An empty grid draws nothing.
    m_screen->DrawFrame(&grid, 0, 0, 1);

    // A real sheet: 3 x 2 cells of 2 x 2 pixels, each cell its own colour.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) PixelAt(sheet, x, y) = Argb(255, 40 * (x / 2 + 3 * (y / 2)), 0, 0);
    ASSERT_TRUE(SavePng(sheet, m_dir + "/sheet.png"));
    SDL_FreeSurface(sheet);
    qevImageGrid cells("sheet.png", 3, 2);
    struct Case {
        int frame;
        uint32_t red;
    };
    // Frame 9 would be row 3, column 0. The row is limited to the last one, which gives cell 3 and
    // red 120. A negative frame falls back to cell 0.
    for (Case c : {Case{4, 160}, Case{5, 200}, Case{9, 120}, Case{-2, 0}}) {
        FillBack(0);
        m_screen->DrawFrame(&cells, 0, 0, c.frame);
        EXPECT_EQ(Byte(Px(1, 1), 16), c.red) << c.frame;
        EXPECT_EQ(Changed(0), Block(0, 0, 2, 2));
    }
    FillBack(0);
    m_screen->DrawCell(&cells, 0, 0, 1, 7);  // column beyond the last: the last column
    EXPECT_EQ(Byte(Px(0, 0), 16), 200u);
    FillBack(0);
    m_screen->DrawCellAlphaScaled(&cells, 0, 0, 0, 4, 1.0f, 100, false);  // frame 4 = row 1, column 1
    EXPECT_EQ(Byte(Px(0, 0), 16), 160u);
}

// The box shrink against the dividing arithmetic written out: blocks from truncated
// products, each byte sum / count, clear averages skipped, the effective alpha blended.
// Every scale the game draws figures at, and boxes from one pixel to 16 x 16 (past which
// the division is done as written).
TEST_F(DrawTest, ShrinkEqualsTheDividingAverageAtEveryScale) {
    // 97 and 61 are prime, so no tested scale divides them evenly and block sizes vary within one
    // draw.
    const int sw = 97, sh = 61;
    qevImage image(1, 1, true);
    MakeArgb(image, sw, sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) PixelAt(image.GetSurface(), x, y) = SourcePixel(x * 3 + y, y * 5 + x);
    // Lists the first and last source index averaged for each destination index. For 97 columns
    // shrunk to 4 the step is 24.25, so the first block is 0 to 13 and the second 14 to 37.
    auto blocks = [](int n, int d) {
        const double step = static_cast<double>(n) / d;
        std::vector<std::pair<int, int>> out;
        int start = 0;
        for (int i = 0; i < d; ++i) {
            // Keep the expression as it stands: a product just under a whole number truncates
            // down, so reordering the floating-point terms could move a block's end by one.
            const int end = std::min(static_cast<int>(-step / 2 + (i + 1) * step) + 1, n - 1);
            out.push_back({start, end});
            start = end + 1;
        }
        return out;
    };
    for (int percent : {5, 6, 10, 23, 37, 40, 50, 60, 70, 73, 85, 99}) {
        for (float alpha : {1.0f, 0.6f}) {
            SCOPED_TRACE(testing::Message() << percent << " % at alpha " << alpha);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) PixelAt(Back(), x, y) = DestPixel(x, y);
            m_screen->DrawImageAlphaScaled(&image, 3, 2, alpha, percent, false);
            const float scale = percent / 100.0f;
            // The drawn size truncates the float product: 97 at 85 % is 82.45, hence 82 columns.
            const int dw = static_cast<int>(sw * scale), dh = static_cast<int>(sh * scale);
            const auto cols = blocks(sw, dw), rows = blocks(sh, dh);
            const int A = static_cast<int>(alpha * 255.0f + 0.5f);
            for (int i = 0; i < dh; ++i) {
                for (int j = 0; j < dw; ++j) {
                    uint32_t want = DestPixel(3 + j, 2 + i);
                    const auto [c0, c1] = cols[j];
                    const auto [r0, r1] = rows[i];
                    // An empty block in either direction leaves the background alone, and it also
                    // keeps the pixel count below from being zero.
                    if (c0 <= c1 && r0 <= r1) {
                        uint32_t sum[4] = {0, 0, 0, 0};
                        for (int y = r0; y <= r1; ++y)
                            for (int x = c0; x <= c1; ++x)
                                for (int k = 0; k < 4; ++k) sum[k] += Byte(PixelAt(image.GetSurface(), x, y), 8 * k);
                        const uint32_t n = static_cast<uint32_t>((r1 - r0 + 1) * (c1 - c0 + 1));
                        const uint32_t avg =
                            (sum[0] / n) | ((sum[1] / n) << 8) | ((sum[2] / n) << 16) | ((sum[3] / n) << 24);
                        const uint32_t a = avg >> 24;
                        // At full alpha the average's alpha is used as it is; sending it through
                        // the formula with A = 255 would lower 255 to 254. At 0.6, A is 153 and an
                        // opaque average blends at 152. An average alpha that truncates to 0
                        // leaves the pixel untouched.
                        if (a != 0) want = RefBlendPixel(avg, want, alpha == 1.0f ? a : (a * A + 127) >> 8);
                    }
                    ASSERT_EQ(Px(3 + j, 2 + i), want) << j << "," << i;
                }
            }
        }
    }
}
