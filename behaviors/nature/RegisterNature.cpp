// The behaviour-table rows of the scripts of exploring and nature, tools, hobbies, board games and shredding, house emergency reactions, children's games, stories and tickling.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterNatureScripts(CBehaviorTable&) {}
