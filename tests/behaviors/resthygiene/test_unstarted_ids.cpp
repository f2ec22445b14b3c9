// Ids the game registers but never starts, with small scripts of our own: the short fit
// of hiccups (116) and the snack at a dining seat (39 to 42).
#include "RestHygieneFixture.h"
#include "behaviors/careersmeals/CareersMealsScripts.h"
#include "behaviors/resthygiene/RestHygieneScripts.h"
#include "core/CPantry.h"
#include "core/eSound.h"

using UnstartedIdsTest = RestHygieneTest;

TEST_F(UnstartedIdsTest, AShortFitOfHiccups) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Male, 3);
    Run(v, {}, Behavior::Hiccups);
    EXPECT_STREQ(v.ActivityText, "Hiccups");
    Expect().AddSound(eSound_Hicup, 1.0f, 2);
    Expect().AddHop(10);
    Expect().AddSound(eSound_Hicup, 1.0f, 2);
    Expect().AddHop(-1);
    Expect().AddStopSounds();
    ExpectPlan(v);
}

// The snack, then the seat while it is free; a held seat leaves only the snack.
TEST_F(UnstartedIdsTest, ASnackAtADiningSeat) {
    SKIP_WITHOUT_HOUSE();
    CPantry::FoodUnits = 100;
    void (*const seats[4])(CVillager&) = {Behavior::LookingForSnacksSeat2, Behavior::LookingForSnacksSeat3,
                                          Behavior::LookingForSnacksSeat4, Behavior::LookingForSnacksSeat5};
    for (int seat = 2; seat <= 5; ++seat) {
        ReleaseAllActivitySlots();
        CVillager& v = Member(seat, eGender_Female, 3);
        platform::RandSeed(uint32_t(seat));
        seats[seat - 2](v);
        const int slot = eActivitySlot_DiningSeat1 + seat - 1;
        EXPECT_EQ(Slot(slot), seat) << seat;
        const std::vector<CPlanStep> steps = Steps(v);
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps.back().Opcode, ePlanStep_ReleaseSlots) << seat;
        EXPECT_STREQ(v.ActivityText, "Looking for snacks");

        ReleaseAllActivitySlots();
        Slot(slot) = 9;
        CVillager& w = Member(seat + 10, eGender_Male, 4);
        platform::RandSeed(uint32_t(seat));
        seats[seat - 2](w);
        EXPECT_EQ(Slot(slot), 9);
        for (const CPlanStep& s : Steps(w)) EXPECT_NE(s.Opcode, ePlanStep_ReleaseSlots) << seat;
    }
}
