// The colour blend by an alpha per pixel (the night over the view) against the plain
// per-pixel loop it stands for, on random inputs: the vector rows, their tails, spans and
// clips must give the same bytes as that loop.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>
#include "EngineTestSupport.h"

using namespace hwtest;

namespace {

uint32_t RefBlend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }
qevColor RandomColour(std::mt19937& rng) {
    const uint32_t v = rng();
    return qevColor(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}

class ShadeTest : public EngineTest {
protected:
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
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") " << std::hex << Px(x, y)
                                                         << " / " << want;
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
        std::vector<std::vector<uint8_t>> alphas(size_t(std::max(area.Height(), 0)));
        std::vector<qevAlphaRow> rows(alphas.size());
        for (size_t j = 0; j < rows.size(); ++j) {
            if (pick(0, 3) == 0) continue;  // the even alpha all along
            const int left = pick(area.left - 5, area.right), right = left + pick(0, 70);
            alphas[j].resize(size_t(std::max(right - left, 1)));
            for (uint8_t& a : alphas[j]) a = pick(0, 4) == 0 ? uint8_t(pick(0, 1) * 255) : uint8_t(rng());
            rows[j] = qevAlphaRow{alphas[j].data(), left, right};
        }
        m_screen->BlendColourRows(area, colour, even, rows.data());

        for (int y = std::max({area.top, clip.top, 0}); y < std::min({area.bottom, clip.bottom, Back()->h}); ++y) {
            const qevAlphaRow& row = rows[size_t(y - area.top)];
            for (int x = std::max({area.left, clip.left, 0}); x < std::min({area.right, clip.right, Back()->w}); ++x) {
                const uint32_t a = row.alpha && x >= row.left && x < row.right ? row.alpha[x - row.left] : even;
                uint32_t& d = expected[size_t(y) * size_t(Back()->w) + size_t(x)];
                d = (d & 0xFF000000u) | RefBlend(colour.r, Byte(d, 16), a) << 16 | RefBlend(colour.g, Byte(d, 8), a) << 8 |
                    RefBlend(colour.b, Byte(d, 0), a);
            }
        }
        ASSERT_TRUE(Matches(expected)) << "trial " << trial;
    }
}
