// Community polls: the queue, the request timing, the vote dialog against the stand-in
// backend, and the outcome of a closed poll applied by OK.
#include <cstring>
#include <string>

#include "OnlineDialogFixture.h"
#include "online/CCommunityEventDialog.h"

using namespace evtest;

namespace {

// The id must have a text, since a std::string cannot be built from null.
std::string Text(int id) { return CTextResources::GetInstance()->GetString(id); }

// Searching backwards from position 0 can match nowhere but at the start, so the rest of the
// string is not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

using CommunityPollsTest = OnlineDialogTest;

TEST_F(CommunityPollsTest, TheVoteEventsHaveTheirTexts) {
    struct Case {
        int kind, title, resultA, resultB;
    };
    // The string ids run in blocks of six per kind: the results sit at the title's id plus 4 and
    // plus 5, so 2519 leads to 2523 and 2524.
    for (const Case& c : {Case{1, 2513, 2517, 2518}, Case{2, 2519, 2523, 2524}, Case{3, 2525, 2529, 2530}}) {
        CIslandEvent* e = g_CommunityPolls.GetEvent(c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_EQ(e->GetTitleText(), c.title);
        EXPECT_EQ(e->GetResultText(0), c.resultA);
        EXPECT_EQ(e->GetResultText(1), c.resultB);
        EXPECT_TRUE(e->HasChoices());
        EXPECT_FALSE(e->IsMessage());
    }
    // Kinds 0 and 4 lie just outside the known range of 1 to 3.
    EXPECT_EQ(g_CommunityPolls.GetEvent(0), nullptr);
    EXPECT_EQ(g_CommunityPolls.GetEvent(4), nullptr);
    EXPECT_EQ(Text(2524),
              "The community has decided that Arbor Day is fiscally irresponsible.\nYour family receives a small "
              "refund on their property taxes.");
    EXPECT_EQ(Text(2530),
              "The community has decided to have a dance appreciation day\nYour family will try appreciate the joy of "
              "dancing today.");
    EXPECT_TRUE(StartsWith(Text(2523), "The community has decided to celebrate Arbor Day."));
}

TEST_F(CommunityPollsTest, TheQueueTakesEightPollsOfKnownKinds) {
    CCommunityPolls::OnOpenPoll(0, 1, &g_CommunityPolls);
    CCommunityPolls::OnOpenPoll(4, 2, &g_CommunityPolls);
    CCommunityPolls::OnClosedPoll(-1, 3, 1, 10, 5, 5, &g_CommunityPolls);
    EXPECT_EQ(g_CommunityPolls.GetCount(), 0);
    // The kinds cycle through 1, 2, 3, so none of the nine is refused for its kind. Ids run from
    // 100 to 108; the ninth finds the queue full, which leaves 107 in the last entry.
    for (int i = 0; i < 9; ++i) CCommunityPolls::OnOpenPoll(1 + i % 3, 100 + i, &g_CommunityPolls);
    ASSERT_EQ(g_CommunityPolls.GetCount(), 8);
    EXPECT_EQ(g_CommunityPolls.GetEntry(7).PollId, 107);
    // A result of -1 marks a poll that is still open.
    EXPECT_EQ(g_CommunityPolls.GetEntry(0).Result, -1);
}

TEST_F(CommunityPollsTest, PollsAreAskedForEveryHalfHourWhileLoggedIn) {
    g_CommunityPolls.CheckForPolls();  // logged out: nothing sent, the time moves on
    EXPECT_EQ(g_CommunityPolls.GetNextPollTime(), uint32_t(qevTimeNow()) + 1800);
    LogIn();
    // The backend lists nine polls; the first-listed is the one that finds the queue full.
    std::string open = "{\"open\":[";
    for (int i = 0; i < 9; ++i)
        open += (i ? "," : "") + std::string("{\"id\":") + std::to_string(10 + i) + ",\"event_id\":2}";
    backend.SetReply("poll.php", open + "]}");
    // The logged-out check already moved the next poll time on, so logging in does not bring the
    // request forward.
    g_CommunityPolls.CheckForPolls();
    // Lands exactly on the next poll time, which is not enough: the time has to be past it.
    Advance(1800);
    g_CommunityPolls.CheckForPolls();  // not later than the next poll time yet
    ASSERT_TRUE(Settled());
    EXPECT_EQ(backend.RequestCount(), 1u);  // the login only
    Advance(1);
    g_CommunityPolls.CheckForPolls();
    // The first call has set a new time half an hour ahead, so this one sends nothing; the count
    // of 2 below is the login and one poll request.
    g_CommunityPolls.CheckForPolls();
    // The reply is delivered by the frame hooks, so frames have to run before the queue fills.
    ASSERT_TRUE(PumpUntil([&] { return g_CommunityPolls.GetCount() == 8; }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(backend.RequestCount(), 2u);
    EXPECT_EQ(Target(1), "poll.php?session=S");
    // The last listed comes first: 18 takes entry 0 and 11 takes entry 7, while 10 is left out.
    EXPECT_EQ(g_CommunityPolls.GetEntry(0).PollId, 18);
    EXPECT_EQ(g_CommunityPolls.GetEntry(7).PollId, 11);
}

// The shares of a closed poll: whole percent, 64-bit, clamped; no votes is a failure.
TEST_F(CommunityPollsTest, AClosedPollShowsTheSharesAndTheOutcome) {
    struct Case {
        int32_t total, votes1;
        const char* head;
    };
    // The yes share is cut to a whole percent before it decides: 101 of 200 is 50.5%, shown as 50,
    // and fails. The no share is what remains of 100, so 2 of 3 gives 66 and 34. The largest total
    // needs 64 bits, since its votes times 100 overflow 32.
    const Case cases[] = {
        {200, 101, "50% voted yes\n50% voted no\nVote Failed!\n\n"},
        {3, 2, "66% voted yes\n34% voted no\nVote Passed!\n\n"},
        {0, 0, "0% voted yes\n0% voted no\nVote Failed!\n\n"},
        {-4, 3, "0% voted yes\n0% voted no\nVote Failed!\n\n"},
        {10, 50, "100% voted yes\n0% voted no\nVote Passed!\n\n"},
        {10, -50, "0% voted yes\n100% voted no\nVote Failed!\n\n"},
        {2147483647, 2147483647, "100% voted yes\n0% voted no\nVote Passed!\n\n"},
    };
    for (const Case& c : cases) {
        // The result stays 1 throughout, and the body ends with the first outcome's text even
        // under "Vote Failed!". The heading follows the shares, the text below it the result.
        CCommunityEventDialog d(2, 7, 1, c.total, c.votes1, 0);
        ASSERT_TRUE(d.IsValid());
        EXPECT_EQ(std::string(d.GetBody()), c.head + Text(2523)) << c.total << " " << c.votes1;
        EXPECT_TRUE(d.IsOkShown());
        EXPECT_FALSE(d.AreVotesShown());
        EXPECT_STREQ(d.GetTitle(), "Arbor Day");
    }
}

TEST_F(CommunityPollsTest, OkAppliesTheWinningChoice) {
    // Two family members, so that the dance day further down can be seen to reach both.
    Person(0, eGender_Female, 20 * 60);
    Person(1, eGender_Male, 20 * 60);
    {
        // A result of 3 counts as the second choice: the tax refund, counted as earned.
        const double before = Balance();
        CCommunityEventDialog d(2, 7, 3, 10, 2, 8);
        EXPECT_NE(std::string(d.GetBody()).find(Text(2524)), std::string::npos);
        EXPECT_TRUE(d.OnMessage(qevMsg_Clicked, CCommunityEventDialog::kOkButton));
        EXPECT_DOUBLE_EQ(Balance(), before + 350.0);
    }
    {
        const int before = CHouseObjects::Count;
        CCommunityEventDialog d(1, 8, 1, 10, 8, 2);
        d.OnMessage(qevMsg_Clicked, CCommunityEventDialog::kOkButton);
        // The old count is also the index of the object just added, so it must have grown by one
        // before the entry is read.
        ASSERT_EQ(CHouseObjects::Count, before + 1);
        EXPECT_EQ(CHouseObjects::Objects[before].Item, 499);  // the flat screen, to storage
    }
    // Where plans and behaviours do not work, this part is left out and the two outcomes above
    // still count.
    if (PlansAndBehavioursWork()) {
        CCommunityEventDialog d(3, 9, 1, 10, 8, 2);
        d.OnMessage(qevMsg_Clicked, CCommunityEventDialog::kOkButton);
        EXPECT_EQ(Slot(0).CurrentBehavior, eBehavior_ExercisingOutdoors);
        EXPECT_EQ(Slot(1).CurrentBehavior, eBehavior_ExercisingOutdoors);
    }
}

TEST_F(CommunityPollsTest, AnOpenPollIsVotedOnAndShowsTheReply) {
    LogIn();
    struct Case {
        int button;
        FakeBackend::Reply reply;
        const char* query;
        const char* body;
    };
    // Three ways a vote can end: accepted, refused with a reason in the JSON, and a failed request
    // whose body is not JSON at all.
    FakeBackend::Reply ok, error, broken;
    ok.body = "{\"ok\":1}";
    error.body = "{\"error\":\"poll closed\"}";
    broken.status = 500;
    broken.body = "oops";
    const Case cases[] = {
        {CCommunityEventDialog::kVoteAButton, ok, "vote.php?session=S&poll=31&opinion=1",
         "Your vote has been submitted!"},
        {CCommunityEventDialog::kVoteBButton, error, "vote.php?session=S&poll=31&opinion=2",
         "[Vote] (Callback) Server error: poll closed\n"},
        {CCommunityEventDialog::kVoteAButton, broken, "vote.php?session=S&poll=31&opinion=1",
         "[Vote] (Callback) Invalid response\n"},
    };
    // Starts from the requests already made, as the login is one of them. Each round adds one, so
    // sent - 1 is the index of the newest.
    size_t sent = backend.RequestCount();
    for (const Case& c : cases) {
        backend.SetReply("vote.php", c.reply);
        const double before = Balance();
        // The result of -1 makes this an open poll, which offers the vote buttons in place of OK.
        CCommunityEventDialog d(2, 31, -1, 0, 0, 0);
        EXPECT_TRUE(d.AreVotesShown());
        EXPECT_FALSE(d.IsOkShown());
        EXPECT_EQ(std::string(d.GetBody()), Text(2520));
        // A vote click returns false where OK returns true: the dialog has to stay up for the
        // reply.
        EXPECT_FALSE(d.OnMessage(qevMsg_Clicked, c.button));
        EXPECT_FALSE(d.AreVotesShown());
        d.OnMessage(qevMsg_Clicked, c.button);  // a second vote sends nothing
        ASSERT_TRUE(PumpUntil([&] { return d.IsOkShown(); }));
        EXPECT_STREQ(d.GetBody(), c.body);
        // Checked after the reply has come, so a request from the second click would show up as
        // one too many.
        ASSERT_EQ(backend.RequestCount(), ++sent);
        EXPECT_EQ(Target(sent - 1), c.query);
        // An open poll's outcome waits for the poll to come back closed.
        EXPECT_TRUE(d.OnMessage(qevMsg_Clicked, CCommunityEventDialog::kOkButton));
        EXPECT_DOUBLE_EQ(Balance(), before);
    }
}

TEST_F(CommunityPollsTest, AReplyAfterTheDialogHasGoneReachesNoOne) {
    LogIn();
    FakeBackend::Reply held;
    held.body = "{\"ok\":1}";
    held.hold = true;
    backend.SetReply("vote.php", held);
    {
        CCommunityEventDialog d(1, 5, -1, 0, 0, 0);
        d.OnMessage(qevMsg_Clicked, CCommunityEventDialog::kVoteAButton);
        // The login and the vote. Waiting here makes sure the vote is under way, its reply held
        // back, when the dialog is destroyed at the end of the block.
        ASSERT_TRUE(backend.WaitForRequests(2));
    }
    // Settled runs frames until no request is left, so the reply comes in with the dialog already
    // gone.
    backend.ReleaseHeld();
    EXPECT_TRUE(Settled());  // under the sanitizers a stale dialog would be caught here
}

TEST_F(CommunityPollsTest, ShowNextPollShowsTheFirstAndTakesItOff) {
    Person(0, eGender_Female, 20 * 60);
    CCommunityPolls::OnClosedPoll(2, 40, 2, 10, 1, 9, &g_CommunityPolls);
    CCommunityPolls::OnOpenPoll(3, 41, &g_CommunityPolls);
    const double before = Balance();
    std::string shown;
    // Set up before ShowNextPoll, which does not return until the dialog has been answered; the
    // click has to come from a frame inside it.
    Play([&](int frame) {
        CCommunityEventDialog* d = CCommunityEventDialog::Showing();
        if (frame == 8 && d) {
            // Copied while the dialog is up, as it is gone by the time the text is checked.
            shown = d->GetBody();
            ClickControl(*d, CCommunityEventDialog::kOkButton);
        }
    });
    ASSERT_TRUE(g_CommunityPolls.HasPolls());
    g_CommunityPolls.ShowNextPoll(&parent);
    // One yes out of ten gives 10%. The result of 2 picks the second choice, hence the refund of
    // 350.
    EXPECT_TRUE(StartsWith(shown, "10% voted yes\n90% voted no\nVote Failed!"));
    EXPECT_DOUBLE_EQ(Balance(), before + 350.0);
    // One call shows one poll: the open poll 41 moves up to the front and waits for the next call.
    ASSERT_EQ(g_CommunityPolls.GetCount(), 1);
    EXPECT_EQ(g_CommunityPolls.GetEntry(0).PollId, 41);
}
