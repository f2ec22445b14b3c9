#pragma once
// A pet's queue of 125 actions; action 0 is the running one. A smaller sibling of the
// villagers' plan. The queue is the first field of its pet, which is how its operations
// reach the pet.
#include <cstdint>

class CPet;

enum ePetAction : int {
    ePetAction_None = 0,
    ePetAction_Wander = 1,
    ePetAction_Pose = 2,
    ePetAction_WalkTo = 3,
    ePetAction_FollowPath = 4,
    ePetAction_FollowVillager = 5,
    ePetAction_FollowPet = 6,
    ePetAction_Anim = 9,
    ePetAction_Sound = 13,
};

struct CPetAction {
    static constexpr int kParams = 10;

    int32_t Kind = ePetAction_None;
    int32_t Params[kParams] = {};  // by kind; the anim speed and sound volume are floats
    uint32_t Deadline = 0;         // a duration until the action starts; 0 = none
};

class CPetPlan {
public:
    static constexpr int kMaxActions = 125;

    CPetAction Actions[kMaxActions];

    // front 1 pushes at index 0 and loses the last action; otherwise appended, or
    // dropped when full.
    void AddAction(const CPetAction& action, int front);
    void AddWander(uint32_t seconds, int speed);
    void AddPose(uint32_t seconds, int poseKind);
    void AddWalkTo(int x, int y, int speed, int front);
    void AddFollowVillager(int villagerSlot, int speed, int front);
    void AddFollowPet(int petSlot, int speed, int front);
    void AddSound(int soundId, float volume, int mode);
    void PushFollowPath(int x, int y, int speed);
    void AddAnim(uint32_t seconds, int animIndex, bool reverse, float speed);

    void StartAction();
    void AdvanceAction();
    bool IsActionExpired() const;
    void PopAction(bool start);
    // Empties the queue, moves the pet off a blocked cell, idle pose, motion stopped.
    void Clear();

    CPet& Pet();  // the pet this queue is the first field of
};
