#pragma once
// Scripts of yard and lawn play, play stations, everyday chores and moods, repairs and hazards, gardening, toys and petting, construction workers.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Yard and lawn play.
void TestChunk(CVillager& v);            // 1
void FillingAHole(CVillager& v);         // 2
void PlayingOnLawn(CVillager& v);        // 4
void DoingKungFu(CVillager& v);          // 19
void DiggingAHoleToChina(CVillager& v);  // 34
void AdmiringBirdBath(CVillager& v);     // 77

// Children's play stations. The spot scripts are not in the table: the choosers of
// behaviours 5 and 12 call them directly.
void PlayingCook(CVillager& v);           // 6
void PlayingOffice(CVillager& v);         // 11
void PlayingWorkman(CVillager& v);        // 13
void PlayingCookSpot10(CVillager& v);     // play-kitchen slot 10
void PlayingCookSpot11(CVillager& v);     // slot 11 (slot 12 only looked at)
void PlayingCookSpot12(CVillager& v);     // slots 12 and 13, claims none
void PlayingWorkmanSpot42(CVillager& v);  // workshop play slot 42
void PlayingWorkmanSpot43(CVillager& v);  // slot 43
void PlayingWorkmanSpot44(CVillager& v);  // slot 44

// Everyday chores and moods (brushing teeth, 21, is with the shared scripts).
void CleaningUpMeal(CVillager& v);    // 17
void DoingLaundry(CVillager& v);      // 18
void DustingFurniture(CVillager& v);  // 20
void FeelingDepressed(CVillager& v);  // 23
void FeelingVerySick(CVillager& v);   // 24

// Repairs and hazards.
void FixingBathroomSink3(CVillager& v);         // 78
void MixingAntSpray(CVillager& v);              // 79
void PrepCinnamon(CVillager& v);                // 92
void FinishAntSpray(CVillager& v);              // 314
void PuttingOutStoveFire(CVillager& v);         // 315
void FixingKitchenSink(CVillager& v);           // 316
void FixingBathroomSink1(CVillager& v);         // 317
void FixingBathroomSink2(CVillager& v);         // 318
void FixingShower(CVillager& v);                // 319
void FixingShowerSecondBathroom(CVillager& v);  // 320
void FixingToilet(CVillager& v);                // 321
void FixingToiletSecondBathroom(CVillager& v);  // 322
void FixingLaundryFire(CVillager& v);           // 323
void FixingRouter(CVillager& v);                // 324
void FixingComputer(CVillager& v);              // 325

// Construction workers (visitors: the spawner starts their plans).
void DoingConstructionDeck(CVillager& v);         // 326
void DoingConstructionLivingroom1(CVillager& v);  // 327
void DoingConstructionDiningroom(CVillager& v);   // 328
void DoingConstructionLivingroom2(CVillager& v);  // 329
void DoingConstructionBedroom1(CVillager& v);     // 330
void DoingConstructionBedroom2(CVillager& v);     // 331
void DoingConstructionBathroom2(CVillager& v);    // 332
void DoingConstructionLaundry(CVillager& v);      // 333
void DoingConstructionReardeck(CVillager& v);     // 334
void DoingConstructionAux1(CVillager& v);         // 335

// The gardener, the toys and petting.
void GardeningService(CVillager& v);        // 402
void ToyDrumForKids(CVillager& v);          // 403
void ToyHugePlushBear(CVillager& v);        // 404
void ToyLargePlasticPlayCar(CVillager& v);  // 405
void ToySandbox(CVillager& v);              // 406
void ToySmallKitchenForKids(CVillager& v);  // 407
void ToyTrainTableForKids(CVillager& v);    // 408
void ToyTrampoline(CVillager& v);           // 409
void Petting(CVillager& v);                 // 410

}  // namespace Behavior
