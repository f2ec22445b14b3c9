// The behaviour-table rows of the scripts of watching, admiring and wishing, career work and the home computers, meals, drinks and snacks.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterCareersMealsScripts(CBehaviorTable&) {}
