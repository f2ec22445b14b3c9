// Brushing teeth: the sink choice, the claim, the complaint when every sink is taken, the
// child's make-do sink, and the whole plan run to its end.
#include <cstring>

#include "ScriptFixture.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "core/eSound.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "world/CEnvironment.h"

namespace {

// Owning this item raises the number of sinks from two to four, which brings slots 37 and 38 into
// play.
constexpr int kSecondBathroom = 230;

// Lays out a small map by hand and reads or sets slot holders directly in the game state. In these
// tests a holder of -1 means the slot is free.
class BrushingTeethTest : public ScriptTest {
protected:
    // Zones 32 and 33 belong to sink slots 35 and 36, zones 110 and 111 to slots 37 and 38, and
    // zone 40 is where the complaint is made. With a single cell in each, the target of a walk is
    // fixed whatever is drawn.
    void SetUp() override {
        ScriptTest::SetUp();
        // One free cell for each sink's zone and for the complaint spot.
        MakeZone(32, 40, 40);
        MakeZone(33, 40, 44);
        MakeZone(110, 50, 40);
        MakeZone(111, 50, 44);
        MakeZone(40, 60, 40);
    }

    // Sets the holder without any check, so a test can fill a sink before the script looks at it.
    static void Take(int slot, int by) { theGameState::GetInstance()->ActivitySlots[slot] = by; }
    static int32_t Holder(int slot) { return theGameState::GetInstance()->ActivitySlots[slot]; }

    // The zone of the cell a walk heads for.
    static int ZoneAt(const CPlanStep& walk) { return g_CollisionMap.GetCellInfoAt(walk.Arg2, walk.Arg3).Zone; }
};

// The first three fields set the scene, the last three name the outcome: the slot claimed, the
// zone walked to and the house state switched on as the tap.
struct SinkCase {
    bool secondBathroom;
    int nameIndex;
    std::vector<int> taken;
    int sinkSlot;
    int zone;
    int tap;
};

void PrintTo(const SinkCase& c, std::ostream* os) {
    *os << (c.secondBathroom ? "four sinks" : "two sinks") << ", name " << c.nameIndex << ", sink " << c.sinkSlot;
}

class SinkChoiceTest : public BrushingTeethTest, public ::testing::WithParamInterface<SinkCase> {};

}  // namespace

// The preferred sink is slot 35 plus (name index + 10) mod the number of sinks; a taken one passes
// the choice to the next, wrapping after the last. With name 4 and four sinks, 14 mod 4 = 2 gives
// slot 37; 37, 38 and 35 are taken, so 36 is claimed.
TEST_P(SinkChoiceTest, PreferredSinkOrTheNextFreeOneIsClaimedAndWalkedTo) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    const SinkCase& c = GetParam();
    // The item has to be owned before the script runs, because the number of sinks depends on it.
    if (c.secondBathroom) OwnItem(kSecondBathroom);
    // Holder 9 differs from the villager's own 3, so a taken sink can't be mistaken for one this
    // villager claimed.
    for (int slot : c.taken) Take(slot, 9);
    auto v = MakeVillager(400, eGender_Female, c.nameIndex, 3);

    Behavior::BrushingTeeth(*v);

    EXPECT_STREQ(v->ActivityText, "Brushing teeth");
    EXPECT_EQ(Holder(c.sinkSlot), 3);
    // Exactly one sink may be claimed; a second claim would keep others away from a sink nobody
    // uses.
    for (int slot = eActivitySlot_Sink1; slot <= eActivitySlot_Sink4; ++slot) {
        if (slot != c.sinkSlot) {
            EXPECT_NE(Holder(slot), 3) << slot;
        }
    }
    const auto steps = Steps(*v);
    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(steps[0].Opcode, ePlanStep_WalkTo);
    EXPECT_EQ(ZoneAt(steps[0]), c.zone);
    EXPECT_EQ(steps[0].Arg1, 200);
    // The tap is the third step, after the walk and a pose, so at least three steps must exist
    // before it is read.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[2].Opcode, ePlanStep_HouseStateOn);
    EXPECT_EQ(steps[2].Target, c.tap);
}

// Name 5 shows that the item counts: 15 mod 4 = 3 gives slot 38, while with two sinks 15 mod 2 = 1
// would give slot 36.
INSTANTIATE_TEST_SUITE_P(Sinks, SinkChoiceTest,
                         ::testing::Values(SinkCase{false, 2, {}, 35, 32, 1},    // (2 + 10) mod 2 = 0
                                           SinkCase{false, 3, {}, 36, 33, 2},    // (3 + 10) mod 2 = 1
                                           SinkCase{false, 3, {36}, 35, 32, 1},  // after the last comes the first
                                           SinkCase{true, 3, {}, 36, 33, 2},     // (3 + 10) mod 4 = 1
                                           SinkCase{true, 5, {}, 38, 111, 76},   // (5 + 10) mod 4 = 3
                                           SinkCase{true, 5, {38}, 35, 32, 1},   // wraps from 38 to 35
                                           SinkCase{true, 4, {37, 38, 35}, 36, 33, 2},  // the only free one
                                           SinkCase{true, 156, {}, 37, 110, 75}));      // (156 + 10) mod 4 = 2

// Name 2 with two sinks prefers slot 35, hence zone 32 and tap 1 in the checks below.
TEST_F(BrushingTeethTest, WholePlanInOrderWithItsDraws) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400, eGender_Male, 2, 1);
    // The zone cell (one candidate), the wetting 1 + 1, the rinsing 2 + 3.
    platform::RandScript({0, 1, 2});
    Behavior::BrushingTeeth(*v);
    // Nothing may be left over: a script that skipped a draw would shift the random numbers of
    // whatever runs after it.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    const auto steps = Steps(*v);
    // The animation may be missing from the loaded database. The plan then holds no step for it,
    // so both animation steps are left out of the expected list.
    const bool sweeping = g_AnimDB.FindByName("Sweeping") >= 0;
    std::vector<int> expected = {ePlanStep_WalkTo, ePlanStep_Pose, ePlanStep_HouseStateOn, ePlanStep_Work,
                                 ePlanStep_Sound};
    if (sweeping) expected.push_back(ePlanStep_Anim);
    expected.push_back(ePlanStep_Sound);
    if (sweeping) expected.push_back(ePlanStep_Anim);
    for (int op : {ePlanStep_Sound, ePlanStep_Work, ePlanStep_Pose, ePlanStep_ReleaseSlots, ePlanStep_GrimeDown})
        expected.push_back(op);
    // Stops the test on a wrong length, since the checks below read steps by fixed position.
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].Opcode, expected[i]) << "step " << i;

    EXPECT_EQ(ZoneAt(steps[0]), 32);
    EXPECT_EQ(steps[1].Arg1, 13);
    EXPECT_EQ(steps[1].Time, 1u);
    EXPECT_EQ(steps[2].Target, 1);
    EXPECT_EQ(steps[3].Time, 2u);
    EXPECT_EQ(steps[4].Arg1, eSound_BrushTeeth);
    EXPECT_FLOAT_EQ(PlanArgToFloat(steps[4].Arg2), 1.0f);
    EXPECT_EQ(steps[4].Arg3, 2);
    // The last five steps are counted from the end because the animations shift them: the tail
    // starts at 8 of 13 steps with the animation and at 6 of 11 without.
    const size_t tail = steps.size() - 5;
    EXPECT_EQ(steps[tail].Arg1, eSound_BrushTeeth);
    EXPECT_EQ(steps[tail + 1].Time, 5u);
    EXPECT_EQ(steps[tail + 2].Arg1, 13);
    EXPECT_EQ(steps[tail + 2].Time, 2u);
    EXPECT_EQ(steps[tail + 4].Target, 5);
    // Without the animation, step 5 is the second sound, so these checks would read the wrong
    // step.
    if (sweeping) {
        EXPECT_EQ(steps[5].Arg1, g_AnimDB.FindByName("Sweeping"));
        EXPECT_EQ(steps[5].Time, 2u);
        EXPECT_EQ(steps[5].Arg2, 0);
        EXPECT_FLOAT_EQ(PlanArgToFloat(steps[5].Arg3), 0.0f);
    }
}

// Age 360 is the youngest that counts as adult here; the child in the next test is 359. An adult
// leaves the holders alone, walks to zone 40 and complains in the voice of the gender.
TEST_F(BrushingTeethTest, AdultComplainsWhenEverySinkIsTaken) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    struct Case {
        bool secondBathroom;
        int gender;
        int voice;
    };
    for (const Case& c : {Case{false, eGender_Female, eSound_Femaleno8}, Case{true, eGender_Male, eSound_Maleno8}}) {
        SCOPED_TRACE(c.secondBathroom ? "four sinks" : "two sinks");
        // Clears the holders left by the previous case, so each case fills just its own sinks.
        ReleaseAllActivitySlots();
        if (c.secondBathroom) OwnItem(kSecondBathroom);
        const int sinks = c.secondBathroom ? 4 : 2;
        // Each sink gets a different holder, 20 to 23, so a changed or swapped claim would show.
        for (int i = 0; i < sinks; ++i) Take(eActivitySlot_Sink1 + i, 20 + i);
        auto v = MakeVillager(360, c.gender, 7, 2);

        Behavior::BrushingTeeth(*v);

        EXPECT_STREQ(v->ActivityText, "No sinks available");
        for (int i = 0; i < sinks; ++i) EXPECT_EQ(Holder(eActivitySlot_Sink1 + i), 20 + i);
        const auto steps = Steps(*v);
        const std::vector<int> expected = {
            ePlanStep_WalkTo,        ePlanStep_Pose, ePlanStep_Sound, ePlanStep_StopSounds,
            ePlanStep_PoseShakeHead, ePlanStep_Hop,  ePlanStep_Hop,   ePlanStep_Hop};
        ASSERT_EQ(steps.size(), expected.size());
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].Opcode, expected[i]) << "step " << i;
        EXPECT_EQ(ZoneAt(steps[0]), 40);
        EXPECT_EQ(steps[1].Arg1, 15);
        EXPECT_EQ(steps[2].Arg1, c.voice);
        EXPECT_EQ(steps[4].Arg1, 0);
        EXPECT_EQ(steps[4].Time, 3u);
        for (size_t i = 5; i < 8; ++i) EXPECT_EQ(steps[i].Arg1, 10);
    }
}

// At 359 the villager is one short of the adult age of 360. The sink drawn is claimed over its
// holder: slot 36 passes from 6 to 4, while slot 35 keeps 5.
TEST_F(BrushingTeethTest, ChildUnder18TakesARandomSinkEvenWhenTaken) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    Take(35, 5);
    Take(36, 6);
    auto v = MakeVillager(359, eGender_Male, 1, 4);
    platform::RandScript({1});  // qevRandom(2): sink 36
    Behavior::BrushingTeeth(*v);
    EXPECT_STREQ(v->ActivityText, "Brushing teeth");
    EXPECT_EQ(Holder(35), 5);
    EXPECT_EQ(Holder(36), 4);
    const auto steps = Steps(*v);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(ZoneAt(steps[0]), 33);
}

TEST_F(BrushingTeethTest, NoPlaceToStandGivesUpWithoutWalkingToTheCorner) {
    // The second bathroom is owned but this house has no cells for its sinks.
    g_CollisionMap.Clear();
    // Only the first sink gets its cell back after the map was cleared, so zone 111, which belongs
    // to slot 38, has nowhere to stand.
    MakeZone(32, 40, 40);
    OwnItem(kSecondBathroom);
    auto v = MakeVillager(400, eGender_Female, 1, 2);  // (1 + 10) mod 4 = 3: sink 38
    // A caption set beforehand shows that giving up leaves the old text in place.
    std::strcpy(v->ActivityText, "Before");
    Behavior::BrushingTeeth(*v);
    EXPECT_TRUE(Steps(*v).empty());
    // The sink must be free afterwards; a claim left behind would block it, as no plan exists to
    // release it.
    EXPECT_EQ(Holder(38), -1);
    EXPECT_STREQ(v->ActivityText, "Before");
}

// The script must not reset the plan: the work queued earlier stays first and the walk follows it.
TEST_F(BrushingTeethTest, StepsAreAppendedAfterWhatThePlanHolds) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400);
    v->Plan.AddWork(9);
    Behavior::BrushingTeeth(*v);
    const auto steps = Steps(*v);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].Opcode, ePlanStep_Work);
    EXPECT_EQ(steps[1].Opcode, ePlanStep_WalkTo);
}

// The whole plan carried out step by step (walks arrive at once): the sink is held until
// the release step, the tap runs, and the sink is free at the end.
TEST_F(BrushingTeethTest, RunsToItsEndAndFreesTheSink) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400, eGender_Female, 2, 6);
    Behavior::BrushingTeeth(*v);
    ASSERT_EQ(Holder(35), 6);

    bool released = false;
    // The limit of 2000 frames ends the loop if the plan gets stuck; the check for an empty plan
    // below then fails instead of the test hanging.
    for (int frame = 0; frame < 2000 && !v->Plan.IsEmpty(); ++frame) {
        CPlanStep& step = v->Plan.Steps[0];
        // Set before the holder is checked, so the sink need no longer be held from the frame in
        // which the release step comes to the front.
        if (step.Opcode == ePlanStep_ReleaseSlots) released = true;
        if (!released) {
            EXPECT_EQ(Holder(35), 6) << "frame " << frame;
        }
        // Nothing moves the villager here, so the walk is completed on the spot and removed by
        // hand.
        if (step.Opcode == ePlanStep_WalkTo) {
            v->Plan.ApplyStepInstantly(*v);
            v->Plan.PopStep(*v, true);
            continue;
        }
        // An expired step is removed before anything is advanced, so the next pass starts with its
        // successor at the front.
        if (v->Plan.IsStepExpired()) {
            v->Plan.PopStep(*v, true);
            continue;
        }
        // The step acts first and the clock moves afterwards; without the clock, timed steps would
        // not expire.
        v->Plan.AdvanceStep(*v);
        Advance(1);
    }
    EXPECT_TRUE(v->Plan.IsEmpty());
    EXPECT_TRUE(released);
    EXPECT_EQ(Holder(35), -1);
    // The plan has no step that turns the tap off, so its state can still be read after the end.
    EXPECT_TRUE(CEnvironment::IsActive(1)) << "the tap was turned on";
}

// In the generated house: every sink of both bathrooms has a place to stand and a free
// cell for the complaint; each family member brushes at its own sink, and the next one,
// finding all four taken, complains.
TEST_F(ScriptTest, BrushingTeethInTheGeneratedHouse) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    g_CollisionMap.Clear();
    if (!LoadHouse()) GTEST_SKIP() << "no cmap.dat yet";
    OwnItem(kSecondBathroom);
    // Keeps all five villagers alive, because their plans are carried on in the last loop.
    std::vector<std::unique_ptr<CVillager>> family;
    // Names 1 to 4 give 11, 12, 13 and 14 mod 4 = 3, 0, 1 and 2, so the first four take slots 38,
    // 35, 36 and 37 without meeting. Name 5 wants slot 38 again and finds all of them held.
    for (int slot = 0; slot < 5; ++slot) {
        family.push_back(MakeVillager(400, slot % 2 ? eGender_Male : eGender_Female, 1 + slot, slot));
        Behavior::BrushingTeeth(*family.back());
        const auto steps = Steps(*family.back());
        ASSERT_FALSE(steps.empty()) << "villager " << slot;
        const CPlanStep& walk = steps[0];
        ASSERT_EQ(walk.Opcode, ePlanStep_WalkTo) << "villager " << slot;
        // Cell 0, 0 is the corner of the map, which a failed search for a place must not turn into
        // a target.
        EXPECT_FALSE(walk.Arg2 == 0 && walk.Arg3 == 0) << "villager " << slot;
        EXPECT_FALSE(g_CollisionMap.IsBlocked(walk.Arg2, walk.Arg3)) << "villager " << slot;
        const int zone = g_CollisionMap.GetCellInfoAt(walk.Arg2, walk.Arg3).Zone;
        if (slot < 4) {
            EXPECT_STREQ(family.back()->ActivityText, "Brushing teeth");
            const int sink = eActivitySlot_Sink1 + (1 + slot + 10) % 4;
            EXPECT_EQ(gs->ActivitySlots[sink], slot);
            const int zones[4] = {32, 33, 110, 111};
            EXPECT_EQ(zone, zones[sink - eActivitySlot_Sink1]) << "villager " << slot;
        } else {
            EXPECT_STREQ(family.back()->ActivityText, "No sinks available");
            EXPECT_EQ(zone, 40);
        }
    }
    // Finishing frees each sink again.
    for (auto& v : family) {
        for (int guard = 0; guard < 100 && !v->Plan.IsEmpty(); ++guard) {
            // Only the release step is carried out; the others are dropped unplayed, which saves
            // running the clock. The fifth villager claimed no sink, so for that one the loop just
            // empties the plan.
            if (v->Plan.Steps[0].Opcode == ePlanStep_ReleaseSlots) v->Plan.AdvanceStep(*v);
            v->Plan.PopStep(*v, false);
        }
    }
    for (int sink = eActivitySlot_Sink1; sink <= eActivitySlot_Sink4; ++sink) EXPECT_EQ(gs->ActivitySlots[sink], -1);
}
