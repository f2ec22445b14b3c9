// The villager manager: the 37 records and the scratch record, the household's questions,
// random choices, hit tests, selection, group operations, the makers, the visitors, the
// per-frame update and the household's save.
#include "villagers/CVillagerManager.h"

#include <cstdio>
#include <cstring>

#include "core/CTextResources.h"
#include "devtools/CDebugText.h"
#include "core/theGameState.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "villagers/CSavedVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/eLifeStage.h"
#include "world/CCamera.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CHouseCritters.h"

// Keeps the villagers in one fixed array in which the slot number is the identity: household
// members come first, hired visitors after them. Queries, random choices and group operations scan
// the household slots in order and filter them with the small predicates below, so a change to a
// predicate reaches many methods. Makers claim a free slot, fill the record and return the slot
// number, while SpawnVisitors overwrites the fixed visitor slots. Selection is held both as flags
// on the records and as a slot number in theGameState, which also holds the baby reservations and
// the activity places. ResetAll fetches the screen and text pointers, and Load runs it before
// filling the household.
CVillagerManager g_VillagerManager;

namespace {

constexpr int kRunAwayCaption = 1940;  // "Running away"
// One day in seconds, added to the elapsed time to get a food group's end.
constexpr int kFoodGroupSeconds = 86400;
constexpr int kScareRadius = 150;
constexpr int kHitMargin = 10;       // the widened sprite box of the hit tests
constexpr int kChildPickReach = 18;  // px above the sprite box a child can be picked at
constexpr int kAdultPickReach = 14;

theGameState& State() { return *theGameState::GetInstance(); }

bool IsLiving(const CVillager& v) { return v.Stats.Health >= 1; }
// A member who moved out keeps InUse set, so the slot stays taken although the person is no longer
// at home. Health is not looked at here: a dead member still counts as present, and callers that
// need the living use IsLivingMember.
bool IsPresentRecord(const CVillager& v) { return v.InUse && !v.MovedOut; }
bool IsLivingMember(const CVillager& v) { return IsPresentRecord(v) && IsLiving(v); }
bool HasCareer(const CVillager& v) { return v.Career.Category() != eCareerCategory_None; }
bool IsPregnant(const CVillager& v) { return v.Stats.PregnancyStart != 0; }
// Gender -1 accepts either gender.
bool GenderMatches(const CVillager& v, int gender) { return gender == -1 || v.Identity.Gender == gender; }

// Tests a world point against the sprite box grown by the margin on each side, edges included.
// With PosX 100 and a width of 40, x from 90 to 150 is a hit.
bool WidenedBoxHolds(const CVillager& v, int x, int y) {
    const CSpriteSize size = v.SpriteSize();
    return x >= v.PosX - kHitMargin && x <= v.PosX + size.Width + kHitMargin && y >= v.PosY - kHitMargin &&
           y <= v.PosY + size.Height + kHitMargin;
}

// Household members by the mask of RandomFamilyMember: bit 1 children, bit 2 working
// adults, bit 4 elders; 7 takes everybody.
bool InMemberGroups(const CVillager& v, int mask) {
    // Mask 7 is wider than its three bits together: an adult below elder age who has no career, or
    // who is pregnant, matches no single bit and is admitted only here. An elder with a career
    // matches both bit 2 and bit 4.
    if (mask == 7) return true;
    const int age = v.Identity.Age;
    if ((mask & 1) && age < eAge_Adult) return true;
    if ((mask & 2) && age >= eAge_Adult && HasCareer(v) && !IsPregnant(v)) return true;
    if ((mask & 4) && age >= eAge_Elder) return true;
    return false;
}

// The age groups of MoveGroupTo: bit 1 children, bit 2 adults below elder age, bit 4 elders.
bool InAgeGroups(const CVillager& v, int mask) {
    const int age = v.Identity.Age;
    if ((mask & 1) && age < eAge_Adult) return true;
    if ((mask & 2) && age >= eAge_Adult && age < eAge_Elder) return true;
    if ((mask & 4) && age >= eAge_Elder) return true;
    return false;
}

void DropPlan(CVillager& v) { v.Plan.Clear(v, false); }

void StartPlain(CVillager& v, int behavior) { v.StartBehavior(behavior, nullptr); }

}  // namespace

// The scratch record gets index -1, which matches no real slot, so code comparing or checking
// indexes can tell it from a villager.
CVillagerManager::CVillagerManager() {
    for (int i = 0; i < kSlots; ++i) Villagers[i].SlotIndex = i;
    Scratch.SlotIndex = -1;
    WakePoint = qevPoint{};
    WakeDirection = 0;
    WakeFreeSpot = qevPoint{};
}

// Clears the visitors and the scratch record as well as the household. SlotIndex is written after
// Reset so that the index holds whatever Reset does to the field.
void CVillagerManager::ResetAll() {
    Screen = qevScreen::Get();
    Texts = CTextResources::GetInstance();
    for (int i = 0; i < kSlots; ++i) {
        Villagers[i].Reset();
        Villagers[i].SlotIndex = i;
    }
    Scratch.Reset();
    Scratch.SlotIndex = -1;
    MatingPartners[0] = MatingPartners[1] = -1;
}

// Leaves the visitor slots and the scratch record as they are, and forgets the mating couple
// because its slot numbers refer to records that are now empty.
void CVillagerManager::ResetFamily() {
    for (int i = 0; i < kFamilySlots; ++i) {
        Villagers[i].Reset();
        Villagers[i].SlotIndex = i;
    }
    MatingPartners[0] = MatingPartners[1] = -1;
}

bool CVillagerManager::Save(hwBlocks::VillagersBlock& block) const {
    // The block has a fixed size, so a change to CSavedVillager that alters its size stops the
    // build here instead of overrunning or underfilling the block.
    static_assert(sizeof(CSavedVillager) * kFamilySlots == hwBlocks::kVillagersSize, "villagers block");
    for (int i = 0; i < kFamilySlots; ++i) {
        CSavedVillager saved;
        Villagers[i].Save(saved);
        // Records lie back to back in slot order, number i at byte i times the record size. Load
        // reads them from the same offsets, so the two loops must change together.
        std::memcpy(block.data() + size_t(i) * sizeof saved, &saved, sizeof saved);
    }
    return true;
}

bool CVillagerManager::Load(const hwBlocks::VillagersBlock& block) {
    // Resetting first also empties the visitor slots, which the block does not hold, and clears
    // the mating couple left from the previous household.
    ResetAll();
    for (int i = 0; i < kFamilySlots; ++i) {
        CSavedVillager saved;
        std::memcpy(&saved, block.data() + size_t(i) * sizeof saved, sizeof saved);
        Villagers[i].Load(saved);
        Villagers[i].SlotIndex = i;
    }
    return true;
}

// Lookups.

CVillager& CVillagerManager::GetVillager(int slot) {
    // A bad slot yields the scratch record instead of a null, so callers can use the reference
    // without a check. Writes made through it land in that one shared record and stay there until
    // it is reset.
    if (slot < 0 || slot >= kSlots) return Scratch;
    return Villagers[slot];
}

CVillager& CVillagerManager::GetFamilyMember(int slot) {
    // Visitor slots 30 to 36 count as bad here and also give the scratch record.
    if (slot < 0 || slot >= kFamilySlots) return Scratch;
    return Villagers[slot];
}

qevPoint CVillagerManager::GetVillagerPosition(int slot) {
    const CVillager& v = GetVillager(slot);
    return qevPoint{v.PosX, v.PosY};
}

CVillager* CVillagerManager::GetSelected() {
    for (int i = 0; i < kFamilySlots; ++i)
        if (Villagers[i].IsSelected) return &Villagers[i];
    return nullptr;
}

// The range test stands before the array access and must stay there, since the slot may be out of
// bounds. Without includeVisitors, slots from 30 up are reported as absent.
bool CVillagerManager::IsPresent(int slot, bool includeVisitors) {
    const int end = includeVisitors ? kSlots : kFamilySlots;
    return slot >= 0 && slot < end && IsPresentRecord(Villagers[slot]);
}

namespace {

// The lowest slot wins when several members qualify, so the answer stays the same from call to
// call while the records do not change.
CVillager* FirstWorkingOf(CVillager* villagers, int gender) {
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) {
        CVillager& v = villagers[i];
        if (IsLivingMember(v) && HasCareer(v) && v.Identity.Gender == gender) return &v;
    }
    return nullptr;
}

}  // namespace

CVillager* CVillagerManager::FindWorkingMother() { return FirstWorkingOf(Villagers, eGender_Female); }

CVillager* CVillagerManager::FindWorkingFather() { return FirstWorkingOf(Villagers, eGender_Male); }

CVillager* CVillagerManager::FirstDoing(int behavior) {
    for (int i = 0; i < kFamilySlots; ++i)
        if (IsPresentRecord(Villagers[i]) && Villagers[i].CurrentBehavior == behavior) return &Villagers[i];
    return nullptr;
}

// The random form makes two passes, counting the matches and then walking to the chosen one, and
// reports the number in count. The plain form takes the lowest matching slot and writes count only
// when there is no match, setting it to 0.
CVillager* CVillagerManager::FindByBehavior(int behavior, bool random, int32_t& count) {
    if (!random) {
        CVillager* first = FirstDoing(behavior);
        if (!first) count = 0;
        return first;
    }
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i)
        if (IsPresentRecord(Villagers[i]) && Villagers[i].CurrentBehavior == behavior) ++n;
    count = n;
    if (n == 0) return nullptr;
    int pick = qevRandom(n);
    for (int i = 0; i < kFamilySlots; ++i) {
        if (!IsPresentRecord(Villagers[i]) || Villagers[i].CurrentBehavior != behavior) continue;
        if (pick-- == 0) return &Villagers[i];
    }
    return nullptr;
}

// A slot is free when its record is not in use and no entry of ExpectedBabySlots names it. The
// second test keeps room for babies on the way, so a newcomer cannot take a place promised to one
// of them.
int CVillagerManager::FindFreeFamilySlot() {
    const theGameState& state = State();
    for (int i = 0; i < kFamilySlots; ++i) {
        if (Villagers[i].InUse) continue;
        bool reserved = false;
        for (int32_t baby : state.ExpectedBabySlots)
            if (baby == i) reserved = true;
        if (!reserved) return i;
    }
    return -1;
}

// Unborn babies are included: three living members, one of them pregnant with a BabyCount of 2,
// give 5. MovedOut is not tested, so living members who left the house still count.
int CVillagerManager::CountPopulation() {
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i) {
        const CVillager& v = Villagers[i];
        if (!v.InUse || v.Stats.Health <= 0) continue;
        ++n;
        if (IsPregnant(v)) n += v.Stats.BabyCount;
    }
    return n;
}

int CVillagerManager::CountAdults() {
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i)
        if (IsLivingMember(Villagers[i]) && Villagers[i].Identity.Age >= eAge_Adult) ++n;
    return n;
}

int CVillagerManager::CountPregnantAdults() {
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i) {
        const CVillager& v = Villagers[i];
        if (IsLivingMember(v) && v.Identity.Age >= eAge_Mating && IsPregnant(v)) ++n;
    }
    return n;
}

// Counts living members at home without a career and adds the unborn babies of the first working
// mother. Two careerless children and a working mother expecting one baby give 3.
int CVillagerManager::CountDependants() {
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i)
        if (IsLivingMember(Villagers[i]) && !HasCareer(Villagers[i])) ++n;
    const CVillager* mother = FindWorkingMother();
    if (mother && IsPregnant(*mother)) n += mother->Stats.BabyCount;
    return n;
}

// The two forms ask different questions: the pregnancy form looks only at the first working woman,
// the other looks for a living member at home without a career.
bool CVillagerManager::HasDependants(bool pregnancyForm) {
    if (pregnancyForm) {
        const CVillager* mother = FindWorkingMother();
        return mother && IsPregnant(*mother);
    }
    for (int i = 0; i < kFamilySlots; ++i)
        if (IsLivingMember(Villagers[i]) && !HasCareer(Villagers[i])) return true;
    return false;
}

bool CVillagerManager::IsPropCarried(int kind) {
    for (int i = 0; i < kFamilySlots; ++i)
        if (IsPresentRecord(Villagers[i]) && Villagers[i].Prop == kind) return true;
    return false;
}

// Examines the first sick member in slot order and returns that member's first symptom in the
// order listed, so a sore throat is reported before a cough. The result is -1 when nobody is sick
// or when this member has none of the five.
int CVillagerManager::ContagiousSymptom() {
    for (int i = 0; i < kFamilySlots; ++i) {
        const CVillager& v = Villagers[i];
        if (!IsPresentRecord(v) || !v.Stats.IsSick()) continue;
        for (int symptom :
             {eSymptom_SoreThroat, eSymptom_Cough, eSymptom_SkinRash, eSymptom_RunnyNose, eSymptom_StomachAche})
            if (v.Stats.Symptoms[symptom]) return symptom;
        return -1;
    }
    return -1;
}

// Random choices: uniform among the qualifying present living household members.

namespace {

template <class Test>
int RandomSlotWhere(CVillager* villagers, Test test, int32_t* count = nullptr) {
    int n = 0;
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i)
        if (IsLivingMember(villagers[i]) && test(villagers[i])) ++n;
    if (count) *count = n;
    if (n == 0) return -1;
    int pick = qevRandom(n);
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) {
        if (!IsLivingMember(villagers[i]) || !test(villagers[i])) continue;
        if (pick-- == 0) return i;
    }
    return -1;
}

}  // namespace

int CVillagerManager::RandomFamilySlot(bool adultsOnly) {
    return RandomSlotWhere(Villagers, [&](const CVillager& v) { return !adultsOnly || v.Identity.Age >= eAge_Adult; });
}

// maxAge is inclusive, while RandomChildSlot stops short of its bound.
int CVillagerManager::RandomFamilySlotBy(int gender, int maxAge) {
    return RandomSlotWhere(Villagers,
                           [&](const CVillager& v) { return GenderMatches(v, gender) && v.Identity.Age <= maxAge; });
}

int CVillagerManager::RandomChildSlot() {
    return RandomSlotWhere(Villagers, [](const CVillager& v) { return v.Identity.Age < eAge_Adult; });
}

CVillager* CVillagerManager::RandomFamilyMember(int mask, int gender, int32_t* count) {
    const int slot = RandomSlotWhere(
        Villagers, [&](const CVillager& v) { return GenderMatches(v, gender) && InMemberGroups(v, mask); }, count);
    return slot == -1 ? nullptr : &Villagers[slot];
}

// Has its own two passes because RandomSlotWhere admits only members still at home, which would
// reject everybody wanted here.
CVillager* CVillagerManager::RandomMovedOutAdult() {
    auto away = [](const CVillager& v) { return v.InUse && v.MovedOut && v.Identity.Age >= eAge_MoveOut; };
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i)
        if (away(Villagers[i])) ++n;
    if (n == 0) return nullptr;
    int pick = qevRandom(n);
    for (int i = 0; i < kFamilySlots; ++i) {
        if (!away(Villagers[i])) continue;
        if (pick-- == 0) return &Villagers[i];
    }
    return nullptr;
}

// Hit tests.

CVillager* CVillagerManager::FamilyMemberAt(int x, int y, int excludedSlot, bool includeDead) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (i == excludedSlot || !IsPresentRecord(v) || (!includeDead && !IsLiving(v))) continue;
        if (WidenedBoxHolds(v, x, y)) return &v;
    }
    return nullptr;
}

// Searches from the highest slot down and accepts a member whose current plan step is a pose. The
// asker is ruled out by address and by slot number, so passing a copy of the record does not make
// the villager its own partner.
CVillager* CVillagerManager::WaitingPartnerAt(int x, int y, const CVillager& asker) {
    for (int i = kFamilySlots - 1; i >= 0; --i) {
        CVillager& v = Villagers[i];
        if (&v == &asker || i == asker.SlotIndex || !IsPresentRecord(v)) continue;
        if (WidenedBoxHolds(v, x, y) && v.Plan.Steps[0].Opcode == ePlanStep_Pose) return &v;
    }
    return nullptr;
}

// The old selection is dropped before the search, so a click on empty ground deselects even though
// it returns -1.
int CVillagerManager::PickAt(int screenX, int screenY, bool select, bool includeVisitors) {
    DeselectAll();
    const int found = FindAt(screenX, screenY, includeVisitors);
    if (found != -1 && select) Villagers[found].IsSelected = 1;
    return found;
}

// Among overlapping villagers the one whose feet are lowest on the screen wins: feet at y 420 beat
// feet at y 400. Dead members and spirit copies cannot be picked.
int CVillagerManager::FindAt(int screenX, int screenY, bool includeVisitors) {
    int found = -1;
    int foundFeetY = 0;
    for (int i = (includeVisitors ? kSlots : kFamilySlots) - 1; i >= 0; --i) {
        const CVillager& v = Villagers[i];
        if (!IsLivingMember(v) || v.IsSpiritCopy) continue;
        // Positions are world coordinates; subtracting the camera scroll brings them into the
        // space of the screen point.
        const int sx = v.PosX - g_Camera.ScrollX;
        const int sy = v.PosY - g_Camera.ScrollY;
        const CSpriteSize size = v.SpriteSize();
        const int reach = v.Identity.Age < eAge_Adult ? kChildPickReach : kAdultPickReach;
        // The box is extended upwards only, by 18 pixels for children and 14 for adults; the sides
        // and the bottom stay exact.
        if (screenX < sx || screenX > sx + size.Width || screenY < sy - reach || screenY > sy + size.Height) continue;
        const int feetY = v.GetFeetPosition().y;
        // Equal feet keep the higher slot, found first.
        if (found == -1 || feetY > foundFeetY) {
            found = i;
            foundFeetY = feetY;
        }
    }
    return found;
}

// Selection.

void CVillagerManager::DeselectAll() {
    for (CVillager& v : Villagers) {
        v.IsSelected = 0;
        v.IsHeld = 0;
    }
    State().SelectedVillager = -1;
}

void CVillagerManager::Select(CVillager& villager) {
    // The index is range-checked before it is used, and the address comparison then rejects a copy
    // that carries a valid slot number but is not the stored record.
    if (villager.SlotIndex < 0 || villager.SlotIndex >= kFamilySlots || &Villagers[villager.SlotIndex] != &villager)
        return;  // the scratch record or a visitor: nothing to select
    for (int i = 0; i < kFamilySlots; ++i) Villagers[i].IsSelected = &Villagers[i] == &villager ? 1 : 0;
    State().SelectedVillager = villager.SlotIndex;
}

void CVillagerManager::SelectSlot(int slot) {
    if (slot < 0 || slot >= kFamilySlots) return;
    Select(Villagers[slot]);
}

// Group operations on present living household members.

void CVillagerManager::InfectFamily(int symptom, int percent) {
    if (symptom < 0 || symptom >= eSymptom_NumberOf) return;
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsLivingMember(v)) continue;
        int roll = qevRandom(100);
        if (roll < percent) v.Stats.StartSymptom(symptom);
    }
}

// adultsOnly is measured against eAge_AdultGroup, not the eAge_Adult used by most tests here;
// AddMoodToAll does the same.
void CVillagerManager::AddEnergyToAll(int delta, bool adultsOnly) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (IsLivingMember(v) && (!adultsOnly || v.Identity.Age >= eAge_AdultGroup)) v.Stats.AddEnergy(delta);
    }
}

void CVillagerManager::AddMoodToAll(int delta, bool adultsOnly) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (IsLivingMember(v) && (!adultsOnly || v.Identity.Age >= eAge_AdultGroup)) v.Stats.AddMood(delta);
    }
}

void CVillagerManager::GiveFoodGroupToAll(int group, bool treat) {
    if (group < 0 || group >= eFoodGroup_NumberOf) return;
    // The end is computed once, so the whole family shares it. At 1000 elapsed seconds it is
    // 87400, and a repeated gift replaces the old end instead of adding to it.
    const uint32_t ends = uint32_t(qevElapsedSeconds()) + kFoodGroupSeconds;
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsLivingMember(v)) continue;
        v.Stats.FoodGroups[group] = 1;
        v.Stats.FoodGroupEnds[group] = ends;
        if (!treat) continue;
        // A treat adds 5 to 14 mood and 0 to 2 happiness, rolled separately for each member.
        int mood = qevRandom(10);
        v.Stats.AddMood(5 + mood);
        int happiness = qevRandom(3);
        v.Stats.AddHappiness(happiness);
    }
}

void CVillagerManager::SendFamilyToArea(int x0, int y0, int x1, int y1) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsPresentRecord(v)) continue;
        DropPlan(v);
        int dx = qevRandom(x1 - x0);
        int dy = qevRandom(y1 - y0);
        // Sick members and those with health below 26 walk at 140 instead of 240.
        const int speed = (v.Stats.IsSick() || v.Stats.Health < 26) ? 140 : 240;
        v.Plan.AddWalkTo(x0 + dx, y0 + dy, speed, 0);
    }
}

void CVillagerManager::AddHappinessToChildren(int delta) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        // Members exactly at eAge_Adult are included, and anyone with a prop is passed over;
        // ChildrenStartBehavior applies the same filter.
        if (IsLivingMember(v) && v.Identity.Age <= eAge_Adult && v.Prop == -1) v.Stats.AddHappiness(delta);
    }
}

void CVillagerManager::ChildrenStartBehavior(int behavior) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsLivingMember(v) || v.Identity.Age > eAge_Adult || v.Prop != -1) continue;
        DropPlan(v);
        StartPlain(v, behavior);
    }
}

// minAge is inclusive and maxAge exclusive, and kNoAgeBound in either place switches that bound
// off, so 7 cannot serve as a real bound.
void CVillagerManager::GroupStartBehavior(int behavior, int minAge, int maxAge, int gender, int32_t* count,
                                          int minCount) {
    auto qualifies = [&](const CVillager& v) {
        const int age = v.Identity.Age;
        return IsLivingMember(v) && (minAge == kNoAgeBound || age >= minAge) &&
               (maxAge == kNoAgeBound || age < maxAge) && GenderMatches(v, gender);
    };
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i)
        if (qualifies(Villagers[i])) ++n;
    // The number is reported before the minimum is checked, so a caller learns how many qualified
    // even when too few did and nobody starts.
    if (count) *count = n;
    if (n < 1 || n < minCount) return;
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!qualifies(v)) continue;
        DropPlan(v);
        StartPlain(v, behavior);
    }
}

// Everybody who matches is put on the same feet point, with the old plan dropped first so that it
// does not carry on from the new place.
void CVillagerManager::MoveGroupTo(int x, int y, int mask, int gender, int32_t* count) {
    int n = 0;
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsLivingMember(v) || !GenderMatches(v, gender) || !InAgeGroups(v, mask)) continue;
        ++n;
        DropPlan(v);
        v.SetFeetPosition(x, y);
    }
    if (count) *count = n;
}

void CVillagerManager::SwitchBehavior(int from, int to) {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsLivingMember(v) || v.CurrentBehavior != from) continue;
        DropPlan(v);
        if (to == eBehavior_RunAway) {
            // Running away takes an argument block whose first word is the caption number; the
            // remaining words are zero.
            int32_t argument[CPlan::kStartBehaviorWords] = {kRunAwayCaption};
            v.StartBehavior(to, argument);
        } else if (to != 0) {
            StartPlain(v, to);
        }
    }
}

// Critters are scattered around the feet, birds are tested from the sprite's top-left corner. The
// loop ends at the first member who scares a bird, so later members scatter nothing. A false
// result speaks only of the birds, as critters may have been scattered all the same.
bool CVillagerManager::ScareAnimalsNearFamily() {
    for (int i = 0; i < kFamilySlots; ++i) {
        CVillager& v = Villagers[i];
        if (!IsPresentRecord(v)) continue;
        const qevPoint feet = v.GetFeetPosition();
        CHouseCritters::GetInstance()->Scatter(feet.x, feet.y);
        if (g_BirdFlock.Scare(v.PosX, v.PosY, kScareRadius) > 0) return true;
    }
    return false;
}

// Makers.

int CVillagerManager::AddVillager(int voiceSeed, int gender, int age, const char* parentAName, const char* parentBName,
                                  int parentAOutfit, int parentAHead, int parentBOutfit, int parentBHead, int x,
                                  int y) {
    const int slot = FindFreeFamilySlot();
    if (slot == -1) return -1;
    CVillager& v = Villagers[slot];
    // The index is set before InitNew so that it is valid during the setup, and again afterwards
    // in case the setup overwrites it. AddTwin and AddAdultFrom follow the same pattern.
    v.SlotIndex = slot;
    v.InitNew(voiceSeed, gender, age, parentAName, parentBName, parentAOutfit, parentAHead, parentBOutfit, parentBHead,
              x, y);
    v.SlotIndex = slot;
    return slot;
}

int CVillagerManager::AddNewVillager(int voiceSeed, int gender, int age) {
    return AddVillager(voiceSeed, gender, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0);
}

int CVillagerManager::AddTwin(const CVillager& model) {
    const int slot = FindFreeFamilySlot();
    if (slot == -1) return -1;
    CVillager& v = Villagers[slot];
    v.SlotIndex = slot;
    v.InitTwinOf(model);
    v.SlotIndex = slot;
    return slot;
}

int CVillagerManager::AddAdultFrom(const CVillager& model) {
    const int slot = FindFreeFamilySlot();
    if (slot == -1) return -1;
    CVillager& v = Villagers[slot];
    v.SlotIndex = slot;
    v.InitAdultFrom(model);
    v.SlotIndex = slot;
    return slot;
}

int CVillagerManager::AddSpiritCopy(CVillager& dead) {
    const int slot = FindFreeFamilySlot();
    if (slot == -1) return -1;
    CVillager& copy = Villagers[slot];
    copy.CopyFrom(dead);
    // The slot number and the spirit mark must follow CopyFrom, which could otherwise replace them
    // with the dead villager's values.
    copy.SlotIndex = slot;
    copy.IsSpiritCopy = 1;
    // Links the dead record to its copy. The copied plan is then dropped before the farewell
    // starts, so the copy does not resume what the dead villager was doing.
    dead.SpiritCopySlot = slot;
    DropPlan(copy);
    StartPlain(copy, eBehavior_WaveGoodbye);
    copy.Plan.StartStep(copy);
    return slot;
}

// Behaviors other than the maid's and the gardener's get the five workers in slots 30 to 34. The
// gardener keeps the male default set above. Whoever still occupies these slots is overwritten.
void CVillagerManager::SpawnVisitors(int behavior) {
    int first = kFirstWorkerSlot, count = kWorkerSlots, gender = eGender_Male, outfit = 25;
    if (behavior == eBehavior_MaidService) {
        first = kMaidSlot;
        count = 1;
        gender = eGender_Female;
        outfit = 24;
    } else if (behavior == eBehavior_GardeningService) {
        first = kGardenerSlot;
        count = 1;
        outfit = 36;
    }
    for (int slot = first; slot < first + count; ++slot) {
        CVillager& v = Villagers[slot];
        v.InUse = 0;
        int age = qevRandom(200);
        int x = qevRandom(100);
        int y = qevRandom(100);
        // Visitors are at least eAge_MoveOut old, plus 0 to 199, and start at x 1440 to 1539 and y
        // 1526 to 1625, which spreads the workers out. The slot number and outfit are written
        // after InitNew so that the setup cannot change them.
        v.InitNew(-1, gender, eAge_MoveOut + age, nullptr, nullptr, 0, 0, 0, 0, 1440 + x, 1526 + y);
        v.SlotIndex = slot;
        v.Identity.Outfit = outfit;
        v.Plan.Clear(v, true);
        StartPlain(v, behavior);
        v.Plan.StartStep(v);
    }
}

// Reproduction's record of who mated with whom, for the conception.
void CVillagerManager::NoteMatingCouple(const CVillager& a, const CVillager& b) {
    MatingPartners[0] = a.SlotIndex;
    MatingPartners[1] = b.SlotIndex;
}

// With the pair 3 and 7, slot 3 gets villager 7 and slot 7 gets villager 3. A villager outside the
// pair gets null.
CVillager* CVillagerManager::MatingPartnerOf(const CVillager& villager) {
    int other = -1;
    if (villager.SlotIndex == MatingPartners[0])
        other = MatingPartners[1];
    else if (villager.SlotIndex == MatingPartners[1])
        other = MatingPartners[0];
    // Also covers the cleared state, where both entries are -1 and even the scratch record would
    // match, and keeps a villager from being its own partner.
    if (other < 0 || other >= kFamilySlots || other == villager.SlotIndex) return nullptr;
    CVillager& partner = Villagers[other];
    // The pair holds slot numbers, so the partner's state is checked at the time of asking: one
    // who has died or moved out since then is not returned.
    return IsLivingMember(partner) ? &partner : nullptr;
}

// Per frame.

void CVillagerManager::UpdateAll() {
    for (CVillager& v : Villagers)
        if (IsPresentRecord(v)) v.Update();
}

void CVillagerManager::DrawDebug() {
    CVillager* v = GetSelected();
    if (!v) return;
    const qevPoint feet = v->GetFeetPosition();
    g_DebugText.Printf("Pos: %d, %d", v->PosX, v->PosY);
    g_DebugText.Printf("FeetPos: %d, %d", int(feet.x), int(feet.y));
    g_DebugText.Printf("Current behavior: %d", v->CurrentBehavior);
    g_DebugText.Printf("Current action: %d", v->Plan.Steps[0].Opcode);
    g_DebugText.Printf("Next action: %d", v->Plan.Steps[1].Opcode);
    g_DebugText.Printf("Frame: %d", v->BodyFrame);
}

// Activity places.

int CountTakenActivitySlots(int first, int last) {
    if (first < 0) first = 0;
    if (last >= theGameState::kActivitySlots) last = theGameState::kActivitySlots - 1;
    int n = 0;
    const theGameState& state = State();
    for (int i = first; i <= last; ++i)
        if (state.ActivitySlots[i] != -1) ++n;
    return n;
}

// A group is named by its first place: 9 checks places 9 to 13, while 10 matches no entry and
// returns false, the same answer as for an occupied group.
bool IsActivityGroupFree(int group) {
    struct Group {
        int First, Last;
    };
    static constexpr Group kGroups[] = {{1, 6},   {7, 8},   {9, 13},  {14, 19}, {23, 28}, {29, 30},
                                        {31, 33}, {34, 34}, {35, 36}, {39, 39}, {41, 44}, {45, 46}};
    for (const Group& g : kGroups)
        if (g.First == group) return CountTakenActivitySlots(g.First, g.Last) == 0;
    return false;
}
