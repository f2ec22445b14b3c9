// The behaviour-table rows of the scripts of yard and lawn play, play stations, everyday chores and moods, repairs and hazards, gardening, toys and petting, construction workers.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterYardChoresScripts(CBehaviorTable&) {}
