// A household of four left alone for a day in the generated house, headless: the think loop
// and the plan executor run frame by frame at 30 frames a second, every script of the table
// as registered, with a seeded random source. The game is watched for a few minutes of each
// hour; the rest of the hour passes as an absence the catch-up fills in, as the house view
// does when it comes back. At the end every activity place is free or held by somebody still
// busy there, nobody stands on a blocked cell or heads for the corner of the world, and the
// log holds no fault.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "core/CGameClock.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "world/CEnvironment.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kTicksPerFrame = 33;
constexpr int kHours = 24;
constexpr int kWatchedSecondsPerHour = 300;
// As the house view: the household tick comes every 2 s and keeps the catch-up away; a
// frame that comes 40 s or more after the last tick catches everybody up.
constexpr int kTickSeconds = 2;
constexpr int kCatchUpSeconds = 40;
// Longer than any walk should stand on a wall or a piece of furniture.
constexpr int kStuckSeconds = 20;

class SimulatedDayTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        m_logPath = m_scratch.path + "/day-log.txt";
        qevLog::Get()->SetFileName(m_logPath.c_str());
        gs->NewGame();
        m_loaded = LoadHouse(true);
        ReleaseAllActivitySlots();
        platform::RandClearScript();
        platform::RandSeed(20261219u);
    }
    void TearDown() override {
        g_VillagerManager.ResetAll();
        auto builtIns = std::make_unique<CAnimDB>();
        g_AnimDB = *builtIns;
        g_CollisionMap.Clear();
        ScriptTest::TearDown();
    }

    uint32_t Elapsed() { return uint32_t(qevElapsedSeconds()); }

    // One frame of the house view for the household: the catch-up check, the household tick
    // and the villagers' update.
    void Frame(int frame) {
        clock.ticks += kTicksPerFrame;
        if (frame % kFramesPerSecond == 0) Advance(1);
        const uint32_t elapsed = Elapsed();
        if (elapsed > gs->NextCatchUpCheck) {
            gs->NextCatchUpCheck = elapsed + kCatchUpSeconds;
            g_VillagerManager.CatchUpAll();
            ++m_catchUps;
        }
        if (elapsed >= m_nextTick) {
            m_nextTick = elapsed + kTickSeconds;
            gs->NextCatchUpCheck = elapsed + kCatchUpSeconds;
            CEnvironment::ExpireSlots();
        }
        g_VillagerManager.UpdateAll();
        Watch();
        if (frame % kFramesPerSecond == 0) WatchPlaces();
    }

    // A place is held only by somebody whose plan still gives it back.
    void WatchPlaces() {
        const int32_t* slots = gs->ActivitySlots;
        for (int s = 0; s < theGameState::kActivitySlots; ++s) {
            const int holder = slots[s];
            if (holder == -1) continue;
            if (holder < 0 || holder >= kHousehold) {
                Note(holder, "holds activity slot " + std::to_string(s) + " but is nobody of the household");
                continue;
            }
            if (!GivesPlacesBack(g_VillagerManager.Villagers[holder]))
                Note(holder, "holds activity slot " + std::to_string(s) + " with no release ahead, after behaviour " +
                                 std::to_string(g_VillagerManager.Villagers[holder].CurrentBehavior));
        }
    }
    static bool GivesPlacesBack(const CVillager& v) {
        for (const CPlanStep& step : v.Plan.Steps) {
            if (step.Opcode == ePlanStep_None) break;
            if (step.Opcode == ePlanStep_ReleaseSlots) return true;
        }
        return false;
    }

    // What can go wrong while the day runs, noted once per villager and kind.
    void Watch() {
        for (int slot = 0; slot < kHousehold; ++slot) {
            const CVillager& v = g_VillagerManager.Villagers[slot];
            // A behaviour just started: every walk it queued has a target.
            if (v.BehaviorStarts != m_starts[slot]) {
                m_starts[slot] = v.BehaviorStarts;
                for (const CPlanStep& queued : v.Plan.Steps) {
                    if (queued.Opcode == ePlanStep_None) break;
                    if (IsWalk(queued) && queued.Arg2 == 0 && queued.Arg3 == 0)
                        Note(slot, "queues a walk to (0, 0) in behaviour " + std::to_string(v.CurrentBehavior));
                }
            }
            const CPlanStep& step = v.Plan.Steps[0];
            if (IsWalk(step) && step.Arg2 == 0 && step.Arg3 == 0)
                Note(slot, "walks to (0, 0) doing behaviour " + std::to_string(v.CurrentBehavior));
            const qevPoint feet = v.GetFeetPosition();
            if (g_CollisionMap.IsBlocked(feet.x, feet.y)) {
                if (++m_blockedFrames[slot] == kStuckSeconds * kFramesPerSecond)
                    Note(slot, "stuck on the blocked cell " + std::to_string(feet.x) + "," + std::to_string(feet.y) +
                                   " doing behaviour " + std::to_string(v.CurrentBehavior));
            } else {
                m_blockedFrames[slot] = 0;
            }
        }
    }
    static bool IsWalk(const CPlanStep& step) {
        return step.Opcode == ePlanStep_WalkTo || step.Opcode == ePlanStep_FollowPath;
    }
    void Note(int slot, const std::string& what) {
        const std::string line = "villager " + std::to_string(slot) + " " + what;
        if (std::find(m_faults.begin(), m_faults.end(), line) == m_faults.end()) m_faults.push_back(line);
    }

    std::string LogText() {
        qevLog::Destroy();  // flushes and closes the file
        std::ifstream in(m_logPath);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static constexpr int kHousehold = 4;
    std::string m_logPath;
    bool m_loaded = false;
    uint32_t m_nextTick = 0;
    int m_catchUps = 0;
    int m_blockedFrames[kHousehold] = {};
    int m_starts[kHousehold] = {};
    std::vector<std::string> m_faults;
};

constexpr const char* kGivenUpWalk = "Blocked Plan FollowPath failed going to destination";

bool LooksLikeAFault(std::string line) {
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* word : {"error", "fail", "blocked", "missing", "invalid", "could not", "corrupt", "damaged"})
        if (line.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(SimulatedDayTest, AHouseholdOfFourThroughADay) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    SKIP_UNLESS(StartBehaviorIsReal(), "behaviour start");
    if (!m_loaded) GTEST_SKIP() << "no cmap.dat yet";

    // Two parents, a teenager and a child, in the yard by the gate.
    const int people[kHousehold][3] = {
        {1, eGender_Female, 640}, {2, eGender_Male, 680}, {3, eGender_Female, 300}, {4, eGender_Male, 150}};
    for (const auto& p : people) {
        const int slot = g_VillagerManager.AddNewVillager(p[0], p[1], p[2]);
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, kHousehold);
        g_VillagerManager.Villagers[slot].SetFeetPosition(1690 + 10 * slot, 1760);
    }
    m_nextTick = Elapsed();
    gs->NextCatchUpCheck = Elapsed() + kCatchUpSeconds;

    int frame = 0;
    for (int hour = 0; hour < kHours; ++hour) {
        // Away for most of the hour (but the first): the next frame finds the household tick
        // long past and catches everybody up; then the house is watched to the hour's end.
        if (hour > 0) Advance(3600 - kWatchedSecondsPerHour);
        for (int f = 0; f < kWatchedSecondsPerHour * kFramesPerSecond; ++f) Frame(++frame);
    }
    EXPECT_GE(m_catchUps, kHours - 1) << "every absence is caught up";

    // Every place is free, or held by a household member still busy with what claimed it.
    WatchPlaces();
    for (const std::string& fault : m_faults) ADD_FAILURE() << fault;

    for (int slot = 0; slot < kHousehold; ++slot) {
        const CVillager& v = g_VillagerManager.Villagers[slot];
        const qevPoint feet = v.GetFeetPosition();
        // A path cuts a corner now and then; standing still on a blocked cell is being stuck.
        const int op = v.Plan.Steps[0].Opcode;
        const bool walking = op == ePlanStep_WalkTo || op == ePlanStep_FollowPath;
        EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y) && !walking)
            << "villager " << slot << " ends on a blocked cell " << feet.x << "," << feet.y << " doing behaviour "
            << v.CurrentBehavior;
        EXPECT_GE(v.BehaviorStarts, 24) << "villager " << slot << " did little all day";
    }

    // A walk that finds no way to its target is given up with a line of its own, and the
    // villager chooses again; in this house every walk finds its way. Anything else that
    // reads as a fault is one too.
    std::istringstream log(LogText());
    int givenUp = 0;
    for (std::string line; std::getline(log, line);) {
        if (line.find(kGivenUpWalk) != std::string::npos) {
            ++givenUp;
            continue;
        }
        EXPECT_FALSE(LooksLikeAFault(line)) << line;
    }
    EXPECT_EQ(givenUp, 0) << "walks given up";
}
