// The behaviour-table rows of the scripts of rest, worry and chores, the pool, illness symptoms, hygiene and grooming.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterRestHygieneScripts(CBehaviorTable&) {}
