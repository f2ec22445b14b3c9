#include "engine/qevSprite.h"
#include <algorithm>
#include <cstring>

namespace {

// A clear gap shorter than this inside a row is kept in the run around it (a run costs
// more than blending a few clear pixels); an opaque stretch shorter than this is blended.
constexpr int kShortGap = 4;
constexpr int kShortOpaque = 8;

inline uint32_t Alpha(uint32_t p) { return p >> 24; }

inline const uint32_t* SurfaceRow(SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
}

}  // namespace

template <class RowOf>
qevSprite* qevSprite::Build(int w, int h, int bandWidth, uint32_t clear, RowOf rowOf) {
    qevSprite* sprite = new qevSprite();
    sprite->m_width = w;
    sprite->m_height = h;
    sprite->m_bandWidth = bandWidth > 0 && bandWidth < w ? bandWidth : std::max(w, 1);
    sprite->m_clear = clear;
    const int bands = w > 0 ? (w + sprite->m_bandWidth - 1) / sprite->m_bandWidth : 0;
    sprite->m_rowFirst.reserve(static_cast<size_t>(bands) * h + 1);
    auto emit = [sprite](const uint32_t* row, int x, int end, bool opaque) {
        sprite->m_runs.push_back(Run{x, end - x, static_cast<uint32_t>(sprite->m_pixels.size()), opaque ? 1u : 0u});
        sprite->m_pixels.insert(sprite->m_pixels.end(), row + x, row + end);
    };
    for (int band = 0; band < bands; ++band) {
        const int left = band * sprite->m_bandWidth, right = std::min(w, left + sprite->m_bandWidth);
        for (int y = 0; y < h; ++y) {
            sprite->m_rowFirst.push_back(static_cast<uint32_t>(sprite->m_runs.size()));
            const uint32_t* row = rowOf(y);
            int x = left;
            while (x < right) {
                while (x < right && Alpha(row[x]) == 0) ++x;
                if (x >= right) break;
                // A stretch of pixels that are not clear, short clear gaps included.
                const int start = x;
                int end = ++x;
                while (x < right) {
                    if (Alpha(row[x]) != 0) {
                        end = ++x;
                        continue;
                    }
                    int gap = x;
                    while (gap < right && gap - x < kShortGap && Alpha(row[gap]) == 0) ++gap;
                    if (gap < right && gap - x < kShortGap && Alpha(row[gap]) != 0) {
                        x = gap;
                        continue;
                    }
                    break;
                }
                x = end;
                // Long opaque stretches become runs of their own.
                int pending = start, i = start;
                while (i < end) {
                    if (Alpha(row[i]) != 255) {
                        ++i;
                        continue;
                    }
                    int j = i;
                    while (j < end && Alpha(row[j]) == 255) ++j;
                    if (j - i >= kShortOpaque) {
                        if (pending < i) emit(row, pending, i, false);
                        emit(row, i, j, true);
                        pending = j;
                    }
                    i = j;
                }
                if (pending < end) emit(row, pending, end, false);
            }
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
    const Run* r = std::upper_bound(begin, end, x, [](int v, const Run& run) { return v < run.x; });
    if (r == begin) return m_clear;
    --r;
    return x < r->x + r->length ? m_pixels[r->offset + static_cast<uint32_t>(x - r->x)] : m_clear;
}

void qevSprite::DecodeRow(int y, int left, int right, uint32_t* out) const {
    if (right <= left) return;
    if (m_clear == 0)
        std::memset(out, 0, static_cast<size_t>(right - left) * 4);
    else
        std::fill(out, out + (right - left), m_clear);
    if (y < 0 || y >= m_height) return;
    const int origin = left;  // out[0] is this column
    left = std::max(left, 0);
    right = std::min(right, m_width);
    if (right <= left) return;
    for (int b = BandOf(left), last = BandOf(right - 1); b <= last; ++b) {
        for (const Run *r = RunsBegin(b, y), *end = RunsEnd(b, y); r != end; ++r) {
            if (r->x >= right) break;
            const int a = std::max(r->x, left), e = std::min(r->x + r->length, right);
            if (a < e)
                std::memcpy(out + (a - origin), m_pixels.data() + r->offset + (a - r->x), static_cast<size_t>(e - a) * 4);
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

size_t qevSprite::Bytes() const {
    return sizeof(*this) + m_rowFirst.capacity() * sizeof(uint32_t) + m_runs.capacity() * sizeof(Run) +
           m_pixels.capacity() * sizeof(uint32_t);
}
