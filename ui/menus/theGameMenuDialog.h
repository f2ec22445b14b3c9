#pragma once
// The in-game menu: eight large round buttons (settings, goals, family, title menu, help,
// upgrades, store, collections) and a close button. Every choice but the settings leaves
// for another scene; the settings open the options dialog in its place. Escape does
// nothing: only the close button or a choice ends it.
#include <cstdint>

#include "engine/qevDialog.h"

class CTextResources;
class theGameState;

class theGameMenuDialog : public qevTiledDialog {
public:
    static constexpr int kSlots = 8;
    static constexpr int kCloseButton = 16;
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 448;

    struct Row {
        int32_t control;
        int32_t picture;
        int32_t caption;
    };
    // Page 0 is rows 0..7, page 1 (store shortcuts) rows 8..15.
    static const Row kRows[16];

    theGameMenuDialog(int page, int style);
    ~theGameMenuDialog() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }
    bool IsDone() override;

    // Closes, plays the sound and leaves for the scene, taking the selection along.
    void GoToScene(int scene, int sound);

    // The menu open at the moment, or none (tests answer it through this).
    static theGameMenuDialog* Showing();

protected:
    void DrawContents() override;

private:
    void RunOptions();

    int32_t m_firstRow = 0;
    qevScreen* m_screenRef = nullptr;
    theGameState* m_gameState = nullptr;
    CTextResources* m_texts = nullptr;
    int32_t m_result = 0;
    bool m_finished = false;  // the options ran in its place
};

// Runs the game menu's first page modally over the scene.
int32_t RunGameMenu(qevScene* parent);
