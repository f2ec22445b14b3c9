// The yard's hammock, its two backyard places and the leaky hose: who gets which place,
// that each place is held until the release step, and nothing when the places are taken.
#include <cstring>

#include "PlayGardenFixture.h"
#include "behaviors/playgarden/PlayGardenScripts.h"

namespace {

// Checks who gets the hammock and the backyard places, and the plan for taping the hose. Slots 20
// to 22 hold the index of the villager using a place. A script claims its slot while the plan is
// being built, but the release is only a step in that plan, so the slot is still taken when the
// test looks. The backyard test therefore frees the slots before each case.
class PlayGardenYardPlacesTest : public PlayGardenTest {};

}  // namespace

TEST_F(PlayGardenYardPlacesTest, TheHammockIsHeldUntilTheRelease) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(3, eGender_Female, 3);
    WalkBox(1740, 11, 1620, 0);
    Expect().AddIdle(D(9, 10), 23);
    Expect().AddGrimeUp(4);
    Expect().AddMoodUp(1);
    Expect().AddEnergyUp(2);
    Expect().AddReleaseSlots();
    RunScript(v, Behavior::RelaxingInHammock);
    EXPECT_STREQ(v.ActivityText, "Relaxing in the hammock");
    // The plan already ends with a release step, yet the slot still holds villager 3, because
    // building the plan does not carry out its steps.
    EXPECT_EQ(Slot(20), 3);
    ExpectPlan(v);

    // Somebody else in it: nothing at all.
    CVillager& w = Member(4, eGender_Male, 3);
    // The marker shows that a refused villager keeps the old activity text. The slot must also
    // stay with villager 3.
    std::strcpy(w.ActivityText, "Before");
    Run(w, {}, Behavior::RelaxingInHammock);
    EXPECT_STREQ(w.ActivityText, "Before");
    EXPECT_EQ(Slot(20), 3);
}

TEST_F(PlayGardenYardPlacesTest, TheBackyardPlaceByNameThenTheOther) {
    SKIP_WITHOUT_HOUSE();
    // A taken value of 99 is a marker for both places being held, not a slot number.
    struct Case {
        const char* what;
        int nameIndex;
        int taken;  // a slot held by somebody else, or -1
        int place;  // the slot the villager gets, or -1
    };
    const Case cases[] = {
        {"name 2 prefers place 0", 2, -1, 21},
        {"name 3 prefers place 1", 3, -1, 22},
        {"place 1 taken: place 0", 3, 22, 21},
        {"both taken: nothing", 2, 99, -1},
    };
    const int x[2] = {1487, 1562}, y[2] = {1695, 1652};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves its place claimed, which would change who gets what in the next
        // one.
        ReleaseAllActivitySlots();
        if (c.taken == 99) {
            Slot(21) = 7;
            Slot(22) = 8;
        } else if (c.taken >= 0) {
            Slot(c.taken) = 7;
        }
        m_draws.clear();
        Expect().Init(nullptr);
        CVillager& v = Member(2, eGender_Male, c.nameIndex);
        std::strcpy(v.ActivityText, "Before");
        // With both places taken nothing is queued or expected, so the script has to give up
        // before its first draw.
        if (c.place >= 0) {
            // Turns the slot into an index for the coordinates. Slot 22 gives 1, so the walk
            // starts from 1562, 1652.
            const int p = c.place - 21;
            WalkBox(x[p], 5, y[p], 6);
            Expect().AddIdle(D(1, 1), 10);
            Expect().AddIdle(D(9, 8), 16);
            Expect().AddIdle(D(2, 2), 13);
            Expect().AddPose(D(4, 3), 0, 0, 0);
            Expect().AddMoodUp(3);
            Expect().AddEnergyUp(1);
            Expect().AddReleaseSlots();
        }
        RunScript(v, Behavior::EnjoyingBackyard);
        EXPECT_STREQ(v.ActivityText, c.place >= 0 ? "Enjoying the backyard" : "Before");
        if (c.place >= 0) {
            // The slot must hold 2, the villager's own index, and not the 7 used for the other
            // holder.
            EXPECT_EQ(Slot(c.place), 2);
        }
        ExpectPlan(v);
    }
}

TEST_F(PlayGardenYardPlacesTest, TapingTheLeakyHose) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    // The hose needs no slot, so no release step is expected. The bend and both work steps take
    // drawn lengths, while the last idle is fixed at 1.
    WalkBox(1866, 4, 902, 7);
    Expect().AddBend(D(1, 2), 0);
    Sound(eSound_Drip);
    Expect().AddWork(D(2, 3));
    Sound(eSound_Wrapper);
    Expect().AddWork(D(0, 2));
    Expect().AddIdle(1, 13);
    Expect().AddGrimeUp(3);
    Expect().AddMoodUp(1);
    RunScript(v, Behavior::FixingHose);
    EXPECT_STREQ(v.ActivityText, "Taping the leaky hose");
    ExpectPlan(v);
}
