// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/CCareer.h"
#include "villagers/CIdentity.h"
#include "villagers/CSavedVillager.h"
#include "villagers/CTraitSet.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerStats.h"

// CCareer.h
void CCareer::Clear() {}
void CCareer::Randomize() {}
void CCareer::Reroll() {}
void CCareer::UpdateSalary() {}
void CCareer::CopyFrom(const CCareer&) {}
// The answer doesn't depend on the object, so callers see the same category for each villager.
int CCareer::Category() const {
    return eCareerCategory_None;
}
const char* CCareer::Name() const {
    // An empty string rather than null, so callers can print or measure it without a test.
    return "";
}
const char* CCareer::LevelName() const {
    return "";
}
void CCareer::Work(CVillager&, bool, bool) {}
// With an empty initializer, each entry is zero, so a lookup with valid indexes yields a salary of
// 0.
const int32_t CareerSalaryTable[eCareer_NumberOf][eCareerLevel_NumberOf] = {};
const char* CareerName(int) {
    return "";
}
bool RollWorkFocus(CVillager&) {
    return false;
}

// CIdentity.h
void CIdentity::Init() {}
void CIdentity::GenerateName(int) {}
void CIdentity::CopyFrom(const CIdentity&) {}
// Returns false, as IsNotElder does, so neither answer may be taken as the opposite of the other.
bool CIdentity::IsElder() const {
    return false;
}
bool CIdentity::IsNotElder() const {
    return false;
}
void CIdentity::AddAge(int) {}
int RandomCommonOutfit() {
    return 0;
}
int RandomUncommonOutfit() {
    return 0;
}
int RandomRareOutfit() {
    return 0;
}

// CVillagerStats.h
void CVillagerStats::Init(int) {}
// Copies nothing: the target keeps the stats it had before the call.
void CVillagerStats::CopyFrom(const CVillagerStats&) {}
void CVillagerStats::SetHealth(int, int) {}
void CVillagerStats::AddHealth(int, int) {}
void CVillagerStats::SetEnergy(int) {}
void CVillagerStats::AddEnergy(int) {}
void CVillagerStats::SetHappiness(int) {}
void CVillagerStats::AddHappiness(int) {}
void CVillagerStats::SetMood(int) {}
void CVillagerStats::AddMood(int) {}
void CVillagerStats::SetHunger(int) {}
void CVillagerStats::AddHunger(int) {}
void CVillagerStats::SetGrime(int) {}
void CVillagerStats::AddGrime(int) {}
void CVillagerStats::SetBladder(int) {}
void CVillagerStats::AddBladder(int) {}
void CVillagerStats::SetFertility(int) {}
void CVillagerStats::AddFertility(int) {}
void CVillagerStats::SetWantsKids(int) {}
void CVillagerStats::GetHungrier() {}
// Constant, so StartSymptom and CureSymptom don't change the result.
bool CVillagerStats::IsSick() const {
    return false;
}
void CVillagerStats::StartSymptom(int) {}
void CVillagerStats::CureSymptom(int) {}
int CVillagerStats::CountFoodGroups() {
    return 0;
}
int CVillagerStats::GetWantsKidsBand() const {
    return 0;
}
const char* CVillagerStats::WantsKidsText() const {
    return "";
}
bool CVillagerStats::RollConception(int, int, int) {
    return false;
}
void CVillagerStats::UpdateHealth() {}
void CVillagerStats::UpdateHappiness(CVillager&) {}
void CVillagerStats::UpdateEnergy() {}
void CVillagerStats::UpdateIllness() {}

// CTraitSet.h
CTraitSet::CTraitSet() : Traits{-1, -1, -1} {}
// Leaves the three entries as they are; the constructor has already set them to -1.
void CTraitSet::Clear() {}
bool CTraitSet::Contains(int) const {
    return false;
}
// False tells the caller that no trait was added, which agrees with Contains also answering false.
bool CTraitSet::Add(int) {
    return false;
}
bool CTraitSet::Remove(int) {
    return false;
}
int CTraitSet::AddRandom() {
    // The same -1 that the constructor puts in each trait entry.
    return -1;
}
void CTraitSet::Randomize() {}
void CTraitSet::RandomizeAvoiding(const CTraitSet&) {}
const char* CTraitSet::LikesText() const {
    return "";
}
const char* CTraitSet::DislikesText() const {
    return "";
}

// CVillager.h
CVillager::CVillager() {
    // The plan reaches its villager through this pointer, unlike a pet's plan, which casts its own
    // address. A plain memberwise copy of a villager would carry over the other one's address.
    Plan.Owner = this;
}
void CVillager::Reset() {}
void CVillager::InitNew(int, int, int, const char*, const char*, int, int, int, int, int, int) {}
void CVillager::InitTwinOf(const CVillager&) {}
void CVillager::InitAdultFrom(const CVillager&) {}
// Has no effect on either villager, so Plan.Owner still points at this one.
void CVillager::CopyFrom(const CVillager&) {}
void CVillager::Update() {}
void CVillager::MarkMovedOut() {}
uint32_t CVillager::DaysSinceMovedOut() const {
    return 0;
}
void CVillager::FaceVelocity() {}
void CVillager::StartDance() {}
float CVillager::SizeScale() const {
    // Neutral as a factor: a size multiplied by it stays the same.
    return 1.0f;
}
CSpriteSize CVillager::SpriteSize() const {
    return CSpriteSize{};
}
// StartFollowVillager and FollowVillagerTick take a pet's target from here, so this result decides
// where a following pet heads.
qevPoint CVillager::GetFeetPosition() const {
    return qevPoint{};
}
void CVillager::SetFeetPosition(int, int) {}
void CVillager::SetProp(int) {}
void CVillager::PlayVoice() {}
bool CVillager::HoldsFirstActivitySlots() const {
    return false;
}
// The output is written even though the call reports failure, so the caller's point doesn't keep
// an old value. FollowPathTick reads the same (-1, -1) pair as no usable point.
bool CVillager::CheckPathTo(int, int, qevPoint& out) {
    out = qevPoint{-1, -1};
    return false;
}
void CVillager::SetActivityText(int) {}
bool CVillager::TrySetHeadDir(int) {
    return false;
}
bool CVillager::AddLike(int) {
    return false;
}
void CVillager::AddRandomLike() {}
// The record isn't touched, so it holds whatever the caller put in it beforehand.
void CVillager::Save(CSavedVillager&) const {}
// The villager keeps its present state whatever the record contains.
void CVillager::Load(const CSavedVillager&) {}
void CVillager::SaveBehaviorWeights(CSavedVillager&) const {}
void CVillager::LoadBehaviorWeights(const CSavedVillager&) {}
void CVillager::DrawPortrait(int, int, bool) {}
void CVillager::DrawPortraitScaled(int, int, float, bool) {}
