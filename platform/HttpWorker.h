#pragma once
// Stand-in for the system's asynchronous HTTP service: plain GET requests run by one
// worker thread over libcurl, each reporting its end once through a callback on that
// thread. The proxy comes from the environment (http_proxy, no_proxy); nothing is
// cached; redirects are followed over plain HTTP only.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct HttpTransfer;
using HttpDoneFn = void (*)(HttpTransfer* transfer);

// One GET. The caller owns it and fills url, body, capacity, done and context; from
// HttpWorker::Begin until done is called the worker alone touches it.
struct HttpTransfer {
    std::string url;       // "http://host[:port]/path?query"
    char* body = nullptr;  // the reply body, at most capacity bytes, not terminated
    size_t capacity = 0;
    size_t length = 0;    // bytes of body received
    bool ok = false;      // a reply came (of any status); false: no reply
    bool capped = false;  // the body was longer than capacity and was cut there
    long connectTimeoutMs = 20000;
    long totalTimeoutMs = 30000;  // a reply that has not ended by then is no reply
    HttpDoneFn done = nullptr;
    void* context = nullptr;
    void* handle = nullptr;  // the worker's own
};

struct HttpOptions {
    std::string userAgent;
};

class HttpWorker {
public:
    HttpWorker() = default;
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Starts the worker thread (once; the options of the first start hold until Stop).
    bool Start(const HttpOptions& options);
    bool IsRunning() const { return m_thread.joinable(); }

    // Hands a transfer to the worker and returns at once. False when the worker cannot
    // run; done is then never called and the transfer stays the caller's.
    bool Begin(HttpTransfer* transfer);

    // Cancels every transfer not yet ended (their done is not called) and joins the
    // thread. When it returns no callback runs any more. A later Start begins anew.
    void Stop();

private:
    void Run();

    HttpOptions m_options;
    void* m_multi = nullptr;
    std::thread m_thread;
    std::mutex m_lock;  // guards m_incoming and m_stop
    std::vector<HttpTransfer*> m_incoming;
    bool m_stop = false;
};

}  // namespace platform
