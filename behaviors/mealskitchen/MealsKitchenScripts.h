#pragma once
// Scripts of preparing meals and the dining choosers, groceries, old food and heating food, the study chooser, web and e-mail, dusting, kitchen career work.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
