// Starting a behaviour: the house-emergency reaction that may take its place, the count
// and record of the start, and the table's script.
#include <algorithm>
#include <initializer_list>

#include "engine/qevUtil.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "world/CEnvironment.h"

namespace {

bool IsOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool Active(int slot) { return CEnvironment::IsActive(slot); }

// The household's reaction to an active emergency; later emergencies override earlier
// ones, and a repair of the emergency at hand keeps its id.
int EmergencyReaction(int id) {
    if (Active(eHouseStateSlot_StoveFire) && id != eBehavior_PuttingOutStoveFire) id = eBehavior_FreakOutKitchenFire;
    if (Active(eHouseStateSlot_KitchenSinkLeak) && id != eBehavior_FixingKitchenSink)
        id = eBehavior_FreakOutKitchenSinkLeak;
    if ((Active(eHouseStateSlot_BathSinkALeak) || Active(eHouseStateSlot_BathSinkBLeak)) &&
        !IsOneOf(id, {eBehavior_FixingBathroomSink1, eBehavior_FixingBathroomSink2, eBehavior_FixingBathroomSink3}))
        id = eBehavior_FreakOutBathroomSinkLeak;
    if (Active(eHouseStateSlot_ShowerBroken) &&
        !IsOneOf(id, {eBehavior_FixingShower, eBehavior_FixingShowerSecondBathroom}))
        id = eBehavior_FreakOutShowerLeak;
    if (Active(eHouseStateSlot_LaundryFire) && id != eBehavior_FixingLaundryFire) id = eBehavior_FreakOutLaundryFire;
    if (Active(eHouseStateSlot_ToiletBlocked) && id == eBehavior_NatureIsCalling) id = eBehavior_FreakOutToiletLeak;
    // Drawn whether or not there are ants.
    const bool stomp = qevRandom(100) < 30;
    if (stomp && (Active(eHouseStateSlot_AntsA) || Active(eHouseStateSlot_AntsB) || Active(eHouseStateSlot_AntsC)))
        id = eBehavior_StompAnts;
    if (Active(eHouseStateSlot_RouterFailure) &&
        IsOneOf(id, {eBehavior_WorkingInOffice, eBehavior_ChattingOnline, eBehavior_BrowsingWeb, eBehavior_SendingEmail,
                     eBehavior_ReadingEmail, eBehavior_SchoolProject, eBehavior_DoingHomework, eBehavior_OnlineTest,
                     eBehavior_ThinkingAboutWorkOffice, eBehavior_BuyingDiapers})) {
        if (qevRandom(100) >= 20) id = eBehavior_FreakOutRouter;
    }
    return id;
}

}  // namespace

bool CVillager::StartBehavior(int id, void* argument) {
    // An id outside the table is refused outright: recording it would let later readers
    // (praise, the parameters) index past their records.
    if (id < 0 || id >= eBehavior_NumberOf) return false;
    // Visitors never react; a household member reacts with 81 chances in 100, unless it
    // is trading a collectable or is too hungry or too ill to care.
    if (SlotIndex < CVillagerManager::kFirstWorkerSlot) {
        const int roll = qevRandom(100);
        const bool skip = roll > 80 || id == eBehavior_PickingCollectable || id == eBehavior_SellingCollectible ||
                          Stats.Hunger >= 85 || Stats.Health <= 15;
        if (!skip) id = EmergencyReaction(id);
    }
    ++BehaviorStarts;
    CurrentBehavior = id;
    return g_BehaviorTable.Run(*this, id, argument);
}
