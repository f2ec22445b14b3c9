// Mail and video games, children's mischief, running around and the quiet pastimes: the
// telling scripts written out with the builders and compared step by step with scripted
// draws, and the shapes their Parts promise (walk counts, refusals, claims).
#include <string>
#include <vector>

#include "../resthygiene/RestHygieneFixture.h"
#include "behaviors/mischief/MischiefScripts.h"
#include "core/CInventory.h"
#include "world/CEnvironment.h"

namespace {

class MischiefScriptsTest : public RestHygieneTest {
protected:
    void SetUp() override {
        RestHygieneTest::SetUp();
        CEnvironment::Reset();
        CInventory::Reset();
    }
    void TearDown() override {
        CEnvironment::Reset();
        CInventory::Reset();
        RestHygieneTest::TearDown();
    }
    static void Own(int item) { CInventory::Owned[item - 225] = 1; }
    void Sound(int id) { Expect().AddSound(id, 1.0f, 2); }
    static int Count(const CVillager& v, int opcode) {
        int n = 0;
        for (const CPlanStep& s : Steps(v)) n += s.Opcode == opcode;
        return n;
    }
};

}  // namespace

// Computer A for a villager whose name prefers it, every step of the game in order.
TEST_F(MischiefScriptsTest, AVideoGameAtComputerA) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(2, eGender_Male, 11);  // (11 + 10) mod 2 = 1: computer A
    Run(v, {5, 0, 1, 1, 6, 2, 10, 7, 1, 0, 1, 40}, Behavior::PlayingVideoGame);
    EXPECT_EQ(Slot(29), 2);
    ExpectSpot(61, 5);
    Expect().AddClaimSlot(29);
    Expect().AddIdle(2, 22);
    Sound(133);
    Expect().AddHouseStateOn(36);
    Expect().AddIdle(3, 22);
    Sound(133);
    Expect().AddIdle(3, 22);
    Sound(133);
    ExpectSpot(61, 6);
    Sound(133);
    Expect().AddWork(4);
    Sound(269);
    for (int i = 0; i < 4; ++i) Expect().AddHop(-1);  // 10 < 80
    ExpectSpot(61, 7);
    Expect().AddClaimSlot(29);
    Expect().AddIdle(3, 22);
    Sound(133);
    Expect().AddIdle(2, 22);
    Sound(133);
    Expect().AddWork(3);
    Expect().AddHouseStateOff(36);
    Sound(269);  // 40: the cheer
    Expect().AddAnimByName(3, "Cheer", false, 0.0f);
    Expect().AddStopSounds();
    Expect().AddMoodUp(5);
    Expect().AddEnergyDown(5);
    Expect().AddHealthDown(2);
    Expect().AddReleaseSlots();
    ExpectPlan(v);
}

// The computer by the name, the other when it is held, a refusal with the game's needs
// when both are; buying diapers only reads the slots and claims in its plan.
TEST_F(MischiefScriptsTest, TheTwoComputersAreSharedBySlot) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        int nameIndex;
        int held;          // slot held by someone else, or -1
        int expectedSlot;  // -1: refused
    };
    const Case cases[] = {{11, -1, 29}, {11, 29, 30}, {12, -1, 30}, {12, 30, 29}, {11, -2, -1}, {12, -2, -1}};
    for (const Case& c : cases) {
        ReleaseAllActivitySlots();
        if (c.held >= 0) Slot(c.held) = 7;
        if (c.held == -2) Slot(29) = Slot(30) = 7;
        CVillager& v = Member(3, eGender_Female, c.nameIndex);
        platform::RandScript({0});
        Behavior::PlayingVideoGame(v);
        platform::RandClearScript();
        const std::vector<CPlanStep> steps = Steps(v);
        ASSERT_FALSE(steps.empty());
        if (c.expectedSlot < 0) {
            EXPECT_EQ(steps.front().Opcode, ePlanStep_Pose) << c.nameIndex;
            EXPECT_EQ(Count(v, ePlanStep_ClaimSlot), 0);
            EXPECT_EQ(Count(v, ePlanStep_ReleaseSlots), 1);
        } else {
            EXPECT_EQ(Slot(c.expectedSlot), 3) << c.nameIndex << " " << c.held;
        }
        // Buying diapers claims the same computer only when its plan gets there.
        ReleaseActivitySlots(3);
        v.Plan.Clear(v, true);
        platform::RandScript({0});
        Behavior::BuyingDiapers(v);
        platform::RandClearScript();
        EXPECT_NE(Slot(29), 3);
        EXPECT_NE(Slot(30), 3);
        const std::vector<CPlanStep> diaper = Steps(v);
        ASSERT_FALSE(diaper.empty());
        if (c.expectedSlot < 0) {
            EXPECT_EQ(Count(v, ePlanStep_ClaimSlot), 0);
        } else {
            EXPECT_EQ(diaper.front().Opcode, ePlanStep_ClaimSlot);
            EXPECT_EQ(diaper.front().Target, c.expectedSlot);
            EXPECT_EQ(Count(v, ePlanStep_ReleaseSlots), 0);  // kept after the plan
        }
        v.Plan.Clear(v, true);
    }
}

TEST_F(MischiefScriptsTest, ATantrumWhereTheAdultsAreBusy) {
    SKIP_WITHOUT_HOUSE();
    CVillager& cook = Member(0, eGender_Female, 1);
    CVillager& clerk = Member(1, eGender_Male, 2);
    CVillager& kid = Member(2, eGender_Male, 3);
    kid.Identity.Age = 120;
    cook.CurrentBehavior = eBehavior_PreparingMeal;
    clerk.CurrentBehavior = eBehavior_WorkingInOffice;
    // Kitchen first (70: the first box); three fits: stamping, reveling, stamping.
    Run(kid, {70, 3, 5, 0, 4, 0, 1, 0, 1, 4}, Behavior::HavingTantrum);
    Expect().AddWalkTo(1347 + 3, 1192 + 5, 200, 0);
    Sound(58);
    for (int i = 0; i < 2; ++i) {
        Expect().AddHop(-1);
        Expect().AddHop(-1);
        Sound(58);
    }
    Sound(58);
    for (int i = 0; i < 3; ++i) {
        Expect().AddAnimByName(i == 1 ? 1 : 2, "Revel", false, 0.02f);
        Sound(58);
    }
    Sound(58);
    for (int i = 0; i < 2; ++i) {
        Expect().AddHop(-1);
        Expect().AddHop(-1);
        Sound(58);
    }
    Expect().AddDisturbAdults();
    Expect().AddHop(5);
    Expect().AddHop(5);
    Expect().AddEnergyDown(1);
    Expect().AddMoodUp(2);
    ExpectPlan(kid);

    // Only a workshop hobby under way: the workshop.
    cook.CurrentBehavior = clerk.CurrentBehavior = 0;
    clerk.CurrentBehavior = eBehavior_WorkingOnHobby;
    CVillager& other = Member(3, eGender_Female, 3);
    platform::RandScript({10, 0, 0, 0, 4});
    Behavior::HavingTantrum(other);
    platform::RandClearScript();
    const std::vector<CPlanStep> steps = Steps(other);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().Arg2, 1246);  // 10 < 50: the second workshop box
    EXPECT_EQ(steps.front().Arg3, 1663);
}

// The stairs: place 5 without its room queues only the landing; places 3 and 4 jump four
// times; place 2 never hops before it jumps.
TEST_F(MischiefScriptsTest, JumpingDownTheStairs) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        int place;
        int walks, jumps, hops;
    };
    for (const Case& c : {Case{5, 0, 0, 0}, Case{3, 1, 4, 2}, Case{4, 1, 4, 2}, Case{2, 1, 2, 0}}) {
        CVillager& v = Member(4, eGender_Male, 3);
        platform::RandScript({c.place, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Behavior::JumpingStairs(v);
        platform::RandClearScript();
        EXPECT_EQ(Count(v, ePlanStep_WalkTo), c.walks) << c.place;
        EXPECT_EQ(Count(v, ePlanStep_Jump), c.jumps) << c.place;
        EXPECT_EQ(Count(v, ePlanStep_Hop), c.hops) << c.place;
        for (const CPlanStep& s : Steps(v))
            if (s.Opcode == ePlanStep_Jump) {
                EXPECT_EQ(s.Arg1, 12) << "the built-in jump";
            }
    }
}

// Route 5 makes 20 or 30 walks, route 2 twelve, route 0 eight.
TEST_F(MischiefScriptsTest, RunningLapsThroughTheYard) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        int laps, route, walks;
    };
    for (const Case& c : {Case{0, 5, 20}, Case{1, 5, 30}, Case{0, 2, 12}, Case{1, 0, 8}, Case{0, 1, 6}}) {
        CVillager& v = Member(5, eGender_Female, 3);
        v.Identity.Age = 150;
        std::vector<int> draws = {c.laps, 0, c.route};
        for (int i = 0; i < 80; ++i) draws.push_back(i % 3);
        platform::RandScript(draws);
        Behavior::RunningAround(v);
        platform::RandClearScript();
        EXPECT_EQ(Count(v, ePlanStep_WalkTo), c.walks) << "route " << c.route;
        EXPECT_STREQ(v.ActivityText, "Running like a lunatic");
    }
}

// Quiet pastimes without a seat in the house: only the return of the book is left.
TEST_F(MischiefScriptsTest, AQuietPastimeWithoutSeats) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {3, 4, 1, 9, 0, 0, 0}, Behavior::QuietPastime, false);  // the last two: the started walk
    // The plan was cleared, so the walk back is its first step and has already started.
    Steps(v);
    ExpectSpot(75, 9);
    m_expected->Steps[0].Arg4 = v.Plan.Steps[0].Arg4;
    Expect().AddWork(2);
    Expect().AddClearProp();
    Expect().AddHappinessUp(2);
    Expect().AddEnergyDown(3);
    ExpectPlan(v);
    EXPECT_STREQ(v.ActivityText, "");

    // Needing to sit down with no seat within reach: nothing at all.
    CVillager& w = Member(1, eGender_Male, 3);
    platform::RandScript({0});
    Behavior::NeedSitDown(w);
    platform::RandClearScript();
    EXPECT_TRUE(Steps(w).empty());
    EXPECT_STREQ(w.ActivityText, "");
}
