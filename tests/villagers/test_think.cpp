// The think loop and the weighted choice: the one-second wait after the plan ran empty,
// which records are candidates, how their weights are modified, the pick by running sum,
// the family e-mail rule, the catch-up, the career work per age unit and the game flags.
#include <functional>
#include <string>
#include <vector>

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CTextResources.h"
#include "ui/CTipManager.h"
#include "villagers/OneTimeGameFlags.h"
#include "villagers/BehaviorFixture.h"

namespace {

// Stays at -1 until the script below has run, so a test can tell "never ran" from "ran with the
// flag at 0". SetUp puts it back.
int g_catchingUpSeen = -1;
// Registered in place of a behaviour's script, it copies the flag at the moment the script runs.
// Reading the flag after FastForward would be too late, since it is back at 0 by then.
void SeeCatchingUp(CVillager&) { g_catchingUpSeen = theGameState::GetInstance()->CatchingUp; }

// Each test starts with no choosable record and the clock at second 5000, so the only candidates
// are the records it opens with Choosable. Tests that need random values lay them out beforehand
// with Script, and Left tells how many of them were not drawn.
class ThinkTest : public BehaviorTest {
public:
    // Takes cell numbers, row first, not positions. The blocked flag lets a test have a zone that
    // exists on the map without offering a free cell.
    static void ZoneCell(int row, int column, int zone, bool blocked) {
        g_CollisionMap.EncodeCell(row, column, blocked, eTerrain_IndoorFloor, zone, 0, 0);
    }

protected:
    void SetUp() override {
        BehaviorTest::SetUp();
        BlankParams();
        g_catchingUpSeen = -1;
        SetPersistent(5000);
    }

    // One choice with the pick's raw value; the start's emergency roll is 99 (none).
    int ChooseWith(int pickRaw) {
        // Cleared so that a choice which starts nothing returns -1 instead of the id left by the
        // choice before it.
        v.CurrentBehavior = -1;
        // The values are used in order of drawing. When the e-mail rule makes its roll, that roll
        // takes pickRaw and the pick has to do with what follows.
        Script({pickRaw, 99});
        v.ChooseBehavior();
        return v.CurrentBehavior;
    }
    // A pick of 0 lands on the lowest id that has any weight, so this answers for a record only
    // while it is the sole candidate. It counts starts, as the id alone would not show that a
    // start took place.
    bool IsCandidate() {
        v.BehaviorStarts = 0;
        ChooseWith(0);
        return v.BehaviorStarts == 1;
    }
};

// One row of the gate table: record edits the choosable record, house then changes the villager or
// the house, and candidate is the expected answer.
struct GateCase {
    const char* what;
    std::function<void(CBehaviorParams&)> record;
    std::function<void(ThinkTest&, CVillager&)> house;
    bool candidate;
};

}  // namespace

TEST_F(ThinkTest, AnIdleVillagerChoosesAtTheFirstWholeSecondAfterThePlanRanEmpty) {
    Choosable(4, 600);
    v.Prop = 80;
    v.Think();
    // The wait runs to the next whole second: 5000 + 1. Time stands still in these tests until
    // Advance moves it.
    EXPECT_EQ(v.Plan.IdleUntil, 5001u);
    EXPECT_EQ(v.Prop, -1);  // a carried prop is put down
    EXPECT_EQ(v.BehaviorStarts, 0);
    v.Think();  // still second 5000
    EXPECT_EQ(v.BehaviorStarts, 0);

    Advance(1);
    // At second 5001 the wait is over. The two values serve the pick and the start's roll.
    Script({0, 99});
    v.Think();
    // Zero means no wait is running. It has to be cleared by the choice, or the next empty plan
    // would not begin a new one.
    EXPECT_EQ(v.Plan.IdleUntil, 0u);
    EXPECT_EQ(v.PoseKind, 16);
    EXPECT_EQ(v.BodyFrame, 46);
    EXPECT_EQ(v.Facing, 6);
    EXPECT_EQ(v.BehaviorStarts, 1);
    EXPECT_EQ(v.CurrentBehavior, 4);
    EXPECT_STREQ(v.ActivityText, CTextResources::GetInstance()->GetString(eSayNothing));

    // A pregnant villager shows the sign while she waits.
    v.Stats.PregnancyStart = 400;
    // Behaviour 4 queued no steps, so the plan is still empty and this call begins a new wait,
    // 5001 + 1. The prop is then the sign instead of -1.
    v.Think();
    EXPECT_EQ(v.Prop, CVillager::kPregnancyProp);
    EXPECT_EQ(v.Plan.IdleUntil, 5002u);

    // A choice that finds nothing leaves it waiting again a second later.
    BlankParams();
    // At second 5002 the first call ends the wait and chooses in vain, and the second begins the
    // next wait, up to 5003. Ending and beginning a wait take two separate calls.
    Advance(1);
    v.Think();
    EXPECT_EQ(v.Plan.IdleUntil, 0u);
    v.Think();
    EXPECT_EQ(v.Plan.IdleUntil, 5003u);

    // Any value other than zero would do here; it shows that no old wait is left once the plan was
    // reset.
    v.Plan.IdleUntil = 77;
    v.ResetPlanAndThink();
    EXPECT_EQ(v.Plan.IdleUntil, 0u);
}

TEST_F(ThinkTest, AVillagerThinkingAgainSeesTheGridAsItIsNow) {
    Choosable(120, 1000).NeedsZone = 31;
    // The third pass matters as much as the second: an answer remembered from the pass with the
    // zone would start the behaviour again after the cell is gone.
    for (bool zone : {false, true, false}) {
        g_CollisionMap.Clear();
        if (zone) ZoneCell(100, 100, 31, false);
        v.BehaviorStarts = 0;
        // Second 1 is long past, so Think chooses at once instead of beginning a wait.
        v.Plan.IdleUntil = 1;
        Script({0, 99});
        v.Think();
        EXPECT_EQ(v.BehaviorStarts, zone ? 1 : 0);
    }
}

// The weights 600 and 800 add up to 1400. Id 4 owns the values 0 to 599 and id 6 owns 600 to 1399,
// so the four picks test both ends of both ranges.
TEST_F(ThinkTest, ThePickWalksTheRunningSumInIdOrder) {
    Choosable(4, 600);
    Choosable(6, 800);
    EXPECT_EQ(ChooseWith(0), 4);
    EXPECT_EQ(ChooseWith(599), 4);
    EXPECT_EQ(ChooseWith(600), 6);
    EXPECT_EQ(ChooseWith(1399), 6);
    // A record that is not choosable is no candidate, whatever its weight.
    v.BehaviorParams[5].Weight = 100000;
    EXPECT_EQ(ChooseWith(0), 4);
    // Nothing to choose: nothing starts and the caption says so.
    BlankParams();
    v.BehaviorStarts = 0;
    // One value only: the pick is drawn even when there is no candidate, which the check on Left
    // confirms.
    Script({0});
    v.ChooseBehavior();
    EXPECT_EQ(v.BehaviorStarts, 0);
    EXPECT_EQ(Left(), 0u);
    EXPECT_STREQ(v.ActivityText, CTextResources::GetInstance()->GetString(eSayNothing));
}

// Each row sets one or two conditions on a single record and asks whether it can still be chosen.
// Bounds are inclusive: energy is 50, so a minimum or maximum of 50 passes while 51 and 49 fail.
// Different conditions must all hold, but time-of-day flags set together are alternatives, so
// morning plus midday passes at midday and fails in the evening.
TEST_F(ThinkTest, GatesWindowsAndRequirements) {
    using P = CBehaviorParams;
    using T = ThinkTest;
    using V = CVillager;
    // For rows where the record alone decides and the calm villager in the plain house is left as
    // it is.
    auto none = [](T&, V&) {};
    // clang-format off
    const std::vector<GateCase> cases = {
        {"no conditions", [](P&) {}, none, true},
        {"energy below its minimum", [](P& p) { p.EnergyMin = 51; }, none, false},
        {"energy at its minimum", [](P& p) { p.EnergyMin = 50; }, none, true},
        {"energy above its maximum", [](P& p) { p.EnergyMax = 49; }, none, false},
        {"energy at its maximum", [](P& p) { p.EnergyMax = 50; }, none, true},
        {"happiness window", [](P& p) { p.HappinessMin = 40, p.HappinessMax = 49; }, none, false},
        {"hunger window", [](P& p) { p.HungerMin = 51; }, none, false},
        {"health window", [](P& p) { p.HealthMax = 49; }, none, false},
        {"grime window", [](P& p) { p.GrimeMin = 60; }, none, false},
        {"bladder window", [](P& p) { p.BladderMax = 40; }, none, false},
        {"a child's row for an adult", [](P& p) { p.AgeMax = 280; }, none, false},
        {"a child's row for a child of 280", [](P& p) { p.AgeMax = 280; }, [](T&, V& w) { w.Identity.Age = 280; },
         true},
        {"an adult's row for a child of 279", [](P& p) { p.AgeMin = 280; }, [](T&, V& w) { w.Identity.Age = 279; },
         false},
        {"day at midday", [](P& p) { p.DayOnly = 1; }, none, true},
        {"day at night", [](P& p) { p.DayOnly = 1; }, [](T&, V&) { SetHour(2); },
         false},
        {"night at night", [](P& p) { p.NightOnly = 1; }, [](T&, V&) { SetHour(2); },
         true},
        {"morning at midday", [](P& p) { p.MorningOnly = 1; }, none, false},
        {"evening in the evening", [](P& p) { p.EveningOnly = 1; },
         [](T&, V&) { SetHour(18); }, true},
        {"late night at 22", [](P& p) { p.LateNightOnly = 1; },
         [](T&, V&) { SetHour(22); }, true},
        {"late night at 21.9", [](P& p) { p.LateNightOnly = 1; },
         [](T&, V&) { SetHour(21.9f); }, false},
        {"late night at 23", [](P& p) { p.LateNightOnly = 1; }, [](T&, V&) { SetHour(23); }, true},
        {"late night after midnight", [](P& p) { p.LateNightOnly = 1; }, [](T&, V&) { SetHour(1); }, false},
        {"late night while the daylight is forced on", [](P& p) { p.LateNightOnly = 1; },
         [](T&, V&) {
             // Hour 23 by itself passes the late-night gate, as a row above shows. The forced
             // daylight is the only thing that closes it here.
             SetHour(23);
             g_Daylight.ForceDaytime(600);
         },
         false},
        {"morning or midday, at midday", [](P& p) { p.MorningOnly = 1, p.MiddayOnly = 1; }, none, true},
        {"morning or midday, in the evening", [](P& p) { p.MorningOnly = 1, p.MiddayOnly = 1; },
         [](T&, V&) { SetHour(18); }, false},
        {"rain when clear", [](P& p) { p.Weather = 2; }, none, false},
        {"rain in the rain", [](P& p) { p.Weather = 2; },
         [](T&, V&) { g_Weather.Kind = eWeather_Rain; }, true},
        {"not in the rain, in the rain", [](P& p) { p.NotWeather = 2; },
         [](T&, V&) { g_Weather.Kind = eWeather_Rain; }, false},
        {"a state on that is off", [](P& p) { p.NeedsStateOn = 34; }, none, false},
        {"a state on that is on", [](P& p) { p.NeedsStateOn = 34; }, [](T&, V&) { SetState(34, true); }, true},
        {"a state off that is on", [](P& p) { p.NeedsStateOff = 4; }, [](T&, V&) { SetState(4, true); }, false},
        {"an item not owned", [](P& p) { p.NeedsItem2 = 230; }, none, false},
        {"an item owned", [](P& p) { p.NeedsItem2 = 230; }, [](T&, V&) { Own(230); }, true},
        {"the other item field", [](P& p) { p.NeedsItem = 231; }, none, false},
        {"a free slot that is taken", [](P& p) { p.FreeSlot = 20; },
         [](T&, V&) { theGameState::GetInstance()->ActivitySlots[20] = 4; }, false},
        {"a free slot that is free", [](P& p) { p.FreeSlot = 20; }, none, true},
        {"not when sick, sick", [](P&) {}, [](T&, V& w) { w.Stats.Symptoms[eSymptom_Cough] = 1; }, false},
        {"sick allowed, sick", [](P& p) { p.NotWhenSick = 0; },
         [](T&, V& w) { w.Stats.Symptoms[eSymptom_Cough] = 1; }, true},
        {"sick only, well", [](P& p) { p.NotWhenSick = 0, p.OnlyWhenSick = 1; }, none, false},
        {"the wrong symptom", [](P& p) { p.NotWhenSick = 0, p.NeedsSymptom[3] = 1; },
         [](T&, V& w) { w.Stats.Symptoms[2] = 1; }, false},
        {"the right symptom", [](P& p) { p.NotWhenSick = 0, p.NeedsSymptom[3] = 1; },
         [](T&, V& w) { w.Stats.Symptoms[3] = 1; }, true},
        {"an infection, none", [](P& p) { p.NeedsInfection = 1; }, none, false},
        {"an infection, a severe one", [](P& p) { p.NeedsInfection = 1; },
         [](T&, V& w) { w.Stats.SevereInfection = 1; }, true},
        {"a severe infection, a mild one", [](P& p) { p.NeedsSevereInfection = 1; },
         [](T&, V& w) { w.Stats.MildInfection = 1; }, false},
        {"pregnant, not", [](P& p) { p.NeedsPregnancy = 1; }, none, false},
        {"not pregnant, pregnant", [](P& p) { p.NeedsNoPregnancy = 1; },
         [](T&, V& w) { w.Stats.PregnancyStart = 400; }, false},
        {"an office career, none", [](P& p) { p.CareerCategory = 2; }, none, false},
        {"an office career, a cook", [](P& p) { p.CareerCategory = 2; }, [](T&, V& w) { w.Career.CareerId = 10; },
         false},
        {"an office career, a clerk", [](P& p) { p.CareerCategory = 2; },
         [](T&, V& w) { w.Career.CareerId = 50; }, true},
        {"not the office, a clerk", [](P& p) { p.NotCareerCategory = 2; },
         [](T&, V& w) { w.Career.CareerId = 50; }, false},
        {"a zone that is missing", [](P& p) { p.NeedsZone = 31; }, none, false},
        {"a zone with a free cell", [](P& p) { p.NeedsZone = 31; },
         [](T& t, V&) { t.ZoneCell(100, 100, 31, false); }, true},
        {"a zone with blocked cells only", [](P& p) { p.NeedsZone = 31; },
         [](T& t, V&) { t.ZoneCell(100, 100, 31, true); }, false},
        {"bed gate without a career", [](P& p) { p.NoCareerOrNoBedZone = 1; },
         [](T& t, V&) { t.ZoneCell(50, 50, 18, false); }, true},
        {"bed gate with a career and a bed", [](P& p) { p.NoCareerOrNoBedZone = 1; },
         [](T& t, V& w) {
             // Career and free bed cell together are the one combination that shuts this gate. The
             // rows before and after take away one of the two and pass.
             w.Career.CareerId = 50;
             t.ZoneCell(50, 50, 18, false);
         },
         false},
        {"bed gate with a career and no bed", [](P& p) { p.NoCareerOrNoBedZone = 1; },
         [](T&, V& w) { w.Career.CareerId = 50; }, true},
    };
    // clang-format on
    for (const GateCase& c : cases) {
        // Everything a row may have changed is put back first: records, villager, states, hour and
        // weather, belongings, slots and map. A new kind of condition needs its own reset here, or
        // a row's result will depend on the rows above it.
        BlankParams();
        Calm(v);
        ClearHouseStates();
        ClearSky();
        for (uint8_t& owned : CInventory::Owned) owned = 0;
        // -1 marks a free slot; the row for a taken slot writes 4 there.
        for (int32_t& slot : gs->ActivitySlots) slot = -1;
        g_CollisionMap.Clear();
        // A record from Choosable refuses the sick from the start, which is why the row with an
        // empty record function fails for a cough. Rows about symptoms therefore clear NotWhenSick
        // before they test anything else.
        c.record(Choosable(120, 1000));
        c.house(*this, v);
        EXPECT_EQ(IsCandidate(), c.candidate) << c.what;
    }
}

TEST_F(ThinkTest, TheTablesOwnRowsChooseAsTabled) {
    // Two zero draws for each record are laid ready before the table is built, so that its random
    // parts come out fixed.
    Script(std::vector<int>(2 * eBehavior_NumberOf, 0));
    v.InitBehaviorParams();
    // Closes every other record and leaves the wanted one as the table set it. This spoils the
    // table, so InitBehaviorParams must run again before another id is asked about.
    auto candidateAlone = [&](int id) {
        for (int other = 0; other < eBehavior_NumberOf; ++other)
            if (other != id) v.BehaviorParams[other].Choosable = 0;
        return IsCandidate();
    };
    // Getting a drink may be chosen while sick; brushing teeth may not.
    v.Stats.Symptoms[eSymptom_SoreThroat] = 1;
    EXPECT_TRUE(candidateAlone(eBehavior_GettingADrink));
    v.InitBehaviorParams();
    SetHour(19);
    CVillagerStats& s = v.Stats;
    // Hour, hunger, grime and place are set so that brushing teeth passes its other conditions.
    // The sore throat alone then decides between the refusal here and the success a few lines
    // down.
    s.Hunger = 20, s.Grime = 30;
    Place(494);
    EXPECT_FALSE(candidateAlone(eBehavior_BrushingTeeth));
    v.InitBehaviorParams();
    s.Symptoms[eSymptom_SoreThroat] = 0;
    EXPECT_TRUE(candidateAlone(eBehavior_BrushingTeeth));
    // Sick again for the next three checks, which go through sickness alone, sickness with
    // infection, and infection alone.
    s.Symptoms[eSymptom_SoreThroat] = 1;
    // Feeling very sick needs both the sickness and an infection.
    v.InitBehaviorParams();
    EXPECT_FALSE(candidateAlone(eBehavior_FeelingVerySick));
    v.InitBehaviorParams();
    s.MildInfection = 1;
    EXPECT_TRUE(candidateAlone(eBehavior_FeelingVerySick));
    v.InitBehaviorParams();
    // The mild infection is still set; only the sickness is taken away.
    s.Symptoms[eSymptom_SoreThroat] = 0;
    EXPECT_FALSE(candidateAlone(eBehavior_FeelingVerySick));
    // Sleeping in any bed: anyone without a career; with one only while no bed is free.
    v.InitBehaviorParams();
    SetHour(1);
    s.Energy = 30;
    EXPECT_TRUE(candidateAlone(eBehavior_GettingSomeSleepAnyBed));
    v.InitBehaviorParams();
    // There is no free cell of zone 18 on the map yet, so the career alone does not close the
    // record.
    v.Career.CareerId = 100;
    EXPECT_TRUE(candidateAlone(eBehavior_GettingSomeSleepAnyBed));
    v.InitBehaviorParams();
    // The free bed cell is the only change since the last check, and together with the career it
    // rules the record out.
    ZoneCell(60, 60, 18, false);
    EXPECT_FALSE(candidateAlone(eBehavior_GettingSomeSleepAnyBed));
}

// A matching rule turns the base of 100 into 300 or into 25, and no second rule is applied on top.
// Urgent bounds are strict: with energy at 50, a bound of 49 triples the weight and a bound of 50
// leaves it at 100.
TEST_F(ThinkTest, OneWeightRuleAppliesTheFirstThatMatches) {
    struct WeightCase {
        const char* what;
        std::function<void(CBehaviorParams&, CVillager&)> set;
        int weight;  // of a base of 100
    };
    // clang-format off
    const std::vector<WeightCase> cases = {
        {"no rule", [](CBehaviorParams&, CVillager&) {}, 100},
        {"energy above its bound", [](CBehaviorParams& p, CVillager&) { p.UrgentEnergyAbove = 49; }, 300},
        {"energy at its bound", [](CBehaviorParams& p, CVillager&) { p.UrgentEnergyAbove = 50; }, 100},
        {"hunger below its bound", [](CBehaviorParams& p, CVillager&) { p.UrgentHungerBelow = 51; }, 300},
        {"health below", [](CBehaviorParams& p, CVillager&) { p.UrgentHealthBelow = 60; }, 300},
        {"grime above", [](CBehaviorParams& p, CVillager&) { p.UrgentGrimeAbove = 40; }, 300},
        {"bladder above", [](CBehaviorParams& p, CVillager&) { p.UrgentBladderAbove = 40; }, 300},
        {"happiness below", [](CBehaviorParams& p, CVillager&) { p.UrgentHappinessBelow = 60; }, 300},
        {"a symptom row", [](CBehaviorParams& p, CVillager& w) {
             // NotWhenSick has to go, or the symptom would rule the record out before its weight
             // is looked at.
             p.NotWhenSick = 0, p.NeedsSymptom[1] = 1;
             w.Stats.Symptoms[1] = 1;
         }, 300},
        {"liked trait, liked", [](CBehaviorParams& p, CVillager& w) {
             p.LikedTrait = 57;
             w.Likes.Add(57);
         }, 300},
        {"disliked trait, disliked", [](CBehaviorParams& p, CVillager& w) {
             p.DislikedTrait = 2;
             w.Dislikes.Add(2);
         }, 300},
        {"both, counted once", [](CBehaviorParams& p, CVillager& w) {
             // Two matches still give 300, not 100 * 3 * 3 = 900.
             p.LikedTrait = 57, p.DislikedTrait = 2;
             w.Likes.Add(57);
             w.Dislikes.Add(2);
         }, 300},
        {"liked trait, disliked", [](CBehaviorParams& p, CVillager& w) {
             // The villager dislikes what the record expects to be liked: 100 / 4 = 25. The next
             // row is the mirror image and gives the same.
             p.LikedTrait = 57;
             w.Dislikes.Add(57);
         }, 25},
        {"disliked trait, liked", [](CBehaviorParams& p, CVillager& w) {
             p.DislikedTrait = 2;
             w.Likes.Add(2);
         }, 25},
        {"urgent wins over a dislike", [](CBehaviorParams& p, CVillager& w) {
             // Energy 50 is above 10, so the weight is tripled and the dislike is not considered.
             // Applying both would give 75.
             p.LikedTrait = 57, p.UrgentEnergyAbove = 10;
             w.Dislikes.Add(57);
         }, 300},
    };
    // clang-format on
    for (const WeightCase& c : cases) {
        BlankParams();
        // The rows depend on starting without the likes, dislikes and symptoms of the row before.
        // A dislike of 2 left over, for example, would turn the 25 of the "disliked trait, liked"
        // row into 300.
        Calm(v);
        c.set(Choosable(100, 100), v);
        // The second record must stay open to the sick, or the symptom row would have nothing for
        // the value 300 to land on.
        Choosable(200, 1000).NotWhenSick = 0;
        // The first candidate's weight w: r = w - 1 picks it, r = w the next one.
        EXPECT_EQ(ChooseWith(c.weight - 1), 100) << c.what;
        EXPECT_EQ(ChooseWith(c.weight), 200) << c.what;
    }
}

TEST_F(ThinkTest, CareerWorkCountsTripleInWorkingHours) {
    v.Career.CareerId = 50;  // office
    Choosable(eBehavior_WorkingInOffice, 100);
    Choosable(200, 1000);
    // By day the work weighs 100 * 3 = 300 and owns 0 to 299. After the change to evening it owns
    // just 0 to 99.
    EXPECT_EQ(ChooseWith(299), eBehavior_WorkingInOffice);
    EXPECT_EQ(ChooseWith(300), 200);
    SetHour(18);  // evening: not working hours
    EXPECT_EQ(ChooseWith(99), eBehavior_WorkingInOffice);
    EXPECT_EQ(ChooseWith(100), 200);
    SetHour(2);
    EXPECT_EQ(ChooseWith(100), 200);
}

TEST_F(ThinkTest, AWeightDividedToZeroIsNeverPicked) {
    // Whole-number division makes 3 / 4 = 0, so the record passes its gates but has no share in
    // the sum.
    Choosable(100, 3).LikedTrait = 57;
    v.Dislikes.Add(57);
    v.BehaviorStarts = 0;
    ChooseWith(0);
    EXPECT_EQ(v.BehaviorStarts, 0);  // the only candidate weighs 0: nothing starts
    Choosable(200, 10);
    // Id 200 owns all of 0 to 9. The value 0 is the critical one, since a walk that accepted an
    // empty range would stop at id 100.
    for (int r : {0, 5, 9}) EXPECT_EQ(ChooseWith(r), 200);
}

// The negative weight must count as 0, so the value 0 falls on id 200. The other two add up to
// 4,000,000,000, more than the 2,147,483,647 a signed 32-bit sum can hold, yet both ids must stay
// within reach: 200 at the low end and 300 at a draw of 32767.
TEST_F(ThinkTest, ADamagedWeightNeitherOverflowsNorCountsBelowZero) {
    Choosable(100, -5000);
    Choosable(200, 2000000000);
    Choosable(300, 2000000000);
    EXPECT_EQ(ChooseWith(0), 200);
    EXPECT_EQ(ChooseWith(32767), 300);
}

TEST_F(ThinkTest, TheFamilyEmailRule) {
    g_BehaviorTable.Register(eBehavior_SendingEmail, SeeCatchingUp);
    Choosable(4, 600);
    // One second before the clock's 5000. Age 360 in the next line is the youngest that qualifies.
    gs->NextFamilyEmailTime = 4999;  // due
    v.Identity.Age = 360;
    EXPECT_EQ(ChooseWith(14), eBehavior_SendingEmail);  // the e-mail roll, then the start's
    EXPECT_EQ(Left(), 0u);
    // 0 and not -1: the e-mail script did run, and outside a catch-up.
    EXPECT_EQ(g_catchingUpSeen, 0);
    // A roll of 15 just fails, so the choice goes on and the 0 becomes the pick, which falls on id
    // 4.
    Script({15, 0, 99});
    v.ChooseBehavior();
    EXPECT_EQ(v.CurrentBehavior, 4);

    // Too young: no e-mail roll at all.
    v.Identity.Age = 359;
    // With a roll, 14 would have sent the e-mail. Here it is the pick itself, within the 600 of id
    // 4, and both values are used up.
    Script({14, 99});
    v.ChooseBehavior();
    EXPECT_EQ(v.CurrentBehavior, 4);
    EXPECT_EQ(Left(), 0u);

    // Not yet due at the second itself.
    v.Identity.Age = 360;
    gs->NextFamilyEmailTime = 5000;
    // If the rule already held at second 5000, the 0 would be a winning roll and the e-mail would
    // start.
    Script({0, 99});
    v.ChooseBehavior();
    EXPECT_EQ(v.CurrentBehavior, 4);

    // In 15 of 100 choices once due.
    gs->NextFamilyEmailTime = 100;
    int sent = 0;
    // Rolls 0 to 14 send and 15 to 99 do not. The due time is set once before the loop, because
    // starting the behaviour with the test's script does not move it on.
    for (int roll = 0; roll < 100; ++roll) {
        Script({roll, 0, 99});
        v.ChooseBehavior();
        if (v.CurrentBehavior == eBehavior_SendingEmail) ++sent;
    }
    EXPECT_EQ(sent, 15);

    // Never while catching up: the roll is made, the choice goes on.
    gs->CatchingUp = 1;
    // The first 0 would win the roll if the flag were not set. All three values are used: roll,
    // pick and start.
    Script({0, 0, 99});
    v.ChooseBehavior();
    EXPECT_EQ(v.CurrentBehavior, 4);
    EXPECT_EQ(Left(), 0u);
}

TEST_F(ThinkTest, TheCatchUpChoosesWithoutTheEmailAndPutsTheVillagerOnFreeGround) {
    // The script sees the flag at 1 while FastForward chooses, and the check after the call finds
    // it back at 0.
    g_BehaviorTable.Register(4, SeeCatchingUp);
    Choosable(4, 600);
    gs->NextFamilyEmailTime = 100;  // due, but never during the catch-up
    v.SetFeetPosition(800, 800);
    // The feet at 800, 800 are in cell 800 / 8 = 100 each way, which is now blocked, so the
    // villager has to be moved.
    g_CollisionMap.EncodeCell(800 / 8, 800 / 8, true, eTerrain_IndoorFloor, 0, 0, 0);
    // A fixed seed in place of a script of values, so that each run draws the same numbers.
    platform::RandSeed(99);
    v.FastForward();
    EXPECT_EQ(g_catchingUpSeen, 1);
    EXPECT_EQ(gs->CatchingUp, 0);
    EXPECT_EQ(v.CurrentBehavior, 4);
    // A script that queues nothing leaves the plan empty: ten choices.
    EXPECT_EQ(v.BehaviorStarts, 10);
    const qevPoint feet = v.GetFeetPosition();
    EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
    EXPECT_TRUE(v.Plan.IsEmpty());

    // Children are kept off the water; grown-ups may stand in it.
    g_CollisionMap.EncodeCell(600 / 8, 600 / 8, false, eTerrain_Water, 0, 0, 0);
    // Without a candidate no behaviour can move the villager, so where it ends up depends on the
    // ground rule alone.
    BlankParams();
    v.SetFeetPosition(600, 600);
    v.FastForward();
    EXPECT_EQ(g_CollisionMap.GetTerrain(v.GetFeetPosition().x, v.GetFeetPosition().y), eTerrain_Water);
    v.Identity.Age = 200;
    // Back into the same water cell, so the age of 200 is the only difference from the run before.
    v.SetFeetPosition(600, 600);
    v.FastForward();
    EXPECT_NE(g_CollisionMap.GetTerrain(v.GetFeetPosition().x, v.GetFeetPosition().y), eTerrain_Water);
}

TEST_F(ThinkTest, CareerWorkPerAgeUnitDrawsInProportionToTheWorkWeight) {
    // draws is the number of random values the call uses up, which equals its number of work
    // chances.
    struct CareerCase {
        const char* what;
        int careerId;
        int work;
        int weight;
        bool sick;
        bool pregnant;
        int draws;
    };
    // There is one draw per full 400 of weight: 45000 / 400 gives 112, 1200 / 400 gives 3 and 399
    // gives none. Sickness leaves an eighth, 112 / 8 = 14, and pregnancy leaves nothing.
    const std::vector<CareerCase> cases = {
        {"office at the maximum weight", 50, eBehavior_WorkingInOffice, 45000, false, false, 112},
        {"the same while sick", 50, eBehavior_WorkingInOffice, 45000, true, false, 14},
        {"the same while pregnant", 50, eBehavior_WorkingInOffice, 45000, false, true, 0},
        {"a typical weight", 10, eBehavior_KitchenCareer, 500, false, false, 1},
        {"below one work chance", 100, eBehavior_BusyInWorkshop, 399, false, false, 0},
        {"the workshop", 100, eBehavior_BusyInWorkshop, 1200, false, false, 3},
        {"only the career's own work counts", 100, eBehavior_KitchenCareer, 45000, false, false, 3},
        {"no career", -1, eBehavior_WorkingInOffice, 45000, false, false, 0},
        {"a damaged weight counts as the maximum", 50, eBehavior_WorkingInOffice, 2000000000, false, false, 112},
    };
    for (const CareerCase& c : cases) {
        Script(std::vector<int>(200, 1));  // qevRandom(6) of 1: no work cycle runs
        // Must come before the flags below, as it removes the sickness or pregnancy of the
        // previous row.
        Calm(v);
        v.Career.CareerId = c.careerId;
        v.BehaviorParams[c.work].Weight = c.weight;
        if (c.sick) v.Stats.Symptoms[eSymptom_Cough] = 1;
        if (c.pregnant) v.Stats.PregnancyStart = 400;
        v.CareerWorkPerAgeUnit();
        EXPECT_EQ(200 - Left(), size_t(c.draws)) << c.what;
        // The row about the career's own work relies on this: the workshop is back at 1500, so it
        // gets 1500 / 400 = 3 draws however heavy the kitchen work is.
        v.BehaviorParams[c.work].Weight = 1500;
    }
    // A draw of 0 works a paid cycle.
    Calm(v);
    v.Career.CareerId = 50;
    v.Career.Level = 0;
    v.BehaviorParams[eBehavior_WorkingInOffice].Weight = 800;
    const int progress = v.Career.Progress;
    // A weight of 800 gives two draws. The 0 works a cycle and the 1 does not, so progress must
    // have changed after the call.
    Script({0, 1});
    v.CareerWorkPerAgeUnit();
    EXPECT_NE(v.Career.Progress, progress);
}

TEST_F(ThinkTest, OneTimeGameFlags) {
    // Counts the queued requests for one tip. A Scene of -1 marks an empty place, whose Tip is not
    // to be looked at.
    auto queued = [](int tip) {
        int n = 0;
        for (int i = 0; i < CTipManager::kQueueSize; ++i)
            if (g_TipManager.GetRequest(i).Scene != -1 && g_TipManager.GetRequest(i).Tip == tip) ++n;
        return n;
    };
    g_TipManager.Reset();
    // Kind 7 queues a tip and sets no flag, as the loop over all records confirms.
    SetOneTimeGameFlag(7);
    EXPECT_EQ(queued(eTTipStandAloneWorkFail), 1);
    for (const CGameFlagRecord& r : gs->GameFlags) EXPECT_EQ(r.Flag, 0);
    // Kinds 8 to 19 each set the record with their own number.
    for (int kind = 8; kind <= 19; ++kind) {
        SetOneTimeGameFlag(kind);
        EXPECT_EQ(gs->GameFlags[kind].Flag, 1) << kind;
    }
    EXPECT_TRUE(CGoalTracker::IsUnlocked(31));
    // Kept to show that the refused kinds below do not advance the goal either.
    const int before = CGoalTracker::Entries[31].Progress;
    // 6 and 20 lie just outside the accepted kinds 7 to 19; -1 and 1000 lie far outside. None may
    // set a flag, advance the goal or queue a tip.
    for (int kind : {-1, 0, 6, 20, 21, 1000}) SetOneTimeGameFlag(kind);
    for (int kind : {0, 6, 20, 21}) EXPECT_EQ(gs->GameFlags[kind].Flag, 0) << kind;
    EXPECT_EQ(CGoalTracker::Entries[31].Progress, before);
    int requests = 0;
    for (int i = 0; i < CTipManager::kQueueSize; ++i)
        if (g_TipManager.GetRequest(i).Scene != -1) ++requests;
    // The one request is that of kind 7, so neither the flag kinds nor the refused ones queued
    // any.
    EXPECT_EQ(requests, 1);
    g_TipManager.Reset();
}

TEST_F(ThinkTest, NoCareerOrNoBedZoneAndAiming) {
    EXPECT_TRUE(v.NoCareerOrNoZone18());
    v.Career.CareerId = 5;
    EXPECT_TRUE(v.NoCareerOrNoZone18());
    // Having a career is not enough for the answer to change; it takes the free cell of zone 18 as
    // well.
    ZoneCell(10, 10, 18, false);
    EXPECT_FALSE(v.NoCareerOrNoZone18());

    v.SetFeetPosition(500, 500);
    // From 500, 500 the target is 300 to the right and 200 up. Y grows downwards, so VelY is
    // negative, and the larger distance must give the larger speed.
    v.AimAt(800, 300, 200);
    EXPECT_GT(v.VelX, 0);
    EXPECT_LT(v.VelY, 0);
    EXPECT_GT(v.VelX, -v.VelY);  // 300 across, 200 up
}
