#pragma once
// Services of parts of the game that are not in the build yet (villagers, family tree,
// house objects, tips, floating animations, happenings). Each one gives the answer of an
// empty house and notes the call, so the callers here keep their final shape and tests
// can see what was asked. Each goes when its owner arrives.
#include <string>
#include <vector>

class qevScene;

namespace hwPending {

// Calls noted in order ("anim 2 10 20 10", "happening 2 2", ...).
std::vector<std::string>& Log();
void ClearLog();
int CountLog(const std::string& prefix);

// Family tree: the current generation number (0 = no generation yet).
int FamilyGenerationNumber();
void SetFamilyGenerationNumber(int generation);
bool HasFreeChildPlace();
void AddGenerationFor(int villagerSlot);

// Villagers: none exist yet.
const char* VillagerFirstName(int slot);  // none: keep what is known
int RandomPresentAdult();                 // -1 none
int CareerCategory(int slot);
int RandomMovedOutAdult();                // -1 none
bool SelectedVillagerDoesNotNeed(int serviceId, int villagerSlot);
void GiveFoodGroupToAll(int group);
void AgeFamily();
void RunLifeSteps();
int CountPopulation();
void CatchUpAll();

// Decor catalogue and house objects.
bool OwnsPlacedDecor(int decorId);
int DecorPrice(int decorId);
int DecorLevel(int decorId);
int DecorShortDesc(int decorId);
int DecorLongDesc(int decorId);
// Store picture of a decor item fitted into a box (the house objects draw it).
void DrawCatalogItem(int decorId, int left, int top, int right, int bottom, int frame);

// Tutorial tips.
void SetTipInfo(int tipId, int flags, int arrowKind, int arrowX, int arrowY, int arrowByte,
                int cameraX, int cameraY);
void RequestTip(int tipId, int scene, bool force);
bool IsTipShown(int tipId);                 // a new family has seen none
void SetTipShown(int tipId, bool shown);    // what IsTipShown answers until the tips arrive
void ClearTipsShown();

// Yard and house things the villagers' records ask about.
// The collectables handler: may the villager take this prop, and it puts one down.
bool CollectableTakeItem(int villagerSlot, int type);  // true: no handler refuses
void CollectableDropItem(int villagerSlot, int type);
// Socks, wrappers, weeds and dirt smudges lying about.
int MessCount();
void SetMessCount(int count);
void RebuildHouseOverlay();
// The hour of day 0..24 the daylight goes by: the local hour, half a day on when the
// family reverses day and night.
float DaylightHour();

// Announcements, happenings, effects.
void ShowLifeEventAnnouncement(qevScene* scene, int kind, const char* name, const char* name2);
void AddHappening(int kind, int villager, const char* name);
void ClearHappenings();
void SpawnFloatingAnim(int kind, int x, int y, int layer);

}  // namespace hwPending
