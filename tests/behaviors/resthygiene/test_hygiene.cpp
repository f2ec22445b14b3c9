// The bathroom: the sink chooser (preference, wrap, claim and complaint), every sink
// script's plan at its sink draw by draw, the fixed sinks that ask nobody, and washing
// feet on either shower seat.
#include <cstring>
#include <functional>

#include "RestHygieneFixture.h"
#include "core/eSound.h"
#include "villagers/eHealth.h"

namespace {

using Script = void (*)(CVillager&);

// Owning this item raises the number of sinks the chooser works with from two to four.
constexpr int kSecondBathroom = 230;
// Zone and tap of each sink, both indexed by sink 0 to 3 and kept in step: sink 1 is zone 33 with
// tap 2. The matching claim is slot eActivitySlot_Sink1 plus the same index, so the order here has
// to follow the order of the slots.
const int kSinkZone[4] = {32, 33, 110, 111};
const int kSinkWater[4] = {1, 2, 75, 76};

// Fills in the flag that stays false in these plans. Only washing feet passes a speed other than
// 0, for its sitting and resting animations.
void Anim(CPlan& p, uint32_t seconds, const char* name, float speed = 0.0f) {
    p.AddAnimByName(seconds, name, false, speed);
}
void Sound(CPlan& p, int id) { p.AddSound(id, 1.0f, 2); }

// A sink script at sink 1 (a villager of name index 1, one bathroom): the draws after the
// caption's, and the steps after the walk to the sink.
struct SinkCase {
    // One row of the table. The test puts captionDraws first, then its own draw for the cell, then
    // draws, because the scripts ask for random numbers in that order. An empty captionDraws means
    // the caption is fixed and no number is spent on it. A script that ignores the tap leaves the
    // water argument of expect unnamed.
    const char* name;
    Script script;
    int gender;
    std::vector<int> captionDraws;
    const char* caption;
    std::vector<int> draws;
    std::function<void(CPlan&, int water)> expect;
};

// Found by googletest through the namespace of SinkCase, so it has to stay beside the type. It
// lets a failing row show its name.
void PrintTo(const SinkCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const SinkCase kSinkCases[] = {
    {"washing hands", Behavior::WashingHands, eGender_Male, {1}, "Washing hands", {2, 0},
     [](CPlan& p, int water) {
         // Each wash lasts 2 seconds plus its draw, so the draws 2 and 0 give 4 and 2. The tap is
         // switched on again before the second wash, and the sink is released before the grime
         // goes down.
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         p.AddWork(4);
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         p.AddWork(2);
         p.AddIdle(1, 13);
         p.AddReleaseSlots();
         p.AddGrimeDown(3);
     }},
    {"make-up", Behavior::PuttingOnCosmetics, eGender_Female, {1}, "Putting on beauty mask", {0, 1, 2},
     [](CPlan& p, int) {
         // The three draws 0, 1 and 2 give work 2 + 0, twirl 1 + 1 and work 2 + 2. The head
         // movements after them have fixed lengths and take no draw.
         p.AddIdle(1, 13);
         p.AddWork(2);
         p.AddJoyTwirl(2);
         p.AddWork(4);
         p.AddIdle(1, 13);
         Anim(p, 2, "HeadUpEyeCloseE");
         Anim(p, 2, "HeadUpEyeCloseW");
         Anim(p, 2, "HeadUpEyeCloseE");
         p.AddReleaseSlots();
         p.AddMoodUp(1);
     }},
    {"aftershave", Behavior::PuttingOnCosmetics, eGender_Male, {1}, "Putting on aftershave", {2, 0, 0, 1},
     [](CPlan& p, int) {
         // The same script as the make-up row, branching on gender. The man draws a fourth number
         // for the closing idle, 1 + 1 = 2, where the woman tilts her head instead.
         p.AddIdle(1, 13);
         p.AddWork(4);
         p.AddJoyTwirl(1);
         p.AddWork(2);
         p.AddIdle(1, 13);
         p.AddIdle(2, 16);
         p.AddReleaseSlots();
         p.AddMoodUp(1);
     }},
    {"flossing", Behavior::Flossing, eGender_Female, {}, "Flossing", {2, 4, 0, 0, 1},
     [](CPlan& p, int) {
         // Idles are 1 plus the draw and works 2 plus the draw: 2, 4, 0, 0, 1 become idle 3, work
         // 6, idle 1, work 2, idle 2. The second work and the idle after it belong to this sink;
         // the first sink has a shorter plan, tested further down.
         p.AddIdle(3, 13);
         p.AddWork(6);
         p.AddIdle(1, 13);
         p.AddWork(2);
         p.AddIdle(2, 13);
         p.AddReleaseSlots();
         p.AddGrimeDown(3);
     }},
    {"brushing hair", Behavior::BrushingHair, eGender_Female, {}, "Brushing hair", {},
     [](CPlan& p, int) {
         // No draws at all, so the lengths are constants. At this sink the bends are silent; at
         // the first sink a drawer sound follows each of them.
         p.AddBend(1, 0);
         p.AddWork(1);
         for (int i = 0; i < 4; ++i) {
             Sound(p, eSound_Brush);
             Anim(p, 2, "HandUpSouth");
         }
         p.AddBend(1, 0);
         p.AddWork(1);
         p.AddReleaseSlots();
         p.AddGrimeDown(3);
     }},
    {"washing hair", Behavior::WashingHair, eGender_Male, {}, "Washing hair", {},
     [](CPlan& p, int water) {
         // Also without draws. The tap comes on before each of the two washes, and the grime drops
         // by 15, the largest drop in this table.
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         Anim(p, 2, "HeadUpEyeCloseE");
         Anim(p, 3, "WashHair");
         p.AddHouseStateOn(water);
         Anim(p, 1, "HeadUpEyeCloseW");
         Anim(p, 3, "WashHair");
         p.AddIdle(1, 13);
         p.AddReleaseSlots();
         p.AddGrimeDown(15);
     }},
    {"shaving", Behavior::Shaving, eGender_Male, {}, "Shaving", {1},
     [](CPlan& p, int water) {
         // The single draw sets the last idle, 1 + 1 = 2. The steps up to that point are the same
         // for the woman in the next row.
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         Anim(p, 3, "Sweeping");
         p.AddHouseStateOn(water);
         Anim(p, 3, "Sweeping");
         p.AddIdle(1, 13);
         p.AddIdle(2, 16);
         p.AddStopSounds();
         p.AddReleaseSlots();
         p.AddGrimeDown(3);
     }},
    {"removing make-up", Behavior::Shaving, eGender_Female, {}, "Removing makeup", {0},
     [](CPlan& p, int water) {
         // Shaving run by a woman: the caption changes, and the closing idle becomes a raised hand
         // of 1 + 0 = 1 second.
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         Anim(p, 3, "Sweeping");
         p.AddHouseStateOn(water);
         Anim(p, 3, "Sweeping");
         p.AddIdle(1, 13);
         Anim(p, 1, "HandUpSouth");
         p.AddStopSounds();
         p.AddReleaseSlots();
         p.AddGrimeDown(3);
     }},
    {"gargling", Behavior::Gargle, eGender_Female, {}, "Gargling", {1},
     [](CPlan& p, int water) {
         // The tap runs once, before the two gargles, unlike the washing scripts that switch it on
         // twice.
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         for (int i = 0; i < 2; ++i) {
             Sound(p, eSound_Gargle);
             Anim(p, 2, "HeadUpOpenEW");
         }
         p.AddIdle(2, 13);
         p.AddIdle(2, 16);
         p.AddStopSounds();
         p.AddReleaseSlots();
         p.AddGrimeDown(1);
     }},
    {"eye drops", Behavior::PuttingInEyeDrops, eGender_Male, {}, "Putting in eye drops", {1, 0},
     [](CPlan& p, int) {
         // No tap step here, and the reward is energy instead of less grime.
         p.AddIdle(1, 13);
         p.AddWork(1);
         Anim(p, 1, "HeadUpOpenE");
         for (int i = 0; i < 2; ++i) {
             Sound(p, eSound_Drip);
             p.AddHop(5);
             Anim(p, 1, "HeadUpOpenW");
         }
         p.AddIdle(3, 16);
         p.AddWork(1);
         p.AddIdle(1, 13);
         p.AddIdle(1, 16);
         p.AddStopSounds();
         p.AddReleaseSlots();
         p.AddEnergyUp(2);
     }},
    {"pimple", Behavior::SqueezingPimple, eGender_Female, {}, "Squeezing a pimple", {3, 1, 0, 9},
     [](CPlan& p, int) {
         // The draws are pose 2 + 3 = 5, work 1 + 1 = 2, idle 2 + 0 = 2, then the chance of being
         // hurt. This script adds grime, and it does so before the sink is released.
         p.AddIdle(1, 13);
         Sound(p, eSound_HmmFemale1);
         for (int i = 0; i < 3; ++i) p.AddHop(5);
         p.AddPose(5, 0, 3, 0);
         p.AddBend(1, 0);
         p.AddWork(2);
         Sound(p, eSound_Wrapper);
         p.AddWork(2);
         p.AddIdle(2, 16);
         p.AddGrimeUp(3);
         p.AddHealthDown(1);  // 9 < 10
         p.AddStopSounds();
         p.AddReleaseSlots();
     }},
    {"pimple, unhurt", Behavior::SqueezingPimple, eGender_Male, {}, "Squeezing a pimple", {0, 0, 1, 10},
     [](CPlan& p, int) {
         // The same script with a man's voice: pose 2 + 0, work 1 + 0, idle 2 + 1. The last draw
         // of 10 sits exactly on the limit and is not below it, so no health step may appear.
         p.AddIdle(1, 13);
         Sound(p, eSound_HmmMale1);
         for (int i = 0; i < 3; ++i) p.AddHop(5);
         p.AddPose(2, 0, 3, 0);
         p.AddBend(1, 0);
         p.AddWork(1);
         Sound(p, eSound_Wrapper);
         p.AddWork(2);
         p.AddIdle(3, 16);
         p.AddGrimeUp(3);
         p.AddStopSounds();
         p.AddReleaseSlots();
     }},
    {"admiring", Behavior::AdmiringSelf, eGender_Male, {}, "Admiring self", {1, 0, 0, 1},
     [](CPlan& p, int) {
         // The same voice sounds twice, and the plan ends without changing any stat.
         p.AddPose(2, 0, 3, 3);
         Sound(p, eSound_HmmMale1);
         p.AddJoyTwirl(2);
         p.AddPose(1, 0, 0, 0);
         Sound(p, eSound_HmmMale1);
         Anim(p, 2, "GoRoundCW");
         p.AddPose(1, 0, 3, 3);
         Anim(p, 2, "HandUpSouth");
         p.AddIdle(2, 16);
         p.AddStopSounds();
         p.AddReleaseSlots();
     }},
    {"deodorant", Behavior::ApplyingDeo, eGender_Female, {}, "Applying deodorant", {1},
     [](CPlan& p, int) {
         // Only one number is drawn after the cell; the two sprays have fixed lengths.
         p.AddIdle(2, 13);
         Sound(p, eSound_Spray);
         Anim(p, 2, "HandUpSouth");
         Sound(p, eSound_Spray);
         Anim(p, 2, "HandUpSouth");
         p.AddIdle(3, 16);
         p.AddReleaseSlots();
         p.AddGrimeDown(3);
     }},
    {"drink of water", Behavior::GettingDrinkOfWater, eGender_Male, {}, "Getting a drink of water", {},
     [](CPlan& p, int water) {
         // Nothing is drawn after the cell. The hunger step comes before the release here, while
         // the washing rows release the sink first and then apply their effect.
         p.AddIdle(1, 13);
         p.AddHouseStateOn(water);
         p.AddWork(4);
         Sound(p, eSound_Sip);
         p.AddWork(3);
         p.AddIdle(1, 13);
         p.AddHungerDown(1);
         p.AddReleaseSlots();
     }},
};
// clang-format on

class SinkScriptTest : public RestHygieneTest, public ::testing::WithParamInterface<SinkCase> {};

}  // namespace

// Runs one row through the real script and compares the caption, the claim and the whole plan. The
// plan is only queued, not carried out, which is why the slot must already be held when the script
// returns.
TEST_P(SinkScriptTest, ClaimsItsSinkAndQueuesItsSteps) {
    SKIP_WITHOUT_HOUSE();
    const SinkCase& c = GetParam();
    CVillager& v = Member(4, c.gender, 1);  // (1 + 10) mod 2: sink 1
    // The pimple script is the one row whose walk to the sink carries 350 in place of 200.
    const bool pimple = c.script == Behavior::SqueezingPimple;
    std::vector<int> draws = c.captionDraws;
    draws.push_back(5);  // the cell of the sink's zone
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    // The cell given here has to equal the 5 pushed into the draws, or the two walks would end at
    // different points.
    ExpectSpot(kSinkZone[1], 5, pimple ? 350 : 200);
    c.expect(Expect(), kSinkWater[1]);

    Run(v, draws, c.script);

    EXPECT_STREQ(v.ActivityText, c.caption);
    EXPECT_EQ(Slot(eActivitySlot_Sink2), 4) << "claimed at once";
    // The other sink must stay free, -1, so that a script claiming both would fail.
    EXPECT_EQ(Slot(eActivitySlot_Sink1), -1);
    ExpectPlan(v);
}

INSTANTIATE_TEST_SUITE_P(Sinks, SinkScriptTest, ::testing::ValuesIn(kSinkCases));

// One situation for the chooser. The entries of taken are slot numbers, 35 to 38, while sink is an
// index from 0 to 3, so slot 36 stands for sink 1.
struct ChoiceCase {
    bool secondBathroom;
    int nameIndex;
    std::vector<int> taken;
    int sink;  // -1: none free
};

// Prints how many slots are taken and not which ones, so two rows can print alike.
static void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << (c.secondBathroom ? "four sinks" : "two sinks") << ", name " << c.nameIndex << ", " << c.taken.size()
        << " taken";
}

class SinkChooserTest : public RestHygieneTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SinkChooserTest, PreferredSinkThenTheNextFreeOne) {
    SKIP_WITHOUT_HOUSE();
    const ChoiceCase& c = GetParam();
    // Has to come before the run, since the ownership decides whether the name is reduced modulo 2
    // or modulo 4.
    if (c.secondBathroom) OwnItem(kSecondBathroom);
    // Villager 9 holds the slots, so a claim by villager 2 can be told apart from one that was
    // there before.
    for (int slot : c.taken) Slot(slot) = 9;
    CVillager& v = Member(2, eGender_Female, c.nameIndex);
    // The caption (face), the cell and the two washes; a complaint draws only its cell.
    Run(v, c.sink < 0 ? std::vector<int>{0} : std::vector<int>{0, 0, 0, 0}, Behavior::WashingHands);
    const auto steps = Steps(v);
    // Step 0 is the leading step and step 1 the walk. The walk's target is looked up in the
    // collision map, which shows the sink chosen without naming the exact cell.
    ASSERT_GE(steps.size(), 2u);
    const int zone = g_CollisionMap.GetCellInfoAt(steps[1].Arg2, steps[1].Arg3).Zone;
    if (c.sink < 0) {
        EXPECT_STREQ(v.ActivityText, "There's no bathroom available");
        // Zone 40 is where the villager goes to complain. None of the four slots may carry its
        // number afterwards.
        EXPECT_EQ(zone, 40);
        for (int slot = eActivitySlot_Sink1; slot <= eActivitySlot_Sink4; ++slot) EXPECT_NE(Slot(slot), 2);
        return;
    }
    EXPECT_STREQ(v.ActivityText, "Washing face");
    EXPECT_EQ(zone, kSinkZone[c.sink]);
    EXPECT_EQ(Slot(eActivitySlot_Sink1 + c.sink), 2);
    // Behind the leading step, the walk and an idle, step 3 switches on the tap, which must belong
    // to the sink that was chosen.
    EXPECT_EQ(steps[3].Target, kSinkWater[c.sink]);
}

// Rows cover the preference, the step to the next sink, the wrap and the full house. With four
// sinks and name 3 the preference is (3 + 10) mod 4 = 1; slots 36 and 37 block sinks 1 and 2, so
// the search ends at sink 3.
INSTANTIATE_TEST_SUITE_P(Choices, SinkChooserTest,
                         ::testing::Values(ChoiceCase{false, 1, {}, 1},         // (1 + 10) mod 2
                                           ChoiceCase{true, 1, {}, 3},          // (1 + 10) mod 4
                                           ChoiceCase{false, 2, {}, 0},         // (2 + 10) mod 2
                                           ChoiceCase{false, 1, {36}, 0},       // wraps to the first
                                           ChoiceCase{true, 3, {36, 37}, 3},    // prefers 1, gets 3
                                           ChoiceCase{true, 1, {38}, 0},        // wraps from 3 to 0
                                           ChoiceCase{false, 1, {35, 36}, -1},  // both taken
                                           ChoiceCase{true, 1, {35, 36, 37, 38}, -1}));

// Every chooser script complains in its own words when the sinks are all taken, and
// changes nothing else.
TEST_F(RestHygieneTest, EverySinkTakenGivesTheComplaint) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        Script script;
        const char* complaint;
    };
    // Ten of the twelve scripts share one complaint; washing hands and the drink of water have
    // their own.
    const Case cases[] = {{Behavior::WashingHands, "There's no bathroom available"},
                          {Behavior::GettingDrinkOfWater, "Occupied..."},
                          {Behavior::PuttingOnCosmetics, "No sinks available"},
                          {Behavior::Flossing, "No sinks available"},
                          {Behavior::BrushingHair, "No sinks available"},
                          {Behavior::WashingHair, "No sinks available"},
                          {Behavior::Shaving, "No sinks available"},
                          {Behavior::Gargle, "No sinks available"},
                          {Behavior::PuttingInEyeDrops, "No sinks available"},
                          {Behavior::SqueezingPimple, "No sinks available"},
                          {Behavior::AdmiringSelf, "No sinks available"},
                          {Behavior::ApplyingDeo, "No sinks available"}};
    for (const Case& c : cases) {
        // Both genders run each script, because some scripts branch on gender and because the
        // voice of the complaint depends on it.
        for (int gender : {eGender_Male, eGender_Female}) {
            SCOPED_TRACE(std::string(c.complaint) + (gender == eGender_Female ? ", woman" : ", man"));
            // The table is rebuilt for each run. Without a second bathroom, slots 35 and 36 are
            // all the sinks there are, so two holders make the house full.
            ReleaseAllActivitySlots();
            Slot(35) = 7;
            Slot(36) = 8;
            // Name 5 prefers (5 + 10) mod 2 = 1, so the search has to wrap to sink 0 before it can
            // give up.
            CVillager& v = Member(0, gender, 5);
            // Starts the expected plan afresh; otherwise the steps of the previous run would still
            // be in it.
            m_expected->Init(nullptr);
            ExpectSpot(40, 3);
            Expect().AddIdle(1, 15);
            Sound(Expect(), gender == eGender_Female ? eSound_Femaleno8 : eSound_Maleno8);
            Expect().AddStopSounds();
            Expect().AddPoseShakeHead(3, 0);
            for (int i = 0; i < 3; ++i) Expect().AddHop(10);
            // One draw is enough, the cell in zone 40. No caption or duration is drawn on this
            // path, not even by the washing script that otherwise draws its caption.
            Run(v, {3}, c.script);
            EXPECT_STREQ(v.ActivityText, c.complaint);
            ExpectPlan(v);
            // The holders must be the same as before, so complaining neither takes over a sink nor
            // frees one.
            EXPECT_EQ(Slot(35), 7);
            EXPECT_EQ(Slot(36), 8);
        }
    }
}

TEST_F(RestHygieneTest, TheFirstSinkLeavesOutAFlossAndKeepsTheBrushInADrawer) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 2);  // (2 + 10) mod 2: sink 0
    ExpectSpot(32, 1);
    // Draws after the cell are idle 1 + 1 = 2, work 2 + 1 = 3 and idle 1 + 0 = 1. The plan then
    // goes straight to the release, without the extra work and idle of the other sink.
    Expect().AddIdle(2, 13);
    Expect().AddWork(3);
    Expect().AddIdle(1, 13);
    Expect().AddReleaseSlots();
    Expect().AddGrimeDown(3);
    Run(v, {1, 1, 1, 0}, Behavior::Flossing);
    ExpectPlan(v);

    // The first villager still holds sink 0, because her plan was queued but not carried out.
    // Without this release the second villager, who has the same name index, would be sent on to
    // sink 1.
    ReleaseAllActivitySlots();
    CVillager& w = Member(1, eGender_Male, 2);
    m_expected->Init(nullptr);
    ExpectSpot(32, 2);
    Expect().AddBend(1, 0);
    // The drawer sound follows both bends, before and after the four strokes, and is the only
    // difference from brushing at the other sink.
    Sound(Expect(), eSound_DrawerClose);
    Expect().AddWork(1);
    for (int i = 0; i < 4; ++i) {
        Sound(Expect(), eSound_Brush);
        Anim(Expect(), 2, "HandUpSouth");
    }
    Expect().AddBend(1, 0);
    Sound(Expect(), eSound_DrawerClose);
    Expect().AddWork(1);
    Expect().AddReleaseSlots();
    Expect().AddGrimeDown(3);
    Run(w, {2}, Behavior::BrushingHair);
    ExpectPlan(w);
}

// The fixed sinks ask nobody and claim nothing: they wash even where someone else stands.
TEST_F(RestHygieneTest, FixedSinksWashEvenWhenTaken) {
    SKIP_WITHOUT_HOUSE();
    // Ordered like the zone and tap tables, so the loop index picks the script, its zone and its
    // tap together.
    const Script scripts[4] = {Behavior::WashingHandsSink1, Behavior::WashingHandsSink2, Behavior::WashingHandsSink3,
                               Behavior::WashingHandsSink4};
    for (int sink = 0; sink < 4; ++sink) {
        SCOPED_TRACE(sink);
        ReleaseAllActivitySlots();
        // All four sinks are held by villager 9. A script that consulted the claims would complain
        // or move on instead of washing.
        for (int s = 35; s <= 38; ++s) Slot(s) = 9;
        CVillager& v = Member(0, eGender_Female, 3);
        m_expected->Init(nullptr);
        // No second bathroom is owned in this test, yet sinks 2 and 3 are expected to be walked to
        // as well.
        ExpectSpot(kSinkZone[sink], 2);
        Expect().AddIdle(1, 13);
        Expect().AddHouseStateOn(kSinkWater[sink]);
        Expect().AddWork(3);
        Expect().AddIdle(1, 13);
        Expect().AddHouseStateOn(kSinkWater[sink]);
        Expect().AddWork(4);
        Expect().AddIdle(1, 13);
        Expect().AddReleaseSlots();
        Expect().AddGrimeDown(3);
        // The release and the grime step are expected twice at the fixed sinks; a sink found by
        // the chooser gets them once.
        Expect().AddReleaseSlots();
        Expect().AddGrimeDown(3);
        // The draws are the caption (0 is the face), the cell, and the two washes of 2 + 1 = 3 and
        // 2 + 2 = 4 seconds.
        Run(v, {0, 2, 1, 2}, scripts[sink]);
        EXPECT_STREQ(v.ActivityText, "Washing face");
        ExpectPlan(v);
        for (int s = 35; s <= 38; ++s) EXPECT_EQ(Slot(s), 9);
    }
}

TEST_F(RestHygieneTest, DrinkOfWaterCuresTheHiccupsAtOnce) {
    SKIP_WITHOUT_HOUSE();
    // The cure must not depend on getting a sink, so the script runs once with a free one and once
    // when it can only complain.
    for (bool sinkFree : {true, false}) {
        SCOPED_TRACE(sinkFree ? "sink free" : "sinks taken");
        ReleaseAllActivitySlots();
        if (!sinkFree) Slot(35) = Slot(36) = 9;
        CVillager& v = Member(0, eGender_Male, 3);
        v.Stats.Symptoms[eSymptom_Hiccups] = 1;
        v.Stats.Symptoms[eSymptom_Cough] = 1;
        // A single draw serves both cases: the cell at the sink or the cell of the complaint. The
        // plan is not carried out, so the symptom has to be cleared by the script itself and not
        // by a step.
        Run(v, {0}, Behavior::GettingDrinkOfWater);
        EXPECT_EQ(v.Stats.Symptoms[eSymptom_Hiccups], 0);
        EXPECT_EQ(v.Stats.Symptoms[eSymptom_Cough], 1);
    }
}

TEST_F(RestHygieneTest, WashingFeetOnEitherShowerSeat) {
    SKIP_WITHOUT_HOUSE();
    // The seat point is where the villager first walks, and the sit point is where it sits down.
    // At both showers the sit point lies 18 to the left and 5 down: 937 - 18 = 919 and 1578 + 5 =
    // 1583.
    struct Case {
        const char* name;
        bool secondBathroom;
        bool firstTaken;
        bool secondTaken;
        int claimed;  // -1: neither seat
        int seatX, seatY, sitX, sitY;
    };
    // In the fourth row slot 50 is free but the second bathroom is not owned, so the free slot
    // alone must not make the second seat usable.
    const Case cases[] = {{"first seat", false, false, false, 34, 937, 1578, 919, 1583},
                          {"first seat before the second", true, false, false, 34, 937, 1578, 919, 1583},
                          {"second seat", true, true, false, 50, 1156, 319, 1138, 324},
                          {"no second bathroom", false, true, false, -1, 0, 0, 0, 0},
                          {"both taken", true, true, true, -1, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReleaseAllActivitySlots();
        // Ownership from an earlier row has to go. The row without a second bathroom follows one
        // that has it and would otherwise be given the second seat.
        CInventory::Reset();
        if (c.secondBathroom) OwnItem(kSecondBathroom);
        if (c.firstTaken) Slot(34) = 8;
        if (c.secondTaken) Slot(50) = 8;
        CVillager& v = Member(3, eGender_Female, 3);
        m_expected->Init(nullptr);
        std::vector<int> draws;
        // With no seat there is one draw for the cell in zone 40 and a shake of the head. The
        // caption is "Washing feet" in this case too.
        if (c.claimed < 0) {
            ExpectSpot(40, 6);
            Expect().AddPoseShakeHead(3, 0);
            draws = {6};
        } else {
            Expect().AddWalkTo(c.seatX, c.seatY, 200, 0);
            Sound(Expect(), eSound_ButtonSwitch);
            Expect().AddIdle(5, 13);
            Sound(Expect(), eSound_ButtonSwitch);
            Expect().AddIdle(2, 13);
            Sound(Expect(), eSound_ButtonSwitch);
            // The third and fourth draws, 1 and 0, are the offset from the sit point, which gives
            // sitX + 1 and sitY.
            Expect().AddWalkTo(c.sitX + 1, c.sitY, 200, 0);
            Expect().AddIdle(1, 20);
            Anim(Expect(), 3, "Sit In Chair NW", 0.02f);
            Sound(Expect(), eSound_Shower);
            Expect().AddIdle(2, 22);
            Sound(Expect(), eSound_Shower);
            Anim(Expect(), 2, "RestingLegsW", 0.02f);
            Expect().AddIdle(3, 20);
            Sound(Expect(), eSound_Shower);
            Anim(Expect(), 3, "RestingLegsW", 0.02f);
            Expect().AddIdle(2, 20);
            Expect().AddStopSounds();
            Expect().AddGrimeDown(4);
            Expect().AddReleaseSlots();
            draws = {3, 0, 1, 0, 1, 1, 0, 1, 1, 0};
            // The script walks to fixed coordinates here instead of searching a zone, so the test
            // checks that the house leaves them free, including the far corner of the offset.
            EXPECT_FALSE(g_CollisionMap.IsBlocked(c.seatX, c.seatY));
            EXPECT_FALSE(g_CollisionMap.IsBlocked(c.sitX, c.sitY));
            EXPECT_FALSE(g_CollisionMap.IsBlocked(c.sitX + 1, c.sitY + 1));
        }
        Run(v, draws, Behavior::WashingFeet);
        EXPECT_STREQ(v.ActivityText, "Washing feet");
        ExpectPlan(v);
        if (c.claimed >= 0) {
            EXPECT_EQ(Slot(c.claimed), 3);
        }
        // A seat that was not claimed may be free or held by villager 8, but not by villager 3.
        for (int s : {34, 50}) {
            if (s != c.claimed) {
                EXPECT_NE(Slot(s), 3);
            }
        }
    }
}

// A sink whose zone has no free cell in this house: the visit gives up before it starts,
// handing the sink back, rather than walking to the corner of the world.
TEST_F(RestHygieneTest, UnreachableSinkGivesUpAndHandsTheSinkBack) {
    SKIP_WITHOUT_HOUSE();
    // An empty map leaves no cell to find in any zone, which stands in for a house where the sink
    // cannot be reached.
    g_CollisionMap.Clear();
    OwnItem(kSecondBathroom);
    CVillager& v = Member(0, eGender_Male, 1);  // (1 + 10) mod 4: sink 3, zone 111
    std::strcpy(v.ActivityText, "Before");
    // The one draw goes to the caption, and no cell is drawn. The old text must survive, so the
    // caption may be written only once a cell has been found.
    Run(v, {1}, Behavior::WashingHands);
    EXPECT_STREQ(v.ActivityText, "Before");
    EXPECT_EQ(Steps(v).size(), 1u);
    EXPECT_EQ(Slot(eActivitySlot_Sink4), -1);
}

// The whole visit carried out step by step (walks arrive at once): the sink stays held
// until the release step, the tap runs, and the sink is free at the end.
TEST_F(RestHygieneTest, GargleRunsToItsEndAndFreesTheSink) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(6, eGender_Female, 2);  // sink 0
    // Called directly and without scripted draws, since this test looks at how the plan runs and
    // not at its durations.
    Behavior::Gargle(v);
    ASSERT_EQ(Slot(eActivitySlot_Sink1), 6);
    bool released = false;
    int frame = -1;
    // The check returns true at the first frame where the sink is no longer held although no
    // release step has been seen. The flag is set before the test in the same call, so the release
    // step itself does not count as a failure.
    const bool letGo = CarryOutPlan(v, 4000, [&](const CPlanStep& step) {
        ++frame;
        if (step.Opcode == ePlanStep_ReleaseSlots) released = true;
        return !released && Slot(eActivitySlot_Sink1) != 6;
    });
    ASSERT_FALSE(letGo) << "the sink was let go before the release step, frame " << frame;
    EXPECT_TRUE(v.Plan.IsEmpty());
    EXPECT_TRUE(released);
    EXPECT_EQ(Slot(eActivitySlot_Sink1), -1);
    // Tap 1 belongs to sink 0, which name 2 prefers: (2 + 10) mod 2 = 0.
    EXPECT_TRUE(CEnvironment::IsActive(1)) << "the tap was turned on";
}
