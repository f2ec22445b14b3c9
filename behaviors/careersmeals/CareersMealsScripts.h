#pragma once
// Scripts of watching, admiring and wishing, career work and the home computers, meals, drinks and snacks.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Watching the workers of a room being renovated.
void WatchWorkersDeck(CVillager& v);         // 336
void WatchWorkersLivingroom1(CVillager& v);  // 337
void WatchWorkersDiningroom(CVillager& v);   // 338
void WatchWorkersLivingroom2(CVillager& v);  // 339
void WatchWorkersBedroom1(CVillager& v);     // 340
void WatchWorkersBedroom2(CVillager& v);     // 341
void WatchWorkersBathroom2(CVillager& v);    // 342
void WatchWorkersLaundry(CVillager& v);      // 343
void WatchWorkersReardeck(CVillager& v);     // 344
void WatchWorkersAux1(CVillager& v);         // 345

// Admiring furniture being arranged; the argument is five int32: left, top, right,
// bottom of the rectangle in world pixels, and a direction.
void AdmiringStuff(CVillager& v, void* argument);  // 346
// Wishing for rooms and things the house lacks.
void WishingForFixedRoom(CVillager& v);      // 347
void SmellRoom(CVillager& v);                // 348
void GetFreshAir(CVillager& v);              // 349
void WishingForBathroomStuff(CVillager& v);  // 350
void WishingForBedroomStuff(CVillager& v);   // 351
void WishingForChildrenStuff(CVillager& v);  // 352
void WishingForOutdoorStuff(CVillager& v);   // 353
void WishingForExtraStuff(CVillager& v);     // 354

// The office and its computers.
void WorkingInOffice(CVillager& v);  // 44
void Studying(CVillager& v);         // 86
void ChattingOnline(CVillager& v);   // 87

// Drinks, meals and snacks.
void GettingADrink(CVillager& v);             // 25
void SittingDownToMealSeat1(CVillager& v);    // 27
void SittingDownToMealSeat2(CVillager& v);    // 28
void SittingDownToMealSeat3(CVillager& v);    // 29
void SittingDownToMealSeat4(CVillager& v);    // 30
void SittingDownToMealSeat5(CVillager& v);    // 31
void LookingForSnacksStanding(CVillager& v);  // 38
void LookingForSnacksSeat2(CVillager& v);     // 39
void LookingForSnacksSeat3(CVillager& v);     // 40
void LookingForSnacksSeat4(CVillager& v);     // 41
void LookingForSnacksSeat5(CVillager& v);     // 42

}  // namespace Behavior
