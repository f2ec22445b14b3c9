// The committed furniture and room-upgrade pictures (tools/gen-furniture) and the
// decor footprints, read through the game's own image table, catalogue and grid.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestGameState.h"
#include "behaviors/CHotspotTable.h"
#include "core/CImageTable.h"
#include "core/CoreFixture.h"
#include "engine/qevImage.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"
#include "world/CHouseObjects.h"

namespace {

const std::string kAssets = std::string(HW_SOURCE_DIR) + "/assets/assets";
const std::string kImages = std::string(HW_SOURCE_DIR) + "/assets/images";

// Answers every asset by its own name in the repository's assets folder.
class ContentState : public TestGameState {
public:
    // kImages is defined above in the same file, so it is already built when a fixture creates
    // this state.
    ContentState() : TestGameState(kImages) {}
    const char* GetAssetPath(const char* fileName) override {
        m_asset = kAssets + "/" + fileName;
        return m_asset.c_str();
    }

private:
    // Owns the text behind the pointer GetAssetPath returns; the next call overwrites it.
    std::string m_asset;
};

// The null test must come first, as strncmp cannot take a null name. The lengths 10 and 9 cover
// the folder names with their slash, so just the prefix is compared.
bool IsFurnitureRow(const CImageRow& row) {
    return row.file && (std::strncmp(row.file, "Furniture/", 10) == 0 || std::strncmp(row.file, "Upgrades/", 9) == 0);
}

// Zones the scripts look for in each decor item's footprint (seats 19 and 20 where a
// villager takes a seat or a bed; one seat where the item has only one).
std::map<int, std::vector<int>> RequiredZones() {
    // Maps a decor id to the zones its footprint must hold. An id that is not listed has no
    // required zones, but its footprint still goes through the other checks.
    std::map<int, std::vector<int>> z;
    // Zones are appended, so an id passed in two calls would need the zones of both.
    auto add = [&z](std::initializer_list<int> ids, std::initializer_list<int> zones) {
        for (int id : ids) z[id].insert(z[id].end(), zones.begin(), zones.end());
    };
    add({429, 430, 431, 432}, {15});
    add({433, 438, 439, 440, 441, 442, 443, 590, 591, 594, 596, 597, 612, 613, 614, 615, 616, 656, 657, 658, 659, 660},
        {18, 19, 20});
    add({434, 435, 592, 593, 617, 618, 676, 677, 678, 679, 680}, {18, 19});
    add({436, 437, 619, 620}, {96, 19});
    add({445, 446, 447, 448, 449, 450, 451, 452, 453, 467, 468, 469, 470, 608,
         609, 610, 611, 622, 623, 624, 625, 626, 627, 628, 629, 630, 631},
        {90, 19, 20});
    add({506, 507, 508, 509, 510}, {90, 19});
    add({466}, {82});
    add({462}, {78, 19, 20});
    add({444}, {56});
    add({465}, {57});
    add({459}, {72});
    add({460}, {86});
    add({461}, {87});
    add({463}, {92});
    add({478, 482, 456, 457, 477, 552, 553, 562, 564, 585}, {31});
    add({479}, {71});
    add({481}, {91, 19});
    add({483}, {94, 95, 97, 88});
    add({484, 485}, {7});
    add({486, 487, 488, 489}, {135});
    add({490}, {30});
    add({495, 496, 497}, {80});
    add({498, 499}, {13});
    add({500}, {85});
    add({501, 514}, {55});
    add({503, 504, 586, 595, 604, 632, 633, 634, 635, 636, 642, 643, 644}, {44});
    add({458, 645, 646, 647, 661, 662, 663, 664, 665}, {121});
    add({511}, {58});
    add({513}, {43});
    add({516}, {45});
    add({518}, {113});
    add({519}, {38});
    add({520}, {39});
    add({521, 522}, {47});
    add({523}, {12});
    add({524}, {54});
    add({533}, {10});
    add({534}, {11});
    add({535}, {4});
    add({551}, {133});
    add({554}, {130});
    add({555}, {134});
    add({565}, {132});
    add({566}, {128});
    add({569}, {129});
    add({570}, {131});
    add({621}, {126, 127});
    return z;
}

// Gives 0 when the picture cannot be loaded. The callers only ask whether the count is 4, so a
// missing picture is handled as an item with two directions.
int FrameCount(int image) {
    qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(image);
    return grid ? grid->GetFrameCount() : 0;
}

// A child jumps on a bed (zone 18) from a free point of the 5 x 5 box 35 pixels right of
// and 55 above the bed's spot (left of it on a mirrored bed).
constexpr int kBedZone = 18, kJumpDx = 35, kJumpDy = -55, kJumpBox = 5;

// Even directions jump from the right, odd ones from the left. A spot at 800,800 gives 835,745 for
// direction 0 and 765,745 for direction 1.
qevPoint JumpPoint(int direction, qevPoint spot) {
    return qevPoint{direction % 2 == 0 ? spot.x + kJumpDx : spot.x - kJumpDx, spot.y + kJumpDy};
}

class FurnitureContent : public CoreTest {
protected:
    // The image rows, image table, footprints, house objects and collision map are global, so
    // whatever an earlier test left in them is cleared here. The content state is created first,
    // so that later loads ask it for their paths.
    void SetUp() override {
        CoreTest::SetUp();
        m_state = std::make_unique<ContentState>();
        for (CImageRow& row : g_ImageRows) row.useCount = 0;
        CImageTable::DestroyInstance();
        CDecorCatalog::ReleaseFootprints();
        CHouseObjects::Reset();
        g_CollisionMap.Clear();
    }
    // Objects, footprints and images are released while the content state still exists; the state
    // goes next and the base fixture last.
    void TearDown() override {
        CHouseObjects::Reset();
        CDecorCatalog::ReleaseFootprints();
        CImageTable::DestroyInstance();
        g_CollisionMap.Clear();
        m_state.reset();
        CoreTest::TearDown();
    }
    std::unique_ptr<ContentState> m_state;
};

}  // namespace

TEST_F(FurnitureContent, EveryFurniturePictureLoadsWithInkInEachFrame) {
    int checked = 0;
    for (const CImageRow& row : g_ImageRows) {
        // When an id occurs in more than one row, only the row that a lookup by id returns is
        // checked and counted.
        if (!IsFurnitureRow(row) || FindImageRow(row.id) != &row) continue;
        ++checked;
        qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(row.id);
        ASSERT_NE(grid, nullptr) << row.file;
        EXPECT_GE(grid->GetFrameWidth(), 1) << row.file;
        EXPECT_GE(grid->GetFrameHeight(), 1) << row.file;
        // The frame width comes from a whole-number division, so a leftover shows up here: 100
        // pixels in 3 columns give frames of 33, and 33 * 3 is 99, not 100.
        EXPECT_EQ(grid->GetFrameWidth() * grid->GetColumns(), grid->GetWidth()) << row.file;
        // A row count of 0 stands for a single row of frames.
        EXPECT_EQ(grid->GetFrameHeight() * std::max(1, grid->GetRows()), grid->GetHeight()) << row.file;
        for (int f = 0; f < grid->GetFrameCount(); ++f) {
            // Every second pixel in both directions is sampled, and both loops stop at the first
            // opaque one. Ink lying only on odd coordinates would not be found.
            bool ink = false;
            for (int y = 0; y < grid->GetFrameHeight() && !ink; y += 2)
                for (int x = 0; x < grid->GetFrameWidth() && !ink; x += 2) ink = grid->IsOpaqueAtFrame(f, x, y);
            EXPECT_TRUE(ink) << row.file << " frame " << f;
        }
    }
    // Adding or removing a picture row in these two folders means changing this number.
    EXPECT_EQ(checked, 270);  // every Furniture/* and Upgrades/* file
}

TEST_F(FurnitureContent, EveryDecorItemHasAFootprintWithItsZonesOnFreeCells) {
    const auto required = RequiredZones();
    for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
        const CDecorCatalogRow* row = CDecorCatalog::Row(i);
        if (IsPetItem(row->Id)) continue;
        const std::string file = FootprintFileName(row->Id);
        // The file is first loaded by its own name so that a failure names it; the next line then
        // loads the footprints into the catalogue, which GetObjectFootprint reads.
        ASSERT_TRUE(LoadFootprint(file.c_str())) << row->Id << " " << file;
        CDecorCatalog::LoadFootprints(row->Id, false);
        // Four frames mean four directions; any other count is checked as an item and its mirror
        // image.
        const int directions = FrameCount(row->Image) == 4 ? 4 : 2;
        for (int d = 0; d < directions; ++d) {
            const CFootprint* fp = CDecorCatalog::GetObjectFootprint(row->Id, d);
            ASSERT_NE(fp, nullptr) << row->Id << " direction " << d;
            ASSERT_FALSE(fp->IsEmpty()) << row->Id << " direction " << d;
            auto it = required.find(row->Id);
            if (it != required.end()) {
                for (int zone : it->second) EXPECT_TRUE(FootprintHasZone(fp, zone)) << row->Id << " zone " << zone;
            }
            // A villager sent to a zone cell must be able to stand there, and the spot the
            // game works out for it lies in that very cell in every direction.
            for (int r = 0; r < fp->Height; ++r) {
                for (int c = 0; c < fp->Width; ++c) {
                    const CCellInfo cell = CCollisionMap::DecodeWord(fp->At(r, c));
                    // A zero word is a cell the footprint leaves alone, and zone 0 means the cell
                    // has no zone to walk to.
                    if (fp->At(r, c) == 0 || cell.Zone == 0) continue;
                    EXPECT_EQ(cell.Blocked, 0) << row->Id << " zone " << cell.Zone << " cell " << r << "," << c;
                    // A multiple of 8, the cell size in pixels, as for an object placed on the
                    // grid.
                    const int x = 800, y = 800;
                    // The spot is the middle of the cell, 4 pixels in. With OriginX 16 and column
                    // 2 it is 804, cell 100, which equals 784 / 8 + 2. With OriginX 20 and column
                    // 0 it is 784, cell 98, while 780 / 8 gives 97, so such an origin fails.
                    const int spotX = x - fp->OriginX + c * 8 + 4, spotY = y - fp->OriginY + r * 8 + 4;
                    EXPECT_EQ(spotX / 8, (x - fp->OriginX) / 8 + c) << row->Id << " direction " << d;
                    EXPECT_EQ(spotY / 8, (y - fp->OriginY) / 8 + r) << row->Id << " direction " << d;
                }
            }
        }
    }
}

TEST_F(FurnitureContent, TheToyAndMagazinePlacesOfTheHotspotTableLieOnFurniture) {
    // Hotspots that only a placed item brings into the house: a drop on one starts its
    // behaviour, which then looks for the zone the item carries (0: none needed).
    struct Place {
        // The index of the hotspot in the table, and the zone its behaviour needs on the same
        // item, or 0 when it needs none.
        int hotspot, zone;
    };
    const Place places[] = {
        {eHotspot_Toys, 31}, {eHotspot_Toys2, 31}, {eHotspot_Magazine, 44}, {eHotspot_Magazine2, 0}};
    for (const Place& p : places) {
        // Without a handler a drop on the hotspot would have nothing to run.
        EXPECT_NE(g_HotspotTable.Entries[p.hotspot].Run, nullptr) << "hotspot " << p.hotspot << " has no handler";
        int items = 0;
        for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
            const CDecorCatalogRow* row = CDecorCatalog::Row(i);
            if (IsPetItem(row->Id)) continue;
            CDecorCatalog::LoadFootprints(row->Id, false);
            // Direction 0 alone is enough here, as the question is which items carry the hotspot
            // at all.
            const CFootprint* fp = CDecorCatalog::GetObjectFootprint(row->Id, 0);
            if (!fp) continue;
            bool carries = false;
            for (uint32_t w : fp->Cells)
                carries = carries || (w != 0 && CCollisionMap::DecodeWord(w).Hotspot == p.hotspot);
            if (!carries) continue;
            ++items;
            // The zone must be on the very item that carries the hotspot; having it on some other
            // item does not count.
            if (p.zone) {
                EXPECT_TRUE(FootprintHasZone(fp, p.zone))
                    << row->Id << " carries hotspot " << p.hotspot << " without zone " << p.zone;
            }
        }
        // Counted per hotspot, so one that no item carries fails even though the checks inside the
        // loop never ran for it.
        EXPECT_GT(items, 0) << "no decor item carries hotspot " << p.hotspot << ": a drop there never happens";
    }
}

TEST_F(FurnitureContent, EveryBedKeepsTheBoxAChildJumpsFromFreeInBothDirections) {
    // For each of the bed's zone cells the box touches a cell of the footprint that asks
    // for free floor, so that wherever the bed may stand the box offers a free cell.
    int beds = 0;
    for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
        const CDecorCatalogRow* row = CDecorCatalog::Row(i);
        if (IsPetItem(row->Id)) continue;
        CDecorCatalog::LoadFootprints(row->Id, false);
        // Beds are recognised by their footprint rather than by a list of ids: an item whose
        // direction 0 has zone 18 counts as one.
        if (!FootprintHasZone(CDecorCatalog::GetObjectFootprint(row->Id, 0), kBedZone)) continue;
        ++beds;
        for (int d = 0; d < 2; ++d) {
            const CFootprint* fp = CDecorCatalog::GetObjectFootprint(row->Id, d);
            ASSERT_NE(fp, nullptr) << row->Id;
            const int x = 800, y = 800;  // a placed position, on the grid
            // The map cell of the footprint's top left corner. Subtracting it from a map cell
            // gives the row and column within the footprint.
            const int column0 = (x - fp->OriginX) / 8, row0 = (y - fp->OriginY) / 8;
            int missing = 0;
            for (int r = 0; r < fp->Height; ++r)
                for (int c = 0; c < fp->Width; ++c) {
                    // Each cell of zone 18 is tried on its own, since a child may be sent to any
                    // of them.
                    if (fp->At(r, c) == 0 || CCollisionMap::DecodeWord(fp->At(r, c)).Zone != kBedZone) continue;
                    const qevPoint jump = JumpPoint(d, {x - fp->OriginX + c * 8 + 4, y - fp->OriginY + r * 8 + 4});
                    bool free = false;
                    // Half of 5 rounds down to 2, so the box runs from 2 pixels before the jump
                    // point to 2 after it. It can touch up to four cells when it lies across a
                    // cell corner.
                    for (int py = jump.y - kJumpBox / 2; py <= jump.y + kJumpBox / 2; ++py)
                        for (int px = jump.x - kJumpBox / 2; px <= jump.x + kJumpBox / 2; ++px) {
                            // With OriginX 16 the first column is 98; a pixel at x 835 lies in map
                            // column 104 and so in footprint column 6.
                            const int fr = py / 8 - row0, fc = px / 8 - column0;
                            // Cells outside the footprint, or left empty in it, promise nothing
                            // about the floor there, so they do not count as free.
                            if (fr < 0 || fc < 0 || fr >= fp->Height || fc >= fp->Width || fp->At(fr, fc) == 0)
                                continue;
                            const CCellInfo cell = CCollisionMap::DecodeWord(fp->At(fr, fc));
                            // The cell must leave the floor open itself and also carry one of the
                            // two placement rules accepted here; an unblocked cell with another
                            // rule is not enough.
                            free = free || (!cell.Blocked && (cell.Rule == ePlacement_SameBlocked ||
                                                              cell.Rule == ePlacement_SameBlockedAndTerrain));
                        }
                    if (!free) ++missing;
                }
            EXPECT_EQ(missing, 0) << row->Id << " " << row->Name << " direction " << d << ": " << missing
                                  << " of its zone cells have no free floor of the footprint where a child jumps from";
        }
    }
    // Matches the 33 ids that RequiredZones lists with zone 18, so a new bed needs both places
    // changed.
    EXPECT_EQ(beds, 33);
}

TEST_F(FurnitureContent, EachDirectionIsDrawnOverItsBlockedCells) {
    // Where the game draws a placed object's picture (its aligned position) and where it
    // stamps the footprint agree: the middle of most blocked cells is covered by the
    // picture of that direction.
    for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
        const CDecorCatalogRow* row = CDecorCatalog::Row(i);
        if (IsPetItem(row->Id)) continue;
        CDecorCatalog::LoadFootprints(row->Id, false);
        qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(row->Image);
        ASSERT_NE(grid, nullptr) << row->Id;
        // The frame number doubles as the direction, so items with four frames are tested in all
        // four.
        for (int d = 0; d < grid->GetFrameCount(); ++d) {
            // Emptying the list makes the object added next number 0, the index used in the calls
            // below.
            CHouseObjects::Reset();
            ASSERT_TRUE(CHouseObjects::AddObject(row->Id));
            CHouseObject& o = CHouseObjects::Objects[0];
            o.X = 800;
            o.Y = 800;
            o.Direction = d;
            const CFootprint* fp = CHouseObjects::FootprintOf(0);
            ASSERT_NE(fp, nullptr) << row->Id;
            const qevPoint pic = CHouseObjects::AlignedPosition(0);
            int blocked = 0, covered = 0;
            for (int r = 0; r < fp->Height; ++r) {
                for (int c = 0; c < fp->Width; ++c) {
                    const CCellInfo cell = CCollisionMap::DecodeWord(fp->At(r, c));
                    // Cells that do not block say nothing about where the picture should be.
                    if (!cell.Blocked || cell.Terrain == 1) continue;  // the wall a picture hangs on is not drawn
                    // the cell's middle, and a few pixels above it (a tall thing's base)
                    const int wx = ((o.X - fp->OriginX) / 8 + c) * 8 + 4, wy = ((o.Y - fp->OriginY) / 8 + r) * 8 + 4;
                    ++blocked;
                    // One hit at any of the three heights covers the cell, and the break keeps it
                    // from being counted twice.
                    for (int up : {0, 4, 8}) {
                        // Turns the house position into a pixel of the picture. It may fall
                        // outside the frame, so the bounds are tested before the pixel is read.
                        const int px = wx - pic.x, py = wy - up - pic.y;
                        if (px >= 0 && py >= 0 && px < grid->GetFrameWidth() && py < grid->GetFrameHeight() &&
                            grid->IsOpaqueAtFrame(d, px, py)) {
                            ++covered;
                            break;
                        }
                    }
                }
            }
            if (blocked) {
                // At least three quarters must be covered, written without division to avoid
                // rounding. Of 10 blocked cells 8 are enough (32 against 30), but 7 are not (28).
                EXPECT_GE(covered * 4, blocked * 3) << row->Id << " direction " << d << ": " << covered << " of "
                                                    << blocked << " blocked cells under the picture";
            }
        }
    }
}

TEST_F(FurnitureContent, EffectsPlayOverThePictureInBothDirections) {
    // The screens, portholes, flames and bowls the catalogue starts at a frame offset lie
    // over an opaque part of the item's own picture.
    const std::map<int, std::pair<int, int>> stripSize = {
        {41, {40, 32}}, {26, {40, 32}}, {42, {72, 46}}, {25, {72, 46}},   {45, {36, 36}},
        {46, {36, 36}}, {47, {72, 40}}, {48, {72, 40}}, {49, {110, 110}}, {50, {110, 110}},
        {55, {40, 26}}, {56, {40, 26}}, {62, {64, 40}}, {63, {64, 40}},
    };
    int checked = 0;
    for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
        const CDecorCatalogRow* row = CDecorCatalog::Row(i);
        for (int d = 0; d < 2; ++d) {
            auto size = stripSize.find(row->EffectKind[d]);
            // Effect kinds without a size in the table above are not checked, which includes items
            // with no listed effect.
            if (size == stripSize.end()) continue;
            qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(row->Image);
            ASSERT_NE(grid, nullptr) << row->Id;
            // The middle of the strip's frame within the item's picture: kind 41 at offset 10,20
            // is 40 by 32, so the point is 30,36.
            int cx = row->EffectDx[d] + size->second.first / 2, cy = row->EffectDy[d] + size->second.second / 2;
            // These two are 110 pixels high, and their middle would lie 55 down. The point taken
            // is 90 down, where they meet the item.
            if (row->EffectKind[d] == 49 || row->EffectKind[d] == 50) cy = row->EffectDy[d] + 90;  // the flames' base
            ASSERT_LT(cx, grid->GetFrameWidth()) << row->Id;
            ASSERT_LT(cy, grid->GetFrameHeight()) << row->Id;
            EXPECT_TRUE(grid->IsOpaqueAtFrame(d, cx, cy)) << row->Id << " direction " << d;
            ++checked;
        }
    }
    // Counts pairs of item and direction, so an item with a listed effect in both directions adds
    // two. The exact number also keeps the test from passing when no effect was found.
    EXPECT_EQ(checked, 14);
}

namespace {

// A free path from the spot to the open floor around the object: the cells within
// `reach` of the footprint's box that are free, flooded from the spot's cell.
bool SpotLeadsOut(int spotX, int spotY, int left, int top, int right, int bottom) {
    // The search area is the box widened by 3 cells and kept within 1 to 254, so it never reaches
    // the outermost cells of the 256 by 256 map. A box from x 800 to 880 gives columns 97 to 113.
    const int r0 = std::max(1, top / 8 - 3), r1 = std::min(254, bottom / 8 + 3);
    const int c0 = std::max(1, left / 8 - 3), c1 = std::min(254, right / 8 + 3);
    std::set<std::pair<int, int>> seen;
    std::deque<std::pair<int, int>> todo{{spotY / 8, spotX / 8}};
    while (!todo.empty()) {
        auto [r, c] = todo.front();
        todo.pop_front();
        // The area is tested before the map is read. A start outside it leaves the queue empty,
        // and the answer is false.
        if (r < r0 || r > r1 || c < c0 || c > c1 || seen.count({r, c})) continue;
        // This covers the start as well: a spot on a blocked cell leads nowhere.
        if (g_CollisionMap.GetCellInfo(r, c).Blocked) continue;
        seen.insert({r, c});
        // Reaching the outer ring of the area counts as being out, so the path is not followed any
        // further through the house.
        if (r == r0 || r == r1 || c == c0 || c == c1) return true;
        // Only the four side neighbours are tried, so a path cannot slip diagonally between two
        // blocked cells that touch at a corner.
        todo.push_back({r + 1, c});
        todo.push_back({r - 1, c});
        todo.push_back({r, c + 1});
        todo.push_back({r, c - 1});
    }
    // The queue ran dry before the ring was reached: the spot is shut in.
    return false;
}

}  // namespace

TEST_F(FurnitureContent, EveryDecorItemFitsSomewhereInTheHouseAndOffersItsZones) {
    if (!std::filesystem::exists(kAssets + "/cmap.dat")) GTEST_SKIP() << "no house map (cmap.dat) in assets";
    ASSERT_TRUE(g_CollisionMap.Load());
    const auto required = RequiredZones();
    // A copy of the grid before anything is placed, compared after each direction. Index 1000 is
    // row 3, column 232.
    const std::vector<uint32_t> fresh = [] {
        std::vector<uint32_t> cells(CCollisionMap::kCellCount);
        for (int i = 0; i < CCollisionMap::kCellCount; ++i) cells[i] = g_CollisionMap.LookupCell(i / 256, i % 256);
        return cells;
    }();
    for (int i = 0; i < CDecorCatalog::kRowCount; ++i) {
        const CDecorCatalogRow* row = CDecorCatalog::Row(i);
        if (IsPetItem(row->Id)) continue;
        CDecorCatalog::LoadFootprints(row->Id, false);
        const int directions = FrameCount(row->Image) == 4 ? 4 : 2;
        for (int d = 0; d < directions; ++d) {
            const CFootprint* fp = CDecorCatalog::GetObjectFootprint(row->Id, d);
            ASSERT_NE(fp, nullptr) << row->Id;
            // The first place on a square spiral from the middle of the house, as decorate
            // mode searches, where the footprint may stand.
            int px = -1, py = -1;
            // Legs of length 1, 1, 2, 2, 3, 3 and so on, turning right, down, left, up. The first
            // points tried are 1024,1024, then 1032,1024, 1032,1032 and 1024,1032.
            int x = 1024, y = 1024, run = 1, leg = 0;
            static const int kStep[4][2] = {{8, 0}, {0, 8}, {-8, 0}, {0, -8}};
            // The limit equals the number of 8 pixel cells in the 2048 by 2048 house. It is
            // checked between legs, so a leg already begun is finished.
            for (int tried = 0; tried < 65536 && px < 0;) {
                for (int k = 0; k < run && px < 0; ++k, ++tried) {
                    // Points off the map still count as tried. The range tests stand before
                    // CanPlaceFootprint, so it is asked only about positions inside the house.
                    if (x >= 0 && y >= 0 && x < 2048 && y < 2048 && y > CHouseObjects::kMinPlaceY + 40 &&
                        CanPlaceFootprint(x, y, fp, g_CollisionMap)) {
                        // The place is copied because x and y still take one more step below. A
                        // value of 0 or more also ends both loops, which is why -1 can mean
                        // nothing found.
                        px = x;
                        py = y;
                    }
                    x += kStep[leg % 4][0];
                    y += kStep[leg % 4][1];
                }
                ++leg;
                // The leg grows after every second turn, which keeps the rings of the spiral one
                // cell apart.
                if (leg % 2 == 0) ++run;
            }
            ASSERT_GE(px, 0) << row->Id << " " << row->Name << " direction " << d << ": nowhere to stand";
            // Placed there, the scripts' searches find it with a spot they can walk to.
            CHouseObjects::Reset();
            ASSERT_TRUE(CHouseObjects::AddObject(row->Id));
            CHouseObject& o = CHouseObjects::Objects[0];
            o.X = px;
            o.Y = py;
            o.Direction = d;
            // The position, direction and placed flag are set before stamping, which puts the
            // footprint's cells on the map for the searches below.
            o.Flags |= CHouseObject::kPlaced;
            CHouseObjects::StampObject(0);
            auto it = required.find(row->Id);
            if (it != required.end()) {
                for (int zone : it->second) {
                    CObjectSpot spot{};
                    // The search starts from the object's own position, and it is the only object
                    // in the house, so a spot found belongs to it.
                    ASSERT_TRUE(CHouseObjects::FindObjectForAction(zone, px, py, spot, true, 0))
                        << row->Id << " zone " << zone << " direction " << d;
                    // Read from the live map rather than the footprint, so it shows what a
                    // villager would meet there after stamping.
                    const CCellInfo cell = g_CollisionMap.GetCellInfoAt(spot.X, spot.Y);
                    EXPECT_EQ(cell.Zone, zone) << row->Id << " direction " << d;
                    EXPECT_EQ(cell.Blocked, 0) << row->Id << " zone " << zone << " direction " << d;
                    // The footprint's corner in pixels; its width and height are in cells, hence
                    // the factor 8 below.
                    const int left = px - fp->OriginX, top = py - fp->OriginY;
                    EXPECT_TRUE(SpotLeadsOut(spot.X, spot.Y, left, top, left + fp->Width * 8, top + fp->Height * 8))
                        << row->Id << " zone " << zone << " direction " << d << " at " << px << "," << py;
                }
            }
            // A child finds a free point to jump on the bed from, and a way out from it,
            // whichever zone cell of the bed it picked.
            if (d < 2 && FootprintHasZone(fp, kBedZone)) {
                for (int r = 0; r < fp->Height; ++r)
                    for (int c = 0; c < fp->Width; ++c) {
                        if (fp->At(r, c) == 0 || CCollisionMap::DecodeWord(fp->At(r, c)).Zone != kBedZone) continue;
                        const qevPoint jump =
                            JumpPoint(d, {px - fp->OriginX + c * 8 + 4, py - fp->OriginY + r * 8 + 4});
                        // The point is picked at random, so different runs may test different
                        // points of the same box.
                        const qevPoint at =
                            g_CollisionMap.RandomFreePointInBox(jump.x, jump.y, kJumpBox, kJumpBox, true, true, 0);
                        // The point 0,0 is taken as the answer for no free point.
                        ASSERT_FALSE(at.x == 0 && at.y == 0) << row->Id << " direction " << d << " at " << px << ","
                                                             << py << ": no free point by " << jump.x << "," << jump.y;
                        const int left = px - fp->OriginX, top = py - fp->OriginY;
                        EXPECT_TRUE(SpotLeadsOut(at.x, at.y, left, top, left + fp->Width * 8, top + fp->Height * 8))
                            << row->Id << " direction " << d << ": shut in by " << at.x << "," << at.y;
                    }
            }
            // Taken off the map before the list is emptied, while the object and its position are
            // still known.
            CHouseObjects::UnstampAll();
            CHouseObjects::Reset();
            // The next direction searches this same map, so a single cell left behind would change
            // where later items fit. The test stops at the first difference.
            for (int c = 0; c < CCollisionMap::kCellCount; ++c)
                ASSERT_EQ(g_CollisionMap.LookupCell(c / 256, c % 256), fresh[c]) << "the grid came back changed";
        }
    }
}
