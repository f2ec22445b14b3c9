#pragma once
// Inner loops of the blitters: 8-bit integer blends over ARGB8888 rows that keep the
// destination's alpha byte. SSE2 does four pixels at a time with the same arithmetic.
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qevBlend {

inline uint32_t SwapRB(uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16); }

// Colour bytes become (source x a + destination x (255 - a) + 127) >> 8.
inline uint32_t BlendPixel(uint32_t d, uint32_t s, int a) {
    const uint32_t ua = static_cast<uint32_t>(a), inv = 255u - ua;
    uint32_t b = ((s & 0xFF) * ua + (d & 0xFF) * inv + 127) >> 8;
    uint32_t g = (((s >> 8) & 0xFF) * ua + ((d >> 8) & 0xFF) * inv + 127) >> 8;
    uint32_t r = (((s >> 16) & 0xFF) * ua + ((d >> 16) & 0xFF) * inv + 127) >> 8;
    return (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Two pixels (8 words) blended with their alphas broadcast per pixel.
inline __m128i Blend8(__m128i s16, __m128i d16, __m128i a16) {
    const __m128i k255 = _mm_set1_epi16(255), k127 = _mm_set1_epi16(127);
    __m128i inv = _mm_sub_epi16(k255, a16);
    __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, inv)), k127);
    return _mm_srli_epi16(sum, 8);
}

template <bool Swap>
inline __m128i Unpack(__m128i v, bool high) {
    const __m128i zero = _mm_setzero_si128();
    __m128i w = high ? _mm_unpackhi_epi8(v, zero) : _mm_unpacklo_epi8(v, zero);
    if (Swap) {
        w = _mm_shufflelo_epi16(w, _MM_SHUFFLE(3, 0, 1, 2));
        w = _mm_shufflehi_epi16(w, _MM_SHUFFLE(3, 0, 1, 2));
    }
    return w;
}
#endif

// Global alpha A (0..255) over a row: a' = (a x A + 127) >> 8, or A for a source without alpha.
template <bool Swap>
inline void BlendRowGlobalAlpha(uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i kA = _mm_set1_epi32(A), k127 = _mm_set1_epi32(127);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= w; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i a;
        if (hasAlpha) {
            a = _mm_srli_epi32(_mm_add_epi32(_mm_mullo_epi16(_mm_srli_epi32(sv, 24), kA), k127), 8);
        } else {
            a = kA;
        }
        // a in the low word of each pixel: spread to the four words of that pixel.
        __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
        __m128i lo = Blend8(Unpack<Swap>(sv, false), Unpack<false>(dv, false), aLo);
        __m128i hi = Blend8(Unpack<Swap>(sv, true), Unpack<false>(dv, true), aHi);
        __m128i out = _mm_packus_epi16(lo, hi);
        out = _mm_or_si128(_mm_andnot_si128(alphaMask, out), _mm_and_si128(alphaMask, dv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < w; ++i) {
        uint32_t p = Swap ? SwapRB(s[i]) : s[i];
        int a = hasAlpha ? (static_cast<int>(p >> 24) * A + 127) >> 8 : A;
        d[i] = BlendPixel(d[i], p, a);
    }
}

// Filled rectangle at alpha A: each colour byte becomes ((d x (255 - A)) >> 8) + ((c x A) >> 8).
struct FillTerms {
    FillTerms(int red, int green, int blue, int A)
        : inv(static_cast<uint32_t>(255 - A)),
          tB(static_cast<uint32_t>(blue * A) >> 8),
          tG(static_cast<uint32_t>(green * A) >> 8),
          tR(static_cast<uint32_t>(red * A) >> 8) {}
    uint32_t inv, tB, tG, tR;
};

inline void FillRow(uint32_t* d, int w, const FillTerms& t) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv = _mm_set1_epi16(static_cast<short>(t.inv));
    const __m128i add = _mm_set_epi16(0, static_cast<short>(t.tR), static_cast<short>(t.tG),
                                      static_cast<short>(t.tB), 0, static_cast<short>(t.tR),
                                      static_cast<short>(t.tG), static_cast<short>(t.tB));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= w; i += 4) {
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), inv), 8), add);
        __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), inv), 8), add);
        __m128i out = _mm_packus_epi16(lo, hi);
        out = _mm_or_si128(_mm_andnot_si128(alphaMask, out), _mm_and_si128(alphaMask, dv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < w; ++i) {
        uint32_t q = d[i];
        uint32_t b = ((q & 0xFF) * t.inv >> 8) + t.tB;
        uint32_t g = (((q >> 8) & 0xFF) * t.inv >> 8) + t.tG;
        uint32_t r = (((q >> 16) & 0xFF) * t.inv >> 8) + t.tR;
        d[i] = (q & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
}

}  // namespace qevBlend
