#pragma once
// Step helpers the behaviour scripts share. Each helper queues
// one step for the villager; a helper that draws makes its draws in the order written,
// one per statement.
#include <cstdint>

#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"

class CVillager;
struct CObjectSpot;

namespace Behavior {
namespace Steps {

// a + qevRandom(b - a + 1): a whole number a..b.
int Between(int a, int b);
// The same as a duration in seconds.
uint32_t Seconds(int a, int b);
// qevRandom(100) < percent.
bool Chance(int percent);

// A walk to a point, or to a point of the box x1..x2, y1..y2 (x drawn before y); at the
// ordinary walking speed unless told.
void Walk(CVillager& v, int x, int y, int speed = kWalkSpeed);
// A walk to the point of an object spot.
void Walk(CVillager& v, const CObjectSpot& spot, int speed = kWalkSpeed);
void WalkBox(CVillager& v, int x1, int x2, int y1, int y2, int speed = kWalkSpeed);
// A walk to a free cell of the zone; nothing when the zone has no free cell.
bool Spot(CVillager& v, int zone, int speed = kWalkSpeed);
// A walk to a free cell of the box centred on (x, y), zone cells allowed unless told. With
// no free cell in the box nothing is queued (the walk would head for the corner of the
// map), the missing place is logged and the result is false.
bool Near(CVillager& v, int x, int y, int width, int height, int speed, bool zoneCells = true);
// The same draw, zone cells allowed, unlogged: with no free cell in the box nothing is
// queued, nothing is logged and the result is false.
bool NearQuietly(CVillager& v, int x, int y, int width, int height, int speed = kWalkSpeed);

// Play once at full volume, or at the volume given.
void Sound(CVillager& v, int soundId);
void Sound(CVillager& v, int soundId, float volume);
// The first sound for a woman, the second for a man, once at full volume.
void Voice(CVillager& v, int woman, int man);
// The hums several groups queue, named by the woman's and the man's clip.
void HmmFemale1Male1(CVillager& v);
void HmmFemale2Male3(CVillager& v);
void HmmFemale3Male1(CVillager& v);
// A page turned; a switch clicked.
void Page(CVillager& v);
void Switch(CVillager& v);

// A named animation at its own speed (0) or the given one.
void Anim(CVillager& v, uint32_t seconds, const char* name, float speed = kOwnSpeed, bool reverse = false);
// A named animation, forwards, at the slow speed.
void SlowAnim(CVillager& v, uint32_t seconds, const char* name);
// A slow turn to the west for 2..5 s.
void FaceWest(CVillager& v);
// A wave at the player for 3 s.
void WaveAtPlayer(CVillager& v);

// A bend for the time; work, or a pose kind held, for a..b seconds.
void Bend(CVillager& v, uint32_t seconds);
void Work(CVillager& v, int a, int b);
void Idle(CVillager& v, int a, int b, int poseKind);

// Hops in a row, of the villager's own height unless told.
void Hops(CVillager& v, int count, int height = kOwnHop);

// The rooms of the seven house expansions (store item and a box of the room), in the
// order the scripts draw them; an index outside 0..6 wraps.
struct ExpansionRoom {
    int item;
    int x1, x2, y1, y2;
};
constexpr int kExpansionRooms = 7;
const ExpansionRoom& Expansion(int index);
// A walk to a point of the expansion's room box (x drawn before y); nothing, and false,
// while the expansion is not owned.
bool WalkToRoomIfOwned(CVillager& v, int item);

// The forms some groups write with a count of outcomes and the least one: qevRandom(n) + k.
namespace Counted {

// qevRandom(n) + k as a duration in seconds. One draw; call it in a statement of its own
// (or as the only draw of a statement).
inline uint32_t Seconds(int n, int k) { return static_cast<uint32_t>(qevRandom(n) + k); }
// Work for qevRandom(n) + k seconds.
void Work(CVillager& v, int n, int k);
// A walk to (x + qevRandom(w), y + qevRandom(h)); x's draw first.
void WalkToBox(CVillager& v, int x, int w, int y, int h, int speed = kWalkSpeed);

}  // namespace Counted

}  // namespace Steps
}  // namespace Behavior
