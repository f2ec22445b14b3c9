#pragma once
// The two computers the mail, game and diaper scripts share.

class CVillager;

namespace Behavior {
namespace Mischief {

// One of the two computers: its activity slot, zone, sitting pose and screen state.
struct Computer {
    int slot, zone, pose, state;
};
extern const Computer kComputerA;
extern const Computer kComputerB;

// The computer the villager's name prefers, else the other; null when both are held.
const Computer* ChooseComputer(const CVillager& v);

}  // namespace Mischief
}  // namespace Behavior
