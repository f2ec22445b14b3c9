#pragma once
// The collision and zone grid of the house: a 2048 x 2048 pixel world over 256 x 256
// cells of 8 x 8 pixels, one 32-bit word per cell (blocked flag, terrain, zone, hotspot
// id, route id). Furniture footprints use the same word layout and are stamped into it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/qevTypes.h"

// Terrain kinds the game tests; the rest of 0..31 only has to match between map and
// footprints.
enum eTerrainKind : int {
    eTerrain_None = 0,        // "any terrain" in searches
    eTerrain_OpenGround = 2,  // yard: snow, weeds, collectibles, birds
    eTerrain_Splash = 4,      // ground that splashes
    eTerrain_Water = 5,
    eTerrain_Floor = 6,
    eTerrain_IndoorFloor = 7,
    eTerrain_ClosedFirst = 8,  // 8..17: closed rooms until their renovation
    eTerrain_ClosedLast = 17,
};

// The 4-bit field of a footprint cell: what must match the map cell under it.
enum ePlacementRule : int {
    ePlacement_None = 0,
    ePlacement_SameBlocked = 1,
    ePlacement_SameTerrain = 2,
    ePlacement_SameZone = 3,
    ePlacement_SameBlockedAndTerrain = 4,
};

// Directions of CCollisionMap::PushOutOfBlocked; any other value walks toward the
// map's default point (795, 1500).
enum ePushDirection : int {
    ePush_Up = 4,
    ePush_Right = 5,
    ePush_Down = 6,
    ePush_Left = 7,
    ePush_TowardDefault = 0,
};

// Outcome of the last zone search.
enum eZoneSearchStatus : int {
    eZoneSearch_Found = 0,
    eZoneSearch_NoCell = 1,       // the zone has no cell at all
    eZoneSearch_OnlyBlocked = 2,  // only blocked cells, none with a free neighbour
};

// A cell word, decoded.
struct CCellInfo {
    uint8_t Blocked = 0;
    int32_t Terrain = 0;
    int32_t Zone = 0;
    int32_t Hotspot = 0;
    int32_t Rule = 0;  // route id in map cells, placement rule in footprint cells
};

// A cell index; rows run down (y / 8), columns across (x / 8).
struct CGridCell {
    int32_t Row = 0;
    int32_t Column = 0;
};

// A furniture footprint: origin (object position minus the footprint's top-left
// corner, pixels), size in cells and the cells row-major. A cell of 0 is not part of
// it. Cells always holds Width x Height words (none when empty).
struct CFootprint {
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Cells;

    bool IsEmpty() const { return Width <= 0 || Height <= 0 || Cells.empty(); }
    // Sets the size and zeroes the cells (a negative size counts as 0).
    void Resize(int width, int height);
    // The word at (row, column), 0 outside the footprint.
    uint32_t At(int row, int column) const;
    void Set(int row, int column, uint32_t word);
};

// A ".fmap" file: footprint A and footprint B (emptied in a "PAMF" file).
struct CFootprintFile {
    uint32_t Magic = 0;
    CFootprint A;
    CFootprint B;
};

class CCollisionMap {
public:
    static constexpr int kGridSize = 256;
    static constexpr int kCellCount = kGridSize * kGridSize;
    static constexpr int kCellPixels = 8;
    static constexpr int kWorldSize = 2048;
    static constexpr int kZoneSearchLimit = 1024;
    static constexpr int kZoneSearchLimitFastForward = 2;
    static constexpr int kDefaultPushX = 795;
    static constexpr int kDefaultPushY = 1500;

    CCollisionMap();

    // Cell words.
    static uint32_t EncodeWord(bool blocked, int terrain, int zone, int hotspot, int rule);
    static CCellInfo DecodeWord(uint32_t word);

    // Reads "cmap.dat" from the assets folder over the cells; a missing file leaves the
    // grid as it is, a short one fills only the cells it holds. False when nothing was read.
    bool Load();
    // The same from a byte buffer (the file's contents); returns the cells filled.
    int LoadFromBytes(const uint8_t* data, size_t size);
    // Every cell back to 0 (free, terrain 0), as at start.
    void Clear();

    // Lookups by cell (indexes clamped to 0..255) and by pixel.
    uint32_t LookupCell(int row, int column) const;
    CCellInfo GetCellInfo(int row, int column) const;
    CCellInfo GetCellInfoAt(int x, int y) const;
    bool IsBlocked(int x, int y) const;
    int GetTerrain(int x, int y) const;
    int GetHotspot(int x, int y) const;
    int GetRouteId(int x, int y) const;
    // Terrain 2, not blocked and no zone.
    bool IsOpenGround(int x, int y) const;

    // Every cell word, row-major, for readers of the whole grid (the path planner's flood).
    const uint32_t* Words() const { return m_cells; }

    // Writes a cell (ignored outside the grid).
    void EncodeCell(int row, int column, bool blocked, int terrain, int zone, int hotspot, int rule);

    // Every cell of terrain `from` becomes terrain `to` with the given blocked flag; with
    // clearHotspots its hotspot goes (every hotspot when hotspotId is 0, else only that
    // one); a non-zero zoneId is cleared from those cells. The route field stays.
    void ConvertTerrain(int from, int to, bool blocked, bool clearHotspots, int hotspotId, int zoneId);

    // Searches.
    qevPoint RandomCellOfTerrain(int terrain) const;
    qevPoint RandomCellOfZone(int zone);
    qevPoint& RandomCellOfZone(int zone, qevPoint& out) { return out = RandomCellOfZone(zone); }
    bool FindZoneCell(int zone, qevPoint& out);
    bool ZoneExists(int zone) const;
    // Changes whenever any cell changes; answers cached under one version stay true.
    uint32_t Version() const { return m_version; }
    qevPoint GetLastFound() const { return m_lastFound; }
    // The cells a zone search draws from, as grid indexes in search order: the free ones
    // up to the search limit, or the first blocked ones it remembers (test aid).
    std::vector<int> ZoneSearchCells(int zone, bool blocked) const;
    int GetSearchStatus() const { return m_searchStatus; }

    qevPoint RandomFreePointInBox(int x, int y, int width, int height, bool allowWater, bool allowZones,
                                  int terrain) const;
    qevPoint& RandomFreePointInBox(qevPoint& out, int x, int y, int width, int height, bool allowWater, bool allowZones,
                                   int terrain) const {
        return out = RandomFreePointInBox(x, y, width, height, allowWater, allowZones, terrain);
    }

    // Moves a point 2 pixels at a time until it stands on a free cell (with offWater, one
    // that is not water either).
    qevPoint PushOutOfBlocked(int x, int y, int direction, bool offWater) const;
    qevPoint& PushOutOfBlocked(qevPoint& out, int x, int y, int direction, bool offWater) const {
        return out = PushOutOfBlocked(x, y, direction, offWater);
    }

    // Merges a footprint into the grid with its top-left cell at (y / 8, x / 8). With
    // keep, returns a copy of the footprint's header holding the map cells it covered,
    // for StampFootprint to put back. None for an empty footprint or without keep.
    std::unique_ptr<CFootprint> StampFootprintSaving(const CFootprint* footprint, int x, int y, bool keep);
    // Every non-zero cell of the mask takes the source's word at the same place.
    void StampFootprint(const CFootprint* mask, int x, int y, const CFootprint* source);

private:
    bool IsFreeCell(int row, int column) const { return (m_cells[Index(row, column)] & 1u) == 0; }
    static int Index(int row, int column) { return row * kGridSize + column; }

    int32_t m_searchStatus = eZoneSearch_Found;
    qevPoint m_lastFound;
    // The cells of one zone in search order (free ones up to the search limit, the first
    // blocked ones), made again only after a write touched a cell of that zone: every
    // zone search of a frame would otherwise scan the whole grid.
    struct ZoneCells {
        bool valid = false;
        std::vector<int> free;
        std::vector<int> blocked;
    };
    const ZoneCells& CellsOfZone(int zone) const;

    // Which searchable cells (row and column from 1) hold each zone, one bit a cell; kept
    // by every write so that a zone's cells are found without scanning the grid.
    static constexpr int kZoneBitWords = kCellCount / 64;
    static bool Searchable(int i) { return i >= kGridSize && (i % kGridSize) != 0; }
    void SetWord(int i, uint32_t word);
    void ZoneBit(int zone, int i, bool on);
    void RebuildZoneIndex();

    uint32_t m_cells[kCellCount];
    uint32_t m_version = 0;                         // bumped by every write, so callers can cache answers
    std::vector<std::vector<uint64_t>> m_zoneBits;  // one per zone id, empty until the zone has a cell
    mutable std::vector<ZoneCells> m_zoneCells;     // one per zone id
    mutable uint32_t m_lastWord = 0;                // the last cell looked up
};

extern CCollisionMap g_CollisionMap;

// Pixel to cell, each index clamped to 0..255; cell to its top-left pixel.
CGridCell PixelToCell(int x, int y);
qevPoint CellToPixel(int row, int column);

// Footprint files and tests on footprints. A null footprint is an empty one.
// Reads a ".fmap" file from the assets folder; none when missing or unusable.
std::unique_ptr<CFootprintFile> LoadFootprint(const char* fileName);
// The same from the file's bytes.
std::unique_ptr<CFootprintFile> ParseFootprintFile(const uint8_t* data, size_t size);
// Whether the footprint fits with its object at (x, y); an empty one always does.
bool CanPlaceFootprint(int x, int y, const CFootprint* footprint, const CCollisionMap& map = g_CollisionMap);
bool FootprintHasZone(const CFootprint* footprint, int zone);
// A random cell of the zone in the footprint: its centre relative to the footprint's
// top-left corner; (-1, -1) when the zone is not there.
qevPoint FootprintZonePoint(const CFootprint* footprint, int zone);
