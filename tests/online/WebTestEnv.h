#pragma once
// A web client of its own talking to the stand-in backend, with a client id in a
// scratch save folder, and a pump that runs frames until something has happened.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "FakeBackend.h"
#include "ScratchDir.h"
#include "engine/qevFrameHooks.h"
#include "online/CClientId.h"
#include "online/CWebClient.h"

class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stand-in is reached directly even where a proxy is set.
        setenv("no_proxy", "127.0.0.1", 1);
        home = std::make_unique<ScopedHome>(scratch.path + "/home");
        client.SetClientIdStore(&ids);
        client.SetBackend(backend.Host().c_str());
        client.SetTimeouts(2000, 3000);
    }
    void TearDown() override { client.Shutdown(); }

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
    // Runs frames for a while, for checks that nothing more arrives.
    static void PumpFor(int ms) {
        PumpUntil([] { return false; }, ms);
    }
    // The query of a recorded request, after "/game_backend/".
    std::string Target(size_t i) {
        auto requests = backend.Requests();
        if (i >= requests.size()) return "";
        return requests[i].target.substr(std::string("/game_backend/").size());
    }

    FakeBackend backend;
    ScratchDir scratch;
    std::unique_ptr<ScopedHome> home;
    CClientId ids;
    CWebClient client;
};
