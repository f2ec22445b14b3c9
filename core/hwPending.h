#pragma once
// Services of parts of the game that are not in the build yet (pets, tips, the house
// overlay, bubbles, floating animations, positional sounds, happenings, birds and
// critters, the villagers' plans and behaviours as the house objects use them). Each one gives the answer of an empty house and notes the call, so the
// callers here keep their final shape and tests can see what was asked. Each goes when
// its owner arrives.
#include <string>
#include <vector>

#include "engine/qevTypes.h"

class CVillager;
class qevScene;

namespace hwPending {

// Calls noted in order ("anim 2 10 20 10", "happening 2 2", ...).
std::vector<std::string>& Log();
// Also forgets what the stand-ins below hold (animations, sounds, tips shown, mess).
void ClearLog();
int CountLog(const std::string& prefix);

// The house objects' calls into the villagers' plans and behaviours: noted only.
void ClearVillagerPlan(int slot);
// Starts a behaviour with an argument block of 32-bit values.
void StartVillagerBehavior(int slot, int behavior, const int* args, int count);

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

// The house view's neighbours. Per-frame updates and drawing do nothing; the rest note
// their call.
// Hotspot table: no handler takes a drop; every push-out goes toward the default point.
bool RunHotspot(CVillager& villager, int hotspot);
int HotspotPushDirection(int hotspot);
// Tips: no bubble shows, no tutorial step is current.
int ShowPendingTip(int scene, qevScene* parent);  // the tip shown, 0 none
bool IsTipDialogOpen();
int CurrentTipStep();  // -1 none
void RepeatTipStep();
// Message boxes: answer what SetMessageBoxAnswer says, -1 (no answer) unless told.
int RunMessageBox(qevScene* parent, int stringId, int style, bool twoButtons);
int RunMessageBoxText(qevScene* parent, const char* text, int style, bool twoButtons, const char* firstCaption,
                      const char* secondCaption);
void SetMessageBoxAnswer(int answer);
// Scenes and dialogs not built yet.
void RunGameMenu(qevScene* parent);
void RunBankDialog(qevScene* parent);
void SetStoreCategory(int category);
void SetAdoptionMode(int mode);
// Yard and sky.
void ResetBirds(bool forced);
void UpdateBirds();
void SubmitBirds();
int BallHitTest(int screenX, int screenY);  // 3 on the ball; tests may put it out
void SetFakeBallUnderMouse(bool under);
void PutBallAway();
void UpdateBall();
void SubmitBall();
void UpdateBubbles();
void DrawBubbles();
void UpdateHouseCritters();
void DrawHouseCritters();
void DrawHouseOverlay();
void DrawTutorialArrow();
void UpdateCollectibles();
void SubmitCollectibles();
int CountOwnedInSet(int set, bool common, bool uncommon, bool rare);
bool PickUpUnderVillager(int villagerSlot);
void UpdateWeather();
void DrawWeather();
int WeatherKind();  // clear unless a test says otherwise
void SetFakeWeatherKind(int kind);
void SubmitHail();
void SubmitSnow();
void UpdateSmoke();
bool IsDaytime();
void RemoveEnvironmentalSounds(int owner);
bool FloatingAnimHitTestKind(int screenX, int screenY, int kind, int n);
void FloatingAnimReset();
void FloatingAnimUpdate();
void FloatingAnimSubmit();
void FloatingAnimDrawScreenLayer();
// Online services.
void CheckServerMessages(const char* gameCode);
bool HasServerMessage();
void ShowNextServerMessage(qevScene* parent);
void CheckForPolls();
bool HasQueuedPoll();
void ShowNextPoll(qevScene* parent);
// Events and letters.
void TriggerMailEvent(qevScene* parent);
void TriggerHouseEvent(qevScene* parent);
void ShowChildLetter(qevScene* parent);
void ShowFamilyEmail(qevScene* parent, int senderSlot);

}  // namespace hwPending
