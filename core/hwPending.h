#pragma once
// Services of parts of the game that are not in the build yet (pets, tips, happenings,
// the debug overlay, the villagers' plans and behaviours as the house objects use them).
// Each one gives the answer of an empty house and notes the call, so the callers here
// keep their final shape and tests can see what was asked. Each goes when its owner
// arrives.
#include <string>
#include <vector>

#include "engine/qevTypes.h"

class qevScene;

namespace hwPending {

// Calls noted in order ("happening 2 2", "requesttip 2130 0 0", ...).
std::vector<std::string>& Log();
// Also forgets what the stand-ins below hold (tips shown, pets).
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

// Pets: none live (tests may say how many are counted).
void SetFakePetCount(int count);
int CountPets();
int AdoptPet(int itemId, int x, int y);  // slot or -1
bool PetIsActive(int slot);
void PetPosition(int slot, int& x, int& y);
void DeactivatePet(int slot);  // the pet turns back into its item
void CallAllPetsToPoint(int x, int y);

// The diagnosis dialog for a villager slot, run modally over the scene: noted only.
void RunDiagnosisDialog(qevScene* parent, int villagerSlot);

// The debug overlay's text: noted only.
void DebugText(const char* line);

// Announcements and happenings.
void ShowLifeEventAnnouncement(qevScene* scene, int kind, const char* name, const char* name2);
void AddHappening(int kind, int villager, const char* name);
void ClearHappenings();

}  // namespace hwPending
