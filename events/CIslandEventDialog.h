#pragma once
// The modal dialog of one island event: its title, a portrait of the family member it is
// about, its text and either OK or two choice buttons. A choice replaces the text by the
// result of that choice and shows OK; the event takes effect only when OK is pressed.
#include <cstdint>
#include <memory>

#include "engine/qevDialog.h"
#include "engine/qevTypes.h"

class CIslandEvent;
class CVillager;
class qevButton;
class qevFont;

class CIslandEventDialog : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kChoiceAButton = 2;
    static constexpr int kChoiceBButton = 3;
    static constexpr int kTextSize = 2000;
    static constexpr int kWidth = 704;
    static constexpr int kTextWidth = 624;

    explicit CIslandEventDialog(CIslandEvent* event);
    ~CIslandEventDialog() override;

    // False when the event cannot be shown (a two-choice event without a villager).
    bool IsValid() const { return m_valid; }
    void FormatEventText(int stringId);

    bool OnMessage(int message, int param) override;
    // 0 once OK applied the event, -1 otherwise.
    int32_t GetResult() override { return m_applied ? 0 : -1; }

    // Test aids. The dialog built last and not yet destroyed, if any.
    static CIslandEventDialog* Showing();
    const char* GetText() const { return m_text; }
    const char* GetTitle() const { return m_title; }
    int GetChoice() const { return m_choice; }
    int GetFrameStyle() const { return m_style; }
    int GetAskedHeight() const { return m_height; }
    qevPoint GetTextPosition() const { return {m_textX, m_textY}; }
    qevPoint GetPortraitPosition() const { return {m_portraitX, m_portraitY}; }
    qevPoint GetTitlePosition() const { return {m_titleX, m_titleY}; }
    int GetTextHeight() const { return m_textHeight; }
    bool DrawsPortrait() const;

protected:
    void DrawContents() override;

private:
    std::unique_ptr<qevButton> MakeButton(int id, int image, const char* caption);
    int Measure(const char* text) const;

    bool m_valid = false;
    CIslandEvent* m_event = nullptr;  // not owned
    const char* m_title = "";
    char m_text[kTextSize] = {};
    qevFont* m_font = nullptr;
    qevColor m_textColor{0, 0, 0, 255};
    int32_t m_choice = 0;
    CVillager* m_villager = nullptr;
    CVillager* m_secondVillager = nullptr;
    int32_t m_portraitPose = 0;
    int32_t m_portraitX = 0, m_portraitY = 0;
    int32_t m_titleX = 0, m_titleY = 0;
    int32_t m_textX = 0, m_textY = 0;
    int32_t m_textWidth = kTextWidth;
    // The dialog's own, in its control list while shown.
    std::unique_ptr<qevButton> m_choiceA;
    std::unique_ptr<qevButton> m_choiceB;
    std::unique_ptr<qevButton> m_ok;
    bool m_choiceAAttached = false, m_choiceBAttached = false, m_okAttached = false;
    bool m_message = false;
    bool m_applied = false;
    int32_t m_style = 2;
    int32_t m_height = 0;
    int32_t m_textHeight = 0;
};
