// Texts of hiding, exercise and tools, toilet, outdoor and leisure, television, laundry, drinks, fireplace, music and games.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsLeisureTV.h.
#include "core/strings/eStringsLeisureTV.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsLeisureTV[] = {
    // Hiding, exercise and tools.
    {3600, "eString_Hiding", "Hiding", nullptr},
    {3601, "eString_ExercisingOutdoors", "Exercising outdoors", nullptr},
    {3602, "eString_Polishing", "Polishing tools", nullptr},
    {3603, "eString_Sharpening", "Sharpening tools", nullptr},
    {3604, "eString_OrganizingTools", "Organizing tools", nullptr},
    // Toilet, outdoors and leisure.
    {3605, "eString_NatureIsCalling", "Nature is calling!", nullptr},
    {3606, "eString_GettingSomeAir", "Getting some fresh air", nullptr},
    {3607, "eString_CheckingFurnitureOnline", "Browsing furniture online", nullptr},
    {3608, "eString_CheckingFurnitureMagazine", "Reading furniture magazine", nullptr},
    {3609, "eString_ChildrenPlayAtKidsTable", "Playing quietly", nullptr},
    {3610, "eString_UsingHandVacuum", "Using the hand vacuum", nullptr},
    {3611, "eString_PlayingInRain", "Playing in the rain", nullptr},
    {3612, "eString_CheckingOutHouse", "Checking out the house", nullptr},
    {3613, "eString_Celebrating", "Celebrating", nullptr},
    {3614, "eString_PlayingInDirt", "Playing in the dirt", nullptr},
    // Television.
    {3615, "eSayNoTV", "There's no TV!", nullptr},
    {3616, "eString_WatchingTV", "Watching TV", nullptr},
    {3617, "eString_TurningOffTV", "Turning off the TV", nullptr},
    // Laundry, drinks, fireplace, music and games.
    {3618, "eString_AirDryClothes", "Hanging clothes to dry", nullptr},
    {3619, "eString_BehaviorIronClothes", "Ironing clothes", nullptr},
    {3620, "eString_BehaviorLookAtStuff", "Looking at stuff", nullptr},
    {3621, "eString_BehaviorFindStars", "Trying to find stars", nullptr},
    {3622, "eString_BehaviorFindMoon", "Trying to find the moon", nullptr},
    {3623, "eString_BehaviorHaveCocktail", "Having a cocktail", nullptr},
    {3624, "eString_WarmingFirePlace", "Warming up by the fire", nullptr},
    {3625, "eString_WatchingFirePlace", "Watching the fire", nullptr},
    {3626, "eString_PlayingFoosball", "Playing foosball", nullptr},
    {3627, "eString_PlayingGuitar", "Playing guitar", nullptr},
    {3628, "eString_PlayingPiano", "Playing piano", nullptr},
    {3629, "eString_PlayingPooltable", "Playing pool", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
