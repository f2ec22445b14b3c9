// Texts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsKitchenDecor.h.
#include "core/strings/eStringsKitchenDecor.h"
#include "core/CTextResources.h"

// The ids leave gaps between the three groups: 3500 to 3514, 3520 to 3540 and 3550 to 3556.
// Subtracting 3500 therefore gives the array index only in the first group; id 3550 sits at index
// 15 + 21 = 36, not 50. A row added to a group can take a number from the gap after it without
// renumbering others. The two painting rows, 3527 and 3528, share one English text but have their
// own ids and keys, so a change of wording has to be made in both. Some texts say less than their
// keys, such as "Playing" for pinball, so search by key. Ids from 3600 on belong to the table in
// StringsLeisureTV.cpp.
CStringRow g_StringRowsKitchenDecor[] = {
    // Kitchen, cafe and collectibles.
    {3500, "eString_SellingCollectible", "Selling a collectible online", nullptr},
    {3501, "eString_Hey", "Hey!", nullptr},
    {3502, "eString_BehaviorStudyRecipe", "Studying a recipe", nullptr},
    {3503, "eString_BehaviorThinkCooking", "Thinking about cooking", nullptr},
    {3504, "eString_BehaviorCleanFridge", "Cleaning the fridge", nullptr},
    {3505, "eString_BehaviorCleanOven", "Cleaning the oven", nullptr},
    {3506, "eString_BehaviorDoDishes", "Doing the dishes", nullptr},
    {3507, "eString_BehaviorCleanCounters", "Cleaning kitchen counters", nullptr},
    {3508, "eString_BehaviorMakeCoffee", "Making coffee", nullptr},
    {3509, "eString_BehaviorCheckSmell", "Checking out strange smell", nullptr},
    {3510, "eString_BehaviorHaveBreakfast", "Having breakfast", nullptr},
    {3511, "eString_BehaviorEatBurger", "Eating a burger", nullptr},
    {3512, "eString_BehaviorMakeLatte", "Making a grande latte ", nullptr},
    {3513, "eString_BehaviorQueing", "Barbecuing!", nullptr},
    {3514, "eString_BehaviorCleanQue", "Cleaning up BBQ", nullptr},
    // Arcade, fish tank and decor.
    {3520, "eString_BehaviorPlayPinball", "Playing", nullptr},
    {3521, "eString_BehaviorPlaySlots", "Playing the slot machine", nullptr},
    {3522, "eString_BehaviorRunTreadmill", "Running on the treadmill", nullptr},
    {3523, "eString_BehaviorFeedFish", "Feeding the fish", nullptr},
    {3524, "eString_BehaviorLookFish", "Looking at the fish", nullptr},
    {3525, "eString_BehaviorBotherFish", "Bothering the fish", nullptr},
    {3526, "eString_BehaviorAdmireGuppy", "Admiring the Magic Fish", nullptr},
    {3527, "eString_BehaviorAdjustKPainting", "Adjusting the painting", nullptr},
    {3528, "eString_BehaviorAdjustBRPainting", "Adjusting the painting", nullptr},
    {3529, "eString_BehaviorUseWarmTowel", "Using the warm towel", nullptr},
    {3530, "eString_BehaviorWarmHands", "Warming hands", nullptr},
    {3531, "eString_BehaviorDryHair", "Drying hair", nullptr},
    {3532, "eString_BehaviorDryFeet", "Drying feet", nullptr},
    {3533, "eString_BehaviorFeedBirds", "Feeding the birds", nullptr},
    {3534, "eString_BehaviorFeelingDown", "Feeling down", nullptr},
    {3535, "eString_BehaviorDanceRadio", "Dancing", nullptr},
    {3536, "eString_BehaviorCheckOutfit", "Checking the outfit", nullptr},
    {3537, "eString_BehaviorReadPaper", "Reading the newspaper", nullptr},
    {3538, "eString_BehaviorMournDead", "Mourning the dead", nullptr},
    {3539, "eString_BehaviorLieInWake", "Lying in repose", nullptr},
    {3540, "eString_BehaviorWaveGoodbye", "Waving goodbye", nullptr},
    // Study and work thoughts.
    {3550, "eString_WritingSchoolProject", "Writing a paper for school", nullptr},
    {3551, "eString_GatheringProjectMaterial", "Getting material for a project", nullptr},
    {3552, "eString_ConsultingEncyclopedia", "Researching project online", nullptr},
    {3553, "eString_OnlineTest", "Taking an online test", nullptr},
    {3554, "eString_StudyingInKitchen", "Studying in the kitchen", nullptr},
    {3555, "eString_StudyingOnPatio", "Studying on the patio", nullptr},
    {3556, "eString_ThinkingAboutWork", "Thinking about work", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
