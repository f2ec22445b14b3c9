// The press with an item in the hand: the trash can, the gloves, medicines, groceries
// and outfits. The items used on a villager's wants and the house are in ItemUseOn.cpp.
#include "ui/ItemUse.h"

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/eStringId.h"
#include "engine/qevTypes.h"
#include "ui/ItemUseSteps.h"
#include "ui/menus/theDiagnosisDialog.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"

namespace ItemUse {

using namespace steps;

namespace {

constexpr int kFirstMedicine = 24, kLastSymptomMedicine = 29;
constexpr int kPenicillin = 30, kVancomycin = 31, kBabyBoost = 32, kDoctorConsultation = 33;
constexpr int kFirstGroceries = 4, kFirstOrganics = 8, kLastGroceries = 11;
constexpr int kGroceriesOnCounterSlot = 4;
constexpr int kSleepAnyBedAge = 281;  // from here on any bed will do

constexpr qevRect kKitchen{1231, 1220, 1363, 1300};

// All four edges count as inside.
bool InRect(const qevRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// Items 18 to 23 are in neither range nor in any later branch of ApplyItem, so a press with one of
// them away from the trash can does nothing.
bool UsedOnVillagerOrHouse(int item) { return (item >= 12 && item <= 17) || (item >= 34 && item <= 72); }

// The household member under the pressed screen point, not selected; -1 for none.
int VillagerUnder(int screenX, int screenY) { return g_VillagerManager.PickAt(screenX, screenY, false, false); }

void SelectVillager(int slot) { g_VillagerManager.SelectSlot(slot); }

// Medicines 24..29 each treat one symptom; the table gives the steps of a cure.
void UseSymptomMedicine(int item, CVillager& v) {
    // Relies on the symptoms being numbered in the order of their medicines: 24 maps to the sore
    // throat, 27 to the third symptom after it.
    const int symptom = item - kFirstMedicine + eSymptom_SoreThroat;
    CVillagerStats& st = v.Stats;
    // The wrong medicine is already used up by now. It earns no goal progress, and 25 and 27 still
    // have their side effects.
    if (!st.Symptoms[symptom]) {
        ClearPlan(v);
        Start(v, eBehavior_ShakingHead);
        if (item == 25) {
            st.AddBladder(70);
            st.AddEnergy(-10);
        } else if (item == 27) {
            st.AddEnergy(-20);
        }
        return;
    }
    CGoalTracker::AddProgress(32, 1);
    // Cleared here, not cured: the cure's own goal step would count this one twice.
    st.Symptoms[symptom] = 0;
    st.SymptomEnds[symptom] = 0;
    ClearPlan(v);
    CPlan& plan = v.Plan;
    switch (item) {
        case 24:
            Hops(v, 2, 15);
            plan.AddHungerDown(3);
            plan.AddMoodUp(10);
            Wave(v);
            break;
        case 25:
            plan.AddBladderUp(25);
            plan.AddHungerDown(10);
            Wave(v);
            break;
        case 27:
            plan.AddAnimByName(3, "HeadUpOpenE", false, 0.0f);
            plan.AddEnergyDown(15);
            plan.StartStep(v);
            break;
        case 29:
            Hops(v, 2, 15);
            plan.AddEnergyUp(5);
            Wave(v);
            break;
        default:  // 26 and 28
            Hops(v, 2, 15);
            Wave(v);
            break;
    }
}

void UseAntibiotic(int item, CVillager& v) {
    CVillagerStats& st = v.Stats;
    if (item == kPenicillin) {
        // The goal is counted before the flag is cleared, so only a real infection counts.
        if (st.MildInfection) CGoalTracker::AddProgress(33, 1);
        st.MildInfection = 0;
        st.SetEnergy(15);
        st.AddBladder(30);
        // The limit keeps the loss of 3 from using up the health: 11 drops to 8, while 10 or less
        // is left alone. The stronger medicine below works alike, 13 dropping to 3.
        if (st.Health > 10) st.AddHealth(-3, eDeathCause_Illness);
    } else {
        if (st.SevereInfection) CGoalTracker::AddProgress(34, 1);
        // Vancomycin clears the mild infection too, but only a severe one counts towards its goal.
        st.MildInfection = 0;
        st.SevereInfection = 0;
        st.SetEnergy(5);
        st.SetBladder(80);
        if (st.Health > 12) st.AddHealth(-10, eDeathCause_Illness);
    }
    ClearPlan(v);
    v.Plan.AddIdle(item == kPenicillin ? 5 : 15, 2);
    Start(v, v.Identity.Age < kSleepAnyBedAge ? eBehavior_GettingSomeSleep : eBehavior_GettingSomeSleepAnyBed);
}

void UseBabyBoost(CVillager& v) {
    ClearPlan(v);
    Hops(v, 7, 15);
    // Adds a quarter of the distance to 102, so repeated doses give less: 13 at a fertility of 50,
    // 3 at 90.
    v.Stats.AddFertility((102 - v.Stats.Fertility) / 4);
    Wave(v);
}

// Grains 0, meats 1, dairy 2, fruits and vegetables 3.
int FoodGroupOf(int item) {
    // Ordinary groceries 4 to 7 and organic ones 8 to 11 run through the groups in the same order,
    // so 4 and 8 both give grains.
    switch ((item - kFirstGroceries) % 4) {
        case 0: return eFoodGroup_Grains;
        case 1: return eFoodGroup_Dairy;
        case 2: return eFoodGroup_Meats;
        default: return eFoodGroup_FruitsAndVegetables;
    }
}

void UseGroceries(int item, int worldX, int worldY) {
    // Tested on the world point and before Consume, so groceries pressed elsewhere are not used
    // up.
    if (!InRect(kKitchen, worldX, worldY)) {
        CNoticeLine::ShowString(eString_GroceriesOnlyInKitchen, -1);
        return;
    }
    Consume();
    const int group = FoodGroupOf(item);
    const bool organic = item >= kFirstOrganics;
    g_VillagerManager.GiveFoodGroupToAll(group, organic);
    // One random member is checked, after the new group was given to all, so this delivery can
    // complete the set.
    if (CVillager* someone = g_VillagerManager.RandomFamilyMember(7, -1, nullptr))
        if (someone->Stats.CountFoodGroups() >= eFoodGroup_NumberOf) CGoalTracker::AddProgress(29, 1);
    if (organic) CPantry::SetFoodGroupFlag(group);
    CPantry::AddFood(organic ? 250 : 150);
    // Checked after the food is added, so the delivery that reaches 1000 counts.
    if (CPantry::FoodUnits >= 1000) CGoalTracker::AddProgress(28, 1);
    g_VillagerManager.GroupStartBehavior(eBehavior_PuttingAwayGroceries, CVillagerManager::kNoAgeBound,
                                         CVillagerManager::kNoAgeBound, -1, nullptr, 1);
    // Turns the item into an odd number, one per kind: 4 gives 7, 11 gives 21.
    CEnvironment::ActivateGroceries(kGroceriesOnCounterSlot, 2 * item - 1);
}

void UseOutfit(int item, int villager) {
    // Each refusal returns before Consume, so an outfit that does not fit stays in the hand.
    if (villager == -1) {
        CNoticeLine::ShowString(eString_NobodyHere, -1);
        return;
    }
    CVillager& v = g_VillagerManager.GetVillager(villager);
    const bool female = v.Identity.Gender == eGender_Female;
    if (female && item == CItemBelt::kMaleOutfit) {
        CNoticeLine::ShowString(eString_OutfitForBoy, -1);
        return;
    }
    if (!female && item == CItemBelt::kFemaleOutfit) {
        CNoticeLine::ShowString(eString_OutfitForGirl, -1);
        return;
    }
    SelectVillager(villager);
    v.Identity.Outfit = CInventory::GetOutfitVariant(item);
    ClearPlan(v);
    Start(v, eBehavior_CheckingNewOutfit);
    Consume();
}

}  // namespace

void ApplyPress(IItemUseHost& host, int screenX, int screenY) {
    // Happens on every press, even with an empty hand; the item branches then select the villager
    // they act on.
    g_VillagerManager.DeselectAll();
    if (!g_ItemBelt.IsHolding()) {
        g_Camera.Stop();
        return;
    }
    const int item = g_ItemBelt.GetItemInUse();
    // An item that is held but not yet in use comes back as 0, and the press does nothing more.
    if (item == 0) return;
    ApplyItem(host, item, screenX, screenY, screenX + g_Camera.ScrollX, screenY + g_Camera.ScrollY);
}

void ApplyItem(IItemUseHost& host, int item, int screenX, int screenY, int worldX, int worldY) {
    if (item == 0) return;
    const bool glove = item == CItemBelt::kPraisingGlove || item == CItemBelt::kScoldingGlove;
    // Comes before all item branches, so over the trash can an item is offered for throwing out
    // and not applied. The gloves skip the test and work there as anywhere.
    if (!glove && g_CollisionMap.GetHotspot(worldX, worldY) == kTrashCanHotspot) {
        host.AskThrowOutItem();
        return;
    }
    if (item == CItemBelt::kPraisingGlove) {
        host.UsePraisingGlove(screenX, screenY);
        return;
    }
    if (item == CItemBelt::kScoldingGlove) {
        host.UseScoldingGlove(screenX, screenY);
        return;
    }
    if (UsedOnVillagerOrHouse(item)) {
        // The villager may be -1 here and is passed on as it is, since some of these items are
        // meant for the house.
        UseItemOn(host, VillagerUnder(screenX, screenY), item, worldX, worldY);
        return;
    }
    if (item >= kFirstMedicine && item <= kLastSymptomMedicine) {
        const int slot = VillagerUnder(screenX, screenY);
        if (slot == -1) return;  // the medicine stays in the hand
        SelectVillager(slot);
        // The item is used up before its effect, so a medicine that does not suit the villager is
        // spent as well.
        ConsumeAndRelease();
        UseSymptomMedicine(item, g_VillagerManager.GetVillager(slot));
        return;
    }
    if (item == kPenicillin || item == kVancomycin) {
        const int slot = VillagerUnder(screenX, screenY);
        if (slot == -1) return;
        SelectVillager(slot);
        ConsumeAndRelease();
        UseAntibiotic(item, g_VillagerManager.GetVillager(slot));
        return;
    }
    if (item == kBabyBoost) {
        const int slot = VillagerUnder(screenX, screenY);
        if (slot == -1) return;
        CVillager& v = g_VillagerManager.GetVillager(slot);
        // Tested before the selection and Consume, so a refused villager costs nothing.
        if (v.Career.Category() == 0) return;
        SelectVillager(slot);
        ConsumeAndRelease();
        UseBabyBoost(v);
        return;
    }
    if (item == kDoctorConsultation) {
        const int slot = VillagerUnder(screenX, screenY);
        if (slot == -1) return;
        SelectVillager(slot);
        // The consultation is spent before the dialog opens, whatever comes of the dialog.
        Consume();
        RunDiagnosisDialog(host.ItemUseScene(), g_VillagerManager.GetVillager(slot));
        return;
    }
    if (item >= kFirstGroceries && item <= kLastGroceries) {
        UseGroceries(item, worldX, worldY);
        return;
    }
    if (item == CItemBelt::kMaleOutfit || item == CItemBelt::kFemaleOutfit) {
        UseOutfit(item, VillagerUnder(screenX, screenY));
        return;
    }
}

void TriplePraise(IItemUseHost& host, CVillager& v) {
    for (int i = 0; i < 3; ++i) {
        // Both values are cleared before each round, so no praise is judged as a repeat of the one
        // before. The clearing after the loop does the same for the player's next praise.
        v.Stats.LastPraised = 0;
        v.Stats.PraiseRepeats = 0;
        host.PraiseVillager(v);
    }
    v.Stats.LastPraised = 0;
    v.Stats.PraiseRepeats = 0;
}

}  // namespace ItemUse
