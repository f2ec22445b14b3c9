/*
 * Decides whether an event may happen now, and to whom. Each rule stores the person it picked in
 * the event and returns the verdict; stricter rules call a simpler one and add a test. Rules that
 * look at money go through BalanceAfterInterest, which credits due interest as a side effect, so
 * the order of the calls matters.
 */
#include "events/EventBases.h"

#include "core/CInventory.h"
#include "core/CStoreCatalog.h"
#include "engine/qevUtil.h"
#include "events/EventRules.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "world/CHouseObjects.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace {
constexpr double kRich = 750.0;
constexpr int kMaxWeeds = 5;
constexpr int kBabyAge = 100;
}  // namespace

// Multiplies before dividing to lose only the last fraction: a price of 5001 gives 15003 / 4 =
// 3750.
int EPACleanupPrice() { return CStoreCatalog::GetPrice(kBedroom1) * 3 / 4; }

namespace EventRule {

using namespace EventRules;

bool Always(CIslandEvent& e) {
    // The event object is reused, so a villager left from an earlier showing has to be cleared.
    e.Villager = nullptr;
    return true;
}

bool Working(CIslandEvent& e) {
    e.Villager = Member(kWorkingAdults);
    return e.Villager != nullptr;
}

bool WorkingAlone(CIslandEvent& e) { return Working(e) && g_VillagerManager.CountPopulation() == 1; }

bool Working750(CIslandEvent& e) {
    // The result is not tested here, so that the interest is credited even when nobody qualifies;
    // joining the two with && would skip it.
    Working(e);
    const double balance = BalanceAfterInterest();
    return balance >= kRich && e.Villager != nullptr;
}

bool Working750Half(CIslandEvent& e) {
    if (!Working750(e)) return false;
    // The draw is made only once the other conditions hold; 50 to 99 pass.
    return qevRandom(100) >= 50;
}

bool NoSpam(CIslandEvent& e) {
    e.Villager = nullptr;
    return !CInventory::Has(kAntiSpamSoftware);
}

bool NoSpamWorking(CIslandEvent& e) { return NoSpam(e) && Working(e); }

bool ClearSky(CIslandEvent& e) {
    e.Villager = nullptr;
    return g_Weather.Kind == eWeather_Clear || g_Weather.Kind == eWeather_Sunbeams;
}

bool WorkingWithTV(CIslandEvent& e) { return Working(e) && CHouseObjects::OwnsPlacedItem(kFlatScreenTV); }

bool WorkingFewWeeds(CIslandEvent& e) { return Working(e) && g_CollectableItem.WeedCount <= kMaxWeeds; }

bool Anyone(CIslandEvent& e) {
    e.Villager = Member(kAnyone);
    return e.Villager != nullptr;
}

bool AnyoneBelt(CIslandEvent& e) { return Anyone(e) && ItemBeltHasFreeSlot(); }

bool Rich(CIslandEvent& e) {
    e.Villager = nullptr;
    return BalanceAfterInterest() >= kRich;
}

bool RichKids(CIslandEvent& e) { return Rich(e) && g_VillagerManager.CountDependants() > 0; }

bool RichWeeds(CIslandEvent& e) { return Rich(e) && g_CollectableItem.WeedCount > 0; }

bool Crowd(CIslandEvent& e) {
    e.Villager = nullptr;
    return g_VillagerManager.CountPopulation() > 1;
}

bool Grown(CIslandEvent& e) {
    e.Villager = Member(kGrown);
    return e.Villager != nullptr;
}

bool GrownKids(CIslandEvent& e) { return Grown(e) && g_VillagerManager.CountDependants() >= 2; }

bool Child(CIslandEvent& e) {
    e.Villager = Member(kChildren);
    return e.Villager != nullptr;
}

bool Parent(CIslandEvent& e) {
    e.Villager = WorkingParent();
    return e.Villager != nullptr;
}

// The balance must exceed the sum: with coins at 100, a balance of 100 fails, whereas Rich accepts
// exactly 750.
bool ParentAbove(CIslandEvent& e, int coins) {
    Parent(e);
    const double balance = BalanceAfterInterest();
    return e.Villager != nullptr && balance > double(coins);
}

bool Lotto(CIslandEvent& e) {
    Anyone(e);
    const double balance = BalanceAfterInterest();
    return e.Villager != nullptr && balance > 21.0;
}

bool Orphan(CIslandEvent& e) { return Anyone(e) && g_FamilyTree.FreeChildSlots() >= 1; }

bool Baby(CIslandEventChoiceAB& e) {
    Grown(e);
    CIslandEventChoiceAB& choice = e;
    const int slot = g_VillagerManager.RandomFamilySlotBy(-1, kBabyAge);
    // Goes into the choice event's own field, not SecondVillager. It is rewritten even when no
    // grown-up was found, so no baby from an earlier showing remains.
    choice.ChoiceSecondVillager = slot != -1 ? &g_VillagerManager.GetFamilyMember(slot) : nullptr;
    return e.Villager != nullptr && choice.ChoiceSecondVillager != nullptr;
}

bool EPA(CIslandEvent& e) {
    Anyone(e);
    const double balance = BalanceAfterInterest();
    // Having exactly the price is enough, but a household that already owns the bedroom is ruled
    // out.
    return e.Villager != nullptr && balance >= double(EPACleanupPrice()) && !CInventory::Has(kBedroom1);
}

}  // namespace EventRule
