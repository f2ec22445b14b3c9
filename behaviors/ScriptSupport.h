#pragma once
// Small pieces every behaviour script shares: the caption, the choice of a free place
// out of a row of alternatives, a zone walk that never heads for (0, 0), the searches for
// placed furniture, the two computers, the refusal voice and the carried dish of the
// kitchen scripts.
#include <cstdint>

class CVillager;
class CPlan;
struct CObjectSpot;

namespace Behavior {

// Walking speeds, 1/100 px per frame.
constexpr int kWalkSpeed = 200;
constexpr int kRunSpeed = 350;
constexpr int kSlowSpeed = 140;
constexpr int kBriskSpeed = 240;

// Named animations play at their own speed or slowly.
constexpr float kOwnSpeed = 0.0f;
constexpr float kSlow = 0.02f;
// A hop of the villager's own height.
constexpr int kOwnHop = -1;

// Plan-step sounds play once at full volume.
constexpr float kSoundVolume = 1.0f;
constexpr int kSoundOnce = 2;

// The age from which a villager complains instead of making do (18 years).
constexpr int kComplainAge = 360;

// Floating animations the scripts show over a villager.
constexpr int kFloatDust = 5;            // "dust2.png"
constexpr int kFloatSmoke = 19;          // "smokestriplight.png"
constexpr int kFloatDrippingWater = 38;  // "dripping_water.png"

// The book in the hand.
constexpr int kPropBook = 54;

// The garden gate, where visitors come and go.
constexpr int kGateX = 1707, kGateY = 1744;

// Game flag records: the kitchen garbage (its bags and the full flag), the tip of a failed
// stretch of career work.
constexpr int kKitchenGarbageRecord = 2;
constexpr int kWorkFailFlag = 7;

// The kitchen of the career rooms, and at most this many passes over a room's upgrades.
constexpr int kKitchenRoom = 0;
constexpr int kMaxUpgradePasses = 30;

// The pantry counts as empty at this many food units or fewer.
constexpr int kEmptyPantry = 10;
bool PantryIsEmpty();

bool IsFemale(const CVillager& v);
bool IsPregnant(const CVillager& v);

// a mod n in 0..n-1, also for a negative a; 0 when n is not positive.
int NonNegativeMod(int a, int n);

// The caption: the string's text, cut to 39 characters.
void SetCaption(CVillager& v, int stringId);

// The first free activity slot of first .. first + count - 1, trying first + preferred
// and then onwards cyclically, at most count tries; -1 when all are taken.
int ChooseFreeSlot(int first, int count, int preferred);
// The preferred alternative of a villager among count: (NameIndex + 10) mod count.
int PreferredAlternative(const CVillager& v, int count);
// Activity slots: whether one is free, and claiming one for the villager at once. A slot
// outside the table is never free and is not claimed.
bool IsSlotFree(int slot);
void ClaimSlot(const CVillager& v, int slot);

// The two family computers: the activity slot, the chair's zone, the screen's house state,
// the seated animation and pose kinds, the typing sound and a point at the desk.
struct FamilyComputer {
    int slot;
    int zone;
    int screen;
    const char* sitting;
    int armUp;
    int armDown;
    int typing;
    int deskX, deskY;
};
// Computer A (the north-west chair) and computer B (the north-east one).
extern const FamilyComputer kComputers[2];
// Villagers with an odd NameIndex + 10 prefer computer A, the others B; the preferred one
// when its slot is free, else the other when free, else none (nullptr). Nothing is claimed.
const FamilyComputer* ChooseComputer(const CVillager& v);

// Walks to a random free cell of the zone. When the zone has no free cell nothing is
// queued and the result is false, so the villager never heads for (0, 0).
bool WalkToZone(CVillager& v, int zone, int speed = kWalkSpeed);

// The placed object offering a zone, searched from the villager's feet as they stand now:
// the nearest, or one drawn among them, within radius (0: no limit). The spot is emptied
// first, so a failed search reads zeros.
bool FindForAction(const CVillager& v, int zone, bool nearest, CObjectSpot& spot, int radius = 0);
// The nearest one.
bool FindNearest(const CVillager& v, int zone, CObjectSpot& spot, int radius = 0);
// A free spot of an object offering a zone, for this villager. When every spot is taken the
// search fails but still reports an occupied one, with the zone set (Zone stays 0 when there
// is no such object at all).
bool FindForVillager(const CVillager& v, int zone, bool nearest, CObjectSpot& spot, int radius = 0);
// An object turned away from the default: its north-east variant is played.
bool Mirrored(const CObjectSpot& spot);
// The pointing pose kind toward an object: north-east at a mirrored one, else north-west.
int PointAt(const CObjectSpot& spot);

// Index of the first empty step (where the next appended step goes); 400 when full.
int FirstEmptyStep(const CPlan& plan);
// Empties the steps from index on (a script taking back what it queued).
void DropStepsFrom(CPlan& plan, int index);

// A refusal clip: a woman one of 11 by NameIndex, a man one of 10.
int RefusalVoice(const CVillager& v);

// Seated use of one of the two computers (web browsing, mail to the player, reading mail).
// The caption becomes the text of *captionId (null: browsing the web); the computer is
// claimed at once, the steps are queued and the plan is started.
void UseComputerWithCaption(CVillager& v, const int* captionId);

// The dusting tour: an opening wipe, then a pass through every house expansion owned.
// Queues steps only; the caller writes the caption before and starts the plan after.
void QueueDustingTour(CVillager& v);

// Nothing to eat: a knock on the fridge, a sigh, the slots given back and a dizzy spell;
// the plan is started.
void EmptyFridge(CVillager& v);

}  // namespace Behavior

// A dish prop for the kitchen scripts by the villager's food groups, or -1 (put down).
int RandomDishProp(const CVillager& v);
