// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/CPath.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"

// CPath.h
CPathDistanceMap g_PathDistanceMap;
CPath::CPath() {}
// False means no route. The coordinates are not range-checked and the path object keeps its state.
bool CPath::Plan(int, int, int, int, bool) {
    return false;
}
// The point (-1, -1) marks the absence of a next step. It lies outside the world's 0..2047 range,
// so IsInsideWorld rejects it; test for it before steering toward the result.
qevPoint CPath::NextPoint() {
    return qevPoint{-1, -1};
}
// The answer does not depend on what Plan returned, so a loop that draws points from NextPoint
// also has to stop on the negative point.
bool CPath::IsDone() const {
    return false;
}
void CPath::Truncate(int) {}
// The map is passed by mutable reference but is left untouched, so after a false result its
// distances are whatever they were before the call.
bool CPath::BuildDistanceField(CPathDistanceMap&, int, int, int, int, bool) {
    return false;
}
// Uses the same (-1, -1) marker as NextPoint, so both ways of stepping along a path can share one
// test.
qevPoint CPath::NextPointDownhill(CPathDistanceMap&, int, int, bool) {
    return qevPoint{-1, -1};
}
// Takes the distance map as an argument, whereas Plan has no such parameter. Plan does not pass
// through here.
bool CPath::PlanImpl(CPathDistanceMap&, int, int, int, int, bool) {
    return false;
}
bool IsPathOrigin(const CPathDistanceMap&, int, int) {
    return false;
}
// False reads as passable, and it is returned for coordinates off the grid too. Callers have to
// check bounds themselves.
bool IsPathCellBlocked(int, int, bool) {
    return false;
}

// CPlan.h
void CPlan::Init(CVillager*) {}
// The step is neither copied nor referenced after the call, so a temporary may be passed. The
// plan's contents stay the same.
void CPlan::AddStep(const CPlanStep&, int) {}
void CPlan::PopStep(CVillager&, bool) {}
void CPlan::Clear(CVillager&, bool) {}
// Time alone does not end a step, since this answer stays false however long the step has been
// running.
bool CPlan::IsStepExpired() const {
    return false;
}
void CPlan::StartStep(CVillager&) {}
void CPlan::AdvanceStep(CVillager&) {}
void CPlan::ApplyStepInstantly(CVillager&) {}
void CPlan::RetryBlockedPath() {}
void CPlan::AddPose(uint32_t, int, int, int) {}
void CPlan::AddPoseWithHead(uint32_t, int, int) {}
void CPlan::AddIdle(uint32_t, int) {}
void CPlan::AddPoseShakeHead(uint32_t, int) {}
void CPlan::AddWalkTo(int, int, int, int) {}
// Among the Add methods of the plan this one reports a result. False tells the caller that no walk
// was queued, so steps meant to happen at the spot should not be added after it.
bool CPlan::AddWalkToSpot(int, int, int, bool) {
    return false;
}
void CPlan::AddWalkNear(int, int, int, int, int, int, bool) {}
void CPlan::PushFollowPath(int, int, int) {}
void CPlan::AddSwim(uint32_t, bool) {}
void CPlan::AddJump(int, int, int, int) {}
void CPlan::AddHop(int) {}
void CPlan::AddBend(uint32_t, int) {}
void CPlan::AddDance(uint32_t) {}
void CPlan::AddWork(uint32_t) {}
void CPlan::AddStand(uint32_t) {}
void CPlan::AddCheer(uint32_t) {}
void CPlan::AddTwirlCW(uint32_t) {}
void CPlan::AddTwirlCCW(uint32_t) {}
void CPlan::AddDisco(uint32_t) {}
void CPlan::AddDoTheMonkey(uint32_t) {}
void CPlan::AddRevel(uint32_t) {}
void CPlan::AddLieDown(uint32_t) {}
void CPlan::AddJoyTwirl(uint32_t) {}
void CPlan::AddMate() {}
void CPlan::AddSetProp(int) {}
void CPlan::AddClearProp() {}
void CPlan::AddSetGameFlag(int) {}
void CPlan::AddChildrenDo(int) {}
void CPlan::AddClaimSlot(int) {}
void CPlan::AddReleaseSlots() {}
void CPlan::AddEffectAt(int, int, int) {}
void CPlan::AddEffectOnSelf(int, int, int, int) {}
void CPlan::AddEffectOnSelfDefault(int, int, int) {}
void CPlan::AddSound(int, float, int) {}
void CPlan::AddStopSounds() {}
void CPlan::AddNotice(int) {}
void CPlan::AddAnim(uint32_t, int, bool, float) {}
// The name is not read, so its lifetime does not matter here and null is accepted. The same holds
// for the check-mail, send-mail and leave-spirit variants.
void CPlan::AddAnimByName(uint32_t, const char*, bool, float) {}
void CPlan::AddAnimCheckMail(uint32_t, const char*, bool, float) {}
void CPlan::AddAnimSendMail(uint32_t, const char*, bool, float) {}
void CPlan::AddAnimLeaveSpirit(uint32_t, const char*, bool, float) {}
void CPlan::AddHouseStateOn(int) {}
void CPlan::AddHouseStateOff(int) {}
void CPlan::AddHouseStatePos(int, int, int) {}
void CPlan::AddObjectOn(int, int) {}
void CPlan::AddObjectOff(int) {}
void CPlan::AddMoodUp(int) {}
void CPlan::AddMoodDown(int) {}
void CPlan::AddHappinessUp(int) {}
void CPlan::AddHappinessDown(int) {}
void CPlan::AddEnergyUp(int) {}
void CPlan::AddEnergyDown(int) {}
void CPlan::AddHungerUp(int) {}
void CPlan::AddHungerDown(int) {}
void CPlan::AddHealthUp(int) {}
void CPlan::AddHealthDown(int) {}
void CPlan::AddGrimeUp(int) {}
void CPlan::AddGrimeDown(int) {}
void CPlan::AddBladderUp(int) {}
void CPlan::AddBladderDown(int) {}
void CPlan::AddGarbage(int) {}
void CPlan::AddEmptyGarbage() {}
void CPlan::AddCareerWork() {}
void CPlan::AddGoalProgress(int, int) {}
void CPlan::AddConceive() {}
void CPlan::AddDisturbAdults() {}
void CPlan::AddDropLitter() {}
void CPlan::AddFlowersWatered() {}
void CPlan::AddDepart() {}
void CPlan::AddRemove() {}
void CPlan::AddCountSock() {}
void CPlan::AddCreditSocks() {}
// The parameter is a reference to an array of exactly kStartBehaviorWords elements, not a pointer.
// An array of another length fails to compile, which keeps the word count tied to the constant in
// the header.
void CPlan::AddStartBehavior(int, const int32_t (&)[CPlan::kStartBehaviorWords]) {}
void CPlan::AddEveryoneDo(int) {}
void CPlan::AddTeleport(int, int) {}
void CPlan::AddPickUpLitter() {}
void CPlan::AddPullWeed() {}
void CPlan::AddWeather(int) {}

// CVillager.h
void CVillager::SetSpeedToward(int) {}
void CVillager::WalkNear(int, int, int, int, int, int, bool) {}
// The step is passed by mutable reference, as in the tick methods that take one, but comes back
// unchanged.
void CVillager::StartWalk(CPlanStep&) {}
void CVillager::WalkTick(CPlanStep&) {}
void CVillager::FollowPathTick(CPlanStep&) {}
void CVillager::StartSwim(bool) {}
void CVillager::SwimTick() {}
void CVillager::StartJump(CPlanStep&) {}
void CVillager::JumpTick(CPlanStep&) {}
void CVillager::StartHop(CPlanStep&) {}
void CVillager::HopTick(int, float) {}
void CVillager::DanceTick() {}
void CVillager::DanceDust() {}
void CVillager::FootstepEffects() {}
void CVillager::MateTick() {}
void CVillager::StartPose(int, int, int) {}
void CVillager::IdleHeadTurn() {}
void CVillager::RandomIdleFacing() {}
void CVillager::StartStand() {}
void CVillager::StopAll() {}
void CVillager::StopMotion() {}
void CVillager::PlayBend() {}
void CVillager::PlayCheer() {}
void CVillager::PlayJoyTwirl() {}
void CVillager::PlayTwirlCCW() {}
void CVillager::PlayTwirlCW() {}
void CVillager::PlayDisco() {}
void CVillager::PlayDoTheMonkey() {}
void CVillager::PlayRevel() {}
void CVillager::PlayLieDown() {}
void CVillager::PlayWork() {}
void CVillager::PickUp() {}
void CVillager::ResetAfterDrop() {}
