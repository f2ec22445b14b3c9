// The vector loops of the blend rows give exactly the integer arithmetic of the scalar
// reference, for every row width and both source layouts.
#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include <vector>
#include "engine/qevScreenBlend.h"

namespace {

uint32_t RefBlend(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) >> 8; }

uint32_t RefGlobalAlpha(uint32_t src, uint32_t dst, int A, bool hasAlpha, bool swap) {
    if (swap) src = (src & 0xFF00FF00u) | ((src >> 16) & 0xFF) | ((src & 0xFF) << 16);
    uint32_t a = hasAlpha ? ((src >> 24) * static_cast<uint32_t>(A) + 127) >> 8 : static_cast<uint32_t>(A);
    uint32_t out = dst & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= RefBlend((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a) << shift;
    return out;
}

uint32_t RefFill(uint32_t dst, int r, int g, int b, int A) {
    const int c[3] = {b, g, r};
    uint32_t out = dst & 0xFF000000u;
    for (int k = 0; k < 3; ++k) {
        uint32_t d = (dst >> (8 * k)) & 0xFF;
        out |= (((d * (255 - A)) >> 8) + ((static_cast<uint32_t>(c[k]) * A) >> 8)) << (8 * k);
    }
    return out;
}

enum class Path { Dispatch, Sse2, Avx2 };

template <bool Swap>
void RunBlend(Path path, uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha) {
    int i = 0;
    switch (path) {
        case Path::Dispatch:
            qevBlend::BlendRowGlobalAlpha<Swap>(d, s, w, A, hasAlpha);
            return;
        case Path::Sse2:
            i = qevBlend::BlendRowGlobalAlphaSse2<Swap>(d, s, w, A, hasAlpha, 0);
            break;
        case Path::Avx2:
#if defined(QEV_BLEND_AVX2)
            i = qevBlend::BlendRowGlobalAlphaAvx2<Swap>(d, s, w, A, hasAlpha);
#endif
            break;
    }
    qevBlend::BlendRowGlobalAlphaScalar<Swap>(d, s, w, A, hasAlpha, i);
}

void RunFill(Path path, uint32_t* d, int w, const qevBlend::FillTerms& t) {
    int i = 0;
    switch (path) {
        case Path::Dispatch:
            qevBlend::FillRow(d, w, t);
            return;
        case Path::Sse2:
            i = qevBlend::FillRowSse2(d, w, t, 0);
            break;
        case Path::Avx2:
#if defined(QEV_BLEND_AVX2)
            i = qevBlend::FillRowAvx2(d, w, t.inv, t.tB, t.tG, t.tR);
#endif
            break;
    }
    qevBlend::FillRowScalar(d, w, t, i);
}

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
        for (int w : {1, 3, 4, 7, 8, 9, 15, 16, 17, 33}) {
            for (int A : {0, 1, 127, 128, 200, 254, 255}) {
                for (bool hasAlpha : {true, false}) {
                    for (bool swap : {false, true}) {
                        std::vector<uint32_t> s(w), d(w), want(w);
                        for (int i = 0; i < w; ++i) {
                            s[i] = rng();
                            d[i] = rng();
                            if (i % 5 == 0) s[i] |= 0xFF000000u;
                            if (i % 7 == 0) s[i] &= 0x00FFFFFFu;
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
