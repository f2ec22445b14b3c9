// The kept frame: its draws, the tiles they touch, and at its end the tiles drawn again.
//
// A tile's draws are every draw whose box touches it, in order. A draw that writes pixels
// whatever lay under them (an opaque picture, an opaque fill) covers them; once every pixel
// of the tile is covered, the draws before the covers no longer show, and the tile's
// effective draws start at the earliest of them. A covered tile whose effective
// draws are the same as the last frame's (the same bytes of every draw, in the same
// order) still holds their pixels and is kept. Any other tile that was touched is drawn
// again: from a snapshot of its pixels after the draws it shares with the last frame
// where one was taken, else from its first effective draw. A tile not covered is drawn
// again whole each frame it is touched (its draws go over what was there, as a whole
// redraw does); one untouched keeps its pixels, as a whole redraw leaves them.
//
// A frame that draws many tiles again is drawn in bands of rows of tiles side by side,
// one band a thread: a tile's draws are made in order on one thread, and no draw writes
// outside the tiles it is cut to, so the pixels are those of drawing it on one.
#include "engine/qevScreenFrame.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/qevDrawHelpers.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "engine/qevSprite.h"

namespace {

constexpr uint32_t kNone = 0xFFFFFFFFu;

inline uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// Bits a..b - 1 of a tile row.
inline uint32_t RowMask(int a, int b) {
    const uint32_t upTo = b >= 32 ? 0xFFFFFFFFu : (1u << b) - 1u;
    return upTo & ~((1u << a) - 1u);
}

bool Empty(const qevRect& r) { return r.right <= r.left || r.bottom <= r.top; }

qevRect Intersect(const qevRect& a, const qevRect& b) {
    return qevRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

uint64_t Mix(uint64_t h, const void* bytes, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    while (n >= 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    uint64_t v = 0;
    if (n) std::memcpy(&v, p, n);
    h = (h ^ v ^ (n << 56)) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

// The same key, and the same data kept with it.
bool SameBytes(const qevDrawOp& a, const std::vector<uint8_t>& aData, const qevDrawOp& b,
               const std::vector<uint8_t>& bData) {
    if (std::memcmp(&a.key, &b.key, sizeof a.key) != 0) return false;
    return a.key.dataBytes == 0 || std::memcmp(aData.data() + a.data, bData.data() + b.data, a.key.dataBytes) == 0;
}

// Never destroyed: globals that go at exit may still ask.
std::vector<qevFrameKeeper*>& Keepers() {
    static std::vector<qevFrameKeeper*>* keepers = new std::vector<qevFrameKeeper*>();
    return *keepers;
}

}  // namespace

qevFrameKeeper::qevFrameKeeper(qevScreenImpl* impl) : m_impl(impl) {
    m_across = (impl->width + kTileWidth - 1) / kTileWidth;
    m_down = (impl->height + kTileHeight - 1) / kTileHeight;
    const size_t tiles = static_cast<size_t>(m_across) * m_down;
    for (Frame* frame : {&m_now, &m_last}) {
        frame->start.assign(tiles + 1, 0);
        frame->first.assign(tiles, 0);
        frame->covered.assign(tiles, 0);
    }
    m_wholeFrom.assign(tiles, 0);
    m_snapCount.assign(tiles, 0);
    m_firstOp.assign(tiles, kNone);
    m_snapshot.assign(static_cast<size_t>(m_across) * kTileWidth * m_down * kTileHeight, 0);
    m_rowCost.assign(static_cast<size_t>(m_down), 0);
    m_rowPace.assign(static_cast<size_t>(m_down), 1e-7);
    // Up to three helpers, one fewer than the cores where there are fewer than four.
    SetHelpers(std::min(3, qevDrawHelpers::UsableCores() - 1), kShareFrom);
    Keepers().push_back(this);
}

qevFrameKeeper::~qevFrameKeeper() {
    Release(m_now);
    Release(m_last);
    if (m_check) SDL_FreeSurface(m_check);
    std::vector<qevFrameKeeper*>& keepers = Keepers();
    keepers.erase(std::remove(keepers.begin(), keepers.end(), this), keepers.end());
}

void qevFrameKeeper::Release(Frame& frame) {
    for (const qevDrawOp& op : frame.ops) {
        if (op.key.source == kSourceSprite)
            qevSprite::Let(static_cast<const qevSprite*>(op.key.pixels));
        else if (op.key.source == kSourceSurface)
            SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(op.key.pixels)));
    }
    frame.ops.clear();
    frame.covers.clear();
    frame.data.clear();
    frame.tileOps.clear();
    std::fill(frame.start.begin(), frame.start.end(), 0u);
    if (&frame == &m_now) StartTiles();
}

void qevFrameKeeper::StartTiles() {
    m_touches.clear();
    std::fill(m_wholeFrom.begin(), m_wholeFrom.end(), 0u);
}

void qevFrameKeeper::SetHelpers(int count, uint32_t fromCost) {
    count = std::max(0, count);
    m_shareFrom = fromCost;
    m_bands.resize(static_cast<size_t>(count) + 1);
    if (count == (m_helpers ? m_helpers->Count() : 0)) return;
    m_helpers.reset();
    if (count > 0) m_helpers = std::make_unique<qevDrawHelpers>(count);
}

qevFrameKeeper::Tile qevFrameKeeper::TileOf(const Frame& frame, size_t t) {
    const uint32_t at = frame.start[t];
    return Tile{frame.tileOps.data() + at, frame.start[t + 1] - at, frame.first[t], frame.covered[t] != 0};
}

void qevFrameKeeper::Open() {
    if (m_open) Flush();
    m_open = true;
    StartTiles();
}

void qevFrameKeeper::Add(const qevDrawOp& in, const void* data, size_t bytes) {
    if (Empty(in.box)) return;  // writes nothing
    // Made whole here and then put in the list, whose memory the helpers drawing the last
    // frames' bands may still hold: it is written, never read back while it comes.
    qevDrawOp made = in;
    made.key.dataBytes = static_cast<uint32_t>(bytes);
    made.data = static_cast<uint32_t>(m_now.data.size());
    made.hash = Mix(0x51ED270B27D5A1F3ull, &made.key, sizeof made.key);
    if (bytes) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        made.hash = Mix(made.hash, p, bytes);
        m_now.data.insert(m_now.data.end(), p, p + bytes);
    }
    m_now.ops.push_back(made);
    m_now.covers.push_back(Empty(in.cover) ? 0 : 1);
    const qevDrawOp& op = m_now.ops.back();
    if (op.key.source == kSourceSprite)
        static_cast<const qevSprite*>(op.key.pixels)->Hold();
    else if (op.key.source == kSourceSurface)
        ++static_cast<SDL_Surface*>(const_cast<void*>(op.key.pixels))->refcount;
    PlaceInTiles(static_cast<uint32_t>(m_now.ops.size() - 1));
    if (m_check) {
        // Drawn whole as it is asked, from what it reads now.
        SDL_Surface* saved = m_impl->backBuffer;
        m_impl->backBuffer = m_check;
        qevExecuteDraw(m_impl, op, m_now.data.data() + op.data, qevRect{0, 0, m_impl->width, m_impl->height});
        m_impl->backBuffer = saved;
    }
}

void qevFrameKeeper::DrawnOutside(const qevDrawOp& op, const uint8_t* data) {
    if (m_impl->backBuffer != m_target) return;  // into another buffer put in its place
    if (m_lastValid) Forget();
    if (!m_check) return;
    SDL_Surface* saved = m_impl->backBuffer;
    m_impl->backBuffer = m_check;
    qevExecuteDraw(m_impl, op, data, qevRect{0, 0, m_impl->width, m_impl->height});
    m_impl->backBuffer = saved;
}

bool qevFrameKeeper::Reads(const void* pixels) const {
    if (!m_open || !pixels) return false;
    for (const qevDrawOp& op : m_now.ops)
        if (op.key.pixels == pixels) return true;
    return false;
}

qevRect qevFrameKeeper::TileRect(int tx, int ty) const {
    return qevRect{tx * kTileWidth, ty * kTileHeight, std::min((tx + 1) * kTileWidth, m_impl->width),
                   std::min((ty + 1) * kTileHeight, m_impl->height)};
}

void qevFrameKeeper::PlaceInTiles(uint32_t index) {
    const qevDrawOp& op = m_now.ops[index];
    const int tx0 = op.box.left / kTileWidth, tx1 = (op.box.right - 1) / kTileWidth;
    const int ty0 = op.box.top / kTileHeight, ty1 = (op.box.bottom - 1) / kTileHeight;
    // The tiles it covers whole: nothing drawn there before it shows.
    int wx0 = 1, wx1 = 0, wy0 = 1, wy1 = 0;
    if (!Empty(op.cover)) {
        const qevRect& c = op.cover;
        wx0 = (c.left + kTileWidth - 1) / kTileWidth;
        wx1 = c.right >= m_impl->width ? m_across - 1 : c.right / kTileWidth - 1;
        wy0 = (c.top + kTileHeight - 1) / kTileHeight;
        wy1 = c.bottom >= m_impl->height ? m_down - 1 : c.bottom / kTileHeight - 1;
    }
    for (int ty = ty0; ty <= ty1; ++ty) {
        const bool rowWhole = ty >= wy0 && ty <= wy1;
        for (int tx = tx0; tx <= tx1; ++tx) {
            const size_t t = static_cast<size_t>(ty) * m_across + tx;
            if (rowWhole && tx >= wx0 && tx <= wx1) m_wholeFrom[t] = index + 1;
            m_touches.push_back(static_cast<uint64_t>(t) << 32 | index);
        }
    }
}

void qevFrameKeeper::FinishTiles() {
    // Each tile's draws from the last that covered it whole, in order.
    Frame& f = m_now;
    const size_t tiles = f.first.size();
    std::fill(f.start.begin(), f.start.end(), 0u);
    for (const uint64_t touch : m_touches) {
        const size_t t = touch >> 32;
        if (static_cast<uint32_t>(touch) + 1 >= m_wholeFrom[t]) ++f.start[t + 1];
    }
    for (size_t t = 0; t < tiles; ++t) f.start[t + 1] += f.start[t];
    f.tileOps.resize(f.start[tiles]);
    m_fill.assign(f.start.begin(), f.start.end() - 1);
    for (const uint64_t touch : m_touches) {
        const size_t t = touch >> 32;
        const uint32_t index = static_cast<uint32_t>(touch);
        if (index + 1 >= m_wholeFrom[t]) f.tileOps[m_fill[t]++] = index;
    }
    m_touches.clear();

    // Per row of a tile, the pixels covered so far (a bit a column) and 1 + the earliest
    // draw of the covers that made them so.
    struct RowCover {
        uint32_t mask, since;
    };
    RowCover rows[kTileHeight];
    for (int ty = 0; ty < m_down; ++ty) {
        for (int tx = 0; tx < m_across; ++tx) {
            const size_t t = static_cast<size_t>(ty) * m_across + tx;
            f.first[t] = 0;
            f.covered[t] = 0;
            const uint32_t* ops = f.tileOps.data() + f.start[t];
            const uint32_t n = f.start[t + 1] - f.start[t];
            if (n == 0) continue;
            const qevRect r = TileRect(tx, ty);
            const uint32_t full = RowMask(0, r.Width());
            std::memset(rows, 0, sizeof rows);
            for (uint32_t k = 0; k < n; ++k) {
                if (!f.covers[ops[k]]) continue;
                const qevDrawOp& op = f.ops[ops[k]];
                const int left = std::max(op.cover.left, r.left), right = std::min(op.cover.right, r.right);
                const int top = std::max(op.cover.top, r.top), bottom = std::min(op.cover.bottom, r.bottom);
                if (left >= right || top >= bottom) continue;
                const uint32_t mask = RowMask(left - r.left, right - r.left);
                for (int y = top; y < bottom; ++y) {
                    RowCover& row = rows[y - r.top];
                    if (mask == full || row.mask == 0) row.since = ops[k] + 1;
                    row.mask |= mask;
                }
            }
            // Every pixel of a row is written by a cover at or after its `since`.
            uint32_t earliest = kNone;
            for (int y = 0; y < r.Height(); ++y) {
                if (rows[y].mask != full) {
                    earliest = 0;
                    break;
                }
                earliest = std::min(earliest, rows[y].since);
            }
            if (earliest == 0) continue;  // a pixel no draw covers
            f.covered[t] = 1;
            f.first[t] = static_cast<uint32_t>(std::lower_bound(ops, ops + n, earliest - 1) - ops);
        }
    }
}

bool qevFrameKeeper::Same(uint32_t now, uint32_t last) const {
    if (m_match[now] == static_cast<int32_t>(last)) return true;
    const qevDrawOp& a = m_now.ops[now];
    const qevDrawOp& b = m_last.ops[last];
    return a.hash == b.hash && SameBytes(a, m_now.data, b, m_last.data);
}

void qevFrameKeeper::MatchLast() {
    const size_t n = m_last.ops.size();
    m_match.assign(m_now.ops.size(), -1);
    if (!m_lastValid || n == 0) return;
    size_t size = 16;
    while (size < 2 * n) size <<= 1;
    m_table.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t i = 0; i < n; ++i) {
        size_t k = m_last.ops[i].hash & mask;
        while (m_table[k] >= 0) k = (k + 1) & mask;
        m_table[k] = static_cast<int32_t>(i);
    }
    for (size_t i = 0; i < m_now.ops.size(); ++i) {
        const qevDrawOp& a = m_now.ops[i];
        for (size_t k = a.hash & mask; m_table[k] >= 0; k = (k + 1) & mask) {
            const qevDrawOp& b = m_last.ops[static_cast<size_t>(m_table[k])];
            if (b.hash == a.hash && SameBytes(a, m_now.data, b, m_last.data)) {
                m_match[i] = m_table[k];
                break;
            }
        }
    }
}

namespace {

// A rough cost of a draw in the pixels of r, in bytes moved: a copy or an opaque fill
// writes each pixel, a blend reads and writes it, a line touches a pixel a step.
uint64_t DrawCost(const qevDrawOp& op, const qevRect& r) {
    const qevRect in = Intersect(op.box, r);
    if (Empty(in)) return 0;
    const uint64_t area = static_cast<uint64_t>(in.Width()) * static_cast<uint64_t>(in.Height());
    constexpr uint64_t kSetUp = 256;
    switch (op.key.kind) {
        case kDrawFill: return kSetUp + area * (op.key.alpha >= 1.0f ? 4 : 8);
        case kDrawLine:
        case kDrawFadingLine: return kSetUp + 8 * static_cast<uint64_t>(std::max(in.Width(), in.Height()));
        case kDrawPixels: return kSetUp + area * 8;
        default: return kSetUp + area * (op.key.scaled ? 12 : 8);
    }
}

}  // namespace

bool qevFrameKeeper::CostsMoreThanACopy(int t, const Tile& tile, uint32_t count) const {
    const qevRect r = TileRect(t % m_across, t / m_across);
    // A tile copied back reads and writes each pixel, from a buffer that is seldom in cache.
    const uint64_t copy = static_cast<uint64_t>(r.Width()) * static_cast<uint64_t>(r.Height()) * 12;
    uint64_t cost = 0;
    for (uint32_t k = 0; k < count && cost <= copy; ++k) cost += DrawCost(m_now.ops[tile.ops[tile.first + k]], r);
    return cost > copy;
}

void qevFrameKeeper::CopyTile(int t, bool toSnapshot) {
    SDL_Surface* bb = m_impl->backBuffer;
    const qevRect r = TileRect(t % m_across, t / m_across);
    // Each tile's snapshot lies in one piece, a row of kTileWidth pixels a row of the tile;
    // whole rows are copied at a size known here, which the compiler does without a call.
    uint32_t* kept = m_snapshot.data() + static_cast<size_t>(t) * kTileWidth * kTileHeight;
    constexpr size_t kRowBytes = kTileWidth * 4;
    const bool whole = r.Width() == kTileWidth;
    const size_t bytes = static_cast<size_t>(r.Width()) * 4;
    for (int y = r.top; y < r.bottom; ++y, kept += kTileWidth) {
        uint32_t* screen = Row(bb, y) + r.left;
        uint32_t* to = toSnapshot ? kept : screen;
        const uint32_t* from = toSnapshot ? screen : kept;
        if (whole)
            std::memcpy(to, from, kRowBytes);
        else
            std::memcpy(to, from, bytes);
    }
}

void qevFrameKeeper::DrawWhole(const Frame& frame, SDL_Surface* target) {
    SDL_Surface* saved = m_impl->backBuffer;
    m_impl->backBuffer = target;
    const qevRect all{0, 0, m_impl->width, m_impl->height};
    for (const qevDrawOp& op : frame.ops) qevExecuteDraw(m_impl, op, frame.data.data() + op.data, all);
    m_impl->backBuffer = saved;
}

void qevFrameKeeper::Flush() {
    if (!m_open) return;
    SDL_Surface* bb = m_impl->backBuffer;
    if (bb && bb->format->format == SDL_PIXELFORMAT_ARGB8888) DrawWhole(m_now, bb);
    Release(m_now);
    Forget();
}

void qevFrameKeeper::Forget() {
    Release(m_last);
    m_lastValid = false;
    std::fill(m_snapCount.begin(), m_snapCount.end(), 0u);
}

void qevFrameKeeper::SetCheck(bool on) {
    if (m_check) SDL_FreeSurface(m_check);
    m_check = nullptr;
    m_mismatches = 0;
    SDL_Surface* bb = m_impl->backBuffer;
    if (!on || !bb) return;
    m_check = SDL_CreateRGBSurfaceWithFormat(0, bb->w, bb->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_check) return;
    SDL_SetSurfaceBlendMode(m_check, SDL_BLENDMODE_NONE);
    for (int y = 0; y < bb->h; ++y) std::memcpy(Row(m_check, y), Row(bb, y), static_cast<size_t>(bb->w) * 4);
}

void qevFrameKeeper::CheckWhole() {
    SDL_Surface* bb = m_impl->backBuffer;
    for (int y = 0; y < bb->h; ++y)
        if (std::memcmp(Row(m_check, y), Row(bb, y), static_cast<size_t>(bb->w) * 4) != 0) {
            if (m_mismatches++ > 0) return;
            int x = 0;
            while (x < bb->w && Row(m_check, y)[x] == Row(bb, y)[x]) ++x;
            m_firstMismatch = qevPoint{x, y};
            return;
        }
}

bool qevFrameKeeper::Shareable() const {
    if (!m_helpers || m_tilesDrawn == 0) return false;
    // Waking the helpers costs more than a light frame saves, and the work shared costs
    // more in all than on one thread (the threads wait on the memory they share).
    uint64_t cost = 0;
    for (uint32_t c : m_rowCost) cost += c;
    if (cost < m_shareFrom) return false;
    // A surface that must be locked changes while it is (its runs are undone): one thread.
    for (const qevDrawOp& op : m_now.ops)
        if (op.key.source == kSourceSurface && SDL_MUSTLOCK(static_cast<const SDL_Surface*>(op.key.pixels)))
            return false;
    return true;
}

void qevFrameKeeper::DrawTiles() {
    if (!Shareable()) {
        if (m_helpers) m_helpers->Cancel();
        CutBands(1);
        DrawBand(m_bands[0]);
        m_bandsDrawn = 1;
        return;
    }
    const int count = static_cast<int>(m_bands.size());
    CutBands(count);
    m_helpers->Run([this](int b) {
        using Clock = std::chrono::steady_clock;
        Band& band = m_bands[static_cast<size_t>(b)];
        const Clock::time_point start = Clock::now();
        DrawBand(band);
        band.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    });
    m_bandsDrawn = count;
    for (const Band& band : m_bands) FollowPace(band);
}

void qevFrameKeeper::CutBands(int count) {
    // Bands of rows of about the same time, each with its snapshots to take (in the
    // order of their draws, as they all are). A row's time is its count of draws at the
    // pace its band drew them in the frames shared before: draws differ (a rain drop, the
    // night over a whole tile).
    double total = 0;
    for (size_t r = 0; r < m_rowCost.size(); ++r) total += m_rowCost[r] * m_rowPace[r];
    double sum = 0;
    int row = 0;
    for (int b = 0; b < count; ++b) {
        Band& band = m_bands[static_cast<size_t>(b)];
        band.top = row;
        const double upTo = total * (b + 1) / count;
        for (; row < m_down && b < count - 1; ++row) {
            const double time = m_rowCost[static_cast<size_t>(row)] * m_rowPace[static_cast<size_t>(row)];
            if (sum + time / 2 >= upTo) break;
            sum += time;
        }
        if (b == count - 1) row = m_down;
        band.bottom = row;
        band.captures.clear();
    }
    for (const auto& c : m_captures) {
        const int ty = static_cast<int>(c.second) / m_across;
        for (int b = 0; b < count; ++b)
            if (ty < m_bands[static_cast<size_t>(b)].bottom) {
                m_bands[static_cast<size_t>(b)].captures.push_back(c);
                break;
            }
    }
}

void qevFrameKeeper::FollowPace(const Band& band) {
    // The pace of each row that drew something follows its band's, halfway at a time.
    uint64_t draws = 0;
    for (int r = band.top; r < band.bottom; ++r) draws += m_rowCost[static_cast<size_t>(r)];
    if (draws == 0) return;
    const double pace = band.seconds / static_cast<double>(draws);
    for (int r = band.top; r < band.bottom; ++r)
        if (m_rowCost[static_cast<size_t>(r)] > 0)
            m_rowPace[static_cast<size_t>(r)] = (m_rowPace[static_cast<size_t>(r)] + pace) / 2;
}

void qevFrameKeeper::DrawBand(Band& band) {
    // Each draw, in order, over the band's tiles that take it: in rectangles of whole
    // tiles, a row of tiles at a time, rows that take it alike joined.
    const uint32_t firstTile = static_cast<uint32_t>(band.top * m_across);
    const uint32_t endTile = static_cast<uint32_t>(band.bottom * m_across);
    for (auto t = std::lower_bound(m_restores.begin(), m_restores.end(), firstTile);
         t != m_restores.end() && *t < endTile; ++t)
        CopyTile(static_cast<int>(*t), false);
    std::vector<int>& runs = band.runs;
    std::vector<int>& lastRuns = band.lastRuns;
    size_t capture = 0;
    for (uint32_t i = 0; i < m_now.ops.size(); ++i) {
        const qevDrawOp& op = m_now.ops[i];
        const int ty0 = std::max(op.box.top / kTileHeight, band.top);
        const int ty1 = std::min((op.box.bottom - 1) / kTileHeight, band.bottom - 1);
        if (ty0 <= ty1) {
            const uint8_t* data = m_now.data.data() + op.data;
            const int tx0 = op.box.left / kTileWidth, tx1 = (op.box.right - 1) / kTileWidth;
            lastRuns.clear();
            int runsTop = ty0;
            auto emit = [&](int bottomRow) {
                for (size_t k = 0; k < lastRuns.size(); k += 2) {
                    const qevRect r{lastRuns[k] * kTileWidth, runsTop * kTileHeight,
                                    std::min(lastRuns[k + 1] * kTileWidth, m_impl->width),
                                    std::min(bottomRow * kTileHeight, m_impl->height)};
                    qevExecuteDraw(m_impl, op, data, Intersect(r, op.box));
                }
            };
            for (int ty = ty0; ty <= ty1; ++ty) {
                runs.clear();
                const uint32_t* first = m_firstOp.data() + static_cast<size_t>(ty) * m_across;
                for (int tx = tx0; tx <= tx1;) {
                    if (first[tx] > i) {
                        ++tx;
                        continue;
                    }
                    const int start = tx;
                    while (tx <= tx1 && first[tx] <= i) ++tx;
                    runs.push_back(start);
                    runs.push_back(tx);
                }
                if (runs != lastRuns) {
                    emit(ty);
                    lastRuns.swap(runs);
                    runsTop = ty;
                }
            }
            emit(ty1 + 1);
        }
        for (; capture < band.captures.size() && band.captures[capture].first == i; ++capture)
            CopyTile(static_cast<int>(band.captures[capture].second), true);
    }
}

void qevFrameKeeper::Close() {
    if (!m_open) return;
    m_open = false;
    SDL_Surface* bb = m_impl->backBuffer;
    if (!bb || bb->format->format != SDL_PIXELFORMAT_ARGB8888 || bb->w != m_impl->width || bb->h != m_impl->height) {
        Release(m_now);
        Forget();
        return;
    }
    if (bb != m_target) Forget();  // the last frame's pixels are in another buffer
    // A frame like the last is likely to share its tiles too: the helpers wake meanwhile.
    if (m_helpers && m_bandsDrawn > 1) m_helpers->Wake();
    FinishTiles();
    MatchLast();

    // What each tile takes: kept, drawn from a snapshot, or drawn from its first draw.
    m_captures.clear();
    m_restores.clear();
    m_tilesDrawn = m_tilesRestored = m_tilesKept = 0;
    std::fill(m_rowCost.begin(), m_rowCost.end(), 0u);
    const size_t tiles = m_now.first.size();
    for (size_t t = 0; t < tiles; ++t) {
        const Tile now = TileOf(m_now, t);
        const Tile last = TileOf(m_last, t);
        m_firstOp[t] = kNone;
        const uint32_t n = now.size - now.first;
        if (n == 0) {
            m_snapCount[t] = 0;
            continue;
        }
        if (!now.covered) {
            m_firstOp[t] = now.ops[now.first];
            m_snapCount[t] = 0;
            ++m_tilesDrawn;
            m_rowCost[t / m_across] += kTileCost + n;
            continue;
        }
        uint32_t shared = 0;
        const bool lastCovered = m_lastValid && last.covered;
        if (lastCovered) {
            const uint32_t m = last.size - last.first;
            const uint32_t most = std::min(n, m);
            while (shared < most && Same(now.ops[now.first + shared], last.ops[last.first + shared])) ++shared;
            if (shared == n && n == m) {
                ++m_tilesKept;
                continue;
            }
        }
        ++m_tilesDrawn;
        uint32_t from = 0;
        if (m_snapCount[t] > 0 && shared >= m_snapCount[t]) {
            from = m_snapCount[t];
            m_restores.push_back(static_cast<uint32_t>(t));
            ++m_tilesRestored;
        } else {
            m_snapCount[t] = 0;
        }
        // The draws it shares with the last frame are likely to stay: their pixels are kept,
        // where drawing them costs more than copying the tile back.
        if (shared > from && (from > 0 || CostsMoreThanACopy(static_cast<int>(t), now, shared))) {
            m_captures.push_back({now.ops[now.first + shared - 1], static_cast<uint32_t>(t)});
            m_snapCount[t] = shared;
        }
        if (from < n) m_firstOp[t] = now.ops[now.first + from];
        m_rowCost[t / m_across] += kTileCost + (n - from);
    }
    std::sort(m_captures.begin(), m_captures.end());
    DrawTiles();

    if (m_check) CheckWhole();
    m_target = bb;
    Release(m_last);
    std::swap(m_now, m_last);
    m_lastValid = true;
}

void qevScreenPixelsWillChange(const void* pixels) {
    for (qevFrameKeeper* keeper : Keepers())
        if (keeper->Reads(pixels)) keeper->Flush();
}
