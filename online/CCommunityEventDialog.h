#pragma once
// One community poll on screen. An open poll asks for a vote between two answers and
// then shows what the backend said; a closed poll shows the shares of the votes and the
// outcome, which its OK applies to the family.
#include <cstdint>
#include <memory>

#include "engine/qevDialog.h"
#include "engine/qevTypes.h"

class CIslandEvent;
class qevButton;
class qevFont;

class CCommunityEventDialog : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kVoteAButton = 2;
    static constexpr int kVoteBButton = 3;
    static constexpr int kBodySize = 2000;
    static constexpr int kWidth = 512;
    static constexpr int kBodyWidth = 432;

    CCommunityEventDialog(int32_t eventKind, int32_t pollId, int32_t result, int32_t totalVotes, int32_t votes1,
                          int32_t votes2);
    ~CCommunityEventDialog() override;

    // False when the poll's kind has no vote event.
    bool IsValid() const { return m_event != nullptr; }
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return 0; }
    static void OnVoteReply(const char* text, void* dialog);

    // Test aids.
    const char* GetBody() const { return m_body; }
    const char* GetTitle() const { return m_title; }
    int GetHeight() const { return m_height; }
    bool IsOkShown() const { return m_okAttached; }
    bool AreVotesShown() const { return m_votesAttached; }
    static CCommunityEventDialog* Showing();

protected:
    void DrawContents() override;

private:
    void Format(int stringId);
    int Measure(const char* text) const;
    std::unique_ptr<qevButton> MakeButton(int id, int image, const char* caption, qevFont* font);

    int32_t m_pollId = 0;
    int32_t m_result = -1;
    CIslandEvent* m_event = nullptr;  // not owned
    const char* m_title = "";
    char m_body[kBodySize + 1] = {};
    qevFont* m_font = nullptr;
    qevColor m_textColor{0, 0, 0, 255};
    int m_titleX = 0, m_titleY = 0, m_bodyX = 0, m_bodyY = 0, m_bodyWidth = kBodyWidth;
    int m_height = 0;
    // The dialog's own, in its control list while shown.
    std::unique_ptr<qevButton> m_ok;
    std::unique_ptr<qevButton> m_voteA;
    std::unique_ptr<qevButton> m_voteB;
    bool m_okAttached = false;
    bool m_votesAttached = false;
    bool m_applied = false;
};
