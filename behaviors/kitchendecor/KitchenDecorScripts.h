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

// Arcade, fish tank and decor.
void PlayArcadeMachine(CVillager& v);  // 220
void PlayPinball(CVillager& v);        // 221
void PlaySlots(CVillager& v);          // 222
void PlayPinball2(CVillager& v);       // 223
void RunTreadmill(CVillager& v);       // 224
void FeedFish(CVillager& v);           // 225
void LookFish(CVillager& v);           // 226
void BotherFish(CVillager& v);         // 227
void AdmireGuppy(CVillager& v);        // 228
void AdjustKPainting(CVillager& v);    // 229
void AdjustBRPainting(CVillager& v);   // 230
void UseWarmTowel(CVillager& v);       // 231
void WarmHands(CVillager& v);          // 232
void DryHair(CVillager& v);            // 233
void DryFeet(CVillager& v);            // 234
void FeedBirds(CVillager& v);          // 235
void FeelingDown(CVillager& v);        // 236
void DanceRadio(CVillager& v);         // 237
void CheckOutfit(CVillager& v);        // 238
void ReadPaper(CVillager& v);          // 239
// The wake. The villager manager starts the plans of the last two itself.
void MournDead(CVillager& v);    // 240
void LieInWake(CVillager& v);    // 241
void WaveGoodbye(CVillager& v);  // 242

// Study and work thoughts.
void SchoolProject(CVillager& v);              // 191
void DoingHomework(CVillager& v);              // 192
void OnlineTest(CVillager& v);                 // 193
void StudyingOnPatio(CVillager& v);            // 194
void StudyingInKitchen(CVillager& v);          // 195
void ThinkingAboutWorkOffice(CVillager& v);    // 201
void ThinkingAboutWorkKitchen(CVillager& v);   // 202
void ThinkingAboutWorkWorkshop(CVillager& v);  // 203
// The study chooser (196) calls these directly; they have no row of their own.
void StudyOnBed(CVillager& v);
void StudyOnOtherBed(CVillager& v);
void StudyAtDesk(CVillager& v);

}  // namespace Behavior
