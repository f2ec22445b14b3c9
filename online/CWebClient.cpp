/*
 * Carries each request from the main thread to the transport's worker thread and brings its reply
 * back for delivery once per frame. HttpGet creates a record owned by m_live; the record enters
 * m_completed when its transfer ends, or at once when nothing can be sent. The frame hook then
 * takes that queue, runs each handler and frees the record. m_completedLock guards m_completed
 * alone, so m_live, the settings and the caller contexts must stay on the main thread. The
 * transport has to stop before records are freed, because a running transfer points into them.
 */
#include "online/CWebClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/qevFrameHooks.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "online/CClientId.h"

CWebClient g_WebClient;

namespace {

const char kUserAgent[] = "QEV WebClient";
const char kPathPrefix[] = "/game_backend/";
const char kIniFile[] = "qev.ini";

bool IsHostChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '.'; }

}  // namespace

CWebClient::CWebClient() : m_clientIds(&g_ClientId) {}

CWebClient::~CWebClient() {
    // No frame-hook work here: at the end of the program the hook list may be gone.
    m_transport.Stop();
    m_live.clear();
}

bool CWebClient::IsValidBackend(const std::string& backend) {
    if (backend.empty() || backend.size() > 260) return false;
    size_t hostEnd = backend.size();
    std::string port;
    if (backend[0] == '[') {
        // An IPv6 address in brackets.
        const size_t close = backend.find(']');
        // At least two characters must stand between the brackets: "[::]" closes at index 3 and
        // goes on, "[:]" closes at 2 and is refused.
        if (close == std::string::npos || close < 3) return false;
        for (size_t i = 1; i < close; ++i) {
            const char ch = backend[i];
            if (!std::isxdigit(static_cast<unsigned char>(ch)) && ch != ':' && ch != '.') return false;
        }
        if (close + 1 < backend.size()) {
            // Nothing but a port may follow the bracket. In "[::1]:8080" the bracket closes at 4,
            // so the port text starts at 6.
            if (backend[close + 1] != ':') return false;
            port = backend.substr(close + 2);
            if (port.empty()) return false;
        }
    } else {
        // The first colon splits host from port, so an IPv6 address without brackets fails:
        // "fe80::1" leaves ":1" as its port, which is not all digits.
        const size_t colon = backend.find(':');
        if (colon != std::string::npos) {
            hostEnd = colon;
            port = backend.substr(colon + 1);
            // "host:" has to be refused here, because further down an empty port means that none
            // was given.
            if (port.empty()) return false;
        }
        if (hostEnd == 0 || hostEnd > 253) return false;
        for (size_t i = 0; i < hostEnd; ++i)
            if (!IsHostChar(backend[i])) return false;
        if (backend[0] == '-' || backend[0] == '.') return false;
    }
    if (!port.empty()) {
        // Five digits at most keep strtol far from overflow; the range check then refuses 0 and
        // 99999, while "00080" passes as 80.
        if (port.size() > 5) return false;
        for (char ch : port)
            if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
        const long value = std::strtol(port.c_str(), nullptr, 10);
        if (value < 1 || value > 65535) return false;
    }
    return true;
}

void CWebClient::SetBackend(const char* backend) {
    const std::string value = backend ? backend : "";
    // Set even for a refused value, so that HttpGet does not go back to the ini file for it.
    m_backendKnown = true;
    if (value.empty() || IsValidBackend(value)) {
        m_backend = value;
        return;
    }
    m_backend.clear();
    qevLog::Get()->Printf("The Backend setting is no host name or address; the game stays offline.\n");
}

void CWebClient::ReadBackendSetting() {
    // Larger than the 260 characters IsValidBackend accepts, so a longer value cut to fit would
    // still be too long to pass.
    char value[300];
    qevReadIniString(value, sizeof value, "Backend", "", kIniFile);
    SetBackend(value);
}

void CWebClient::SetTimeouts(long connectMs, long totalMs) {
    m_connectTimeoutMs = connectMs;
    m_totalTimeoutMs = totalMs;
}

// Converting a double outside the target's range is undefined in C++, so NaN and both limits are
// dealt with before the cast. -2.9 becomes -2 and 3e9 becomes 2147483647.
int32_t CWebClient::ToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int64_t CWebClient::ToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    // As a double this constant rounds up to 2^63, one more than int64_t can hold; >= therefore
    // catches it, and the doubles left for the cast fit.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

std::string CWebClient::Encode(const char* text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    if (!text) return out;
    // Reading unsigned bytes keeps values above 127 from giving isalnum or kHex a negative number.
    // A space (0x20) becomes "%20", and a UTF-8 letter of two bytes becomes two escapes.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned char ch = *p;
        if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}

void CWebClient::EnsureHooked() {
    if (m_hooked) return;
    qevAddFrameHook(&CWebClient::DispatchHook, this);
    m_hooked = true;
}

void CWebClient::DispatchHook(void* self) { static_cast<CWebClient*>(self)->DispatchReplies(); }

bool CWebClient::SendRequest(const char* request, ReplyHandler handler) {
    return HttpGet(request ? request : "", std::move(handler));
}

// The handler never runs inside this call: the failing paths queue the record as well, so false
// means "not sent" and the handler still gets its null reply later.
bool CWebClient::HttpGet(const char* request, ReplyHandler handler) {
    EnsureHooked();
    if (!m_backendKnown) ReadBackendSetting();

    // Records live on the heap, so m_live can grow without moving the one whose address the worker
    // holds.
    m_live.push_back(std::make_unique<CWebRequest>());
    CWebRequest* record = m_live.back().get();
    record->owner = this;
    record->handler = std::move(handler);

    if (m_backend.empty()) {
        Complete(record);  // offline: no reply, delivered at the next frame
        return false;
    }
    platform::HttpOptions options;
    options.userAgent = kUserAgent;
    if (!m_transport.Start(options)) {
        Complete(record);
        return false;
    }
    record->transfer.url = std::string("http://") + m_backend + kPathPrefix + request;
    record->transfer.body = record->reply;
    // One less than the size of reply, which leaves room for the terminator.
    record->transfer.capacity = kMaxReply;
    record->transfer.connectTimeoutMs = m_connectTimeoutMs;
    record->transfer.totalTimeoutMs = m_totalTimeoutMs;
    record->transfer.done = &CWebClient::OnInternetStatus;
    record->transfer.context = record;
    // The transfer must be complete before Begin, since the worker may use it from here on.
    if (!m_transport.Begin(&record->transfer)) {
        Complete(record);
        return false;
    }
    ++m_requestsSent;
    return true;
}

void CWebClient::OnInternetStatus(platform::HttpTransfer* transfer) {
    auto* record = static_cast<CWebRequest*>(transfer->context);
    if (transfer->ok) {
        // The index is clamped to the buffer: a length of 5000 would put the terminator at 2048,
        // the last element. A failed transfer skips this and is delivered as null.
        record->reply[std::min(transfer->length, kMaxReply)] = '\0';
        record->replyPresent = true;
    }
    record->owner->Complete(record);
}

// Called from both threads. The reply is written before the lock is taken, so the main thread sees
// it whole once it has taken the queue.
void CWebClient::Complete(CWebRequest* record) {
    std::lock_guard<std::mutex> hold(m_completedLock);
    record->completed = true;
    m_completed.push_back(record);
}

int CWebClient::GetRepliesWaiting() {
    std::lock_guard<std::mutex> hold(m_completedLock);
    return static_cast<int>(m_completed.size());
}

void CWebClient::DispatchReplies() {
    std::vector<CWebRequest*> batch;
    {
        std::lock_guard<std::mutex> hold(m_completedLock);
        if (m_completed.empty()) return;
        // Swapping lets the handlers run without the lock. A handler that sends a request while
        // offline reaches Complete, which would otherwise deadlock on the same mutex; its record
        // waits for the next dispatch.
        batch.swap(m_completed);
    }
    const unsigned generation = m_generation;
    for (CWebRequest* record : batch) {
        DeliverReply(record, record->replyPresent ? record->reply : nullptr);
        // A handler that shut the client down has freed the rest of the batch.
        if (generation != m_generation) return;
        // Only now, because the text given to the handler lies inside the record.
        Release(record);
    }
}

void CWebClient::DeliverReply(CWebRequest* record, const char* text) {
    if (!record->handler) return;
    // The handler may open a dialog whose loop delivers further replies; it runs from a
    // copy so that nothing it does can pull the function from under it.
    ReplyHandler handler = record->handler;
    handler(text);
}

void CWebClient::Release(CWebRequest* record) {
    auto it = std::find_if(m_live.begin(), m_live.end(), [&](const auto& live) { return live.get() == record; });
    if (it != m_live.end()) m_live.erase(it);
}

// The request itself goes on and its handler still runs, but finds no callback. Null is ignored,
// as it is also the value of an unused context.
void CWebClient::ForgetCaller(const void* context) {
    if (!context) return;
    if (m_pollContext.context == context) m_pollContext = {};
    if (m_promoContext.context == context) m_promoContext = {};
    if (m_messagesContext.context == context) m_messagesContext = {};
    if (m_voteContext.context == context) m_voteContext = {};
}

void CWebClient::Shutdown() {
    // The worker ends first: after this no callback touches a record.
    m_transport.Stop();
    {
        // These pointers refer to records in m_live, so they go before the records do.
        std::lock_guard<std::mutex> hold(m_completedLock);
        m_completed.clear();
    }
    m_live.clear();
    // Tells a DispatchReplies further up the call stack that its batch is gone.
    ++m_generation;
    if (m_hooked) {
        qevRemoveFrameHook(&CWebClient::DispatchHook, this);
        m_hooked = false;
    }
    m_pollContext = {};
    m_promoContext = {};
    m_messagesContext = {};
    m_voteContext = {};
    m_backendKnown = false;
    m_backend.clear();
}
