// Save slots: the settings record, family records at their offsets, backups, the load
// order, the player scan and selection, and the autosave.
#include "CoreFixture.h"

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/hwBlocks.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"
#include "ui/CTipManager.h"

namespace {
constexpr size_t kHeader = 24;

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Draws scripted for the welcome of a new family: the loading of the pets and villagers
// before it draws for every record it resets (four draws for each of the 30 pets, more
// for each villager), so the script starts after the last reader.
std::vector<int> g_welcomeDraws;
bool ReadHouseObjectsThenScript(theGameState& state) {
    const bool ok = CHouseObjects::LoadFrom(state.HouseObjectsData);
    platform::RandScript(g_welcomeDraws);
    return ok;
}
}  // namespace

class SaveSlotsTest : public CoreTest {
protected:
    void TearDown() override {
        theGameState::SetFamilyReader(eReader_HouseObjects, nullptr);
        CoreTest::TearDown();
    }
    // The welcome of the next loads draws these first.
    static void ScriptWelcome(const std::vector<int>& draws) {
        g_welcomeDraws = draws;
        theGameState::SetFamilyReader(eReader_HouseObjects, ReadHouseObjectsThenScript);
    }
    // A family in slot `slot` with the given name and balance, saved; founded unless
    // told otherwise (its tree has a first generation, so loading it is no welcome).
    void SaveFamily(int slot, const char* name, double balance, bool founded = true) {
        gs->NewGame();
        if (founded) MarkGenerations({1});
        qevStrCopyN(gs->FamilyName, name, 20);
        CBankAccount::SetBalance(balance);
        g_TipManager.MarkAllShown(true);  // the tutorial is over: a load hands out no step
        ASSERT_TRUE(gs->Save(slot));
    }
    // The Present flags of the first generations of the family tree, saved as they stand.
    void MarkGenerations(std::initializer_list<int> present) { MarkGenerations(std::vector<int>(present)); }
    void MarkGenerations(const std::vector<int>& present) {
        g_FamilyTree.Clear();
        size_t g = 0;
        for (int flag : present) g_FamilyTree.Generations[g++].Present = uint8_t(flag);
        int leading = 0;
        while (size_t(leading) < present.size() && present[size_t(leading)] != 0) ++leading;
        g_FamilyTree.GenerationCount = leading;
    }
};

TEST_F(SaveSlotsTest, FirstStartWritesSettingsSlotOnly) {
    EXPECT_TRUE(gs->ScanPlayers());  // no family: a new game
    std::vector<uint8_t> f = ReadSlot(0);
    ASSERT_EQ(f.size(), 168u);
    EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "qevg");
    EXPECT_EQ(U32(f, 16), 144u);
    const size_t p = kHeader;
    EXPECT_EQ(U32(f, p + 0), 0u);  // no current slot
    EXPECT_EQ(f[p + 8], 1);
    EXPECT_EQ(U32(f, p + 128), 1001u);
    for (size_t at : {16u, 37u, 58u, 79u, 100u}) {
        EXPECT_STREQ(reinterpret_cast<const char*>(&f[p + at]), "NEW PLAYER") << at;
    }
    EXPECT_NE(U32(f, p + 136), 0u);
    EXPECT_EQ(U32(f, p + 136), U32(f, p + 140));
    for (int slot : {1, 2, 3, 4, 5, 21, 22, 23, 24, 25}) EXPECT_FALSE(SlotExists(slot)) << slot;
    EXPECT_EQ(gs->GetCurrentSlot(), 0u);
    EXPECT_EQ(gs->NewGameFlag, 1);
}

TEST_F(SaveSlotsTest, NewGameRecordHasBlocksAtTheirOffsets) {
    gs->NewGame();
    CBankAccount::SetBalance(1234.0);
    ASSERT_TRUE(gs->Save(2));
    std::vector<uint8_t> f = ReadSlot(2);
    ASSERT_EQ(f.size(), 154416u);
    EXPECT_EQ(U32(f, 16), 154392u);
    const size_t p = kHeader;
    // bank: whole coins, tagged rate word, last interest
    EXPECT_EQ(U32(f, p + 92332), 1234u);
    EXPECT_EQ(U32(f, p + 92336), 0x7F800000u | 10u);
    // game clock: speed and previous speed 10
    EXPECT_EQ(U32(f, p + 91124), 10u);
    EXPECT_EQ(U32(f, p + 91128), 10u);
    // pantry: food units, no delivery
    EXPECT_EQ(U32(f, p + 58284), uint32_t(CPantry::FoodUnits));
    EXPECT_EQ(U32(f, p + 58288), 0u);
    // inventory: stock of item 1 is 10000, of item 4 unlimited
    EXPECT_EQ(U32(f, p + 91144 + 4), 10000u);
    EXPECT_EQ(U32(f, p + 91144 + 16), 0xFFFFFFFFu);
    // family statistics word 1
    EXPECT_EQ(U32(f, p + 91072 + 4), 99u);
    // career rooms at level 1
    EXPECT_EQ(U32(f, p + 92344), 1u);
    // collectibles: seven weeds in the first mess slots, sixteen spawn areas
    EXPECT_EQ(f[p + 3868], 1);
    EXPECT_GE(U32(f, p + 3868 + 4), 125u);
    EXPECT_LE(U32(f, p + 3868 + 4), 128u);
    EXPECT_EQ(U32(f, p + 3868 + 2140), 16u);
    // tail
    EXPECT_EQ(U32(f, p + 154280), 0xFFFFFFFFu);
    EXPECT_EQ(U32(f, p + 154320), 1001u);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(f[p + 154366 + size_t(t)], 1);
    EXPECT_EQ(f[p + 154371], 0);
    EXPECT_EQ(F32(f, p + 154372), 0.5f);
    EXPECT_EQ(F32(f, p + 154376), 0.5f);
    EXPECT_EQ(F32(f, p + 154380), 1.0f);
    EXPECT_EQ(U32(f, p + 154384), 10u);
    EXPECT_EQ(f[p + 154390], 0);
    EXPECT_EQ(f[p + 154391], 0);
}

TEST_F(SaveSlotsTest, SavedFamilyLoadsBack) {
    gs->NewGame();
    MarkGenerations({1});  // the tree has a generation
    qevStrCopyN(gs->FamilyName, "Smith", 20);
    CBankAccount::SetBalance(523.6);
    g_TipManager.MarkAllShown(true);
    CPantry::AddFood(1000);
    CGoalTracker::AddProgress(24, 37);
    CInventory::TakeFromStore(225);
    gs->GameFlags[2].Value = 7;
    gs->NextAwayLetter = 4242;
    gs->SoundVolume = 0.25f;
    const int32_t food = CPantry::FoodUnits;
    ASSERT_TRUE(gs->Save(1));

    gs->NewGame();
    gs->SoundVolume = 0.9f;
    g_CollisionMap.Clear();
    g_CollisionMap.EncodeCell(7, 8, true, 16, 51, 61, 2);  // the deck, bought
    g_CollisionMap.EncodeCell(7, 9, true, 15, 49, 53, 0);  // bedroom 1, not bought
    ASSERT_TRUE(gs->Load(1));
    EXPECT_STREQ(gs->FamilyName, "Smith");
    EXPECT_EQ(CBankAccount::GetBalance(), 524.0);
    EXPECT_EQ(CPantry::FoodUnits, food);
    EXPECT_EQ(CGoalTracker::Entries[24].Progress, 37);
    EXPECT_TRUE(CInventory::Has(225));
    EXPECT_EQ(gs->GameFlags[2].Value, 7);
    EXPECT_EQ(gs->NextAwayLetter, 4242u);
    EXPECT_EQ(gs->SoundVolume, 0.25f);
    EXPECT_EQ(gs->Version, 1001);
    // the bought renovation re-opened its rooms
    EXPECT_EQ(g_CollisionMap.LookupCell(7, 8), CCollisionMap::EncodeWord(false, 6, 0, 0, 2));
    EXPECT_EQ(g_CollisionMap.LookupCell(7, 9), CCollisionMap::EncodeWord(true, 15, 49, 53, 0));
}

TEST_F(SaveSlotsTest, BlocksOfLaterComponentsSurviveUnchanged) {
    SaveFamily(1, "Keep", 10);
    std::vector<uint8_t> f = ReadSlot(1);
    const size_t p = kHeader;
    const size_t marks[] = {hwBlocks::kHappeningsOffset, hwBlocks::kPetsOffset + 9};
    uint8_t v = 1;
    for (size_t at : marks) f[p + at] = v++;
    WriteSlot(1, f);
    ASSERT_TRUE(gs->Load(1));
    ASSERT_TRUE(gs->Save(1));
    std::vector<uint8_t> g = ReadSlot(1);
    v = 1;
    for (size_t at : marks) EXPECT_EQ(g[p + at], v++) << at;
}

TEST_F(SaveSlotsTest, SavingTwiceKeepsOneBackupOfTheFirstSave) {
    SaveFamily(3, "First", 100);
    std::vector<uint8_t> first = ReadSlot(3);
    CBankAccount::SetBalance(200);
    ASSERT_TRUE(gs->Save(3));
    EXPECT_EQ(ReadSlot(23), first);
    EXPECT_EQ(U32(ReadSlot(3), kHeader + 92332), 200u);
    int files = 0;
    for (int slot = 0; slot <= 25; ++slot) files += SlotExists(slot) ? 1 : 0;
    EXPECT_EQ(files, 2);
}

TEST_F(SaveSlotsTest, WrongPayloadSizeIsRefusedAndShowsAsNewPlayer) {
    std::vector<uint8_t> f(24 + 100, 0);
    std::memcpy(f.data(), "qevg", 4);
    f[16] = 100;
    WriteSlot(4, f);
    EXPECT_FALSE(gs->Load(4));
    gs->ScanPlayers();
    EXPECT_STREQ(gs->PlayerNames[3], "NEW PLAYER");
    EXPECT_EQ(gs->SlotUsed[3], 0);
}

TEST_F(SaveSlotsTest, BrokenSlotFileFallsBackToItsBackup) {
    SaveFamily(2, "Backup", 111);
    CBankAccount::SetBalance(222);
    ASSERT_TRUE(gs->Save(2));  // slot 22 now holds the 111-coin save
    std::vector<uint8_t> f = ReadSlot(2);
    f.resize(500);  // cut short
    WriteSlot(2, f);
    gs->NewGame();
    ASSERT_TRUE(gs->Load(2));
    EXPECT_EQ(CBankAccount::GetBalance(), 111.0);
    gs->ScanPlayers();
    EXPECT_STREQ(gs->PlayerNames[1], "Backup");
    EXPECT_EQ(gs->SlotUsed[1], 1);
}

// With the slot damaged and its backup good, the family comes from the backup, and
// saving it keeps that backup: only a slot that can be read rotates into it.
TEST_F(SaveSlotsTest, ADamagedSlotNeverReplacesItsGoodBackup) {
    SaveFamily(2, "Backup", 111);
    CBankAccount::SetBalance(222);
    ASSERT_TRUE(gs->Save(2));
    const std::vector<uint8_t> good = ReadSlot(22);
    std::vector<uint8_t> damaged = ReadSlot(2);
    damaged[1] = 'X';  // a foreign tag
    WriteSlot(2, damaged);
    theGameState::DestroyInstance();
    gs = theGameState::GetInstance();
    gs->ScanPlayers();
    ASSERT_TRUE(gs->Load(2));
    ASSERT_EQ(CBankAccount::GetBalance(), 111.0);
    CBankAccount::SetBalance(333);
    ASSERT_TRUE(gs->Save(2));
    EXPECT_EQ(ReadSlot(22), good) << "the good backup stays";
    EXPECT_EQ(U32(ReadSlot(2), kHeader + 92332), 333u);
    CBankAccount::SetBalance(444);
    ASSERT_TRUE(gs->Save(2));
    EXPECT_EQ(U32(ReadSlot(22), kHeader + 92332), 333u);  // from here on as always
}

// A family file that exists but cannot be read (both the slot and its backup: a later
// version's after a downgrade, or damaged) is never written over: the new player gets
// the slot, and the files are kept aside under names of their own.
TEST_F(SaveSlotsTest, AnUnreadableFamilyIsKeptAsideWhenANewPlayerTakesItsSlot) {
    SaveFamily(1, "Later", 10);
    const std::vector<uint8_t> good = ReadSlot(1);
    // A later version's record: a larger payload under the same tag.
    std::vector<uint8_t> newer = good;
    newer.resize(good.size() + 64, 0x5A);
    const uint32_t larger = uint32_t(hwBlocks::kGameDataSize + 64);
    std::memcpy(&newer[16], &larger, 4);
    std::vector<uint8_t> cut = good;
    cut.resize(1000);
    std::vector<uint8_t> foreign = good;
    foreign[0] = 'Q';
    struct Case {
        const char* what;
        std::vector<uint8_t> slot, backup;  // empty: no file
    };
    const Case cases[] = {
        {"later version, both", newer, newer},
        {"damaged, both", cut, foreign},
        {"later version, no backup", newer, {}},
        {"no slot, damaged backup", {}, cut},
    };
    auto setAside = [&](int slot) {
        std::vector<std::vector<uint8_t>> files;
        const std::string prefix = SlotPath(slot) + ".unreadable-";
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(SlotPath(0)).parent_path())) {
            if (entry.path().string().rfind(prefix, 0) != 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        return files;
    };
    for (const Case& c : cases) {
        ClearSaveFolder();
        theGameState::DestroyInstance();
        gs = theGameState::GetInstance();
        if (!c.slot.empty()) WriteSlot(1, c.slot);
        if (!c.backup.empty()) WriteSlot(21, c.backup);

        EXPECT_TRUE(gs->ScanPlayers()) << c.what;  // nobody to load: a new game
        EXPECT_STREQ(gs->PlayerNames[0], "NEW PLAYER") << c.what;
        EXPECT_EQ(gs->SlotUsed[0], 0) << c.what;
        // Until a family is saved there, the files stay where they are.
        EXPECT_EQ(ReadSlot(1), c.slot) << c.what;
        EXPECT_EQ(ReadSlot(21), c.backup) << c.what;

        // Play: the new player's family goes to slot 1; then two autosaves.
        gs->NewGame();
        qevStrCopyN(gs->FamilyName, "Fresh", 20);
        gs->SlotUsed[0] = 1;
        gs->CurrentSlot = 1;
        ASSERT_TRUE(gs->SaveAll()) << c.what;
        for (int round = 0; round < 2; ++round) {
            Advance(121);
            gs->AutosaveTick();
        }
        using Files = std::vector<std::vector<uint8_t>>;
        EXPECT_EQ(setAside(1), c.slot.empty() ? Files{} : Files{c.slot}) << c.what;
        EXPECT_EQ(setAside(21), c.backup.empty() ? Files{} : Files{c.backup}) << c.what;
        for (int slot : {1, 21}) {
            std::vector<uint8_t> f = ReadSlot(slot);
            ASSERT_EQ(f.size(), good.size()) << c.what << " " << slot;
            EXPECT_STREQ(reinterpret_cast<const char*>(&f[kHeader + 154292]), "Fresh") << c.what << " " << slot;
        }
        qevLog::Destroy();
        std::ifstream log(gs->MakePath("qevLog.txt", false));
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_EQ(CountOf(text, "Save slot 1 and its backup could not be read; the slot is free"), 1) << text;
        EXPECT_NE(text.find("could not be read; kept as " + SlotPath(c.slot.empty() ? 21 : 1) + ".unreadable-"),
                  std::string::npos)
            << text;
    }
}

TEST_F(SaveSlotsTest, DeleteSlotFileRemovesSlotAndBackup) {
    SaveFamily(5, "Gone", 1);
    ASSERT_TRUE(gs->Save(5));
    ASSERT_TRUE(SlotExists(5) && SlotExists(25));
    gs->DeleteSlotFile(5);
    EXPECT_FALSE(SlotExists(5));
    EXPECT_FALSE(SlotExists(25));
    EXPECT_FALSE(gs->Load(5));
}

TEST_F(SaveSlotsTest, SettingsRecordRoundTripsAndClampsSlots) {
    gs->CurrentSlot = 3;
    gs->FullScreen = 1;
    qevStrCopyN(gs->PlayerNames[2], "Abcdefghijklmnopqrstuvwxyz", 20);
    ASSERT_TRUE(gs->Save(0));
    std::vector<uint8_t> f = ReadSlot(0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[kHeader + 58])), "Abcdefghijklmnopqrst");
    EXPECT_EQ(f[kHeader + 58 + 20], 0);
    f[kHeader + 0] = 77;                                     // a slot number out of range
    f[kHeader + 13] = 9;                                     // the unused word at 12
    for (size_t i = 16; i < 121; ++i) f[kHeader + i] = 'x';  // names without terminators
    WriteSlot(0, f);
    ASSERT_TRUE(gs->Load(0));
    EXPECT_EQ(gs->CurrentSlot, 0u);
    EXPECT_FALSE(gs->IsWindowed());
    EXPECT_EQ(std::strlen(gs->PlayerNames[4]), 20u);
    ASSERT_TRUE(gs->Save(0));
    EXPECT_EQ(U32(ReadSlot(0), kHeader + 12), 0u);
}

// Tail fields of a damaged family file are clamped on load, and the unused word is
// written back as 0.
TEST_F(SaveSlotsTest, LoadedTailIsClamped) {
    SaveFamily(1, "Tail", 10);
    std::vector<uint8_t> f = ReadSlot(1);
    const size_t p = kHeader;
    for (size_t i = 0; i < 24; ++i) f[p + 154292 + i] = 'n';  // a name of 24 letters, unterminated
    f[p + 154316] = 5;                                        // the unused word
    const struct {
        size_t at;
        uint32_t stored, loaded;
    } babies[] = {{154280, 29, 29}, {154284, 30, 0xFFFFFFFFu}, {154288, 0x80000000u, 0xFFFFFFFFu}};
    for (const auto& b : babies) std::memcpy(&f[p + b.at], &b.stored, 4);
    WriteSlot(1, f);
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(std::string(gs->FamilyName), std::string(20, 'n'));
    ASSERT_TRUE(gs->Save(1));
    std::vector<uint8_t> g = ReadSlot(1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&g[p + 154292])), std::string(20, 'n'));
    for (size_t i = 20; i < 24; ++i) EXPECT_EQ(g[p + 154292 + i], 0) << i;
    EXPECT_EQ(U32(g, p + 154316), 0u);
    for (const auto& b : babies) EXPECT_EQ(U32(g, p + b.at), b.loaded) << b.at;
}

// Load order: each reader runs in its place, and the first refusal ends the load.
namespace {
std::vector<int> g_readOrder;
int g_refuseAt = -1;
template <int Step>
bool Probe(theGameState&) {
    g_readOrder.push_back(Step);
    return Step != g_refuseAt;
}
template <int... Steps>
void InstallProbes(std::integer_sequence<int, Steps...>) {
    (theGameState::SetFamilyReader(eFamilyReader(Steps), &Probe<Steps>), ...);
}
void RemoveProbes() {
    for (int s = 0; s < eReader_Count; ++s) theGameState::SetFamilyReader(eFamilyReader(s), nullptr);
}
}  // namespace

TEST_F(SaveSlotsTest, LoadRunsReadersInOrderWithHouseObjectsAfterRenovations) {
    SaveFamily(1, "Order", 5);
    g_readOrder.clear();
    g_refuseAt = -1;
    InstallProbes(std::make_integer_sequence<int, eReader_Count>());
    EXPECT_TRUE(gs->Load(1));
    RemoveProbes();
    const std::vector<int> expected = {eReader_GameClock,    eReader_Goals,  eReader_BallToy,     eReader_Happenings,
                                       eReader_FamilyTree,   eReader_Pantry, eReader_FamilyStats, eReader_Inventory,
                                       eReader_Collectibles, eReader_Bank,   eReader_CareerRooms, eReader_ItemBelt,
                                       eReader_Tips,         eReader_Pets,   eReader_Villagers,   eReader_HouseObjects};
    EXPECT_EQ(g_readOrder, expected);
}

TEST_F(SaveSlotsTest, LoadStopsAtFirstRefusingReader) {
    gs->NewGame();
    MarkGenerations({1});
    CGameClock::SetSpeed(20);
    CPantry::FoodUnits = 321;
    CBankAccount::SetBalance(900);
    ASSERT_TRUE(gs->Save(1));

    gs->NewGame();
    CBankAccount::SetBalance(5);
    CVillager& unread = g_VillagerManager.Villagers[0];
    unread.InUse = 1;
    unread.Identity.Age = 123;
    theGameState::SetFamilyReader(eReader_Inventory, [](theGameState&) { return false; });
    EXPECT_FALSE(gs->Load(1));
    theGameState::SetFamilyReader(eReader_Inventory, nullptr);
    EXPECT_EQ(CGameClock::Speed, 20);            // restored before the refusal
    EXPECT_EQ(CPantry::FoodUnits, 321);          // restored before the refusal
    EXPECT_EQ(CBankAccount::GetBalance(), 5.0);  // never reached
    EXPECT_EQ(unread.InUse, 1);                  // the villagers were not read
    EXPECT_EQ(unread.Identity.Age, 123);
}

struct NewFamilyCase {
    int draw;
    double balance;
};

class NewFamilyLoadTest : public SaveSlotsTest, public ::testing::WithParamInterface<NewFamilyCase> {};

TEST_P(NewFamilyLoadTest, FreshFamilyGetsStartingBalance) {
    SaveFamily(1, "Fresh", 0, false);
    ScriptWelcome({GetParam().draw});
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(CBankAccount::GetBalance(), GetParam().balance);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(gs->NextProposalCheck, CGameClock::Now() + 180);
}

INSTANTIATE_TEST_SUITE_P(Balances, NewFamilyLoadTest,
                         ::testing::Values(NewFamilyCase{0, 50}, NewFamilyCase{139, 189}, NewFamilyCase{140, 50},
                                           NewFamilyCase{32767, 50 + 32767 % 140}));

TEST_F(SaveSlotsTest, FreshFamilyMovesPastServiceVisits) {
    gs->NewGame();
    SetPersistent(200000);
    gs->NextMaidVisit = 10;
    gs->NextGardenerVisit = 20;
    ASSERT_TRUE(gs->Save(1));
    ScriptWelcome({5, 100, 200});
    ASSERT_TRUE(gs->Load(1));
    uint32_t now = CGameClock::Now();
    EXPECT_EQ(CBankAccount::GetBalance(), 55.0);
    EXPECT_EQ(gs->NextMaidVisit, now + 180 + 100);
    EXPECT_EQ(gs->NextGardenerVisit, now + 300 + 200);
}

// The welcome goes by the saved tree alone: its leading present generations, counted as
// the tree's own load counts them.
struct WelcomeCase {
    std::vector<int> present;
    bool welcome;
};
static void PrintTo(const WelcomeCase& c, std::ostream* os) {
    *os << (c.welcome ? "welcome" : "no welcome") << " for " << c.present.size() << " flags";
}

class WelcomeDecisionTest : public SaveSlotsTest, public ::testing::WithParamInterface<WelcomeCase> {};

TEST_P(WelcomeDecisionTest, BalanceIsRolledOnlyBeforeTheFirstGeneration) {
    gs->NewGame();
    MarkGenerations(GetParam().present);
    CBankAccount::SetBalance(12345);
    g_TipManager.MarkAllShown(true);
    ASSERT_TRUE(gs->Save(1));
    for (int round = 0; round < 2; ++round) {
        gs->NewGame();
        ScriptWelcome({3});
        ASSERT_TRUE(gs->Load(1));
        EXPECT_EQ(CBankAccount::GetBalance(), GetParam().welcome ? 53.0 : 12345.0) << round;
        EXPECT_EQ(platform::RandScriptRemaining(), GetParam().welcome ? 0u : 1u) << round;
        ASSERT_TRUE(gs->Save(1));  // and again from what this load saved
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, WelcomeDecisionTest,
                         ::testing::Values(WelcomeCase{{}, true}, WelcomeCase{{1}, false},
                                           WelcomeCase{{1, 1, 0, 1}, false}, WelcomeCase{{0, 1}, true},
                                           WelcomeCase{{7}, false}, WelcomeCase{std::vector<int>(30, 1), false}),
                         [](const ::testing::TestParamInfo<WelcomeCase>& p) {
                             std::string name = "Present";
                             for (int flag : p.param.present) name += std::to_string(flag);
                             return name;
                         });

TEST_F(SaveSlotsTest, ScanPlayersNamesSlotsAndSelectsCurrent) {
    SaveFamily(2, "Second", 20);
    SaveFamily(4, "Fourth", 40);
    gs->CurrentSlot = 4;
    ASSERT_TRUE(gs->Save(0));
    EXPECT_FALSE(gs->ScanPlayers());
    const char* names[5] = {"NEW PLAYER", "Second", "NEW PLAYER", "Fourth", "NEW PLAYER"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(gs->PlayerNames[i], names[i]) << i;
        EXPECT_EQ(gs->SlotUsed[i], (i == 1 || i == 3) ? 1 : 0) << i;
    }
    EXPECT_EQ(gs->GetCurrentSlot(), 4u);
    EXPECT_STREQ(gs->FamilyName, "Fourth");
    EXPECT_EQ(CBankAccount::GetBalance(), 40.0);
}

TEST_F(SaveSlotsTest, SelectPlayerTakesFirstUsedSlotWhenCurrentFails) {
    SaveFamily(3, "Third", 30);
    SaveFamily(5, "Fifth", 50);
    gs->SlotUsed[2] = 1;
    gs->SlotUsed[4] = 1;
    gs->CurrentSlot = 1;  // its file does not exist
    EXPECT_FALSE(gs->SelectPlayer());
    EXPECT_EQ(gs->GetCurrentSlot(), 3u);
    EXPECT_STREQ(gs->FamilyName, "Third");
}

TEST_F(SaveSlotsTest, SelectPlayerWithoutFamilyStartsNewGame) {
    gs->SoundVolume = 0.1f;
    gs->CurrentSlot = 0;
    EXPECT_TRUE(gs->SelectPlayer());
    EXPECT_EQ(gs->NewGameFlag, 1);
    EXPECT_EQ(gs->GetCurrentSlot(), 0u);
    EXPECT_EQ(gs->GetSoundVolume(), 0.5f);
    EXPECT_FALSE(SlotExists(1));
}

TEST_F(SaveSlotsTest, SaveAllWritesSettingsAndCurrentFamily) {
    EXPECT_TRUE(gs->SaveAll());
    EXPECT_TRUE(SlotExists(0));
    EXPECT_FALSE(SlotExists(1));
    gs->NewGame();
    gs->CurrentSlot = 1;
    Advance(50);
    EXPECT_TRUE(gs->SaveAll());
    EXPECT_TRUE(SlotExists(1));
    EXPECT_EQ(gs->NextAutosave, uint32_t(clock.now) + 120);
}

// Autosave: every 120 s of calendar time, in any scene.
class AutosaveTest : public SaveSlotsTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutosaveTest, FiresAfter120Seconds) {
    gs->SwitchScene(GetParam());
    gs->NewGame();
    gs->CurrentSlot = 1;
    CNoticeLine::Clear();
    Advance(120);
    gs->AutosaveTick();
    EXPECT_FALSE(SlotExists(0));
    Advance(1);
    gs->AutosaveTick();
    EXPECT_TRUE(SlotExists(0));
    EXPECT_TRUE(SlotExists(1));
    EXPECT_EQ(CNoticeLine::StringId, 30);
    EXPECT_EQ(CNoticeLine::Number, -1);
    std::filesystem::remove(SlotPath(0));
    Advance(120);
    gs->AutosaveTick();
    EXPECT_FALSE(SlotExists(0));
    Advance(1);
    gs->AutosaveTick();
    EXPECT_TRUE(SlotExists(0));
}

INSTANTIATE_TEST_SUITE_P(Scenes, AutosaveTest, ::testing::Values(eScene_Menu, eScene_Main));

// "Game auto saved." only when the family's file was written: with no player, with a
// family this run does not hold, or with the player's row still being named, only the
// settings are saved, the notice says nothing, and a family skipped is logged.
TEST_F(SaveSlotsTest, TheAutosaveNoticeNeedsTheFamilyWritten) {
    struct Case {
        const char* what;
        uint32_t slot;
        bool newFamily;  // else none is held (as before the player scan)
        int32_t named;
        const char* logged;
    };
    const Case cases[] = {
        {"no player", 0, true, 0, nullptr},
        {"family not in play", 2, false, 0, "Save slot 2 skipped: its family is not the one in play"},
        {"row being named", 3, true, 3, "Save slot 3 skipped: its player has no name yet"},
    };
    gs->SwitchScene(eScene_Main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.newFamily) {
            gs->NewGame();
        } else {
            theGameState::DestroyInstance();
            gs = theGameState::GetInstance();
            gs->SwitchScene(eScene_Main);
        }
        gs->CurrentSlot = c.slot;
        gs->SlotBeingNamed = c.named;
        std::filesystem::remove(SlotPath(0));
        CNoticeLine::Clear();
        Advance(121);
        gs->AutosaveTick();
        EXPECT_TRUE(SlotExists(0));
        for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(SlotExists(slot)) << slot;
        EXPECT_FALSE(CNoticeLine::IsShowing());
        gs->SlotBeingNamed = 0;
        qevLog::Destroy();
        std::ifstream in(gs->MakePath("qevLog.txt", false));
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
        EXPECT_EQ(log.find("Autosave failed"), std::string::npos);
    }
}

// A save that cannot be written keeps the files, is logged, and is shown on the notice
// line each time an autosave fails, at most once in 120 s; a failure met in another
// scene is told when the house view is up.
TEST_F(SaveSlotsTest, AFailedSaveIsToldEachTimeOnTheNoticeLine) {
    SaveFamily(1, "Told", 10);
    gs->SwitchScene(eScene_Main);
    gs->CurrentSlot = 1;
    ASSERT_TRUE(gs->SaveAll());
    const std::vector<uint8_t> slot = ReadSlot(1), backup = ReadSlot(21);
    auto autosave = [&] {
        CNoticeLine::Clear();
        Advance(121);
        gs->AutosaveTick();
    };
    // Something in the way of the temporary files, as a full disk or a read-only folder:
    // neither slot can be written.
    for (int s : {0, 1}) std::filesystem::create_directory(gs->GetSaveTempPath(s));
    autosave();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
    EXPECT_STREQ(CNoticeLine::Text, "The game could not be saved! Your last save is kept.");
    EXPECT_EQ(CNoticeLine::Number, -1);
    autosave();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString) << "told again";

    // A save from a dialog, still failing, 30 s later: told once 120 s have passed.
    CNoticeLine::Clear();
    Advance(30);
    EXPECT_FALSE(gs->SaveAll());
    EXPECT_FALSE(CNoticeLine::IsShowing());
    Advance(89);
    gs->AutosaveTick();
    EXPECT_FALSE(CNoticeLine::IsShowing());
    Advance(1);
    gs->AutosaveTick();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
    EXPECT_EQ(ReadSlot(1), slot);
    EXPECT_EQ(ReadSlot(21), backup);

    // Only the settings slot writes again: the family's still fails, and is told.
    std::filesystem::remove(gs->GetSaveTempPath(0));
    autosave();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
    std::filesystem::remove(gs->GetSaveTempPath(1));
    autosave();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kGameSavedString);
    std::filesystem::create_directory(gs->GetSaveTempPath(1));
    autosave();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
    std::filesystem::remove(gs->GetSaveTempPath(1));

    // Met in another scene (the adoption saves the new family), the failure is told when
    // the house view is up, over its welcome.
    autosave();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kGameSavedString);
    CNoticeLine::Clear();
    Advance(121);
    gs->SwitchScene(eScene_Adoption);
    std::filesystem::create_directory(gs->GetSaveTempPath(1));
    EXPECT_FALSE(gs->SaveAll());
    EXPECT_FALSE(CNoticeLine::IsShowing());
    gs->AutosaveTick();
    EXPECT_FALSE(CNoticeLine::IsShowing());
    gs->SwitchScene(eScene_Main);
    CNoticeLine::ShowString(1839, -1);
    gs->AutosaveTick();
    EXPECT_EQ(CNoticeLine::StringId, theGameState::kSaveFailedString);
    CNoticeLine::Clear();
    gs->AutosaveTick();
    EXPECT_FALSE(CNoticeLine::IsShowing()) << "told once for that failure";
    std::filesystem::remove(gs->GetSaveTempPath(1));

    qevLog::Destroy();
    std::ifstream log(gs->MakePath("qevLog.txt", false));
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Autosave failed"), std::string::npos);
    EXPECT_NE(text.find("Save slot 1 could not be written"), std::string::npos);
}

TEST_F(SaveSlotsTest, NewGameResetsRunTimeQueuesAndSlots) {
    gs->ActivitySlots[7] = 3;
    gs->AddMail(eMail_Proposal);
    gs->AddNotification(eLifeEvent_Birth, 2, -1);
    gs->GameFlags[21].Value = 9;
    gs->GameFlags[5].Value = 9;
    gs->NewGame();
    EXPECT_EQ(gs->ActivitySlots[7], -1);
    EXPECT_FALSE(gs->HasAnyMail());
    EXPECT_EQ(gs->ShowNextNotification(nullptr, true), 0u);
    EXPECT_EQ(gs->GameFlags[21].Value, 9);
    EXPECT_EQ(gs->GameFlags[5].Value, 0);
    EXPECT_EQ(gs->NextFamilyEmailTime, uint32_t(qevElapsedSeconds()) + 420);
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 900);
}

// A family slot is written only by a run that has loaded or made that family.
class FamilyInPlayTest : public SaveSlotsTest {
protected:
    // Slot 1 (and its backup 21) hold "Kept"; slot 0 names it the current player.
    void SetUpSavedPlayer() {
        SaveFamily(1, "Kept", 321);
        ASSERT_TRUE(gs->Save(1));
        gs->CurrentSlot = 1;
        gs->SlotUsed[0] = 1;
        qevStrCopyN(gs->PlayerNames[0], "Kept", 20);
        ASSERT_TRUE(gs->Save(0));
        slot1 = ReadSlot(1);
        backup = ReadSlot(21);
        ASSERT_FALSE(slot1.empty());
        ASSERT_FALSE(backup.empty());
    }
    // A new run: the constructor reads the settings only, as during the splash.
    void NewRun() {
        theGameState::DestroyInstance();
        gs = theGameState::GetInstance();
    }
    void ExpectFamilyFilesUntouched() {
        EXPECT_EQ(ReadSlot(1), slot1);
        EXPECT_EQ(ReadSlot(21), backup);
    }
    std::string LogText() {
        qevLog::Destroy();
        std::ifstream in(gs->MakePath("qevLog.txt", false));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<uint8_t> slot1, backup;
};

TEST_F(FamilyInPlayTest, BeforeTheScanNothingWritesTheFamily) {
    SetUpSavedPlayer();
    NewRun();
    ASSERT_EQ(gs->GetCurrentSlot(), 1u);
    EXPECT_FALSE(gs->HoldsFamilyOf(1));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(gs->SaveAll()) << "the settings are saved, the family skipped";
        Advance(121);
        gs->AutosaveTick();
        EXPECT_FALSE(gs->Save(1));
        NewRun();
    }
    ExpectFamilyFilesUntouched();
    std::vector<uint8_t> settings = ReadSlot(0);
    ASSERT_EQ(settings.size(), 168u);
    EXPECT_EQ(U32(settings, kHeader + 0), 1u);  // written from what was read
    EXPECT_STREQ(reinterpret_cast<const char*>(&settings[kHeader + 16]), "Kept");
    EXPECT_NE(LogText().find("Save slot 1 skipped"), std::string::npos);
}

TEST_F(FamilyInPlayTest, TheLoadedFamilyIsWrittenToItsOwnSlotOnly) {
    SetUpSavedPlayer();
    NewRun();
    ASSERT_FALSE(gs->ScanPlayers());
    EXPECT_TRUE(gs->HoldsFamilyOf(1));
    EXPECT_FALSE(gs->HoldsFamilyOf(2));
    EXPECT_FALSE(gs->Save(2));
    EXPECT_FALSE(SlotExists(2));
    // The player dialog names another slot before that player is loaded.
    gs->PreviousSlot = 1;
    gs->CurrentSlot = 2;
    EXPECT_TRUE(gs->SaveAll());
    EXPECT_FALSE(SlotExists(2));
    ExpectFamilyFilesUntouched();
    gs->CurrentSlot = 1;
    EXPECT_TRUE(gs->SaveAll());
    EXPECT_EQ(ReadSlot(21), slot1);  // the earlier save became the backup
}

TEST_F(FamilyInPlayTest, ANewFamilyBelongsToTheSlotItIsFirstSavedIn) {
    gs->NewGame();
    EXPECT_TRUE(gs->HoldsFamilyOf(3));
    EXPECT_FALSE(gs->HoldsFamilyOf(0));
    EXPECT_FALSE(gs->HoldsFamilyOf(6));
    gs->CurrentSlot = 3;
    ASSERT_TRUE(gs->SaveAll());
    EXPECT_TRUE(SlotExists(3));
    EXPECT_TRUE(gs->HoldsFamilyOf(3));
    EXPECT_FALSE(gs->HoldsFamilyOf(4));
}

TEST_F(FamilyInPlayTest, ALoadThatBreaksOffLeavesNoFamilyToWrite) {
    SetUpSavedPlayer();
    NewRun();
    theGameState::SetFamilyReader(eReader_Pets, [](theGameState&) { return false; });
    EXPECT_FALSE(gs->Load(1));
    theGameState::SetFamilyReader(eReader_Pets, nullptr);
    EXPECT_FALSE(gs->HoldsFamilyOf(1));
    EXPECT_TRUE(gs->SaveAll());
    ExpectFamilyFilesUntouched();
}

TEST_F(FamilyInPlayTest, AFirstUsedSlotThatCannotBeReadIsNotOverwrittenByTheNewGame) {
    SetUpSavedPlayer();
    NewRun();
    gs->CurrentSlot = 4;  // no file
    gs->SlotUsed[0] = 0;
    gs->SlotUsed[1] = 1;  // claimed used, but nothing to read
    EXPECT_FALSE(gs->SelectPlayer());
    EXPECT_EQ(gs->GetCurrentSlot(), 2u);
    EXPECT_FALSE(gs->HoldsFamilyOf(2));
    EXPECT_TRUE(gs->SaveAll());
    EXPECT_FALSE(SlotExists(2));
}

TEST_F(FamilyInPlayTest, ADeletedPlayerIsNotSavedBack) {
    SetUpSavedPlayer();
    ASSERT_TRUE(gs->Load(1));
    gs->DeleteSlotFile(1);
    EXPECT_FALSE(gs->HoldsFamilyOf(1));
    EXPECT_TRUE(gs->SaveAll());
    EXPECT_FALSE(SlotExists(1));
    EXPECT_FALSE(SlotExists(21));
}
