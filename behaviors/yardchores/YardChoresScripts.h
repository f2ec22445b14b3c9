#pragma once
// Scripts of yard and lawn play, play stations, everyday chores and moods, repairs and hazards, gardening, toys and petting, construction workers.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
