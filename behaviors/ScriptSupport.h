#pragma once
// Small pieces every behaviour script shares: the caption, the choice of a free place
// out of a row of alternatives, a zone walk that never heads for (0, 0), the refusal voice
// and the carried dish of the kitchen scripts.
#include <cstdint>

class CVillager;
class CPlan;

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

bool IsFemale(const CVillager& v);

// a mod n in 0..n-1, also for a negative a; 0 when n is not positive.
int NonNegativeMod(int a, int n);

// The caption: the string's text, cut to 39 characters.
void SetCaption(CVillager& v, int stringId);

// The first free activity slot of first .. first + count - 1, trying first + preferred
// and then onwards cyclically, at most count tries; -1 when all are taken.
int ChooseFreeSlot(int first, int count, int preferred);
// The preferred alternative of a villager among count: (NameIndex + 10) mod count.
int PreferredAlternative(const CVillager& v, int count);

// Walks to a random free cell of the zone. When the zone has no free cell nothing is
// queued and the result is false, so the villager never heads for (0, 0).
bool WalkToZone(CVillager& v, int zone, int speed);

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

}  // namespace Behavior

// A dish prop for the kitchen scripts by the villager's food groups, or -1 (put down).
int RandomDishProp(const CVillager& v);
