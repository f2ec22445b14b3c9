// Notification queue, mailbox, away letters and the game flag records of theGameState.
#include <cstring>

#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "events/CHappenings.h"
#include "events/LifeEventAnnouncement.h"
#include "villagers/CVillagerManager.h"

namespace {
constexpr int kKitchenGarbage = 2;
constexpr int kChoreA = 4;
constexpr int kChoreB = 5;
constexpr int kGarbageFull = 20;
constexpr uint32_t kHour = 3600;
constexpr uint32_t kDay = 86400;

uint32_t PersistentNow() { return uint32_t(qevElapsedSeconds()); }

// A null source, which VillagerFirstName can return, gives an empty name. The limit of 25 leaves
// room for the terminator.
void CopyName(char (&dest)[26], const char* source) { qevStrCopyN(dest, source ? source : "", 25); }

// The first name of the person in a villager slot (a hidden baby's too); none for a slot
// out of range or a record without a name.
const char* VillagerFirstName(int slot) {
    if (slot < 0 || slot >= CVillagerManager::kSlots) return nullptr;
    const char* name = g_VillagerManager.GetVillager(slot).Identity.Name;
    return name[0] ? name : nullptr;
}
}  // namespace

void theGameState::AddNotification(uint32_t kind, int villager, int secondVillager) {
    if (kind == eLifeEvent_Death) {
        // A death clears the other news; earlier deaths move up in their order.
        int kept = 0;
        // kept never passes i, so no unread entry is overwritten: deaths at 1 and 3 end up at 0
        // and 1.
        for (int i = 0; i < kNotifications; ++i) {
            if (Notifications[i].Kind != eLifeEvent_Death) continue;
            CNotification moved = Notifications[i];
            moved.Villager = -1;
            Notifications[kept++] = moved;
        }
        for (int i = kept; i < kNotifications; ++i) Notifications[i] = CNotification{};
    }
    int free = -1;
    for (int i = 0; i < kNotifications; ++i) {
        const CNotification& n = Notifications[i];
        if (n.Kind == eLifeEvent_None) {
            free = i;
            break;
        }
        // A second promotion of the same villager is not queued while the first still waits. The
        // scan ends at the first free entry, so it relies on the queue having no gaps.
        if (kind == eLifeEvent_Promotion && n.Kind == eLifeEvent_Promotion && n.Villager == villager) return;
    }
    // With a full queue the new entry is dropped.
    if (free == -1) return;
    CNotification& n = Notifications[free];
    n = CNotification{};
    n.Kind = kind;
    // A death stores no slot, so ShowNextNotification keeps the name copied here and does not look
    // it up again.
    n.Villager = kind == eLifeEvent_Death ? -1 : villager;
    if (villager != -1) CopyName(n.Name, VillagerFirstName(villager));
    if (secondVillager != -1) CopyName(n.Name2, VillagerFirstName(secondVillager));
}

uint32_t theGameState::ShowNextNotification(qevScene* scene, bool peek) {
    CNotification& first = Notifications[0];
    const uint32_t kind = first.Kind;
    if (peek || kind == eLifeEvent_None) return kind;
    if (first.Villager != -1) {
        // The name may have changed since (a wedding); unknown villagers keep the old one.
        if (const char* name = VillagerFirstName(first.Villager)) CopyName(first.Name, name);
    }
    const char* name = first.Name[0] ? first.Name : nullptr;
    const char* name2 = first.Name2[0] ? first.Name2 : nullptr;
    // A renovation is still passed to g_Happenings and leaves the queue, only without sound and
    // announcement.
    if (kind != eLifeEvent_HomeRenovation) {
        g_SoundManager.PlaySound(eSound_LifeEventSting);
        ShowLifeEventAnnouncement(scene, int(kind), name, name2);
    }
    g_Happenings.Add(int(kind), first.Villager, kind == eLifeEvent_Wedding ? nullptr : first.Name);
    Notifications[kNotifications - 1] = CNotification{};
    for (int i = 0; i < kNotifications; ++i) Notifications[i] = Notifications[i + 1];
    Notifications[kNotifications] = CNotification{};
    return kind;
}

void theGameState::ClearNotifications() {
    for (CNotification& n : Notifications) n = CNotification{};
}

// An id already waiting is not added twice, and a full mailbox drops the new one.
void theGameState::AddMail(uint32_t id) {
    if (id == eMail_None || HasMail(id)) return;
    for (uint32_t& m : Mailbox) {
        if (m == eMail_None) {
            m = id;
            return;
        }
    }
}

uint32_t theGameState::PopMail() {
    uint32_t first = Mailbox[0];
    if (first == eMail_None) return 0;
    // Moving the rest up keeps the box without gaps, which lets HasAnyMail look at the first entry
    // alone.
    for (int i = 0; i + 1 < kMailboxSize; ++i) Mailbox[i] = Mailbox[i + 1];
    Mailbox[kMailboxSize - 1] = eMail_None;
    return first;
}

bool theGameState::HasMail(uint32_t id) const {
    for (uint32_t m : Mailbox)
        if (m == id) return true;
    return false;
}

bool theGameState::HasAnyMail() const { return Mailbox[0] != eMail_None; }

void theGameState::ClearMail() {
    for (uint32_t& m : Mailbox) m = eMail_None;
}

void theGameState::ClearEventQueues() {
    ClearMail();
    ClearNotifications();
    g_Happenings.Clear();
}

void theGameState::ScheduleAwayLetter() {
    uint32_t now = PersistentNow();
    // A time still ahead is kept. Otherwise a draw of 5 sets the next letter 25 hours from now.
    if (NextAwayLetter != 0 && NextAwayLetter > now) return;
    int hours = qevRandom(16);
    NextAwayLetter = now + uint32_t(20 + hours) * kHour;
}

void theGameState::CheckAwayLetter() {
    uint32_t now = PersistentNow();
    if (NextAwayLetter == 0 || !(now > NextAwayLetter)) return;
    // NextAwayLetter is already past here, so ScheduleAwayLetter sets a new time. Without a
    // moved-out adult it becomes 0, which stops the checks until a letter is scheduled again.
    if (g_VillagerManager.RandomMovedOutAdult()) {
        AddMail(eMail_AwayLetter);
        ScheduleAwayLetter();
    } else {
        NextAwayLetter = 0;
    }
}

void theGameState::AddKitchenGarbage(int bags) {
    CGameFlagRecord& r = GameFlags[kKitchenGarbage];
    // Once the flag is set, further bags are ignored until EmptyKitchenGarbage. From 18, adding 3
    // gives 21, which reaches kGarbageFull and sets it.
    if (r.Flag) return;
    int64_t sum = int64_t(r.Value) + bags;  // a loaded count can be anything
    r.Value = int32_t(sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : sum));
    if (r.Value >= kGarbageFull) r.Flag = 1;
}

void theGameState::EmptyKitchenGarbage() {
    GameFlags[kKitchenGarbage].Value = 0;
    GameFlags[kKitchenGarbage].Flag = 0;
}

void theGameState::SetChoreFlag(int mine, int other) {
    uint32_t now = PersistentNow();
    // The run starts when the second of the two flags comes on, so this test must come before the
    // flag is set below. Repeating a chore already flagged only renews its hour.
    if (!GameFlags[mine].Flag && GameFlags[other].Flag) ChoreRunStart = now;
    GameFlags[mine].Flag = 1;
    GameFlags[mine].Value = int32_t(now / kHour);
}

void theGameState::SetChoreFlagA() { SetChoreFlag(kChoreA, kChoreB); }
void theGameState::SetChoreFlagB() { SetChoreFlag(kChoreB, kChoreA); }

void theGameState::UpdateChoreStreak() {
    uint32_t now = PersistentNow();
    // Whole hours are compared: a flag set in hour 1000 survives hour 1024 and falls in hour 1025.
    int64_t hour = now / kHour;
    for (int record : {kChoreA, kChoreB})
        if (hour - GameFlags[record].Value > 24) GameFlags[record].Flag = 0;
    if (GameFlags[kChoreA].Flag && GameFlags[kChoreB].Flag) {
        // The comparison keeps the unsigned subtraction from wrapping when the clock is behind the
        // start. 431999 seconds make 4 days, 432000 make 5.
        uint32_t days = now > ChoreRunStart ? (now - ChoreRunStart) / kDay : 0;
        if (days >= 5) ChoreStreakReached = 1;
    } else {
        // While either flag is off the start moves along with the clock, so a broken run counts
        // from zero again.
        ChoreRunStart = now;
    }
}
