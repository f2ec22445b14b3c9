// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/pets/CPet.h"
#include "villagers/pets/CPetAnimPlayer.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetBehaviorTable.h"
#include "villagers/pets/CPetManager.h"
#include "villagers/pets/CPetPlan.h"

namespace {

// Supplies the pet for accessors that must return a reference: CPetPlan::Pet and
// CPetManager::GetPet. They share a single object, so state written through one of them is visible
// through the other, whatever plan or index was used.
CPet& ScratchPet() {
    // Static storage keeps the reference valid after the return, and construction waits for the
    // first call.
    static CPet scratch;
    return scratch;
}

}  // namespace

// CPetAnimPlayer.h
CPetAnimPlayer::CPetAnimPlayer() {}
void CPetAnimPlayer::Start(int, bool, float) {}
void CPetAnimPlayer::SetSpeed(float) {}
void CPetAnimPlayer::Stop() {}
// The two references are left as they came in, so the caller's current frame values carry over a
// tick.
void CPetAnimPlayer::Tick(int&, int&) {}

// CPetPlan.h
void CPetPlan::AddAction(const CPetAction&, int) {}
void CPetPlan::AddWander(uint32_t, int) {}
void CPetPlan::AddPose(uint32_t, int) {}
void CPetPlan::AddWalkTo(int, int, int, int) {}
void CPetPlan::AddFollowVillager(int, int, int) {}
void CPetPlan::AddFollowPet(int, int, int) {}
void CPetPlan::AddSound(int, float, int) {}
void CPetPlan::PushFollowPath(int, int, int) {}
void CPetPlan::AddAnim(uint32_t, int, bool, float) {}
void CPetPlan::StartAction() {}
void CPetPlan::AdvanceAction() {}
// False on each call, so a running action is not ended by its age.
bool CPetPlan::IsActionExpired() const {
    return false;
}
void CPetPlan::PopAction(bool) {}
void CPetPlan::Clear() {}
// The result is the same pet for each plan and does not identify the plan's owner.
CPet& CPetPlan::Pet() {
    return ScratchPet();
}

// CPet.h
CPet::CPet() {}
void CPet::Reset() {}
void CPet::Create(int, int, int, int) {}
void CPet::Update() {}
void CPet::Think() {}
void CPet::ChooseBehavior() {}
bool CPet::StartBehavior(int, void*) {
    return false;
}
void CPet::OnPetted() {}
void CPet::PickUp() {}
void CPet::Drop() {}
void CPet::StartPose(int, int) {}
void CPet::FacingFromVelocity() {}
// The value -1 means no sound; test it before handing it to a call that plays one.
int CPet::GetVoiceSound() const {
    return -1;
}
void CPet::ClearIfActive() {}
int CPet::GetLook() const {
    return 0;
}
CSpriteSize CPet::GetSize() const {
    return CSpriteSize{};
}
qevPoint CPet::GetFeetPosition() const {
    return qevPoint{};
}
void CPet::SetFeetPosition(int, int) {}
// Has no result to report success, unlike CPetManager::Save. The record keeps what the caller put
// in it, so it should be initialised beforehand.
void CPet::Save(CSavedPet&) const {}
void CPet::Load(const CSavedPet&) {}
void CPet::SetVelocityToward(int, int, int) {}
void CPet::SetSpeed(int) {}
void CPet::StopMotion() {}
void CPet::StopAll() {}
void CPet::StartWalk() {}
void CPet::StartWander() {}
void CPet::StartFollowVillager() {}
void CPet::StartFollowPet() {}
void CPet::WalkTick() {}
void CPet::FollowPathTick() {}
void CPet::FollowVillagerTick() {}
void CPet::FollowPetTick() {}
void CPet::WanderTick(int) {}
void CPet::FootstepEffects() {}
bool IsBlockedOrWater(int, int) {
    return false;
}
// The output is not assigned, in contrast to GetPoseDefaults for villagers, which sets both of its
// outputs. Give the variable a value before the call.
void GetPetPoseDefaults(int, int, int&) {}

// CPetAnimSet.h
CPetAnimSet::CPetAnimSet() {}
void CPetAnimSet::LoadAnchors() {}
int CPetAnimSet::GetFrameCount(int) const {
    return 0;
}
// Zero is a possible speed, so guard any division by it. The same goes for GetFrameCount.
float CPetAnimSet::GetSpeed(int) const {
    return 0.0f;
}
qevPoint CPetAnimSet::GetPointA(int, int, int, float) const {
    return qevPoint{};
}
qevPoint CPetAnimSet::GetPointB(int, int, int, float, qevImageGrid** outGrid, int* outColumn) const {
    // Each output pointer may be null on its own. Clearing the grid pointer stops the caller from
    // drawing with one left over from an earlier call.
    if (outGrid) *outGrid = nullptr;
    if (outColumn) *outColumn = 0;
    return qevPoint{};
}
void CPetAnimSet::ApplyFrame(int, int, bool, bool, int&, int&) const {}
// Constructed before g_PetBehaviorTable and g_PetManager, because globals in one source file are
// built in order of definition. Keep that order if a constructor comes to depend on another of
// these objects.
CPetAnimSet g_PetAnimSet;
int RandomPetFrame() {
    return 0;
}
int RandomPetFacing() {
    return 0;
}

// CPetBehaviorTable.h
CPetBehaviorTable::CPetBehaviorTable() {}
CPetBehaviorTable g_PetBehaviorTable;
void PetRoam(CPet&, int) {}
void PetRoamA(CPet&) {}
void PetRoamB(CPet&) {}
void PetRunAndHide(CPet&) {}
void PetRest(CPet&) {}
void PetTurtleFeeding(CPet&) {}
void PetTwirlPlay(CPet&) {}
void PetSpecialAnimNE(CPet&) {}
void PetWanderRest(CPet&) {}
void PetBegAtMeal(CPet&) {}
void PetFollowVillager(CPet&) {}
void PetEatAndRest(CPet&) {}
// The untyped argument is not looked at, so null is accepted.
void PetEatAtPoint(CPet&, void*) {}
void PetFollowPet(CPet&) {}
void PetAnimAtSpots(CPet&) {}
void PetSpiderClimb(CPet&) {}
void PetSpecialAnimA(CPet&) {}
void PetSpecialAnimB(CPet&) {}

// CPetManager.h
CPetManager::CPetManager() {}
void CPetManager::Reset() {}
// The index is not range-checked, and the reference does not prove that the slot is in use. Ask
// IsActive, which answers false for any index.
CPet& CPetManager::GetPet(int) {
    return ScratchPet();
}
bool CPetManager::IsActive(int) {
    return false;
}
int CPetManager::CountPets() {
    return 0;
}
int CPetManager::FindFreeSlot() {
    return -1;
}
// Returns -1, in line with FindFreeSlot: no slot was free, so no pet was placed.
int CPetManager::Adopt(int, int, int) {
    return -1;
}
bool CPetManager::Save(hwBlocks::PetsBlock&) const {
    return false;
}
// False leaves the manager as it was; nothing is taken from the block.
bool CPetManager::Load(const hwBlocks::PetsBlock&) {
    return false;
}
void CPetManager::Update() {}
void CPetManager::SubmitDraw() {}
void CPetManager::DrawPet(int) {}
// Reports no hit as -1, while PetAt reports it as a null pointer. Index 0 is therefore not a miss.
int CPetManager::HitTest(int, int) {
    return -1;
}
CPet* CPetManager::PetAt(int, int, int) {
    return nullptr;
}
void CPetManager::CallAllToPoint(int, int) {}
void CPetManager::CallAllToMeal() {}
void CPetManager::OnWeatherChange() {}
CPetManager g_PetManager;
