// Yard and lawn play: the lawn route with its trail, the gopher hole dug and filled, the
// bird bath, kung fu on the lawn, and the test chunk.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/eHotspotId.h"
#include "behaviors/yardchores/YardChoresSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsYardChores.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/sky/CWeather.h"

namespace Behavior {

namespace {

using namespace YardChores;

// The lawn route: a walk to each row's point, then the row's actions.
enum eLawnAction : int {
    eLawn_End = 0,
    eLawn_On,     // lawn trail state on
    eLawn_Off,    // lawn trail state off
    eLawn_Sound,  // a sound
    eLawn_Bend,   // bend 2 s
    eLawn_Stop,   // stop sounds
    eLawn_Shake,  // head shake 3 s standing
};

struct LawnAction {
    int Kind;
    int Value;
};

constexpr int kMaxRowActions = 10;

struct LawnRow {
    int X, Y;
    int RangeY;  // height of the random range below the point
    LawnAction Actions[kMaxRowActions];
};

constexpr LawnAction On(int state) { return {eLawn_On, state}; }
constexpr LawnAction Off(int state) { return {eLawn_Off, state}; }
constexpr LawnAction Snd(int sound) { return {eLawn_Sound, sound}; }
constexpr LawnAction kBend{eLawn_Bend, 0};
constexpr LawnAction kStop{eLawn_Stop, 0};
constexpr LawnAction kShake{eLawn_Shake, 0};

constexpr int kRange = 12;

// clang-format off
const LawnRow kLawnRoute[] = {
    {528, 225, kRange, {On(5), Snd(eSound_DirtCrunch2)}},
    {479, 250, kRange, {On(6)}},
    {437, 275, kRange, {Snd(eSound_DirtCrunch2), On(7), Snd(eSound_Kiss)}},
    {382, 289, kRange,
     {On(6), Off(7), Snd(eSound_Ohkid2), kBend, On(5), Off(6), kStop, Snd(eSound_DirtCrunch2), On(8)}},
    {431, 292, kRange, {Snd(eSound_DirtCrunch2), Off(5), On(9), Off(5)}},
    {507, 308, kRange, {Snd(eSound_Kiss), On(10), Off(9)}},
    {565, 310, kRange, {On(10)}},
    {599, 298, kRange,
     {On(9), Off(10), Snd(eSound_Ohkid2), kBend, kStop, Snd(eSound_DirtCrunch2), On(8), Off(9), On(5)}},
    {528, 235, 50, {Snd(eSound_DirtCrunch2), Off(8), On(6)}},
    {479, 250, kRange, {Snd(eSound_Kiss), On(7)}},
    {437, 275, kRange, {On(7), Off(6)}},
    {382, 279, kRange, {On(6), Off(7), Snd(eSound_Ohkid2), kBend, kStop, On(5), Off(6), kShake}},
    {265, 275, kRange, {Snd(eSound_DirtCrunch2), On(6), Off(5)}},
    {187, 267, kRange, {Snd(eSound_Kiss), On(7), Off(6)}},
    {150, 261, kRange, {On(6), Off(7), kStop}},
    {150, 261, kRange, {On(5), Off(6)}},
};
// clang-format on

// The two lawn spots that must be clear of hotspots and obstacles for lawn play.
constexpr qevPoint kLawnSpots[2] = {{326, 255}, {556, 260}};

void QueueLawnActions(CVillager& v, const LawnRow& row) {
    for (const LawnAction& a : row.Actions) {
        switch (a.Kind) {
            case eLawn_On: v.Plan.AddHouseStateOn(a.Value); break;
            case eLawn_Off: v.Plan.AddHouseStateOff(a.Value); break;
            case eLawn_Sound: Sound(v, a.Value); break;
            case eLawn_Bend: v.Plan.AddBend(2, 0); break;
            case eLawn_Stop: v.Plan.AddStopSounds(); break;
            case eLawn_Shake: v.Plan.AddPoseShakeHead(3, ePose_Stand); break;
            default: return;
        }
    }
}

// The route's closing: a rest watching, and the trail's first state off.
void QueueLawnClose(CVillager& v) {
    v.Plan.AddIdle(static_cast<uint32_t>(qevRandom(3) + 2), ePose_Choosing);
    v.Plan.AddHouseStateOff(5);
}

// Lawn play walks to a random point of each row's range.
void QueueLawnRoute(CVillager& v) {
    for (const LawnRow& row : kLawnRoute) {
        const int dx = qevRandom(kRange);
        const int dy = qevRandom(row.RangeY);
        Walk(v, row.X + dx, row.Y + dy, kWalkSpeed);
        QueueLawnActions(v, row);
    }
    QueueLawnClose(v);
}

// The filler's lawn part walks to a free cell of a box over each row's range instead.
void QueueLawnBoxes(CVillager& v) {
    for (const LawnRow& row : kLawnRoute) {
        Near(v, row.X + kRange / 2, row.Y + row.RangeY / 2, kRange, row.RangeY, kWalkSpeed);
        QueueLawnActions(v, row);
    }
    QueueLawnClose(v);
}

// The gopher hole's two boxes.
constexpr int kHoleAX = 1727, kHoleAY = 237;
constexpr int kHoleBX = 1711, kHoleBY = 240;
constexpr int kHoleBox = 12;

}  // namespace

void PlayingOnLawn(CVillager& v) {
    for (const qevPoint& p : kLawnSpots)
        if (g_CollisionMap.GetHotspot(p.x, p.y) != eHotspot_None || g_CollisionMap.IsBlocked(p.x, p.y)) return;
    SetCaption(v, eString_PlayingOnLawn);
    QueueLawnRoute(v);
    v.Plan.StartStep(v);
}

void FillingAHole(CVillager& v) {
    SetCaption(v, eString_FillingAHole);
    Near(v, kHoleAX, kHoleAY, kHoleBox, kHoleBox, kWalkSpeed);
    v.Plan.AddBend(static_cast<uint32_t>(qevRandom(4) + 4), 0);
    v.Plan.AddHouseStateOn(11);
    v.Plan.AddHouseStateOff(12);
    v.Plan.AddWork(3);
    v.Plan.AddBend(static_cast<uint32_t>(qevRandom(4) + 4), 0);
    Near(v, kHoleBX, kHoleBY, kHoleBox, kHoleBox, kWalkSpeed);
    AnimIfKnown(v, static_cast<uint32_t>(qevRandom(4) + 4), "GettingNE", kOwnSpeed);
    v.Plan.AddHouseStateOff(11);
    v.Plan.AddWork(3);
    v.Plan.AddGrimeUp(10);
    v.Plan.AddEnergyDown(3);
    if (qevRandom(100) < 10) {
        // The caption shows from the start of the plan.
        SetCaption(v, eString_PlayingOnLawn);
        QueueLawnBoxes(v);
    }
    v.Plan.StartStep(v);
}

void DiggingAHoleToChina(CVillager& v) {
    SetCaption(v, eString_DiggingAHoleToChina);
    // Rain or a thunderstorm while the script runs makes it muddy.
    const bool wet = g_Weather.Kind == eWeather_Rain || g_Weather.Kind == eWeather_Thunderstorm;
    for (int pass = 0; pass < 2; ++pass) {
        Near(v, kHoleAX, kHoleAY, kHoleBox, kHoleBox, kWalkSpeed);
        if (pass == 0) v.Plan.AddHouseStateOn(11);
        v.Plan.AddBend(static_cast<uint32_t>(qevRandom(4) + 4), 0);
        Near(v, kHoleBX, kHoleBY, kHoleBox, kHoleBox, kWalkSpeed);
        AnimIfKnown(v, static_cast<uint32_t>(qevRandom(4) + 4), "GettingNE", kOwnSpeed);
    }
    v.Plan.AddHouseStateOn(12);
    v.Plan.AddHouseStateOff(11);
    v.Plan.AddGrimeUp(wet ? 30 : 10);
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(1);
    v.Plan.StartStep(v);
}

void AdmiringBirdBath(CVillager& v) {
    SetCaption(v, eStringAdmiringBirdBath);
    Near(v, 1692, 1696, 20, 20, kWalkSpeed);
    v.Plan.AddIdle(1, ePose_PointNE);
    v.Plan.AddIdle(static_cast<uint32_t>(qevRandom(10) + 5), ePose_Stand);
    if (qevRandom(100) < 50) {
        for (int look = 0; look < 2; ++look) {
            v.Plan.AddIdle(static_cast<uint32_t>(qevRandom(2) + 1), ePose_PointNE);
            v.Plan.AddIdle(static_cast<uint32_t>(qevRandom(2) + 1), ePose_Stand);
        }
    }
    if (qevRandom(100) < 50) v.Plan.AddJoyTwirl(static_cast<uint32_t>(qevRandom(3) + 1));
    v.Plan.StartStep(v);
}

void DoingKungFu(CVillager& v) {
    SetCaption(v, eString_DoingKungFu);
    Near(v, 540, 319, 40, 38, kWalkSpeed);
    v.Plan.AddBend(2, 0);
    AnimIfKnown(v, 6, "MartialArtsNW", kOwnSpeed);
    Near(v, 460, 319, 40, 38, kWalkSpeed);
    AnimIfKnown(v, 6, "MartialArtsNE", kOwnSpeed);
    for (int round = 0; round < 2; ++round) {
        AnimIfKnown(v, 4, "GettingNE", kOwnSpeed);
        AnimIfKnown(v, 4, "GettingNW", kOwnSpeed);
    }
    Near(v, 625, 316, 50, 26, kWalkSpeed);
    AnimIfKnown(v, 6, "MartialArtsNE", kOwnSpeed);
    v.Plan.StartStep(v);
}

void TestChunk(CVillager& v) {
    // The test behaviour's caption is a literal of its own, not a text of the table.
    qevStrCopyN(v.ActivityText, "Testing bevmac chunk", CVillager::kActivityTextSize - 1);
    Near(v, 1259, 386, 2, 2, kWalkSpeed);
    v.Plan.AddSetProp(qevRandom(7) + 13);
    Near(v, 1251, 349, 2, 2, kWalkSpeed);
    v.Plan.AddHouseStateOn(16);
    v.Plan.AddWork(static_cast<uint32_t>(qevRandom(3) + 3));
    v.Plan.AddHouseStateOff(16);
    Near(v, 1142, 477, 2, 2, kWalkSpeed);
    v.Plan.AddClearProp();
    AnimIfKnown(v, static_cast<uint32_t>(qevRandom(30) + 20), "Sit In Chair NW", kSlow);
    Near(v, 1212, 457, 12, 12, kWalkSpeed);
    v.Plan.AddSetProp(qevRandom(7) + 13);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
