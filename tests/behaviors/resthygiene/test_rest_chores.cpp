// Rest, worry and chores: the seat search of the nap, the bedtime walks by the rooms
// owned, the trash, the arguing, the memorial and the chores that need a piece of
// furniture, each plan compared step by step with its draws.
#include "RestHygieneFixture.h"
#include "core/eSound.h"
#include "core/strings/eStringsRestHygiene.h"

namespace {

using Script = void (*)(CVillager&);

// Ties the way the couch faces to the pose and the sleeping animation expected on it. The nap
// field selects the longer sleep with an energy reward over the shorter one with a mood reward.
struct SeatCase {
    const char* name;
    Script script;
    int direction;
    const char* caption;
    const char* sleep;
    int pose;
    bool nap;
};

// Adds the direction, because each script appears twice under the same name.
void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.name << " facing " << c.direction; }

class SeatTest : public RestHygieneTest, public ::testing::WithParamInterface<SeatCase> {};

}  // namespace

TEST_P(SeatTest, LiesDownOnTheFreeSeatFacingItsWay) {
    SKIP_WITHOUT_HOUSE();
    const SeatCase& c = GetParam();
    ASSERT_GE(PlaceCouch(c.direction), 0);
    CVillager& v = Member(0, eGender_Female, 3);
    // The seat the search gives this villager (asked again, it gives the same one), and
    // the point on it drawn.
    CObjectSpot seat;
    // The search draws the point on the seat, so it is given the same 1 that the script receives
    // first. Both then arrive at the same seat and the same point.
    platform::RandScript({1});
    ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 0, seat, true, 0, false));
    EXPECT_FALSE(g_CollisionMap.IsBlocked(seat.X, seat.Y));

    // The point, lying 5 + 2, the sleep 100 + 30 (or 60 + 30), the nap's energy 7 + 4.
    Run(v, c.nap ? std::vector<int>{1, 2, 30, 4} : std::vector<int>{1, 2, 30}, c.script);

    EXPECT_STREQ(v.ActivityText, c.caption);
    Expect().AddWalkTo(seat.X, seat.Y, 200, 0);
    Expect().AddIdle(7, c.pose);
    // Nap and daydream share their steps and differ in the sleep, 100 + 30 or 60 + 30, and in the
    // reward. The daydream's mood gain is fixed, so its list of draws is one shorter.
    Expect().AddAnimByName(c.nap ? 130 : 90, c.sleep, false, 0.0f);
    if (c.nap)
        Expect().AddEnergyUp(11);
    else
        Expect().AddMoodUp(3);
    Expect().AddGrimeUp(2);
    ExpectPlan(v);
}

// Each script is tried with the couch both ways: direction 0 goes with the NW animation and pose
// 9, direction 1 with NE and pose 23.
INSTANTIATE_TEST_SUITE_P(
    Seats, SeatTest,
    ::testing::Values(SeatCase{"nap", Behavior::TakingNap, 0, "Taking a nap", "SleepNW", 9, true},
                      SeatCase{"nap", Behavior::TakingNap, 1, "Taking a nap", "SleepNE", 23, true},
                      SeatCase{"daydream", Behavior::Daydreaming, 0, "Daydreaming", "SleepNW", 9, false},
                      SeatCase{"daydream", Behavior::Daydreaming, 1, "Daydreaming", "SleepNE", 23, false}));

TEST_F(RestHygieneTest, NapWithEverySeatTakenShakesItsHeadAmongTheSeats) {
    SKIP_WITHOUT_HOUSE();
    const int couch = PlaceCouch();
    ASSERT_GE(couch, 0);
    // Fills the four places of the couch with villagers who exist, so the search finds the
    // furniture but no place on it.
    for (int s = 0; s < 4; ++s) {
        Member(1 + s, eGender_Male, 5 + s);
        CHouseObjects::Objects[couch].Occupants[s] = 1 + s;
        CHouseObjects::Objects[couch].Claims[s] = 0;
    }
    CVillager& v = Member(0, eGender_Female, 3);
    std::strcpy(v.ActivityText, "Before");
    // The villager still walks into zone 90 and shakes its head there, and keeps its old caption
    // because no nap begins.
    ExpectSpot(90);
    Run(v, {3, 0}, Behavior::TakingNap);  // the point of the full couch, the cell of zone 90
    EXPECT_STREQ(v.ActivityText, "Before");
    Expect().AddPoseShakeHead(4, 0);
    ExpectPlan(v);
}

TEST_F(RestHygieneTest, NapWithoutAnySeatClearsThePlan) {
    SKIP_WITHOUT_HOUSE();
    for (Script script : {Behavior::TakingNap, Behavior::Daydreaming}) {
        CVillager& v = Member(0, eGender_Male, 3);
        // Gives the villager a slot that has nothing to do with sleeping. If it is free
        // afterwards, the plan was cleared in the way that also lets go of slots, and not merely
        // left empty.
        theGameState::GetInstance()->ActivitySlots[20] = 0;
        Run(v, {}, script);
        EXPECT_TRUE(v.Plan.IsEmpty());
        EXPECT_EQ(Slot(20), -1) << "clearing frees what the villager held";
    }
}

// The rooms owned and the walks they should lead to. Each walk costs two draws, so these two
// fields also fix the length of the list of draws.
struct BedtimeCase {
    std::vector<int> owned;
    int bedroomWalks;  // into the box by the bedrooms
    bool farWalk;      // to the box by the first bedroom
};

class BedtimeTest : public RestHygieneTest, public ::testing::WithParamInterface<BedtimeCase> {};

// The draws are laid out in the order of the plan: first the pairs for the walks, then four
// numbers for the idles. One walk too many or too few would shift all the numbers after it.
TEST_P(BedtimeTest, OneWalkPerRoomOwnedThenTheCall) {
    SKIP_WITHOUT_HOUSE();
    const BedtimeCase& c = GetParam();
    for (int item : c.owned) OwnItem(item);
    CVillager& v = Member(0, eGender_Male, 3);
    std::vector<int> draws;
    for (int walk = 0; walk < c.bedroomWalks; ++walk) {
        draws.push_back(walk);      // x
        draws.push_back(walk + 1);  // y
    }
    if (c.farWalk) draws.insert(draws.end(), {0, 1});
    // The last four draws become idles of 1 + 1, 1 + 0, 1 + 1 and 2 + 4 seconds.
    draws.insert(draws.end(), {1, 0, 1, 4});
    Run(v, draws, Behavior::CallingChildrenBedtime);

    EXPECT_STREQ(v.ActivityText, "Calling children for bedtime");
    // The offsets differ for each walk, so swapped coordinates would show: the first goes to 889,
    // 1258 and the second to 890, 1259.
    for (int walk = 0; walk < c.bedroomWalks; ++walk) Expect().AddWalkTo(889 + walk, 1257 + walk + 1, 200, 0);
    if (c.farWalk) Expect().AddWalkTo(1206, 1513, 200, 0);
    Expect().AddIdle(2, 16);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    // The order to the children is a step of the plan, placed after the first call, so it is not
    // given when the script returns.
    Expect().AddChildrenDo(eBehavior_GettingSomeSleepAnyBed);
    Expect().AddIdle(1, 13);
    Expect().AddIdle(2, 16);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    Expect().AddIdle(6, 16);
    ExpectPlan(v);
}

// Items 227, 228, 229, 231, 232 and 233 add one walk each, while 230 and 234 add none. In these
// rows the far walk is missing exactly where 229 is owned.
INSTANTIATE_TEST_SUITE_P(Rooms, BedtimeTest,
                         ::testing::Values(BedtimeCase{{}, 0, true},          // the first bedroom only
                                           BedtimeCase{{230, 234}, 0, true},  // rooms that are no bedrooms
                                           BedtimeCase{{229}, 1, false},      // Bedroom 2
                                           BedtimeCase{{233, 228}, 2, true},  // two rooms, then the far one
                                           BedtimeCase{{227, 228, 229, 231, 232, 233}, 6, false}));

TEST_F(RestHygieneTest, ChildrenBrushTeethWhereTheBathroomIs) {
    SKIP_WITHOUT_HOUSE();
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second bathroom" : "one bathroom");
        // Keeps the two passes independent of each other: only the second may own item 230.
        CInventory::Reset();
        if (second) OwnItem(230);
        CVillager& v = Member(0, eGender_Female, 3);
        m_expected->Init(nullptr);
        // The first two draws, 11 and 0, are the offset of the walk, and the other four the
        // lengths of the idles. They are the same in both passes, so the bathroom alone accounts
        // for the different target.
        Run(v, {11, 0, 1, 0, 1, 4}, Behavior::ChildrenBrushTeeth);
        EXPECT_STREQ(v.ActivityText, "Making children brush teeth");
        Expect().AddWalkTo(second ? 991 : 1046, second ? 530 : 1419, 200, 0);
        Expect().AddIdle(2, 16);
        Expect().AddSound(eSound_Mumble, 1.0f, 2);
        Expect().AddChildrenDo(eBehavior_BrushingTeeth);
        Expect().AddIdle(1, 10);
        Expect().AddIdle(2, 16);
        Expect().AddSound(eSound_Mumble, 1.0f, 2);
        Expect().AddIdle(6, 16);
        Expect().AddHappinessUp(2);
        ExpectPlan(v);
    }
}

TEST_F(RestHygieneTest, TakingTheTrashOutOnlyWhenThereIsSome) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // This flag decides whether there is trash. At 0 the script draws nothing, writes no caption
    // and leaves an empty plan.
    theGameState::GetInstance()->GameFlags[2].Value = 0;
    Run(v, {}, Behavior::TakingGarbageOut);
    EXPECT_TRUE(v.Plan.IsEmpty()) << "cleared, nothing queued";
    EXPECT_STREQ(v.ActivityText, "");

    theGameState::GetInstance()->GameFlags[2].Value = 4;
    CVillager& w = Member(1, eGender_Female, 4);
    // The script visits two zones and draws a cell in each: 3 in zone 98 and, after the two works
    // there, 5 in zone 50.
    ExpectSpot(98, 3);
    Expect().AddWork(4);
    Expect().AddSound(eSound_TrashcanLid, 1.0f, 2);
    Expect().AddBend(1, 0);
    Expect().AddWork(2);
    // The prop is carried from the first place to the second and cleared only there. The garbage
    // is emptied before the walk, while the villager is still at the first place.
    Expect().AddSetProp(41);
    Expect().AddSound(eSound_TakeOutTrash, 1.0f, 2);
    Expect().AddEmptyGarbage();
    ExpectSpot(50, 5);
    Expect().AddSound(eSound_TakeOutTrash, 1.0f, 2);
    Expect().AddWork(2);
    Expect().AddSound(eSound_TrashcanLid, 1.0f, 2);
    Expect().AddWork(1);
    Expect().AddClearProp();
    Expect().AddMoodUp(15);
    Expect().AddStopSounds();
    Run(w, {3, 2, 1, 5, 0, 0}, Behavior::TakingGarbageOut);
    EXPECT_STREQ(w.ActivityText, "Taking the trash out");
    ExpectPlan(w);
}

TEST_F(RestHygieneTest, ArguingByGender) {
    SKIP_WITHOUT_HOUSE();
    CVillager& man = Member(0, eGender_Male, 3);
    // The costs stand at the head of the plan, for both genders, so they are due before the
    // arguing itself.
    Expect().AddMoodDown(10);
    Expect().AddEnergyDown(1);
    Expect().AddGrimeUp(1);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    Expect().AddIdle(1, 13);
    Expect().AddPose(1, 0, 3, 3);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    Expect().AddHop(5);
    Expect().AddIdle(2, 13);
    Expect().AddHop(5);
    Expect().AddPose(1, 0, 3, 3);
    Expect().AddStopSounds();
    Run(man, {1, 0}, Behavior::Arguing);
    EXPECT_STREQ(man.ActivityText, "Arguing");
    ExpectPlan(man);

    // The third variant of a woman, the longest, after a step aside from the sprite corner.
    CVillager& woman = Member(1, eGender_Female, 4, 900, 1350);
    // The man's steps are still in the expected plan and have to go before the woman's are added.
    m_expected->Init(nullptr);
    Expect().AddMoodDown(10);
    Expect().AddEnergyDown(1);
    Expect().AddGrimeUp(1);
    // The step aside is measured from where she stands: from x 900 to 890 with the same y.
    Expect().AddWalkTo(woman.PosX - 10, woman.PosY, 200, 0);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    Expect().AddIdle(2, 16);
    Expect().AddIdle(1, 11);
    Expect().AddHop(5);
    Expect().AddIdle(1, 16);
    Expect().AddHop(5);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    Expect().AddIdle(2, 16);
    Expect().AddIdle(1, 11);
    Expect().AddHop(5);
    Expect().AddIdle(1, 11);
    Expect().AddStopSounds();
    Run(woman, {2, 1, 0, 1}, Behavior::Arguing);
    ExpectPlan(woman);
}

TEST_F(RestHygieneTest, PleadingWithTheVoiceOfTheGender) {
    SKIP_WITHOUT_HOUSE();
    for (int gender : {eGender_Male, eGender_Female}) {
        CVillager& v = Member(0, gender, 3);
        m_expected->Init(nullptr);
        // Draws 0, 1 and 0 are the three idles of 1, 2 and 1 seconds. The animations between them
        // have fixed lengths, and only the voice depends on the gender.
        Run(v, {0, 1, 0}, Behavior::Pleading);
        Expect().AddIdle(1, 16);
        Expect().AddAnimByName(1, "AbsolutelyNot", false, 0.0f);
        Expect().AddSound(gender == eGender_Female ? eSound_Femaleno4 : eSound_Maleno4, 1.0f, 2);
        Expect().AddAnimByName(4, "AbsolutelyNot", false, 0.0f);
        Expect().AddIdle(2, 16);
        Expect().AddAnimByName(2, "AbsolutelyNot", false, 0.0f);
        Expect().AddIdle(1, 16);
        Expect().AddMoodDown(5);
        Expect().AddStopSounds();
        ExpectPlan(v);
    }
}

TEST_F(RestHygieneTest, QuickWorkoutJumpsTwoTimesInThree) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // The third place, its box, then jacks (0), jacks (1), crunches (2).
    Run(v, {2, 10, 20, 0, 0, 1, 1, 2, 0}, Behavior::QuickWorkout);
    // The offsets 10 and 20 are part of this target. After them each of the three exercises takes
    // two draws, the kind and then the rest of 1 plus the draw: 1, 2 and 1 seconds.
    Expect().AddWalkTo(1662, 654, 200, 0);
    Expect().AddAnimByName(4, "JumpingJacks", false, 0.0f);
    Expect().AddIdle(1, 16);
    Expect().AddAnimByName(4, "JumpingJacks", false, 0.0f);
    Expect().AddIdle(2, 16);
    Expect().AddAnimByName(4, "Crunches", false, 0.0f);
    Expect().AddIdle(1, 16);
    Expect().AddEnergyDown(7);
    Expect().AddGrimeUp(7);
    Expect().AddMoodUp(5);
    ExpectPlan(v);
}

TEST_F(RestHygieneTest, RememberingTheDeadWithFlowersOrCandles) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // Flowers: two branches torn in the garden, laid at the memorial.
    Run(v, {0, 1, 2, 3, 4, 5, 6, 7, 2, 1}, Behavior::RememberingTheDead);
    EXPECT_STREQ(v.ActivityText, "Remembering the dead");
    // After the 0 that chooses flowers, the draws go in pairs to the walks: 1, 2 and 3, 4 in the
    // garden, then 5, 6 and 7, 2 at the memorial. Both garden walks use the same box, so the
    // second target lies 2 further each way.
    Expect().AddWalkTo(1862, 1601, 200, 0);
    Expect().AddBend(3, 0);
    Expect().AddSound(eSound_TearingBranches, 1.0f, 2);
    Expect().AddWalkTo(1864, 1603, 200, 0);
    Expect().AddBend(3, 0);
    Expect().AddSound(eSound_TearingBranches, 1.0f, 2);
    // The flowers are taken up after the second branch and put down after the memorial's house
    // state is switched on.
    Expect().AddSetProp(7);
    Expect().AddWalkTo(1491, 1719, 200, 0);
    Expect().AddAnimByName(10, "SitSHeadDown", false, 0.0f);
    Expect().AddIdle(2, 13);
    for (int i = 0; i < 4; ++i) Expect().AddEffectOnSelfDefault(10, -30, -30);
    Expect().AddHouseStateOn(13);
    Expect().AddClearProp();
    // From this second walk at the memorial to the end, both kinds share their steps. The draw
    // sets the first work, 2 + 1 = 3 here and 2 + 2 = 4 with candles.
    Expect().AddWalkTo(1493, 1715, 200, 0);
    Expect().AddWork(3);
    Expect().AddWork(1);
    Expect().AddAnimByName(4, "Sigh", false, 0.0f);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    ExpectPlan(v);

    // Candles lit at the memorial, twice three flames.
    CVillager& w = Member(1, eGender_Male, 4);
    m_expected->Init(nullptr);
    Run(w, {1, 11, 11, 0, 0, 0, 2}, Behavior::RememberingTheDead);
    // The offsets 11 and 11 lead into the same box at the memorial as the flowers' walks: 1486 +
    // 11 and 1713 + 11.
    Expect().AddWalkTo(1497, 1724, 200, 0);
    Expect().AddWork(2);
    Expect().AddBend(3, 0);
    Expect().AddSound(eSound_FireWhoosh, 1.0f, 2);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) Expect().AddEffectOnSelfDefault(9, 0, 0);
        Expect().AddAnimByName(1, "StandStillNW", false, 0.0f);
        for (int i = 0; i < 3; ++i) Expect().AddEffectOnSelfDefault(9, 0, 0);
        // The very last pause lasts 5 seconds instead of 1, so the rounds are not quite alike.
        Expect().AddAnimByName(round == 0 ? 1 : 5, "StandStillNW", false, 0.0f);
    }
    Expect().AddWalkTo(1486, 1713, 200, 0);
    Expect().AddWork(4);
    Expect().AddWork(1);
    Expect().AddAnimByName(4, "Sigh", false, 0.0f);
    // Part of the shared ending, and queued although the candles set no prop.
    Expect().AddClearProp();
    Expect().AddStopSounds();
    ExpectPlan(w);
}

TEST_F(RestHygieneTest, MendingAButtonSewsSlowlyBackAndForth) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    ExpectSpot(57, 1);
    // The first draw is the cell. The rest become work 1 + 1, work 2 + 2, work 2 + 0, the two
    // swings of 1 + 0 and 1 + 1, and work 2 + 1.
    Run(v, {1, 1, 2, 0, 0, 1, 1}, Behavior::MendingButton);
    Expect().AddWork(2);
    Expect().AddSound(eSound_CloseWoodenCabinet_01, 1.0f, 2);
    Expect().AddWork(4);
    Expect().AddBend(2, 0);
    Expect().AddSetProp(1);
    Expect().AddWork(2);
    Expect().AddAnimByName(1, "SwingArm", false, 0.02f);
    // The flag is true for this swing only, which makes it the way back.
    Expect().AddAnimByName(2, "SwingArm", true, 0.02f);
    Expect().AddWork(3);
    Expect().AddBend(2, 0);
    Expect().AddClearProp();
    Expect().AddEnergyDown(1);
    Expect().AddMoodUp(3);
    ExpectPlan(v);
}

TEST_F(RestHygieneTest, IroningAndSocksNeedTheirFurniture) {
    SKIP_WITHOUT_HOUSE();
    // Without the furniture both scripts stop before any draw. They do leave their caption behind,
    // unlike the pool scripts, which keep the old text.
    for (Script script : {Behavior::Ironing, Behavior::DealingWithSocks}) {
        CVillager& v = Member(0, eGender_Female, 3);
        Run(v, {}, script);
        ASSERT_EQ(Steps(v).size(), 1u) << "nothing queued after the leading step";
        EXPECT_EQ(v.Plan.Steps[0].Arg9, 0) << "the plan is not started";
        EXPECT_STRNE(v.ActivityText, "") << "the caption is written";
    }

    ASSERT_GE(PlaceIroningSet(), 0);
    ASSERT_GE(PlaceDryer(), 0);
    CVillager& v = Member(0, eGender_Female, 3);
    // The point at the ironing set is the first number drawn, although the walk to it comes second
    // in the plan, after the fixed place where the prop is picked up.
    CObjectSpot spot = SpotFor(87, v, true, {4});
    m_expected->Init(nullptr);
    Expect().AddWalkTo(674, 1501, 200, 0);
    Expect().AddSetProp(2);
    Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
    Expect().AddWork(3);
    Expect().AddClearProp();
    Expect().AddAnimByName(6, "SwingArm", false, 0.0f);
    Expect().AddSetProp(1);
    Expect().AddWork(2);
    Expect().AddAnimByName(3, "SwingArm", false, 0.0f);
    Expect().AddWork(7);
    Expect().AddSetProp(1);
    Expect().AddClearProp();
    Expect().AddEnergyDown(1);
    Expect().AddMoodUp(3);
    Run(v, {4, 1, 0, 1, 0, 5}, Behavior::Ironing);
    EXPECT_STREQ(v.ActivityText, "Ironing");
    ExpectPlan(v);

    CVillager& w = Member(1, eGender_Male, 4);
    // Asked again for the second villager and the dryer's zone, with the same draw that the script
    // gets first.
    spot = SpotFor(72, w, true, {2});
    m_expected->Init(nullptr);
    Expect().AddWalkTo(spot.X, spot.Y, 200, 0);
    Expect().AddWork(6);
    Expect().AddIdle(2, 16);
    Expect().AddBend(1, 0);
    Expect().AddSetProp(2);
    Expect().AddWork(1);
    Expect().AddGrimeUp(4);
    Expect().AddEnergyDown(3);
    // Three goals advance from this one chore, so three steps are expected, in this order.
    Expect().AddGoalProgress(59, 0);
    Expect().AddGoalProgress(60, 0);
    Expect().AddGoalProgress(61, 0);
    Run(w, {2, 3, 0, 0}, Behavior::DealingWithSocks);
    EXPECT_STREQ(w.ActivityText, "Dealing with all the socks");
    ExpectPlan(w);
}

TEST_F(RestHygieneTest, ScaredOfLightningAndPuttingAwayShirts) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // The single draw settles the place; the eight seconds of sitting are fixed. The walk carries
    // 350 where most walks in this test set carry 200.
    Run(v, {1}, Behavior::ScaredOfLightning);
    Expect().AddWalkTo(702, 1143, 350, 0);
    Expect().AddAnimByName(8, "ScaredSitting", false, 0.0f);
    ExpectPlan(v);

    CVillager& w = Member(1, eGender_Female, 4);
    m_expected->Init(nullptr);
    // The pairs 11, 11 and 0, 0 are the offsets of the two walks, each followed by the draw for
    // the work done there: 3 gives 6 and 5 gives 9.
    Run(w, {11, 11, 3, 0, 0, 5}, Behavior::PuttingAwayShirts);
    EXPECT_STREQ(w.ActivityText, "Putting away clean shirts");
    Expect().AddWalkTo(584, 954, 200, 0);
    Expect().AddWork(6);
    // The shirts are in hand only between the two places, from the end of the first work to the
    // bend after the second.
    Expect().AddSetProp(1);
    Expect().AddWalkTo(1068, 940, 200, 0);
    Expect().AddWork(9);
    Expect().AddBend(3, 0);
    Expect().AddClearProp();
    Expect().AddGrimeUp(2);
    Expect().AddEnergyDown(2);
    ExpectPlan(w);
}
