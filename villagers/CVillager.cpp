// The villager record: construction, the makers, the per-frame update, geometry and the
// small services the executor and the scripts use. Saving and drawing are in their own
// files.
#include "villagers/CVillager.h"

#include <cstring>

#include "core/CGameClock.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/eSound.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "villagers/CAnimDB.h"
#include "villagers/eAnimFrame.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseOverlay.h"

namespace {

constexpr int kStartX = 1686;
constexpr int kStartY = 1700;
constexpr int kNewVelocity = 125;
constexpr uint32_t kMovedOutDay = 12000;  // game seconds
constexpr int kTimeStopped = 999;

// The C++ remainder takes the sign of the value, so a negative seed would point before the first
// sound: -3 % 13 is -3, which becomes 10 here.
int PositiveMod(int value, int n) {
    int r = value % n;
    return r < 0 ? r + n : r;
}

}  // namespace

CVillager::CVillager() { Plan.Init(this); }

// The needs every fresh person starts with; the makers draw them again.
static void RollNeeds(CVillagerStats& stats) {
    stats.SetHappiness(50 + qevRandom(5));
    stats.SetMood(-300);
    stats.SetEnergy(50);
    stats.SetHunger(50);
    stats.SetGrime(60);
    stats.SetBladder(60);
    stats.SetFertility(15 + qevRandom(75));
    stats.SetWantsKids(5 + qevRandom(90));
}

// The first idle of a new person: sitting about half the time.
static void QueueFirstIdle(CVillager& v) {
    int sit = qevRandom(100) > 50 ? ePose_Sit : ePose_Stand;
    v.Plan.AddIdle(2, sit);
}

// Brings a slot to a blank state that the makers build on. InUse is left at 0, so a maker has to
// set it, and Likes and Dislikes are not set here, so each maker fills them itself.
void CVillager::Reset() {
    GameState = theGameState::GetInstance();
    Screen = qevScreen::Get();
    Texts = CTextResources::GetInstance();
    Log = qevLog::Get();
    InUse = 0;
    MovedOut = 0;
    IsSelected = 0;
    IsHeld = 0;
    SpiritCopySlot = -1;
    IsSpiritCopy = 0;
    MovedOutTime = 0;

    PosX = kStartX;
    PosY = kStartY;
    VelX = qevRandom(75);
    VelY = qevRandom(75);
    SubPixelX = SubPixelY = 0;
    Facing = 0;
    HeadDir = 0;
    PoseKind = 0;
    BodyFrame = 0;
    Elevation = 0;
    ElevationPhase = 0;
    StepCounter = 0;
    DrawLayer = kStandingLayer;

    ResetPlanAndThink();

    Identity.Init();
    // Stats.Init takes the age, so the identity has to be drawn first.
    Stats.Init(Identity.Age);
    Career.Randomize();
    AnimPlayer.Stop();

    RollNeeds(Stats);
    // Written directly rather than through SetProp, so no item is handed back and the house
    // overlay is not rebuilt.
    Prop = -1;
}

// Makes a new person on top of Reset. An x or y of 0 means the default start, an age of -1 a
// random one, and eGender_Random keeps the gender Identity.Init left. Identity.Init must come
// before the looks, name, age and parents are written, since they are all part of the identity.
void CVillager::InitNew(int voiceSeed, int gender, int age, const char* parentAName, const char* parentBName,
                        int parentAOutfit, int parentAHead, int parentBOutfit, int parentBHead, int x, int y) {
    Reset();
    InitBehaviorParams();
    InUse = 1;
    IsSelected = 0;
    IsHeld = 0;
    MovedOut = 0;
    IsSpiritCopy = 0;
    SpiritCopySlot = -1;

    RollNeeds(Stats);

    PosX = x != 0 ? x : kStartX;
    PosY = y != 0 ? y : kStartY;
    for (int given : {x, y}) {
        if (given == 0) continue;
        Plan.AddIdle(1, ePose_Stand);
        Plan.AddIdle(4, ePose_Stand);
        SetActivityText(eSayNothing);
    }

    VelX = VelY = kNewVelocity;
    SubPixelX = SubPixelY = 0;
    Likes.Randomize();
    Dislikes.RandomizeAvoiding(Likes);
    Career.Randomize();
    Identity.Init();
    if (gender != eGender_Random) Identity.Gender = gender;

    bool parentLooks = parentAOutfit != 0 || parentAHead != 0 || parentBOutfit != 0 || parentBHead != 0;
    // With parents' looks, 97 in 100 take a head near the mean: heads 10 and 13 give 23 / 2 = 11,
    // then 10, 11 or 12 after the random shift. The clamp keeps the result in 0 to 49, the range
    // of a free draw.
    if (parentLooks && qevRandom(100) >= 3) {
        int head = (parentAHead + parentBHead) / 2 + qevRandom(3) - 1;
        Identity.HeadVariant = head < 0 ? 0 : (head > 49 ? 49 : head);
    } else {
        Identity.HeadVariant = qevRandom(50);
        // The last three heads are rarer.
        if (Identity.HeadVariant >= 47 && qevRandom(100) < 90) Identity.HeadVariant = qevRandom(50);
    }

    int rarity = qevRandom(100);
    if (rarity < 7) {
        Identity.Outfit = RandomRareOutfit();
    } else if (rarity < 24) {
        Identity.Outfit = RandomUncommonOutfit();
    } else {
        Identity.Outfit = RandomCommonOutfit();
    }

    Identity.GenerateName(voiceSeed);

    qevPoint feet = GetFeetPosition();
    if (g_CollisionMap.IsBlocked(feet.x, feet.y)) {
        qevPoint free = g_CollisionMap.PushOutOfBlocked(feet.x, feet.y, -1, false);
        SetFeetPosition(free.x, free.y);
    }

    BodyFrame = 0;
    AnimPlayer.Stop();
    QueueFirstIdle(*this);
    Prop = -1;

    Identity.Age = age == -1 ? qevRandom(30) : age;
    Stats.Init(Identity.Age);

    // Parents are recorded only when both names are there; otherwise every parent field is zeroed,
    // so no half pair is stored.
    if (parentAName && parentBName && parentAName[0] && parentBName[0]) {
        qevStrCopyN(Identity.ParentAName, parentAName, CIdentity::kMaxNameLength);
        qevStrCopyN(Identity.ParentBName, parentBName, CIdentity::kMaxNameLength);
        Identity.ParentAOutfit = parentAOutfit;
        Identity.ParentAHead = parentAHead;
        Identity.ParentBOutfit = parentBOutfit;
        Identity.ParentBHead = parentBHead;
    } else {
        std::memset(Identity.ParentAName, 0, sizeof Identity.ParentAName);
        std::memset(Identity.ParentBName, 0, sizeof Identity.ParentBName);
        Identity.ParentAOutfit = Identity.ParentAHead = 0;
        Identity.ParentBOutfit = Identity.ParentBHead = 0;
    }

    // Under 17 years the career drawn above is dropped. From 17 on it stays, and 8 in 100 are set
    // to novice; the salary is updated after the level changes.
    if (Identity.Age / eAge_UnitsPerYear < 17) {
        Career.Clear();
    } else if (qevRandom(100) < 8) {
        Career.Level = eCareerLevel_Novice;
        Career.UpdateSalary();
    }
}

// Takes career, traits and identity, age included, from the model, but starts with stats of its
// own and a new name. GenerateName has to follow Identity.CopyFrom, which would otherwise put the
// model's name back.
void CVillager::InitTwinOf(const CVillager& model) {
    Reset();
    InitBehaviorParams();
    InUse = 1;
    IsSelected = 0;
    IsHeld = 0;

    PosX = 1397 + qevRandom(30);
    PosY = 1114 + qevRandom(20);
    VelX = VelY = kNewVelocity;
    SubPixelX = SubPixelY = 0;

    Career.CopyFrom(model.Career);
    Likes = model.Likes;
    Dislikes = model.Dislikes;
    Identity.CopyFrom(model.Identity);
    Stats.Init(Identity.Age);
    Identity.GenerateName(-1);

    BodyFrame = 0;
    AnimPlayer.Stop();
    QueueFirstIdle(*this);
    Prop = -1;
}

// Like a twin this shares the model's traits and identity, but it keeps the name, draws its own
// career and is aged 23 to 27 years. The age is set after the copy, which would overwrite it, and
// before Stats.Init, which takes it.
void CVillager::InitAdultFrom(const CVillager& model) {
    Reset();
    InitBehaviorParams();
    InUse = 1;

    PosX = 425 + qevRandom(78);
    PosY = 1400 + qevRandom(66);
    VelX = VelY = kNewVelocity;
    SubPixelX = SubPixelY = 0;

    Career.Randomize();
    Likes = model.Likes;
    Dislikes = model.Dislikes;
    Identity.CopyFrom(model.Identity);
    Identity.Age = (23 + qevRandom(5)) * eAge_UnitsPerYear;
    Stats.Init(Identity.Age);

    BodyFrame = 0;
    AnimPlayer.Stop();
    QueueFirstIdle(*this);
    if (qevRandom(100) < 8) {
        Career.Level = eCareerLevel_Novice;
        Career.UpdateSalary();
    }
    Prop = -1;
}

// The plan's steps are not copied, only its IdleUntil. SlotIndex and the spirit fields are, so a
// copy meant for another slot needs its own slot number afterwards. Prop is copied as a number,
// without taking an item through SetProp.
void CVillager::CopyFrom(const CVillager& other) {
    if (&other == this) return;
    Plan.IdleUntil = other.Plan.IdleUntil;
    Identity.CopyFrom(other.Identity);
    Stats.CopyFrom(other.Stats);
    Career.CopyFrom(other.Career);
    AnimPlayer = other.AnimPlayer;
    for (int i = 0; i < CBehaviorParams::kRecords; ++i) BehaviorParams[i] = other.BehaviorParams[i];
    SlotIndex = other.SlotIndex;
    SpiritCopySlot = other.SpiritCopySlot;
    IsSpiritCopy = other.IsSpiritCopy;
    PosX = other.PosX;
    PosY = other.PosY;
    VelX = other.VelX;
    VelY = other.VelY;
    SubPixelX = other.SubPixelX;
    SubPixelY = other.SubPixelY;
    StepCounter = other.StepCounter;
    BodyFrame = other.BodyFrame;
    Elevation = other.Elevation;
    ElevationPhase = other.ElevationPhase;
    DrawLayer = other.DrawLayer;
    InUse = other.InUse;
    IsSelected = other.IsSelected;
    IsHeld = other.IsHeld;
    MovedOut = other.MovedOut;
    IsSpiritCopy = other.IsSpiritCopy;
    MovedOutTime = other.MovedOutTime;
    Facing = other.Facing;
    HeadDir = other.HeadDir;
    PoseKind = other.PoseKind;
    Prop = other.Prop;
    CurrentBehavior = other.CurrentBehavior;
    BehaviorStarts = other.BehaviorStarts;
    std::memcpy(ActivityText, other.ActivityText, sizeof ActivityText);
    Likes = other.Likes;
    Dislikes = other.Dislikes;
    Path = other.Path;
    GameState = other.GameState;
    Screen = other.Screen;
    Texts = other.Texts;
    Log = other.Log;
}

// While time runs, a held villager neither thinks nor animates, unless its pose is the walking
// one. Otherwise Think goes first, so an animation it starts is ticked in the same frame.
void CVillager::Update() {
    theGameState* state = GameState ? GameState : theGameState::GetInstance();
    bool timeRuns = state->TimeSpeed < kTimeStopped;
    if (IsHeld == 1 && PoseKind != ePose_Walk && timeRuns) {
        // Carried by the hand: only the head moves now and then.
        if (qevRandom(1000) < 20) {
            if (qevRandom(100) < 30) {
                Facing = RandomFacing();
                HeadDir = CAnimDB::RandomHeadForFacing(Facing, false);
            } else if (qevRandom(100) < 4) {
                HeadDir = CAnimDB::RandomHeadForFacing(Facing, false);
            }
        }
        return;
    }
    Think();
    AnimPlayer.Tick(BodyFrame, HeadDir, Facing);
}

void CVillager::MarkMovedOut() {
    MovedOut = 1;
    MovedOutTime = CGameClock::Now();
}

// Counts whole days of 12000 seconds, but at least 1 once moved out: 11999 seconds give 1 and
// 30000 give 2. A clock behind the stored time gives 0, since the unsigned subtraction would wrap
// to a huge number.
uint32_t CVillager::DaysSinceMovedOut() const {
    if (!MovedOut) return 0;
    uint32_t now = CGameClock::Now();
    if (now < MovedOutTime) return 0;
    uint32_t days = (now - MovedOutTime) / kMovedOutDay;
    return days < 1 ? 1 : days;
}

// Zero speed counts as right and down, so a villager at rest faces southeast. Moving straight up,
// with VelX 0, ends in the northwest branch.
void CVillager::FaceVelocity() {
    int facing;
    if (VelX >= 0 && VelY >= 0) {
        facing = eDirection_Southeast;
    } else if (VelX > 0 && VelY < 0) {
        facing = eDirection_Northeast;
    } else if (VelX < 0 && VelY >= 0) {
        facing = eDirection_Southwest;
    } else {
        facing = eDirection_Northwest;
    }
    Facing = facing;
    HeadDir = facing;
}

void CVillager::StartDance() {
    VelX = VelY = 0;
    if (Stats.PregnancyStart == 0) SetProp(-1);
    Facing = eDirection_Southeast;
    AnimPlayer.Start(eAnim_Dance, false, 0.0f);
}

// Children grow from half size: age 0 gives 0.5 and age 140 gives 0.7.
float CVillager::SizeScale() const {
    if (Identity.Age >= eAge_Adult) return 1.0f;
    return float(Identity.Age) / 700.0f + 0.5f;
}

CSpriteSize CVillager::SpriteSize() const {
    float s = SizeScale();
    return CSpriteSize{int32_t(kSpriteWidth * s), int32_t(kSpriteHeight * s)};
}

// The feet lie 28 right of and 81 below the record's position at full size, 14 and 40 at half
// size. SetFeetPosition cuts the offsets to whole numbers the same way, so the two undo each other
// as long as the age does not change.
qevPoint CVillager::GetFeetPosition() const {
    float s = SizeScale();
    return qevPoint{PosX + int32_t(28 * s), PosY + int32_t(81 * s)};
}

void CVillager::SetFeetPosition(int x, int y) {
    float s = SizeScale();
    PosX = x - int32_t(28 * s);
    PosY = y - int32_t(81 * s);
}

// A kind of -1 puts the prop down. A failed TakeItem leaves the old prop in place, and the overlay
// is rebuilt only when Prop has really changed.
void CVillager::SetProp(int kind) {
    int before = Prop;
    if (kind == -1) {
        if (Prop >= 0) g_CollectableRegistry.DropItem(*this, Prop);
        Prop = -1;
    } else {
        if (!g_CollectableRegistry.TakeItem(*this, kind)) return;
        Prop = kind;
    }
    if (Prop != before) g_HouseOverlay.Rebuild();
}

void CVillager::PlayVoice() {
    // The seed fixes the sound, so a person keeps one voice within an age group: seed 30 gives a
    // child or man the sound at offset 4, a woman the one at 3.
    int seed = Identity.VoiceSeed;
    int sound;
    if (Identity.Age < eAge_Adult) {
        sound = eSound_Ohkid_First + PositiveMod(seed, 13);
    } else if (Identity.Gender == eGender_Male) {
        sound = eSound_Ohman_First + PositiveMod(seed, 13);
    } else {
        sound = eSound_Ohwoman_First + PositiveMod(seed, 9);
    }
    g_SoundManager.PlaySound(sound);
}

bool CVillager::HoldsFirstActivitySlots() const {
    const theGameState* state = GameState ? GameState : theGameState::GetInstance();
    for (int i = 1; i <= 7; ++i)
        if (state->ActivitySlots[i] == SlotIndex) return true;
    return false;
}

// Returns true when the point can be reached now, and then leaves out untouched. On false, out
// tells why: (-1, -1) when no way exists even without the house objects, otherwise the last point
// of the way that would be open without them. Negative targets skip the own-cell test, as -3 / 8
// is 0 and would match cell 0.
bool CVillager::CheckPathTo(int x, int y, qevPoint& out) {
    qevPoint feet = GetFeetPosition();
    // The planner finds no path within one cell, but a point in the villager's own cell
    // is where it stands already.
    if (x >= 0 && y >= 0 && x / 8 == feet.x / 8 && y / 8 == feet.y / 8) return true;
    // A path of its own: the check leaves the villager's walk alone.
    CPath path;
    if (path.Plan(feet.x, feet.y, x, y, true)) return true;
    // The objects are taken off the collision map for one planning call. Nothing may return before
    // RestampAll, or the map would stay without them.
    CHouseObjects::UnstampAll();
    bool emptyHouseWay = path.Plan(feet.x, feet.y, x, y, true);
    CHouseObjects::RestampAll();
    if (!emptyHouseWay) {
        out = qevPoint{-1, -1};
        return false;
    }
    out = feet;
    for (int i = 0; i < CPath::kMaxPoints; ++i) {
        qevPoint p = path.NextPoint();
        if (p.x == -1 && p.y == -1) break;
        out = p;
        if (path.IsDone()) break;
    }
    return false;
}

void CVillager::SetActivityText(int stringId) {
    CTextResources* texts = Texts ? Texts : CTextResources::GetInstance();
    qevStrCopyN(ActivityText, texts->GetString(stringId), kActivityTextSize - 1);
}

bool CVillager::TrySetHeadDir(int head) {
    if (!IsHeadAllowed(head, Facing)) return false;
    HeadDir = head;
    return true;
}

// The result tells whether a dislike was removed, not whether the like was added. The dislike goes
// even when Likes is full.
bool CVillager::AddLike(int trait) {
    Likes.Add(trait);
    return Dislikes.Remove(trait);
}

void CVillager::AddRandomLike() {
    int trait = Likes.AddRandom();
    if (trait != -1) Dislikes.Remove(trait);
}
