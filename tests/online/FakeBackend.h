#pragma once
// A stand-in for the game's web backend: a small HTTP server on 127.0.0.1 (a port the
// system picks) that answers each script below /game_backend/ with the reply a test
// gives it, and records every request it gets.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FakeBackend {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;                  // before the first byte
        bool hold = false;                // nothing is sent until ReleaseHeld
        bool closeSilently = false;       // the connection closes without a byte
        std::vector<std::string> pieces;  // the body in these pieces (instead of body)
        int pieceGapMs = 0;               // between the pieces
    };
    struct Request {
        std::string line;    // "GET /game_backend/login.php?id=... HTTP/1.1"
        std::string target;  // "/game_backend/login.php?id=..."
        std::string head;    // the request line and every header
    };

    FakeBackend();
    ~FakeBackend();  // stops

    // "127.0.0.1:port".
    std::string Host() const;
    int Port() const { return m_port; }

    // The reply to a script ("login.php"); scripts without one get 404.
    void SetReply(const std::string& script, const Reply& reply);
    void SetReply(const std::string& script, const std::string& body);
    // Sends the replies held back so far, and those of later held requests at once.
    void ReleaseHeld();

    std::vector<Request> Requests();
    size_t RequestCount();
    // Waits (briefly) until that many requests have come in.
    bool WaitForRequests(size_t count, int timeoutMs = 5000);

    void Stop();

private:
    struct Segment {
        std::chrono::steady_clock::time_point at;
        std::string data;
    };
    struct Connection {
        int fd = -1;
        std::string in;
        bool answered = false;
        bool held = false;
        bool closeAfter = false;
        Reply reply;
        std::vector<Segment> out;
    };
    void Run();
    void Answer(Connection& c);
    void Schedule(Connection& c, std::chrono::steady_clock::time_point start);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;  // guards the replies, the requests and the release flag
    std::map<std::string, Reply> m_replies;
    std::vector<Request> m_requests;
    bool m_released = false;
};
