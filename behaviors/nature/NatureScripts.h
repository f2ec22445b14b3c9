#pragma once
// Scripts of exploring and nature, tools, hobbies, board games and shredding, house emergency reactions, children's games, stories and tickling.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
