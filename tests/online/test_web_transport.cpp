// The transport: one GET per request, every request ending in exactly one call of its
// handler on the main thread, whatever the backend does.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "WebTestEnv.h"
#include "engine/UiRecorders.h"
#include "engine/UiTestEnv.h"

namespace {

// What one handler saw.
struct Seen {
    // A count rather than a flag, so a handler that runs twice shows up as 2.
    int calls = 0;
    // Kept apart from text, because a null reply and an empty one both leave text empty.
    bool null = false;
    std::string text;
    std::thread::id thread;
};

// The handler holds a reference to seen, so that object must stay alive and in place until the
// handler has run or the client has dropped it.
CWebClient::ReplyHandler Into(Seen& seen) {
    return [&seen](const char* reply) {
        ++seen.calls;
        seen.null = reply == nullptr;
        seen.text = reply ? reply : "";
        seen.thread = std::this_thread::get_id();
    };
}

}  // namespace

TEST_F(WebTest, AGetBelowTheBackendPathReachesItsHandlerOnTheMainThread) {
    backend.SetReply("echo.php", "{\"a\":1}");
    Seen seen;
    EXPECT_TRUE(client.SendRequest("echo.php?x=1&y=two", Into(seen)));
    EXPECT_EQ(seen.calls, 0);  // never inside the send
    ASSERT_TRUE(PumpUntil([&] { return seen.calls > 0; }));
    EXPECT_EQ(seen.text, "{\"a\":1}");
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The caller names only the script and its query; the client puts /game_backend/ in front and
    // passes the query on unchanged.
    EXPECT_EQ(requests[0].line, "GET /game_backend/echo.php?x=1&y=two HTTP/1.1");
    // Matching the line breaks on both sides pins the whole header line, so extra text before or
    // after the value fails too.
    EXPECT_NE(requests[0].head.find("\r\nUser-Agent: QEV WebClient\r\n"), std::string::npos);
    EXPECT_NE(requests[0].head.find("\r\nCache-Control: no-cache\r\n"), std::string::npos);
    EXPECT_NE(requests[0].head.find("\r\nHost: " + backend.Host() + "\r\n"), std::string::npos);
    // Further frames give a second delivery the chance to happen; without them the count of 1
    // would prove little.
    PumpFor(30);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(client.GetRequestsInFlight(), 0);  // the record is released
}

TEST_F(WebTest, RepliesAreReadToTheirEndOrTo2048Bytes) {
    struct Case {
        const char* script;
        FakeBackend::Reply reply;
        std::string expected;
    };
    // One body sits exactly on the limit and must arrive whole; the other is 952 bytes over it and
    // must be cut.
    const std::string b2048(2048, 'x'), b3000(3000, 'y');
    FakeBackend::Reply exact, longer, pieces, longPieces, empty, error;
    exact.body = b2048;
    longer.body = b3000;
    // 5 + 1000 + 2 = 1007 bytes, well under the limit, so a client that stopped after the first
    // piece would come up short.
    pieces.pieces = {"{\"a\":", std::string(1000, ' '), "1}"};
    pieces.pieceGapMs = 20;
    // The limit falls inside the second piece: 1500 bytes of p leave room for 2048 - 1500 = 548 of
    // q.
    longPieces.pieces = {std::string(1500, 'p'), std::string(1500, 'q')};
    longPieces.pieceGapMs = 20;
    error.status = 500;
    error.body = "Internal error";
    const std::vector<Case> cases = {
        {"exact.php", exact, b2048},
        {"long.php", longer, b3000.substr(0, 2048)},
        {"pieces.php", pieces, "{\"a\":" + std::string(1000, ' ') + "1}"},
        {"longpieces.php", longPieces, std::string(1500, 'p') + std::string(548, 'q')},
        {"empty.php", empty, ""},
        {"error.php", error, "Internal error"},  // a reply of any status is a reply
    };
    // Sized before any request goes out: the handlers refer to the elements, and a vector that
    // grew later could move them.
    std::vector<Seen> seen(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        backend.SetReply(cases[i].script, cases[i].reply);
        client.SendRequest(cases[i].script, Into(seen[i]));
    }
    ASSERT_TRUE(PumpUntil([&] {
        for (const Seen& s : seen)
            if (s.calls == 0) return false;
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(seen[i].calls, 1) << cases[i].script;
        // An empty body still counts as a reply: the handler gets an empty string, and null is
        // left for requests that got no answer.
        EXPECT_FALSE(seen[i].null) << cases[i].script;
        EXPECT_EQ(seen[i].text.size(), cases[i].expected.size()) << cases[i].script;
        EXPECT_EQ(seen[i].text, cases[i].expected) << cases[i].script;
    }
}

TEST_F(WebTest, NoReplyOfAnyKindEndsOnceWithNone) {
    FakeBackend::Reply silent, never;
    silent.closeSilently = true;
    never.hold = true;  // accepted, never answered
    backend.SetReply("silent.php", silent);
    backend.SetReply("never.php", never);
    // This test never calls ReleaseHeld, so only the client's own time limit can end never.php.
    client.SetTimeouts(2000, 300);
    Seen a, b, c;
    client.SendRequest("silent.php", Into(a));
    client.SendRequest("never.php", Into(b));
    // A port where nothing listens.
    CWebClient refused;
    // A second client, since the fixture's own must keep pointing at the live backend for the
    // other two requests.
    refused.SetClientIdStore(&ids);
    {
        // This server lives only for the block: its address is taken while it runs, and it is gone
        // before the request is sent.
        FakeBackend gone;
        refused.SetBackend(gone.Host().c_str());
    }
    refused.SendRequest("login.php", Into(c));
    ASSERT_TRUE(PumpUntil([&] { return a.calls && b.calls && c.calls; }));
    PumpFor(50);
    for (Seen* s : {&a, &b, &c}) {
        EXPECT_EQ(s->calls, 1);
        EXPECT_TRUE(s->null);
        EXPECT_EQ(s->thread, std::this_thread::get_id());
    }
    refused.Shutdown();
}

TEST_F(WebTest, ASlowReplyNeitherStallsTheFrameNorIsLost) {
    FakeBackend::Reply held;
    held.hold = true;
    held.body = "{\"late\":1}";
    backend.SetReply("slow.php", held);
    Seen seen;
    client.SendRequest("slow.php", Into(seen));
    // Once the request has arrived, the zero calls checked below are due to the held reply and not
    // to a request still on its way.
    ASSERT_TRUE(backend.WaitForRequests(1));
    // The reply is released only after this loop, so a dispatch that waited for it would hold up
    // its own release.
    for (int frame = 0; frame < 20; ++frame) client.DispatchReplies();  // each returns at once
    EXPECT_EQ(seen.calls, 0);
    backend.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return seen.calls > 0; }));
    EXPECT_EQ(seen.text, "{\"late\":1}");
}

TEST_F(WebTest, SeveralRequestsAreInFlightAtOnceEachOnItsOwnRecord) {
    for (const char* s : {"a.php", "b.php", "c.php"}) {
        FakeBackend::Reply r;
        // Holding every answer proves the overlap: a client that sent one request at a time would
        // never bring the third to the server. The differing bodies then show that each reply went
        // to its own handler.
        r.hold = true;
        r.body = std::string("{\"from\":\"") + s + "\"}";
        backend.SetReply(s, r);
    }
    Seen a, b, c;
    client.SendRequest("a.php", Into(a));
    client.SendRequest("b.php", Into(b));
    client.SendRequest("c.php", Into(c));
    // All three have reached the server while none is answered.
    ASSERT_TRUE(backend.WaitForRequests(3));
    EXPECT_EQ(client.GetRequestsInFlight(), 3);
    backend.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return a.calls && b.calls && c.calls; }));
    EXPECT_EQ(a.text, "{\"from\":\"a.php\"}");
    EXPECT_EQ(b.text, "{\"from\":\"b.php\"}");
    EXPECT_EQ(c.text, "{\"from\":\"c.php\"}");
}

TEST_F(WebTest, WithoutABackendNothingIsSentAndEveryRequestEndsAtTheNextFrame) {
    client.SetBackend("");
    Seen seen;
    // False means only that nothing was sent. The handler is still queued and gets its null at the
    // next dispatch, so a caller must not also handle the failure itself.
    EXPECT_FALSE(client.SendRequest("login.php?id=x", Into(seen)));
    EXPECT_EQ(seen.calls, 0);
    EXPECT_FALSE(client.IsTransportRunning());
    // Dispatched directly rather than pumped, because a single frame has to be enough.
    client.DispatchReplies();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.null);
    client.DispatchReplies();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(client.GetRequestsSent(), 0);
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(WebTest, TheBackendComesFromTheSettingsFile) {
    const std::string exe = scratch.UseProgram("game", "hearthwick2");
    const std::string ini = scratch.path + "/game/qev.ini";
    backend.SetReply("echo.php", "{\"a\":1}");
    ScratchDir::WriteFile(ini, "[qev]\nBackend=" + backend.Host() + "\n");
    client.Shutdown();  // forget the test's own backend: the setting is read afresh
    Seen seen;
    EXPECT_TRUE(client.SendRequest("echo.php", Into(seen)));
    EXPECT_EQ(client.GetBackend(), backend.Host());
    ASSERT_TRUE(PumpUntil([&] { return seen.calls > 0; }));
    EXPECT_EQ(seen.text, "{\"a\":1}");

    // A damaged value keeps the game offline.
    ScratchDir::WriteFile(ini, "[qev]\nBackend=http://evil/?x\n");
    client.Shutdown();
    Seen offline;
    EXPECT_FALSE(client.SendRequest("echo.php", Into(offline)));
    EXPECT_EQ(client.GetBackend(), "");
    client.DispatchReplies();
    EXPECT_TRUE(offline.null);
    // No setting at all: offline too.
    ScratchDir::WriteFile(ini, "[qev]\nFullScreen=0\n");
    client.Shutdown();
    // A null handler is accepted, for a caller that does not care about the outcome.
    EXPECT_FALSE(client.SendRequest("echo.php", nullptr));
    // Of the three sends in this test only the first reached the server.
    EXPECT_EQ(backend.RequestCount(), 1u);
}

TEST(WebBackendSetting, HostOrHostAndPort) {
    // Ports run from 1 to 65535, and both edges are here; 0 and 65536 are in the list of refused
    // values. Colons within the address itself are accepted inside brackets.
    for (const char* good : {"games.example.org", "localhost", "127.0.0.1", "127.0.0.1:8080", "host-1.net:80", "[::1]",
                             "[::1]:65535", "a:1"})
        EXPECT_TRUE(CWebClient::IsValidBackend(good)) << good;
    for (const char* bad :
         {"", ":80", "host:", "host:0", "host:65536", "host:123456", "host:8a", "http://host", "host/path", "host?x",
          "ho st", "user@host", "-host", "[::1", "[::1]x", "[zz]", "host:80:1"})
        EXPECT_FALSE(CWebClient::IsValidBackend(bad)) << bad;
}

// Shutdown meets requests in two states: two still unanswered at the server, and one completed
// whose reply waits for a frame.
TEST_F(WebTest, ShutdownCancelsAndJoinsBeforeFreeingAndNoHandlerRuns) {
    FakeBackend::Reply held;
    held.hold = true;
    held.body = "{\"a\":1}";
    backend.SetReply("held.php", held);
    backend.SetReply("quick.php", "{\"a\":1}");
    // Compared with a baseline, so hooks set by others do not matter. Three requests add one hook
    // between them, not one each.
    const int hooksBefore = qevFrameHookCount();
    Seen a, b, quick;
    client.SendRequest("held.php", Into(a));
    client.SendRequest("held.php", Into(b));
    client.SendRequest("quick.php", Into(quick));
    EXPECT_EQ(qevFrameHookCount(), hooksBefore + 1);
    ASSERT_TRUE(backend.WaitForRequests(3));
    // Let the quick reply complete and wait in the queue, undelivered.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls the queue without running a frame, which would deliver the reply. The deadline turns a
    // reply that never comes into a failed check instead of a hang.
    while (client.GetRepliesWaiting() < 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(client.GetRepliesWaiting(), 1);
    client.Shutdown();
    EXPECT_FALSE(client.IsTransportRunning());
    EXPECT_EQ(client.GetRequestsInFlight(), 0);
    EXPECT_EQ(qevFrameHookCount(), hooksBefore);
    // The server answers only now, after the shutdown, and the frames that follow must find no
    // handler left to call.
    backend.ReleaseHeld();
    PumpFor(50);
    client.DispatchReplies();
    EXPECT_EQ(a.calls + b.calls + quick.calls, 0);

    // The client starts afresh on the next request.
    client.SetBackend(backend.Host().c_str());
    Seen again;
    client.SendRequest("quick.php", Into(again));
    ASSERT_TRUE(PumpUntil([&] { return again.calls > 0; }));
    EXPECT_EQ(again.text, "{\"a\":1}");
}

TEST_F(WebTest, AHandlerMaySendFurtherRequests) {
    backend.SetReply("first.php", "{\"a\":1}");
    backend.SetReply("second.php", "{\"b\":2}");
    Seen second;
    int firstCalls = 0;
    // The second send happens while the first reply is being delivered, so dispatching has to cope
    // with new requests made from inside a handler.
    client.SendRequest("first.php", [&](const char*) {
        ++firstCalls;
        client.SendRequest("second.php", Into(second));
    });
    ASSERT_TRUE(PumpUntil([&] { return second.calls > 0; }));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.text, "{\"b\":2}");
}

// The same backend and client pair as in the other tests, but on the UI fixture, since a modal
// dialog needs a scene and a running loop.
class WebModalTest : public uitest::UiTest {
protected:
    void TearDown() override {
        // The client goes first, so its frame hook is removed before the UI it runs under is torn
        // down.
        client.Shutdown();
        uitest::UiTest::TearDown();
    }
    // Declared before the client and therefore destroyed after it.
    FakeBackend backend;
    CWebClient client;
};

TEST_F(WebModalTest, AReplyArrivesWhileAModalDialogRunsItsLoop) {
    // Keeps requests to the local server direct even where the environment names a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    FakeBackend::Reply held;
    held.hold = true;
    held.body = "{\"ok\":1}";
    backend.SetReply("vote.php", held);
    client.SetBackend(backend.Host().c_str());

    uitest::RecScene parent;
    parent.SetActive(true);
    uitest::RecDialog dialog;
    // Far beyond what the loop reaches, so the dialog stays open until the handler lowers this to
    // the current update count.
    dialog.doneAfter = 1000000;
    Seen seen;
    client.SendRequest("vote.php", [&](const char* reply) {
        Into(seen)(reply);
        EXPECT_TRUE(dialog.IsActive());  // delivered inside the dialog's own loop
        dialog.doneAfter = dialog.updates;
    });
    ASSERT_TRUE(backend.WaitForRequests(1));
    // The update callback captures nothing, so it reaches the backend through this pointer.
    dialog.user = &backend;
    dialog.onUpdate = [](uitest::RecDialog& d) {
        // Released on the third update, when the modal loop is certain to be running.
        if (d.updates == 3) static_cast<FakeBackend*>(d.user)->ReleaseHeld();
        // With at least 200 microseconds slept per update, 20000 updates give the reply 4 seconds
        // or more.
        if (d.updates > 20000) d.doneAfter = d.updates;  // never hang the suite
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
    dialog.DoModal(&parent, false);
    // No frame is pumped after DoModal returns, so this call can only have come from within the
    // dialog's loop.
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.text, "{\"ok\":1}");
    parent.SetActive(false);
}

TEST_F(WebTest, TheProxyComesFromTheEnvironment) {
    // The client is stopped before the environment changes, so no worker can be reading it
    // meanwhile.
    client.Shutdown();
    unsetenv("no_proxy");
    setenv("http_proxy", ("http://" + backend.Host()).c_str(), 1);
    // The .invalid domain is reserved and never resolves, so an answer can only have come through
    // the proxy.
    client.SetBackend("backend.invalid");
    Seen seen;
    client.SendRequest("echo.php?x=1", Into(seen));
    // Kept and asserted later: a failed ASSERT leaves the test at once, and http_proxy would stay
    // set for the tests that follow.
    const bool answered = PumpUntil([&] { return seen.calls > 0; });
    client.Shutdown();  // the worker is gone before the environment changes back
    unsetenv("http_proxy");
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(answered);
    auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // A request through a proxy carries the full URL in its first line, where a direct one has
    // only the path.
    EXPECT_EQ(requests[0].line, "GET http://backend.invalid/game_backend/echo.php?x=1 HTTP/1.1");
    EXPECT_EQ(seen.text, "Not found");  // the stand-in's answer to an unknown path
}
