#pragma once
// Community polls: questions the backend puts to every player, each tied to one of three
// vote events of the game. The house view asks for them every half hour; an open poll
// is shown for a vote, a closed one with its outcome, which OK applies to the family.
#include <cstdint>

#include "events/CIslandEvent.h"

class CWebClient;
class qevScene;

// One queued poll. An open poll has result -1 and no counts.
struct CPollEntry {
    int32_t EventKind = 0;  // 1..3
    int32_t PollId = 0;
    int32_t Result = -1;  // the winning choice of a closed poll: 1 first, 2 second
    int32_t TotalVotes = 0;
    int32_t Votes1 = 0;
    int32_t Votes2 = 0;
};

// The three vote events: free stuff, Arbor Day, fitness or dance day.
class CEventFreeStuff : public CIslandEventChoiceAB {
public:
    bool Prepare() override;
    int GetTitleText() override { return 2513; }
    int GetDescriptionText() override { return 2514; }
    int GetChoiceAText() override { return 2515; }
    int GetChoiceBText() override { return 2516; }
    int GetResultText(int choice) override { return choice == 0 ? 2517 : 2518; }
    void ApplyChoice(int choice) override;
};

class CEventArborDay : public CIslandEventChoiceAB {
public:
    bool Prepare() override;
    int GetTitleText() override { return 2519; }
    int GetDescriptionText() override { return 2520; }
    int GetChoiceAText() override { return 2521; }
    int GetChoiceBText() override { return 2522; }
    int GetResultText(int choice) override { return choice == 0 ? 2523 : 2524; }
    void ApplyChoice(int choice) override;
};

class CEventFitnessOrDance : public CIslandEventChoiceAB {
public:
    bool Prepare() override;
    int GetTitleText() override { return 2525; }
    int GetDescriptionText() override { return 2526; }
    int GetChoiceAText() override { return 2527; }
    int GetChoiceBText() override { return 2528; }
    int GetResultText(int choice) override { return choice == 0 ? 2529 : 2530; }
    void ApplyChoice(int choice) override;
};

class CCommunityPolls {
public:
    static constexpr int kMaxQueued = 8;
    static constexpr int kKinds = 3;
    static constexpr uint32_t kPollPeriod = 1800;  // seconds between requests

    // Asks the backend for polls once the next poll time has passed (calendar time).
    void CheckForPolls();
    static void OnOpenPoll(int32_t eventKind, int32_t pollId, void* context);
    static void OnClosedPoll(int32_t eventKind, int32_t pollId, int32_t result, int32_t totalVotes, int32_t votes1,
                             int32_t votes2, void* context);
    bool HasPolls() const { return m_count > 0; }
    // Shows the first queued poll modally over the scene and takes it off the queue.
    void ShowNextPoll(qevScene* parent);

    void SetEvent(int kind, CIslandEvent* event);
    CIslandEvent* GetEvent(int kind) const;

    // Test aids.
    int GetCount() const { return m_count; }
    const CPollEntry& GetEntry(int i) const { return m_queue[i]; }
    uint32_t GetNextPollTime() const { return m_nextPollTime; }
    void Reset();
    void SetClient(CWebClient* client) { m_client = client; }
    // The client the polls and their votes go through.
    CWebClient& Client() const;

private:
    void Append(const CPollEntry& entry);

    uint32_t m_nextPollTime = 0;
    CPollEntry m_queue[kMaxQueued];
    int32_t m_count = 0;
    CIslandEvent* m_events[kKinds + 1] = {};  // index 0 holds nothing
    CWebClient* m_client = nullptr;           // the game's client when not set
};

extern CCommunityPolls g_CommunityPolls;

// Makes the three vote events and stores them as kinds 1, 2 and 3 (done at start-up).
void RegisterCommunityEvents();
