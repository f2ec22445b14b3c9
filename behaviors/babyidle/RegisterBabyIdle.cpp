// The behaviour-table rows of the scripts of baby care, pacing, rain, ants, boredom and dancing, making a baby, idle pastimes and chatting, refusals, confusion and running away, picking up collectables, children outdoors, aerobics, play-spot choosers and the maid.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

void RegisterBabyIdleScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Refusals, confusion and running away.
    table.RegisterWithArg(eBehavior_RunAway, RunAway);
    table.RegisterWithArg(eBehavior_RunFromBugs, RunFromBugs);
    table.RegisterWithArg(eBehavior_RunAwayFromNorthBathroom, RunAwayFromNorthBathroom);
    table.RegisterWithArg(eBehavior_RoomContaminated, RoomContaminated);
    table.RegisterWithArg(eBehavior_Confused, Confused);
    table.Register(eBehavior_ShakingHead, ShakingHead);
    table.Register(eBehavior_ShakingHead2, ShakingHead2);
    table.RegisterWithArg(eBehavior_Refusing, Refusing);
    // Aerobics, the play-spot choosers and the maid service.
    table.Register(eBehavior_DoingAerobics, DoingAerobics);
    table.Register(eBehavior_PlayingCookChooseSpot, PlayingCookChooseSpot);
    table.Register(eBehavior_PlayingWorkmanChooseSpot, PlayingWorkmanChooseSpot);
    table.Register(eBehavior_MaidService, MaidService);
    // Idle pastimes, wandering and chatting.
    table.Register(eBehavior_Relaxing, Relaxing);
    table.Register(eBehavior_HangOutPool, HangOutPool);
    table.Register(eBehavior_Sitting, Sitting);
    table.Register(eBehavior_Chatting, Chatting);
    table.Register(eBehavior_Eating, Eating);
    table.Register(eBehavior_WanderNearby, WanderNearby);
    table.Register(eBehavior_StandAround, StandAround);
    table.Register(eBehavior_SneezeRepeatedly, SneezeRepeatedly);
    table.Register(eBehavior_Lonely, Lonely);
    table.Register(eBehavior_WanderToRoom, WanderToRoom);
    // Baby care, pacing, rain, ants, boredom and dancing.
    table.Register(eBehavior_CaringForBaby, CaringForBaby);
    table.Register(eBehavior_WalkBackAndForth, WalkBackAndForth);
    table.Register(eBehavior_Dancing, Dancing);
    table.Register(eBehavior_Thinking, Thinking);
    table.Register(eBehavior_DrinkingRain, DrinkingRain);
    table.Register(eBehavior_StompAnts, StompAnts);
    table.Register(eBehavior_Chillaxing, Chillaxing);
    // Picking up collectables and baby care.
    table.RegisterWithArg(eBehavior_PickingCollectable, PickingCollectable);
    table.Register(eBehavior_WashBaby, WashBaby);
    table.Register(eBehavior_ChangeBaby, ChangeBaby);
    table.Register(eBehavior_TeachingBabyToTalk, TeachingBabyToTalk);
    // Children outdoors and looking for a parent.
    table.Register(eBehavior_LookForGrownup, LookForGrownup);
    table.Register(eBehavior_LookForMommy, LookForMommy);
    table.Register(eBehavior_PlayPuddles, PlayPuddles);
    table.Register(eBehavior_PracticeDance, PracticeDance);
    table.Register(eBehavior_PlayInDirt, PlayInDirt);
    table.Register(eBehavior_ThrowingRocks, ThrowingRocks);
    // Making a baby.
    table.Register(eBehavior_Embracing, Embracing);
    table.Register(eBehavior_WaitingSomeone, WaitingSomeone);
    table.Register(eBehavior_GoInHouse, GoInHouse);
    table.Register(eBehavior_GoInHouse2, GoInHouse2);
    table.Register(eBehavior_GoInHouse3, GoInHouse3);
}
