#pragma once
// The record of one person: a family member, a construction worker, the maid or the
// gardener. It lives in a fixed slot of the villager manager for the whole run and is
// copied only through CopyFrom. Its parts are defined in their own headers; the
// operations below are spread over the files of the parts they belong to.
#include <cstdint>
#include <type_traits>
#include "engine/qevTypes.h"
#include "villagers/CAnimPlayer.h"
#include "villagers/CBehaviorParams.h"
#include "villagers/CCareer.h"
#include "villagers/CIdentity.h"
#include "villagers/CPath.h"
#include "villagers/CPlan.h"
#include "villagers/CTraitSet.h"
#include "villagers/CVillagerStats.h"
#include "villagers/VillagerTypes.h"

class CTextResources;
class qevLog;
class qevScreen;
class theGameState;
struct CSavedVillager;

class CVillager {
public:
    static constexpr int kSpriteWidth = 56;
    static constexpr int kSpriteHeight = 91;
    static constexpr int kActivityTextSize = 40;  // at most 39 characters
    static constexpr int kStandingLayer = 6;
    static constexpr int kPregnancyProp = 3;
    static constexpr int kFirstCollectableProp = 79;

    CPlan Plan;  // must stay the first field
    CIdentity Identity;
    CVillagerStats Stats;
    CCareer Career;
    CAnimPlayer AnimPlayer;
    CBehaviorParams BehaviorParams[CBehaviorParams::kRecords];
    int32_t SlotIndex = 0;
    int32_t SpiritCopySlot = -1;
    uint8_t IsSpiritCopy = 0;
    int32_t PosX = 0;  // top-left of the sprite box, world px
    int32_t PosY = 0;
    int32_t VelX = 0;  // 1/100 px per frame
    int32_t VelY = 0;
    int32_t SubPixelX = 0;
    int32_t SubPixelY = 0;
    int32_t StepCounter = 0;
    int32_t BodyFrame = 0;  // below 8: turned by the facing when drawn
    int32_t Elevation = 0;  // px above the ground
    int32_t ElevationPhase = 0;
    int32_t DrawLayer = kStandingLayer;
    uint8_t InUse = 0;
    uint8_t IsSelected = 0;
    uint8_t IsHeld = 0;
    uint8_t MovedOut = 0;
    uint32_t MovedOutTime = 0;  // game clock
    int32_t Facing = 0;         // eDirection 0..7
    int32_t HeadDir = 0;        // eHeadDirection
    int32_t PoseKind = 0;       // ePoseKind
    int32_t Prop = -1;          // -1 none, 3 pregnancy mark, 79 and up collectables
    int32_t CurrentBehavior = 0;
    int32_t BehaviorStarts = 0;
    char ActivityText[kActivityTextSize] = {};
    CTraitSet Likes;
    CTraitSet Dislikes;
    CPath Path;
    // Services, taken by Reset; plain pointers to the global objects.
    theGameState* GameState = nullptr;
    qevScreen* Screen = nullptr;
    CTextResources* Texts = nullptr;
    qevLog* Log = nullptr;

    // Making a person.
    CVillager();
    void Reset();
    void InitNew(int voiceSeed, int gender, int age, const char* parentAName, const char* parentBName,
                 int parentAOutfit, int parentAHead, int parentBOutfit, int parentBHead, int x, int y);
    void InitTwinOf(const CVillager& model);
    void InitAdultFrom(const CVillager& model);
    void CopyFrom(const CVillager& other);  // everything but the plan's steps

    // Per frame and state.
    void Update();
    void MarkMovedOut();
    uint32_t DaysSinceMovedOut() const;
    void FaceVelocity();
    void StartDance();

    // Geometry: the feet point is what every position test uses.
    float SizeScale() const;
    CSpriteSize SpriteSize() const;
    qevPoint GetFeetPosition() const;
    void SetFeetPosition(int x, int y);

    // Small services for the executor and the scripts.
    void SetProp(int kind);
    void PlayVoice();
    bool HoldsFirstActivitySlots() const;
    // False when furniture is in the way: out is the blocking point, (-1, -1) for no way.
    bool CheckPathTo(int x, int y, qevPoint& out);
    void SetActivityText(int stringId);  // at most 39 characters
    // Takes the head direction only when it fits the body's facing.
    bool TrySetHeadDir(int head);
    // A like that stops being a dislike; the result is that of the removal.
    bool AddLike(int trait);
    void AddRandomLike();

    void Save(CSavedVillager& saved) const;
    void Load(const CSavedVillager& saved);
    void SaveBehaviorWeights(CSavedVillager& saved) const;
    void LoadBehaviorWeights(const CSavedVillager& saved);

    // Drawing outside the house view.
    void DrawPortrait(int screenX, int screenY, bool newExpression);
    void DrawPortraitScaled(int screenX, int screenY, float scale, bool expression);

    // Reproduction.
    void TryMating();
    bool Conceive(int conceivedFlag, const char* partnerName, int partnerHead, int partnerOutfit, int unused);

    // Movement: starts and frames of the plan's moving steps.
    void SetSpeedToward(int speed);
    void AimAt(int x, int y, int speed);
    void WalkNear(int x, int y, int width, int height, int speed, int front, bool zoneCellsAllowed);
    void StartWalk(CPlanStep& step);
    void WalkTick(CPlanStep& step);
    void FollowPathTick(CPlanStep& step);
    void StartSwim(bool playAnimation);
    void SwimTick();
    void StartJump(CPlanStep& step);
    void JumpTick(CPlanStep& step);
    void StartHop(CPlanStep& step);
    void HopTick(int height, float initialSpeed);
    void DanceTick();
    void DanceDust();
    void FootstepEffects();
    void MateTick();
    void StartPose(int poseKind, int facing, int head);
    void IdleHeadTurn();
    void RandomIdleFacing();
    void StartStand();
    void StopAll();
    void StopMotion();
    void PlayBend();
    void PlayCheer();
    void PlayJoyTwirl();
    void PlayTwirlCCW();
    void PlayTwirlCW();
    void PlayDisco();
    void PlayDoTheMonkey();
    void PlayRevel();
    void PlayLieDown();
    void PlayWork();
    void PickUp();
    void ResetAfterDrop();

    // Behaviours. The argument goes to scripts that take one, unchanged.
    bool StartBehavior(int id, void* argument);
    void InitBehaviorParams();

    // Think loop and choice.
    void Think();
    void ChooseBehavior();
    void FastForward();
    void CareerWorkPerAgeUnit();
    void ResetPlanAndThink();
    bool NoCareerOrNoZone18() const;
};

static_assert(std::is_standard_layout<CVillager>::value, "the plan reaches its villager as the record's start");
