#pragma once
// Threads that draw bands of a kept frame's tiles beside the thread that ends the frame.
// A band is always given to the same thread, so that its pixels stay in that core's
// cache from one frame to the next.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class qevDrawHelpers {
public:
    explicit qevDrawHelpers(int count);
    ~qevDrawHelpers();
    qevDrawHelpers(const qevDrawHelpers&) = delete;
    qevDrawHelpers& operator=(const qevDrawHelpers&) = delete;

    int Count() const { return m_count; }
    // The cores this process may run on (those it is pinned to, where it is).
    static int UsableCores();
    // Wakes the helpers ahead of their bands, while the caller still works out what the
    // bands are: a sleeping thread takes a while to wake. Run or Cancel follows.
    void Wake();
    // Calls band(0) here and band(k) on helper k (1..Count()) at once; returns when every
    // band is drawn.
    void Run(const std::function<void(int)>& band);
    // No bands after all: the woken helpers go back to sleep.
    void Cancel();

private:
    void Publish(const std::function<void(int)>* band);
    void WaitForAll();
    void Work(int self);

    const int m_count;
    std::mutex m_mutex;
    // Each helper waits on its own and wakes the next: waking a thread costs the waker
    // a while (another core is interrupted), and the caller then pays for one.
    std::vector<std::condition_variable> m_wake;
    std::condition_variable m_done;
    uint64_t m_round = 0;  // under the mutex: the helpers wake for each new one
    std::atomic<uint64_t> m_published{0};
    std::atomic<const std::function<void(int)>*> m_band{nullptr};
    std::atomic<int> m_pending{0};
    bool m_woken = false;  // the caller's: a round is open
    bool m_waiting = false;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

// Whether this thread is one of the helpers (they keep scratch buffers of their own).
bool qevOnDrawHelper();
