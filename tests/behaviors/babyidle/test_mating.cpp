// Making a baby: the two halves of the sequence at a couch, the refusals when no seat is
// free or none exists, the stored place of the mate step shared by both partners, and the
// conception roll as the last step.
#include <cstring>

#include "BabyIdleFixture.h"
#include "core/eSound.h"

namespace {

// The helpers append to the plan returned by Expect() in the order the scripts should queue the
// steps. Both partners share HopsAndEmbrace() and Conceive(); only the part before the hops
// differs.
class BabyIdleMatingTest : public BabyIdleTest {
protected:
    void HopsAndEmbrace(bool west) {
        for (int i = 0; i < 3; ++i) Expect().AddHop(-1);
        Expect().AddAnimByName(2, west ? "Reaching SW" : "Reaching SE", false, 0.0f);
        Expect().AddAnimByName(2, west ? "EmbraceW" : "EmbraceE", false, 0.0f);
        Expect().AddSound(eSound_Kiss, 1.0f, 2);
        Expect().AddAnimByName(2, west ? "EmbraceW" : "EmbraceE", false, 0.0f);
    }
    // Her half with the beside points drawn as (s + 10 + 1, s + 10 + 2) and (s + 10 + 3, s + 10 + 4).
    void Her(qevPoint t, qevPoint s) {
        // t is her first target: the second spot looked up from the seat in the couch test,
        // MatingSpots[0] in the stored-place test. s is the seat or MatingSpots[1], and her other
        // walks are measured from it.
        Expect().AddWalkTo(t.x, t.y, 200, 0);
        Expect().AddSound(eSound_DrawerClose, 1.0f, 2);
        Expect().AddWork(2);
        Expect().AddSound(eSound_TearingBranches, 1.0f, 2);
        Expect().AddSetProp(37);
        // Each axis is s + 10 plus one draw: for s at (900, 1300), draws 1 and 2 give (911, 1312),
        // and 3 and 4 give (913, 1314). Callers must therefore pass 1, 2, 3, 4 to Run() for these
        // two walks.
        Expect().AddWalkTo(s.x + 11, s.y + 12, 200, 0);
        Expect().AddWork(2);
        Expect().AddIdle(2, 10);
        for (int i = 0; i < 4; ++i) Expect().AddEffectOnSelfDefault(10, 30, -30);
        Expect().AddWalkTo(s.x + 13, s.y + 14, 200, 0);
        Expect().AddIdle(2, 13);
        for (int i = 0; i < 4; ++i) Expect().AddEffectOnSelfDefault(10, -30, -30);
        Expect().AddHouseStateOn(13);
        Expect().AddClearProp();
        Expect().AddWalkTo(s.x, s.y, 200, 0);
        HopsAndEmbrace(false);
    }
    // Closes either partner's half, so both carry the same changes of needs and the conception
    // step. AddConceive() has to stay last; the couch test checks that on the real plan too.
    void Conceive() {
        Expect().AddGrimeUp(8);
        Expect().AddMoodUp(10);
        Expect().AddEnergyDown(8);
        Expect().AddHungerUp(5);
        Expect().AddStopSounds();
        Expect().AddConceive();
    }
};

}  // namespace

TEST_F(BabyIdleMatingTest, TheAnimationsOfTheSequenceExist) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    // The plans name clips by string, so this ties those strings to entries of the animation
    // table; an index of 0 or more means found.
    for (const char* name :
         {"Reaching SW", "Reaching SE", "EmbraceW", "EmbraceE", "Dance", "Disco", "Twirl CW", "Joy Twirl CW"})
        EXPECT_GE(g_AnimDB.FindByName(name), 0) << name;
}

TEST_F(BabyIdleMatingTest, BothHalvesAtACouchOfTheirOwnFinding) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    ASSERT_GE(PlaceCouch(), 0);
    for (int gender : {eGender_Female, eGender_Male}) {
        SCOPED_TRACE(gender == eGender_Female ? "her" : "him");
        m_expected->Init(nullptr);
        // Both passes use the same couch, so its seats go back to -1, meaning free, before the
        // second villager looks for one.
        for (auto& o : CHouseObjects::Objects) {
            for (int& seat : o.Occupants) seat = -1;
        }
        CVillager& v = Member(0, gender, 3);
        CObjectSpot seat;
        // The 1 here and the 2 below are also the first two draws given to Run(), so these lookups
        // yield the seat and the second spot the script itself should pick.
        platform::RandScript({1});
        ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 0, seat, true, 0, false));
        platform::RandClearScript();
        const qevPoint s{seat.X, seat.Y};
        CObjectSpot other;
        platform::RandScript({2});
        ASSERT_TRUE(CHouseObjects::FindObjectForAction(90, s.x, s.y, other, true, 0));
        platform::RandClearScript();
        const qevPoint t{other.X, other.Y};

        Expect().AddHouseStatePos(13, s.x - 40, s.y - 40);
        if (gender == eGender_Female) {
            Her(t, s);
            Run(v, {1, 2, 1, 2, 3, 4}, Behavior::GoInHouse2);
        } else {
            // In his run 4 and 0 give the offsets 10 + 4 and 10 + 0, then 2 and 3 select the two
            // twirl clips. The second spot is drawn for him as well, though he does not walk to
            // it.
            Expect().AddWalkTo(s.x + 14, s.y + 10, 200, 0);
            Expect().AddAnimByName(6, "Twirl CW", false, 0.0f);
            Expect().AddAnimByName(6, "Joy Twirl CW", false, 0.0f);
            Expect().AddWalkTo(s.x, s.y, 200, 0);
            Expect().AddIdle(4, 0);
            HopsAndEmbrace(true);
            Run(v, {1, 2, 4, 0, 2, 3}, Behavior::GoInHouse2);
        }
        Conceive();
        EXPECT_STREQ(v.ActivityText, "Trying to make a baby");
        ExpectPlan(v);
        EXPECT_EQ(Steps(v).back().Opcode, ePlanStep_Conceive) << "the roll comes last";
    }
}

TEST_F(BabyIdleMatingTest, NoFreeSeatOrNoneAtAll) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    // No seat (or bed) in the house: the plan is cleared first, then only the head shake.
    for (auto script : {Behavior::GoInHouse2, Behavior::GoInHouse3}) {
        CVillager& v = Member(0, eGender_Male, 3);
        // Seeded work that has to vanish: finding exactly one step afterwards proves the plan was
        // cleared.
        v.Plan.AddWork(40);
        theGameState::GetInstance()->ActivitySlots[20] = 0;
        platform::RandScript(std::vector<int>(8, 0));  // whatever the shake's start draws
        script(v);
        platform::RandClearScript();
        EXPECT_STREQ(v.ActivityText, "They need a proper bed");
        EXPECT_EQ(Slot(20), -1) << "cleared";
        const auto steps = Steps(v);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].Opcode, ePlanStep_PoseShakeHead);
    }

    // Every seat taken: the plan is kept and the head shake follows it.
    const int couch = PlaceCouch();
    ASSERT_GE(couch, 0);
    // Villagers 1 to 4 fill the four seats, so villager 0 finds none that is free or already hers.
    for (int s = 0; s < 4; ++s) {
        Member(1 + s, eGender_Male, 5 + s);
        CHouseObjects::Objects[couch].Occupants[s] = 1 + s;
        CHouseObjects::Objects[couch].Claims[s] = 0;
    }
    m_expected->Init(nullptr);
    CVillager& w = Member(0, eGender_Female, 3);
    Run(w, {3}, Behavior::GoInHouse2);
    EXPECT_STREQ(w.ActivityText, "They need a proper bed");
    Expect().AddPoseShakeHead(3, 0);
    ExpectPlan(w);
}

TEST_F(BabyIdleMatingTest, BothPartnersGoToTheStoredPlaceEachWithItsOwnWait) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    const qevPoint a{788, 1284}, b{900, 1300};
    g_VillagerManager.MatingSpots[0] = a;
    g_VillagerManager.MatingSpots[1] = b;
    for (int w : {0, 1}) {
        SCOPED_TRACE(w);
        // Her wait is 1 s when w is 0.
        m_expected->Init(nullptr);
        g_TipManager.Reset();
        g_TipManager.MarkShown(2143);
        CVillager& her = Member(0, eGender_Female, 3);
        Expect().AddHouseStatePos(13, b.x - 40, b.y - 40);
        if (w == 0) Expect().AddIdle(1, 0);
        Her(a, b);
        Conceive();
        // w decides her wait and 1 to 4 give the beside points. No draw goes to finding a seat,
        // because the place is already stored.
        Run(her, {w, 1, 2, 3, 4}, Behavior::GoInHouse);
        EXPECT_STREQ(her.ActivityText, "Trying to make a baby");
        EXPECT_EQ(QueuedTip(2144), 1);
        ExpectPlan(her);

        // His is 1 s more when w is 1; both walks go near b.
        m_expected->Init(nullptr);
        CVillager& him = Member(1, eGender_Male, 4);
        // RandomFreePointInBox() is given three draws, and the same triples 5, 1, 2 and 6, 3, 4
        // reappear in his run, so the expected walks end on the points the script finds.
        platform::RandScript({5, 1, 2});
        const qevPoint near1 = g_CollisionMap.RandomFreePointInBox(b.x, b.y, 10, 10, true, true, 0);
        platform::RandScript({6, 3, 4});
        const qevPoint near2 = g_CollisionMap.RandomFreePointInBox(b.x, b.y, 10, 10, true, true, 0);
        platform::RandClearScript();
        ASSERT_FALSE(near1.x == 0 && near1.y == 0);
        Expect().AddHouseStatePos(13, b.x - 40, b.y - 40);
        // He waits 1 s when w is 0 and 1 + 1 s when w is 1, while she waits 1 s and not at all.
        if (w == 1) Expect().AddIdle(1, 0);
        Expect().AddIdle(1, 0);
        Expect().AddWalkTo(near1.x, near1.y, 200, 0);
        Expect().AddAnimByName(6, "Dance", false, 0.0f);
        Expect().AddAnimByName(6, "Disco", false, 0.0f);
        Expect().AddWalkTo(near2.x, near2.y, 200, 0);
        Expect().AddIdle(4, 0);
        HopsAndEmbrace(true);
        Conceive();
        // After w come 5, 1, 2 for the first walk, 0 and 1 for Dance and Disco, and 6, 3, 4 for
        // the second walk.
        Run(him, {w, 5, 1, 2, 0, 1, 6, 3, 4}, Behavior::GoInHouse);
        ExpectPlan(him);
    }
    // Zeros stand for no stored place, which the last part relies on. They also keep these spots
    // from reaching later tests through the global manager.
    g_VillagerManager.MatingSpots[0] = qevPoint{0, 0};
    g_VillagerManager.MatingSpots[1] = qevPoint{0, 0};

    // Without a stored place nothing is queued.
    m_expected->Init(nullptr);
    CVillager& lone = Member(2, eGender_Female, 3);
    Run(lone, {}, Behavior::GoInHouse);
    ExpectPlan(lone);
}

TEST_F(BabyIdleMatingTest, WaitingAndEmbracing) {
    BABYIDLE_SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {}, Behavior::WaitingSomeone);
    EXPECT_STREQ(v.ActivityText, "Waiting for someone");
    Expect().AddIdle(60, 0);
    ExpectPlan(v);

    m_expected->Init(nullptr);
    CVillager& w = Member(1, eGender_Male, 3);
    Run(w, {}, Behavior::Embracing);
    EXPECT_STREQ(w.ActivityText, "Embracing");
    Expect().AddMate();
    Expect().AddIdle(1, 0);
    ExpectPlan(w);
}
