/*
 * Checks save files on disk: the two header layouts, what is refused, the rotation of a slot into
 * its backup, and the treatment of unreadable and temporary files. Helpers build files byte by
 * byte without the game state, so saves are compared with independent bytes and loads can be fed
 * damaged ones. The fixture sets up a home, a program name and a stopped clock, then a game state
 * whose save folder follows from them. The base time is shared, and a successful load replaces it,
 * so tests set it beforehand to see that a refused file left it alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "FakeClock.h"
#include "ScratchDir.h"
#include "TestGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"

namespace {
// A file that cannot be opened gives an empty vector, the same as an empty file; a test below
// relies on that to expect that no file exists.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when this returns; earlier content is cut off.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01, whatever the byte order of the
    // machine.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Twenty-four bytes: the tag at 0, r1 at 4, the 64-bit base at 8 with its low half first, the
// payload size at 16 and r2 at 20.
std::vector<uint8_t> NewHeader(uint32_t size, int64_t base, uint32_t r1 = 0, uint32_t r2 = 0) {
    std::vector<uint8_t> b = {'q', 'e', 'v', 'g'};
    Put32(b, r1);
    Put32(b, static_cast<uint32_t>(base));
    Put32(b, static_cast<uint32_t>(static_cast<uint64_t>(base) >> 32));
    Put32(b, size);
    Put32(b, r2);
    return b;
}
// Twelve bytes: the tag at 0, a 32-bit base at 4 and the payload size at 8. The tag is the same as
// in the new header, so only the size field and the file's length can tell the two layouts apart.
std::vector<uint8_t> OldHeader(uint32_t size, uint32_t base) {
    std::vector<uint8_t> b = {'q', 'e', 'v', 'g'};
    Put32(b, base);
    Put32(b, size);
    return b;
}
std::vector<uint8_t> Payload(size_t size, uint8_t seed) {
    std::vector<uint8_t> p(size);
    // Wraps at 256: seed 1 gives 1, 8, 15 and so on. Two different seeds differ at every position,
    // so payloads cannot be mistaken for each other.
    for (size_t i = 0; i < size; ++i) p[i] = static_cast<uint8_t>(seed + i * 7);
    return p;
}
}  // namespace

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Program name and home come first, because the save path is made from both.
        dir.UseProgram("bin", "hearthwick2");
        home = std::make_unique<ScopedHome>(dir.path + "/home");
        state = std::make_unique<TestGameState>();
        folder = dir.path + "/home/Documents/QEV/hearthwick2";
        state->GetSavePath(0);  // creates the save folder
    }
    // The backup of slot n is slot n + 20, so SlotPath(23) is the backup of slot 3.
    std::string SlotPath(int slot) { return folder + "/Test Game" + std::to_string(slot) + ".qev"; }

    // Members are destroyed from the bottom up: the state goes before the home setting, that
    // before the scratch folder, and the fake clock last.
    ScopedFakeClock fake;
    ScratchDir dir;
    std::unique_ptr<ScopedHome> home;
    std::unique_ptr<TestGameState> state;
    std::string folder;
};

TEST_F(SaveFileTest, SlotPathAndFoldersAreCreated) {
    EXPECT_EQ(std::string(state->GetSavePath(3)), SlotPath(3));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(SaveFileTest, WritesTheHeaderFieldByField) {
    qevSetBaseTime(0x1122334455LL);
    std::vector<uint8_t> payload = Payload(144, 3);
    ASSERT_TRUE(state->SaveFile(payload.data(), 144, 0));
    std::vector<uint8_t> expected = NewHeader(144, 0x1122334455LL);
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(ReadAll(SlotPath(0)), expected);
    EXPECT_FALSE(std::filesystem::exists(state->GetSaveTempPath(0)));
}

TEST_F(SaveFileTest, RoundTripSetsTheBaseTimeAndCarriesTheReservedWords) {
    std::vector<uint8_t> file = NewHeader(100, 1700000000, 0xAABBCCDD, 0x01020304);
    std::vector<uint8_t> payload = Payload(100, 9);
    file.insert(file.end(), payload.begin(), payload.end());
    WriteAll(SlotPath(2), file);

    std::vector<uint8_t> buffer(100);
    ASSERT_TRUE(state->LoadFile(buffer.data(), 100, 2));
    EXPECT_EQ(buffer, payload);
    EXPECT_EQ(qevGetBaseTime(), 1700000000);

    // The next write keeps what was read, with the new size.
    std::vector<uint8_t> other = Payload(8, 1);
    // The words read from slot 2 turn up in slot 0, so they belong to the state and not to a slot.
    ASSERT_TRUE(state->SaveFile(other.data(), 8, 0));
    std::vector<uint8_t> expected = NewHeader(8, 1700000000, 0xAABBCCDD, 0x01020304);
    expected.insert(expected.end(), other.begin(), other.end());
    EXPECT_EQ(ReadAll(SlotPath(0)), expected);
}

TEST_F(SaveFileTest, OldHeaderIsStillRead) {
    std::vector<uint8_t> file = OldHeader(144, 1300000000);
    std::vector<uint8_t> payload = Payload(144, 5);
    file.insert(file.end(), payload.begin(), payload.end());
    WriteAll(SlotPath(1), file);
    std::vector<uint8_t> buffer(144);
    ASSERT_TRUE(state->LoadFile(buffer.data(), 144, 1));
    EXPECT_EQ(buffer, payload);
    EXPECT_EQ(qevGetBaseTime(), 1300000000);
}

TEST_F(SaveFileTest, RejectedFilesKeepTheBaseTime) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // In the files with a new header the base 42 lies where an old header keeps its size, so the
    // old reading finds no match either and cannot rescue them.
    std::vector<uint8_t> wrongSize = NewHeader(100, 42);
    std::vector<uint8_t> big = Payload(200, 0);
    wrongSize.insert(wrongSize.end(), big.begin(), big.end());
    std::vector<uint8_t> shortPayload = NewHeader(144, 42);
    shortPayload.resize(24 + 143);
    std::vector<uint8_t> badTag = NewHeader(144, 42);
    badTag[0] = 'Q';
    badTag.resize(24 + 144);
    std::vector<uint8_t> twenty = OldHeader(8, 42);  // a valid old header, but only 20 bytes in all
    twenty.resize(20);
    std::vector<uint8_t> oldShort = OldHeader(144, 42);
    oldShort.resize(12 + 143);
    Case cases[] = {{"payload size differs", wrongSize},
                    {"payload short", shortPayload},
                    {"foreign tag", badTag},
                    {"20-byte file", twenty},
                    {"old header, payload short", oldShort},
                    {"empty file", {}}};
    for (const Case& c : cases) {
        WriteAll(SlotPath(4), c.bytes);
        qevSetBaseTime(777);
        // Eight bytes are asked for here so that the size matches; that leaves the file's length,
        // under the 24 bytes of a new header, as the cause of the refusal.
        std::vector<uint8_t> buffer(c.what == std::string("20-byte file") ? 8 : 144);
        EXPECT_FALSE(state->LoadFile(buffer.data(), static_cast<uint32_t>(buffer.size()), 4)) << c.what;
        EXPECT_EQ(qevGetBaseTime(), 777) << c.what;
    }
    std::vector<uint8_t> buffer(144);
    EXPECT_FALSE(state->LoadFile(buffer.data(), 144, 5)) << "missing file";
}

TEST_F(SaveFileTest, WrongNewSizeFallsBackToAValidOldHeader) {
    // First 12 bytes: a valid old header for 144 bytes; read as new, it says 100.
    std::vector<uint8_t> file = OldHeader(144, 1234);
    std::vector<uint8_t> payload = Payload(144, 11);
    file.insert(file.end(), payload.begin(), payload.end());
    file[16] = 100;  // the new header's size field, inside the payload
    file[17] = file[18] = file[19] = 0;
    WriteAll(SlotPath(1), file);
    std::vector<uint8_t> buffer(144);
    // The new reading finds size 100 instead of 144 and is dropped; the old one finds 144 at
    // offset 8, with 12 + 144 bytes in the file.
    ASSERT_TRUE(state->LoadFile(buffer.data(), 144, 1));
    EXPECT_EQ(qevGetBaseTime(), 1234);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.end()), std::vector<uint8_t>(file.begin() + 12, file.end()));
}

TEST_F(SaveFileTest, SavingASlotTwiceKeepsTheOneBeforeAsBackup) {
    std::vector<uint8_t> first = Payload(16, 1), second = Payload(16, 2), third = Payload(16, 3);
    ASSERT_TRUE(state->SaveFile(first.data(), 16, 3));
    // With no earlier file the first save makes no backup. Each later save leaves the previous
    // file in slot 23, so the third one drops the first payload for good.
    EXPECT_FALSE(std::filesystem::exists(SlotPath(23)));
    ASSERT_TRUE(state->SaveFile(second.data(), 16, 3));
    ASSERT_TRUE(state->SaveFile(third.data(), 16, 3));
    std::vector<uint8_t> buffer(16);
    ASSERT_TRUE(state->LoadFile(buffer.data(), 16, 3));
    EXPECT_EQ(buffer, third);
    ASSERT_TRUE(state->LoadFile(buffer.data(), 16, 23));
    EXPECT_EQ(buffer, second);
}

TEST_F(SaveFileTest, SettingsSlotKeepsNoBackup) {
    std::vector<uint8_t> p = Payload(16, 1);
    ASSERT_TRUE(state->SaveFile(p.data(), 16, 0));
    ASSERT_TRUE(state->SaveFile(p.data(), 16, 0));
    EXPECT_FALSE(std::filesystem::exists(SlotPath(20)));
}

TEST_F(SaveFileTest, FailedWriteKeepsSlotAndBackup) {
    std::vector<uint8_t> first = Payload(16, 1), second = Payload(16, 2), third = Payload(16, 3);
    ASSERT_TRUE(state->SaveFile(first.data(), 16, 2));
    ASSERT_TRUE(state->SaveFile(second.data(), 16, 2));
    std::vector<uint8_t> slotBefore = ReadAll(SlotPath(2)), backupBefore = ReadAll(SlotPath(22));

    // Something in the way of the new file: the write cannot even start.
    std::filesystem::create_directory(state->GetSaveTempPath(2));
    // The failure has to come before the rotation: had the slot already become the backup, both
    // comparisons below would fail.
    EXPECT_FALSE(state->SaveFile(third.data(), 16, 2));
    EXPECT_EQ(ReadAll(SlotPath(2)), slotBefore);
    EXPECT_EQ(ReadAll(SlotPath(22)), backupBefore);

    std::filesystem::remove(state->GetSaveTempPath(2));
    EXPECT_TRUE(state->SaveFile(third.data(), 16, 2));
    EXPECT_EQ(ReadAll(SlotPath(22)), slotBefore);

    qevLog::Destroy();
    std::ifstream in(folder + "/qevLog.txt");
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Save slot 2 could not be written (" + SlotPath(2) + "): Is a directory"), std::string::npos)
        << log;
}

// No save folder can be made: the save fails and says so where it still can.
TEST_F(SaveFileTest, SaveFolderThatCannotBeMadeIsReportedOnStandardError) {
    ScratchDir other;
    ScopedHome otherHome(other.path + "/home");
    ScratchDir::WriteFile(other.path + "/home/Documents/QEV", "a file where the folder should be");
    std::vector<uint8_t> p = Payload(16, 1);
    ::testing::internal::CaptureStderr();
    // The log's default file lies under the same blocked path, so the message can only reach
    // standard error.
    EXPECT_FALSE(state->SaveFile(p.data(), 16, 1));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Save slot 1 could not be written"), std::string::npos) << err;
    EXPECT_NE(err.find("Not a directory"), std::string::npos) << err;
    qevLog::Destroy();
}

TEST_F(SaveFileTest, DeleteSaveFile) {
    std::vector<uint8_t> p = Payload(4, 1);
    ASSERT_TRUE(state->SaveFile(p.data(), 4, 5));
    state->DeleteSaveFile(5);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(5)));
    state->DeleteSaveFile(5);  // missing: no error
}

TEST_F(SaveFileTest, ConstructionSetsTheBaseTimeAndSeed) {
    // Without the reset, the assignment below would build the new state while the old one still
    // existed.
    state.reset();
    fake.clock.now = 1800000000;
    state = std::make_unique<TestGameState>();
    EXPECT_EQ(qevGetBaseTime(), 1800000000);
}

TEST(SaveFolder, NoHomeMeansTheProgramFolder) {
    ScratchDir dir;
    dir.UseProgram("bin", "hearthwick2.x86");
    ScopedHome home("");
    TestGameState state;
    EXPECT_EQ(std::string(state.GetSavePath(0)), dir.path + "/bin/Test Game0.qev");
    EXPECT_EQ(std::string(state.MakePath("qev.ini", true)), dir.path + "/bin/qev.ini");
}

TEST(SaveFolder, ProgramNameNamesTheFolder) {
    ScratchDir dir;
    dir.UseProgram("bin", "game.beta.exe");
    ScopedHome home(dir.path + "/h");
    TestGameState state;
    // The name is cut at its first dot: game.beta.exe gives game, not game.beta.
    EXPECT_EQ(std::string(state.MakePath("wc.dat", false)), dir.path + "/h/Documents/QEV/game/wc.dat");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path + "/h/Documents/QEV/game"));
}

// ---- files that cannot be read, and the backup ----

namespace {
// The kinds of file a slot may hold for a 16-byte payload.
enum FileKind { kNone, kGood, kNewer, kCut, kForeign };
// kNone gives an empty vector that stands for no file at all, so a caller must not write it to the
// slot.
std::vector<uint8_t> FileOf(FileKind kind, uint8_t seed) {
    std::vector<uint8_t> file;
    // A newer file is complete in itself, with 40 bytes announced and 40 present; it just does not
    // match the 16 asked for.
    std::vector<uint8_t> payload = Payload(kind == kNewer ? 40 : 16, seed);
    switch (kind) {
        case kNone: return file;
        case kGood: file = NewHeader(16, 1700000000); break;
        case kNewer: file = NewHeader(40, 1700000000); break;  // a later version's larger record
        case kCut:
            file = NewHeader(16, 1700000000);
            payload.resize(5);
            break;
        case kForeign:
            file = NewHeader(16, 1700000000);
            file[1] = 'X';
            break;
    }
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}
}  // namespace

TEST_F(SaveFileTest, ProbeTellsMissingReadableAndUnreadableWithoutTouchingTheHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        qevGameState::eSaveFileState expected;
    };
    std::vector<uint8_t> old = OldHeader(16, 42);
    std::vector<uint8_t> p = Payload(16, 4);
    old.insert(old.end(), p.begin(), p.end());
    // The 12 + 16 = 28 bytes grow to 40 with zeros; extra bytes behind the payload do not keep an
    // old file from being read.
    old.resize(24 + 16);  // long enough for the new header's read
    const Case cases[] = {
        {"good", FileOf(kGood, 1), qevGameState::eSaveFile_Readable},
        {"old header", old, qevGameState::eSaveFile_Readable},
        {"later version", FileOf(kNewer, 1), qevGameState::eSaveFile_Unreadable},
        {"cut short", FileOf(kCut, 1), qevGameState::eSaveFile_Unreadable},
        {"foreign tag", FileOf(kForeign, 1), qevGameState::eSaveFile_Unreadable},
        {"empty", {}, qevGameState::eSaveFile_Unreadable},
    };
    for (const Case& c : cases) {
        WriteAll(SlotPath(3), c.bytes);
        qevSetBaseTime(777);
        EXPECT_EQ(state->ProbeSaveFile(16, 3), c.expected) << c.what;
        EXPECT_EQ(qevGetBaseTime(), 777) << c.what;
        std::vector<uint8_t> buffer(16);
        // Loading comes after the base time check, because a successful load changes the base
        // time. Probe and load have to agree on each file.
        EXPECT_EQ(state->LoadFile(buffer.data(), 16, 3), c.expected == qevGameState::eSaveFile_Readable) << c.what;
    }
    EXPECT_EQ(state->ProbeSaveFile(16, 4), qevGameState::eSaveFile_Missing);
}

// A slot rotates into its backup only when it can be read; an unreadable file is moved to
// a name of its own instead of being written over.
TEST_F(SaveFileTest, UnreadableFilesAreSetAsideAndADamagedSlotNeverReplacesItsBackup) {
    struct Case {
        FileKind slot, backup;
        bool slotAside, backupAside;  // after the first save
        bool backupKept;              // the backup file is the one before the save
    };
    // In the row {kNewer, kGood, true, false, true} the first save moves the slot's file to a
    // stamped name, leaves the backup alone and writes the new slot. An unreadable slot does not
    // enter the backup, and an unreadable backup goes aside only when a readable slot is about to
    // replace it.
    const Case cases[] = {
        {kGood, kGood, false, false, false},  // the old slot becomes the backup
        {kNewer, kGood, true, false, true},   // a later version's slot; the backup stays
        {kCut, kGood, true, false, true},
        {kNewer, kNewer, true, false, true},  // both unreadable: the second save moves the backup
        {kForeign, kCut, true, false, true},
        {kGood, kNewer, false, true, false},  // the unreadable backup goes aside, the slot takes its place
        {kNone, kCut, false, false, true},
    };
    const std::string stamp = ".unreadable-20261207-104839";  // the fake clock's time
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.slot) + "/" + std::to_string(c.backup);
        // Leftovers have to go: the clock stands still, so a file set aside in the row before
        // would have the very name this row looks for.
        for (int slot : {1, 21}) std::filesystem::remove(SlotPath(slot));
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().string().find(".unreadable-") != std::string::npos) std::filesystem::remove(entry);
        const std::vector<uint8_t> slotBefore = FileOf(c.slot, 1), backupBefore = FileOf(c.backup, 2);
        if (c.slot != kNone) WriteAll(SlotPath(1), slotBefore);
        WriteAll(SlotPath(21), backupBefore);

        std::vector<uint8_t> first = Payload(16, 7), second = Payload(16, 8);
        ASSERT_TRUE(state->SaveFile(first.data(), 16, 1)) << what;
        std::vector<uint8_t> buffer(16);
        ASSERT_TRUE(state->LoadFile(buffer.data(), 16, 1)) << what;
        EXPECT_EQ(buffer, first) << what;
        // An empty vector here means that no file was set aside, since ReadAll gives the same for
        // a missing file.
        EXPECT_EQ(ReadAll(SlotPath(1) + stamp), c.slotAside ? slotBefore : std::vector<uint8_t>()) << what;
        EXPECT_EQ(ReadAll(SlotPath(21) + stamp), c.backupAside ? backupBefore : std::vector<uint8_t>()) << what;
        EXPECT_EQ(ReadAll(SlotPath(21)), c.backupKept ? backupBefore : slotBefore) << what;

        // The next save rotates as usual; an unreadable backup left by the first goes aside.
        const bool backupUnreadable = c.backupKept && c.backup != kGood;
        ASSERT_TRUE(state->SaveFile(second.data(), 16, 1)) << what;
        // Whatever the first save met, the file it wrote is readable, so the second save rotates
        // that file into the backup.
        ASSERT_TRUE(state->LoadFile(buffer.data(), 16, 21)) << what;
        EXPECT_EQ(buffer, first) << what;
        if (backupUnreadable) {
            EXPECT_EQ(ReadAll(SlotPath(21) + stamp), backupBefore) << what;
        }
    }
    qevLog::Destroy();
    std::ifstream in(folder + "/qevLog.txt");
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Save slot 1 could not be read; kept as " + SlotPath(1) + stamp), std::string::npos) << log;
    EXPECT_NE(log.find("Save slot 21 could not be read; kept as " + SlotPath(21) + stamp), std::string::npos) << log;
}

TEST_F(SaveFileTest, AFileSetAsideEarlierIsNeverReplaced) {
    // With the clock stopped, the save would choose this exact name; finding it taken, it adds -2.
    const std::string aside = SlotPath(2) + ".unreadable-20261207-104839";
    WriteAll(aside, {1, 2, 3});
    WriteAll(SlotPath(2), FileOf(kNewer, 5));
    std::vector<uint8_t> p = Payload(16, 1);
    ASSERT_TRUE(state->SaveFile(p.data(), 16, 2));
    EXPECT_EQ(ReadAll(aside), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_EQ(ReadAll(aside + "-2"), FileOf(kNewer, 5));
}

// Two games sharing the save folder (one home, two instance tags) each write their own
// temporary file; one left by a game that is gone is cleared away.
TEST_F(SaveFileTest, TemporaryFilesAreNamedPerProcess) {
    const std::string mine = state->GetSaveTempPath(1);
    EXPECT_EQ(mine, SlotPath(1) + ".tmp-" + std::to_string(getpid()));
    // One pipe for each direction: the child reports its file name, then blocks on the other pipe
    // until the parent has saved.
    int toParent[2], toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other game: its name, then it waits while the first one saves.
        const std::string theirs = state->GetSaveTempPath(1);
        ssize_t n = write(toParent[1], theirs.c_str(), theirs.size());
        char go = 0;
        n += read(toChild[0], &go, 1);
        // _exit ends the child without running destructors or the test runner's cleanup, so it
        // does not remove the scratch folder the parent still uses.
        _exit(n > 0 ? 0 : 1);
    }
    char name[512] = {};
    // The buffer starts zeroed and at most 511 bytes are read into it, so the name always ends in
    // a terminator.
    ASSERT_GT(read(toParent[0], name, sizeof name - 1), 0);
    const std::string theirs = name;
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(theirs, SlotPath(1) + ".tmp-" + std::to_string(child));

    WriteAll(theirs, {9, 9, 9});  // the other game in the middle of its save
    std::vector<uint8_t> p = Payload(16, 1);
    // The child is alive and blocked at this point, so the save must leave that file alone and
    // clear only its own.
    ASSERT_TRUE(state->SaveFile(p.data(), 16, 1));
    EXPECT_EQ(ReadAll(theirs), std::vector<uint8_t>({9, 9, 9}));
    EXPECT_FALSE(std::filesystem::exists(mine));

    ASSERT_EQ(write(toChild[1], "g", 1), 1);
    int status = 0;
    // The child must be collected before the next save: until then its process id still exists,
    // even after it has exited.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
    ASSERT_TRUE(state->SaveFile(p.data(), 16, 1));  // that game is gone now
    EXPECT_FALSE(std::filesystem::exists(theirs));
}
