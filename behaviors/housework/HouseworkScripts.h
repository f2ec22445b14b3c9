#pragma once
// Scripts of mess pick-up, housework, rest and sleep, showers and switching appliances off.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
