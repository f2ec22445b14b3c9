// The behaviour-table rows of the scripts of mail, video games, tantrums and drawing, height, manuals, diapers, first words and children's mischief, running around, rest, quiet pastimes and reading.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

void RegisterMischiefScripts(CBehaviorTable&) {}
