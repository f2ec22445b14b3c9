// Neutral stand-in until the scripts' registration lands with them: the table stays empty,
// so every id starts nothing. Delete this file when the real definition arrives.
#include "villagers/CBehaviorTable.h"

void RegisterBehaviorScripts(CBehaviorTable&) {}
