// The vector loops of the blend rows give exactly the integer arithmetic of the scalar
// reference, for every row width and both source layouts.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>
#include "engine/qevScreenBlend.h"
#include "engine/qevTypes.h"

namespace {

// Checks row-blending functions that work in place on 32-bit pixels by comparing whole rows with
// slow per-pixel reference formulas. Each test fills a source row and a destination row, computes
// the wanted row from the old destination values first, then blends and compares. The Run helpers
// let a vector loop do the front of a row and return the index where it stopped, and the scalar
// loop takes over from there. Paths and TintPaths list the AVX2 variant just where both the build
// and the processor have it. Fixed random seeds keep the inputs the same from run to run.
uint32_t RefBlend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }

// Works out one pixel of a draw at global alpha A. The destination's alpha byte is carried through
// unchanged; the three colour bytes go through RefBlend with the effective alpha. A source without
// alpha uses A itself and its top byte is ignored.
uint32_t RefGlobalAlpha(uint32_t src, uint32_t dst, int A, bool hasAlpha, bool swap) {
    // Exchanges bytes 0 and 2 and leaves alpha and green in place, so 0x11223344 becomes
    // 0x11443322. It has to come before the byte loop, which pairs source and destination bytes by
    // position.
    if (swap) src = (src & 0xFF00FF00u) | ((src >> 16) & 0xFF) | ((src & 0xFF) << 16);
    // The product is rounded by adding 127 and divided by 256, not 255. An opaque pixel at A = 255
    // therefore gets (65025 + 127) >> 8 = 254, while a clear pixel gets 0 at every A up to 255.
    uint32_t a = hasAlpha ? ((src >> 24) * static_cast<uint32_t>(A) + 127) >> 8 : static_cast<uint32_t>(A);
    uint32_t out = dst & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= RefBlend((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a) << shift;
    return out;
}

// The constant-colour counterpart of RefGlobalAlpha, with different rounding: the two products are
// shifted down separately and without the 127.
uint32_t RefFill(uint32_t dst, int r, int g, int b, int A) {
    // Listed from the lowest byte up, so that index k matches the shift of 8 * k below.
    const int c[3] = {b, g, r};
    uint32_t out = dst & 0xFF000000u;
    for (int k = 0; k < 3; ++k) {
        uint32_t d = (dst >> (8 * k)) & 0xFF;
        // Both halves truncate on their own: d = 255, c = 255 and A = 128 give 126 + 127 = 253,
        // where one shared shift would give 254. The sum cannot pass 254, so it never carries into
        // the next byte.
        out |= (((d * (255 - A)) >> 8) + ((static_cast<uint32_t>(c[k]) * A) >> 8)) << (8 * k);
    }
    return out;
}

// Dispatch calls the entry that handles a whole row by itself. The other two name one vector loop,
// whose remainder the test finishes with the scalar one. The numeric value is what the failure
// messages print.
enum class Path { Dispatch, Sse2, Avx2 };

#if defined(QEV_BLEND_AVX2)
// The target attribute compiles this one function for AVX2 while the rest of the file keeps its
// own instruction set. It may run just on a processor with AVX2, which holds because Paths()
// offers that path after asking HasAvx2().
__attribute__((target("avx2"))) int ClearRowAvx2(uint32_t* d, int w) { return qevBlend::BlendClearRowInAvx2(d, w); }
#endif

template <bool Swap>
void RunBlend(Path path, uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha) {
    // Counts the pixels already finished from the left. It stays 0 if no vector loop runs, and
    // then the scalar call does the whole row.
    int i = 0;
    switch (path) {
        // Returns at once because the row is complete; going on to the scalar call with i = 0
        // would blend every pixel a second time.
        case Path::Dispatch: qevBlend::BlendRowGlobalAlpha<Swap>(d, s, w, A, hasAlpha); return;
        case Path::Sse2: i = qevBlend::BlendRowGlobalAlphaSse2<Swap>(d, s, w, A, hasAlpha, 0); break;
        case Path::Avx2:
#if defined(QEV_BLEND_AVX2)
            i = qevBlend::BlendRowGlobalAlphaAvx2<Swap>(d, s, w, A, hasAlpha);
#endif
            break;
    }
    // Starts exactly where the vector loop stopped. The blend reads its own output row, so an
    // index too low would blend pixels twice and one too high would leave some unblended; either
    // way the row should differ from the reference.
    qevBlend::BlendRowGlobalAlphaScalar<Swap>(d, s, w, A, hasAlpha, i);
}

// Same shape as RunBlend for constant-colour fills. The colour products and the inverse alpha are
// prepared once in the FillTerms and shared by the vector loop and the scalar remainder, so both
// work from the same numbers.
void RunFill(Path path, uint32_t* d, int w, const qevBlend::FillTerms& t) {
    int i = 0;
    switch (path) {
        case Path::Dispatch: qevBlend::FillRow(d, w, t); return;
        case Path::Sse2: i = qevBlend::FillRowSse2(d, w, t, 0); break;
        case Path::Avx2:
#if defined(QEV_BLEND_AVX2)
            i = qevBlend::FillRowAvx2(d, w, t.inv, t.tB, t.tG, t.tR);
#endif
            break;
    }
    qevBlend::FillRowScalar(d, w, t, i);
}

// Decides at run time which variants the tests loop over. SSE2 is listed without a check; AVX2
// needs HasAvx2(), since executing its instructions on a processor without them would stop the
// test program.
std::vector<Path> Paths() {
    std::vector<Path> paths{Path::Dispatch, Path::Sse2};
#if defined(QEV_BLEND_AVX2)
    if (qevBlend::HasAvx2()) paths.push_back(Path::Avx2);
#endif
    return paths;
}

}  // namespace

TEST(BlendRows, GlobalAlphaMatchesTheReferenceOnEveryPath) {
    std::mt19937 rng(1234);
    for (Path path : Paths()) {
        // A 128-bit register holds four pixels and a 256-bit one eight, so these widths lie on and
        // beside multiples of both. They cover rows too short for a vector step and rows that
        // leave a remainder, such as 33 = 4 x 8 + 1.
        for (int w : {1, 3, 4, 7, 8, 9, 15, 16, 17, 33}) {
            for (int A : {0, 1, 127, 128, 200, 254, 255}) {
                for (bool hasAlpha : {true, false}) {
                    for (bool swap : {false, true}) {
                        std::vector<uint32_t> s(w), d(w), want(w);
                        for (int i = 0; i < w; ++i) {
                            s[i] = rng();
                            d[i] = rng();
                            if (i % 5 == 0) s[i] |= 0xFF000000u;
                            // Runs after the opaque case and wins where both apply. Pixel 0 meets
                            // both conditions, so it ends up clear, and a row of width 1 holds
                            // just a clear pixel.
                            if (i % 7 == 0) s[i] &= 0x00FFFFFFu;
                            // Has to be computed before the row is drawn, because the blend
                            // overwrites d in place.
                            want[i] = RefGlobalAlpha(s[i], d[i], A, hasAlpha, swap);
                        }
                        if (swap)
                            RunBlend<true>(path, d.data(), s.data(), w, A, hasAlpha);
                        else
                            RunBlend<false>(path, d.data(), s.data(), w, A, hasAlpha);
                        ASSERT_EQ(d, want) << "path " << static_cast<int>(path) << " w " << w << " A " << A;
                    }
                }
            }
        }
    }
}

TEST(BlendRows, FillMatchesTheReferenceOnEveryPath) {
    std::mt19937 rng(99);
    for (Path path : Paths()) {
        for (int w : {1, 4, 6, 8, 13, 32, 35}) {
            for (int A : {1, 64, 128, 254}) {
                // Blue is held at 255 so that one channel has the largest colour product in every
                // case; red and green vary with the generator.
                const int r = static_cast<int>(rng() & 0xFF), g = static_cast<int>(rng() & 0xFF), b = 255;
                std::vector<uint32_t> d(w), want(w);
                for (int i = 0; i < w; ++i) {
                    d[i] = rng();
                    want[i] = RefFill(d[i], r, g, b, A);
                }
                RunFill(path, d.data(), w, qevBlend::FillTerms(r, g, b, A));
                ASSERT_EQ(d, want) << "path " << static_cast<int>(path) << " w " << w << " A " << A;
            }
        }
    }
}

namespace {

// Over at full strength (A = 256) and at a partial alpha, with the clear and opaque choices.
uint32_t RefOver(uint32_t src, uint32_t dst, int A, bool hasAlpha, bool skipClear, bool copyOpaque, bool swap) {
    if (swap) src = (src & 0xFF00FF00u) | ((src >> 16) & 0xFF) | ((src & 0xFF) << 16);
    const uint32_t sa = src >> 24;
    // Leaving the pixel alone differs from blending it at alpha 0: the blend gives (255 * d + 127)
    // >> 8, which takes one off every byte from 128 up, for example 255 to 254.
    if (hasAlpha && skipClear && sa == 0) return dst;
    // The whole source pixel is taken, its alpha of 255 included, and A plays no part even when it
    // is 1. The swap has already been done, so the copy has the destination's byte order.
    if (hasAlpha && copyOpaque && sa == 255) return src;
    // A = 256 leaves the source alpha exact, since (sa * 256 + 127) >> 8 is sa. With A = 255 an
    // opaque pixel would drop to 254.
    const uint32_t a = hasAlpha ? (sa * static_cast<uint32_t>(A) + 127) >> 8 : static_cast<uint32_t>(A);
    uint32_t out = dst & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= RefBlend((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a) << shift;
    return out;
}

}  // namespace

// Sprite rows: clear pixels left alone, opaque copied, the rest by the reference blend;
// whole groups of eight clear or opaque pixels take the short ways on the vector path.
TEST(BlendRows, OverMatchesTheReferenceOnEveryPath) {
    std::mt19937 rng(77);
    for (bool vector : {false, true}) {
        for (int w : {1, 7, 8, 9, 16, 24, 31, 40}) {
            for (int A : {1, 128, 255, 256}) {
                for (int flags = 0; flags < 8; ++flags) {
                    // Bit 0 is source alpha, bit 1 skipping clear pixels, bit 2 copying opaque
                    // ones. The last two are masked off without source alpha, as there is then no
                    // alpha to choose by.
                    const bool hasAlpha = flags & 1, skipClear = (flags & 2) && hasAlpha,
                               copyOpaque = (flags & 4) && hasAlpha;
                    // Without source alpha the blend would use a = 256 directly, and 255 - a would
                    // wrap round in unsigned arithmetic. 256 is meaningful just as a factor for a
                    // source alpha.
                    if (!hasAlpha && A == 256) continue;
                    for (bool swap : {false, true}) {
                        std::vector<uint32_t> s(w), d(w), want(w);
                        for (int i = 0; i < w; ++i) {
                            s[i] = rng();
                            d[i] = rng();
                            // Groups of clear, opaque and mixed pixels.
                            const int group = (i / 8) % 3;
                            if (group == 0) s[i] &= 0x00FFFFFFu;
                            if (group == 1) s[i] |= 0xFF000000u;
                            // In the mixed group one pixel in three is clear, one opaque and one
                            // keeps its random alpha, so neither short way fits the group as a
                            // whole. Widths of 24 and more contain a full group of each kind.
                            if (group == 2 && i % 3 == 0) s[i] &= 0x00FFFFFFu;
                            if (group == 2 && i % 3 == 1) s[i] |= 0xFF000000u;
                            want[i] = RefOver(s[i], d[i], A, hasAlpha, skipClear, copyOpaque, swap);
                        }
                        // Remains 0 when the vector variant is not wanted or not available, so the
                        // scalar call below then covers the whole row.
                        int i = 0;
#if defined(QEV_BLEND_AVX2)
                        if (vector && qevBlend::HasAvx2()) {
                            i = swap ? qevBlend::BlendRowOverAvx2<true>(d.data(), s.data(), w, A, hasAlpha, skipClear,
                                                                        copyOpaque)
                                     : qevBlend::BlendRowOverAvx2<false>(d.data(), s.data(), w, A, hasAlpha, skipClear,
                                                                         copyOpaque);
                        }
#endif
                        if (swap)
                            qevBlend::BlendRowOverScalar<true>(d.data(), s.data(), w, A, hasAlpha, skipClear,
                                                               copyOpaque, i);
                        else
                            qevBlend::BlendRowOverScalar<false>(d.data(), s.data(), w, A, hasAlpha, skipClear,
                                                                copyOpaque, i);
                        ASSERT_EQ(d, want) << "vector " << vector << " w " << w << " A " << A << " flags " << flags;
                    }
                }
            }
        }
    }
}

// Blending a clear pixel at any partial alpha is what the clear-row shortcut writes.
TEST(BlendRows, ClearRowIsTheBlendOfAClearPixel) {
    std::vector<uint32_t> d(256), want(256);
    for (uint32_t v = 0; v < 256; ++v) {
        // Each colour byte takes all 256 values over the row: red rises, green falls, and blue
        // steps by 7, which shares no factor with 256. Pixel 1, for instance, is 0x8001FE07.
        d[v] = (0x80u << 24) | (v << 16) | ((255 - v) << 8) | ((v * 7) & 0xFF);
        // The effective alpha is (0 * 200 + 127) >> 8 = 0, so neither the 200 nor the white colour
        // affects the result. Each byte depends on the old destination alone.
        want[v] = RefGlobalAlpha(0x00FFFFFFu, d[v], 200, true, false);
    }
    qevBlend::BlendClearRow(d.data(), 256);
    EXPECT_EQ(d, want);
}

// The same on every path and every row width, rows that start anywhere.
TEST(BlendRows, ClearRowMatchesTheBlendOnEveryPathAndWidth) {
    std::mt19937 rng(515);
    for (Path path : Paths()) {
        for (int w : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 64, 67}) {
            // One pixel more than the row. Element 0 stays outside it as a guard, and beginning at
            // element 1 puts the row four bytes past the start of the buffer, so a loop that
            // relied on that start's alignment would be exposed.
            std::vector<uint32_t> d(w + 1), want(w + 1);
            for (int i = 0; i <= w; ++i) {
                d[i] = rng();
                // The order in which the two random arguments are drawn is not fixed by the
                // language, but the result does not depend on it: with source alpha 0, any colour
                // and any A from 1 to 255 give the same pixel.
                want[i] = i == 0 ? d[i] : RefGlobalAlpha(rng() & 0x00FFFFFFu, d[i], 1 + rng() % 255, true, false);
            }
            uint32_t* row = d.data() + 1;
            switch (path) {
                case Path::Dispatch: qevBlend::BlendClearRow(row, w); break;
                // The inner vector call runs first, as an argument, and its return value is the
                // index at which the scalar loop begins.
                case Path::Sse2: qevBlend::BlendClearRowScalar(row, w, qevBlend::BlendClearRowSse2(row, w, 0)); break;
                case Path::Avx2:
#if defined(QEV_BLEND_AVX2)
                    qevBlend::BlendClearRowScalar(row, w, ClearRowAvx2(row, w));
#endif
                    break;
            }
            ASSERT_EQ(d, want) << "path " << static_cast<int>(path) << " w " << w;
        }
    }
}

namespace {

// The tinted draw's pixel written out: the tint mixed into the colour bytes, the alpha
// scaled by A / 255 (truncating) unless A is 255, then blended by shifts.
uint32_t RefTint(uint32_t src, uint32_t dst, const qevColor& tint, uint32_t A, bool swap) {
    if (swap) src = (src & 0xFF00FF00u) | ((src >> 16) & 0xFF) | ((src & 0xFF) << 16);
    const uint32_t tA = tint.a, t[3] = {tint.b, tint.g, tint.r};
    uint32_t a = src >> 24;
    // Truncating division by 255, unlike the shifts elsewhere: a = 101 and A = 153 give 15453 /
    // 255 = 60. For A = 255 the division would return a itself, so skipping it changes nothing.
    if (A != 255) a = a * A / 255;
    uint32_t out = dst & 0xFF000000u;
    for (int k = 0; k < 3; ++k) {
        // The tint is mixed into the colour before the draw alpha is used. Source 200, tint 255
        // and tA = 100 give 121 + 99 = 220; over a destination of 20 at a = 127 that becomes 10 +
        // 109 = 119.
        const uint32_t c = ((((src >> (8 * k)) & 0xFF) * (255 - tA)) >> 8) + ((t[k] * tA) >> 8);
        out |= (((((dst >> (8 * k)) & 0xFF) * (255 - a)) >> 8) + ((c * a) >> 8)) << (8 * k);
    }
    return out;
}

template <bool Swap>
void RunTint(bool vector, uint32_t* d, const uint32_t* s, int w, const qevBlend::TintTerms& t) {
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (vector) i = qevBlend::TintRowAvx2<Swap>(d, s, w, t);
#else
    (void)vector;
#endif
    qevBlend::TintRowScalar<Swap>(d, s, w, t, i);
}

std::vector<bool> TintPaths() {
    std::vector<bool> paths{false};
#if defined(QEV_BLEND_AVX2)
    if (qevBlend::HasAvx2()) paths.push_back(true);
#endif
    return paths;
}

}  // namespace

// Every source alpha with every draw alpha (which the vector path divides by 255 with a
// multiply), and random pixels at the tint alphas that matter, both source layouts.
TEST(BlendRows, TintMatchesTheReferenceOnEveryPath) {
    std::mt19937 rng(8080);
    for (bool vector : TintPaths()) {
        for (int A = 0; A < 256; ++A) {
            // The tint alpha runs from 1 to 255, so a tint of zero strength does not occur here.
            // The order of the random calls is unspecified, which is harmless because reference
            // and row loop read the same tint object.
            const qevColor tint(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                                static_cast<uint8_t>(1 + rng() % 255));
            std::vector<uint32_t> s(256), d(256), want(256);
            for (uint32_t a = 0; a < 256; ++a) {
                // The index doubles as the source alpha, so the outer loop over A covers all 65536
                // pairs. This is what tests the division by 255 exhaustively; the shorter rows
                // further down add remainders and the swapped layout.
                s[a] = (a << 24) | (rng() & 0xFFFFFFu);
                d[a] = rng();
                want[a] = RefTint(s[a], d[a], tint, static_cast<uint32_t>(A), false);
            }
            RunTint<false>(vector, d.data(), s.data(), 256, qevBlend::TintTerms(tint.r, tint.g, tint.b, tint.a, A));
            ASSERT_EQ(d, want) << "vector " << vector << " A " << A;
        }
        for (int w : {1, 7, 8, 9, 16, 23, 40}) {
            for (int tA : {1, 90, 128, 254, 255}) {
                for (int A : {0, 1, 153, 204, 254, 255}) {
                    for (bool swap : {false, true}) {
                        const qevColor tint(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                                            static_cast<uint8_t>(rng()), static_cast<uint8_t>(tA));
                        std::vector<uint32_t> s(w), d(w), want(w);
                        for (int i = 0; i < w; ++i) {
                            s[i] = rng();
                            d[i] = rng();
                            if (i % 4 == 0) s[i] &= 0x00FFFFFFu;
                            if (i % 4 == 1) s[i] |= 0xFF000000u;
                            want[i] = RefTint(s[i], d[i], tint, static_cast<uint32_t>(A), swap);
                        }
                        const qevBlend::TintTerms terms(tint.r, tint.g, tint.b, tint.a, A);
                        if (swap)
                            RunTint<true>(vector, d.data(), s.data(), w, terms);
                        else
                            RunTint<false>(vector, d.data(), s.data(), w, terms);
                        ASSERT_EQ(d, want) << "vector " << vector << " w " << w << " tA " << tA << " A " << A;
                    }
                }
            }
        }
    }
}

// The enlargement's column pick: a load and a permute where eight columns lie within
// eight source pixels, each pixel on its own elsewhere (steps above one after a cut,
// the row's last pixels), always s[column[j]].
TEST(BlendRows, GatheredColumnsAreTheSourcePixelsTheyName) {
#if defined(QEV_BLEND_AVX2)
    if (!qevBlend::HasAvx2()) GTEST_SKIP() << "no AVX2";
    std::mt19937 rng(31337);
    for (int round = 0; round < 200; ++round) {
        const int sw = 1 + static_cast<int>(rng() % 80);
        // Steps run from 0.05 to about 1.05, and every fifth round multiplies them by 2.5. Small
        // steps repeat source pixels; the large ones spread eight columns over more than eight of
        // them.
        const double step = (round % 5 == 0 ? 2.5 : 1.0) * (0.05 + (rng() % 1000) / 1000.0);
        std::vector<uint32_t> s(sw);
        for (uint32_t& p : s) p = rng();
        std::vector<int32_t> column;
        // The positions never decrease and are capped at the last source pixel, so a narrow source
        // ends in a long run of the same index. 200 entries are enough for any n drawn below.
        for (double acc = rng() % 3; column.size() < 200; acc += step) column.push_back(std::min(int(acc), sw - 1));
        const int n = static_cast<int>(rng() % 200);
        std::vector<uint32_t> out(n, 0xDEADBEEFu);
        const int done = qevBlend::GatherColumnsAvx2(s.data(), sw, column.data(), n, out.data());
        // Just whole groups of eight are produced, for example 192 for n = 199 and 0 for n below
        // 8. The rest of out must keep its fill pattern, which shows that nothing was written past
        // done.
        ASSERT_EQ(done, n / 8 * 8);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(out[j], j < done ? s[column[j]] : 0xDEADBEEFu) << "round " << round << " column " << j;
    }
#else
    GTEST_SKIP() << "no AVX2 build";
#endif
}

// The box shrink's reciprocals give the truncating division for every box size it uses
// them for and every sum a box of that size can have.
TEST(BlendRows, BoxReciprocalIsExactOverEveryBoxAndSum) {
    for (uint32_t n = 1; n <= qevBlend::kBoxMaxPixels; ++n) {
        const uint32_t magic = qevBlend::BoxReciprocal(n);
        // 255 * n is the largest sum n bytes can reach, so the loop visits every possible
        // numerator for this size.
        for (uint32_t sum = 0; sum <= 255 * n; ++sum)
            ASSERT_EQ(qevBlend::DivideBySize(sum, magic), sum / n) << "n " << n << " sum " << sum;
    }
    // Four channel sums spread and divided together.
    const uint32_t n = 6;
    // One sum in each 16-bit lane, divided by 6: 1530 is the maximum and gives 255, 600 gives 100,
    // 17 truncates to 2 and 5 to 0. A remainder leaking from one lane to the next would show in
    // the neighbour.
    const uint64_t sums = (uint64_t(1530) << 48) | (uint64_t(600) << 32) | (uint64_t(17) << 16) | 5;
    EXPECT_EQ(qevBlend::AverageOfSums(sums, qevBlend::BoxReciprocal(n)), (255u << 24) | (100u << 16) | (2u << 8) | 0u);
    EXPECT_EQ(qevBlend::SpreadBytes(0xA1B2C3D4u), 0x00A100B200C300D4ull);
}

// The narrow shrink's 16-bit reciprocals divide exactly for every box size up to its
// limit and every sum such a box can have; the vector averages agree with the plain ones
// on random sums, sizes and box positions, and so does their blend straight over a row.
TEST(BlendRows, NarrowBoxAveragesMatchThePlainDivision) {
    for (uint32_t n = 1; n <= qevBlend::kNarrowBoxMaxPixels; ++n) {
        const uint16_t magic = qevBlend::NarrowBoxReciprocal(n);
        for (uint32_t sum = 0; sum <= 255 * n; ++sum)
            ASSERT_EQ(qevBlend::DivideNarrow(sum, magic), sum / n) << "n " << n << " sum " << sum;
    }
#if defined(QEV_BLEND_AVX2)
    if (!qevBlend::HasAvx2()) GTEST_SKIP() << "no AVX2";
    std::mt19937 rng(4242);
    for (int round = 0; round < 50; ++round) {
        // n lies between 8 and 64, well below the 192 places, so every box can have a place of its
        // own.
        const int columns = 3 * 64, n = 8 + static_cast<int>(rng() % 57);
        std::vector<uint64_t> sums(columns), magic(n);
        std::vector<int> index(n);
        std::vector<uint32_t> sizes(n), out(n, 0xDEADBEEFu);
        // Boxes at distinct places, so each sum belongs to one box size.
        std::vector<int> places(columns);
        for (int k = 0; k < columns; ++k) places[k] = k;
        std::shuffle(places.begin(), places.end(), rng);
        for (int j = 0; j < n; ++j) {
            sizes[j] = 1 + rng() % qevBlend::kNarrowBoxMaxPixels;
            index[j] = places[j];
            magic[j] = qevBlend::NarrowMagicLanes(sizes[j]);
        }
        // Each sum is one a box of its reader's size could have.
        for (int j = 0; j < n; ++j) {
            uint64_t v = 0;
            for (int lane = 0; lane < 4; ++lane) v |= (rng() % (255 * sizes[j] + 1)) << (16 * lane);
            // Stored at the box's own shuffled place. Were two boxes to share a place, the later
            // sum would replace the earlier one and could be too large for the other box's size.
            sums[index[j]] = v;
        }
        const int done = qevBlend::NarrowBoxAveragesAvx2(sums.data(), index.data(), magic.data(), n, out.data());
        ASSERT_EQ(done, n / 8 * 8);
        for (int j = 0; j < n; ++j) {
            if (j >= done) {
                EXPECT_EQ(out[j], 0xDEADBEEFu) << j;
                continue;
            }
            const uint64_t s = sums[index[j]];
            uint32_t want = 0;
            for (int lane = 0; lane < 4; ++lane) {
                const uint32_t channel = static_cast<uint32_t>((s >> (16 * lane)) & 0xFFFF);
                // A sum of at most 255 times the size divides to at most 255, so each quotient
                // fits its byte and the lanes pack without overlapping.
                want |= (channel / sizes[j]) << (8 * lane);
            }
            ASSERT_EQ(out[j], want) << "round " << round << " box " << j;
        }
        // Drawn straight over a row, they are what blending the row of them gives.
        std::vector<uint32_t> under(n), want(n);
        for (uint32_t& p : under) p = rng();
        // Copied before either blend runs, so both start from the same row. Pixels from done
        // onward are never blended in want, and the comparison thus also requires the direct
        // version to leave them alone.
        want = under;
        // A = 256 keeps the averaged alpha exact. Clear averages are skipped, but opaque ones are
        // blended and not copied, so a white opaque average gives 254 and the destination alpha
        // survives.
        qevBlend::BlendRowOverScalar<false>(want.data(), out.data(), done, 256, true, true, false, 0);
        ASSERT_EQ(qevBlend::NarrowBoxOverAvx2(sums.data(), index.data(), magic.data(), n, under.data()), done);
        ASSERT_EQ(under, want) << "round " << round;
    }
#endif
}
