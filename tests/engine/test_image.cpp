// Loading, stand-ins, opacity tests, grids and alpha copies of images.
#include "EngineTestSupport.h"

using namespace hwtest;

namespace {

// Checks loading, sizes, frame rectangles, opacity and alpha copies of images by comparing exact
// pixels, rectangles and log text. Tests that need a picture first save it into m_dir, then make a
// qevImage, qevImageGrid or qevImageStrip by bare file name, so the file has to be written before
// the object is made. WritePng gives solid pictures, enough where only sizes or one colour matter;
// other tests set their own pixels. Blank images and alpha copies need no file.
class ImageTest : public EngineTest {
protected:
    // Writes a PNG of w x h filled with one ARGB value into the images folder.
    void WritePng(const std::string& name, int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_TRUE(SavePng(s, m_dir + "/" + name));
        SDL_FreeSurface(s);
    }
};

}  // namespace

TEST_F(ImageTest, EmptyNameGivesNoImage) {
    qevImage image("");
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_FALSE(image.HasAlpha());
    EXPECT_FALSE(image.IsOpaqueAt(0, 0));
    EXPECT_TRUE(Log().empty());
}

TEST_F(ImageTest, MissingFileBecomesATransparentStandInAndIsLoggedOnce) {
    qevImage image("nowhere.png");
    EXPECT_EQ(image.GetWidth(), 100);
    EXPECT_EQ(image.GetHeight(), 100);
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetSurface()->format->format, SDL_PIXELFORMAT_ARGB8888);
    // ASSERT stops at the first wrong pixel; EXPECT could report ten thousand of them.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(PixelAt(image.GetSurface(), x, y), 0u);
    EXPECT_FALSE(image.IsOpaqueAt(50, 50));
    // Copied before the grid below asks for the same missing name, so the count covers the first
    // image alone.
    std::string log = Log();
    EXPECT_NE(log.find(" Missing Graphic -> nowhere.png"), std::string::npos);
    // The first and last find agree only when the text occurs once; the check above rules out both
    // being npos.
    EXPECT_EQ(log.find("Missing Graphic"), log.rfind("Missing Graphic"));
    EXPECT_FALSE(qevImage::Exists("nowhere.png"));

    // A grid of the stand-in has frames of 100 / columns by 100 / rows.
    qevImageGrid grid("nowhere.png", 3, 7);
    // Divisions round down: 3 x 33 = 99 and 7 x 14 = 98, so the last column and the last two rows
    // of pixels belong to no frame.
    EXPECT_EQ(grid.GetFrameWidth(), 33);
    EXPECT_EQ(grid.GetFrameHeight(), 14);
}

TEST_F(ImageTest, PngKeepsItsPixelsAsArgb8888) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    PixelAt(s, 1, 0) = Argb(128, 10, 20, 30);
    PixelAt(s, 2, 1) = Argb(255, 250, 0, 5);
    ASSERT_TRUE(SavePng(s, m_dir + "/dots.png"));
    SDL_FreeSurface(s);
    EXPECT_TRUE(qevImage::Exists("dots.png"));
    qevImage image("dots.png");
    ASSERT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetSurface()->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(PixelAt(image.GetSurface(), 1, 0), Argb(128, 10, 20, 30));
    EXPECT_EQ(PixelAt(image.GetSurface(), 2, 1), Argb(255, 250, 0, 5));
    EXPECT_FALSE(image.IsOpaqueAt(0, 0));
    // Half-transparent counts as opaque here: alpha 128 passes, alpha 0 does not.
    EXPECT_TRUE(image.IsOpaqueAt(1, 0));
    EXPECT_FALSE(image.IsOpaqueAt(-1, 0));
}

TEST_F(ImageTest, JpegHasAlphaAndIsOpaqueInsideOnly) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 50));
    // JPEG is lossy, so only size and opacity are checked afterwards, not colours.
    ASSERT_EQ(IMG_SaveJPG(s, (m_dir + "/photo.jpg").c_str(), 90), 0);
    SDL_FreeSurface(s);
    qevImage image("photo.jpg");
    ASSERT_EQ(image.GetWidth(), 8);
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_TRUE(image.IsOpaqueAt(0, 0));
    EXPECT_TRUE(image.IsOpaqueAt(7, 5));
    EXPECT_FALSE(image.IsOpaqueAt(8, 0));
    EXPECT_FALSE(image.IsOpaqueAt(0, 6));
}

TEST_F(ImageTest, BlankImages) {
    qevImage withAlpha(4, 3, true), without(4, 3, false);
    EXPECT_EQ(withAlpha.GetWidth(), 4);
    EXPECT_TRUE(withAlpha.HasAlpha());
    EXPECT_FALSE(without.HasAlpha());
    EXPECT_FALSE(withAlpha.IsOpaqueAt(1, 1));
    EXPECT_TRUE(without.IsOpaqueAt(1, 1));
    EXPECT_FALSE(without.IsOpaqueAt(4, 1));
    // Blank images are ABGR while loaded PNGs are ARGB; alpha is the top byte in both, but red and
    // blue change places.
    EXPECT_EQ(withAlpha.GetSurface()->format->format, SDL_PIXELFORMAT_ABGR8888);
}

TEST_F(ImageTest, FrameRectsAreClamped) {
    WritePng("frames.png", 96, 96, Argb(255, 1, 1, 1));
    qevImageGrid grid("frames.png", 3, 2);  // 32 x 48 frames
    qevRect r;
    // Only the row is clamped: 7 % 3 gives column 1, and 7 / 3 = 2 is held to the last row, 1. The
    // result is frame 4's rectangle, not the last frame's.
    grid.GetFrameRect(7, r);
    EXPECT_EQ(r, (qevRect{32, 48, 64, 96}));
    grid.GetFrameRect(5, r);
    EXPECT_EQ(r, (qevRect{64, 48, 96, 96}));
    grid.GetCellRect(9, 9, r);
    EXPECT_EQ(r, (qevRect{64, 48, 96, 96}));
    grid.GetFrameRect(-4, r);
    EXPECT_EQ(r, (qevRect{0, 0, 32, 48}));
    grid.GetCellRect(-1, -3, r);
    EXPECT_EQ(r, (qevRect{0, 0, 32, 48}));

    qevImageGrid tall("frames.png", 3, 5);
    tall.GetFrameRect(7, r);  // 32 x 19 frames: frame 7 is column 1 of row 2
    EXPECT_EQ(r, (qevRect{32, 38, 64, 57}));

    qevImageGrid none("frames.png", 0, 0);  // no columns: one column
    EXPECT_EQ(none.GetColumns(), 1);
    EXPECT_EQ(none.GetFrameWidth(), 96);
    // With one column, frame 3 would be row 3, which is clamped to row 0: the whole picture.
    none.GetFrameRect(3, r);
    EXPECT_EQ(r, (qevRect{0, 0, 96, 96}));

    qevImageStrip strip("frames.png", 4);
    EXPECT_EQ(strip.GetFrameCount(), 4);
    strip.GetFrameRect(2, r);
    EXPECT_EQ(r, (qevRect{48, 0, 72, 96}));
}

TEST_F(ImageTest, TiledGridPicksTheTileOfACell) {
    WritePng("bigheads00.png", 60, 100, Argb(255, 10, 0, 0));
    WritePng("bigheads10.png", 60, 100, Argb(255, 20, 0, 0));
    // Two tiles across and one down share 12 x 50 cells, so each tile holds 6 columns and a cell
    // is 60 / 6 by 100 / 50 pixels. The digits in the file names are tile column, then tile row.
    qevImageGrid grid("bigheads", ".png", 2, 1, 12, 50);
    EXPECT_TRUE(grid.IsTiled());
    EXPECT_EQ(grid.GetFrameWidth(), 10);
    EXPECT_EQ(grid.GetFrameHeight(), 2);
    qevRect r;
    grid.GetCellRect(7, 3, r);  // cell (1, 3) of tile 1
    EXPECT_EQ(r, (qevRect{10, 6, 20, 8}));
    // GetCellRect also selects the tile that GetSurface returns, so the rectangle must be asked
    // for first; the red values 10 and 20 tell the tiles apart.
    EXPECT_EQ(Byte(PixelAt(grid.GetSurface(), 0, 0), 16), 20u);
    grid.GetCellRect(2, 0, r);
    EXPECT_EQ(Byte(PixelAt(grid.GetSurface(), 0, 0), 16), 10u);
    EXPECT_EQ(r, (qevRect{20, 0, 30, 2}));
    grid.GetFrameRect(12 * 3 + 7, r);
    EXPECT_EQ(r, (qevRect{10, 6, 20, 8}));
    EXPECT_TRUE(grid.IsOpaqueAtCell(7, 3, 0, 0));
    // The cell starts at x = 10 in its tile, so an offset of -11 lands at -1, outside the picture.
    EXPECT_FALSE(grid.IsOpaqueAtCell(7, 3, -11, 0));
}

TEST_F(ImageTest, TiledGridWithMissingTilesStillWorks) {
    qevImageGrid grid("gone", ".png", 2, 2, 4, 4);
    qevRect r;
    // Each tile holds 2 x 2 cells, so cell (3, 3) falls in tile (1, 1), the one named in the log.
    grid.GetCellRect(3, 3, r);
    EXPECT_EQ(grid.GetSurface()->w, 100);
    EXPECT_FALSE(grid.IsOpaqueAtFrame(15, 1, 1));
    EXPECT_NE(Log().find(" Missing Graphic -> gone11.png"), std::string::npos);
}

TEST_F(ImageTest, CopyAlphaFromCopiesOnlyTheOverlap) {
    qevImage dst(4, 4, true), src(3, 3, true), noAlpha(3, 3, false);
    SDL_FillRect(dst.GetSurface(), nullptr, 0x00112233);
    SDL_FillRect(src.GetSurface(), nullptr, 0xAB445566);
    // Placed at (2, 1), the 3 x 3 source runs past the right edge, leaving columns 2 to 3 and rows
    // 1 to 3. Only the top byte changes: 0x00112233 becomes 0xAB112233.
    dst.CopyAlphaFrom(&src, 2, 1, nullptr);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool inside = x >= 2 && y >= 1;
            EXPECT_EQ(PixelAt(dst.GetSurface(), x, y), inside ? 0xAB112233u : 0x00112233u) << x << "," << y;
        }
    qevImage other(4, 4, true);
    other.CopyAlphaFrom(&noAlpha, 0, 0, nullptr);
    // A source without alpha changes nothing; treating it as opaque would give 0xFF000000.
    EXPECT_EQ(PixelAt(other.GetSurface(), 0, 0), 0u);
    // The last two numbers are right and bottom, not a size, so this is the single pixel (1, 1)
    // and the neighbour at (1, 0) stays clear.
    qevRect part{1, 1, 2, 2};
    other.CopyAlphaFrom(&src, 0, 0, &part);
    EXPECT_EQ(PixelAt(other.GetSurface(), 0, 0), 0xAB000000u);
    EXPECT_EQ(PixelAt(other.GetSurface(), 1, 0), 0u);
}
