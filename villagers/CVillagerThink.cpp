// The think loop of a villager: drive the plan, wait a moment when it runs empty, then
// choose the next behaviour by weighted chance among those whose conditions hold. Also
// the catch-up after an absence, the career work that accrues with age and the game
// flag step.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/OneTimeGameFlags.h"
#include "villagers/eBehavior.h"
#include "villagers/eCareer.h"
#include "villagers/eLifeStage.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

namespace {

constexpr int kBedZone = 18;
constexpr int kChoosePose = 16;   // standing, watching
constexpr int kChooseFrame = 46;  // eAnimFrame_Watch
constexpr int kChooseFacing = 6;  // south

// Far beyond any weight the rows, praise or the household rule can give; keeps a damaged
// saved weight from overflowing the sum.
constexpr int kWeightCeiling = 1000000;

// Falls back to the shared game state when the villager has none of its own.
theGameState& State(const CVillager& v) { return v.GameState ? *v.GameState : *theGameState::GetInstance(); }

uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

// Which zones have a free cell. A missing zone costs a scan of the whole grid, so the
// answers are kept until the grid next changes.
class ZoneAnswers {
public:
    bool Exists(int zone) {
        // Zones outside the table skip the cache and are looked up in the grid directly.
        if (zone < 0 || zone >= kZones) return g_CollisionMap.ZoneExists(zone);
        const uint32_t version = g_CollisionMap.Version();
        if (!m_valid || version != m_version) {
            // A new grid version makes each stored answer stale. -1 means not asked yet, so a zone
            // is scanned again only when some behaviour needs it. m_known has no initial values;
            // the first call gets here because m_valid is still false.
            std::fill(std::begin(m_known), std::end(m_known), int8_t(-1));
            m_version = version;
            m_valid = true;
        }
        if (m_known[zone] < 0) m_known[zone] = g_CollisionMap.ZoneExists(zone) ? 1 : 0;
        return m_known[zone] == 1;
    }

private:
    static constexpr int kZones = 256;
    bool m_valid = false;
    uint32_t m_version = 0;
    int8_t m_known[kZones];
};

// Shared by the villagers and kept between choices, unlike ChoiceWorld, which lasts for one.
ZoneAnswers g_zones;

// What one choice asks of the house, each looked up at most once.
class ChoiceWorld {
public:
    // Clock and weather are read once, so one choice judges its behaviours against the same
    // moment. The household questions wait until a behaviour asks.
    ChoiceWorld() {
        m_dayOrDusk = g_Daylight.IsDaytimeOrDusk();
        m_morning = g_Daylight.IsMorning();
        m_midday = g_Daylight.IsMidday();
        m_evening = g_Daylight.IsEvening();
        // The hour starts again from 0 at midnight, so late night ends there, although NightOnly
        // still holds.
        m_lateNight = !m_dayOrDusk && g_Daylight.GetHour() >= 22.0f;
        m_weather = g_Weather.Kind;
    }

    // A record with several clock gates may run in any of their parts of the day.
    bool ClockAllows(const CBehaviorParams& p) const {
        const bool any = p.DayOnly | p.NightOnly | p.MorningOnly | p.EveningOnly | p.MiddayOnly | p.LateNightOnly;
        if (!any) return true;
        return (p.DayOnly && m_dayOrDusk) || (p.NightOnly && !m_dayOrDusk) || (p.MorningOnly && m_morning) ||
               (p.EveningOnly && m_evening) || (p.MiddayOnly && m_midday) || (p.LateNightOnly && m_lateNight);
    }
    int Weather() const { return m_weather; }
    bool CareerWorkHours() const { return m_dayOrDusk && !m_evening; }

    bool HasDependants() {
        // -1 means not asked yet; the answer is then kept for the rest of the choice.
        if (m_dependants < 0) m_dependants = g_VillagerManager.HasDependants(false) ? 1 : 0;
        return m_dependants == 1;
    }
    bool HasPregnantAdult() {
        if (m_pregnantAdults < 0) m_pregnantAdults = g_VillagerManager.CountPregnantAdults();
        return m_pregnantAdults >= 1;
    }
    bool ZoneExists(int zone) { return g_zones.Exists(zone); }

private:
    bool m_dayOrDusk = false, m_morning = false, m_midday = false, m_evening = false, m_lateNight = false;
    int m_weather = 0;
    int m_dependants = -1;
    int m_pregnantAdults = -1;
};

// Windows: a bound of 0 is no bound; both ends inclusive.
bool InWindow(int value, int lo, int hi) { return (lo == 0 || value >= lo) && (hi == 0 || value <= hi); }

// Unlike InWindow, the bounds are exclusive and either one is enough: a lower bound of 20 fires at
// 19 but not at 20. A bound of 0 is switched off.
bool Fires(int value, int above, int below) { return (above != 0 && value > above) || (below != 0 && value < below); }

// Each condition a record sets must hold; the first that fails rules the behaviour out. The value
// for "no condition" differs by field: 0 for windows, states, groups, slots and zones, but -1 for
// career categories, weather and NeedsItem2.
bool IsCandidate(const CVillager& v, const CBehaviorParams& p, ChoiceWorld& world, const theGameState& state) {
    const CVillagerStats& s = v.Stats;
    // The villager's own numbers first, then the house, the costly lookups last.
    if (!InWindow(s.Energy, p.EnergyMin, p.EnergyMax) || !InWindow(s.Happiness, p.HappinessMin, p.HappinessMax) ||
        !InWindow(s.Hunger, p.HungerMin, p.HungerMax) || !InWindow(s.Health, p.HealthMin, p.HealthMax) ||
        !InWindow(s.Grime, p.GrimeMin, p.GrimeMax) || !InWindow(s.Bladder, p.BladderMin, p.BladderMax) ||
        !InWindow(v.Identity.Age, p.AgeMin, p.AgeMax))
        return false;
    if (p.NeedsPregnancy && s.PregnancyStart == 0) return false;
    if (p.NeedsNoPregnancy && s.PregnancyStart != 0) return false;
    // The category is worked out only for records that ask about it.
    if (p.CareerCategory != -1 || p.NotCareerCategory != -1) {
        const int category = v.Career.Category();
        if (p.CareerCategory != -1 && category != p.CareerCategory) return false;
        if (p.NotCareerCategory != -1 && category == p.NotCareerCategory) return false;
    }
    if (p.NotWhenSick || p.OnlyWhenSick) {
        const bool sick = v.Stats.IsSick();
        if (p.NotWhenSick && sick) return false;
        if (p.OnlyWhenSick && !sick) return false;
    }
    // A record that marks several symptoms needs them together, not just one of them.
    for (int k = 0; k < eSymptom_NumberOf; ++k)
        if (p.NeedsSymptom[k] && !s.Symptoms[k]) return false;
    if (p.NeedsInfection && !s.MildInfection && !s.SevereInfection) return false;
    if (p.NeedsSevereInfection && !s.SevereInfection) return false;
    if (!world.ClockAllows(p)) return false;
    if (p.Weather != -1 && world.Weather() != p.Weather) return false;
    if (p.NotWeather != -1 && world.Weather() == p.NotWeather) return false;
    if (p.NeedsStateOn != 0 && !CEnvironment::IsActive(p.NeedsStateOn)) return false;
    if (p.NeedsStateOff != 0 && CEnvironment::IsActive(p.NeedsStateOff)) return false;
    if (p.NeedsItem != 0 && !CInventory::Has(p.NeedsItem)) return false;
    if (p.NeedsItem2 != -1 && !CInventory::Has(p.NeedsItem2)) return false;
    if (p.FreeGroup != 0 && !IsActivityGroupFree(p.FreeGroup)) return false;
    if (p.BusyGroup != 0 && IsActivityGroupFree(p.BusyGroup)) return false;
    if (p.FreeSlot != 0) {
        // The range test has to come before the lookup, as the slot number indexes an array. A
        // slot holding -1 is free.
        if (p.FreeSlot < 0 || p.FreeSlot >= theGameState::kActivitySlots) return false;
        if (state.ActivitySlots[p.FreeSlot] != -1) return false;
    }
    if (p.NeedsDependants && !world.HasDependants()) return false;
    if (p.NeedsPregnantAdult && !world.HasPregnantAdult()) return false;
    if (p.NotWhileDoing != 0 && g_VillagerManager.FirstDoing(p.NotWhileDoing) != nullptr) return false;
    if (p.NeedsZone != 0 && !world.ZoneExists(p.NeedsZone)) return false;
    // Refused only when the villager has a career and the zone exists; lacking either one is
    // enough to pass. The zone question stands last because it may scan the grid.
    if (p.NoCareerOrNoBedZone && v.Career.Category() != eCareerCategory_None && world.ZoneExists(kBedZone))
        return false;
    return true;
}

// IsCandidate has already checked that the marked symptoms are present, so a mark alone makes the
// behaviour urgent here.
bool NeedsAnySymptom(const CBehaviorParams& p) {
    for (uint8_t need : p.NeedsSymptom)
        if (need) return true;
    return false;
}

bool IsCareerWork(int id) {
    return id == eBehavior_KitchenCareer || id == eBehavior_WorkingInOffice || id == eBehavior_BusyInWorkshop;
}

// The weight of a candidate: at most one rule applies, the first that matches.
int CandidateWeight(const CVillager& v, const CBehaviorParams& p, const ChoiceWorld& world) {
    // Example with a weight of 100: an urgent need gives 300, and a liked trait on top still gives
    // 300. Without urgency a trait that speaks against it gives 25. Urgency is tested first, so a
    // pressing need outweighs a dislike.
    int w = p.Weight;
    if (w < 0) w = 0;
    // Capped before the tripling, so one candidate adds at most 3,000,000 to the int total in
    // ChooseBehavior.
    if (w > kWeightCeiling) w = kWeightCeiling;
    const CVillagerStats& s = v.Stats;
    const bool urgent = Fires(s.Health, p.UrgentHealthAbove, p.UrgentHealthBelow) ||
                        Fires(s.Energy, p.UrgentEnergyAbove, p.UrgentEnergyBelow) ||
                        Fires(s.Hunger, p.UrgentHungerAbove, p.UrgentHungerBelow) ||
                        Fires(s.Grime, p.UrgentGrimeAbove, p.UrgentGrimeBelow) ||
                        Fires(s.Bladder, p.UrgentBladderAbove, p.UrgentBladderBelow) ||
                        Fires(s.Happiness, p.UrgentHappinessAbove, p.UrgentHappinessBelow) || NeedsAnySymptom(p) ||
                        (IsCareerWork(p.Id) && world.CareerWorkHours());
    if (urgent) return w * 3;
    if (p.LikedTrait != -1 && v.Likes.Contains(p.LikedTrait)) return w * 3;
    // DislikedTrait works in reverse: a villager who dislikes that trait is drawn to the
    // behaviour, and one who likes it gets a quarter of the weight.
    if (p.DislikedTrait != -1 && v.Dislikes.Contains(p.DislikedTrait)) return w * 3;
    if ((p.LikedTrait != -1 && v.Dislikes.Contains(p.LikedTrait)) ||
        (p.DislikedTrait != -1 && v.Likes.Contains(p.DislikedTrait)))
        return w / 4;
    return w;
}

}  // namespace

// Each call does one thing and returns: drop an expired step, advance the current one, start or
// sit out the wait, or choose. The order matters, since an expired step must be popped before
// anything tries to advance it.
void CVillager::Think() {
    if (Plan.IsStepExpired()) {
        Plan.PopStep(*this, true);
        if (Plan.IsEmpty()) SetActivityText(eSayNothing);
        return;
    }
    if (!Plan.IsEmpty()) {
        Plan.AdvanceStep(*this);
        return;
    }
    // The pregnancy sign comes back; anything carried is put down.
    SetProp(Stats.PregnancyStart != 0 ? kPregnancyProp : -1);
    const uint32_t now = Now();
    // 0 means no wait is running. The first call with an empty plan sets the end, and later calls
    // return until the clock reaches it.
    if (Plan.IdleUntil == 0) {
        Plan.IdleUntil = now + 1;
        return;
    }
    if (now < Plan.IdleUntil) return;
    // Cleared before choosing, so if nothing is chosen the next call begins a new wait and the
    // choice is tried again after it.
    Plan.IdleUntil = 0;
    PoseKind = kChoosePose;
    BodyFrame = kChooseFrame;
    Facing = kChooseFacing;
    ChooseBehavior();
}

void CVillager::ChooseBehavior() {
    SetActivityText(eSayNothing);
    theGameState& state = State(*this);
    // Static, so the address given to StartBehavior stays valid after this method returns; it is
    // set back to 0 before each start.
    static uint8_t s_noArgument = 0;

    // Now and then a grown-up sends the family e-mail instead.
    if (state.NextFamilyEmailTime < Now() && g_VillagerManager.FirstDoing(eBehavior_SendingEmail) == nullptr &&
        Identity.Age >= eAge_Mating) {
        // Rolled afresh at each choice while the e-mail is due. During FastForward, which sets
        // CatchingUp, it is not sent and the normal choice goes on.
        const bool send = qevRandom(100) < 15;
        if (send && state.CatchingUp == 0) {
            Plan.Clear(*this, false);
            s_noArgument = 0;
            StartBehavior(eBehavior_SendingEmail, &s_noArgument);
            return;
        }
    }

    ChoiceWorld world;
    int ids[eBehavior_NumberOf];
    int weights[eBehavior_NumberOf];
    int count = 0;
    int total = 0;
    for (int id = 0; id < eBehavior_NumberOf; ++id) {
        const CBehaviorParams& p = BehaviorParams[id];
        if (!p.Choosable || !IsCandidate(*this, p, world, state)) continue;
        const int w = CandidateWeight(*this, p, world);
        ids[count] = id;
        weights[count] = w;
        ++count;
        total += w;
    }

    // Example: weights 300, 100 and 25 make a total of 425. A roll of 310 is not below 300 but is
    // below 400, so the second candidate wins. A candidate of weight 0 never widens the sum and so
    // cannot win.
    const int r = qevRandom(total);
    // No candidate has any weight: the method returns without starting a behaviour, and Think
    // comes back to it after another wait.
    if (r == 0 && total == 0) return;
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        if (sum > r) {
            s_noArgument = 0;
            StartBehavior(ids[i], &s_noArgument);
            return;
        }
    }
}

void CVillager::FastForward() {
    theGameState& state = State(*this);
    // Set for the whole catch-up because ChooseBehavior reads it; there must be no early return
    // before it is cleared at the end.
    state.CatchingUp = 1;
    Plan.Clear(*this, false);
    // One choice may leave the plan empty, so up to ten are tried. If they all fail, the steps
    // below are skipped and only the position is checked.
    for (int i = 0; i < 10 && Plan.IsEmpty(); ++i) ChooseBehavior();
    StopMotion();

    // Where one to four steps of the new behaviour would have brought it.
    const int k = qevRandom(4);
    // The roll gives 0 to 3, so up to four steps are applied, fewer if the plan runs out first.
    int applied = 0;
    while (!Plan.IsEmpty() && applied < k + 1) {
        Plan.ApplyStepInstantly(*this);
        Plan.PopStep(*this, false);
        ++applied;
    }
    if (!Plan.IsEmpty()) Plan.StartStep(*this);

    // Children are also kept off the water.
    const qevPoint feet = GetFeetPosition();
    const qevPoint free = g_CollisionMap.PushOutOfBlocked(feet.x, feet.y, -1, Identity.Age < eAge_Adult);
    SetFeetPosition(free.x, free.y);

    // The plan served only to place the villager; with it cleared, the next Think starts from the
    // idle wait.
    Plan.Clear(*this, false);
    state.CatchingUp = 0;
}

// Turns the weight of the villager's own career behaviour into tries at work. A weight of 4,000
// gives 10 tries, each with one chance in six; sickness cuts them to 10 / 8 = 1 and pregnancy to
// none. Without a career category the weight stays 0 and no work is done.
void CVillager::CareerWorkPerAgeUnit() {
    int work = -1;
    switch (Career.Category()) {
        case eCareerCategory_Food: work = eBehavior_KitchenCareer; break;
        case eCareerCategory_Office: work = eBehavior_WorkingInOffice; break;
        case eCareerCategory_Crafts: work = eBehavior_BusyInWorkshop; break;
        default: break;
    }
    int w = 0;
    if (work >= 0) {
        // A damaged saved weight must not turn into thousands of work cycles.
        const CBehaviorParams& p = BehaviorParams[work];
        w = p.Weight;
        if (w > p.MaxWeight) w = p.MaxWeight;
        if (w < 0) w = 0;
    }
    int n = w / 400;
    if (Stats.PregnancyStart != 0)
        n = 0;
    else if (Stats.IsSick())
        n /= 8;
    for (int i = 0; i < n; ++i)
        if (qevRandom(6) == 0) Career.Work(*this, true, false);
}

// Chooses nothing itself: the next Think finds the plan empty, starts the one-second wait and only
// then chooses.
void CVillager::ResetPlanAndThink() {
    Plan.IdleUntil = 0;
    Plan.Clear(*this, true);
}

// The same rule as NoCareerOrNoBedZone in IsCandidate, and it must stay in step with it. The zone
// is looked up only for a villager with a career.
bool CVillager::NoCareerOrNoZone18() const {
    return Career.Category() == eCareerCategory_None || !g_zones.Exists(kBedZone);
}

void CVillager::AimAt(int x, int y, int speed) {
    const qevPoint feet = GetFeetPosition();
    // The full offset to the target goes into the velocity first; SetSpeedToward is passed only
    // the speed, so the direction must already be there.
    VelX = x - feet.x;
    VelY = y - feet.y;
    SetSpeedToward(speed);
}

// Kind 7 only asks for a tip and sets no flag. Kinds 8 to 19 index GameFlags directly, and any
// other value is ignored. Kind 19 also moves a goal on.
void SetOneTimeGameFlag(int kind) {
    if (kind == 7) {
        g_TipManager.RequestTip(eTTipStandAloneWorkFail, eScene_Main, false);
        return;
    }
    if (kind < 8 || kind > 19) return;
    theGameState::GetInstance()->GameFlags[kind].Flag = 1;
    if (kind == 19) CGoalTracker::AddProgress(31, 1);
}
