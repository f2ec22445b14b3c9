#pragma once
// Images (one 32-bit SDL surface each), image grids cut into equal frames, and strips.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include "engine/qevTypes.h"

class qevSprite;

class qevImageImpl {
public:
    ~qevImageImpl();
    // Reads a file of the images folder; a missing file becomes a blank 100 x 100 stand-in.
    void Load(const char* fileName);
    void CreateBlank(int width, int height, bool hasAlpha);
    // Cuts the runs into bands one frame wide: a cell's runs then lie together.
    void BandRuns(int frameWidth);

    // The whole surface; a loaded picture has none until code asks for its pixels, and
    // from then on it is the picture (its runs are dropped, as the surface may be written).
    SDL_Surface* Surface();
    int Width() const;
    int Height() const;

    SDL_Surface* surface = nullptr;  // owned; with no sprite either, width and height read as 0
    qevSprite* sprite = nullptr;     // owned; the runs of a loaded picture while it has no surface
    bool hasAlpha = false;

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

    // The pixels as a surface, made whole from the runs if need be: for code that reads
    // or writes pixels. Drawing reads the runs.
    SDL_Surface* GetSurface() const { return m_impl ? m_impl->Surface() : nullptr; }
    qevImageImpl* Impl() const { return m_impl; }

protected:
    // A tiled grid points this at the tile of the cell most recently looked up.
    mutable qevImageImpl* m_impl = nullptr;
};

class qevImageGrid : public qevImage {
public:
    qevImageGrid(const char* fileName, int columns, int rows);
    // A sheet assembled from tile files "%s%d%d%s" (base, tile column, tile row, extension).
    qevImageGrid(const char* baseName, const char* extension, int tilesAcross, int tilesDown, int columns,
                 int rows);
    ~qevImageGrid() override;

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetFrameCount() const { return m_columns * m_rows; }
    int GetFrameWidth() const { return m_frameWidth; }
    int GetFrameHeight() const { return m_frameHeight; }
    bool IsTiled() const { return m_tiles != nullptr; }

    // Source rectangle of a cell in the grid's current image; a tiled grid also makes the
    // cell's tile current, so call it before reading the grid's surface.
    void GetCellRect(int column, int row, qevRect& out) const;
    void GetFrameRect(int frame, qevRect& out) const;
    bool IsOpaqueAtCell(int column, int row, int x, int y) const;
    bool IsOpaqueAtFrame(int frame, int x, int y) const;

private:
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
