/*
 * Passes mouse, key and message events along a linked list of handlers, newest registration first,
 * until one consumes the event or a blocking handler stops it. A captured handler gets mouse
 * events alone, without a walk. Handlers may register and unregister while an event is being
 * delivered: Remove then parks the node in a graveyard, and Walk frees it once the outermost
 * delivery ends.
 */
#include "engine/qevEventManager.h"

#include <memory>

#include "engine/qevTypes.h"
#include "engine/qevUtil.h"

namespace {
struct Node {
    qevEventHandler* handler;
    uint32_t mask;
    bool blocking;
    bool removed;
    Node* next;
    // A separate link, because a removed node's next must still lead a running walk back into the
    // list.
    Node* graveNext;
};
}  // namespace

class qevEventManagerImpl {
public:
    Node* head = nullptr;
    qevEventHandler* capture = nullptr;
    bool buttonDown = false;

    // Nodes unlinked during a dispatch stay allocated (and keep their next
    // pointer) until the outermost dispatch ends, so a walk never reads freed
    // memory and can step over them.
    int dispatchDepth = 0;
    Node* graveyard = nullptr;

    ~qevEventManagerImpl() {
        FreeList(head);
        FreeGraveyard();
    }

    static void FreeList(Node* n) {
        while (n) {
            Node* next = n->next;
            delete n;
            n = next;
        }
    }

    void FreeGraveyard() {
        while (graveyard) {
            Node* g = graveyard;
            graveyard = g->graveNext;
            delete g;
        }
    }

    Node* Find(const qevEventHandler* handler) const {
        for (Node* n = head; n; n = n->next) {
            if (n->handler == handler) return n;
        }
        return nullptr;
    }

    // Works on the link that points to the node, so the head needs no special case. It stops at
    // the first match, which is enough because Register never leaves a handler in the list twice.
    void Remove(const qevEventHandler* handler) {
        Node** link = &head;
        while (*link) {
            Node* n = *link;
            if (n->handler == handler) {
                *link = n->next;
                n->removed = true;
                if (dispatchDepth > 0) {
                    // Keep n->next for walks standing on it.
                    n->graveNext = graveyard;
                    graveyard = n;
                } else {
                    delete n;
                }
                return;
            }
            link = &n->next;
        }
    }

    // Event kind bit: 1 mouse, 2 keys, 4 messages.
    template <typename Call>
    bool Walk(uint32_t kindBit, bool passesBlocking, Call call) {
        // Handlers can post further events from inside a call, so this counts nested walks.
        ++dispatchDepth;
        bool handled = false;
        Node* n = head;
        while (n && n->removed) n = n->next;
        while (n) {
            qevEventHandler* handler = n->handler;
            // The next node and the blocking flag are read before the call, so the walk goes by
            // the state the handler had when the event reached it. Turning blocking on during the
            // call affects later events only.
            Node* next = n->next;
            bool blocking = n->blocking;
            if ((n->mask & kindBit) != 0 && call(handler)) {
                handled = true;
                break;
            }
            // Blocking stops the event even if this handler's mask does not include its kind, so a
            // blocking handler shields those behind it from everything except messages that pass
            // blocking.
            if (blocking && !passesBlocking) break;
            // The handler may have removed nodes behind this one.
            while (next && next->removed) next = next->next;
            n = next;
        }
        // An inner walk must not free the graveyard, as an outer one may still stand on a node in
        // it.
        if (--dispatchDepth == 0) FreeGraveyard();
        return handled;
    }
};

namespace {
qevEventManager* g_manager = nullptr;
}

qevEventManager::qevEventManager() : m_impl(std::make_unique<qevEventManagerImpl>()) {}

qevEventManager::~qevEventManager() = default;

qevEventManager* qevEventManager::Get() {
    if (!g_manager) g_manager = new qevEventManager();
    return g_manager;
}

void qevEventManager::Destroy() {
    delete g_manager;
    g_manager = nullptr;
}

// Registering again replaces the mask and blocking flag and moves the handler to the front. A new
// node goes before the head, so a walk already under way doesn't reach it.
void qevEventManager::Register(qevEventHandler* handler, uint32_t mask, bool blocking) {
    if (!handler) return;
    m_impl->Remove(handler);
    m_impl->head = new Node{handler, mask, blocking, false, m_impl->head, nullptr};
}

// The mask is ignored: the handler is removed for all kinds of event at once.
void qevEventManager::Unregister(qevEventHandler* handler, uint32_t /*mask*/) { m_impl->Remove(handler); }

void qevEventManager::SetBlocking(qevEventHandler* handler) {
    if (Node* n = m_impl->Find(handler)) n->blocking = true;
}

void qevEventManager::SetCapture(qevEventHandler* handler) { m_impl->capture = handler; }

void qevEventManager::ReleaseCapture() { m_impl->capture = nullptr; }

qevEventHandler* qevEventManager::GetCapture() const { return m_impl->capture; }

bool qevEventManager::PostMouse(int type, int x, int y) {
    if (type == qevEvent_ButtonDown) {
        m_impl->buttonDown = true;
    } else if (type == qevEvent_ButtonUp) {
        m_impl->buttonDown = false;
    } else if (type == qevEvent_MouseMove && m_impl->buttonDown && !qevIsLeftButtonDown()) {
        // The release happened outside the window: deliver it with this move.
        type = qevEvent_ButtonUp;
        m_impl->buttonDown = false;
    }
    // The captured handler's answer is final: even when it returns false, the event goes to no
    // other handler.
    if (m_impl->capture) return m_impl->capture->OnMouse(type, x, y);
    return m_impl->Walk(qevMask_Mouse, false, [&](qevEventHandler* h) { return h->OnMouse(type, x, y); });
}

bool qevEventManager::PostKey(int type, int code, int character) {
    return m_impl->Walk(qevMask_Keys, false, [&](qevEventHandler* h) { return h->OnKey(type, code, character); });
}

bool qevEventManager::PostMessage(int message, int param) {
    // A message carrying this bit reaches handlers behind a blocking one, but a handler that
    // consumes it still ends the walk.
    bool passes = (message & qevMsg_PassBlockingBit) != 0;
    return m_impl->Walk(qevMask_Messages, passes, [&](qevEventHandler* h) { return h->OnMessage(message, param); });
}

bool qevEventManager::IsRegistered(const qevEventHandler* handler, uint32_t* mask, bool* blocking) const {
    Node* n = m_impl->Find(handler);
    if (!n) return false;
    if (mask) *mask = n->mask;
    if (blocking) *blocking = n->blocking;
    return true;
}
