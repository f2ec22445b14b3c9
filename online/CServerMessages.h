#pragma once
// Short messages the maker sends to the players through the backend: asked for every
// half hour while logged in, up to three kept, shown one at a time in a message box.
// While logged out the same check sends the login again, every ten minutes.
#include <cstdint>

class CWebClient;
class qevScene;

class CServerMessages {
public:
    static constexpr int kMaxQueued = 3;
    static constexpr int kTextSize = 256;  // 255 characters and the terminator
    static constexpr uint32_t kMessagePeriod = 1800;
    static constexpr uint32_t kLoginPeriod = 600;

    void CheckForMessages(const char* gameCode);
    static void OnMessage(const char* text, void* context);
    bool HasMessages() const { return m_count > 0; }
    // Shows the first queued text modally over the scene, then takes it off the queue.
    void ShowNext(qevScene* parent);

    // Test aids.
    int GetCount() const { return m_count; }
    const char* GetText(int i) const { return m_texts[i]; }
    uint32_t GetNextCheckTime() const { return m_nextCheckTime; }
    void Reset();
    void SetClient(CWebClient* client) { m_client = client; }

private:
    CWebClient& Client() const;

    uint32_t m_nextCheckTime = 0;
    char m_texts[kMaxQueued][kTextSize] = {};
    int32_t m_count = 0;
    CWebClient* m_client = nullptr;  // the game's client when not set
};

extern CServerMessages g_ServerMessages;
