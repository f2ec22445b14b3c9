// The game logs in at start-up, and with no backend set plays and quits without sending
// anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FakeBackend.h"
#include "FakeClock.h"
#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"
#include "online/CClientId.h"
#include "online/CWebClient.h"

class StartUpLoginTest : public ::testing::Test {
protected:
    // Keeps requests to the loopback address away from any proxy named in the environment; the
    // last argument overwrites a value that is already set.
    void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }
    // Not part of SetUp, because Init already starts the login: each test must set its backend
    // first and then call this.
    void Start() {
        state = theGameState::GetInstance();
        game = new theGame();
        qevScreen::Get()->SetPacing(false);
        ASSERT_TRUE(game->Init());
    }
    void TearDown() override {
        // A test that shuts the game down itself must set the pointer to null, or the game would
        // be shut down and deleted twice. The game goes before the state singleton and the event
        // manager.
        if (game) {
            game->Shutdown();
            delete game;
        }
        theGameState::DestroyInstance();
        qevEventManager::Destroy();
    }
    void Frame() {
        game->Update();
        game->Draw();
        qevScreen::Get()->FrameTick();
        // Game time moves by a fixed 33 ticks a frame, however fast the machine runs.
        fake.clock.ticks += 33;
    }

    ScopedFakeClock fake;
    theGameState* state = nullptr;
    theGame* game = nullptr;
};

// Offline is the default: the login ends with no reply and nothing is printed.
TEST_F(StartUpLoginTest, WithoutABackendTheLoginEndsAtOnceWithNoReply) {
    g_WebClient.SetBackend("");
    Start();
    // The login counts as in flight even though no transport was started for it; the first frame
    // below ends it.
    EXPECT_EQ(g_WebClient.GetRequestsInFlight(), 1);
    EXPECT_FALSE(g_WebClient.IsTransportRunning());
    // Capturing starts after Init, so only what the frames print is checked. A missing reply
    // handed straight to OnLogInReply does print a line, but this offline ending must not.
    testing::internal::CaptureStdout();
    Frame();
    EXPECT_EQ(g_WebClient.GetRequestsInFlight(), 0);
    EXPECT_FALSE(g_WebClient.IsLoggedIn());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(g_WebClient.GetRequestsSent(), 0);
    // Counted while the game still runs, so that the difference after Shutdown shows which hooks
    // were taken out.
    const int hooks = qevFrameHookCount();
    game->Shutdown();
    delete game;
    game = nullptr;
    EXPECT_EQ(qevFrameHookCount(), hooks - 2);  // the web client's and the autosave's
}

TEST_F(StartUpLoginTest, TheLoginGoesOutWithTheStoredIdAndTheReplyLogsIn) {
    FakeBackend backend;
    backend.SetReply("login.php", "{\"session_id\":\"start\"}");
    g_WebClient.SetBackend(backend.Host().c_str());
    Start();
    const std::string id = g_ClientId.Get();
    ASSERT_TRUE(backend.WaitForRequests(1));
    EXPECT_EQ(backend.Requests()[0].target,
              "/game_backend/login.php?id=" + CWebClient::Encode(id.c_str()) + "&platform=PC");
    // The reply arrives in real time, so the number of frames needed varies. The limit of 5000
    // makes a lost reply fail the test instead of hanging it.
    for (int i = 0; i < 5000 && !g_WebClient.IsLoggedIn(); ++i) Frame();
    EXPECT_TRUE(g_WebClient.IsLoggedIn());
    EXPECT_STREQ(g_WebClient.GetSessionId(), "start");
}

TEST_F(StartUpLoginTest, QuittingWithTheLoginUnansweredCancelsIt) {
    FakeBackend backend;
    FakeBackend::Reply never;
    never.hold = true;
    backend.SetReply("login.php", never);
    g_WebClient.SetBackend(backend.Host().c_str());
    Start();
    // Shutdown must meet a login that has really reached the backend, not one still waiting to be
    // sent.
    ASSERT_TRUE(backend.WaitForRequests(1));
    Frame();
    game->Shutdown();
    delete game;
    game = nullptr;
    EXPECT_FALSE(g_WebClient.IsTransportRunning());
    EXPECT_EQ(g_WebClient.GetRequestsInFlight(), 0);
}
