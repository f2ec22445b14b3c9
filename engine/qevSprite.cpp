/*
 * Turns ARGB8888 pictures into runs of pixels per row, and answers questions about them or turns
 * them back into pixels. ScanRow cuts each row into runs. Build asks for its rows once per band,
 * while a Builder takes each row once, gathers the bands side by side and joins them in Finish.
 * Both end in the same layout, ordered by band and then by row, on which the lookups rely. Hold,
 * Let and Discard settle between them when a picture is deleted.
 */
#include "engine/qevSprite.h"
#include <algorithm>
#include <atomic>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A clear gap shorter than this inside a row is kept in the run around it (a run costs
// more than blending a few clear pixels); an opaque stretch shorter than this is blended.
constexpr int kShortGap = 4;
constexpr int kShortOpaque = 8;

inline uint32_t Alpha(uint32_t p) { return p >> 24; }

inline const uint32_t* SurfaceRow(SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
}

// The first x in [x, end) whose alpha is (or, with `same` false, is not) `alpha`; end
// when there is none. Four pixels at a time where SSE2 is there.
template <bool same>
inline int Skip(const uint32_t* row, int x, int end, uint32_t alpha) {
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(static_cast<int>(alpha));
    // Each compare leaves one bit a pixel, the lowest for the leftmost, so the lowest set bit of
    // `stop` is the answer. Skipping clear pixels over alphas 0, 0, 90, 0 gives `equal` 1011 in
    // binary, `stop` 0100 and the result x + 2.
    for (; x + 4 <= end; x += 4) {
        const __m128i a = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), 24);
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, want)));
        const int stop = same ? ~equal & 0xF : equal;
        if (stop) return x + __builtin_ctz(static_cast<unsigned>(stop));
    }
#endif
    while (x < end && (Alpha(row[x]) == alpha) == same) ++x;
    return x;
}

// Skips clear pixels; skips pixels that are not clear; likewise for opaque ones.
inline int PastClear(const uint32_t* row, int x, int end) { return Skip<true>(row, x, end, 0); }
inline int PastInked(const uint32_t* row, int x, int end) { return Skip<false>(row, x, end, 0); }
inline int PastOpaque(const uint32_t* row, int x, int end) { return Skip<true>(row, x, end, 255); }
inline int ToOpaque(const uint32_t* row, int x, int end) { return Skip<false>(row, x, end, 255); }

// The runs of row[left..right): emit(start, end, opaque) for each, left to right.
template <class Emit>
inline void ScanRow(const uint32_t* row, int left, int right, Emit emit) {
    int x = left;
    while (x < right) {
        x = PastClear(row, x, right);
        if (x >= right) break;
        // A stretch of pixels that are not clear, short clear gaps included.
        const int start = x;
        int end;
        for (;;) {
            x = PastInked(row, x, right);
            end = x;
            if (x >= right) break;
            // Looks at most kShortGap pixels ahead. Three clear pixels before an inked one are
            // taken into the stretch; four end it, and so do clear pixels that reach `right`, so a
            // stretch never ends in clear pixels.
            const int reach = std::min(right, x + kShortGap);
            const int next = PastClear(row, x, reach);
            if (next >= reach) break;
            x = next;
        }
        x = end;
        // Long opaque stretches become runs of their own.
        int pending = start, i = start;
        // `pending` is the first pixel not yet emitted. From column 0, two translucent pixels, ten
        // opaque and one translucent give 0..2 blended, 2..12 opaque and 12..13 blended. With five
        // opaque ones instead, all eight pixels make one blended run.
        while (i < end) {
            i = ToOpaque(row, i, end);
            if (i >= end) break;
            const int j = PastOpaque(row, i, end);
            if (j - i >= kShortOpaque) {
                if (pending < i) emit(pending, i, false);
                emit(i, j, true);
                pending = j;
            }
            i = j;
        }
        if (pending < end) emit(pending, end, false);
    }
}

// The result is at least 1 even for an empty picture, because band numbers are found by dividing
// by it.
int BandWidthFor(int w, int bandWidth) { return bandWidth > 0 && bandWidth < w ? bandWidth : std::max(w, 1); }
// Rounds up: 100 columns in bands of 32 make 4 bands, the last only 4 wide.
int BandCount(int w, int bandWidth) { return w > 0 ? (w + bandWidth - 1) / bandWidth : 0; }

}  // namespace

// Build is done with a row before it asks for the next, so rowOf may reuse one buffer. A run's x
// counts from the picture's left edge, not the band's.
template <class RowOf>
qevSprite* qevSprite::Build(int w, int h, int bandWidth, uint32_t clear, RowOf rowOf) {
    qevSprite* sprite = new qevSprite();
    sprite->m_width = w;
    sprite->m_height = h;
    sprite->m_bandWidth = BandWidthFor(w, bandWidth);
    sprite->m_clear = clear;
    const int bands = BandCount(w, sprite->m_bandWidth);
    sprite->m_rowFirst.reserve(static_cast<size_t>(bands) * h + 1);
    for (int band = 0; band < bands; ++band) {
        const int left = band * sprite->m_bandWidth, right = std::min(w, left + sprite->m_bandWidth);
        for (int y = 0; y < h; ++y) {
            // Pushed even for a row without runs: RunsEnd reads the entry after the row's own, so
            // an empty row shows as two equal entries. The entry pushed after the loops closes the
            // last row.
            sprite->m_rowFirst.push_back(static_cast<uint32_t>(sprite->m_runs.size()));
            const uint32_t* row = rowOf(y);
            ScanRow(row, left, right, [sprite, row](int x, int end, bool opaque) {
                sprite->m_runs.push_back(
                    Run{x, end - x, static_cast<uint32_t>(sprite->m_pixels.size()), opaque ? 1u : 0u});
                sprite->m_pixels.insert(sprite->m_pixels.end(), row + x, row + end);
            });
        }
    }
    sprite->m_rowFirst.push_back(static_cast<uint32_t>(sprite->m_runs.size()));
    sprite->m_runs.shrink_to_fit();
    sprite->m_pixels.shrink_to_fit();
    return sprite;
}

qevSprite* qevSprite::FromSurface(SDL_Surface* surface, int bandWidth) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    if (SDL_LockSurface(surface) != 0) return nullptr;
    const int w = surface->w, h = surface->h;
    // A sprite keeps a single clear value. 0x00FFFFFF and 0x00000000 both have alpha 0 but differ,
    // so a picture holding both is refused. Without any clear pixel the value stays 0.
    bool seenClear = false, sameClear = true;
    uint32_t clear = 0;
    for (int y = 0; y < h && sameClear; ++y) {
        const uint32_t* row = SurfaceRow(surface, y);
        for (int x = 0; x < w; ++x) {
            if (Alpha(row[x]) != 0) continue;
            if (!seenClear) {
                clear = row[x];
                seenClear = true;
            } else if (row[x] != clear) {
                sameClear = false;
                break;
            }
        }
    }
    qevSprite* sprite =
        sameClear ? Build(w, h, bandWidth, clear, [surface](int y) { return SurfaceRow(surface, y); }) : nullptr;
    SDL_UnlockSurface(surface);
    return sprite;
}

// Must come before the first row of each picture. Clearing keeps the vectors' memory; bands beyond
// m_bandCount keep old contents, which the other loops do not reach.
void qevSprite::Builder::Begin(int width, int height, int bandWidth) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_bandWidth = BandWidthFor(m_width, bandWidth);
    m_bandCount = BandCount(m_width, m_bandWidth);
    if (m_bands.size() < static_cast<size_t>(m_bandCount)) m_bands.resize(static_cast<size_t>(m_bandCount));
    for (int b = 0; b < m_bandCount; ++b) {
        Band& band = m_bands[static_cast<size_t>(b)];
        band.rowFirst.clear();
        band.runs.clear();
        band.pixels.clear();
    }
    m_clear = 0;
    m_seenClear = false;
    m_sameClear = true;
}

// The whole row is checked before any of it is stored, so a refused row leaves no runs behind.
// After a refusal every row is refused until the next Begin.
bool qevSprite::Builder::AddRow(const uint32_t* row) {
    if (!m_sameClear) return false;
    int x = 0;
    if (!m_seenClear) {
        while (x < m_width && Alpha(row[x]) != 0) ++x;
        if (x < m_width) {
            m_clear = row[x];
            m_seenClear = true;
        }
    }
    // Every clear pixel has the first one's value, or the picture stays a surface.
    uint32_t differs = 0;
#if defined(__SSE2__)
    const __m128i clear = _mm_set1_epi32(static_cast<int>(m_clear)), zero = _mm_setzero_si128();
    __m128i bad = zero;
    for (; x + 4 <= m_width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i isClear = _mm_cmpeq_epi32(_mm_srli_epi32(p, 24), zero);
        // Marks pixels that are clear but differ from m_clear; andnot inverts its first operand.
        bad = _mm_or_si128(bad, _mm_andnot_si128(_mm_cmpeq_epi32(p, clear), isClear));
    }
    differs = static_cast<uint32_t>(_mm_movemask_epi8(bad));
#endif
    for (; x < m_width; ++x) differs |= static_cast<uint32_t>(Alpha(row[x]) == 0 && row[x] != m_clear);
    if (differs) {
        m_sameClear = false;
        return false;
    }
    for (int b = 0; b < m_bandCount; ++b) {
        // Rows cross all bands but the sprite stores band after band, so each band gathers its own
        // data, counted from its own start.
        Band& band = m_bands[static_cast<size_t>(b)];
        band.rowFirst.push_back(static_cast<uint32_t>(band.runs.size()));
        const int left = b * m_bandWidth, right = std::min(m_width, left + m_bandWidth);
        ScanRow(row, left, right, [&band, row](int start, int end, bool opaque) {
            band.runs.push_back(Run{start, end - start, static_cast<uint32_t>(band.pixels.size()), opaque ? 1u : 0u});
            band.pixels.insert(band.pixels.end(), row + start, row + end);
        });
    }
    return true;
}

// Expects exactly m_height rows since Begin, as Index counts on that many entries a band. The data
// is copied out, so the buffers can serve the next picture.
qevSprite* qevSprite::Builder::Finish() {
    if (!m_sameClear) return nullptr;
    qevSprite* sprite = new qevSprite();
    sprite->m_width = m_width;
    sprite->m_height = m_height;
    sprite->m_bandWidth = m_bandWidth;
    sprite->m_clear = m_clear;
    size_t runs = 0, pixels = 0;
    for (int b = 0; b < m_bandCount; ++b) {
        runs += m_bands[static_cast<size_t>(b)].runs.size();
        pixels += m_bands[static_cast<size_t>(b)].pixels.size();
    }
    // Exactly as large as the runs need, as Build leaves them.
    sprite->m_rowFirst.reserve(static_cast<size_t>(m_bandCount) * m_height + 1);
    sprite->m_runs.reserve(runs);
    sprite->m_pixels.reserve(pixels);
    for (int b = 0; b < m_bandCount; ++b) {
        const Band& band = m_bands[static_cast<size_t>(b)];
        // Both bases are taken before this band is appended. With 5 runs and 40 pixels from
        // earlier bands, a row starting at run 2 now starts at 7, and a run's offset 10 becomes
        // 50.
        const uint32_t firstRun = static_cast<uint32_t>(sprite->m_runs.size());
        const uint32_t firstPixel = static_cast<uint32_t>(sprite->m_pixels.size());
        for (uint32_t first : band.rowFirst) sprite->m_rowFirst.push_back(firstRun + first);
        for (Run r : band.runs) {
            r.offset += firstPixel;
            sprite->m_runs.push_back(r);
        }
        sprite->m_pixels.insert(sprite->m_pixels.end(), band.pixels.begin(), band.pixels.end());
    }
    sprite->m_rowFirst.push_back(static_cast<uint32_t>(sprite->m_runs.size()));
    return sprite;
}

void qevSprite::Builder::Release() {
    std::vector<Band>().swap(m_bands);
    m_bandCount = 0;
}

// The clear value is carried over as it is, so no scan for it is needed, and one row buffer serves
// the whole build.
qevSprite* qevSprite::Rebanded(int bandWidth) const {
    std::vector<uint32_t> row(static_cast<size_t>(std::max(m_width, 1)));
    int decoded = -1;
    return Build(m_width, m_height, bandWidth, m_clear, [&](int y) {
        if (y != decoded) {
            DecodeRow(y, 0, m_width, row.data());
            decoded = y;
        }
        return row.data();
    });
}

uint32_t qevSprite::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const int b = BandOf(x);
    const Run *begin = RunsBegin(b, y), *end = RunsEnd(b, y);
    // Finds the first run starting past x; only the one before it can hold x. With runs 10..15 and
    // 20..23, x = 12 reads pixel 2 of the first, while x = 17 lies past its end and is clear.
    const Run* r = std::upper_bound(begin, end, x, [](int v, const Run& run) { return v < run.x; });
    if (r == begin) return m_clear;
    --r;
    return x < r->x + r->length ? m_pixels[r->offset + static_cast<uint32_t>(x - r->x)] : m_clear;
}

// Parts of r outside the picture are ignored, and an empty remainder counts as opaque. The answer
// goes by the runs' flags, not by single pixels.
bool qevSprite::IsOpaque(const qevRect& r) const {
    const int left = std::max(r.left, 0), right = std::min(r.right, m_width);
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, m_height);
    if (left >= right || top >= bottom) return true;
    auto opaque = [this](int y, int from, int to) {
        // The runs of the row must meet end to end across from..to, all opaque.
        for (int b = BandOf(from), last = BandOf(to - 1); b <= last; ++b) {
            const int a = std::max(from, b * m_bandWidth), e = std::min(to, (b + 1) * m_bandWidth);
            int x = a;
            for (const Run *q = RunsBegin(b, y), *end = RunsEnd(b, y); q != end && x < e; ++q) {
                if (q->x + q->length <= x) continue;
                // A run starting past x leaves clear pixels before it. Adjoining opaque runs pass,
                // as x moves to the end of each in turn.
                if (q->x > x || !q->opaque) return false;
                x = q->x + q->length;
            }
            if (x < e) return false;
        }
        return true;
    };
    // Worked out for the whole picture on the first call that gets here and kept, as the runs do
    // not change once built.
    if (m_allOpaque < 0) {
        m_allOpaque = m_width > 0 ? 1 : 0;
        for (int y = 0; y < m_height && m_allOpaque; ++y)
            if (!opaque(y, 0, m_width)) m_allOpaque = 0;
    }
    if (m_allOpaque) return true;
    for (int y = top; y < bottom; ++y)
        if (!opaque(y, left, right)) return false;
    return true;
}

// `out` needs room for right - left pixels. All get the clear value first and runs are copied over
// it, so places outside the picture hold the clear value here, where PixelAt gives 0.
void qevSprite::DecodeRow(int y, int left, int right, uint32_t* out) const {
    if (right <= left) return;
    if (m_clear == 0)
        std::memset(out, 0, static_cast<size_t>(right - left) * 4);
    else
        std::fill(out, out + (right - left), m_clear);
    if (y < 0 || y >= m_height) return;
    // With left = -3, column 0 belongs in out[3]; the clamping below would lose that shift.
    const int origin = left;  // out[0] is this column
    left = std::max(left, 0);
    right = std::min(right, m_width);
    if (right <= left) return;
    for (int b = BandOf(left), last = BandOf(right - 1); b <= last; ++b) {
        for (const Run *r = RunsBegin(b, y), *end = RunsEnd(b, y); r != end; ++r) {
            if (r->x >= right) break;
            const int a = std::max(r->x, left), e = std::min(r->x + r->length, right);
            if (a < e)
                std::memcpy(out + (a - origin), m_pixels.data() + r->offset + (a - r->x),
                            static_cast<size_t>(e - a) * 4);
        }
    }
}

SDL_Surface* qevSprite::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    if (SDL_LockSurface(s) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    for (int y = 0; y < m_height; ++y)
        DecodeRow(y, 0, m_width, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
    SDL_UnlockSurface(s);
    return s;
}

// Counting starts at 1, and the atomic increment keeps two threads from getting the same number.
uint64_t qevSprite::NextSerial() {
    static std::atomic<uint64_t> last{0};  // pictures are made on the reading threads too
    return ++last;
}

// Each Hold needs one Let. Reaching zero deletes the picture only after Discard; until then it is
// still the owner's. The count is a plain int, so calls for one picture must not overlap on
// several threads.
void qevSprite::Let(const qevSprite* sprite) {
    if (!sprite || --sprite->m_holds > 0 || !sprite->m_discarded) return;
    delete sprite;
}

// The owner must not use the pointer after this: the picture goes at once or with the last Let.
void qevSprite::Discard(qevSprite* sprite) {
    if (!sprite) return;
    if (sprite->m_holds > 0)
        sprite->m_discarded = true;
    else
        delete sprite;
}

size_t qevSprite::Bytes() const {
    return sizeof(*this) + m_rowFirst.capacity() * sizeof(uint32_t) + m_runs.capacity() * sizeof(Run) +
           m_pixels.capacity() * sizeof(uint32_t);
}
