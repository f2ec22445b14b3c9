/*
 * Checks the game's built-in strings, the filling of placeholders in them, their replacement from
 * an "sm.xml" file, and the random picking of words and names. The plain tests read the static
 * rows directly or through a CStringTable built on null. The override tests first write a scratch
 * "sm.xml", then make a game state that points to it, and only then ask for CTextResources,
 * because the file has to be in place when the texts are loaded. What the loader complained about
 * is read back from a log file, which must be closed first. The text resources, the log and the
 * scripted random draws are process-wide, so a test that touches them puts them back before the
 * next one runs.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/CStoreCatalog.h"
#include "core/CTextResources.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "platform/Random.h"
#include "TestGameState.h"
#include "ui/store/StoreItems.h"

namespace {

// Falls back to /tmp when HOME is unset, since building a std::string from a null pointer is
// undefined.
std::string ScratchPath(const char* name) {
    const char* home = getenv("HOME");
    return std::string(home ? home : "/tmp") + "/" + name;
}

// Reads in binary so that line ends come back exactly as written. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search resumes one character after each hit, not after the whole match, so overlapping
// matches count too: "aa" is found twice in "aaa".
int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// A game state whose assets folder holds the test's "sm.xml".
class AssetState : public TestGameState {
public:
    // Takes the full path of the XML file itself, not of the folder around it.
    explicit AssetState(std::string path) { assetPath = std::move(path); }
};

// Fixture for tests with their own "sm.xml". It owns the state through a raw pointer, so a test
// sets that pointer once, through Load or by hand; a second Load would leak the first state.
class OverrideTest : public ::testing::Test {
protected:
    void SetUp() override {
        xmlPath = ScratchPath("sm.xml");
        logPath = ScratchPath("qevLog.txt");
        // A log left by an earlier test would add its lines to this one's counts. The XML file is
        // not removed here, so a test that needs it absent must remove it itself.
        remove(logPath.c_str());
        qevLog::Get()->SetFileName(logPath.c_str());
    }
    void TearDown() override {
        // The text resources go before the state they were loaded under, and the next test's
        // GetInstance then builds a new object that reads that test's file. Deleting the state is
        // harmless when a test never made one.
        CTextResources::DestroyInstance();
        delete state;
        qevLog::Destroy();
    }
    // The log file is complete only once the log is closed.
    std::string LogText() {
        qevLog::Destroy();
        std::string text = ReadFile(logPath);
        // Later messages go to a second file, so the text just read stays complete. Calling this
        // again in the same test returns the same text, without anything logged in between.
        qevLog::Get()->SetFileName((logPath + ".more").c_str());
        return text;
    }
    CTextResources* Load(const std::string& contents) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before GetInstance can read it. Binary mode keeps a "\r\n" in the contents as
        // it is.
        std::ofstream(xmlPath, std::ios::binary) << contents;
        state = new AssetState(xmlPath);
        return CTextResources::GetInstance();
    }
    std::string xmlPath, logPath;
    AssetState* state = nullptr;
};

TEST(StringTable, ShapeOfTheTable) {
    std::set<int> ids;
    std::set<std::string> keys;
    int eventKeys = 0;
    for (int i = 0; i < g_StringRowCount; ++i) {
        const CStringRow& row = g_StringRows[i];
        EXPECT_GE(row.id, 1);
        // No row may use an id in the gap between the two ranges.
        EXPECT_TRUE(row.id <= kStringIdLastOfTable || row.id >= kStringIdFirstOwn) << row.id;
        EXPECT_LE(row.id, kStringIdMax);
        ASSERT_NE(row.text, nullptr);
        // The second member of insert's result is false when the key was already there, so a
        // repeated key fails here and is named.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        ids.insert(row.id);
        // A search backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (std::string(row.key).rfind("eEvent", 0) == 0) {
            ++eventKeys;
            EXPECT_GE(row.id, 2178);
            EXPECT_LE(row.id, 2530);
        }
    }
    // 160 twice; the second rows of 2523 and 2529 carry their own ids, 2524 and 2530.
    EXPECT_EQ(static_cast<size_t>(g_StringRowCount), ids.size() + 1);
    for (int own : {2523, 2524, 2529, 2530}) EXPECT_EQ(ids.count(own), 1u) << own;
    // These ids are deliberate holes: a row added under one of them would change what a lookup of
    // that id answers.
    for (int none : {73, 74, 2116, 2158, 2159, 2162, 2170, 2659, 2660, 2661, 2662, 2663})
        EXPECT_EQ(ids.count(none), 0u) << none;
    // Without this the range checks on event keys would pass unnoticed if no key had the prefix.
    EXPECT_GT(eventKeys, 0);
}

TEST(StringTable, LookupAnswers) {
    CStringTable table(nullptr);
    // Id 0 answers with an empty string, unlike the ids below, which have no row and give the
    // visible "Unknown String Id!!!!".
    EXPECT_STREQ(table.GetString(0), "");
    for (int id : {73, 2665, -5, 2116, 2662}) EXPECT_STREQ(table.GetString(id), "Unknown String Id!!!!") << id;
    struct {
        int id;
        const char* key;
        const char* text;
    } rows[] = {
        {1, "eTIME_STOPPED", "TIME STOPPED"},
        {5, "eSaySeesPet", "{name} sees pet."},
        {30, "eString_GameSaved", "Game auto saved."},
        {65, "eString_EmailHeader", "To: {name}\nFrom: {name2}\n\n"},
        {862, "eString_partnerPromotionMessage3", "{name} finally got a promotion! {He/She} worked so hard for it. "},
        {1988, "eSayHe", "He"},
        {1989, "eSayShe", "She"},
        {2612, "eNewPlayer", "NEW PLAYER"},
        {2664, "eAskReturnToFullScreen", "Restored from sleep mode.\n\nReturn to full screen game play?"},
        {3, "eString_MaxPetsInHouse", nullptr},
        {36, "eString_Decimal", "."},
        {183, "eString_SayNoSeat", "There's nowhere to sit!"},
        {235, "eString_WorkingInOffice", "Working on career"},
        {423, "eString_PastryDesigner", "Pastry Designer"},
        {554, "eString_PenDesigner", "Pen Designer"},
        {641, "eString_CareerLevelBeginner", "Beginner"},
        {648, "eString_CareerLevelMaster", "Master"},
        {654, "eString_AchievementGettinPaidTitle", "Gettin' paid"},
        {655, "eString_AchievementGettinPaidDesc", "You earned 100 coins."},
        {724, "eString_AchievementHicTitle", "Hic"},
        {1810, "eString_ConfusedTrashIsFull", "Trash can is already full!"},
        {1926, "eSayNothing", "Nothing"},
        {2169, "eTipYouLose", nullptr},
        {2531, "eRandomTip1", "Be selective which behaviors you praise."},
        {2590, "eRandomTip60", nullptr},
        {2705, "eString_SaveFailed", "The game could not be saved! Your last save is kept."},
    };
    for (const auto& r : rows) {
        const CStringRow* row = table.FindRow(r.id);
        ASSERT_NE(row, nullptr) << r.id;
        EXPECT_STREQ(row->key, r.key);
        // A null text in the list above means that only the key is compared for that row.
        if (r.text) {
            EXPECT_STREQ(table.GetString(r.id), r.text);
        }
    }
    // The enum constants must agree with the ids in the rows, as callers may use either.
    EXPECT_EQ(eString_GameSaved, 30);
    EXPECT_EQ(eSayShe, 1989);
    // Goals 93 and 94 take the four strings before goal 77's.
    for (int id : {808, 809, 810, 811, 812}) EXPECT_NE(table.FindRow(id), nullptr) << id;
    // Moves the pointer to the key's last four characters to test its ending.
    EXPECT_STREQ(table.FindRow(809)->key + strlen(table.FindRow(809)->key) - 4, "Desc");
    // The likes list: 121 names, each after one blank.
    std::string likes = table.GetString(1967);
    // Commas stand only between names, so 120 of them make 121 names. The next two checks pin the
    // leading blank and the absence of a separator at the end.
    EXPECT_EQ(CountOf(likes, ",") + 1, 121);
    EXPECT_EQ(likes.rfind(" ants,", 0), 0u);
    EXPECT_EQ(likes.substr(likes.size() - 10), " billiards");
}

// Id 160 stands in two rows. The comparison is by row address, so a lookup that returned the
// second row would fail even if both texts were equal.
TEST(StringTable, FirstOfTwoRowsIsFound) {
    CStringTable table(nullptr);
    for (int id : {160}) {
        const CStringRow* first = nullptr;
        for (int i = 0; i < g_StringRowCount && !first; ++i)
            if (g_StringRows[i].id == id) first = &g_StringRows[i];
        EXPECT_EQ(table.FindRow(id), first) << id;
        EXPECT_STREQ(table.GetString(id), first->text);
    }
}

// One call of FormatText and its result. A null name or name2 leaves that placeholder in the text
// as it stands. {a/b} takes its left word when firstMale is true, and {a/2/b} does the same by
// secondMale. The size counts the terminating zero and must not exceed the 64 bytes of the test's
// buffer: with size 10, "Marella finally" becomes the nine characters "Marella f", and with size 1
// nothing but the zero fits.
struct FormatCase {
    const char* text;
    const char* name;
    bool firstMale;
    int award;
    const char* name2;
    bool secondMale;
    size_t size;
    const char* expected;
};

TEST(FormatString, Cases) {
    const FormatCase cases[] = {
        {"{name} sees pet.", "Ak", true, 0, nullptr, false, 64, "Ak sees pet."},
        {"{He/She} is {his/her} own.", nullptr, true, 0, nullptr, false, 64, "He is his own."},
        {"{He/She} is {his/her} own.", nullptr, false, 0, nullptr, false, 64, "She is her own."},
        {"{name2} loves {him/2/her}.", nullptr, true, 0, "Bo", true, 64, "Bo loves him."},
        {"{name2} loves {him/2/her}.", nullptr, true, 0, "Bo", false, 64, "Bo loves her."},
        {"{he/she} and {he/2/she}", nullptr, false, 0, nullptr, true, 64, "she and he"},
        {"You won {award} coins!", nullptr, true, 250, nullptr, true, 64, "You won 250 coins!"},
        {"Lost {award}", nullptr, true, -7, nullptr, true, 64, "Lost -7"},
        {"To: {name}\nFrom: {name2}\n\n", "Ak", true, 0, nullptr, true, 64, "To: Ak\nFrom: {name2}\n\n"},
        {"{name} has {no slash} {open", nullptr, true, 0, nullptr, true, 64, "{name} has {no slash} {open"},
        {"a {x/y", nullptr, true, 0, nullptr, true, 64, "a {x/y"},
        {"{name} finally", "Marella", false, 0, nullptr, false, 10, "Marella f"},
        {"abcdefghijklmnop", nullptr, true, 0, nullptr, true, 10, "abcdefghi"},
        {"{He/She}", nullptr, true, 0, nullptr, true, 1, ""},
    };
    for (const FormatCase& c : cases) {
        char buffer[64];
        // Filled with a non-zero byte so that a terminator found afterwards was written by
        // FormatText and not left over in the buffer.
        memset(buffer, 'x', sizeof(buffer));
        FormatText(buffer, c.size, c.text, c.name, c.firstMale, c.award, c.name2, c.secondMale);
        EXPECT_STREQ(buffer, c.expected) << c.text;
        EXPECT_LT(strlen(buffer), c.size);
    }
}

TEST(FormatString, ById) {
    CTextResources* text = CTextResources::GetInstance();
    char buffer[128];
    text->FormatString(buffer, sizeof(buffer), 862, "Marella", false, 0, nullptr, false);
    EXPECT_STREQ(buffer, "Marella finally got a promotion! She worked so hard for it. ");
    text->FormatString(buffer, sizeof(buffer), 65, "Ak", true, 0, nullptr, false);
    EXPECT_STREQ(buffer, "To: Ak\nFrom: {name2}\n\n");
    // An id without a row is formatted from the unknown-id message, so the caller still gets a
    // readable, terminated string.
    text->FormatString(buffer, sizeof(buffer), 73, nullptr, true, 0, nullptr, true);
    EXPECT_STREQ(buffer, "Unknown String Id!!!!");
    // This test has no fixture to clean up after it. An instance left alive would be handed to a
    // later override test, which would then never load its own file.
    CTextResources::DestroyInstance();
}

TEST_F(OverrideTest, MissingFileIsSilent) {
    remove(xmlPath.c_str());
    state = new AssetState(xmlPath);
    EXPECT_STREQ(CTextResources::GetInstance()->GetString(30), "Game auto saved.");
    EXPECT_EQ(LogText(), "");
}

TEST_F(OverrideTest, OnlyTheGivenKeyChangesAndOthersAreLogged) {
    CTextResources* text =
        Load("<Strings>\r\n<Text id=\"eString_GameSaved\" lang=\"en\">Saved &amp; sound\r\n</Text>\n</Strings>");
    // Entities are not decoded, so "&amp;" stays as typed, while the line break before the closing
    // tag is dropped.
    EXPECT_STREQ(text->GetString(30), "Saved &amp; sound");
    EXPECT_STREQ(text->GetString(1988), "He");
    std::string log = LogText();
    // One complaint is expected for each distinct id over all the blocks, less the one key the
    // file supplies. Collecting ids in a set counts the doubled 160 once.
    EXPECT_EQ(CountOf(log, "String Table (sm.xml) malformed near "), static_cast<int>([] {
                                                                         std::set<int> ids;
                                                                         int blockCount = 0;
                                                                         const CStringRowBlock* blocks =
                                                                             StringRowBlocks(&blockCount);
                                                                         for (int b = 0; b < blockCount; ++b)
                                                                             for (int i = 0; i < blocks[b].count; ++i)
                                                                                 ids.insert(blocks[b].rows[i].id);
                                                                         return ids;
                                                                     }()
                                                                                          .size()) -
                                                                         1);
    EXPECT_NE(log.find("String Table (sm.xml) malformed near id=\"eSayHe\"\n"), std::string::npos);
    EXPECT_EQ(log.find("id=\"eString_GameSaved\""), std::string::npos);
}

// "sm.xml" matches keys literally: a key spelled unlike the game's own misses its text.
TEST_F(OverrideTest, KeysAreMatchedAsTheGameSpellsThem) {
    // Id 670's key really begins with a doubled "e" and that of 671 does not; correcting the
    // spelling in the table would break files that use it.
    CTextResources* text = Load(
        "<Text id=\"eeString_AchievementPerfectMatchTitle\">Twin careers</Text>"
        "<Text id=\"eString_AchievementPerfectMatchDesc\">Same job, same house.</Text>");
    EXPECT_STREQ(text->GetString(670), "Twin careers");
    EXPECT_STREQ(text->GetString(671), "Same job, same house.");
}

TEST_F(OverrideTest, ItemNamesAndDescriptionsChangeLikeAnyText) {
    CTextResources* text = Load(
        "<Strings>\n<Text id=\"eString_StoreItem3ShortDesc\" lang=\"en\">Beach Ball</Text>\n"
        "<Text id=\"eString_DecorItem433LongDesc\" lang=\"en\">A bed for two.</Text>\n</Strings>");
    // The catalog gives a string id and the two StoreItem functions give finished text, so both
    // routes must end at the overridden string. Item 3 has only its short text replaced and item
    // 433 only its long one.
    EXPECT_STREQ(text->GetString(CStoreCatalog::GetShortDesc(3)), "Beach Ball");
    EXPECT_EQ(StoreItemTitle(3), "Beach Ball");
    EXPECT_EQ(StoreItemDescription(433), "A bed for two.");
    // The rest keep their own words.
    EXPECT_EQ(StoreItemTitle(433), "Standard Adult Bed");
    EXPECT_EQ(StoreItemDescription(3), "A bouncy rubber ball. Children and pets will chase it all over the yard.");
}

TEST_F(OverrideTest, BackslashNIsALineBreakAndTypedBreaksGo) {
    // In the file the first value holds a backslash and an "n", which become a line break, and
    // later a real "\r\n", which vanishes while the blank after it stays. The second value holds
    // two backslashes and an "n": the first backslash is kept and the second joins the "n", so a
    // backslash does not escape another.
    CTextResources* text = Load("<Text id=\"eSayHe\">Line one\\nLine\r\n two</Text><Text id=\"eSayShe\">\\\\n</Text>");
    EXPECT_STREQ(text->GetString(1988), "Line one\nLine two");
    EXPECT_STREQ(text->GetString(1989), "\\\n");
}

TEST_F(OverrideTest, MalformedFiles) {
    // No closing tag for the last key; no '>' after another; key text inside a value.
    CTextResources* text = Load("<Text id=\"eSayHe\">Him</Text><Text id=\"eSayShe\">Her");
    EXPECT_STREQ(text->GetString(1988), "Him");
    EXPECT_STREQ(text->GetString(1989), "She");
    std::string log = LogText();
    EXPECT_NE(log.find("String Table (sm.xml) malformed looking for </Text> after eSayShe\n"), std::string::npos);
}

TEST_F(OverrideTest, NoClosingAngleMeansNoOverride) {
    CTextResources* text = Load("<Text id=\"eSayHe\"");
    EXPECT_STREQ(text->GetString(1988), "He");
}

TEST_F(OverrideTest, PrintfFieldsMustMatch) {
    // A replacement must carry the same printf fields as the built-in text, since a mismatch would
    // make a later printf read its arguments wrongly: %s in place of %d would treat a number as an
    // address. "%d von %d" and the plain "," pass. The %n and the %5d are refused because the
    // texts they would replace have no fields, and each refused key keeps its own words.
    CTextResources* text = Load(
        "<Text id=\"eString_ProgressOf\">%d von %d</Text>"
        "<Text id=\"eString_AwardedCoins\">Coins: %s!</Text>"
        "<Text id=\"eString_GameSaved\">100%% saved %n</Text>"
        "<Text id=\"eString_Decimal\">,</Text>"
        "<Text id=\"eSayHe\">%5d%%</Text>");
    EXPECT_STREQ(text->GetString(652), "%d von %d");
    EXPECT_STREQ(text->GetString(20), "You have been awarded %d coins!");
    EXPECT_STREQ(text->GetString(30), "Game auto saved.");
    EXPECT_STREQ(text->GetString(36), ",");
    EXPECT_STREQ(text->GetString(1988), "He");
    std::string log = LogText();
    EXPECT_NE(log.find("malformed printf fields in eString_AwardedCoins"), std::string::npos);
    EXPECT_NE(log.find("malformed printf fields in eString_GameSaved"), std::string::npos);
    EXPECT_NE(log.find("malformed printf fields in eSayHe"), std::string::npos);
    EXPECT_EQ(log.find("printf fields in eString_ProgressOf"), std::string::npos);
}

// A draw is a character position in the list, not a word number, so a longer word answers to more
// draws. In "Ak Brun Bing" position 4 lies inside "Brun", and position 2, the blank right after
// "Ak", still gives "Ak".
TEST(RandomWords, PickRandomWord) {
    struct {
        const char* list;
        int draw;
        const char* expected;
    } cases[] = {
        {"Ak Brun Bing", 2, "Ak"},    // on the space after Ak
        {"Ak Brun Bing", 4, "Brun"},  // on the r of Brun
        {"Ak Brun Bing", 0, "Ak"},   {"Ak Brun Bing", 11, "Bing"},
        {"Ak, Brun", 3, "Brun"},  // second separator: forward to the next word
        {"Ak Brun, ", 8, "Ak"},   // trailing separators: the first word
        {" ,Ak Brun", 1, "Ak"},
    };
    for (const auto& c : cases) {
        platform::RandScript({c.draw});
        char out[16];
        // The limit counts characters without the terminating zero, so it is one less than the
        // buffer.
        PickRandomWord(out, 15, c.list);
        EXPECT_STREQ(out, c.expected) << c.list << " at " << c.draw;
        // Shows that the pick used up the scripted draw.
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    }
    char out[8] = "junk";
    // A null list must clear the old contents rather than leave "junk" behind.
    PickRandomWord(out, 7, nullptr);
    EXPECT_STREQ(out, "");
    platform::RandScript({0});
    PickRandomWord(out, 3, "Longword");
    EXPECT_STREQ(out, "Lon");
    // A script left set would feed its values to later tests.
    platform::RandClearScript();
}

TEST(RandomWords, MakeRandomName) {
    // The first draw picks from the first list and the second from the second. Position 2 of "o
    // olo hi" is the first letter of "olo".
    platform::RandScript({4, 2});  // "Brun" then "olo"
    char out[25];
    MakeRandomName(out, 25, "Ak Brun Bing", "o olo hi");
    EXPECT_STREQ(out, "Brunolo");
    platform::RandScript({0, 0});
    char small[6];
    // Here the number is the whole buffer size, unlike PickRandomWord's limit: 6 leaves room for
    // five letters and the zero, so the joined name is cut to "Steph".
    MakeRandomName(small, 6, "Stephanie", "ozo");
    EXPECT_STREQ(small, "Steph");
    platform::RandClearScript();
}

}  // namespace

// Block 0 is the core table and may repeat an id, as it does with 160. Ids in later blocks must
// differ from each other and from the core ones, while keys must be unique over all blocks because
// "sm.xml" picks a text by its key.
TEST(StringTable, EveryBlockKeepsIdsAndKeysApart) {
    int blockCount = 0;
    const CStringRowBlock* blocks = StringRowBlocks(&blockCount);
    ASSERT_GE(blockCount, 2);
    EXPECT_EQ(blocks[0].rows, g_StringRows);
    std::set<std::string> keys;
    std::set<int> coreIds;
    for (int i = 0; i < g_StringRowCount; ++i) coreIds.insert(g_StringRows[i].id);
    std::set<int> laterIds;
    for (int b = 0; b < blockCount; ++b) {
        for (int i = 0; i < blocks[b].count; ++i) {
            const CStringRow& row = blocks[b].rows[i];
            EXPECT_GE(row.id, 1) << row.key;
            EXPECT_LE(row.id, kStringIdMax) << row.key;
            ASSERT_NE(row.key, nullptr);
            ASSERT_NE(row.text, nullptr) << row.key;
            EXPECT_TRUE(keys.insert(row.key).second) << "key twice: " << row.key;
            // Core rows skip these checks, otherwise each would collide with its own entry in
            // coreIds.
            if (b > 0) {
                EXPECT_EQ(coreIds.count(row.id), 0u) << "id " << row.id << " is also a core row: " << row.key;
                EXPECT_TRUE(laterIds.insert(row.id).second) << "id twice: " << row.id << " " << row.key;
            }
        }
    }
    // A row of a later block is found like a core row.
    CStringTable table(nullptr);
    // Compares addresses, so an id shared with an earlier row would show up here as the wrong row
    // found.
    for (int b = 1; b < blockCount; ++b)
        for (int i = 0; i < blocks[b].count; ++i) EXPECT_EQ(table.FindRow(blocks[b].rows[i].id), &blocks[b].rows[i]);
}
