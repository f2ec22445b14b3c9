// The collision and zone grid: cell words, lookups, the map file, searches, the
// push-out walk, footprint files, placement tests and stamping.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "platform/Random.h"
#include "world/CCollisionMap.h"
#include "ScratchDir.h"
#include "TestGameState.h"

namespace {

uint32_t W(bool blocked, int terrain, int zone = 0, int hotspot = 0, int rule = 0) {
    return CCollisionMap::EncodeWord(blocked, terrain, zone, hotspot, rule);
}

void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A footprint of the given size filled with one word.
CFootprint Filled(int width, int height, uint32_t word, int originX = 0, int originY = 0) {
    CFootprint fp;
    fp.OriginX = originX;
    fp.OriginY = originY;
    fp.Resize(width, height);
    for (uint32_t& c : fp.Cells) c = word;
    return fp;
}

// The bytes of a ".fmap" file with footprints A and B right after the header.
std::vector<uint8_t> FmapBytes(const char* magic, const CFootprint& a, const CFootprint& b) {
    std::vector<uint8_t> out(magic, magic + 4);
    PutU32(out, 0);
    const uint32_t offA = 16, offB = offA + 16 + 4 * uint32_t(a.Cells.size());
    PutU32(out, offA);
    PutU32(out, offB);
    for (const CFootprint* fp : {&a, &b}) {
        PutU32(out, uint32_t(fp->OriginX));
        PutU32(out, uint32_t(fp->OriginY));
        PutU32(out, uint32_t(fp->Width));
        PutU32(out, uint32_t(fp->Height));
        for (uint32_t c : fp->Cells) PutU32(out, c);
    }
    return out;
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override { platform::RandClearScript(); }
    void TearDown() override { platform::RandClearScript(); }

    // Every cell of the grid set to one word.
    void FillAll(uint32_t word) {
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) Set(r, c, word);
    }
    void Set(int row, int column, uint32_t word) {
        CCellInfo i = CCollisionMap::DecodeWord(word);
        map->EncodeCell(row, column, i.Blocked != 0, i.Terrain, i.Zone, i.Hotspot, i.Rule);
    }

    std::unique_ptr<CCollisionMap> map = std::make_unique<CCollisionMap>();
};

}  // namespace

// ---- Cell words -------------------------------------------------------------------

TEST_F(GridTest, CellWordsDecodeByTheBitTable) {
    struct Case {
        uint32_t word;
        int blocked, terrain, zone, hotspot, rule;
        // clang-format off
    } cases[] = {
        {0x00000000u, 0, 0, 0, 0, 0},
        {0x00000001u, 1, 0, 0, 0, 0},
        {(3u << 1) | (1u << 30), 0, 11, 0, 0, 0},   // terrain 11: bits 1..3 = 3, bits 30..31 = 1
        {(4u << 11) | (1u << 29), 0, 0, 132, 0, 0},  // zone 132: bits 11..17 = 4, bit 29
        {(127u << 18), 0, 0, 0, 127, 0},
        {(15u << 25), 0, 0, 0, 0, 15},
        {(7u << 1) | (3u << 30), 0, 31, 0, 0, 0},
        {0x7F0u, 0, 0, 0, 0, 0},  // bits 4..10 carry nothing
        {0xFFFFFFFFu, 1, 31, 255, 127, 15},
    };
    // clang-format on
    for (const Case& c : cases) {
        CCellInfo i = CCollisionMap::DecodeWord(c.word);
        EXPECT_EQ(i.Blocked, c.blocked) << std::hex << c.word;
        EXPECT_EQ(i.Terrain, c.terrain) << std::hex << c.word;
        EXPECT_EQ(i.Zone, c.zone) << std::hex << c.word;
        EXPECT_EQ(i.Hotspot, c.hotspot) << std::hex << c.word;
        EXPECT_EQ(i.Rule, c.rule) << std::hex << c.word;
    }
}

TEST_F(GridTest, EncodeCellWritesEveryFieldAndZeroesTheGap) {
    map->EncodeCell(3, 4, true, 11, 132, 56, 9);
    EXPECT_EQ(map->LookupCell(3, 4), 1u | (3u << 1) | (4u << 11) | (56u << 18) | (9u << 25) | (1u << 29) | (1u << 30));
    EXPECT_EQ(map->LookupCell(3, 4) & 0x7F0u, 0u);
    CCellInfo i = map->GetCellInfo(3, 4);
    EXPECT_EQ(i.Blocked, 1);
    EXPECT_EQ(i.Terrain, 11);
    EXPECT_EQ(i.Zone, 132);
    EXPECT_EQ(i.Hotspot, 56);
    EXPECT_EQ(i.Rule, 9);
    // out-of-range values keep to their fields; cells outside the grid are not written
    map->EncodeCell(0, 0, false, 32 + 5, 256 + 7, 128 + 1, 16 + 2);
    EXPECT_EQ(map->LookupCell(0, 0), W(false, 5, 7, 1, 2));
    map->EncodeCell(-1, 0, true, 1, 1, 1, 1);
    map->EncodeCell(0, 256, true, 1, 1, 1, 1);
    EXPECT_EQ(map->LookupCell(0, 0), W(false, 5, 7, 1, 2));
    EXPECT_EQ(map->LookupCell(0, 255), 0u);
}

TEST_F(GridTest, PixelAndCellConversionsClamp) {
    struct Case {
        int x, y, row, column;
    } cases[] = {
        {-20, 5000, 255, 0},    {-5, -5, 0, 0},     {7, 8, 1, 0},
        {2047, 2047, 255, 255}, {2048, 16, 2, 255}, {800, 1500, 187, 100},
    };
    for (const Case& c : cases) {
        CGridCell cell = PixelToCell(c.x, c.y);
        EXPECT_EQ(cell.Row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(cell.Column, c.column) << c.x << "," << c.y;
    }
    qevPoint p = CellToPixel(187, 100);
    EXPECT_EQ(p.x, 800);
    EXPECT_EQ(p.y, 1496);
}

TEST_F(GridTest, LookupsClampIndexesAndPixels) {
    Set(0, 0, W(true, 2, 0, 3));
    Set(255, 255, W(false, 5, 40, 9, 1));
    Set(0, 255, W(false, 7, 2));
    // negative indexes count as 0, indexes above 255 as 255
    EXPECT_EQ(map->GetCellInfo(-3, -1).Hotspot, 3);
    EXPECT_EQ(map->GetCellInfo(300, 256).Zone, 40);
    EXPECT_EQ(map->GetCellInfo(-1, 1000).Terrain, 7);
    EXPECT_EQ(map->LookupCell(999, 999), W(false, 5, 40, 9, 1));
    // pixel queries
    EXPECT_TRUE(map->IsBlocked(-100, 3));
    EXPECT_EQ(map->GetHotspot(5, 7), 3);
    EXPECT_EQ(map->GetTerrain(5000, 5000), 5);
    EXPECT_EQ(map->GetRouteId(2047, 2047), 1);
    EXPECT_EQ(map->GetCellInfoAt(2100, -8).Zone, 2);
    EXPECT_FALSE(map->IsBlocked(8, 0));
}

TEST_F(GridTest, OpenGroundNeedsTerrainTwoFreeAndNoZone) {
    Set(1, 1, W(false, 2));
    Set(1, 2, W(true, 2));
    Set(1, 3, W(false, 2, 5));
    Set(1, 4, W(false, 7));
    Set(1, 5, W(false, 2, 0, 12, 3));  // hotspots and routes do not matter
    EXPECT_TRUE(map->IsOpenGround(8, 8));
    EXPECT_FALSE(map->IsOpenGround(16, 8));
    EXPECT_FALSE(map->IsOpenGround(24, 8));
    EXPECT_FALSE(map->IsOpenGround(32, 8));
    EXPECT_TRUE(map->IsOpenGround(47, 15));
}

// ---- The map file -----------------------------------------------------------------

class GridFileTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        state.assetPath = dir.path + "/asset.bin";
    }
    void Write(const std::vector<uint8_t>& bytes) {
        std::ofstream out(state.assetPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ScratchDir dir;
    TestGameState state;
};

TEST_F(GridFileTest, MapFileIsReadRowByRowLittleEndian) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 65536; ++i) PutU32(bytes, uint32_t(i) * 2654435761u);
    Write(bytes);
    EXPECT_TRUE(map->Load());
    EXPECT_EQ(map->LookupCell(0, 0), 0u);
    EXPECT_EQ(map->LookupCell(0, 1), 2654435761u);
    EXPECT_EQ(map->LookupCell(1, 0), 256u * 2654435761u);
    EXPECT_EQ(map->LookupCell(255, 255), 65535u * 2654435761u);
}

TEST_F(GridFileTest, ShortMapFileFillsOnlyItsCellsAndMissingFileKeepsTheGrid) {
    FillAll(W(true, 9));
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 300; ++i) PutU32(bytes, W(false, 2));
    bytes.push_back(0xFF);  // a torn last word is not used
    Write(bytes);
    EXPECT_TRUE(map->Load());
    EXPECT_EQ(map->LookupCell(1, 43), W(false, 2));  // cell 299
    EXPECT_EQ(map->LookupCell(1, 44), W(true, 9));   // cell 300 as it was

    std::remove(state.assetPath.c_str());
    map->EncodeCell(5, 5, false, 7, 0, 0, 0);
    EXPECT_FALSE(map->Load());
    EXPECT_EQ(map->LookupCell(5, 5), W(false, 7));
    EXPECT_EQ(map->LookupCell(0, 0), W(false, 2));
}

// ---- Renovations ------------------------------------------------------------------

TEST_F(GridTest, ConvertTerrainOpensOnlyCellsOfTheClosedTerrain) {
    Set(10, 10, W(true, 16, 51, 61, 3));  // the room's zone and hotspot
    Set(10, 11, W(true, 16, 20, 40, 0));  // another zone and hotspot in the room
    Set(10, 12, W(false, 7, 51, 61, 0));  // same ids outside the room
    map->ConvertTerrain(16, 6, false, true, 61, 51);
    EXPECT_EQ(map->LookupCell(10, 10), W(false, 6, 0, 0, 3));  // route kept
    EXPECT_EQ(map->LookupCell(10, 11), W(false, 6, 20, 40, 0));
    EXPECT_EQ(map->LookupCell(10, 12), W(false, 7, 51, 61, 0));

    Set(20, 20, W(false, 9, 4, 7));
    Set(20, 21, W(false, 9, 5, 8));
    map->ConvertTerrain(9, 3, true, true, 0, 0);  // hotspot id 0 clears every hotspot
    EXPECT_EQ(map->LookupCell(20, 20), W(true, 3, 4, 0));
    EXPECT_EQ(map->LookupCell(20, 21), W(true, 3, 5, 0));

    Set(30, 30, W(false, 12, 4, 7));
    map->ConvertTerrain(12, 7, false, false, 7, 0);  // without the clear flag hotspots stay
    EXPECT_EQ(map->LookupCell(30, 30), W(false, 7, 4, 7));
}

// ---- Searches ---------------------------------------------------------------------

TEST_F(GridTest, RandomCellOfTerrainPicksAFreeCellWithAnOffset) {
    FillAll(W(true, 2));
    Set(3, 4, W(false, 7));
    Set(3, 5, W(true, 7));
    Set(9, 1, W(false, 7));
    platform::RandScript({3, 5, 6});  // 3 mod 2 = second candidate (row-major), offsets 5, 6
    qevPoint p = map->RandomCellOfTerrain(7);
    EXPECT_EQ(p.x, 1 * 8 + 5);
    EXPECT_EQ(p.y, 9 * 8 + 6);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    // a terrain nobody has: any free cell
    platform::RandScript({0, 0, 0});
    p = map->RandomCellOfTerrain(13);
    EXPECT_EQ(p.x, 32);
    EXPECT_EQ(p.y, 24);

    // nothing free at all
    FillAll(W(true, 7));
    p = map->RandomCellOfTerrain(7);
    EXPECT_EQ(p.x, 1024);
    EXPECT_EQ(p.y, 1024);
}

TEST_F(GridTest, RandomCellOfZoneScansFromTheBottomRight) {
    Set(0, 50, W(false, 7, 20));  // row 0 and column 0 are never scanned
    Set(50, 0, W(false, 7, 20));
    Set(10, 10, W(false, 7, 20));
    Set(10, 11, W(false, 7, 20));
    Set(200, 3, W(false, 7, 20));
    platform::RandScript({0});
    qevPoint p = map->RandomCellOfZone(20);
    EXPECT_EQ(p.x, 24);  // the first met: row 200
    EXPECT_EQ(p.y, 1600);
    EXPECT_EQ(map->GetSearchStatus(), eZoneSearch_Found);
    platform::RandScript({2});
    p = map->RandomCellOfZone(20);
    EXPECT_EQ(p.x, 80);  // the third: (10, 10) after (10, 11)
    EXPECT_EQ(p.y, 80);
    EXPECT_TRUE(map->ZoneExists(20));
    EXPECT_FALSE(map->ZoneExists(21));

    map->EncodeCell(0, 50, false, 7, 30, 0, 0);
    EXPECT_FALSE(map->ZoneExists(30));
    qevPoint out;
    EXPECT_FALSE(map->FindZoneCell(30, out));
    EXPECT_EQ(map->GetSearchStatus(), eZoneSearch_NoCell);
}

TEST_F(GridTest, RandomCellOfZoneStopsAtItsLimit) {
    for (int r = 250; r >= 245; --r)
        for (int c = 1; c < 256; ++c) Set(r, c, W(false, 7, 8));  // 1,530 free cells
    platform::RandScript({1500});                                 // modulo the limit of 1,024: candidate 476
    qevPoint p = map->RandomCellOfZone(8);
    // 255 cells per row: candidate 476 is the 222nd of row 249, counted from column 255
    EXPECT_EQ(p.y, 249 * 8);
    EXPECT_EQ(p.x, (255 - 221) * 8);
}

TEST_F(GridTest, RandomCellOfZoneFallsBackToANeighbourOfABlockedCell) {
    FillAll(W(true, 7));
    Set(100, 100, W(true, 7, 90));
    Set(100, 102, W(false, 7));  // offset (0, 2) of the zone cell, ninth in order
    Set(99, 101, W(false, 7));   // (-1, 1) is tried before it
    qevPoint p = map->RandomCellOfZone(90);
    EXPECT_EQ(p.x, 101 * 8);
    EXPECT_EQ(p.y, 99 * 8);
    EXPECT_EQ(map->GetSearchStatus(), eZoneSearch_Found);

    // no free neighbour: status 2 and the first blocked zone cell of the scan
    Set(99, 101, W(true, 7));
    Set(100, 102, W(true, 7));
    Set(10, 20, W(true, 7, 90));
    Set(200, 30, W(true, 7, 90));
    qevPoint out{5, 5};
    EXPECT_FALSE(map->FindZoneCell(90, out));
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(map->GetSearchStatus(), eZoneSearch_OnlyBlocked);
    EXPECT_EQ(map->GetLastFound().x, 30 * 8);
    EXPECT_EQ(map->GetLastFound().y, 200 * 8);
    EXPECT_FALSE(map->ZoneExists(90));
}

TEST_F(GridTest, NeighboursOutsideTheGridAreSkipped) {
    FillAll(W(true, 7));
    Set(255, 255, W(true, 7, 3));
    Set(253, 255, W(false, 7));  // (-2, 0), the last offset
    qevPoint p = map->RandomCellOfZone(3);
    EXPECT_EQ(p.x, 255 * 8);
    EXPECT_EQ(p.y, 253 * 8);
}

// The zone answers after each kind of write match a scan of the whole grid in search
// order (bottom-right first, row 0 and column 0 left out): every free cell up to the
// limit in that order, the first blocked cells the search remembers, whether the zone
// exists, and the cells a scripted draw picks.
TEST_F(GridTest, ZoneAnswersFollowEveryKindOfWrite) {
    auto expectMatchesScan = [&](const char* step) {
        for (int zone : {0, 5, 6, 7, 90}) {
            std::vector<int> free, blocked;
            for (int r = 255; r >= 1 && free.size() < 1024; --r)
                for (int c = 255; c >= 1 && free.size() < 1024; --c) {
                    const CCellInfo i = map->GetCellInfo(r, c);
                    if (i.Zone != zone) continue;
                    if (!i.Blocked)
                        free.push_back(r * 256 + c);
                    else if (blocked.size() < 10)
                        blocked.push_back(r * 256 + c);
                }
            EXPECT_EQ(map->ZoneSearchCells(zone, false), free) << step << ", zone " << zone;
            EXPECT_EQ(map->ZoneSearchCells(zone, true), blocked) << step << ", zone " << zone;
            EXPECT_EQ(map->ZoneExists(zone), !free.empty()) << step << ", zone " << zone;
            std::vector<size_t> picks;
            for (size_t pick = 0; pick < free.size(); pick += 97) picks.push_back(pick);
            if (!free.empty()) picks.push_back(free.size() - 1);
            for (size_t pick : picks) {
                platform::RandScript({int(pick)});
                const qevPoint p = map->RandomCellOfZone(zone);
                EXPECT_EQ(p.x, (free[pick] % 256) * 8) << step << ", zone " << zone << ", pick " << pick;
                EXPECT_EQ(p.y, (free[pick] / 256) * 8) << step << ", zone " << zone << ", pick " << pick;
            }
        }
    };
    for (int r = 40; r < 60; ++r)
        for (int c = 30; c < 50; ++c) Set(r, c, W(false, 7, 5));
    Set(0, 31, W(false, 7, 6));  // never searched
    Set(45, 0, W(false, 7, 6));
    expectMatchesScan("zone cells written");
    for (int z : {5, 6, 7, 90}) map->ZoneExists(z);  // answers kept until a write touches the zone

    CFootprint couch = Filled(6, 4, W(true, 0, 90, 31));
    couch.Set(1, 1, W(false, 0, 90));  // one cell left free by the stamp
    couch.Set(2, 2, 0);                // a hole keeps the map's cell
    auto kept = map->StampFootprintSaving(&couch, 32 * 8, 42 * 8, true);
    expectMatchesScan("couch stamped");
    map->StampFootprint(&couch, 32 * 8, 42 * 8, kept.get());
    expectMatchesScan("couch lifted");

    Set(50, 40, W(true, 7, 5));  // blocked in place: the zone loses a free cell
    Set(51, 40, W(false, 7, 6));
    expectMatchesScan("cells rewritten");
    map->ConvertTerrain(7, 6, false, false, 0, 5);  // zone 5 cleared, every cell freed
    expectMatchesScan("terrain converted");
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 65536; ++i) PutU32(bytes, W(i % 3 == 0, 2, i % 7 == 0 ? 7 : 0));
    map->LoadFromBytes(bytes.data(), bytes.size());
    expectMatchesScan("map read");
    map->Clear();
    expectMatchesScan("cleared");
}

TEST_F(GridTest, RandomFreePointInBoxFiltersCells) {
    FillAll(W(true, 2));
    // a box 40 x 24 at (100, 100): pixels 80..120 x 88..112, cells 10..15 x 11..14
    Set(11, 10, W(false, 5));      // water
    Set(11, 11, W(false, 2, 44));  // a zone
    Set(12, 12, W(false, 7));
    Set(14, 15, W(false, 2));
    Set(16, 12, W(false, 2));  // outside the box
    platform::RandScript({1, 7, 7});
    qevPoint p = map->RandomFreePointInBox(100, 100, 40, 24, false, false, 0);
    EXPECT_EQ(p.x, 120);      // cell (14, 15): 127 clamped to the box's right
    EXPECT_EQ(p.y, 112 + 0);  // 119 clamped to the bottom
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    platform::RandScript({0, 3, 4});
    p = map->RandomFreePointInBox(100, 100, 40, 24, true, true, 2);  // terrain 2 only
    EXPECT_EQ(p.x, 91);                                              // cell (11, 11): its zone is allowed now
    EXPECT_EQ(p.y, 92);

    platform::RandScript({0, 0, 0});
    p = map->RandomFreePointInBox(100, 100, 40, 24, true, false, 0);
    EXPECT_EQ(p.x, 80);  // the water cell comes first
    EXPECT_EQ(p.y, 88);

    p = map->RandomFreePointInBox(100, 100, 40, 24, false, false, 17);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

TEST_F(GridTest, RandomFreePointInBoxAtTheWorldsEdges) {
    // a box starting past the last column finds nothing at once
    platform::RandScript({0, 0, 0});
    qevPoint p = map->RandomFreePointInBox(2100, 100, 10, 10, false, false, 0);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(platform::RandScriptRemaining(), 3u);
    // a box over the corner keeps to the grid and to itself
    FillAll(W(true, 2));
    Set(0, 0, W(false, 2));
    Set(255, 255, W(false, 2));
    platform::RandScript({0, 7, 7});
    p = map->RandomFreePointInBox(0, 0, 8, 8, false, false, 0);  // pixels -4..4
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 4);
    platform::RandScript({0, 0, 0});
    p = map->RandomFreePointInBox(2047, 2047, 100, 100, false, false, 0);
    EXPECT_EQ(p.x, 2040);
    EXPECT_EQ(p.y, 2040);
}

// ---- Push-out ---------------------------------------------------------------------

TEST_F(GridTest, PushOutWalksInItsDirection) {
    Set(50, 50, W(true, 7));
    Set(50, 51, W(true, 7));
    // a free point stays, clamped to the world
    qevPoint p = map->PushOutOfBlocked(-30, 3000, ePush_Up, false);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 2047);
    p = map->PushOutOfBlocked(403, 405, ePush_Right, false);
    EXPECT_EQ(p.x, 417);  // 2-pixel steps out of columns 50 and 51
    EXPECT_EQ(p.y, 405);
    p = map->PushOutOfBlocked(403, 405, ePush_Up, false);
    EXPECT_EQ(p.x, 403);
    EXPECT_EQ(p.y, 399);
    p = map->PushOutOfBlocked(403, 405, ePush_Left, false);
    EXPECT_EQ(p.x, 399);
    p = map->PushOutOfBlocked(403, 405, ePush_Down, false);
    EXPECT_EQ(p.y, 409);
    // any other direction: toward (795, 1500), 2 pixels on each axis
    p = map->PushOutOfBlocked(403, 405, 0, false);
    EXPECT_EQ(p.x, 407);
    EXPECT_EQ(p.y, 409);
}

TEST_F(GridTest, PushOutOffWaterAndOffTheWorldsEdge) {
    Set(50, 50, W(false, 5));
    qevPoint p = map->PushOutOfBlocked(403, 405, ePush_Down, true);
    EXPECT_EQ(p.y, 409);
    p = map->PushOutOfBlocked(403, 405, ePush_Down, false);
    EXPECT_EQ(p.y, 405);  // water is free without the flag

    // blocked along the top edge: up leaves the world, then the walk heads for the
    // default point from the start
    for (int c = 0; c < 256; ++c) Set(0, c, W(true, 7));
    Set(1, 10, W(true, 7));
    p = map->PushOutOfBlocked(80, 3, ePush_Up, false);
    // (80, 3), (82, 5), (84, 7) in row 0, (86, 9) on the blocked cell (1, 10)
    EXPECT_EQ(p.x, 88);
    EXPECT_EQ(p.y, 11);
}

TEST_F(GridTest, PushOutInABlockedWorldEnds) {
    FillAll(W(true, 7));
    qevPoint p = map->PushOutOfBlocked(3000, -9, ePush_Left, false);
    EXPECT_EQ(p.x, 2047);
    EXPECT_EQ(p.y, 0);
    p = map->PushOutOfBlocked(100, 100, 2, true);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 100);
    // only water is free: the last water cell met on the way
    Set(20, 32, W(false, 5));    // (260, 160) on the diagonal from (200, 100)
    Set(40, 52, W(false, 5));    // (420, 320) and (422, 322)
    Set(100, 100, W(false, 5));  // not on the way
    p = map->PushOutOfBlocked(200, 100, ePush_TowardDefault, true);
    EXPECT_EQ(p.x, 422);
    EXPECT_EQ(p.y, 322);
    // from an odd x the walk still lands on x 795 and then goes straight down
    Set(187, 99, W(false, 7));
    p = map->PushOutOfBlocked(1001, 1001, ePush_TowardDefault, false);
    EXPECT_EQ(p.x, 795);
    EXPECT_LE(p.y, 1500);
    EXPECT_EQ(p.y / 8, 187);
}

// ---- Footprint files --------------------------------------------------------------

TEST_F(GridTest, FootprintFilesByMagic) {
    CFootprint a = Filled(2, 3, W(true, 0, 13), 12, 20);
    CFootprint b = Filled(3, 2, W(false, 0, 19));
    std::vector<uint8_t> q = FmapBytes("QAMF", a, b);
    auto file = ParseFootprintFile(q.data(), q.size());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->A.OriginX, 12);
    EXPECT_EQ(file->A.OriginY, 20);
    EXPECT_EQ(file->A.Width, 2);
    EXPECT_EQ(file->A.Height, 3);
    EXPECT_EQ(file->A.At(2, 1), W(true, 0, 13));
    EXPECT_EQ(file->B.Width, 3);
    EXPECT_EQ(file->B.At(1, 2), W(false, 0, 19));

    std::vector<uint8_t> p = FmapBytes("PAMF", a, b);
    file = ParseFootprintFile(p.data(), p.size());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->A.Height, 3);
    EXPECT_EQ(file->B.Width, 0);
    EXPECT_EQ(file->B.Height, 0);
    EXPECT_TRUE(file->B.IsEmpty());

    std::vector<uint8_t> bad = FmapBytes("FMAP", a, b);
    EXPECT_FALSE(ParseFootprintFile(bad.data(), bad.size()));
}

TEST_F(GridTest, DamagedFootprintFilesAreRefused) {
    CFootprint a = Filled(2, 2, W(true, 0));
    CFootprint b = Filled(1, 1, W(true, 0));
    std::vector<uint8_t> good = FmapBytes("QAMF", a, b);
    ASSERT_TRUE(ParseFootprintFile(good.data(), good.size()));
    auto patched = [&](size_t at, uint32_t v) {
        std::vector<uint8_t> f = good;
        for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
        return f;
    };
    const size_t aHeader = 16, bHeader = 16 + 16 + 16;
    std::vector<std::vector<uint8_t>> cases = {
        patched(8, 4000),                         // offset of A past the end
        patched(12, uint32_t(good.size() - 15)),  // B's header cut off
        patched(aHeader + 8, 10),                 // A wider than the file holds
        patched(bHeader + 12, 2),                 // B taller than the file
        patched(aHeader + 8, 0xFFFFFFFFu),        // negative width
        patched(aHeader + 8, 65537),              // larger than the grid
        std::vector<uint8_t>(good.begin(), good.begin() + 12),
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(ParseFootprintFile(cases[i].data(), cases[i].size())) << i;
    // a "PAMF" file does not read its second footprint at all
    std::vector<uint8_t> pamf = patched(12, 99999);
    std::memcpy(pamf.data(), "PAMF", 4);
    EXPECT_TRUE(ParseFootprintFile(pamf.data(), pamf.size()));
    // a 0-wide footprint is empty and fine
    std::vector<uint8_t> zero = FmapBytes("QAMF", Filled(0, 5, 0), b);
    auto file = ParseFootprintFile(zero.data(), zero.size());
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->A.IsEmpty());
}

TEST_F(GridFileTest, LoadFootprintReadsTheAssetsFolder) {
    Write(FmapBytes("QAMF", Filled(1, 1, W(true, 0)), Filled(1, 1, W(true, 0))));
    auto file = LoadFootprint("Couch.png.fmap");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->A.At(0, 0), W(true, 0));
    Write({'Q', 'A', 'M', 'F'});
    EXPECT_FALSE(LoadFootprint("Couch.png.fmap"));
    std::remove(state.assetPath.c_str());
    EXPECT_FALSE(LoadFootprint("Couch.png.fmap"));
}

// ---- Placement --------------------------------------------------------------------

TEST_F(GridTest, CanPlaceFootprintRefusals) {
    FillAll(W(false, 7));
    Set(20, 20, W(false, 5));
    Set(30, 30, W(false, 7, 14));
    Set(40, 40, W(false, 7, 0));
    Set(50, 50, W(true, 7));
    Set(60, 60, W(false, 6));
    const CFootprint plain = Filled(1, 1, W(true, 0));
    const CFootprint zone13 = Filled(1, 1, W(false, 0, 13));
    struct Case {
        const char* what;
        CFootprint fp;
        int row, column;
        bool ok;
    } cases[] = {
        {"over water", plain, 20, 20, false},
        {"past column 255", Filled(2, 1, W(true, 0)), 5, 255, false},
        {"past row 255", Filled(1, 2, W(true, 0)), 255, 5, false},
        {"zone 13 over zone 14", zone13, 30, 30, false},
        {"zone 13 over no zone", zone13, 40, 40, true},
        {"no zone over zone 14", plain, 30, 30, true},
        {"rule 1, blocked differs", Filled(1, 1, W(false, 0, 0, 0, 1)), 50, 50, false},
        {"rule 1, blocked equal", Filled(1, 1, W(true, 0, 0, 0, 1)), 50, 50, true},
        {"rule 2, terrain differs", Filled(1, 1, W(false, 7, 0, 0, 2)), 60, 60, false},
        {"rule 2, terrain equal", Filled(1, 1, W(false, 6, 0, 0, 2)), 60, 60, true},
        {"rule 3, zone differs", Filled(1, 1, W(false, 0, 0, 0, 3)), 30, 30, false},
        {"rule 3, zone equal", Filled(1, 1, W(false, 0, 14, 0, 3)), 30, 30, true},
        {"rule 4, terrain differs", Filled(1, 1, W(true, 6, 0, 0, 4)), 50, 50, false},
        {"rule 4, both equal", Filled(1, 1, W(true, 7, 0, 0, 4)), 50, 50, true},
        {"rule 0 over a blocked cell", plain, 50, 50, true},
        {"empty", CFootprint(), 20, 20, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CanPlaceFootprint(c.column * 8, c.row * 8, &c.fp, *map), c.ok) << c.what;
    EXPECT_TRUE(CanPlaceFootprint(20 * 8, 20 * 8, nullptr, *map));
}

TEST_F(GridTest, CanPlaceFootprintUsesTheOriginAndSkipsEmptyCells) {
    FillAll(W(false, 7));
    Set(20, 20, W(false, 5));
    CFootprint fp = Filled(3, 3, 0, 16, 8);  // object 2 cells right of, 1 below its corner
    fp.Set(1, 1, W(true, 0));
    // the object at (8 * 22, 8 * 21) puts the footprint's corner on (20, 20)
    EXPECT_TRUE(CanPlaceFootprint(176, 168, &fp, *map));  // the water is under an empty cell
    fp.Set(0, 0, W(true, 0));
    EXPECT_FALSE(CanPlaceFootprint(176, 168, &fp, *map));
    EXPECT_TRUE(CanPlaceFootprint(184, 168, &fp, *map));
    // an empty cell may hang outside the grid
    CFootprint edge = Filled(2, 1, 0);
    edge.Set(0, 0, W(true, 0));
    EXPECT_TRUE(CanPlaceFootprint(255 * 8, 0, &edge, *map));
}

TEST_F(GridTest, FootprintZoneQueries) {
    CFootprint fp = Filled(4, 3, W(true, 0));
    fp.Set(0, 3, W(false, 0, 19));
    fp.Set(2, 1, W(false, 0, 19));
    fp.Set(1, 1, W(false, 0, 132));
    EXPECT_TRUE(FootprintHasZone(&fp, 19));
    EXPECT_TRUE(FootprintHasZone(&fp, 132));
    EXPECT_FALSE(FootprintHasZone(&fp, 20));
    EXPECT_FALSE(FootprintHasZone(nullptr, 19));
    platform::RandScript({1});
    qevPoint p = FootprintZonePoint(&fp, 19);
    EXPECT_EQ(p.x, 1 * 8 + 4);  // the second in row-major order: (2, 1)
    EXPECT_EQ(p.y, 2 * 8 + 4);
    p = FootprintZonePoint(&fp, 20);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, -1);
    // at most 200 cells are kept
    CFootprint big = Filled(30, 10, W(false, 0, 90));
    platform::RandScript({250});  // 250 mod 200 = 50: row 1, column 20
    p = FootprintZonePoint(&big, 90);
    EXPECT_EQ(p.x, 20 * 8 + 4);
    EXPECT_EQ(p.y, 1 * 8 + 4);
}

// ---- Stamping ---------------------------------------------------------------------

TEST_F(GridTest, StampingMergesCells) {
    Set(10, 10, W(false, 7, 0, 0, 6));
    Set(10, 11, W(true, 7, 21, 30, 0));
    Set(10, 12, W(false, 2, 5, 0, 0));
    CFootprint fp = Filled(4, 1, 0);
    fp.Set(0, 0, W(true, 5, 19, 44, 3));  // route 6 of the map stays; rule is not copied
    fp.Set(0, 1, W(false, 0, 0, 45, 0));  // map blocked stays; map hotspot 30 wins
    fp.Set(0, 2, W(false, 6, 0, 0, 0));
    // (0, 3) is empty: the map cell under it is left alone
    Set(10, 13, W(true, 9, 9, 9, 9));
    auto copy = map->StampFootprintSaving(&fp, 80, 80, false);
    EXPECT_FALSE(copy);
    EXPECT_EQ(map->LookupCell(10, 10), W(true, 5, 19, 44, 6));
    EXPECT_EQ(map->LookupCell(10, 11), W(true, 7, 21, 30, 0));
    EXPECT_EQ(map->LookupCell(10, 12), W(false, 6, 5, 0, 0));
    EXPECT_EQ(map->LookupCell(10, 13), W(true, 9, 9, 9, 9));
    EXPECT_TRUE(map->StampFootprintSaving(&fp, 5000, 5000, true));  // all outside: still a copy
    CFootprint empty;
    EXPECT_FALSE(map->StampFootprintSaving(&empty, 0, 0, true));
    EXPECT_FALSE(map->StampFootprintSaving(nullptr, 0, 0, true));
}

TEST_F(GridTest, StampingClipsToTheGrid) {
    FillAll(W(false, 7));
    CFootprint fp = Filled(3, 3, W(true, 0));
    auto kept = map->StampFootprintSaving(&fp, 254 * 8, 254 * 8, true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Width, 3);
    EXPECT_EQ(kept->At(1, 1), W(false, 7));
    EXPECT_EQ(kept->At(2, 2), 0u);  // outside the grid
    EXPECT_TRUE(map->IsBlocked(2047, 2047));
    map->StampFootprint(&fp, 254 * 8, 254 * 8, kept.get());
    EXPECT_FALSE(map->IsBlocked(2047, 2047));
    EXPECT_EQ(map->LookupCell(0, 0), W(false, 7));  // nothing wrapped round
}

TEST_F(GridTest, OverlappingStampsRestoreInOrder) {
    FillAll(W(false, 7, 0, 0, 2));
    Set(12, 12, W(false, 7, 99, 0, 2));
    auto snapshot = [&] {
        std::vector<uint32_t> s;
        for (int r = 0; r < 256; ++r)
            for (int c = 0; c < 256; ++c) s.push_back(map->LookupCell(r, c));
        return s;
    };
    const std::vector<uint32_t> original = snapshot();
    CFootprint a = Filled(4, 4, W(true, 6, 19, 20));
    CFootprint b = Filled(4, 4, W(true, 3, 0, 21));
    auto keptA = map->StampFootprintSaving(&a, 80, 80, true);  // cells 10..13
    const std::vector<uint32_t> withA = snapshot();
    auto keptB = map->StampFootprintSaving(&b, 96, 96, true);  // cells 12..15
    // lifting B, then A puts back the grid as it was
    map->StampFootprint(&b, 96, 96, keptB.get());
    EXPECT_EQ(snapshot(), withA);
    map->StampFootprint(&a, 80, 80, keptA.get());
    EXPECT_EQ(snapshot(), original);

    // lifting A while B is still stamped puts A's old cells back under B too, so
    // the objects after A are lifted first and stamped again afterwards
    keptA = map->StampFootprintSaving(&a, 80, 80, true);
    keptB = map->StampFootprintSaving(&b, 96, 96, true);
    map->StampFootprint(&a, 80, 80, keptA.get());
    EXPECT_FALSE(map->IsBlocked(12 * 8, 12 * 8));  // B's overlap lost
}

// ---- With the game state ----------------------------------------------------------

class GridFastForwardTest : public CoreTest {};

TEST_F(GridFastForwardTest, ZoneSearchTakesTwoCellsWhileCatchingUp) {
    auto map = std::make_unique<CCollisionMap>();
    for (int c = 10; c <= 12; ++c) map->EncodeCell(40, c, false, 7, 18, 0, 0);
    platform::RandScript({2});
    EXPECT_EQ(map->RandomCellOfZone(18).x, 80);  // third of three: column 10
    gs->FastForward = 1;
    platform::RandScript({2});
    EXPECT_EQ(map->RandomCellOfZone(18).x, 96);  // 2 mod 2: the first, column 12
}

TEST_F(GridFastForwardTest, NewGameReadsTheGridAgain) {
    ScratchDir program;
    program.UseProgram("bin", platform::ProgramName());
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 65536; ++i) PutU32(bytes, W(false, i == 300 ? 16 : 2));
    ScratchDir::WriteFile(program.path + "/bin/assets/cmap.dat", std::string(bytes.begin(), bytes.end()));
    g_CollisionMap.ConvertTerrain(16, 6, false, true, 0, 0);
    g_CollisionMap.EncodeCell(1, 44, false, 6, 0, 0, 0);  // a renovation of the last family
    gs->NewGame();
    EXPECT_EQ(g_CollisionMap.GetTerrain(44 * 8, 8), 16);
    EXPECT_EQ(g_CollisionMap.GetTerrain(0, 0), 2);
}

TEST(CollisionMapVersion, EveryWriteChangesTheVersion) {
    static CCollisionMap map;
    map.Clear();
    CFootprint fp;
    fp.Resize(1, 1);
    fp.Set(0, 0, CCollisionMap::EncodeWord(true, 0, 0, 0, 0));
    uint32_t before = map.Version();
    map.EncodeCell(1, 1, true, 2, 0, 0, 0);
    EXPECT_NE(map.Version(), before);
    before = map.Version();
    map.ConvertTerrain(2, 7, false, true, 0, 0);
    EXPECT_NE(map.Version(), before);
    before = map.Version();
    auto saved = map.StampFootprintSaving(&fp, 16, 16, true);
    EXPECT_NE(map.Version(), before);
    before = map.Version();
    map.StampFootprint(&fp, 16, 16, saved.get());
    EXPECT_NE(map.Version(), before);
    before = map.Version();
    uint8_t zeros[16] = {};
    map.LoadFromBytes(zeros, sizeof zeros);
    EXPECT_NE(map.Version(), before);
    before = map.Version();
    EXPECT_FALSE(map.ZoneExists(5));
    EXPECT_EQ(map.Version(), before);  // reading leaves it
}
