#pragma once
// Scripts of hiding, exercise and tools, toilet, outdoors and leisure, television, laundry, drinks, fireplace, music and games.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Hiding, exercise and tools.
void Hiding(CVillager& v);              // 83
void NotFeelWell(CVillager& v);         // 88
void ExercisingOutdoors(CVillager& v);  // 89
void Polishing(CVillager& v);           // 95
void OrganizingTools(CVillager& v);     // 300

// Toilet, outdoors and leisure (Celebrating, 100, is declared in BehaviorScripts.h).
void PlayingInDirt(CVillager& v);              // 84
void UsingHandVacuum(CVillager& v);            // 96
void PlayingInRain(CVillager& v);              // 97
void NatureIsCalling(CVillager& v);            // 98
void CheckingOutHouse(CVillager& v);           // 99
void GettingSomeAir(CVillager& v);             // 301
void CheckingFurnitureOnline(CVillager& v);    // 302
void CheckingFurnitureMagazine(CVillager& v);  // 303
void ChildrenPlayAtKidsTable(CVillager& v);    // 304

// Television.
void TurningOffTV(CVillager& v);       // 58
void WatchingTV(CVillager& v);         // 62
void WatchingTVSeat1(CVillager& v);    // 63
void WatchingTVSeat2(CVillager& v);    // 64
void WatchingTVSeat3(CVillager& v);    // 65
void WatchingTVSeat4(CVillager& v);    // 66
void WatchingTVSeat5(CVillager& v);    // 67
void WatchingTVSeat6(CVillager& v);    // 68
void WatchingTVCaption(CVillager& v);  // 69

// Laundry, drinks, fireplace, music and games.
void HaveCocktail(CVillager& v);       // 148
void WatchingFirePlace(CVillager& v);  // 149
void PlayingFoosball(CVillager& v);    // 150
void PlayingGuitar(CVillager& v);      // 151
void PlayingPiano(CVillager& v);       // 152
void PlayingPooltable(CVillager& v);   // 153
void AirDryClothes(CVillager& v);      // 243
void IronClothes(CVillager& v);        // 244
void LookAtStuff(CVillager& v);        // 285

}  // namespace Behavior
