#pragma once
// The tip bubble: the tip's text, an OK button and, for many tips, a glowing arrow that
// bobs next to the thing to use. The tip manager runs it modeless, so the scene under it
// goes on; tutorial steps over the house view close by themselves once their
// completion tip waits.
#include <cstdint>

#include "engine/qevDialog.h"

class qevButton;
class qevFont;
class qevImage;

class theTipDialog : public qevTiledDialog {
public:
    static constexpr int kOkButton = 2;
    static constexpr int kFrameMargin = 72;
    static constexpr double kBobStep = 8.0;

    theTipDialog(int tip, int arrowKind, int arrowX, int arrowY, bool inWorld);
    ~theTipDialog() override;

    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    // Test aids.
    int GetTip() const { return m_tip; }
    bool IsTutorial() const { return m_tutorial; }
    bool IsSingleLine() const { return m_singleLine; }
    int GetTextWidth() const { return m_textWidth; }
    int GetTextTop() const { return m_textTop; }
    int GetArrowAmplitude() const { return m_amplitude; }
    qevPoint GetArrowAnchor() const { return {m_arrowX, m_arrowY}; }
    qevButton* GetOkButton() const { return m_ok; }

protected:
    void DrawContents() override;

private:
    void CheckSelfClose();
    void DrawText();
    void DrawArrow();

    int32_t m_tip;
    qevButton* m_ok = nullptr;  // a child control: deleted with the dialog
    qevColor m_textColor{255, 255, 255, 255};
    bool m_tutorial;
    bool m_singleLine = false;
    int32_t m_textWidth = 0;
    int32_t m_textTop = 0;
    // Arrow: its image, kind and top-left corner before bobbing.
    int32_t m_arrowImageId = 0;
    qevImage* m_arrowImage = nullptr;
    int32_t m_arrowKind;
    int32_t m_arrowX = 0, m_arrowY = 0;
    int32_t m_amplitude = 0;
    bool m_inWorld;
    double m_phase = -360.0;
    double m_phaseStep = kBobStep;
    // Whole seconds of the calendar clock.
    int32_t m_openTime = 0;
    int32_t m_nextCheck = 0;
    bool m_closePending = false;
    int32_t m_closeTime = 0;
    int32_t m_result = 1;
    int32_t m_scene;  // the scene the bubble opened over
    bool m_overHouseView;
    const char* m_text;  // belongs to the string table
    qevFont* m_font;
};
