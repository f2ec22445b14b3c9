// The marriage proposal: the candidate, the wait before the next proposal, marrying with
// the money goals, rejecting, and a proposal with nobody to show.
#include "FamilyScreensFixture.h"
#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "villagers/eBehavior.h"

class DatingSceneTest : public FamilyScreensTest {
protected:
    void SetUp() override {
        FamilyScreensTest::SetUp();
        scene = CDatingScene::GetInstance();
    }
    // A working mother of 30 who founded the family.
    CVillager& Mother() {
        // Ages run at 20 to the year, so 600 is 30; gender 1 is a woman and 5 is her career.
        CVillager& mother = Member(0, 1, 600, 5);
        g_FamilyTree.AddGenerationFor(mother);
        return mother;
    }
    // Valid only while GetCandidate is not -1, which would index before the array; the tests
    // assert that first.
    CVillager& Candidate() { return g_VillagerManager.Villagers[scene->GetCandidate()]; }
    static int InUse() {
        int n = 0;
        for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) n += g_VillagerManager.Villagers[i].InUse;
        return n;
    }
    CDatingScene* scene = nullptr;
};

TEST_F(DatingSceneTest, TheCandidateIsOfTheOtherSexAndAboutTheSameAge) {
    Mother();
    // The scene is opened 40 times because the candidate can differ between openings; what is
    // checked are the limits.
    for (int i = 0; i < 40; ++i) {
        Show(*scene, eScene_Dating);
        ASSERT_NE(scene->GetCandidate(), -1);
        const CVillager& v = Candidate();
        EXPECT_EQ(v.Identity.Gender, 0);
        // From 540 to 640, which is 27 to 32 years for a mother of 30.
        EXPECT_GE(v.Identity.Age, 600 - 3 * 20);
        EXPECT_LE(v.Identity.Age, 600 + 2 * 20);
        EXPECT_EQ(v.InUse, 0) << "only shown";
        // The mother alone: the candidate fills a slot without being counted.
        EXPECT_EQ(InUse(), 1);
        const int dowry = scene->GetDowry();
        // Either a plain amount from 135 to 384 or the double of one, so an even number from 270
        // to 768. An odd 385 fails, and so does an even 800.
        EXPECT_TRUE((dowry >= 135 && dowry <= 384) || (dowry % 2 == 0 && dowry >= 270 && dowry <= 768)) << dowry;
        EXPECT_STREQ(TextOf(scene->GetNameField()), v.Identity.Name);
        char age[16];
        // Whole years, rounded down: an age of 559 shows 27.
        std::snprintf(age, sizeof age, "%d", v.Identity.Age / 20);
        EXPECT_STREQ(scene->GetValueText(CDatingScene::eValue_Age), age);
        EXPECT_STREQ(scene->GetValueText(CDatingScene::eValue_Gender), "Male");
        char salary[64];
        std::snprintf(salary, sizeof salary, "%d/day. %d in bank", v.Career.Salary * 6, dowry);
        EXPECT_STREQ(scene->GetValueText(CDatingScene::eValue_Salary), salary);
        EXPECT_STREQ(scene->GetValueText(CDatingScene::eValue_Likes), v.Likes.LikesText());
        scene->SetActive(false);
    }
    // A single father is offered a woman.
    g_VillagerManager.ResetFamily();
    Member(3, 0, 500, 7);
    Show(*scene, eScene_Dating);
    ASSERT_NE(scene->GetCandidate(), -1);
    EXPECT_EQ(Candidate().Identity.Gender, 1);
    EXPECT_STREQ(scene->GetValueText(CDatingScene::eValue_Gender), "Female");
}

// Each value stands beside its row's name, where the layout puts it.
TEST_F(DatingSceneTest, TheValuesStandBesideTheirRows) {
    // Rows lie 47 apart except for 60 before the profession, and the likes and dislikes start 5
    // further left.
    const struct {
        int value, x, y;
    } rows[] = {{CDatingScene::eValue_Age, 517, 281},        {CDatingScene::eValue_Gender, 517, 328},
                {CDatingScene::eValue_Profession, 517, 388}, {CDatingScene::eValue_Salary, 517, 435},
                {CDatingScene::eValue_WantsKids, 517, 482},  {CDatingScene::eValue_Likes, 512, 529},
                {CDatingScene::eValue_Dislikes, 512, 576}};
    for (const auto& r : rows) {
        const qevRect& rect = scene->GetValueLabel(r.value)->GetLocalRect();
        EXPECT_EQ(rect.left, r.x) << r.value;
        EXPECT_EQ(rect.top, r.y) << r.value;
    }
    EXPECT_EQ(scene->GetNameField()->GetLocalRect().left, 515);
    EXPECT_EQ(scene->GetNameField()->GetLocalRect().top, 234);
    // The field is open for typing before this test has shown the scene.
    EXPECT_TRUE(scene->GetNameField()->IsEditing());
    for (int id : {CDatingScene::kMarryButton, CDatingScene::kRejectButton}) EXPECT_NE(scene->FindControl(id), nullptr);
}

TEST_F(DatingSceneTest, TheNextProposalWaitsLongerWithEachOneAndWithAge) {
    struct Case {
        int years, received;
        uint32_t wait;
    };
    // Read per proposal received, the waits are 300 at 20 years, 500 at 27 and 1500 at 30: 1 x
    // 300, 3 x 500 and 2 x 1500. With none received there is no wait.
    const Case cases[] = {{30, 2, 3000}, {26, 0, 0}, {20, 1, 300}, {27, 3, 1500}};
    for (const Case& c : cases) {
        g_VillagerManager.ResetFamily();
        // The extra 7 puts the age inside a year: 30 years gives 607, which still counts as 30.
        Member(0, 1, c.years * 20 + 7, 5);
        gs->ProposalsReceived = c.received;
        Show(*scene, eScene_Dating);
        // Compared with the present time exactly, so the clock must not move between Show and this
        // check.
        EXPECT_EQ(gs->NextProposalCheck, CGameClock::Now() + c.wait) << c.years << " " << c.received;
        Click(*scene, CDatingScene::kRejectButton);
        EXPECT_EQ(gs->NextProposalCheck, CGameClock::Now() + c.wait) << "a rejection keeps it";
        scene->SetActive(false);
    }
}

TEST_F(DatingSceneTest, MarryingBringsTheCandidateAndTheDowryIntoTheFamily) {
    CVillager& mother = Mother();
    // Known starting values, so that the gains can be checked exactly: mood 0 to 300 and happiness
    // 50 to 60.
    mother.Stats.SetMood(0);
    mother.Stats.SetHappiness(50);
    CBankAccount::SetBalance(1000);
    Show(*scene, eScene_Dating);
    // Kept now, because the scene forgets the candidate once the marriage is made.
    const int slot = scene->GetCandidate();
    ASSERT_NE(slot, -1);
    // Career 40 differs from the mother's 5, and the dowry of 300 lies between the limits of 150
    // and 370, so none of the three marriage goals moves.
    Candidate().Career.CareerId = 40;
    Candidate().Career.Level = 0;
    Candidate().Stats.SetMood(0);
    Candidate().Stats.SetHappiness(50);
    scene->SetDowry(300);
    // The longest name the field takes survives its drawing.
    scene->GetNameField()->SetText("Rowan Whitmoreland");
    Frame(*scene);
    Click(*scene, CDatingScene::kMarryButton);

    const CVillager& husband = g_VillagerManager.Villagers[slot];
    EXPECT_EQ(husband.InUse, 1);
    EXPECT_STREQ(husband.Identity.Name, "Rowan Whitmoreland");
    EXPECT_EQ(gs->Married, 1);
    EXPECT_EQ(CBankAccount::GetBalance(), 1300.0);
    const CFamilyGeneration* g = g_FamilyTree.CurrentGeneration();
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->PartnerA.Name, "Member0");
    EXPECT_STREQ(g->PartnerB.Name, "Rowan Whitmoreland");
    EXPECT_EQ(g->PartnerB.VillagerSlot, slot);
    // The cast gives both pointers one type, without which the list's type could not be deduced.
    for (const CVillager* v : {static_cast<const CVillager*>(&mother), &husband}) {
        EXPECT_EQ(v->Stats.Mood, 300);
        EXPECT_EQ(v->Stats.Happiness, 60);
        EXPECT_EQ(v->CurrentBehavior, eBehavior_CelebratingMarriage) << "the household celebrates";
    }
    EXPECT_EQ(gs->Notifications[0].Kind, uint32_t(eLifeEvent_Wedding));
    EXPECT_EQ(gs->Notifications[0].Villager, 0);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(scene->GetCandidate(), -1);
    for (int goal : {6, 7, 8}) EXPECT_EQ(CGoalTracker::Entries[goal].Progress, 0) << goal;
}

TEST_F(DatingSceneTest, TheDowryAndTheCareersDecideTheMarriageGoals) {
    struct Case {
        int dowry;
        bool sameCareer;
        int rich, love, match;
    };
    // Below 150 the love goal is met, above 370 the rich one, and from 150 to 370 neither. The
    // rows stand on both sides of each limit; the last adds equal careers, which meets the match
    // goal beside the rich one.
    const Case cases[] = {{149, false, 0, 1, 0},
                          {150, false, 0, 0, 0},
                          {370, false, 0, 0, 0},
                          {371, false, 1, 0, 0},
                          {768, true, 1, 0, 1}};
    for (const Case& c : cases) {
        // Goals, family and tree are cleared, as a goal unlocked by one row would still be
        // unlocked in the next.
        CGoalTracker::Reset();
        g_VillagerManager.ResetFamily();
        g_FamilyTree.Clear();
        Mother();
        Show(*scene, eScene_Dating);
        ASSERT_NE(scene->GetCandidate(), -1);
        Candidate().Career.CareerId = c.sameCareer ? 5 : 6;
        Candidate().Career.Level = 0;
        scene->SetDowry(c.dowry);
        Key(qevKey_Escape);  // Escape marries
        EXPECT_EQ(gs->Married, 1) << c.dowry;
        EXPECT_EQ(CGoalTracker::IsUnlocked(6), c.rich == 1) << c.dowry;
        EXPECT_EQ(CGoalTracker::IsUnlocked(7), c.love == 1) << c.dowry;
        EXPECT_EQ(CGoalTracker::IsUnlocked(8), c.match == 1) << c.dowry;
        scene->SetActive(false);
        // Marriage leaves this at 1, which would make the next row's check pass without a wedding.
        gs->Married = 0;
    }
}

TEST_F(DatingSceneTest, RejectingMakesTheFatherShakeHisHead) {
    CVillager& mother = Member(0, 1, 600, 5);
    // Set to 0 so that the check below shows the rejection left her alone.
    mother.CurrentBehavior = 0;
    CVillager& father = Member(1, 0, 620, 9);
    // Both partners work already: a proposal for the mother still makes a candidate.
    Show(*scene, eScene_Dating);
    const int slot = scene->GetCandidate();
    ASSERT_NE(slot, -1);
    Click(*scene, CDatingScene::kRejectButton);
    EXPECT_EQ(father.CurrentBehavior, eBehavior_ShakingHead);
    EXPECT_EQ(mother.CurrentBehavior, 0);
    EXPECT_EQ(g_VillagerManager.Villagers[slot].InUse, 0);
    EXPECT_EQ(scene->GetCandidate(), -1);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->Married, 0);
}

TEST_F(DatingSceneTest, WithoutACandidateMarryStillStartsTheCelebration) {
    // Nobody works: no proposal can be made, and the card stays empty.
    CVillager& child = Member(0, 1, 200, -1);
    Show(*scene, eScene_Dating);
    EXPECT_EQ(scene->GetCandidate(), -1);
    EXPECT_EQ(InUse(), 1);
    // The button works with no candidate: the household celebrates and the scene returns to the
    // house, but Married stays 0.
    Click(*scene, CDatingScene::kMarryButton);
    EXPECT_EQ(child.CurrentBehavior, eBehavior_CelebratingMarriage);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->Married, 0);

    // A house without a free place shows nobody and says so.
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) Member(i, i % 2, 600, 5);
    // Closed and shown again so that the scene looks for a candidate in the full house.
    scene->SetActive(false);
    Show(*scene, eScene_Dating);
    EXPECT_EQ(scene->GetCandidate(), -1);
    EXPECT_STREQ(TextOf(scene->GetNameField()), "");
    EXPECT_STRNE(CNoticeLine::Text, "");
}
