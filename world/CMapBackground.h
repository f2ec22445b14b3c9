#pragma once
// The ground picture of the house world: 4 x 4 tiles of 512 x 512 pixels, tile
// i * 4 + j at world (i * 512, j * 512) from "MapX<i>Y<j>.jpg" of the images folder.

class qevImage;

class CMapBackground {
public:
    static constexpr int kTilesAcross = 4;
    static constexpr int kTileCount = kTilesAcross * kTilesAcross;
    static constexpr int kTileSize = 512;

    struct Tile {
        qevImage* Image = nullptr;  // owned
        int X = 0;
        int Y = 0;
    };

    CMapBackground();
    ~CMapBackground();
    CMapBackground(const CMapBackground&) = delete;
    CMapBackground& operator=(const CMapBackground&) = delete;

    // Creates the 16 tile images (a tile that fails to load gets the loader's placeholder).
    void LoadTiles();
    void Release();
    // Draws the tiles that touch the view (right and bottom included) at the scroll.
    void Draw(int scrollX, int scrollY, int left, int top, int right, int bottom);

    const Tile& GetTile(int k) const { return m_tiles[k < 0 || k >= kTileCount ? 0 : k]; }

private:
    Tile m_tiles[kTileCount];
};

extern CMapBackground g_MapBackground;
