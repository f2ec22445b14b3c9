// A colour blended over an area of the back buffer by an alpha per pixel: how the night
// lies over the view with the lights cut out of it. Most rows have one even alpha and
// take a constant-alpha loop; only where a row has alphas of its own are they read.
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <vector>
#include "engine/qevScreen.h"
#include "engine/qevScreenBlend.h"
#include "engine/qevScreenFrame.h"
#include "engine/qevScreenImpl.h"

namespace {

// The colour's terms of (c a + d (255 - a) + 127) >> 8 at an even alpha.
struct EvenTerms {
    EvenTerms(qevColor c, int a)
        : inv(255u - uint32_t(a)),
          tB(uint32_t(c.b) * uint32_t(a) + 127u),
          tG(uint32_t(c.g) * uint32_t(a) + 127u),
          tR(uint32_t(c.r) * uint32_t(a) + 127u) {}
    uint32_t inv, tB, tG, tR;
};

inline uint32_t EvenPixel(uint32_t q, const EvenTerms& t) {
    const uint32_t b = ((q & 0xFF) * t.inv + t.tB) >> 8;
    const uint32_t g = (((q >> 8) & 0xFF) * t.inv + t.tG) >> 8;
    const uint32_t r = (((q >> 16) & 0xFF) * t.inv + t.tR) >> 8;
    return (q & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

#if defined(QEV_BLEND_AVX2)
// Eight pixels at a time, the blue and red bytes of each pixel as one pair of words and
// the green and alpha bytes as another; returns how many were done.
__attribute__((target("avx2"), noinline)) int EvenRowAvx2(uint32_t* d, int w, const EvenTerms& t) {
    const __m256i inv = _mm256_set1_epi16(short(t.inv));
    const __m256i addEven = _mm256_set1_epi32(int(t.tR << 16 | t.tB)), addOdd = _mm256_set1_epi32(int(t.tG));
    const __m256i lowBytes = _mm256_set1_epi16(0x00FF), highBytes = _mm256_set1_epi16(short(0xFF00));
    const __m256i alphaMask = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i even =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(dv, lowBytes), inv), addEven), 8);
        const __m256i odd =
            _mm256_and_si256(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(dv, 8), inv), addOdd), highBytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_blendv_epi8(_mm256_or_si256(even, odd), dv, alphaMask));
    }
    return i;
}

// Each pixel by its own alpha, in the same pairs of words; returns how many were done.
__attribute__((target("avx2"), noinline)) int MappedRowAvx2(uint32_t* d, const uint8_t* alpha, int w, qevColor c) {
    const __m256i colourEven = _mm256_set1_epi32(int(uint32_t(c.r) << 16 | c.b));
    const __m256i colourOdd = _mm256_set1_epi32(int(c.g));
    const __m256i k255 = _mm256_set1_epi16(255), k127 = _mm256_set1_epi16(127);
    const __m256i lowBytes = _mm256_set1_epi16(0x00FF), highBytes = _mm256_set1_epi16(short(0xFF00));
    const __m256i alphaMask = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        // Pixel k's alpha in both words of dword k.
        const __m256i a1 = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + i)));
        const __m256i a = _mm256_or_si256(a1, _mm256_slli_epi32(a1, 16));
        const __m256i inv = _mm256_sub_epi16(k255, a);
        const __m256i even = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(colourEven, a),
                                              _mm256_mullo_epi16(_mm256_and_si256(dv, lowBytes), inv)),
                             k127),
            8);
        const __m256i odd = _mm256_and_si256(
            _mm256_add_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(colourOdd, a), _mm256_mullo_epi16(_mm256_srli_epi16(dv, 8), inv)),
                k127),
            highBytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_blendv_epi8(_mm256_or_si256(even, odd), dv, alphaMask));
    }
    return i;
}
#endif

void EvenRow(uint32_t* d, int w, const EvenTerms& t) {
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (w >= 8 && qevBlend::HasAvx2()) i = EvenRowAvx2(d, w, t);
#endif
    for (; i < w; ++i) d[i] = EvenPixel(d[i], t);
}

void MappedRow(uint32_t* d, const uint8_t* alpha, int w, qevColor c) {
    int i = 0;
#if defined(QEV_BLEND_AVX2)
    if (w >= 8 && qevBlend::HasAvx2()) i = MappedRowAvx2(d, alpha, w, c);
#endif
    const uint32_t colour = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    for (; i < w; ++i) d[i] = qevBlend::BlendPixel(d[i], colour, alpha[i]);
}

// The rows of a shade kept as data: a header (the first row's index in the area and the
// count), then per row its columns and where its alphas lie in the data (-1: none).
struct KeptRows {
    int32_t first, count;
};
struct KeptRow {
    int32_t left, right, at;
};

}  // namespace

void qevScreen::BlendColourRows(const qevRect& area, qevColor colour, uint8_t evenAlpha, const qevAlphaRow* rows,
                                uint64_t contentKey) {
    SDL_Surface* bb = m_impl->backBuffer;
    if (!rows || !bb || bb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const qevRect& c = m_impl->clip;
    const int left = std::max({area.left, c.left, 0}), right = std::min({area.right, c.right, bb->w});
    const int top = std::max({area.top, c.top, 0}), bottom = std::min({area.bottom, c.bottom, bb->h});
    if (left >= right || top >= bottom) return;
    qevDrawOp op;
    op.key = qevNewDrawKey(kDrawShade);
    op.key.rect = area;
    op.key.clip = c;
    op.key.colour = colour;
    op.key.even = evenAlpha;
    op.key.content = contentKey;
    op.key.pixels = rows;
    op.box = qevRect{left, top, right, bottom};
    if (contentKey || !m_impl->frames || !m_impl->frames->IsOpen()) {
        qevSubmitDraw(m_impl, op, nullptr, 0);
        return;
    }
    op.key.pixels = nullptr;
    // Without a key the rows are kept as they are now, the alphas read included.
    std::vector<uint8_t> data(sizeof(KeptRows) + sizeof(KeptRow) * size_t(bottom - top));
    const KeptRows head{top - area.top, bottom - top};
    std::memcpy(data.data(), &head, sizeof head);
    for (int y = top; y < bottom; ++y) {
        const qevAlphaRow& row = rows[y - area.top];
        KeptRow kept{0, 0, -1};
        const int from = std::max(row.left, left), to = std::min(row.right, right);
        if (row.alpha && from < to) {
            kept = KeptRow{from, to, int32_t(data.size())};
            data.insert(data.end(), row.alpha + (from - row.left), row.alpha + (to - row.left));
        }
        std::memcpy(data.data() + sizeof head + sizeof kept * size_t(y - top), &kept, sizeof kept);
    }
    qevSubmitDraw(m_impl, op, data.data(), data.size());
}

void qevExecuteShade(qevScreenImpl* impl, const qevDrawKey& key, const uint8_t* data, const qevRect& scissor) {
    SDL_Surface* bb = impl->backBuffer;
    if (!bb || bb->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const qevRect& area = key.rect;
    const qevRect& c = key.clip;
    const int left = std::max({area.left, c.left, 0, scissor.left});
    const int right = std::min({area.right, c.right, bb->w, scissor.right});
    const int top = std::max({area.top, c.top, 0, scissor.top});
    const int bottom = std::min({area.bottom, c.bottom, bb->h, scissor.bottom});
    if (left >= right || top >= bottom) return;
    // The rows: the caller's, or those kept as data (row k of them is row first + k of the area).
    const qevAlphaRow* rows = static_cast<const qevAlphaRow*>(key.pixels);
    int first = 0;
    std::vector<qevAlphaRow> kept;
    if (!rows) {
        if (!data) return;
        KeptRows head;
        std::memcpy(&head, data, sizeof head);
        kept.resize(size_t(std::max(head.count, 0)));
        for (int k = 0; k < head.count; ++k) {
            KeptRow row;
            std::memcpy(&row, data + sizeof head + sizeof row * size_t(k), sizeof row);
            if (row.at >= 0) kept[size_t(k)] = qevAlphaRow{data + row.at, row.left, row.right};
        }
        rows = kept.data();
        first = head.first;
    }
    if (SDL_MUSTLOCK(bb) && SDL_LockSurface(bb) != 0) return;
    const qevColor colour = key.colour;
    const EvenTerms even(colour, int(key.even));
    for (int y = top; y < bottom; ++y) {
        const qevAlphaRow& row = rows[y - area.top - first];
        uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bb->pixels) + ptrdiff_t(y) * bb->pitch);
        const int from = row.alpha ? std::max(row.left, left) : right;
        const int to = row.alpha ? std::min(row.right, right) : right;
        if (from >= to) {
            EvenRow(d + left, right - left, even);
            continue;
        }
        EvenRow(d + left, from - left, even);
        MappedRow(d + from, row.alpha + (from - row.left), to - from, colour);
        EvenRow(d + to, right - to, even);
    }
    if (SDL_MUSTLOCK(bb)) SDL_UnlockSurface(bb);
}
