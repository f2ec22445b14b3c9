// The backend's protocol: the six requests and the handlers of their replies. The
// handlers report problems only as lines on the standard output (the player never sees
// them) and, where a caller waits, through that caller's callback. A game with no
// backend set sends nothing and so has nothing to report: it prints nothing.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/qevUtil.h"
#include "online/CClientId.h"
#include "online/CJsonReader.h"
#include "online/CWebClient.h"

namespace {

// Indexed by eLoginPlatform, so the order must match that enum.
const char* const kPlatformNames[] = {"iPadGameCenter", "iPhoneGameCenter", "iPad", "iPhone", "PC", "Mac"};

#if defined(__GNUC__)
// The format is parameter 2 and its arguments start at 3, which lets the compiler check them.
__attribute__((format(printf, 2, 3)))
#endif
void Diagnostic(const CWebClient& client, const char* format, ...) {
    if (client.GetBackend().empty()) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

// A parsed reply, released when the handler is done with it.
struct Tree {
    // root is null when the text does not parse; the handlers test it before they read members.
    explicit Tree(const char* reply) : root(g_JsonReader.Parse(reply)) {}
    ~Tree() { FreeJsonTree(root); }
    // Two copies would free the same root twice.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    CJsonValue* root;
};

// These two texts serve both as the printed line and as the text given to the vote's callback.
const char kVoteNoResponse[] = "[Vote] (Callback) No response\n";
const char kVoteInvalid[] = "[Vote] (Callback) Invalid response\n";

}  // namespace

// ---- requests ----

void CWebClient::LogIn(int platformIndex, const char* id) {
    // An index outside the table sends nothing at all, so no login reply follows.
    if (platformIndex < 0 || platformIndex > eLoginPlatform_Mac) return;
    // A given id wins over the stored one; with neither an id nor a store the query carries an
    // empty id.
    const char* clientId = id ? id : (m_clientIds ? m_clientIds->Get() : "");
    const std::string query = "login.php?id=" + Encode(clientId) + "&platform=" + Encode(kPlatformNames[platformIndex]);
    // query may end with this function because HttpGet copies it into the transfer's URL. The
    // captured this stays valid, since the client owns the records that hold the handlers.
    SendRequest(query.c_str(), [this](const char* reply) { OnLogInReply(reply); });
}

void CWebClient::Poll(OpenPollCallback openPoll, ClosedPollCallback closedPoll, void* context) {
    // Stored per kind, not per request. If A polls and B polls before A's reply, both replies go
    // to B's callbacks.
    m_pollContext.openPoll = openPoll;
    m_pollContext.closedPoll = closedPoll;
    m_pollContext.context = context;
    // The session is empty until a login has succeeded, and the query then ends in "session=".
    const std::string query = "poll.php?session=" + Encode(m_sessionId);
    SendRequest(query.c_str(), [this](const char* reply) { OnPollReply(reply); });
}

void CWebClient::RedeemPromoCode(const char* code, const char* gameCode, PromoCodeCallback callback, void* context) {
    m_promoContext.callback = callback;
    m_promoContext.context = context;
    // Encoding keeps typed text inside its own parameter: "A&B" is sent as "A%26B" and cannot
    // start a new one.
    const std::string query = "promocode.php?code=" + Encode(code) + "&game=" + Encode(gameCode);
    SendRequest(query.c_str(), [this](const char* reply) { OnPromoCodeReply(reply); });
}

void CWebClient::RetrieveMessages(const char* gameCode, MessageCallback callback, void* context) {
    m_messagesContext.callback = callback;
    m_messagesContext.context = context;
    const std::string query = "message.php?session=" + Encode(m_sessionId) + "&game=" + Encode(gameCode);
    SendRequest(query.c_str(), [this](const char* reply) { OnMessagesReply(reply); });
}

void CWebClient::MarkMessage(int32_t messageId) {
    const std::string query =
        "markmessage.php?session=" + Encode(m_sessionId) + "&message=" + std::to_string(messageId);
    // DeliverReply skips an empty handler, but the record still passes through the queue and is
    // released there.
    SendRequest(query.c_str(), nullptr);  // nobody reads the reply
}

void CWebClient::Vote(int32_t pollId, int32_t opinion, VoteCallback callback, void* context) {
    m_voteContext.callback = callback;
    m_voteContext.context = context;
    // The numbers need no encoding, as to_string yields only digits and perhaps a minus sign.
    const std::string query = "vote.php?session=" + Encode(m_sessionId) + "&poll=" + std::to_string(pollId) +
                              "&opinion=" + std::to_string(opinion);
    SendRequest(query.c_str(), [this](const char* reply) { OnVoteReply(reply); });
}

// ---- replies ----

void CWebClient::OnLogInReply(const char* reply) {
    if (!reply) {
        Diagnostic(*this, "[LogIn] (Callback) No response\n");
        return;
    }
    Tree tree(reply);
    if (!tree.root) {
        Diagnostic(*this, "[LogIn] (Callback) Invalid response\n");
        return;
    }
    // The presence of session_id alone decides success; "error" is looked at only without it.
    if (const char* session = CJsonValue::GetString(tree.root, "session_id")) {
        // The limit is one less than the size of m_sessionId, whose last element is for the
        // terminator.
        qevStrCopyN(m_sessionId, session, kMaxSessionId);
        if (const char* id = CJsonValue::GetString(tree.root, "id"))
            if (m_clientIds) m_clientIds->Save(id);
        // Set only after the session is stored. A later login that fails leaves this flag and the
        // earlier session as they were.
        m_loggedIn = true;
        return;
    }
    const char* error = CJsonValue::GetString(tree.root, "error");
    // A reply with neither member ends here too, and printing a null through %s would be
    // undefined.
    Diagnostic(*this, "[LogIn] (Callback) Server error: %s\n", error ? error : "");
}

void CWebClient::OnPollReply(const char* reply) {
    // Neither callback runs for a missing, unreadable or refused reply, so a caller cannot take
    // silence to mean that there are no polls.
    if (!reply) {
        Diagnostic(*this, "[Poll] (Callback) No response\n");
        return;
    }
    Tree tree(reply);
    if (!tree.root) {
        Diagnostic(*this, "[Poll] (Callback) Invalid response\n");
        return;
    }
    if (const char* error = CJsonValue::GetString(tree.root, "error")) {
        Diagnostic(*this, "[Poll] (Callback) Server error: %s\n", error);
        return;
    }
    // Each walk runs from the last element in the text to the first.
    for (const CJsonValue* e = CJsonValue::GetArray(tree.root, "open"); e; e = CJsonValue::NextObject(e)) {
        const CJsonValue* poll = CJsonValue::GetObject(e, "ArrayObject");
        // The context is read again for each element, so a callback that calls ForgetCaller also
        // stops the rest: after a call from the second of three polls, the third is dropped.
        if (m_pollContext.openPoll)
            m_pollContext.openPoll(ToInt32(CJsonValue::GetNumber(poll, "event_id")),
                                   ToInt32(CJsonValue::GetNumber(poll, "id")), m_pollContext.context);
    }
    // Closed polls are reported after all the open ones, through their own callback but with the
    // same context.
    for (const CJsonValue* e = CJsonValue::GetArray(tree.root, "closed"); e; e = CJsonValue::NextObject(e)) {
        const CJsonValue* poll = CJsonValue::GetObject(e, "ArrayObject");
        if (m_pollContext.closedPoll)
            m_pollContext.closedPoll(
                ToInt32(CJsonValue::GetNumber(poll, "event_id")), ToInt32(CJsonValue::GetNumber(poll, "id")),
                ToInt32(CJsonValue::GetNumber(poll, "result")), ToInt32(CJsonValue::GetNumber(poll, "totalVotes")),
                ToInt32(CJsonValue::GetNumber(poll, "votes1")), ToInt32(CJsonValue::GetNumber(poll, "votes2")),
                m_pollContext.context);
    }
}

void CWebClient::OnPromoCodeReply(const char* reply) {
    if (!reply) {
        // The caller hears "error" with value 0 even when offline, where Diagnostic prints
        // nothing.
        if (m_promoContext.callback) m_promoContext.callback("error", 0, m_promoContext.context);
        Diagnostic(*this, "[PromoCode] (Callback) No response\n");
        return;
    }
    Tree tree(reply);
    if (!tree.root) {
        // The backend answers some refused codes in plain text.
        if (std::strstr(reply, "invalid")) {
            // A plain text such as "code invalid" ends here as a refused code and prints nothing;
            // other text that does not parse is reported as "error".
            if (m_promoContext.callback) m_promoContext.callback("invalid", 0, m_promoContext.context);
            return;
        }
        if (m_promoContext.callback) m_promoContext.callback("error", 0, m_promoContext.context);
        Diagnostic(*this, "[PromoCode] (Callback) Invalid response\n");
        return;
    }
    if (const char* error = CJsonValue::GetString(tree.root, "error")) {
        Diagnostic(*this, "[PromoCode] (Callback) Server error: %s\n", error);
        return;
    }
    if (m_promoContext.callback) {
        const char* type = CJsonValue::GetString(tree.root, "type");
        // A missing type arrives as "", never as null. The value keeps 64 bits: 4000000000 coins
        // pass whole, where ToInt32 would give 2147483647. The ranges of CodeReply.h are not
        // checked here, so that is left to the receiver.
        m_promoContext.callback(type ? type : "", ToInt64(CJsonValue::GetNumber(tree.root, "value")),
                                m_promoContext.context);
    }
}

void CWebClient::OnMessagesReply(const char* reply) {
    if (!reply) {
        Diagnostic(*this, "[RetrieveMessage] (Callback) No response\n");
        return;
    }
    Tree tree(reply);
    if (!tree.root) {
        Diagnostic(*this, "[RetrieveMessage] (Callback) Invalid response\n");
        return;
    }
    if (const char* error = CJsonValue::GetString(tree.root, "error")) {
        Diagnostic(*this, "[RetrieveMessage] (Callback) Server error: %s\n", error);
        return;
    }
    // MarkMessage queues one more request per element while this reply is still being delivered.
    // That does not disturb the delivery, because DispatchReplies walks its own batch and the
    // records do not move when m_live grows.
    for (const CJsonValue* e = CJsonValue::GetArray(tree.root, "messages"); e; e = CJsonValue::NextObject(e)) {
        const CJsonValue* message = CJsonValue::GetObject(e, "ArrayObject");
        const char* text = CJsonValue::GetString(message, "message");
        // An element without text is not passed on, yet it is still marked below.
        if (m_messagesContext.callback && text) m_messagesContext.callback(text, m_messagesContext.context);
        // Marked as read once received, whether or not the game kept it.
        MarkMessage(ToInt32(CJsonValue::GetNumber(message, "id")));
    }
}

void CWebClient::OnVoteReply(const char* reply) {
    if (!reply) {
        // Passed as an argument, not as the format, so that a percent sign in a text is printed as
        // it is; the same holds for the server's error further down.
        Diagnostic(*this, "%s", kVoteNoResponse);
        if (m_voteContext.callback) m_voteContext.callback(kVoteNoResponse, m_voteContext.context);
        return;
    }
    // A string of its own, because the callback runs after the tree has been freed and the
    // server's error text has to outlast it.
    std::string failure;
    {
        Tree tree(reply);
        if (!tree.root) {
            failure = kVoteInvalid;
        } else if (const char* error = CJsonValue::GetString(tree.root, "error")) {
            // The prefix makes this text non-empty even when the server's error is empty, so such
            // a reply still counts as a failure.
            failure = std::string("[Vote] (Callback) Server error: ") + error + "\n";
        }
    }
    if (!failure.empty()) Diagnostic(*this, "%s", failure.c_str());
    // No text means the vote went through; a text is shown to the player as it is.
    if (m_voteContext.callback)
        m_voteContext.callback(failure.empty() ? nullptr : failure.c_str(), m_voteContext.context);
}
