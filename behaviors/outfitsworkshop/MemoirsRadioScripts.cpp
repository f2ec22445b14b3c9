// Writing memoirs at the dining table, the radio, insects, the mosquito hunt and
// performing for attention.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/outfitsworkshop/OutfitsWorkshopSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsOutfitsWorkshop.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace OutfitsWorkshop;

namespace {

// Index into theGameState's ActivitySlots; the entry holds the occupant's SlotIndex or
// kActivitySlotFree.
constexpr int kDiningSeat1 = 14;
constexpr int kNotebook = 54;

}  // namespace

void WritingMemoirs(CVillager& v) {
    SetCaption(v, eString_WritingMemoirs);
    // A reference, not a copy, so the assignment further down changes the shared game state.
    int32_t& seat = theGameState::GetInstance()->ActivitySlots[kDiningSeat1];
    // With the seat taken, the villager goes to the table, wanders off and shakes their head. This
    // path returns before the claim, so the occupant's entry is left alone.
    if (seat != kActivitySlotFree) {
        Spot(v, eZone_DiningTable);
        WalkBox(v, 1103, 1134, 594, 621);
        v.Plan.AddIdle(Seconds(2, 4), ePose_Choosing);
        v.Plan.AddPoseShakeHead(Seconds(2, 4), ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    // The seat stays the writer's after the plan ends, until the plan is cleared.
    seat = v.SlotIndex;
    Spot(v, eZone_Papers2);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(kNotebook);
    Spot(v, eZone_DiningSeat1);
    // The notebook is carried only from the papers to the seat. It is put away here, just before
    // the books are switched on.
    v.Plan.AddClearProp();
    v.Plan.AddHouseStateOn(eHouseStateSlot_StudyBooks);
    Anim(v, Seconds(30, 49), "Sit In Chair NE", kSlow);
    // Ends the state switched on before the sitting pose, so the books stay out for the 30 to 49
    // seconds of writing.
    v.Plan.AddHouseStateOff(eHouseStateSlot_StudyBooks);
    v.Plan.StartStep(v);
}

void Mosquito(CVillager& v) {
    SetCaption(v, eString_BehaviorMosquito);
    WalkBox(v, 1118, 1143, 936, 957);
    Anim(v, 3, "CheckingAbove", 0.0f);
    // Two separate draws, so the chase can lead to the same place twice running.
    for (int i = 0; i < 2; ++i) {
        switch (qevRandom(3)) {
            case 0: WalkBox(v, 1656, 1657, 925, 926, kBriskSpeed); break;
            case 1: Spot(v, eZone_Papers2); break;
            default: WalkBox(v, 1040, 1041, 1282, 1283, kBriskSpeed); break;
        }
    }
    // Each owned room adds one more dash, always in this order; with none of the three owned, the
    // hunt goes straight on to the hop.
    if (CInventory::Has(eItem_Bedroom1)) WalkBox(v, 1332, 1333, 758, 759, kBriskSpeed);
    if (CInventory::Has(eItem_Bedroom2)) WalkBox(v, 1465, 1466, 469, 470, kBriskSpeed);
    if (CInventory::Has(eItem_LargeNorthRoom)) WalkBox(v, 722, 723, 641, 642, kBriskSpeed);
    Voice(v, eSound_HmmFemale1, eSound_HmmMale2);
    v.Plan.AddHop(15);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    Anim(v, 3, "CheckingAbove", 0.0f);
    Voice(v, eSound_HmmFemale1, eSound_HmmMale2);
    v.Plan.AddHop(15);
    v.Plan.AddHop(15);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    v.Plan.AddMoodDown(5);
    v.Plan.AddEnergyDown(5);
    v.Plan.StartStep(v);
}

void ListenRadio(CVillager& v) {
    SetCaption(v, eString_BehaviorListenRadio);
    CObjectSpot radio;
    if (!FindNearest(v, eZone_Radio, radio)) {
        // Without a radio there is nothing to queue, so the plan is cleared and StartStep is never
        // reached.
        v.Plan.Clear(v, false);
        return;
    }
    static const char* const kListening[6] = {"HeadUpEyeCloseE", "HeadUpEyeCloseW", "HeadUpOpenE",
                                              "HeadUpOpenW",     "StandNEHeadMove", "StandNWHeadMove"};
    // The search only answers whether a radio is there; the walk goes by zone and does not use the
    // coordinates found.
    Spot(v, eZone_Radio);
    Sound(v, eSound_Radio);
    Sound(v, eSound_ButtonWoodtap);
    // Three poses of 3 seconds each, drawn separately, give 9 seconds of listening.
    for (int i = 0; i < 3; ++i) Anim(v, 3, kListening[qevRandom(6)], 0.0f);
    // Placed after the poses to end the radio sound; any earlier and it would cut the listening
    // short.
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(4);
    v.Plan.StartStep(v);
}

void RemoveInsect(CVillager& v) {
    SetCaption(v, eString_BehaviorRemoveInsect);
    switch (qevRandom(6)) {
        case 0: WalkBox(v, 869, 880, 1427, 1438, kBriskSpeed); break;
        case 1: WalkBox(v, 1261, 1272, 1218, 1229, kBriskSpeed); break;
        case 2: WalkBox(v, 1083, 1094, 1292, 1303, kBriskSpeed); break;
        case 3: WalkBox(v, 980, 991, 1735, 1746, kBriskSpeed); break;
        case 4: WalkBox(v, 1196, 1207, 1721, 1732, kBriskSpeed); break;
        default: WalkBox(v, 1655, 1666, 941, 952, kBriskSpeed); break;
    }
    Bend(v, 2);  // caught it
    // The catching place varies, but the insect is always taken to this one area.
    WalkBox(v, 115, 138, 1719, 1744, kBriskSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_PointNW);
    v.Plan.AddMoodUp(8);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void GetAttn(CVillager& v) {
    static const int kCaptions[3] = {eString_BehaviorTellJoke, eString_BehaviorCharades, eString_BehaviorGetAttn};
    // The caption is drawn apart from the acts below, so all three captions share the same set of
    // moves.
    SetCaption(v, kCaptions[qevRandom(3)]);
    WalkBox(v, 1333, 1358, 1191, 1208, kBriskSpeed);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    for (int i = 0; i < 3; ++i) {
        switch (qevRandom(4)) {
            case 0: Anim(v, 3, "ReachingSW", 0.0f); break;
            case 1: Anim(v, 3, "ReachingSE", 0.0f); break;
            case 2: Anim(v, 3, "WorkingSouth", 0.0f); break;
            default: Hops(v, 3); break;
        }
    }
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
