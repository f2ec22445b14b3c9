// Text spans, aligned lines and justified paragraphs, drawn with a test font whose
// glyphs are solid cells (letters 5 pixels, "!" 1, the space a blank 4).
#include <utility>
#include "EngineTestSupport.h"

using namespace hwtest;

namespace {

using Runs = std::vector<std::pair<int, int>>;

class TextTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeScreen(320, 120);
        m_table = MakeTestFont(m_dir, "TestFont");
        m_font = new TestFont("TestFont", m_table.data(), 0);
        ASSERT_TRUE(m_font->Impl()->IsLoaded());
        FillBack(0);
    }
    void TearDown() override {
        delete m_font;
        EngineTest::TearDown();
    }
    // Lit columns of a back-buffer row as [start, end) runs.
    Runs RowRuns(int y) const {
        Runs runs;
        for (int x = 0; x < Back()->w; ++x) {
            if (Px(x, y) == 0) continue;
            if (!runs.empty() && runs.back().second == x)
                runs.back().second = x + 1;
            else
                runs.push_back({x, x + 1});
        }
        return runs;
    }
    int Justify(const char* text, int width, bool measureOnly = false, int x = 0, int y = 0) {
        return m_screen->DrawJustifiedText(text, x, y, width, qevColor(), m_font, measureOnly);
    }

    std::vector<qevGlyphRecord> m_table;
    TestFont* m_font = nullptr;
};

}  // namespace

TEST_F(TextTest, SpanReturnsTheWidthOfTheLineInProgress) {
    EXPECT_EQ(m_screen->DrawTextSpan("ab\ncd", 5, 10, 20, false, qevColor(), m_font), 10);
    EXPECT_EQ(RowRuns(20), (Runs{{10, 20}}));
    EXPECT_EQ(RowRuns(30), (Runs{{10, 20}}));
    FillBack(0);
    EXPECT_EQ(m_screen->DrawTextSpan("abc", 2, 0, 0, false, qevColor(), m_font), 10);
    EXPECT_EQ(RowRuns(0), (Runs{{0, 10}}));
    FillBack(0);
    EXPECT_EQ(m_screen->DrawTextSpan("a b", 3, 0, 0, true, qevColor(), m_font), 14);
    EXPECT_TRUE(RowRuns(0).empty());
    // The soft hyphen neither draws nor advances.
    EXPECT_EQ(m_screen->DrawTextSpan("a\xAD"
                                     "b",
                                     3, 0, 0, true, qevColor(), m_font),
              10);
}

TEST_F(TextTest, ColourAlphaZeroIsWhiteAndPartialAlphaBlends) {
    m_screen->DrawText("a", 0, 0, qevColor(10, 20, 30, 0), m_font);
    EXPECT_EQ(Px(0, 0), 0xFFFFFFFFu);
    FillBack(0);
    m_screen->DrawText("a", 0, 0, qevColor(255, 0, 0, 128), m_font);
    const uint32_t a = (255 * 128 + 127) >> 8;
    EXPECT_EQ(Px(4, 9), Argb(0, (255 * a + 127) >> 8, 0, 0));
    EXPECT_EQ(m_font->Impl()->CachedTintCount(), 1);
}

TEST_F(TextTest, AlignedLines) {
    // "!" and twenty letters are 101 pixels wide.
    m_screen->DrawTextCentred("!aaaaaaaaaaaaaaaaaaaa", 200, 0, qevColor(), m_font);
    EXPECT_EQ(RowRuns(0), (Runs{{150, 251}}));
    FillBack(0);
    m_screen->DrawTextRight("ab", 100, 0, qevColor(), m_font);
    EXPECT_EQ(RowRuns(0), (Runs{{90, 100}}));
    FillBack(0);
    m_screen->DrawText("ab\nc", 5, 0, qevColor(), m_font);
    EXPECT_EQ(RowRuns(0), (Runs{{5, 15}}));
    EXPECT_EQ(RowRuns(kTestLineHeight), (Runs{{5, 10}}));
}

TEST_F(TextTest, GlyphsClipAndTheCurrentFontIsTheFallback) {
    m_screen->SetClipRect(0, 0, 8, 120);
    m_screen->DrawText("ab", -3, 0, qevColor(), m_font);
    EXPECT_EQ(RowRuns(0), (Runs{{0, 7}}));
    m_screen->ResetClipRect();
    FillBack(0);
    m_screen->DrawText("ab", 0, 0);
    EXPECT_TRUE(RowRuns(0).empty());
    EXPECT_EQ(m_screen->DrawJustifiedText("ab", 0, 0, 100, qevColor(), nullptr, false), 0);
    m_screen->SetFont(m_font);
    m_screen->DrawText("ab", 0, 0);
    EXPECT_EQ(RowRuns(0), (Runs{{0, 10}}));
    m_screen->SetFont(nullptr);
}

TEST_F(TextTest, JustifiedSingleWordIsOneLineLeftAligned) {
    EXPECT_EQ(Justify("word", 100, false, 7, 3), kTestLineHeight);
    EXPECT_EQ(RowRuns(3), (Runs{{7, 27}}));
}

TEST_F(TextTest, JustifiedLineLayouts) {
    struct Case {
        const char* text;
        int width;
        Runs runs;
    };
    // clang-format off
    const Case cases[] = {
        {"ab cd ef", 50, {{0, 10}, {20, 30}, {40, 50}}},                  // stretched, last word flush right
        {"ab cd ef.", 55, {{0, 10}, {14, 24}, {28, 43}}},                 // a final dot keeps it natural
        {"ab cd ef", 60, {{0, 10}, {14, 24}, {28, 38}}},                  // gaps too wide for a short line
        {"ab cd ef gh", 57, {{0, 10}, {15, 25}, {31, 41}, {47, 57}}},     // spare pixels go to the right
        {"a,b", 100, {{0, 10}, {14, 19}}},                                // a comma closes a word
        {"1,000 x", 100, {{0, 25}, {29, 34}}},                            // a thousands comma does not
        {"a.b", 100, {{0, 10}, {14, 19}}},                                // nor does a dot before a letter
        {"wait... go", 100, {{0, 35}, {39, 49}}},                         // an ellipsis stays whole
        {"aa bb cc", 37, {{0, 10}, {13, 23}, {27, 37}}},                  // an overflowing word kept
    };
    // clang-format on
    for (const Case& c : cases) {
        FillBack(0);
        EXPECT_EQ(Justify(c.text, c.width), kTestLineHeight) << c.text;
        EXPECT_EQ(RowRuns(0), c.runs) << c.text;
    }
}

TEST_F(TextTest, JustifiedParagraphHeights) {
    EXPECT_EQ(Justify("\n\n\n", 100), 3 * kTestLineHeight);
    EXPECT_EQ(Justify("aaaa bbbb", 43), 2 * kTestLineHeight);  // the second word goes to the next line
    EXPECT_EQ(RowRuns(kTestLineHeight), (Runs{{0, 20}}));
    EXPECT_EQ(Justify("ab\n\ncd", 100), 3 * kTestLineHeight);
    FillBack(0);
    EXPECT_EQ(Justify("ab cd ef gh ij", 30, true), 3 * kTestLineHeight);
    EXPECT_TRUE(RowRuns(0).empty());
    EXPECT_EQ(Justify("ab cd ef gh ij", 30), 3 * kTestLineHeight);
    EXPECT_EQ(RowRuns(0), (Runs{{0, 10}, {20, 30}}));
    EXPECT_EQ(RowRuns(2 * kTestLineHeight), (Runs{{0, 10}}));
}

TEST_F(TextTest, JustifiedTextBreaksAWordWiderThanTheLine) {
    EXPECT_EQ(Justify("abcdefghij", 12), 5 * kTestLineHeight);
    for (int line = 0; line < 5; ++line) EXPECT_EQ(RowRuns(line * kTestLineHeight), (Runs{{0, 10}})) << line;
    EXPECT_EQ(Justify("abc def", 0, true), 6 * kTestLineHeight);
    // A paragraph indent is part of its first word.
    FillBack(0);
    EXPECT_EQ(Justify("  ab", 100), kTestLineHeight);
    EXPECT_EQ(RowRuns(0), (Runs{{8, 18}}));
}
