#pragma once
// String ids of hiding, exercise and tools, toilet, outdoor and leisure, television, laundry, drinks, fireplace, music and games; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3600..3699.

enum eStringsLeisureTV : int {
    eStringsLeisureTV_None = 0,

    // Hiding, exercise and tools.
    eString_Hiding = 3600,
    eString_ExercisingOutdoors = 3601,
    eString_Polishing = 3602,
    eString_Sharpening = 3603,
    eString_OrganizingTools = 3604,

    // Toilet, outdoors and leisure.
    eString_NatureIsCalling = 3605,
    eString_GettingSomeAir = 3606,
    eString_CheckingFurnitureOnline = 3607,
    eString_CheckingFurnitureMagazine = 3608,
    eString_ChildrenPlayAtKidsTable = 3609,
    eString_UsingHandVacuum = 3610,
    eString_PlayingInRain = 3611,
    eString_CheckingOutHouse = 3612,
    eString_Celebrating = 3613,
    eString_PlayingInDirt = 3614,

    // Television.
    eSayNoTV = 3615,
    eString_WatchingTV = 3616,
    eString_TurningOffTV = 3617,

    // Laundry, drinks, fireplace, music and games.
    eString_AirDryClothes = 3618,
    eString_BehaviorIronClothes = 3619,
    eString_BehaviorLookAtStuff = 3620,
    eString_BehaviorFindStars = 3621,
    eString_BehaviorFindMoon = 3622,
    eString_BehaviorHaveCocktail = 3623,
    eString_WarmingFirePlace = 3624,
    eString_WatchingFirePlace = 3625,
    eString_PlayingFoosball = 3626,
    eString_PlayingGuitar = 3627,
    eString_PlayingPiano = 3628,
    eString_PlayingPooltable = 3629,
};
