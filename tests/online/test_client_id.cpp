// The client id: made from the system's random source, kept in "wc.dat".
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "ScratchDir.h"
#include "online/CClientId.h"
#include "platform/Random.h"

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// With the source stuck at all ones or all zeros, any bit that differs in the id must have been
// set by the id code.
void AllOnes(void* buffer, unsigned long size) {
    auto* p = static_cast<unsigned char*>(buffer);
    for (unsigned long i = 0; i < size; ++i) p[i] = 0xFF;
}
void AllZeros(void* buffer, unsigned long size) {
    auto* p = static_cast<unsigned char*>(buffer);
    for (unsigned long i = 0; i < size; ++i) p[i] = 0;
}

class ClientIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file path depends on the home folder, so this comes before GetFilePath.
        home = std::make_unique<ScopedHome>(scratch.path + "/home");
        path = CClientId::GetFilePath();
        std::remove(path.c_str());
    }
    // A stub source would outlast its test, so it is taken off here, even after a failed
    // assertion.
    void TearDown() override { SetRandomSourceForTests(nullptr); }

    ScratchDir scratch;
    std::unique_ptr<ScopedHome> home;
    std::string path;
    CClientId ids;
};

}  // namespace

TEST_F(ClientIdTest, FileLivesInTheSaveFolder) {
    EXPECT_EQ(path, scratch.path + "/home/Documents/QEV/" + platform::ProgramName() + "/wc.dat");
}

TEST_F(ClientIdTest, FirstRunMakesAVersion4IdAndStoresItForTheOwnerOnly) {
    const std::string id = ids.Get();
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, whose top
    // two bits are 10.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(ReadAll(path), id);  // no line break after it
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second object reads the same id back.
    CClientId again;
    EXPECT_EQ(std::string(again.Get()), id);
    // Two fresh installs differ.
    std::remove(path.c_str());
    CClientId other;
    EXPECT_NE(std::string(other.Get()), id);
}

TEST_F(ClientIdTest, FieldsTakeTheirVersionAndVariantBits) {
    SetRandomSourceForTests(AllOnes);
    // In the third group ffff becomes 4fff, as the top four bits are replaced. In the fourth only
    // the top two are, giving bfff here and 8000 from zeros.
    EXPECT_STREQ(ids.Get(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    SetRandomSourceForTests(AllZeros);
    CClientId zeros;
    // The all-ones id is stored by now; left in place, it would be read back instead of a new one
    // being made.
    std::remove(path.c_str());
    EXPECT_STREQ(zeros.Get(), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(RandomBits(6), 0u);
    SetRandomSourceForTests(AllOnes);
    EXPECT_EQ(RandomBits(1), 1u);
    EXPECT_EQ(RandomBits(12), 0xFFFu);
    // The full width is the edge case: a mask made by shifting a 32-bit one by 32 would be
    // undefined.
    EXPECT_EQ(RandomBits(32), 0xFFFFFFFFu);
}

// The same seed gives a, then b. Making an id between the two draws must not use one up, or the
// last check would see a later number.
TEST_F(ClientIdTest, MakingAnIdLeavesTheGamesRandomNumbersAlone) {
    platform::RandSeed(99);
    const int a = platform::RandNext();
    const int b = platform::RandNext();
    platform::RandSeed(99);
    EXPECT_EQ(platform::RandNext(), a);
    ids.Get();
    EXPECT_EQ(platform::RandNext(), b);
}

TEST_F(ClientIdTest, StoredIdsAreReadAsTheyStand) {
    struct Case {
        std::string file;
        std::string id;
    };
    const Case cases[] = {
        {std::string(70, 'a'), std::string(63, 'a')},  // the first 63
        {"abc\n", "abc\n"},                            // a line break that fits stays
        {"abc\ndef", "abc\n"},                         // one line only
        {"", ""},                                      // an empty file: an empty id
    };
    // Keeping and storing are checked apart: the 70-character file yields 63 characters, yet still
    // holds all 70 afterwards.
    for (const Case& c : cases) {
        ScratchDir::WriteFile(path, c.file);
        CClientId fresh;
        EXPECT_EQ(std::string(fresh.Get()), c.id);
        EXPECT_EQ(ReadAll(path), c.file);  // reading writes nothing
    }
}

TEST_F(ClientIdTest, SaveKeepsAndWritesAtMost63Characters) {
    ScratchDir::WriteFile(path, "old");
    // Opened up first, so that the 0600 found below can only come from Save.
    chmod(path.c_str(), 0644);
    ids.Save(std::string(100, 'z').c_str());
    EXPECT_EQ(std::string(ids.Get()), std::string(63, 'z'));
    EXPECT_EQ(ReadAll(path), std::string(63, 'z'));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // tightened on replace
}

TEST_F(ClientIdTest, AnUnwritableFolderKeepsTheIdInMemoryOnly) {
    const std::string folder = path.substr(0, path.rfind('/'));
    chmod(folder.c_str(), 0500);
    // Some users, such as root, can write regardless of the mode, and the test would then prove
    // nothing. The mode is put back before skipping so that the folder can be cleaned up.
    if (access(folder.c_str(), W_OK) == 0) {
        chmod(folder.c_str(), 0700);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    const std::string id = ids.Get();
    // Restored before the checks, so a failing one does not leave a locked folder behind.
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_FALSE(std::ifstream(path).good());
    CClientId next;
    EXPECT_NE(std::string(next.Get()), id);  // the next run makes another
}
