// Mess pick-up: each item's plan draw by draw, the washing machine or the sock pile, the
// full kitchen garbage, and what happens to the claimed item as the plan runs.
#include "HouseworkFixture.h"
#include "TipQueue.h"
#include "behaviors/BehaviorScripts.h"
#include "core/CGoalTracker.h"
#include "platform/Random.h"
#include "villagers/CBehaviorTable.h"
#include "world/yard/CCollectableItem.h"

namespace {

constexpr int kWasher = 479;
constexpr int kGarbageRecord = 2;
constexpr int kSockRecord = 20;

class MessTest : public HouseworkTest {
protected:
    void SetUp() override {
        HouseworkTest::SetUp();
        MakeZone(17, 60, 60);  // the sock pile
        MakeZone(98, 70, 60);  // the kitchen garbage
        ClearMess();
        gs->EmptyKitchenGarbage();
        gs->GameFlags[kSockRecord] = CGameFlagRecord{};
        g_TipManager.Reset();
        CGoalTracker::Reset();
    }
    void TearDown() override {
        ClearMess();
        gs->EmptyKitchenGarbage();
        gs->GameFlags[kSockRecord] = CGameFlagRecord{};
        g_TipManager.Reset();
        HouseworkTest::TearDown();
    }
    static void ClearMess() {
        for (CCollectableSlot& s : g_CollectableItem.Slots) s = CCollectableSlot();
    }
    // A mess item lying at the point, unclaimed; its slot.
    static CCollectableSlot& Lay(int type, int x, int y) {
        CCollectableSlot& s = g_CollectableItem.Slots[CCollectableItem::kCollectibleSlots];
        s = CCollectableSlot();
        s.Used = 1;
        s.Type = type;
        s.X = x;
        s.Y = y;
        return s;
    }
    static int PlaceWasher() { return PlaceFurniture(kWasher, 71, 400, 400); }
};

struct MessCase {
    const char* name;
    int id;
    int type;
    bool washer;
    bool garbageFull;
    std::vector<int> draws;
    const char* caption;
    std::vector<std::string> plan;
};

void PrintTo(const MessCase& c, std::ostream* os) { *os << c.name; }

class MessPlanTest : public MessTest, public ::testing::WithParamInterface<MessCase> {};

// clang-format off
const MessCase kMessCases[] = {
    {"sock into the washing machine", 45, 115, true, false,
     {0, 0, 0},  // the machine (one of one), its spot, the cell of zone 71
     "Picking up a sock",
     {"prop -1", "bend 1", "sound 22", "prop 115", "grime +2", "stop sounds", "walk zone 71", "work 3", "bend 2",
      "goal 59", "goal 60", "goal 61", "put down", "mood +10"}},
    {"sock onto the pile", 45, 120, false, false,
     {0},  // the cell of zone 17
     "Picking up a sock",
     {"prop -1", "bend 1", "sound 22", "prop 120", "grime +2", "stop sounds", "walk zone 17", "work 3", "bend 1",
      "count sock", "put down"}},
    {"wrapper into the garbage", 46, 122, false, false,
     {0},
     "Throwing away a wrapper",
     {"prop -1", "bend 1", "sound 181", "prop 122", "grime +2", "stop sounds", "walk zone 98", "work 3", "goal 62",
      "goal 64", "goal 63", "put down", "sound 132", "garbage 1", "mood +5"}},
    {"wrapper with the garbage full", 46, 121, false, true, {}, "Throwing away a wrapper",
     {"prop -1", "bend 1", "start 369 1810"}},
    {"weed", 47, 127, false, false, {}, "Pulling a weed",
     {"prop -1", "bend 1", "sound 22", "prop 127", "grime +2", "stop sounds", "sound 22", "work 2", "goal 68",
      "goal 69", "goal 70", "put down", "mood +5"}},
    {"cobweb", 48, 130, false, false, {}, "Cleaning cobwebs",
     {"prop -1", "hop 15", "pose 4 16 -1 7", "hop 15", "pose 2 16 -1 7", "hop 25", "sound 22", "prop 130",
      "stop sounds", "put down", "mood +10"}},
    {"smudge, bending", 49, 131, false, false,
     {1, 50, 2},  // bend 1 + 2, the coin 50: bend 2, bend 2 + 4
     "Cleaning a dirt smudge",
     {"prop -1", "bend 1", "bend 3", "sound 22", "bend 2", "bend 6", "prop 131", "goal 65", "goal 66", "goal 67",
      "put down", "grime +2", "bend 2", "stop sounds", "mood +10"}},
    {"smudge, standing", 49, 133, false, false,
     {2, 49, 0},  // bend 2 + 2, the coin 49: stand 3 s in pose 0, bend 0 + 4
     "Cleaning a dirt smudge",
     {"prop -1", "bend 1", "bend 4", "sound 22", "pose 3 0", "bend 4", "prop 133", "goal 65", "goal 66", "goal 67",
      "put down", "grime +2", "bend 2", "stop sounds", "mood +10"}},
};
// clang-format on

}  // namespace

TEST_P(MessPlanTest, QueuesItsPlanDrawByDraw) {
    const MessCase& c = GetParam();
    if (c.washer) PlaceWasher();
    if (c.garbageFull) gs->AddKitchenGarbage(20);
    CVillager& v = Member(2, 400, eGender_Female);
    v.Plan.AddWork(9);  // the registry clears the plan; so does the script
    int32_t block[CPlan::kStartBehaviorWords] = {c.type};

    platform::RandScript(c.draws);
    ASSERT_TRUE(g_BehaviorTable.Run(v, c.id, block));
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    EXPECT_STREQ(v.ActivityText, c.caption);
    EXPECT_PLAN(v, c.plan);
}

INSTANTIATE_TEST_SUITE_P(Mess, MessPlanTest, ::testing::ValuesIn(kMessCases));

TEST_F(MessTest, WrapperAsksForTheTidyHouseTip) {
    g_TipManager.MarkShown(2127);  // the tutorial got there
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "garbage full" : "room in the garbage");
        g_TipManager.Reset();
        g_TipManager.MarkShown(2127);
        if (full) gs->AddKitchenGarbage(20);
        CVillager& v = Member(2, 400, eGender_Male);
        int32_t block[CPlan::kStartBehaviorWords] = {121};
        Behavior::ThrowingAwayWrapper(v, block);
        EXPECT_EQ(QueuedTip(2128, 0), 1);
    }
}

TEST_F(MessTest, SocksOfThePileAreCarriedToTheMachine) {
    struct Case {
        bool washer;
        std::vector<int> draws;
        std::vector<std::string> plan;
    };
    const Case cases[] = {
        {true,
         {0, 0, 0},  // the machine, its spot, the pile's cell
         {"walk zone 17", "work 3", "credit socks", "prop 2", "bend 1", "walk zone 71", "work 3", "put down"}},
        // Started only with a machine placed; without one there is no walk to (0, 0).
        {false, {0}, {"walk zone 17", "work 3", "credit socks", "prop 2", "bend 1", "work 3", "put down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.washer ? "machine placed" : "no machine");
        CHouseObjects::Reset();
        const int washer = c.washer ? PlaceWasher() : -1;
        CVillager& v = Member(1, 400, eGender_Male);
        platform::RandScript(c.draws);
        Behavior::PickingUpTheSocks(v);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        EXPECT_STREQ(v.ActivityText, "Picking up the socks");
        EXPECT_PLAN(v, c.plan);
        if (c.washer) {
            const qevPoint spot = SpotPoint(washer, 71);
            const CPlanStep walk = Steps(v)[5];
            EXPECT_EQ(walk.Arg2, spot.x);
            EXPECT_EQ(walk.Arg3, spot.y);
        }
    }
}

// Dropped on a sock with no machine in the house: the sock goes on the pile, counted, and
// the pile's socks reach the goals only when they are carried to a machine.
TEST_F(MessTest, SockWithoutMachineIsCountedAndCreditedLater) {
    CVillager& v = Member(3, 400, eGender_Female, 600, 600);
    const CCollectableSlot& sock = Lay(116, 600, 600);
    ASSERT_TRUE(g_CollectableRegistry.PickUpUnderVillager(v));
    EXPECT_EQ(v.CurrentBehavior, eBehavior_PickingUpSock);
    EXPECT_EQ(sock.Claimer, 3);

    EXPECT_FALSE(RunPlan(v));
    EXPECT_EQ(sock.Used, 0) << "the count step takes the sock away";
    EXPECT_EQ(gs->GameFlags[kSockRecord].Value, 1);
    EXPECT_EQ(CGoalTracker::GetPercent(59), 0);

    PlaceWasher();
    Behavior::PickingUpTheSocks(v);
    EXPECT_FALSE(RunPlan(v));
    EXPECT_EQ(gs->GameFlags[kSockRecord].Value, 0);
    EXPECT_GT(CGoalTracker::GetPercent(59), 0);
}

// Picked up after taking the wrapper but before the goal step: the wrapper lies at the
// villager's feet again, free for anybody.
TEST_F(MessTest, WrapperPutDownBeforeTheBinLiesAtTheFeet) {
    CVillager& v = Member(4, 400, eGender_Male, 700, 640);
    const CCollectableSlot& wrapper = Lay(123, 700, 640);
    ASSERT_TRUE(g_CollectableRegistry.PickUpUnderVillager(v));
    ASSERT_EQ(wrapper.Claimer, 4);
    ASSERT_TRUE(RunPlan(v, [](const CPlanStep& s) { return s.Opcode == ePlanStep_GoalProgress; }));
    EXPECT_EQ(v.Prop, 123);
    const qevPoint feet = v.GetFeetPosition();
    ASSERT_NE(feet.x, 700);  // it went to the garbage

    v.Plan.Clear(v, false);
    EXPECT_EQ(wrapper.Used, 1);
    EXPECT_EQ(wrapper.Claimer, -1);
    EXPECT_EQ(wrapper.X, feet.x);
    EXPECT_EQ(wrapper.Y, feet.y);
    EXPECT_EQ(CGoalTracker::GetPercent(62), 0);
}
