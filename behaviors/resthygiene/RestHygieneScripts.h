/*
 * Declares one function per script, all of one shape: each takes the villager that acts and
 * returns nothing, so what a script decides has to end up in the villager itself. The symptom
 * scripts show the pattern: they set a caption, queue sounds, poses and hops on the villager's
 * plan, and start the first step last. The number beside each declaration is the script's id.
 */
#pragma once
// Scripts of rest, worry and chores, the pool, illness symptoms, hygiene and grooming.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Rest, worry and chores.
void TakingNap(CVillager& v);               // 131
void Daydreaming(CVillager& v);             // 132
void CallingChildrenBedtime(CVillager& v);  // 133
void ChildrenBrushTeeth(CVillager& v);      // 134
void ScaredOfLightning(CVillager& v);       // 135
void TakingGarbageOut(CVillager& v);        // 136
void Arguing(CVillager& v);                 // 137
void Pleading(CVillager& v);                // 138
void QuickWorkout(CVillager& v);            // 139
void RememberingTheDead(CVillager& v);      // 140
void MendingButton(CVillager& v);           // 141
void Ironing(CVillager& v);                 // 142
void DealingWithSocks(CVillager& v);        // 143
void PuttingAwayShirts(CVillager& v);       // 144

// The pool.
void SwimmingPool(CVillager& v);   // 145
void SplashingPool(CVillager& v);  // 146

// Illness symptoms.
void HavingHiccups(CVillager& v);     // 155
// Placed with its relative HavingHiccups, so its id 116 falls outside the run of numbers around
// it.
void Hiccups(CVillager& v);           // 116
void ThroatNotRight(CVillager& v);    // 156
void UpsetStomach(CVillager& v);      // 157
void HeadHurting(CVillager& v);       // 158
void CantStopCoughing(CVillager& v);  // 159
void Itchy(CVillager& v);             // 160
void Sneezing(CVillager& v);          // 161
// Two ids share this one function, so a change to it shows up under both.
void DoNothing(CVillager& v);         // 162 and 163

// Hygiene and grooming.
void WashingHands(CVillager& v);         // 164
// The signature has no room for a sink number, so each sink gets a function and an id of its own.
void WashingHandsSink1(CVillager& v);    // 165
void WashingHandsSink2(CVillager& v);    // 166
void WashingHandsSink3(CVillager& v);    // 167
void WashingHandsSink4(CVillager& v);    // 168
void PuttingOnCosmetics(CVillager& v);   // 169
void Flossing(CVillager& v);             // 170
void BrushingHair(CVillager& v);         // 171
void WashingHair(CVillager& v);          // 172
void Shaving(CVillager& v);              // 173
void Gargle(CVillager& v);               // 174
void PuttingInEyeDrops(CVillager& v);    // 175
void SqueezingPimple(CVillager& v);      // 176
void AdmiringSelf(CVillager& v);         // 181
void ApplyingDeo(CVillager& v);          // 182
void GettingDrinkOfWater(CVillager& v);  // 183
void WashingFeet(CVillager& v);          // 188

}  // namespace Behavior
