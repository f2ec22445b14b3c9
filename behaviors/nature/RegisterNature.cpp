// The behaviour-table rows of the scripts of exploring and nature, tools, hobbies, board games and shredding, house emergency reactions, children's games, stories and tickling.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/nature/NatureScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

// Pairs each behaviour id with the function that builds its plan, adding to a table the caller
// owns. The scripts share one signature, void(CVillager&), so a row that joins an id to the wrong
// script still compiles; check both names when editing. The using-directive sits inside the
// function to keep the short script names out of the rest of the file.
void RegisterNatureScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Exploring and nature.
    table.Register(eBehavior_Exploring, Exploring);
    table.Register(eBehavior_CallingBirds, CallingBirds);
    table.Register(eBehavior_CallingChildrenEat, CallingChildrenEat);
    table.Register(eBehavior_AdmiringStars, AdmiringStars);
    table.Register(eBehavior_EnjoyNatureSounds, EnjoyNatureSounds);
    // Tools, hobbies, the board game and shredding.
    table.Register(eBehavior_AdmiringTools, AdmiringTools);
    table.Register(eBehavior_WorkingOnHobby, WorkingOnHobby);
    table.Register(eBehavior_PlayingBoardGame, PlayingBoardGame);
    // A separate id and script from WorkingOnHobby, so the two rows are not duplicates.
    table.Register(eBehavior_WorkingOnHobby2, WorkingOnHobby2);
    table.Register(eBehavior_ShreddingDocuments, ShreddingDocuments);
    // House emergency reactions.
    table.Register(eBehavior_FreakOutKitchenFire, FreakOutKitchenFire);
    table.Register(eBehavior_FreakOutKitchenSinkLeak, FreakOutKitchenSinkLeak);
    table.Register(eBehavior_FreakOutBathroomSinkLeak, FreakOutBathroomSinkLeak);
    table.Register(eBehavior_FreakOutShowerLeak, FreakOutShowerLeak);
    // The second bathroom's shower has its own id and script, apart from the row above; the toilet
    // rows below are split the same way.
    table.Register(eBehavior_FreakOutShowerLeakSecondBathroom, FreakOutShowerLeakSecondBathroom);
    table.Register(eBehavior_FreakOutToiletLeak, FreakOutToiletLeak);
    table.Register(eBehavior_FreakOutToiletLeakSecondBathroom, FreakOutToiletLeakSecondBathroom);
    table.Register(eBehavior_FreakOutLaundryFire, FreakOutLaundryFire);
    table.Register(eBehavior_FreakOutRouter, FreakOutRouter);
    // Children's games, stories and tickling.
    table.Register(eBehavior_KidPlayTrain, KidPlayTrain);
    table.Register(eBehavior_SwitchingLightsOnOff, SwitchingLightsOnOff);
    table.Register(eBehavior_Spaz, Spaz);
    table.Register(eBehavior_TellStory, TellStory);
    table.Register(eBehavior_ListenStory, ListenStory);
    // The one who tickles and the one who is tickled run different scripts, so each needs a row.
    table.Register(eBehavior_Tickeling, Tickeling);
    table.Register(eBehavior_BeingTickeled, BeingTickeled);
    table.Register(eBehavior_GiggleParty, GiggleParty);
}
