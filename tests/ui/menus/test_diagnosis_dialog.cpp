// The clinic's letter: what its body says for each state of health, in its fixed order,
// its header, OK, Escape and Enter.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/strings/eStringsScreens.h"
#include "engine/qevTextControl.h"
#include "ui/menus/MenusFixture.h"
#include "ui/menus/theDiagnosisDialog.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eCareer.h"
#include "villagers/eHealth.h"

using namespace menustest;

namespace {

// The letter's text is checked against sentences put together here, and the dialog is then run
// with scripted input. Patient prepares one villager in a known state, and Body returns what
// BuildBody writes for it. The three sentences spelled out here fix the exact wording and spacing,
// while the others come from the text resources by id. The last test hands Play a callback and
// then enters DoModal, whose frames call it.
const std::string kIntro = "Dear Mira,\n\n\n   The test results from your recent visit indicate ";
const std::string kNone = "that there is no infection.  ";
const std::string kFertility = "Our tests also show that you might need some Baby Boost if you want children.  ";

class DiagnosisTest : public MenusTest {
protected:
    // Each call clears and refills the same villager in slot 4, so a reference from an earlier
    // call shows the newest patient.
    CVillager& Patient(bool career, int fertility) {
        CVillager& v = g_VillagerManager.Villagers[4];
        v.Reset();
        v.SlotIndex = 4;
        v.InUse = 1;
        v.Identity.Gender = eGender_Female;
        v.Identity.Age = career ? 400 : 150;
        std::snprintf(v.Identity.Name, sizeof v.Identity.Name, "Mira");
        v.Stats.Init(v.Identity.Age);
        // Symptoms, infections and fertility are set after Init, so whatever values it chose do
        // not reach the letter.
        for (uint8_t& s : v.Stats.Symptoms) s = 0;
        v.Stats.MildInfection = v.Stats.SevereInfection = 0;
        v.Stats.SetFertility(fertility);
        if (career) {
            v.Career.CareerId = 0;
            v.Career.Level = 0;
        } else {
            v.Career.Clear();
        }
        return v;
    }
    static std::string Body(const CVillager& v) {
        // The extra byte holds the terminating null of a body of full length.
        char body[theDiagnosisDialog::kMaxBody + 1];
        theDiagnosisDialog::BuildBody(v, body, sizeof body);
        return body;
    }
    static std::string Text(int id) { return CTextResources::GetInstance()->GetString(id); }
};

TEST_F(DiagnosisTest, TheBodyNamesTheInfectionThenEachSymptomInTheLettersOrder) {
    CVillager& v = Patient(true, 80);
    // The career tests need career 0 to have a category. This stops the test early if it has none.
    ASSERT_NE(v.Career.Category(), 0);
    EXPECT_EQ(Body(v), kIntro + kNone);

    v.Stats.MildInfection = 1;
    EXPECT_EQ(Body(v), kIntro + Text(eString_DiagnosisMildInfection));
    v.Stats.SevereInfection = 1;  // both: only the severe one is written
    EXPECT_EQ(Body(v), kIntro + Text(eString_DiagonsisSevereInfection));
    v.Stats.MildInfection = 0;
    EXPECT_EQ(Body(v), kIntro + Text(eString_DiagonsisSevereInfection));

    v.Stats.SevereInfection = 0;
    for (uint8_t& s : v.Stats.Symptoms) s = 1;
    // The symptoms do not replace the infection sentence: "no infection" stays and all seven
    // pieces of advice follow it. The order here is the letter's own, written out by hand, so a
    // changed order fails.
    EXPECT_EQ(Body(v), kIntro + kNone + Text(eString_DiagnosisStomachSymptom) + Text(eString_DiagnosisHeadSymptom) +
                           Text(eString_DiagnosisLungSymptom) + Text(eString_DiagnosisSkinSymptom) +
                           Text(eString_DiagnosisNoseSymptom) + Text(eString_DiagnosisThroatSymptom) +
                           Text(eString_DiagnosisHiccupSymptom));
    // One symptom alone.
    for (uint8_t& s : v.Stats.Symptoms) s = 0;
    v.Stats.Symptoms[eSymptom_Cough] = 1;
    EXPECT_EQ(Body(v), kIntro + kNone + Text(eString_DiagnosisLungSymptom));
    // Each advice names a medicine of the store, or says none is needed.
    EXPECT_NE(Text(eString_DiagnosisLungSymptom).find("Antitussive Syrup"), std::string::npos);
    EXPECT_NE(Text(eString_DiagnosisSkinSymptom).find("Cortisone Cream"), std::string::npos);
}

TEST_F(DiagnosisTest, LowFertilityIsMentionedOnlyToAVillagerWithACareer) {
    struct Case {
        bool career;
        int fertility;
        bool mentioned;
    };
    // The limit lies between 34 and 35: 34 is mentioned and 35 is not. Without a career even a
    // fertility of 1 goes unmentioned.
    const Case cases[] = {{true, 34, true}, {true, 1, true}, {true, 35, false}, {false, 1, false}, {false, 34, false}};
    for (const Case& c : cases) {
        CVillager& v = Patient(c.career, c.fertility);
        EXPECT_EQ(Body(v), kIntro + kNone + (c.mentioned ? kFertility : "")) << c.career << " " << c.fertility;
    }
}

TEST_F(DiagnosisTest, TheLetterShowsItsHeaderAndBodyAndEndsWithMinusOne) {
    // A fertility of 20 is below the limit of 35, so together with the headache the body has both
    // pieces of advice to look for.
    CVillager& v = Patient(true, 20);
    v.Stats.Symptoms[eSymptom_Headache] = 1;
    enum Action { kOk, kEnter, kEscape };
    for (Action action : {kOk, kEnter, kEscape}) {
        theDiagnosisDialog letter(v);
        EXPECT_EQ(theDiagnosisDialog::Showing(), &letter);
        EXPECT_STREQ(letter.GetHeaderLabel()->PeekText(), "From: Acme Medical Clinic\nSubject: Diagnosis");
        // The wrapped body keeps every word of the letter.
        std::string wrapped = letter.GetBodyLabel()->PeekText();
        // Wrapping may put a line break between two words. Turning breaks into spaces lets "Baby
        // Boost" be found wherever the line ended.
        for (char& ch : wrapped)
            if (ch == '\n') ch = ' ';
        EXPECT_NE(wrapped.find("Mira"), std::string::npos);
        EXPECT_NE(wrapped.find("Analgesic/Anti-inflammatory"), std::string::npos);
        EXPECT_NE(wrapped.find("Baby Boost"), std::string::npos);
        const qevRect r = letter.GetRect();
        qevRect body;
        letter.GetBodyLabel()->GetRect(body);
        EXPECT_LE(body.Width(), r.Width() - 40);
        // The callback is set before DoModal, which does not return until the letter is closed. It
        // holds references to letter and action, and both live until the end of this turn.
        Play([&](int frame) {
            if (frame != kFadeInFrames) return;
            if (action == kOk) {
                EXPECT_TRUE(ClickControl(letter, theDiagnosisDialog::kOkButton));
            }
            if (action == kEnter) {
                EXPECT_TRUE(Key(qevKey_Enter));
            }
            if (action == kEscape) {
                EXPECT_TRUE(Key(qevKey_Escape));
            }
        });
        EXPECT_EQ(letter.DoModal(&parent, false), -1) << action;
        // The answer is given on frame 5 and the letter takes 6 more frames to go, so each of the
        // three ways ends at frame 11.
        EXPECT_EQ(Frames(), kFadeInFrames + 6) << action;
    }
    // Other keys and other controls change nothing.
    theDiagnosisDialog letter(v);
    EXPECT_FALSE(letter.OnKey(qevEvent_Key, qevKey_F1, 0));
    // The click from control 7 is reported as handled, yet it neither closes the letter nor sets a
    // result.
    EXPECT_TRUE(letter.OnMessage(qevMsg_Clicked, 7));
    EXPECT_FALSE(letter.IsDone());
    EXPECT_EQ(letter.GetResult(), 0);
}

}  // namespace
