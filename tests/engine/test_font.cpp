// Bitmap fonts: loading and folding, measuring, line fitting, wrapping, tinting and the
// game's own font tables checked against their images.
#include <algorithm>
#include <cstring>
#include "EngineTestSupport.h"
#include "engine/qevFontTables.h"

using namespace hwtest;

namespace {

// Keeps the glyph table that the fonts are built over. Loading writes into these very records, so
// the table has to outlive every font made from it, and tests can read the loaded values back from
// m_table.
class FontTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_table = MakeTestFont(m_dir, "TestFont");
    }
    std::vector<qevGlyphRecord> m_table;
};

// One FitLine call with its expected outcome: line is the text copied out, rest the text left at
// the returned pointer, and paragraph whether the line ended at a blank line.
struct FitCase {
    const char* text;
    int maxWidth;
    bool join;
    const char* line;
    const char* rest;
    bool paragraph;
};

}  // namespace

TEST_F(FontTest, MeasuresWidthsAndHeights) {
    TestFont font("TestFont", m_table.data(), 0);
    ASSERT_TRUE(font.Impl()->IsLoaded());
    // The widest line counts, not the sum: "AB" is 5 + 5 = 10 and "A" only 5.
    EXPECT_EQ(font.GetTextWidth("AB\nA"), 10);
    EXPECT_EQ(font.GetTextWidth(""), 0);
    EXPECT_EQ(font.GetTextWidth(nullptr), 0);
    EXPECT_EQ(font.GetTextWidth("W!a b"), 9 + 1 + 5 + 4 + 5);
    // Scaling truncates glyph by glyph, 5 x 0.5 = 2.5 to 2, before adding up; scaling the total of
    // 10 would give 5.
    EXPECT_EQ(font.GetTextWidth("ab", 0.5f), 4);  // each 5-pixel glyph adds 2
    // An empty line in the middle takes a full line height, and so does a text that is empty or
    // null.
    EXPECT_EQ(font.GetTextHeight("a\n\nb"), 3 * kTestLineHeight);
    EXPECT_EQ(font.GetTextHeight(""), kTestLineHeight);
    EXPECT_EQ(font.GetTextHeight(nullptr), kTestLineHeight);
    // The soft hyphen has no width; control characters and 128..161 measure as "!".
    EXPECT_EQ(font.GetTextWidth("a\xAD"
                                "b"),
              10);
    EXPECT_EQ(font.GetTextWidth("\xA1\x01"), 2);

    TestFont spaced("TestFont", m_table.data(), 2);
    // Spacing goes between glyphs and not after the last one of a line: 5 + 2 + 5 = 12.
    EXPECT_EQ(spaced.GetTextWidth("AB\nA"), 7 + 7 - 2);
}

// Where char is signed, codes above 127 arrive as negative numbers; a lookup that did not convert
// them would index before the table.
TEST_F(FontTest, CharactersAreUnsignedBytes) {
    TestFont font("TestFont", m_table.data(), 0);
    qevRect bang, r161, r255, r32;
    font.Impl()->GetGlyphRect('!', bang);
    font.Impl()->GetGlyphRect(static_cast<char>(161), r161);
    font.Impl()->GetGlyphRect(static_cast<char>(255), r255);
    font.Impl()->GetGlyphRect(-1, r255);
    font.Impl()->GetGlyphRect(' ', r32);
    EXPECT_EQ(r161, bang);
    // Records run 33 to 127, then the space at index 95, then 162 to 255, so 255 sits at 96 + (255
    // - 162) = 189.
    const qevGlyphRecord& last = m_table[189];
    EXPECT_EQ(r255, (qevRect{last.x1, last.y1, last.x2, last.y2}));
    EXPECT_EQ(last.character, 255);  // rewritten to the unsigned value on loading
    EXPECT_EQ(r32.Width(), 4);
}

TEST_F(FontTest, LongStripIsFoldedIntoRowsOfTheImage) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    ASSERT_TRUE(SavePng(s, m_dir + "/Strip.png"));
    SDL_FreeSurface(s);
    // The table describes one strip 43 pixels long, but the image is only 20 wide. A glyph that
    // would cross the right edge starts a new row, one glyph height plus 1 further down: c would
    // end at 24, so it moves to x 0, y 11; d follows at 8; e would end at 16 + 11 = 27 and opens
    // the third row at y 22.
    qevGlyphRecord table[] = {{'a', 0, 0, 8, 10},   {'b', 8, 0, 16, 10},  {'c', 16, 0, 24, 10},
                              {'d', 24, 0, 32, 10}, {'e', 32, 0, 43, 10}, {0, 0, 0, 0, 0}};
    TestFont font("Strip", table, 0);
    qevRect r;
    font.Impl()->GetGlyphRect('c', r);
    EXPECT_EQ(r, (qevRect{0, 11, 8, 21}));
    font.Impl()->GetGlyphRect('d', r);
    EXPECT_EQ(r, (qevRect{8, 11, 16, 21}));
    font.Impl()->GetGlyphRect('e', r);
    EXPECT_EQ(r, (qevRect{0, 22, 11, 32}));
    font.Impl()->GetGlyphRect('b', r);
    EXPECT_EQ(r, (qevRect{8, 0, 16, 10}));
}

TEST_F(FontTest, FitLineCases) {
    TestFont font("TestFont", m_table.data(), 0);
    // Every letter is 5 pixels, the space 4: "one two th" is 10 x 5 - 2 ... measured below.
    const int roomForOneTwoTh = font.GetTextWidth("one two th");
    // In the first case 48 pixels hold "one two th", the next letter overflows inside a word, and
    // the line falls back to the last space. With join a single newline becomes a space and a
    // double one ends the paragraph; without it the second newline stays in the rest, and a
    // leading newline is skipped, as "\nb" shows. A newline right after a space does not end the
    // line even without join. At width 22 four letters fit (20) and a fifth would need 25.
    const FitCase cases[] = {
        {"one two three", roomForOneTwoTh, false, "one two", "three", false},
        {"one two three", 1000, false, "one two three", "", false},
        {"a\nb", 1000, true, "a b", "", false},
        {"a\n\nb", 1000, true, "a ", "b", true},
        {"a\n\nb", 1000, false, "a", "\nb", false},
        {"\nb", 1000, false, "b", "", false},
        {"  lead  and   doubled ", 1000, false, "lead and doubled ", "", false},
        {"a \nb", 1000, false, "a b", "", false},
        {"abcdefgh ij", 22, false, "abcd", "efgh ij", false},  // a word wider than the line is broken
        {"W", 3, false, "W", "", false},                       // one glyph wider than the line still goes
        {"ab cd", 13, false, "ab", "cd", false},               // the overflowing space itself ends the line
    };
    for (const FitCase& c : cases) {
        char line[256];
        // Starts as true so that a FitLine which leaves the flag unwritten fails the cases
        // expecting false.
        bool paragraph = true;
        const char* rest = font.FitLine(c.text, line, 200, c.maxWidth, paragraph, c.join, 1.0f);
        ASSERT_NE(rest, nullptr) << c.text;
        EXPECT_STREQ(line, c.line) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
        EXPECT_EQ(paragraph, c.paragraph) << c.text;
    }
    // The character limit also fills the line, which is cut back to a word.
    char line[8];
    bool paragraph;
    // The width of 1000 never binds here, so it is the limit of 5 that stops the line inside
    // "cdefg".
    const char* rest = font.FitLine("ab cdefg", line, 5, 1000, paragraph, false, 1.0f);
    EXPECT_STREQ(line, "ab");
    EXPECT_STREQ(rest, "cdefg");
    // An empty text returns at once.
    const char* empty = "";
    // Compares addresses: the caller gets its own text pointer back, not merely another empty
    // string.
    EXPECT_EQ(font.FitLine(empty, line, 5, 100, paragraph, false, 1.0f), empty);
}

TEST_F(FontTest, WrapTextAndWrappedHeight) {
    TestFont font("TestFont", m_table.data(), 0);
    const int width = font.GetTextWidth("aaa bbb");
    char buffer[256];
    // The width is 34 pixels, six letters and a space. The blank after "ccc" is the first newline
    // of the pair, already joined as a space when the second one ends the paragraph.
    font.WrapText("aaa bbb ccc\n\nddd", buffer, sizeof buffer, width, true, 1.0f);
    EXPECT_STREQ(buffer, "aaa bbb\nccc \nddd\n");
    font.WrapText("aaa bbb ccc\nddd", buffer, sizeof buffer, width, false, 1.0f);
    EXPECT_STREQ(buffer, "aaa bbb\nccc\nddd\n");
    // Never beyond the buffer's size.
    char small[6];
    // Filled with x so that the terminator can only come from WrapText: six bytes leave room for
    // five characters and the zero.
    std::memset(small, 'x', sizeof small);
    font.WrapText("aaa bbb ccc", small, sizeof small, width, true, 1.0f);
    EXPECT_STREQ(small, "aaa b");
    // Over-wide words still make progress.
    font.WrapText("abcdefghijkl", buffer, sizeof buffer, 12, true, 1.0f);
    EXPECT_STREQ(buffer, "ab\ncd\nef\ngh\nij\nkl\n");

    // Three lines of text plus the blank line between the paragraphs. An empty text has height 0
    // here, whereas GetTextHeight gives it one line.
    EXPECT_EQ(font.GetWrappedHeight("aaa bbb ccc\n\nddd", width, 1.0f), 4 * kTestLineHeight);
    EXPECT_EQ(font.GetWrappedHeight("aaa", width, 1.0f), kTestLineHeight);
    EXPECT_EQ(font.GetWrappedHeight("", width, 1.0f), 0);
    EXPECT_EQ(font.GetWrappedHeight("abcdefghijkl", 12, 1.0f), 6 * kTestLineHeight);
}

TEST_F(FontTest, TintCacheKeepsOneSurfacePerColour) {
    TestFont font("TestFont", m_table.data(), 0);
    qevFontImpl* impl = font.Impl();
    // White needs no tinting, so the image's own surface comes back and takes no place in the
    // cache, which is why the count after red is 1. Alpha plays no part in the choice: 7 here, and
    // 10 for red below, change nothing.
    EXPECT_EQ(impl->GetTintedSurface(qevColor(255, 255, 255, 7)), impl->GetImage()->GetSurface());
    SDL_Surface* red = impl->GetTintedSurface(qevColor(255, 0, 0, 255));
    EXPECT_EQ(impl->GetTintedSurface(qevColor(255, 0, 0, 10)), red);
    EXPECT_EQ(impl->CachedTintCount(), 1);
    SDL_Surface* teal = impl->GetTintedSurface(qevColor(0, 128, 128, 255));
    EXPECT_NE(teal, red);
    EXPECT_EQ(impl->CachedTintCount(), 2);
    // Pixels are the image's ANDed with the colour.
    const qevGlyphRecord& a = m_table['a' - 33];
    EXPECT_EQ(PixelAt(teal, a.x1, 0), Argb(255, 0, 128, 128));
    // The space's pixels are clear, and the mask must keep their alpha at 0 while it still cuts
    // their colour bytes.
    const qevGlyphRecord& space = m_table[95];
    EXPECT_EQ(PixelAt(teal, space.x1, 0), Argb(0, 0, 128, 128));
}

TEST_F(FontTest, NoImplementationAnswersZero) {
    // A record with character 0 ends the table, so this one holds no glyphs and the font does not
    // load.
    qevGlyphRecord empty[] = {{0, 0, 0, 0, 0}};
    TestFont font("TestFont", empty, 0);
    EXPECT_FALSE(font.Impl()->IsLoaded());
    char line[8];
    bool paragraph;
    EXPECT_EQ(font.GetTextWidth("abc"), 0);
    EXPECT_EQ(font.GetTextHeight("abc"), 0);
    EXPECT_EQ(font.FitLine("abc", line, 5, 100, paragraph, false, 1.0f), nullptr);
    EXPECT_EQ(font.GetWrappedHeight("abc", 100, 1.0f), 0);
}

namespace {
int g_exitCode = -1;
// Returns instead of ending the process, so the constructor finishes and the test can inspect the
// unloaded font.
void RecordExit(int code) { g_exitCode = code; }
}  // namespace

TEST_F(FontTest, MissingFontImageLogsAndEndsTheProgram) {
    // Must be set before the font is built, because the image is loaded in the constructor.
    qevSetFontFatalHandler(RecordExit);
    Segoe24 font;
    qevSetFontFatalHandler(nullptr);
    EXPECT_EQ(g_exitCode, 3);
    EXPECT_FALSE(font.Impl()->IsLoaded());
    EXPECT_NE(Log().find("Font Image not found: " + m_dir + "/Segoe24.png\n"), std::string::npos);
}

TEST_F(FontTest, MissingFontImageExitsWithCodeThree) {
    // In this style googletest starts the test program anew for the child instead of carrying on
    // in a forked copy, which is unreliable once the process has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT({ Segoe32Bold font; }, ::testing::ExitedWithCode(3), "");
}

// The game's own fonts, against the images in assets/images.
namespace {

// What a built-in table must satisfy: rows lists the permitted top edges of glyphs, and first is
// the exact opening record.
struct GameFont {
    const char* name;
    qevGlyphRecord* table;
    int lineHeight;
    std::vector<int> rows;
    qevGlyphRecord first;
};

class GameFontTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Replaces the state made by the base class, so that image names resolve to the real
        // pictures in the source tree.
        delete m_state;
        m_state = new TestGameState(std::string(HW_SOURCE_DIR) + "/assets/images");
    }
};

}  // namespace

TEST_F(GameFontTest, TablesMatchTheirImages) {
    const GameFont fonts[] = {
        {"Segoe24", g_Segoe24Glyphs, 19, {0, 26, 52, 78}, {33, 0, 0, 5, 19}},
        {"Segoe24Bold", g_Segoe24BoldGlyphs, 19, {0, 26, 52, 78}, {33, 0, 0, 6, 19}},
        {"Segoe32Bold", g_Segoe32BoldGlyphs, 26, {0, 35, 70, 105, 140}, {33, 0, 0, 8, 26}},
        {"Segoe36Bold", g_Segoe36BoldGlyphs, 29, {0, 39, 78, 117, 156, 195}, {33, 0, 0, 9, 29}},
    };
    for (const GameFont& f : fonts) {
        SCOPED_TRACE(f.name);
        qevImage image((std::string(f.name) + ".png").c_str());
        ASSERT_EQ(image.GetWidth(), 512);
        EXPECT_TRUE(Log().empty());
        SDL_Surface* s = image.GetSurface();
        const qevGlyphRecord* t = f.table;
        EXPECT_EQ(t[190].character, 0);
        EXPECT_EQ(std::memcmp(&t[0], &f.first, sizeof f.first), 0);
        for (int i = 0; i < 190; ++i) {
            const qevGlyphRecord& r = t[i];
            // Index to code: 0 to 94 give 33 to 127, 95 gives the space, and 96 to 189 give 162 to
            // 255.
            int code = i < 95 ? 33 + i : i == 95 ? 32 : 162 + (i - 96);
            ASSERT_EQ(r.character & 0xFF, code) << i;
            if (code >= 128) {
                // The tables store high codes as signed values, 255 as -1. Loading a font rewrites
                // them as unsigned, so this holds only for a table that no font has loaded yet in
                // this process.
                EXPECT_EQ(r.character, code - 256);
            }
            EXPECT_GE(r.x1, 0);
            EXPECT_LE(r.x1, r.x2);
            EXPECT_LE(r.x2, 512);
            EXPECT_EQ(r.y2 - r.y1, f.lineHeight);
            EXPECT_LE(r.y2, image.GetHeight());
            EXPECT_NE(std::find(f.rows.begin(), f.rows.end(), r.y1), f.rows.end()) << code;
            if (i > 0 && r.y1 == t[i - 1].y1) {
                // Neighbours in a row may touch but not overlap, or a glyph would be drawn with a
                // slice of the next.
                EXPECT_GE(r.x1, t[i - 1].x2) << code;  // left to right
            }
            if (i > 0) {
                EXPECT_GE(r.y1, t[i - 1].y1);
            }
            // White glyphs, coverage in alpha; visible characters have some ink.
            int ink = 0;
            for (int y = r.y1; y < r.y2; ++y)
                for (int x = r.x1; x < r.x2; ++x) {
                    uint32_t p = PixelAt(s, x, y);
                    if (p >> 24) {
                        ++ink;
                        ASSERT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << code;
                    }
                }
            if (code != 32 && code != 127 && code != 160 && code != 173) {
                EXPECT_GT(ink, 0) << code;
            }
            if (code == 32) {
                EXPECT_EQ(ink, 0);
            }
        }
        EXPECT_EQ(t[96 + 173 - 162].x1, t[96 + 173 - 162].x2);  // soft hyphen
    }
    auto eq = [](const qevGlyphRecord& a, qevGlyphRecord b) { return std::memcmp(&a, &b, sizeof b) == 0; };
    EXPECT_TRUE(eq(g_Segoe24Glyphs[95], {32, 341, 26, 346, 45}));
    EXPECT_TRUE(eq(g_Segoe24Glyphs[189], {-1, 202, 78, 210, 97}));
    EXPECT_TRUE(eq(g_Segoe32BoldGlyphs[95], {32, 192, 70, 199, 96}));
}

TEST_F(GameFontTest, GameFontsLoadUnchanged) {
    // Copied before the font is built because loading works on the global table itself. The 191
    // records include the terminator.
    std::vector<qevGlyphRecord> before(g_Segoe36BoldGlyphs, g_Segoe36BoldGlyphs + 191);
    Segoe36Bold font;
    ASSERT_TRUE(font.Impl()->IsLoaded());
    for (int i = 0; i < 191; ++i) {
        // The rectangles already lie in rows inside the image, so folding must leave them alone;
        // only the character codes may change, hence the mask on the old value.
        EXPECT_EQ(before[i].x1, g_Segoe36BoldGlyphs[i].x1);
        EXPECT_EQ(before[i].y1, g_Segoe36BoldGlyphs[i].y1);
        EXPECT_EQ(before[i].character & 0xFF, g_Segoe36BoldGlyphs[i].character);
    }
    EXPECT_EQ(font.GetTextHeight("x"), 29);
    EXPECT_GT(font.GetTextWidth("Hearthwick"), 0);
    Segoe24 small;
    Segoe24Bold bold;
    Segoe32Bold big;
    EXPECT_EQ(small.GetTextHeight(nullptr), 19);
    EXPECT_EQ(big.GetTextHeight(nullptr), 26);
    // Matches the space record checked above, 346 - 341 = 5; for the large font it is 199 - 192 =
    // 7.
    EXPECT_EQ(small.GetTextWidth(" "), 5);
    EXPECT_EQ(big.GetTextWidth(" "), 7);
    EXPECT_TRUE(bold.Impl()->IsLoaded());
}
