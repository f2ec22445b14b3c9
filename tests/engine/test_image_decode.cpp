// Reading pictures row by row, and on worker threads: the runs come out as the whole
// surface's did, in every layout a file decodes to; pictures read ahead are the ones
// images take; deferred grids know their size from the header and read their pixels
// on first use.
#include <cstring>
#include <filesystem>
#include <random>
#include <memory>
#include <thread>

#include "DecodeCompare.h"
#include "ScratchDir.h"
#include "EngineTestSupport.h"
#include "engine/qevImageDecode.h"

using namespace hwtest;

namespace {

// Pixels of figure-like rows: clear stretches, opaque ones, soft edges and short gaps,
// chosen by a small walk so that every length of run turns up. The class of each pixel
// is 0 clear, 1 partial, 2 opaque.
std::vector<int> Classes(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<int> out(size_t(w) * h);
    int cls = 0;
    for (int& c : out) {
        if (rng() % 6 == 0) cls = int(rng() % 3);
        c = cls;
    }
    return out;
}

// A surface of the layout, with random colours over the classes; for an indexed layout
// the palette holds clear, partial and opaque entries (alpha of partial ones random).
SDL_Surface* RandomSurface(Uint32 layout, int w, int h, uint32_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(layout), layout);
    if (!s) return nullptr;
    std::mt19937 rng(seed * 7 + 1);
    const std::vector<int> classes = Classes(w, h, seed);
    const uint8_t alphaOf[3] = {0, 0, 255};
    if (s->format->palette) {
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            const uint8_t partial = uint8_t(1 + rng() % 254);
            colours[i] =
                SDL_Color{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), i % 3 == 1 ? partial : alphaOf[i % 3]};
        }
        SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
    }
    SDL_LockSurface(s);
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const int cls = classes[size_t(y) * w + x];
            if (s->format->BitsPerPixel < 8) {
                // Four-bit indices: the class picks an entry of its kind.
                const uint8_t index = uint8_t((cls + 3 * (rng() % 5)) & 0xF);
                uint8_t& byte = row[x / 2];
                byte = x % 2 ? uint8_t((byte & 0x0F) | index << 4) : uint8_t((byte & 0xF0) | index);
                continue;
            }
            if (s->format->palette) {
                row[x] = uint8_t(cls + 3 * (rng() % 85));
                continue;
            }
            const uint8_t a = cls == 1 ? uint8_t(1 + rng() % 254) : alphaOf[cls];
            // Clear pixels all alike (black), as the files of the game have them.
            const uint32_t v = cls == 0 && s->format->Amask
                                   ? SDL_MapRGBA(s->format, 0, 0, 0, 0)
                                   : SDL_MapRGBA(s->format, uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), a);
            std::memcpy(row + x * bpp, &v, size_t(bpp));
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

struct Layout {
    const char* name;
    Uint32 format;
    bool colourKey;  // index 3 (or the colour of the first pixel) is the key
};

}  // namespace

class ImageDecodeTest : public EngineTest {};

// Every layout SDL_image hands out (and a few it could), with and without a colour key,
// widths that end a row at every place of four pixels, and bands of every kind: the runs
// read row by row are the whole converted surface's, run for run and byte for byte.
TEST_F(ImageDecodeTest, RowsReadAsTheWholeSurfaceInEveryLayout) {
    // clang-format off
    const Layout layouts[] = {
        {"index8", SDL_PIXELFORMAT_INDEX8, false},   {"index8 keyed", SDL_PIXELFORMAT_INDEX8, true},
        {"index4", SDL_PIXELFORMAT_INDEX4LSB, false}, {"abgr8888", SDL_PIXELFORMAT_ABGR8888, false},
        {"abgr8888 keyed", SDL_PIXELFORMAT_ABGR8888, true}, {"argb8888", SDL_PIXELFORMAT_ARGB8888, false},
        {"rgba8888", SDL_PIXELFORMAT_RGBA8888, false}, {"bgra8888", SDL_PIXELFORMAT_BGRA8888, false},
        {"rgb888", SDL_PIXELFORMAT_RGB888, false},    {"rgb24", SDL_PIXELFORMAT_RGB24, false},
        {"bgr24", SDL_PIXELFORMAT_BGR24, false},      {"rgb24 keyed", SDL_PIXELFORMAT_RGB24, true},
        {"rgb565", SDL_PIXELFORMAT_RGB565, false},    {"argb4444", SDL_PIXELFORMAT_ARGB4444, false},
        {"argb1555", SDL_PIXELFORMAT_ARGB1555, false},
    };
    // clang-format on
    const int sizes[][2] = {{1, 3}, {3, 2}, {5, 7}, {17, 9}, {64, 12}, {301, 23}};
    uint32_t seed = 1;
    for (const Layout& layout : layouts) {
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            for (int band : {0, 1, 4, w / 3, w - 1, w, w + 3}) {
                SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(w) + "x" + std::to_string(h) + " band " +
                             std::to_string(band));
                ++seed;
                SDL_Surface* a = RandomSurface(layout.format, w, h, seed);
                SDL_Surface* b = RandomSurface(layout.format, w, h, seed);
                ASSERT_TRUE(a && b);
                if (layout.colourKey) {
                    Uint32 key = 3;
                    if (!a->format->palette) std::memcpy(&key, a->pixels, a->format->BytesPerPixel);
                    SDL_SetColorKey(a, SDL_TRUE, key);
                    SDL_SetColorKey(b, SDL_TRUE, key);
                }
                qevDecodedPicture rows = qevPictures::FromDecoded(a, band);
                qevDecodedPicture whole = qevPictures::FromDecodedWhole(b, band);
                EXPECT_TRUE(SamePicture(rows, whole));
                rows.Free();
                whole.Free();
            }
        }
    }
}

// Clear pixels of two values keep the picture a whole surface (the box shrink averages
// their colour), read either way; so does a row of them that comes after rows of runs.
TEST_F(ImageDecodeTest, ClearPixelsOfTwoValuesKeepTheSurface) {
    for (int row : {0, 5, 9}) {
        SCOPED_TRACE(row);
        SDL_Surface* a = RandomSurface(SDL_PIXELFORMAT_ARGB8888, 40, 10, 77);
        SDL_Surface* b = RandomSurface(SDL_PIXELFORMAT_ARGB8888, 40, 10, 77);
        for (SDL_Surface* s : {a, b}) {
            PixelAt(s, 0, 0) = 0;
            PixelAt(s, 39, row) = 0x00FFFFFFu;
        }
        qevDecodedPicture rows = qevPictures::FromDecoded(a, 8);
        qevDecodedPicture whole = qevPictures::FromDecodedWhole(b, 8);
        EXPECT_EQ(rows.sprite, nullptr);
        ASSERT_NE(rows.surface, nullptr);
        EXPECT_TRUE(SamePicture(rows, whole));
        rows.Free();
        whole.Free();
    }
}

// Files as the game has them: palette pictures with one clear index or translucent
// entries, 32-bit pictures, a photograph, a tiled sheet, a missing file.
TEST_F(ImageDecodeTest, FilesReadAsTheWholeSurface) {
    const std::string images = std::string(HW_SOURCE_DIR) + "/assets/images/";
    SDL_Surface* rgba = RandomSurface(SDL_PIXELFORMAT_ABGR8888, 130, 40, 5);
    ASSERT_TRUE(SavePng(rgba, m_dir + "/rgba.png"));
    ASSERT_EQ(IMG_SaveJPG(rgba, (m_dir + "/photo.jpg").c_str(), 90), 0);
    SDL_FreeSurface(rgba);
    SDL_Surface* indexed = RandomSurface(SDL_PIXELFORMAT_INDEX8, 70, 33, 6);
    ASSERT_EQ(SDL_SaveBMP(indexed, (m_dir + "/indexed.bmp").c_str()), 0);
    SDL_FreeSurface(indexed);
    struct Case {
        std::vector<std::string> paths;
        int columns, tilesAcross;
    };
    const std::vector<Case> cases = {
        {{images + "female_actions00.png"}, 15, 1},
        {{images + "female_heads00.png", images + "female_heads10.png"}, 24, 2},
        {{images + "carrying.png"}, 13, 1},
        {{images + "focus_circle.png"}, 0, 1},
        {{images + "MapX0Y0.jpg"}, 0, 1},
        {{m_dir + "/rgba.png"}, 7, 1},
        {{m_dir + "/photo.jpg"}, 0, 1},
        {{m_dir + "/indexed.bmp"}, 3, 1},
        {{m_dir + "/none.png"}, 4, 1},
        {{m_dir + "/rgba.png", m_dir + "/none.png"}, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paths[0]);
        qevPictureRequest request;
        request.paths = c.paths;
        request.columns = c.columns;
        request.tilesAcross = c.tilesAcross;
        std::vector<qevDecodedPicture> rows = qevPictures::Decode(request);
        std::vector<qevDecodedPicture> whole = qevPictures::DecodeWhole(request);
        ASSERT_EQ(rows.size(), c.paths.size());
        ASSERT_EQ(whole.size(), c.paths.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(SamePicture(rows[i], whole[i])) << c.paths[i];
            EXPECT_EQ(rows[i].missing, c.paths[i].find("none") != std::string::npos);
            rows[i].Free();
            whole[i].Free();
        }
    }
}

// Requests read ahead on the worker threads come back as reading them here gives them;
// a request asked for twice is read once; one never asked for is not there to take.
TEST_F(ImageDecodeTest, PrefetchedPicturesAreTheOnesReadHere) {
    std::vector<qevPictureRequest> requests;
    for (int i = 0; i < 9; ++i) {
        SDL_Surface* s = RandomSurface(i % 2 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888, 90 + i, 31, 40 + i);
        const std::string path = m_dir + "/p" + std::to_string(i) + ".png";
        ASSERT_TRUE(SavePng(s, path));
        SDL_FreeSurface(s);
        qevPictureRequest r;
        r.paths = {path};
        r.columns = 1 + i;
        requests.push_back(r);
    }
    for (const qevPictureRequest& r : requests) qevPictures::Prefetch(r);
    qevPictures::Prefetch(requests[0]);
    std::vector<qevDecodedPicture> out;
    qevPictureRequest other = requests[0];
    other.columns = 99;
    EXPECT_FALSE(qevPictures::Take(other, out));
    // Taken in another order than asked: some still waiting, some being read, some done.
    for (int i : {8, 0, 4, 1, 7, 2, 6, 3, 5}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(qevPictures::Take(requests[size_t(i)], out));
        ASSERT_EQ(out.size(), 1u);
        std::vector<qevDecodedPicture> here = qevPictures::Decode(requests[size_t(i)]);
        EXPECT_TRUE(SamePicture(out[0], here[0]));
        out[0].Free();
        here[0].Free();
        EXPECT_FALSE(qevPictures::Take(requests[size_t(i)], out));  // taken once
    }
    // Dropped unread: nothing is left to take, and the workers end.
    qevPictures::Prefetch(requests[3]);
    qevPictures::DropPrefetched();
    EXPECT_FALSE(qevPictures::Take(requests[3], out));
}

// An image made after its file was read ahead takes what the worker read: the file may
// be gone by then. The path was looked up when it was asked for.
TEST_F(ImageDecodeTest, AnImageTakesItsPrefetchedFile) {
    SDL_Surface* s = RandomSurface(SDL_PIXELFORMAT_ABGR8888, 60, 20, 9);
    ASSERT_TRUE(SavePng(s, m_dir + "/ahead.png"));
    ASSERT_TRUE(SavePng(s, m_dir + "/sheet.png"));
    SDL_FreeSurface(s);
    qevImage::Prefetch("ahead.png");
    qevImageGrid::Prefetch("sheet.png", 6);
    qevImage reference("ahead.png");  // before the file goes: this one takes the prefetched read
    qevPictures::EndWorkers();        // the sheet is read too before its file goes
    std::filesystem::remove(m_dir + "/ahead.png");
    std::filesystem::remove(m_dir + "/sheet.png");
    qevImageGrid grid("sheet.png", 6, 2);
    EXPECT_EQ(reference.GetWidth(), 60);
    EXPECT_EQ(grid.GetWidth(), 60);
    EXPECT_EQ(grid.GetFrameWidth(), 10);
    ASSERT_NE(grid.Impl()->sprite, nullptr);
    EXPECT_EQ(grid.Impl()->sprite->BandWidth(), 10);
    EXPECT_EQ(Log().find("Missing Graphic"), std::string::npos);
    qevImage gone("ahead.png");  // asked for again: read now, and missing
    EXPECT_EQ(gone.GetWidth(), 100);
    EXPECT_NE(Log().find("Missing Graphic -> ahead.png"), std::string::npos);
}

// A deferred grid answers its size from the file's header without reading the pixels;
// they are read on first use and are a plain grid's. A file gone by then is a clear
// stand-in of the size already handed out.
TEST_F(ImageDecodeTest, DeferredGridsReadTheirPixelsOnFirstUse) {
    SDL_Surface* s = RandomSurface(SDL_PIXELFORMAT_ABGR8888, 120, 45, 12);
    ASSERT_TRUE(SavePng(s, m_dir + "/late.png"));
    ASSERT_TRUE(SavePng(s, m_dir + "/gone.png"));
    ASSERT_EQ(IMG_SaveJPG(s, (m_dir + "/late.jpg").c_str(), 90), 0);
    SDL_FreeSurface(s);

    std::unique_ptr<qevImageGrid> late(qevImageGrid::Deferred("late.png", 8, 3));
    EXPECT_TRUE(late->IsDeferred());
    EXPECT_EQ(late->GetFrameCount(), 24);
    EXPECT_EQ(late->GetFrameWidth(), 15);
    EXPECT_EQ(late->GetFrameHeight(), 15);
    EXPECT_EQ(late->GetWidth(), 120);
    qevRect cell;
    late->GetCellRect(2, 1, cell);
    EXPECT_EQ(cell.left, 30);
    EXPECT_EQ(cell.top, 15);
    EXPECT_TRUE(late->IsDeferred());  // sizes need no pixels
    qevImageGrid plain("late.png", 8, 3);
    ASSERT_NE(late->Impl(), nullptr);  // pixels: read now
    EXPECT_FALSE(late->IsDeferred());
    ASSERT_TRUE(late->Impl()->sprite && plain.Impl()->sprite);
    EXPECT_TRUE(SameRuns(*late->Impl()->sprite, *plain.Impl()->sprite));

    // A photograph's header gives its size too.
    std::unique_ptr<qevImageGrid> photo(qevImageGrid::Deferred("late.jpg", 4, 1));
    EXPECT_EQ(photo->GetFrameWidth(), 30);
    EXPECT_EQ(photo->GetHeight(), 45);
    EXPECT_TRUE(photo->IsDeferred());
    qevImageGrid plainPhoto("late.jpg", 4, 1);
    ASSERT_TRUE(photo->Impl()->sprite && plainPhoto.Impl()->sprite);
    EXPECT_TRUE(SameRuns(*photo->Impl()->sprite, *plainPhoto.Impl()->sprite));

    // No header to read the size from: the first size asked for reads the picture.
    SDL_Surface* b = RandomSurface(SDL_PIXELFORMAT_INDEX8, 36, 10, 14);
    ASSERT_EQ(SDL_SaveBMP(b, (m_dir + "/late.bmp").c_str()), 0);
    SDL_FreeSurface(b);
    std::unique_ptr<qevImageGrid> bitmap(qevImageGrid::Deferred("late.bmp", 4, 1));
    EXPECT_TRUE(bitmap->IsDeferred());
    EXPECT_EQ(bitmap->GetFrameWidth(), 9);
    EXPECT_FALSE(bitmap->IsDeferred());

    std::unique_ptr<qevImageGrid> gone(qevImageGrid::Deferred("gone.png", 6, 5));
    EXPECT_EQ(gone->GetFrameWidth(), 20);
    std::filesystem::remove(m_dir + "/gone.png");
    EXPECT_FALSE(gone->IsOpaqueAtFrame(0, 5, 5));
    EXPECT_EQ(gone->GetWidth(), 120);
    EXPECT_EQ(gone->GetFrameHeight(), 9);
    EXPECT_NE(Log().find("Missing Graphic -> gone.png"), std::string::npos);

    // A missing file from the start is the usual stand-in.
    std::unique_ptr<qevImageGrid> none(qevImageGrid::Deferred("none.png", 10, 10));
    EXPECT_EQ(none->GetWidth(), 100);
    EXPECT_EQ(none->GetFrameWidth(), 10);
}

// A deferred grid read ahead takes the worker's pixels, and the pointer handed out
// before stays the grid.
TEST_F(ImageDecodeTest, ADeferredGridTakesItsPrefetchedFile) {
    SDL_Surface* s = RandomSurface(SDL_PIXELFORMAT_INDEX8, 64, 32, 13);
    ASSERT_EQ(SDL_SaveBMP(s, (m_dir + "/later.bmp").c_str()), 0);
    ASSERT_EQ(SDL_SaveBMP(s, (m_dir + "/copy.bmp").c_str()), 0);
    SDL_FreeSurface(s);
    std::unique_ptr<qevImageGrid> grid(qevImageGrid::Deferred("later.bmp", 4, 2));
    qevImageGrid::Prefetch("later.bmp", 4);
    qevImageGrid plain("copy.bmp", 4, 2);
    qevPictures::EndWorkers();  // read before its file goes
    std::filesystem::remove(m_dir + "/later.bmp");
    grid->Resolve();
    EXPECT_EQ(grid->GetFrameWidth(), 16);
    ASSERT_TRUE(grid->Impl()->sprite && plain.Impl()->sprite);
    EXPECT_TRUE(SameRuns(*grid->Impl()->sprite, *plain.Impl()->sprite));
    EXPECT_EQ(Log().find("Missing Graphic"), std::string::npos);
}

// The headers that give a size and those that do not: a photograph's frame header after
// other headers, one that is cut off, a PNG of another kind of first chunk.
TEST_F(ImageDecodeTest, HeaderSizes) {
    SDL_Surface* s = RandomSurface(SDL_PIXELFORMAT_RGB24, 33, 17, 3);
    ASSERT_EQ(IMG_SaveJPG(s, (m_dir + "/a.jpg").c_str(), 80), 0);
    ASSERT_TRUE(SavePng(s, m_dir + "/a.png"));
    SDL_FreeSurface(s);
    int w = 0, h = 0;
    EXPECT_TRUE(qevPictures::ReadHeaderSize(m_dir + "/a.jpg", w, h));
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, 17);
    EXPECT_TRUE(qevPictures::ReadHeaderSize(m_dir + "/a.png", w, h));
    EXPECT_EQ(w, 33);
    const std::string jpeg = ReadFile(m_dir + "/a.jpg"), png = ReadFile(m_dir + "/a.png");
    // A long comment before the frame header is stepped over.
    std::string commented = jpeg.substr(0, 2) + "\xFF\xFE" + std::string(1, char(0x30)) + std::string(1, char(0x02)) +
                            std::string(0x3000, 'c') + jpeg.substr(2);
    ScratchDir::WriteFile(m_dir + "/c.jpg", commented);
    w = h = 0;
    EXPECT_TRUE(qevPictures::ReadHeaderSize(m_dir + "/c.jpg", w, h));
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, 17);
    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"cut.jpg", jpeg.substr(0, 40)},
        {"cut.png", png.substr(0, 20)},
        {"wide.png", png.substr(0, 16) + std::string("\x00\x01\x00\x00", 4) + png.substr(20)},
        {"zero.png", png.substr(0, 16) + std::string(4, '\0') + png.substr(20)},
        {"chunk.png", png.substr(0, 12) + "IDAT" + png.substr(16)},
        {"text.txt", "just some words, long enough to be read"},
    };
    for (const auto& r : refused) {
        ScratchDir::WriteFile(m_dir + "/" + r.name, r.bytes);
        EXPECT_FALSE(qevPictures::ReadHeaderSize(m_dir + "/" + r.name, w, h)) << r.name;
    }
    EXPECT_FALSE(qevPictures::ReadHeaderSize(m_dir + "/none.png", w, h));
}

// A batch defers the images and grids made in it and reads their files on the worker
// threads; closing it reads every one in as a plain image reads it, and logs the missing
// ones in the order they were made. An image deleted inside the batch is simply gone.
TEST_F(ImageDecodeTest, ABatchReadsItsPicturesAhead) {
    for (int i = 0; i < 4; ++i) {
        SDL_Surface* s = RandomSurface(i % 2 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888, 80, 24, 60 + i);
        ASSERT_TRUE(SavePng(s, m_dir + "/b" + std::to_string(i) + ".png"));
        SDL_FreeSurface(s);
    }
    qevImage::OpenBatch();
    auto image = std::make_unique<qevImage>("b0.png");
    auto grid = std::make_unique<qevImageGrid>("b1.png", 8, 2);
    auto strip = std::make_unique<qevImageStrip>("b2.png", 4);
    auto gone = std::make_unique<qevImage>("b3.png");
    auto missing1 = std::make_unique<qevImage>("first-missing.png");
    auto missing2 = std::make_unique<qevImageGrid>("second-missing.png", 2, 2);
    EXPECT_TRUE(image->IsDeferred() && grid->IsDeferred() && strip->IsDeferred());
    EXPECT_EQ(grid->GetFrameWidth(), 10);  // from the header: still deferred
    EXPECT_TRUE(grid->IsDeferred());
    gone.reset();
    qevImage::CloseBatch();
    for (const qevImage* i : {static_cast<const qevImage*>(image.get()), static_cast<const qevImage*>(grid.get()),
                              static_cast<const qevImage*>(strip.get()), static_cast<const qevImage*>(missing1.get())})
        EXPECT_FALSE(i->IsDeferred());
    const std::string log = Log();
    const size_t first = log.find("first-missing.png"), second = log.find("second-missing.png");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(missing1->GetWidth(), 100);
    EXPECT_EQ(missing2->GetFrameWidth(), 50);
    qevImage plainImage("b0.png");
    qevImageGrid plainGrid("b1.png", 8, 2);
    qevImageStrip plainStrip("b2.png", 4);
    ASSERT_TRUE(image->Impl()->sprite && grid->Impl()->sprite && strip->Impl()->sprite);
    ASSERT_TRUE(plainImage.Impl()->sprite && plainGrid.Impl()->sprite && plainStrip.Impl()->sprite);
    EXPECT_TRUE(SameRuns(*image->Impl()->sprite, *plainImage.Impl()->sprite));
    EXPECT_TRUE(SameRuns(*grid->Impl()->sprite, *plainGrid.Impl()->sprite));
    EXPECT_TRUE(SameRuns(*strip->Impl()->sprite, *plainStrip.Impl()->sprite));
    // Closed: images are read at once again.
    qevImage after("b0.png");
    EXPECT_FALSE(after.IsDeferred());
}
