/*
 * Checks how settings are read from section [qev] of an ini file in the program's own folder. The
 * fixture moves the program path into a scratch folder; a test writes qev.ini there and reads it
 * back through the qevReadIni functions, passing the default along. The last test calls the number
 * parser directly and needs no file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScratchDir.h"
#include "engine/qevUtil.h"
#include "platform/Ini.h"

class IniTest : public ::testing::Test {
protected:
    // The ini file is looked up in the folder of the running program, so the faked program must
    // sit in the same bin folder that WriteIni writes to.
    void SetUp() override { dir.UseProgram("bin", "hearthwick2"); }
    void WriteIni(const std::string& text) { ScratchDir::WriteFile(dir.path + "/bin/qev.ini", text); }
    ScratchDir dir;
};

TEST_F(IniTest, MissingFileGivesDefaults) {
    EXPECT_EQ(qevReadIniInt("FullScreen", 7, "qev.ini"), 7);
    char out[30];
    qevReadIniString(out, sizeof out, "Distributor", "QEV", "qev.ini");
    EXPECT_STREQ(out, "QEV");
}

// An empty value gives the default 99, while text without a leading number reads as 0. 4294967295
// is 2^32 - 1 and wraps to -1 in 32 bits.
TEST_F(IniTest, IntegersAsTheProfileFunctionsReadThem) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {
        {"1", 1},      {"  42  ", 42}, {"-5", -5}, {"+8", 8},    {"0x1F", 31},
        {"12abc", 12}, {"abc", 0},     {"", 99},   {"\"3\"", 3}, {"4294967295", -1},
    };
    for (const Case& c : cases) {
        WriteIni(std::string("[qev]\nFullScreen=") + c.value + "\n");
        EXPECT_EQ(qevReadIniInt("FullScreen", 99, "qev.ini"), c.expected) << "value '" << c.value << "'";
    }
}

TEST_F(IniTest, SectionAndKeyRules) {
    // The 5 under [other] must be passed over, and [qev2] must not be taken for qev, or FullScreen
    // could read 9.
    WriteIni("; settings\n[other]\nForceWindowed=5\n[QEV]\n  forcewindowed = 2\nFullScreen=1\n[qev2]\nFullScreen=9\n");
    EXPECT_EQ(qevReadIniInt("ForceWindowed", 0, "qev.ini"), 2);  // names are not case-sensitive
    EXPECT_EQ(qevReadIniInt("FullScreen", 0, "qev.ini"), 1);
    EXPECT_EQ(qevReadIniInt("ForceStaticSplash", 6, "qev.ini"), 6);  // missing key
    WriteIni("[other]\nFullScreen=1\n");
    EXPECT_EQ(qevReadIniInt("FullScreen", 0, "qev.ini"), 0);  // only section "qev" counts
}

TEST_F(IniTest, StringsAreCutToTheirBuffer) {
    WriteIni("[qev]\nDistributor=Village Games Distribution Company Ltd\nEmpty=\n");
    char out[30];
    std::memset(out, 'x', sizeof out);
    qevReadIniString(out, sizeof out, "Distributor", "QEV", "qev.ini");
    EXPECT_EQ(std::string(out), std::string("Village Games Distribution Company Ltd").substr(0, 29));
    qevReadIniString(out, sizeof out, "Empty", "QEV", "qev.ini");
    EXPECT_STREQ(out, "");  // a present but empty key is not the default
    char small[4];
    qevReadIniString(small, sizeof small, "Missing", "Default", "qev.ini");
    EXPECT_STREQ(small, "Def");
}

TEST_F(IniTest, PathOf255CharactersGivesTheDefault) {
    // Folder + "/" + "qev.ini" reaching 255 characters: the file is not read at all.
    std::string base = dir.path + "/bin";
    std::string sub;
    // The count is unsigned, so base must be shorter than 246 characters or it wraps. Each full
    // round spends 101 on a folder of 100 letters and its slash: 205 gives two such folders and
    // one of 3 letters.
    size_t left = 255 - std::strlen("qev.ini") - 1 - base.size() - 1;  // makes the total exactly 255
    while (left > 0) {
        if (left <= 100) {
            sub += std::string(left, 'd');
            left = 0;
        } else {
            sub += std::string(100, 'd') + "/";
            left -= 101;
        }
    }
    ASSERT_EQ(base.size() + 1 + sub.size() + 1 + std::strlen("qev.ini"), 255u);
    dir.UseProgram("bin/" + sub, "hearthwick2");
    ScratchDir::WriteFile(base + "/" + sub + "/qev.ini", "[qev]\nFullScreen=1\nDistributor=Long\n");
    EXPECT_EQ(qevReadIniInt("FullScreen", 0, "qev.ini"), 0);
    // Room for four characters and the terminator: the default is cut to the buffer just like a
    // value from the file.
    char out[5];
    qevReadIniString(out, sizeof out, "Distributor", "QEV-default", "qev.ini");
    EXPECT_STREQ(out, "QEV-");

    // One character shorter still reads the file.
    std::string shorter = sub.substr(0, sub.size() - 1);
    dir.UseProgram("bin/" + shorter, "hearthwick2");
    ScratchDir::WriteFile(base + "/" + shorter + "/qev.ini", "[qev]\nFullScreen=1\n");
    EXPECT_EQ(qevReadIniInt("FullScreen", 0, "qev.ini"), 1);
}

// The sign comes before the prefix, so -0x10 is -16. A blank after the sign stops the parse before
// any digit, which gives 0.
TEST(IniParse, PrefixesAndSigns) {
    EXPECT_EQ(platform::IniParseInt("0b101"), 5);
    EXPECT_EQ(platform::IniParseInt("0o17"), 15);
    EXPECT_EQ(platform::IniParseInt("-0x10"), -16);
    EXPECT_EQ(platform::IniParseInt("0"), 0);
    EXPECT_EQ(platform::IniParseInt("- 3"), 0);
    // A single sign only, and the prefixes are lower case.
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"--5", 0}, {"+-5", 0}, {"-+5", 0}, {"0X1F", 0}, {"0O17", 0}, {"0B101", 0}, {"0xff", 255}, {"0xFF", 255},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IniParseInt(c.text), c.expected) << c.text;
}
