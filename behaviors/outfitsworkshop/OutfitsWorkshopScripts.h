#pragma once
// Scripts of outfits, playhouse, children's sofa and exercise, workshop career work, memoirs, radio, insects and attention, children's feelings and play.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
