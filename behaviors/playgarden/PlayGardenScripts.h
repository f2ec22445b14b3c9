#pragma once
// Scripts of children's play, outdoor pastimes and the garden, expecting mothers and feeling
// unwell, celebrations and disruption, and the yard's hammock, backyard and hose.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Children's play.
void PlayingWithToys(CVillager& v);  // 33
void PlayingInPool(CVillager& v);    // 215
void JumpingOnBed(CVillager& v);     // 85
void PlayingInGrass(CVillager& v);   // 80
void PokingAtPlants(CVillager& v);   // 81
void LookingForBugs(CVillager& v);   // 82

// Outdoor pastimes and the garden.
void InspectingFoundation(CVillager& v);  // 32
void WatchingForRain(CVillager& v);       // 102
void CheckingWeather(CVillager& v);       // 104
void DoingTaiChi(CVillager& v);           // 105
void Stretching(CVillager& v);            // 106
void WateringFlowers(CVillager& v);       // 117
void WateringFlowers2(CVillager& v);      // 118
void WateringFlowers3(CVillager& v);      // 119
void TalkingToPlants(CVillager& v);       // 120
void DaydreamingInYard(CVillager& v);     // 121

// Expecting mothers and feeling unwell.
void ShowingBabyGarden(CVillager& v);  // 112
void ShowingBabyToys(CVillager& v);    // 113
void ChangingDiapers(CVillager& v);    // 114
void Cuddling(CVillager& v);           // 115
void NotFeelWellAtSink(CVillager& v);  // 43

// Celebrations and disruption.
void CelebratingMarriage(CVillager& v);       // 122
void CelebratingBaby(CVillager& v);           // 123
void CelebrateHouseUpgrade(CVillager& v);     // 125
void CelebrateOfficeUpgrade(CVillager& v);    // 126
void CelebrateKitchenUpgrade(CVillager& v);   // 127
void CelebrateWorkshopUpgrade(CVillager& v);  // 128
void BeingDisrupted(CVillager& v);            // 124

// The yard's hammock, backyard places and hose.
void RelaxingInHammock(CVillager& v);  // 35
void EnjoyingBackyard(CVillager& v);   // 56
void FixingHose(CVillager& v);         // 129

}  // namespace Behavior
