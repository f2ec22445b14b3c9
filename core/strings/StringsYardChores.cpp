// Texts of yard and lawn play, play stations, everyday chores, repairs and hazards, gardening, toys and petting, construction workers.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsYardChores.h.
#include "core/strings/eStringsYardChores.h"
#include "core/CTextResources.h"

// Supplies the short phrases that name what a person is doing in the yard, at chores, at repairs
// or with toys, each tied to a numeric id and a string key. The pairs mirror eStringsYardChores
// one for one, so a row added, renamed or renumbered here needs the same edit in that enum. Rows
// run in ascending id order, first 203 to 227 with gaps, then 3000 to 3022 without. The row with
// id 0 and null pointers marks the end, so a new text goes above it; 3023 is the next unused
// number in this block.
CStringRow g_StringRowsYardChores[] = {
    {203, "eString_PrepCinnamon", "Preparing cinnamon ingredient", nullptr},
    {204, "eString_FinishAntSpray", "Finishing ant spray", nullptr},
    {221, "eString_PuttingOutStoveFire", "Putting out a stove fire", nullptr},
    {222, "eString_FixingLeakySink", "Fixing the leaky sink", nullptr},
    {223, "eString_FixingRouter", "Fixing the router", nullptr},
    {224, "eString_FixingComputers", "Fixing the computers", nullptr},
    {225, "eString_FixingBlockedToilet", "Fixing the blocked toilet", nullptr},
    {226, "eString_FixingShower", "Fixing the shower", nullptr},
    {227, "eString_PuttingOutLaundryFire", "Putting out the laundry fire", nullptr},
    {3000, "eString_PlayingOnLawn", "Playing on the lawn", nullptr},
    {3001, "eString_FillingAHole", "Filling a gopher hole", nullptr},
    {3002, "eString_DiggingAHoleToChina", "Digging a hole to China", nullptr},
    {3003, "eStringAdmiringBirdBath", "Admiring the bird bath.", nullptr},
    {3004, "eString_DoingKungFu", "Doing Kung Fu", nullptr},
    {3005, "eString_PlayingCook", "Playing cook", nullptr},
    {3006, "eString_PlayingOffice", "Playing office", nullptr},
    {3007, "eString_PlayingWorkman", "Playing in the workshop", nullptr},
    {3008, "eString_DoingLaundry", "Doing laundry", nullptr},
    {3009, "eString_DustingFurniture", "Dusting furniture", nullptr},
    {3010, "eString_CleaningUpMeal", "Cleaning up after a meal", nullptr},
    {3011, "eString_FeelingDepressed", "Feeling depressed", nullptr},
    {3012, "eString_FeelingVerySick", "Feeling very sick", nullptr},
    {3013, "eString_GardeningService", "Doing gardening services", nullptr},
    {3014, "eString_ToyDrumForKids", "Playing drums", nullptr},
    {3015, "eString_ToyHugePlushBear", "Hugging the bear", nullptr},
    {3016, "eString_ToyLargePlasticPlayCar", "Driving like daddy", nullptr},
    {3017, "eString_ToySandbox", "Making sandcastles", nullptr},
    {3018, "eString_ToySmallKitchenForKids", "Cooking like mommy", nullptr},
    {3019, "eString_ToyTrainTableForKids", "Playing with trains", nullptr},
    {3020, "eString_ToyTrampoline", "Jumping", nullptr},
    {3021, "eString_Petting", "Petting", nullptr},
    {3022, "eString_DoingConstruction", "Doing Construction", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
