#pragma once
// The online dialogs on a real screen with the household of the events tests, and a web
// client of their own that talks to the stand-in backend.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "FakeBackend.h"
#include "events/EventsFixture.h"
#include "online/CClientId.h"
#include "online/CCommunityPolls.h"
#include "online/CServerMessages.h"
#include "online/CWebClient.h"

class OnlineDialogTest : public EventDialogTest {
protected:
    void SetUp() override {
        EventDialogTest::SetUp();
        setenv("no_proxy", "127.0.0.1", 1);
        client.SetClientIdStore(&ids);
        client.SetBackend(backend.Host().c_str());
        client.SetTimeouts(2000, 3000);
        g_CommunityPolls.Reset();
        g_CommunityPolls.SetClient(&client);
        g_ServerMessages.Reset();
        g_ServerMessages.SetClient(&client);
    }
    void TearDown() override {
        client.Shutdown();
        g_CommunityPolls.SetClient(nullptr);
        g_CommunityPolls.Reset();
        g_ServerMessages.SetClient(nullptr);
        g_ServerMessages.Reset();
        EventDialogTest::TearDown();
    }

    // Runs frames (the frame hooks) until the condition holds; false after the time.
    static bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            qevRunFrameHooks();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool Settled() {
        return PumpUntil([&] { return client.GetRequestsInFlight() == 0; });
    }
    void LogIn() {
        backend.SetReply("login.php", "{\"session_id\":\"S\"}");
        client.LogIn(eLoginPlatform_PC, "me");
        ASSERT_TRUE(PumpUntil([&] { return client.IsLoggedIn(); }));
    }
    std::string Target(size_t i) {
        auto requests = backend.Requests();
        if (i >= requests.size()) return "";
        return requests[i].target.substr(std::string("/game_backend/").size());
    }

    FakeBackend backend;
    CClientId ids;
    CWebClient client;
};
