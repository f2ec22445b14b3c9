// The behaviour-table rows of the scripts of outfits, playhouse, children's sofa and exercise, workshop career work, memoirs, radio, insects and attention, children's feelings and play.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterOutfitsWorkshopScripts(CBehaviorTable&) {}
