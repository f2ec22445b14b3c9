// The backend's protocol: the requests as the backend sees them, and what each reply
// handler does with good replies, errors, garbage and no reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "WebTestEnv.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, which then fails
// the comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Everything the callers' callbacks were given, as text lines.
struct Calls {
    std::vector<std::string> lines;
    // The client hands the context pointer back to each callback untouched, so every test must
    // pass the address of a Calls object, and that object must outlive the requests that use it.
    static Calls& Of(void* context) { return *static_cast<Calls*>(context); }
};

// The event comes before the poll here, although the replies in these tests list the poll's "id"
// first: {"id":11,"event_id":2} becomes "open 2 11".
void OpenPoll(int32_t event, int32_t poll, void* context) {
    Calls::Of(context).lines.push_back("open " + std::to_string(event) + " " + std::to_string(poll));
}
void ClosedPoll(int32_t event, int32_t poll, int32_t result, int32_t total, int32_t v1, int32_t v2, void* context) {
    Calls::Of(context).lines.push_back("closed " + std::to_string(event) + " " + std::to_string(poll) + " " +
                                       std::to_string(result) + " " + std::to_string(total) + " " + std::to_string(v1) +
                                       " " + std::to_string(v2));
}
void PromoCode(const char* type, int64_t value, void* context) {
    Calls::Of(context).lines.push_back(std::string("code ") + type + " " + std::to_string(value));
}
void Message(const char* text, void* context) { Calls::Of(context).lines.push_back(std::string("message ") + text); }
// A null text means that the vote was accepted; any other text is the failure to show. The two are
// written differently so that the tests can tell them apart.
void VoteDone(const char* text, void* context) {
    Calls::Of(context).lines.push_back(text ? std::string("vote ") + text : std::string("vote (none)"));
}

}  // namespace

class WebRequestsTest : public WebTest {
protected:
    // Logs in through the stand-in with the given session id.
    void LogInAs(const std::string& session) {
        backend.SetReply("login.php", "{\"session_id\":\"" + session + "\"}");
        // The client may already be logged in, so IsLoggedIn alone could be true at once. Waiting
        // for the count to grow as well proves that this login reached the backend.
        const size_t before = backend.RequestCount();
        client.LogIn(eLoginPlatform_PC, "install");
        ASSERT_TRUE(PumpUntil([&] { return client.IsLoggedIn() && backend.RequestCount() > before; }));
        ASSERT_STREQ(client.GetSessionId(), session.c_str());
    }
    // Waits until every request has been answered and handled.
    bool Settle() {
        return PumpUntil([&] { return client.GetRequestsInFlight() == 0; });
    }
    // The text a handler prints for a reply.
    template <class Handler>
    std::string Printed(Handler handler, const char* reply) {
        // The handler is called directly with the reply, without the network, so its output and
        // callbacks are complete when the call returns. Google Test allows one stdout capture at a
        // time, so this must not be called while a test is capturing.
        CaptureStdout();
        (client.*handler)(reply);
        return GetCapturedStdout();
    }
    Calls calls;
};

TEST_F(WebRequestsTest, LogInSendsTheStoredIdAndTakesTheSessionAndANewId) {
    const std::string stored = ids.Get();
    backend.SetReply("login.php", "{\"session_id\":\"S-1\",\"id\":\"new-id\"}");
    EXPECT_FALSE(client.IsLoggedIn());
    // With no id given, the client sends the one in its store, read above before the reply can
    // replace it.
    client.LogIn(eLoginPlatform_PC, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return client.IsLoggedIn(); }));
    EXPECT_EQ(Target(0), "login.php?id=" + stored + "&platform=PC");
    EXPECT_STREQ(client.GetSessionId(), "S-1");
    EXPECT_STREQ(ids.Get(), "new-id");
    // The new id must reach the file as well as memory, or the next start would log in with the
    // old one.
    EXPECT_EQ(ReadAll(CClientId::GetFilePath()), "new-id");
}

TEST_F(WebRequestsTest, LogInReplies) {
    // A known id is stored first so that the checks after the loop can show that no reply replaced
    // it. The reply with "id" but no session is the telling one: its "x" must not be saved.
    ids.Save("kept");
    struct Case {
        const char* reply;
        bool loggedIn;
        std::string session;
        std::string printed;
    };
    const std::string s80(80, 's');
    const std::vector<Case> cases = {
        {nullptr, false, "", "[LogIn] (Callback) No response\n"},
        {"<html>busy</html>", false, "", "[LogIn] (Callback) Invalid response\n"},
        {"{\"error\":\"banned\"}", false, "", "[LogIn] (Callback) Server error: banned\n"},
        {"{\"id\":\"x\"}", false, "", "[LogIn] (Callback) Server error: \n"},
        {"{\"session_id\":7}", false, "", "[LogIn] (Callback) Server error: \n"},  // not a text
        {"{\"session_id\":\""
         "abc"
         "\"}",
         true, "abc", ""},  // "id" absent: kept
    };
    for (const Case& c : cases) {
        // A new client for each case keeps a successful login from leaking into the next, while
        // all of them share the one id store.
        CWebClient fresh;
        fresh.SetClientIdStore(&ids);
        fresh.SetBackend(backend.Host().c_str());
        CaptureStdout();
        fresh.OnLogInReply(c.reply);
        EXPECT_EQ(GetCapturedStdout(), c.printed) << (c.reply ? c.reply : "(none)");
        EXPECT_EQ(fresh.IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(std::string(fresh.GetSessionId()), c.session);
    }
    EXPECT_STREQ(ids.Get(), "kept");
    EXPECT_EQ(ReadAll(CClientId::GetFilePath()), "kept");
    client.OnLogInReply(("{\"session_id\":\"" + s80 + "\"}").c_str());
    // A session id of 80 characters is cut to its first 63 and still logs in.
    EXPECT_EQ(std::string(client.GetSessionId()), s80.substr(0, 63));
}

TEST_F(WebRequestsTest, EveryTextValueIsPercentEncoded) {
    EXPECT_EQ(CWebClient::Encode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B. Low bytes keep two
    // digits, so the newline is %0A.
    EXPECT_EQ(CWebClient::Encode("two words&more=1/?#%+\n"), "two%20words%26more%3D1%2F%3F%23%25%2B%0A");
    // Bytes above 127 are encoded one by one as unsigned values: the two UTF-8 bytes of an
    // accented letter give %C3%A9, and a lone 0xFF gives %FF.
    EXPECT_EQ(CWebClient::Encode("\xC3\xA9\xFF"), "%C3%A9%FF");
    backend.SetReply("login.php", "{\"session_id\":\"a b&c\"}");
    client.LogIn(eLoginPlatform_PC, "id with\nbreak&x=1");
    ASSERT_TRUE(PumpUntil([&] { return client.IsLoggedIn(); }));
    backend.SetReply("promocode.php", "{\"type\":\"coins\",\"value\":5}");
    // Unencoded, the "&game=XX" typed into the code would reach the backend as a parameter of its
    // own, ahead of the real game.
    client.RedeemPromoCode("FREE STUFF&game=XX", "HW2", PromoCode, &calls);
    client.RetrieveMessages("HW2", Message, &calls);
    client.Poll(OpenPoll, ClosedPoll, &calls);
    client.MarkMessage(-5);
    client.Vote(12, 2, VoteDone, &calls);
    ASSERT_TRUE(Settle());
    // The login and the five calls after it; the targets below are checked in the order of the
    // calls.
    ASSERT_EQ(backend.RequestCount(), 6u);
    EXPECT_EQ(Target(0), "login.php?id=id%20with%0Abreak%26x%3D1&platform=PC");
    EXPECT_EQ(Target(1), "promocode.php?code=FREE%20STUFF%26game%3DXX&game=HW2");
    EXPECT_EQ(Target(2), "message.php?session=a%20b%26c&game=HW2");
    EXPECT_EQ(Target(3), "poll.php?session=a%20b%26c");
    EXPECT_EQ(Target(4), "markmessage.php?session=a%20b%26c&message=-5");
    EXPECT_EQ(Target(5), "vote.php?session=a%20b%26c&poll=12&opinion=2");
}

TEST_F(WebRequestsTest, LogInNamesItsPlatform) {
    backend.SetReply("login.php", "{\"error\":\"x\"}");
    CaptureStdout();
    // Eight calls, of which -1 and 6 lie outside the table of six names. Every reply is an error,
    // so each one prints a line, and the capture keeps those out of the test's output.
    for (int p = -1; p <= 6; ++p) client.LogIn(p, "i");
    ASSERT_TRUE(Settle());
    GetCapturedStdout();
    const char* names[] = {"iPadGameCenter", "iPhoneGameCenter", "iPad", "iPhone", "PC", "Mac"};
    ASSERT_EQ(backend.RequestCount(), 6u);  // indexes outside the table send nothing
    for (int p = 0; p < 6; ++p) EXPECT_EQ(Target(p), std::string("login.php?id=i&platform=") + names[p]);
}

TEST_F(WebRequestsTest, PollRepliesCallBackLastListedFirstWithWholeNumbers) {
    // Called for the callbacks and context it registers; the replies are then fed to the handler
    // by hand.
    client.Poll(OpenPoll, ClosedPoll, &calls);
    EXPECT_EQ(Printed(&CWebClient::OnPollReply,
                      "{\"open\":[{\"id\":10,\"event_id\":1},{\"id\":11,\"event_id\":2}],"
                      "\"closed\":[{\"id\":20,\"event_id\":3,\"result\":2,\"totalVotes\":200.9,\"votes1\":-3.7,"
                      "\"votes2\":1e12},{\"id\":21,\"event_id\":1,\"result\":1,\"totalVotes\":-1e12}]}"),
              "");
    // The reader builds its lists in reverse, so poll 11 comes before 10 and 21 before 20.
    // Fractions are cut toward zero (200.9 gives 200, -3.7 gives -3), values beyond 32 bits stop
    // at the limits (1e12 gives 2147483647), and missing counts read as 0.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"open 2 11", "open 1 10", "closed 1 21 1 -2147483648 0 0",
                                                     "closed 3 20 2 200 -3 2147483647"}));
    calls.lines.clear();
    // Either array may be missing.
    Printed(&CWebClient::OnPollReply, "{\"closed\":[{\"id\":5,\"event_id\":2,\"result\":1}]}");
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"closed 2 5 1 0 0 0"}));
    calls.lines.clear();

    struct Case {
        const char* reply;
        const char* printed;
    };
    // None of these may reach a callback, even where a usable open poll is present. The empty
    // "closed" array makes the reader refuse the whole text, and an "error" member outweighs the
    // polls beside it.
    const Case quiet[] = {
        {nullptr, "[Poll] (Callback) No response\n"},
        {"{\"open\":[{\"id\":1,\"event_id\":1}],\"closed\":[]}", "[Poll] (Callback) Invalid response\n"},
        {"{\"error\":\"no session\",\"open\":[{\"id\":1,\"event_id\":1}]}",
         "[Poll] (Callback) Server error: no session\n"},
        {"\x01\x02garbage", "[Poll] (Callback) Invalid response\n"},
    };
    for (const Case& c : quiet) EXPECT_EQ(Printed(&CWebClient::OnPollReply, c.reply), c.printed);
    EXPECT_TRUE(calls.lines.empty());
}

TEST_F(WebRequestsTest, PromoCodeReplies) {
    client.RedeemPromoCode("C", "HW2", PromoCode, &calls);
    struct Case {
        const char* reply;
        const char* call;  // "" for none
        const char* printed;
    };
    // The callback hears "error" for no reply or an unreadable one, and "invalid" for plain text
    // containing that word in lower case. A server error is only printed, with no callback. Values
    // are cut to 64-bit whole numbers: 250.9 gives 250, 5000000000 passes unchanged, -1e300 stops
    // at the lowest value, and the text "9" counts as 0 because it is not a number.
    const Case cases[] = {
        {nullptr, "code error 0", "[PromoCode] (Callback) No response\n"},
        {"The code is invalid.", "code invalid 0", ""},
        {"Invalid code", "code error 0", "[PromoCode] (Callback) Invalid response\n"},  // case-sensitive
        {"{\"error\":\"used\"}", "", "[PromoCode] (Callback) Server error: used\n"},
        {"{\"type\":\"coins\",\"value\":250.9}", "code coins 250", ""},
        {"{\"type\":\"coins\",\"value\":5000000000}", "code coins 5000000000", ""},  // wide enough to be refused
        {"{\"type\":\"brokerage\",\"value\":3}", "code brokerage 3", ""},
        {"{\"value\":3}", "code  3", ""},  // no type: an empty one
        {"{\"type\":\"coins\",\"value\":\"9\"}", "code coins 0", ""},
        {"{\"type\":\"coins\",\"value\":-1e300}", "code coins -9223372036854775808", ""},
    };
    for (const Case& c : cases) {
        calls.lines.clear();
        EXPECT_EQ(Printed(&CWebClient::OnPromoCodeReply, c.reply), c.printed) << (c.reply ? c.reply : "(none)");
        // An empty expected call means that the callback must not have run at all.
        if (*c.call)
            EXPECT_EQ(calls.lines, std::vector<std::string>{c.call}) << (c.reply ? c.reply : "(none)");
        else
            EXPECT_TRUE(calls.lines.empty());
    }
}

TEST_F(WebRequestsTest, MessagesAreHandedOverLastFirstAndEachIsMarkedRead) {
    LogInAs("S");
    // Message 3 has no text: it is not handed over, yet it is still marked read. The id 4.8 is cut
    // to 4.
    backend.SetReply("message.php",
                     "{\"messages\":[{\"message\":\"one\",\"id\":1},{\"message\":\"two\",\"id\":2},"
                     "{\"id\":3},{\"message\":\"four\",\"id\":4.8}]}");
    backend.SetReply("markmessage.php", "{}");
    client.RetrieveMessages("HW2", Message, &calls);
    // Six requests are one login, one message request and four marks. The marks are sent only when
    // the reply is handled, so an empty in-flight count alone could not show that they went out.
    ASSERT_TRUE(PumpUntil([&] { return backend.RequestCount() == 6 && client.GetRequestsInFlight() == 0; }));
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"message four", "message two", "message one"}));
    EXPECT_EQ(Target(1), "message.php?session=S&game=HW2");
    std::vector<std::string> marks;
    for (size_t i = 2; i < 6; ++i) marks.push_back(Target(i));
    // The marks are separate requests, so the test does not rely on the order in which they
    // arrive.
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks,
              (std::vector<std::string>{"markmessage.php?session=S&message=1", "markmessage.php?session=S&message=2",
                                        "markmessage.php?session=S&message=3", "markmessage.php?session=S&message=4"}));
    calls.lines.clear();
    EXPECT_EQ(Printed(&CWebClient::OnMessagesReply, nullptr), "[RetrieveMessage] (Callback) No response\n");
    EXPECT_EQ(Printed(&CWebClient::OnMessagesReply, "{\"messages\":[]}"),
              "[RetrieveMessage] (Callback) Invalid response\n");
    EXPECT_EQ(Printed(&CWebClient::OnMessagesReply, "{\"error\":\"e\",\"messages\":[{\"message\":\"m\",\"id\":1}]}"),
              "[RetrieveMessage] (Callback) Server error: e\n");
    EXPECT_TRUE(calls.lines.empty());
    EXPECT_TRUE(Settle());
    EXPECT_EQ(backend.RequestCount(), 6u);  // no marks from those
}

TEST_F(WebRequestsTest, VoteRepliesTellTheDialogWhatHappened) {
    // Registers the callback and its context; the replies below are given to the handler directly.
    client.Vote(3, 1, VoteDone, &calls);
    struct Case {
        const char* reply;
        const char* call;
        const char* printed;
    };
    // On failure the callback receives exactly the printed line, newline included. The reply "{}"
    // counts as invalid because the reader refuses empty objects, so a successful reply must hold
    // at least one member.
    const Case cases[] = {
        {nullptr, "vote [Vote] (Callback) No response\n", "[Vote] (Callback) No response\n"},
        {"{}", "vote [Vote] (Callback) Invalid response\n", "[Vote] (Callback) Invalid response\n"},
        {"{\"error\":\"closed\"}", "vote [Vote] (Callback) Server error: closed\n",
         "[Vote] (Callback) Server error: closed\n"},
        {"{\"ok\":true}", "vote (none)", ""},
    };
    for (const Case& c : cases) {
        calls.lines.clear();
        EXPECT_EQ(Printed(&CWebClient::OnVoteReply, c.reply), c.printed);
        EXPECT_EQ(calls.lines, std::vector<std::string>{c.call});
    }
}

TEST_F(WebRequestsTest, AReplyForACallerThatIsGoneIsDropped) {
    LogInAs("S");
    FakeBackend::Reply held;
    // Holding the vote's reply keeps its request in flight until the caller has been forgotten.
    held.hold = true;
    held.body = "{\"ok\":1}";
    backend.SetReply("vote.php", held);
    Calls dialog, registry;
    client.Vote(1, 2, VoteDone, &dialog);
    client.Poll(OpenPoll, ClosedPoll, &registry);
    // The login, the vote and the poll have all arrived, so ForgetCaller acts on a vote that has
    // already been sent.
    ASSERT_TRUE(backend.WaitForRequests(3));
    client.ForgetCaller(&dialog);                           // the dialog closes before its reply
    EXPECT_EQ(client.GetPollContext().context, &registry);  // others keep theirs
    backend.ReleaseHeld();
    CaptureStdout();
    ASSERT_TRUE(Settle());
    GetCapturedStdout();
    // The request still finished, or Settle would have failed, but nothing was written through the
    // forgotten context.
    EXPECT_TRUE(dialog.lines.empty());
}

TEST_F(WebRequestsTest, ALongSlowOrMissingReplyEndsItsRequestOnce) {
    LogInAs("S");
    FakeBackend::Reply slow, never, longer;
    slow.delayMs = 100;
    slow.body = "{\"open\":[{\"id\":4,\"event_id\":3}]}";
    never.hold = true;
    // The 2,100 letters run past the 2,048 bytes kept of a reply, so the text ends inside an open
    // string and the reader refuses it.
    longer.body = "{\"messages\":[{\"message\":\"" + std::string(2100, 'm') + "\",\"id\":1}]}";
    backend.SetReply("poll.php", slow);
    backend.SetReply("vote.php", never);
    backend.SetReply("message.php", longer);
    client.Poll(OpenPoll, ClosedPoll, &calls);
    // The short limit is set just before the vote and raised again after it, so that the poll,
    // whose reply takes 100 ms, and the message request are not started under it.
    client.SetTimeouts(2000, 300);  // the vote's reply never comes: give up on it soon
    client.Vote(4, 1, VoteDone, &calls);
    client.SetTimeouts(2000, 3000);
    client.RetrieveMessages("HW2", Message, &calls);
    CaptureStdout();
    ASSERT_TRUE(Settle());
    const std::string printed = GetCapturedStdout();
    // The three requests end in an order that depends on timing, so the lines are sorted before
    // they are compared.
    std::sort(calls.lines.begin(), calls.lines.end());
    // One line each for the poll and the vote shows that neither was reported twice; the cut
    // message reply makes no callback.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"open 3 4", "vote [Vote] (Callback) No response\n"}));
    EXPECT_NE(printed.find("[RetrieveMessage] (Callback) Invalid response\n"), std::string::npos);  // cut at 2,048
    EXPECT_NE(printed.find("[Vote] (Callback) No response\n"), std::string::npos);
}
