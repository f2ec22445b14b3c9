/*
 * Keeps the food count between 0 and INT_MAX and turns elapsed game days into deliveries.
 * StartDelivery hands over the first day at once and sets the time from which DailyTick counts
 * further whole days. Both go through DeliverDays, which adds food, gives the food groups to the
 * villagers and reports goal progress.
 */
#include "core/CPantry.h"

#include <climits>

#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/hwBytes.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillagerManager.h"

int32_t CPantry::FoodUnits = 0;
uint8_t CPantry::Delivery = 0;
uint32_t CPantry::LastDelivery = 0;
uint8_t CPantry::FoodGroups[4] = {0, 0, 0, 0};

namespace {
constexpr uint32_t kDay = 86400;
constexpr int kGoalAllFoodGroups = 30;
constexpr int kGoalDelivery = 29;
}  // namespace

// Food is drawn anew in either case; keep preserves only the subscription and the food group
// flags.
void CPantry::Reset(bool keep) {
    int extra = qevRandom(50);
    FoodUnits = 50 + extra;
    if (!keep) {
        Delivery = 0;
        for (uint8_t& g : FoodGroups) g = 0;
    }
}

void CPantry::AddFood(int32_t units) {
    if (FoodUnits < 0) FoodUnits = 0;
    // The sum is made in 64 bits so that it cannot overflow before it is clamped.
    int64_t sum = int64_t(FoodUnits) + units;
    if (units < 0) {
        FoodUnits = sum < 0 ? 0 : int32_t(sum);
    } else {
        FoodUnits = sum > INT_MAX ? INT_MAX : int32_t(sum);
    }
}

void CPantry::SetFoodGroupFlag(int group) {
    if (group < 0 || group > 3) return;
    FoodGroups[group] = 1;
    if (FoodGroups[0] && FoodGroups[1] && FoodGroups[2] && FoodGroups[3])
        CGoalTracker::AddProgress(kGoalAllFoodGroups, 1);
}

void CPantry::DeliverDays(uint32_t days) {
    // The cap keeps the product within 32 bits: 4000000 * 500 is 2000000000, just below INT_MAX.
    AddFood(int32_t(days > 4000000u ? 4000000u : days) * 500);
    static const int kGroupOrder[4] = {0, 2, 1, 3};
    for (int g : kGroupOrder) g_VillagerManager.GiveFoodGroupToAll(g, false);
    CGoalTracker::AddProgress(kGoalDelivery, 1);
}

void CPantry::StartDelivery() {
    Delivery = 1;
    LastDelivery = CGameClock::Now();
    DeliverDays(1);
}

bool CPantry::IsDeliveryActive() {
    // The loaded game's pantry block can also switch the delivery on, so this query may change
    // Delivery.
    if (theGameState::HasInstance() && hwBytes::GetU32(theGameState::GetInstance()->PantryData.data(), 4) == 1)
        Delivery = 1;
    return Delivery != 0;
}

void CPantry::DailyTick() {
    if (FoodUnits < 0) FoodUnits = 0;
    if (!IsDeliveryActive()) return;
    uint32_t now = CGameClock::Now();
    // A clock at or behind the last delivery counts as no days, which avoids an unsigned wrap to a
    // huge number.
    uint32_t days = now > LastDelivery ? (now - LastDelivery) / kDay : 0;
    if (days == 0) return;
    DeliverDays(days);
    // Only whole days are added, so the remainder counts towards the next one. With LastDelivery 0
    // and the time at 216000, two days are delivered and 43200 seconds carry over.
    LastDelivery += days * kDay;
}

bool CPantry::SaveTo(hwBlocks::PantryBlock& block) {
    uint8_t* p = block.data();
    hwBytes::PutI32(p, 0, FoodUnits < 0 ? 0 : FoodUnits);
    hwBytes::PutU32(p, 4, Delivery ? 1u : 0u);
    hwBytes::PutU32(p, 8, LastDelivery);
    for (int g = 0; g < 4; ++g) hwBytes::PutU8(p, 12 + g, FoodGroups[g]);
    return true;
}

bool CPantry::LoadFrom(const hwBlocks::PantryBlock& block) {
    const uint8_t* p = block.data();
    FoodUnits = hwBytes::GetI32(p, 0);
    if (FoodUnits < 0) FoodUnits = 0;
    // Only a stored 1 means active; any other value loads as off.
    Delivery = hwBytes::GetU32(p, 4) == 1 ? 1 : 0;
    LastDelivery = hwBytes::GetU32(p, 8);
    for (int g = 0; g < 4; ++g) FoodGroups[g] = hwBytes::GetU8(p, 12 + g) ? 1 : 0;
    return true;
}
