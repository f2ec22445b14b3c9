#pragma once
// Services of parts of the game that are not in the build yet (happenings, the debug
// overlay, the villagers' plans and behaviours as the house objects use them). Each one
// gives the answer of an empty house and notes the call, so the callers here keep their
// final shape and tests can see what was asked. Each goes when its owner arrives.
#include <string>
#include <vector>

#include "engine/qevTypes.h"

class qevScene;

namespace hwPending {

// Calls noted in order ("happening 2 2", "clearplan 3", ...).
std::vector<std::string>& Log();
void ClearLog();
int CountLog(const std::string& prefix);

// The house objects' calls into the villagers' plans and behaviours: noted only.
void ClearVillagerPlan(int slot);
// Starts a behaviour with an argument block of 32-bit values.
void StartVillagerBehavior(int slot, int behavior, const int* args, int count);

// The debug overlay's text: noted only.
void DebugText(const char* line);

// Announcements and happenings.
void ShowLifeEventAnnouncement(qevScene* scene, int kind, const char* name, const char* name2);
void AddHappening(int kind, int villager, const char* name);
void ClearHappenings();

// The splash movie: it never opens, so the splash shows its pictures.
bool OpenSplashMovie(const char* path, int width, int height);
bool IsSplashMoviePlaying();
void StopSplashMovie();
void DrawSplashMovie(int x, int y);
// The store scene's category, chosen before the switch to the store.
void SetStoreCategory(int category);
// Online services: nothing queued.
void CheckServerMessages(const char* gameCode);
bool HasServerMessage();
void ShowNextServerMessage(qevScene* parent);

}  // namespace hwPending
