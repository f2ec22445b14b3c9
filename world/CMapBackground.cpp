/*
 * Draws the scrolling ground from a square grid of tile images, whose world corners are fixed at
 * construction; before LoadTiles and after Release there are no images and Draw shows nothing.
 */
#include "world/CMapBackground.h"

#include <cstdio>

#include "engine/qevImage.h"
#include "engine/qevScreen.h"

CMapBackground g_MapBackground;

CMapBackground::CMapBackground() {
    for (int i = 0; i < kTilesAcross; ++i)
        for (int j = 0; j < kTilesAcross; ++j) {
            Tile& t = m_tiles[i * kTilesAcross + j];
            t.X = i * kTileSize;
            t.Y = j * kTileSize;
        }
}

CMapBackground::~CMapBackground() { Release(); }

void CMapBackground::LoadTiles() {
    for (int i = 0; i < kTilesAcross; ++i)
        for (int j = 0; j < kTilesAcross; ++j) {
            Tile& t = m_tiles[i * kTilesAcross + j];
            char name[32];
            std::snprintf(name, sizeof name, "%sX%01dY%01d.jpg", "Map", i, j);
            // Loading again frees the old image first; deleting null does nothing.
            delete t.Image;
            t.Image = new qevImage(name);
        }
}

void CMapBackground::Release() {
    for (Tile& t : m_tiles) {
        delete t.Image;
        // The destructor releases again, so the pointer must not stay behind.
        t.Image = nullptr;
    }
}

void CMapBackground::Draw(int scrollX, int scrollY, int left, int top, int right, int bottom) {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    for (const Tile& t : m_tiles) {
        if (!t.Image) continue;
        const int sx = t.X - scrollX, sy = t.Y - scrollY;
        // At scroll 600 the tile at 512 spans -88..424 and is drawn, while the one at 0 ends at
        // -88 and is skipped for a view starting at 0.
        if (sy <= bottom && sy + kTileSize >= top && sx <= right && sx + kTileSize >= left)
            screen->DrawImage(t.Image, sx, sy);
    }
}
