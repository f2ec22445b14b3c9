#pragma once
// Frames drawn at their end. Between qevScreen::BeginFrame and the frame's end the draws
// are kept as they are asked for; at the end each tile of the back buffer whose draws are
// the ones that made its pixels in the last frame keeps them, and the rest are drawn again
// (every draw that touches them, in order, cut to them). That gives the pixels of drawing
// the whole frame again, for less.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include "engine/qevTypes.h"

class qevScreenImpl;
class qevDrawHelpers;

enum qevDrawKind : uint8_t {
    kDrawNothing,
    kDrawPicture,     // an image or a grid's cell, at any alpha and scale
    kDrawTinted,      // an image with a tint mixed in
    kDrawFill,        // a rectangle of one colour
    kDrawLine,        // a slanted line of one colour
    kDrawFadingLine,  // a line whose alpha walks from one end to the other
    kDrawPixels,      // a block of pixels copied in
    kDrawGlyphs,      // a string's glyphs from a font picture
    kDrawShade        // a colour over an area, an alpha a pixel (the night)
};

enum qevDrawSource : uint8_t { kSourceNone, kSourceSprite, kSourceSurface };

// Everything that decides a draw's pixels. Two draws with the same bytes here (and the
// same data kept with them) give the same pixels over the same pixels: it is made zeroed
// whole, so that its padding compares too.
struct qevDrawKey {
    const void* pixels;  // the sprite or surface read (held while the frame may compare it)
    uint64_t content;    // a shade's rows: their content's key (0: the rows are kept as data)
    uint8_t kind;
    uint8_t source;    // qevDrawSource
    uint8_t scaled;    // a picture: through the scaled clip
    uint8_t flags;     // a picture: centred (1), has alpha (2)
    int32_t x, y;      // where it was asked for (a line: its first end)
    int32_t x2, y2;    // a line's other end; a block's size; a text's alpha byte
    qevRect rect;      // a picture's source; a fill's rectangle; a shade's area
    qevRect clip;      // the clip it was asked under
    uint32_t version;  // the picture's version: how often its pixels were handed out
    int32_t percent;
    float alpha, scale;
    float red, green, blue;
    float alpha2;     // a fading line's end
    qevColor colour;  // a tint's, a text's, a fading line's or a shade's colour
    uint32_t even;    // a shade's even alpha
    uint32_t dataBytes;
};

// A key of zeroes, padding and all.
inline qevDrawKey qevNewDrawKey(qevDrawKind kind) {
    qevDrawKey key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    key.kind = kind;
    return key;
}

struct qevDrawOp {
    qevDrawKey key;
    uint64_t hash = 0;
    qevRect box{};      // the pixels it may write, inside the back buffer; empty: none
    qevRect cover{};    // pixels it writes whatever lay under them; empty: none
    uint32_t data = 0;  // its data's offset in the frame's store
};

// Keeps the draw (and a copy of its data) while a frame is open, else makes it now.
void qevSubmitDraw(qevScreenImpl* impl, qevDrawOp& op, const void* data, size_t bytes);

// A draw made now, cut to the scissor (pixels outside it are left as they are; what it
// would draw inside is what it draws uncut).
void qevExecuteDraw(qevScreenImpl* impl, const qevDrawOp& op, const uint8_t* data, const qevRect& scissor);

// The night's draw (qevScreen::BlendColourRows), made now: its rows are the caller's
// (key.pixels) or kept in the data.
void qevExecuteShade(qevScreenImpl* impl, const qevDrawKey& key, const uint8_t* data, const qevRect& scissor);

// The draws of frames between BeginFrame and their end, and what the last frame left in
// each tile.
class qevFrameKeeper {
public:
    static constexpr int kTileWidth = 32, kTileHeight = 32;  // a row of a tile is a 32-bit mask

    explicit qevFrameKeeper(qevScreenImpl* impl);
    ~qevFrameKeeper();
    qevFrameKeeper(const qevFrameKeeper&) = delete;
    qevFrameKeeper& operator=(const qevFrameKeeper&) = delete;

    bool IsOpen() const { return m_open; }
    // A frame begins; draws kept from one not ended are made first.
    void Open();
    // Draws the kept frame: only where it differs from the last.
    void Close();
    // Draws everything kept now, as it stands; the frame goes on, and what follows is
    // drawn whole at its end (the last frame's pixels no longer tell anything).
    void Flush();
    // The back buffer's pixels changed outside the frames: the next frame draws whole.
    void Forget();
    // Keeps a draw, and a copy of its data.
    void Add(const qevDrawOp& op, const void* data, size_t bytes);
    // A draw made at once, outside a frame: the last frame's pixels no longer tell what
    // is there (the check buffer takes the draw too).
    void DrawnOutside(const qevDrawOp& op, const uint8_t* data);
    // Whether a kept draw of this frame reads these pixels (a surface, a shade's rows).
    bool Reads(const void* pixels) const;

    // Test aid: with a check buffer, every frame is also drawn whole into it, draw by
    // draw as asked, from the buffer's own last frame; Mismatches counts the frames whose
    // pixels then differed from the back buffer's.
    void SetCheck(bool on);
    int Mismatches() const { return m_mismatches; }
    qevPoint FirstMismatch() const { return m_firstMismatch; }
    // What the last Close drew: tiles drawn again (of them, those drawn on from a
    // snapshot), tiles whose pixels were kept.
    int TilesDrawn() const { return m_tilesDrawn; }
    int TilesFromSnapshot() const { return m_tilesRestored; }
    int TilesKept() const { return m_tilesKept; }
    // Frames whose tiles to draw again cost at least fromCost (a tile kTileCost, each of
    // its draws 1) share them with `count` helper threads (0: none); the last Close drew
    // this many bands side by side (1: one thread). By default a frame shares when it
    // redraws about every tile of a 1024 x 768 screen, or many draws in fewer.
    void SetHelpers(int count, uint32_t fromCost);
    int BandsDrawn() const { return m_bandsDrawn; }
    static constexpr uint32_t kTileCost = 4;
    static constexpr uint32_t kShareFrom = 3000;

private:
    struct Frame {
        std::vector<qevDrawOp> ops;
        std::vector<uint8_t> covers;  // per draw: 1 where it covers pixels, read without the draw itself
        std::vector<uint8_t> data;
        // Each tile's draws in order, from the last that covered it whole: a tile's after
        // the tile before it, tileOps[start[t] .. start[t + 1]).
        std::vector<uint32_t> tileOps;
        std::vector<uint32_t> start;
        std::vector<uint32_t> first;   // per tile: where its effective draws start (at the covers)
        std::vector<uint8_t> covered;  // per tile: every pixel written whatever lay under it
    };
    // One tile's draws, as a frame holds them.
    struct Tile {
        const uint32_t* ops;
        uint32_t size, first;
        bool covered;
    };
    static Tile TileOf(const Frame& frame, size_t t);
    // Rows of tiles top..bottom - 1, drawn on one thread: its snapshots to take and the
    // runs of tiles it reuses (a cache line of its own: the bands are drawn side by side).
    struct alignas(64) Band {
        int top = 0, bottom = 0;
        double seconds = 0;  // what drawing it took, the last time
        std::vector<std::pair<uint32_t, uint32_t>> captures;
        std::vector<int> runs, lastRuns;
    };

    void Release(Frame& frame);
    void PlaceInTiles(uint32_t index);
    void StartTiles();
    void FinishTiles();
    void MatchLast();
    bool Same(uint32_t now, uint32_t last) const;
    void DrawWhole(const Frame& frame, SDL_Surface* target);
    qevRect TileRect(int tx, int ty) const;
    void CopyTile(int t, bool toSnapshot);
    bool CostsMoreThanACopy(int t, const Tile& tile, uint32_t count) const;
    void CheckWhole();
    bool Shareable() const;
    void DrawTiles();
    void CutBands(int count);
    void DrawBand(Band& band);
    void FollowPace(const Band& band);

    qevScreenImpl* m_impl;
    const SDL_Surface* m_target = nullptr;  // the back buffer the last frame was drawn into
    bool m_open = false;
    bool m_lastValid = false;
    int m_across = 0, m_down = 0;
    Frame m_now, m_last;
    // While a frame is kept: each (tile, draw) a draw touches, in order, and per tile 1 +
    // the last draw that covered it whole (0: none).
    std::vector<uint64_t> m_touches;
    std::vector<uint32_t> m_wholeFrom;
    std::vector<uint32_t> m_fill;       // per tile: where its next draw goes, while the tiles are made
    std::vector<int32_t> m_match;       // per draw of this frame: the same draw of the last, or -1
    std::vector<int32_t> m_table;       // the last frame's draws by hash
    std::vector<uint32_t> m_snapCount;  // per tile: the effective draws its snapshot holds (0: none)
    std::vector<uint32_t> m_firstOp;    // per tile: the first draw to make in it this frame
    std::vector<uint32_t> m_snapshot;   // pixels of the snapshots, a tile after a tile
    std::vector<std::pair<uint32_t, uint32_t>> m_captures;  // (draw, tile): snapshot after the draw
    std::vector<uint32_t> m_restores;                       // tiles drawn on from their snapshots, in order
    std::vector<uint32_t> m_rowCost;  // per row of tiles: what drawing its tiles again costs, in draws
    std::vector<double> m_rowPace;    // per row of tiles: seconds a draw took there, of late
    std::vector<Band> m_bands;
    std::unique_ptr<qevDrawHelpers> m_helpers;
    uint32_t m_shareFrom = kShareFrom;
    int m_bandsDrawn = 1;
    SDL_Surface* m_check = nullptr;
    int m_mismatches = 0;
    qevPoint m_firstMismatch{};
    int m_tilesDrawn = 0, m_tilesRestored = 0, m_tilesKept = 0;
};

// Pixels a kept frame may read are about to change (a surface handed out to be written,
// the rows given to qevScreen::BlendColourRows): the kept draws that read them are made
// first.
void qevScreenPixelsWillChange(const void* pixels);
