// Texts of rest, worry and chores, the pool, illness symptoms, hygiene and grooming.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsRestHygiene.h.
#include "core/strings/eStringsRestHygiene.h"
#include "core/CTextResources.h"

// Ids run from 3400 to 3442 without a gap, and the groups follow one another directly: chores end
// at 3413, the pool has 3414 and 3415, symptoms run from 3416 to 3422, and grooming starts at
// 3423. A new row for an early group therefore takes a number after 3442 or means renumbering here
// and in the header. Numbers up to 3499 stay clear of the kitchen and decor table, which starts at
// 3500. Hiccups have two rows, 3416 "Having hiccups!" and 3442 "Hiccups", with different keys, so
// neither replaces the other. "Arguing" at 3406 also stands in StringsBabyIdle.cpp under id 4009;
// rewording one leaves the other as it was.
CStringRow g_StringRowsRestHygiene[] = {
    // Rest, worry and chores.
    {3400, "eString_TakingNap", "Taking a nap", nullptr},
    {3401, "eString_Daydreaming", "Daydreaming", nullptr},
    {3402, "eString_CallingChildrenBedtime", "Calling children for bedtime", nullptr},
    {3403, "eString_ChildrenBrushTeeth", "Making children brush teeth", nullptr},
    {3404, "eString_ScaredOfLightning", "Scared of the lightning", nullptr},
    {3405, "eString_TakingGarbageOut", "Taking the trash out", nullptr},
    {3406, "eString_Arguing", "Arguing", nullptr},
    {3407, "eString_Pleading", "Pleading", nullptr},
    {3408, "eString_QuickWorkout", "Quick workout", nullptr},
    {3409, "eString_RememberingTheDead", "Remembering the dead", nullptr},
    {3410, "eString_MendingButton", "Mending a button", nullptr},
    {3411, "eString_Ironing", "Ironing", nullptr},
    {3412, "eString_DealingWithSocks", "Dealing with all the socks", nullptr},
    {3413, "eString_PuttingAwayShirts", "Putting away clean shirts", nullptr},
    // The pool.
    {3414, "eString_SwimmingPool", "Swimming in the pool", nullptr},
    {3415, "eString_SplashingPool", "Splashing in the pool", nullptr},
    // Illness symptoms.
    {3416, "eString_HavingHiccups", "Having hiccups!", nullptr},
    {3417, "eString_ThroatNotRight", "Throat doesn't feel right", nullptr},
    {3418, "eString_UpsetStomach", "Upset stomach", nullptr},
    {3419, "eString_HeadHurting", "Owww... head hurting", nullptr},
    {3420, "eString_CantStopCoughing", "Can't stop coughing...", nullptr},
    {3421, "eString_Itchy", "Itchy", nullptr},
    {3422, "eString_Sneezing", "Sneezing", nullptr},
    // Hygiene and grooming.
    {3423, "eString_WashingFace", "Washing face", nullptr},
    {3424, "eString_WashingHands", "Washing hands", nullptr},
    {3425, "eString_PuttingOnLotion", "Putting on lotion", nullptr},
    {3426, "eString_PuttingOnAftershave", "Putting on aftershave", nullptr},
    {3427, "eString_PuttingOnMakeup", "Putting on makeup", nullptr},
    {3428, "eString_PuttingOnBeautyMask", "Putting on beauty mask", nullptr},
    {3429, "eString_PuttingOnCream", "Putting on cream", nullptr},
    {3430, "eString_Flossing", "Flossing", nullptr},
    {3431, "eString_BrushingHair", "Brushing hair", nullptr},
    {3432, "eString_WashingHair", "Washing hair", nullptr},
    {3433, "eString_Shaving", "Shaving", nullptr},
    {3434, "eString_RemovingMakeup", "Removing makeup", nullptr},
    {3435, "eString_Gargle", "Gargling", nullptr},
    {3436, "eString_PuttingInEyeDrops", "Putting in eye drops", nullptr},
    {3437, "eString_SqueezingPimple", "Squeezing a pimple", nullptr},
    {3438, "eString_AdmiringSelf", "Admiring self", nullptr},
    {3439, "eString_ApplyingDeo", "Applying deodorant", nullptr},
    {3440, "eString_GettingDrinkOfWater", "Getting a drink of water", nullptr},
    {3441, "eString_WashingFeet", "Washing feet", nullptr},
    {3442, "eString_Hiccups", "Hiccups", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
