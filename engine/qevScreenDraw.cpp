// Drawing primitives and blitters of the back buffer. All blending is 8-bit integer
// arithmetic on the colour bytes; only SDL's own blit and fill write whole pixels.
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>
#include "engine/qevDrawHelpers.h"
#include "engine/qevDrawRecord.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "engine/qevScreenBlend.h"
#include "engine/qevScreenFrame.h"
#include "engine/qevScreenGlyph.h"
#include "engine/qevSprite.h"

using namespace qevBlend;

namespace {

inline uint32_t* PixelRow(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// The SDL calls a draw may make that write the surfaces' shared state (a blit's map
// between two surfaces): one thread at a time, as the draws of a frame's bands run side by side.
std::mutex& SdlBlits() {
    static std::mutex* blits = new std::mutex();  // never destroyed: draws at exit may still ask
    return *blits;
}

// Locks a surface for the lifetime of the guard, where it must be locked (locking one that
// need not be only counts, and the count is not to be shared between threads).
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface* s)
        : m_surface(s), m_locked(s && SDL_MUSTLOCK(s)), m_ok(s && (!m_locked || SDL_LockSurface(s) == 0)) {}
    ~SurfaceLock() {
        if (m_ok && m_locked) SDL_UnlockSurface(m_surface);
    }
    bool ok() const { return m_ok; }

private:
    SDL_Surface* m_surface;
    bool m_locked;
    bool m_ok;
};

// A source surface in one of the two 32-bit layouts the blend loops read directly;
// anything else is converted for the duration of the call.
class BlendSource {
public:
    explicit BlendSource(SDL_Surface* s) {
        if (!s) return;
        uint32_t f = s->format->format;
        if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888) {
            m_surface = s;
        } else {
            std::lock_guard<std::mutex> lock(SdlBlits());
            m_converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            m_surface = m_converted;
        }
        if (m_surface) m_swap = m_surface->format->format == SDL_PIXELFORMAT_ABGR8888;
    }
    ~BlendSource() {
        if (!m_converted) return;
        std::lock_guard<std::mutex> lock(SdlBlits());
        SDL_FreeSurface(m_converted);
    }
    SDL_Surface* surface() const { return m_surface; }
    bool swap() const { return m_swap; }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Surface* m_converted = nullptr;
    bool m_swap = false;
};

// What a draw reads: a picture's runs, or a surface.
struct Source {
    SDL_Surface* surface = nullptr;
    const qevSprite* sprite = nullptr;
    bool hasAlpha = false;
    uint32_t version = 0;  // a surface's version (see qevImageImpl)
    qevRect rect;
    int Width() const { return sprite ? sprite->Width() : surface->w; }
    int Height() const { return sprite ? sprite->Height() : surface->h; }
};

// Rows of a source for the loops that read every pixel (scaling, tinting): a surface's
// own rows (locked), or a sprite's rows made whole in a scratch buffer.
class RowReader {
public:
    explicit RowReader(const Source& src) : m_sprite(src.sprite), m_blend(src.sprite ? nullptr : src.surface) {
        SDL_Surface* s = m_blend.surface();
        if (!m_sprite && s) m_ok = !SDL_MUSTLOCK(s) || (m_locked = SDL_LockSurface(s) == 0);
    }
    ~RowReader() {
        if (m_locked) SDL_UnlockSurface(m_blend.surface());
    }
    bool ok() const { return m_sprite || m_ok; }
    bool swap() const { return !m_sprite && m_blend.swap(); }
    // Pixels left..right - 1 of row y; scratch holds right - left pixels.
    const uint32_t* Row(int y, int left, int right, uint32_t* scratch) const {
        if (m_sprite) {
            m_sprite->DecodeRow(y, left, right, scratch);
            return scratch;
        }
        return PixelRow(m_blend.surface(), y) + left;
    }

private:
    const qevSprite* m_sprite;
    BlendSource m_blend;
    bool m_ok = false, m_locked = false;
};

bool BackBufferUsable(SDL_Surface* bb) { return bb && bb->format->format == SDL_PIXELFORMAT_ARGB8888; }

// Buffers the blitters keep between calls, so that a frame of many small draws does not
// allocate: each only ever grows. A thread's own (the bands of a frame are drawn side by
// side); no blitter calls another while it holds one of these.
struct DrawScratch {
    std::vector<uint32_t> line, row, decoded, magic;
    std::vector<int32_t> column, colStart, colEnd, colWidth, boxIndex;
    std::vector<uint64_t> sums, narrowMagic;
    std::vector<const uint32_t*> rows;
    std::vector<std::pair<int, int>> drawn;
    std::vector<uint8_t> bytes;
    std::vector<qevGlyphRun> glyphs;
};

// What a drawing thread keeps for itself: the main thread's is never destroyed (draws made
// while globals go at exit may still ask), a helper's goes with it.
template <class T>
T& ThreadsOwn() {
    static T* main = new T();
    thread_local T helper;
    return qevOnDrawHelper() ? helper : *main;
}

DrawScratch& Scratch() { return ThreadsOwn<DrawScratch>(); }

// At least n elements of v, kept for the next call.
template <class T>
T* Room(std::vector<T>& v, size_t n) {
    if (v.size() < n) v.resize(n);
    return v.data();
}

// Plain clip step: adjusts the source rectangle and position in place.
bool PlainClip(const qevRect& c, qevRect& src, int& x, int& y) {
    int w = src.Width(), h = src.Height();
    if (x >= c.right || y >= c.bottom || x + w < c.left || y + h < c.top) return false;
    if (x < c.left) {
        src.left += c.left - x;
        x = c.left;
    }
    if (x + src.Width() > c.right) src.right -= x + src.Width() - c.right;
    if (y < c.top) {
        src.top += c.top - y;
        y = c.top;
    }
    if (y + src.Height() > c.bottom) src.bottom -= y + src.Height() - c.bottom;
    return true;
}

// Scaled clip step; the cuts are made in destination pixels and turned into source pixels.
bool ScaledClip(const qevRect& c, qevRect& src, int& x, int& y, int percent, bool centred) {
    if (percent == 100) return PlainClip(c, src, x, y);
    if (percent <= 0) return false;
    float s = percent / 100.0f;
    int width = src.Width(), height = src.Height();
    int w = static_cast<int>(width * s + 0.5f);
    int h = static_cast<int>(height * s + 0.5f);
    if (centred) {
        x -= (w - width) / 2;
        y -= (h - height) / 2;
    }
    if (x >= c.right || y >= c.bottom || x + w < c.left || y + h < c.top) return false;
    if (x < c.left) {
        int cut = c.left - x;
        src.left += static_cast<int>(cut / s + 0.5f);
        x = c.left;
        w -= cut;
    }
    if (x + w > c.right) src.right -= static_cast<int>((x + w - c.right) / s + 0.5f);
    if (y < c.top) {
        int cut = c.top - y;
        src.top += static_cast<int>(cut / s + 0.5f);
        y = c.top;
        h -= cut;
    }
    if (y + h > c.bottom) src.bottom -= static_cast<int>((y + h - c.bottom) / s + 0.5f);
    return true;
}

void PlainBlit(SDL_Surface* bb, SDL_Surface* src, const qevRect& r, int x, int y) {
    if (!bb || !src || r.Width() <= 0 || r.Height() <= 0) return;
    SDL_Rect sr{r.left, r.top, r.Width(), r.Height()};
    SDL_Rect dr{x, y, 0, 0};
    std::lock_guard<std::mutex> lock(SdlBlits());
    SDL_BlitSurface(src, &sr, bb, &dr);
}

// Cuts the source rectangle to the picture and the destination to the back buffer,
// moving the position along; false when nothing is left.
bool ClipUnscaled(SDL_Surface* bb, int srcW, int srcH, qevRect& r, int& x, int& y) {
    if (r.left < 0) {
        x -= r.left;
        r.left = 0;
    }
    if (r.top < 0) {
        y -= r.top;
        r.top = 0;
    }
    r.right = std::min(r.right, srcW);
    r.bottom = std::min(r.bottom, srcH);
    if (x < 0) {
        r.left -= x;
        x = 0;
    }
    if (y < 0) {
        r.top -= y;
        y = 0;
    }
    r.right = std::min(r.right, r.left + (bb->w - x));
    r.bottom = std::min(r.bottom, r.top + (bb->h - y));
    return r.Width() > 0 && r.Height() > 0;
}

// A sprite at scale 1, full strength: clear pixels are never touched, opaque runs are
// copied and the rest blended by their own alpha; runs that touch are blended in one go,
// as a short run alone would miss the vector loop. Opaque runs of at least this length
// are copied on their own.
constexpr int kLongRun = 32;

// The next stretch of a row at or after `run` inside left..right: runs that follow on
// in the row and in the pixels make one stretch; a long opaque run is copied on its own.
struct Stretch {
    int a, b;           // destination columns, source coordinates
    const uint32_t* s;  // pixel of column a
    bool opaque;
};

// The first run of row j that reaches past column left (a sheet row holds the runs of
// every cell across it).
inline const qevSprite::Run* FirstRunFrom(const qevSprite& sprite, int band, int j, int left) {
    return std::partition_point(sprite.RunsBegin(band, j), sprite.RunsEnd(band, j),
                                [left](const qevSprite::Run& q) { return q.x + q.length <= left; });
}

inline bool NextStretch(const qevSprite::Run*& run, const qevSprite::Run* end, const uint32_t* pixels, int left,
                        int right, Stretch& out) {
    while (run != end && run->x < right) {
        const qevSprite::Run* first = run;
        bool opaque = run->opaque != 0;
        int stretchEnd = run->x + run->length;
        const bool longOpaque = opaque && run->length >= kLongRun;
        ++run;
        if (!longOpaque) {
            for (; run != end && run->x == stretchEnd && run->x < right && !(run->opaque && run->length >= kLongRun) &&
                   run->offset == first->offset + static_cast<uint32_t>(stretchEnd - first->x);
                 ++run) {
                opaque = false;
                stretchEnd = run->x + run->length;
            }
        }
        out.a = std::max(first->x, left);
        out.b = std::min(stretchEnd, right);
        if (out.a >= out.b) continue;
        out.s = pixels + first->offset + (out.a - first->x);
        out.opaque = opaque;
        return true;
    }
    return false;
}

// Full strength: clear pixels never touched, opaque stretches copied, the rest blended.
void BlitSpriteFull(SDL_Surface* bb, const qevSprite& sprite, int x, int y, const qevRect& r) {
    const uint32_t* pixels = sprite.Pixels();
    const int firstBand = sprite.BandOf(r.left), lastBand = sprite.BandOf(r.right - 1);
    for (int band = firstBand; band <= lastBand; ++band) {
        for (int j = r.top; j < r.bottom; ++j) {
            uint32_t* d = PixelRow(bb, y + (j - r.top)) + (x - r.left);
            const qevSprite::Run *run = FirstRunFrom(sprite, band, j, r.left), *end = sprite.RunsEnd(band, j);
            Stretch st;
            while (NextStretch(run, end, pixels, r.left, r.right, st)) {
                if (st.opaque)
                    std::memcpy(d + st.a, st.s, static_cast<size_t>(st.b - st.a) * 4);
                else
                    OverRow(d + st.a, st.s, st.b - st.a);
            }
        }
    }
}

#if defined(QEV_BLEND_AVX2)
__attribute__((target("avx2"))) void BlitSpriteFullAvx2(SDL_Surface* bb, const qevSprite& sprite, int x, int y,
                                                        const qevRect& r) {
    const uint32_t* pixels = sprite.Pixels();
    const int firstBand = sprite.BandOf(r.left), lastBand = sprite.BandOf(r.right - 1);
    for (int band = firstBand; band <= lastBand; ++band) {
        for (int j = r.top; j < r.bottom; ++j) {
            uint32_t* d = PixelRow(bb, y + (j - r.top)) + (x - r.left);
            const qevSprite::Run *run = FirstRunFrom(sprite, band, j, r.left), *end = sprite.RunsEnd(band, j);
            Stretch st;
            while (NextStretch(run, end, pixels, r.left, r.right, st)) {
                if (st.opaque)
                    std::memcpy(d + st.a, st.s, static_cast<size_t>(st.b - st.a) * 4);
                else
                    OverRowInAvx2(d + st.a, st.s, st.b - st.a);
            }
        }
    }
}
#endif

// A partial alpha A: every pixel of the rectangle is blended at a' = (a x A + 127) >> 8,
// clear ones included. The runs are blended from their own pixels; the clear pixels
// between them take the closed form of that blend (BlendClearRow). Runs that follow on
// in the row and in the pixels are blended in one go.
struct FadedSpan {
    int a, b;           // columns a..b - 1 of runs (picture columns); clear ones lie before a
    const uint32_t* s;  // pixel of column a
};

inline bool NextFadedSpan(const qevSprite::Run*& run, const qevSprite::Run* end, const uint32_t* pixels, int left,
                          int right, FadedSpan& out) {
    while (run != end && run->x < right) {
        const qevSprite::Run* first = run;
        int stop = run->x + run->length;
        for (++run;
             run != end && run->x == stop && run->offset == first->offset + static_cast<uint32_t>(stop - first->x);
             ++run)
            stop = run->x + run->length;
        out.a = std::max(first->x, left);
        out.b = std::min(stop, right);
        if (out.a >= out.b) continue;
        out.s = pixels + first->offset + (out.a - first->x);
        return true;
    }
    return false;
}

#if defined(QEV_BLEND_AVX2)
// One row of a faded sprite, from `left` to `right`: the spans of its runs and the clear
// pixels between them.
__attribute__((target("avx2"))) void FadedSpansAvx2(uint32_t* d, const qevSprite::Run* run, const qevSprite::Run* end,
                                                    const uint32_t* pixels, int left, int right, int A) {
    const __m256i kA = _mm256_set1_epi32(A);
    int done = left;
    FadedSpan span;
    while (NextFadedSpan(run, end, pixels, left, right, span)) {
        BlendClearRowScalar(d + done, span.a - done, BlendClearRowInAvx2(d + done, span.a - done));
        FadedRowInAvx2(d + span.a, span.s, span.b - span.a, kA);
        done = span.b;
    }
    BlendClearRowScalar(d + done, right - done, BlendClearRowInAvx2(d + done, right - done));
}
#endif

void BlitSpriteFaded(SDL_Surface* bb, const qevSprite& sprite, int x, int y, const qevRect& r, int A, bool avx2) {
    const uint32_t* pixels = sprite.Pixels();
    const int bw = sprite.BandWidth();
    for (int band = sprite.BandOf(r.left), last = sprite.BandOf(r.right - 1); band <= last; ++band) {
        const int left = std::max(r.left, band * bw), right = std::min(r.right, (band + 1) * bw);
        for (int j = r.top; j < r.bottom; ++j) {
            uint32_t* d = PixelRow(bb, y + (j - r.top)) + (x - r.left);
            const qevSprite::Run *run = FirstRunFrom(sprite, band, j, left), *end = sprite.RunsEnd(band, j);
#if defined(QEV_BLEND_AVX2)
            if (avx2) {
                FadedSpansAvx2(d, run, end, pixels, left, right, A);
                continue;
            }
#endif
            int done = left;
            FadedSpan span;
            while (NextFadedSpan(run, end, pixels, left, right, span)) {
                BlendClearRow(d + done, span.a - done);
                BlendRowGlobalAlpha<false>(d + span.a, span.s, span.b - span.a, A, true);
                done = span.b;
            }
            BlendClearRow(d + done, right - done);
        }
    }
}

// A sprite at scale 1. At full strength (A = 256) clear pixels are never touched, opaque
// runs are copied and the rest blended by their own alpha; at a partial alpha every pixel
// of the rectangle is blended (BlitSpriteFaded).
void BlitSprite(SDL_Surface* bb, const qevSprite& sprite, int x, int y, qevRect r, int A) {
    if (!ClipUnscaled(bb, sprite.Width(), sprite.Height(), r, x, y)) return;
    SurfaceLock lockDst(bb);
    if (!lockDst.ok()) return;
    if (A != 256) {
#if defined(QEV_BLEND_AVX2)
        BlitSpriteFaded(bb, sprite, x, y, r, A, HasAvx2());
#else
        BlitSpriteFaded(bb, sprite, x, y, r, A, false);
#endif
        return;
    }
    // A small picture's rows lie a pitch apart, seldom still in cache: all are asked for
    // at once, rather than each as its row is reached.
    if (r.Height() <= 64 && r.Width() <= 64)
        for (int j = 0; j < r.Height(); ++j) {
            const uint32_t* d = PixelRow(bb, y + j) + x;
            __builtin_prefetch(d, 1);
            __builtin_prefetch(d + r.Width() - 1, 1);
        }
#if defined(QEV_BLEND_AVX2)
    if (HasAvx2()) {
        BlitSpriteFullAvx2(bb, sprite, x, y, r);
        return;
    }
#endif
    BlitSpriteFull(bb, sprite, x, y, r);
}

// A surface at scale 1 and alpha A (256: full strength, as a sprite is drawn; otherwise
// every pixel is blended, clear ones included).
void BlitSurfaceUnscaled(SDL_Surface* bb, SDL_Surface* surface, bool hasAlpha, int x, int y, qevRect r, int A) {
    BlendSource source(surface);
    SDL_Surface* src = source.surface();
    if (!src || !ClipUnscaled(bb, src->w, src->h, r, x, y)) return;
    SurfaceLock lockDst(bb), lockSrc(src);
    if (!lockDst.ok() || !lockSrc.ok()) return;
    const int w = r.Width();
    for (int j = r.top; j < r.bottom; ++j) {
        const uint32_t* s = PixelRow(src, j) + r.left;
        uint32_t* d = PixelRow(bb, y + (j - r.top)) + x;
        if (A == 256) {
            if (source.swap())
                BlendRowOver<true>(d, s, w, A, hasAlpha, true, true);
            else
                BlendRowOver<false>(d, s, w, A, hasAlpha, true, true);
        } else if (source.swap()) {
            BlendRowGlobalAlpha<true>(d, s, w, A, hasAlpha);
        } else {
            BlendRowGlobalAlpha<false>(d, s, w, A, hasAlpha);
        }
    }
}

// A row of scaled source values over the destination: clear values leave it, the rest
// are blended at their alpha (times the global alpha A unless that is full).
void ScaledRow(uint32_t* d, const uint32_t* s, int w, bool swap, bool hasAlpha, bool opaqueGlobal, int A) {
    if (w <= 0) return;
    if (!hasAlpha && opaqueGlobal) {
        CopyColourRow(d, s, w, swap);
        return;
    }
    const int a = hasAlpha && opaqueGlobal ? 256 : A;
    if (swap)
        BlendRowOver<true>(d, s, w, a, hasAlpha, true, false);
    else
        BlendRowOver<false>(d, s, w, a, hasAlpha, true, false);
}

// Ceilings of 2^24 / n: (sum x magic) >> 24 is sum / n for every box the shrink averages
// (n <= 256 pixels, sum <= 255 n); the engine tests check every such pair.
struct BoxMagic {
    uint32_t m[kBoxMaxPixels + 1];
    BoxMagic() {
        m[0] = 0;
        for (uint32_t n = 1; n <= kBoxMaxPixels; ++n) m[n] = BoxReciprocal(n);
    }
};
const BoxMagic g_boxMagic;

// The narrow shrink's reciprocals in each 16-bit lane, by box size (see NarrowBoxReciprocal).
struct NarrowMagic {
    uint64_t m[kNarrowBoxMaxPixels + 1];
    NarrowMagic() {
        for (uint32_t n = 0; n <= kNarrowBoxMaxPixels; ++n) m[n] = NarrowMagicLanes(n);
    }
};
const NarrowMagic g_narrowMagic;

// Vertical sums of rows[0..count) over sw pixels: four 16-bit channel sums per column.
// With widen, the sums of two and three columns from each column follow (a plain 64-bit
// add is the lane add wherever a box uses the result: its lanes never carry).
void SumColumns(const uint32_t* const* rows, int count, int sw, uint64_t* sums, bool widen) {
    int k = 0, widened = 0;
#if defined(QEV_BLEND_AVX2)
    if (HasAvx2()) k = SumColumnsAvx2(rows, count, sw, sums, widen, widened);
#endif
    for (; k < sw; ++k) {
        uint64_t acc = 0;
        for (int r = 0; r < count; ++r) acc += SpreadBytes(rows[r][k]);
        sums[k] = acc;
    }
    if (!widen) return;
    uint64_t* pair = sums + sw;
    uint64_t* triple = sums + 2 * sw;
    for (int c = widened; c < sw; ++c) {
        pair[c] = sums[c] + (c + 1 < sw ? sums[c + 1] : 0);
        triple[c] = pair[c] + (c + 2 < sw ? sums[c + 2] : 0);
    }
}

// Where a scaled draw lands: the source rectangle kept inside the picture and the
// destination inside the back buffer (W x H), each cut turned into source pixels. False
// when nothing is left.
bool ScaledPlace(int srcW, int srcH, int W, int H, float scale, int& x, int& y, qevRect& r, int& dw, int& dh) {
    // Keep the source rectangle inside the picture.
    if (r.left < 0) {
        x += static_cast<int>(-r.left * scale);
        r.left = 0;
    }
    if (r.top < 0) {
        y += static_cast<int>(-r.top * scale);
        r.top = 0;
    }
    r.right = std::min(r.right, srcW);
    r.bottom = std::min(r.bottom, srcH);
    if (r.Width() <= 0 || r.Height() <= 0) return false;

    dw = static_cast<int>(r.Width() * scale);
    dh = static_cast<int>(r.Height() * scale);
    if (dw <= 0 || dh <= 0) return false;
    if (x >= W || y >= H || x + dw <= 0 || y + dh <= 0) return false;
    if (x < 0) {
        int cut = -x;
        r.left += static_cast<int>(cut / scale);
        dw -= cut;
        x = 0;
    }
    if (x + dw > W) {
        int cut = x + dw - W;
        r.right -= static_cast<int>(cut / scale);
        dw -= cut;
    }
    if (y < 0) {
        int cut = -y;
        r.top += static_cast<int>(cut / scale);
        dh -= cut;
        y = 0;
    }
    if (y + dh > H) {
        int cut = y + dh - H;
        r.bottom -= static_cast<int>(cut / scale);
        dh -= cut;
    }
    return r.Width() > 0 && r.Height() > 0 && dw > 0 && dh > 0;
}

// A sprite's cell shrunk to a size: the averages of every destination row, and the
// stretches of columns drawn. Small pictures shrunk alike again and again (falling snow,
// flakes, bubbles far off) are kept here, so that a draw cut into tiles or made every
// frame blends the averages without making them again. A sprite's pixels never change;
// one is known by its address and its serial (another may take the address once it is gone).
struct Shrunk {
    const qevSprite* sprite = nullptr;  // never read through: it may be gone
    uint64_t serial = 0;
    qevRect rect{};
    int dw = 0, dh = 0;
    uint64_t used = 0;
    std::vector<uint32_t> lines;  // dh rows of dw averages
    std::vector<uint8_t> rowDrawn;
    std::vector<std::pair<int, int>> stretches;
};

constexpr size_t kShrunkKept = 48;
constexpr int kShrunkMaxPixels = 64 * 64;

std::vector<Shrunk>& ShrunkPictures() { return ThreadsOwn<std::vector<Shrunk>>(); }

void BoxShrink(SDL_Surface* bb, const Source& source, int x, int y, const qevRect& r, int dw, int dh, int i0, int i1,
               int j0, int j1, bool opaqueGlobal, int A, Shrunk* store);

// The kept shrink of the sprite's cell, made now if it is not kept; null when it is not
// one to keep.
const Shrunk* ShrunkOf(SDL_Surface* bb, const Source& source, const qevRect& r, int dw, int dh) {
    if (!source.sprite || dw * dh > kShrunkMaxPixels) return nullptr;
    thread_local uint64_t clock = 0;
    std::vector<Shrunk>& kept = ShrunkPictures();
    for (Shrunk& k : kept)
        if (k.sprite == source.sprite && k.serial == source.sprite->Serial() && k.dw == dw && k.dh == dh &&
            k.rect.left == r.left && k.rect.top == r.top && k.rect.right == r.right && k.rect.bottom == r.bottom) {
            k.used = ++clock;
            return &k;
        }
    Shrunk* slot = nullptr;
    if (kept.size() < kShrunkKept) {
        kept.emplace_back();
        slot = &kept.back();
    } else {
        slot = &*std::min_element(kept.begin(), kept.end(),
                                  [](const Shrunk& a, const Shrunk& b) { return a.used < b.used; });
    }
    slot->sprite = source.sprite;
    slot->serial = source.sprite->Serial();
    slot->rect = r;
    slot->dw = dw;
    slot->dh = dh;
    slot->used = ++clock;
    slot->lines.assign(static_cast<size_t>(dw) * dh, 0u);
    slot->rowDrawn.assign(static_cast<size_t>(dh), 0);
    slot->stretches.clear();
    BoxShrink(bb, source, 0, 0, r, dw, dh, 0, dh, 0, dw, true, 256, slot);
    return slot;
}

// Enlarged by nearest neighbour, inside rows i0..i1 - 1 and columns j0..j1 - 1; one
// accumulated coordinate per column and per row. A source row repeated on the next
// destination row is picked up once.
void BlitEnlarged(SDL_Surface* bb, const Source& source, int x, int y, const qevRect& r, int dw, int dh, int i0, int i1,
                  int j0, int j1, bool opaqueGlobal, int A) {
    const bool hasAlpha = source.hasAlpha;
    const int sw = r.Width(), sh = r.Height();
    const double stepX = static_cast<double>(sw) / dw;
    const double stepY = static_cast<double>(sh) / dh;
    RowReader reader(source);
    SurfaceLock lockDst(bb);
    if (!lockDst.ok() || !reader.ok()) return;
    const bool swap = reader.swap();
    DrawScratch& keep = Scratch();
    uint32_t* line = Room(keep.line, static_cast<size_t>(dw));
    int32_t* column = Room(keep.column, static_cast<size_t>(dw));
    double acc = r.left;
    for (int j = 0; j < dw; ++j) {
        column[j] = std::min(static_cast<int>(acc), r.right - 1) - r.left;
        acc += stepX;
    }
    uint32_t* decoded = Room(keep.decoded, static_cast<size_t>(sw));
    double accY = r.top;
    int lastRow = -1;
    for (int i = 0; i < dh; ++i) {
        int sy = std::min(static_cast<int>(accY), r.bottom - 1);
        accY += stepY;
        if (i < i0 || i >= i1) continue;
        if (sy != lastRow) {
            const uint32_t* s = reader.Row(sy, r.left, r.right, decoded);
            int j = 0;
#if defined(QEV_BLEND_AVX2)
            if (HasAvx2()) j = GatherColumnsAvx2(s, sw, column, dw, line);
#endif
            for (; j < dw; ++j) line[j] = s[column[j]];
            lastRow = sy;
        }
        ScaledRow(PixelRow(bb, y + i) + x + j0, line + j0, j1 - j0, swap, hasAlpha, opaqueGlobal, A);
    }
}

// Scaled to any size; only the destination pixels inside the scissor are written, each as
// the whole draw would write it.
void BlitScaled(SDL_Surface* bb, const Source& source, int x, int y, qevRect r, float alpha, float scale,
                const qevRect& scissor) {
    const bool hasAlpha = source.hasAlpha;
    int dw = 0, dh = 0;
    if (!ScaledPlace(source.Width(), source.Height(), bb->w, bb->h, scale, x, y, r, dw, dh)) return;
    // The destination rows and columns inside the scissor.
    const int i0 = std::max(0, scissor.top - y), i1 = std::min(dh, scissor.bottom - y);
    const int j0 = std::max(0, scissor.left - x), j1 = std::min(dw, scissor.right - x);
    if (i0 >= i1 || j0 >= j1) return;
    const bool opaqueGlobal = alpha == 1.0f;
    const int A = static_cast<int>(alpha * 255.0f + 0.5f);
    if (scale > 1.0f) {
        BlitEnlarged(bb, source, x, y, r, dw, dh, i0, i1, j0, j1, opaqueGlobal, A);
        return;
    }

    if (const Shrunk* kept = ShrunkOf(bb, source, r, dw, dh)) {
        // Only the rows and columns inside the scissor, from the kept averages.
        SurfaceLock lockDst(bb);
        if (!lockDst.ok()) return;
        for (int i = i0; i < i1; ++i) {
            if (!kept->rowDrawn[static_cast<size_t>(i)]) continue;
            uint32_t* d = PixelRow(bb, y + i) + x;
            const uint32_t* averages = kept->lines.data() + static_cast<size_t>(i) * dw;
            for (const auto& [a, b] : kept->stretches) {
                const int from = std::max(a, j0), to = std::min(b, j1);
                if (from < to) ScaledRow(d + from, averages + from, to - from, false, hasAlpha, opaqueGlobal, A);
            }
        }
        return;
    }
    BoxShrink(bb, source, x, y, r, dw, dh, i0, i1, j0, j1, opaqueGlobal, A, nullptr);
}

// The box average of a shrink, blended over the back buffer inside rows i0..i1 - 1 and
// columns j0..j1 - 1; with a store, every row's averages go into it instead.
void BoxShrink(SDL_Surface* bb, const Source& source, int x, int y, const qevRect& r, int dw, int dh, int i0, int i1,
               int j0, int j1, bool opaqueGlobal, int A, Shrunk* store) {
    const bool hasAlpha = source.hasAlpha;
    const int sw = r.Width(), sh = r.Height();
    const double stepX = static_cast<double>(sw) / dw;
    const double stepY = static_cast<double>(sh) / dh;
    RowReader reader(source);
    SurfaceLock lockDst(bb);
    if (!lockDst.ok() || !reader.ok()) return;
    const bool swap = reader.swap();
    DrawScratch& keep = Scratch();
    uint32_t* line = Room(keep.line, static_cast<size_t>(dw));

    // Box average: each destination pixel averages the block of source pixels it covers.
    // Block ends come from a product, not a running sum: a sum drifts across the integer
    // boundaries (6 -> 5 pixels would move a column into the wrong block).
    int32_t* colStart = Room(keep.colStart, static_cast<size_t>(dw));
    int32_t* colEnd = Room(keep.colEnd, static_cast<size_t>(dw));
    int32_t* colWidth = Room(keep.colWidth, static_cast<size_t>(dw));
    int widest = 0;
    {
        int start = r.left;
        const int last = r.left + sw - 1;
        for (int j = 0; j < dw; ++j) {
            int end = std::min(static_cast<int>(r.left - stepX / 2 + (j + 1) * stepX) + 1, last);
            colStart[j] = start - r.left;
            colEnd[j] = end - r.left;
            colWidth[j] = std::max(0, end - start + 1);
            widest = std::max(widest, end - start + 1);
            start = end + 1;
        }
    }
    // Boxes at most three columns wide (shrinking to 40 % and more) read their sums from
    // the widened sums in one gather.
    bool narrow = false;
#if defined(QEV_BLEND_AVX2)
    narrow = widest <= 3 && HasAvx2();
#endif
    int32_t* boxIndex = narrow ? Room(keep.boxIndex, static_cast<size_t>(dw)) : nullptr;
    if (narrow) {
        for (int j = 0; j < dw; ++j) boxIndex[j] = colWidth[j] > 0 ? (colWidth[j] - 1) * sw + colStart[j] : 0;
    }
    // Blocks left empty at the right edge are not drawn: the stretches of columns that
    // are, inside the scissor.
    std::vector<std::pair<int, int>>& drawn = keep.drawn;
    drawn.clear();
    for (int j = 0; j < dw;) {
        if (colStart[j] > colEnd[j]) {
            ++j;
            continue;
        }
        int k = j;
        while (k < dw && colStart[k] <= colEnd[k]) ++k;
        const int a = std::max(j, j0), b = std::min(k, j1);
        if (a < b) drawn.push_back({a, b});
        j = k;
    }
    if (store) store->stretches = drawn;
    uint64_t* sums = Room(keep.sums, static_cast<size_t>(sw) * (narrow ? 3 : 1));
    // The reciprocals of each column's box, for the two box heights last used (the rows'
    // boxes mostly alternate between two heights).
    uint32_t* magicStore = Room(keep.magic, 2 * static_cast<size_t>(dw));
    uint64_t* narrowStore = narrow ? Room(keep.narrowMagic, 2 * static_cast<size_t>(dw)) : nullptr;
    int slotRows[2] = {0, 0};  // the box height each slot was made for
    int nextSlot = 0;
    int rowStart = r.top;
    const int lastRow = r.top + sh - 1;
    for (int i = 0; i < dh; ++i) {
        int rowEnd = std::min(static_cast<int>(r.top - stepY / 2 + (i + 1) * stepY) + 1, lastRow);
        int rs = rowStart;
        rowStart = rowEnd + 1;
        if (rs > rowEnd || i < i0 || i >= i1) continue;
        const int count = rowEnd - rs + 1;
        uint32_t* decoded = Room(keep.decoded, static_cast<size_t>(count) * sw);
        const uint32_t** rows = Room(keep.rows, static_cast<size_t>(count));
        for (int k = 0; k < count; ++k)
            rows[k] = reader.Row(rs + k, r.left, r.right, decoded + static_cast<size_t>(k) * sw);
        int blended = 0;  // pixels of the row already drawn
        if (count * widest <= static_cast<int>(kBoxMaxPixels)) {
            SumColumns(rows, count, sw, sums, narrow);
            // Narrow boxes of few pixels divide in 16 bits (see NarrowBoxReciprocal).
            const bool fewPixels = narrow && count * widest <= static_cast<int>(kNarrowBoxMaxPixels);
            const bool fuseOver =
                !store && fewPixels && hasAlpha && opaqueGlobal && !swap && drawn.size() == 1 && drawn[0].first == 0;
            int slot = slotRows[0] == count ? 0 : slotRows[1] == count ? 1 : -1;
            if (slot < 0) {
                slot = nextSlot;
                nextSlot ^= 1;
                slotRows[slot] = count;
                uint32_t* m = magicStore + static_cast<size_t>(slot) * dw;
                for (int j = 0; j < dw; ++j) m[j] = g_boxMagic.m[count * colWidth[j]];
                if (fewPixels) {
                    uint64_t* n = narrowStore + static_cast<size_t>(slot) * dw;
                    for (int j = 0; j < dw; ++j) n[j] = g_narrowMagic.m[count * colWidth[j]];
                }
            }
            const uint32_t* magic = magicStore + static_cast<size_t>(slot) * dw;
            const uint64_t* narrowMagic = fewPixels ? narrowStore + static_cast<size_t>(slot) * dw : nullptr;
            int j = 0;
#if defined(QEV_BLEND_AVX2)
            if (fewPixels) {
                // A row drawn whole at full strength: the averages go straight over it.
                if (fuseOver)
                    blended = j =
                        NarrowBoxOverAvx2(sums, boxIndex, narrowMagic, drawn[0].second, PixelRow(bb, y + i) + x);
                j += NarrowBoxAveragesAvx2(sums, boxIndex + j, narrowMagic + j, dw - j, line + j);
            } else if (HasAvx2())
                j = BoxAveragesAvx2(sums, colStart, colWidth, magic, dw, widest, line);
#endif
            for (; j < dw; ++j) {
                uint64_t sum = 0;
                for (int k = colStart[j]; k <= colEnd[j]; ++k) sum += sums[k];
                line[j] = AverageOfSums(sum, magic[j]);
            }
        } else {
            for (int j = j0; j < j1; ++j) {
                const int cs = colStart[j], ce = colEnd[j];
                if (cs > ce) continue;
                const uint32_t n = static_cast<uint32_t>(count * (ce - cs + 1));
                uint32_t sum0 = 0, sum1 = 0, sum2 = 0, sum3 = 0;
                for (int k = 0; k < count; ++k) {
                    for (int sx = cs; sx <= ce; ++sx) {
                        uint32_t p = rows[k][sx];
                        sum0 += p & 0xFF;
                        sum1 += (p >> 8) & 0xFF;
                        sum2 += (p >> 16) & 0xFF;
                        sum3 += p >> 24;
                    }
                }
                line[j] = (sum0 / n) | ((sum1 / n) << 8) | ((sum2 / n) << 16) | ((sum3 / n) << 24);
            }
        }
        if (store) {
            std::memcpy(store->lines.data() + static_cast<size_t>(i) * dw, line, static_cast<size_t>(dw) * 4);
            store->rowDrawn[static_cast<size_t>(i)] = 1;
            continue;
        }
        uint32_t* d = PixelRow(bb, y + i) + x;
        for (const auto& [a, b] : drawn) {
            const int from = std::max(a, blended);
            ScaledRow(d + from, line + from, b - from, swap, hasAlpha, opaqueGlobal, A);
        }
    }
}

// The general blitter: a sprite or a surface at any alpha and scale, placed by a clip
// step already; only pixels inside the scissor are written.
void GeneralBlit(SDL_Surface* bb, const Source& src, int x, int y, qevRect r, float alpha, float scale,
                 const qevRect& scissor) {
    if (!BackBufferUsable(bb) || (!src.surface && !src.sprite)) return;
    if (!(alpha > 0.0f) || !(scale > 0.0f)) return;
    if (alpha > 1.0f) alpha = 1.0f;
    if (scale != 1.0f) {
        BlitScaled(bb, src, x, y, r, alpha, scale, scissor);
        return;
    }
    // At scale 1 a pixel is the same whatever the cut: the scissor is one more clip.
    if (!PlainClip(scissor, r, x, y)) return;
    const int A = alpha == 1.0f ? 256 : static_cast<int>(alpha * 255.0f + 0.5f);
    if (src.sprite) {
        BlitSprite(bb, *src.sprite, x, y, r, A);
    } else if (A == 256 && !src.hasAlpha) {
        PlainBlit(bb, src.surface, r, x, y);
    } else {
        BlitSurfaceUnscaled(bb, src.surface, src.hasAlpha, x, y, r, A);
    }
}

// What GeneralBlit may write, in the back buffer; empty when nothing.
qevRect GeneralBlitBox(SDL_Surface* bb, const Source& src, int x, int y, qevRect r, float alpha, float scale) {
    if (!BackBufferUsable(bb) || (!src.surface && !src.sprite)) return {};
    if (!(alpha > 0.0f) || !(scale > 0.0f)) return {};
    if (scale != 1.0f) {
        int dw = 0, dh = 0;
        if (!ScaledPlace(src.Width(), src.Height(), bb->w, bb->h, scale, x, y, r, dw, dh)) return {};
        return qevRect{x, y, x + dw, y + dh};
    }
    if (!ClipUnscaled(bb, src.Width(), src.Height(), r, x, y)) return {};
    return qevRect{x, y, x + r.Width(), y + r.Height()};
}

inline int ColorByte(float v) {
    v = std::min(std::max(v, 0.0f), 1.0f);
    return static_cast<int>(v * 255.0f);
}

// For the drawing record: a fill or a line as the box it covers.
void RecordFill(const qevRect& box, float red, float green, float blue, float alpha, const qevRect& clip) {
    qevDrawRecord::Fill(box,
                        qevColor(static_cast<uint8_t>(ColorByte(red)), static_cast<uint8_t>(ColorByte(green)),
                                 static_cast<uint8_t>(ColorByte(blue))),
                        alpha, clip);
}

inline bool InsideClip(const qevRect& c, SDL_Surface* bb, int x, int y) {
    return x >= c.left && x < c.right && y >= c.top && y < c.bottom && x >= 0 && y >= 0 && x < bb->w && y < bb->h;
}

inline bool Inside(const qevRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Bresenham from (x1, y1) to (x2, y2), both end points included; plot(x, y, step index).
template <class Plot>
void Bresenham(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    int x = x1, y = y1;
    plot(x, y, 0);
    int n = 0;
    if (2 * dx <= 2 * dy) {
        int error = 2 * dx - dy;
        while (y != y2) {
            if (error >= 0) {
                x += sx;
                error -= 2 * dy;
            }
            y += sy;
            plot(x, y, ++n);
            error += 2 * dx;
        }
    } else {
        int error = 2 * dy - dx;
        while (x != x2) {
            if (error >= 0) {
                y += sy;
                error -= 2 * dx;
            }
            x += sx;
            plot(x, y, ++n);
            error += 2 * dy;
        }
    }
}

// Tinted draw of an image with an alpha channel: the tint is mixed into the colour bytes
// (TintRow), a sprite's rows made whole first.
void TintAlphaImage(SDL_Surface* bb, const Source& source, int x, int y, qevRect r, qevColor tint, int A) {
    if (!ClipUnscaled(bb, source.Width(), source.Height(), r, x, y)) return;
    RowReader reader(source);
    SurfaceLock lockDst(bb);
    if (!lockDst.ok() || !reader.ok()) return;
    const bool swap = reader.swap();
    const TintTerms terms(tint.r, tint.g, tint.b, tint.a, A);
    const int w = r.Width();
    uint32_t* row = Room(Scratch().row, static_cast<size_t>(w));
    for (int j = r.top; j < r.bottom; ++j) {
        const uint32_t* s = reader.Row(j, r.left, r.right, row);
        uint32_t* d = PixelRow(bb, y + (j - r.top)) + x;
        if (swap)
            TintRow<true>(d, s, w, terms);
        else
            TintRow<false>(d, s, w, terms);
    }
}

// ---- Draws kept or made ----

bool Keeping(const qevScreenImpl* impl) { return impl->frames && impl->frames->IsOpen(); }

qevRect Whole(const qevScreenImpl* impl) { return qevRect{0, 0, impl->width, impl->height}; }

qevRect Meet(const qevRect& a, const qevRect& b) {
    return qevRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

qevRect Join(const qevRect& a, const qevRect& b) {
    if (a.right <= a.left || a.bottom <= a.top) return b;
    if (b.right <= b.left || b.bottom <= b.top) return a;
    return qevRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
}

// Kept for the frame's end while a frame is open, else made now.
void Submit(qevScreenImpl* impl, qevDrawOp& op, const void* data, size_t bytes) {
    if (Keeping(impl)) {
        impl->frames->Add(op, data, bytes);
        return;
    }
    op.key.dataBytes = static_cast<uint32_t>(bytes);
    qevExecuteDraw(impl, op, static_cast<const uint8_t*>(data), Whole(impl));
    if (impl->frames) impl->frames->DrawnOutside(op, static_cast<const uint8_t*>(data));
}

Source SourceOf(const qevDrawKey& key) {
    Source s;
    if (key.source == kSourceSprite) s.sprite = static_cast<const qevSprite*>(key.pixels);
    if (key.source == kSourceSurface) s.surface = static_cast<SDL_Surface*>(const_cast<void*>(key.pixels));
    s.hasAlpha = (key.flags & 2) != 0;
    s.rect = key.rect;
    return s;
}

// Whether the source's pixels in r are all opaque and drawn as they are (a picture at
// full strength then writes them whatever lies under them).
bool OpaqueSource(const Source& src, const qevRect& r) {
    if (src.sprite) return src.sprite->IsOpaque(r);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    return src.surface && !src.hasAlpha && SDL_GetSurfaceBlendMode(src.surface, &mode) == 0 &&
           mode == SDL_BLENDMODE_NONE;
}

void SetSource(qevDrawKey& key, const Source& src) {
    key.source = src.sprite ? kSourceSprite : src.surface ? kSourceSurface : kSourceNone;
    key.pixels = src.sprite ? static_cast<const void*>(src.sprite) : src.surface;
    key.flags = static_cast<uint8_t>(key.flags | (src.hasAlpha ? 2 : 0));
    key.rect = src.rect;
}

// ---- Each kind of draw, made now, cut to a scissor ----

void ExecPicture(qevScreenImpl* impl, const qevDrawKey& key, const qevRect& scissor) {
    Source src = SourceOf(key);
    int x = key.x, y = key.y;
    if (!key.scaled) {
        if (!PlainClip(key.clip, src.rect, x, y)) return;
        GeneralBlit(impl->backBuffer, src, x, y, src.rect, key.alpha, 1.0f, scissor);
        return;
    }
    if (!ScaledClip(key.clip, src.rect, x, y, key.percent, (key.flags & 1) != 0)) return;
    GeneralBlit(impl->backBuffer, src, x, y, src.rect, key.alpha, key.scale, scissor);
}

// A fill of an area already in the clip, inside the back buffer and the scissor.
void ExecFill(SDL_Surface* bb, const qevRect& rect, float red, float green, float blue, float alpha,
              const qevRect& scissor) {
    if (!BackBufferUsable(bb) || !(alpha > 0.0f)) return;
    // Never outside the surface, whatever clip rectangle was set.
    const int left = std::max({rect.left, 0, scissor.left}), top = std::max({rect.top, 0, scissor.top});
    const int right = std::min({rect.right, bb->w, scissor.right}),
              bottom = std::min({rect.bottom, bb->h, scissor.bottom});
    if (right <= left || bottom <= top) return;
    const int R = ColorByte(red), G = ColorByte(green), B = ColorByte(blue);
    if (alpha >= 1.0f) {
        SDL_Rect sr{left, top, right - left, bottom - top};
        SDL_FillRect(bb, &sr,
                     SDL_MapRGB(bb->format, static_cast<Uint8>(R), static_cast<Uint8>(G), static_cast<Uint8>(B)));
        return;
    }
    const int A = static_cast<int>(alpha * 255.0f + 0.5f);
    SurfaceLock lock(bb);
    if (!lock.ok()) return;
    const FillTerms terms(R, G, B, A);
    for (int y = top; y < bottom; ++y) FillRow(PixelRow(bb, y) + left, right - left, terms);
}

// The clip step of a fill: false when the rectangle misses the clip, else cut to it.
bool ClipFill(const qevRect& c, qevRect& rect) {
    if (rect.left > c.right || rect.right < c.left || rect.top > c.bottom || rect.bottom < c.top) return false;
    rect.left = std::max(rect.left, c.left);
    rect.top = std::max(rect.top, c.top);
    rect.right = std::min(rect.right, c.right);
    rect.bottom = std::min(rect.bottom, c.bottom);
    return true;
}

void ExecTinted(qevScreenImpl* impl, const qevDrawKey& key, const qevRect& scissor) {
    Source src = SourceOf(key);
    int x = key.x, y = key.y;
    if (!PlainClip(key.clip, src.rect, x, y)) return;
    SDL_Surface* bb = impl->backBuffer;
    float alpha = key.alpha;
    if (!BackBufferUsable(bb) || !(alpha > 0.0f)) return;
    alpha = std::min(alpha, 1.0f);
    const qevColor tint = key.colour;
    const int tA = tint.a;
    if (src.hasAlpha && tA > 0) {
        // Drawn at natural size whatever the scale.
        qevRect r = src.rect;
        if (!PlainClip(scissor, r, x, y)) return;
        TintAlphaImage(bb, src, x, y, r, tint, static_cast<int>(alpha * 255.0f));
        return;
    }
    if (tA < 255) GeneralBlit(bb, src, x, y, src.rect, alpha, key.scale, scissor);
    if (tA > 0) {
        qevRect r{x, y, x + src.rect.Width(), y + src.rect.Height()};
        if (ClipFill(key.clip, r))
            ExecFill(bb, r, tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tA / 255.0f, scissor);
    }
}

void ExecLine(SDL_Surface* bb, const qevDrawKey& key, const qevRect& scissor) {
    if (!BackBufferUsable(bb) || !(key.alpha > 0.0f)) return;
    if (!InsideClip(key.clip, bb, key.x, key.y) || !InsideClip(key.clip, bb, key.x2, key.y2)) return;
    const FillTerms terms(ColorByte(key.red), ColorByte(key.green), ColorByte(key.blue),
                          static_cast<int>(std::min(key.alpha, 1.0f) * 255.0f + 0.5f));
    SurfaceLock lock(bb);
    if (!lock.ok()) return;
    Bresenham(key.x, key.y, key.x2, key.y2, [&](int x, int y, int) {
        if (Inside(scissor, x, y)) FillRow(PixelRow(bb, y) + x, 1, terms);
    });
}

int FadeByte(float a) { return std::min(std::max(static_cast<int>(a * 255.0f + 0.5f), 0), 255); }

void ExecFadingLine(SDL_Surface* bb, const qevDrawKey& key, const qevRect& scissor) {
    if (!BackBufferUsable(bb)) return;
    const int x1 = key.x, y1 = key.y, x2 = key.x2, y2 = key.y2;
    if (!InsideClip(key.clip, bb, x1, y1) || !InsideClip(key.clip, bb, x2, y2)) return;
    const int A0 = FadeByte(key.alpha), A1 = FadeByte(key.alpha2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int longer = std::max(dx, dy);
    int step = longer > 0 ? (std::abs(A1 - A0) * 256) / (2 * longer) : 0;
    if (key.alpha2 < key.alpha) step = -step;
    SurfaceLock lock(bb);
    if (!lock.ok()) return;
    // The walk of Bresenham above, along the longer side, in pointer steps, with the alpha
    // in 8.8. Each colour byte becomes ((d x (255 - a)) >> 8) + ((c x a) >> 8), red and
    // blue side by side in one word. Where the line leaves the scissor its pixels there
    // are walked but not written.
    const bool whole =
        Inside(scissor, std::min(x1, x2), std::min(y1, y2)) && Inside(scissor, std::max(x1, x2), std::max(y1, y2));
    const bool steep = dx <= dy;
    const int xs = x2 > x1 ? 1 : -1, ys = y2 > y1 ? 1 : -1;
    const ptrdiff_t xStep = xs, yStep = ys * static_cast<ptrdiff_t>(bb->pitch / 4);
    const ptrdiff_t major = steep ? yStep : xStep, minor = steep ? xStep : yStep;
    const int dMajor = steep ? dy : dx, dMinor = steep ? dx : dy;
    const int majorX = steep ? 0 : xs, majorY = steep ? ys : 0, minorX = steep ? xs : 0, minorY = steep ? 0 : ys;
    const qevColor color = key.colour;
    const uint32_t colourRB = (static_cast<uint32_t>(color.r) << 16) | color.b, colourG = color.g;
    uint32_t* p = PixelRow(bb, y1) + x1;
    int px = x1, py = y1;
    int acc = A0 * 256;
    int error = 2 * dMinor - dMajor;
    if (steep) {
        // Each pixel lies on a row of its own, seldom still in cache: all are asked for
        // before the first is blended.
        uint32_t* q = p;
        for (int n = 0, e = error;; ++n) {
            __builtin_prefetch(q, 1);
            if (n == dMajor) break;
            if (e >= 0) {
                q += minor;
                e -= 2 * dMajor;
            }
            q += major;
            e += 2 * dMinor;
        }
    }
    for (int n = 0;; ++n) {
        if (whole || Inside(scissor, px, py)) {
            const uint32_t a = static_cast<uint32_t>(acc >> 8), inv = 255u - a, q = *p;
            const uint32_t rb =
                ((((q & 0x00FF00FFu) * inv) >> 8) & 0x00FF00FFu) + (((colourRB * a) >> 8) & 0x00FF00FFu);
            const uint32_t g = ((((q >> 8) & 0xFFu) * inv) >> 8) + ((colourG * a) >> 8);
            *p = (q & 0xFF000000u) | rb | (g << 8);
        }
        if (n == dMajor) break;
        if (error >= 0) {
            p += minor;
            px += minorX;
            py += minorY;
            error -= 2 * dMajor;
        }
        p += major;
        px += majorX;
        py += majorY;
        error += 2 * dMinor;
        acc += step;
    }
}

// A block of pixels, its rows one after another in the data.
void ExecPixels(SDL_Surface* bb, const qevDrawKey& key, const uint8_t* data, const qevRect& scissor) {
    if (!BackBufferUsable(bb) || !data) return;
    const int left = std::max({key.x, scissor.left, 0}), right = std::min({key.x + key.x2, scissor.right, bb->w});
    const int top = std::max({key.y, scissor.top, 0}), bottom = std::min({key.y + key.y2, scissor.bottom, bb->h});
    if (left >= right || top >= bottom) return;
    SurfaceLock lock(bb);
    if (!lock.ok()) return;
    const size_t rowBytes = static_cast<size_t>(key.x2) * 4;
    for (int y = top; y < bottom; ++y)
        std::memcpy(PixelRow(bb, y) + left, data + static_cast<size_t>(y - key.y) * rowBytes + size_t(left - key.x) * 4,
                    static_cast<size_t>(right - left) * 4);
}

void SetColour(qevDrawKey& key, float red, float green, float blue, float alpha) {
    key.red = red;
    key.green = green;
    key.blue = blue;
    key.alpha = alpha;
}

// A line's draw from (x1, y1) to (x2, y2), both ends inside the clip; its box holds both.
qevDrawOp LineOp(qevDrawKind kind, int x1, int y1, int x2, int y2, const qevRect& clip) {
    qevDrawOp op;
    op.key = qevNewDrawKey(kind);
    op.key.x = x1;
    op.key.y = y1;
    op.key.x2 = x2;
    op.key.y2 = y2;
    op.key.clip = clip;
    op.box = qevRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    return op;
}

}  // namespace

void qevSubmitDraw(qevScreenImpl* impl, qevDrawOp& op, const void* data, size_t bytes) {
    Submit(impl, op, data, bytes);
}

// ---- Primitives ----

void qevScreen::FillRect(qevRect& rect, qevColor color) {
    FillRectRGBA(rect, color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

void qevScreen::FillRectRGBA(qevRect& rect, float red, float green, float blue, float alpha) {
    const qevRect& c = m_impl->clip;
    if (!ClipFill(c, rect)) return;
    if (qevDrawRecord::IsOn()) RecordFill(rect, red, green, blue, alpha, c);
    SDL_Surface* bb = m_impl->backBuffer;
    if (!BackBufferUsable(bb) || !(alpha > 0.0f)) return;
    qevDrawOp op;
    op.key = qevNewDrawKey(kDrawFill);
    op.key.rect = rect;
    SetColour(op.key, red, green, blue, alpha);
    if (Keeping(m_impl)) {
        op.box = Meet(rect, Whole(m_impl));
        if (alpha >= 1.0f) op.cover = op.box;
    }
    Submit(m_impl, op, nullptr, 0);
}

void qevScreen::DrawLine(int x1, int y1, int x2, int y2, qevColor color) {
    DrawLineRGBA(x1, y1, x2, y2, color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

void qevScreen::DrawLineRGBA(int x1, int y1, int x2, int y2, float red, float green, float blue, float alpha) {
    const qevRect c = m_impl->clip;
    if (x1 == x2 || y1 == y2) {
        qevRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
        if (r.right <= c.left || r.left >= c.right || r.bottom <= c.top || r.top >= c.bottom) return;
        r.left = std::max(r.left, c.left);
        r.top = std::max(r.top, c.top);
        r.right = std::min(r.right, c.right);
        r.bottom = std::min(r.bottom, c.bottom);
        FillRectRGBA(r, red, green, blue, alpha);
        return;
    }
    SDL_Surface* bb = m_impl->backBuffer;
    if (!BackBufferUsable(bb) || !(alpha > 0.0f)) return;
    if (!InsideClip(c, bb, x1, y1) || !InsideClip(c, bb, x2, y2)) return;
    qevDrawOp op = LineOp(kDrawLine, x1, y1, x2, y2, c);
    if (qevDrawRecord::IsOn()) RecordFill(op.box, red, green, blue, alpha, c);
    SetColour(op.key, red, green, blue, alpha);
    Submit(m_impl, op, nullptr, 0);
}

void qevScreen::DrawFadingLine(int x1, int y1, int x2, int y2, qevColor color, float startAlpha, float endAlpha) {
    const qevRect c = m_impl->clip;
    SDL_Surface* bb = m_impl->backBuffer;
    if (!BackBufferUsable(bb)) return;
    if (!InsideClip(c, bb, x1, y1) || !InsideClip(c, bb, x2, y2)) return;
    qevDrawOp op = LineOp(kDrawFadingLine, x1, y1, x2, y2, c);
    op.key.colour = color;
    op.key.alpha = startAlpha;
    op.key.alpha2 = endAlpha;
    Submit(m_impl, op, nullptr, 0);
}

void qevScreen::DrawRect(const qevRect& rect, qevColor color) {
    const float r = color.r / 255.0f, g = color.g / 255.0f, b = color.b / 255.0f, a = color.a / 255.0f;
    DrawLineRGBA(rect.left, rect.top, rect.right, rect.top, r, g, b, a);
    DrawLineRGBA(rect.right, rect.top, rect.right, rect.bottom, r, g, b, a);
    DrawLineRGBA(rect.right, rect.bottom, rect.left, rect.bottom, r, g, b, a);
    DrawLineRGBA(rect.left, rect.bottom, rect.left, rect.top, r, g, b, a);
}

void qevScreen::CopyPixels(int x, int y, int width, int height, int format, const void* pixels, int pitch) {
    SDL_Surface* bb = m_impl->backBuffer;
    if (format != 0 || !pixels || width < 1 || height < 1 || !BackBufferUsable(bb)) return;
    const qevRect& c = m_impl->clip;
    if (!InsideClip(c, bb, x, y) || !InsideClip(c, bb, x + width - 1, y + height - 1)) return;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t stride = pitch == 0 ? rowBytes : static_cast<size_t>(pitch);
    qevDrawOp op;
    op.key = qevNewDrawKey(kDrawPixels);
    op.key.x = x;
    op.key.y = y;
    op.key.x2 = width;
    op.key.y2 = height;
    op.box = qevRect{x, y, x + width, y + height};
    op.cover = op.box;
    // The rows packed, as a kept frame's data (the caller's buffer may not outlive the call).
    std::vector<uint8_t>& packed = Scratch().bytes;
    packed.resize(rowBytes * static_cast<size_t>(height));
    const uint8_t* s = static_cast<const uint8_t*>(pixels);
    for (int j = 0; j < height; ++j, s += stride)
        memcpy(packed.data() + rowBytes * static_cast<size_t>(j), s, rowBytes);
    Submit(m_impl, op, packed.data(), packed.size());
}

void qevScreen::CopyToImage(qevImage* image, const qevRect& source, int x, int y) {
    SDL_Surface* dst = image ? image->GetSurface() : nullptr;
    SDL_Surface* bb = m_impl->backBuffer;
    if (!dst || !bb) return;
    // The back buffer is read: what is kept for the frame's end is drawn first.
    if (Keeping(m_impl)) m_impl->frames->Flush();
    const int w = std::min(source.Width(), dst->w - x);
    const int h = std::min(source.Height(), dst->h - y);
    if (w < 1 || h < 1) return;
    SDL_Rect sr{source.left, source.top, w, h};
    SDL_Rect dr{x, y, 0, 0};
    SDL_BlitSurface(bb, &sr, dst, &dr);
}

// ---- Image drawing ----

namespace {

// The picture's runs while it has them, else its surface.
bool FromImpl(const qevImageImpl* impl, Source& out) {
    if (!impl) return false;
    out.surface = impl->surface;
    out.sprite = impl->surface ? nullptr : impl->sprite;
    out.hasAlpha = impl->hasAlpha;
    out.version = impl->version;
    return out.surface || out.sprite;
}

bool ImageSource(const qevImage* image, Source& out) {
    if (!image || !FromImpl(image->Impl(), out)) return false;
    out.rect = qevRect{0, 0, out.Width(), out.Height()};
    return true;
}

bool CellSource(const qevImageGrid* grid, int column, int row, Source& out) {
    if (!grid) return false;
    grid->GetCellRect(column, row, out.rect);
    return FromImpl(grid->Impl(), out);
}

bool FrameSource(const qevImageGrid* grid, int frame, Source& out) {
    if (!grid) return false;
    grid->GetFrameRect(frame, out.rect);
    return FromImpl(grid->Impl(), out);
}

qevDrawOp PictureOp(const qevScreenImpl* impl, const Source& src, int x, int y, float alpha) {
    qevDrawOp op;
    op.key = qevNewDrawKey(kDrawPicture);
    SetSource(op.key, src);
    op.key.version = src.version;
    op.key.x = x;
    op.key.y = y;
    op.key.clip = impl->clip;
    op.key.alpha = alpha;
    return op;
}

void DrawUnscaled(qevScreenImpl* impl, Source src, int x, int y, float alpha) {
    if (qevDrawRecord::IsOn()) qevDrawRecord::Picture(src.surface, src.rect, x, y, 1.0f, alpha, impl->clip);
    qevDrawOp op = PictureOp(impl, src, x, y, alpha);
    if (!PlainClip(impl->clip, src.rect, x, y)) return;
    if (Keeping(impl)) {
        op.box = GeneralBlitBox(impl->backBuffer, src, x, y, src.rect, alpha, 1.0f);
        if (alpha >= 1.0f && OpaqueSource(src, src.rect)) op.cover = op.box;
    }
    Submit(impl, op, nullptr, 0);
}

void DrawScaled(qevScreenImpl* impl, Source src, int x, int y, float alpha, int percent, float scale, bool centred) {
    if (qevDrawRecord::IsOn() && percent > 0) {
        const float s = percent / 100.0f;
        const int dx = centred ? (static_cast<int>(src.rect.Width() * s + 0.5f) - src.rect.Width()) / 2 : 0;
        const int dy = centred ? (static_cast<int>(src.rect.Height() * s + 0.5f) - src.rect.Height()) / 2 : 0;
        qevDrawRecord::Picture(src.surface, src.rect, x - dx, y - dy, s, alpha, impl->clip);
    }
    qevDrawOp op = PictureOp(impl, src, x, y, alpha);
    op.key.scaled = 1;
    op.key.flags = static_cast<uint8_t>(op.key.flags | (centred ? 1 : 0));
    op.key.percent = percent;
    op.key.scale = scale;
    if (!ScaledClip(impl->clip, src.rect, x, y, percent, centred)) return;
    if (Keeping(impl)) op.box = GeneralBlitBox(impl->backBuffer, src, x, y, src.rect, alpha, scale);
    Submit(impl, op, nullptr, 0);
}

}  // namespace

void qevScreen::DrawImage(const qevImage* image, int x, int y) {
    Source s;
    if (ImageSource(image, s)) DrawUnscaled(m_impl, s, x, y, 1.0f);
}

void qevScreen::DrawImageAlpha(const qevImage* image, int x, int y, float alpha) {
    Source s;
    if (ImageSource(image, s)) DrawUnscaled(m_impl, s, x, y, alpha);
}

void qevScreen::DrawImageRectAlpha(const qevImage* image, int x, int y, const qevRect& source, float alpha) {
    Source s;
    if (!ImageSource(image, s)) return;
    s.rect = source;
    DrawUnscaled(m_impl, s, x, y, alpha);
}

void qevScreen::DrawCell(const qevImageGrid* grid, int x, int y, int row, int column) {
    Source s;
    if (CellSource(grid, column, row, s)) DrawUnscaled(m_impl, s, x, y, 1.0f);
}

void qevScreen::DrawFrame(const qevImageGrid* grid, int x, int y, int frame) {
    Source s;
    if (FrameSource(grid, frame, s)) DrawUnscaled(m_impl, s, x, y, 1.0f);
}

void qevScreen::DrawFrameAlpha(const qevImageGrid* grid, int x, int y, int frame, float alpha) {
    Source s;
    if (FrameSource(grid, frame, s)) DrawUnscaled(m_impl, s, x, y, alpha);
}

void qevScreen::DrawImageScaled(const qevImage* image, int x, int y, int percent, bool centred) {
    Source s;
    if (ImageSource(image, s)) DrawScaled(m_impl, s, x, y, 1.0f, percent, percent / 100.0f, centred);
}

void qevScreen::DrawImageAlphaScaled(const qevImage* image, int x, int y, float alpha, int percent, bool centred) {
    Source s;
    if (ImageSource(image, s)) DrawScaled(m_impl, s, x, y, alpha, percent, percent / 100.0f, centred);
}

void qevScreen::DrawCellScaled(const qevImageGrid* grid, int x, int y, int row, int column, int percent, bool centred) {
    Source s;
    if (CellSource(grid, column, row, s)) DrawScaled(m_impl, s, x, y, 1.0f, percent, percent / 100.0f, centred);
}

void qevScreen::DrawCellAlphaScaled(const qevImageGrid* grid, int x, int y, int row, int column, float alpha,
                                    int percent, bool centred) {
    if (!grid) return;
    Source s;
    if (FrameSource(grid, row * grid->GetColumns() + column, s))
        DrawScaled(m_impl, s, x, y, alpha, percent, percent / 100.0f, centred);
}

void qevScreen::DrawFrameScaled(const qevImageGrid* grid, int x, int y, int frame, int percent, bool centred) {
    Source s;
    if (FrameSource(grid, frame, s)) DrawScaled(m_impl, s, x, y, 1.0f, percent, percent / 100.0f, centred);
}

void qevScreen::DrawFrameAlphaScaled(const qevImageGrid* grid, int x, int y, int frame, float alpha, int percent,
                                     bool centred) {
    Source s;
    if (FrameSource(grid, frame, s)) DrawScaled(m_impl, s, x, y, alpha, percent, percent / 100.0f, centred);
}

void qevScreen::DrawFrameAlphaScaledF(const qevImageGrid* grid, int x, int y, int frame, float alpha, float scale,
                                      bool centred) {
    Source s;
    if (FrameSource(grid, frame, s))
        DrawScaled(m_impl, s, x, y, alpha, static_cast<int>(scale * 100.0f), scale, centred);
}

namespace {

void DrawTinted(qevScreenImpl* impl, Source src, int x, int y, qevColor tint, float alpha, float scale) {
    if (qevDrawRecord::IsOn()) qevDrawRecord::Picture(src.surface, src.rect, x, y, 1.0f, alpha, impl->clip);
    qevDrawOp op = PictureOp(impl, src, x, y, alpha);
    op.key.kind = kDrawTinted;
    op.key.colour = tint;
    op.key.scale = scale;
    if (!PlainClip(impl->clip, src.rect, x, y)) return;
    SDL_Surface* bb = impl->backBuffer;
    if (!BackBufferUsable(bb) || !(alpha > 0.0f)) return;
    const int tA = tint.a;
    const bool mixed = src.hasAlpha && tA > 0;
    qevRect fill{x, y, x + src.rect.Width(), y + src.rect.Height()};
    const bool fills = !mixed && tA > 0 && ClipFill(impl->clip, fill);
    if (fills && qevDrawRecord::IsOn())
        RecordFill(fill, tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tA / 255.0f, impl->clip);
    if (Keeping(impl)) {
        const float a = std::min(alpha, 1.0f);
        if (mixed) {
            qevRect r = src.rect;
            int tx = x, ty = y;
            if (ClipUnscaled(bb, src.Width(), src.Height(), r, tx, ty))
                op.box = qevRect{tx, ty, tx + r.Width(), ty + r.Height()};
        } else {
            if (tA < 255) op.box = GeneralBlitBox(bb, src, x, y, src.rect, a, scale);
            if (fills) op.box = Join(op.box, Meet(fill, Whole(impl)));
        }
    }
    Submit(impl, op, nullptr, 0);
}

}  // namespace

void qevScreen::DrawImageTinted(const qevImage* image, int x, int y, qevColor tint, float alpha, float scale) {
    Source s;
    if (ImageSource(image, s)) DrawTinted(m_impl, s, x, y, tint, alpha, scale);
}

void qevScreen::DrawFrameTinted(const qevImageGrid* grid, int x, int y, int frame, qevColor tint, float alpha,
                                float scale) {
    Source s;
    if (FrameSource(grid, frame, s)) DrawTinted(m_impl, s, x, y, tint, alpha, scale);
}

namespace {

#if defined(QEV_BLEND_AVX2)
// One glyph's rows at full strength (A = 256) or a partial alpha, without swap.
__attribute__((target("avx2"))) void GlyphRowsAvx2(SDL_Surface* bb, SDL_Surface* src, const qevRect& r, int x, int y,
                                                   int A) {
    const __m256i kA = _mm256_set1_epi32(A);
    const int w = r.Width();
    for (int j = r.top; j < r.bottom; ++j) {
        const uint32_t* s = PixelRow(src, j) + r.left;
        uint32_t* d = PixelRow(bb, y + (j - r.top)) + x;
        if (A == 256)
            OverRowInAvx2(d, s, w);
        else
            FadedRowInAvx2(d, s, w, kA);
    }
}
#endif

// The glyphs of one string, each clipped as a picture is; avx2 only without swap.
void DrawGlyphRuns(SDL_Surface* bb, SDL_Surface* src, bool swap, bool avx2, const qevRect& clip, const qevRect& scissor,
                   const qevGlyphRun* glyphs, int count, int A) {
    for (int g = 0; g < count; ++g) {
        const qevGlyphRun& glyph = glyphs[g];
        qevRect r{glyph.left, glyph.top, glyph.right, glyph.bottom};
        int x = glyph.x, y = glyph.y;
        if (!PlainClip(clip, r, x, y) || !PlainClip(scissor, r, x, y) || !ClipUnscaled(bb, src->w, src->h, r, x, y))
            continue;
#if defined(QEV_BLEND_AVX2)
        if (avx2) {
            GlyphRowsAvx2(bb, src, r, x, y, A);
            continue;
        }
#endif
        const int w = r.Width();
        for (int j = r.top; j < r.bottom; ++j) {
            const uint32_t* s = PixelRow(src, j) + r.left;
            uint32_t* d = PixelRow(bb, y + (j - r.top)) + x;
            if (A == 256) {
                if (swap)
                    BlendRowOver<true>(d, s, w, A, true, true, true);
                else
                    BlendRowOver<false>(d, s, w, A, true, true, true);
            } else if (swap) {
                BlendRowGlobalAlpha<true>(d, s, w, A, true);
            } else {
                BlendRowGlobalAlpha<false>(d, s, w, A, true);
            }
        }
    }
}

void ExecGlyphs(qevScreenImpl* impl, const qevDrawKey& key, const uint8_t* data, const qevRect& scissor) {
    SDL_Surface* bb = impl->backBuffer;
    const int count = static_cast<int>(key.dataBytes / sizeof(qevGlyphRun));
    if (count <= 0 || !BackBufferUsable(bb)) return;
    const float alpha = std::min(key.x2 / 255.0f, 1.0f);
    if (!(alpha > 0.0f)) return;
    const int A = alpha == 1.0f ? 256 : static_cast<int>(alpha * 255.0f + 0.5f);
    BlendSource source(static_cast<SDL_Surface*>(const_cast<void*>(key.pixels)));
    SDL_Surface* src = source.surface();
    if (!src) return;
    SurfaceLock lockDst(bb), lockSrc(src);
    if (!lockDst.ok() || !lockSrc.ok()) return;
    // The runs were copied in as bytes; they are read back the same way.
    std::vector<qevGlyphRun>& glyphs = Scratch().glyphs;
    glyphs.resize(static_cast<size_t>(count));
    std::memcpy(static_cast<void*>(glyphs.data()), data, static_cast<size_t>(count) * sizeof(qevGlyphRun));
#if defined(QEV_BLEND_AVX2)
    const bool avx2 = !source.swap() && HasAvx2();
#else
    const bool avx2 = false;
#endif
    DrawGlyphRuns(bb, src, source.swap(), avx2, key.clip, scissor, glyphs.data(), count, A);
}

}  // namespace

// The text operations draw their glyphs through this: each glyph as the general blitter
// draws a picture with alpha at natural size, the locks and the source's layout settled
// once for the string.
void qevScreenDrawGlyphs(qevScreenImpl* impl, SDL_Surface* surface, uint32_t version, const qevGlyphRun* glyphs,
                         int count, int alphaByte) {
    SDL_Surface* bb = impl->backBuffer;
    if (!surface || count <= 0 || !BackBufferUsable(bb)) return;
    const float alpha = std::min(alphaByte / 255.0f, 1.0f);
    if (!(alpha > 0.0f)) return;
    qevDrawOp op;
    op.key = qevNewDrawKey(kDrawGlyphs);
    op.key.source = kSourceSurface;
    op.key.pixels = surface;
    op.key.x2 = alphaByte;
    op.key.version = version;
    op.key.clip = impl->clip;
    if (Keeping(impl)) {
        for (int g = 0; g < count; ++g) {
            qevRect r{glyphs[g].left, glyphs[g].top, glyphs[g].right, glyphs[g].bottom};
            int x = glyphs[g].x, y = glyphs[g].y;
            if (PlainClip(impl->clip, r, x, y) && ClipUnscaled(bb, surface->w, surface->h, r, x, y))
                op.box = Join(op.box, qevRect{x, y, x + r.Width(), y + r.Height()});
        }
    }
    Submit(impl, op, glyphs, static_cast<size_t>(count) * sizeof(qevGlyphRun));
}

void qevExecuteDraw(qevScreenImpl* impl, const qevDrawOp& op, const uint8_t* data, const qevRect& scissor) {
    const qevDrawKey& key = op.key;
    switch (key.kind) {
        case kDrawPicture: ExecPicture(impl, key, scissor); break;
        case kDrawTinted: ExecTinted(impl, key, scissor); break;
        case kDrawFill: ExecFill(impl->backBuffer, key.rect, key.red, key.green, key.blue, key.alpha, scissor); break;
        case kDrawLine: ExecLine(impl->backBuffer, key, scissor); break;
        case kDrawFadingLine: ExecFadingLine(impl->backBuffer, key, scissor); break;
        case kDrawPixels: ExecPixels(impl->backBuffer, key, data, scissor); break;
        case kDrawGlyphs: ExecGlyphs(impl, key, data, scissor); break;
        case kDrawShade: qevExecuteShade(impl, key, data, scissor); break;
        default: break;
    }
}
