// Ageing in real time, one life step per age unit, the wake of the dead and the catch-up
// after an absence.
#include "core/CBankAccount.h"
#include "core/CFamilyStats.h"
#include "core/CGoalTracker.h"
#include "core/CPantry.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eLifeStage.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"

namespace {

constexpr uint32_t kMaxBank = 86400;  // a day of real time at most per call
constexpr int kStoppedSpeed = 999;    // time speeds from here on stop time
constexpr int kMovedOutNotification = 5;
constexpr int kFoodTopUp = 60;
constexpr int kMealUnits = 3;
constexpr int kBirthDelay = 20;  // the birth comes in the unit after this many

theGameState& State() { return *theGameState::GetInstance(); }

uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

// The time speed S: one age unit lasts 60 x S persistent seconds.
int Speed() {
    const int s = State().TimeSpeed;
    return s >= 1 ? s : 10;
}

// When not forced, a call ages the family by at most this many seconds.
uint32_t SpeedCap(int speed) {
    if (speed == 5) return 38200;
    if (speed == 20) return 23800;
    return 31000;
}

bool HasCareer(const CVillager& v) { return v.Career.Category() != eCareerCategory_None; }

void TopUpPantry() {
    if (CPantry::IsDeliveryActive() && CPantry::FoodUnits < kFoodTopUp) CPantry::AddFood(kFoodTopUp);
}

}  // namespace

void CVillagerManager::AgeFamily(bool forced) {
    const uint32_t now = Now();
    const uint32_t stampNow = CVillagerStats::AgingStampNow();
    const int speed = Speed();
    const uint32_t unitSeconds = 60u * uint32_t(speed);
    theGameState& state = State();
    for (int slot = 0; slot < kFamilySlots; ++slot) {
        CVillager& v = Villagers[slot];
        if (!v.InUse) continue;
        CVillagerStats& st = v.Stats;
        if (!v.MovedOut && st.Health <= 0) {
            // The dead are freed once 240 age units have passed since their last ageing step,
            // whether or not their wake ran; a clock set back counts from now.
            if (st.AgingStamp > now) st.AgingStamp = stampNow;
            const uint32_t since = now > st.AgingStamp ? now - st.AgingStamp : 0;
            if (since / 60u / uint32_t(speed) < uint32_t(eAge_DeadRemoval)) continue;
            if (v.IsSelected) {
                v.IsSelected = 0;
                state.SelectedVillager = -1;
            }
            v.InUse = 0;
            // A departing spirit is no family member of its own.
            if (!v.IsSpiritCopy) g_FamilyTree.OnVillagerGone(v);
            continue;
        }
        if (v.MovedOut || st.AgingStamp == 0) continue;

        if (st.AgingStamp > now) st.AgingStamp = stampNow;  // the clock was set back
        const uint32_t elapsed = now > st.AgingStamp ? now - st.AgingStamp : 0;
        st.AgingSeconds = elapsed > UINT32_MAX - st.AgingSeconds ? UINT32_MAX : st.AgingSeconds + elapsed;
        // A forced call keeps up to a day; otherwise the speed's cap holds, whatever was banked.
        const uint32_t cap = forced ? kMaxBank : SpeedCap(speed);
        if (st.AgingSeconds > cap) st.AgingSeconds = cap;
        if (speed >= kStoppedSpeed) st.AgingSeconds = 0;

        st.AgingStamp = stampNow;
        const uint32_t units = st.AgingSeconds / unitSeconds;
        const int oldAge = v.Identity.Age;
        v.Identity.AddAge(int(units));
        st.AgingSeconds -= units * unitSeconds;

        if (oldAge < eAge_MoveOut && v.Identity.Age >= eAge_MoveOut && !HasCareer(v)) {
            v.Plan.Clear(v, false);
            v.MarkMovedOut();
            state.AddNotification(kMovedOutNotification, slot, -1);
            state.ScheduleAwayLetter();
        }
        int32_t& oldest = CFamilyStats::Words[0][CFamilyStats::eWord_OldestAgeYears];
        if (v.Identity.Age > eAge_UnitsPerYear * oldest) oldest = v.Identity.Age / eAge_UnitsPerYear;
    }
}

namespace {

// The age goals a villager counts toward at every life step.
struct AgeGoal {
    int Age, Goal;
};
constexpr AgeGoal kAgeGoals[] = {
    {eAge_GoalStartingOut, 85}, {eAge_ElderHeads, 86}, {eAge_GoalLessonsOfLife, 87},
    {eAge_GoalMidlife, 88},     {eAge_GoalWise, 89},
};

// The slow rules of one age unit p for one villager.
void LifeStep(CVillagerManager& manager, CVillager& v) {
    CVillagerStats& st = v.Stats;
    const int p = st.ProcessedAge;
    const int age = v.Identity.Age;

    if (p % 4 == 0) st.GetHungrier();
    if (p % 3 == 0) {
        st.UpdateHealth();
        st.UpdateHappiness(v);
        st.UpdateIllness();
    }
    if (p % 2 == 0 && age - p < 13) st.UpdateEnergy();
    // A quarter of the salary; nothing to pay (and no coin sound) without one.
    if (p % 3 == 0 && v.Career.Salary != 0) CBankAccount::AddMoney(float(v.Career.Salary * 6) / 24.0f, true);
    if (st.Bladder >= 90) {
        int bladder = qevRandom(25);
        st.SetBladder(25 + bladder);
    }

    const int food = CPantry::FoodUnits;
    bool eats = false;
    if (food > 0) {
        eats = food > 50;
        if (!eats) {
            int roll = qevRandom(100);
            eats = roll < 50;
        }
    }
    if (eats) {
        if (st.Hunger > 50) {
            CPantry::AddFood(-kMealUnits);
            TopUpPantry();
            st.AddHunger(-3);
        }
    } else {
        TopUpPantry();
        int roll = qevRandom(100);
        if (roll < 30) st.AddHealth(-1, eDeathCause_Starvation);
    }
    if (food >= 1000) {
        int roll = qevRandom(100);
        if (roll <= 75 && st.Hunger > 50) CPantry::AddFood(-kMealUnits);
    }
    if (food <= 0) {
        int roll = qevRandom(100);
        if (roll <= 75 || v.Identity.NameIndex % 6 == 0) st.AddHealth(-1, eDeathCause_Starvation);
        if (st.Health <= 20 && v.Identity.NameIndex % 2 != 0) {
            int back = qevRandom(100);
            if (back <= 30) st.AddHealth(1, eDeathCause_None);
        }
    }
    if (st.IsSick()) {
        int roll = qevRandom(100);
        if (roll <= 60) {
            bool worse = st.Health > 20;
            if (!worse) {
                int second = qevRandom(100);
                worse = second <= 30;
            }
            if (worse) st.AddHealth(-1, eDeathCause_Illness);
        }
    }
    if (food > 0 && !st.IsSick()) {
        int roll = qevRandom(100);
        if (roll < 50) {
            if (age < eAge_Elder) {
                st.AddHealth(1, eDeathCause_None);
            } else {
                int elder = qevRandom(100);
                if (elder < 20) st.AddHealth(1, eDeathCause_None);
            }
        }
    }

    // Old age: from one year past 55 + f years, each birthday's risk grows by 10 %.
    const int groups = st.CountFoodGroups();
    const int oldAgeFrom = eAge_Elder + eAge_UnitsPerYear * groups;
    if (p % eAge_UnitsPerYear == 0 && p > oldAgeFrom) {
        const int chance = (p / eAge_UnitsPerYear - oldAgeFrom / eAge_UnitsPerYear) * 10;
        int roll = qevRandom(100);
        if (roll < chance) st.SetHealth(0, eDeathCause_OldAge);
    }

    if (st.PregnancyStart != 0 && p > st.PregnancyStart + kBirthDelay) manager.GiveBirth(v, p);

    if (age - p > 2 && !st.IsSick() && st.PregnancyStart == 0 && HasCareer(v)) {
        theGameState& state = State();
        const uint8_t was = state.CatchingUp;
        state.CatchingUp = 1;
        v.CareerWorkPerAgeUnit();
        state.CatchingUp = was;
    }
}

}  // namespace

void CVillagerManager::RunLifeSteps() {
    int dead[kFamilySlots];
    int deaths = 0;
    bool stepped = true;
    while (stepped) {
        stepped = false;
        for (int slot = 0; slot < kFamilySlots; ++slot) {
            CVillager& v = Villagers[slot];
            if (!v.InUse || v.MovedOut || v.Stats.Health < 1 || v.Stats.ProcessedAge >= v.Identity.Age) continue;
            stepped = true;
            LifeStep(*this, v);
            if (v.Stats.Health == 0 && deaths < kFamilySlots) dead[deaths++] = slot;
            ++v.Stats.ProcessedAge;
            for (const AgeGoal& g : kAgeGoals)
                if (v.Identity.Age >= g.Age) CGoalTracker::AddProgress(g.Goal, 1);
        }
    }
    for (int i = 0; i < deaths; ++i) LayInWake(dead[i], i);
}

void CVillagerManager::CatchUpAll() {
    int dead[kFamilySlots];
    int deaths = 0;
    for (int slot = 0; slot < kFamilySlots; ++slot) {
        CVillager& v = Villagers[slot];
        if (!v.InUse || v.MovedOut) continue;
        if (v.Stats.Health >= 1) {
            v.FastForward();
        } else if (!v.IsSpiritCopy) {
            dead[deaths++] = slot;
            v.SpiritCopySlot = -1;
        } else {
            v.InUse = 0;
        }
    }
    for (int i = 0; i < deaths; ++i) LayInWake(dead[i], i);
}

void CVillagerManager::LayInWake(int slot, int indexInBatch) {
    if (slot < 0 || slot >= kFamilySlots) return;
    CVillager& dead = Villagers[slot];
    constexpr qevPoint kRepose{1590, 1028};
    WakePoint = kRepose;
    WakeFreeSpot = g_CollisionMap.RandomFreePointInBox(1690, 1078, 30, 30, false, true, 0);
    WakeDirection = 0;

    // The nearest couch or bed, by the first of these zones that has one.
    struct Zone {
        int Id;
        int Directions[4];
    };
    static constexpr Zone kZones[] = {{18, {0, 3, 3, 0}}, {90, {0, 3, 3, 0}}, {96, {3, 0, 0, 3}}, {91, {3, 0, 0, 3}}};
    int foundZone = 0;
    for (const Zone& z : kZones) {
        CObjectSpot spot;
        if (!CHouseObjects::FindObjectForAction(z.Id, kRepose.x, kRepose.y, spot, true, 0)) continue;
        WakeFreeSpot = qevPoint{spot.X, spot.Y};
        const int r = spot.Direction >= 0 && spot.Direction <= 3 ? spot.Direction : 0;
        WakeDirection = z.Directions[r];
        foundZone = z.Id;
        break;
    }

    if (indexInBatch == 0) {
        // The first death of the batch gathers the family.
        MoveGroupTo(WakeFreeSpot.x, WakeFreeSpot.y, 7, -1, nullptr);
        GroupStartBehavior(eBehavior_MournDead, kNoAgeBound, kNoAgeBound, -1, nullptr, 0);
        DeselectAll();
        const int fromX = g_Camera.ScrollX, fromY = g_Camera.ScrollY;
        g_Camera.CentreOn(WakeFreeSpot.x, WakeFreeSpot.y, false);
        const int toX = g_Camera.ScrollX, toY = g_Camera.ScrollY;
        g_Camera.ScrollX = fromX;
        g_Camera.ScrollY = fromY;
        g_Camera.ClampToWorld();
        g_Camera.Stop();
        g_Camera.GoTo(toX, toY);
    }

    if (foundZone != 0) {
        CObjectSpot seat;
        WakePoint = CHouseObjects::FindObjectForVillager(foundZone, slot, seat, true, 0, false)
                        ? qevPoint{seat.X, seat.Y}
                        : WakeFreeSpot;
    }

    dead.Plan.Clear(dead, false);
    dead.StartBehavior(eBehavior_LieInWake, nullptr);
    dead.Plan.StartStep(dead);
}
