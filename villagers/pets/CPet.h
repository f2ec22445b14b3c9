#pragma once
// One animal of the house and yard: a cat, dog, turtle, lizard, hamster or tarantula.
// No needs, age or name: a queue of actions, a behaviour chosen by species and time of
// day when the queue runs dry, sprite animations, and reactions to the player's hand.
#include <cstdint>
#include <type_traits>
#include "engine/qevTypes.h"
#include "villagers/CPath.h"
#include "villagers/VillagerTypes.h"
#include "villagers/pets/CPetAnimPlayer.h"
#include "villagers/pets/CPetPlan.h"
#include "villagers/pets/ePetSpecies.h"

class CTextResources;
class qevLog;
class qevScreen;
class theGameState;
struct CSavedPet;

// Started at every reset and saved with the pet; nothing else reads it.
struct CPetTimer {
    uint32_t Zero = 0;
    uint32_t StartSecond = 0;
    uint32_t Duration = 0;
};

static_assert(sizeof(CPetTimer) == 12, "pet timer");

class CPet {
public:
    static constexpr int kSpriteWidth = 56;
    static constexpr int kSpriteHeight = 60;
    static constexpr int kFeetX = 28;
    static constexpr int kFeetY = 50;
    static constexpr int kIdleColumn = 64;
    static constexpr int kFleePetting = 60;

    CPetPlan Plan;           // must stay the first field
    uint32_t IdleUntil = 0;  // persistent second of the next choice; 0 = not set
    CPetTimer Timer;
    CPetAnimPlayer AnimPlayer;
    int32_t SlotIndex = 0;
    int32_t PosX = 0;  // top-left of the sprite box, world px
    int32_t PosY = 0;
    int32_t VelX = 0;  // 1/100 px per frame
    int32_t VelY = 0;
    int32_t SubPixelX = 0;
    int32_t SubPixelY = 0;
    int32_t BodyFrame = kIdleColumn;  // 0..7 walking, turned by the facing when drawn
    int32_t DrawLayer = 6;
    float SpeedFactor = 1.0f;  // turtles 0.12
    int32_t PettingCount = 0;
    int32_t PoseKind = 2;
    int32_t Species = ePetSpecies_Cat;
    int32_t ItemId = 0;  // decor item 571..584
    uint8_t IsActive = 0;
    uint8_t IsHeld = 0;
    int32_t Facing = 0;
    int32_t LastRawFacing = -1;
    int32_t CurrentBehavior = 0;
    CPath Path;  // pets plan with water blocked
    // Services, taken by Reset; plain pointers to the global objects.
    theGameState* GameState = nullptr;
    qevScreen* Screen = nullptr;
    CTextResources* Texts = nullptr;
    qevLog* Log = nullptr;

    CPet();
    void Reset();
    void Create(int species, int itemId, int x, int y);  // x or y 0: a random place
    void Update();
    void Think();
    void ChooseBehavior();
    bool StartBehavior(int id, void* argument);
    void OnPetted();
    void PickUp();
    void Drop();
    void StartPose(int poseKind, int facing);
    void FacingFromVelocity();
    int GetVoiceSound() const;  // -1 for a turtle
    void ClearIfActive();
    int GetLook() const;
    CSpriteSize GetSize() const;
    qevPoint GetFeetPosition() const;
    void SetFeetPosition(int x, int y);
    void Save(CSavedPet& saved) const;
    void Load(const CSavedPet& saved);

    // Movement; the starts and ticks work on action 0 of the queue.
    void SetVelocityToward(int x, int y, int speed);
    void SetSpeed(int speed);
    void StopMotion();
    void StopAll();
    void StartWalk();
    void StartWander();
    void StartFollowVillager();
    void StartFollowPet();
    void WalkTick();
    void FollowPathTick();
    void FollowVillagerTick();
    void FollowPetTick();
    void WanderTick(int speed);
    void FootstepEffects();
};

static_assert(std::is_standard_layout<CPet>::value, "the queue reaches its pet as the record's start");

// The cell under the pixel is blocked or water.
bool IsBlockedOrWater(int x, int y);
// The body frame of a pose kind for a facing; a facing outside 0..7 keeps bodyFrame.
void GetPetPoseDefaults(int poseKind, int facing, int& bodyFrame);
