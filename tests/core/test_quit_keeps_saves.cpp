// A quit at any moment of the start leaves the player's family files as they were or as
// the last complete save made them: in process, and with the built game as a child
// process stopped by Ctrl+C, started in full, and run under a file-size limit.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ScratchDir.h"
#include "core/CBankAccount.h"
#include "core/CSoundManager.h"
#include "core/hwBlocks.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "platform/Paths.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CHouseObjects.h"
#include "ui/CTipManager.h"

namespace {
namespace fs = std::filesystem;

constexpr size_t kHeader = 24;
// The word of the game-clock block that holds when it was written.
constexpr size_t kClockWrittenAt = kHeader + hwBlocks::kGameClockOffset + 16;

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Equal but for the clock's write time, which a save by a run that loaded the family moves.
bool SameFamilyFile(std::vector<uint8_t> a, std::vector<uint8_t> b) {
    if (a.size() != b.size() || a.size() < kClockWrittenAt + 4) return false;
    std::memset(&a[kClockWrittenAt], 0, 4);
    std::memset(&b[kClockWrittenAt], 0, 4);
    return a == b;
}

}  // namespace

// A home folder with a save folder of its own, named as the built game names it, and the
// family files written by this process's own game state.
class QuitKeepsSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This process plays the built game: its name (hence its save folder) and its
        // folder of images.
        platform::SetModulePathOverride(HW_GAME_EXE);
        home = std::make_unique<ScopedHome>(scratch.path + "/home");
        fs::create_directories(scratch.path + "/home/Documents");
        folder = scratch.path + "/home/Documents/QEV/" + fs::path(HW_GAME_EXE).stem().string();
        tag = "-test-quit-" + std::to_string(getpid());
        setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        theGameState::DestroyInstance();
        qevLog::Destroy();
        unsetenv("HW_INSTANCE_TAG");
        platform::SetModulePathOverride("");
    }

    std::string SlotPath(int slot) { return folder + "/Hearthwick 2" + std::to_string(slot) + ".qev"; }

    // Slot 1 holds a family (saved twice, so its backup 21 holds it too); with
    // `settings`, slot 0 names it the current player.
    void WriteFamily(double balance, bool founded, bool settings) {
        theGameState* gs = theGameState::GetInstance();
        gs->NewGame();
        if (founded) {  // the tree's first generation is present
            g_FamilyTree.Generations[0].Present = 1;
            g_FamilyTree.GenerationCount = 1;
        }
        qevStrCopyN(gs->FamilyName, "Ashdown", 20);
        CBankAccount::SetBalance(balance);
        g_TipManager.MarkAllShown(true);  // the tutorial is over: a load hands out no step
        // A villager and a pet, which only a file read can bring back.
        CVillager& founder = g_VillagerManager.Villagers[0];
        founder.InUse = 1;
        founder.Identity.Gender = eGender_Female;
        founder.Identity.Age = 400;
        qevStrCopyN(founder.Identity.Name, "Wren", 20);
        ASSERT_EQ(g_PetManager.Adopt(577, 0, 0), 0);
        ASSERT_TRUE(gs->Save(1));
        ASSERT_TRUE(gs->Save(1));
        if (settings) {
            for (int i = 0; i < theGameInfo::kPlayerSlots; ++i) qevStrCopyN(gs->PlayerNames[i], "NEW PLAYER", 20);
            qevStrCopyN(gs->PlayerNames[0], "Ashdown", 20);
            gs->SlotUsed[0] = 1;
            gs->CurrentSlot = 1;
            ASSERT_TRUE(gs->Save(0));
        } else {
            std::remove(SlotPath(0).c_str());
        }
        theGameState::DestroyInstance();
        qevLog::Destroy();
        savedSlot = ReadBytes(SlotPath(1));
        savedBackup = ReadBytes(SlotPath(21));
        savedSettings = ReadBytes(SlotPath(0));
        ASSERT_EQ(savedSlot.size(), kHeader + hwBlocks::kGameDataSize);
        ASSERT_EQ(savedBackup.size(), savedSlot.size());
    }

    std::string InstanceName() {
        return platform::SingleInstanceName("Hearthwick2-089FA840-B10D-11D3-BC36-006067709674");
    }

    // Loads slot 1 in this process, as the game would.
    theGameState* LoadSlot1() {
        theGameState* gs = theGameState::GetInstance();
        gs->NewGame();
        EXPECT_TRUE(gs->Load(1));
        return gs;
    }

    ScratchDir scratch;
    std::unique_ptr<ScopedHome> home;
    std::string folder, tag;
    std::vector<uint8_t> savedSlot, savedBackup, savedSettings;
};

// In process: the game object's shutdown during the splash, and a quit signal during the
// sound preload. The splash's first frame loads the player's family, so the shutdown
// writes that same family back and the file before it becomes the backup.
TEST_F(QuitKeepsSavesTest, ShutdownDuringTheSplashSavesTheSameFamily) {
    WriteFamily(4321, true, true);
    for (int run = 0; run < 2; ++run) {
        theGameState* state = theGameState::GetInstance();
        ASSERT_EQ(state->GetCurrentSlot(), 1u);
        theGame* game = new theGame();
        qevScreen::Get()->SetPacing(false);
        ASSERT_TRUE(game->Init());
        game->Update();
        game->Draw();
        ASSERT_EQ(state->CurrentScene, eScene_Splash);
        game->Shutdown();
        delete game;
        theGameState::DestroyInstance();
        qevEventManager::Destroy();
        EXPECT_TRUE(SameFamilyFile(ReadBytes(SlotPath(1)), savedSlot)) << run;
        EXPECT_TRUE(SameFamilyFile(ReadBytes(SlotPath(21)), savedSlot)) << run;
        const std::vector<uint8_t> settings = ReadBytes(SlotPath(0));
        ASSERT_EQ(settings.size(), savedSettings.size()) << run;
        EXPECT_TRUE(std::equal(settings.begin() + kHeader, settings.end(), savedSettings.begin() + kHeader)) << run;
    }
}

TEST_F(QuitKeepsSavesTest, QuitSignalDuringThePreloadEndsItAndTheRun) {
    WriteFamily(4321, true, true);
    platform::InstallQuitSignals();
    theGameState::GetInstance();
    theGame* game = new theGame();
    qevScreen* screen = qevScreen::Get();
    screen->SetPacing(false);
    ASSERT_TRUE(game->Init());
    std::raise(SIGINT);
    game->Update();  // the preload sees the signal before its first file
    for (int id = 0; id < kSoundSlotCount; ++id) ASSERT_EQ(g_SoundManager.GetSlot(id).sound, nullptr) << id;
    game->Draw();
    screen->FrameTick();
    EXPECT_TRUE(screen->IsQuitRequested());
    game->Shutdown();
    delete game;
    qevEventManager::Destroy();
    platform::ClearQuitSignal();
    EXPECT_TRUE(SameFamilyFile(ReadBytes(SlotPath(1)), savedSlot));
    EXPECT_TRUE(SameFamilyFile(ReadBytes(SlotPath(21)), savedBackup));
}

// The built game, stopped with Ctrl+C at moments before and during the splash, twice in a
// row each. Each moment is counted from when the game holds its instance name. A run
// stopped before the splash's first frame leaves the files alone; a later one has loaded
// the family in that frame, and its save at shutdown must hold the same family.
class QuitMomentTest : public QuitKeepsSavesTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitMomentTest, CtrlCDuringTheStartLeavesTheFamilyAsSaved) {
    const int delayMs = GetParam();  // -1: at once, before the game holds its name
    WriteFamily(4321, true, true);
    int untouched = 0;
    for (int run = 0; run < 2; ++run) {
        const std::vector<uint8_t> before = ReadBytes(SlotPath(1));
        pid_t pid = hwtest::Launch(HW_GAME_EXE);
        ASSERT_GT(pid, 0);
        if (delayMs >= 0) {
            const std::string name = InstanceName();
            if (!hwtest::WaitUntil([&] { return hwtest::NameIsListening(name); }, 60, 2)) {
                hwtest::WaitExit(pid, 0);
                FAIL() << "the game never came up";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        }
        kill(pid, SIGINT);
        const int code = hwtest::WaitExit(pid, 90);
        if (delayMs < 0) {
            EXPECT_TRUE(code == 0 || code == 128 + SIGINT) << code;  // perhaps before its handler
        } else {
            EXPECT_EQ(code, 0) << "run " << run;
        }
        const std::vector<uint8_t> after = ReadBytes(SlotPath(1));
        if (after == before) {
            ++untouched;
        } else {
            // Only a run that loaded the family saves it: the same family, and the file
            // before it became the backup.
            EXPECT_TRUE(SameFamilyFile(after, savedSlot)) << "run " << run << " wrote another family";
            EXPECT_EQ(ReadBytes(SlotPath(21)), before) << run;
        }
        // The settings slot is written from what was read.
        std::vector<uint8_t> settings = ReadBytes(SlotPath(0));
        ASSERT_EQ(settings.size(), savedSettings.size());
        EXPECT_TRUE(std::equal(settings.begin() + kHeader, settings.end(), savedSettings.begin() + kHeader)) << run;
    }
    if (delayMs < 0) {
        EXPECT_GE(untouched, 1) << "no run ended before the family was loaded";
    }

    theGameState* gs = LoadSlot1();
    EXPECT_STREQ(gs->FamilyName, "Ashdown");
    EXPECT_EQ(CBankAccount::GetBalance(), 4321.0);
    EXPECT_TRUE(SameFamilyFile(ReadBytes(SlotPath(1)), savedSlot));
    EXPECT_STREQ(g_VillagerManager.Villagers[0].Identity.Name, "Wren");
    EXPECT_TRUE(g_PetManager.IsActive(0));
    EXPECT_EQ(g_PetManager.GetPet(0).ItemId, 577);
    EXPECT_EQ(g_PetManager.CountPets(), 1);
    ASSERT_EQ(CHouseObjects::Count, 1);  // the new family's couch, stored
    EXPECT_EQ(CHouseObjects::Objects[0].Item, 450);
    std::vector<uint8_t> backup = ReadBytes(SlotPath(21));
    ASSERT_EQ(backup.size(), savedSlot.size());
    EXPECT_STREQ(reinterpret_cast<const char*>(&backup[kHeader + theGameData::kFamilyNameAt]), "Ashdown");
    EXPECT_TRUE(SameFamilyFile(backup, savedSlot));
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitMomentTest, ::testing::Values(-1, 0, 200, 600, 1500),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return p.param < 0 ? std::string("AtOnce") : "After" + std::to_string(p.param) + "ms";
                         });

// A full start: with no settings slot the player scan writes one, then the family is loaded.
// Ctrl+C once that has happened ends the run with the family saved at shutdown.
class FullStartTest : public QuitKeepsSavesTest {
protected:
    int RunUntilTheFamilyIsLoaded(bool fileLimit) {
        pid_t pid = fileLimit ? hwtest::LaunchWithFileLimit(HW_GAME_EXE, 150000) : hwtest::Launch(HW_GAME_EXE);
        if (pid <= 0) return -2;
        const std::string settings = SlotPath(0);
        if (!hwtest::WaitUntil([&] { return fs::exists(settings); }, 90)) {
            hwtest::WaitExit(pid, 0);
            return -3;
        }
        kill(pid, SIGINT);
        return hwtest::WaitExit(pid, 90);
    }
};

TEST_F(FullStartTest, AFoundedFamilyKeepsItsBalance) {
    WriteFamily(12345, true, false);
    ASSERT_EQ(RunUntilTheFamilyIsLoaded(false), 0);
    EXPECT_TRUE(SameFamilyFile(ReadBytes(SlotPath(1)), savedSlot));
    EXPECT_EQ(ReadBytes(SlotPath(21)), savedSlot);
    theGameState* gs = LoadSlot1();
    EXPECT_EQ(CBankAccount::GetBalance(), 12345.0);
    EXPECT_STREQ(gs->FamilyName, "Ashdown");
    ASSERT_TRUE(gs->Load(0));
    EXPECT_EQ(gs->GetCurrentSlot(), 1u);
}

TEST_F(FullStartTest, AFamilyBeforeItsFirstGenerationGetsItsWelcome) {
    WriteFamily(12345, false, false);
    ASSERT_EQ(RunUntilTheFamilyIsLoaded(false), 0);
    std::vector<uint8_t> saved = ReadBytes(SlotPath(1));
    ASSERT_EQ(saved.size(), savedSlot.size());
    uint32_t coins = 0;
    std::memcpy(&coins, &saved[kHeader + hwBlocks::kBankOffset], 4);
    EXPECT_GE(coins, 50u);
    EXPECT_LE(coins, 189u);
}

TEST_F(FullStartTest, UnderAFileSizeLimitTheSaveFailsIsLoggedAndTheFilesStay) {
    WriteFamily(12345, true, false);
    ASSERT_LT(150000u, savedSlot.size());
    ASSERT_EQ(RunUntilTheFamilyIsLoaded(true), 0) << "the limit must not end the game";
    EXPECT_EQ(ReadBytes(SlotPath(1)), savedSlot);
    EXPECT_EQ(ReadBytes(SlotPath(21)), savedBackup);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    std::string log = ReadText(folder + "/qevLog.txt");
    EXPECT_NE(log.find("Save slot 1 could not be written (" + SlotPath(1) + "): File too large"), std::string::npos)
        << log;
    // The settings slot, small enough, was written.
    theGameState* gs = theGameState::GetInstance();
    EXPECT_EQ(gs->GetCurrentSlot(), 1u);
}
