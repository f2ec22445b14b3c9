#pragma once
// Short step sequences the nature, hobby, emergency and children's game scripts repeat.
#include <cstdint>

class CVillager;

namespace Behavior {
namespace Nature {

// A voice that is a for a woman and b for a man.
int Voice(const CVillager& v, int woman, int man);
// One of the seven house expansions by index, owned or not; the room point is drawn
// inside its box.
struct ExpansionRoom {
    int item;
    int x1, x2, y1, y2;
};
constexpr int kExpansionRooms = 7;
const ExpansionRoom& Expansion(int index);
// The room of an owned expansion: a walk to a point of its box; false (nothing) when
// the expansion is not owned.
bool WalkToRoomIfOwned(CVillager& v, int item);

}  // namespace Nature
}  // namespace Behavior
