// Arcade machines, the fish tank, the paintings, the mirror, the newspaper and the wake:
// the arcade routine draw by draw, the chooser's caption, what each script does without
// its furniture, the mirror's choice of sink and the mourners' walks.
#include <cstdlib>

#include "KitchenDecorFixture.h"

namespace {

using Script = void (*)(CVillager&);

}  // namespace

// Pinball facing north-east: the six reactions in turn, the last look at the machine.
TEST_F(KitchenDecorTest, DecorPinballPlaysTheArcadeRoutine) {
    SKIP_WITHOUT_HOUSE();
    const int machine = PlacePinball(1);
    ASSERT_GE(machine, 0);
    CVillager& v = Member(0, eGender_Male, 3);
    // Found with the same draw of 0 that opens the script's list below, so both settle on the same
    // point. ObjectFor clears its own draw before Run loads the others.
    const CObjectSpot spot = ObjectFor(12, v, {0});
    // One draw for the search, then six for the reactions; the closing look takes none.
    Run(v, {0, 0, 1, 2, 3, 0, 1}, Behavior::PlayPinball);

    EXPECT_STREQ(v.ActivityText, "Playing");
    Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
    Expect().AddObjectOn(Serial(machine), 1);
    Expect().AddIdle(2, 10);
    for (int pull = 0; pull < 2; ++pull) {
        Expect().AddSound(eSound_Pinball, 1.0f, 2);
        Expect().AddAnimByName(2, "GettingNE", false, 0.0f);
    }
    for (int hop = 0; hop < 3; ++hop) Expect().AddHop(5);
    // The last six draws of the list above: 0 is the twirl, 1 the dance, 2 three hops and 3 the
    // martial arts, with the machine's sound ahead of each.
    for (int reaction : {0, 1, 2, 3, 0, 1}) {
        Expect().AddSound(eSound_Pinball, 1.0f, 2);
        switch (reaction) {
            case 0: Expect().AddAnimByName(3, "TwirlCW", false, 0.0f); break;
            case 1: Expect().AddAnimByName(3, "Dance", false, 0.0f); break;
            case 2:
                for (int hop = 0; hop < 3; ++hop) Expect().AddHop(-1);
                break;
            default: Expect().AddAnimByName(3, "MartialArtsNW", false, 0.0f); break;
        }
    }
    Expect().AddAnimByName(3, "Cheer", false, 0.0f);
    for (int hop = 0; hop < 3; ++hop) Expect().AddHop(-1);
    Expect().AddAnimByName(2, "GettingNE", false, 0.0f);
    // Switches off, by its serial, the object that was switched on after the walk; this comes
    // before the sounds stop and the effects are added.
    Expect().AddObjectOff(Serial(machine));
    Expect().AddStopSounds();
    Expect().AddMoodUp(5);
    Expect().AddGrimeUp(1);
    Expect().AddEnergyDown(3);
    ExpectPlan(v);
}

// With only a slot machine the chooser always plays it, under the caption "Playing".
TEST_F(KitchenDecorTest, DecorArcadeChooserWithOnlyASlotMachine) {
    SKIP_WITHOUT_HOUSE();
    const int machine = PlaceSlotMachine(0);
    ASSERT_GE(machine, 0);
    CVillager& v = Member(0, eGender_Female, 3);
    // The first search of zone 10, the pick among one, the second search, six
    // reactions, the closing watch.
    Run(v, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0}, Behavior::PlayArcadeMachine);
    EXPECT_STREQ(v.ActivityText, "Playing");
    const auto steps = Steps(v);
    ASSERT_GE(steps.size(), 3u);
    // Index 2, because the lead step and the walk come first. The serial then shows that the
    // machine switched on is the one placed.
    EXPECT_EQ(steps[2].Opcode, ePlanStep_ObjectOn);
    EXPECT_EQ(steps[2].Target, Serial(machine));
    EXPECT_EQ(steps.back().Opcode, ePlanStep_EnergyDown);

    // Asked for directly, the routine takes two draws fewer, without the chooser's own search and
    // pick, and has a caption of its own.
    CVillager& w = Member(1, eGender_Female, 4);
    Run(w, {0, 1, 1, 1, 1, 1, 1, 0}, Behavior::PlaySlots);
    EXPECT_STREQ(w.ActivityText, "Playing the slot machine");
}

struct MissingCase {
    const char* name;
    Script script;
    // Without their furniture the scripts behave in two ways: seven return without touching the
    // villager, six clear the plan and the caption. A script moved from one way to the other needs
    // its flag changed in the list below.
    bool cleared;  // else nothing at all happens
};

static void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class KitchenDecorMissingTest : public KitchenDecorTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(KitchenDecorMissingTest, WithoutItsFurnitureNothingIsQueued) {
    SKIP_WITHOUT_HOUSE();
    const MissingCase& c = GetParam();
    CVillager& v = Member(0, eGender_Female, 3);
    // The caption and the queued work are markers. On a fresh villager, a script that cleared
    // everything and one that did nothing would look the same.
    std::strcpy(v.ActivityText, "Kept");
    v.Plan.AddWork(7);
    Run(v, {}, c.script, false);
    if (c.cleared) {
        EXPECT_TRUE(v.Plan.IsEmpty());
        EXPECT_STREQ(v.ActivityText, "");
    } else {
        ASSERT_EQ(Steps(v).size(), 1u);
        EXPECT_EQ(Steps(v)[0].Opcode, ePlanStep_Work);
        EXPECT_STREQ(v.ActivityText, "Kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KitchenDecorMissingTest,
    ::testing::Values(
        MissingCase{"arcade", Behavior::PlayArcadeMachine, false}, MissingCase{"pinball", Behavior::PlayPinball, false},
        MissingCase{"slots", Behavior::PlaySlots, false}, MissingCase{"pinball2", Behavior::PlayPinball2, false},
        MissingCase{"treadmill", Behavior::RunTreadmill, false},
        MissingCase{"warm_towel", Behavior::UseWarmTowel, false}, MissingCase{"dry_feet", Behavior::DryFeet, false},
        MissingCase{"feed_fish", Behavior::FeedFish, true}, MissingCase{"look_fish", Behavior::LookFish, true},
        MissingCase{"bother_fish", Behavior::BotherFish, true}, MissingCase{"guppy", Behavior::AdmireGuppy, true},
        MissingCase{"radio", Behavior::DanceRadio, true}, MissingCase{"newspaper", Behavior::ReadPaper, true}));

// Looking at the fish faces the tank's way.
TEST_F(KitchenDecorTest, DecorLookingAtTheFishFacesTheTank) {
    SKIP_WITHOUT_HOUSE();
    for (int direction : {0, 1}) {
        // Reset takes away the house along with the previous tank, so the house is loaded again
        // before the next tank is placed.
        CHouseObjects::Reset();
        LoadCachedHouse();
        ASSERT_GE(PlaceFishTank(direction), 0);
        CVillager& v = Member(0, eGender_Female, 3);
        // The expected plan belongs to the fixture and would otherwise still hold the steps of the
        // first direction.
        m_expected->Init(nullptr);
        ExpectSpot(55, 0);
        Run(v, {0, 0, 2}, Behavior::LookFish);
        EXPECT_STREQ(v.ActivityText, "Looking at the fish");
        Expect().AddIdle(1, direction != 0 ? 10 : 13);
        Expect().AddPose(4, 0, direction != 0 ? 0 : 3, direction != 0 ? 0 : 3);
        ExpectPlan(v);
    }
}

// The kitchen painting: a second look in half of the runs.
TEST_F(KitchenDecorTest, DecorKitchenPaintingSometimesTwice) {
    SKIP_WITHOUT_HOUSE();
    // The two sides of the edge: 49 is below 50 and brings the second look, 50 does not. It is the
    // only draw, as the points and lengths are fixed.
    for (int roll : {49, 50}) {
        CVillager& v = Member(0, eGender_Male, 3);
        m_expected->Init(nullptr);
        Run(v, {roll}, Behavior::AdjustKPainting);
        EXPECT_STREQ(v.ActivityText, "Adjusting the painting");
        Expect().AddWalkTo(987, 401, 200, 0);
        Expect().AddIdle(1, 13);
        Expect().AddWalkTo(1014, 407, 200, 0);
        Expect().AddPose(3, 0, 3, 3);
        // The second look repeats the walks and the idle but not the closing pose.
        if (roll < 50) {
            Expect().AddWalkTo(987, 401, 200, 0);
            Expect().AddIdle(1, 13);
            Expect().AddWalkTo(1014, 407, 200, 0);
        }
        ExpectPlan(v);
    }
}

struct OutfitCase {
    const char* name;
    std::vector<int> taken;
    bool secondBathroom;
    int claim;  // -1: none
    int zone;   // the walk's zone, 0: the fixed point by the second bathroom
};

static void PrintTo(const OutfitCase& c, std::ostream* os) { *os << c.name; }

class KitchenDecorOutfitTest : public KitchenDecorTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(KitchenDecorOutfitTest, MirrorBySinks) {
    SKIP_WITHOUT_HOUSE();
    const OutfitCase& c = GetParam();
    for (int slot : c.taken) Slot(slot) = 5;
    if (c.secondBathroom) OwnItem(230);
    CVillager& v = Member(0, eGender_Female, 3);
    const bool mirror = c.claim >= 0;
    // With a mirror two draws are needed, with a complaint in a zone only the one for the cell,
    // and at the fixed point none.
    Run(v, mirror ? std::vector<int>{0, 1} : (c.zone != 0 ? std::vector<int>{0} : std::vector<int>{}),
        Behavior::CheckOutfit);
    EXPECT_STREQ(v.ActivityText, "Checking the outfit");
    // The claim is queued ahead of the walk, so the place is held while the villager is still on
    // the way. It pairs with the release below; without a mirror there is neither.
    if (mirror) Expect().AddClaimSlot(c.claim);
    if (c.zone != 0)
        ExpectSpot(c.zone, 0);
    else
        Expect().AddWalkTo(991, 528, 200, 0);
    if (mirror) {
        Expect().AddSound(eSound_HmmFemale3, 1.0f, 2);
        Expect().AddAnimByName(5, "ShowingOffDress", false, 0.0f);
        Expect().AddStopSounds();
        Expect().AddReleaseSlots();
    } else {
        Expect().AddPoseShakeHead(3, 0);
    }
    ExpectPlan(v);
}

// With 35, 36 and 37 taken and item 230 owned, the claim falls on 38 and the walk goes to zone
// 111. With 38 taken too, nothing is claimed and the walk ends at 991,528.
INSTANTIATE_TEST_SUITE_P(Sinks, KitchenDecorOutfitTest,
                         ::testing::Values(OutfitCase{"first_bathroom", {}, false, 35, 32},
                                           OutfitCase{"second_sink_free", {35}, false, 35, 32},
                                           OutfitCase{"first_full_no_second", {35, 36}, false, -1, 40},
                                           OutfitCase{"both_full", {35, 36, 37, 38}, true, -1, 0},
                                           OutfitCase{"second_bathroom", {35, 36, 37}, true, 38, 111}));

// Reading on a couch: lying on the back on directions 0 and 2, on the side otherwise.
TEST_F(KitchenDecorTest, DecorNewspaperOnTheCouch) {
    SKIP_WITHOUT_HOUSE();
    for (int direction : {0, 1}) {
        CHouseObjects::Reset();
        LoadCachedHouse();
        ASSERT_GE(PlaceCouch(direction), 0);
        CVillager& v = Member(0, eGender_Male, 3);
        CObjectSpot seat;
        // The 1 is also the first number of the script's own list, so both searches choose the
        // same seat.
        platform::RandScript({1});
        ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 0, seat, true, 0, false));
        platform::RandClearScript();
        // Builds the house a second time, so that the script meets the couch as it was before the
        // search made here.
        CHouseObjects::Reset();
        LoadCachedHouse();
        ASSERT_GE(PlaceCouch(direction), 0);
        m_expected->Init(nullptr);
        const int pose = direction == 0 ? 9 : 23;
        // Zone 44 comes with furniture, none placed here: that walk is left out.
        Run(v, {1, 0, 1, 20, 2}, Behavior::ReadPaper);
        EXPECT_STREQ(v.ActivityText, "Reading the newspaper");
        Expect().AddWalkTo(1722, 1757, 200, 0);
        Expect().AddBend(1, 0);
        Expect().AddSetProp(48);
        Expect().AddWalkTo(seat.X, seat.Y, 200, 0);
        Expect().AddIdle(5, pose);
        Expect().AddSound(eSound_PageTurn, 1.0f, 2);
        // The three idles are 5 plus a draw: 0, 1 and 2 give 5, 6 and 7. The 20 between the last
        // two decides the hum.
        Expect().AddIdle(6, pose);
        Expect().AddSound(eSound_HmmMale3, 1.0f, 2);
        Expect().AddIdle(7, pose);
        Expect().AddStopSounds();
        Expect().AddSound(eSound_PageTurn, 1.0f, 2);
        Expect().AddWork(3);
        Expect().AddMoodUp(2);
        Expect().AddClearProp();
        Expect().AddStopSounds();
        Expect().AddReleaseSlots();
        ExpectPlan(v);
    }
}

// The mourner's two walks stay within 25 px of where the mourner stood.
TEST_F(KitchenDecorTest, DecorMourningStaysByTheMourner) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3, 1690, 1078);
    const qevPoint feet = v.GetFeetPosition();
    Run(v, {0, 0, 0, 5, 7, 7}, Behavior::MournDead);
    EXPECT_STREQ(v.ActivityText, "Mourning the dead");
    const auto steps = Steps(v);
    // Stops the test if the count is off, because steps[1] is read next.
    ASSERT_EQ(steps.size(), 8u);  // the lead, sadness, walk, look, walk, sigh, sit, sigh
    EXPECT_EQ(steps[1].Opcode, ePlanStep_HappinessDown);
    // Counted so that the loop cannot pass by finding no walk at all.
    int walks = 0;
    for (const CPlanStep& s : steps) {
        if (s.Opcode != ePlanStep_WalkTo) continue;
        ++walks;
        EXPECT_LE(std::abs(s.Arg2 - feet.x), 25);
        EXPECT_LE(std::abs(s.Arg3 - feet.y), 25);
        // A walk step keeps its speed in Arg1 and its point in Arg2 and Arg3. Mourners go at 140,
        // where the walks written out elsewhere in this file use 200.
        EXPECT_EQ(s.Arg1, 140);
    }
    EXPECT_EQ(walks, 2);
}

// The dead lie at the wake point and leave; the caller starts the plan.
TEST_F(KitchenDecorTest, DecorLyingInReposeAtTheWakePoint) {
    SKIP_WITHOUT_HOUSE();
    // What matters is 0 or not 0: 0 lies as SleepNE, 3 as SleepNW.
    for (int direction : {0, 3}) {
        g_VillagerManager.WakePoint = qevPoint{1590, 1028};
        g_VillagerManager.WakeDirection = direction;
        CVillager& v = Member(0, eGender_Male, 3);
        m_expected->Init(nullptr);
        Run(v, {}, Behavior::LieInWake, false);
        EXPECT_STREQ(v.ActivityText, "Lying in repose");
        // The script itself puts the villager on the spot, so no walk is expected in the plan.
        EXPECT_EQ(v.GetFeetPosition().x, 1590);
        EXPECT_EQ(v.GetFeetPosition().y, 1028);
        const char* sleep = direction != 0 ? "SleepNW" : "SleepNE";
        Expect().AddAnimByName(4, sleep, false, 0.02f);
        Expect().AddAnimLeaveSpirit(4, sleep, false, 0.02f);
        Expect().AddDepart();
        ExpectPlan(v);
    }
}
