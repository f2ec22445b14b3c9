#pragma once
// Scripts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Kitchen, cafe and collectibles.
void SellingCollectible(CVillager& v);  // 189
void Hey(CVillager& v);                 // 190
void StudyRecipe(CVillager& v);         // 204
void ThinkCooking(CVillager& v);        // 205
void CleanFridge(CVillager& v);         // 206
void CleanOven(CVillager& v);           // 208
void DoDishes(CVillager& v);            // 209
void CleanCounters(CVillager& v);       // 210
void MakeCoffee(CVillager& v);          // 211
void CheckSmell(CVillager& v);          // 212
void HaveBreakfast(CVillager& v);       // 214
void EatBurger(CVillager& v);           // 216
void MakeLatte(CVillager& v);           // 217
void Queing(CVillager& v);              // 218
void CleanQue(CVillager& v);            // 219

}  // namespace Behavior
