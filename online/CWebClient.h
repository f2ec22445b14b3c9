#pragma once
// The game's one client of its web backend. Every exchange is one GET below
// "/game_backend/" whose reply is a short JSON text. Requests run on the transport's
// worker thread; the replies wait in a queue that the main thread empties once per
// frame (through the frame hooks, so also inside modal dialogs), where each request's
// reply handler runs, exactly once, with the reply text or with none.
//
// The backend's address is the "Backend" setting of "qev.ini" (host or host:port).
// Without it nothing is sent and every request ends, at the next frame, with no reply.
//
// Caller contexts: each kind of request keeps the callback and the context of the last
// caller of that kind. A caller that goes away before its reply calls ForgetCaller, so
// its reply is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/HttpWorker.h"

class CClientId;

using OpenPollCallback = void (*)(int32_t eventId, int32_t pollId, void* context);
using ClosedPollCallback = void (*)(int32_t eventId, int32_t pollId, int32_t result, int32_t totalVotes, int32_t votes1,
                                    int32_t votes2, void* context);
// The value is 64 bits wide so that a coin amount up to the bank's cap passes unclamped.
using PromoCodeCallback = void (*)(const char* type, int64_t value, void* context);
using MessageCallback = void (*)(const char* message, void* context);
using VoteCallback = void (*)(const char* text, void* context);

struct CPollRequestContext {
    OpenPollCallback openPoll = nullptr;
    ClosedPollCallback closedPoll = nullptr;
    void* context = nullptr;
};

template <class Callback>
struct CWebRequestContext {
    Callback callback = nullptr;
    void* context = nullptr;
};

// Platform index of the login request.
enum eLoginPlatform : int32_t {
    eLoginPlatform_iPadGameCenter = 0,
    eLoginPlatform_iPhoneGameCenter = 1,
    eLoginPlatform_iPad = 2,
    eLoginPlatform_iPhone = 3,
    eLoginPlatform_PC = 4,
    eLoginPlatform_Mac = 5,
};

class CWebClient {
public:
    using ReplyHandler = std::function<void(const char* reply)>;

    static constexpr size_t kMaxReply = 2048;
    static constexpr int kMaxSessionId = 63;

    // One request in flight, from HttpGet until its handler has run.
    struct CWebRequest {
        CWebClient* owner = nullptr;
        platform::HttpTransfer transfer;
        ReplyHandler handler;
        char reply[kMaxReply + 1] = {};
        bool replyPresent = false;
        bool completed = false;
    };

    CWebClient();
    // Stops the transport and frees what is left; call Shutdown before, which also
    // takes the client off the frame hooks.
    ~CWebClient();
    CWebClient(const CWebClient&) = delete;
    CWebClient& operator=(const CWebClient&) = delete;

    bool IsLoggedIn() const { return m_loggedIn; }
    const char* GetSessionId() const { return m_sessionId; }

    // Sends "/game_backend/" + request; the handler (may be empty) runs once on the
    // main thread. Returns whether the request went to the transport.
    bool SendRequest(const char* request, ReplyHandler handler);
    // Runs the handlers of the requests that have ended, in the order they ended.
    void DispatchReplies();

    // The requests of the backend's protocol. Text values are percent-encoded.
    void LogIn(int platformIndex, const char* id);
    void Poll(OpenPollCallback openPoll, ClosedPollCallback closedPoll, void* context);
    void RedeemPromoCode(const char* code, const char* gameCode, PromoCodeCallback callback, void* context);
    void RetrieveMessages(const char* gameCode, MessageCallback callback, void* context);
    void MarkMessage(int32_t messageId);
    void Vote(int32_t pollId, int32_t opinion, VoteCallback callback, void* context);

    // The reply handlers (public for tests).
    void OnLogInReply(const char* reply);
    void OnPollReply(const char* reply);
    void OnPromoCodeReply(const char* reply);
    void OnMessagesReply(const char* reply);
    void OnVoteReply(const char* reply);

    // Clears every stored callback whose caller context is this one: its reply, when it
    // comes, reaches no one.
    void ForgetCaller(const void* context);

    // Cancels the transport and joins it, then frees every request record and takes
    // the client off the frame hooks; no handler runs. The session stays. The next
    // request starts afresh (and reads the setting again).
    void Shutdown();

    // The backend to use: host or host:port; empty for none. Replaces the setting until
    // Shutdown. A value that is no host name or address (with an optional port 1..65535)
    // counts as none.
    void SetBackend(const char* backend);
    // Test aids.
    void SetTimeouts(long connectMs, long totalMs);
    void SetClientIdStore(CClientId* ids) { m_clientIds = ids; }
    bool IsTransportRunning() const { return m_transport.IsRunning(); }
    int GetRequestsSent() const { return m_requestsSent; }
    int GetRequestsInFlight() const { return static_cast<int>(m_live.size()); }
    int GetRepliesWaiting();  // ended, not yet delivered
    const std::string& GetBackend() const { return m_backend; }
    const CPollRequestContext& GetPollContext() const { return m_pollContext; }

    // Percent-encodes a text for a query: RFC 3986's unreserved characters pass,
    // every other byte becomes %XX.
    static std::string Encode(const char* text);
    // A reply's number as a whole number: truncated toward zero, clamped, NaN is 0.
    static int32_t ToInt32(double value);
    static int64_t ToInt64(double value);
    // Whether a "Backend" value names a host (or address) with an optional port.
    static bool IsValidBackend(const std::string& backend);

private:
    bool HttpGet(const char* request, ReplyHandler handler);
    // Runs on the transport's thread: the reply (or none) is in; queue the record.
    static void OnInternetStatus(platform::HttpTransfer* transfer);
    void DeliverReply(CWebRequest* record, const char* text);
    void Complete(CWebRequest* record);
    void Release(CWebRequest* record);
    void ReadBackendSetting();
    void EnsureHooked();
    static void DispatchHook(void* self);

    bool m_loggedIn = false;
    char m_sessionId[kMaxSessionId + 1] = {};
    CPollRequestContext m_pollContext;
    CWebRequestContext<PromoCodeCallback> m_promoContext;
    CWebRequestContext<MessageCallback> m_messagesContext;
    CWebRequestContext<VoteCallback> m_voteContext;
    CClientId* m_clientIds = nullptr;

    std::string m_backend;
    bool m_backendKnown = false;
    long m_connectTimeoutMs = 20000;
    long m_totalTimeoutMs = 30000;
    bool m_hooked = false;
    int m_requestsSent = 0;
    unsigned m_generation = 0;  // moves on at every Shutdown

    platform::HttpWorker m_transport;
    std::vector<std::unique_ptr<CWebRequest>> m_live;  // every record not yet released (main thread)
    std::mutex m_completedLock;
    std::vector<CWebRequest*> m_completed;  // of m_live, queued by the transport's thread
};

// The one web client of the game.
extern CWebClient g_WebClient;
