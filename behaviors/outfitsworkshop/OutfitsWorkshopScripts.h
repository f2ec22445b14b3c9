#pragma once
// Scripts of outfits, playhouse, children's sofa and exercise, workshop career work, memoirs, radio, insects and attention, children's feelings and play.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Outfits, the playhouse, the children's sofa and exercise.
void CheckWeight(CVillager& v);        // 70
void WalkTreadmill(CVillager& v);      // 73
void WorkingOut(CVillager& v);         // 74
void SitKidsSofa(CVillager& v);        // 147
void CheckingNewOutfit(CVillager& v);  // 154
void Playhouse(CVillager& v);          // 286

// Workshop career work.
void BusyInWorkshop(CVillager& v);  // 75

// Memoirs, the radio, insects and attention.
void WritingMemoirs(CVillager& v);  // 76
void ListenRadio(CVillager& v);     // 245
void RemoveInsect(CVillager& v);    // 246
void Mosquito(CVillager& v);        // 247
void GetAttn(CVillager& v);         // 248

// Children's feelings and play.
void CatchingGrasshoppers(CVillager& v);  // 249
void LookingForMommy(CVillager& v);       // 250
void LittleBitLonely(CVillager& v);       // 251
void JealousNewBaby(CVillager& v);        // 252
void ExcitedNewBaby(CVillager& v);        // 253
void PlayingMommy(CVillager& v);          // 254
void LookingForAttention(CVillager& v);   // 255

}  // namespace Behavior
