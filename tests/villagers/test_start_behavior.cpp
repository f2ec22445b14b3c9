// Starting a behaviour: the count and record of every start, the script's result, and the
// house-emergency reaction that replaces the requested id, with its draws in order.
#include <string>
#include <vector>

#include "villagers/BehaviorFixture.h"

namespace {

// Written by Recorder and compared after the start returns. -1 means that no script ran:
// StartBehavior refuses -1, so it can't be mistaken for a recorded id.
int g_seenCurrent = -1;
void* g_seenArgument = nullptr;
// Copies CurrentBehavior while the script is still running; a check made after StartBehavior
// returns could not tell whether the id was recorded before or after the script.
void Recorder(CVillager& v, void* argument) {
    g_seenCurrent = v.CurrentBehavior;
    g_seenArgument = argument;
}

class StartBehaviorTest : public BehaviorTest {
protected:
    // The two globals outlive each fixture object, so they are put back here; otherwise a value
    // from an earlier test could satisfy a later check.
    void SetUp() override {
        BehaviorTest::SetUp();
        g_seenCurrent = -1;
        g_seenArgument = nullptr;
    }
};

// One row of the reaction table, filled by position, so a row that sets hunger must spell out the
// fields before it. The ending 98, 0, 3, 15, 50 means expected 98, no draws left, slot 3, health
// 15, hunger 50.
struct EmergencyCase {
    const char* what;
    int id;
    std::vector<int> states;
    std::vector<int> draws;  // the entry roll, the ants roll, the router roll, as reached
    int expected;
    size_t drawsLeft = 0;
    int slot = 3;
    int health = 50;
    int hunger = 50;
};

}  // namespace

TEST_F(StartBehaviorTest, EveryStartIsCountedAndRecordedAndRunsTheScript) {
    // No script: counted, recorded, false.
    EXPECT_FALSE(v.StartBehavior(eBehavior_BrushingTeeth, nullptr));
    EXPECT_EQ(v.BehaviorStarts, 1);
    EXPECT_EQ(v.CurrentBehavior, eBehavior_BrushingTeeth);
    EXPECT_FALSE(v.StartBehavior(7, nullptr));  // an id that never has a script
    EXPECT_EQ(v.BehaviorStarts, 2);
    EXPECT_EQ(v.CurrentBehavior, 7);

    // The script sees its own id already recorded, and its argument unchanged.
    g_BehaviorTable.RegisterWithArg(eBehavior_Confused, Recorder);
    int32_t block[8] = {1810};
    EXPECT_TRUE(v.StartBehavior(eBehavior_Confused, block));
    // Had the id been recorded only after the script, Recorder would have seen 7 from the previous
    // start.
    EXPECT_EQ(g_seenCurrent, eBehavior_Confused);
    EXPECT_EQ(g_seenArgument, static_cast<void*>(block));
    EXPECT_EQ(v.BehaviorStarts, 3);

    // An id outside the table changes nothing and draws nothing.
    Script({0});
    EXPECT_FALSE(v.StartBehavior(eBehavior_NumberOf, nullptr));
    EXPECT_FALSE(v.StartBehavior(-1, nullptr));
    EXPECT_EQ(v.BehaviorStarts, 3);
    EXPECT_EQ(v.CurrentBehavior, eBehavior_Confused);
    // The one scripted draw is still there, so the range check comes before the entry roll.
    EXPECT_EQ(Left(), 1u);
}

// The replacements apply in turn to the id as it stands by then, not to the requested one. With a
// stove fire and a kitchen sink leak, 316 becomes 305, no longer matches the sink's own repair,
// and ends as 306. The ants roll is drawn even without ants, so such rows script 99 for it.
TEST_F(StartBehaviorTest, EmergencyReactions) {
    const int stove = eHouseStateSlot_StoveFire, kitchenSink = eHouseStateSlot_KitchenSinkLeak,
              sinkA = eHouseStateSlot_BathSinkALeak, sinkB = eHouseStateSlot_BathSinkBLeak,
              shower = eHouseStateSlot_ShowerBroken, laundry = eHouseStateSlot_LaundryFire,
              toilet = eHouseStateSlot_ToiletBlocked, router = eHouseStateSlot_RouterFailure;
    const std::vector<EmergencyCase> cases = {
        {"a visitor is never replaced and draws nothing", 98, {toilet}, {5}, 98, 1, 30},
        {"the maid neither", 98, {toilet}, {5}, 98, 1, 35},
        {"health 15 keeps the id", 98, {toilet}, {0}, 98, 0, 3, 15, 50},
        {"hunger 85 keeps the id", 98, {toilet}, {0}, 98, 0, 3, 50, 85},
        {"health 16 and hunger 84 are replaced", 98, {toilet}, {0, 99}, 310, 0, 3, 16, 84},
        {"a roll of 81 keeps the id", 98, {toilet}, {81, 0}, 98, 1},
        {"a roll of 80 replaces it", 98, {toilet}, {80, 99}, 310},
        {"picking up a collectable is never replaced", 372, {stove, toilet}, {0}, 372},
        {"selling a collectable neither", 189, {stove, router}, {0}, 189},
        {"stove fire", 17, {stove}, {0, 99}, 305},
        {"putting out the stove fire keeps its id", 315, {stove}, {0, 99}, 315},
        {"the kitchen sink after the stove", 17, {stove, kitchenSink}, {0, 99}, 306},
        {"the kitchen sink repair keeps its id", 316, {kitchenSink}, {0, 99}, 316},
        {"the kitchen sink repair with a stove fire too", 316, {stove, kitchenSink}, {0, 99}, 306},
        {"a repair of another emergency is replaced", 317, {stove}, {0, 99}, 305},
        {"either bathroom sink", 17, {sinkB}, {0, 99}, 307},
        {"the third sink repair keeps its id", 78, {sinkA}, {0, 99}, 78},
        {"the second sink repair keeps its id", 318, {sinkA, sinkB}, {0, 99}, 318},
        {"the shower", 17, {shower}, {0, 99}, 308},
        {"the second shower repair keeps its id", 320, {shower}, {0, 99}, 320},
        {"the laundry fire", 17, {laundry}, {0, 99}, 312},
        {"its repair keeps its id", 323, {laundry}, {0, 99}, 323},
        {"the toilet only for nature calling", 17, {toilet}, {0, 99}, 17},
        {"nature calling with the toilet", 98, {toilet}, {0, 99}, 310},
        {"nature calling already replaced by the stove", 98, {stove, toilet}, {0, 99}, 305},
        {"ants with a roll below 30", 17, {eHouseStateSlot_AntsA}, {0, 29}, 379},
        {"ants with a roll of 30", 17, {eHouseStateSlot_AntsC}, {0, 30}, 17},
        {"ants override the stove fire", 315, {stove, eHouseStateSlot_AntsB}, {0, 0}, 379},
        {"the router for a computer behaviour", 90, {router}, {0, 99, 20}, 313},
        {"the router roll below 20 keeps it", 90, {router}, {0, 99, 19}, 90},
        {"the router roll is not drawn for other ids", 17, {router}, {0, 99, 0}, 17, 1},
        {"the router after the ants sees the ants' id", 91, {router, eHouseStateSlot_AntsA}, {0, 0, 0}, 379, 1},
        {"buying diapers is a computer behaviour", 283, {router}, {0, 99, 50}, 313},
    };
    for (const EmergencyCase& c : cases) {
        // The same villager and house serve every row, so states are cleared and slot and stats
        // set afresh; a leftover stove fire would turn the next 17 into 305.
        ClearHouseStates();
        for (int s : c.states) SetState(s, true);
        v.SlotIndex = c.slot;
        v.Stats.Health = c.health;
        v.Stats.Hunger = c.hunger;
        Script(c.draws);
        v.StartBehavior(c.id, nullptr);
        EXPECT_EQ(v.CurrentBehavior, c.expected) << c.what;
        EXPECT_EQ(Left(), c.drawsLeft) << c.what;
    }
}

// Goes through all hundred entry rolls: 0 to 80 replace the id, 81 to 99 keep it, hence 81. The 99
// serves the ants roll, reached only when the entry roll passes.
TEST_F(StartBehaviorTest, TheReactionIsTriedWith81ChancesIn100) {
    SetState(eHouseStateSlot_StoveFire, true);
    int replaced = 0;
    for (int roll = 0; roll < 100; ++roll) {
        Script({roll, 99});
        v.StartBehavior(eBehavior_DoingAerobics, nullptr);
        if (v.CurrentBehavior == eBehavior_FreakOutKitchenFire) ++replaced;
    }
    EXPECT_EQ(replaced, 81);
}

// Entry roll 0 passes, 99 rules out the ants, and the third draw takes all hundred values: 0 to 19
// keep the id, 20 to 99 replace it, hence 80.
TEST_F(StartBehaviorTest, TheRouterTakesAComputerBehaviourIn80Of100) {
    SetState(eHouseStateSlot_RouterFailure, true);
    int replaced = 0;
    for (int roll = 0; roll < 100; ++roll) {
        Script({0, 99, roll});
        v.StartBehavior(eBehavior_BrowsingWeb, nullptr);
        if (v.CurrentBehavior == eBehavior_FreakOutRouter) ++replaced;
    }
    EXPECT_EQ(replaced, 80);
    // A router roll of 50 lies well inside 20 to 99, so an id that left the computer group would
    // keep its own number here.
    for (int id : {44, 87, 91, 93, 191, 192, 193, 201}) {
        Script({0, 99, 50});
        v.StartBehavior(id, nullptr);
        EXPECT_EQ(v.CurrentBehavior, eBehavior_FreakOutRouter) << id;
    }
}
