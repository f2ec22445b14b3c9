#pragma once
// Scripts of exploring and nature, tools, hobbies, board games and shredding, house emergency reactions, children's games, stories and tickling.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Exploring and nature.
void Exploring(CVillager& v);
void CallingBirds(CVillager& v);
void CallingChildrenEat(CVillager& v);
void AdmiringStars(CVillager& v);
void EnjoyNatureSounds(CVillager& v);
// Tools, hobbies, the board game and shredding.
void AdmiringTools(CVillager& v);
void WorkingOnHobby(CVillager& v);
void PlayingBoardGame(CVillager& v);
void WorkingOnHobby2(CVillager& v);
void ShreddingDocuments(CVillager& v);
// House emergency reactions.
void FreakOutKitchenFire(CVillager& v);
void FreakOutKitchenSinkLeak(CVillager& v);
void FreakOutBathroomSinkLeak(CVillager& v);
void FreakOutShowerLeak(CVillager& v);
void FreakOutShowerLeakSecondBathroom(CVillager& v);
void FreakOutToiletLeak(CVillager& v);
void FreakOutToiletLeakSecondBathroom(CVillager& v);
void FreakOutLaundryFire(CVillager& v);
void FreakOutRouter(CVillager& v);
// Children's games, stories and tickling.
void KidPlayTrain(CVillager& v);
void SwitchingLightsOnOff(CVillager& v);
void Spaz(CVillager& v);
void TellStory(CVillager& v);
void ListenStory(CVillager& v);
void Tickeling(CVillager& v);
void BeingTickeled(CVillager& v);
void GiggleParty(CVillager& v);

}  // namespace Behavior
