// Showers and switching appliances off: which shower each id takes, the claim held until
// the release, the complaint, and the pots of the stove.
#include "HouseworkFixture.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "platform/Random.h"
#include "villagers/CBehaviorTable.h"
#include "world/CEnvironment.h"

namespace {

constexpr int kSecondBathroom = 230;

class ShowerTest : public HouseworkTest {
protected:
    void SetUp() override {
        HouseworkTest::SetUp();
        MakeZone(34, 40, 40);  // the first shower
        MakeZone(35, 40, 42);  // inside it
        MakeZone(40, 44, 40);  // the bathroom door
        MakeZone(74, 60, 60);  // the stove's knobs
    }
    // Gives the game's own slot entry by reference, so the tests set a holder and read one through
    // the same call. An entry holds the villager's number, or -1 when it is free.
    static int32_t& Slot(int slot) { return theGameState::GetInstance()->ActivitySlots[slot]; }
};

// The claim is no line of the plan: the script takes the slot at once, and the plan gives it back
// with its last step, after the water is off.
const std::vector<std::string> kFirstShower = {"walk zone 34", "state 41 on", "grime -20",    "work 2", "walk zone 35",
                                               "stand 20",     "grime -30",   "state 41 off", "release"};
const std::vector<std::string> kSecondShower = {"walk 1165,347", "grime -20",    "work 2",
                                                "walk 1152,301", "state 71 on",  "stand 20",
                                                "grime -30",     "state 71 off", "release"};
const std::vector<std::string> kComplaint = {"walk zone 40", "shake 3 0", "release"};

struct ShowerCase {
    const char* name;
    int id;
    bool secondBathroom;
    bool firstTaken, secondTaken;
    int claimed;  // the slot the villager holds, -1 none
    // Points at one of the lists above, which several cases share; they live at namespace scope
    // and so outlast the table.
    const std::vector<std::string>* plan;
};

void PrintTo(const ShowerCase& c, std::ostream* os) { *os << c.name; }

class ShowerChoiceTest : public ShowerTest, public ::testing::WithParamInterface<ShowerCase> {};

// Id 52 tries the first shower and then the second, id 22 the other way round. Without the second
// bathroom both have only the first, so a single holder there is enough for the complaint.
const ShowerCase kShowerCases[] = {
    {"52: the first shower", 52, true, false, false, 34, &kFirstShower},
    {"52: the first taken, the second free", 52, true, true, false, 50, &kSecondShower},
    {"52: the first taken, no second bathroom", 52, false, true, false, -1, &kComplaint},
    {"52: both taken", 52, true, true, true, -1, &kComplaint},
    {"22: the second shower first", 22, true, false, false, 50, &kSecondShower},
    {"22: the second taken", 22, true, false, true, 34, &kFirstShower},
    {"22: no second bathroom, as 52", 22, false, false, false, 34, &kFirstShower},
    {"22: no second bathroom, the first taken", 22, false, true, false, -1, &kComplaint},
};

}  // namespace

TEST_P(ShowerChoiceTest, TakesTheFreeShowerOrComplains) {
    const ShowerCase& c = GetParam();
    if (c.secondBathroom) OwnItem(kSecondBathroom);
    if (c.firstTaken) Slot(eActivitySlot_Shower) = 7;
    if (c.secondTaken) Slot(eActivitySlot_SecondShower) = 8;
    CVillager& v = Member(3, 400, eGender_Female);
    // The first shower walks to two zones and the complaint to one, so the number of draws used
    // differs and nothing here asserts that the script is empty.
    platform::RandScript({0, 0});  // the zone cells
    ASSERT_TRUE(g_BehaviorTable.Run(v, c.id, nullptr));
    EXPECT_STREQ(v.ActivityText, "Taking a shower");
    EXPECT_PLAN(v, *c.plan);
    // Both slots are looked at, so a claim on the wrong shower shows as well. With claimed at -1
    // neither may hold 3, while the 7 and 8 set above are allowed.
    for (int slot : {int(eActivitySlot_Shower), int(eActivitySlot_SecondShower)}) {
        const int32_t holder = Slot(slot);
        if (slot == c.claimed) {
            EXPECT_EQ(holder, 3) << slot;
        } else {
            EXPECT_NE(holder, 3) << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Showers, ShowerChoiceTest, ::testing::ValuesIn(kShowerCases));

// The shower runs while the villager stands in it; the slot is free again at the end.
TEST_F(ShowerTest, TheShowerIsHeldUntilTheReleaseAndRunsMeanwhile) {
    CVillager& v = Member(3, 400, eGender_Male);
    Behavior::TakingShower(v);
    bool sawRunning = false;
    // RunPlan stops and returns true when this returns true. The slot is tested at each step up to
    // and including the release, which takes effect only after the test.
    const bool released = RunPlan(v, [&](const CPlanStep& s) {
        EXPECT_EQ(Slot(eActivitySlot_Shower), 3);
        if (s.Opcode == ePlanStep_Stand) sawRunning = CEnvironment::IsActive(eHouseStateSlot_Shower);
        return s.Opcode == ePlanStep_ReleaseSlots;
    });
    ASSERT_TRUE(released);
    EXPECT_TRUE(sawRunning);
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_Shower));
    // This run carries on from the release with nothing to stop it, hence false; only now is the
    // slot free.
    EXPECT_FALSE(RunPlan(v));
    EXPECT_EQ(Slot(eActivitySlot_Shower), -1);
}

// Picked up in the shower: the clear frees the slot; the water runs on until it expires.
TEST_F(ShowerTest, PickedUpInTheShower) {
    CVillager& v = Member(3, 400, eGender_Male);
    Behavior::TakingShower(v);
    ASSERT_TRUE(RunPlan(v, [](const CPlanStep& s) { return s.Opcode == ePlanStep_Stand; }));
    // Dropping the plan also drops the step that would have switched state 41 off, which is why
    // the water is still on below.
    v.Plan.Clear(v, false);
    EXPECT_EQ(Slot(eActivitySlot_Shower), -1);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_Shower));
}

TEST_F(ShowerTest, TurningOffTheShowerEndsOnlyTheFirst) {
    CVillager& v = Member(3, 400, eGender_Female);
    platform::RandScript({0, 0, 1});  // the door's cell, the shower's cell, idle 1 + 2
    Behavior::TurningOffShower(v);
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_STREQ(v.ActivityText, "Turning off the shower");
    EXPECT_PLAN(v, {"walk zone 40", "pose 3 16", "walk zone 34", "pose 3 12", "state 41 off"});
}

TEST_F(ShowerTest, TurningOffEachPot) {
    struct Case {
        int id;
        int gender;
        // The first two draws shift the walk to the right and down, the third picks the cell by
        // the knobs. For 59, 1170 + 21 = 1191 and 1325 + 17 = 1342; for 60 the x starts from 1179,
        // so 11 gives 1190.
        std::vector<int> draws;
        const char* walk;
        int voice;
        int pot;
    };
    const Case cases[] = {
        {59, eGender_Female, {21, 17, 0}, "walk 1191,1342", 78, eHouseStateSlot_StovePotC},
        {60, eGender_Male, {11, 11, 0}, "walk 1190,1336", 65, eHouseStateSlot_StovePotB},
        {61, eGender_Male, {0, 0, 0}, "walk 1170,1325", 65, eHouseStateSlot_StovePotA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CVillager& v = Member(3, 400, c.gender);
        platform::RandScript(c.draws);
        g_BehaviorTable.Run(v, c.id, nullptr);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
        EXPECT_STREQ(v.ActivityText, "Turning off the stove");
        EXPECT_PLAN(v, {c.walk, "pose 3 16", "sound " + std::to_string(c.voice), "shake 2 16", "walk zone 74", "work 2",
                        "state " + std::to_string(c.pot) + " off"});
    }
}
