#pragma once
// String ids of outfits, playhouse, children's sofa, workshop career work, memoirs, radio, insects, children's feelings and play; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3700..3799.

enum eStringsOutfitsWorkshop : int {
    eStringsOutfitsWorkshop_None = 0,

    // Outfits, the playhouse, the children's sofa and exercise.
    eString_BehaviorPlayhouse = 3700,
    eString_CheckingNewOutfit = 3701,
    eString_BehaviorSitKidsSofa = 3702,
    eString_BehaviorCheckWeight = 3703,
    eString_BehaviorWalkTreadmill = 3704,
    eString_WorkingOut = 3705,

    // Workshop career work.
    eString_BusyInWorkshop = 3706,

    // Memoirs, the radio, insects and attention.
    eString_WritingMemoirs = 3707,
    eString_BehaviorMosquito = 3708,
    eString_BehaviorListenRadio = 3709,
    eString_BehaviorRemoveInsect = 3710,
    eString_BehaviorTellJoke = 3711,
    eString_BehaviorCharades = 3712,
    eString_BehaviorGetAttn = 3713,

    // Children's feelings and play.
    eString_CatchingGrasshoppers = 3714,
    eString_LookingForDaddy = 3715,
    eString_LookingForMommy = 3716,
    eString_LittleBitLonely = 3717,
    eString_JealousNewBaby = 3718,
    eString_ExcitedNewBaby = 3719,
    eString_PlayingMommy = 3720,
    eString_PlayingDaddy = 3721,
    eString_LookingForAttention = 3722,
};
