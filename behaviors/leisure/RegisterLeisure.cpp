// The behaviour-table rows of the scripts of hiding, exercise and tools, toilet, outdoors and leisure, television, laundry, drinks, fireplace, music and games.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterLeisureScripts(CBehaviorTable&) {}
