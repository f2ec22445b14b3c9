#pragma once
// A villager's queue of 400 steps; step 0 is the current one. Builders fill it, the
// executor starts step 0 and works on it once a frame, the think loop pops ended steps.
// The plan is the first field of its villager, and is never saved.
#include <cstdint>
#include "engine/qevTypes.h"
#include "villagers/CPlanStep.h"

class CVillager;

class CPlan {
public:
    static constexpr int kMaxSteps = 400;
    static constexpr int kStartBehaviorWords = 8;

    CPlanStep Steps[kMaxSteps];
    qevPoint BlockedPoint;  // in front of the furniture that blocks a checked walk
    CVillager* Owner = nullptr;
    uint32_t IdleUntil = 0;  // persistent second of the next choice; 0 = not waiting

    void Init(CVillager* owner);
    bool IsEmpty() const { return Steps[0].Opcode == ePlanStep_None; }

    // Queue operations. front 1 inserts at step 0 and loses step 399; otherwise the step
    // goes into the first empty slot, or is dropped when there is none.
    void AddStep(const CPlanStep& step, int front);
    void PopStep(CVillager& villager, bool startNext);
    // Empties the plan and calms the villager down; a visitor leaves instead unless forced.
    void Clear(CVillager& villager, bool force);

    // Executor.
    bool IsStepExpired() const;
    void StartStep(CVillager& villager);
    void AdvanceStep(CVillager& villager);
    void ApplyStepInstantly(CVillager& villager);  // the catch-up form of step 0
    void RetryBlockedPath();

    // Builders. Durations are whole persistent seconds; speeds 1/100 px per frame.
    void AddPose(uint32_t seconds, int poseKind, int facing, int head);
    void AddPoseWithHead(uint32_t seconds, int poseKind, int head);
    void AddIdle(uint32_t seconds, int poseKind);
    void AddPoseShakeHead(uint32_t seconds, int poseKind);
    void AddWalkTo(int x, int y, int speed, int front);
    // A walk to a free cell of the zone; with check, also whether a path gets there.
    bool AddWalkToSpot(int zone, int speed, int front, bool check);
    void AddWalkNear(int x, int y, int width, int height, int speed, int front, bool zoneCellsAllowed);
    void PushFollowPath(int x, int y, int speed);
    void AddSwim(uint32_t seconds, bool playAnimation);
    void AddJump(int animIndex, int height, int direction, int landing);
    void AddHop(int height);  // -1: the villager's own hop height
    void AddBend(uint32_t seconds, int front);
    void AddDance(uint32_t seconds);
    void AddWork(uint32_t seconds);
    void AddStand(uint32_t seconds);
    void AddCheer(uint32_t seconds);
    void AddTwirlCW(uint32_t seconds);
    void AddTwirlCCW(uint32_t seconds);
    void AddDisco(uint32_t seconds);
    void AddDoTheMonkey(uint32_t seconds);
    void AddRevel(uint32_t seconds);
    void AddLieDown(uint32_t seconds);
    void AddJoyTwirl(uint32_t seconds);
    void AddMate();
    void AddSetProp(int prop);
    void AddClearProp();
    void AddSetGameFlag(int kind);
    void AddChildrenDo(int behavior);
    void AddClaimSlot(int activitySlot);
    void AddReleaseSlots();
    void AddEffectAt(int kind, int x, int y);
    void AddEffectOnSelf(int kind, int dx, int dy, int frameDelay);
    void AddEffectOnSelfDefault(int kind, int dx, int dy);
    void AddSound(int soundId, float volume, int mode);
    void AddStopSounds();
    void AddNotice(int stringId);
    void AddAnim(uint32_t seconds, int animIndex, bool reverse, float speed);
    // Queues nothing when no animation has the name.
    void AddAnimByName(uint32_t seconds, const char* name, bool reverse, float speed);
    void AddAnimCheckMail(uint32_t seconds, const char* name, bool reverse, float speed);
    void AddAnimSendMail(uint32_t seconds, const char* name, bool reverse, float speed);
    void AddAnimLeaveSpirit(uint32_t seconds, const char* name, bool reverse, float speed);
    void AddHouseStateOn(int houseStateSlot);
    void AddHouseStateOff(int houseStateSlot);
    void AddHouseStatePos(int houseStateSlot, int x, int y);
    // Queues nothing when the object is on already.
    void AddObjectOn(int objectSerial, int value);
    void AddObjectOff(int objectSerial);
    // Need changes store the amount's absolute value; the opcode holds the direction.
    void AddMoodUp(int amount);
    void AddMoodDown(int amount);
    void AddHappinessUp(int amount);
    void AddHappinessDown(int amount);
    void AddEnergyUp(int amount);    // 0: a tenth of the gap
    void AddEnergyDown(int amount);  // 0: a tenth
    void AddHungerUp(int amount);    // 0: a tenth of the gap
    void AddHungerDown(int amount);  // 0: a tenth
    void AddHealthUp(int amount);    // 0: a tenth of the gap
    void AddHealthDown(int amount);  // 0: a tenth
    void AddGrimeUp(int amount);
    void AddGrimeDown(int amount);
    void AddBladderUp(int amount);
    void AddBladderDown(int amount);
    void AddGarbage(int amount);
    void AddEmptyGarbage();
    void AddCareerWork();
    void AddGoalProgress(int goal, int front);
    void AddConceive();
    void AddDisturbAdults();
    void AddDropLitter();
    void AddFlowersWatered();
    void AddDepart();
    void AddRemove();
    void AddCountSock();
    void AddCreditSocks();
    // The behaviour's argument block is copied into the step.
    void AddStartBehavior(int behavior, const int32_t (&argumentBlock)[kStartBehaviorWords]);
    void AddEveryoneDo(int behavior);
    void AddTeleport(int x, int y);
    void AddPickUpLitter();
    void AddPullWeed();
    void AddWeather(int weatherKind);
};
