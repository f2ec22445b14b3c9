// Notification queue, mailbox, away letters, game flag records, notice line, activity slots.
#include "CoreFixture.h"

#include "core/ActivitySlots.h"
#include "core/CNoticeLine.h"
#include "events/CHappenings.h"

// Exercises the event state kept in the game object, together with the notice line and the
// activity slots, from a new game at persistent time 10000. Events go in through the Add methods
// and come out through ShowNextNotification or PopMail, where 0 means nothing is left. Shown
// notifications are also recorded in g_Happenings. Letters, chores and the notice line depend on
// time, so those tests move the clock and then call the matching check or update method, since
// moving the clock alone triggers nothing.
class NotificationsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetPersistent(10000);
        gs->NewGame();
    }
    // Counts up to the first entry of kind 0, which relies on the queue having no gaps. The bound
    // is tested before the entry is read because a full queue has no such end mark.
    int QueueLength() {
        int n = 0;
        while (n < theGameState::kNotifications && gs->Notifications[n].Kind != 0) ++n;
        return n;
    }
};

TEST_F(NotificationsTest, DeathClearsOtherNews) {
    gs->AddNotification(eLifeEvent_Wedding, 1, 2);
    // A death removes the wedding already waiting, and the birth added afterwards does not survive
    // either, while both deaths stay. The villager passed with a death is not kept: the entry
    // holds -1 instead of 3 or 5.
    gs->AddNotification(eLifeEvent_Death, 3, -1);
    gs->AddNotification(eLifeEvent_Birth, 4, -1);
    gs->AddNotification(eLifeEvent_Death, 5, -1);
    ASSERT_EQ(QueueLength(), 2);
    EXPECT_EQ(gs->Notifications[0].Kind, uint32_t(eLifeEvent_Death));
    EXPECT_EQ(gs->Notifications[0].Villager, -1);
    EXPECT_EQ(gs->Notifications[1].Kind, uint32_t(eLifeEvent_Death));
    EXPECT_EQ(gs->Notifications[1].Villager, -1);
}

TEST_F(NotificationsTest, OnePromotionPerVillager) {
    gs->AddNotification(eLifeEvent_Promotion, 6, -1);
    // Duplicates are judged by villager as well as kind, so the second promotion of 6 is ignored
    // but that of 7 is queued.
    gs->AddNotification(eLifeEvent_Promotion, 6, -1);
    gs->AddNotification(eLifeEvent_Promotion, 7, -1);
    EXPECT_EQ(QueueLength(), 2);
}

TEST_F(NotificationsTest, FullQueueDropsAndShowingLosesTheLast) {
    // Villagers 0 to 19 fill the queue and the one numbered 20 is dropped. Showing an entry from
    // the full queue takes out villager 0 and also the last entry, leaving 1 to 18, so the next
    // addition lands at index 18.
    for (int i = 0; i < 21; ++i) gs->AddNotification(eLifeEvent_Birth, i, -1);
    EXPECT_EQ(QueueLength(), 20);
    EXPECT_EQ(gs->Notifications[19].Villager, 19);
    EXPECT_EQ(gs->ShowNextNotification(nullptr, false), uint32_t(eLifeEvent_Birth));
    EXPECT_EQ(QueueLength(), 18);
    EXPECT_EQ(gs->Notifications[0].Villager, 1);
    gs->AddNotification(eLifeEvent_College, 25, -1);
    EXPECT_EQ(QueueLength(), 19);
    EXPECT_EQ(gs->Notifications[18].Kind, uint32_t(eLifeEvent_College));
}

TEST_F(NotificationsTest, PeekShowAndRenovation) {
    LoadSounds({"sting.ogg"});
    gs->AddNotification(eLifeEvent_Birth, 2, -1);
    gs->AddNotification(eLifeEvent_HomeRenovation, -1, -1);
    // With true as second argument the call only peeks: it returns the kind but leaves the queue,
    // the happenings and the sound channels untouched. The same kind must therefore come back from
    // the real call below.
    EXPECT_EQ(gs->ShowNextNotification(nullptr, true), 2u);
    EXPECT_EQ(QueueLength(), 2);
    EXPECT_EQ(g_Happenings.Entries[0].Kind, 0);
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_EQ(gs->ShowNextNotification(nullptr, false), 2u);
    EXPECT_EQ(ChannelsPlaying(), 1);  // the sting
    EXPECT_EQ(g_Happenings.Entries[0].Kind, int(eLifeEvent_Birth));
    EXPECT_EQ(g_Happenings.Entries[0].Villager, 2);
    EXPECT_EQ(gs->ShowNextNotification(nullptr, false), 6u);
    EXPECT_EQ(ChannelsPlaying(), 1);  // a renovation is not announced
    EXPECT_EQ(g_Happenings.Entries[1].Kind, int(eLifeEvent_HomeRenovation));
    EXPECT_EQ(g_Happenings.Entries[1].Villager, -1);
    EXPECT_EQ(gs->ShowNextNotification(nullptr, false), 0u);
}

TEST_F(NotificationsTest, Mailbox) {
    gs->AddMail(eMail_AwayLetter);
    gs->AddMail(eMail_AwayLetter);
    gs->AddMail(eMail_Proposal);
    EXPECT_TRUE(gs->HasMail(eMail_AwayLetter));
    EXPECT_TRUE(gs->HasAnyMail());
    // Three letters were added but only two come out before the 0, because a kind already waiting
    // is not stored twice.
    EXPECT_EQ(gs->PopMail(), 3u);
    EXPECT_EQ(gs->PopMail(), 2u);
    EXPECT_EQ(gs->PopMail(), 0u);
    EXPECT_FALSE(gs->HasAnyMail());
    // The mailbox holds ten entries: ids 1 to 10 fit, and 11 and 12 are dropped without disturbing
    // the earlier ones.
    for (uint32_t id = 1; id <= 12; ++id) gs->AddMail(id);
    EXPECT_FALSE(gs->HasMail(11));
    EXPECT_TRUE(gs->HasMail(10));
    gs->ClearEventQueues();
    EXPECT_FALSE(gs->HasAnyMail());
}

TEST_F(NotificationsTest, AwayLetterScheduling) {
    // A draw of 15 gives a delay of 35 hours, or 126000 seconds, so the letter is due at 136000.
    // One number is enough because the second call keeps the date already set.
    platform::RandScript({15});
    gs->ScheduleAwayLetter();
    EXPECT_EQ(gs->NextAwayLetter, 10000u + 35 * 3600);
    gs->ScheduleAwayLetter();  // still in the future: kept
    EXPECT_EQ(gs->NextAwayLetter, 10000u + 35 * 3600);
    SetPersistent(10000 + 35 * 3600 + 1);
    gs->CheckAwayLetter();  // nobody has moved out: the schedule stops
    EXPECT_EQ(gs->NextAwayLetter, 0u);
    EXPECT_FALSE(gs->HasMail(eMail_AwayLetter));
}

TEST_F(NotificationsTest, KitchenGarbage) {
    // A total of 19 does not raise the flag, 24 does. From then on the value is frozen, so adding
    // 3 leaves 24 instead of 27 until emptying resets both value and flag.
    gs->AddKitchenGarbage(19);
    EXPECT_EQ(gs->GameFlags[2].Flag, 0);
    gs->AddKitchenGarbage(5);
    EXPECT_EQ(gs->GameFlags[2].Value, 24);
    EXPECT_EQ(gs->GameFlags[2].Flag, 1);
    gs->AddKitchenGarbage(3);
    EXPECT_EQ(gs->GameFlags[2].Value, 24);
    gs->EmptyKitchenGarbage();
    EXPECT_EQ(gs->GameFlags[2].Value, 0);
    EXPECT_EQ(gs->GameFlags[2].Flag, 0);
}

TEST_F(NotificationsTest, ChoreStreakAfterFiveDays) {
    const int64_t day = 86400;
    int64_t t = 100 * day;
    SetPersistent(t);
    gs->SetChoreFlagA();
    gs->SetChoreFlagB();  // both done: the run starts
    EXPECT_EQ(gs->ChoreRunStart, uint32_t(t));
    for (int d = 1; d <= 5; ++d) {
        SetPersistent(t + d * day);
        // Both chores are renewed before the update, since the update judges the state it finds.
        // Run start stays at day 100, and the streak counts as reached once five full days, 432000
        // seconds, have passed; at four days it is still 0.
        gs->SetChoreFlagA();
        gs->SetChoreFlagB();
        gs->UpdateChoreStreak();
        EXPECT_EQ(gs->ChoreStreakReached, d >= 5 ? 1 : 0) << d;
    }
}

TEST_F(NotificationsTest, MissedChoreRestartsTheRun) {
    SetPersistent(86400 * 10);
    gs->SetChoreFlagA();
    gs->SetChoreFlagB();
    // After 26 hours without a renewed chore the update clears both flags and moves the run start
    // to the present, 864000 + 93600 = 957600, so earlier days no longer count.
    SetPersistent(86400 * 10 + 26 * 3600);
    gs->UpdateChoreStreak();
    EXPECT_EQ(gs->GameFlags[4].Flag, 0);
    EXPECT_EQ(gs->GameFlags[5].Flag, 0);
    EXPECT_EQ(gs->ChoreRunStart, uint32_t(86400 * 10 + 26 * 3600));
}

TEST_F(NotificationsTest, NoticeLineLastsFiveSeconds) {
    CNoticeLine::ShowString(30, 0);
    EXPECT_EQ(CNoticeLine::StringId, 30);
    EXPECT_EQ(CNoticeLine::Number, 0);
    EXPECT_STREQ(CNoticeLine::Text, "Game auto saved. 0");  // the string's text, a blank and the number
    SetPersistent(10005);
    CNoticeLine::Update();
    EXPECT_TRUE(CNoticeLine::IsShowing());
    // The expiry second itself still shows: a line set at 10000 is visible at 10005 and goes at
    // 10006. Update does the clearing, and it also puts the string id back to -1.
    SetPersistent(10006);
    CNoticeLine::Update();
    EXPECT_FALSE(CNoticeLine::IsShowing());
    EXPECT_EQ(CNoticeLine::StringId, -1);

    // A number of -1 means that none is appended, whereas 0 is a real value and was printed above.
    // Expiry is counted from the present time, 10006 + 5 = 10011.
    CNoticeLine::ShowString(31, -1);
    EXPECT_EQ(CNoticeLine::Number, -1);
    EXPECT_STREQ(CNoticeLine::Text, "You sold some furniture!");
    EXPECT_EQ(CNoticeLine::Expiry, 10011u);
}

TEST_F(NotificationsTest, NoticeTextIsCut) {
    std::string longText(400, 'a');
    CNoticeLine::ShowText(longText.c_str());
    // Longer text is cut to 255 characters and stays terminated, otherwise strlen could not be
    // used on it.
    EXPECT_EQ(std::strlen(CNoticeLine::Text), 255u);
    CNoticeLine::ShowWithPronoun(40, true);
    EXPECT_EQ(CNoticeLine::StringId, 40);
    CNoticeLine::Clear();
    EXPECT_FALSE(CNoticeLine::IsShowing());
}

TEST_F(NotificationsTest, NoticeLineTexts) {
    CNoticeLine::ShowWithPronoun(2027, true);
    EXPECT_STREQ(CNoticeLine::Text, "She sees the fireplace.");
    CNoticeLine::ShowWithPronoun(2027, false);
    EXPECT_STREQ(CNoticeLine::Text, "He sees the fireplace.");
    // The first name takes the female flag; the second is always a man's.
    CNoticeLine::ShowFormatted(862, "Marella", true, nullptr);
    EXPECT_STREQ(CNoticeLine::Text, "Marella finally got a promotion! She worked so hard for it. ");
    CNoticeLine::ShowFormatted(862, "Ak", false, nullptr);
    EXPECT_STREQ(CNoticeLine::Text, "Ak finally got a promotion! He worked so hard for it. ");
    CNoticeLine::ShowFormatted(1905, "Ak", false, "Bo");
    EXPECT_STREQ(CNoticeLine::Text, "Ak sees Bo.");
    EXPECT_EQ(CNoticeLine::StringId, 1905);
    EXPECT_TRUE(CNoticeLine::IsShowing());
}

TEST_F(NotificationsTest, ActivitySlotsRelease) {
    gs->ActivitySlots[0] = 4;
    gs->ActivitySlots[14] = 4;
    gs->ActivitySlots[50] = 2;
    // Slots are matched by the value they hold, not by their index, so both slots holding 4 become
    // free, marked by -1, and slot 50 keeps its 2.
    ReleaseActivitySlots(4);
    EXPECT_EQ(gs->ActivitySlots[0], -1);
    EXPECT_EQ(gs->ActivitySlots[14], -1);
    EXPECT_EQ(gs->ActivitySlots[50], 2);
    ReleaseAllActivitySlots();
    for (int32_t s : gs->ActivitySlots) EXPECT_EQ(s, -1);
}
