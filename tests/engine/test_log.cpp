/*
 * Checks the log by what it leaves behind: tests point it at a path in a scratch folder or leave
 * the default, print, and compare the file or the captured standard error with the exact text. A
 * fake clock makes the time stamp at the head of each line predictable. The log is one shared
 * object reached through Get, so tests call Destroy before they read the file, except where they
 * check what is written while it is open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FakeClock.h"
#include "ScratchDir.h"
#include "engine/qevLog.h"

namespace {
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Weekday by Zeller's congruence, 0 = Sunday.
const char* Weekday(int year, int month, int day) {
    // Remainder 0 stands for Saturday in this table. For 7 December 2026 the sum is 7 + 33 + 26 +
    // 6 + 5 + 100 = 177, and 177 % 7 = 2 picks Mon.
    static const char* const names[] = {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"};
    // The congruence counts January and February as months 13 and 14 of the year before.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    int k = year % 100, j = year / 100;
    int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;
    return names[h];
}
}  // namespace

class LogTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the shared log is gone while the scratch folder
    // and the fake clock still exist, and the next test starts with a new log.
    void TearDown() override { qevLog::Destroy(); }
    ScopedFakeClock fake;  // 2026-12-07 10:48:39 (local time is UTC in the fake)
    ScratchDir dir;
};

TEST_F(LogTest, EachLineStartsWithAnEnglishTimeStamp) {
    std::string path = dir.path + "/log.txt";
    qevLog::Get()->SetFileName(path.c_str());
    qevLog::Get()->Printf(" Missing Graphic -> %s", "tree.png");
    fake.clock.now += 86400 * 3 + 3600;  // Thursday 10 December, 11:48:39
    qevLog::Get()->Printf("Seconds Timer out of bounds (%d)!", -4);
    qevLog::Destroy();
    std::string expected = std::string(Weekday(2026, 12, 7)) + " Dec  7 10:48:39 2026:  Missing Graphic -> tree.png\n" +
                           Weekday(2026, 12, 10) + " Dec 10 11:48:39 2026: Seconds Timer out of bounds (-4)!\n";
    EXPECT_EQ(ReadText(path), expected);
    EXPECT_STREQ(Weekday(2026, 12, 7), "Mon");
}

TEST_F(LogTest, FormatEndingInALineBreakLeavesAnEmptyLine) {
    std::string path = dir.path + "/log.txt";
    qevLog::Get()->SetFileName(path.c_str());
    qevLog::Get()->Printf("Font Image not found: %s\n", "font.png");
    qevLog::Destroy();
    // One line break comes from the format and one from the log, which adds its own even so.
    EXPECT_EQ(ReadText(path), "Mon Dec  7 10:48:39 2026: Font Image not found: font.png\n\n");
}

TEST_F(LogTest, TheFileIsRewrittenEachRun) {
    std::string path = dir.path + "/log.txt";
    ScratchDir::WriteFile(path, "old run\n");
    qevLog::Get()->SetFileName(path.c_str());
    qevLog::Destroy();
    EXPECT_EQ(ReadText(path), "old run\n");  // no message: left untouched
    qevLog::Get()->SetFileName(path.c_str());
    qevLog::Get()->Printf("new");
    qevLog::Destroy();
    EXPECT_EQ(ReadText(path), "Mon Dec  7 10:48:39 2026: new\n");
}

TEST_F(LogTest, UnopenableFileSendsTheLineToStandardErrorAndTriesAgain) {
    std::string path = dir.path + "/later/log.txt";
    qevLog::Get()->SetFileName(path.c_str());
    ::testing::internal::CaptureStderr();
    // The folder "later" does not exist yet, so this line cannot go to the file; the next Printf
    // tries the path again and succeeds.
    qevLog::Get()->Printf("not in the file %d", 1);
    std::filesystem::create_directory(dir.path + "/later");
    qevLog::Get()->Printf("kept");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Mon Dec  7 10:48:39 2026: not in the file 1\n");
    qevLog::Destroy();
    EXPECT_EQ(ReadText(path), "Mon Dec  7 10:48:39 2026: kept\n");
}

TEST_F(LogTest, ALineTheFileCannotTakeGoesToStandardError) {
    qevLog::Get()->SetFileName("/dev/full");  // every write fails: no space
    ::testing::internal::CaptureStderr();
    qevLog::Get()->Printf("Save slot %d could not be written", 2);
    qevLog::Get()->Printf("%s", std::string(3000, 'x').c_str());  // longer than the line buffer
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Mon Dec  7 10:48:39 2026: Save slot 2 could not be written\n"
              "Mon Dec  7 10:48:39 2026: " +
                  std::string(3000, 'x') + "\n");
}

TEST_F(LogTest, EachLineIsInTheFileAtOnce) {
    std::string path = dir.path + "/log.txt";
    qevLog::Get()->SetFileName(path.c_str());
    qevLog::Get()->Printf("first");
    EXPECT_EQ(ReadText(path), "Mon Dec  7 10:48:39 2026: first\n");  // before the log is closed
}

TEST_F(LogTest, DefaultFileIsInTheSaveFolder) {
    dir.UseProgram("bin", "hearthwick2");
    ScopedHome home(dir.path + "/home");
    qevLog::Get()->Printf("hello");
    qevLog::Destroy();
    EXPECT_EQ(ReadText(dir.path + "/home/Documents/QEV/hearthwick2/qevLog.txt"), "Mon Dec  7 10:48:39 2026: hello\n");
}
