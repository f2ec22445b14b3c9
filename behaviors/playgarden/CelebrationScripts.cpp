// What the household does together when something happens to the family: a wedding, a new
// baby, a finished upgrade; and how adults react to being disturbed.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "behaviors/playgarden/PlayGardenSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace PlayGarden;

namespace {

constexpr int kTreatPropA = 12;
constexpr int kTreatPropB = 10;
constexpr int kGiftProp = 37;
constexpr int kBabyGiftProp = 60;

}  // namespace

// Each partner builds a separate plan. The woman stops at (1315, 1425) and embraces towards the
// east, the man at (1327, 1412) towards the west, so the two face each other; each then fetches
// something and both return to the same small box.
void CelebratingMarriage(CVillager& v) {
    SetCaption(v, eString_CelebratingMarriage);
    if (IsFemale(v)) {
        Walk(v, 1315, 1425, kRunSpeed);
        Anim(v, 2, "Dance", kOwnSpeed);
        Anim(v, 2, "EmbraceE", kOwnSpeed);
        WalkToZone(v, eZone_Fridge, kRunSpeed);
        v.Plan.AddHouseStateOn(eHouseStateSlot_FridgeOpen);
        v.Plan.AddIdle(1, ePose_Stand);
        v.Plan.AddBend(2, 0);
        Sound(v, eSound_Wrapper);
        v.Plan.AddBend(1, 0);
        // Held until the AddClearProp near the end, as is the gift the man picks up in the other
        // branch.
        v.Plan.AddSetProp(Chance(50) ? kTreatPropA : kTreatPropB);
        WalkToZone(v, eZone_Oven, kRunSpeed);
        Sound(v, eSound_OpenOven);
        // The second number is smaller than the first, so these pairs can't be read as lowest and
        // highest, unlike those in the OutfitsWorkshop scripts.
        v.Plan.AddBend(Seconds(3, 2), 0);
        Sound(v, eSound_OpenOven);
        v.Plan.AddWork(Seconds(2, 4));
    } else {
        Walk(v, 1327, 1412, kRunSpeed);
        Anim(v, 2, "Dance", kOwnSpeed);
        Anim(v, 3, "EmbraceW", kOwnSpeed);
        // The numbers pair a start with an extent, x before y: 1990 and 12, then 1422 and 12.
        WalkToBox(v, 1990, 12, 1422, 12, kRunSpeed);
        v.Plan.AddWork(Seconds(2, 1));
        Sound(v, eSound_TearingBranches);
        v.Plan.AddWork(Seconds(3, 2));
        v.Plan.AddSetProp(kGiftProp);
    }
    WalkToBox(v, 1315, 15, 1425, 15, kRunSpeed);
    v.Plan.AddPose(Seconds(2, 1), ePose_Stand, 0, 0);
    Sound(v, eSound_Crowds);
    v.Plan.AddDance(Seconds(5, 4));
    Anim(v, 2, "Embrace", kOwnSpeed);
    Hops(v, 3);
    Sound(v, eSound_Kiss);
    WaveAtPlayer(v);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void CelebratingBaby(CVillager& v) {
    SetCaption(v, eString_CelebratingBaby);
    Sound(v, eSound_Crowds);
    // The woman's plan ends inside this branch with its own StartStep; the steps after it, with
    // the wrapped gift, are the man's alone.
    if (IsFemale(v)) {
        Sound(v, eSound_Crowds);
        v.Plan.AddDance(Seconds(5, 4));
        Hops(v, 3);
        WaveAtPlayer(v);
        v.Plan.StartStep(v);
        return;
    }
    v.Plan.AddDance(Seconds(5, 4));
    Hops(v, 3);
    WaveAtPlayer(v);
    v.Plan.AddWork(1);
    Sound(v, eSound_Wrapper);
    v.Plan.AddWork(2);
    Sound(v, eSound_Wrapper);
    v.Plan.AddWork(1);
    v.Plan.AddSetProp(kBabyGiftProp);
    Hops(v, 3);
    Anim(v, 2, "EmbraceE", kOwnSpeed);
    Anim(v, 2, "EmbraceW", kOwnSpeed);
    v.Plan.AddClearProp();
    v.Plan.StartStep(v);
}

void CelebrateHouseUpgrade(CVillager& v) {
    SetCaption(v, eString_CelebrateHouseUpgrade);
    // Picked once, so both cheers use the same voice.
    const int cheer = IsFemale(v) ? eSound_FemaleYay1 : eSound_MaleYay1;
    Sound(v, cheer);
    Hops(v, 2);
    Sound(v, cheer);
    Hops(v, 3);
    Sound(v, eSound_Crowds);

    static const char* const kDances[10] = {"Joy Twirl CW", "Twirl CCW", "Disco",  "Do The Monkey", "Revel",
                                            "Dance1",       "Dance2",    "Dance3", "Dance4",        "Dance5"};
    // Draws 0 to 11: 0 to 9 pick a table entry, 10 and 11 the two animations outside it, so each
    // has a chance of 1/12. If the table changes size, the 12 and both tens have to change with
    // it.
    const int dance = qevRandom(12);
    if (dance < 10)
        SlowAnim(v, Seconds(4, 8), kDances[dance]);
    else if (dance == 10)
        SlowAnim(v, Seconds(8, 8), "TovrinDance");
    else
        SlowAnim(v, Seconds(6, 8), "Cheer");

    Hops(v, 3);
    WaveAtPlayer(v);
    v.Plan.AddMoodUp(20);
    // The joy comes at once, even if the villager is picked up before the dance.
    const int joy = qevRandom(4) + 2;
    // Adds 2 to 5 directly to the stats, whereas the mood above is a queued step that counts only
    // when the plan reaches it.
    v.Stats.AddHappiness(joy);
    v.Plan.StartStep(v);
}

namespace {

// Into the upgraded room first, briskly, then the celebration itself.
void CelebrateInRoom(CVillager& v, int x, int y, int width, int height) {
    // Has to come first, because CelebrateHouseUpgrade ends by starting the plan.
    NearQuietly(v, x, y, width, height, kBriskSpeed);
    CelebrateHouseUpgrade(v);
}

}  // namespace

// The numbers are x, y, width and height, so the office area covers 185 by 52 from (1596, 1037).
void CelebrateOfficeUpgrade(CVillager& v) { CelebrateInRoom(v, 1596, 1037, 185, 52); }
void CelebrateKitchenUpgrade(CVillager& v) { CelebrateInRoom(v, 1239, 1249, 193, 59); }
void CelebrateWorkshopUpgrade(CVillager& v) { CelebrateInRoom(v, 1116, 1661, 150, 60); }

void BeingDisrupted(CVillager& v) {
    SetCaption(v, eString_BehaviorBeingDisrupted);
    // One of four reactions, three of them with an extra drawn by Chance: case 2, for one, always
    // hops 10 and half the time adds a 15.
    switch (qevRandom(4)) {
        case 0:
            v.Plan.AddHop(10);
            v.Plan.AddPoseWithHead(Seconds(3, 1), ePose_Choosing, 1);
            v.Plan.AddPoseShakeHead(2, ePose_Stand);
            break;
        case 1:
            v.Plan.AddPoseWithHead(Seconds(3, 1), ePose_PointSW, 1);
            if (Chance(50)) v.Plan.AddPoseShakeHead(2, ePose_Stand);
            break;
        case 2:
            v.Plan.AddPoseWithHead(Seconds(3, 2), ePose_PointSW, 1);
            v.Plan.AddHop(10);
            if (Chance(50)) v.Plan.AddHop(15);
            break;
        default:
            v.Plan.AddIdle(2, ePose_Stand);
            if (Chance(50)) v.Plan.AddHop(15);
            break;
    }
    // Shared by all four reactions, so each costs the same 1 point of mood.
    v.Plan.AddMoodDown(1);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
