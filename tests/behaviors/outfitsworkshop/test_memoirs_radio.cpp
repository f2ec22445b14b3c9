// Writing memoirs, the mosquito hunt, the radio, the insect and performing for attention,
// draw by draw in the generated house.
#include "OutfitsWorkshopFixture.h"
#include "core/eSound.h"

namespace {

class OutfitsWorkshopMemoirsTest : public OutfitsWorkshopTest {};

}  // namespace

// The writer takes dining seat 1 at once and keeps it past the end of the plan; a second
// writer meanwhile walks beside the table shaking the head.
TEST_F(OutfitsWorkshopMemoirsTest, MemoirsHoldTheFirstDiningSeat) {
    SKIP_WITHOUT_HOUSE();
    CVillager& writer = Member(2, eGender_Female, 5);
    ExpectZone(76, 3);
    Expect().AddWork(3);
    Expect().AddSetProp(54);
    ExpectZone(99, 1);
    Expect().AddClearProp();
    Expect().AddHouseStateOn(18);
    ExpectAnim(Range(30, 19), "Sit In Chair NE", 0.02f);
    Expect().AddHouseStateOff(18);
    RunDrawn(writer, Behavior::WritingMemoirs);
    EXPECT_STREQ(writer.ActivityText, "Writing memoirs");
    EXPECT_EQ(Slot(14), 2);
    ExpectPlan(writer);
    for (const CPlanStep& s : Steps(writer)) EXPECT_NE(s.Opcode, ePlanStep_ReleaseSlots);

    m_draws.clear();
    Expect().Init(nullptr);
    CVillager& second = Member(3, eGender_Male, 6);
    ExpectZone(104, 0);
    ExpectBox(1103, 594, 31, 27);
    Expect().AddIdle(Range(2, 2), 16);
    Expect().AddPoseShakeHead(Range(2, 1), 0);
    RunDrawn(second, Behavior::WritingMemoirs);
    EXPECT_STREQ(second.ActivityText, "Writing memoirs");
    EXPECT_EQ(Slot(14), 2);
    ExpectPlan(second);

    // Only clearing the writer's plan gives the seat back.
    writer.Plan.Clear(writer, false);
    EXPECT_EQ(Slot(14), kActivitySlotFree);
}

// The hunt goes through the bedrooms the family has bought, in their order.
TEST_F(OutfitsWorkshopMemoirsTest, MosquitoHuntThroughOwnedRooms) {
    SKIP_WITHOUT_HOUSE();
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "all three rooms" : "no rooms");
        m_draws.clear();
        Expect().Init(nullptr);
        CInventory::Reset();
        if (owned)
            for (int item : {228, 229, 233}) OwnItem(item);
        CVillager& v = Member(0, eGender_Male, 5);
        ExpectBox(1118, 936, 25, 21);
        ExpectAnim(3, "CheckingAbove");
        Draw(1);
        ExpectZone(76, 2);
        Draw(2);
        ExpectBox(1040, 1282, 1, 0, 240);
        if (owned) {
            ExpectBox(1332, 758, 0, 1, 240);
            ExpectBox(1465, 469, 1, 1, 240);
            ExpectBox(722, 641, 0, 0, 240);
        }
        ExpectSound(eSound_HmmMale2);
        Expect().AddHop(15);
        Expect().AddIdle(Range(1, 1), 13);
        ExpectAnim(3, "CheckingAbove");
        ExpectSound(eSound_HmmMale2);
        Expect().AddHop(15);
        Expect().AddHop(15);
        Expect().AddIdle(Range(1, 0), 13);
        Expect().AddMoodDown(5);
        Expect().AddEnergyDown(5);
        RunDrawn(v, Behavior::Mosquito);
        EXPECT_STREQ(v.ActivityText, "Finding annoying mosquito");
        ExpectPlan(v);
    }
}

TEST_F(OutfitsWorkshopMemoirsTest, ListeningToTheRadio) {
    SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceRadio(), 0);
    CVillager& v = Member(0, eGender_Female, 5);
    Draw(0);         // the radio's point
    ExpectSpot(85);  // the radio stands on its cells: the free cell beside it, no draw
    ExpectSound(eSound_Radio);
    ExpectSound(eSound_ButtonWoodtap);
    const char* names[6] = {"HeadUpEyeCloseE", "HeadUpEyeCloseW", "HeadUpOpenE",
                            "HeadUpOpenW",     "StandNEHeadMove", "StandNWHeadMove"};
    for (int pick : {5, 0, 3}) ExpectAnim(3, names[Draw(pick)]);
    Expect().AddStopSounds();
    Expect().AddMoodUp(4);
    RunDrawn(v, Behavior::ListenRadio);
    EXPECT_STREQ(v.ActivityText, "Listening to the radio");
    ExpectPlan(v);
}

// Without a radio the plan is cleared, caption and all, and nothing starts.
TEST_F(OutfitsWorkshopMemoirsTest, NoRadioClearsThePlan) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 5);
    std::strcpy(v.ActivityText, "Before");
    Run(v, {}, Behavior::ListenRadio);
    EXPECT_STREQ(v.ActivityText, "");
    EXPECT_TRUE(v.Plan.IsEmpty());
}

TEST_F(OutfitsWorkshopMemoirsTest, InsectCarriedOutOfTheHouse) {
    SKIP_WITHOUT_HOUSE();
    const int corners[6][2] = {{869, 1427}, {1261, 1218}, {1083, 1292}, {980, 1735}, {1196, 1721}, {1655, 941}};
    for (int box = 0; box < 6; ++box) {
        SCOPED_TRACE(box);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Female, 5);
        Draw(box);
        ExpectBox(corners[box][0], corners[box][1], 11 - box, box, 240);
        Expect().AddBend(2, 0);
        ExpectBox(115, 1719, 23, 25, 240);
        Expect().AddIdle(Range(1, 1), 13);
        Expect().AddMoodUp(8);
        Expect().AddStopSounds();
        RunDrawn(v, Behavior::RemoveInsect);
        EXPECT_STREQ(v.ActivityText, "Taking an insect outside");
        ExpectPlan(v);
    }
}

// The caption of each of the three acts, and a middle of three to nine steps: one per
// animation drawn, three per hop choice.
TEST_F(OutfitsWorkshopMemoirsTest, PerformingForAttention) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        int caption;
        const char* text;
        int acts[3];
    } cases[] = {
        {0, "Telling a joke", {0, 1, 2}},
        {1, "Playing charades", {3, 3, 3}},
        {2, "Getting attention", {2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(0, eGender_Male, 5);
        Draw(c.caption);
        ExpectBox(1333, 1191, 25, 17, 240);
        Expect().AddIdle(Range(1, 0), 16);
        for (int act : c.acts) {
            switch (Draw(act)) {
                case 0: ExpectAnim(3, "ReachingSW"); break;
                case 1: ExpectAnim(3, "ReachingSE"); break;
                case 2: ExpectAnim(3, "WorkingSouth"); break;
                default:
                    for (int i = 0; i < 3; ++i) Expect().AddHop(-1);
                    break;
            }
        }
        Expect().AddIdle(Range(2, 1), 16);
        RunDrawn(v, Behavior::GetAttn);
        EXPECT_STREQ(v.ActivityText, c.text);
        ExpectPlan(v);
    }
}
