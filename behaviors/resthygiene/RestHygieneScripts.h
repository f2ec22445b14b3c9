#pragma once
// Scripts of rest, worry and chores, the pool, illness symptoms, hygiene and grooming.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
