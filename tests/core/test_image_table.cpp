#include <gtest/gtest.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <set>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/UiTestEnv.h"
#include "engine/qevLog.h"

namespace {

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// A real screen over a scratch images folder; the table's images come from PNG files
// written there (frame i of a grid is red 10 x (i + 1)).
class ImageTableTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_logPath = m_folder + "/log.txt";
        // The log goes to the test's own folder, so a test can count the messages it caused.
        qevLog::Get()->SetFileName(m_logPath.c_str());
        // Shutdown leaves use counts alone; start every test from zero.
        for (CImageRow& row : g_ImageRows) row.useCount = 0;
        table = CImageTable::GetInstance();
    }
    // The order matters: the table frees its images before the log and the base fixture are taken
    // down.
    void TearDown() override {
        CImageTable::DestroyInstance();
        qevLog::Destroy();
        UiTest::TearDown();
    }
    // The log is complete once closed.
    std::string Log() {
        qevLog::Destroy();
        std::ifstream in(m_logPath);
        std::stringstream text;
        text << in.rdbuf();
        // Later messages go to a second file, so another call returns the same text as the first.
        // Call it after the steps whose messages matter.
        qevLog::Get()->SetFileName((m_logPath + ".more").c_str());
        return text.str();
    }
    // Makes a fully opaque picture of one red level, so that a change in a pixel read back comes
    // from the drawing.
    void MakePlainPng(const char* name, int w, int h, uint8_t red) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
        EXPECT_EQ(IMG_SavePNG(s, (m_folder + "/" + name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    // Pixels of the back buffer in a box whose red byte is red, give or take the
    // blending paths' rounding.
    static int CountRed(int x0, int y0, int x1, int y1, int red) {
        int n = 0;
        // The edges x1 and y1 are outside the box. A 4 x 3 frame that lies wholly inside counts as
        // 12.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += std::abs(uitest::Red(x, y) - red) <= 2;
        return n;
    }
    std::string m_logPath;
    CImageTable* table = nullptr;
};

TEST(ImageTableRows, CountsAndShapes) {
    int withFile = 0, plain = 0, strips = 0, grids = 0, tiled = 0, empty = 0;
    std::set<int> ids;
    for (const CImageRow& row : g_ImageRows) {
        // Empty rows share id 0 with the "No Graphic" row, so the missing file, and not the id,
        // tells them apart.
        if (!row.file) {
            ++empty;
            EXPECT_EQ(row.id, 0);
            continue;
        }
        ++withFile;
        ids.insert(row.id);
        // The order of the checks tells the kinds apart: no columns is a plain image, columns
        // without rows a strip, and of the rest those with tiles are tiled grids.
        if (row.columns == 0)
            ++plain;
        else if (row.rows == 0)
            ++strips;
        else if (row.tilesAcross > 0)
            ++tiled;
        else
            ++grids;
    }
    EXPECT_EQ(withFile, 633);
    EXPECT_EQ(empty, 4);
    // One fewer than the rows with a file, because id 85 is listed twice. The four kinds add up:
    // 150 + 261 + 219 + 3 = 633.
    EXPECT_EQ(ids.size(), 632u);
    EXPECT_EQ(plain, 150);
    EXPECT_EQ(strips, 261);
    EXPECT_EQ(grids, 219);
    EXPECT_EQ(tiled, 3);
    for (int missing : {42, 61, 83, 380, 381}) EXPECT_EQ(FindImageRow(missing), nullptr) << missing;
    for (int i = kImageRowCount - 4; i < kImageRowCount; ++i) EXPECT_EQ(g_ImageRows[i].file, nullptr);
}

// Expected values of one table row; ext is null where the picture is a single file and not a set
// of tiles.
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
        if (c.ext)
            EXPECT_STREQ(row->tileExtension, c.ext) << c.id;
        else
            EXPECT_EQ(row->tileExtension, nullptr) << c.id;
        EXPECT_EQ(row->tilesAcross, c.across) << c.id;
        EXPECT_EQ(row->tilesDown, c.down) << c.id;
    }
}

TEST(ImageTableRows, LookupFollowsTableOrderNotPosition) {
    // The row at index 85 holds id 62, so using an id as an index would return the wrong picture.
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

// For a strip, GetImage, GetFrames and GetStrip return the same object. A getter asked for a kind
// that the row does not have returns null, as does an id without a row.
TEST_F(ImageTableTest, GettersByKind) {
    MakeGridPng("btn_green.png", 3, 1, 8, 6);
    MakeGridPng("InventoryItems.png", 10, 14, 4, 3);
    EXPECT_EQ(table->GetFrames(42), nullptr);
    EXPECT_EQ(table->GetImage(-1), nullptr);
    EXPECT_EQ(table->GetFrames(355), nullptr);  // plain image has no frames
    EXPECT_EQ(table->GetStrip(608), nullptr);   // a grid is no strip
    EXPECT_EQ(table->GetFileName(42), nullptr);
    EXPECT_STREQ(table->GetFileName(296), "btn_green.png");

    qevImageStrip* strip = table->GetStrip(296);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetFrameCount(), 3);
    EXPECT_EQ(strip->GetFrameWidth(), 8);
    EXPECT_EQ(table->GetImage(296), strip);
    EXPECT_EQ(table->GetFrames(296), strip);

    qevImageGrid* grid = table->GetFrames(608);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColumns(), 10);
    EXPECT_EQ(grid->GetFrameCount(), 140);
    EXPECT_EQ(grid->GetFrameWidth(), 4);
    EXPECT_EQ(grid->GetFrameHeight(), 3);
    EXPECT_EQ(table->GetImage(608), grid);
    // A strip can also be handed out as a grid, so the cast is what shows that this one is no
    // strip.
    EXPECT_EQ(dynamic_cast<qevImageStrip*>(grid), nullptr);
}

TEST_F(ImageTableTest, TiledGridIsAssembledFromItsTiles) {
    // "bigheads" 12 x 50 frames over 2 x 1 tiles: 6 x 50 frames of 2 x 2 in each tile.
    MakeGridPng("bigheads00.png", 6, 50, 2, 2);
    // The two digits in the file name are the tile's column and row, so 2 x 1 tiles are 00 and 10.
    // Together they hold 2 x 6 x 50 = 600 frames.
    MakeGridPng("bigheads10.png", 6, 50, 2, 2);
    qevImageGrid* grid = table->GetFrames(21);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsTiled());
    EXPECT_EQ(grid->GetFrameCount(), 600);
    EXPECT_EQ(grid->GetFrameWidth(), 2);
    EXPECT_EQ(table->GetFrames(21), grid);
    EXPECT_EQ(Log().find("Missing Graphic"), std::string::npos);
}

TEST_F(ImageTableTest, CreatedOnFirstUseAndShared) {
    MakeGridPng("InventoryItems.png", 10, 14, 4, 3);
    MakeGridPng("btn_green.png", 3, 1, 8, 6);
    MakePlainPng("radioblank.png", 7, 5, 200);
    CImageRow* row = FindImageRow(608);
    // The row holds no object until the first fetch; the second fetch returns the same one and
    // raises the use count to 2.
    EXPECT_EQ(row->grid, nullptr);
    qevImageGrid* first = table->GetFrames(608);
    EXPECT_EQ(row->grid, first);
    qevImageGrid* second = table->GetFrames(608);
    EXPECT_EQ(first, second);
    EXPECT_EQ(row->useCount, 2);

    // Strips come back shared without counting a use.
    CImageRow* stripRow = FindImageRow(296);
    EXPECT_EQ(stripRow->strip, nullptr);
    EXPECT_EQ(table->GetFrames(296), table->GetFrames(296));
    EXPECT_NE(stripRow->strip, nullptr);
    EXPECT_EQ(stripRow->useCount, 0);

    qevImage* plain = table->GetImage(355);
    EXPECT_EQ(plain, table->GetImage(355));
    EXPECT_EQ(plain->GetWidth(), 7);
    EXPECT_EQ(plain->GetHeight(), 5);
    EXPECT_EQ(FindImageRow(355)->useCount, 2);
    EXPECT_EQ(Log().find("Missing Graphic"), std::string::npos);
}

TEST_F(ImageTableTest, MissingFileGivesTheBlankStandInAndOneLogLine) {
    // Nothing was written for id 464, so a blank picture of 100 x 100 takes its place and the
    // caller does not get null.
    qevImage* image = table->GetImage(464);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 100);
    EXPECT_EQ(image->GetHeight(), 100);
    EXPECT_EQ(table->GetImage(464), image);  // shared: not looked for again
    qevImageGrid* grid = table->GetFrames(608);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetFrameWidth(), 10);  // 100 x 100 cut into 10 x 14
    EXPECT_EQ(grid->GetFrameHeight(), 7);
    std::string log = Log();
    EXPECT_EQ(CountOf(log, " Missing Graphic -> adoptbg.jpg"), 1) << log;
    EXPECT_EQ(CountOf(log, " Missing Graphic -> InventoryItems.png"), 1) << log;
    EXPECT_EQ(CountOf(log, "Missing Graphic"), 2) << log;
}

TEST_F(ImageTableTest, ReleaseFreesCountedObjectsOnly) {
    MakeGridPng("btn_green.png", 3, 1, 8, 6);
    MakeGridPng("InventoryItems.png", 10, 14, 4, 3);
    qevImageGrid* strip = table->GetFrames(296);  // strip fetched as frames: use count 0
    table->Release(296);
    // The strip has no counted use to give back, so Release leaves it loaded.
    EXPECT_EQ(FindImageRow(296)->strip, strip);

    ASSERT_NE(table->GetFrames(608), nullptr);
    // Giving back the one counted use frees the grid and clears the row's pointer.
    table->Release(608);
    EXPECT_EQ(FindImageRow(608)->grid, nullptr);
    EXPECT_EQ(FindImageRow(608)->useCount, 0);
    // Next use reads the file again.
    MakeGridPng("InventoryItems.png", 10, 14, 5, 2);
    qevImageGrid* reloaded = table->GetFrames(608);
    ASSERT_NE(reloaded, nullptr);
    // The file was rewritten with frames 5 wide, so a 4 here would mean that the old grid was
    // kept.
    EXPECT_EQ(reloaded->GetFrameWidth(), 5);
    EXPECT_EQ(FindImageRow(608)->useCount, 1);

    table->Release(42);  // no row: nothing
    table->Release(-3);
}

TEST_F(ImageTableTest, ShutdownFreesEverything) {
    MakeGridPng("btn_green.png", 3, 1, 8, 6);
    table->GetFrames(296);
    table->GetFrames(7);
    table->GetImage(0);
    CImageTable::DestroyInstance();
    EXPECT_EQ(FindImageRow(296)->strip, nullptr);
    EXPECT_EQ(FindImageRow(7)->grid, nullptr);
    EXPECT_EQ(FindImageRow(0)->image, nullptr);
    EXPECT_EQ(FindImageRow(7)->useCount, 1);  // counts are left as they were
    EXPECT_EQ(FindImageRow(0)->useCount, 1);
    // The table comes back empty and loads again on demand.
    table = CImageTable::GetInstance();
    qevImageGrid* again = table->GetFrames(296);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetFrameWidth(), 8);
    // A leftover count with nothing loaded releases safely and reloads.
    table->Release(7);
    EXPECT_EQ(FindImageRow(7)->useCount, 0);
    EXPECT_NE(table->GetFrames(7), nullptr);
}

TEST_F(ImageTableTest, DrawHelpers) {
    MakeGridPng("btn_green.png", 3, 1, 8, 6);         // frames red 10, 20, 30
    MakeGridPng("InventoryItems.png", 10, 14, 4, 3);  // frame 7 red 80
    MakePlainPng("radioblank.png", 7, 5, 200);

    // Strip: frame 0, opaque and at natural size whatever alpha and scale say.
    table->Draw(296, 10, 20, 0.5f, 50);
    EXPECT_EQ(CountRed(0, 0, 60, 60, 10), 8 * 6);
    EXPECT_EQ(uitest::Red(10, 20), 10);
    EXPECT_EQ(uitest::Red(17, 25), 10);

    // Grid frame at full size and alpha.
    table->DrawFrame(608, 7, 100, 100, 1.0f, 100);
    EXPECT_EQ(CountRed(90, 90, 120, 120, 80), 4 * 3);
    EXPECT_EQ(uitest::Red(100, 100), 80);
    // Half alpha over black.
    table->DrawFrame(608, 7, 200, 100, 0.5f, 100);
    EXPECT_NEAR(uitest::Red(200, 100), 40, 3);
    // Twice the size.
    table->DrawFrame(608, 7, 300, 300, 1.0f, 200);
    // The box leaves room on all sides, so this checks the size and not the point the scaling
    // starts from.
    EXPECT_EQ(CountRed(280, 280, 330, 330, 80), 8 * 6);

    // Plain image: alpha, then scaled.
    table->Draw(355, 400, 100, 0.75f, 100);
    // 200 x 0.75 = 150, read at the first pixel and at (406, 104), the last of the 7 x 5.
    EXPECT_NEAR(uitest::Red(400, 100), 150, 3);
    EXPECT_NEAR(uitest::Red(406, 104), 150, 3);
    table->Draw(355, 500, 300, 1.0f, 200);
    EXPECT_EQ(CountRed(470, 270, 540, 330, 200), 14 * 10);

    // On a cleared buffer even the dimmest picture used here, red 10, lies outside the tolerance
    // of 2, so a single drawn pixel would lower the count.
    uitest::FillBackBuffer(0xFF000000);
    table->Draw(42, 0, 0, 1.0f, 100);   // no row: nothing
    table->DrawCentred(296, 100, 100);  // strip: nothing
    EXPECT_EQ(CountRed(0, 0, 1024, 768, 0), 1024 * 768);

    // Centred: 7 x 5 image from (97, 98); frame of 4 x 3 from (198, 199).
    table->DrawCentred(355, 100, 100);
    EXPECT_EQ(CountRed(90, 90, 110, 110, 200), 7 * 5);
    EXPECT_EQ(uitest::Red(97, 98), 200);
    EXPECT_EQ(uitest::Red(103, 102), 200);
    table->DrawCentred(608, 200, 200);
    EXPECT_EQ(CountRed(190, 190, 210, 210, 10), 4 * 3);  // frame 0
    EXPECT_EQ(uitest::Red(198, 199), 10);
    EXPECT_EQ(uitest::Red(201, 201), 10);
}

TEST_F(ImageTableTest, DialogFramesAndColours) {
    EXPECT_EQ(table->GetDialogFrame(1), table->GetFrames(352));
    EXPECT_EQ(table->GetDialogFrame(2), table->GetFrames(350));
    EXPECT_EQ(table->GetDialogFrame(0), table->GetFrames(351));
    EXPECT_NE(table->GetDialogFrame(2), table->GetDialogFrame(3));  // same file, two grids
    qevColor c;
    // Type 1 has a colour of its own, while 7 gets opaque white.
    GetDialogTextColor(c, 1);
    EXPECT_EQ(c, qevColor(5, 76, 128, 255));
    GetDialogTextColor(c, 7);
    EXPECT_EQ(c, qevColor(255, 255, 255, 255));
}

}  // namespace
