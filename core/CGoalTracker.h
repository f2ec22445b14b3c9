#pragma once
// The family's goals: progress, unlocking (with the counting goals), and the popup
// cards that pay each goal's reward when they are shown.
#include <cstdint>
#include "core/hwBlocks.h"

class qevTiledBackground;

struct CGoalState {
    uint8_t Unlocked = 0;
    int32_t Progress = 0;
    uint32_t UnlockTime = 0;  // game seconds
};

struct CGoalRow {
    int32_t Id;
    int32_t Target;
    int32_t Reward;  // coins; 0 pays 25
    int32_t TitleString;
    int32_t DescriptionString;
};

class CGoalTracker {
public:
    static constexpr int kGoalCount = 95;
    static constexpr int kEntryCount = 293;
    static constexpr int kPopupDuration = 3500;

    static const CGoalRow& Row(int goal);  // goal 0..94
    static int RewardOf(int goal);

    static void AddProgress(int goal, int amount);
    static void Unlock(int goal);
    static bool IsUnlocked(int goal);
    static int GetPercent(int goal);
    static void ResetProgress(int goal);
    static void Reset();
    static bool SaveTo(hwBlocks::GoalsBlock& block);
    static bool LoadFrom(const hwBlocks::GoalsBlock& block);

    static void QueuePopup(int goal);
    static void PopPopup();
    static void ClearPopups();
    static void UpdatePopup();
    static int FirstQueued() { return PopupQueue[0]; }
    // Fade of the card being shown: 1, or less during its last second.
    static float PopupAlpha();

    // The card of the first queued goal, by the house view's draw.
    static void DrawPopup();
    // One goal as a row of the goals list, or as the popup card (fading with alpha).
    static void DrawRow(int x, int y, int goal, bool popup, float alpha);
    static void ReleasePopupBackground();

    static CGoalState Entries[kEntryCount];
    static int32_t PopupQueue[kGoalCount];
    static int32_t PopupTimer;
    static int32_t PopupDurationMs;
    static uint8_t PopupVisible;
    static qevTiledBackground* PopupBackground;  // owned; made by the first card drawn
};
