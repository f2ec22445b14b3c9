// The behaviour-table rows of the scripts of baby care, pacing, rain, ants, boredom and dancing, making a baby, idle pastimes and chatting, refusals, confusion and running away, picking up collectables, children outdoors, aerobics, play-spot choosers and the maid.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterBabyIdleScripts(CBehaviorTable&) {}
