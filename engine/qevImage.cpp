/*
 * Reads pictures, singly, as grids of frames or as sheets of several tile files, and holds their
 * pixels as runs in a qevSprite or as a full SDL surface. Read takes a worker's result or decodes
 * on the spot, and Adopt moves the pixels into a qevImageImpl. While a batch is open, the
 * constructors for a single file read its size and queue the decoding, and CloseBatch resolves
 * those images in order. Asking for a surface replaces the runs for good. Account keeps the byte
 * totals and must follow a change in what an image holds.
 */
#include "engine/qevImage.h"
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include "engine/qevGameState.h"
#include "engine/qevImageDecode.h"
#include "engine/qevLog.h"
#include "engine/qevScreenFrame.h"
#include "engine/qevSprite.h"

namespace {

// The lookup answers in a buffer its next call overwrites, and probes the folders: it is
// asked here, on the thread that makes the image, and the copy goes to any worker.
std::string ImagePath(const char* fileName) {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetImagePath(fileName) : fileName;
}

qevPictureRequest RequestFor(const char* fileName, int columns) {
    qevPictureRequest request;
    // An empty name still adds an entry, because callers take pictures[0] as the answer to it.
    request.paths.push_back(fileName && *fileName ? ImagePath(fileName) : std::string());
    request.columns = columns;
    return request;
}

std::string TileName(const char* baseName, const char* extension, int column, int row) {
    char name[512];
    // Column comes before row: base "map", extension ".png", column 1 and row 2 give "map12.png".
    snprintf(name, sizeof name, "%s%d%d%s", baseName ? baseName : "", column, row, extension ? extension : "");
    return name;
}

qevPictureRequest TiledRequest(const char* baseName, const char* extension, int tilesAcross, int tilesDown,
                               int columns) {
    qevPictureRequest request;
    request.columns = std::max(1, columns);
    request.tilesAcross = std::max(1, tilesAcross);
    // Row by row, so that tile (c, r) has index r * tilesAcross + c; the tiled constructor picks
    // its pictures by that formula.
    for (int r = 0; r < std::max(1, tilesDown); ++r)
        for (int c = 0; c < request.tilesAcross; ++c)
            request.paths.push_back(ImagePath(TileName(baseName, extension, c, r).c_str()));
    return request;
}

// The request's pictures: as a worker read them, or read now.
std::vector<qevDecodedPicture> Read(const qevPictureRequest& request) {
    std::vector<qevDecodedPicture> pictures;
    // Callers index the result by path, so a set with another count is not used.
    if (!qevPictures::Take(request, pictures) || pictures.size() != request.paths.size())
        pictures = qevPictures::Decode(request);
    return pictures;
}

}  // namespace

namespace {
std::atomic<size_t> g_heldBytes{0}, g_wholeBytes{0};
}

size_t qevImage::HeldBytes() { return g_heldBytes.load(); }
size_t qevImage::WholeBytes() { return g_wholeBytes.load(); }

void qevImageImpl::Account() {
    // This replaces what the image counted before, so it can be called again after any change. A
    // picture of 100 by 50 adds 20000 to the whole total, however little its runs take; the
    // destructor takes off the same two amounts.
    const size_t now = sprite ? sprite->Bytes() : surface ? static_cast<size_t>(surface->pitch) * surface->h : 0;
    g_heldBytes += now;
    g_heldBytes -= m_counted;
    m_counted = now;
    const size_t whole = static_cast<size_t>(Width()) * Height() * 4;
    g_wholeBytes += whole;
    g_wholeBytes -= m_countedWhole;
    m_countedWhole = whole;
}

qevImageImpl::~qevImageImpl() {
    if (surface) SDL_FreeSurface(surface);
    qevSprite::Discard(sprite);
    g_heldBytes -= m_counted;
    g_wholeBytes -= m_countedWhole;
}

SDL_Surface* qevImageImpl::SurfaceToRead() {
    // The change goes one way: once there is a surface, the runs are dropped and later calls
    // return that surface. If it cannot be made, the runs stay and the result is null.
    if (!surface && sprite) surface = sprite->ToSurface();
    if (surface && sprite) {
        qevSprite::Discard(sprite);
        sprite = nullptr;
        Account();
    }
    return surface;
}

// Code that just reads the pixels uses SurfaceToRead, which leaves the version alone.
SDL_Surface* qevImageImpl::Surface() {
    SurfaceToRead();
    // Whoever asks may write the pixels: a kept frame that reads them draws first, and
    // the next frame sees a new version.
    if (surface) {
        qevScreenPixelsWillChange(surface);
        ++version;
    }
    return surface;
}

void qevImageImpl::BandRuns(int frameWidth) {
    // A picture no wider than one frame has nothing to cut, and one already cut to this width is
    // left alone. A sheet 400 wide with frames of 50 is cut into bands of 50.
    if (!sprite || frameWidth <= 0 || frameWidth >= sprite->Width() || sprite->BandWidth() == frameWidth) return;
    qevSprite* banded = sprite->Rebanded(frameWidth);
    // Discarded after the new runs have been made from it.
    qevSprite::Discard(sprite);
    sprite = banded;
    Account();
}

int qevImageImpl::Width() const { return surface ? surface->w : sprite ? sprite->Width() : 0; }
int qevImageImpl::Height() const { return surface ? surface->h : sprite ? sprite->Height() : 0; }

void qevImageImpl::Load(const char* fileName, int columns) {
    // An image without a name holds no pixels and reports a size of 0 by 0.
    if (!fileName || !*fileName) return;
    std::vector<qevDecodedPicture> pictures = Read(RequestFor(fileName, columns));
    Adopt(pictures[0], fileName);
}

void qevImageImpl::Adopt(qevDecodedPicture& picture, const char* fileName) {
    if (picture.missing) qevLog::Get()->Printf(" Missing Graphic -> %s", fileName ? fileName : "");
    if (surface) SDL_FreeSurface(surface);
    qevSprite::Discard(sprite);
    // Kept as runs only, where it can be: most pictures are mostly clear.
    surface = picture.surface;
    sprite = picture.sprite;
    // Ownership has moved to this object; clearing the pointers keeps the picture from holding
    // what the image will free.
    picture.surface = nullptr;
    picture.sprite = nullptr;
    hasAlpha = true;
    Account();
}

void qevImageImpl::CreateBlank(int width, int height, bool alpha) {
    // Expects an object that holds no pixels yet, since an earlier surface would not be freed
    // here.
    surface = qevPictures::CreateBlankSurface(width, height);
    if (surface) SDL_FillRect(surface, nullptr, 0);
    // Without alpha the bytes are not coverage: SDL's blit copies instead of blending.
    if (surface && !alpha) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    hasAlpha = alpha;
    Account();
}

namespace {
bool g_batchOpen = false;
std::vector<qevImage*> g_batch;  // made while the batch was open, in that order
}  // namespace

qevImage::qevImage(const char* fileName) {
    if (g_batchOpen && fileName && *fileName) {
        // Defer comes first, because JoinBatch builds its request from the file name stored there.
        Defer(fileName);
        JoinBatch(0);
        return;
    }
    m_impl = new qevImageImpl();
    m_impl->Load(fileName);
}

void qevImage::OpenBatch() { g_batchOpen = true; }

void qevImage::CloseBatch() {
    g_batchOpen = false;
    std::vector<qevImage*> batch;
    // The list is emptied and the batch closed before anything is resolved, so an image made
    // meanwhile loads directly and does not join the list being walked.
    batch.swap(g_batch);
    for (qevImage* image : batch) {
        // The image is no longer in g_batch, and its destructor must not look for it there.
        image->m_inBatch = false;
        image->Resolve();
    }
}

void qevImage::JoinBatch(int columns) {
    qevPictures::Prefetch(RequestFor(m_deferredFile.c_str(), columns));
    // The list holds plain pointers; the destructor takes an image out if it goes before the batch
    // is closed.
    g_batch.push_back(this);
    m_inBatch = true;
}

void qevImage::Defer(const char* fileName) {
    m_deferred = true;
    m_deferredFile = fileName ? fileName : "";
    int w = 0, h = 0;
    // The size lets GetWidth, GetHeight and a grid's frame layout answer before the pixels are
    // decoded. If it cannot be read, the size fields stay as they were.
    if (!m_deferredFile.empty() && qevPictures::ReadHeaderSize(ImagePath(fileName), w, h)) {
        m_deferredWidth = w;
        m_deferredHeight = h;
    }
}

void qevImage::ReadDeferredFile(int columns) const {
    // Reading fills in what the constructor would have; the object stays the same.
    qevImage* self = const_cast<qevImage*>(this);
    self->m_deferred = false;
    self->m_impl = new qevImageImpl();
    if (!m_deferredFile.empty()) {
        std::vector<qevDecodedPicture> pictures = Read(RequestFor(m_deferredFile.c_str(), columns));
        // The size has already been given out, so a clear picture of that size takes the place of
        // one that could not be read. For a width of 400 and 8 columns its bands are 50 wide; with
        // 0 columns the band width is 0.
        if (pictures[0].missing && m_deferredWidth > 0) {
            pictures[0].Free();
            const int bandWidth = columns > 0 ? m_deferredWidth / columns : 0;
            pictures[0] = qevPictures::ClearStandIn(m_deferredWidth, m_deferredHeight, bandWidth);
        }
        self->m_impl->Adopt(pictures[0], m_deferredFile.c_str());
    }
    // Cleared last, as the request and Adopt above still use the name.
    self->m_deferredFile.clear();
}

qevImage::qevImage(int width, int height, bool hasAlpha) : m_impl(new qevImageImpl()) {
    m_impl->CreateBlank(width, height, hasAlpha);
}

qevImage::qevImage() {}

qevImage::~qevImage() {
    // Otherwise CloseBatch would resolve a deleted image.
    if (m_inBatch) g_batch.erase(std::find(g_batch.begin(), g_batch.end(), this));
    delete m_impl;
}

int qevImage::GetWidth() const {
    ResolveSize();
    if (m_deferred) return m_deferredWidth;
    return m_impl ? m_impl->Width() : 0;
}
int qevImage::GetHeight() const {
    ResolveSize();
    if (m_deferred) return m_deferredHeight;
    return m_impl ? m_impl->Height() : 0;
}
bool qevImage::HasAlpha() const {
    ResolveSize();
    // Every read picture has alpha.
    return m_deferred || (m_impl && m_impl->hasAlpha);
}

bool qevImage::IsOpaqueAt(int x, int y) const {
    Resolve();
    // A point outside the picture counts as clear, also where the picture has no alpha.
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return false;
    if (!HasAlpha()) return true;
    // The runs are asked directly, since SurfaceToRead would turn them into a full surface for
    // good. Alpha is the top byte, and any value above 0 counts as opaque.
    if (!m_impl->surface && m_impl->sprite) return (m_impl->sprite->PixelAt(x, y) >> 24) != 0;
    SDL_Surface* s = m_impl->surface;  // read only: not handed out
    if (!s || SDL_LockSurface(s) != 0) return false;
    uint32_t pixel = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4);
    SDL_UnlockSurface(s);
    uint8_t r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a != 0;
}

void qevImage::CopyAlphaFrom(const qevImage* source, int x, int y, const qevRect* sourceRect) {
    Resolve();
    if (source) source->Resolve();
    if (!source || !HasAlpha() || !source->HasAlpha()) return;
    SDL_Surface* dst = GetSurface();
    SDL_Surface* src = source->GetSurface();
    if (!dst || !src) return;
    qevRect r = sourceRect ? *sourceRect : qevRect{0, 0, src->w, src->h};
    // Stay inside both surfaces, whatever the caller passed.
    if (x < 0) {
        // At x = -5 the first five source columns would fall left of the destination: left goes up
        // by 5 and x becomes 0.
        r.left -= x;
        x = 0;
    }
    if (y < 0) {
        r.top -= y;
        y = 0;
    }
    if (r.left < 0) {
        // A source rectangle starting at -3 has no pixels for its first three columns, so x moves
        // right by 3 and left becomes 0.
        x -= r.left;
        r.left = 0;
    }
    if (r.top < 0) {
        y -= r.top;
        r.top = 0;
    }
    r.right = std::min(r.right, src->w);
    r.bottom = std::min(r.bottom, src->h);
    // Taken after the edges have moved, so the width already lacks the columns cut off above.
    int w = std::min(r.Width(), dst->w - x);
    int h = std::min(r.Height(), dst->h - y);
    if (w < 1 || h < 1) return;
    // White with alpha 0 shows where alpha lies. 0x00FFFFFF has a colour in its low byte, so alpha
    // is the top byte; 0xFFFFFF00 has 0 there, so alpha is the low byte. The one mask is used for
    // both surfaces, so they must share the layout.
    bool high = (SDL_MapRGBA(dst->format, 255, 255, 255, 0) & 0xFF) != 0;
    uint32_t mask = high ? 0xFF000000u : 0x000000FFu;
    if (SDL_LockSurface(dst) != 0) return;
    if (SDL_LockSurface(src) != 0) {
        SDL_UnlockSurface(dst);
        return;
    }
    for (int j = 0; j < h; ++j) {
        const uint32_t* s =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (r.top + j) * src->pitch) +
            r.left;
        uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (y + j) * dst->pitch) + x;
        // Colour stays and coverage is replaced: with alpha on top, 0x00112233 and a source pixel
        // of 0x80FFFFFF give 0x80112233.
        for (int i = 0; i < w; ++i) d[i] = (d[i] & ~mask) | (s[i] & mask);
    }
    SDL_UnlockSurface(src);
    SDL_UnlockSurface(dst);
}

bool qevImage::Exists(const char* fileName) {
    if (!fileName || !*fileName) return false;
    // Tests that the file can be opened, not that it can be decoded.
    FILE* f = fopen(ImagePath(fileName).c_str(), "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

void qevImage::Prefetch(const char* fileName) {
    if (fileName && *fileName) qevPictures::Prefetch(RequestFor(fileName, 0));
}

void qevImage::DropPrefetched() { qevPictures::DropPrefetched(); }

void qevImage::EndReading() {
    qevPictures::EndWorkers();
    qevPictures::ReleaseBuffers();
}

// Grids.

qevImageGrid::qevImageGrid(const char* fileName, int columns, int rows) {
    if (g_batchOpen && fileName && *fileName) {
        // Kept even when the size is unknown, because ReadDeferred needs both counts to lay out
        // the frames later.
        m_columns = std::max(1, columns);
        m_rows = std::max(1, rows);
        Defer(fileName);
        if (m_deferredWidth > 0) SetupFrames(columns, rows, m_deferredWidth, m_deferredHeight);
        JoinBatch(m_columns);
        return;
    }
    // Cut into a frame's bands as it is read.
    m_impl = new qevImageImpl();
    m_impl->Load(fileName, std::max(1, columns));
    // The frame width must be known before BandRuns; runs already cut to it as they were read are
    // left alone.
    SetupFrames(columns, rows, GetWidth(), GetHeight());
    m_impl->BandRuns(m_frameWidth);
}

qevImageGrid* qevImageGrid::Deferred(const char* fileName, int columns, int rows) {
    // Unlike a grid made in a batch, this one queues no decoding and is in no list. The caller
    // owns it.
    qevImageGrid* grid = new qevImageGrid();
    grid->m_columns = std::max(1, columns);
    grid->m_rows = std::max(1, rows);
    grid->Defer(fileName);
    if (grid->m_deferredWidth > 0) grid->SetupFrames(columns, rows, grid->m_deferredWidth, grid->m_deferredHeight);
    return grid;
}

void qevImageGrid::ReadDeferred() const {
    ReadDeferredFile(m_columns);
    qevImageGrid* self = const_cast<qevImageGrid*>(this);
    // Laid out again from the decoded picture, since the size may not have been known before.
    self->SetupFrames(m_columns, m_rows, m_impl->Width(), m_impl->Height());
    self->m_impl->BandRuns(m_frameWidth);
}

void qevImageGrid::Prefetch(const char* fileName, int columns) {
    // The column count is limited just as in the constructor, so the same arguments give the same
    // request there.
    if (fileName && *fileName) qevPictures::Prefetch(RequestFor(fileName, std::max(1, columns)));
}

void qevImageGrid::PrefetchTiled(const char* baseName, const char* extension, int tilesAcross, int tilesDown,
                                 int columns) {
    qevPictures::Prefetch(TiledRequest(baseName, extension, tilesAcross, tilesDown, columns));
}

qevImageGrid::qevImageGrid(const char* baseName, const char* extension, int tilesAcross, int tilesDown, int columns,
                           int rows) {
    m_tilesAcross = std::max(1, tilesAcross);
    m_tilesDown = std::max(1, tilesDown);
    int count = m_tilesAcross * m_tilesDown;
    m_tiles = new qevImageImpl*[count];
    std::vector<qevDecodedPicture> pictures =
        Read(TiledRequest(baseName, extension, m_tilesAcross, m_tilesDown, columns));
    for (int r = 0; r < m_tilesDown; ++r) {
        for (int c = 0; c < m_tilesAcross; ++c) {
            qevImageImpl* tile = new qevImageImpl();
            tile->Adopt(pictures[size_t(r * m_tilesAcross + c)], TileName(baseName, extension, c, r).c_str());
            m_tiles[r * m_tilesAcross + c] = tile;
        }
    }
    auto width = [](const qevImageImpl* t) { return t->Width(); };
    auto height = [](const qevImageImpl* t) { return t->Height(); };
    int sheetWidth = 0, sheetHeight = 0;
    // The sheet's width is summed along the top row of tiles and its height down the last column.
    for (int c = 0; c < m_tilesAcross; ++c) sheetWidth += width(m_tiles[c]);
    for (int r = 0; r < m_tilesDown; ++r) sheetHeight += height(m_tiles[r * m_tilesAcross + m_tilesAcross - 1]);
    SetupFrames(columns, rows, sheetWidth, sheetHeight);
    m_tileWidth = width(m_tiles[0]);
    m_tileHeight = height(m_tiles[0]);
    // A frame larger than a tile (or a zero frame) still maps every cell to some tile.
    m_columnsPerTile = m_frameWidth > 0 ? std::max(1, m_tileWidth / m_frameWidth) : 1;
    m_rowsPerTile = m_frameHeight > 0 ? std::max(1, m_tileHeight / m_frameHeight) : 1;
    for (int i = 0; i < count; ++i) m_tiles[i]->BandRuns(m_frameWidth);
}

qevImageGrid::~qevImageGrid() {
    if (m_tiles) {
        // In a tiled grid m_impl merely points at one of the tiles. Without this the base
        // destructor would delete that tile a second time.
        m_impl = nullptr;
        for (int i = 0; i < m_tilesAcross * m_tilesDown; ++i) delete m_tiles[i];
        delete[] m_tiles;
    }
}

void qevImageGrid::SetupFrames(int columns, int rows, int sheetWidth, int sheetHeight) {
    // A grid of no columns or rows would divide by zero; it is one column (row) wide.
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
    // Whole pixels: a sheet 100 wide with 3 columns has frames of 33, and the last pixel column
    // belongs to none.
    m_frameWidth = sheetWidth / m_columns;
    m_frameHeight = sheetHeight / m_rows;
}

qevImageImpl* qevImageGrid::TileFor(int& column, int& row) const {
    int count = m_tilesAcross * m_tilesDown;
    // Takes a cell of the whole sheet and leaves in column and row its place within the tile, so
    // the tile is worked out before they are reduced. With 2 tiles across, each of 8 columns and 4
    // rows, cell (11, 5) is in tile 3 at (3, 1). Callers rule out negative values first.
    int tile = m_tilesAcross * (row / m_rowsPerTile) + column / m_columnsPerTile;
    if (tile >= count) tile %= count;
    column %= m_columnsPerTile;
    row %= m_rowsPerTile;
    return m_tiles[tile];
}

void qevImageGrid::GetCellRect(int column, int row, qevRect& out) const {
    ResolveSize();
    column = std::max(0, column);
    row = std::max(0, row);
    // The rectangle is relative to this tile, so m_impl is left pointing at it for whoever uses
    // the rectangle next.
    if (m_tiles) m_impl = TileFor(column, row);
    // In a grid without tiles a cell past the edge gives the last one: column 9 of 8 becomes 7.
    column = std::min(column, m_columns - 1);
    row = std::min(row, m_rows - 1);
    out.left = m_frameWidth * column;
    out.top = m_frameHeight * row;
    out.right = out.left + m_frameWidth;
    out.bottom = out.top + m_frameHeight;
}

void qevImageGrid::GetFrameRect(int frame, qevRect& out) const {
    frame = std::max(0, frame);
    // Frames count along a row first: frame 11 in a grid of 8 columns is column 3, row 1.
    GetCellRect(frame % m_columns, frame / m_columns, out);
}

bool qevImageGrid::IsOpaqueAtCell(int column, int row, int x, int y) const {
    Resolve();
    column = std::max(0, column);
    row = std::max(0, row);
    if (!m_tiles) return IsOpaqueAt(x + m_frameWidth * column, y + m_frameHeight * row);
    // From here column and row are relative to the tile, as the pixel offsets below need them.
    qevImageImpl* tile = TileFor(column, row);
    if (!tile || (!tile->surface && !tile->sprite)) return false;
    // Ask the tile through a borrowed image view.
    qevImageImpl* saved = m_impl;
    m_impl = tile;
    bool opaque = IsOpaqueAt(x + m_frameWidth * column, y + m_frameHeight * row);
    // Put back so that the tile chosen by the last GetCellRect stays selected.
    m_impl = saved;
    return opaque;
}

bool qevImageGrid::IsOpaqueAtFrame(int frame, int x, int y) const {
    // A negative frame is taken as frame 0, as in GetFrameRect, so both find the same cell.
    frame = std::max(0, frame);
    return IsOpaqueAtCell(frame % m_columns, frame / m_columns, x, y);
}
