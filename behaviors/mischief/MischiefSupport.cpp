/*
 * Picks which of the two shared computers a villager should walk to. The villager's name gives a
 * preferred machine; its activity slot is checked first, then the other's. The slots are only
 * read, so the calling script must claim the one it gets and handle null.
 */
#include "behaviors/mischief/MischiefSupport.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/ScriptSupport.h"
#include "core/theGameState.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {
namespace Mischief {

const Computer kComputerA{eActivitySlot_Computer1, eZone_ComputerChair1, ePose_InChairArmUpNW, 36};
const Computer kComputerB{eActivitySlot_Computer2, eZone_ComputerChair2, ePose_InChairArmUpNE, 37};

namespace {
bool IsFree(int slot) { return theGameState::GetInstance()->ActivitySlots[slot] == kActivitySlotFree; }
}  // namespace

const Computer* ChooseComputer(const CVillager& v) {
    // An answer of 1 out of two alternatives means kComputerA comes first; any other answer puts
    // kComputerB first.
    const bool preferA = PreferredAlternative(v, 2) == 1;
    const Computer& preferred = preferA ? kComputerA : kComputerB;
    const Computer& other = preferA ? kComputerB : kComputerA;
    if (IsFree(preferred.slot)) return &preferred;
    if (IsFree(other.slot)) return &other;
    return nullptr;
}

}  // namespace Mischief
}  // namespace Behavior
