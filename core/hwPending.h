#pragma once
// Services of parts of the game that are not in the build yet (pets, tips, the house
// overlay, bubbles, floating animations, positional sounds, happenings, birds and
// critters, the villagers' plans and behaviours as the house objects use them). Each one gives the answer of an empty house and notes the call, so the
// callers here keep their final shape and tests can see what was asked. Each goes when
// its owner arrives.
#include <string>
#include <vector>

#include "engine/qevTypes.h"

class qevScene;

namespace hwPending {

// Calls noted in order ("anim 2 10 20 10", "happening 2 2", ...).
std::vector<std::string>& Log();
// Also forgets what the stand-ins below hold (animations, sounds, tips shown, mess).
void ClearLog();
int CountLog(const std::string& prefix);

// The house objects' calls into the villagers' plans: noted only.
void ClearVillagerPlan(int slot);

// Tutorial tips.
void SetTipInfo(int tipId, int flags, int arrowKind, int arrowX, int arrowY, int arrowByte,
                int cameraX, int cameraY);
void RequestTip(int tipId, int scene, bool force);
bool IsTipShown(int tipId);                 // a new family has seen none
void SetTipShown(int tipId, bool shown);    // what IsTipShown answers until the tips arrive

// Yard and house things the villagers' records ask about.
// The collectables handler: may the villager take this prop, and it puts one down.
bool CollectableTakeItem(int villagerSlot, int type);  // true: no handler refuses
void CollectableDropItem(int villagerSlot, int type);
// Socks, wrappers, weeds and dirt smudges lying about.
int MessCount();
void SetMessCount(int count);
// The hour of day 0..24 the daylight goes by: the local hour, half a day on when the
// family reverses day and night.
float DaylightHour();

// Pets: none live (tests may say how many are counted).
void SetFakePetCount(int count);
int CountPets();
int AdoptPet(int itemId, int x, int y);  // slot or -1
bool PetIsActive(int slot);
void PetPosition(int slot, int& x, int& y);
void DeactivatePet(int slot);  // the pet turns back into its item
void CallAllPetsToPoint(int x, int y);

// House overlay and bubbles.
void RebuildHouseOverlay();
void BubbleEmitterStart(int x, int y);
void BubbleEmitterStop();
bool BubbleEmitterIsOn();

// Floating animations: a pool of 512 entries that only remembers kinds.
int FloatingAnimSpawn(int kind, int x, int y, int frameDelay, bool loop, int motion, int layer,
                      bool centred);
int FloatingAnimSpawnSimple(int kind, int x, int y);
void FloatingAnimStopKind(int kind);
void FloatingAnimRelease(int index);
int FloatingAnimCountKind(int kind);

// Critters and birds near the family, and the debug overlay's text: noted only.
void ScatterCritters(int x, int y);
int ScareBirds(int x, int y, int radius);  // birds alarmed; tests may say how many
void SetFakeScaredBirds(int count);
void DebugText(const char* line);

// Positional sounds: Add returns the slot of an equal sound at the same point.
int EnvironmentalSoundAdd(int sound, int owner, int mode, int x, int y, float probability,
                          float volume);
int EnvironmentalSoundCount();
void EnvironmentalSoundUpdate();

// Announcements, happenings, effects.
void ShowLifeEventAnnouncement(qevScene* scene, int kind, const char* name, const char* name2);
void AddHappening(int kind, int villager, const char* name);
void ClearHappenings();
void SpawnFloatingAnim(int kind, int x, int y, int layer);

// Daylight and weather until the sky arrives: clear, sunrise at 6 and sunset at 18 by
// DaylightHour, unless a test sets a sky of its own (ClearLog forgets it).
struct FakeSky {
    bool daytimeOrDusk = true;
    bool morning = false;
    bool midday = true;
    bool evening = false;
    float hour = 12.0f;
    int weather = 0;  // eWeatherKind, 0 clear
};
void SetFakeSky(const FakeSky& sky);
bool IsDaytimeOrDusk();
bool IsMorning();
bool IsMidday();
bool IsEvening();
float SkyHour();  // DaylightHour, or the test's hour
int WeatherKind();

}  // namespace hwPending
