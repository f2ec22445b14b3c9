// The study chooser's order of places and its way out when none is free, the three
// computer behaviours and dusting, each against the shared routine it hands over to.
#include "MealsKitchenFixture.h"

#include "behaviors/ScriptSupport.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "core/eStringId.h"

namespace {

using Script = void (*)(CVillager&);

}  // namespace

class MealsKitchenStudyTest : public MealsKitchenTest {
protected:
    struct Outcome {
        std::vector<CPlanStep> steps;
        std::string caption;
    };
    // Runs a script on a fresh villager with a fixed seed: its plan and caption.
    template <class Fn>
    Outcome RunSeeded(int slot, Fn script) {
        CVillager& v = Member(slot, eGender_Female, 6);
        platform::RandSeed(1234);
        script(v);
        return {Steps(v), v.ActivityText};
    }
    void ExpectSame(const Outcome& got, const Outcome& want) {
        ASSERT_EQ(got.steps.size(), want.steps.size());
        ASSERT_FALSE(got.steps.empty());
        for (size_t i = 0; i < got.steps.size(); ++i)
            EXPECT_TRUE(Same(got.steps[i], want.steps[i])) << "step " << i << ": " << Describe(got.steps[i]);
        EXPECT_EQ(got.caption, want.caption);
    }
};

struct StudyCase {
    const char* name;
    std::vector<int> taken;  // of the study slots 1..3
    Script variant;
};

static void PrintTo(const StudyCase& c, std::ostream* os) { *os << c.name; }

class MealsKitchenStudyChooserTest : public MealsKitchenStudyTest, public ::testing::WithParamInterface<StudyCase> {};

TEST_P(MealsKitchenStudyChooserTest, StudyChooserRunsTheFirstFreePlace) {
    SKIP_WITHOUT_HOUSE();
    const StudyCase& c = GetParam();
    for (int s : c.taken) Slot(s) = 3;
    const Outcome got = RunSeeded(0, Behavior::StudyingChooser);
    const Outcome want = RunSeeded(0, c.variant);
    ExpectSame(got, want);
}

INSTANTIATE_TEST_SUITE_P(Study, MealsKitchenStudyChooserTest,
                         ::testing::Values(StudyCase{"allFree", {}, Behavior::StudyOnBed},
                                           StudyCase{"firstFreeOthersTaken", {2, 3}, Behavior::StudyOnBed},
                                           StudyCase{"secondFree", {1, 3}, Behavior::StudyOnOtherBed},
                                           StudyCase{"onlyTheDesk", {1, 2}, Behavior::StudyAtDesk}));

// No study place: the book is fetched, looked at with a mumble and a shake of the head,
// and put back; no caption of its own.
TEST_F(MealsKitchenStudyTest, StudyChooserWithNoPlaceGivesUp) {
    SKIP_WITHOUT_HOUSE();
    for (int s : {1, 2, 3}) Slot(s) = 3;
    CVillager& v = Member(0, eGender_Male, 6);
    std::strcpy(v.ActivityText, "Kept");
    Expect().AddWalkTo(864, 1198, 200, 0);
    Expect().AddWork(3);
    Expect().AddSetProp(54);
    Expect().AddWalkTo(1233, 1144, 200, 0);
    Sound(eSound_Mumble);
    Expect().AddIdle(3, 13);
    Expect().AddPoseShakeHead(1, 0);
    Expect().AddWalkTo(880, 1210, 200, 0);
    Expect().AddWork(3);
    Expect().AddSetProp(54);
    Expect().AddClearProp();
    Expect().AddStopSounds();
    Run(v, {5, 3, 0, 23, 1, 21, 15}, Behavior::StudyingChooser);
    EXPECT_STREQ(v.ActivityText, "Kept");
    ExpectPlan(v);
}

struct ComputerCase {
    const char* name;
    Script script;
    int caption;
    const char* text;
};

static void PrintTo(const ComputerCase& c, std::ostream* os) { *os << c.name; }

class MealsKitchenComputerTest : public MealsKitchenStudyTest, public ::testing::WithParamInterface<ComputerCase> {};

// Each computer behaviour is the shared computer routine with its own text; with both
// computers taken the routine's shrug still shows that text.
TEST_P(MealsKitchenComputerTest, StudyComputerBehavioursPassTheirText) {
    SKIP_WITHOUT_HOUSE();
    const ComputerCase& c = GetParam();
    for (bool taken : {false, true}) {
        ReleaseAllActivitySlots();
        if (taken) Slot(29) = Slot(30) = 3;
        const Outcome got = RunSeeded(0, c.script);
        const std::vector<int32_t> slots(theGameState::GetInstance()->ActivitySlots,
                                         theGameState::GetInstance()->ActivitySlots + 51);
        ReleaseAllActivitySlots();
        if (taken) Slot(29) = Slot(30) = 3;
        const int id = c.caption;
        const Outcome want = RunSeeded(0, [id](CVillager& v) { Behavior::UseComputerWithCaption(v, &id); });
        ExpectSame(got, want);
        EXPECT_EQ(got.caption, c.text);
        EXPECT_EQ(slots, std::vector<int32_t>(theGameState::GetInstance()->ActivitySlots,
                                              theGameState::GetInstance()->ActivitySlots + 51));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Study, MealsKitchenComputerTest,
    ::testing::Values(ComputerCase{"web", Behavior::BrowsingWeb, eString_BrowsingWeb, "Browsing Web"},
                      ComputerCase{"sending", Behavior::SendingEmail, eString_SendingEmail, "Sending email to player"},
                      ComputerCase{"reading", Behavior::ReadingEmail, eString_ReadingEmail, "Reading email"}));

TEST_F(MealsKitchenStudyTest, StudyDustingIsTheDustingTour) {
    SKIP_WITHOUT_HOUSE();
    const Outcome got = RunSeeded(0, Behavior::Dusting);
    const Outcome want = RunSeeded(0, [](CVillager& v) {
        Behavior::SetCaption(v, eString_Dusting);
        Behavior::QueueDustingTour(v);
        v.Plan.StartStep(v);
    });
    ExpectSame(got, want);
    EXPECT_EQ(got.caption, "Dusting");
}
