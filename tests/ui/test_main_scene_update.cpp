// The house view's frame and household tick: what runs while time runs and what also
// while it stands, the two-second tick, malfunctions, visits, mail, household events,
// the lost family, the tutorial tips and the selected-villager panel.
#include <vector>

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "engine/qevTextControl.h"
#include "ui/MainSceneFixture.h"
#include "ui/intro/CAdoptionScene.h"
#include "villagers/eBehavior.h"
#include "world/CEnvironment.h"
#include "world/sky/CDaylight.h"

namespace {

// Fixture that gives each test a household with one adult woman in slot 0 and keeps unrelated
// household events out of the way. Tests either run single frames with Frame and Advance, or use
// TickFrame when the household tick itself is wanted.
class MainSceneUpdateTest : public MainSceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lines after it already use the game state and
        // the villager slots.
        MainSceneTest::SetUp();
        Standing(0, eGender_Female, 500, 1200, 1200);  // a family, so that it is not lost
        // Pushed far ahead so that a tick does not start an event by chance. A test that wants one
        // sets the time back to the present.
        gs->NextHouseholdEvent = CGameClock::Now() + 100000;
    }
    // Every random draw answers the same value.
    static void Draws(int value) { platform::RandScript(std::vector<int>(200, value)); }
    // Lets the wall clock pass the next tick and runs one frame.
    void TickFrame() {
        // The clock lands exactly on the due time, which is enough: a tick is due once the wall
        // clock reaches it, not only after it has passed.
        clock.now = int64_t(scene->GetNextTickTime());
        Frame();
    }
    // A control without text may give a null pointer, which must not be made into a std::string,
    // so it reads as an empty string here.
    std::string Text(qevTextControl* t) const { return t->PeekText() ? t->PeekText() : ""; }
};

// If the scene was shown at second T, the first tick is due at T+2. The frame at T+1 must leave
// that time alone. The frame at T+2 runs the tick and moves the due time to T+4.
TEST_F(MainSceneUpdateTest, TheTickComesEveryTwoSecondsOfWallTime) {
    const uint32_t first = scene->GetNextTickTime();
    EXPECT_EQ(first, uint32_t(qevTimeNow()) + 2);
    Frame();
    Advance(1);
    Frame();
    EXPECT_EQ(scene->GetNextTickTime(), first);
    Advance(1);
    Frame();
    EXPECT_EQ(scene->GetNextTickTime(), first + 2);
    EXPECT_EQ(gs->LastLifeClockUpdate, uint32_t(qevElapsedSeconds()));
    EXPECT_EQ(gs->NextCatchUpCheck, uint32_t(qevElapsedSeconds()) + 40);
    // A mail check does not wait.
    scene->RequestMailCheck();
    // The clock still stands where the last tick left it, so it is the request and not the due
    // time that gets served in this frame.
    Frame();
    EXPECT_FALSE(scene->IsMailCheckRequested());
    EXPECT_EQ(scene->GetNextTickTime(), uint32_t(qevTimeNow()) + 2);
}

// The tick is paced by the wall clock and the animations by running game time, so a pause stops
// the second but not the first. The step counter stands for the world, LastLifeClockUpdate for the
// tick.
TEST_F(MainSceneUpdateTest, PausedTheTickGoesOnButTheWorldStands) {
    scene->OnKey(qevEvent_Char, 0, ' ');
    ASSERT_TRUE(CGameClock::IsStopped());
    const int steps = g_FloatingAnim.StepCounter();
    Frame();
    EXPECT_EQ(Notice(), "GAME PAUSED");
    EXPECT_EQ(g_FloatingAnim.StepCounter(), steps);
    // The catch-up never runs while paused: its time keeps moving ahead.
    Advance(100);
    Frame();
    EXPECT_EQ(gs->NextCatchUpCheck, uint32_t(qevElapsedSeconds()) + 40);
    EXPECT_EQ(gs->LastLifeClockUpdate, uint32_t(qevElapsedSeconds()));  // the tick ran
    EXPECT_EQ(Text(scene->GetNoticeText()), "GAME PAUSED");

    scene->OnKey(qevEvent_Char, 0, ' ');
    Frame();
    EXPECT_GT(g_FloatingAnim.StepCounter(), steps);
}

// The roll makes two draws: the first must be 1 for anything to happen, the second picks the
// malfunction. Each case scripts both, so draw 0 blocks the toilet unless record 13 is set, and
// draw 8 breaks the second shower only in a house that has one.
TEST_F(MainSceneUpdateTest, AMalfunctionBreaksOutOnlyWhenNothingIsBrokenAndTheFlagAllows) {
    struct Case {
        // The second scripted draw, the one that picks the malfunction.
        int r;
        int state;  // -1: nothing breaks
        int flag;   // game flag record set beforehand, 0 none
        bool secondBathroom;
    };
    const Case cases[] = {
        {0, eHouseStateSlot_ToiletBlocked, 0, false},
        {0, -1, 13, false},
        {3, eHouseStateSlot_RouterFailure, 0, false},
        {7, -1, 0, false},  // no laundry in the house
        {8, -1, 0, false},
        {8, eHouseStateSlot_Shower2Broken, 0, true},
        {11, eHouseStateSlot_AntsA, 0, false},
        {13, eHouseStateSlot_AntsC, 0, false},
        {12, -1, 19, false},
    };
    for (const Case& c : cases) {
        // An active malfunction holds back the next roll, and a set flag can veto one, so both are
        // cleared or a case would inherit the result of the case before it.
        CEnvironment::Reset();
        for (CGameFlagRecord& f : gs->GameFlags) f.Flag = 0;
        if (c.flag) gs->GameFlags[c.flag].Flag = 1;
        // The array is indexed from item 225, so item 230 is at index 5.
        CInventory::Owned[230 - 225] = c.secondBathroom ? 1 : 0;
        platform::RandScript({1, c.r});
        scene->RunMalfunctionRoll();
        int active = 0;
        for (int s = 0; s < CEnvironment::kSlotCount; ++s) active += CEnvironment::IsActive(s) ? 1 : 0;
        if (c.state == -1) {
            EXPECT_EQ(active, 0) << c.r;
        } else {
            EXPECT_TRUE(CEnvironment::IsActive(c.state)) << c.r;
            // This range test relies on the ant slots following each other in the enum, from AntsA
            // to AntsC.
            const bool ants = c.state >= eHouseStateSlot_AntsA && c.state <= eHouseStateSlot_AntsC;
            // An ant outbreak leaves three slots active instead of one, and the need for cinnamon
            // is on as well. The other malfunctions in the table switch on just their own slot.
            EXPECT_EQ(active, ants ? 3 : 1) << c.r;
            EXPECT_EQ(CEnvironment::IsActive(eHouseStateSlot_AntsNeedCinnamon), ants) << c.r;
        }
        platform::RandClearScript();
    }
}

TEST_F(MainSceneUpdateTest, NoMalfunctionEarlyOnOrWhileOneIsActive) {
    platform::RandScript({5, 0});
    scene->RunMalfunctionRoll();  // the one-in-800 roll failed
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_ToiletBlocked));
    // One value is left over, so a failed first draw ends the roll before the second is taken.
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);
    platform::RandClearScript();

    // The draws 1 and 0 would block the toilet, as in the table above. With the sink already
    // leaking they must change nothing.
    CEnvironment::Activate(eHouseStateSlot_KitchenSinkLeak);
    platform::RandScript({1, 0});
    scene->RunMalfunctionRoll();
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_ToiletBlocked));
    // A laundry fire does not hold the next one back.
    CEnvironment::Reset();
    CEnvironment::Activate(eHouseStateSlot_LaundryFire);
    platform::RandScript({1, 0});
    scene->RunMalfunctionRoll();
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_ToiletBlocked));

    CEnvironment::Reset();
    // The same winning draws again, now with nothing broken: at 360 the game still counts as early
    // and nothing breaks, while at 5000 below it can.
    SetPersistent(360);
    platform::RandScript({1, 0});
    scene->RunMalfunctionRoll();
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_ToiletBlocked));

    // Much garbage makes the ants likelier: the roll reaches 14..16.
    SetPersistent(5000);
    // The garbage is held in record 2. With 6 in it a draw of 16, beyond the 13 used in the table,
    // still lands on AntsC.
    gs->GameFlags[2].Value = 6;
    platform::RandScript({1, 16});
    scene->RunMalfunctionRoll();
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_AntsC));
}

TEST_F(MainSceneUpdateTest, TheMaidComesByDayWhenHerTimeHasCome) {
    g_Daylight.ForceDaytime(100000);
    // One second overdue, so the next tick brings her in and sets the following visit an hour of
    // game time ahead.
    gs->NextMaidVisit = CGameClock::Now() - 1;
    TickFrame();
    EXPECT_EQ(gs->NextMaidVisit, CGameClock::Now() + 3600);
    EXPECT_TRUE(Slot(CVillagerManager::kMaidSlot).InUse);
    EXPECT_FALSE(Slot(CVillagerManager::kGardenerSlot).InUse);  // no gardening service
}

TEST_F(MainSceneUpdateTest, TheMailIndicatorShowsOncePerMailboxAndGoesWithTheMail) {
    gs->AddMail(eMail_AwayLetter);
    TickFrame();
    EXPECT_EQ(g_FloatingAnim.CountKind(30), 1);
    EXPECT_EQ(g_FloatingAnim.CountKind(29), 2);
    // The letter is still unread, so this tick finds the indicator already up. Without that check
    // another set would be added every two seconds.
    TickFrame();
    EXPECT_EQ(g_FloatingAnim.CountKind(30), 1);
    // The letter is read when someone checks the mail.
    Person(5, eGender_Male, 400).MarkMovedOut();  // its writer, living away
    scene->RequestMailCheck();
    Frame();
    EXPECT_GT(modalFrames, 0);
    EXPECT_FALSE(gs->HasAnyMail());
    EXPECT_EQ(g_FloatingAnim.CountKind(30), 0);
    EXPECT_EQ(g_FloatingAnim.CountKind(29), 0);
}

TEST_F(MainSceneUpdateTest, CheckedMailLeadsToItsEvent) {
    gs->CurrentScene = eScene_Main;
    gs->AddMail(eMail_IslandEvent);
    scene->RequestMailCheck();
    Frame();
    EXPECT_GT(eventFrames, 0);
    const int shown = CIslandEventManager::GetInstance()->GetLastShown();
    ASSERT_NE(shown, 0);
    EXPECT_TRUE(CIslandEventManager::GetInstance()->GetEvent(shown)->IsMessage());
    // An event read from the mail also restarts the hour's wait for the next household event.
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 3600);

    // A proposal is not shown over the house view but switches to the dating scene. The leftover
    // check time of 50 must be cleared to 0 along with it.
    gs->AddMail(eMail_Proposal);
    gs->NextProposalCheck = 50;
    scene->RequestMailCheck();
    Frame();
    EXPECT_EQ(gs->CurrentScene, eScene_Dating);
    EXPECT_EQ(gs->ProposalsReceived, 1);
    EXPECT_EQ(gs->NextProposalCheck, 0u);

    // A family e-mail is sent when nobody checks the mail.
    gs->CurrentScene = eScene_Main;
    scene->RequestFamilyEmail(0);
    // Reset because the mail above may have counted frames too; what is counted from here belongs
    // to the e-mail.
    modalFrames = 0;
    TickFrame();
    EXPECT_GT(modalFrames, 0);
    EXPECT_EQ(gs->NextFamilyEmailTime, uint32_t(qevElapsedSeconds()) + 64800);
    EXPECT_FALSE(scene->IsFamilyEmailRequested());
}

TEST_F(MainSceneUpdateTest, AHouseholdEventComesByMailOrToTheDoor) {
    gs->NextHouseholdEvent = CGameClock::Now();
    Slot(0).Stats.ProcessedAge = Slot(0).Identity.Age;
    // All draws of the tick answer 10, so the test does not depend on how many come before the one
    // that chooses between mail and door.
    Draws(10);  // below 66: the mail
    TickFrame();
    EXPECT_TRUE(gs->HasMail(eMail_IslandEvent));
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 3600);
    // Never while one waits in the mail.
    const uint32_t due = CGameClock::Now();
    // The event is due again, but the letter from the first tick is still unread. The due time
    // must stay as it is, so that the event comes as soon as the mail is gone.
    gs->NextHouseholdEvent = due;
    TickFrame();
    EXPECT_EQ(gs->NextHouseholdEvent, due);
    EXPECT_EQ(eventFrames, 0);

    gs->ClearMail();
    // With 90, at or above 66, the event takes the other way: it runs at once over the house view,
    // and nothing is put in the mail.
    Draws(90);
    TickFrame();
    EXPECT_GT(eventFrames, 0);
    const int shown = CIslandEventManager::GetInstance()->GetLastShown();
    ASSERT_NE(shown, 0);
    EXPECT_FALSE(CIslandEventManager::GetInstance()->GetEvent(shown)->IsMessage());
    EXPECT_FALSE(gs->HasMail(eMail_IslandEvent));
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 3600);
}

TEST_F(MainSceneUpdateTest, AProposalNeedsExactlyOneAdultWithoutASpouse) {
    g_FamilyTree.AddGenerationFor(Slot(0));
    gs->NextProposalCheck = CGameClock::Now();
    TickFrame();
    EXPECT_TRUE(gs->HasMail(eMail_Proposal));
    gs->ClearMail();
    // A second unmarried adult, 500 / 20 = 25 years old, makes two candidates, and then no
    // proposal is sent.
    Standing(1, eGender_Male, 500, 1300, 1200);
    TickFrame();
    EXPECT_FALSE(gs->HasMail(eMail_Proposal));
}

TEST_F(MainSceneUpdateTest, ALostFamilyIsToldAndSentToTheAdoption) {
    gs->CurrentScene = eScene_Main;
    // She is the only member, so without health the family counts as lost.
    Slot(0).Stats.Health = 0;
    // A death still to be announced holds the message back.
    gs->AddNotification(eLifeEvent_Death, 0, -1);
    // A goal card keeps it queued; paused, the card stays up.
    scene->OnKey(qevEvent_Char, 0, ' ');
    CGoalTracker::PopupVisible = 1;
    TickFrame();
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(modalFrames, 0);

    // With nothing left to announce and the card gone, the same dead family now gets its message.
    // Enter closes it, and the adoption opens to find a new founder.
    gs->ClearNotifications();
    CGoalTracker::PopupVisible = 0;
    answerKey = qevKey_Enter;
    TickFrame();
    EXPECT_GT(modalFrames, 0);
    EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
    EXPECT_EQ(CAdoptionScene::GetMode(), CAdoptionScene::eMode_NewFounder);
}

TEST_F(MainSceneUpdateTest, ThePanelTellsWhoIsSelected) {
    CVillager& v = Slot(0);
    // Twenty units make a year: 507 / 20 gives 25, and the remainder of 7 is not shown in the name
    // line.
    v.Identity.Age = 25 * 20 + 7;
    v.Career.CareerId = 5;
    std::snprintf(v.ActivityText, sizeof v.ActivityText, "Reading");
    gs->SelectedVillager = 0;
    v.IsSelected = 1;
    struct Case {
        int health, hunger, energy, happiness, grime;
        const char* status;
    };
    // Each row changes one value of the contented villager in the last row (80, 10, 50, 60, 10),
    // so each status comes from a single cause. Health, for example, gives "Extremely weak" at 15,
    // "Weak" at 25 and "A bit weak" at 45.
    const Case cases[] = {
        {15, 10, 50, 60, 10, "Extremely weak"}, {25, 10, 50, 60, 10, "Weak"},
        {80, 80, 50, 60, 10, "Starving"},       {80, 10, 15, 60, 10, "Exhausted"},
        {80, 10, 50, 25, 10, "Depressed"},      {80, 10, 50, 60, 65, "Not feeling fresh"},
        {45, 10, 50, 60, 10, "A bit weak"},     {80, 55, 50, 60, 10, "Hungry"},
        {80, 10, 85, 60, 10, "Hyper!"},         {80, 10, 25, 60, 10, "Tired"},
        {80, 10, 50, 50, 10, "A bit blue"},     {80, 10, 50, 85, 10, "Elated"},
        {80, 10, 50, 60, 10, "Happy"},
    };
    for (const Case& c : cases) {
        v.Stats.Health = c.health;
        v.Stats.Hunger = c.hunger;
        v.Stats.Energy = c.energy;
        v.Stats.Happiness = c.happiness;
        v.Stats.Grime = c.grime;
        scene->UpdatePanel();
        EXPECT_EQ(Text(scene->GetStatusText()), c.status) << c.status;
    }
    // The values are still those of the "Happy" row, so a symptom takes precedence over that mood.
    v.Stats.Symptoms[eSymptom_Cough] = 1;
    scene->UpdatePanel();
    EXPECT_EQ(Text(scene->GetStatusText()), "A bit sick");
    EXPECT_EQ(Text(scene->GetNameText()), "P0, 25");
    EXPECT_EQ(Text(scene->GetActivityText()), "Reading");
    char career[32];
    ShortenCareerName(v.Career.Name(), career, sizeof career);
    EXPECT_EQ(Text(scene->GetAgeCareerText()), career);

    // 200 / 20 is ten years. A child's line reads "Kid" even though a career is still set.
    v.Identity.Age = 200;
    scene->UpdatePanel();
    EXPECT_EQ(Text(scene->GetAgeCareerText()), "Kid");

    // Staff are shown differently from family: the name without an age, no status, and the job in
    // place of the career.
    CVillager& maid = Standing(CVillagerManager::kMaidSlot, eGender_Female, 500, 300, 300);
    std::snprintf(maid.Identity.Name, sizeof maid.Identity.Name, "Ann");
    gs->SelectedVillager = CVillagerManager::kMaidSlot;
    scene->UpdatePanel();
    EXPECT_EQ(Text(scene->GetNameText()), "Ann");
    EXPECT_EQ(Text(scene->GetStatusText()), "");
    EXPECT_EQ(Text(scene->GetAgeCareerText()), "Maid");

    // Nobody selected: the texts empty, the age line by the frame.
    gs->SelectedVillager = -1;
    Frame();
    EXPECT_EQ(Text(scene->GetNameText()), "");
    EXPECT_EQ(Text(scene->GetActivityText()), "");
    EXPECT_EQ(Text(scene->GetAgeCareerText()), "");
}

TEST_F(MainSceneUpdateTest, TheScrollTipsFollowTheCameraFromTheAnchor) {
    // Scrolling: asked for by tip 2119, told done by 2120 after 50 pixels.
    g_TipManager.MarkShown(2119);
    Down(700, 600);
    EXPECT_TRUE(scene->IsTipAnchorSet());
    Release(700, 600);
    // 40 pixels are short of the 50 needed, so the anchor stays; the 51 below are enough to
    // release it and show the next tip.
    g_Camera.SetPosition(40, 0);
    TickFrame();
    EXPECT_TRUE(scene->IsTipAnchorSet());
    g_Camera.SetPosition(51, 0);
    TickFrame();
    EXPECT_FALSE(scene->IsTipAnchorSet());
    EXPECT_TRUE(g_TipManager.IsShown(2120));  // asked for and shown by the same tick
}

TEST_F(MainSceneUpdateTest, TheFinalTipWaitsForTheLastStepsOfTheTutorial) {
    // Three of the four tips that must come first. The final tip has to hold back until 2138 has
    // been shown too.
    for (int tip : {2144, 2142, 2140}) g_TipManager.MarkShown(tip);
    TickFrame();
    EXPECT_FALSE(g_TipManager.IsShown(2154));
    g_TipManager.MarkShown(2138);
    TickFrame();
    EXPECT_TRUE(g_TipManager.IsShown(2154));
}

}  // namespace
