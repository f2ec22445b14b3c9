#pragma once
// Every picture drawn by number: image id -> file, kind and frame layout,
// loaded on first use and shared by every caller.
#include <cstdint>
#include "engine/qevTypes.h"

class qevImage;
class qevImageGrid;
class qevImageStrip;
class qevScreen;

constexpr int kImageIdCount = 637;  // ids 0..636
constexpr int kImageRowCount = 637;

struct CImageRow {
    int32_t id;
    const char* file;           // nullptr for the empty rows at the end
    int32_t columns;            // 0: plain image
    int32_t rows;               // 0 with columns: strip; > 0: grid
    const char* tileExtension;  // tiled grids only
    int32_t tilesAcross;
    int32_t tilesDown;
    int32_t useCount;
    qevImage* image;
    qevImageStrip* strip;
    qevImageGrid* grid;
};

// The static rows, in table order (not id order).
extern CImageRow g_ImageRows[kImageRowCount];

CImageRow* FindImageRow(int id);

class CImageTable {
public:
    static CImageTable* GetInstance();
    static void DestroyInstance();

    qevImage* GetImage(int id);
    qevImageStrip* GetStrip(int id);
    qevImageGrid* GetFrames(int id);
    // The grid GetFrames gives, counted as a use, but a plain grid not made yet is made
    // without its pixels (qevImageGrid::Deferred): they are read when it is first drawn
    // or its pixels are asked for, or by qevImageGrid::Resolve. Other rows are as
    // GetFrames.
    qevImageGrid* GetFramesDeferred(int id);
    // Begins reading the id's file on a worker thread, for the getter that makes it (or
    // the deferred grid that reads it) later; nothing for an id whose pixels are in.
    void Prefetch(int id);
    void Release(int id);
    const char* GetFileName(int id);

    void Draw(int id, int x, int y, float alpha, int scalePercent);
    void DrawFrame(int id, int frame, int x, int y, float alpha, int scalePercent);
    void DrawCentred(int id, int x, int y);

    qevImageGrid* GetDialogFrame(int style);

private:
    CImageTable();
    ~CImageTable();
    qevScreen* Screen();

    qevScreen* m_screen;
};

void GetDialogTextColor(qevColor& out, int style);
