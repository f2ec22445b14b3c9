#pragma once
// Scripts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
