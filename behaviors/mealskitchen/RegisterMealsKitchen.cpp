// The behaviour-table rows of the scripts of preparing meals and the dining choosers, groceries, old food and heating food, the study chooser, web and e-mail, dusting, kitchen career work.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterMealsKitchenScripts(CBehaviorTable&) {}
