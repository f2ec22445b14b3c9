// Texts of outfits, playhouse, children's sofa, workshop career work, memoirs, radio, insects, children's feelings and play.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsOutfitsWorkshop.h.
#include "core/strings/eStringsOutfitsWorkshop.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsOutfitsWorkshop[] = {
    // Outfits, the playhouse, the children's sofa and exercise.
    {3700, "eString_BehaviorPlayhouse", "Playhouse!", nullptr},
    {3701, "eString_CheckingNewOutfit", "Checking out new clothes", nullptr},
    {3702, "eString_BehaviorSitKidsSofa", "Sit in kid's sofa", nullptr},
    {3703, "eString_BehaviorCheckWeight", "Checking weight", nullptr},
    {3704, "eString_BehaviorWalkTreadmill", "Walking on the treadmill", nullptr},
    {3705, "eString_WorkingOut", "Working out", nullptr},
    // Workshop career work.
    {3706, "eString_BusyInWorkshop", "Working on career", nullptr},
    // Memoirs, the radio, insects and attention.
    {3707, "eString_WritingMemoirs", "Writing memoirs", nullptr},
    {3708, "eString_BehaviorMosquito", "Finding annoying mosquito", nullptr},
    {3709, "eString_BehaviorListenRadio", "Listening to the radio", nullptr},
    {3710, "eString_BehaviorRemoveInsect", "Taking an insect outside", nullptr},
    {3711, "eString_BehaviorTellJoke", "Telling a joke", nullptr},
    {3712, "eString_BehaviorCharades", "Playing charades", nullptr},
    {3713, "eString_BehaviorGetAttn", "Getting attention", nullptr},
    // Children's feelings and play.
    {3714, "eString_CatchingGrasshoppers", "Catching grasshoppers", nullptr},
    {3715, "eString_LookingForDaddy", "Looking for daddy", nullptr},
    {3716, "eString_LookingForMommy", "Looking for mommy", nullptr},
    {3717, "eString_LittleBitLonely", "Feeling a bit lonely", nullptr},
    {3718, "eString_JealousNewBaby", "Jealous of new baby", nullptr},
    {3719, "eString_ExcitedNewBaby", "Excited about new baby", nullptr},
    {3720, "eString_PlayingMommy", "Playing mommy", nullptr},
    {3721, "eString_PlayingDaddy", "Playing daddy", nullptr},
    {3722, "eString_LookingForAttention", "Looking for attention", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};
