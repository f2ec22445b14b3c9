/*
 * Hands out pictures by id, loading each one on its first request and keeping it in its static row
 * for later callers. FindImageRow turns the id into a row, whose columns and rows then choose
 * between plain image, strip and grid. The drawing methods go through the getters, so a draw can
 * cause a load. The pictures belong to the rows, not to the callers or the table object, and live
 * until Release or DestroyInstance deletes them.
 */
#include "core/CImageTable.h"

#include "engine/qevImage.h"
#include "engine/qevScreen.h"

namespace {
CImageTable* g_imageTable = nullptr;
// Row of each id, filled as ids are looked up.
CImageRow* g_rowIndex[kImageRowCount] = {};
}  // namespace

// Rows need not stand at the index of their id, so that place is only tried first and the table is
// scanned when it does not match. A row without a file never matches, which lets callers use the
// file of a found row unchecked.
CImageRow* FindImageRow(int id) {
    // Unsigned compare so negative ids fall out too.
    if (static_cast<uint32_t>(id) > 636u) return nullptr;
    if (g_rowIndex[id]) return g_rowIndex[id];
    CImageRow* row = nullptr;
    if (g_ImageRows[id].id == id && g_ImageRows[id].file) {
        row = &g_ImageRows[id];
    } else {
        for (int i = 0; i < kImageRowCount; ++i) {
            if (g_ImageRows[i].id == id && g_ImageRows[i].file) {
                row = &g_ImageRows[i];
                break;
            }
        }
    }
    // Only hits are remembered; an id without a usable row scans the table again on each call.
    if (row) g_rowIndex[id] = row;
    return row;
}

CImageTable* CImageTable::GetInstance() {
    if (!g_imageTable) g_imageTable = new CImageTable();
    return g_imageTable;
}

// The row index can stay as it is, because it points at static rows. Pictures fetched earlier are
// gone, and the next getter call loads them afresh.
void CImageTable::DestroyInstance() {
    qevImage::DropPrefetched();
    for (CImageRow& row : g_ImageRows) {
        delete row.image;
        delete row.strip;
        delete row.grid;
        row.image = nullptr;
        row.strip = nullptr;
        row.grid = nullptr;
        // Use counts stay: they count fetches, not owners.
    }
    delete g_imageTable;
    g_imageTable = nullptr;
}

CImageTable::CImageTable() : m_screen(qevScreen::Get()) {}

CImageTable::~CImageTable() {}

qevScreen* CImageTable::Screen() {
    // A table made while there was no screen asks again here until it gets one.
    if (!m_screen) m_screen = qevScreen::Get();
    return m_screen;
}

qevImage* CImageTable::GetImage(int id) {
    CImageRow* row = FindImageRow(id);
    if (!row) return nullptr;
    // Rows are tested before columns because a grid has both, and a strip has columns alone.
    if (row->rows > 0) return GetFrames(id);
    if (row->columns > 0) return GetStrip(id);
    if (!row->image) row->image = new qevImage(row->file);
    row->useCount++;
    return row->image;
}

qevImageStrip* CImageTable::GetStrip(int id) {
    CImageRow* row = FindImageRow(id);
    if (!row || row->columns <= 0 || row->rows != 0) return nullptr;
    if (!row->strip) row->strip = new qevImageStrip(row->file, row->columns);
    row->useCount++;
    return row->strip;
}

qevImageGrid* CImageTable::GetFrames(int id) {
    CImageRow* row = FindImageRow(id);
    if (!row || row->columns == 0) return nullptr;
    if (row->rows == 0) {
        // Strips come back without counting a use.
        if (!row->strip) row->strip = new qevImageStrip(row->file, row->columns);
        return row->strip;
    }
    if (!row->grid) {
        if (row->tilesAcross > 0) {
            row->grid = new qevImageGrid(row->file, row->tileExtension, row->tilesAcross, row->tilesDown, row->columns,
                                         row->rows);
        } else {
            row->grid = new qevImageGrid(row->file, row->columns, row->rows);
        }
    }
    row->useCount++;
    return row->grid;
}

qevImageGrid* CImageTable::GetFramesDeferred(int id) {
    CImageRow* row = FindImageRow(id);
    if (!row || row->columns == 0 || row->rows == 0 || row->tilesAcross > 0) return GetFrames(id);
    if (!row->grid) row->grid = qevImageGrid::Deferred(row->file, row->columns, row->rows);
    row->useCount++;
    return row->grid;
}

// Counts no use. A deferred grid exists without its pixels, so its file is still worth reading
// ahead.
void CImageTable::Prefetch(int id) {
    CImageRow* row = FindImageRow(id);
    if (!row) return;
    if (row->columns == 0) {
        if (!row->image) qevImage::Prefetch(row->file);
    } else if (row->rows == 0) {
        if (!row->strip) qevImageGrid::Prefetch(row->file, row->columns);
    } else if (!row->grid || row->grid->IsDeferred()) {
        if (row->tilesAcross > 0)
            qevImageGrid::PrefetchTiled(row->file, row->tileExtension, row->tilesAcross, row->tilesDown, row->columns);
        else
            qevImageGrid::Prefetch(row->file, row->columns);
    }
}

// The use count is no reference count: a single call deletes the pictures however many fetches
// were made, so pointers still held by other callers become invalid. A row with a count of 0 is
// left alone.
void CImageTable::Release(int id) {
    CImageRow* row = FindImageRow(id);
    if (!row || row->useCount == 0) return;
    delete row->image;
    delete row->strip;
    delete row->grid;
    row->image = nullptr;
    row->strip = nullptr;
    row->grid = nullptr;
    row->useCount = 0;
}

const char* CImageTable::GetFileName(int id) {
    CImageRow* row = FindImageRow(id);
    return row ? row->file : nullptr;
}

void CImageTable::Draw(int id, int x, int y, float alpha, int scalePercent) {
    DrawFrame(id, 0, x, y, alpha, scalePercent);
}

// Fetching through the getters means that drawing a grid or plain image also raises its use count.
// A plain image ignores the frame number.
void CImageTable::DrawFrame(int id, int frame, int x, int y, float alpha, int scalePercent) {
    CImageRow* row = FindImageRow(id);
    qevScreen* screen = Screen();
    if (!row || !screen) return;
    if (row->rows > 0) {
        qevImageGrid* grid = GetFrames(id);
        if (!grid) return;
        if (scalePercent == 100) {
            screen->DrawFrameAlpha(grid, x, y, frame, alpha);
        } else {
            screen->DrawFrameAlphaScaled(grid, x, y, frame, alpha, scalePercent, true);
        }
    } else if (row->columns > 0) {
        // Strips (button strips, furniture pairs) are always drawn opaque at natural size.
        qevImageGrid* strip = GetFrames(id);
        if (strip) screen->DrawFrame(strip, x, y, frame);
    } else {
        qevImage* image = GetImage(id);
        if (!image) return;
        if (scalePercent == 100) {
            screen->DrawImageAlpha(image, x, y, alpha);
        } else {
            screen->DrawImageAlphaScaled(image, x, y, alpha, scalePercent, true);
        }
    }
}

// Strips draw nothing here. Halves are rounded down: a picture 75 wide centred on x 100 starts at
// 63. A grid is centred by the size of its frame 0.
void CImageTable::DrawCentred(int id, int x, int y) {
    CImageRow* row = FindImageRow(id);
    qevScreen* screen = Screen();
    if (!row || !screen) return;
    if (row->rows > 0) {
        qevImageGrid* grid = GetFrames(id);
        if (!grid) return;
        qevRect frame;
        grid->GetFrameRect(0, frame);
        screen->DrawFrame(grid, x - frame.Width() / 2, y - frame.Height() / 2, 0);
    } else if (row->columns == 0) {
        qevImage* image = GetImage(id);
        if (!image) return;
        screen->DrawImage(image, x - image->GetWidth() / 2, y - image->GetHeight() / 2);
    }
}

qevImageGrid* CImageTable::GetDialogFrame(int style) {
    if (style == 1) return GetFrames(352);
    if (style == 2) return GetFrames(350);
    return GetFrames(351);
}

void GetDialogTextColor(qevColor& out, int style) {
    out = (style == 1) ? qevColor(5, 76, 128, 255) : qevColor(255, 255, 255, 255);
}
