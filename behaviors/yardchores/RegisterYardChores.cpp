// The behaviour-table rows of the scripts of yard and lawn play, play stations, everyday chores and moods, repairs and hazards, gardening, toys and petting, construction workers.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

// Fills the given behaviour table with one row for each script of this group, pairing a behaviour
// id with the function that carries it out. No script runs here; the functions are only handed to
// Register. An id and its script are matched by nothing but standing in the same call, so a new
// script needs its own row, and a swapped pair could go unnoticed until the wrong behaviour
// starts.
void RegisterYardChoresScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Yard and lawn play.
    table.Register(eBehavior_TestChunk, TestChunk);
    table.Register(eBehavior_FillingAHole, FillingAHole);
    table.Register(eBehavior_PlayingOnLawn, PlayingOnLawn);
    table.Register(eBehavior_DoingKungFu, DoingKungFu);
    table.Register(eBehavior_DiggingAHoleToChina, DiggingAHoleToChina);
    table.Register(eBehavior_AdmiringBirdBath, AdmiringBirdBath);
    // Play stations.
    table.Register(eBehavior_PlayingCook, PlayingCook);
    // One row covers both computers, because the script itself picks the free or preferred one
    // when it runs.
    table.Register(eBehavior_PlayingOffice, PlayingOffice);
    // This row leads to the workman script that holds no slot. The scripts for the single workshop
    // spots 42 to 44, like those for cook's spots 10 to 12, get no row in this function.
    table.Register(eBehavior_PlayingWorkman, PlayingWorkman);
    // Everyday chores and moods.
    table.Register(eBehavior_CleaningUpMeal, CleaningUpMeal);
    table.Register(eBehavior_DoingLaundry, DoingLaundry);
    table.Register(eBehavior_DustingFurniture, DustingFurniture);
    table.Register(eBehavior_FeelingDepressed, FeelingDepressed);
    table.Register(eBehavior_FeelingVerySick, FeelingVerySick);
    // Repairs and hazards.
    table.Register(eBehavior_FixingBathroomSink3, FixingBathroomSink3);
    // The two ant spray scripts and the cinnamon one are separate rows, so each can be started
    // through its own id.
    table.Register(eBehavior_MixingAntSpray, MixingAntSpray);
    table.Register(eBehavior_PrepCinnamon, PrepCinnamon);
    table.Register(eBehavior_FinishAntSpray, FinishAntSpray);
    table.Register(eBehavior_PuttingOutStoveFire, PuttingOutStoveFire);
    table.Register(eBehavior_FixingKitchenSink, FixingKitchenSink);
    // Sinks, showers and toilets have a row for each fixture instead of one shared script that is
    // told which to repair.
    table.Register(eBehavior_FixingBathroomSink1, FixingBathroomSink1);
    table.Register(eBehavior_FixingBathroomSink2, FixingBathroomSink2);
    table.Register(eBehavior_FixingShower, FixingShower);
    table.Register(eBehavior_FixingShowerSecondBathroom, FixingShowerSecondBathroom);
    table.Register(eBehavior_FixingToilet, FixingToilet);
    table.Register(eBehavior_FixingToiletSecondBathroom, FixingToiletSecondBathroom);
    table.Register(eBehavior_FixingLaundryFire, FixingLaundryFire);
    table.Register(eBehavior_FixingRouter, FixingRouter);
    table.Register(eBehavior_FixingComputer, FixingComputer);
    // Construction workers.
    table.Register(eBehavior_DoingConstructionDeck, DoingConstructionDeck);
    // Construction work is likewise split by place, with one id and one script for each.
    table.Register(eBehavior_DoingConstructionLivingroom1, DoingConstructionLivingroom1);
    table.Register(eBehavior_DoingConstructionDiningroom, DoingConstructionDiningroom);
    table.Register(eBehavior_DoingConstructionLivingroom2, DoingConstructionLivingroom2);
    table.Register(eBehavior_DoingConstructionBedroom1, DoingConstructionBedroom1);
    table.Register(eBehavior_DoingConstructionBedroom2, DoingConstructionBedroom2);
    table.Register(eBehavior_DoingConstructionBathroom2, DoingConstructionBathroom2);
    table.Register(eBehavior_DoingConstructionLaundry, DoingConstructionLaundry);
    table.Register(eBehavior_DoingConstructionReardeck, DoingConstructionReardeck);
    table.Register(eBehavior_DoingConstructionAux1, DoingConstructionAux1);
    // The gardener, the toys and petting.
    table.Register(eBehavior_GardeningService, GardeningService);
    // The toys follow the same pattern, a row for each toy, while petting has a single row.
    table.Register(eBehavior_ToyDrumForKids, ToyDrumForKids);
    table.Register(eBehavior_ToyHugePlushBear, ToyHugePlushBear);
    table.Register(eBehavior_ToyLargePlasticPlayCar, ToyLargePlasticPlayCar);
    table.Register(eBehavior_ToySandbox, ToySandbox);
    table.Register(eBehavior_ToySmallKitchenForKids, ToySmallKitchenForKids);
    table.Register(eBehavior_ToyTrainTableForKids, ToyTrainTableForKids);
    table.Register(eBehavior_ToyTrampoline, ToyTrampoline);
    table.Register(eBehavior_Petting, Petting);
}
