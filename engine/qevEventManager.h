#pragma once
#include <cstdint>
#include <memory>
#include "engine/qevEventHandler.h"

class qevEventManagerImpl;

// Offers engine events to registered handlers, newest registration first.
class qevEventManager {
public:
    static qevEventManager* Get();
    static void Destroy();

    void Register(qevEventHandler* handler, uint32_t mask, bool blocking);
    void Unregister(qevEventHandler* handler, uint32_t mask);
    void SetBlocking(qevEventHandler* handler);
    void SetCapture(qevEventHandler* handler);
    void ReleaseCapture();
    qevEventHandler* GetCapture() const;

    bool PostMouse(int type, int x, int y);
    bool PostKey(int type, int code, int character);
    bool PostMessage(int message, int param);

    // Test aid: whether the handler has a registration, and its mask and flag.
    bool IsRegistered(const qevEventHandler* handler, uint32_t* mask = nullptr, bool* blocking = nullptr) const;

private:
    qevEventManager();
    ~qevEventManager();
    std::unique_ptr<qevEventManagerImpl> m_impl;
};
