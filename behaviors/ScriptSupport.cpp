#include "behaviors/ScriptSupport.h"

#include "behaviors/ActivitySlotIds.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"

static_assert(theGameState::kActivitySlots == eActivitySlot_NumberOf, "51 activity slots");

namespace Behavior {

bool IsFemale(const CVillager& v) { return v.Identity.Gender == eGender_Female; }

int NonNegativeMod(int a, int n) {
    if (n <= 0) return 0;
    const int r = a % n;
    return r < 0 ? r + n : r;
}

void SetCaption(CVillager& v, int stringId) {
    qevStrCopyN(v.ActivityText, CTextResources::GetInstance()->GetString(stringId),
                CVillager::kActivityTextSize - 1);
}

int ChooseFreeSlot(int first, int count, int preferred) {
    const int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    for (int i = 0; i < count; ++i) {
        const int slot = first + NonNegativeMod(preferred + i, count);
        if (slot >= 0 && slot < eActivitySlot_NumberOf && slots[slot] == kActivitySlotFree) return slot;
    }
    return -1;
}

int PreferredAlternative(const CVillager& v, int count) {
    // Computed in 64 bits: a damaged record's NameIndex must not overflow the sum.
    const long long sum = static_cast<long long>(v.Identity.NameIndex) + 10;
    if (count <= 0) return 0;
    const long long r = sum % count;
    return static_cast<int>(r < 0 ? r + count : r);
}

int FirstEmptyStep(const CPlan& plan) {
    for (int i = 0; i < CPlan::kMaxSteps; ++i)
        if (plan.Steps[i].Opcode == ePlanStep_None) return i;
    return CPlan::kMaxSteps;
}

void DropStepsFrom(CPlan& plan, int index) {
    for (int i = index < 0 ? 0 : index; i < CPlan::kMaxSteps; ++i) {
        plan.Steps[i].Opcode = ePlanStep_None;
        plan.Steps[i].Time = 0;
    }
}

bool WalkToZone(CVillager& v, int zone, int speed) {
    const int at = FirstEmptyStep(v.Plan);
    if (v.Plan.AddWalkToSpot(zone, speed, 0, false)) return true;
    // The builder queues a walk to (0, 0) when the zone has no free cell: take it back.
    if (at < CPlan::kMaxSteps && v.Plan.Steps[at].Opcode == ePlanStep_WalkTo) DropStepsFrom(v.Plan, at);
    return false;
}

int RefusalVoice(const CVillager& v) {
    if (IsFemale(v)) return eSound_Femaleno_First + NonNegativeMod(v.Identity.NameIndex, 11);
    return eSound_Maleno_First + NonNegativeMod(v.Identity.NameIndex, 10);
}

}  // namespace Behavior

int RandomDishProp(const CVillager& v) {
    // Category 0 is always allowed; 1 needs food group 2, 2 group 1 and 3 group 3.
    static const int kGroupOfCategory[4] = {-1, 2, 1, 3};
    static const int kDishes0[5] = {10, 31, 65, 66, 67};
    static const int kDishes1[3] = {68, 69, 70};
    static const int kDishes2[6] = {8, 9, 77, 71, 72, 73};
    static const int kDishes3[6] = {13, 74, 14, 75, 76, -1};  // the sixth outcome puts the prop down
    // A real generator finds an allowed category long before this; a scripted one that
    // never does would otherwise hang here.
    constexpr int kMaxDraws = 64;

    int category = 0;
    bool allowed = false;
    for (int draw = 0; draw < kMaxDraws && !allowed; ++draw) {
        category = qevRandom(4);
        const int group = kGroupOfCategory[category];
        allowed = group < 0 || v.Stats.FoodGroups[group] != 0;
    }
    if (!allowed) category = 0;

    switch (category) {
    case 1: return kDishes1[qevRandom(3)];
    case 2: return kDishes2[qevRandom(6)];
    case 3: return kDishes3[qevRandom(6)];
    default: return kDishes0[qevRandom(5)];
    }
}
