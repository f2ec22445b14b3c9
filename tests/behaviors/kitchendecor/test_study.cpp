// School work and career thoughts: homework at either computer draw by draw, the third
// pupil finding both in use, the kitchen seat taken, the bed study's lying pose and the
// worried walk whose fifth stop always looks up.
#include "KitchenDecorFixture.h"

namespace {

// One row per computer. The rows fill this aggregate by position, so a field added or moved here
// must be added or moved in both of them. The row holds just what differs between the two plans;
// the steps they share are written out in the test body.
struct HomeworkCase {
    const char* name;
    int gender;
    int nameIndex;
    int slot, zone, screen, typing, armUp, armDown;
    const char* look;
    // Random draws in the order the script takes them. The first seven are the same in both rows,
    // so the plans part through gender, name index and the later values.
    std::vector<int> draws;
    // Both lengths follow from late draws: in computer_a 5 and 4 give 10 + 5 = 15 and 5 + 4 = 9,
    // in computer_b 29 and 0 give 30 + 29 = 59 and 30 + 0 = 30. Change the draws and these
    // together.
    uint32_t longIdle1, longIdle2;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HomeworkCase. With it a failing case shows its name instead of a dump of raw bytes.
void PrintTo(const HomeworkCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class KitchenDecorHomeworkTest : public KitchenDecorTest, public ::testing::WithParamInterface<HomeworkCase> {};

}  // namespace

// Builds the plan for member 0 with the row's draws, then writes the same steps by hand into the
// expected plan and compares the two. The order of the Expect() calls is therefore part of what is
// tested.
TEST_P(KitchenDecorHomeworkTest, HomeworkAtThePreferredComputer) {
    SKIP_WITHOUT_HOUSE();
    const HomeworkCase& c = GetParam();
    CVillager& v = Member(0, c.gender, c.nameIndex);
    Run(v, c.draws, Behavior::DoingHomework);
    EXPECT_STREQ(v.ActivityText, "Doing homework");
    // The slot is claimed by a step of the plan and not while the plan is built, which is why the
    // three-pupil test below has to fill the slots by hand.
    Expect().AddClaimSlot(c.slot);
    ExpectSpot(c.zone, 0);
    Expect().AddWork(2);
    Expect().AddSound(eSound_DrawerClose, 1.0f, 2);
    Expect().AddWork(1);
    Expect().AddSetProp(53);
    ExpectSpot(75, 0);
    Expect().AddClearProp();
    Expect().AddIdle(3, c.armUp);
    Expect().AddSound(c.typing, 1.0f, 2);
    Expect().AddHouseStateOn(c.screen);
    Expect().AddIdle(2, c.armUp);
    Expect().AddSound(c.typing, 1.0f, 2);
    Expect().AddIdle(3, c.armUp);
    Expect().AddSound(c.gender == eGender_Female ? eSound_HmmFemale3 : eSound_HmmMale1, 1.0f, 2);
    Expect().AddAnimByName(3, c.look, false, 0.0f);
    Expect().AddSound(c.typing, 1.0f, 2);
    Expect().AddIdle(c.longIdle1, c.armDown);
    Expect().AddSound(c.typing, 1.0f, 2);
    Expect().AddIdle(c.longIdle2, c.armUp);
    // The effects on energy, mood and hunger are steps too, placed after the last idle, so they
    // belong to finished homework. The pupil who finds no computer gets none of them.
    Expect().AddEnergyDown(3);
    Expect().AddMoodUp(2);
    Expect().AddHungerUp(2);
    Expect().AddSetProp(52);
    ExpectSpot(76, 0);
    Expect().AddWork(1);
    Expect().AddClearProp();
    Expect().AddSound(eSound_DrawerClose, 1.0f, 2);
    Expect().AddHop(-1);
    Expect().AddHop(-1);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(v);
}

INSTANTIATE_TEST_SUITE_P(Computers, KitchenDecorHomeworkTest,
                         ::testing::Values(HomeworkCase{"computer_a",
                                                        eGender_Female,
                                                        1,
                                                        29,
                                                        61,
                                                        36,
                                                        eSound_Typing1,
                                                        22,
                                                        20,
                                                        "SitChairWHeadUp",
                                                        {0, 1, 0, 0, 1, 0, 1, 1, 5, 4, 0},
                                                        15,
                                                        9},
                                           HomeworkCase{"computer_b",
                                                        eGender_Male,
                                                        2,
                                                        30,
                                                        62,
                                                        37,
                                                        eSound_Typing2,
                                                        21,
                                                        19,
                                                        "SitChairELookDown",
                                                        {0, 1, 0, 0, 1, 0, 1, 0, 29, 0, 0},
                                                        59,
                                                        30}));

// Two pupils take the two computers; a third finds both in use, claims nothing and shakes
// its head.
TEST_F(KitchenDecorTest, StudyThirdPupilFindsBothComputersInUse) {
    SKIP_WITHOUT_HOUSE();
    const int expectedSlot[2] = {29, 30};
    // The order matters: pupil 0 must hold slot 29 before pupil 1's plan is built, or the second
    // pupil would not be choosing with one computer in use.
    for (int pupil = 0; pupil < 2; ++pupil) {
        CVillager& v = Member(pupil, eGender_Female, pupil + 1);
        Run(v, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Behavior::DoingHomework);
        const auto steps = Steps(v);
        ASSERT_GE(steps.size(), 2u);
        // Index 0 is a step that stands before the first added one, so the claim is found at index
        // 1. The size is asserted first to keep this access in range.
        ASSERT_EQ(steps[1].Opcode, ePlanStep_ClaimSlot);
        EXPECT_EQ(steps[1].Target, expectedSlot[pupil]) << "pupil " << pupil;
        Slot(expectedSlot[pupil]) = pupil;  // as the claim step does when reached
    }
    CVillager& third = Member(2, eGender_Male, 3);
    m_expected->Init(nullptr);
    // Three draws are enough here, one for each of the three walks: to 75, to 76 and to 76 again.
    Run(third, {0, 0, 0}, Behavior::DoingHomework);
    ExpectSpot(75, 0);
    ExpectSpot(76, 0);
    Expect().AddIdle(1, 15);
    Expect().AddPoseShakeHead(1, 0);
    // From here on the steps are the same closing routine as after finished homework, ending in
    // ReleaseSlots although this plan has claimed nothing.
    Expect().AddSetProp(52);
    ExpectSpot(76, 0);
    Expect().AddWork(1);
    Expect().AddClearProp();
    Expect().AddSound(eSound_DrawerClose, 1.0f, 2);
    Expect().AddHop(-1);
    Expect().AddHop(-1);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(third);
}

TEST_F(KitchenDecorTest, StudyKitchenSeatIsTakenAtOnceOrGrumbledAbout) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(3, eGender_Female, 3);
    // The third and fourth draws set the two idles: 30 + 10 = 40 and 5 + 4 = 9. The others are
    // cells for the walks.
    Run(v, {0, 0, 10, 4, 0}, Behavior::StudyingInKitchen);
    EXPECT_STREQ(v.ActivityText, "Studying in the kitchen");
    // Read right after the plan is built, before any step has run. The kitchen seat is taken by
    // the script itself, so no AddClaimSlot is expected below, unlike at the computers.
    EXPECT_EQ(Slot(14), 3) << "the seat is the pupil's from the start";
    ExpectSpot(3, 0);
    Expect().AddWork(3);
    Expect().AddSetProp(54);
    ExpectSpot(99, 0);
    Expect().AddClearProp();
    // House state 18 is on just while the pupil sits: it is switched off again before the prop is
    // taken back to zone 3.
    Expect().AddHouseStateOn(18);
    Expect().AddSound(eSound_FemaleMumble2, 1.0f, 2);
    Expect().AddIdle(40, 21);
    Expect().AddSound(eSound_FemaleMumble2, 1.0f, 2);
    Expect().AddIdle(9, 19);
    Expect().AddHouseStateOff(18);
    Expect().AddSetProp(54);
    ExpectSpot(3, 0);
    Expect().AddWork(3);
    Expect().AddClearProp();
    Expect().AddEnergyDown(3);
    Expect().AddMoodUp(2);
    Expect().AddHungerUp(2);
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(v);

    // The same slot is still held by member 3, so this pupil goes to zone 104 instead of 99,
    // mumbles and shakes his head. His plan leaves out house state 18 and the effects on energy,
    // mood and hunger.
    CVillager& w = Member(4, eGender_Male, 4);
    m_expected->Init(nullptr);
    Run(w, {0, 0, 1, 0}, Behavior::StudyingInKitchen);
    // The second pupil must not overwrite the holder of the seat.
    EXPECT_EQ(Slot(14), 3);
    ExpectSpot(3, 0);
    Expect().AddWork(3);
    Expect().AddSetProp(54);
    ExpectSpot(104, 0);
    Expect().AddSound(eSound_Mumble, 1.0f, 2);
    Expect().AddIdle(3, 13);
    Expect().AddPoseShakeHead(1, 0);
    ExpectSpot(3, 0);
    Expect().AddWork(3);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    Expect().AddReleaseSlots();
    ExpectPlan(w);
}

// Only a bed facing direction 1 takes the lying-down step; the others lie in pose 23
// (the bed footprints come in the two facings 0 and 1).
TEST_F(KitchenDecorTest, StudyOnBedLiesDownOnlyOnDirectionOne) {
    SKIP_WITHOUT_HOUSE();
    for (int direction : {0, 1}) {
        // The house is loaded afresh for each facing; otherwise the bed of the first pass would
        // still be there and could be the one found.
        CHouseObjects::Reset();
        LoadCachedHouse();
        ASSERT_GE(PlaceFurniture(439, "BedAdultBrownStd.png.fmap", 768, 1344, direction), 0);
        CVillager& v = Member(0, eGender_Male, 3);
        CObjectSpot bed;
        // The bed's point is looked up with a scripted draw of 1, the same value the script gets
        // as its second draw below, so both land on the same cell. The script is cleared before
        // Run supplies its own draws.
        platform::RandScript({1});
        ASSERT_TRUE(CHouseObjects::FindObjectForVillager(18, 0, bed, true, 0, false)) << direction;
        platform::RandClearScript();
        m_expected->Init(nullptr);
        // The four draws in order: the cell in zone 75, the bed's cell, the length 10 + 4 = 14,
        // and the cell for the walk back.
        Run(v, {0, 1, 4, 0}, Behavior::StudyOnBed);
        EXPECT_STREQ(v.ActivityText, "Studying") << direction;
        ExpectSpot(75, 0);
        Expect().AddWork(2);
        Expect().AddSetProp(54);
        Expect().AddWalkTo(bed.X, bed.Y, 200, 0);
        // The length of 14 is the same in both branches; only the kind of step depends on the
        // facing.
        if (direction == 1)
            Expect().AddLieDown(14);
        else
            Expect().AddIdle(14, 23);
        ExpectSpot(75, 0);
        Expect().AddClearProp();
        Expect().AddEnergyDown(4);
        Expect().AddHungerUp(4);
        Expect().AddMoodUp(1);
        Expect().AddEnergyUp(2);
        ExpectPlan(v);
    }
}

TEST_F(KitchenDecorTest, StudyOnBedWithoutABedSaysThereIsNowhereToSit) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // With no bed to be found there is no draw for its point, so the two draws serve the walk to
    // zone 75 and the walk back.
    Run(v, {0, 0}, Behavior::StudyOnOtherBed);  // zone 96 comes with beds: no walk there
    ExpectSpot(75, 0);
    Expect().AddWork(2);
    Expect().AddSetProp(54);
    Expect().AddNotice(183);
    Expect().AddPoseShakeHead(4, 0);
    ExpectSpot(75, 0);
    Expect().AddClearProp();
    ExpectPlan(v);
}

// The office walk: six stops and the end, the fifth stop looking up without a draw.
TEST_F(KitchenDecorTest, StudyThinkingAboutWorkInTheOffice) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    // Each row is minimum X, maximum X, minimum Y, maximum Y. The expectations use the minimums
    // alone and add the drawn offsets to them.
    const int boxes[7][4] = {{1556, 1567, 1056, 1075}, {1819, 1830, 1022, 1039}, {1598, 1609, 1125, 1144},
                             {1466, 1477, 1097, 1114}, {1670, 1681, 928, 947},   {1000, 1011, 1328, 1345},
                             {1612, 1633, 1045, 1074}};
    std::vector<int> draws;
    const int chance[6] = {10, 60, 60, 10, -1, 99};  // -1: the fifth stop draws none
    // Each stop draws an X offset, a Y offset and then the chance. Stop 2 draws 2, 3 and 60, so it
    // walks to 1598 + 2 = 1600 and 1125 + 3 = 1128.
    for (int stop = 0; stop < 6; ++stop) {
        draws.push_back(stop);
        draws.push_back(stop + 1);
        if (chance[stop] >= 0) draws.push_back(chance[stop]);
    }
    // The end takes two offsets and a length: 1612 + 3 = 1615, 1045 + 4 = 1049 and an idle of 2 +
    // 1 = 3.
    draws.insert(draws.end(), {3, 4, 1});
    Run(v, draws, Behavior::ThinkingAboutWorkOffice);
    EXPECT_STREQ(v.ActivityText, "Thinking about work");
    for (int stop = 0; stop < 6; ++stop) {
        Expect().AddWalkTo(boxes[stop][0] + stop, boxes[stop][2] + stop + 1, 200, 0);
        Expect().AddSound(eSound_HmmFemale3, 1.0f, 2);
        // The -1 of the fifth stop is below 50 as well, so the marker for "no draw" also leads to
        // the looking-up form. Of the others, 10 looks up while 60 and 99 take the head-up form,
        // whose side alternates with the stop number.
        if (chance[stop] < 50)
            Expect().AddAnimByName(2, "CheckingAbove", false, 0.0f);
        else
            Expect().AddAnimByName(1, stop % 2 == 0 ? "HeadUpOpenE" : "HeadUpOpenW", false, 0.0f);
    }
    Expect().AddWalkTo(boxes[6][0] + 3, boxes[6][2] + 4, 200, 0);
    Expect().AddIdle(3, 16);
    Expect().AddStopSounds();
    ExpectPlan(v);
}
