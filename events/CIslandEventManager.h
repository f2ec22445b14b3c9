#pragma once
// Owns one object of every island event, picks one of those that may happen now and
// shows it. Events come from two pools: the e-mails (shown when a family member reads
// the mail) and the house events (shown at once). The house view's household tick calls
// CheckHouseholdEvent and, after a check-mail step, ReadNextMail; the store's "Roll the
// Dice" calls TriggerHouseEvent.
#include <cstdint>
#include <memory>

#include "events/eEvent.h"

class CIslandEvent;
class qevScene;

class CIslandEventManager {
public:
    static CIslandEventManager* GetInstance();
    static void Release();

    // True when an event of the pool was shown, or with checkOnly when one could be.
    bool Trigger(qevScene* scene, bool wantMessage, bool checkOnly);
    // Shown house and mail events advance the goals "An eventful week" and "Never a dull
    // moment"; a check advances nothing.
    bool TriggerHouseEvent(qevScene* scene, bool checkOnly);
    bool TriggerMailEvent(qevScene* scene);

    // The household tick's event step: when an event is due, an adult is at home with
    // its ageing up to date and no event mail waits, either an event mail is queued
    // (66 in 100) or a house event is shown at once. True when the step was tried (the
    // event time had come and somebody lives in the house).
    static bool CheckHouseholdEvent(qevScene* scene);
    // Takes the first mailbox item after a check-mail step: an event mail shows its
    // event, a letter from a child living away is shown; a marriage proposal is the
    // caller's to handle. Returns the item taken (0 for none).
    static uint32_t ReadNextMail(qevScene* scene);

    // The event at an index 1..96 (none for the empty indices and outside the table).
    CIslandEvent* GetEvent(int index) const;
    // The index of the event shown last, 0 before the first.
    int GetLastShown() const { return m_lastShown; }

private:
    CIslandEventManager();
    ~CIslandEventManager();

    std::unique_ptr<CIslandEvent> m_events[eEvent_TableSize];
    int m_lastShown = 0;
};

CIslandEventManager* GetIslandEventManager();
