// The reply reader: what it reads, what it refuses, and the order of its lists.
#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "online/CJsonReader.h"

namespace {

struct TreeDeleter {
    void operator()(CJsonValue* tree) const { FreeJsonTree(tree); }
};
using Tree = std::unique_ptr<CJsonValue, TreeDeleter>;

Tree Parse(const std::string& text) { return Tree(g_JsonReader.Parse(text.c_str())); }

// The keys of a list in list order.
std::string Keys(const CJsonValue* list) {
    std::string out;
    for (const CJsonValue* n = list; n; n = n->GetNext()) out += std::string(n->GetKey()) + " ";
    return out;
}

}  // namespace

TEST(JsonReader, ReadsEveryKindAndListsRunInReverseOrder) {
    Tree tree = Parse(" \r\n\t{\"s\":\"text\", \"n\": -1.5e2, \"t\": true, \"f\":false, \"o\":{\"x\":1}, \"a\":[1,2]}");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Keys(tree.get()), "a o f t n s ");
    EXPECT_STREQ(CJsonValue::GetString(tree.get(), "s"), "text");
    EXPECT_EQ(CJsonValue::GetNumber(tree.get(), "n"), -150.0);
    EXPECT_EQ(CJsonValue::FindMember(tree.get(), "t")->GetType(), eJsonType_Bool);
    EXPECT_EQ(CJsonValue::FindMember(tree.get(), "f")->GetType(), eJsonType_Bool);
    EXPECT_EQ(CJsonValue::GetNumber(CJsonValue::GetObject(tree.get(), "o"), "x"), 1.0);
    const CJsonValue* a = CJsonValue::GetArray(tree.get(), "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Keys(a), "ArrayObject ArrayObject ");
    EXPECT_EQ(CJsonValue::GetNumber(a, "ArrayObject"), 2.0);  // the last in the text comes first
}

TEST(JsonReader, QueriesOfTheWrongKindOrOnNoListFindNothing) {
    Tree tree = Parse("{\"s\":\"1\",\"n\":5,\"b\":true,\"o\":{\"k\":1},\"a\":[{\"k\":1}]}");
    ASSERT_TRUE(tree);
    EXPECT_EQ(CJsonValue::GetNumber(tree.get(), "s"), 0.0);
    EXPECT_EQ(CJsonValue::GetNumber(tree.get(), "b"), 0.0);
    EXPECT_EQ(CJsonValue::GetString(tree.get(), "n"), nullptr);
    EXPECT_EQ(CJsonValue::GetObject(tree.get(), "a"), nullptr);
    EXPECT_EQ(CJsonValue::GetArray(tree.get(), "o"), nullptr);
    EXPECT_EQ(CJsonValue::GetString(tree.get(), "S"), nullptr);  // keys are case-sensitive
    EXPECT_EQ(CJsonValue::FindMember(nullptr, "s"), nullptr);
    EXPECT_EQ(CJsonValue::GetNumber(nullptr, "n"), 0.0);
    EXPECT_EQ(CJsonValue::GetString(nullptr, "s"), nullptr);
    EXPECT_EQ(CJsonValue::NextObject(nullptr), nullptr);
}

TEST(JsonReader, LeniencyAsTheBackendNeedsIt) {
    struct Case {
        const char* text;
        const char* key;
        double number;
    };
    const Case cases[] = {
        {"{\"a\":1 \"a\":2}", "a", 2.0},  // no comma; the later duplicate wins
        {"{,,\"a\":1,,}", "a", 1.0},      // doubled and trailing commas
        {"{\"a\":1-2}", "a", 1.0},        // the longest leading number
        {"{\"a\":-}", "a", 0.0},          // a lone minus sign
        {"{\"a\":12e}", "a", 12.0},
        {"{\"a\":1}trailing garbage", "a", 1.0},                 // nothing after the object is read
        {"{\"a\":0000000000000000000000000000042}", "a", 42.0},  // 31 characters
    };
    for (const Case& c : cases) {
        Tree tree = Parse(c.text);
        ASSERT_TRUE(tree) << c.text;
        EXPECT_EQ(CJsonValue::GetNumber(tree.get(), c.key), c.number) << c.text;
    }
}

TEST(JsonReader, BackslashesDropThemselves) {
    Tree tree = Parse("{\"a\":\"x\\ny\",\"b\":\"p\\\\\\\\q\",\"c\":\"d\\\"}");
    ASSERT_TRUE(tree);
    EXPECT_STREQ(CJsonValue::GetString(tree.get(), "a"), "xny");
    EXPECT_STREQ(CJsonValue::GetString(tree.get(), "b"), "pq");
    EXPECT_STREQ(CJsonValue::GetString(tree.get(), "c"), "d");  // the escaped quote ends it
    // ...and what follows then no longer parses.
    EXPECT_FALSE(Parse("{\"a\":\"say \\\"hi\\\"\"}"));
}

TEST(JsonReader, Refusals) {
    // clang-format off
    const char* refused[] = {
        "",
        "   ",
        "[{\"a\":1}]",                // the top level must be an object
        "{}",                         // empty containers anywhere
        "{,}",
        "{\"a\":{}}",
        "{\"a\":[]}",
        "{\"a\":[1,{}]}",
        "{\"a\":null}",               // null is no value here
        "{\"a\":nul}",
        "{\"a\" 1}",                  // no colon
        "{\"a\":1",                   // cut off
        "{\"a\":\"open",
        "{\"a\":[1,2",
        "{\"a\":\"x\\",
        "{\"a\":1 x}",                // a character that starts no token
        "{\"a\":00000000000000000000000000000042}",  // a number of 32 characters
        "{\"a\":tru}",
        "{\"a\":True}",
        "{\"a\":'x'}",
        "{\"a\":.5}",                  // a point starts no value
    };
    // clang-format on
    for (const char* text : refused) EXPECT_FALSE(Parse(text)) << text;
}

TEST(JsonReader, StringsUpTo255Characters) {
    const std::string s255(255, 'x');
    Tree tree = Parse("{\"a\":\"" + s255 + "\"}");
    ASSERT_TRUE(tree);
    EXPECT_EQ(std::string(CJsonValue::GetString(tree.get(), "a")), s255);
    EXPECT_FALSE(Parse("{\"a\":\"" + s255 + "y\"}"));
    EXPECT_FALSE(Parse("{\"" + s255 + "y\":1}"));  // keys too
    // Backslashes do not count.
    EXPECT_TRUE(Parse("{\"a\":\"" + s255 + "\\\\\"}"));
}

TEST(JsonReader, WordsAndKeysAsTheTokenizerSeesThem) {
    // A key's opening quote is skipped whatever stands there.
    Tree tree = Parse("{true\":1}");
    ASSERT_TRUE(tree);
    EXPECT_EQ(CJsonValue::GetNumber(tree.get(), "rue"), 1.0);
    size_t pos = 0;
    EXPECT_EQ(g_JsonReader.NextToken("  false", 7, pos), eJsonToken_False);
    EXPECT_EQ(pos, 7u);
    pos = 0;
    EXPECT_EQ(g_JsonReader.NextToken("nul", 3, pos), eJsonToken_None);
    EXPECT_EQ(pos, 0u);
    pos = 0;
    EXPECT_EQ(g_JsonReader.NextToken("null", 4, pos), eJsonToken_Null);
    pos = 1;
    EXPECT_EQ(g_JsonReader.PeekToken(" -3", 3, pos), eJsonToken_Number);
    EXPECT_EQ(pos, 1u);
}

TEST(JsonReader, ArraysOfObjectsAreWalkedLastFirstAndStopAtANonObject) {
    Tree tree = Parse(
        "{\"list\":[{\"id\":1},{\"id\":2},{\"id\":3}],"
        "\"mixed\":[{\"id\":1},7,{\"id\":2},{\"id\":3}]}");
    ASSERT_TRUE(tree);
    std::vector<double> seen;
    for (const CJsonValue* e = CJsonValue::GetArray(tree.get(), "list"); e; e = CJsonValue::NextObject(e))
        seen.push_back(CJsonValue::GetNumber(CJsonValue::GetObject(e, "ArrayObject"), "id"));
    EXPECT_EQ(seen, (std::vector<double>{3, 2, 1}));
    seen.clear();
    for (const CJsonValue* e = CJsonValue::GetArray(tree.get(), "mixed"); e; e = CJsonValue::NextObject(e))
        seen.push_back(CJsonValue::GetNumber(CJsonValue::GetObject(e, "ArrayObject"), "id"));
    EXPECT_EQ(seen, (std::vector<double>{3, 2}));
}

TEST(JsonReader, NumbersIgnoreTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            comma = true;
            break;
        }
    Tree tree = Parse("{\"a\":2.5}");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    ASSERT_TRUE(tree);
    EXPECT_EQ(CJsonValue::GetNumber(tree.get(), "a"), 2.5);
}

// Every number text reads as the runtime's conversion reads it, whole numbers read
// without it included (a negative zero keeps its sign; past 15 digits the conversion
// decides the rounding).
TEST(JsonReader, NumbersReadAsTheRuntimeConversionReadsThem) {
    const char* texts[] = {"0",
                           "-0",
                           "7",
                           "-42",
                           "007",
                           "123456789012345",
                           "-999999999999999",
                           "1234567890123456",
                           "9007199254740993",
                           "99999999999999999999",
                           "1.5",
                           "-1e3",
                           "12e",
                           "1-2",
                           "-",
                           "0.1",
                           "5E-324",
                           "1e400",
                           "-00"};
    for (const char* t : texts) {
        Tree tree = Parse(std::string("{\"a\":") + t + "}");
        ASSERT_TRUE(tree) << t;
        const double got = CJsonValue::GetNumber(tree.get(), "a");
        const double want = std::strtod(t, nullptr);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t << ": " << got << " against " << want;
    }
}

// Nodes and text blocks go back to be used again by later trees: a shorter text after a
// longer one holds only itself, and trees freed out of order leave the others whole.
TEST(JsonReader, TreesBuiltFromUsedBlocksHoldOnlyTheirOwnText) {
    Tree first = Parse("{\"key-of-some-length\":\"a rather long text here\",\"n\":[1,2,3]}");
    Tree second = Parse("{\"k\":\"two\",\"o\":{\"x\":\"inner\"}}");
    ASSERT_TRUE(first && second);
    first.reset();
    for (int round = 0; round < 3; ++round) {
        Tree third = Parse("{\"a\":\"b\",\"c\":[{\"d\":\"e\"}]}");
        ASSERT_TRUE(third);
        EXPECT_EQ(Keys(third.get()), "c a ");
        EXPECT_STREQ(CJsonValue::GetString(third.get(), "a"), "b");
        const CJsonValue* c = CJsonValue::GetArray(third.get(), "c");
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->GetKey(), "ArrayObject");
        EXPECT_STREQ(CJsonValue::GetString(CJsonValue::GetObject(c, "ArrayObject"), "d"), "e");
        EXPECT_STREQ(CJsonValue::GetString(second.get(), "k"), "two");
        EXPECT_STREQ(CJsonValue::GetString(CJsonValue::GetObject(second.get(), "o"), "x"), "inner");
    }
    // A failed parse gives its blocks back too.
    EXPECT_FALSE(Parse("{\"a\":\"b\",\"c\":[{\"d\":}]}"));
    EXPECT_STREQ(CJsonValue::GetString(second.get(), "k"), "two");
}

TEST(JsonReader, NestingIsBoundedButAllThatAReplyCanHoldIsRead) {
    // The deepest nesting a 2,048-byte reply can hold.
    const int depth = (2048 - 7) / 2;
    std::string text = "{\"a\":" + std::string(depth, '[') + "1" + std::string(depth, ']') + "}";
    ASSERT_LE(text.size(), 2048u);
    EXPECT_TRUE(Parse(text));
    // Far deeper text is refused, not run into the stack.
    const int deep = 200000;
    EXPECT_FALSE(Parse("{\"a\":" + std::string(deep, '[') + "1" + std::string(deep, ']') + "}"));
    EXPECT_FALSE(Parse("{\"a\":" + std::string(deep, '[')));
}

TEST(JsonReader, LongListsAreReadAndFreed) {
    std::string text = "{\"a\":[";
    for (int i = 0; i < 100000; ++i) text += "1,";
    text += "2]}";
    Tree tree = Parse(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ(CJsonValue::GetNumber(CJsonValue::GetArray(tree.get(), "a"), "ArrayObject"), 2.0);
}

TEST(JsonReader, GarbageOfEveryLengthNeverCrashes) {
    // Random bytes and random mixes of the reader's own characters, every length up to
    // past a whole reply; the sanitizers watch every read.
    std::mt19937 rng(12345);
    const std::string alphabet = "{}[],:\"\\-+.eE0123456789 \t\r\ntruefalsnl";
    const std::string good = "{\"open\":[{\"id\":1,\"event_id\":2}],\"s\":\"x\"}";
    int parsed = 0;
    for (int length = 0; length <= 2100; length += (length < 64 ? 1 : 37)) {
        for (int round = 0; round < 8; ++round) {
            std::string text(static_cast<size_t>(length), ' ');
            for (char& ch : text) {
                const uint32_t r = rng();
                ch = (round & 1) ? static_cast<char>(1 + r % 255) : alphabet[r % alphabet.size()];
            }
            if (round == 2 && length > 0) text[0] = '{';
            if (Parse(text)) ++parsed;
        }
        // Every cut of a good reply.
        if (static_cast<size_t>(length) < good.size()) {
            Tree cut = Parse(good.substr(0, static_cast<size_t>(length)));
            EXPECT_FALSE(cut) << length;
        }
    }
    EXPECT_TRUE(Parse(good));
    SUCCEED() << parsed << " random texts parsed";
}
