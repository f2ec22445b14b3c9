// Texts of watching and wishing, career work and the home computers, meals, drinks and snacks.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsCareersMeals.h.
#include "core/strings/eStringsCareersMeals.h"
#include "core/CTextResources.h"

// Each id is an enumerator from the included header, so a misspelt or removed name stops the
// build, and renumbering there reaches this table without an edit here. The key repeats the
// enumerator's name as a string; the compiler does not compare the two, so rename both together.
// Find a row by its key and not by its wording: eString_WishingForPorch reads "Dreaming of a deck"
// and eString_WishingForChildrenStuff reads "Wishing for toys". The array length comes from the
// initializer, so a new row needs no count changed here, but it belongs above the closing row,
// whose id is 0 and whose pointers are null.
CStringRow g_StringRowsCareersMeals[] = {
    {eString_BehaviorWatchWorkers, "eString_BehaviorWatchWorkers", "Watching the workers", nullptr},
    {eString_AdmiringStuff, "eString_AdmiringStuff", "Watching stuff get arranged", nullptr},
    {eString_WishingForFixedRoom, "eString_WishingForFixedRoom", "Wishing the house were fixed", nullptr},
    {eString_BehaviorSmellRoom, "eString_BehaviorSmellRoom", "Smelling the room", nullptr},
    {eString_WishingForSecondBathroom, "eString_WishingForSecondBathroom", "Wishing for a second bathroom", nullptr},
    {eString_BehaviorGetFreshAir, "eString_BehaviorGetFreshAir", "Getting some fresh air", nullptr},
    {eString_WishingForPorch, "eString_WishingForPorch", "Dreaming of a deck", nullptr},
    {eString_WishingForBathroomStuff, "eString_WishingForBathroomStuff", "Wishing for more bathroom stuff", nullptr},
    {eString_WishingForBedroomStuff, "eString_WishingForBedroomStuff", "Wishing for more bedroom stuff", nullptr},
    {eString_WishingForChildrenStuff, "eString_WishingForChildrenStuff", "Wishing for toys", nullptr},
    {eString_WishingForOutdoorStuff, "eString_WishingForOutdoorStuff", "Wishing for outdoor stuff", nullptr},
    {eString_WishingForExtraStuff, "eString_WishingForExtraStuff", "Wishing for stuff", nullptr},
    {eString_WishingForBedroom, "eString_WishingForBedroom", "Wishing for a big bedroom", nullptr},
    {eString_WishingForLivingRoom, "eString_WishingForLivingRoom", "Wishing for a living room", nullptr},
    {eString_WishingForChildrenRoom, "eString_WishingForChildrenRoom", "Wishing for a children's room", nullptr},
    {eString_WishingForMovieRoom, "eString_WishingForMovieRoom", "Wishing for a home theatre", nullptr},
    {eString_WishingForLaundryRoom, "eString_WishingForLaundryRoom", "Wishing for a laundry room", nullptr},
    {eString_WishingForClosetRoom, "eString_WishingForClosetRoom", "Wishing for closets", nullptr},
    {eString_WishingForExerciseRoom, "eString_WishingForExerciseRoom", "Wishing for an exercise room", nullptr},
    {eString_WishingForDiningRoom, "eString_WishingForDiningRoom", "Wishing for a dining room", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
