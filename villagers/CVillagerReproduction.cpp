// Babies: the mating attempt of a couple, the conception of one to three babies, who stay
// hidden in reserved slots, and their birth 21 age units later.
#include <cstring>

#include "core/CFamilyStats.h"
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eLifeStage.h"
#include "world/CHouseObjects.h"

namespace {

constexpr int kEmbraceAnim = 9;
constexpr int kHungryTip = 2144;  // the couple's first privacy tip
constexpr int kNotInTheMoodTip = 2151;
const char kNeedCouchOrBed[] = "They need a couch or a bed...";

enum eRefusal : int {
    eRefusal_None = 0,
    eRefusal_TooHungry = 1846,
    eRefusal_NotWell = 1847,
    eRefusal_Nursing = 1849,
    eRefusal_SameGender = 1850,
    eRefusal_CannotAgree = 1851,
    eRefusal_TooYoung = 1853,
    eRefusal_Dead = 1857,
};

constexpr int kMatingZones[] = {18, 90, 96, 91};  // couches and beds

constexpr int kNewbornX = 1397, kNewbornY = 1114;
constexpr int kGoalOneBaby = 9, kGoalTwins = 10, kGoalTriplets = 11, kGoalFourKids = 12, kGoalSixKids = 13;

theGameState& State() { return *theGameState::GetInstance(); }

bool IsPregnant(const CVillager& v) { return v.Stats.PregnancyStart != 0; }

// The first rule that refuses the couple, in order; the rolls are drawn as the rules come.
int Refusal(CVillagerManager& manager, const CVillager& self, const CVillager& partner) {
    const int base = 10 - self.Stats.WantsKids / 20 - partner.Stats.WantsKids / 20;
    if (partner.Stats.Health == 0) return eRefusal_Dead;
    if (self.Identity.Gender == partner.Identity.Gender) return eRefusal_SameGender;
    if (self.Stats.IsSick() || partner.Stats.IsSick()) return eRefusal_NotWell;
    if (self.Identity.Age < eAge_Mating || partner.Identity.Age < eAge_Mating) return eRefusal_TooYoung;
    if (IsPregnant(self) || IsPregnant(partner)) return eRefusal_Nursing;
    int hungerRoll = qevRandom(100);
    if (hungerRoll > 33 && (self.Stats.Hunger > 55 || partner.Stats.Hunger > 55) && g_TipManager.IsShown(kHungryTip))
        return eRefusal_TooHungry;
    const int t = (manager.CountPopulation() + base - 2) * 10;
    int agreeRoll = qevRandom(115);
    if (agreeRoll < t) return eRefusal_CannotAgree;
    return eRefusal_None;
}

}  // namespace

void CVillager::TryMating() {
    CVillagerManager& manager = g_VillagerManager;
    VelX = 0;
    VelY = 0;
    AnimPlayer.Start(kEmbraceAnim, false, 0.0f);
    const qevPoint feet = GetFeetPosition();
    CVillager* partner = manager.WaitingPartnerAt(feet.x, feet.y, *this);
    Plan.Clear(*this, false);
    if (!partner) return;
    partner->Plan.Clear(*partner, false);

    const int refusal = Refusal(manager, *this, *partner);
    if (refusal != eRefusal_None) {
        g_TipManager.RequestTip(kNotInTheMoodTip, 0, false);
        // Some refusals name the couple: fill their names in rather than show the braces.
        CNoticeLine::ShowFormatted(refusal, Identity.Name, Identity.Gender == eGender_Female, partner->Identity.Name);
        StartBehavior(eBehavior_Arguing, nullptr);
        // The dead do not argue: they keep lying where they are.
        if (partner->Stats.Health > 0) partner->StartBehavior(eBehavior_Arguing, nullptr);
        return;
    }

    g_SoundManager.PlaySound(eSound_Kiss);
    for (int zone : kMatingZones) {
        CObjectSpot spot, seat;
        if (!CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, 0)) continue;
        if (!CHouseObjects::FindObjectForVillager(zone, SlotIndex, seat, true, 0, false)) continue;
        manager.MatingSpots[0] = qevPoint{spot.X, spot.Y};
        manager.MatingSpots[1] = qevPoint{seat.X, seat.Y};
        manager.NoteMatingCouple(*this, *partner);
        StartBehavior(eBehavior_GoInHouse, nullptr);
        partner->StartBehavior(eBehavior_GoInHouse, nullptr);
        return;
    }
    partner->StartBehavior(eBehavior_ShakingHead, nullptr);
    CNoticeLine::ShowText(kNeedCouchOrBed);
    StartBehavior(eBehavior_ShakingHead, nullptr);
}

bool CVillager::Conceive(int conceivedFlag, const char* partnerName, int partnerHead, int partnerOutfit, int) {
    CVillagerManager& manager = g_VillagerManager;
    // A pregnant woman cannot conceive again, and the house keeps one set of expected
    // babies: another woman at home expecting holds it until her babies are born.
    if (IsPregnant(*this)) return false;
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) {
        const CVillager& other = manager.Villagers[i];
        if (&other != this && other.InUse && !other.MovedOut && other.Stats.Health >= 1 && IsPregnant(other))
            return false;
    }
    const int free = g_FamilyTree.FreeChildSlots();
    if (free < 1) return false;

    // The mother is this woman, the father the partner she mated with.
    const CVillager* father = manager.MatingPartnerOf(*this);
    if (!father) father = manager.FindWorkingFather();
    int bonus = Stats.Fertility > 85 ? Stats.Fertility - 85 : 0;
    if (father && father->Stats.Fertility > 85) bonus += father->Stats.Fertility - 85;

    Stats.PregnancyStart = Stats.ProcessedAge;
    Identity.ConceivedFlag = conceivedFlag;
    Identity.PartnerHead = partnerHead;
    Identity.PartnerOutfit = partnerOutfit;
    std::memset(Identity.PartnerName, 0, sizeof Identity.PartnerName);
    qevStrCopyN(Identity.PartnerName, partnerName ? partnerName : "", CIdentity::kMaxPartnerNameLength);
    Stats.BabyCount = 1;
    int multiple = qevRandom(100);
    if (multiple < 7 + bonus && free >= 2) {
        int triplets = qevRandom(100);
        Stats.BabyCount = (triplets < 25 + bonus && free >= 3) ? 3 : 2;
    }

    const int gender = manager.CountPopulation() < 7 ? manager.ChooseBabyGender() : eGender_Random;
    theGameState& state = State();
    const int first = manager.AddVillager(Identity.VoiceSeed, gender, eAge_Newborn, Identity.PartnerName, Identity.Name,
                                          Identity.PartnerOutfit, Identity.PartnerHead, Identity.Outfit,
                                          Identity.HeadVariant, kNewbornX, kNewbornY);
    state.ExpectedBabySlots[0] = first;
    state.ExpectedBabySlots[1] = -1;
    state.ExpectedBabySlots[2] = -1;
    // Hidden until the birth; the tree takes the baby while it is still in use.
    auto hide = [&](int slot) {
        if (slot == -1) return;
        CVillager& baby = manager.GetFamilyMember(slot);
        g_FamilyTree.AddChild(baby);
        baby.InUse = 0;
    };
    hide(first);
    if (Stats.BabyCount == 1) CGoalTracker::AddProgress(kGoalOneBaby, 1);
    CGoalTracker::AddProgress(kGoalFourKids, 1);
    CGoalTracker::AddProgress(kGoalSixKids, 1);

    int previous = first;
    for (int n = 2; n <= Stats.BabyCount; ++n) {
        if (n == 3)
            CGoalTracker::AddProgress(kGoalTriplets, 1);
        else if (Stats.BabyCount == 2)
            CGoalTracker::AddProgress(kGoalTwins, 1);
        CGoalTracker::AddProgress(kGoalFourKids, 1);
        CGoalTracker::AddProgress(kGoalSixKids, 1);
        // An identical twin of the baby before; none when that one could not be made.
        const int twin = previous == -1 ? -1 : manager.AddTwin(manager.GetFamilyMember(previous));
        state.ExpectedBabySlots[n - 1] = twin;
        hide(twin);
        previous = twin;
    }
    CFamilyStats::Words[0][CFamilyStats::eWord_BabiesConceived] += Stats.BabyCount;
    return true;
}

void CVillagerManager::GiveBirth(CVillager& mother, int unit) {
    theGameState& state = State();
    const uint32_t now = uint32_t(qevElapsedSeconds());
    const CVillager* workingMother = FindWorkingMother();
    const CVillager* workingFather = FindWorkingFather();
    if (workingMother && workingFather && unit == mother.Identity.Age - 1) {
        // Parents who want more children are ready again sooner.
        const uint32_t motherWish = uint32_t(5 - workingMother->Stats.WantsKids / 20);
        const uint32_t fatherWish = uint32_t(5 - workingFather->Stats.WantsKids / 20);
        state.ConceptionGate = now + 600u * motherWish * fatherWish;
    } else {
        state.ConceptionGate = 1;
    }
    const int speed = state.TimeSpeed >= 1 ? state.TimeSpeed : 10;
    const int babies = mother.Stats.BabyCount < 1 ? 1 : (mother.Stats.BabyCount > 3 ? 3 : mother.Stats.BabyCount);
    for (int i = 0; i < babies; ++i) {
        const int slot = state.ExpectedBabySlots[i];
        if (slot == -1) continue;
        state.ExpectedBabySlots[i] = -1;
        CVillager& baby = GetFamilyMember(slot);
        baby.InUse = 1;
        int x = qevRandom(64);
        baby.PosX = 1392 + x;
        int y = qevRandom(64);
        baby.PosY = 1110 + y;
        // It has aged since its birth moment within this catch-up.
        const uint32_t since = uint32_t(mother.Identity.Age - unit) * 60u * uint32_t(speed);
        baby.Stats.AgingStamp = now > since ? now - since : 1;  // 0 would stop its ageing
    }
    mother.Stats.PregnancyStart = 0;
    mother.SetProp(-1);
    mother.Stats.BabyCount = 0;
}

int CVillagerManager::ChooseBabyGender() {
    int males = 0, females = 0;
    CountByGender(males, females);
    // A small family leans toward the gender it has fewer of.
    if (females < males && females < 3) return eGender_Female;
    if (males < females && males < 3) return eGender_Male;
    return eGender_Random;
}

void CVillagerManager::CountByGender(int& males, int& females) {
    males = 0;
    females = 0;
    for (int i = 0; i < kFamilySlots; ++i) {
        const CVillager& v = Villagers[i];
        if (!v.InUse || v.Stats.Health <= 0) continue;
        if (v.Identity.Gender == eGender_Male)
            ++males;
        else
            ++females;
    }
}
