// The behaviour-table rows of the scripts of watching, admiring and wishing, career work and the home computers, meals, drinks and snacks.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

// Ties each behaviour id to the function that builds its plan. The functions passed to Register
// share one signature, so the compiler accepts a swapped pair; a new row has to be checked by eye
// against its id.
void RegisterCareersMealsScripts(CBehaviorTable& table) {
    // Drinks, meals and snacks.
    table.Register(eBehavior_GettingADrink, Behavior::GettingADrink);
    // A row paired with the wrong seat would claim that other seat's slot and walk the villager to
    // its zone.
    table.Register(eBehavior_SittingDownToMealSeat1, Behavior::SittingDownToMealSeat1);
    table.Register(eBehavior_SittingDownToMealSeat2, Behavior::SittingDownToMealSeat2);
    table.Register(eBehavior_SittingDownToMealSeat3, Behavior::SittingDownToMealSeat3);
    table.Register(eBehavior_SittingDownToMealSeat4, Behavior::SittingDownToMealSeat4);
    table.Register(eBehavior_SittingDownToMealSeat5, Behavior::SittingDownToMealSeat5);
    table.Register(eBehavior_LookingForSnacksStanding, Behavior::LookingForSnacksStanding);
    // Seats 2 to 5 have a snack variant; seat 1 has none. The four begin with the standing snack
    // and differ in the seat they try to claim.
    table.Register(eBehavior_LookingForSnacksSeat2, Behavior::LookingForSnacksSeat2);
    table.Register(eBehavior_LookingForSnacksSeat3, Behavior::LookingForSnacksSeat3);
    table.Register(eBehavior_LookingForSnacksSeat4, Behavior::LookingForSnacksSeat4);
    table.Register(eBehavior_LookingForSnacksSeat5, Behavior::LookingForSnacksSeat5);

    // The office and its computers.
    table.Register(eBehavior_WorkingInOffice, Behavior::WorkingInOffice);
    table.Register(eBehavior_Studying, Behavior::Studying);
    table.Register(eBehavior_ChattingOnline, Behavior::ChattingOnline);

    // Watching the workers, admiring and wishing.
    table.Register(eBehavior_WatchWorkersDeck, Behavior::WatchWorkersDeck);
    // The id alone decides which room is watched, because each of these scripts has its
    // coordinates built in.
    table.Register(eBehavior_WatchWorkersLivingroom1, Behavior::WatchWorkersLivingroom1);
    table.Register(eBehavior_WatchWorkersDiningroom, Behavior::WatchWorkersDiningroom);
    table.Register(eBehavior_WatchWorkersLivingroom2, Behavior::WatchWorkersLivingroom2);
    table.Register(eBehavior_WatchWorkersBedroom1, Behavior::WatchWorkersBedroom1);
    table.Register(eBehavior_WatchWorkersBedroom2, Behavior::WatchWorkersBedroom2);
    table.Register(eBehavior_WatchWorkersBathroom2, Behavior::WatchWorkersBathroom2);
    table.Register(eBehavior_WatchWorkersLaundry, Behavior::WatchWorkersLaundry);
    table.Register(eBehavior_WatchWorkersReardeck, Behavior::WatchWorkersReardeck);
    table.Register(eBehavior_WatchWorkersAux1, Behavior::WatchWorkersAux1);
    // Takes a void pointer besides the villager, hence RegisterWithArg. The caller must supply the
    // five int32 values; with a null argument the script returns without doing anything.
    table.RegisterWithArg(eBehavior_AdmiringStuff, Behavior::AdmiringStuff);
    // One row serves several rooms: the script itself draws which missing room to visit.
    table.Register(eBehavior_WishingForFixedRoom, Behavior::WishingForFixedRoom);
    table.Register(eBehavior_SmellRoom, Behavior::SmellRoom);
    table.Register(eBehavior_GetFreshAir, Behavior::GetFreshAir);
    // This row and the four after it run the same steps and differ in their caption.
    table.Register(eBehavior_WishingForBathroomStuff, Behavior::WishingForBathroomStuff);
    table.Register(eBehavior_WishingForBedroomStuff, Behavior::WishingForBedroomStuff);
    table.Register(eBehavior_WishingForChildrenStuff, Behavior::WishingForChildrenStuff);
    table.Register(eBehavior_WishingForOutdoorStuff, Behavior::WishingForOutdoorStuff);
    table.Register(eBehavior_WishingForExtraStuff, Behavior::WishingForExtraStuff);
}
