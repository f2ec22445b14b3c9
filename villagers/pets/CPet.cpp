// The pet actor: reset and creation, the per-frame driver of its queue, the choice of a
// behaviour, facing from the velocity, poses, voices, and the player's hand.
#include "villagers/pets/CPet.h"

#include <cstdlib>

#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eDirection.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetBehaviorTable.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

namespace {

// Same value as CPetAnimPlayer::kTurtleMinSpeed; Create sets both for a turtle, one for the pet
// and one for its animation.
constexpr float kTurtleSpeed = 0.12f;

bool IsRainy() { return g_Weather.Kind == eWeather_Rain || g_Weather.Kind == eWeather_Thunderstorm; }

}  // namespace

CPet::CPet() {}

// Puts the record back to an inactive, idle cat with an empty queue. ItemId, SpeedFactor,
// LastRawFacing and IsHeld are not touched here; Create sets them afterwards.
void CPet::Reset() {
    // GameState stays null when no game state exists yet, so users of the pointer must allow for
    // that.
    GameState = theGameState::HasInstance() ? theGameState::GetInstance() : nullptr;
    Screen = qevScreen::Get();
    Texts = CTextResources::GetInstance();
    Log = qevLog::Get();
    IsActive = 0;
    PettingCount = 0;

    const int x = qevRandom(100);
    PosX = 234 + x;
    const int y = qevRandom(150);
    PosY = 1700 + y;
    VelX = qevRandom(75);
    VelY = qevRandom(75);
    SubPixelX = SubPixelY = 0;
    Facing = 0;

    IdleUntil = 0;
    for (CPetAction& a : Plan.Actions) a = CPetAction{};

    Timer = CPetTimer{0, uint32_t(qevElapsedSeconds()), 0};
    AnimPlayer.Stop();

    Species = ePetSpecies_Cat;
    PoseKind = 2;
    BodyFrame = kIdleColumn;
    DrawLayer = 6;
}

// Order matters: Reset first, then species and item, because the anchor lookup needs the item's
// look and Drop depends on the species.
void CPet::Create(int species, int itemId, int x, int y) {
    Reset();
    IsActive = 1;
    // ClearIfActive empties the queue only for an active pet, so the flag has to be set before it.
    ClearIfActive();

    Species = species;
    ItemId = itemId;
    if (species == ePetSpecies_Turtle) {
        SpeedFactor = kTurtleSpeed;
        AnimPlayer.MinSpeed = CPetAnimPlayer::kTurtleMinSpeed;
    } else {
        SpeedFactor = 1.0f;
    }

    // Zero means no place given, for each axis on its own: x then falls in 425..502 and y in
    // 1400..1465.
    if (x == 0) {
        const int r = qevRandom(78);
        PosX = 425 + r;
    } else {
        PosX = x;
    }
    if (y == 0) {
        const int r = qevRandom(66);
        PosY = 1400 + r;
    } else {
        PosY = y;
    }

    // (x, y) is where the item's picture stood; the pet's feet are its anchor there.
    const qevPoint anchor = g_PetAnimSet.GetPointB(56, 0, GetLook(), 1.0f);
    // With an anchor of (45, 48), a picture at (500, 1500) puts the feet at (545, 1548) and so the
    // sprite box at (517, 1498).
    SetFeetPosition(PosX + anchor.x, PosY + anchor.y);
    qevPoint feet = GetFeetPosition();
    if (g_CollisionMap.IsBlocked(feet.x, feet.y)) {
        feet = g_CollisionMap.PushOutOfBlocked(feet.x, feet.y, -1, false);
        SetFeetPosition(feet.x, feet.y);
    }

    // A new pet lands just like one let go by the player: the feet move down once more, and the
    // spot below may already start a behaviour.
    Drop();

    VelX = VelY = 0;
    SubPixelX = SubPixelY = 0;
    // -1 equals no facing, so FacingFromVelocity has no turn pending.
    LastRawFacing = -1;
    IsHeld = 0;

    // Appended unstarted: its deadline is the bare duration, long past, so the first
    // Think pops it and the new pet soon chooses.
    const int idle = qevRandom(5);
    Plan.AddPose(uint32_t(1 + idle), 2);
}

// A held pet neither thinks nor animates, and its PettingCount stops falling. Think runs before
// the tick, so an animation started by a new behaviour shows its first frame in the same update.
void CPet::Update() {
    if (IsHeld) return;
    Think();
    AnimPlayer.Tick(BodyFrame, Facing);
}

// Does one thing per call: drops an expired action, or advances the running one, or with an empty
// queue waits for the next choice. The action behind an expired one therefore gets its turn on the
// following call.
void CPet::Think() {
    if (PettingCount > 0) --PettingCount;
    if (Plan.IsActionExpired()) {
        Plan.PopAction(true);
        return;
    }
    if (Plan.Actions[0].Kind != ePetAction_None) {
        Plan.AdvanceAction();
        return;
    }
    const uint32_t now = uint32_t(qevElapsedSeconds());
    // The first call with an empty queue only sets the deadline. If the clock reads 100 then, the
    // choice is made on the first such call at 101 or later.
    if (IdleUntil == 0) {
        IdleUntil = now + 1;
    } else if (IdleUntil <= now) {
        IdleUntil = 0;
        PoseKind = 16;
        BodyFrame = kIdleColumn;
        Facing = eDirection_Southeast;
        ChooseBehavior();
    }
}

// Roams with a chance set by species and daylight, otherwise picks from the species' list, then
// swaps some results when it rains. An unknown species skips the roll and roams.
void CPet::ChooseBehavior() {
    int behavior = ePetBehavior_RoamA;
    if (Species >= ePetSpecies_Cat && Species < ePetSpecies_NumberOf) {
        const bool day = g_Daylight.IsDaytime();
        int p;
        switch (Species) {
            case ePetSpecies_Cat: p = day ? 50 : 30; break;
            case ePetSpecies_Dog: p = day ? 30 : 60; break;
            default: p = day ? 40 : 70; break;
        }
        // A pet that has just roamed is half as likely to roam again.
        if (CurrentBehavior == ePetBehavior_RoamA || CurrentBehavior == ePetBehavior_RoamB) p /= 2;

        const int r = qevRandom(100);
        // p is nearly the percentage for roaming. A cat by day has p = 50, so rolls 0..50 roam and
        // 51..99 use the list; after a roam p is 25 and 74 rolls of 100 use the list.
        if (r > p) {
            // Order within a list matters, because at night only the first three entries can be
            // drawn. Each length set below must match its array.
            static const int kCat[] = {15, 7, 8, 11, 13};
            static const int kDog[] = {15, 16, 8, 11, 6, 13};
            static const int kTurtle[] = {15, 5, 8, 11};
            static const int kLizard[] = {15, 18, 8, 11};
            static const int kTarantula[] = {15, 17, 8, 11};
            static const int kHamster[] = {15, 19, 8, 11, 13};
            const int* list = kCat;
            int length = 5;
            switch (Species) {
                case ePetSpecies_Dog:
                    list = kDog;
                    length = 6;
                    break;
                case ePetSpecies_Turtle:
                    list = kTurtle;
                    length = 4;
                    break;
                case ePetSpecies_Lizard:
                    list = kLizard;
                    length = 4;
                    break;
                case ePetSpecies_Tarantula:
                    list = kTarantula;
                    length = 4;
                    break;
                case ePetSpecies_Hamster:
                    list = kHamster;
                    length = 5;
                    break;
                default: break;
            }
            // A dog can get any of its six entries by day, but only 15, 16 or 8 at night.
            const int pick = day ? qevRandom(length) : qevRandom(3);
            behavior = list[pick];
            const bool indoorsKind = Species == ePetSpecies_Cat || Species == ePetSpecies_Hamster;
            if (indoorsKind && behavior == ePetBehavior_WanderRest && IsRainy()) behavior = ePetBehavior_RoamB;
        }
    }
    // In rain this swap holds for every species, unlike the one above, which is for cats and
    // hamsters.
    if (behavior == ePetBehavior_RoamA && IsRainy()) behavior = ePetBehavior_RoamB;
    // The argument points at a local byte, so it is valid only until StartBehavior returns.
    uint8_t none = 0;
    StartBehavior(behavior, &none);
}

bool CPet::StartBehavior(int id, void* argument) {
    // Stored before the range check, so even a refused id counts as current for ChooseBehavior and
    // OnPetted.
    CurrentBehavior = id;
    // Ids come from callers and scripts; one outside the table has no script.
    if (id < 0 || id >= ePetBehavior_NumberOf) return false;
    return g_PetBehaviorTable.Run(*this, id, argument);
}

// Each stroke adds 30 and each Think takes one off. Three strokes in quick succession give 30, 60
// and about 90, which passes the limit of 60; two cannot, because the test is strictly greater.
void CPet::OnPetted() {
    Plan.Clear();
    PettingCount += 30;
    const int voice = GetVoiceSound();
    if (voice != -1) g_SoundManager.PlaySound(voice);
    if (PettingCount > kFleePetting) {
        StartBehavior(Species == ePetSpecies_Turtle ? ePetBehavior_Rest : ePetBehavior_RunAndHide, nullptr);
        return;
    }
    // A turtle already at rest starts its rest again instead of taking one of the poses below.
    if (Species == ePetSpecies_Turtle && CurrentBehavior == ePetBehavior_Rest) {
        StartBehavior(ePetBehavior_Rest, nullptr);
        return;
    }
    int pose = 2;
    // Pose 2 itself shows the idle column, so a pet already in that column gets pose 0 or 9 to
    // make the stroke visible.
    if (BodyFrame == kIdleColumn) {
        const int r = qevRandom(2);
        pose = r != 0 ? 0 : 9;
    }
    Plan.AddPose(2, pose);
    // AddPose only appends; the pose has to be started here for its duration to count from now.
    Plan.StartAction();
}

// Emptying the queue keeps the old action from resuming once the pet is let go.
void CPet::PickUp() {
    IsHeld = 1;
    Plan.Clear();
}

// Lowers the feet by 24 px, or 18 for a hamster, frees the pet, and lets the spot decide what
// follows: furniture first, then the bowls, then a villager. On any other spot the queue stays
// empty and Think chooses later.
void CPet::Drop() {
    const float s = Species == ePetSpecies_Hamster ? 0.6f : 0.8f;
    qevPoint feet = GetFeetPosition();
    feet.y += int(s * 30.0f);
    SetFeetPosition(feet.x, feet.y);
    IsHeld = 0;

    // Read before the push, which may move the feet off the furniture or the bowls they were
    // dropped on.
    const int hotspot = g_CollisionMap.GetHotspot(feet.x, feet.y);
    feet = g_CollisionMap.PushOutOfBlocked(feet.x, feet.y, -1, true);
    SetFeetPosition(feet.x, feet.y);

    if (hotspot == 34 || hotspot == 35 || hotspot == 66) {  // beds and the couch
        StartBehavior(ePetBehavior_RoamA, nullptr);
        return;
    }
    if (hotspot == 92) {  // the bowls
        StartBehavior(ePetBehavior_EatAndRest, nullptr);
        return;
    }
    // PickAt is given screen coordinates, so the camera scroll is taken off the world position:
    // feet at x 1000 with a scroll of 300 are looked up at 700.
    const int slot = g_VillagerManager.PickAt(feet.x - g_Camera.ScrollX, feet.y - g_Camera.ScrollY, true, false);
    if (!g_VillagerManager.IsPresent(slot, false)) return;
    for (int i = 0; i < 3; ++i) Plan.AddFollowVillager(slot, 200, 0);
    Plan.StartAction();
}

void GetPetPoseDefaults(int poseKind, int facing, int& bodyFrame) {
    switch (poseKind) {
        case 0: {
            // Indexed by eDirection, not by column order: each entry is the first column of that
            // facing's walking strip, so southeast (1) gives 16 and east (5) gives 8. It must
            // agree with the strips set up in CPetAnimSet.
            static const int kStand[8] = {0, 16, 32, 48, 56, 8, 24, 40};
            if (facing >= 0 && facing < 8) bodyFrame = kStand[facing];
            break;
        }
        case 9:
        case 23: bodyFrame = 67; break;
        case 18: bodyFrame = 66; break;
        default: bodyFrame = CPet::kIdleColumn; break;
    }
}

void CPet::StartPose(int poseKind, int facing) {
    VelX = VelY = 0;
    // A running animation would overwrite the pose's body frame at its next tick.
    AnimPlayer.Stop();
    PoseKind = poseKind;
    GetPetPoseDefaults(poseKind, Facing, BodyFrame);
    // None keeps the present facing and random draws a new one; whatever ends up outside 0..7
    // becomes southwest.
    if (facing != eDirection_None) Facing = facing == eDirection_Random ? RandomFacing() : facing;
    if (Facing < 0 || Facing > 7) Facing = eDirection_Southwest;
}

// The signs of the velocity pick a quadrant, and the ratio of its two parts decides between the
// diagonal and its neighbouring cardinal facings. (50, 10) has ratio 5 and stays southeast, (60,
// 10) reaches 6 and gives east, and (10, 70) is below one sixth and gives south.
void CPet::FacingFromVelocity() {
    int diagonal, horizontal, vertical;
    if (VelX >= 0 && VelY >= 0) {
        diagonal = eDirection_Southeast;
        horizontal = eDirection_East;
        vertical = eDirection_South;
    } else if (VelX < 0 && VelY >= 0) {
        diagonal = eDirection_Southwest;
        horizontal = eDirection_West;
        vertical = eDirection_South;
    } else if (VelX <= 0) {
        // Straight up comes here too; its ratio of 0 then turns the result to north.
        diagonal = eDirection_Northwest;
        horizontal = eDirection_West;
        vertical = eDirection_North;
    } else {
        diagonal = eDirection_Northeast;
        horizontal = eDirection_East;
        vertical = eDirection_North;
    }

    const int before = Facing;
    // Avoids dividing by zero. This way out also skips the wait for a second opinion and leaves
    // LastRawFacing as it was.
    if (VelY == 0) {
        Facing = horizontal;
        return;
    }
    const float r = float(std::abs(VelX)) / float(std::abs(VelY));
    int result = diagonal;
    if (r >= 6.0f)
        result = horizontal;
    else if (r < 0.16666667f)
        result = vertical;

    // A turn off the diagonal to a cardinal facing waits for a second re-aim that agrees.
    if (result != diagonal && before == diagonal && LastRawFacing != result) {
        // A pet facing southeast that now moves at (80, 10) stays southeast on this call and turns
        // east on the next one that also yields east.
        Facing = diagonal;
        LastRawFacing = result;
        return;
    }
    Facing = result;
    LastRawFacing = result;
}

// Cats draw from sounds 282..286 and dogs from 287..295; the other voiced species have one sound
// each.
int CPet::GetVoiceSound() const {
    switch (Species) {
        case ePetSpecies_Cat: return 282 + qevRandom(5);
        case ePetSpecies_Dog: return 287 + qevRandom(9);
        case ePetSpecies_Lizard: return 302;
        case ePetSpecies_Tarantula: return 304;
        case ePetSpecies_Hamster: return 298;
        default: return -1;  // the turtle is silent
    }
}

// The pending choice is dropped even for an inactive pet, while the queue is left alone in that
// case.
void CPet::ClearIfActive() {
    IdleUntil = 0;
    if (IsActive) Plan.Clear();
}

// The look indexes the point arrays of the anchor records, which reject a look outside their
// range.
int CPet::GetLook() const { return ItemId - ePetItem_First; }

CSpriteSize CPet::GetSize() const { return CSpriteSize{kSpriteWidth, kSpriteHeight}; }

qevPoint CPet::GetFeetPosition() const { return qevPoint{PosX + kFeetX, PosY + kFeetY}; }

void CPet::SetFeetPosition(int x, int y) {
    PosX = x - kFeetX;
    PosY = y - kFeetY;
}

// Position, queue and current behaviour are not saved. The record is blanked first so that no
// earlier content survives in it.
void CPet::Save(CSavedPet& saved) const {
    saved = CSavedPet{};
    saved.IsActive = IsActive;
    saved.Species = uint16_t(Species);
    saved.ItemId = uint16_t(ItemId);
    saved.SpeedFactor = SpeedFactor;
    saved.Timer = Timer;
}

// Restores only what Save wrote; position, queue and service pointers keep their present values.
void CPet::Load(const CSavedPet& saved) {
    IsActive = saved.IsActive;
    Species = saved.Species;
    ItemId = saved.ItemId;
    SpeedFactor = saved.SpeedFactor;
    Timer = saved.Timer;
    // The animation's lower limit is not in the saved record, so it is derived from the species
    // again.
    if (Species == ePetSpecies_Turtle) AnimPlayer.MinSpeed = CPetAnimPlayer::kTurtleMinSpeed;
}

bool IsBlockedOrWater(int x, int y) {
    return g_CollisionMap.IsBlocked(x, y) || g_CollisionMap.GetTerrain(x, y) == eTerrain_Water;
}
