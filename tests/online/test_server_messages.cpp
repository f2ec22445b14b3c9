// Messages from the backend: the half-hourly check, the login retry, the queue of three
// and one message box per call.
#include <string>

#include "OnlineDialogFixture.h"
#include "ui/theMessageBoxDlg.h"

using ServerMessagesTest = OnlineDialogTest;

TEST_F(ServerMessagesTest, LoggedOutTheCheckRetriesTheLoginEveryTenMinutes) {
    backend.SetReply("login.php", "{\"error\":\"busy\"}");
    g_ServerMessages.CheckForMessages("HW2");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(backend.RequestCount(), 1u);
    EXPECT_EQ(Target(0).rfind("login.php?id=", 0), 0u);
    EXPECT_NE(Target(0).find("&platform=PC"), std::string::npos);
    Advance(600);
    g_ServerMessages.CheckForMessages("HW2");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(backend.RequestCount(), 1u);
    Advance(1);
    g_ServerMessages.CheckForMessages("HW2");  // still logged out: another login
    ASSERT_TRUE(Settled());
    EXPECT_EQ(backend.RequestCount(), 2u);
    LogIn();
    backend.SetReply("message.php", "{\"messages\":[{\"message\":\"hello\",\"id\":1}]}");
    backend.SetReply("markmessage.php", "{}");
    Advance(601);
    g_ServerMessages.CheckForMessages("HW2");
    ASSERT_TRUE(PumpUntil([&] { return g_ServerMessages.HasMessages(); }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Target(3), "message.php?session=S&game=HW2");
    EXPECT_EQ(g_ServerMessages.GetNextCheckTime(), uint32_t(qevTimeNow()) + 1800);
    // While a text waits nothing more is asked.
    Advance(5000);
    g_ServerMessages.CheckForMessages("HW2");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(backend.RequestCount(), 5u);
}

TEST_F(ServerMessagesTest, ThreeAreKeptCutTo255AndShownOnePerCall) {
    LogIn();
    const std::string longText(255, 'x');  // the longest text a reply can carry
    backend.SetReply("message.php",
                     "{\"messages\":[{\"message\":\"one\",\"id\":1},{\"message\":\"two\",\"id\":2},"
                     "{\"message\":\"" +
                         longText + "\",\"id\":3},{\"message\":\"four\",\"id\":4}]}");
    backend.SetReply("markmessage.php", "{}");
    g_ServerMessages.CheckForMessages("HW2");
    ASSERT_TRUE(PumpUntil([&] { return g_ServerMessages.GetCount() == 3 && client.GetRequestsInFlight() == 0; }));
    // The last-listed is delivered first; the fourth delivered finds the queue full.
    EXPECT_STREQ(g_ServerMessages.GetText(0), "four");
    EXPECT_EQ(std::string(g_ServerMessages.GetText(1)), std::string(255, 'x'));
    EXPECT_STREQ(g_ServerMessages.GetText(2), "two");
    {
        CServerMessages other;
        CServerMessages::OnMessage(std::string(300, 'y').c_str(), &other);
        EXPECT_EQ(std::string(other.GetText(0)), std::string(255, 'y'));
    }

    // Each call shows one box; Enter closes it.
    Play([&](int frame) {
        if (frame == 8) Key(qevKey_Enter);
    });
    for (const char* first : {"four", "x", "two"}) {
        EXPECT_EQ(g_ServerMessages.GetText(0)[0], first[0]);
        const int count = g_ServerMessages.GetCount();
        g_ServerMessages.ShowNext(&parent);
        EXPECT_GE(Frames(), 8);
        EXPECT_EQ(g_ServerMessages.GetCount(), count - 1);
        Play([&](int frame) {
            if (frame == 8) Key(qevKey_Enter);
        });
    }
    EXPECT_FALSE(g_ServerMessages.HasMessages());
    g_ServerMessages.ShowNext(&parent);  // nothing queued: no box
    EXPECT_EQ(Frames(), 0);
}
