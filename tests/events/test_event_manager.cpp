// The event manager: when a household event falls due, mail or house pool, what the
// mailbox holds, and the goals of shown events.
#include <functional>

#include "core/CGameClock.h"
#include "events/CIslandEventDialog.h"
#include "events/EventsFixture.h"
#include "events/eEvent.h"

using namespace evtest;

// Runs the event manager through household checks, mail reading and direct triggers, with the
// random rolls scripted and the player's input played. A test sets up people and due times, calls
// Answer before anything that may open a dialog, and fixes the rolls with Script in the order they
// are drawn. The call under test then runs its dialogs to the end, so the outcome can be read
// straight afterwards. That outcome lies in shared state: the next due time, the mail, the goal
// counters, the frame count and the last shown event.
class IslandEventManagerTest : public EventDialogTest {
protected:
    // Plays the player: every event dialog is answered with the button (a choice, then
    // OK), every message box with Enter, once each has faded in.
    void Answer(int choiceButton = CIslandEventDialog::kChoiceAButton) {
        // The callback acts on every eighth frame only. It keeps no record of the page it is on:
        // while the choice button can be found it is clicked, and once it is gone, or for an event
        // without choices, the click goes to OK.
        Play([this, choiceButton](int frame) {
            if (frame % 8 != 0) return;
            if (CIslandEventDialog* d = CIslandEventDialog::Showing()) {
                if (d->FindControl(choiceButton))
                    ClickControl(*d, choiceButton);
                else
                    ClickControl(*d, CIslandEventDialog::kOkButton);
            } else {
                // With no event dialog showing, whatever is open is taken for a message box.
                Key(qevKey_Enter);
            }
        });
    }
    static int Shown() { return CIslandEventManager::GetInstance()->GetLastShown(); }
    static int Goal(int goal) { return CGoalTracker::Entries[goal].Progress; }
};

TEST_F(IslandEventManagerTest, WhenAHouseholdEventIsDue) {
    struct Case {
        const char* what;
        std::function<void()> make;
        // The return value expected of the check, which is not the same as an event appearing: a
        // house with children only gives true, yet no frame is played.
        bool tried;
    };
    const std::vector<Case> cases = {
        {"an empty house", [] {}, false},
        {"children only", [] { Person(0, eGender_Male, 200, false); }, true},
        {"an adult whose ageing is behind", [] { Person(0, eGender_Male, 400).Stats.ProcessedAge = 399; }, true},
        {"an event mail waiting",
         [] {
             Person(0, eGender_Male, 400);
             theGameState::GetInstance()->AddMail(eMail_IslandEvent);
         },
         true},
        {"not due yet",
         [] {
             Person(0, eGender_Male, 400);
             // One second ahead is enough to be not due. The other cases are due at exactly Now(),
             // so equality counts as due.
             theGameState::GetInstance()->NextHouseholdEvent = CGameClock::Now() + 1;
         },
         false},
    };
    for (const Case& c : cases) {
        evtest::ResetHousehold(gs);
        gs->NextHouseholdEvent = CGameClock::Now();
        c.make();
        // Read after make(), because a case may itself move the due time or add mail. The check
        // has to leave alone what the case set up.
        const uint32_t next = gs->NextHouseholdEvent;
        const bool mail = gs->HasMail(eMail_IslandEvent);
        // A mail roll of 0 would send a mail, so an unchanged mail flag shows that the check
        // stopped before delivering anything.
        Script({0, 0, 0});
        EXPECT_EQ(CIslandEventManager::CheckHouseholdEvent(&parent), c.tried) << c.what;
        EXPECT_EQ(gs->NextHouseholdEvent, next) << c.what;
        EXPECT_EQ(gs->HasMail(eMail_IslandEvent), mail) << c.what;
        EXPECT_EQ(Frames(), 0) << c.what;
    }
}

TEST_F(IslandEventManagerTest, TwoThirdsComeByMailAndTheRestAtTheDoor) {
    Person(0, eGender_Male, 400);
    gs->NextHouseholdEvent = CGameClock::Now();
    // 65 is the highest roll that goes by mail; the 66 scripted further down is the lowest that
    // comes to the door.
    Script({0, 65});  // the adult, then the mail roll
    EXPECT_TRUE(CIslandEventManager::CheckHouseholdEvent(&parent));
    EXPECT_TRUE(gs->HasMail(eMail_IslandEvent));
    // Sending the mail already starts the next hour's wait, but goal 4 stays at 0 until an event
    // is really shown.
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 3600);
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(Goal(4), 0);

    // While the mail waits, nothing more happens.
    gs->NextHouseholdEvent = CGameClock::Now();
    // 99 would be a roll for the door. The call still returns true, but leaves the due time where
    // it was, so the event stays due.
    Script({0, 99});
    EXPECT_TRUE(CIslandEventManager::CheckHouseholdEvent(&parent));
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now());

    // Without this the waiting mail would hold back the door event too.
    gs->ClearMail();
    Answer();
    Script({0, 66});
    EXPECT_TRUE(CIslandEventManager::CheckHouseholdEvent(&parent));
    EXPECT_GT(Frames(), 0);
    EXPECT_FALSE(gs->HasMail(eMail_IslandEvent));
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 3600);
    // Table index 0 holds no event, so the test must stop here before it looks one up by that
    // number.
    ASSERT_NE(Shown(), 0);
    EXPECT_FALSE(Event(Shown()).IsMessage());
    EXPECT_EQ(Goal(4), 1);
    EXPECT_EQ(Goal(5), 1);
}

TEST_F(IslandEventManagerTest, AStoppedClockBringsNoEventThatWasNotDue) {
    Person(0, eGender_Male, 400);
    gs->NextHouseholdEvent = CGameClock::Now() + 10;
    // At this speed the game clock stands still. The 3600 seconds below would easily cover the 10
    // that are lacking if it ran.
    CGameClock::SetSpeed(999);
    Advance(3600);
    EXPECT_FALSE(CIslandEventManager::CheckHouseholdEvent(&parent));
    EXPECT_FALSE(gs->HasMail(eMail_IslandEvent));
}

TEST_F(IslandEventManagerTest, ReadingTheMail) {
    Person(0, eGender_Male, 400);
    // Zero serves as a marker: reading the proposal must leave it, and reading the event mail must
    // replace it with an hour from now.
    gs->NextHouseholdEvent = 0;
    gs->AddMail(eMail_Proposal);
    gs->AddMail(eMail_IslandEvent);
    gs->AddMail(eMail_AwayLetter);
    // The proposal is the house view's: it leaves the dating scene to it.
    EXPECT_EQ(CIslandEventManager::ReadNextMail(&parent), uint32_t(eMail_Proposal));
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(gs->NextHouseholdEvent, 0u);

    Answer();
    EXPECT_EQ(CIslandEventManager::ReadNextMail(&parent), uint32_t(eMail_IslandEvent));
    EXPECT_GT(Frames(), 0);
    ASSERT_NE(Shown(), 0);
    EXPECT_TRUE(Event(Shown()).IsMessage());
    EXPECT_EQ(gs->NextHouseholdEvent, CGameClock::Now() + 3600);
    EXPECT_EQ(Goal(4), 1);

    // Nobody lives away: the letter shows nothing.
    Answer();
    EXPECT_EQ(CIslandEventManager::ReadNextMail(&parent), uint32_t(eMail_AwayLetter));
    EXPECT_EQ(Frames(), 0);
    // Zero means an empty mailbox: the away letter was used up although it had nothing to show.
    EXPECT_EQ(CIslandEventManager::ReadNextMail(&parent), 0u);

    CVillager& away = Person(5, eGender_Female, 400);
    // Once marked as moved out, the woman in slot 5 is someone who can write, so the same kind of
    // letter now opens a dialog.
    away.MarkMovedOut();
    gs->AddMail(eMail_AwayLetter);
    Answer();
    EXPECT_EQ(CIslandEventManager::ReadNextMail(&parent), uint32_t(eMail_AwayLetter));
    EXPECT_GT(Frames(), 0);
}

TEST_F(IslandEventManagerTest, ThePoolsAreDrawnSeparately) {
    Person(0, eGender_Male, 400);
    Person(1, eGender_Female, 100, false);
    CIslandEventManager* m = CIslandEventManager::GetInstance();
    for (int pick = 0; pick < 40; pick += 7) {
        Answer();
        // Each trigger overwrites the last shown event, so its kind is checked before the next one
        // runs. Mail must give a message, the house an event that is not one.
        EXPECT_TRUE(m->TriggerMailEvent(&parent));
        EXPECT_TRUE(Event(Shown()).IsMessage()) << Shown();
        Answer();
        EXPECT_TRUE(m->TriggerHouseEvent(&parent, false));
        EXPECT_FALSE(Event(Shown()).IsMessage()) << Shown();
    }
}

TEST_F(IslandEventManagerTest, ACheckShowsNothingAndCountsNothing) {
    Person(0, eGender_Male, 400);
    // The second argument asks only whether an event could come. The answer is true, but no dialog
    // opens and neither the last shown event nor the goals move.
    EXPECT_TRUE(CIslandEventManager::GetInstance()->TriggerHouseEvent(&parent, true));
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Goal(4), 0);
    EXPECT_EQ(Goal(5), 0);
}

TEST_F(IslandEventManagerTest, EveryCandidateHasTheSameChance) {
    // Nobody at home, the anti-spam software owned, rain: the mail pool holds 10, 11, 27
    // and 31.
    gs->GameFlags[6].Flag = 1;
    g_Weather.Kind = eWeather_Rain;
    CIslandEventManager* m = CIslandEventManager::GetInstance();
    // The pick is reduced to the number of candidates: with four of them, 6 leaves a remainder of
    // 2 and gives the same event as pick 2, number 27.
    const struct { int pick, shown; } cases[] = {{0, 10}, {1, 11}, {2, 27}, {3, 31}, {6, 27}};
    for (const auto& c : cases) {
        Answer();
        // Four offers to working parents roll for the mother first, then the pick.
        Script({0, 0, 0, 0, c.pick});
        EXPECT_TRUE(m->TriggerMailEvent(&parent));
        EXPECT_EQ(Shown(), c.shown) << c.pick;
    }
}

TEST_F(IslandEventManagerTest, TheManagerIsMadeOnceAndReleased) {
    CIslandEventManager* m = GetIslandEventManager();
    EXPECT_EQ(m, CIslandEventManager::GetInstance());
    int events = 0;
    // Indexes 0 to 97 make 98 places. The five empty ones listed below leave 93 events; -1 lies
    // outside the table and gives null as well.
    for (int i = 0; i <= 97; ++i) events += m->GetEvent(i) != nullptr;
    EXPECT_EQ(events, 93);
    for (int empty : {0, 29, 52, 95, 97, -1}) EXPECT_EQ(m->GetEvent(empty), nullptr) << empty;
    CIslandEventManager::Release();
    CIslandEventManager::Release();  // twice is harmless
    // Asking again after a release gives a usable manager. The pointer m belongs to the released
    // one and is not used from here on.
    EXPECT_NE(CIslandEventManager::GetInstance(), nullptr);
}
