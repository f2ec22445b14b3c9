// The watching, office and meal scripts in the house of the data files, over many draws:
// every walk heads for a free cell inside the world, every animation they name is in the
// database, and every place they claim is free again once the plan has run.
#include <set>

#include "../ScriptFixture.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "core/CPantry.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CBehaviorTable.h"

namespace {

// The second test runs each of these 24 behaviours under 3 conditions with 30 seeds, 2160 plans in
// all. An id left out here gets no check of its walks or its claimed places.
const int kIds[] = {eBehavior_GettingADrink,
                    eBehavior_SittingDownToMealSeat1,
                    eBehavior_SittingDownToMealSeat2,
                    eBehavior_SittingDownToMealSeat3,
                    eBehavior_SittingDownToMealSeat4,
                    eBehavior_SittingDownToMealSeat5,
                    eBehavior_LookingForSnacksStanding,
                    eBehavior_WorkingInOffice,
                    eBehavior_Studying,
                    eBehavior_ChattingOnline,
                    eBehavior_WatchWorkersDeck,
                    eBehavior_WatchWorkersLivingroom1,
                    eBehavior_WatchWorkersDiningroom,
                    eBehavior_WatchWorkersLivingroom2,
                    eBehavior_WatchWorkersBedroom1,
                    eBehavior_WatchWorkersBedroom2,
                    eBehavior_WatchWorkersBathroom2,
                    eBehavior_WatchWorkersLaundry,
                    eBehavior_WatchWorkersReardeck,
                    eBehavior_WatchWorkersAux1,
                    eBehavior_AdmiringStuff,
                    eBehavior_WishingForFixedRoom,
                    eBehavior_SmellRoom,
                    eBehavior_GetFreshAir};

class GeneratedHouseTest : public ScriptTest {
protected:
    // The pantry gets 50 units because a snack needs more than 10 to feed the villager; at 10 or
    // fewer the script ends in a complaint instead.
    void SetUp() override {
        ScriptTest::SetUp();
        m_loaded = LoadHouse(true);
        CPantry::FoodUnits = 50;
    }
    // The animation database, the collision map and the pantry are globals that outlive the test,
    // so they are put back here, also after a skipped test.
    void TearDown() override {
        auto builtIns = std::make_unique<CAnimDB>();
        g_AnimDB = *builtIns;
        g_CollisionMap.Clear();
        CPantry::FoodUnits = 0;
        ScriptTest::TearDown();
    }
    // What LoadHouse returned; both tests skip themselves while it is false.
    bool m_loaded = false;
};

}  // namespace

// FindByName gives an index, so 0 counts as found. The list is kept by hand: a script that starts
// using another name needs it added here. EXPECT rather than ASSERT lets one run report every
// absent name.
TEST_F(GeneratedHouseTest, EveryAnimationNamedIsInTheDatabase) {
    if (!m_loaded) GTEST_SKIP() << "no cmap.dat yet";
    for (const char* name : {"StandNEHeadMove", "StandNWHeadMove", "StandStillNW",  "StandStillNE", "Sit In Chair NE",
                             "Sit In Chair NW", "CheckingAbove",   "ReachingNE",    "ReachingNW",   "ReachingSW",
                             "ReachingSE",      "Cheer",           "FaceWest",      "HeadDownSW",   "HeadUpOpenE",
                             "HeadUpOpenW",     "HeadUpOpenEW",    "GettingNW",     "GettingNE",    "Bend",
                             "SwingArm",        "Do The Monkey",   "AbsolutelyNot", "Dance",        "WaveAtPlayer"})
        EXPECT_GE(g_AnimDB.FindByName(name), 0) << name;
}

// Each plan is built by the real behaviour table, its walks are checked while still queued, and
// then the queue is emptied to see whether the villager's claims go with it.
TEST_F(GeneratedHouseTest, WalksHeadForFreeCellsAndPlacesAreGivenBack) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    if (!m_loaded) GTEST_SKIP() << "no cmap.dat yet";
    struct Condition {
        const char* name;
        bool ownAll;       // every room and office upgrade bought
        bool takeOneEach;  // one computer and every other seat held by someone else
    };
    const Condition conditions[] = {
        {"nothing owned", false, false}, {"everything owned", true, false}, {"places half taken", true, true}};
    for (const Condition& condition : conditions) {
        // The inventory is global, so each condition starts from nothing owned and buys its items
        // anew.
        CInventory::Reset();
        if (condition.ownAll)
            for (int item = 225; item <= 245; ++item) OwnItem(item);
        for (int id : kIds) {
            for (uint32_t seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE(std::string(condition.name) + ", behaviour " + std::to_string(id) + ", seed " +
                             std::to_string(seed));
                // Claims are written while a script runs, so one left by the previous seed would
                // change which place this one picks.
                ReleaseAllActivitySlots();
                if (condition.takeOneEach) {
                    // Even seeds take the first computer and odd seeds the second. The name index
                    // below is odd for even seeds and even for odd ones, so the office script
                    // finds its preferred computer taken: seed 1 gives index 6, which prefers the
                    // second.
                    gs->ActivitySlots[eActivitySlot_Computer1 + int(seed % 2)] = 9;
                    // Steps of two take seats 1, 3 and 5 and leave 2 and 4 free. Holder 9 differs
                    // from the villager's own index 0, which the last check relies on.
                    for (int s = eActivitySlot_DiningSeat1; s <= eActivitySlot_DiningSeat5; s += 2)
                        gs->ActivitySlots[s] = 9;
                }
                // A fixed seed for each run makes a failure repeatable from the trace alone.
                platform::RandSeed(seed * 977u);
                // Every third seed uses 250 instead of 400, the gender alternates, and the name
                // index runs from 6 (seed 1) to 151 (seed 30).
                auto v = MakeVillager(seed % 3 ? 400 : 250, int(seed % 2), int(1 + seed * 5 % 157), 0);
                v->PosX = 1500;
                v->PosY = 1000;
                // Every id is handed the same words, whether its script reads them or not; the
                // last one cycles through 0 to 3 with the seed.
                int32_t rect[CPlan::kStartBehaviorWords] = {1400, 1000, 1700, 1100, int32_t(seed % 4)};
                ASSERT_TRUE(g_BehaviorTable.Run(*v, id, rect));
                for (const CPlanStep& s : Steps(*v)) {
                    if (s.Opcode != ePlanStep_WalkTo) continue;
                    // The corner lies inside the range tested next, so it needs a check of its
                    // own.
                    EXPECT_FALSE(s.Arg2 == 0 && s.Arg3 == 0) << "a walk to (0, 0)";
                    // ASSERT keeps coordinates outside the world from reaching the map lookup
                    // below.
                    ASSERT_TRUE(s.Arg2 >= 0 && s.Arg2 < 2048 && s.Arg3 >= 0 && s.Arg3 < 2048)
                        << "a walk to " << s.Arg2 << ", " << s.Arg3;
                    EXPECT_FALSE(g_CollisionMap.IsBlocked(s.Arg2, s.Arg3)) << "a walk to " << s.Arg2 << ", " << s.Arg3;
                }
                // Carried out (walks arrive at once), the plan gives back what it took.
                for (int guard = 0; guard < 2000 && !v->Plan.IsEmpty(); ++guard) {
                    // Just the release steps are carried out; the others are dropped unrun, so
                    // needs and house states stay as they were. The guard bounds a plan that does
                    // not empty.
                    if (v->Plan.Steps[0].Opcode == ePlanStep_ReleaseSlots) v->Plan.AdvanceStep(*v);
                    v->Plan.PopStep(*v, false);
                }
                // Slots held by 9 pass, since someone else's claim must survive; a 0 means this
                // villager still holds the place.
                for (int slot = 0; slot < theGameState::kActivitySlots; ++slot)
                    EXPECT_NE(gs->ActivitySlots[slot], 0) << "slot " << slot << " still held";
            }
        }
    }
}
