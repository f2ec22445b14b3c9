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

// The house objects' calls into the villagers' plans: noted only.
void ClearVillagerPlan(int slot);

// The diagnosis dialog for a villager slot, run modally over the scene: noted only.
void RunDiagnosisDialog(qevScene* parent, int villagerSlot);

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
// The house view's neighbours not in the build yet; each notes its call.
// Scenes and dialogs not built yet.
void RunGameMenu(qevScene* parent);
void RunBankDialog(qevScene* parent);
void SetStoreCategory(int category);
// Smoke emitters and hail, which nothing specifies beyond their per-frame calls.
void UpdateSmoke();
void SubmitHail();
// Server messages and community polls: nothing queued.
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
