/*
 * Polls the backend for text messages, queues them and shows them oldest first. CheckForMessages
 * requests them or, when not logged in, logs in and leaves the request to a later call. OnMessage
 * fills the queue; ShowNext removes one text per call.
 */
#include "online/CServerMessages.h"

#include <cstring>

#include "engine/qevUtil.h"
#include "online/CWebClient.h"
#include "ui/theMessageBoxDlg.h"

CServerMessages g_ServerMessages;

CWebClient& CServerMessages::Client() const { return m_client ? *m_client : g_WebClient; }

void CServerMessages::CheckForMessages(const char* gameCode) {
    // Nothing new is requested until ShowNext has emptied the queue.
    if (m_count > 0) return;
    const uint32_t now = uint32_t(qevTimeNow());
    if (now <= m_nextCheckTime) return;
    CWebClient& client = Client();
    if (client.IsLoggedIn()) {
        client.RetrieveMessages(gameCode, &CServerMessages::OnMessage, this);
        m_nextCheckTime = now + kMessagePeriod;
    } else {
        client.LogIn(eLoginPlatform_PC, nullptr);
        m_nextCheckTime = now + kLoginPeriod;
    }
}

void CServerMessages::OnMessage(const char* text, void* context) {
    auto* self = static_cast<CServerMessages*>(context);
    // A message that finds the queue full is dropped.
    if (!self || !text || self->m_count >= kMaxQueued) return;
    qevStrCopyN(self->m_texts[self->m_count], text, kTextSize - 1);
    ++self->m_count;
}

void CServerMessages::ShowNext(qevScene* parent) {
    if (m_count <= 0) return;
    RunMessageBoxText(parent, m_texts[0], eMsgBoxStyle_Default, false);
    // Slot 0 is given up only after the box call returns, so a text arriving meanwhile lands
    // behind it.
    for (int i = 1; i < m_count; ++i) std::memcpy(m_texts[i - 1], m_texts[i], kTextSize);
    --m_count;
    std::memset(m_texts[m_count], 0, kTextSize);
}

void CServerMessages::Reset() {
    m_nextCheckTime = 0;
    m_count = 0;
    std::memset(m_texts, 0, sizeof m_texts);
}
