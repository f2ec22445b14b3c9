// The behaviour-table rows of the scripts of hiding, exercise and tools, toilet, outdoors and leisure, television, laundry, drinks, fireplace, music and games.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/leisure/LeisureScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

// Pairs each behaviour id with the script function that takes the villager, so a script is reached
// through its id. The pairs are written by hand: a script added to LeisureScripts.h also needs a
// row here, and an id paired with the wrong function would still compile, since the scripts share
// one signature.
void RegisterLeisureScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Hiding, exercise and tools.
    table.Register(eBehavior_Hiding, Hiding);
    table.Register(eBehavior_NotFeelWell, NotFeelWell);
    table.Register(eBehavior_ExercisingOutdoors, ExercisingOutdoors);
    table.Register(eBehavior_Polishing, Polishing);
    table.Register(eBehavior_OrganizingTools, OrganizingTools);
    // Toilet, outdoors and leisure.
    table.Register(eBehavior_NatureIsCalling, NatureIsCalling);
    table.Register(eBehavior_GettingSomeAir, GettingSomeAir);
    table.Register(eBehavior_CheckingFurnitureOnline, CheckingFurnitureOnline);
    table.Register(eBehavior_CheckingFurnitureMagazine, CheckingFurnitureMagazine);
    table.Register(eBehavior_ChildrenPlayAtKidsTable, ChildrenPlayAtKidsTable);
    table.Register(eBehavior_UsingHandVacuum, UsingHandVacuum);
    table.Register(eBehavior_PlayingInRain, PlayingInRain);
    table.Register(eBehavior_CheckingOutHouse, CheckingOutHouse);
    // This one script is declared in BehaviorScripts.h, so that include has to stay even though
    // the other rows take their names from LeisureScripts.h.
    table.Register(eBehavior_Celebrating, Celebrating);
    table.Register(eBehavior_PlayingInDirt, PlayingInDirt);
    // Television.
    table.Register(eBehavior_WatchingTV, WatchingTV);
    // The six seat scripts are thin wrappers over one routine that takes a zero-based index: seat
    // 1 passes 0 and seat 6 passes 5, which selects the entry of the fixed-seat table.
    table.Register(eBehavior_WatchingTVSeat1, WatchingTVSeat1);
    table.Register(eBehavior_WatchingTVSeat2, WatchingTVSeat2);
    table.Register(eBehavior_WatchingTVSeat3, WatchingTVSeat3);
    table.Register(eBehavior_WatchingTVSeat4, WatchingTVSeat4);
    table.Register(eBehavior_WatchingTVSeat5, WatchingTVSeat5);
    table.Register(eBehavior_WatchingTVSeat6, WatchingTVSeat6);
    table.Register(eBehavior_TurningOffTV, TurningOffTV);
    // Sets the watching caption and queues no walk or pose, unlike the seat rows above.
    table.Register(eBehavior_WatchingTVCaption, WatchingTVCaption);
    // Laundry, drinks, fireplace, music and games.
    table.Register(eBehavior_AirDryClothes, AirDryClothes);
    table.Register(eBehavior_IronClothes, IronClothes);
    table.Register(eBehavior_LookAtStuff, LookAtStuff);
    table.Register(eBehavior_HaveCocktail, HaveCocktail);
    table.Register(eBehavior_WatchingFirePlace, WatchingFirePlace);
    table.Register(eBehavior_PlayingFoosball, PlayingFoosball);
    table.Register(eBehavior_PlayingGuitar, PlayingGuitar);
    table.Register(eBehavior_PlayingPiano, PlayingPiano);
    table.Register(eBehavior_PlayingPooltable, PlayingPooltable);
}
