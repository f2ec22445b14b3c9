/*
 * Keeps the shown state of the tips and a small queue of requests, and opens them one at a time as
 * modal bubbles. RequestTip only queues; ShowPendingTip takes what is ready for a scene and hands
 * it to OpenTip, which pays any reward, moves the camera, runs the dialog and ends in OnTipClosed.
 * There the tutorial advances: an odd tip is an instruction, the even tip after it its completion,
 * and once no instruction is open RequestNextStep pays for and queues the next one. The shown
 * flags, the current step and the handed-out step must agree, since payment depends on them;
 * saving and loading keep that agreement.
 */
#include "ui/CTipManager.h"

#include "core/CBankAccount.h"
#include "core/CSoundManager.h"
#include "core/hwBytes.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "ui/theTipDialog.h"
#include "villagers/CVillagerManager.h"
#include "world/CCamera.h"

CTipManager g_TipManager;

namespace {

constexpr int kBehaviorCelebratingMarriage = 122;

int CurrentScene() {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetMode() : -1;
}

// Half of the width beyond 1024, so arrows measured on a 1024-wide layout stay on centred parts: a
// 1280-wide screen gives 128.
int WideScreenOffset() {
    qevGameState* state = qevGameState::Get();
    return state ? (state->GetScreenWidth() - 1024) / 2 : 0;
}

// Completion tips whose instruction, when skipped, counts as done with them.
bool CountsSkippedStep(int tip) {
    return tip == 2128 || tip == 2130 || tip == 2138 || tip == 2140 || tip == 2142 || tip == 2144;
}

}  // namespace

CTipManager::CTipManager() = default;

CTipManager::Entry* CTipManager::Find(int tip) { return IsTipId(tip) ? &m_tips[tip - kFirstTip] : nullptr; }

const CTipManager::Entry& CTipManager::GetEntry(int tip) const {
    static const Entry kNone{};
    return IsTipId(tip) ? m_tips[tip - kFirstTip] : kNone;
}

const CTipManager::Request& CTipManager::GetRequest(int index) const {
    static const Request kFree{};
    return index >= 0 && index < kQueueSize ? m_queue[index] : kFree;
}

bool CTipManager::IsShown(int tip) const { return IsTipId(tip) && m_tips[tip - kFirstTip].Shown != 0; }

void CTipManager::SetShown(int tip, bool shown) {
    if (Entry* e = Find(tip)) e->Shown = shown ? 1 : 0;
}

void CTipManager::MarkShown(int tip) { SetShown(tip, true); }

bool CTipManager::IsQueued(int scene, int tip) const {
    for (const Request& r : m_queue)
        if (r.Scene == scene && r.Tip == tip) return true;
    return false;
}

void CTipManager::RequestTip(int tip, int scene, bool force) {
    // Completion tips follow their instruction; a few count a skipped instruction as done.
    if (IsCompletionTip(tip) && !IsShown(tip - 1)) {
        // Force does not get past this check. A completion such as 2120 is dropped while 2119 is
        // unshown; 2128 marks 2127 and itself as shown and queues nothing; 2138 does the same but
        // is then unmarked, so it goes on to the queue.
        if (!CountsSkippedStep(tip)) return;
        MarkShown(tip - 1);
        MarkShown(tip);
        if (tip != 2138) return;
        SetShown(tip, false);  // the store still explains itself once
    }
    if (!force && IsShown(tip)) return;
    if (IsQueued(scene, tip)) return;
    // The first free place is taken, so a later request can come before an older one. With all ten
    // places in use the request is dropped.
    for (Request& r : m_queue) {
        if (r.Scene != -1) continue;
        r.Scene = scene;
        r.Tip = tip;
        return;
    }
}

int CTipManager::TakeReadyRequest(int scene) {
    for (Request& r : m_queue) {
        // A request that is not ready keeps its place and is looked at again on the next call.
        if (r.Scene != scene || !IsTipReady(r.Tip)) continue;
        r.Scene = -1;
        return r.Tip;
    }
    return -1;
}

int CTipManager::ShowPendingTip(int scene, qevScene* parent) {
    if (m_dialogOpen) return -1;
    int shown = TakeReadyRequest(scene);
    if (shown != -1) {
        int result = OpenTip(shown, parent);
        // A second tip is tried only after a non-zero dialog result with the scene unchanged, so
        // one call opens at most two tips and returns the last one.
        if (result == 0 || CurrentScene() != scene) return shown;
    }
    // Nothing for this scene, or a step gave way to its completion: what waits for the
    // scene now current follows at once.
    int next = TakeReadyRequest(CurrentScene());
    if (next == -1) return shown;
    OpenTip(next, parent);
    return next;
}

int CTipManager::OpenTip(int tip, qevScene* parent) {
    if (m_dialogOpen) return -1;
    m_dialogOpen = true;
    if (IsTipId(tip)) g_SoundManager.PlaySound(eSound_Tap);
    GiveTipReward(tip);
    MarkShown(tip);

    // A copy, so the bubble and camera use the values as they were at opening, even if SetTipInfo
    // rewrites the entry meanwhile. An id outside the tips gets an empty entry: no arrow, no
    // camera move.
    const Entry e = GetEntry(tip);
    if (e.Flags & kFlagDeselect) g_VillagerManager.DeselectAll();
    if (e.Flags & kFlagCentreCamera) {
        g_VillagerManager.DeselectAll();
        g_Camera.CentreOn(e.ArrowX, e.ArrowY - 130, true);
    }
    // Runs after the centring and would override it, so an entry meant to centre keeps both values
    // 0. For tip 2125 the scroll 500, 1027 puts the world point 826, 1358 at screen point 326,
    // 331, unless clamping shifts it.
    if (e.CameraX != 0 || e.CameraY != 0) {
        g_Camera.ScrollX = e.CameraX;
        g_Camera.ScrollY = e.CameraY;
        g_Camera.ClampToWorld();
        g_Camera.Stop();
    }

    int result;
    {
        theTipDialog dialog(tip, e.ArrowKind, e.ArrowX, e.ArrowY, e.InWorld != 0);
        result = dialog.DoModal(parent, true);
        // Must be set before OnTipClosed, which decides from it whether the tutorial goes on.
        m_lastTip = tip;
    }
    OnTipClosed();
    return result;
}

bool CTipManager::HasPendingTipFor(int scene) const {
    // Tutorial steps are left out, and with them 2141, the one tip that can be unready; whatever
    // counts here can be shown at once.
    for (const Request& r : m_queue)
        if (r.Scene != -1 && r.Scene == scene && !IsTutorialStepTip(r.Tip)) return true;
    return false;
}

// Having a baby is taught once both parents work and the wedding is over.
bool CTipManager::IsTipReady(int tip) const {
    if (tip != kTipWorkingParents) return true;
    return g_VillagerManager.FindWorkingMother() != nullptr && g_VillagerManager.FindWorkingFather() != nullptr &&
           g_VillagerManager.FirstDoing(kBehaviorCelebratingMarriage) == nullptr;
}

void CTipManager::SetTipInfo(int tip, int flags, int arrowKind, int arrowX, int arrowY, bool inWorld, int cameraX,
                             int cameraY) {
    Entry* e = Find(tip);
    if (!e) return;
    e->Flags = flags;
    e->ArrowKind = arrowKind;
    e->ArrowX = arrowX;
    e->ArrowY = arrowY;
    e->InWorld = inWorld ? 1 : 0;
    e->CameraX = cameraX;
    e->CameraY = cameraY;
}

void CTipManager::SetBlockedTaskTip(int /*tip*/, int x, int y) {
    // Every blocked task shares this one entry, so the latest position wins.
    SetTipInfo(kTipBlockedTask, kFlagCentreCamera, 3, x, y, true, 0, 0);
}

void CTipManager::RepeatCurrentStep() {
    if (m_currentStep == -1) return;
    // The step stays current while it is unmarked, which keeps RequestNextStep from handing out
    // and paying for another.
    SetShown(m_currentStep, false);
    RequestTip(m_currentStep, 0, false);
}

// A step is paid when it is first handed out; asked for again before it was shown (a
// reload, or another bubble closing first) it is only requested again.
void CTipManager::RequestNextStep() {
    if (m_currentStep != -1) return;
    // Looks for the first completion not yet shown and hands out the instruction before it: with
    // 2120 shown and 2122 not, that is 2121. The first pair, 2117 and 2118, is not handed out
    // here.
    for (int tip = 2120; tip <= 2144; tip += 2) {
        if (IsShown(tip)) continue;
        const int step = tip - 1;
        if (step != m_handedOutStep) CBankAccount::AddMoney(float(kStepPayment), false);
        m_handedOutStep = step;
        RequestTip(step, 0, true);
        return;
    }
}

void CTipManager::OnTipClosed() {
    m_currentStep = -1;
    // The current step is the first instruction shown without its completion. Closing 2119 makes
    // 2119 current and the request below does nothing; closing 2120 leaves none open, so 2121 is
    // handed out.
    for (int tip = 2118; tip <= 2144; tip += 2) {
        if (!IsShown(tip) && IsShown(tip - 1)) {
            m_currentStep = tip - 1;
            break;
        }
    }
    if (m_lastTip >= 2118 && m_lastTip <= 2143) RequestNextStep();
    // Cleared last, so no other tip can open while the steps are being worked out.
    m_dialogOpen = false;
}

void CTipManager::MarkAllShown(bool all) {
    m_currentStep = -1;
    m_handedOutStep = -1;
    // Without all, the tips 2116 to 2161 are marked. 2118 stays unshown and can still be requested
    // once 2117 is marked.
    const int count = all ? kTipCount : 46;
    for (int i = 0; i < count; ++i) {
        const int tip = kFirstTip + i;
        if (tip == 2118 || tip == kTipBlockedTask) continue;
        m_tips[i].Shown = 1;
    }
}

bool CTipManager::GiveTipReward(int tip) {
    if (tip == kTipFinal) CBankAccount::AddMoney(float(kFinalTipReward), false);
    return true;
}

void CTipManager::Reset() {
    for (Entry& e : m_tips) {
        e.Shown = 0;
        e.ArrowKind = 0;
        e.CameraX = 0;
        e.CameraY = 0;
    }
    // A waiting blocked-task tip survives the reset; the other places are freed.
    for (Request& r : m_queue)
        if (r.Tip != kTipBlockedTask) r.Scene = -1;
    m_dialogOpen = false;
    m_currentStep = -1;
    m_handedOutStep = -1;

    const int offset = WideScreenOffset();
    SetTipInfo(2117, 1, 2, offset + 420, 610, false, 0, 0);
    SetTipInfo(2122, 0, 2, offset + 130, 657, false, 0, 0);
    SetTipInfo(2125, 1, 2, 826, 1358, true, 500, 1027);
    SetTipInfo(2129, 1, 3, 60, 176, false, 935, 967);
    SetTipInfo(2131, 1, 1, 35, 160, false, 0, 0);
    SetTipInfo(2133, 1, 2, 40, 657, false, 0, 0);
    SetTipInfo(2137, 1, 2, offset + 418, 734, false, 0, 0);
}

bool CTipManager::SaveTo(hwBlocks::TipsBlock& block) const {
    // Each entry takes 32 bytes, with the gaps after the two byte fields left zero; the last one
    // starts at 1696 and the step word follows at 1728. LoadFrom reads the same offsets, so both
    // change together.
    static_assert(hwBlocks::kTipsSize == size_t(kCurrentStepOffset) + 4, "tips block");
    block.fill(0);
    uint8_t* p = block.data();
    for (int i = 0; i < kTipCount; ++i) {
        const Entry& e = m_tips[i];
        const size_t at = size_t(i) * kEntrySize;
        hwBytes::PutU8(p, at + 0, e.Shown);
        hwBytes::PutI32(p, at + 4, e.Flags);
        hwBytes::PutI32(p, at + 8, e.ArrowKind);
        hwBytes::PutI32(p, at + 12, e.ArrowX);
        hwBytes::PutI32(p, at + 16, e.ArrowY);
        hwBytes::PutU8(p, at + 20, e.InWorld);
        hwBytes::PutI32(p, at + 24, e.CameraX);
        hwBytes::PutI32(p, at + 28, e.CameraY);
    }
    // Between handing a step out and showing it, the word holds that step, not yet shown:
    // the load asks for it again without paying it twice.
    const bool pending = m_handedOutStep != -1 && !IsShown(m_handedOutStep);
    hwBytes::PutI32(p, kCurrentStepOffset, m_currentStep != -1 ? m_currentStep : pending ? m_handedOutStep : -1);
    return true;
}

bool CTipManager::LoadFrom(const hwBlocks::TipsBlock& block) {
    // Clears the queue and the step state first; the entries are then overwritten in full from the
    // block.
    Reset();
    const uint8_t* p = block.data();
    int damaged = 0;
    for (int i = 0; i < kTipCount; ++i) {
        Entry& e = m_tips[i];
        const size_t at = size_t(i) * kEntrySize;
        const uint8_t shown = hwBytes::GetU8(p, at + 0);
        const uint8_t inWorld = hwBytes::GetU8(p, at + 20);
        e.Shown = shown != 0 ? 1 : 0;
        e.Flags = hwBytes::GetI32(p, at + 4);
        e.ArrowKind = hwBytes::GetI32(p, at + 8);
        e.ArrowX = hwBytes::GetI32(p, at + 12);
        e.ArrowY = hwBytes::GetI32(p, at + 16);
        e.InWorld = inWorld != 0 ? 1 : 0;
        e.CameraX = hwBytes::GetI32(p, at + 24);
        e.CameraY = hwBytes::GetI32(p, at + 28);
        // An arrow kind the bubble does not know draws no arrow.
        bool mended = shown > 1 || inWorld > 1;
        if (e.ArrowKind < 0 || e.ArrowKind > 4) {
            e.ArrowKind = 0;
            mended = true;
        }
        if (mended) ++damaged;
    }
    if (damaged > 0) qevLog::Get()->Printf("Tips block: %d damaged entries mended", damaged);
    const int32_t step = hwBytes::GetI32(p, kCurrentStepOffset);
    m_currentStep = (step == -1 || IsTipId(step)) ? step : -1;
    if (step != m_currentStep) qevLog::Get()->Printf("Tips block: current step %d dropped", int(step));
    if (IsTutorialStepTip(m_currentStep) && !IsShown(m_currentStep)) {
        // Handed out (and paid) but never shown: it is asked for again, unpaid.
        m_handedOutStep = m_currentStep;
        // Set back to none because the step is not open yet; it becomes current when its bubble
        // closes.
        m_currentStep = -1;
        RequestTip(m_handedOutStep, 0, true);
        return true;
    }
    // Does nothing when a shown step is still current; otherwise the next step is handed out and
    // paid here.
    RequestNextStep();
    return true;
}
