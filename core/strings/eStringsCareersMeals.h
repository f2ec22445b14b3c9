#pragma once
// String ids of watching and wishing, career work and the home computers, meals, drinks and snacks; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3100..3199.

enum eStringsCareersMeals : int {
    eStringsCareersMeals_None = 0,

    // Watching the workers, admiring and wishing.
    eString_BehaviorWatchWorkers = 3100,
    eString_AdmiringStuff = 3101,
    eString_WishingForFixedRoom = 3102,
    eString_BehaviorSmellRoom = 3103,
    eString_WishingForSecondBathroom = 3104,
    eString_BehaviorGetFreshAir = 3105,
    eString_WishingForPorch = 3106,
    eString_WishingForBathroomStuff = 3107,
    eString_WishingForBedroomStuff = 3108,
    eString_WishingForChildrenStuff = 3109,
    eString_WishingForOutdoorStuff = 3110,
    eString_WishingForExtraStuff = 3111,
    eString_WishingForBedroom = 3112,
    eString_WishingForLivingRoom = 3113,
    eString_WishingForChildrenRoom = 3114,
    eString_WishingForMovieRoom = 3115,
    eString_WishingForLaundryRoom = 3116,
    eString_WishingForClosetRoom = 3117,
    eString_WishingForExerciseRoom = 3118,
    eString_WishingForDiningRoom = 3119,
};
