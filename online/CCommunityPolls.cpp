/*
 * Fetches polls at intervals, queues them and shows them one at a time. CheckForPolls passes two
 * callbacks to the web client; both end in Append, which fills the fixed queue that ShowNextPoll
 * empties from the front. The dialog finds its event again by kind through GetEvent, and calls
 * ApplyChoice on it when a closed poll is confirmed. The events must therefore be registered
 * before a poll is shown.
 */
#include "online/CCommunityPolls.h"

#include <algorithm>

#include "core/CBankAccount.h"
#include "engine/qevUtil.h"
#include "online/CCommunityEventDialog.h"
#include "online/CWebClient.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "world/CHouseObjects.h"

namespace {

constexpr int kAnyoneMask = 7;
constexpr int kFlatScreenTv = 499;
constexpr int kWhiteLoveseat = 467;
constexpr int kBalloons = 502;
constexpr float kTaxRefund = 350.0f;

bool PickAnyone(CIslandEvent& event) {
    event.Villager = g_VillagerManager.RandomFamilyMember(kAnyoneMask, -1, nullptr);
    return true;
}

void EveryoneStarts(int behavior) {
    g_VillagerManager.GroupStartBehavior(behavior, CVillagerManager::kNoAgeBound, CVillagerManager::kNoAgeBound, -1,
                                         nullptr, 0);
}

}  // namespace

CCommunityPolls g_CommunityPolls;

bool CEventFreeStuff::Prepare() { return PickAnyone(*this); }
// Choices count from 0 while poll results count from 1, so result 1 arrives as 0; any other choice
// means the second answer, here and in the other two events.
void CEventFreeStuff::ApplyChoice(int choice) {
    CHouseObjects::AddObject(choice == 0 ? kFlatScreenTv : kWhiteLoveseat);
}

bool CEventArborDay::Prepare() { return PickAnyone(*this); }
void CEventArborDay::ApplyChoice(int choice) {
    if (choice == 0)
        CHouseObjects::AddObject(kBalloons);
    else
        CBankAccount::AddMoney(kTaxRefund, true);
}

bool CEventFitnessOrDance::Prepare() { return PickAnyone(*this); }
void CEventFitnessOrDance::ApplyChoice(int choice) {
    EveryoneStarts(choice == 0 ? eBehavior_ExercisingOutdoors : eBehavior_Dancing);
}

void CCommunityPolls::CheckForPolls() {
    const uint32_t now = uint32_t(qevTimeNow());
    if (now <= m_nextPollTime) return;
    // Moved on before the login check, so a logged-out player also waits out the period. A check
    // at 10000 sets 11800, and the next one to pass is at 11801.
    m_nextPollTime = now + kPollPeriod;
    CWebClient& client = Client();
    if (client.IsLoggedIn()) client.Poll(&CCommunityPolls::OnOpenPoll, &CCommunityPolls::OnClosedPoll, this);
}

void CCommunityPolls::Append(const CPollEntry& entry) {
    // An entry of unknown kind, or one that finds eight waiting, is dropped silently. Poll ids are
    // not compared, so the same poll can be queued twice.
    if (entry.EventKind < 1 || entry.EventKind > kKinds || m_count >= kMaxQueued) return;
    m_queue[m_count++] = entry;
}

void CCommunityPolls::OnOpenPoll(int32_t eventKind, int32_t pollId, void* context) {
    if (!context) return;
    // Result keeps its default of -1, by which the dialog knows an open poll.
    CPollEntry entry;
    entry.EventKind = eventKind;
    entry.PollId = pollId;
    static_cast<CCommunityPolls*>(context)->Append(entry);
}

void CCommunityPolls::OnClosedPoll(int32_t eventKind, int32_t pollId, int32_t result, int32_t totalVotes,
                                   int32_t votes1, int32_t votes2, void* context) {
    if (!context) return;
    CPollEntry entry{eventKind, pollId, result, totalVotes, votes1, votes2};
    static_cast<CCommunityPolls*>(context)->Append(entry);
}

void CCommunityPolls::ShowNextPoll(qevScene* parent) {
    if (m_count <= 0) return;
    const CPollEntry entry = m_queue[0];
    {
        CCommunityEventDialog dialog(entry.EventKind, entry.PollId, entry.Result, entry.TotalVotes, entry.Votes1,
                                     entry.Votes2);
        // The first entry goes even when the dialog cannot show it, so a bad entry
        // never blocks the queue.
        if (dialog.IsValid()) dialog.DoModal(parent, false);
    }
    // m_count is read after the dialog has closed, so polls appended meanwhile move up too. With
    // three queued, entries 1 and 2 move to 0 and 1, and slot 2 is cleared.
    std::copy(m_queue + 1, m_queue + m_count, m_queue);
    --m_count;
    m_queue[m_count] = CPollEntry{};
}

CWebClient& CCommunityPolls::Client() const { return m_client ? *m_client : g_WebClient; }

void CCommunityPolls::SetEvent(int kind, CIslandEvent* event) {
    if (kind >= 1 && kind <= kKinds) m_events[kind] = event;
}

CIslandEvent* CCommunityPolls::GetEvent(int kind) const {
    return kind >= 1 && kind <= kKinds ? m_events[kind] : nullptr;
}

// The events and the client stay set; the zero time lets the next check ask at once.
void CCommunityPolls::Reset() {
    m_nextPollTime = 0;
    m_count = 0;
    for (CPollEntry& e : m_queue) e = CPollEntry{};
}

void RegisterCommunityEvents() {
    // Static, because SetEvent keeps only the pointers.
    static CEventFreeStuff freeStuff;
    static CEventArborDay arborDay;
    static CEventFitnessOrDance fitnessOrDance;
    g_CommunityPolls.SetEvent(1, &freeStuff);
    g_CommunityPolls.SetEvent(2, &arborDay);
    g_CommunityPolls.SetEvent(3, &fitnessOrDance);
}

namespace {
// The vote events exist from start-up on, like the other global objects.
const bool kCommunityEventsRegistered = (RegisterCommunityEvents(), true);
}  // namespace
