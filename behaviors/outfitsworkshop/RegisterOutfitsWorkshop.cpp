// The behaviour-table rows of the scripts of outfits, playhouse, children's sofa and exercise, workshop career work, memoirs, radio, insects and attention, children's feelings and play.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

void RegisterOutfitsWorkshopScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Outfits, the playhouse, the children's sofa and exercise.
    table.Register(eBehavior_CheckWeight, CheckWeight);
    table.Register(eBehavior_WalkTreadmill, WalkTreadmill);
    table.Register(eBehavior_WorkingOut, WorkingOut);
    table.Register(eBehavior_SitKidsSofa, SitKidsSofa);
    table.Register(eBehavior_CheckingNewOutfit, CheckingNewOutfit);
    table.Register(eBehavior_Playhouse, Playhouse);
    // Workshop career work.
    table.Register(eBehavior_BusyInWorkshop, BusyInWorkshop);
    // Memoirs, the radio, insects and attention.
    table.Register(eBehavior_WritingMemoirs, WritingMemoirs);
    table.Register(eBehavior_ListenRadio, ListenRadio);
    table.Register(eBehavior_RemoveInsect, RemoveInsect);
    table.Register(eBehavior_Mosquito, Mosquito);
    table.Register(eBehavior_GetAttn, GetAttn);
    // Children's feelings and play.
    table.Register(eBehavior_CatchingGrasshoppers, CatchingGrasshoppers);
    table.Register(eBehavior_LookingForMommy, LookingForMommy);
    table.Register(eBehavior_LittleBitLonely, LittleBitLonely);
    table.Register(eBehavior_JealousNewBaby, JealousNewBaby);
    table.Register(eBehavior_ExcitedNewBaby, ExcitedNewBaby);
    table.Register(eBehavior_PlayingMommy, PlayingMommy);
    table.Register(eBehavior_LookingForAttention, LookingForAttention);
}
