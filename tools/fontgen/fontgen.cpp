// Renders the game's four bitmap fonts from DejaVu Sans Condensed with FreeType: white
// glyphs with their coverage in alpha on a transparent 512-pixel-wide image, and the
// glyph table of each as C++ source.
//
//   fontgen <images folder> <tables .cpp> [font folder]
//
// Records run 33..127, the space, then 162..255 (stored as -94..-1). Each font pins a few
// records to fixed cells; the generator picks the largest size at which every record
// fits its rows and the pins, and spreads any room left before a pin over that row.
#include <SDL.h>
#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kImageWidth = 512;

// A record that must land on an exact cell. Its width replaces the font's own advance, and pins
// must be reachable in the order of RecordCodes, because Layout never goes back to an earlier row
// or position.
struct Pin {
    int code;  // character code 0..255
    int row, x, width;
};

// lineHeight is the height of a glyph cell and rowPitch the distance between row tops, so the
// pitch has to be at least the line height or rows would overlap. The image is rows * rowPitch
// high, for example 4 * 26 = 104 pixels.
struct FontPlan {
    const char* name;
    const char* file;
    int lineHeight, rowPitch, rows;
    int firstWidth;  // width of "!"
    std::vector<Pin> pins;
};

// A cell in image pixels; x2 and y2 lie one past the last column and row.
struct Record {
    int code;
    int x1, y1, x2, y2;
};

// This order is both the packing order in the image and the order of the written table. It gives
// 95 + 1 + 94 = 190 records.
std::vector<int> RecordCodes() {
    std::vector<int> codes;
    for (int c = 33; c <= 127; ++c) codes.push_back(c);
    codes.push_back(32);
    for (int c = 162; c <= 255; ++c) codes.push_back(c);
    return codes;
}

const Pin* FindPin(const FontPlan& plan, int code) {
    for (const Pin& p : plan.pins)
        if (p.code == code) return &p;
    return nullptr;
}

// Sizes are in 1/64 units. At 72 dpi a point equals a pixel, so 19 * 64 asks for 19 pixels.
bool SetSize(FT_Face face, int size26) { return FT_Set_Char_Size(face, 0, size26, 72, 72) == 0; }

int Advance(FT_Face face, int code) {
    if (code == 127) code = 32;  // no glyph: a blank cell as wide as a space
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_DEFAULT) != 0) return 0;
    // Adding 32 rounds the 1/64-pixel advance to the nearest pixel: 480 (7.5 pixels) becomes 512
    // >> 6 = 8.
    return static_cast<int>((face->glyph->advance.x + 32) >> 6);
}

int WidthOf(const FontPlan& plan, FT_Face face, int code) {
    // The two fixed cases come before the pins, so a pin for code 173 or 33 could set its position
    // but not its width.
    if (code == 173) return 0;  // the soft hyphen is neither drawn nor advances
    if (code == 33) return plan.firstWidth;
    if (const Pin* p = FindPin(plan, code)) return p->width;
    return Advance(face, code);
}

// Left to right in rows; false when the records do not fit the rows and pins.
bool Layout(const FontPlan& plan, FT_Face face, std::vector<Record>& out) {
    out.clear();
    int row = 0, x = 0;
    // Index of the first record in the current row, so that spreading before a pin never moves
    // records of earlier rows.
    size_t rowFirst = 0;
    for (int code : RecordCodes()) {
        int w = WidthOf(plan, face, code);
        const Pin* pin = FindPin(plan, code);
        if (pin) {
            // The packing has already run past the pin's row, so this size is too large. The
            // caller then tries a smaller one.
            if (row > pin->row) return false;
            if (row < pin->row) {
                row = pin->row;
                x = 0;
                rowFirst = out.size();
            }
            if (x > pin->x) return false;
            // Spread the room before the pin over the gaps of this row.
            int slack = pin->x - x;
            size_t k = out.size() - rowFirst;
            for (size_t i = 0; i < k; ++i) {
                // The gaps share the slack evenly. With 10 spare pixels and three records before
                // the pin, the shifts are 2, 5 and 7, which leaves 3 pixels in front of the pin.
                // Shifts never decrease along the row, so cells cannot overlap.
                int shift = static_cast<int>(slack * static_cast<long>(i + 1) / static_cast<long>(k + 1));
                out[rowFirst + i].x1 += shift;
                out[rowFirst + i].x2 += shift;
            }
            x = pin->x;
        } else if (x + w > kImageWidth) {
            ++row;
            x = 0;
            rowFirst = out.size();
        }
        // Catches both too many rows after a wrap and a pinned cell that would reach over the
        // right edge.
        if (row >= plan.rows || x + w > kImageWidth) return false;
        int y = row * plan.rowPitch;
        out.push_back(Record{code, x, y, x + w, y + plan.lineHeight});
        x += w;
    }
    return true;
}

void RenderGlyph(FT_Face face, const FontPlan& plan, const Record& r, int baseline, SDL_Surface* image) {
    if (r.x2 == r.x1 || r.code == 32 || r.code == 127) return;
    if (FT_Load_Char(face, static_cast<FT_ULong>(r.code), FT_LOAD_RENDER) != 0) return;
    const FT_Bitmap& bm = face->glyph->bitmap;
    int left = r.x1 + face->glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while image rows count downwards, hence the
    // subtraction.
    int top = r.y1 + baseline - face->glyph->bitmap_top;
    for (unsigned j = 0; j < bm.rows; ++j) {
        int y = top + static_cast<int>(j);
        // Pixels outside the cell are cut off, here and for x below, since a glyph may reach
        // beyond its advance and would otherwise show up in a neighbour's cell.
        if (y < r.y1 || y >= r.y1 + plan.lineHeight) continue;
        for (unsigned i = 0; i < bm.width; ++i) {
            int x = left + static_cast<int>(i);
            if (x < r.x1 || x >= r.x2) continue;
            uint8_t coverage = bm.buffer[j * bm.pitch + i];
            uint32_t* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + y * image->pitch) + x;
            // Only alpha varies and the colour stays white. Taking the maximum means a later write
            // cannot weaken coverage already there.
            uint32_t a = std::max<uint32_t>(*px >> 24, coverage);
            *px = (a << 24) | 0x00FFFFFFu;
        }
    }
}

bool Generate(FT_Library lib, const FontPlan& plan, const std::string& fontDir, const std::string& imageDir,
              std::vector<Record>& records) {
    FT_Face face;
    std::string path = fontDir + "/" + plan.file;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        fprintf(stderr, "cannot open %s\n", path.c_str());
        return false;
    }
    int chosen = 0;
    // Goes down from the full line height to 6 pixels in steps of 8/64, an eighth of a pixel, so
    // the first size that fits is the largest.
    for (int size26 = plan.lineHeight * 64; size26 >= 6 * 64; size26 -= 8) {
        if (!SetSize(face, size26)) continue;
        const FT_Size_Metrics& m = face->size->metrics;
        // The descender is negative, so the subtraction gives the full height from top to bottom.
        if (((m.ascender - m.descender) >> 6) > plan.lineHeight) continue;
        if (Layout(plan, face, records)) {
            chosen = size26;
            break;
        }
    }
    if (!chosen) {
        fprintf(stderr, "%s: no size fits\n", plan.name);
        FT_Done_Face(face);
        return false;
    }
    // The loop stopped right after the fitting size was set, so the face, its metrics and the
    // records all belong to that size.
    const FT_Size_Metrics& m = face->size->metrics;
    int ascender = static_cast<int>(m.ascender >> 6);
    int fontHeight = static_cast<int>((m.ascender - m.descender) >> 6);
    // Centres the font in the line. With line height 19, ascender 14 and font height 17, the
    // baseline is 14 + 2 / 2 = 15.
    int baseline = ascender + (plan.lineHeight - fontHeight) / 2;

    int height = plan.rows * plan.rowPitch;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kImageWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + y * image->pitch);
        // Transparent white, the same colour the glyphs use, so background and glyph pixels differ
        // in alpha only.
        for (int x = 0; x < kImageWidth; ++x) row[x] = 0x00FFFFFFu;
    }
    for (const Record& r : records) RenderGlyph(face, plan, r, baseline, image);
    std::string out = imageDir + "/" + plan.name + ".png";
    bool ok = IMG_SavePNG(image, out.c_str()) == 0;
    SDL_FreeSurface(image);
    FT_Done_Face(face);
    printf("%s: %s at %.2f px, %zu records -> %s\n", plan.name, plan.file, chosen / 64.0, records.size(), out.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s <images folder> <tables .cpp> [font folder]\n", argv[0]);
        return 2;
    }
    std::string imageDir = argv[1], tablePath = argv[2];
    std::string fontDir = argc > 3 ? argv[3] : "/usr/share/fonts/truetype/dejavu";
    // A pin reads code, row, x, width: {32, 1, 341, 5} puts the space in row 1 at x 341, 5 pixels
    // wide.
    const std::vector<FontPlan> plans = {
        {"Segoe24", "DejaVuSansCondensed.ttf", 19, 26, 4, 5, {{32, 1, 341, 5}, {255, 3, 202, 8}}},
        {"Segoe24Bold", "DejaVuSansCondensed-Bold.ttf", 19, 26, 4, 6, {}},
        {"Segoe32Bold", "DejaVuSansCondensed-Bold.ttf", 26, 35, 5, 8, {{32, 2, 192, 7}}},
        {"Segoe36Bold", "DejaVuSansCondensed-Bold.ttf", 29, 39, 6, 9, {}},
    };
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) return 1;
    FILE* table = fopen(tablePath.c_str(), "w");
    if (!table) return 1;
    fprintf(table,
            "// Written by tools/fontgen from DejaVu Sans Condensed: the glyph rectangles of the\n"
            "// font images in assets/images. Regenerate both together.\n"
            "#include \"engine/qevFontTables.h\"\n");
    int rc = 0;
    for (const FontPlan& plan : plans) {
        std::vector<Record> records;
        // A font that fails is left out of the table and makes the exit code 1, but the remaining
        // fonts are still generated.
        if (!Generate(lib, plan, fontDir, imageDir, records)) {
            rc = 1;
            continue;
        }
        fprintf(table, "\nqevGlyphRecord g_%sGlyphs[qevFontTableRecords + 1] = {\n", plan.name);
        for (const Record& r : records) {
            // Codes from 128 up are written as a signed 8-bit value, for example 233 as -23.
            int stored = r.code >= 128 ? r.code - 256 : r.code;
            fprintf(table, "    {%d, %d, %d, %d, %d},\n", stored, r.x1, r.y1, r.x2, r.y2);
        }
        // The extra array element is an all-zero record; code 0 occurs in no real record, so it
        // can mark the end.
        fprintf(table, "    {0, 0, 0, 0, 0},\n};\n");
    }
    fclose(table);
    FT_Done_FreeType(lib);
    return rc;
}
