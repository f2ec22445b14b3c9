/*
 * Serves canned HTTP replies on the loopback address from one thread, while the tests set the
 * replies and read back the recorded requests. Run polls the listening socket, a wake pipe and the
 * open connections. Once a request's headers are in, Answer records it and picks a reply by script
 * name, and Schedule turns that reply into timed segments for Run to send. Replies, requests and
 * the release flag are shared under m_lock; the connections live inside Run and need no lock. A
 * reply has to be set before its request arrives, since Answer copies what it finds then.
 */
#include "FakeBackend.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// sizeof counts the terminating zero too, hence the "- 1" where Answer uses it.
const char kPrefix[] = "/game_backend/";

const char* StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

// When a step fails, the constructor returns without starting the thread, and Stop still closes
// whatever was opened.
FakeBackend::FakeBackend() {
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(m_listen, 64) != 0)
        return;
    // Port 0 asked the system for a free port, so the real one has to be read back.
    socklen_t len = sizeof addr;
    getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Non-blocking, so that the drain loop in Run ends on an empty pipe instead of hanging there.
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_thread = std::thread(&FakeBackend::Run, this);
}

FakeBackend::~FakeBackend() { Stop(); }

// Can be called again, as the destructor does after an explicit call: the thread is no longer
// joinable and the descriptors are -1.
void FakeBackend::Stop() {
    if (m_thread.joinable()) {
        // Set before the byte is written, so the woken thread finds it.
        m_stop = true;
        const char byte = 1;
        (void)!write(m_wake[1], &byte, 1);
        // The thread uses the descriptors below until it ends, so they are closed after the join.
        m_thread.join();
    }
    if (m_listen >= 0) close(m_listen);
    m_listen = -1;
    for (int& fd : m_wake) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

std::string FakeBackend::Host() const { return "127.0.0.1:" + std::to_string(m_port); }

void FakeBackend::SetReply(const std::string& script, const Reply& reply) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_replies[script] = reply;
}

void FakeBackend::SetReply(const std::string& script, const std::string& body) {
    Reply reply;
    reply.body = body;
    SetReply(script, reply);
}

// The flag is never cleared, so later held replies go straight out. The byte cuts short the poll
// that Run may be waiting in.
void FakeBackend::ReleaseHeld() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_released = true;
    }
    const char byte = 1;
    (void)!write(m_wake[1], &byte, 1);
}

std::vector<FakeBackend::Request> FakeBackend::Requests() {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_requests;
}

size_t FakeBackend::RequestCount() {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_requests.size();
}

// Counts requests recorded, which says nothing about whether their replies have been sent.
bool FakeBackend::WaitForRequests(size_t count, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (RequestCount() < count) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void FakeBackend::Schedule(Connection& c, Clock::time_point start) {
    const Reply& r = c.reply;
    auto at = start + std::chrono::milliseconds(r.delayMs);
    c.closeAfter = true;
    // An empty segment sends nothing, but keeps the connection open until its time; Run then finds
    // the queue empty and closes.
    if (r.closeSilently) {
        c.out.push_back({at, std::string()});
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + StatusText(r.status) + "\r\n";
    head += "Content-Type: application/json\r\nConnection: close\r\n";
    if (r.pieces.empty()) {
        head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n";
        c.out.push_back({at, head + r.body});
        return;
    }
    head += "\r\n";  // the end of the connection ends the body
    c.out.push_back({at, head});
    // The gap is added after each piece, so the first goes out with the head. With a delay of 100
    // ms and a gap of 50, three pieces are due at 100, 150 and 200.
    for (const std::string& piece : r.pieces) {
        c.out.push_back({at, piece});
        at += std::chrono::milliseconds(r.pieceGapMs);
    }
}

void FakeBackend::Answer(Connection& c) {
    c.answered = true;
    const size_t lineEnd = c.in.find("\r\n");
    Request request;
    request.line = c.in.substr(0, lineEnd);
    request.head = c.in.substr(0, c.in.find("\r\n\r\n"));
    const size_t sp1 = request.line.find(' ');
    const size_t sp2 = request.line.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
    if (sp1 != std::string::npos && sp2 != std::string::npos)
        request.target = request.line.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string script;
    // For "/game_backend/login.php?id=1" the '?' is at 23 and the prefix is 14 long, which leaves
    // the 9 characters of "login.php". Without a '?' the count is huge and substr takes the rest.
    if (request.target.compare(0, sizeof kPrefix - 1, kPrefix) == 0)
        script = request.target.substr(sizeof kPrefix - 1, request.target.find('?') - (sizeof kPrefix - 1));
    bool released = false;
    {
        // Recording the request and copying its reply share one lock, so a test that sees the
        // request counted can set another reply without changing this one.
        std::lock_guard<std::mutex> hold(m_lock);
        m_requests.push_back(request);
        auto it = m_replies.find(script);
        if (it != m_replies.end()) {
            c.reply = it->second;
        } else {
            c.reply = Reply();
            c.reply.status = 404;
            c.reply.body = "Not found";
        }
        released = m_released;
    }
    if (c.reply.hold && !released) {
        c.held = true;
        return;
    }
    Schedule(c, Clock::now());
}

void FakeBackend::Run() {
    std::vector<Connection> conns;
    while (!m_stop) {
        bool released;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            released = m_released;
        }
        const auto now = Clock::now();
        // At most 50 ms, less when a segment is due sooner and 0 when one is overdue. Looking at
        // the front is enough, as segments are queued in time order.
        int timeout = 50;
        for (Connection& c : conns) {
            if (c.held && released) {
                c.held = false;
                Schedule(c, now);
            }
            if (!c.out.empty()) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(c.out.front().at - now).count();
                timeout = std::max(0, std::min<int>(timeout, static_cast<int>(wait)));
            }
        }
        std::vector<pollfd> fds;
        fds.push_back({m_listen, POLLIN, 0});
        fds.push_back({m_wake[0], POLLIN, 0});
        for (Connection& c : conns) fds.push_back({c.fd, POLLIN, 0});
        poll(fds.data(), fds.size(), timeout);
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (read(m_wake[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            const int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                Connection c;
                c.fd = fd;
                conns.push_back(c);
            }
        }
        // fds holds two entries ahead of the connections. One accepted just above has no entry
        // yet, so the second bound leaves it for the next pass.
        for (size_t i = 0; i < conns.size() && i + 2 < fds.size(); ++i) {
            Connection& c = conns[i];
            if (!(fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                // The client went away (it gave up or had all it wanted).
                close(c.fd);
                // Only marked here: erasing now would shift the connections against their fds
                // entries.
                c.fd = -1;
                continue;
            }
            // Bytes after the answered request are read and dropped, so that a closing client is
            // still noticed.
            if (c.answered) continue;
            c.in.append(buffer, static_cast<size_t>(n));
            if (c.in.find("\r\n\r\n") != std::string::npos) Answer(c);
        }
        // Read afresh, so a reply scheduled in this pass without a delay also goes out in this
        // pass.
        const auto later = Clock::now();
        for (Connection& c : conns) {
            while (c.fd >= 0 && !c.out.empty() && c.out.front().at <= later) {
                const std::string data = c.out.front().data;
                size_t sent = 0;
                while (sent < data.size()) {
                    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a
                    // SIGPIPE that would end the test program.
                    const ssize_t n = send(c.fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<size_t>(n);
                }
                c.out.erase(c.out.begin());
                if (sent < data.size()) c.out.clear();
            }
            // closeAfter is set by Schedule, so a connection still reading or held stays open
            // despite its empty queue.
            if (c.fd >= 0 && c.closeAfter && c.out.empty()) {
                close(c.fd);
                c.fd = -1;
            }
        }
        conns.erase(std::remove_if(conns.begin(), conns.end(), [](const Connection& c) { return c.fd < 0; }),
                    conns.end());
    }
    for (Connection& c : conns)
        if (c.fd >= 0) close(c.fd);
}
