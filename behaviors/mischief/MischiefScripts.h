#pragma once
// Scripts of mail, video games, tantrums and drawing, height, manuals, diapers, first words and children's mischief, running around, rest, quiet pastimes and reading.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

}  // namespace Behavior
