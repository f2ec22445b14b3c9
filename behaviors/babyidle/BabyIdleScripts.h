#pragma once
// Scripts of baby care, pacing, rain, ants, boredom and dancing, making a baby, idle pastimes and chatting, refusals, confusion and running away, picking up collectables, children outdoors, aerobics, play-spot choosers and the maid.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
