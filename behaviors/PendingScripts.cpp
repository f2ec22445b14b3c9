// STAND-INS: scripts whose group is not written yet.
//
// Other parts of the game already start these behaviours or call these scripts, so each
// has its final shape now. Until its group arrives each one does exactly what an id without
// a script does: it queues nothing, claims nothing and leaves the caption as it was. None of
// them is in the behaviour table yet (BehaviorRegistry.cpp), so starting one of their ids
// records the start and runs nothing, and the idle villager chooses again a second later.
//
// When a group lands, its scripts move out of this file into the group's own file and get
// their rows in RegisterBehaviorScripts in the same commit.
#include "behaviors/BehaviorScripts.h"

#include "villagers/CVillager.h"

namespace Behavior {

// Choosers, household reactions, visitors and refusals.

}  // namespace Behavior
