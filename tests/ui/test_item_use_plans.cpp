// The reactions belt items start: the steps they queue on the villager's plan and the
// behaviours they start on it and on the household. They need the real plan queue and
// behaviour starts; until those are in the build the tests are skipped.
#include <vector>

#include "core/eStringId.h"
#include "platform/Random.h"
#include "ui/ItemUseFixture.h"
#include "villagers/CAnimDB.h"
#include "villagers/eBehavior.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "villagers/ePlanStep.h"
#include "world/effects/CFloatingAnim.h"

namespace {

// Whether plans queue steps and started behaviours are recorded (their stand-ins do neither).
bool PlansAndBehavioursWork() {
    static CVillager probe;
    // The probe is static and outlives the call, so whatever one test leaves in it is what the
    // next one's check starts from.
    probe.SlotIndex = CVillagerManager::kGardenerSlot;  // a visitor: no house emergency reaction
    probe.Plan.Init(&probe);
    probe.Plan.AddIdle(1, 0);
    const bool plans = !probe.Plan.IsEmpty();
    // The idle step is taken out again before a behaviour starts. Left in the static probe, it
    // would let the next call find a plan that is not empty even if AddIdle queued nothing.
    probe.Plan.Steps[0] = CPlanStep{};
    // Zeroed first because the probe still holds the celebration from an earlier call, which would
    // pass for a recorded start.
    probe.CurrentBehavior = 0;
    probe.StartBehavior(eBehavior_Celebrating, nullptr);
    const bool behaviours = probe.CurrentBehavior == eBehavior_Celebrating;
    probe.Plan.Steps[0] = CPlanStep{};
    return plans && behaviours;
}

// Puts villagers in a known busy state and reads back what a press on them queued or started. The
// real animation table is shared with other tests, so the fixture adds its own records and cuts
// them off again afterwards.
class ItemReactionTest : public ItemUseTest {
protected:
    void SetUp() override {
        ItemUseTest::SetUp();
        // The skip returns from SetUp at once, so no records are added and m_animCount stays -1,
        // but TearDown still runs.
        if (!PlansAndBehavioursWork()) GTEST_SKIP() << "plan queue and behaviour starts not in the build yet";
        // Saved before the records go in, since TearDown uses it to find where they begin.
        m_animCount = g_AnimDB.Count;
        // Steps carry an animation as its index in the table. The tests look the same names up
        // through Anim(), so the records must exist before an item is pressed.
        for (const char* name : {"WaveAtPlayer", "HeadUpEyeCloseE", "HeadUpOpenE"}) {
            const int i = g_AnimDB.AddRecord(name, eAnimPlayMode_Once, 0.2f);
            g_AnimDB.Records[i].AddFrame(0, 0, 0);
        }
    }
    void TearDown() override {
        // Lowering the count drops the records added in SetUp. With -1 the set-up was skipped and
        // the table is left alone.
        if (m_animCount >= 0) g_AnimDB.Count = m_animCount;
        ItemUseTest::TearDown();
    }
    // Lists the opcodes up to the first empty step. Comparing the whole list therefore also checks
    // its length, and a step behind a gap would not be seen.
    static std::vector<int> Ops(const CVillager& v) {
        std::vector<int> ops;
        for (const CPlanStep& s : v.Plan.Steps) {
            if (s.Opcode == ePlanStep_None) break;
            ops.push_back(s.Opcode);
        }
        return ops;
    }
    static int Anim(const char* name) { return g_AnimDB.FindByName(name); }
    // An adult with one long idle step queued, busy with `behavior`.
    static CVillager& Busy(int slot, int gender, int age, int behavior, bool career = true) {
        CVillager& v = Person(slot, gender, age, career);
        v.Plan.Steps[0] = CPlanStep{};
        // The tests expect lists without this idle step, so they also show that a reaction
        // replaces the running plan and does not append to it.
        v.Plan.AddIdle(300, 0);
        v.CurrentBehavior = behavior;
        return v;
    }

    int m_animCount = -1;
};

TEST_F(ItemReactionTest, ACureHopsWavesAndTheWrongMedicineShakesTheHead) {
    CVillager& v = Busy(0, eGender_Female, 400, 50);
    // The symptom has to match the medicine: item 24 answers the sore throat here and item 27 the
    // cough further down.
    v.Stats.StartSymptom(eSymptom_SoreThroat);
    Hold(24, 3);
    PressOn(v);
    EXPECT_EQ(Ops(v),
              (std::vector<int>{ePlanStep_Hop, ePlanStep_Hop, ePlanStep_HungerDown, ePlanStep_MoodUp, ePlanStep_Anim}));
    EXPECT_EQ(v.Plan.Steps[0].Arg1, 15);
    EXPECT_EQ(v.Plan.Steps[2].Target, 3);
    EXPECT_EQ(v.Plan.Steps[3].Target, 10);
    EXPECT_EQ(v.Plan.Steps[4].Arg1, Anim("WaveAtPlayer"));
    EXPECT_EQ(v.CurrentBehavior, 50);  // no behaviour of its own

    v.Stats.StartSymptom(eSymptom_Cough);
    Hold(27, 3);
    PressOn(v);
    // Two steps in all, so nothing of the five from the first cure is left in front of them.
    EXPECT_EQ(Ops(v), (std::vector<int>{ePlanStep_Anim, ePlanStep_EnergyDown}));
    EXPECT_EQ(v.Plan.Steps[0].Arg1, Anim("HeadUpOpenE"));
    EXPECT_EQ(v.Plan.Steps[1].Target, 15);

    Hold(26, 3);  // no headache
    PressOn(v);
    // The first cure left behaviour 50 running, so the head shaking can only have been started
    // after that.
    EXPECT_EQ(v.CurrentBehavior, eBehavior_ShakingHead);
}

TEST_F(ItemReactionTest, AntibioticsSendTheVillagerToSleepByAge) {
    // The two ages lie on either side of the limit: 280 still gets the ordinary sleep, 281 the one
    // in any bed.
    CVillager& young = Busy(0, eGender_Male, 280, 50);
    CVillager& old = Busy(1, eGender_Male, 281, 50);
    Hold(30, 3);
    PressOn(young);
    EXPECT_EQ(young.CurrentBehavior, eBehavior_GettingSomeSleep);
    Hold(31, 3);
    PressOn(old);
    EXPECT_EQ(old.CurrentBehavior, eBehavior_GettingSomeSleepAnyBed);
}

TEST_F(ItemReactionTest, BabyBoostHopsSevenTimesAndWaves) {
    CVillager& v = Busy(0, eGender_Female, 400, 50);
    Hold(32, 1);
    PressOn(v);
    std::vector<int> expected(7, ePlanStep_Hop);
    expected.push_back(ePlanStep_Anim);
    EXPECT_EQ(Ops(v), expected);
}

TEST_F(ItemReactionTest, DrinksEndInANapOrSleepByTheirDraw) {
    struct Case {
        int item;
        std::vector<int> draws;
        int behavior;
    };
    // The last draw of each row decides, and the rows come in pairs around a limit. For items 12
    // and 68 a 15 gives the nap and a 14 the sleep, for item 14 the limit lies between 74 and 75,
    // and for items 13 and 67 a 15 gives exercise and a 14 kung fu.
    const Case cases[] = {
        {12, {7, 15}, eBehavior_TakingNap},
        {68, {7, 14}, eBehavior_GettingSomeSleep},
        {14, {5, 75}, eBehavior_TakingNap},
        {14, {5, 74}, eBehavior_GettingSomeSleep},
        {13, {1, 0, 0, 0, 0, 0, 15}, eBehavior_ExercisingOutdoors},
        {67, {1, 0, 0, 0, 0, 0, 14}, eBehavior_DoingKungFu},
    };
    for (const Case& c : cases) {
        CVillager& v = Busy(0, eGender_Male, 400, 50);
        // Scripted after the villager is set up and right before the press, so that the numbers go
        // to the item's own draws.
        platform::RandScript(c.draws);
        Hold(c.item, 3);
        PressOn(v);
        EXPECT_EQ(v.CurrentBehavior, c.behavior) << c.item << " " << c.draws.back();
        // Numbers a case did not use would otherwise answer the draws of the next one.
        platform::RandClearScript();
    }
}

TEST_F(ItemReactionTest, PerfumeCelebratesWithTheWorkingPartnerOrSendsTheJoblessAway) {
    // Each villager starts with a different behaviour number, so one that was left alone can be
    // told from one that was restarted.
    CVillager& man = Busy(0, eGender_Male, 400, 50);
    CVillager& woman = Busy(1, eGender_Female, 400, 60);
    CVillager& other = Busy(2, eGender_Male, 400, 70);
    Hold(36, 3);
    PressOn(man);
    EXPECT_EQ(man.CurrentBehavior, eBehavior_CelebratingMarriage);
    EXPECT_EQ(woman.CurrentBehavior, eBehavior_CelebratingMarriage);
    EXPECT_EQ(other.CurrentBehavior, 70);

    CVillager& jobless = Busy(3, eGender_Female, 400, 80, false);
    Hold(37, 3);
    PressOn(jobless);
    EXPECT_EQ(jobless.CurrentBehavior, eBehavior_RunAway);
}

TEST_F(ItemReactionTest, AMagazineForAnotherCareerConfuses) {
    CVillager& cook = Busy(0, eGender_Male, 400, 50);
    Hold(54, 3);
    PressOn(cook);
    EXPECT_EQ(cook.CurrentBehavior, eBehavior_Confused);
}

TEST_F(ItemReactionTest, HouseholdItemsStartTheWholeFamily) {
    struct Case {
        int item;
        int worldX, worldY;  // where the press lands; 0 on the villager
        int behavior;
    };
    // The office upgrade is pressed on the computer, so its cell gets that hotspot at the same
    // world point as in the row for item 51.
    Cell(1600, 1040, false, 7, ItemUse::kComputerHotspot);
    const Case cases[] = {{4, 1300, 1250, eBehavior_PuttingAwayGroceries},
                          {51, 1600, 1040, eBehavior_CelebrateOfficeUpgrade},
                          {55, 0, 0, eBehavior_WatchingTV}};
    for (const Case& c : cases) {
        // Both are made busy anew in each round, so a behaviour from the previous item cannot
        // satisfy the checks.
        CVillager& a = Busy(0, eGender_Male, 400, 50);
        // Aged 120 and without a career, and never pressed on, so this one shows that the start
        // reaches the rest of the family.
        CVillager& b = Busy(1, eGender_Female, 120, 50, false);
        Hold(c.item, 3);
        if (c.worldX)
            PressWorld(c.worldX, c.worldY);
        else
            PressOn(a);
        EXPECT_EQ(a.CurrentBehavior, c.behavior) << c.item;
        EXPECT_EQ(b.CurrentBehavior, c.behavior) << c.item;
        g_ItemBelt.CancelHold();  // groceries stay in the hand
    }
}

TEST_F(ItemReactionTest, TheChildrensBookIsReadToTheChildren) {
    CVillager& kid = Busy(0, eGender_Male, 200, 50, false);
    CVillager& parent = Busy(1, eGender_Female, 400, 60);
    CVillager& baby = Busy(2, eGender_Female, 60, 70, false);
    Hold(64, 3);
    // The press lands on a child, yet it is the adult who reads. Both children listen, also the
    // one who was not touched.
    PressOn(kid);
    EXPECT_EQ(parent.CurrentBehavior, eBehavior_TellStory);
    EXPECT_EQ(kid.CurrentBehavior, eBehavior_ListenStory);
    EXPECT_EQ(baby.CurrentBehavior, eBehavior_ListenStory);

    // Puts the boy back to behaviour 50, so his listening below has to come from the second press.
    Busy(0, eGender_Male, 200, 50, false);
    Hold(64, 3);
    PressOn(parent);  // an adult reads it out herself
    EXPECT_EQ(parent.CurrentBehavior, eBehavior_TellStory);
    EXPECT_EQ(kid.CurrentBehavior, eBehavior_ListenStory);
}

TEST_F(ItemReactionTest, AnOutfitIsTriedOnAtOnce) {
    CVillager& v = Busy(0, eGender_Male, 400, 50);
    Hold(73, 1);
    PressOn(v);
    EXPECT_EQ(v.CurrentBehavior, eBehavior_CheckingNewOutfit);
}

TEST_F(ItemReactionTest, BottledWeatherIsCarriedOutAndLetGo) {
    struct Case {
        int item, puffs, kind, weather;
        bool exactSpot;
    };
    const Case cases[] = {{59, 4, eFloatingAnim_Foam, 3, false},
                          {60, 3, eFloatingAnim_Rainbow, 0, true},
                          {65, 3, eFloatingAnim_Foam, 4, true},
                          {66, 3, eFloatingAnim_Foam, 5, true}};
    for (const Case& c : cases) {
        CVillager& v = Busy(0, eGender_Female, 400, 50);
        Hold(c.item, 3);
        PressOn(v);
        // Three fixed steps come first, then one effect step for each puff, then the weather. The
        // weather step thus has index 3 + puffs: 7 for item 59 with its four puffs, 6 for the
        // others.
        std::vector<int> expected = {ePlanStep_WalkTo, ePlanStep_Bend, ePlanStep_Pose};
        for (int i = 0; i < c.puffs; ++i) expected.push_back(ePlanStep_EffectOnSelf);
        expected.push_back(ePlanStep_Weather);
        EXPECT_EQ(Ops(v), expected) << c.item;
        EXPECT_STREQ(v.ActivityText, "Deploying Bottled Weather") << c.item;
        EXPECT_EQ(v.Plan.Steps[0].Arg1, 240) << c.item;
        // For item 59 only Arg1 of the walk is checked; the other three items walk to one fixed
        // target.
        if (c.exactSpot) {
            EXPECT_EQ(v.Plan.Steps[0].Arg2, 1539) << c.item;
            EXPECT_EQ(v.Plan.Steps[0].Arg3, 208) << c.item;
        }
        EXPECT_EQ(v.Plan.Steps[2].Time >= 3u, true) << c.item;
        EXPECT_EQ(v.Plan.Steps[3].Arg1, c.kind) << c.item;
        EXPECT_EQ(v.Plan.Steps[3 + c.puffs].Target, c.weather) << c.item;
    }
}

TEST_F(ItemReactionTest, TheToweletteCleansThenDancesAndHops) {
    CVillager& v = Busy(0, eGender_Female, 400, 50);
    // The order of the numbers is the order in which the reaction draws. A dance draw of 4 gives 9
    // seconds, and hop draws of 1, 2 and 3 give 6, 7 and 8, so both add five to the draw.
    platform::RandScript({1, 0, 4, 1, 2, 3});  // work 3 s, happiness, dance 9 s, hops 6, 7, 8
    Hold(41, 1);
    PressOn(v);
    EXPECT_EQ(Ops(v), (std::vector<int>{ePlanStep_Work, ePlanStep_GrimeDown, ePlanStep_Dance, ePlanStep_Hop,
                                        ePlanStep_Hop, ePlanStep_Hop}));
    EXPECT_EQ(v.Plan.Steps[1].Target, 15);
    EXPECT_EQ(v.Plan.Steps[3].Arg1, 6);
    EXPECT_EQ(v.Plan.Steps[5].Arg1, 8);
    // Nothing left over means that the reaction took all six draws, so none of the numbers above
    // was skipped.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
}

TEST_F(ItemReactionTest, ImportedCandyCanSendTheVillagerToTheToiletOrAway) {
    CVillager& v = Busy(0, eGender_Female, 400, 50);
    platform::RandScript({1});
    Hold(58, 3);
    PressOn(v);
    EXPECT_EQ(v.CurrentBehavior, eBehavior_NatureIsCalling);
    // The villager is not reset in between. The two outcomes differ, so the second check still
    // needs a new start.
    platform::RandScript({2});
    Hold(58, 3);
    PressOn(v);
    EXPECT_EQ(v.CurrentBehavior, eBehavior_RunAway);
}

}  // namespace
