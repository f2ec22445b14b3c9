/*
 * Gives the events one place to reach the villagers, bank, pantry and item belt. Most functions
 * forward a single call with fixed arguments; the longer ones choose a parent, act out the mail
 * reader's reaction or stop construction work.
 */
#include "events/EventRules.h"

#include "core/CBankAccount.h"
#include "core/CPantry.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CItemBelt.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "world/CEnvironment.h"

namespace EventRules {

CVillager* Member(int mask) { return g_VillagerManager.RandomFamilyMember(mask, -1, nullptr); }

CVillager* WorkingParent() {
    // The draw settles only who is asked first. The other parent is the fallback, so null means
    // that neither was found.
    const bool motherFirst = qevRandom(100) >= 50;
    CVillager* first = motherFirst ? g_VillagerManager.FindWorkingMother() : g_VillagerManager.FindWorkingFather();
    if (first) return first;
    return motherFirst ? g_VillagerManager.FindWorkingFather() : g_VillagerManager.FindWorkingMother();
}

double BalanceAfterInterest() {
    CBankAccount::ApplyDailyInterest();
    return CBankAccount::GetBalance();
}

void Pay(int coins) { CBankAccount::AddMoney(float(coins), true); }

void StartGroup(int behavior, int minAge, int maxAge) {
    g_VillagerManager.GroupStartBehavior(behavior, minAge, maxAge, -1, nullptr, 0);
}

int FoodUnits() { return CPantry::FoodUnits > 0 ? CPantry::FoodUnits : 0; }

bool ItemBeltHasFreeSlot() { return g_ItemBelt.HasFreeSlot(); }
void AddToItemBelt(int item, int count) { g_ItemBelt.AddItem(item, count); }

void ReaderReacts(eReaction reaction) {
    CVillager* reader = g_VillagerManager.FirstDoing(eBehavior_ReadingEmail);
    if (!reader) return;
    CPlan& plan = reader->Plan;
    // The old plan has to go before new steps are added, and StartStep at the end sets the new one
    // going.
    plan.Clear(*reader, false);
    const bool cornerA = reaction == eSighA || reaction == eCheerA;
    const int speed = reaction == eSighA ? 200 : 240;
    // Adds 0 to 2 to each coordinate, so the first corner's x lies between 995 and 997.
    const int dx = qevRandom(3);
    const int dy = qevRandom(3);
    if (cornerA)
        plan.AddWalkTo(995 + dx, 1307 + dy, speed, 0);
    else
        plan.AddWalkTo(1604 + dx, 970 + dy, speed, 0);
    if (reaction == eSighA || reaction == eSighB) {
        plan.AddAnimByName(3, "Sigh", false, 1.0f);
    } else {
        for (int i = 0; i < 3; ++i) {
            // Three hops, each with its own height from 5 to 9.
            const int height = 5 + qevRandom(5);
            plan.AddHop(height);
        }
        plan.AddAnimByName(2, "Cheer", false, 1.0f);
    }
    plan.StartStep(*reader);
}

void EndRunningConstruction() {
    // The working crew writes its slot into the construction place of the house.
    constexpr int kConstructionPlace = 48;
    // -1 means that no crew is at work. Otherwise every state in the list is switched off, without
    // asking which one is active.
    if (theGameState::GetInstance()->ActivitySlots[kConstructionPlace] == -1) return;
    static const int kWorkStates[] = {61, 68, 69, 65, 66, 67, 64, 63, 62, 70};
    for (int slot : kWorkStates) CEnvironment::Deactivate(slot);
}

}  // namespace EventRules
