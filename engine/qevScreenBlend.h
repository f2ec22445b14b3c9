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

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QEV_BLEND_AVX2 1
#include <immintrin.h>

// (s x a + d x (255 - a) + 127) >> 8 in each 16-bit lane: a colour byte blended.
__attribute__((target("avx2"), always_inline)) inline __m256i MixWords(__m256i s, __m256i d, __m256i a) {
    const __m256i k255 = _mm256_set1_epi16(255), k127 = _mm256_set1_epi16(127);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(k255, a))),
                         k127),
        8);
}

// Eight pixels at a time where the processor has AVX2; same arithmetic as below.
// Returns how many pixels were done (a multiple of 8).
template <bool Swap>
__attribute__((target("avx2"), noinline)) int BlendRowGlobalAlphaAvx2(uint32_t* d, const uint32_t* s, int w, int A,
                                                                      bool hasAlpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i kA = _mm256_set1_epi32(A), k127 = _mm256_set1_epi32(127);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i a =
            hasAlpha ? _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(sv, 24), kA), k127), 8)
                     : kA;
        __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        __m256i aLo = _mm256_unpacklo_epi32(a2, a2), aHi = _mm256_unpackhi_epi32(a2, a2);
        __m256i sLo = _mm256_unpacklo_epi8(sv, zero), sHi = _mm256_unpackhi_epi8(sv, zero);
        if (Swap) {
            sLo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLo, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
            sHi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHi, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        }
        __m256i dLo = _mm256_unpacklo_epi8(dv, zero), dHi = _mm256_unpackhi_epi8(dv, zero);
        __m256i lo = MixWords(sLo, dLo, aLo);
        __m256i hi = MixWords(sHi, dHi, aHi);
        __m256i out = _mm256_packus_epi16(lo, hi);
        out = _mm256_or_si256(_mm256_andnot_si256(alphaMask, out), _mm256_and_si256(alphaMask, dv));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    return i;
}

__attribute__((target("avx2"), noinline)) inline int FillRowAvx2(uint32_t* d, int w, uint32_t inv, uint32_t tB,
                                                                 uint32_t tG, uint32_t tR) {
    // (d x inv) >> 8 is the high word of d x (inv << 8).
    const __m256i mul = _mm256_set1_epi16(static_cast<short>(inv << 8));
    const __m256i evenMask = _mm256_set1_epi16(0x00FF);
    const __m256i add = _mm256_set1_epi32(static_cast<int>((tR << 16) | (tG << 8) | tB));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i even = _mm256_mulhi_epu16(_mm256_and_si256(dv, evenMask), mul);
        __m256i odd = _mm256_mulhi_epu16(_mm256_srli_epi16(dv, 8), mul);
        __m256i out = _mm256_add_epi8(_mm256_or_si256(even, _mm256_slli_epi16(odd, 8)), add);
        out = _mm256_or_si256(_mm256_andnot_si256(alphaMask, out), _mm256_and_si256(alphaMask, dv));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    return i;
}

// Source over destination with per-pixel alpha: a' = (a x A + 127) >> 8 with A in
// 0..256 (256 keeps a as it is), or A for a source without alpha. With skipClear a
// clear source pixel leaves the destination as it is; with copyOpaque an opaque one is
// copied whole. Returns how many pixels were done (a multiple of 8).
// Eight pixels of BlendRowOverAvx2; lanes outside `lanes` are neither read nor written.
// The blue and red bytes of each pixel are blended in one pair of 16-bit lanes, green
// and alpha in the other, so nothing is unpacked; every sum stays below 2^16.
template <bool Swap, bool Masked>
__attribute__((target("avx2"), always_inline)) inline void OverEightAvx2(uint32_t* d, const uint32_t* s, __m256i lanes,
                                                                         __m256i kA, bool hasAlpha, bool skipClear,
                                                                         bool copyOpaque) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k255 = _mm256_set1_epi16(255), k127w = _mm256_set1_epi16(127);
    const __m256i k127 = _mm256_set1_epi32(127);
    const __m256i lowBytes = _mm256_set1_epi16(0x00FF), highBytes = _mm256_set1_epi16(static_cast<short>(0xFF00));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i swapBytes = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5,
                                               4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    __m256i sv = Masked ? _mm256_maskload_epi32(reinterpret_cast<const int*>(s), lanes)
                        : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    if (skipClear && _mm256_testz_si256(sv, alphaMask)) return;
    if (Swap) sv = _mm256_shuffle_epi8(sv, swapBytes);
    const __m256i sa = _mm256_and_si256(sv, alphaMask);
    const __m256i opaque = _mm256_cmpeq_epi32(sa, alphaMask);
    if (!Masked && copyOpaque && _mm256_movemask_epi8(opaque) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), sv);
        return;
    }
    __m256i dv = Masked ? _mm256_maskload_epi32(reinterpret_cast<const int*>(d), lanes)
                        : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    __m256i a =
        hasAlpha ? _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(sv, 24), kA), k127), 8) : kA;
    a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i inv = _mm256_sub_epi16(k255, a);
    const __m256i even =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(sv, lowBytes), a),
                                                            _mm256_mullo_epi16(_mm256_and_si256(dv, lowBytes), inv)),
                                           k127w),
                          8);
    const __m256i odd =
        _mm256_and_si256(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(sv, 8), a),
                                                           _mm256_mullo_epi16(_mm256_srli_epi16(dv, 8), inv)),
                                          k127w),
                         highBytes);
    __m256i out = _mm256_blendv_epi8(_mm256_or_si256(even, odd), dv, alphaMask);
    if (copyOpaque) out = _mm256_blendv_epi8(out, sv, opaque);
    if (skipClear) out = _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi32(sa, zero));
    if (Masked)
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d), lanes, out);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
}

// Source over destination with per-pixel alpha: a' = (a x A + 127) >> 8 with A in
// 0..256 (256 keeps a as it is), or A for a source without alpha. With skipClear a
// clear source pixel leaves the destination as it is; with copyOpaque an opaque one is
// copied whole. The whole row is done (the last pixels under a lane mask).
template <bool Swap>
__attribute__((target("avx2"), noinline)) int BlendRowOverAvx2(uint32_t* d, const uint32_t* s, int w, int A,
                                                               bool hasAlpha, bool skipClear, bool copyOpaque) {
    const __m256i kA = _mm256_set1_epi32(A);
    const __m256i all = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= w; i += 8) OverEightAvx2<Swap, false>(d + i, s + i, all, kA, hasAlpha, skipClear, copyOpaque);
    if (i < w) {
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(w - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        OverEightAvx2<Swap, true>(d + i, s + i, lanes, kA, hasAlpha, skipClear, copyOpaque);
    }
    return w;
}

// The box shrink's averages of one destination row, four pixels at a time: the column
// sums of each box (start[j], width[j] columns, at most maxWidth) are gathered and added,
// then divided by the box's reciprocal magic[j] (see BoxReciprocal). Returns how many
// pixels were done (a multiple of 4).
__attribute__((target("avx2"), noinline)) inline int BoxAveragesAvx2(const uint64_t* sums, const int* start,
                                                                     const int* width, const uint32_t* magic, int n,
                                                                     int maxWidth, uint32_t* out) {
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i spreadLo = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i spreadHi = _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3);
    int j = 0;
    for (; j + 4 <= n; j += 4) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + j));
        const __m128i widths = _mm_loadu_si128(reinterpret_cast<const __m128i*>(width + j));
        __m256i total = _mm256_setzero_si256();
        for (int t = 0; t < maxWidth; ++t) {
            const __m256i inside = _mm256_cvtepi32_epi64(_mm_cmpgt_epi32(widths, _mm_set1_epi32(t)));
            const __m256i column =
                _mm256_mask_i64gather_epi64(_mm256_setzero_si256(), reinterpret_cast<const long long*>(sums),
                                            _mm256_cvtepi32_epi64(_mm_add_epi32(first, _mm_set1_epi32(t))), inside, 8);
            total = _mm256_add_epi16(total, column);
        }
        const __m256i m = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(magic + j)));
        const __m256i mLo = _mm256_permutevar8x32_epi32(m, spreadLo), mHi = _mm256_permutevar8x32_epi32(m, spreadHi);
        const __m256i lo =
            _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(total)), mLo), 24);
        const __m256i hi =
            _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(total, 1)), mHi), 24);
        const __m256i words = _mm256_packus_epi32(lo, hi);
        const __m256i bytes = _mm256_packus_epi16(words, words);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(bytes, order)));
    }
    return j;
}

// The averages of boxes j..j + 7 (as NarrowBoxAveragesAvx2 below takes them) in 16-bit
// lanes, four pixels to a vector: each lane's sum times its reciprocal, or the sum itself
// where the reciprocal is 0.
__attribute__((target("avx2"), always_inline)) inline void NarrowQuotientsAvx2(const uint64_t* sums, const int* index,
                                                                               const uint64_t* magic, int j,
                                                                               __m256i& q0, __m256i& q1) {
    const __m256i zero = _mm256_setzero_si256();
    // Plain loads: cheaper than a gather of four.
    const __m256i t0 =
        _mm256_setr_epi64x(static_cast<long long>(sums[index[j]]), static_cast<long long>(sums[index[j + 1]]),
                           static_cast<long long>(sums[index[j + 2]]), static_cast<long long>(sums[index[j + 3]]));
    const __m256i t1 =
        _mm256_setr_epi64x(static_cast<long long>(sums[index[j + 4]]), static_cast<long long>(sums[index[j + 5]]),
                           static_cast<long long>(sums[index[j + 6]]), static_cast<long long>(sums[index[j + 7]]));
    const __m256i m0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(magic + j));
    const __m256i m1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(magic + j + 4));
    q0 = _mm256_or_si256(_mm256_mulhi_epu16(t0, m0), _mm256_and_si256(t0, _mm256_cmpeq_epi16(m0, zero)));
    q1 = _mm256_or_si256(_mm256_mulhi_epu16(t1, m1), _mm256_and_si256(t1, _mm256_cmpeq_epi16(m1, zero)));
}

// Box averages of boxes at most three columns wide and 16 pixels, eight at a time: box
// j's sum is sums[index[j]] in the widened sums (SumColumnsAvx2), where a box of width c
// starting at column k is sums[(c - 1) w + k]; magic[j] holds NarrowBoxReciprocal of its
// size in each 16-bit lane (0 for a one-pixel box, which is its sum).
__attribute__((target("avx2"), noinline)) inline int NarrowBoxAveragesAvx2(const uint64_t* sums, const int* index,
                                                                           const uint64_t* magic, int n,
                                                                           uint32_t* out) {
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        __m256i q0, q1;
        NarrowQuotientsAvx2(sums, index, magic, j, q0, q1);
        // The pack interleaves pixel pairs across the halves: 0-1, 4-5, 2-3, 6-7.
        const __m256i bytes = _mm256_packus_epi16(q0, q1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_permute4x64_epi64(bytes, 0xD8));
    }
    return j;
}

// The same averages drawn straight over d[0..n), as a full-strength row of them is
// (BlendRowOver with skipClear, without swap): a clear average leaves the pixel, the rest
// blend (s a + d (255 - a) + 127) >> 8 per colour byte by their own alpha a, d's alpha
// byte kept. The averages are already in 16-bit lanes, so the blend starts there.
__attribute__((target("avx2"), noinline)) inline int NarrowBoxOverAvx2(const uint64_t* sums, const int* index,
                                                                       const uint64_t* magic, int n, uint32_t* d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        __m256i q0, q1;
        NarrowQuotientsAvx2(sums, index, magic, j, q0, q1);
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + j));
        const __m256i d0 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(dv));
        const __m256i d1 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(dv, 1));
        // Each pixel's alpha word in all four of its lanes.
        const __m256i a0 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(q0, 0xFF), 0xFF);
        const __m256i a1 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(q1, 0xFF), 0xFF);
        const __m256i r0 = MixWords(q0, d0, a0);
        const __m256i r1 = MixWords(q1, d1, a1);
        const __m256i averages = _mm256_permute4x64_epi64(_mm256_packus_epi16(q0, q1), 0xD8);
        __m256i out = _mm256_permute4x64_epi64(_mm256_packus_epi16(r0, r1), 0xD8);
        out = _mm256_or_si256(_mm256_andnot_si256(alphaMask, out), _mm256_and_si256(alphaMask, dv));
        out = _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi32(_mm256_and_si256(averages, alphaMask), zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + j), out);
    }
    return j;
}

// OverRow for callers that are themselves compiled for AVX2: no call per row.
__attribute__((target("avx2"), always_inline)) inline void OverRowInAvx2(uint32_t* d, const uint32_t* s, int w) {
    const __m256i kA = _mm256_set1_epi32(256);
    const __m256i all = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= w; i += 8) OverEightAvx2<false, false>(d + i, s + i, all, kA, true, true, true);
    if (i < w) {
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(w - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        OverEightAvx2<false, true>(d + i, s + i, lanes, kA, true, true, true);
    }
}

// A row at a partial alpha from a caller compiled for AVX2: a' = (a x A + 127) >> 8,
// clear pixels included (they lower the destination as BlendClearRow does).
__attribute__((target("avx2"), always_inline)) inline void FadedRowInAvx2(uint32_t* d, const uint32_t* s, int w,
                                                                          __m256i kA) {
    const __m256i all = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= w; i += 8) OverEightAvx2<false, false>(d + i, s + i, all, kA, true, false, false);
    if (i < w) {
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(w - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        OverEightAvx2<false, true>(d + i, s + i, lanes, kA, true, false, false);
    }
}

// BlendClearRow eight pixels at a time; returns how many were done.
__attribute__((target("avx2"), always_inline)) inline int BlendClearRowInAvx2(uint32_t* d, int w) {
    const __m256i low = _mm256_set1_epi32(0x00010101);
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_sub_epi32(v, _mm256_and_si256(_mm256_srli_epi32(v, 7), low)));
    }
    return i;
}

// Nearest-neighbour columns of an enlarged row: out[j] = s[column[j]] for j < n, where s
// holds sw pixels. Eight columns that lie within eight source pixels are one load and a
// permute. Returns how many were done (a multiple of 8).
__attribute__((target("avx2"), noinline)) inline int GatherColumnsAvx2(const uint32_t* s, int sw, const int32_t* column,
                                                                       int n, uint32_t* out) {
    int j = 0;
    for (; j + 8 <= n; j += 8) {
        const int first = column[j];
        if (column[j + 7] - first < 8 && first + 8 <= sw) {
            const __m256i index = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(column + j)),
                                                   _mm256_set1_epi32(first));
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + first));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_permutevar8x32_epi32(v, index));
        } else {
            for (int k = j; k < j + 8; ++k) out[k] = s[column[k]];
        }
    }
    return j;
}

// Vertical sums for the box shrink: four 16-bit channel sums per source column of
// rows[0..count), four columns at a time. With widen the sums of two and three columns
// from each column follow in sums[w..2w) and sums[2w..3w) (see NarrowBoxAveragesAvx2).
template <int Rows>
__attribute__((target("avx2"), always_inline)) inline __m256i ColumnSumsAvx2(const uint32_t* const* rows, int count,
                                                                             int k) {
    __m256i acc = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + k)));
    const int n = Rows > 0 ? Rows : count;
    for (int r = 1; r < n; ++r)
        acc =
            _mm256_add_epi16(acc, _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[r] + k))));
    return acc;
}

template <int Rows>
__attribute__((target("avx2"), always_inline)) inline int SumColumnsRowsAvx2(const uint32_t* const* rows, int count,
                                                                             int w, uint64_t* sums, bool widen,
                                                                             int& widened) {
    int k = 0;
    widened = 0;
    if (!widen) {
        for (; k + 4 <= w; k += 4)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + k), ColumnSumsAvx2<Rows>(rows, count, k));
        return k;
    }
    // The two- and three-column sums of a group need the next group's first columns.
    uint64_t* pair = sums + w;
    uint64_t* triple = sums + 2 * w;
    if (w < 8) return 0;
    __m256i cur = ColumnSumsAvx2<Rows>(rows, count, 0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), cur);
    for (k = 4; k + 4 <= w; k += 4) {
        const __m256i next = ColumnSumsAvx2<Rows>(rows, count, k);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + k), next);
        const __m256i two = _mm256_permute2x128_si256(cur, next, 0x21);
        const __m256i one = _mm256_alignr_epi8(two, cur, 8);
        const __m256i p = _mm256_add_epi16(cur, one);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pair + k - 4), p);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(triple + k - 4), _mm256_add_epi16(p, two));
        cur = next;
    }
    widened = k - 4;
    return k;
}

// Returns how many columns were summed; with widen, widened tells how many columns have
// their two- and three-column sums.
__attribute__((target("avx2"), noinline)) inline int SumColumnsAvx2(const uint32_t* const* rows, int count, int w,
                                                                    uint64_t* sums, bool widen, int& widened) {
    switch (count) {
        case 1: return SumColumnsRowsAvx2<1>(rows, count, w, sums, widen, widened);
        case 2: return SumColumnsRowsAvx2<2>(rows, count, w, sums, widen, widened);
        case 3: return SumColumnsRowsAvx2<3>(rows, count, w, sums, widen, widened);
        default: return SumColumnsRowsAvx2<0>(rows, count, w, sums, widen, widened);
    }
}

inline bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Global alpha A (0..255) over a row: a' = (a x A + 127) >> 8, or A for a source without alpha.
// The vector loops return how many pixels they did; the caller finishes the row.
template <bool Swap>
inline int BlendRowGlobalAlphaSse2(uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha, int i) {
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
#else
    (void)d, (void)s, (void)w, (void)A, (void)hasAlpha;
#endif
    return i;
}

template <bool Swap>
inline void BlendRowGlobalAlphaScalar(uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha, int i) {
    for (; i < w; ++i) {
        uint32_t p = Swap ? SwapRB(s[i]) : s[i];
        int a = hasAlpha ? (static_cast<int>(p >> 24) * A + 127) >> 8 : A;
        d[i] = BlendPixel(d[i], p, a);
    }
}

template <bool Swap>
inline void BlendRowGlobalAlpha(uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha) {
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (w >= 8 && HasAvx2()) i = BlendRowGlobalAlphaAvx2<Swap>(d, s, w, A, hasAlpha);
#endif
    i = BlendRowGlobalAlphaSse2<Swap>(d, s, w, A, hasAlpha, i);
    BlendRowGlobalAlphaScalar<Swap>(d, s, w, A, hasAlpha, i);
}

// The scalar form of BlendRowOverAvx2 (and the rest of a row after it).
template <bool Swap>
inline void BlendRowOverScalar(uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha, bool skipClear,
                               bool copyOpaque, int i) {
    for (; i < w; ++i) {
        const uint32_t p = Swap ? SwapRB(s[i]) : s[i];
        const uint32_t sa = p >> 24;
        if (skipClear && sa == 0) continue;
        if (copyOpaque && sa == 255) {
            d[i] = p;
            continue;
        }
        const int a = hasAlpha ? (static_cast<int>(sa) * A + 127) >> 8 : A;
        d[i] = BlendPixel(d[i], p, a);
    }
}

// Source over destination; see BlendRowOverAvx2. Without alpha the clear and opaque
// choices do not apply (the alpha byte is not coverage there).
template <bool Swap>
inline void BlendRowOver(uint32_t* d, const uint32_t* s, int w, int A, bool hasAlpha, bool skipClear, bool copyOpaque) {
    skipClear = skipClear && hasAlpha;
    copyOpaque = copyOpaque && hasAlpha;
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (w >= 2 && HasAvx2()) i = BlendRowOverAvx2<Swap>(d, s, w, A, hasAlpha, skipClear, copyOpaque);
#endif
    BlendRowOverScalar<Swap>(d, s, w, A, hasAlpha, skipClear, copyOpaque, i);
}

// A sprite's pixels over the destination at full strength: clear pixels are left, opaque
// ones copied, the rest blended by (s x a + d x (255 - a) + 127) >> 8.
inline void OverRow(uint32_t* d, const uint32_t* s, int w) { BlendRowOver<false>(d, s, w, 256, true, true, true); }

// What blending a clear source pixel at a partial global alpha does to the destination:
// (d x 255 + 127) >> 8 per colour byte, which is d less one from 128 up.
inline void BlendClearRowScalar(uint32_t* d, int w, int i) {
    for (; i < w; ++i) d[i] -= (d[i] >> 7) & 0x00010101u;
}

inline int BlendClearRowSse2(uint32_t* d, int w, int i) {
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0x00010101);
    for (; i + 4 <= w; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_sub_epi32(v, _mm_and_si128(_mm_srli_epi32(v, 7), low)));
    }
#else
    (void)d, (void)w;
#endif
    return i;
}

inline void BlendClearRow(uint32_t* d, int w) { BlendClearRowScalar(d, w, BlendClearRowSse2(d, w, 0)); }

// Colour bytes of the source, alpha byte of the destination.
inline void CopyColourRow(uint32_t* d, const uint32_t* s, int w, bool swap) {
    for (int i = 0; i < w; ++i) d[i] = (d[i] & 0xFF000000u) | ((swap ? SwapRB(s[i]) : s[i]) & 0x00FFFFFFu);
}

// The box shrink's average without a division: for a box of n <= kBoxMaxPixels pixels
// every channel sum is at most 255 n, and (sum x ceil(2^24 / n)) >> 24 is exactly
// sum / n over that range (the error term sum x (magic n - 2^24) stays below 2^24), and
// the product stays inside 32 bits.
constexpr uint32_t kBoxMaxPixels = 256;
inline uint32_t BoxReciprocal(uint32_t n) { return ((1u << 24) + n - 1) / n; }
inline uint32_t DivideBySize(uint32_t sum, uint32_t magic) { return (sum * magic) >> 24; }

// The same for boxes of at most kNarrowBoxMaxPixels pixels in 16 bits, as the narrow
// shrink divides: the high half of sum x ceil(2^16 / n) is sum / n (the error term
// sum x (magic n - 2^16) <= 255 n (n - 1) stays below 2^16). A one-pixel box is its
// sum and gets 0, its reciprocal being out of range.
constexpr uint32_t kNarrowBoxMaxPixels = 16;
inline uint16_t NarrowBoxReciprocal(uint32_t n) { return n < 2 ? 0 : static_cast<uint16_t>(((1u << 16) + n - 1) / n); }
inline uint32_t DivideNarrow(uint32_t sum, uint16_t magic) { return magic ? (sum * magic) >> 16 : sum; }
inline uint64_t NarrowMagicLanes(uint32_t n) { return NarrowBoxReciprocal(n) * 0x0001000100010001ull; }

// The four bytes of a pixel spread to four 16-bit lanes (blue lowest).
inline uint64_t SpreadBytes(uint32_t p) {
    uint64_t x = p;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}

// A pixel of the four 16-bit channel sums, each divided by the box size.
inline uint32_t AverageOfSums(uint64_t sums, uint32_t magic) {
    return DivideBySize(static_cast<uint32_t>(sums & 0xFFFF), magic) |
           (DivideBySize(static_cast<uint32_t>((sums >> 16) & 0xFFFF), magic) << 8) |
           (DivideBySize(static_cast<uint32_t>((sums >> 32) & 0xFFFF), magic) << 16) |
           (DivideBySize(static_cast<uint32_t>(sums >> 48), magic) << 24);
}

// The tinted draw of a picture with alpha: each colour byte of the source becomes
// c' = ((s x keep) >> 8) + tc (keep = 255 - tA, tc = (tint byte x tA) >> 8), its alpha a
// is scaled to a x A / 255 unless A is 255, and each colour byte of the destination
// becomes ((d x (255 - a)) >> 8) + ((c' x a) >> 8), its alpha byte kept. No pixel is
// skipped.
struct TintTerms {
    TintTerms(int red, int green, int blue, int tA, int alpha)
        : keep(static_cast<uint32_t>(255 - tA)),
          tcB(static_cast<uint32_t>(blue * tA) >> 8),
          tcG(static_cast<uint32_t>(green * tA) >> 8),
          tcR(static_cast<uint32_t>(red * tA) >> 8),
          A(static_cast<uint32_t>(alpha)) {}
    uint32_t keep, tcB, tcG, tcR, A;
};

template <bool Swap>
inline void TintRowScalar(uint32_t* d, const uint32_t* s, int w, const TintTerms& t, int i) {
    for (; i < w; ++i) {
        const uint32_t p = Swap ? SwapRB(s[i]) : s[i];
        const uint32_t cB = ((p & 0xFF) * t.keep >> 8) + t.tcB;
        const uint32_t cG = (((p >> 8) & 0xFF) * t.keep >> 8) + t.tcG;
        const uint32_t cR = (((p >> 16) & 0xFF) * t.keep >> 8) + t.tcR;
        uint32_t a = p >> 24;
        if (t.A != 255) a = a * t.A / 255;
        const uint32_t q = d[i], inv = 255 - a;
        const uint32_t oB = ((q & 0xFF) * inv >> 8) + (cB * a >> 8);
        const uint32_t oG = (((q >> 8) & 0xFF) * inv >> 8) + (cG * a >> 8);
        const uint32_t oR = (((q >> 16) & 0xFF) * inv >> 8) + (cR * a >> 8);
        d[i] = (q & 0xFF000000u) | (oR << 16) | (oG << 8) | oB;
    }
}

#if defined(QEV_BLEND_AVX2)
// TintRowScalar eight pixels at a time. The blue and red bytes of each pixel are worked in
// one pair of 16-bit lanes, green and alpha in the other; (v x f) >> 8 is the high word of
// v x (f << 8); a x A / 255 is (a x A x 0x8081) >> 23 over every a x A up to 255 x 255.
// Returns how many pixels were done (a multiple of 8).
template <bool Swap>
__attribute__((target("avx2"), noinline)) int TintRowAvx2(uint32_t* d, const uint32_t* s, int w, const TintTerms& t) {
    const __m256i lowBytes = _mm256_set1_epi32(0x00FF00FF);
    const __m256i keep = _mm256_set1_epi32(static_cast<int>((t.keep << 8) * 0x00010001u));
    const __m256i tcEven = _mm256_set1_epi32(static_cast<int>(t.tcB | (t.tcR << 16)));
    const __m256i tcOdd = _mm256_set1_epi32(static_cast<int>(t.tcG));
    const __m256i kA = _mm256_set1_epi32(static_cast<int>(t.A));
    const __m256i by255 = _mm256_set1_epi32(0x8081);
    const __m256i full = _mm256_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i swapBytes = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5,
                                               4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const bool scaleAlpha = t.A != 255;
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (Swap) sv = _mm256_shuffle_epi8(sv, swapBytes);
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i cEven = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_and_si256(sv, lowBytes), keep), tcEven);
        const __m256i cOdd = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_srli_epi16(sv, 8), keep), tcOdd);
        __m256i a = _mm256_srli_epi32(sv, 24);
        if (scaleAlpha) a = _mm256_srli_epi32(_mm256_mulhi_epu16(_mm256_mullo_epi16(a, kA), by255), 7);
        __m256i a8 = _mm256_slli_epi32(a, 8);
        a8 = _mm256_or_si256(a8, _mm256_slli_epi32(a8, 16));
        const __m256i inv8 = _mm256_sub_epi16(full, a8);
        const __m256i oEven =
            _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_and_si256(dv, lowBytes), inv8), _mm256_mulhi_epu16(cEven, a8));
        const __m256i oOdd =
            _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_srli_epi16(dv, 8), inv8), _mm256_mulhi_epu16(cOdd, a8));
        const __m256i out = _mm256_or_si256(oEven, _mm256_slli_epi16(oOdd, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_or_si256(_mm256_andnot_si256(alphaMask, out), _mm256_and_si256(alphaMask, dv)));
    }
    return i;
}
#endif

template <bool Swap>
inline void TintRow(uint32_t* d, const uint32_t* s, int w, const TintTerms& t) {
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (w >= 8 && HasAvx2()) i = TintRowAvx2<Swap>(d, s, w, t);
#endif
    TintRowScalar<Swap>(d, s, w, t, i);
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

inline int FillRowSse2(uint32_t* d, int w, const FillTerms& t, int i) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv = _mm_set1_epi16(static_cast<short>(t.inv));
    const __m128i add = _mm_set_epi16(0, static_cast<short>(t.tR), static_cast<short>(t.tG), static_cast<short>(t.tB),
                                      0, static_cast<short>(t.tR), static_cast<short>(t.tG), static_cast<short>(t.tB));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= w; i += 4) {
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), inv), 8), add);
        __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), inv), 8), add);
        __m128i out = _mm_packus_epi16(lo, hi);
        out = _mm_or_si128(_mm_andnot_si128(alphaMask, out), _mm_and_si128(alphaMask, dv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#else
    (void)d, (void)w, (void)t;
#endif
    return i;
}

inline void FillRowScalar(uint32_t* d, int w, const FillTerms& t, int i) {
    for (; i < w; ++i) {
        uint32_t q = d[i];
        uint32_t b = ((q & 0xFF) * t.inv >> 8) + t.tB;
        uint32_t g = (((q >> 8) & 0xFF) * t.inv >> 8) + t.tG;
        uint32_t r = (((q >> 16) & 0xFF) * t.inv >> 8) + t.tR;
        d[i] = (q & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
}

inline void FillRow(uint32_t* d, int w, const FillTerms& t) {
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (w >= 8 && HasAvx2()) i = FillRowAvx2(d, w, t.inv, t.tB, t.tG, t.tR);
#endif
    i = FillRowSse2(d, w, t, i);
    FillRowScalar(d, w, t, i);
}

}  // namespace qevBlend
