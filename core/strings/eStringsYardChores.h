#pragma once
// String ids of yard and lawn play, play stations, everyday chores, repairs and hazards, gardening, toys and petting, construction workers; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3000..3099.

enum eStringsYardChores : int {
    eStringsYardChores_None = 0,

    // Repairs and the ant spray: ids of their own.
    eString_PrepCinnamon = 203,
    eString_FinishAntSpray = 204,
    eString_PuttingOutStoveFire = 221,
    eString_FixingLeakySink = 222,
    eString_FixingRouter = 223,
    eString_FixingComputers = 224,
    eString_FixingBlockedToilet = 225,
    eString_FixingShower = 226,
    eString_PuttingOutLaundryFire = 227,

    // Yard and lawn play.
    eString_PlayingOnLawn = 3000,
    eString_FillingAHole = 3001,
    eString_DiggingAHoleToChina = 3002,
    eStringAdmiringBirdBath = 3003,
    eString_DoingKungFu = 3004,
    // Play stations.
    eString_PlayingCook = 3005,
    eString_PlayingOffice = 3006,
    eString_PlayingWorkman = 3007,
    // Everyday chores and moods.
    eString_DoingLaundry = 3008,
    eString_DustingFurniture = 3009,
    eString_CleaningUpMeal = 3010,
    eString_FeelingDepressed = 3011,
    eString_FeelingVerySick = 3012,
    // The gardener, the toys and petting.
    eString_GardeningService = 3013,
    eString_ToyDrumForKids = 3014,
    eString_ToyHugePlushBear = 3015,
    eString_ToyLargePlasticPlayCar = 3016,
    eString_ToySandbox = 3017,
    eString_ToySmallKitchenForKids = 3018,
    eString_ToyTrainTableForKids = 3019,
    eString_ToyTrampoline = 3020,
    eString_Petting = 3021,
    // The construction workers.
    eString_DoingConstruction = 3022,
};
