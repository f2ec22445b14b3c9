#include <gtest/gtest.h>
#include <cstring>
#include <set>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "stubs/StandIns.h"

namespace {

class ImageTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ResetAll();
        standin::CreateScreen();
        table = CImageTable::GetInstance();
    }
    void TearDown() override {
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
    }
    CImageTable* table = nullptr;
};

TEST(ImageTableRows, CountsAndShapes) {
    int withFile = 0, plain = 0, strips = 0, grids = 0, tiled = 0, empty = 0;
    std::set<int> ids;
    for (const CImageRow& row : g_ImageRows) {
        if (!row.file) {
            ++empty;
            EXPECT_EQ(row.id, 0);
            continue;
        }
        ++withFile;
        ids.insert(row.id);
        if (row.columns == 0) ++plain;
        else if (row.rows == 0) ++strips;
        else if (row.tilesAcross > 0) ++tiled;
        else ++grids;
    }
    EXPECT_EQ(withFile, 633);
    EXPECT_EQ(empty, 4);
    EXPECT_EQ(ids.size(), 632u);
    EXPECT_EQ(plain, 150);
    EXPECT_EQ(strips, 261);
    EXPECT_EQ(grids, 219);
    EXPECT_EQ(tiled, 3);
    for (int missing : {42, 61, 83, 380, 381}) EXPECT_EQ(FindImageRow(missing), nullptr) << missing;
    for (int i = kImageRowCount - 4; i < kImageRowCount; ++i) EXPECT_EQ(g_ImageRows[i].file, nullptr);
}

struct RowCase {
    int id;
    const char* file;
    int columns, rows;
    const char* ext;
    int across, down;
};

TEST(ImageTableRows, RowsMatchTheirListing) {
    const RowCase cases[] = {
        {0, "No Graphic", 0, 0, nullptr, 0, 0},
        {7, "pet_grid.png", 76, 14, nullptr, 0, 0},
        {21, "bigheads", 12, 50, ".png", 2, 1},
        {22, "highrez_bodies_final2.png", 2, 50, nullptr, 0, 0},
        {23, "Furniture/Rendered BedPair 1.png", 2, 0, nullptr, 0, 0},
        {85, "Furniture/PirateShipStd.png", 2, 0, nullptr, 0, 0},
        {296, "btn_green.png", 3, 0, nullptr, 0, 0},
        {350, "OrangeDlgTileGrid.png", 9, 1, nullptr, 0, 0},
        {351, "OrangeDlgTileGrid.png", 9, 1, nullptr, 0, 0},
        {352, "dlgemailgrid.png", 9, 1, nullptr, 0, 0},
        {355, "radioblank.png", 0, 0, nullptr, 0, 0},
        {448, "Collection_Bottlecaps_A&UU.png", 0, 0, nullptr, 0, 0},
        {451, "Collection_Bottlecaps_Mom's.png", 0, 0, nullptr, 0, 0},
        {464, "adoptbg.jpg", 0, 0, nullptr, 0, 0},
        {542, "Upgrades/2ndMoitor_NW.png", 1, 1, nullptr, 0, 0},
        {576, "female_heads", 24, 50, ".png", 2, 1},
        {580, "male_heads", 24, 50, ".png", 2, 1},
        {598, "LightSourceMask100.png", 1, 1, nullptr, 0, 0},
        {600, "LightSourceMask180x8.png", 8, 1, nullptr, 0, 0},
        {608, "InventoryItems.png", 10, 14, nullptr, 0, 0},
        {636, "onsale.png", 0, 0, nullptr, 0, 0},
    };
    for (const RowCase& c : cases) {
        const CImageRow* row = FindImageRow(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->file, c.file) << c.id;
        EXPECT_EQ(row->columns, c.columns) << c.id;
        EXPECT_EQ(row->rows, c.rows) << c.id;
        if (c.ext) EXPECT_STREQ(row->tileExtension, c.ext) << c.id;
        else EXPECT_EQ(row->tileExtension, nullptr) << c.id;
        EXPECT_EQ(row->tilesAcross, c.across) << c.id;
        EXPECT_EQ(row->tilesDown, c.down) << c.id;
    }
}

TEST(ImageTableRows, LookupFollowsTableOrderNotPosition) {
    EXPECT_EQ(g_ImageRows[85].id, 62);
    EXPECT_NE(g_ImageRows[107].id, 107);
    EXPECT_STREQ(FindImageRow(85)->file, "Furniture/PirateShipStd.png");
    EXPECT_STREQ(FindImageRow(107)->file, "Furniture/SoapPinkStd.png");
    EXPECT_STREQ(FindImageRow(62)->file, "Furniture/DeskLampStd.png");
    // Id 85's first row is the one found.
    int first = -1, count = 0;
    for (int i = 0; i < kImageRowCount; ++i) {
        if (g_ImageRows[i].id == 85 && g_ImageRows[i].file) {
            if (first < 0) first = i;
            ++count;
        }
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(FindImageRow(85), &g_ImageRows[first]);
    for (int bad : {-1, -5, 637, 100000}) EXPECT_EQ(FindImageRow(bad), nullptr) << bad;
}

TEST_F(ImageTableTest, GettersByKind) {
    EXPECT_EQ(table->GetFrames(42), nullptr);
    EXPECT_EQ(table->GetImage(-1), nullptr);
    EXPECT_EQ(table->GetFrames(355), nullptr);  // plain image has no frames
    EXPECT_EQ(table->GetStrip(608), nullptr);   // a grid is no strip
    EXPECT_EQ(table->GetFileName(42), nullptr);
    EXPECT_STREQ(table->GetFileName(296), "btn_green.png");

    qevImageStrip* strip = table->GetStrip(296);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetFrameCount(), 3);
    EXPECT_EQ(table->GetImage(296), strip);
    EXPECT_EQ(table->GetFrames(296), strip);

    qevImageGrid* grid = table->GetFrames(608);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColumns(), 10);
    EXPECT_EQ(grid->GetFrameCount(), 140);
    EXPECT_EQ(table->GetImage(608), grid);
    EXPECT_EQ(dynamic_cast<qevImageStrip*>(grid), nullptr);

    ASSERT_NE(table->GetFrames(21), nullptr);
    EXPECT_EQ(standin::Images().tiledGrids, 1);
    EXPECT_EQ(table->GetFrames(21)->GetFrameCount(), 600);
}

TEST_F(ImageTableTest, CreatedOnFirstUseAndShared) {
    CImageRow* row = FindImageRow(608);
    EXPECT_EQ(row->grid, nullptr);
    EXPECT_EQ(standin::Images().grids, 0);
    qevImageGrid* first = table->GetFrames(608);
    qevImageGrid* second = table->GetFrames(608);
    EXPECT_EQ(first, second);
    EXPECT_EQ(standin::Images().grids, 1);
    EXPECT_EQ(row->useCount, 2);

    // Strips come back shared without counting a use.
    CImageRow* stripRow = FindImageRow(296);
    EXPECT_EQ(table->GetFrames(296), table->GetFrames(296));
    EXPECT_EQ(standin::Images().strips, 1);
    EXPECT_EQ(stripRow->useCount, 0);

    qevImage* plain = table->GetImage(355);
    EXPECT_EQ(plain, table->GetImage(355));
    EXPECT_EQ(FindImageRow(355)->useCount, 2);
    EXPECT_EQ(standin::Images().images, 1);
}

TEST_F(ImageTableTest, ReleaseFreesCountedObjectsOnly) {
    table->GetFrames(296);  // strip fetched as frames: use count 0
    table->Release(296);
    EXPECT_NE(FindImageRow(296)->strip, nullptr);
    EXPECT_EQ(standin::Images().destroyed, 0);

    table->GetFrames(608);
    table->Release(608);
    EXPECT_EQ(FindImageRow(608)->grid, nullptr);
    EXPECT_EQ(FindImageRow(608)->useCount, 0);
    EXPECT_EQ(standin::Images().destroyed, 1);
    // Next use reloads the file.
    ASSERT_NE(table->GetFrames(608), nullptr);
    EXPECT_EQ(standin::Images().grids, 2);

    table->Release(42);   // no row: nothing
    table->Release(-3);
}

TEST_F(ImageTableTest, ShutdownFreesEverything) {
    table->GetFrames(296);
    table->GetFrames(7);
    table->GetImage(0);
    CImageTable::DestroyInstance();
    EXPECT_EQ(standin::Images().destroyed, 3);
    EXPECT_EQ(FindImageRow(296)->strip, nullptr);
    EXPECT_EQ(FindImageRow(7)->grid, nullptr);
    EXPECT_EQ(FindImageRow(0)->image, nullptr);
    table = CImageTable::GetInstance();
}

TEST_F(ImageTableTest, DrawHelpers) {
    table->Draw(296, 10, 20, 0.5f, 50);  // strip: frame 0, opaque, natural size
    table->Draw(608, 1, 2, 0.5f, 100);
    table->DrawFrame(608, 7, 3, 4, 0.25f, 150);
    table->Draw(355, 5, 6, 0.75f, 100);
    table->Draw(355, 5, 6, 0.75f, 80);
    table->Draw(42, 0, 0, 1.0f, 100);  // no row: nothing
    auto& draws = standin::Draws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].op, "frame");
    EXPECT_EQ(draws[0].frame, 0);
    EXPECT_EQ(draws[0].object, table->GetFrames(296));
    EXPECT_EQ(draws[1].op, "frameAlpha");
    EXPECT_FLOAT_EQ(draws[1].alpha, 0.5f);
    EXPECT_EQ(draws[2].op, "frameAlphaScaled");
    EXPECT_EQ(draws[2].frame, 7);
    EXPECT_EQ(draws[2].percent, 150);
    EXPECT_TRUE(draws[2].centred);
    EXPECT_EQ(draws[3].op, "imageAlpha");
    EXPECT_EQ(draws[4].op, "imageAlphaScaled");
    EXPECT_TRUE(draws[4].centred);

    draws.clear();
    table->DrawCentred(296, 100, 100);  // strip: nothing
    table->DrawCentred(355, 100, 100);  // 100 x 100 blank stand-in
    table->DrawCentred(608, 100, 100);  // frames of 10 x 7
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "image");
    EXPECT_EQ(draws[0].x, 50);
    EXPECT_EQ(draws[0].y, 50);
    EXPECT_EQ(draws[1].op, "frame");
    EXPECT_EQ(draws[1].x, 95);
    EXPECT_EQ(draws[1].y, 97);
}

TEST_F(ImageTableTest, DialogFramesAndColours) {
    EXPECT_EQ(table->GetDialogFrame(1), table->GetFrames(352));
    EXPECT_EQ(table->GetDialogFrame(2), table->GetFrames(350));
    EXPECT_EQ(table->GetDialogFrame(0), table->GetFrames(351));
    EXPECT_NE(table->GetDialogFrame(2), table->GetDialogFrame(3));  // same file, two grids
    qevColor c;
    GetDialogTextColor(c, 1);
    EXPECT_EQ(c, qevColor(5, 76, 128, 255));
    GetDialogTextColor(c, 7);
    EXPECT_EQ(c, qevColor(255, 255, 255, 255));
}

}  // namespace
