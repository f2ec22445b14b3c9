#pragma once
// Scripts of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations and disruption.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
