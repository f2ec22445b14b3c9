/*
 * Runs HTTP GETs on one thread that owns a libcurl multi handle. Begin queues a transfer under the
 * lock and wakes the thread; Run takes the queue, gives each transfer its own easy handle, drives
 * them all together and reports each end through Finish. Only the queue and the stop flag are
 * shared under the lock, so callbacks run without it and may call Begin themselves. Stop must join
 * the thread before the multi handle is freed, because Run uses that handle until its last line.
 */
#include "platform/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

std::once_flag g_curlInit;
bool g_curlReady = false;

// libcurl may call this many times per reply, so each piece is appended at length. With capacity
// 100 and 90 bytes held, a piece of 30 stores 10, sets capped and returns 10. A body that fills
// the buffer exactly is not capped.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    const size_t room = t->capacity - t->length;
    const size_t take = std::min(n, room);
    if (take) std::memcpy(t->body + t->length, data, take);
    t->length += take;
    if (take < n) {
        // Taking fewer bytes than offered ends the transfer; what fits is the reply.
        t->capped = true;
        return take;
    }
    return n;
}

// Frees the easy handle and the header list kept as its private value.
void Release(HttpTransfer* t) {
    CURL* easy = t->handle;
    char* headers = nullptr;
    // The list pointer lives only in the easy handle, so it is read before cleanup; the list is
    // freed last because the handle refers to it until then.
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &headers);
    curl_easy_cleanup(easy);
    curl_slist_free_all(reinterpret_cast<curl_slist*>(headers));
    t->handle = nullptr;
}

void Finish(HttpTransfer* t, CURLcode result) {
    // Everything of libcurl's is let go before done runs, since the callback may reuse or free the
    // transfer; t is not touched after it.
    Release(t);
    // A write error counts as success only when WriteBody caused it by capping. A timeout gives
    // false even if part of the body has arrived, and length then still tells how much.
    t->ok = result == CURLE_OK || (result == CURLE_WRITE_ERROR && t->capped);
    if (t->done) t->done(t);
}

}  // namespace

HttpWorker::~HttpWorker() { Stop(); }

bool HttpWorker::Start(const HttpOptions& options) {
    if (IsRunning()) return true;
    // Global setup runs once per process, and a failure is remembered: later calls to Start then
    // return false without trying again.
    std::call_once(g_curlInit, [] { g_curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!g_curlReady) return false;
    CURLM* multi = curl_multi_init();
    if (!multi) return false;
    m_options = options;
    m_multi = multi;
    // Cleared before the thread exists, so a restart after Stop does not see the old request and
    // end at once.
    m_stop = false;
    try {
        m_thread = std::thread(&HttpWorker::Run, this);
    } catch (...) {
        curl_multi_cleanup(multi);
        m_multi = nullptr;
        return false;
    }
    return true;
}

bool HttpWorker::Begin(HttpTransfer* transfer) {
    if (!transfer || !IsRunning()) return false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_incoming.push_back(transfer);
    }
    // Cuts short the poll in Run. A wakeup sent while the thread is not polling is kept for its
    // next poll, so the transfer does not wait out the full second.
    curl_multi_wakeup(m_multi);
    return true;
}

void HttpWorker::Stop() {
    if (!IsRunning()) return;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    curl_multi_wakeup(m_multi);
    m_thread.join();
    curl_multi_cleanup(m_multi);
    m_multi = nullptr;
    // Transfers handed over but never picked up stay their owners'.
    m_incoming.clear();
}

void HttpWorker::Run() {
    CURLM* multi = m_multi;
    std::vector<HttpTransfer*> active;
    std::vector<HttpTransfer*> fresh;
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (m_stop) break;
            // Swapping empties the shared queue in one short step, so Begin is not held up while
            // handles are set up or callbacks run.
            fresh.swap(m_incoming);
        }
        for (HttpTransfer* t : fresh) {
            t->length = 0;
            t->ok = false;
            t->capped = false;
            CURL* easy = curl_easy_init();
            if (!easy) {
                if (t->done) t->done(t);
                continue;
            }
            curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
            if (headers) {
                curl_slist* more = curl_slist_append(headers, "Pragma: no-cache");
                if (more) headers = more;
            }
            curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_USERAGENT, m_options.userAgent.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http");
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            // Keeps libcurl from using signals for timeouts, which would be unsafe in a program
            // with several threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, t->connectTimeoutMs);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t->totalTimeoutMs);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
            curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(headers));
            t->handle = easy;
            if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
                // Not yet in active, so it is finished here; any code other than OK or a write
                // error makes ok false.
                Finish(t, CURLE_FAILED_INIT);
                continue;
            }
            active.push_back(t);
        }
        fresh.clear();

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // The result is copied first because removing the handle invalidates msg.
            const CURLcode result = msg->data.result;
            curl_multi_remove_handle(multi, easy);
            auto it = std::find_if(active.begin(), active.end(), [easy](HttpTransfer* t) { return t->handle == easy; });
            if (it == active.end()) continue;
            HttpTransfer* t = *it;
            active.erase(it);
            Finish(t, result);
        }
        // Sleeps until a socket is ready, a libcurl timer is due, a wakeup arrives or a second has
        // passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Cancelled: the transfers end here without a callback.
    for (HttpTransfer* t : active) {
        curl_multi_remove_handle(multi, t->handle);
        Release(t);
    }
}

}  // namespace platform
