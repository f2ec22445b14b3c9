// The colour blend by an alpha per pixel (the night over the view) and the fading line
// (the rain), each against the plain per-pixel loop it stands for, on random inputs: the
// vector rows, their tails, spans and clips must give the same bytes as that loop.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>
#include "EngineTestSupport.h"

using namespace hwtest;

namespace {

// Source first, then destination; RefFill takes them the other way round. The one shift by 8 with
// 127 added is not an exact mix even at the ends: at a = 255 a source of 255 gives (65025 + 127)
// >> 8 = 254, and at a = 0 a destination of 255 also drops to 254. A row routine that copies at
// 255 or skips at 0 would therefore fail.
uint32_t RefBlend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }
// The two products are truncated apart, so the rounding differs from RefBlend: d = c = 255 at A =
// 128 gives 126 + 127 = 253, where RefBlend gives 254. At A = 0 a nonzero d still loses one.
uint32_t RefFill(uint32_t d, uint32_t c, uint32_t A) { return ((d * (255 - A)) >> 8) + ((c * A) >> 8); }
qevColor RandomColour(std::mt19937& rng) {
    // One draw is split into four bytes because the order in which constructor arguments are
    // evaluated is unspecified; a draw per argument could give different colours on different
    // compilers.
    const uint32_t v = rng();
    return qevColor(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}

class ShadeTest : public EngineTest {
protected:
    // Needs MakeScreen first. The same values go to the screen and to the returned copy, row by
    // row, alpha bytes included.
    std::vector<uint32_t> RandomBack(std::mt19937& rng) {
        std::vector<uint32_t> pixels(size_t(Back()->w) * size_t(Back()->h));
        for (int y = 0; y < Back()->h; ++y)
            for (int x = 0; x < Back()->w; ++x) Px(x, y) = pixels[size_t(y) * size_t(Back()->w) + size_t(x)] = rng();
        return pixels;
    }
    // The first pixel that differs from the expected picture, as "(x, y) got / expected".
    ::testing::AssertionResult Matches(const std::vector<uint32_t>& expected) const {
        for (int y = 0; y < Back()->h; ++y)
            for (int x = 0; x < Back()->w; ++x) {
                const uint32_t want = expected[size_t(y) * size_t(Back()->w) + size_t(x)];
                if (Px(x, y) != want)
                    return ::testing::AssertionFailure()
                           << "(" << x << ", " << y << ") " << std::hex << Px(x, y) << " / " << want;
            }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

// Rows without alphas, with spans inside, across and beyond the area, areas beyond the
// back buffer and clips inside it; alphas 0 and 255 and every width round the vector step.
TEST_F(ShadeTest, ColourRowsBlendAsThePlainLoopDoes) {
    MakeScreen(83, 57);
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint32_t> expected = RandomBack(rng);
        const qevRect clip{pick(-3, 20), pick(-3, 15), pick(40, 90), pick(30, 60)};
        m_screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
        const qevRect area{pick(-10, 30), pick(-10, 20), pick(30, 100), pick(25, 70)};
        const qevColor colour = RandomColour(rng);
        const uint8_t even = trial % 7 == 0 ? 255 : trial % 11 == 0 ? 0 : uint8_t(rng());
        // These vectors own the bytes that the rows point into, so they must stay unresized until
        // the call and the check below are done.
        std::vector<std::vector<uint8_t>> alphas(size_t(std::max(area.Height(), 0)));
        std::vector<qevAlphaRow> rows(alphas.size());
        for (size_t j = 0; j < rows.size(); ++j) {
            if (pick(0, 3) == 0) continue;  // the even alpha all along
            const int left = pick(area.left - 5, area.right), right = left + pick(0, 70);
            // At least one byte is kept so that an empty span (left == right) still has a pointer;
            // the even alpha then applies to its whole row.
            alphas[j].resize(size_t(std::max(right - left, 1)));
            for (uint8_t& a : alphas[j]) a = pick(0, 4) == 0 ? uint8_t(pick(0, 1) * 255) : uint8_t(rng());
            rows[j] = qevAlphaRow{alphas[j].data(), left, right};
        }
        m_screen->BlendColourRows(area, colour, even, rows.data());

        for (int y = std::max({area.top, clip.top, 0}); y < std::min({area.bottom, clip.bottom, Back()->h}); ++y) {
            // Rows count from the area's own top, even above the screen: with area.top = -10,
            // screen row 0 uses rows[10].
            const qevAlphaRow& row = rows[size_t(y - area.top)];
            for (int x = std::max({area.left, clip.left, 0}); x < std::min({area.right, clip.right, Back()->w}); ++x) {
                // Alphas count from the span's left, not the area's: with left = -8, pixel 0 takes
                // alpha[8].
                const uint32_t a = row.alpha && x >= row.left && x < row.right ? row.alpha[x - row.left] : even;
                uint32_t& d = expected[size_t(y) * size_t(Back()->w) + size_t(x)];
                d = (d & 0xFF000000u) | RefBlend(colour.r, Byte(d, 16), a) << 16 |
                    RefBlend(colour.g, Byte(d, 8), a) << 8 | RefBlend(colour.b, Byte(d, 0), a);
            }
        }
        ASSERT_TRUE(Matches(expected)) << "trial " << trial;
    }
}

// Every direction and length, ends inside and outside the clip, alphas beyond 0..1 both
// ways: the walk of the line and its 8.8 alpha as a plain Bresenham with a fill per pixel.
TEST_F(ShadeTest, FadingLinesWalkAndFadeAsThePlainLoopDoes) {
    MakeScreen(71, 53);
    std::mt19937 rng(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto alphaOf = [&] { return std::uniform_real_distribution<float>(-0.3f, 1.3f)(rng); };
    for (int trial = 0; trial < 600; ++trial) {
        std::vector<uint32_t> expected = RandomBack(rng);
        // The clip stays within the 71 x 53 screen, so a point inside it is also a valid index
        // into expected.
        const qevRect clip =
            trial % 3 ? qevRect{0, 0, 71, 53} : qevRect{pick(0, 10), pick(0, 10), pick(40, 71), pick(30, 53)};
        m_screen->SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
        const int x1 = pick(-3, 73), y1 = pick(-3, 55);
        // Multiples of 5 give vertical lines, multiples of 7 horizontal ones, and multiples of 35
        // a single point.
        const int x2 = trial % 5 == 0 ? x1 : pick(-3, 73), y2 = trial % 7 == 0 ? y1 : pick(-3, 55);
        const float start = trial % 4 ? alphaOf() : 1.0f, end = trial % 6 ? alphaOf() : 0.0f;
        const qevColor colour = RandomColour(rng);
        m_screen->DrawFadingLine(x1, y1, x2, y2, colour, start, end);

        auto inside = [&](int x, int y) {
            return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        };
        // A line with either end outside the clip is expected to draw nothing. With both ends
        // inside, the walk never leaves their bounding box, so plot needs no clip test.
        if (inside(x1, y1) && inside(x2, y2)) {
            auto byte = [](float a) { return std::min(std::max(int(a * 255.0f + 0.5f), 0), 255); };
            const int A0 = byte(start), A1 = byte(end);
            const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1), longer = std::max(dx, dy);
            // The step is half the full slope, so the fade covers half the range: 255 to 0 over 10
            // pixels steps by 65280 / 20 = 3264 and ends at 32640 >> 8 = 127. A single point has
            // no length to divide by.
            int step = longer > 0 ? std::abs(A1 - A0) * 256 / (2 * longer) : 0;
            if (end < start) step = -step;
            int acc = A0 * 256;
            auto plot = [&](int x, int y) {
                const uint32_t a = uint32_t(acc >> 8);
                uint32_t& d = expected[size_t(y) * 71 + size_t(x)];
                d = (d & 0xFF000000u) | RefFill(Byte(d, 16), colour.r, a) << 16 |
                    RefFill(Byte(d, 8), colour.g, a) << 8 | RefFill(Byte(d, 0), colour.b, a);
            };
            const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
            int x = x1, y = y1;
            plot(x, y);
            // Equal distances take this branch and step diagonally every time. For dx = 2, dy = 4
            // the error starts at 0, so x moves on the first and third steps.
            if (dx <= dy) {
                for (int error = 2 * dx - dy; y != y2; error += 2 * dx) {
                    if (error >= 0) {
                        x += sx;
                        error -= 2 * dy;
                    }
                    y += sy;
                    acc += step;
                    plot(x, y);
                }
            } else {
                for (int error = 2 * dy - dx; x != x2; error += 2 * dy) {
                    if (error >= 0) {
                        y += sy;
                        error -= 2 * dx;
                    }
                    x += sx;
                    acc += step;
                    plot(x, y);
                }
            }
        }
        ASSERT_TRUE(Matches(expected)) << "trial " << trial << ": (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2
                                       << ") alpha " << start << " to " << end;
    }
}
