/*
 * Shares a drawing job between the calling thread and a pool of helper threads, each passing its
 * own number to the same function. A round has two steps: Wake rouses the helpers early, then
 * Publish hands them the job, or null to cancel. Run does both, takes number 0 itself and waits
 * for the rest. Wake, Publish and Cancel share the unguarded m_woken, so they belong to one
 * calling thread.
 */
#include "engine/qevDrawHelpers.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>

namespace {

thread_local bool t_helper = false;

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

bool qevOnDrawHelper() { return t_helper; }

// Counts the cores this process may run on, which can be fewer than the machine has. The fallback
// may report 0 when unknown, hence the minimum of 1.
int qevDrawHelpers::UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// One extra slot lets helpers 1 to m_count index m_wake by their own number.
qevDrawHelpers::qevDrawHelpers(int count) : m_count(std::max(count, 0)), m_wake(static_cast<size_t>(m_count) + 1) {
    for (int k = 1; k <= m_count; ++k) m_threads.emplace_back([this, k] { Work(k); });
}

qevDrawHelpers::~qevDrawHelpers() {
    // Must precede the stop flag: a helper spinning for a published round does not look at m_stop.
    Cancel();
    WaitForAll();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    for (std::condition_variable& wake : m_wake) wake.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void qevDrawHelpers::Wake() {
    if (m_woken) return;
    WaitForAll();  // a round cancelled may still be ending
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.store(Count(), std::memory_order_relaxed);
        ++m_round;
    }
    m_woken = true;
    // Wakes one helper, which wakes the next, so the caller pays for a single notification.
    if (Count() > 0) m_wake[1].notify_one();
}

void qevDrawHelpers::Publish(const std::function<void(int)>* band) {
    m_band.store(band, std::memory_order_relaxed);
    // The release store comes after m_band, so a helper that sees this round also sees its
    // function.
    m_published.store(m_round, std::memory_order_release);
    m_woken = false;
}

void qevDrawHelpers::Run(const std::function<void(int)>& band) {
    Wake();
    Publish(&band);
    band(0);
    // The helpers hold a bare pointer to band, so it must outlive their work.
    WaitForAll();
}

void qevDrawHelpers::Cancel() {
    if (m_woken) Publish(nullptr);
}

void qevDrawHelpers::WaitForAll() {
    if (m_pending.load(std::memory_order_acquire) == 0) return;
    // The helpers are seldom far behind: a short wait is spent awake, a longer one asleep.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::microseconds(200);
    for (int spins = 0; m_pending.load(std::memory_order_acquire) > 0; ++spins) {
        // Reads the clock on every 64th spin, as reading it costs more than a pause.
        if ((spins & 63) == 63 && Clock::now() > until) break;
        Pause();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    // Set under the mutex that helpers hold while counting down, so the last one cannot miss a
    // sleeping caller.
    m_waiting = true;
    m_done.wait(lock, [this] { return m_pending.load(std::memory_order_acquire) == 0; });
    m_waiting = false;
}

void qevDrawHelpers::Work(int self) {
    pthread_setname_np(pthread_self(), "hw-draw");
    t_helper = true;
    // SDL keeps its error text per thread and frees it only for threads it made.
    struct TlsCleanup {
        ~TlsCleanup() { SDL_TLSCleanup(); }
    } tlsCleanup;
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake[static_cast<size_t>(self)].wait(lock, [&] { return m_stop || m_round != seen; });
        if (m_stop) return;
        seen = m_round;
        lock.unlock();
        if (self < Count()) m_wake[static_cast<size_t>(self) + 1].notify_one();
        // Awake before the bands are known: the caller publishes them (or none) soon.
        for (int spins = 0; m_published.load(std::memory_order_acquire) != seen; ++spins)
            if ((spins & 1023) == 1023)
                std::this_thread::yield();
            else
                Pause();
        // Runs with the mutex released, so the bands can overlap in time.
        if (const std::function<void(int)>* band = m_band.load(std::memory_order_relaxed)) (*band)(self);
        lock.lock();
        if (m_pending.fetch_sub(1, std::memory_order_acq_rel) == 1 && m_waiting) m_done.notify_all();
    }
}
