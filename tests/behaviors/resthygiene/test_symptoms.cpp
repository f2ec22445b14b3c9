// The symptom scripts act out where the villager stands: their animations and voices in
// order, the knock on wood one time in four, the cough that stays lying at a study place,
// and the stomach ache that may queue nothing at all.
#include <cstring>
#include <functional>

#include "RestHygieneFixture.h"
#include "core/eSound.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"

namespace {

using Script = void (*)(CVillager&);

// The two steps each script under test is expected to add when it knocks. The 0.2 passed last
// differs from the 0 that Anim passes, so this call can't be swapped for Anim.
void Knock(CPlan& p) {
    p.AddSound(eSound_Knocking, 1.0f, 2);
    p.AddAnimByName(3, "Knocking", false, 0.2f);
}

// One symptom to play: the script, the gender of the villager who plays it, the caption it must
// leave, and a builder that writes the expected steps into the plan it is given.
struct KnockCase {
    const char* name;
    Script script;
    const char* caption;
    int gender;
    // The plan with or without the knock.
    std::function<void(CPlan&, bool knock, int gender)> expect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KnockCase. Failures then show the row's name instead of raw bytes.
void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }

void Anim(CPlan& p, uint32_t seconds, const char* name) { p.AddAnimByName(seconds, name, false, 0.0f); }
void Sound(CPlan& p, int id) { p.AddSound(id, 1.0f, 2); }

// Each row repeats the builder calls of its script in order, with the knock between the two
// halves. The sore throat has a row for each gender because its voice differs; the rows name the
// sound themselves and ignore the gender they are passed.
const KnockCase kKnockCases[] = {
    {"hiccups", Behavior::HavingHiccups, "Having hiccups!", eGender_Male,
     [](CPlan& p, bool knock, int) {
         Anim(p, 1, "Sigh");
         Sound(p, eSound_Hicup);
         p.AddHop(10);
         if (knock) Knock(p);
         Anim(p, 1, "Sigh");
         Sound(p, eSound_Hicup);
         p.AddHop(-1);
         p.AddStopSounds();
     }},
    {"throat", Behavior::ThroatNotRight, "Throat doesn't feel right", eGender_Female,
     [](CPlan& p, bool knock, int) {
         Anim(p, 3, "SoreThroat");
         Sound(p, eSound_FemaleThroatClear);
         if (knock) Knock(p);
         Anim(p, 3, "SoreThroat");
     }},
    {"throat of a man", Behavior::ThroatNotRight, "Throat doesn't feel right", eGender_Male,
     [](CPlan& p, bool knock, int) {
         Anim(p, 3, "SoreThroat");
         Sound(p, eSound_MaleThroatClear);
         if (knock) Knock(p);
         Anim(p, 3, "SoreThroat");
     }},
    {"head", Behavior::HeadHurting, "Owww... head hurting", eGender_Female,
     [](CPlan& p, bool knock, int) {
         Anim(p, 3, "Headache");
         p.AddPoseShakeHead(1, 0);
         if (knock) Knock(p);
         // The second headache pose lasts 2 seconds and the first 3, so the halves are not copies
         // of each other.
         Anim(p, 2, "Headache");
     }},
    {"itchy", Behavior::Itchy, "Itchy", eGender_Male,
     [](CPlan& p, bool knock, int) {
         // Both halves play the same four animations, but the sound, the three hops and the knock
         // come only after the first. With the knock that makes 4 + 1 + 3 + 2 + 4 animations,
         // sounds and hops, then the stop: 15 calls, or 13 without it.
         for (int half = 0; half < 2; ++half) {
             Anim(p, 2, "HaveToPeeW");
             Anim(p, 1, "Itchy");
             Anim(p, 2, "HaveToPeeNW");
             Anim(p, 1, "Itchy");
             if (half == 0) {
                 Sound(p, eSound_DirtCrunch2);
                 for (int i = 0; i < 3; ++i) p.AddHop(5);
                 if (knock) Knock(p);
             }
         }
         p.AddStopSounds();
     }},
    {"sneezing", Behavior::Sneezing, "Sneezing", eGender_Male,
     [](CPlan& p, bool knock, int) {
         Anim(p, 1, "HeadUpEyeCloseE");
         Sound(p, eSound_FemaleSneeze);  // for men too
         p.AddHop(5);
         p.AddHop(5);
         p.AddIdle(1, 16);
         if (knock) Knock(p);
         Anim(p, 1, "HeadUpEyeCloseE");
         Sound(p, eSound_FemaleSneeze);
         p.AddHop(-1);
         p.AddIdle(1, 16);
         p.AddStopSounds();
     }},
};

class KnockTest : public RestHygieneTest, public ::testing::WithParamInterface<KnockCase> {};

}  // namespace

// The draws 24 and 25 lie on either side of the limit, 0 and 99 at the far ends: 24 < 25 expects
// the knock, 25 does not.
TEST_P(KnockTest, StepsInOrderWithTheKnockOneTimeInFour) {
    SKIP_WITHOUT_HOUSE();
    const KnockCase& c = GetParam();
    for (int draw : {24, 25, 0, 99}) {
        SCOPED_TRACE(draw);
        CVillager& v = Member(0, c.gender, 3);
        // The expected plan is shared by all four draws, so it is emptied here; otherwise the
        // steps of the previous draw would still stand in front.
        m_expected->Init(nullptr);
        Run(v, {draw}, c.script);
        EXPECT_STREQ(v.ActivityText, c.caption);
        c.expect(Expect(), draw < 25, c.gender);
        ExpectPlan(v);
    }
}

INSTANTIATE_TEST_SUITE_P(Symptoms, KnockTest, ::testing::ValuesIn(kKnockCases));

// The draws 49 and 10 bring the poses and the knock, while 50 and 25 bring neither. The two draws
// in between appear only in the list of the villager who takes the poses.
TEST_F(RestHygieneTest, UpsetStomachTwoPosesOrNothing) {
    SKIP_WITHOUT_HOUSE();
    CVillager& v = Member(0, eGender_Female, 3);
    Run(v, {49, 2, 0, 10}, Behavior::UpsetStomach);
    EXPECT_STREQ(v.ActivityText, "Upset stomach");
    Expect().AddAnimByName(4, "SitSHeadDown", false, 0.0f);
    Expect().AddAnimByName(6, "StomAcheSit", false, 0.0f);
    Knock(Expect());
    ExpectPlan(v);

    // Neither the poses nor the knock: the empty plan starts, the villager stands still
    // saying nothing, and chooses again.
    CVillager& w = Member(1, eGender_Male, 4);
    Run(w, {50, 25}, Behavior::UpsetStomach, false);
    EXPECT_TRUE(w.Plan.IsEmpty());
    EXPECT_STREQ(w.ActivityText, CTextResources::GetInstance()->GetString(eSayNothing));
}

// Place and branch together give four plans. Each place is tried with both branches and with both
// voices, so a wrong voice shows up in either place.
TEST_F(RestHygieneTest, CoughingLyingDownOnlyAtAStudyPlace) {
    SKIP_WITHOUT_HOUSE();
    struct Case {
        bool studying;
        int gender;
        int branch;
    };
    for (const Case& c : {Case{true, eGender_Male, 0}, Case{true, eGender_Female, 1}, Case{false, eGender_Female, 0},
                          Case{false, eGender_Male, 1}}) {
        SCOPED_TRACE(std::string(c.studying ? "studying" : "standing") + " branch " + std::to_string(c.branch));
        // Frees slot 3 after the studying cases; if it stayed held, the standing cases would still
        // count as studying.
        ReleaseAllActivitySlots();
        CVillager& v = Member(2, c.gender, 3);
        // Studying means that slot 3 is held by this very villager, who was made with number 2.
        if (c.studying) Slot(3) = 2;
        m_expected->Init(nullptr);
        const int cough = c.gender == eGender_Female ? eSound_FemaleCough : eSound_Cough2;
        // The first draw picks the branch. Only branch 0 at the study place is given a second one,
        // so the list has to be completed before Run below uses it.
        std::vector<int> draws = {c.branch};
        Sound(Expect(), cough);
        if (c.studying) {
            if (c.branch == 0) {
                draws.push_back(1);
                Expect().AddIdle(3, 23);
                Sound(Expect(), cough);
                Expect().AddIdle(2, 23);
            }
            // In branch 1 at the study place, this stop follows the single cough directly, with no
            // idling between.
            Expect().AddStopSounds();
        } else if (c.branch == 0) {
            Anim(Expect(), 1, "StomAcheSit");
            Sound(Expect(), cough);
            Anim(Expect(), 1, "StomAcheSit");
            Expect().AddStopSounds();
        } else {
            Anim(Expect(), 1, "SoreThroat");
            Sound(Expect(), cough);
            Anim(Expect(), 1, "SoreThroat");
            Sound(Expect(), cough);
            for (int i = 0; i < 3; ++i) Expect().AddHop(5);
            Sound(Expect(), cough);
            Expect().AddStopSounds();
        }
        Run(v, draws, Behavior::CantStopCoughing);
        EXPECT_STREQ(v.ActivityText, "Can't stop coughing...");
        ExpectPlan(v);
    }
}

// Both ids must share one script, so running the second id through the table covers the first as
// well.
TEST_F(RestHygieneTest, DoNothingStartsThePlanForBothIds) {
    SKIP_WITHOUT_HOUSE();
    EXPECT_EQ(g_BehaviorTable.Table[eBehavior_DoNothing1].Script, g_BehaviorTable.Table[eBehavior_DoNothing2].Script);
    CVillager& v = Member(0, eGender_Female, 3);
    std::strcpy(v.ActivityText, "Before");
    Run(v, {}, [](CVillager& w) { g_BehaviorTable.Run(w, eBehavior_DoNothing2, nullptr); });
    // Nothing was added to the expected plan, so the script may not add steps of its own.
    ExpectPlan(v);
    EXPECT_EQ(v.Plan.Steps[0].Arg9 != 0, true) << "the leading step was started";
    EXPECT_STREQ(v.ActivityText, "Before");
}
