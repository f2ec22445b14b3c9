// The behaviour-table rows of the scripts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterKitchenDecorScripts(CBehaviorTable&) {}
