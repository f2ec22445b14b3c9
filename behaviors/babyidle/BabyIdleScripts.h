#pragma once
// Scripts of baby care, pacing, rain, ants, boredom and dancing, making a baby, idle pastimes and chatting, refusals, confusion and running away, picking up collectables, children outdoors, aerobics, play-spot choosers and the maid.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Refusals, confusion and running away.
void RunAway(CVillager& v, void* argument);                   // 361: int32 string id of the caption
void RunFromBugs(CVillager& v, void* argument);               // 362: not read
void RunAwayFromNorthBathroom(CVillager& v, void* argument);  // 363: not read
void RoomContaminated(CVillager& v, void* argument);          // 364: not read
void Confused(CVillager& v, void* argument);                  // 369: int32 string id for the notice line
void ShakingHead(CVillager& v);                               // 373
void ShakingHead2(CVillager& v);                              // 374
void Refusing(CVillager& v, void* argument);                  // 388: int32 {string id, number or -1}

// Aerobics, the play-spot choosers and the maid service. The choosers call the spot
// script of the free slot directly and write no caption.
void DoingAerobics(CVillager& v);             // 3
void PlayingCookChooseSpot(CVillager& v);     // 5
void PlayingWorkmanChooseSpot(CVillager& v);  // 12
void MaidService(CVillager& v);               // 401

// Idle pastimes, wandering and chatting.
void Relaxing(CVillager& v);          // 366
void HangOutPool(CVillager& v);       // 368
void Sitting(CVillager& v);           // 375
void Chatting(CVillager& v);          // 376
void Eating(CVillager& v);            // 380
void WanderNearby(CVillager& v);      // 381
void StandAround(CVillager& v);       // 382
void SneezeRepeatedly(CVillager& v);  // 383
void Lonely(CVillager& v);            // 384
void WanderToRoom(CVillager& v);      // 387
// Baby care, pacing, rain, ants, boredom and dancing.
void CaringForBaby(CVillager& v);     // 0
void WalkBackAndForth(CVillager& v);  // 355
void Dancing(CVillager& v);           // 365
void Thinking(CVillager& v);          // 377
void DrinkingRain(CVillager& v);      // 378
void StompAnts(CVillager& v);         // 379
void Chillaxing(CVillager& v);        // 390

// Picking up collectables and baby care.
void PickingCollectable(CVillager& v, void* argument);  // 372: int32 collectable item kind
void WashBaby(CVillager& v);                            // 385
void ChangeBaby(CVillager& v);                          // 386
void TeachingBabyToTalk(CVillager& v);                  // 399

// Children outdoors and looking for a parent.
void LookForGrownup(CVillager& v);  // 394
void LookForMommy(CVillager& v);    // 395
void PlayPuddles(CVillager& v);     // 396
void PracticeDance(CVillager& v);   // 397
void PlayInDirt(CVillager& v);      // 398
void ThrowingRocks(CVillager& v);   // 400

// Making a baby.
void Embracing(CVillager& v);       // 356
void WaitingSomeone(CVillager& v);  // 357
void GoInHouse(CVillager& v);       // 358: the place the mate step stored
void GoInHouse2(CVillager& v);      // 359: a seat of the couple's own finding
void GoInHouse3(CVillager& v);      // 360: a bed

// The sitting time is drawn once per program run; tests start a run afresh with this.
void ForgetSittingTime();

}  // namespace Behavior
