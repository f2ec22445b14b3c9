// Stand-in event manager for this branch: a registration list, newest first.
#include <cstddef>
#include <vector>

#include "engine/qevEventManager.h"
#include "engine/qevTypes.h"

// Keeps one list of registrations and walks it for a posted mouse, key or message event. A handler
// is called when its mask has the event's bit, and the first one that returns true ends the walk.
// A blocking handler also ends it for the older ones, whether or not its own mask matched. A
// handler with the capture gets mouse events instead of the list, while keys and messages still
// take the walk. The manager is made on first use and lives until Destroy.
struct qevStubNode {
    qevEventHandler* handler;
    uint32_t mask;
    bool blocking;
};

class qevEventManagerImpl {
public:
    std::vector<qevStubNode> nodes;  // index 0 is the newest
    qevEventHandler* capture = nullptr;

    int Find(const qevEventHandler* handler) const {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].handler == handler) return static_cast<int>(i);
        }
        return -1;
    }

    // Walks a snapshot, skipping nodes removed meanwhile.
    template <typename Call>
    bool Walk(uint32_t bit, bool passBlocking, Call call) {
        // A copy, so that handlers may register or unregister while it is walked; a new handler
        // waits for the next event.
        std::vector<qevStubNode> snapshot = nodes;
        for (const qevStubNode& node : snapshot) {
            if (Find(node.handler) < 0) continue;
            if ((node.mask & bit) && call(node.handler)) return true;
            if (node.blocking && !passBlocking) return false;
        }
        return false;
    }
};

namespace {
qevEventManager* g_manager = nullptr;
}

qevEventManager* qevEventManager::Get() {
    if (!g_manager) g_manager = new qevEventManager();
    return g_manager;
}

void qevEventManager::Destroy() {
    delete g_manager;
    g_manager = nullptr;
}

qevEventManager::qevEventManager() : m_impl(new qevEventManagerImpl) {}
qevEventManager::~qevEventManager() { delete m_impl; }

void qevEventManager::Register(qevEventHandler* handler, uint32_t mask, bool blocking) {
    // Dropping the old node first keeps one node per handler, which Find relies on. Registering A,
    // then B, then A with another mask gives the order A, B, and the new mask replaces A's old
    // one.
    Unregister(handler, mask);
    m_impl->nodes.insert(m_impl->nodes.begin(), qevStubNode{handler, mask, blocking});
}

// The whole registration goes, whatever mask is passed.
void qevEventManager::Unregister(qevEventHandler* handler, uint32_t) {
    int i = m_impl->Find(handler);
    if (i >= 0) m_impl->nodes.erase(m_impl->nodes.begin() + i);
}

void qevEventManager::SetBlocking(qevEventHandler* handler) {
    int i = m_impl->Find(handler);
    if (i >= 0) m_impl->nodes[static_cast<size_t>(i)].blocking = true;
}

void qevEventManager::SetCapture(qevEventHandler* handler) { m_impl->capture = handler; }
void qevEventManager::ReleaseCapture() { m_impl->capture = nullptr; }
qevEventHandler* qevEventManager::GetCapture() const { return m_impl->capture; }

bool qevEventManager::PostMouse(int type, int x, int y) {
    if (m_impl->capture) return m_impl->capture->OnMouse(type, x, y);
    return m_impl->Walk(qevMask_Mouse, false, [&](qevEventHandler* h) { return h->OnMouse(type, x, y); });
}

bool qevEventManager::PostKey(int type, int code, int character) {
    return m_impl->Walk(qevMask_Keys, false, [&](qevEventHandler* h) { return h->OnKey(type, code, character); });
}

bool qevEventManager::PostMessage(int message, int param) {
    // A message with this bit goes on past blocking handlers, but one that handles it still stops
    // it.
    bool pass = (message & qevMsg_PassBlockingBit) != 0;
    return m_impl->Walk(qevMask_Messages, pass, [&](qevEventHandler* h) { return h->OnMessage(message, param); });
}

bool qevEventManager::IsRegistered(const qevEventHandler* handler, uint32_t* mask, bool* blocking) const {
    int i = m_impl->Find(handler);
    if (i < 0) return false;
    if (mask) *mask = m_impl->nodes[static_cast<size_t>(i)].mask;
    if (blocking) *blocking = m_impl->nodes[static_cast<size_t>(i)].blocking;
    return true;
}
