// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/CFamilyTree.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"

namespace {

// Returns one shared object by reference for the accessors whose return type leaves no room for
// null. GetVillager and GetFamilyMember both end here, so whatever slot is asked for, a change
// made through one reference shows through the other. Two references from these calls must not be
// taken for two villagers.
CVillager& ScratchVillager() {
    // Function-local static, so the object outlives the call and the reference stays valid. It is
    // built on the first call, which keeps it independent of the order in which globals are set
    // up.
    static CVillager scratch;
    return scratch;
}

}  // namespace

// CFamilyTree.h
CFamilyTree::CFamilyTree() {}
void CFamilyTree::Clear() {}
void CFamilyTree::Reset() {}
// Returns false and leaves the block as the caller prepared it, so its contents must not be taken
// for a written record.
bool CFamilyTree::Save(hwBlocks::FamilyTreeBlock&) {
    return false;
}
// A false result comes with an unchanged tree; the block is not read.
bool CFamilyTree::Load(const hwBlocks::FamilyTreeBlock&) {
    return false;
}
int CFamilyTree::GenerationNumber() const {
    return 0;
}
// Zero agrees with AddChild and FamilyTreeHasChildRoom, which both answer false: a caller that
// checks for room first gets the same answer as one that simply tries.
int CFamilyTree::FreeChildSlots() const {
    return 0;
}
// Null for any index, in step with a GenerationNumber of 0. Callers have to test the pointer
// before following it, and so do those of CurrentGeneration.
CFamilyGeneration* CFamilyTree::GetGeneration(int) {
    return nullptr;
}
CFamilyGeneration* CFamilyTree::CurrentGeneration() {
    return nullptr;
}
bool CFamilyTree::IsSpouseMissing() const {
    return false;
}
bool CFamilyTree::NeedsNewGeneration(bool) {
    return false;
}
bool CFamilyTree::IsNoticePending() const {
    return false;
}
void CFamilyTree::ClearNotice() {}
// Null means the villager has no entry in the tree. RefreshPerson takes a reference, so this
// result must be tested before it is passed on.
CFamilyPerson* CFamilyTree::FindPerson(const CVillager&) {
    return nullptr;
}
int CFamilyTree::CountChildrenInHouse() {
    return 0;
}
void CFamilyTree::RefreshPerson(CFamilyPerson&) {}
void CFamilyTree::RefreshCurrentGeneration() {}
void CFamilyTree::SetSpouse(const CVillager&, const CVillager&) {}
bool CFamilyTree::AddChild(const CVillager&) {
    return false;
}
bool CFamilyTree::AddGeneration(const CVillager&, int) {
    return false;
}
bool CFamilyTree::AddGenerationFor(const CVillager&) {
    return false;
}
void CFamilyTree::DropOldestGeneration() {}
void CFamilyTree::RenamePerson(const CVillager&, const char*) {}
void CFamilyTree::OnVillagerGone(const CVillager&) {}
// Defined ahead of g_VillagerManager, and globals within one source file are constructed in order
// of definition, so the tree exists before the manager's constructor runs.
CFamilyTree g_FamilyTree;

// CVillager.h
void CVillager::TryMating() {}
// No argument is read, the name pointer included. False tells the caller that no pregnancy began.
bool CVillager::Conceive(int, const char*, int, int, int) {
    return false;
}

// CVillagerManager.h
CVillagerManager::CVillagerManager() {}
void CVillagerManager::ResetAll() {}
void CVillagerManager::ResetFamily() {}
void CVillagerManager::LoadImages() {}
bool CVillagerManager::Save(hwBlocks::VillagersBlock&) const {
    return false;
}
bool CVillagerManager::Load(const hwBlocks::VillagersBlock&) {
    return false;
}
// The slot number is not checked or used. The returned reference therefore says nothing about
// whether the slot is occupied; IsPresent answers that separately, with false.
CVillager& CVillagerManager::GetVillager(int) {
    return ScratchVillager();
}
CVillager& CVillagerManager::GetFamilyMember(int) {
    return ScratchVillager();
}
qevPoint CVillagerManager::GetVillagerPosition(int) {
    return qevPoint{};
}
CVillager* CVillagerManager::GetSelected() {
    return nullptr;
}
bool CVillagerManager::IsPresent(int, bool) {
    return false;
}
CVillager* CVillagerManager::FindWorkingMother() {
    return nullptr;
}
CVillager* CVillagerManager::FindWorkingFather() {
    return nullptr;
}
CVillager* CVillagerManager::FirstDoing(int) {
    return nullptr;
}
// The count is a reference and is written on each call, so a caller that loops up to it does no
// work when the result is null.
CVillager* CVillagerManager::FindByBehavior(int, bool, int32_t& count) {
    count = 0;
    return nullptr;
}
// The empty answer is -1 because 0 could be read as the first slot. The Random...Slot and Add...
// methods below that return an int follow the same rule, so test for a negative value before
// indexing.
int CVillagerManager::FindFreeFamilySlot() {
    return -1;
}
int CVillagerManager::CountPopulation() {
    return 0;
}
int CVillagerManager::CountAdults() {
    return 0;
}
int CVillagerManager::CountPregnantAdults() {
    return 0;
}
int CVillagerManager::CountDependants() {
    return 0;
}
bool CVillagerManager::HasDependants(bool) {
    return false;
}
bool CVillagerManager::IsPropCarried(int) {
    return false;
}
int CVillagerManager::ContagiousSymptom() {
    return -1;
}
int CVillagerManager::RandomFamilySlot(bool) {
    return -1;
}
int CVillagerManager::RandomFamilySlotBy(int, int) {
    return -1;
}
int CVillagerManager::RandomChildSlot() {
    return -1;
}
CVillager* CVillagerManager::RandomFamilyMember(int, int, int32_t* count) {
    // Here the count is an optional pointer, unlike the reference in FindByBehavior. A caller that
    // does not need the number may pass null.
    if (count) *count = 0;
    return nullptr;
}
CVillager* CVillagerManager::RandomMovedOutAdult() {
    return nullptr;
}
CVillager* CVillagerManager::FamilyMemberAt(int, int, int, bool) {
    return nullptr;
}
CVillager* CVillagerManager::WaitingPartnerAt(int, int, const CVillager&) {
    return nullptr;
}
int CVillagerManager::PickAt(int, int, bool, bool) {
    return -1;
}
void CVillagerManager::DeselectAll() {}
void CVillagerManager::Select(CVillager&) {}
void CVillagerManager::SelectSlot(int) {}
void CVillagerManager::InfectFamily(int, int) {}
void CVillagerManager::AddEnergyToAll(int, bool) {}
void CVillagerManager::AddMoodToAll(int, bool) {}
void CVillagerManager::GiveFoodGroupToAll(int, bool) {}
void CVillagerManager::SendFamilyToArea(int, int, int, int) {}
void CVillagerManager::AddHappinessToChildren(int) {}
void CVillagerManager::ChildrenStartBehavior(int) {}
void CVillagerManager::GroupStartBehavior(int, int, int, int, int32_t* count, int) {
    // Zero is reported so that the caller's variable does not keep an old number when nobody
    // starts the behavior.
    if (count) *count = 0;
}
void CVillagerManager::MoveGroupTo(int, int, int, int, int32_t* count) {
    if (count) *count = 0;
}
void CVillagerManager::SwitchBehavior(int, int) {}
bool CVillagerManager::ScareAnimalsNearFamily() {
    return false;
}
int CVillagerManager::AddVillager(int, int, int, const char*, const char*, int, int, int, int, int, int) {
    return -1;
}
int CVillagerManager::AddNewVillager(int, int, int) {
    return -1;
}
int CVillagerManager::AddTwin(const CVillager&) {
    return -1;
}
int CVillagerManager::AddAdultFrom(const CVillager&) {
    return -1;
}
int CVillagerManager::AddSpiritCopy(CVillager&) {
    return -1;
}
void CVillagerManager::SpawnVisitors(int) {}
void CVillagerManager::UpdateAll() {}
void CVillagerManager::SubmitDrawItems() {}
void CVillagerManager::DrawVillager(int, float) {}
void CVillagerManager::DrawStatusIcons(CVillager&, int, int) {}
void CVillagerManager::DrawDebug() {}
void CVillagerManager::AgeFamily(bool) {}
void CVillagerManager::RunLifeSteps() {}
void CVillagerManager::CatchUpAll() {}
void CVillagerManager::LayInWake(int, int) {}
// The result is -1 and not a gender value, so it needs a check before it is stored or compared.
int CVillagerManager::ChooseBabyGender() {
    return -1;
}
// Both totals are overwritten, not added to, so the caller need not clear them first.
void CVillagerManager::CountByGender(int& males, int& females) {
    males = 0;
    females = 0;
}
CVillagerManager g_VillagerManager;
int CountTakenActivitySlots(int, int) {
    return 0;
}
// This answer is not derived from CountTakenActivitySlots: that returns 0 while this returns
// false. Do not replace one call with the other.
bool IsActivityGroupFree(int) {
    return false;
}
bool FamilyTreeHasChildRoom() {
    return false;
}
