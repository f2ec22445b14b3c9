/*
 * Keeps a villager's condition as clamped numbers and moves them on through periodic rules for
 * health, energy, happiness and illness. The adders go through the setters, so a rule can sum its
 * reasons freely and leave the range to them. Illness sets the symptom flags that the other three
 * rules read through IsSick. CountFoodGroups, which also clears lapsed groups, feeds health,
 * happiness and the chance of falling ill. Happiness is moved only indirectly by its rule: many
 * small reasons go into Mood, and a hundredth of that becomes the step. End times are absolute
 * persistent seconds compared with Now().
 */
#include "villagers/CVillagerStats.h"

#include <cstdlib>
#include <cstring>

#include "core/CBankAccount.h"
#include "core/CCareerRooms.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CTextResources.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eTrait.h"
#include "world/CHouseObjects.h"
#include "world/sky/CDaylight.h"
#include "world/yard/CCollectableItem.h"

namespace {

constexpr int kFirstPregnancyTip = 2152;
constexpr int kGoalHic = 35;
constexpr int kGoalSpoonfulOfSugar = 32;
constexpr uint32_t kHour = 3600;

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// Whether a flag's end time has come (persistent seconds).
uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

}  // namespace

uint32_t CVillagerStats::AgingStampNow() {
    const uint32_t now = Now();
    return now != 0 ? now : 1;
}

// Energy, Happiness, Mood, Hunger, Grime, Bladder, Fertility and WantsKids are not touched here,
// so a new villager's values for these have to come from the caller.
void CVillagerStats::Init(int age) {
    for (int i = 0; i < eSymptom_NumberOf; ++i) {
        Symptoms[i] = 0;
        SymptomEnds[i] = 0;
    }
    for (int i = 0; i < eFoodGroup_NumberOf; ++i) {
        FoodGroups[i] = 0;
        FoodGroupEnds[i] = 0;
    }
    MildInfection = 0;
    SevereInfection = 0;
    LastPraised = 0;
    PraiseRepeats = 0;
    AgingSeconds = 0;
    for (CStatsReservedPair& pair : Reserved) pair = CStatsReservedPair{};
    PregnancyStart = 0;
    BabyCount = 0;
    // Bytes the record saves but nobody uses stay zero.
    Unused44 = 0;
    Padding99 = 0;
    Padding130[0] = Padding130[1] = 0;
    AgingStamp = AgingStampNow();
    // Starting at the given age marks the earlier age units as already run through the life step.
    ProcessedAge = age;
    Health = 90;
    DeathCause = eDeathCause_None;
    JumpHeight = 30;
}

// A raw copy of the whole record, so pregnancy, illness and the ageing stamp come along with the
// needs.
void CVillagerStats::CopyFrom(const CVillagerStats& other) { std::memcpy(this, &other, sizeof *this); }

void CVillagerStats::SetHealth(int value, int cause) {
    Health = Clamp(value, 0, 100);
    // The cause is kept only when health lands on 0; a change that leaves the villager alive
    // clears it, so DeathCause stays at none for the living.
    DeathCause = Health == 0 ? cause : int(eDeathCause_None);
}

void CVillagerStats::AddHealth(int delta, int cause) {
    if (delta == 1 && Health > 90) {
        // A single point near full health gets through four times in five.
        if (qevRandom(100) < 20) delta = 0;
    } else if ((delta < 0 && Health < 15) || (delta > 0 && Health > 90)) {
        // Integer division drops the fraction: at Health 12 a loss of 5 becomes 2, and a loss of 1
        // becomes 0. The same halving would swallow each single point gained above 90, which is
        // why that case is rolled for separately.
        delta /= 2;
    }
    SetHealth(Health + delta, cause);
}

void CVillagerStats::SetEnergy(int value) { Energy = Clamp(value, 1, 100); }

void CVillagerStats::AddEnergy(int delta) {
    // There is no special case for a single point here, so a loss of 1 below 10 or a gain of 1
    // from 81 up is halved to 0 and has no effect.
    if ((delta < 0 && Energy < 10) || (delta > 0 && Energy >= 81)) delta /= 2;
    SetEnergy(Energy + delta);
}

void CVillagerStats::SetHappiness(int value) { Happiness = Clamp(value, 1, 100); }

void CVillagerStats::AddHappiness(int delta) { SetHappiness(Happiness + delta); }

void CVillagerStats::SetMood(int value) { Mood = Clamp(value, -500, 500); }

void CVillagerStats::AddMood(int delta) { SetMood(Mood + delta); }

void CVillagerStats::SetHunger(int value) { Hunger = Clamp(value, 1, 100); }

void CVillagerStats::AddHunger(int delta) {
    if (delta == 1 && Hunger > 80) {
        // A single point near the top gets through every other time.
        if (qevRandom(100) < 50) delta = 0;
    } else if ((delta < 0 && Hunger < 10) || (delta > 0 && Hunger > 80)) {
        delta /= 2;
    }
    SetHunger(Hunger + delta);
}

void CVillagerStats::SetGrime(int value) { Grime = Clamp(value, 1, 100); }

void CVillagerStats::AddGrime(int delta) { SetGrime(Grime + delta); }

void CVillagerStats::SetBladder(int value) { Bladder = Clamp(value, 1, 100); }

void CVillagerStats::AddBladder(int delta) { SetBladder(Bladder + delta); }

void CVillagerStats::SetFertility(int value) { Fertility = Clamp(value, 1, 100); }

void CVillagerStats::AddFertility(int delta) { SetFertility(Fertility + delta); }

void CVillagerStats::SetWantsKids(int value) { WantsKids = Clamp(value, 1, 99); }

void CVillagerStats::GetHungrier() { AddHunger(5); }

bool CVillagerStats::IsSick() const {
    for (uint8_t s : Symptoms)
        if (s) return true;
    return false;
}

void CVillagerStats::StartSymptom(int symptom) {
    if (symptom < 0 || symptom >= eSymptom_NumberOf) return;
    Symptoms[symptom] = 1;
    // Lasts 6 to 17 whole hours. Starting a symptom that is already running replaces its end time.
    SymptomEnds[symptom] = Now() + uint32_t(6 + qevRandom(12)) * kHour;
}

void CVillagerStats::CureSymptom(int symptom) {
    if (symptom < 0 || symptom >= eSymptom_NumberOf) return;
    // Progress needs an end time still ahead. When UpdateIllness calls this for a symptom that has
    // run out, the flag is cleared without counting for the goal.
    if (Symptoms[symptom] && SymptomEnds[symptom] > Now())
        CGoalTracker::AddProgress(symptom == eSymptom_Hiccups ? kGoalHic : kGoalSpoonfulOfSugar, 1);
    Symptoms[symptom] = 0;
    SymptomEnds[symptom] = 0;
}

int CVillagerStats::CountFoodGroups() {
    uint32_t now = Now();
    int count = 0;
    for (int i = 0; i < eFoodGroup_NumberOf; ++i) {
        if (FoodGroups[i] && now >= FoodGroupEnds[i]) {
            FoodGroups[i] = 0;
            FoodGroupEnds[i] = 0;
        }
        if (FoodGroups[i]) ++count;
    }
    return count;
}

// A stronger wish gives a lower band: 99 gives 1, 45 gives 3 and 1 gives 5.
int CVillagerStats::GetWantsKidsBand() const { return 5 - WantsKids / 20; }

const char* CVillagerStats::WantsKidsText() const {
    int band = Clamp(WantsKids / 10, 0, 9) / 2;  // 0-1, 2-3, 4-5, 6-7, 8-9
    // The five texts must stay consecutive in the string ids, weakest wish first, because the band
    // is added to the first one.
    return CTextResources::GetInstance()->GetString(eString_WantsKids1 + band);
}

// Ages come in units of 20 to a year. Example: Fertility 70 and a father's 40 give 105 - 10 - 20 =
// 75; a father of 50 years takes off 2, and a mother of 35 takes off 30, leaving 43. Until the
// pregnancy tip counts as shown, a mother under 50 conceives whatever the chance came to.
bool CVillagerStats::RollConception(int motherAge, int fatherAge, int fatherFertility) {
    int motherYears = motherAge / 20;
    int fatherYears = fatherAge / 20;
    int chance = 105 - (100 - Fertility) / 3 - (100 - fatherFertility) / 3;
    if (fatherYears > 40) chance -= (fatherYears - 40) / 5;
    if (motherYears > 50) {
        chance = 0;
    } else if (motherYears > 30) {
        chance += 2 * (20 - motherYears);
    }
    // The first pregnancy of a family never waits for luck.
    if (qevRandom(100) < chance || (!g_TipManager.IsShown(kFirstPregnancyTip) && motherYears < 50)) {
        g_TipManager.RequestTip(kFirstPregnancyTip, 0, false);
        return true;
    }
    return false;
}

void CVillagerStats::UpdateHealth() {
    // The sum runs from -5 to 1. Hunger at 100 meets both hunger tests and costs 2 points.
    int d = 0;
    if (Happiness <= 10) --d;
    if (Hunger >= 90) --d;
    if (Hunger >= 100) --d;
    int f = CountFoodGroups();
    if (f == 1) --d;
    if (f == 4) ++d;
    if (IsSick()) {
        // An infection raises the risk only while a symptom shows, since the roll sits behind
        // IsSick.
        int chance = (MildInfection || SevereInfection) ? 40 : 15;
        if (qevRandom(100) < chance) --d;
    }
    AddHealth(Clamp(d, -5, 5), eDeathCause_None);
}

void CVillagerStats::UpdateEnergy() {
    float h = g_Daylight.GetHour();
    int e = 0;
    // The night and day windows do not overlap, so at most one of them applies. A sick villager at
    // night comes to -4 - 3 = -7, which the clamp below holds at -6.
    if (Energy >= 10 && (h >= 20.0f || h < 5.0f)) e = -4;
    if (Energy <= 70 && h >= 5.1f && h <= 17.0f) e += 8;
    if (Happiness <= 10) e -= 1;
    if (Health <= 25) e -= 1;
    if (Health <= 10) e -= 1;
    if (Hunger >= 90) e -= 1;
    if (IsSick()) e -= 3;
    AddEnergy(Clamp(e, -6, 10));
}

void CVillagerStats::UpdateHappiness(CVillager& villager) {
    const CTraitSet& likes = villager.Likes;
    int f = CountFoodGroups();

    // Pulls back towards the middle: low happiness lifts the mood and high happiness weighs on it.
    if (Happiness < 25) AddMood(100);
    if (Happiness > 85) AddMood(-100);
    // Two food groups are neutral; none costs 20 and four add 20.
    AddMood(10 * f - 20);

    // Interest comes first, so the balance tests below see the account after it.
    CBankAccount::ApplyDailyInterest();
    double balance = CBankAccount::GetBalance();
    // The limits add up: a balance of 50 costs 105 in all, and one of 120,000 adds 75.
    if (balance < 1000.0) AddMood(-30);
    if (balance < 100.0) AddMood(-75);
    if (balance > 8000.0) AddMood(35);
    if (balance > 50000.0) AddMood(25);
    if (balance > 100000.0) AddMood(15);

    if (CPantry::FoodUnits <= 250) AddMood(-100);
    if (CPantry::FoodUnits <= 50) AddMood(-100);
    if (IsSick()) AddMood(-150);

    const CCollectableItem& lying = g_CollectableItem;
    int mess = lying.SockCount + lying.WeedCount + lying.WrapperCount + lying.SmudgeCount;
    bool tidy = likes.Contains(eTrait_Organizing);
    // A villager who likes organizing feels the same mess at half the count: 10 pieces cost 80
    // instead of 40.
    if (mess >= 10 || (mess >= 5 && tidy)) AddMood(-40);
    if (mess >= 20 || (mess >= 10 && tidy)) AddMood(-40);
    if (mess == 0) AddMood(50);
    if (mess >= 1 && mess < 5) AddMood(25);

    for (int item = 225; item <= 234; ++item)
        if (CInventory::Has(item)) AddMood(5);
    int placed = CHouseObjects::CountPlaced();
    AddMood(placed < 30 ? placed : 30);

    // Likes first: asking for a piece of furniture walks the house's objects.
    if (likes.Contains(eTrait_TV) && CInventory::Has(499)) AddMood(15);
    if (likes.Contains(eTrait_Art) && CInventory::Has(537)) AddMood(3);
    if (likes.Contains(eTrait_Tools) && CInventory::Has(264)) AddMood(10);
    if (CInventory::Has(514) || (likes.Contains(eTrait_Fish) && CInventory::Has(501))) AddMood(15);
    if (likes.Contains(eTrait_Bathing) && CInventory::Has(230)) AddMood(10);
    if (likes.Contains(eTrait_Exercising) && CInventory::Has(535)) AddMood(15);
    if (likes.Contains(eTrait_Music) && CInventory::Has(519)) AddMood(15);
    if (likes.Contains(eTrait_Pinball) && CInventory::Has(523)) AddMood(45);
    if (likes.Contains(eTrait_Pinball) && CInventory::Has(520)) AddMood(15);
    if (likes.Contains(eTrait_Swimming) && (CInventory::Has(484) || CInventory::Has(485))) AddMood(35);
    if ((likes.Contains(eTrait_Solitude) || likes.Contains(eTrait_Quiet) || likes.Contains(eTrait_Resting)) &&
        CInventory::Has(481))
        AddMood(15);
    if ((likes.Contains(eTrait_BBQ) || likes.Contains(eTrait_Burgers)) &&
        (CInventory::Has(429) || CInventory::Has(430) || CInventory::Has(431) || CInventory::Has(432)))
        AddMood(25);
    // No upgrades come to -500, one to 0 and two to +500, so this term alone can carry Mood to
    // either end of its range.
    if (likes.Contains(eTrait_Cooking)) AddMood((25 * CCareerRooms::CountUpgrades(0) - 25) * 20);
    if (likes.Contains(eTrait_Computers)) AddMood((25 * CCareerRooms::CountUpgrades(1) - 25) * 20);
    if (likes.Contains(eTrait_Tools)) AddMood((25 * CCareerRooms::CountUpgrades(2) - 25) * 20);

    CVillager* father = g_VillagerManager.FindWorkingFather();
    CVillager* mother = g_VillagerManager.FindWorkingMother();
    if (father == &villager) {
        AddMood(10 * father->Career.Level);
    } else if (mother == &villager) {
        AddMood(10 * mother->Career.Level);
    } else {
        AddMood(50);
    }
    int population = g_VillagerManager.CountPopulation();
    // Living alone costs 75; two people add 20 and four add 100.
    AddMood(population == 1 ? -75 : 40 * population - 60);
    if (father && mother && (father == &villager || mother == &villager)) {
        // Compares the parents' wishes in steps of 20: 90 and 30 are 4 and 1, three apart, which
        // costs 30. Equal steps add 60.
        int d = std::abs(father->Stats.WantsKids / 20 - mother->Stats.WantsKids / 20);
        AddMood(30 * (2 - d));
    }
    if (Hunger >= 90) AddMood(-100);
    if (Health <= 10) AddMood(-100);

    int h = Clamp(Mood / 100, -5, 5);
    // Must come before the halving below, so that the forced -2 is softened as well: at Happiness
    // 15 it becomes -1.
    if (h > 0 && (CPantry::FoodUnits <= 5 || IsSick())) h = -2;
    if (h < 0 && Happiness < 20) h /= 2;
    if (h > 0 && Happiness > 80) h /= 2;
    AddHappiness(h);
    // Half the mood carries over to the next run: 340 gives a step of 3 now and leaves 170 to
    // start from.
    Mood /= 2;
}

void CVillagerStats::UpdateIllness() {
    int n = 0;
    for (uint8_t s : Symptoms)
        if (s) ++n;

    if (MildInfection) {
        if (n == 0 && qevRandom(100) < 50) {
            int symptom = qevRandom(eSymptom_NumberOf);
            // Symptoms from an infection get no end time here. With the end at 0, they are due to
            // lapse as soon as the infection is gone.
            Symptoms[symptom] = 1;
        }
        if (qevRandom(100) < 3) MildInfection = 0;
        return;
    }
    if (SevereInfection) {
        if (n < 2 && qevRandom(100) < 50) {
            // Redraws until it hits a symptom not yet showing; it ends because at most one is set
            // at this point.
            int symptom = qevRandom(eSymptom_NumberOf);
            while (Symptoms[symptom]) symptom = qevRandom(eSymptom_NumberOf);
            Symptoms[symptom] = 1;
        }
        if (qevRandom(250) < 3) SevereInfection = 0;
        return;
    }
    if (n > 0) {
        for (int s = 0; s < eSymptom_NumberOf; ++s) {
            if (!Symptoms[s]) continue;
            // Only the first active symptom is looked at in a run, so several that are due end one
            // run after another.
            if (SymptomEnds[s] <= Now()) CureSymptom(s);
            break;
        }
        return;
    }
    int contagious = g_VillagerManager.ContagiousSymptom();
    // Chances are in a thousand: 25 with something contagious about, otherwise 10.
    int chance = contagious >= 0 ? 25 : 10;
    // Four food groups guard at least as well as three.
    if (CountFoodGroups() >= 3) chance -= 2;
    if (qevRandom(1000) >= chance) return;
    int kind = qevRandom(100);
    // Of the villagers who fall ill, 3 in 100 get the severe infection, 7 the mild one and the
    // rest a single symptom, the contagious one if there is one.
    if (kind < 3) {
        SevereInfection = 1;
    } else if (kind < 10) {
        MildInfection = 1;
    } else if (contagious >= 0 && contagious < eSymptom_NumberOf) {
        StartSymptom(contagious);
    } else {
        StartSymptom(qevRandom(eSymptom_NumberOf));
    }
}
