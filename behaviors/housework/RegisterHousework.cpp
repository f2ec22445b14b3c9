// The behaviour-table rows of the scripts of mess pick-up, housework, rest and sleep, showers and switching appliances off.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterHouseworkScripts(CBehaviorTable&) {}
