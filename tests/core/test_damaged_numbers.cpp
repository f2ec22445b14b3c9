// Damaged numbers in a family file: whatever the bytes, loading and the arithmetic that
// follows stay defined (the sanitizer build stops on any signed overflow or out-of-range
// float conversion), and the value is clamped or replaced and logged.
#include "CoreFixture.h"

#include <climits>
#include <cmath>
#include <limits>

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/hwBlocks.h"
#include "core/CFamilyStats.h"
#include "engine/qevLog.h"
#include "ui/CTipManager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/HouseholdPerson.h"
#include "villagers/CPlanStep.h"
#include "world/CCollisionMap.h"
#include "world/yard/CBallToy.h"

namespace {
constexpr size_t kHeader = 24;

void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + size_t(i)] = uint8_t(v >> (8 * i));
}
void PutF(std::vector<uint8_t>& f, size_t at, float v) {
    uint32_t w;
    std::memcpy(&w, &v, 4);
    Put32(f, at, w);
}
void Put64(std::vector<uint8_t>& f, size_t at, int64_t v) {
    for (int i = 0; i < 8; ++i) f[at + size_t(i)] = uint8_t(uint64_t(v) >> (8 * i));
}
// A damaged file the fuzzers found (tests/data/damaged, its README says what each holds).
std::vector<uint8_t> Reproducer(const char* name) {
    std::ifstream in(std::string(HW_SOURCE_DIR) + "/tests/data/damaged/" + name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}
}  // namespace

class DamagedNumbersTest : public CoreTest {
protected:
    // A founded family saved in slot 1; its file bytes, header included (saved once).
    std::vector<uint8_t> SavedFamily() {
        if (m_saved.empty()) {
            gs->NewGame();
            g_FamilyTree.Generations[0].Present = 1;
            g_FamilyTree.GenerationCount = 1;
            CBankAccount::SetBalance(500);
            g_TipManager.MarkAllShown(true);  // the tutorial is over: a load hands out no step
            EXPECT_TRUE(gs->Save(1));
            m_saved = ReadSlot(1);
        }
        std::vector<uint8_t> file = m_saved;
        Put64(file, 8, clock.now);  // the base time: now
        return file;
    }
    std::vector<uint8_t> m_saved;
    // Writes the patched file and loads it in a fresh state.
    void Load(const std::vector<uint8_t>& file) {
        WriteSlot(1, file);
        gs->NewGame();
        ASSERT_TRUE(gs->Load(1));
    }
    // The clock and the bank run through their arithmetic over a long stretch of time.
    void RunTheClocks() {
        for (int64_t seconds : {int64_t(0), int64_t(100), int64_t(86400) * 400, int64_t(INT32_MAX) - 1}) {
            clock.now = qevGetBaseTime() + seconds;
            (void)CGameClock::Now();
            (void)CGameClock::StoppedSeconds();
            CBankAccount::ApplyDailyInterest();
            (void)CBankAccount::GetDailyInterest();
        }
        CGameClock::SetSpeed(999);
        CGameClock::SetSpeed(10);
        hwBlocks::GameClockBlock clockBlock{};
        CGameClock::SaveTo(clockBlock);
        hwBlocks::BankBlock bankBlock{};
        CBankAccount::SaveTo(bankBlock);
    }
    std::string LogText() {
        qevLog::Destroy();
        std::ifstream in(gs->MakePath("qevLog.txt", false));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(DamagedNumbersTest, BaseTimeTheClockCannotCountFromRestartsItFromNow) {
    for (int64_t base : {INT64_MIN, INT64_MIN + 1, INT64_MIN / 2, int64_t(-1) - INT32_MAX}) {
        std::vector<uint8_t> file = SavedFamily();
        Put64(file, 8, base);
        Load(file);
        EXPECT_EQ(qevGetBaseTime(), clock.now) << base;
        EXPECT_EQ(qevElapsedSeconds(), 0) << base;
        RunTheClocks();
    }
    EXPECT_NE(LogText().find("base time out of range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, BaseTimesTheClockCanCountAreKept) {
    for (int64_t back : {int64_t(0), int64_t(3600), int64_t(INT32_MAX)}) {
        std::vector<uint8_t> file = SavedFamily();
        Put64(file, 8, clock.now - back);
        Load(file);
        EXPECT_EQ(qevGetBaseTime(), clock.now - back);
        EXPECT_EQ(qevElapsedSeconds(), int(back));
    }
    // In the future (the computer's clock went back): kept, and the clock restarts on use.
    std::vector<uint8_t> file = SavedFamily();
    Put64(file, 8, INT64_MAX);
    Load(file);
    EXPECT_EQ(qevElapsedSeconds(), 0);
    EXPECT_EQ(qevGetBaseTime(), clock.now);
    RunTheClocks();
}

TEST_F(DamagedNumbersTest, PersistentClockNeverOverflows) {
    qevSetBaseTime(INT64_MIN);
    EXPECT_EQ(qevElapsedSeconds(), 0);
    EXPECT_EQ(qevGetBaseTime(), clock.now);
    qevSetBaseTime(INT64_MIN + 5);
    qevAdjustBaseTime(-3660);
    EXPECT_EQ(qevGetBaseTime(), INT64_MIN);
    qevSetBaseTime(INT64_MAX - 5);
    qevAdjustBaseTime(3660);
    EXPECT_EQ(qevGetBaseTime(), INT64_MAX);
    EXPECT_EQ(qevElapsedSeconds(), 0);
    qevSetBaseTime(clock.now);
    qevAdjustBaseTime(-3660 * 2);  // the store's time warp: two units
    EXPECT_EQ(qevElapsedSeconds(), 7320);
}

TEST_F(DamagedNumbersTest, ClockSpeedsOutOfRangeRunInRealTime) {
    struct Case {
        int32_t speed;
        int32_t loaded;
    };
    const Case cases[] = {{0, 0},    {10, 10},        {1, 1},     {1997, 1997}, {-1, 10},
                          {-10, 10}, {INT32_MIN, 10}, {1998, 10}, {100000, 10}, {INT32_MAX, 10}};
    const uint32_t ends[] = {0, 12345, UINT32_MAX};
    for (const Case& c : cases) {
        for (uint32_t origin : ends) {
            for (uint32_t base : ends) {
                std::vector<uint8_t> file = SavedFamily();
                const size_t at = kHeader + hwBlocks::kGameClockOffset;
                Put32(file, at + 0, uint32_t(c.speed));
                Put32(file, at + 4, uint32_t(c.speed));
                Put32(file, at + 8, origin);
                Put32(file, at + 12, base);
                Load(file);
                EXPECT_EQ(CGameClock::Speed, c.loaded) << c.speed;
                EXPECT_EQ(CGameClock::PreviousSpeed, c.loaded) << c.speed;
                EXPECT_LE(CGameClock::Origin, uint32_t(qevElapsedSeconds())) << origin;
                if (c.loaded == 0) {
                    EXPECT_EQ(CGameClock::Now(), base);
                }
                RunTheClocks();
            }
        }
    }
    EXPECT_NE(LogText().find("Game clock speed -1 out of range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, GameTimeStopsAtItsEndRatherThanWrapping) {
    CGameClock::Speed = 1;  // a tenth of real time: a long absence scales past 32 bits
    CGameClock::Origin = 0;
    CGameClock::Base = 100;
    SetPersistent(INT32_MAX);
    EXPECT_EQ(CGameClock::Now(), UINT32_MAX);
    CGameClock::Speed = 10;
    CGameClock::Base = UINT32_MAX - 10;
    EXPECT_EQ(CGameClock::Now(), UINT32_MAX);
    CGameClock::Speed = -5;  // only a damaged caller sets this; time does not run backwards
    CGameClock::Base = 77;
    EXPECT_EQ(CGameClock::Now(), 77u);
}

TEST_F(DamagedNumbersTest, BankWordsAreClamped) {
    struct Case {
        uint32_t balanceWord, rateWord;
        double balance;
        float rate;
    };
    auto floatWord = [](float f) {
        uint32_t w;
        std::memcpy(&w, &f, 4);
        return w;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const Case cases[] = {
        {0xFFFFFFFFu, 0x7F800000u | 12u, 4e9, 0.12f},       // more coins than the cap
        {1000u, 0x7F800000u | 0xFFFFu, 1000, 0.1f},          // a rate of 655.35 a day
        {1000u, 0x7F800000u | 100u, 1000, 1.0f},             // the highest rate kept
        {1000u, 0xFFFFFFFFu, 1000, 0.1f},                    // tag and every other bit set
        {floatWord(inf), floatWord(0.05f), 4e9, 0.05f},      // older layout
        {floatWord(nan), floatWord(0.05f), 0, 0.05f},
        {floatWord(-inf), floatWord(0.2f), 0, 0.1f},
        {floatWord(3e38f), floatWord(1e-40f), 4e9, 1e-40f},
        {floatWord(nan), floatWord(nan), 2143289344.0, 0.0f},  // a NaN rate word carries the tag
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<uint8_t> file = SavedFamily();
        const size_t at = kHeader + hwBlocks::kBankOffset;
        Put32(file, at + 0, c.balanceWord);
        Put32(file, at + 4, c.rateWord);
        Put32(file, at + 8, 0);
        Load(file);
        EXPECT_EQ(CBankAccount::GetBalance(), c.balance) << std::hex << c.balanceWord << " " << c.rateWord;
        EXPECT_EQ(CBankAccount::Rate, c.rate) << std::hex << c.rateWord;
        RunTheClocks();
        EXPECT_LE(CBankAccount::GetBalance(), 4e9);
    }
    EXPECT_NE(LogText().find("Bank interest rate 655.35 out of range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, TailVolumesAndTimeSpeedAreClamped) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume, soundLoaded, storyLoaded;
        int32_t speed, speedLoaded;
        int32_t proposals, proposalsLoaded;
    };
    const Case cases[] = {
        {0.25f, 0.25f, 0.25f, 10, 10, 0, 0},
        {1.015f, 1.015f, 1.015f, 1009, 1009, 3, 3},
        {nan, 0.5f, 1.0f, 0, 10, -1, 0},
        {inf, 1.015f, 1.015f, -5, 10, INT32_MAX, 1000000},
        {-inf, 0.0f, 0.0f, INT32_MIN, 10, INT32_MIN, 0},
        {2.0f, 1.015f, 1.015f, INT32_MAX, 10, 1000000, 1000000},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = SavedFamily();
        PutF(file, kHeader + theGameData::kSoundVolumeAt, c.volume);
        PutF(file, kHeader + theGameData::kMusicVolumeAt, c.volume);
        PutF(file, kHeader + theGameData::kStoryVolumeAt, c.volume);
        Put32(file, kHeader + theGameData::kTimeSpeedAt, uint32_t(c.speed));
        Put32(file, kHeader + theGameData::kProposalsReceivedAt, uint32_t(c.proposals));
        Load(file);
        EXPECT_EQ(gs->SoundVolume, c.soundLoaded) << c.volume;
        EXPECT_EQ(gs->MusicVolume, c.soundLoaded) << c.volume;
        EXPECT_EQ(gs->StoryVolume, c.storyLoaded) << c.volume;
        EXPECT_EQ(gs->TimeSpeed, c.speedLoaded) << c.speed;
        EXPECT_EQ(gs->ProposalsReceived, c.proposalsLoaded) << c.proposals;
        CGameClock::Reset();  // the clock takes the option's speed
        RunTheClocks();
    }
}

TEST_F(DamagedNumbersTest, CountersAtTheEndOfTheirWordStayThere) {
    std::vector<uint8_t> file = SavedFamily();
    Put32(file, kHeader + hwBlocks::kGoalsOffset + 0 * 12 + 4, uint32_t(INT32_MAX));  // goal 0, not unlocked
    Put32(file, kHeader + hwBlocks::kGoalsOffset + 5 * 12 + 4, uint32_t(INT32_MIN));
    Put32(file, kHeader + hwBlocks::kInventoryOffset + 1 * 4, uint32_t(INT32_MAX));  // stock of item 1
    Put32(file, kHeader + 2 * 16, uint32_t(INT32_MAX));                              // kitchen garbage
    Load(file);
    CBankAccount::AddMoney(50.0f, true);  // goals 0..3 advance by 50
    EXPECT_TRUE(CGoalTracker::IsUnlocked(0));
    CGoalTracker::AddProgress(5, -10);
    EXPECT_EQ(CGoalTracker::Entries[5].Progress, INT32_MIN);
    CInventory::ReturnToStore(1);
    EXPECT_EQ(CInventory::GetStock(1), INT32_MAX);
    gs->AddKitchenGarbage(3);
    EXPECT_EQ(gs->GameFlags[2].Value, INT32_MAX);
}

// The damaged files the fuzzers found: each reached signed overflow (the sanitizer build
// stops there) before anything was clamped or logged.
TEST_F(DamagedNumbersTest, ABabyCountIsMadeSoundBeforeTheBehaviourWeightsUseIt) {
    std::vector<uint8_t> file = Reproducer("r1-babycount.qev");
    Put64(file, 8, clock.now);
    Load(file);
    const CVillager& v = g_VillagerManager.Villagers[0];
    EXPECT_EQ(v.Stats.PregnancyStart, 10);
    EXPECT_EQ(v.Stats.BabyCount, 3);
    int living = 0;
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) {
        const CVillager& w = g_VillagerManager.Villagers[i];
        if (w.InUse && w.Stats.Health > 0) ++living;
    }
    // the weights count the household with the mother's three babies, not 98 million
    EXPECT_EQ(g_VillagerManager.CountPopulation(), living + 3);
    EXPECT_NE(LogText().find("Saved villager 0: 1 damaged values brought into range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, AHopHeightIsClampedAndTheHopArcStaysDefined) {
    std::vector<uint8_t> file = Reproducer("r2-jumpheight.qev");
    Put64(file, 8, clock.now);
    Load(file);
    int inUse = 0;
    for (CVillager& v : g_VillagerManager.Villagers) {
        if (!v.InUse) continue;
        ++inUse;
        EXPECT_LE(v.Stats.JumpHeight, 100) << v.SlotIndex;
        CPlanStep hop;
        hop.Arg1 = -1;  // the villager's own hop height
        v.StartHop(hop);
        const float speed = PlanArgToFloat(hop.Arg2);
        EXPECT_TRUE(std::isfinite(speed));
        EXPECT_LE(speed, std::sqrt(600.0f));
        for (int t = 0; t < 40; ++t) v.HopTick(0, speed);
    }
    EXPECT_GT(inUse, 0);
    EXPECT_NE(LogText().find("damaged values brought into range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, TheBallLiesInTheWorldAndFlagValuesAreNeverNegative) {
    std::vector<uint8_t> file = Reproducer("r4-balltoy.qev");
    Put64(file, 8, clock.now);
    Put32(file, kHeader + 6 * 16, uint32_t(INT32_MIN));      // record 6's value
    Put32(file, kHeader + 3 * 16 + 8, uint32_t(INT32_MAX));  // the ball's a
    Load(file);
    const CGameFlagRecord& ball = gs->GameFlags[CBallToy::kFlagRecord];
    EXPECT_EQ(ball.A, CCollisionMap::kWorldSize - 1);
    EXPECT_EQ(ball.B, 0);
    EXPECT_EQ(gs->GameFlags[6].Value, 0);
    g_BallToy.LoadState();
    EXPECT_EQ(g_BallToy.Box.top, -15);
    EXPECT_NE(LogText().find("Saved game flag record 3: 2 damaged values brought into range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, FamilyStatisticsAreClampedBeforeAgeingScalesThem) {
    // The family blocks as the fuzz target feeds them: from offset 0, the rest zero.
    std::vector<uint8_t> file = SavedFamily();
    const std::vector<uint8_t> blocks = Reproducer("r5-oldestage.payload");
    ASSERT_LE(blocks.size(), hwBlocks::kGameDataSize);
    std::fill(file.begin() + kHeader, file.end(), uint8_t(0));
    std::copy(blocks.begin(), blocks.end(), file.begin() + kHeader);
    Load(file);
    const int32_t* words = CFamilyStats::Words[0];
    EXPECT_EQ(words[CFamilyStats::eWord_OldestAgeYears], 0);
    EXPECT_EQ(words[CFamilyStats::eWord_BabiesConceived], 0);
    EXPECT_EQ(words[CFamilyStats::eWord_LargestPopulation], 0);
    CVillager& v = HouseholdPerson(0, eGender_Male, 900, false);
    v.Stats.AgingStamp = 1;
    SetPersistent(601);
    g_VillagerManager.AgeFamily(false);
    EXPECT_EQ(words[CFamilyStats::eWord_OldestAgeYears], 45);
    // The largest of each, kept.
    std::vector<uint8_t> top = SavedFamily();
    Put32(top, kHeader + hwBlocks::kFamilyStatsOffset + 4 * CFamilyStats::eWord_OldestAgeYears, 100);
    Put32(top, kHeader + hwBlocks::kFamilyStatsOffset + 4 * CFamilyStats::eWord_BabiesConceived, 1000000);
    Load(top);
    EXPECT_EQ(words[CFamilyStats::eWord_OldestAgeYears], 100);
    EXPECT_EQ(words[CFamilyStats::eWord_BabiesConceived], 1000000);
    EXPECT_NE(LogText().find("Saved family statistics: 3 damaged values brought into range"), std::string::npos);
}

TEST_F(DamagedNumbersTest, AFootprintWhoseOriginLiesOutsideTheGridIsRefused) {
    const std::vector<uint8_t> fmap = Reproducer("r3-fmap-originx.fmap");
    EXPECT_EQ(ParseFootprintFile(fmap.data(), fmap.size()), nullptr);
    // The edges of what is kept: an origin as far out as the grid is wide, either way.
    struct Case {
        int32_t originX, originY;
        bool kept;
    };
    const Case cases[] = {{0, 0, true},      {-2048, 2048, true},   {2049, 0, false},
                          {0, -2049, false}, {INT32_MIN, 0, false}, {0x7FFFFFF0, 0, false}};
    for (const Case& c : cases) {
        // "QAMF", both footprints at 16: the origin, 1 x 1 cells, one blocked cell.
        std::vector<uint8_t> f(36, 0);
        std::memcpy(f.data(), "QAMF", 4);
        Put32(f, 8, 16);
        Put32(f, 12, 16);
        Put32(f, 16, uint32_t(c.originX));
        Put32(f, 20, uint32_t(c.originY));
        Put32(f, 24, 1);
        Put32(f, 28, 1);
        Put32(f, 32, 1);
        EXPECT_EQ(ParseFootprintFile(f.data(), f.size()) != nullptr, c.kept) << c.originX << " " << c.originY;
    }
}
