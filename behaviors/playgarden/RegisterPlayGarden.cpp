// The behaviour-table rows of the scripts of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations and disruption.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterPlayGardenScripts(CBehaviorTable&) {}
