#pragma once
// Scripts of watching, admiring and wishing, career work and the home computers, meals, drinks and snacks.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
