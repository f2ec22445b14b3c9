// The playhouse, new clothes, the children's sofa, the scale, the treadmill and the yard
// workout, draw by draw in the generated house with the furniture placed.
#include "OutfitsWorkshopFixture.h"
#include "core/eSound.h"

namespace {

// Runs the scripts for play, clothes and exercise and compares their plans with ones written by
// hand. Furniture is placed first, because the spots and zone cells of the expected plan are
// looked up in the furnished house; draws and steps then follow in the script's order. Slot 47
// records who holds the children's sofa, so it is checked beside the plan. Loops that compare
// plans empty m_draws and the expected plan on each pass, and reload the house where the furniture
// is turned.
class OutfitsWorkshopPlayTest : public OutfitsWorkshopTest {
protected:
    // Takes no draws. The closing hops of the playhouse are written out there because they differ:
    // 8, 12, 17.
    void RisingHops() {
        Expect().AddHop(10);
        Expect().AddHop(15);
        Expect().AddHop(20);
    }
};

}  // namespace

// Both sides of the structure: the pointing poses turn with it.
TEST_F(OutfitsWorkshopPlayTest, PlayhouseRoundOfTheFourPoints) {
    SKIP_WITHOUT_HOUSE();
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "not mirrored");
        CHouseObjects::Reset();
        LoadCachedHouse();
        m_draws.clear();
        Expect().Init(nullptr);
        ASSERT_GE(PlacePlayStructure(mirrored ? 1 : 0), 0);
        CVillager& v = Member(0, eGender_Male, 5, 1480, 1760);
        v.Identity.Age = 150;
        // All four points are looked up before the first walk, so their draws 0, 1, 2, 0 head the
        // list. Moving a lookup down to its walk would put the draws out of order.
        const CObjectSpot a = ExpectFind(94, v, 0);
        const CObjectSpot b = ExpectFind(95, v, 1);
        const CObjectSpot c = ExpectFind(97, v, 2);
        const CObjectSpot e = ExpectFind(88, v, 0);
        ASSERT_EQ(a.Direction != 0, mirrored);

        Expect().AddWalkTo(a.X, a.Y, 200, 0);
        // The pass also picks the draw, so the two runs cover both branches: 49 gives a dance of 3
        // + 3 = 6 s, 50 a joy twirl of 3 + 2 = 5 s.
        Draw(mirrored ? 50 : 49);  // dance, or the joy twirl
        if (mirrored)
            Expect().AddJoyTwirl(Range(3, 2));
        else
            Expect().AddDance(Range(3, 3));
        RisingHops();
        Expect().AddWalkTo(b.X, b.Y, 200, 0);
        Expect().AddJoyTwirl(Range(3, 0));
        RisingHops();
        Expect().AddWalkTo(a.X, a.Y, 200, 0);
        Expect().AddWalkTo(e.X, e.Y, 200, 0);
        // Mirroring swaps pose 10 with 13 and 11 with 12, here and in the idles below. The
        // position offsets further down stay the same on both sides.
        Expect().AddIdle(Range(2, 1), mirrored ? 13 : 10);
        Expect().AddJoyTwirl(Range(3, 1));
        RisingHops();
        Expect().AddWalkTo(a.X, a.Y, 200, 0);
        Expect().AddIdle(Range(2, 2), mirrored ? 11 : 12);
        Expect().AddWalkTo(a.X - 58, a.Y - 35, 200, 0);
        Expect().AddBend(1, 0);
        ExpectSound(eSound_ChildrenGiggle3);
        Expect().AddStand(Range(3, 2));
        Expect().AddWalkTo(a.X, a.Y, 200, 0);
        Expect().AddIdle(Range(1, 1), mirrored ? 10 : 13);
        Expect().AddWork(2);
        Expect().AddIdle(Range(1, 0), mirrored ? 10 : 13);
        Expect().AddJoyTwirl(Range(3, 2));
        RisingHops();
        Expect().AddBend(2, 0);
        Expect().AddWalkTo(b.X, b.Y, 200, 0);
        Expect().AddBend(2, 0);
        ExpectSound(eSound_ChildGiggle1);
        Expect().AddStand(Range(1, 1));
        // The one use of the zone 97 point: the child is put beside it at once, with no walk from
        // b.
        Expect().AddTeleport(c.X - 10, c.Y - 38);
        Expect().AddBend(2, 0);
        Expect().AddBend(2, 0);
        ExpectSound(eSound_Ohkid4);
        Expect().AddWalkTo(e.X, e.Y, 200, 0);
        Expect().AddHop(8);
        Expect().AddHop(12);
        Expect().AddHop(17);
        Expect().AddTwirlCW(2);
        Expect().AddStopSounds();

        RunDrawn(v, Behavior::Playhouse);
        EXPECT_STREQ(v.ActivityText, "Playhouse!");
        ExpectPlan(v);
    }
}

// Without their furniture the playhouse writes its caption and stops; the scale and the
// treadmill leave the caption alone; none queues or starts anything.
TEST_F(OutfitsWorkshopPlayTest, MissingFurnitureQueuesNothing) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        const char* name;
        void (*script)(CVillager&);
        const char* caption;
    } cases[] = {
        {"playhouse", Behavior::Playhouse, "Playhouse!"},
        {"scale", Behavior::CheckWeight, "Before"},
        {"treadmill", Behavior::WalkTreadmill, "Before"},
        {"children's sofa", Behavior::SitKidsSofa, "Sit in kid's sofa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVillager& v = Member(0, eGender_Female, 5);
        std::strcpy(v.ActivityText, "Before");
        Run(v, {}, c.script, false);
        EXPECT_STREQ(v.ActivityText, c.caption);
        EXPECT_TRUE(v.Plan.IsEmpty());
        EXPECT_EQ(Slot(47), kActivitySlotFree);
    }
}

// The voice is one of a pair of each of three kinds; a woman's and a man's differ in two.
TEST_F(OutfitsWorkshopPlayTest, NewClothesVoiceAndDance) {
    SKIP_WITHOUT_HOUSE();
    // Kind 0 adds the pick to the same first sound for both genders: the man's pick 0 is
    // eSound_Ohwoman5, the woman's pick 1 the next id. Dance draws 0, 1, 2 give Dance2, Cheer,
    // Dance.
    struct Case {
        int gender;
        int kind, pick;  // the draws of the voice
        int sound;
        int dance;
        const char* anim;
    } cases[] = {
        {eGender_Female, 0, 1, eSound_Ohwoman5 + 1, 0, "Dance2"}, {eGender_Male, 0, 0, eSound_Ohwoman5, 1, "Cheer"},
        {eGender_Female, 1, 1, eSound_FemaleYay2, 2, "Dance"},    {eGender_Male, 1, 0, eSound_MaleYay1, 0, "Dance2"},
        {eGender_Female, 2, 0, eSound_HmmFemale2, 1, "Cheer"},    {eGender_Male, 2, 1, eSound_HmmMale4, 2, "Dance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gender) + " " + std::to_string(c.kind));
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, c.gender, 5);
        ExpectAnim(2, "ShowingOffDress");
        // The draws run kind, pick, length of the pose, dance, length of the dance. The drawn
        // lengths are 2 + 1 = 3 s and 4 + 3 = 7 s.
        Draw(c.kind);
        Draw(c.pick);
        ExpectSound(c.sound);
        ExpectAnim(Range(2, 1), "ShowingOffDress");
        Draw(c.dance);
        ExpectAnim(Range(4, 3), c.anim);
        RunDrawn(v, Behavior::CheckingNewOutfit);
        EXPECT_STREQ(v.ActivityText, "Checking out new clothes");
        ExpectPlan(v);
    }
}

TEST_F(OutfitsWorkshopPlayTest, ChildrensSofaFreeIsHeldFromTheStart) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceKidsSofa(), 0);
    CVillager& v = Member(3, eGender_Male, 5);
    // The test reads the cell with a scripted draw of its own; the same value is then pushed to
    // m_draws, because the script draws it again.
    platform::RandScript({1});
    const qevPoint front = g_CollisionMap.RandomCellOfZone(82);
    platform::RandClearScript();
    Draw(1);
    Expect().AddWalkTo(front.x, front.y + 20, 200, 0);
    ExpectZone(82, 2);
    Expect().AddBend(1, 0);
    Expect().AddIdle(10, 2);
    // The release is a step at the end of the plan, not yet carried out when the script returns,
    // so slot 47 still holds 3 below.
    Expect().AddReleaseSlots();

    RunDrawn(v, Behavior::SitKidsSofa);
    EXPECT_STREQ(v.ActivityText, "Sit in kid's sofa");
    EXPECT_EQ(Slot(47), 3);
    ExpectPlan(v);
    // Clearing the plan frees the sofa; a sitter of another slot would keep it.
    v.Plan.Clear(v, false);
    EXPECT_EQ(Slot(47), kActivitySlotFree);
}

TEST_F(OutfitsWorkshopPlayTest, ChildrensSofaTakenShakesHeadAndCheers) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceKidsSofa(), 0);
    // Member 4 holds the sofa before the script runs. Member 3 still walks to the front, but gets
    // no walk into the zone and no release step, since the slot belongs to another.
    Slot(47) = 4;
    CVillager& v = Member(3, eGender_Female, 5);
    platform::RandScript({0});
    const qevPoint front = g_CollisionMap.RandomCellOfZone(82);
    platform::RandClearScript();
    Draw(0);
    Expect().AddWalkTo(front.x, front.y + 20, 200, 0);
    Expect().AddPoseShakeHead(2, 0);
    Expect().AddCheer(2);
    Expect().AddPoseShakeHead(2, 0);

    RunDrawn(v, Behavior::SitKidsSofa);
    EXPECT_EQ(Slot(47), 4);
    ExpectPlan(v);
}

// The five reactions on the scale, for a woman and a man.
TEST_F(OutfitsWorkshopPlayTest, ScaleReactions) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceScale(), 0);
    // Reactions 1 and 4 add no animation, and 4 no sound either, so its plan is just the walk and
    // the two StandStillNW poses.
    struct Case {
        int gender, reaction;
        int sound;  // -1: none
        const char* anim;
    } cases[] = {
        {eGender_Female, 0, eSound_Ohwoman5 + 3, "StandStillNW"},
        {eGender_Male, 0, eSound_Ohman5 + 3, "StandStillNW"},
        {eGender_Female, 1, eSound_HmmFemale2, nullptr},
        {eGender_Male, 1, eSound_HmmMale1, nullptr},
        {eGender_Female, 2, eSound_FemalePain1, "Sigh"},
        {eGender_Male, 2, eSound_MalePain1, "Sigh"},
        {eGender_Female, 3, eSound_FemaleYay1, "Dance"},
        {eGender_Male, 3, eSound_MaleYay1, "Dance"},
        {eGender_Female, 4, -1, nullptr},
        {eGender_Male, 4, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gender) + " " + std::to_string(c.reaction));
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, c.gender, 5, 1000, 980);
        const CObjectSpot scale = ExpectFind(30, v, 0);
        Expect().AddWalkTo(scale.X, scale.Y, 200, 0);
        ExpectAnim(3, "StandStillNW");
        Draw(c.reaction);
        // Reaction 0 alone takes a second draw, which is added to the first sound of its group: 3
        // gives eSound_Ohwoman5 + 3 or eSound_Ohman5 + 3.
        if (c.reaction == 0) Draw(3);
        if (c.sound >= 0) ExpectSound(c.sound);
        if (c.anim) ExpectAnim(3, c.anim);
        ExpectAnim(1, "StandStillNW");
        RunDrawn(v, Behavior::CheckWeight);
        EXPECT_STREQ(v.ActivityText, "Checking weight");
        ExpectPlan(v);
    }
}

TEST_F(OutfitsWorkshopPlayTest, TreadmillFacesItsWay) {
    SKIP_WITHOUT_HOUSE();
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "not mirrored");
        CHouseObjects::Reset();
        LoadCachedHouse();
        m_draws.clear();
        Expect().Init(nullptr);
        ASSERT_GE(PlaceTreadmill(mirrored ? 1 : 0), 0);
        CVillager& v = Member(0, eGender_Male, 5);
        // The returned spot is not used: the search is written for its draw, and the walk comes
        // from the zone cell drawn next.
        ExpectFind(4, v, 0);
        ExpectZone(4, 0);
        const char* face = mirrored ? "FaceEast" : "FaceWest";
        const int point = mirrored ? 10 : 13;
        ExpectAnim(1, face);
        // The third key press stands outside the loop because the walk follows it, not another
        // turn of the face. That walk lasts 20 + 29 = 49 s.
        for (int i = 0; i < 2; ++i) {
            ExpectSound(eSound_ButtonKeypress);
            Expect().AddIdle(1, point);
            ExpectAnim(1, face);
        }
        ExpectSound(eSound_ButtonKeypress);
        Expect().AddIdle(1, point);
        ExpectAnim(Range(20, 29), mirrored ? "MoonwalkNE" : "MoonwalkNW", 0.4f);
        Expect().AddGrimeUp(8);
        Expect().AddMoodUp(4);
        RunDrawn(v, Behavior::WalkTreadmill);
        EXPECT_STREQ(v.ActivityText, "Walking on the treadmill");
        ExpectPlan(v);
    }
}

TEST_F(OutfitsWorkshopPlayTest, WorkoutInOneOfFourYardBoxes) {
    SKIP_WITHOUT_HOUSE();
    const int corners[4][2] = {{1885, 1237}, {1840, 1588}, {1386, 1803}, {1815, 701}};
    for (int box = 0; box < 4; ++box) {
        SCOPED_TRACE(box);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 5);
        Draw(box);
        ExpectBox(corners[box][0], corners[box][1], 11, box);
        // The rounds have fixed lengths, so a run takes three draws: the box and the two offsets.
        // Box 3 with 11 and 3 gives 1826, 704.
        for (int i = 0; i < 2; ++i) {
            Expect().AddDance(10);
            Expect().AddBend(20, 0);
        }
        Expect().AddEnergyDown(4);
        Expect().AddGrimeUp(5);
        RunDrawn(v, Behavior::WorkingOut);
        EXPECT_STREQ(v.ActivityText, "Working out");
        ExpectPlan(v);
    }
}
