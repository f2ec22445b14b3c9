#pragma once
// Scripts of hiding, exercise and tools, toilet, outdoors and leisure, television, laundry, drinks, fireplace, music and games.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
