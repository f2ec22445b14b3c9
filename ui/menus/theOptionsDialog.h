#pragma once
// The settings: sound and music volume sliders, the four songs that may play, full
// screen or window, pausing the game clock and reversing day and night. Every change
// takes effect at once and lands in the game state, which the next save writes.
// Escape does nothing; the close button ends it.
#include <cstdint>
#include <memory>

#include "engine/qevDialog.h"

class CTextResources;
class qevButton;
class qevImage;
class qevImageGrid;
class qevRadioButton;
class theGameState;
class theMessageBoxDlg;

class theOptionsDialog : public qevTiledDialog {
public:
    static constexpr int kCloseButton = 2;
    static constexpr int kEnterCodeButton = 3;
    static constexpr int kEvictButton = 4;
    static constexpr int kFirstTrackBox = 5;  // 5..8 for tracks 1..4
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 498;
    static constexpr int kKnobRange = 263;
    static constexpr int kKnobMax = 267;

    theOptionsDialog(const char* closeCaption, int style);
    ~theOptionsDialog() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    void EvictFamily();
    void SendPromoCode();
    // The reply to a code sent from here; the dialog shows it from its own update.
    static void OnPromoCodeReply(const char* type, int64_t value, void* context);

    // The options open at the moment, or none (tests answer them through this).
    static theOptionsDialog* Showing();

    // Test aids.
    bool ShowsFullScreenRow() const { return m_showFullScreen; }
    bool ShowsGameRows() const { return m_showGameRows; }
    int GetSoundKnob() const { return m_soundKnob; }
    int GetMusicKnob() const { return m_musicKnob; }
    qevPoint GetOrigin() const { return {m_ox, m_oy}; }
    bool HasEvictButton() const { return m_evict != nullptr; }
    // The reply box up, else the one waiting for the next frame.
    const theMessageBoxDlg* GetPendingReply() const { return m_shownReply ? m_shownReply.get() : m_pendingReply.get(); }

protected:
    void OnUpdate() override;
    void DrawContents() override;

private:
    void Layout(const char* closeCaption);
    void OnPress(int x, int y);
    void OnTrackBox(int id);
    void SetPendingReply(const char* text);
    void DrawDots(int y, bool firstSelected, bool secondSelected);

    bool m_showFullScreen = true;
    bool m_showGameRows = false;
    bool m_draggingSound = false;
    bool m_draggingMusic = false;
    int32_t m_soundKnob = 0;
    int32_t m_musicKnob = 0;
    theGameState* m_gameState = nullptr;
    int32_t m_ox = 0, m_oy = 0, m_centreX = 0;
    qevImage* m_dotBlank = nullptr;
    qevImage* m_dotSelected = nullptr;
    qevImage* m_sliderBar = nullptr;
    qevImage* m_knob = nullptr;
    qevImageGrid* m_checkStrip = nullptr;
    CTextResources* m_texts = nullptr;
    uint8_t m_fullScreen = 0;
    float m_soundVolume = 0.0f;
    float m_musicVolume = 0.0f;
    qevButton* m_close = nullptr;
    std::unique_ptr<qevButton> m_evict;  // built, not shown (not in the control list)
    qevRadioButton* m_boxes[4] = {};
    std::unique_ptr<theMessageBoxDlg> m_pendingReply;
    // Held apart while it is up, so that a reply coming meanwhile cannot replace it.
    std::unique_ptr<theMessageBoxDlg> m_shownReply;
    int32_t m_result = 0;
};
