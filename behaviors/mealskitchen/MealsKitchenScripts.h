#pragma once
// Scripts of preparing meals and the dining choosers, groceries, old food and heating food, the study chooser, web and e-mail, dusting, kitchen career work.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Preparing a meal and the dining choosers.
void SittingDownToMeal(CVillager& v);  // 26
void LookingForSnacks(CVillager& v);   // 37
void PreparingMeal(CVillager& v);      // 50

// Groceries, old food and heating food.
void PuttingAwayGroceries(CVillager& v);  // 108
void ThrowOutFood(CVillager& v);          // 207
void HeatFood(CVillager& v);              // 213

// Study chooser, web and e-mail, and dusting.
void BrowsingWeb(CVillager& v);      // 90
void SendingEmail(CVillager& v);     // 91
void ReadingEmail(CVillager& v);     // 93
void Dusting(CVillager& v);          // 94
void StudyingChooser(CVillager& v);  // 196

// Kitchen career work.
void KitchenCareer(CVillager& v);         // 71
void WorkingKitchenCareer(CVillager& v);  // 72

}  // namespace Behavior
