#pragma once
// The tutorial and the other tips: which of the 54 tips were shown and where their
// arrows point, a queue of tips waiting for their scene, and the chain of tutorial
// steps, each paid 25 coins once, when it is first handed out.
#include <cstdint>

#include "core/hwBlocks.h"

class qevScene;

class CTipManager {
public:
    static constexpr int kFirstTip = 2116;
    static constexpr int kLastTip = 2169;
    static constexpr int kTipCount = kLastTip - kFirstTip + 1;  // 54
    static constexpr int kQueueSize = 10;
    static constexpr int kEntrySize = 32;
    static constexpr int kCurrentStepOffset = kTipCount * kEntrySize;  // 1728
    static constexpr int kStepPayment = 25;
    static constexpr int kFinalTipReward = 100;

    // Entry flags.
    static constexpr int32_t kFlagDeselect = 1;
    static constexpr int32_t kFlagCentreCamera = 2;

    // Tips with a meaning of their own to the manager.
    static constexpr int kTipFirstStep = 2117;
    static constexpr int kTipWorkingParents = 2141;
    static constexpr int kTipFinal = 2154;
    static constexpr int kTipBlockedTask = 2169;

    struct Entry {
        uint8_t Shown = 0;
        int32_t Flags = 0;
        int32_t ArrowKind = 0;           // 0 none, 1..4 the arrow images 376..379
        int32_t ArrowX = 0, ArrowY = 0;  // screen pixels, world pixels when InWorld
        uint8_t InWorld = 0;
        int32_t CameraX = 0, CameraY = 0;  // both 0: the camera stays
    };
    struct Request {
        int32_t Scene = -1;  // -1 free
        int32_t Tip = 0;
    };

    CTipManager();

    static bool IsTipId(int tip) { return tip >= kFirstTip && tip <= kLastTip; }
    static bool IsTutorialStepTip(int tip) { return tip >= 2117 && tip <= 2143 && (tip & 1) != 0; }
    static bool IsCompletionTip(int tip) { return tip >= 2118 && tip <= 2144 && (tip & 1) == 0; }
    // Tips the bubble places at the top of the screen.
    static bool IsTutorialTip(int tip) { return tip >= 2117 && tip <= 2157; }

    void RequestTip(int tip, int scene, bool force);
    int ShowPendingTip(int scene, qevScene* parent);
    int OpenTip(int tip, qevScene* parent);

    bool IsShown(int tip) const;
    void MarkShown(int tip);
    bool IsDialogOpen() const { return m_dialogOpen; }
    int GetCurrentStep() const { return m_currentStep; }
    bool HasPendingTipFor(int scene) const;
    bool IsTipReady(int tip) const;

    void SetTipInfo(int tip, int flags, int arrowKind, int arrowX, int arrowY, bool inWorld, int cameraX, int cameraY);
    void SetBlockedTaskTip(int tip, int x, int y);
    void RepeatCurrentStep();
    void RequestNextStep();
    void OnTipClosed();
    void MarkAllShown(bool all);
    bool GiveTipReward(int tip);

    void Reset();
    bool SaveTo(hwBlocks::TipsBlock& block) const;
    bool LoadFrom(const hwBlocks::TipsBlock& block);

    // Read access for the bubble, the house view and tests.
    const Entry& GetEntry(int tip) const;
    const Request& GetRequest(int index) const;
    int GetLastTip() const { return m_lastTip; }

private:
    Entry* Find(int tip);
    void SetShown(int tip, bool shown);
    bool IsQueued(int scene, int tip) const;
    // Frees and returns the first ready request for the scene, -1 when none.
    int TakeReadyRequest(int scene);

    Entry m_tips[kTipCount];
    Request m_queue[kQueueSize];
    bool m_dialogOpen = false;
    int32_t m_currentStep = -1;
    int32_t m_handedOutStep = -1;  // paid for and requested, shown or not; -1 none
    int32_t m_lastTip = 0;
};

extern CTipManager g_TipManager;
