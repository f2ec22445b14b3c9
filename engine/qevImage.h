#pragma once
// Images (one 32-bit SDL surface each), image grids cut into equal frames, and strips.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include "engine/qevTypes.h"

class qevSprite;
struct qevDecodedPicture;

class qevImageImpl {
public:
    ~qevImageImpl();
    // Reads a file of the images folder, cut into bands of a frame of `columns` across
    // (0: not cut); a missing file becomes a blank 100 x 100 stand-in. A file asked for
    // ahead (qevImage::Prefetch) is taken as the worker read it.
    void Load(const char* fileName, int columns = 0);
    // Takes a read file's pixels; fileName names it in the log when it was missing.
    void Adopt(qevDecodedPicture& picture, const char* fileName);
    void CreateBlank(int width, int height, bool hasAlpha);
    // Cuts the runs into bands one frame wide: a cell's runs then lie together.
    void BandRuns(int frameWidth);

    // The whole surface; a loaded picture has none until code asks for its pixels, and
    // from then on it is the picture (its runs are dropped, as the surface may be written).
    SDL_Surface* Surface();
    // The same surface, for reading only (the engine's own readers: fonts, hit tests).
    SDL_Surface* SurfaceToRead();
    int Width() const;
    int Height() const;

    SDL_Surface* surface = nullptr;  // owned; with no sprite either, width and height read as 0
    qevSprite* sprite = nullptr;     // owned; the runs of a loaded picture while it has no surface
    bool hasAlpha = false;
    // Counts the times the surface was handed out (and may have been written): a frame
    // compares it with the last frame's.
    uint32_t version = 0;

private:
    void Account();
    size_t m_counted = 0, m_countedWhole = 0;  // this picture's share of the held and whole bytes
};

class qevImage {
public:
    explicit qevImage(const char* fileName);
    qevImage(int width, int height, bool hasAlpha);
    qevImage();
    virtual ~qevImage();

    qevImage(const qevImage&) = delete;
    qevImage& operator=(const qevImage&) = delete;

    int GetWidth() const;
    int GetHeight() const;
    bool HasAlpha() const;
    bool IsOpaqueAt(int x, int y) const;
    // Copies the alpha bytes of a source region (whole source when none) to (x, y).
    void CopyAlphaFrom(const qevImage* source, int x, int y, const qevRect* sourceRect);

    // Bytes of pixels (runs or surfaces) the loaded and made pictures hold now.
    static size_t HeldBytes();
    // What the same pictures would hold as whole 32-bit surfaces.
    static size_t WholeBytes();

    // Whether the file can be opened for reading in the images folder.
    static bool Exists(const char* fileName);
    // Begins reading a file on a worker thread, for the image of that name made later.
    static void Prefetch(const char* fileName);
    // Waits for the workers and frees what they read that no image took.
    static void DropPrefetched();
    // Once the pictures asked for ahead are read: ends the worker threads (what they read
    // stays to be taken) and frees their buffers and this thread's, which are kept from
    // picture to picture while pictures are being read.
    static void EndReading();

    // The pixels as a surface, made whole from the runs if need be: for code that reads
    // or writes pixels. Drawing reads the runs.
    SDL_Surface* GetSurface() const {
        Resolve();
        return m_impl ? m_impl->Surface() : nullptr;
    }
    qevImageImpl* Impl() const {
        Resolve();
        return m_impl;
    }

    // A deferred picture (qevImageGrid::Deferred, or one made in a batch) is read now;
    // any use of its pixels reads it too, and so does a use of its size when its file's
    // header did not give it.
    void Resolve() const {
        if (m_deferred) ReadDeferred();
    }
    bool IsDeferred() const { return m_deferred; }

    // While a batch is open (main thread only), images and plain grids made from a file
    // are deferred and their files read on the worker threads meanwhile; closing it reads
    // in every one still deferred, in the order they were made. What the images show is
    // the same; only the reading overlaps.
    static void OpenBatch();
    static void CloseBatch();

protected:
    void ResolveSize() const {
        if (m_deferred && m_deferredWidth < 0) ReadDeferred();
    }
    // Takes the file to read later, and its size from the header where it gives one.
    void Defer(const char* fileName);
    // Into a new m_impl: the deferred file as a worker read it, or read now. A file gone
    // since its header gave the size is a clear stand-in of that size.
    void ReadDeferredFile(int columns) const;
    virtual void ReadDeferred() const { ReadDeferredFile(0); }
    // In an open batch: reading ahead begins, and closing the batch reads it in.
    void JoinBatch(int columns);

    // A tiled grid points this at the tile of the cell most recently looked up.
    mutable qevImageImpl* m_impl = nullptr;
    mutable bool m_deferred = false;
    bool m_inBatch = false;
    int32_t m_deferredWidth = -1, m_deferredHeight = -1;  // from the header, while deferred
    std::string m_deferredFile;                           // a deferred picture's file until read
};

class qevImageGrid : public qevImage {
public:
    qevImageGrid(const char* fileName, int columns, int rows);
    // A sheet assembled from tile files "%s%d%d%s" (base, tile column, tile row, extension).
    qevImageGrid(const char* baseName, const char* extension, int tilesAcross, int tilesDown, int columns, int rows);
    ~qevImageGrid() override;

    // A grid of the file whose pixels are read only when first used (or taken from a
    // worker that read them): its columns and rows are there at once, and its size too
    // when the file's header gives it. A file that then cannot be read is a clear
    // stand-in of that size, so that no size handed out changes.
    static qevImageGrid* Deferred(const char* fileName, int columns, int rows);
    // Begins reading a grid's file on a worker thread, for the grid made later.
    static void Prefetch(const char* fileName, int columns);
    static void PrefetchTiled(const char* baseName, const char* extension, int tilesAcross, int tilesDown, int columns);

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetFrameCount() const { return m_columns * m_rows; }
    int GetFrameWidth() const {
        ResolveSize();
        return m_frameWidth;
    }
    int GetFrameHeight() const {
        ResolveSize();
        return m_frameHeight;
    }
    bool IsTiled() const { return m_tiles != nullptr; }

    // Source rectangle of a cell in the grid's current image; a tiled grid also makes the
    // cell's tile current, so call it before reading the grid's surface.
    void GetCellRect(int column, int row, qevRect& out) const;
    void GetFrameRect(int frame, qevRect& out) const;
    bool IsOpaqueAtCell(int column, int row, int x, int y) const;
    bool IsOpaqueAtFrame(int frame, int x, int y) const;

protected:
    void ReadDeferred() const override;

private:
    qevImageGrid() = default;
    void SetupFrames(int columns, int rows, int sheetWidth, int sheetHeight);
    // Tile of a cell (tiled grids); column and row become the cell inside the tile.
    qevImageImpl* TileFor(int& column, int& row) const;

    int32_t m_columns = 1, m_rows = 1;
    int32_t m_frameWidth = 0, m_frameHeight = 0;
    int32_t m_tileWidth = 0, m_tileHeight = 0;
    int32_t m_tilesAcross = 0, m_tilesDown = 0;
    int32_t m_columnsPerTile = 1, m_rowsPerTile = 1;
    qevImageImpl** m_tiles = nullptr;  // owned, tiled grids only
};

class qevImageStrip : public qevImageGrid {
public:
    qevImageStrip(const char* fileName, int frameCount) : qevImageGrid(fileName, frameCount, 1) {}
};
