// The house view's per-frame work: the world while time runs, the carried villager, pet
// or object under the mouse, the selected-villager panel, and every two seconds of wall
// time the household tick (messages, notifications, deliveries, ageing, letters, visits,
// malfunctions, polls, mail, household events and the tutorial tips).
#include <cstdio>
#include <cstring>

#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CMusicPlayer.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/CPopulationTracker.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevLog.h"
#include "engine/qevTextControl.h"
#include "engine/qevUtil.h"
#include "events/CHappenings.h"
#include "events/CIslandEventManager.h"
#include "online/CCommunityPolls.h"
#include "online/CServerMessages.h"
#include "ui/CTipManager.h"
#include "ui/theMainScene.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eLifeStage.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"
#include "world/yard/CBallToy.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CBubbleEmitter.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseCritters.h"

namespace {

constexpr int kMailKind = 29;     // "email_anim.png", at the two computers
constexpr int kMailBigKind = 30;  // "email_big_anim.png", the indicator on the screen
constexpr int kScreenLayer = 10;
constexpr int kMailLayer = 7;
constexpr int kHour = 3600;
constexpr int kGarbageRecord = 2;
constexpr int kLaundryZone = 72;

// Tips.
constexpr int kTipWelcomeDone = 2118;
constexpr int kTipScrolled = 2120;
constexpr int kTipCarry = 2122;
constexpr int kTipCarried = 2124;
constexpr int kTipFinal = 2154;  // eTTipStandAloneFinal
// All four must have been shown before HouseholdTick asks for kTipFinal.
constexpr int kTipsBeforeFinal[] = {2144, 2142, 2140, 2138};

// A malfunction of the random roll: the house state it starts, the game flag that a
// repair with the tool box set, and what else it needs.
struct Malfunction {
    int State;
    int Flag;
    int Need;  // 0 nothing, 1 a laundry, 2 the second bathroom
};
constexpr int kNeedLaundry = 1, kNeedSecondBathroom = 2;
// RunMalfunctionRoll uses its roll as the index here, so rolls 0 to 10 are these eleven rows and
// 11 upwards means ants. A new row shifts that border: the 11 in the roll code and the limits 14
// and 17 must move with it.
constexpr Malfunction kMalfunctions[] = {
    {eHouseStateSlot_ToiletBlocked, 13, 0},
    {eHouseStateSlot_BathSinkALeak, 8, 0},
    {eHouseStateSlot_BathSinkBLeak, 9, 0},
    {eHouseStateSlot_RouterFailure, 15, 0},
    {eHouseStateSlot_KitchenSinkLeak, 10, 0},
    {eHouseStateSlot_StoveFire, 11, 0},
    {eHouseStateSlot_ShowerBroken, 14, 0},
    {eHouseStateSlot_LaundryFire, 12, kNeedLaundry},
    {eHouseStateSlot_Shower2Broken, 17, kNeedSecondBathroom},
    {eHouseStateSlot_Toilet2Blocked, 16, kNeedSecondBathroom},
    {eHouseStateSlot_Bath2SinkLeak, 18, kNeedSecondBathroom},
};
// Any of these running keeps a new one from breaking out (a laundry fire does not).
constexpr int kBlockingStates[] = {23, 26, 27, 28, 29, 31, 32, 72, 73, 74, 77, 78, 79};

// The spot that is found is thrown away; only whether there is one matters.
bool HasLaundry() {
    CObjectSpot spot;
    return CHouseObjects::FindObjectForAction(kLaundryZone, 0, 0, spot, false, 0);
}

bool TipShown(int tip) { return g_TipManager.IsShown(tip); }
void RequestTip(int tip) { g_TipManager.RequestTip(tip, eScene_Main, false); }

const char* Text(int id) { return CTextResources::GetInstance()->GetString(id); }

// The order of the tests is the order of urgency, and the first match wins. Health 40 with Hunger
// 85 gives Starving, since Hunger >= 80 is asked before Health <= 45. Hunger and Grime are bad
// when high, the other values when low. Happiness from 51 to 84 with nothing else wrong falls
// through to Happy.
int StatusString(const CVillagerStats& s) {
    if (s.IsSick()) return eString_ABitSick;
    if (s.Health <= 15) return eString_CloseToDeath;
    if (s.Health <= 25) return eString_VeryWeak;
    if (s.Hunger >= 80) return eString_Starving;
    if (s.Energy <= 15) return eString_Exhausted;
    if (s.Happiness <= 25) return eString_Depressed;
    if (s.Grime >= 65) return eString_NotFeelingFresh;
    if (s.Health <= 45) return eString_ABitWeak;
    if (s.Hunger >= 55) return eString_Hungry;
    if (s.Energy >= 85) return eString_Hyper;
    if (s.Energy <= 25) return eString_Tired;
    if (s.Happiness <= 50) return eString_ABitBlue;
    if (s.Happiness >= 85) return eString_Elated;
    return eString_Happy;
}

}  // namespace

// A career name as the panel has room for it: from 11 characters on the first 11 or 12
// are kept and three dots follow, a kept trailing space being the first of them.
void ShortenCareerName(const char* name, char* out, size_t size) {
    if (!out || size == 0) return;
    out[0] = '\0';
    if (!name) return;
    const size_t length = std::strlen(name);
    if (length < 11) {
        std::snprintf(out, size, "%s", name);
        return;
    }
    // At most 12 characters and the terminator go in here. "Photography Teacher" is cut to
    // "Photography " and, with its trailing space dropped, comes out as "Photography...".
    char kept[16];
    const size_t n = length < 12 ? length : 12;
    std::memcpy(kept, name, n);
    kept[n] = '\0';
    if (kept[n - 1] == ' ') kept[n - 1] = '\0';
    std::snprintf(out, size, "%s...", kept);
}

// Called each frame for the panel texts, so it sets a control only when the words differ. A
// control without text counts as empty. The new text itself must not be null.
void theMainScene::SetTextIfChanged(qevTextControl* control, const char* text) {
    if (!control) return;
    const char* now = control->PeekText();
    if (now ? std::strcmp(now, text) == 0 : text[0] == '\0') return;
    control->SetText(text);
}

void theMainScene::OnUpdate() {
    theGameState& gs = *m_gameState;
    const bool running = !IsPaused();

    // UpdatePanel leaves this line alone when nobody is selected, so it is blanked here.
    if (gs.SelectedVillager == -1) SetTextIfChanged(m_ageCareerText, "");

    const uint32_t elapsed = uint32_t(qevElapsedSeconds());
    // While paused the check is pushed ahead each frame, so the pause itself can't set off a
    // catch-up on resuming. HouseholdTick pushes it ahead as well, which leaves CatchUpAll for
    // gaps longer than kCatchUpSeconds between ticks. The test must stay before the tick, which
    // would otherwise re-arm the check and hide the gap.
    if (!running) gs.NextCatchUpCheck = elapsed + kCatchUpSeconds;
    if (elapsed > gs.NextCatchUpCheck) {
        gs.NextCatchUpCheck = elapsed + kCatchUpSeconds;
        g_VillagerManager.CatchUpAll();
    }

    if (running) {
        CHouseCritters::GetInstance()->Update();
        CGoalTracker::UpdatePopup();
    }

    // Not tied to the pause: the household tick goes on while the game is paused. A mail request
    // brings it forward instead of waiting for the next due time. When it returns false the family
    // is lost and the scene is being left, so the rest of the frame is skipped.
    if (uint32_t(qevTimeNow()) >= m_nextTickTime || m_mailCheckRequested) {
        if (!HouseholdTick()) return;
    }

    if (running)
        CNoticeLine::Update();
    else
        CNoticeLine::ShowString(eSayGamePaused, -1);

    // Comes before UpdateWorld so that the world is updated with the carried villager or pet
    // already under the mouse. It also runs while paused, so things can still be carried then.
    PlaceCarried();
    if (running) UpdateWorld();
    g_Camera.Update();
    if (running) g_Weather.Update();

    UpdatePanel();
    SetTextIfChanged(m_noticeText, CNoticeLine::Text);

    g_BubbleEmitter.Update();
    CHouseObjects::UpdateTray();
}

void theMainScene::PlaceCarried() {
    if (m_carriedVillager != -1 && g_VillagerManager.IsPresent(m_carriedVillager, false)) {
        CVillager& v = g_VillagerManager.GetVillager(m_carriedVillager);
        const float scale = v.SizeScale();
        // Mouse plus scroll is the position in the world; the offset shifts the villager left and
        // up in proportion to size. At scale 1 it is 25 and 19 pixels, at scale 0.5 it is 12 and
        // 9, as the cast drops the fraction.
        v.PosX = m_mouseX + g_Camera.ScrollX + int(-25.0f * scale);
        v.PosY = m_mouseY + g_Camera.ScrollY + int(-19.0f * scale);
    }
    if (m_carriedPet != -1 && g_PetManager.IsActive(m_carriedPet))
        g_PetManager.GetPet(m_carriedPet)
            .SetFeetPosition(m_mouseX + g_Camera.ScrollX, m_mouseY + g_Camera.ScrollY + 20);
    if (m_draggingObject) {
        const int wx = m_mouseX + g_Camera.ScrollX, wy = m_mouseY + g_Camera.ScrollY;
        CHouseObjects::MoveSelectedBy(wx - m_dragAnchorX, wy - m_dragAnchorY);
        // The anchor follows the mouse, so each frame moves the object only by the step since the
        // last one: with the anchor at 500 and the mouse now at 520 it moves 20, and 0 in the next
        // frame if nothing changes. As both are world positions, scrolling the camera under a
        // still mouse moves the object too.
        m_dragAnchorX = wx;
        m_dragAnchorY = wy;
    }
}

void theMainScene::UpdateWorld() {
    g_PetManager.Update();
    g_VillagerManager.UpdateAll();
    const int selected = m_gameState->SelectedVillager;
    // The camera looks after the selected villager only while no villager is carried, as a carried
    // one's position is itself worked out from the scroll.
    if (selected != -1 && m_carriedVillager == -1 && g_VillagerManager.IsPresent(selected, true)) {
        const CVillager& v = g_VillagerManager.GetVillager(selected);
        g_Camera.EdgeScroll(v.PosX, v.PosY + v.SpriteSize().Height / 2);
    }
    g_BirdFlock.Update();
    g_CollectableItem.Update();
    g_FloatingAnim.Update();
    // No chimney smoke: nothing describes it.
    CEnvironment::Update();
    g_BallToy.Update();
}

void theMainScene::UpdatePanel() {
    theGameState& gs = *m_gameState;
    const int s = gs.SelectedVillager;
    // The selected villager may have gone since the last frame, so presence is checked before
    // GetVillager is used for the panel.
    if (s == -1 || !g_VillagerManager.IsPresent(s, true)) {
        SetTextIfChanged(m_nameText, "");
        SetTextIfChanged(m_statusText, "");
        SetTextIfChanged(m_activityText, "");
        g_VillagerManager.DeselectAll();
        return;
    }
    const CVillager& v = g_VillagerManager.GetVillager(s);
    char line[64];
    // Slots below kFamilySlots are the family, with age, status and career. The slots above are
    // hired help, who get a name and a job title but no status. Age is stored in units of
    // eAge_UnitsPerYear, and the division drops the part of a year.
    if (s < CVillagerManager::kFamilySlots) {
        std::snprintf(line, sizeof line, "%s, %d", v.Identity.Name, v.Identity.Age / eAge_UnitsPerYear);
        SetTextIfChanged(m_nameText, line);
        SetTextIfChanged(m_statusText, Text(StatusString(v.Stats)));
        if (v.Identity.Age < eAge_Adult)
            SetTextIfChanged(m_ageCareerText, Text(eString_Kid));
        else {
            ShortenCareerName(v.Career.Name(), line, sizeof line);
            SetTextIfChanged(m_ageCareerText, line);
        }
    } else {
        SetTextIfChanged(m_nameText, v.Identity.Name);
        SetTextIfChanged(m_statusText, "");
        const int title = s == CVillagerManager::kMaidSlot       ? eString_Maid
                          : s == CVillagerManager::kGardenerSlot ? eString_Gardener
                                                                 : eString_Worker;
        SetTextIfChanged(m_ageCareerText, Text(title));
    }
    SetTextIfChanged(m_activityText, v.ActivityText);
}

// ---- The household tick ------------------------------------------------------------------

void theMainScene::RunMalfunctionRoll() {
    // One value out of the roll's range lets a malfunction through. The tests after it can only
    // cancel it: a roll that finds its way barred is lost, not repeated with another malfunction.
    const int roll = qevRandom(800);
    if (roll != 1) return;
    for (int state : kBlockingStates)
        if (CEnvironment::IsActive(state)) return;
    if (qevElapsedSeconds() <= 360) return;
    theGameState& gs = *m_gameState;
    // With a garbage value of 6 or more the wider range adds three more rolls that mean ants, 14
    // to 16, beside 11 to 13.
    const int r = gs.GameFlags[kGarbageRecord].Value >= 6 ? qevRandom(17) : qevRandom(14);
    if (r >= 11) {
        // Ants, more often in a kitchen with much garbage.
        if (gs.GameFlags[19].Flag) return;
        // The remainder spreads the ants evenly over three nests: rolls 11, 12 and 13 give nests
        // 0, 1 and 2, and rolls 14, 15 and 16 give the same three again. The nest states must
        // therefore be consecutive from eHouseStateSlot_AntsA.
        const int nest = eHouseStateSlot_AntsA + (r - 11) % 3;
        CEnvironment::Activate(nest);
        CEnvironment::Activate(eHouseStateSlot_AntsNeedCinnamon);
        CEnvironment::Activate(eHouseStateSlot_AntClue);
        return;
    }
    const Malfunction& m = kMalfunctions[r];
    // Once its flag is set, this malfunction no longer breaks out.
    if (gs.GameFlags[m.Flag].Flag) return;
    if (m.Need == kNeedLaundry && !HasLaundry()) return;
    if (m.Need == kNeedSecondBathroom && !CInventory::Has(230)) return;
    CEnvironment::Activate(m.State);
}

// Whether the indicator is up is read from the running animations, not from a flag of its own. The
// three animations start and stop together, so counting the big one stands for all. The alert
// therefore sounds when the indicator appears and not again at each tick while mail is waiting.
void theMainScene::UpdateMailIndicator() {
    const bool mail = m_gameState->HasAnyMail();
    const bool shown = g_FloatingAnim.CountKind(kMailBigKind) > 0;
    if (mail && !shown) {
        g_SoundManager.PlaySound(eSound_EmailAlert1);
        g_FloatingAnim.Spawn(kMailBigKind, m_screenWidth - 50, 30, 4, true, -1, kScreenLayer, false);
        g_FloatingAnim.Spawn(kMailKind, 1778, 882, 4, true, -1, kMailLayer, false);
        g_FloatingAnim.Spawn(kMailKind, 1445, 975, 4, true, -1, kMailLayer, false);
    } else if (!mail && shown) {
        g_FloatingAnim.StopKind(kMailKind);
        g_FloatingAnim.StopKind(kMailBigKind);
    }
}

// Returns true only after the loss has been told and the move to adoption begun; HouseholdTick
// then stops at once. A family slot that can still be found, or someone lying in wake, rules the
// loss out.
bool theMainScene::CheckFamilyLost() {
    theGameState& gs = *m_gameState;
    if (g_FamilyTree.NeedsNewGeneration(true)) return false;
    if (g_VillagerManager.RandomFamilySlot(false) != -1) return false;
    if (g_VillagerManager.FirstDoing(eBehavior_LieInWake)) return false;
    // Asked last because it may put a notification on the screen. If that was a death, the loss
    // waits for a later tick, so the two messages don't follow each other at once.
    if (gs.ShowNextNotification(this, true) == eLifeEvent_Death) return false;
    RunMessageBox(this, eSayFamilyLost, eMsgBoxStyle_Default, false);
    GoToAdoption();
    return true;
}

void theMainScene::RequestTutorialTips() {
    RequestTip(kTipWelcomeDone);
    if (!m_tipAnchorSet) return;
    // The distance is that of the camera from the anchor, not of the mouse. Either axis is enough,
    // in either direction, and the limit itself doesn't count: from an anchor at 200, a scroll of
    // 250 is not more than 50 but 251 is.
    const int movedX = g_Camera.ScrollX - m_tipAnchorX, movedY = g_Camera.ScrollY - m_tipAnchorY;
    auto movedMore = [&](int pixels) {
        return movedX > pixels || movedX < -pixels || movedY > pixels || movedY < -pixels;
    };
    if (m_carriedVillager == -1) {
        if (!TipShown(kTipScrolled) && movedMore(50)) {
            RequestTip(kTipScrolled);
            // The anchor is used up with the tip, so the next tip needs a new one and the same
            // movement can't count twice.
            m_tipAnchorSet = 0;
        }
    } else if (!TipShown(kTipCarried) && TipShown(kTipCarry) && movedMore(30)) {
        RequestTip(kTipCarried);
        g_TipManager.MarkShown(kTipWelcomeDone);
        m_tipAnchorSet = 0;
    }
}

// The replay button gives way to a tip dialog, whether already open or opened just now. It comes
// back when no tip is pending and the tip manager still has a current step.
void theMainScene::UpdateTipDialog() {
    if (g_TipManager.IsDialogOpen()) {
        ShowReplayButton(false);
        return;
    }
    if (g_TipManager.ShowPendingTip(eScene_Main, this) != -1)
        ShowReplayButton(false);
    else if (!m_replayButtonShown && g_TipManager.GetCurrentStep() != -1)
        ShowReplayButton(true);
}

// Whatever may open something over the view waits while an object is being dragged, and the silent
// bookkeeping goes on. Returns false only when the family is lost.
bool theMainScene::HouseholdTick() {
    theGameState& gs = *m_gameState;
    const bool dragging = m_draggingObject;

    if (!dragging && !CGoalTracker::PopupVisible) {
        g_ServerMessages.CheckForMessages("HW2");
        while (g_ServerMessages.HasMessages()) g_ServerMessages.ShowNext(this);
        if (gs.ShowNextNotification(this, false) == eLifeEvent_Death && g_FamilyTree.IsNoticePending())
            GoToScene(eScene_FamilyTree, -1);
    }

    // Set after the messages above, so time spent reading them isn't taken off the interval and
    // the next tick comes a full kTickSeconds later.
    m_nextTickTime = uint32_t(qevTimeNow()) + kTickSeconds;
    gs.NextCatchUpCheck = uint32_t(qevElapsedSeconds()) + kCatchUpSeconds;

    g_MusicPlayer.PickTrack(false);
    CPantry::DailyTick();
    m_population->Update();
    gs.UpdateChoreStreak();
    if (!dragging) gs.CheckAwayLetter();

    CEnvironment::RefreshHouse(0);
    CEnvironment::ExpireSlots();

    const uint32_t gameNow = CGameClock::Now();
    // A visit time of 0 means none is planned. The next one is counted from now, not from the time
    // that was due, so missed visits are not made up: due at 1000 and now 9000 gives one visit and
    // 12600 as the next time. At night the time moves on as well, and that visit is dropped.
    if (gs.NextMaidVisit != 0 && gs.NextMaidVisit < gameNow) {
        gs.NextMaidVisit = gameNow + kHour;
        if (g_Daylight.IsDaytime()) g_VillagerManager.SpawnVisitors(eBehavior_MaidService);
    }
    if (gs.NextGardenerVisit != 0 && gs.NextGardenerVisit < gameNow) {
        gs.NextGardenerVisit = gameNow + kHour;
        if (g_Daylight.IsDaytime()) g_VillagerManager.SpawnVisitors(eBehavior_GardeningService);
    }

    RunMalfunctionRoll();

    // Polls are fetched even during a drag, but shown only after it.
    g_CommunityPolls.CheckForPolls();
    if (!dragging)
        while (g_CommunityPolls.HasPolls()) g_CommunityPolls.ShowNextPoll(this);

    if (!dragging) {
        // A request made during a drag stays set until the object is put down. The mail check goes
        // first, and a family email asked for at the same time waits for a later tick.
        if (m_mailCheckRequested) {
            m_mailCheckRequested = false;
            // An event mail and a letter from away are shown there; a proposal is ours.
            if (CIslandEventManager::ReadNextMail(this) == eMail_Proposal) {
                // With 0 no proposal is due any more, which keeps the check further down from
                // adding the mail again.
                gs.NextProposalCheck = 0;
                gs.ProposalsReceived += 1;
                GoToScene(eScene_Dating, -1);
            }
        } else if (m_familyEmailRequested) {
            g_Happenings.ShowFamilyEmail(this, m_familyEmailSender);
            m_familyEmailRequested = false;
        }
    }

    // Comes after the mail has been read, so the indicator goes out in the same tick as the last
    // mail.
    UpdateMailIndicator();
    if (g_VillagerManager.ScareAnimalsNearFamily()) g_SoundManager.PlayAtVolume(eSound_Parrots, 0.3f);

    if (CheckFamilyLost()) return false;

    bool allBeforeFinal = true;
    for (int tip : kTipsBeforeFinal) allBeforeFinal = allBeforeFinal && TipShown(tip);
    if (!TipShown(kTipFinal) && !g_TipManager.IsDialogOpen() && !m_replayButtonShown && allBeforeFinal)
        RequestTip(kTipFinal);

    bool triedEvent = false;
    if (!dragging) {
        const uint32_t now = CGameClock::Now();
        // A proposal needs a planned time that has passed, exactly one adult and a current
        // generation whose spouse is missing. The time is left as it is here and becomes 0 when
        // the mail is read.
        if (gs.NextProposalCheck != 0 && now >= gs.NextProposalCheck && g_VillagerManager.CountAdults() == 1 &&
            g_FamilyTree.CurrentGeneration() && g_FamilyTree.IsSpouseMissing())
            gs.AddMail(eMail_Proposal);
        // By mail or at the door once an hour of game time, while an adult is at home.
        triedEvent = CIslandEventManager::CheckHouseholdEvent(this);
    }
    // Skipped after a household event was tried, as that may have taken long enough to overrun the
    // timer.
    if (!triedEvent) {
        const uint32_t wall = uint32_t(qevTimeNow());
        // The difference is unsigned, so this one test catches both directions. With the tick due
        // at 100, a clock set back to 90 gives 10. A clock already at 105 wraps to a huge number,
        // logged as -5 through the signed cast.
        if (m_nextTickTime - wall > 3u)
            qevLog::Get()->Printf("Seconds Timer out of bounds (%d)!", int32_t(m_nextTickTime - wall));
    }

    RequestTutorialTips();
    UpdateTipDialog();
    return true;
}
