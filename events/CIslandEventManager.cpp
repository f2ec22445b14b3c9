/*
 * Keeps the event objects, draws one at random from those that may happen now and runs its dialog.
 * Two static entry points drive this from the household: one decides when an event is due and
 * whether it comes as mail or at once, the other opens the mail. They share NextHouseholdEvent,
 * the earliest time for the next event. A queued event mail is only a marker; which e-mail it
 * holds is decided when it is read.
 */
#include "events/CIslandEventManager.h"

#include <memory>

#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "events/CIslandEvent.h"
#include "events/CIslandEventDialog.h"
#include "events/ChildLetter.h"
#include "events/EventBases.h"
#include "villagers/CVillagerManager.h"

namespace {

CIslandEventManager* g_manager = nullptr;

constexpr int kGoalEventfulWeek = 4;
constexpr int kGoalNeverADullMoment = 5;
constexpr uint32_t kEventSpacing = 3600;  // game seconds
constexpr int kMailChance = 66;

// Asks each family in turn and keeps the first object made. An index that no family knows ends as
// null, so users of the table must expect gaps.
std::unique_ptr<CIslandEvent> NewEvent(int index) {
    if (auto e = NewFriendMailEvent(index)) return e;
    if (auto e = NewMoneyMailEvent(index)) return e;
    if (auto e = NewHouseEvent(index)) return e;
    if (auto e = NewDoorOfferEvent(index)) return e;
    return NewDoorFindEvent(index);
}

void CountShownEvent() {
    CGoalTracker::AddProgress(kGoalEventfulWeek, 1);
    CGoalTracker::AddProgress(kGoalNeverADullMoment, 1);
}

}  // namespace

CIslandEventManager* CIslandEventManager::GetInstance() {
    if (!g_manager) g_manager = new CIslandEventManager();
    return g_manager;
}

CIslandEventManager* GetIslandEventManager() { return CIslandEventManager::GetInstance(); }

// Destroys the events too; a later GetInstance starts afresh, with nothing shown yet.
void CIslandEventManager::Release() {
    delete g_manager;
    g_manager = nullptr;
}

CIslandEventManager::CIslandEventManager() {
    for (int i = 1; i < eEvent_TableSize; ++i) m_events[i] = NewEvent(i);
}

CIslandEventManager::~CIslandEventManager() = default;

CIslandEvent* CIslandEventManager::GetEvent(int index) const {
    if (index < 1 || index >= eEvent_TableSize) return nullptr;
    return m_events[index].get();
}

bool CIslandEventManager::Trigger(qevScene* scene, bool wantMessage, bool checkOnly) {
    int candidates[eEvent_TableSize];
    int count = 0;
    // Every event prepares, of both pools, before its pool is looked at.
    for (int i = 1; i < eEvent_TableSize; ++i) {
        CIslandEvent* e = m_events[i].get();
        if (!e) continue;
        // Prepare stands first so that the pool test cannot skip it: it may also ask the bank for
        // interest. The villagers it picks here are the ones the dialog will show.
        if (e->Prepare() && e->IsMessage() == wantMessage) candidates[count++] = i;
    }
    if (count == 0) return false;
    // Even a mere check has run every Prepare by now, with its effects on the event objects and
    // the bank.
    if (checkOnly) return true;
    const int index = candidates[qevRandom(count)];
    CIslandEventDialog dialog(m_events[index].get());
    if (!dialog.IsValid()) return false;
    // Recorded before the modal run, so GetLastShown is right while the dialog is still open.
    m_lastShown = index;
    dialog.DoModal(scene, false);
    return true;
}

bool CIslandEventManager::TriggerHouseEvent(qevScene* scene, bool checkOnly) {
    const bool shown = Trigger(scene, false, checkOnly);
    if (shown && !checkOnly) CountShownEvent();
    return shown;
}

bool CIslandEventManager::TriggerMailEvent(qevScene* scene) {
    const bool shown = Trigger(scene, true, false);
    if (shown) CountShownEvent();
    return shown;
}

bool CIslandEventManager::CheckHouseholdEvent(qevScene* scene) {
    theGameState* gs = theGameState::GetInstance();
    const uint32_t now = CGameClock::Now();
    if (now < gs->NextHouseholdEvent || g_VillagerManager.CountPopulation() == 0) return false;
    const int slot = g_VillagerManager.RandomFamilySlot(true);
    // Counts as tried, but the event time is left alone, so the next call tries again.
    if (slot == -1 || !g_VillagerManager.IsPresent(slot, false)) return true;
    const CVillager& adult = g_VillagerManager.GetFamilyMember(slot);
    if (adult.Identity.Age != adult.Stats.ProcessedAge || gs->HasMail(eMail_IslandEvent)) return true;
    // Draws 0 to 65 queue a mail, 66 to 99 show a house event.
    if (qevRandom(100) < kMailChance) {
        gs->NextHouseholdEvent = now + kEventSpacing;
        gs->AddMail(eMail_IslandEvent);
    } else {
        g_SoundManager.PlaySound(eSound_LifeEventSting);
        // Moved on before the dialog runs, and kept even if no house event could be shown: at
        // 10000 the next may come at 13600.
        gs->NextHouseholdEvent = now + kEventSpacing;
        GetInstance()->TriggerHouseEvent(scene, false);
    }
    return true;
}

uint32_t CIslandEventManager::ReadNextMail(qevScene* scene) {
    theGameState* gs = theGameState::GetInstance();
    const uint32_t item = gs->PopMail();
    if (item == eMail_IslandEvent) {
        // The spacing starts again from the reading: a mail queued at 10000 set 13600, but read at
        // 12000 it moves that to 15600.
        gs->NextHouseholdEvent = CGameClock::Now() + kEventSpacing;
        g_SoundManager.PlaySound(eSound_LifeEventSting);
        GetInstance()->TriggerMailEvent(scene);
    } else if (item == eMail_AwayLetter) {
        ShowChildLetter(scene);
    }
    return item;
}
