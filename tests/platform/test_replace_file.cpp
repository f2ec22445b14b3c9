// Whole-file writes that keep the old file when they cannot finish.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ReplaceFile.h"
#include "ScratchDir.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ReplaceFile, ReplacesWholeOrKeepsTheOldFile) {
    ScratchDir dir;
    const std::string path = dir.path + "/data.dat";
    ASSERT_TRUE(platform::WriteFileReplacing(path, "first", 5));
    EXPECT_EQ(Read(path), "first");
    int error = -1;
    ASSERT_TRUE(platform::WriteFileReplacing(path, "second!", 7, &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Read(path), "second!");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // The new file cannot replace the old name (a folder stands there): nothing is left over.
    const std::string folder = dir.path + "/taken";
    std::filesystem::create_directories(folder + "/inside");
    EXPECT_FALSE(platform::WriteFileReplacing(folder, "x", 1, &error));
    EXPECT_NE(error, 0);
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));

    // No folder for the file at all, or no path.
    EXPECT_FALSE(platform::WriteFileReplacing(dir.path + "/none/data.dat", "x", 1, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(platform::WriteFileReplacing("", "x", 1, &error));
    EXPECT_EQ(Read(path), "second!");
}
