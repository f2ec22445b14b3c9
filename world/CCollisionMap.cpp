/*
 * Holds the collision grid as packed 32-bit words, one per cell, and answers questions about
 * blocking, terrain, zones and hotspots. Single changes go through SetWord, while Load and Clear
 * write in bulk and then rebuild the zone index. That index is a bit set per zone plus lists of
 * free and blocked cells, which are filled on demand and dropped when a cell of the zone changes.
 * Footprints use the same word format: they are parsed from files, tested with CanPlaceFootprint
 * and then stamped into the grid. Changes also raise m_version.
 */
#include "world/CCollisionMap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/theGameState.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"

CCollisionMap g_CollisionMap;

namespace {

constexpr int kGrid = CCollisionMap::kGridSize;
constexpr int kCell = CCollisionMap::kCellPixels;
constexpr size_t kMapBytes = size_t(CCollisionMap::kCellCount) * 4;
// Size of the fixed array in FootprintZonePoint; matching cells after this many are not
// considered.
constexpr int kFootprintZoneCells = 200;
constexpr int kRememberedBlocked = 10;
// A push walks at most this many 2-pixel steps: enough to cross the world in a
// direction and then reach the default point from anywhere.
constexpr int kMaxPushSteps = 4096;

// Fields of a cell word.
inline uint32_t BlockedOf(uint32_t w) { return w & 1u; }
// Terrain has five bits in two places: the low three in bits 1-3, the high two in bits 30-31.
// Terrain 10 is stored as 2 in the low part and 1 in the high part, and reads back as 2 + 8.
inline int TerrainOf(uint32_t w) { return int(((w >> 1) & 7u) | (((w >> 30) & 3u) << 3)); }
// Zone has eight bits, seven in bits 11-17 and the top one in bit 29. Zone 200 is stored as 72
// plus the top bit worth 128.
inline int ZoneOf(uint32_t w) { return int(((w >> 11) & 0x7Fu) | (((w >> 29) & 1u) << 7)); }
inline int HotspotOf(uint32_t w) { return int((w >> 18) & 0x7Fu); }
// Bits 25-28. Bits 4-10 have no reader among these helpers, and EncodeWord writes them as zero, so
// re-encoding a word drops whatever they held.
inline int RuleOf(uint32_t w) { return int((w >> 25) & 0xFu); }

inline bool InGrid(int row, int column) { return row >= 0 && row < kGrid && column >= 0 && column < kGrid; }
inline int ClampIndex(int i) { return std::min(std::max(i, 0), kGrid - 1); }
inline int ClampWorld(int v) { return std::min(std::max(v, 0), CCollisionMap::kWorldSize - 1); }

// Assembles the bytes lowest first, so the result does not depend on the machine's byte order or
// on the pointer's alignment.
inline uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

int FastForwardZoneLimit() {
    // HasInstance is asked first, so the lookup also works while there is no game state.
    if (theGameState::HasInstance() && theGameState::GetInstance()->FastForward)
        return CCollisionMap::kZoneSearchLimitFastForward;
    return CCollisionMap::kZoneSearchLimit;
}

// One 2-pixel step of v toward t, landing on t instead of passing it.
inline int StepToward(int v, int t) {
    // The step shrinks near the target: from 5 toward 10 it is 2, from 5 toward 6 it is 1.
    // PushOutOfBlocked relies on the exact landing to notice that it has arrived.
    if (v < t) return std::min(2, t - v);
    if (v > t) return -std::min(2, v - t);
    return 0;
}

// Appends to the vector without clearing it, so pass an empty one. An empty file still returns
// true; callers judge the content by its size.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& out) {
    if (!path) return false;
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    std::fclose(f);
    return true;
}

// Null without a game state, which ReadWholeFile treats like a file that could not be opened.
const char* AssetPath(const char* name) {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetAssetPath(name) : nullptr;
}

// Reads the footprint at `offset`; false when it reaches past the file, is larger than
// the grid or has its origin outside it (placement and stamping subtract the origin).
bool ReadFootprint(const uint8_t* data, size_t size, uint32_t offset, CFootprint& out) {
    // The size is tested first because size - 16 is unsigned and would wrap round for a shorter
    // buffer.
    if (size < 16 || offset > size - 16) return false;
    const uint8_t* p = data + offset;
    for (int32_t origin : {int32_t(ReadU32(p)), int32_t(ReadU32(p + 4))})
        if (origin < -CCollisionMap::kWorldSize || origin > CCollisionMap::kWorldSize) return false;
    int32_t width = int32_t(ReadU32(p + 8));
    int32_t height = int32_t(ReadU32(p + 12));
    if (width < 0 || height < 0) return false;
    // Multiplied in 64 bits, since two large 32-bit sides could overflow before the limit is
    // checked.
    const int64_t cells = int64_t(width) * int64_t(height);
    if (cells > CCollisionMap::kCellCount) return false;
    // The first test proved that offset is at most size - 16, so this subtraction cannot wrap.
    // With 100 bytes and offset 20, 64 bytes remain, room for 16 cells.
    if (uint64_t(cells) * 4 > size - 16 - offset) return false;
    out.OriginX = int32_t(ReadU32(p));
    out.OriginY = int32_t(ReadU32(p + 4));
    out.Resize(width, height);
    for (int64_t i = 0; i < cells; ++i) out.Cells[size_t(i)] = ReadU32(p + 16 + 4 * i);
    return true;
}

}  // namespace

// ---- Footprint --------------------------------------------------------------------

void CFootprint::Resize(int width, int height) {
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    // Assigning also wipes the old words: nothing survives a resize, and each cell starts as 0.
    Cells.assign(size_t(Width) * size_t(Height), 0u);
}

// Gives 0 outside the footprint, the same value as an empty cell, so the stamping and placement
// loops need no test of their own.
uint32_t CFootprint::At(int row, int column) const {
    if (row < 0 || column < 0 || row >= Height || column >= Width) return 0;
    size_t i = size_t(row) * size_t(Width) + size_t(column);
    // Width and Height can be set without Resize, so the index is checked against the real storage
    // too.
    return i < Cells.size() ? Cells[i] : 0;
}

void CFootprint::Set(int row, int column, uint32_t word) {
    if (row < 0 || column < 0 || row >= Height || column >= Width) return;
    size_t i = size_t(row) * size_t(Width) + size_t(column);
    if (i < Cells.size()) Cells[i] = word;
}

// ---- Cells ------------------------------------------------------------------------

CCollisionMap::CCollisionMap() : m_zoneBits(256), m_zoneCells(256) {
    // The cells must be zeroed before the rebuild, which reads them to sort each searchable cell
    // into its zone.
    std::memset(m_cells, 0, sizeof m_cells);
    RebuildZoneIndex();
}

void CCollisionMap::ZoneBit(int zone, int i, bool on) {
    std::vector<uint64_t>& bits = m_zoneBits[size_t(zone) & 255u];
    if (bits.empty()) {
        // Storage for a zone is allocated when its first cell is set. Clearing a bit in an unused
        // zone has nothing to do.
        if (!on) return;
        bits.assign(kZoneBitWords, 0);
    }
    // Cell 130 is bit 2 of word 2: 130 & 63 is 2 and 130 >> 6 is 2.
    const uint64_t bit = uint64_t(1) << (i & 63);
    if (on)
        bits[size_t(i) >> 6] |= bit;
    else
        bits[size_t(i) >> 6] &= ~bit;
}

// Every write goes through here: only the zones whose cells changed are searched afresh.
void CCollisionMap::SetWord(int i, uint32_t word) {
    const uint32_t old = m_cells[i];
    // An unchanged word keeps the cached lists valid, so stamping the same data again costs no new
    // search.
    if (old == word) return;
    m_cells[i] = word;
    // Cells that are not searchable have no bit in the index, so only their word changes.
    if (!Searchable(i)) return;
    const int oldZone = ZoneOf(old), newZone = ZoneOf(word);
    if (oldZone != newZone) {
        ZoneBit(oldZone, i, false);
        ZoneBit(newZone, i, true);
        // The zone that gains the cell needs a fresh list as well as the one that loses it, which
        // is dropped at the end.
        m_zoneCells[size_t(newZone)].valid = false;
    } else if (BlockedOf(old) == BlockedOf(word)) {
        // The lists depend on zone and blocked flag alone, so a change of terrain, hotspot or rule
        // leaves them valid.
        return;
    }
    m_zoneCells[size_t(oldZone)].valid = false;
}

// Needed after each write to m_cells that bypasses SetWord; otherwise zone searches would return
// cells by their old zones.
void CCollisionMap::RebuildZoneIndex() {
    for (std::vector<uint64_t>& bits : m_zoneBits) std::fill(bits.begin(), bits.end(), 0);
    for (int i = 0; i < kCellCount; ++i)
        if (Searchable(i)) ZoneBit(ZoneOf(m_cells[i]), i, true);
    for (ZoneCells& z : m_zoneCells) z.valid = false;
}

uint32_t CCollisionMap::EncodeWord(bool blocked, int terrain, int zone, int hotspot, int rule) {
    // Values too large for their field are cut, not rejected: zone 256 becomes 0 and terrain 32
    // becomes 0.
    const uint32_t t = uint32_t(terrain) & 31u, z = uint32_t(zone) & 255u;
    return (blocked ? 1u : 0u) | ((t & 7u) << 1) | ((z & 0x7Fu) << 11) | ((uint32_t(hotspot) & 0x7Fu) << 18) |
           ((uint32_t(rule) & 0xFu) << 25) | ((z >> 7) << 29) | ((t >> 3) << 30);
}

CCellInfo CCollisionMap::DecodeWord(uint32_t word) {
    CCellInfo info;
    info.Blocked = uint8_t(BlockedOf(word));
    info.Terrain = TerrainOf(word);
    info.Zone = ZoneOf(word);
    info.Hotspot = HotspotOf(word);
    info.Rule = RuleOf(word);
    return info;
}

bool CCollisionMap::Load() {
    const char* path = AssetPath("cmap.dat");
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        qevLog::Get()->Printf("Collision map cmap.dat not found; the grid stays as it was");
        return false;
    }
    // A wrong size is logged but not refused. The cells the file does hold are loaded, and Load
    // fails only when not even one whole word was present.
    if (bytes.size() != kMapBytes)
        qevLog::Get()->Printf("Collision map cmap.dat holds %zu bytes instead of %zu", bytes.size(), kMapBytes);
    return LoadFromBytes(bytes.data(), bytes.size()) > 0;
}

int CCollisionMap::LoadFromBytes(const uint8_t* data, size_t size) {
    if (!data) return 0;
    // Trailing bytes that do not make up a word are ignored: 10 bytes fill 2 cells. Cells past the
    // data keep their earlier words.
    const int cells = int(std::min(size / 4, size_t(kCellCount)));
    for (int i = 0; i < cells; ++i) m_cells[i] = ReadU32(data + 4 * size_t(i));
    RebuildZoneIndex();
    ++m_version;
    return cells;
}

void CCollisionMap::Clear() {
    std::memset(m_cells, 0, sizeof m_cells);
    RebuildZoneIndex();
    ++m_version;
    // The results of the last search refer to the old grid, so they are reset along with it.
    m_searchStatus = eZoneSearch_Found;
    m_lastFound = qevPoint{};
    m_lastWord = 0;
}

// Coordinates outside the grid answer with the nearest edge cell. The word is also stored in
// m_lastWord although the method is const, so concurrent lookups on one map would race.
uint32_t CCollisionMap::LookupCell(int row, int column) const {
    m_lastWord = m_cells[Index(ClampIndex(row), ClampIndex(column))];
    return m_lastWord;
}

CCellInfo CCollisionMap::GetCellInfo(int row, int column) const { return DecodeWord(LookupCell(row, column)); }

CCellInfo CCollisionMap::GetCellInfoAt(int x, int y) const {
    CGridCell c = PixelToCell(x, y);
    return GetCellInfo(c.Row, c.Column);
}

bool CCollisionMap::IsBlocked(int x, int y) const { return GetCellInfoAt(x, y).Blocked != 0; }
int CCollisionMap::GetTerrain(int x, int y) const { return GetCellInfoAt(x, y).Terrain; }
int CCollisionMap::GetHotspot(int x, int y) const { return GetCellInfoAt(x, y).Hotspot; }
// Reads the same four bits that CanPlaceFootprint reads as the placement rule in a footprint word.
int CCollisionMap::GetRouteId(int x, int y) const { return GetCellInfoAt(x, y).Rule; }

bool CCollisionMap::IsOpenGround(int x, int y) const {
    CCellInfo c = GetCellInfoAt(x, y);
    return c.Terrain == eTerrain_OpenGround && !c.Blocked && c.Zone == 0;
}

void CCollisionMap::EncodeCell(int row, int column, bool blocked, int terrain, int zone, int hotspot, int rule) {
    // A write outside the grid is ignored, not moved to the edge as a lookup is.
    if (!InGrid(row, column)) return;
    SetWord(Index(row, column), EncodeWord(blocked, terrain, zone, hotspot, rule));
    ++m_version;
}

void CCollisionMap::ConvertTerrain(int from, int to, bool blocked, bool clearHotspots, int hotspotId, int zoneId) {
    ++m_version;
    for (int i = 0; i < kCellCount; ++i) {
        const uint32_t w = m_cells[i];
        if (TerrainOf(w) != from) continue;
        int hotspot = HotspotOf(w);
        // A hotspotId of 0 clears any hotspot on the converted cells; another value clears just
        // that one. For zones it is the reverse: a zoneId of 0 leaves them all alone.
        if (clearHotspots && (hotspotId == 0 || hotspot == hotspotId)) hotspot = 0;
        int zone = ZoneOf(w);
        if (zoneId != 0 && zone == zoneId) zone = 0;
        // The blocked flag is replaced by the argument on each converted cell, whatever it was
        // before. The rule is carried over.
        SetWord(i, EncodeWord(blocked, to, zone, hotspot, RuleOf(w)));
    }
}

// ---- Searches ---------------------------------------------------------------------

qevPoint CCollisionMap::RandomCellOfTerrain(int terrain) const {
    auto matches = [&](uint32_t w) { return !BlockedOf(w) && (terrain == 0 || TerrainOf(w) == terrain); };
    int count = 0;
    for (uint32_t w : m_cells)
        if (matches(w)) ++count;
    if (count == 0) {
        // With no free cell of the wanted terrain, any free cell will do. The second call passes
        // 0, so the recursion ends there, with a fixed point if the whole grid is blocked.
        if (terrain != 0) return RandomCellOfTerrain(0);
        return qevPoint{1024, 1024};
    }
    int pick = qevRandom(count);
    int i = 0;
    // The counter drops on matching cells only, because && skips the decrement otherwise. With a
    // pick of 1 the first match lowers it to 0 and the second ends the loop, so each match is
    // equally likely without storing a list.
    for (; i < kCellCount; ++i)
        if (matches(m_cells[i]) && pick-- == 0) break;
    const int dx = qevRandom(kCell);
    const int dy = qevRandom(kCell);
    return qevPoint{(i % kGrid) * kCell + dx, (i / kGrid) * kCell + dy};
}

// Search order is bottom-right first: row 255 to 1, column 255 to 1, i.e. falling cell
// index; the zone's bits are read from the highest down.
const CCollisionMap::ZoneCells& CCollisionMap::CellsOfZone(int zone) const {
    // Fills the cache from a const method. The reference points into that cache, so its contents
    // change when the zone is searched again after a write.
    ZoneCells& z = m_zoneCells[static_cast<size_t>(zone) & 255u];
    if (z.valid) return z;
    z.free.clear();
    z.blocked.clear();
    // Marked valid before the early return, so a zone without any cells is cached as well.
    z.valid = true;
    const std::vector<uint64_t>& bits = m_zoneBits[static_cast<size_t>(zone) & 255u];
    if (bits.empty()) return z;
    // Stops at the full search limit of free cells, so in a large zone the lists cover just the
    // first part of the search order.
    for (int word = kZoneBitWords - 1; word >= 0 && int(z.free.size()) < kZoneSearchLimit; --word) {
        uint64_t b = bits[size_t(word)];
        while (b != 0 && int(z.free.size()) < kZoneSearchLimit) {
            // The builtin is undefined for 0, which the loop condition rules out. For bits 4 and 1
            // set, it takes 4, clears it, then takes 1.
            const int top = 63 - __builtin_clzll(b);
            b &= ~(uint64_t(1) << top);
            const int i = word * 64 + top;
            if (!BlockedOf(m_cells[i]))
                z.free.push_back(i);
            else if (int(z.blocked.size()) < kRememberedBlocked)
                z.blocked.push_back(i);
        }
    }
    return z;
}

// Tries three things in turn: a random free cell of the zone, a free neighbour of one of its
// blocked cells, and then failure. Failure returns (0, 0), with m_searchStatus telling a fully
// blocked zone from one with no cells. A hit is the cell's top-left corner.
qevPoint CCollisionMap::RandomCellOfZone(int zone) {
    m_searchStatus = eZoneSearch_Found;
    if (zone < 0 || zone > 255) {
        m_searchStatus = eZoneSearch_NoCell;
        return qevPoint{0, 0};
    }
    // The scan in search order stops at the limit; a shorter limit (catching up) takes
    // the first cells of the same order.
    const ZoneCells& cells = CellsOfZone(zone);
    // The cached list is built to the normal limit, so one cache serves both limits and no rebuild
    // is needed when fast-forward is switched.
    const int count = std::min<int>(int(cells.free.size()), FastForwardZoneLimit());
    const int* candidates = cells.free.data();
    const int blockedCount = int(cells.blocked.size());
    const int* blocked = cells.blocked.data();
    if (count > 0) {
        const int i = candidates[qevRandom(count)];
        return CellToPixel(i / kGrid, i % kGrid);
    }
    // Row and column offsets in order of preference: the four sides, the diagonals, then two cells
    // away in a straight line. The first free one wins, so this fallback is not random.
    static const int kNeighbours[12][2] = {{0, -1},  {0, 1},  {-1, 0}, {1, 0}, {1, -1}, {1, 1},
                                           {-1, -1}, {-1, 1}, {0, -2}, {0, 2}, {2, 0},  {-2, 0}};
    for (int b = 0; b < blockedCount; ++b) {
        const int row = blocked[b] / kGrid, column = blocked[b] % kGrid;
        for (const auto& n : kNeighbours) {
            const int r = row + n[0], c = column + n[1];
            if (InGrid(r, c) && IsFreeCell(r, c)) return CellToPixel(r, c);
        }
    }
    if (blockedCount > 0) {
        m_searchStatus = eZoneSearch_OnlyBlocked;
        // The call still returns (0, 0); the blocked cell is recorded here for callers that can
        // make use of it.
        m_lastFound = CellToPixel(blocked[0] / kGrid, blocked[0] % kGrid);
    } else {
        m_searchStatus = eZoneSearch_NoCell;
    }
    return qevPoint{0, 0};
}

std::vector<int> CCollisionMap::ZoneSearchCells(int zone, bool blocked) const {
    if (zone < 0 || zone > 255) return {};
    const ZoneCells& cells = CellsOfZone(zone);
    // Returns a copy, so the caller's list is not altered by later changes to the map.
    return blocked ? cells.blocked : cells.free;
}

bool CCollisionMap::FindZoneCell(int zone, qevPoint& out) {
    out = RandomCellOfZone(zone);
    // The point (0, 0) is RandomCellOfZone's failure value, so it cannot also be reported as a
    // find.
    return out.x != 0 || out.y != 0;
}

bool CCollisionMap::ZoneExists(int zone) const {
    if (zone < 0 || zone > 255) return false;
    // Counts free cells only: a zone whose cells are all blocked is reported as not existing.
    return !CellsOfZone(zone).free.empty();
}

qevPoint CCollisionMap::RandomFreePointInBox(int x, int y, int width, int height, bool allowWater, bool allowZones,
                                             int terrain) const {
    const int left = x - width / 2, right = x + width / 2;
    const int top = y - height / 2, bottom = y + height / 2;
    qevPoint result{0, 0};
    int firstColumn = left / kCell, lastColumn = right / kCell;
    int firstRow = top / kCell, lastRow = bottom / kCell;
    // A box that starts past the right or bottom edge has no cells. One that lies wholly left of
    // or above the grid gets a last index below the first, so the loops find nothing.
    if (firstColumn >= kGrid || firstRow >= kGrid) return result;
    firstColumn = std::max(firstColumn, 0);
    firstRow = std::max(firstRow, 0);
    lastColumn = std::min(lastColumn, kGrid - 1);
    lastRow = std::min(lastRow, kGrid - 1);

    auto matches = [&](uint32_t w) {
        if (BlockedOf(w)) return false;
        const int t = TerrainOf(w);
        // This test comes before the terrain match, so asking for water without allowWater finds
        // nothing.
        if (!allowWater && t == eTerrain_Water) return false;
        if (!allowZones && ZoneOf(w) != 0) return false;
        return terrain == 0 || t == terrain;
    };
    int count = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (matches(m_cells[Index(row, column)])) ++count;
    if (count == 0) return result;

    int pick = qevRandom(count);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The same selection as in RandomCellOfTerrain: the decrement happens on matching
            // cells only, so both passes must use the same predicate.
            if (!matches(m_cells[Index(row, column)]) || pick-- != 0) continue;
            const int dx = qevRandom(kCell);
            const int dy = qevRandom(kCell);
            // Border cells can stick out of the box, so a random offset in one may land outside
            // it. The clamp brings the point back to the box edge.
            result.x = std::min(std::max(column * kCell + dx, left), right);
            result.y = std::min(std::max(row * kCell + dy, top), bottom);
            return result;
        }
    return result;
}

// The walk stops at the default point or after kMaxPushSteps; it then returns the last
// cell met that was free but water (only possible with offWater), else the start point.
qevPoint CCollisionMap::PushOutOfBlocked(int x, int y, int direction, bool offWater) const {
    const int startX = ClampWorld(x), startY = ClampWorld(y);
    int px = startX, py = startY;
    int d = direction;
    bool haveFree = false;
    qevPoint lastFree{startX, startY};
    for (int step = 0; step <= kMaxPushSteps; ++step) {
        const uint32_t w = m_cells[Index(py / kCell, px / kCell)];
        if (!BlockedOf(w)) {
            if (!offWater || TerrainOf(w) != eTerrain_Water) return qevPoint{px, py};
            // Free water is remembered but not accepted, since the caller asked for dry ground. It
            // becomes the result if the walk finds nothing better.
            lastFree = qevPoint{px, py};
            haveFree = true;
        }
        // The flag carries the default case out of the switch, where a break would leave only the
        // switch and not end the walk.
        bool toward = false;
        switch (d) {
            case ePush_Up: py -= 2; break;
            case ePush_Right: px += 2; break;
            case ePush_Down: py += 2; break;
            case ePush_Left: px -= 2; break;
            default: toward = true; break;
        }
        if (toward) {
            if (px == kDefaultPushX && py == kDefaultPushY) break;
            px += StepToward(px, kDefaultPushX);
            py += StepToward(py, kDefaultPushY);
        }
        // Leaving the world means this direction has no free cell. The walk restarts from the
        // original point toward the default one, and the steps already used still count against
        // the limit.
        if (px < 0 || py < 0 || px >= kWorldSize || py >= kWorldSize) {
            px = startX;
            py = startY;
            d = ePush_TowardDefault;
        }
    }
    return haveFree ? lastFree : qevPoint{startX, startY};
}

// ---- Stamping ---------------------------------------------------------------------

std::unique_ptr<CFootprint> CCollisionMap::StampFootprintSaving(const CFootprint* fp, int x, int y, bool keep) {
    if (!fp || fp->IsEmpty()) return nullptr;
    ++m_version;
    // The position is taken as the footprint's top-left corner. Its origin is not subtracted here,
    // whereas CanPlaceFootprint does that itself.
    const int row0 = y / kCell, column0 = x / kCell;
    std::unique_ptr<CFootprint> copy;
    if (keep) {
        // The copy has to be taken before the stamping loop, or it would hold merged words and
        // could not restore the ground. Cells off the grid stay 0 in it.
        copy.reset(new CFootprint());
        copy->OriginX = fp->OriginX;
        copy->OriginY = fp->OriginY;
        copy->Resize(fp->Width, fp->Height);
        for (int r = 0; r < fp->Height; ++r)
            for (int c = 0; c < fp->Width; ++c)
                if (InGrid(row0 + r, column0 + c)) copy->Set(r, c, m_cells[Index(row0 + r, column0 + c)]);
    }
    for (int r = 0; r < fp->Height; ++r) {
        for (int c = 0; c < fp->Width; ++c) {
            const uint32_t f = fp->At(r, c);
            // A word of 0 marks a gap in the footprint's shape, so the ground beneath it is kept.
            if (f == 0 || !InGrid(row0 + r, column0 + c)) continue;
            const int i = Index(row0 + r, column0 + c);
            const uint32_t m = m_cells[i];
            const int ft = TerrainOf(f), fz = ZoneOf(f), fh = HotspotOf(f), mh = HotspotOf(m);
            // Merges instead of overwriting. Blocked flags are combined, and a footprint terrain
            // or zone wins unless it is 0. A hotspot already on the map stays: 5 under a
            // footprint's 7 remains 5. The rule also comes from the map, since the footprint's own
            // is meant for placement.
            SetWord(i, EncodeWord((BlockedOf(m) | BlockedOf(f)) != 0, ft ? ft : TerrainOf(m), fz ? fz : ZoneOf(m),
                                  (mh == 0 && fh != 0) ? fh : mh, RuleOf(m)));
        }
    }
    return copy;
}

// Writes the source words unmerged wherever the mask is not 0. With the copy from
// StampFootprintSaving as source and the same position, this puts the earlier ground back. Where
// stamps overlap, undo them in reverse order, because each copy holds the ground as it was before
// its own stamp.
void CCollisionMap::StampFootprint(const CFootprint* mask, int x, int y, const CFootprint* source) {
    if (!mask || !source || mask->IsEmpty()) return;
    ++m_version;
    const int row0 = y / kCell, column0 = x / kCell;
    for (int r = 0; r < mask->Height; ++r)
        for (int c = 0; c < mask->Width; ++c)
            if (mask->At(r, c) != 0 && InGrid(row0 + r, column0 + c))
                SetWord(Index(row0 + r, column0 + c), source->At(r, c));
}

// ---- Free functions ---------------------------------------------------------------

CGridCell PixelToCell(int x, int y) { return CGridCell{ClampIndex(y / kCell), ClampIndex(x / kCell)}; }

// Gives the cell's top-left pixel and does not clamp, unlike PixelToCell.
qevPoint CellToPixel(int row, int column) { return qevPoint{column * kCell, row * kCell}; }

// Expects a 16-byte header with the four-letter mark first and the offsets of the two footprints
// at bytes 8 and 12. Any failure returns null, so a caller does not get a half-filled file.
std::unique_ptr<CFootprintFile> ParseFootprintFile(const uint8_t* data, size_t size) {
    if (!data || size < 16) return nullptr;
    const bool keepsB = std::memcmp(data, "QAMF", 4) == 0;
    if (!keepsB && std::memcmp(data, "PAMF", 4) != 0) return nullptr;
    std::unique_ptr<CFootprintFile> file(new CFootprintFile());
    file->Magic = ReadU32(data);
    if (!ReadFootprint(data, size, ReadU32(data + 8), file->A)) return nullptr;
    // A "PAMF" file has no second footprint worth reading.
    if (keepsB && !ReadFootprint(data, size, ReadU32(data + 12), file->B)) return nullptr;
    return file;
}

std::unique_ptr<CFootprintFile> LoadFootprint(const char* fileName) {
    if (!fileName || !*fileName) return nullptr;
    std::vector<uint8_t> bytes;
    // A file that cannot be read gives null without a log line; one that is read but does not
    // parse is logged below.
    if (!ReadWholeFile(AssetPath(fileName), bytes)) return nullptr;
    std::unique_ptr<CFootprintFile> file = ParseFootprintFile(bytes.data(), bytes.size());
    if (!file) qevLog::Get()->Printf("Footprint file %s is not usable", fileName);
    return file;
}

// Nothing to place fits anywhere, so null and empty footprints return true. Otherwise each
// occupied cell must pass its own rule and then the water and zone tests.
bool CanPlaceFootprint(int x, int y, const CFootprint* fp, const CCollisionMap& map) {
    if (!fp || fp->IsEmpty()) return true;
    const int row0 = (y - fp->OriginY) / kCell, column0 = (x - fp->OriginX) / kCell;
    for (int r = 0; r < fp->Height; ++r) {
        for (int c = 0; c < fp->Width; ++c) {
            const uint32_t f = fp->At(r, c);
            if (f == 0) continue;
            // Only occupied cells must lie on the grid; gaps in the shape may hang over the edge.
            if (!InGrid(row0 + r, column0 + c)) return false;
            const uint32_t m = map.LookupCell(row0 + r, column0 + c);
            // The rule is taken from the footprint's word, so each cell of an object can set its
            // own condition.
            switch (RuleOf(f)) {
                case ePlacement_SameBlocked:
                    if (BlockedOf(f) != BlockedOf(m)) return false;
                    break;
                case ePlacement_SameTerrain:
                    if (TerrainOf(f) != TerrainOf(m)) return false;
                    break;
                case ePlacement_SameZone:
                    if (ZoneOf(f) != ZoneOf(m)) return false;
                    break;
                case ePlacement_SameBlockedAndTerrain:
                    if (BlockedOf(f) != BlockedOf(m) || TerrainOf(f) != TerrainOf(m)) return false;
                    break;
                default: break;
            }
            // Applies after any rule, so even a cell that requires matching terrain cannot be
            // placed on water.
            if (TerrainOf(m) == eTerrain_Water) return false;
            const int fz = ZoneOf(f), mz = ZoneOf(m);
            // Zones clash only when both are set and differ: 3 over 0 and 3 over 3 pass, 3 over 4
            // is refused.
            if (fz != 0 && mz != 0 && fz != mz) return false;
        }
    }
    return true;
}

bool FootprintHasZone(const CFootprint* fp, int zone) {
    if (!fp || fp->IsEmpty()) return false;
    for (uint32_t w : fp->Cells)
        if (w != 0 && ZoneOf(w) == zone) return true;
    return false;
}

qevPoint FootprintZonePoint(const CFootprint* fp, int zone) {
    if (!fp || fp->IsEmpty()) return qevPoint{-1, -1};
    int cells[kFootprintZoneCells];
    int count = 0;
    for (int r = 0; r < fp->Height && count < kFootprintZoneCells; ++r)
        for (int c = 0; c < fp->Width && count < kFootprintZoneCells; ++c) {
            const uint32_t w = fp->At(r, c);
            if (w != 0 && ZoneOf(w) == zone) cells[count++] = r * fp->Width + c;
        }
    if (count == 0) return qevPoint{-1, -1};
    const int i = cells[qevRandom(count)];
    // Cell 7 in a footprint 3 wide is column 1, row 2. The point is relative to the footprint's
    // top-left corner, and the 4 moves it off the cell's own corner.
    return qevPoint{(i % fp->Width) * kCell + 4, (i / fp->Width) * kCell + 4};
}
